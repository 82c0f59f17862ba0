#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when any is missing.
# Runs apt-get as root, or through sudo.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config openssl libssl-dev
    libpng-dev libfreetype-dev zlib1g-dev libsqlite3-dev libcurl4-openssl-dev rapidjson-dev libpugixml-dev
    libsdl2-dev libsdl2-mixer-dev libmp3lame-dev openjdk-17-jdk-headless fonts-dejavu-core fonts-droid-fallback
    libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev libpixman-1-dev
    clang libclang-rt-14-dev clang-format
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
fi
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
