#!/usr/bin/env bash
# tools/fuzz.sh [TARGET...]: builds the libFuzzer targets with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer into build-fuzz/, and runs each for a bounded time from a small seed
# corpus of known-good and known-bad inputs. Fails on any crash, sanitizer report, slow input,
# memory beyond the limit or broken invariant.
#   SDK records:     fuzz_record_items fuzz_record_replies fuzz_record_writers
#   engine readers:  fuzz_png fuzz_property_list fuzz_key_value_store fuzz_sprite_sheet fuzz_particles
#                    fuzz_bitmap_font fuzz_truetype fuzz_atlas fuzz_skeleton_json, and the asset
#                    manifest reader fuzz_manifest (seeds in tests/fuzz/seeds/<target>/, tokens of the
#                    text formats in tests/fuzz/dicts/)
# With no TARGET every target runs; targets run side by side, FUZZ_JOBS at a time (default: one per
# processor). FUZZ_SECONDS sets the time per target: the default of 5 is the short run CI makes;
# ask for more for a real search, e.g. FUZZ_SECONDS=600 tools/fuzz.sh fuzz_atlas.
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=build-fuzz
seconds=${FUZZ_SECONDS:-5}
sdk_targets=(fuzz_record_items fuzz_record_replies fuzz_record_writers)
reader_targets=(fuzz_png fuzz_property_list fuzz_key_value_store fuzz_sprite_sheet fuzz_particles
    fuzz_bitmap_font fuzz_truetype fuzz_atlas fuzz_skeleton_json fuzz_manifest)
targets=("${sdk_targets[@]}" "${reader_targets[@]}")
if [ $# -gt 0 ]; then
    for wanted in "$@"; do
        if [[ " ${targets[*]} " != *" $wanted "* ]]; then
            echo "fuzz: no target $wanted (targets: ${targets[*]})" >&2
            exit 2
        fi
    done
    targets=("$@")
fi

generator=()
if command -v ninja >/dev/null 2>&1; then
    generator=(-G Ninja)
fi
# The libraries get coverage instrumentation (fuzzer-no-link) and the sanitizers; the targets add
# the fuzzer runtime themselves. The ignore list names the one check left out, and why.
flags="-fsanitize=fuzzer-no-link -fsanitize-ignorelist=$PWD/tests/promotion-sdk/fuzz/sanitize-ignore.txt"
CC=clang CXX=clang++ cmake -S . -B "$build_dir" "${generator[@]}" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCOOK_SANITIZE=ON -DCOOK_BUILD_FUZZERS=ON \
    -DCOOK_BUILD_JVM_TESTS=OFF -DCOOK_BUILD_BENCH=OFF -DCOOK_BUILD_APP=OFF \
    -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" >/dev/null
cmake --build "$build_dir" --target "${targets[@]}" --parallel "${COOK_JOBS:-$(nproc)}"

# Seeds of the SDK targets: the texts the record tests use, good and broken. The readers' seeds are
# files of tests/fuzz/seeds/ (for the font reader a 400-byte font of two glyphs, a square and a
# curve: a full font of several hundred kilobytes leaves a short run a few hundred tries).
corpus=$build_dir/fuzz-corpus
rm -rf "$corpus"
mkdir -p "$corpus/seeds"
seed=0
add_seed() {
    seed=$((seed + 1))
    printf '%s' "$1" >"$corpus/seeds/seed-$seed"
}
add_seed '{"package":"a","store_url":"b","screen_url":"c"}'
add_seed '{"package":"p","store_url":"s","stickee_url":"i","stickee_frame":3,"stickee_speed":1500}'
add_seed '{"package":"p","store_url":"s","icon_url":"//cdn.example.invalid/i.png","name":"n","popup_desc":""}'
add_seed '{"package":"p","store_url":"s","icon_url":"i","name":"n"}'
add_seed '{"id":7,"name":"Farm","description":"d","weight":3,"bundleId":"b","imageURL":"i","storeURL":"s"}'
add_seed '[{"id":"x"},{"id":1,"name":"A","description":"a","weight":2,"bundleId":"a","imageURL":"ia","storeURL":"sa"}]'
add_seed '{"show_stickee":1,"hbanner_duration":3,"local_cb_version":"3.1.0","game_function_setting":{"a":1.5,"b":true,"c":"t","d":null,"e":3000000000,"f":1e39}}'
add_seed '{"time":1700000000.5,"method":30,"frame":2,"cache":3,"time_interval":120,"merge_interval":600,"full_delay_time":1500,"ios_jump_mode":0,"full_show_mode":"always","apps":[{"package":"s1","store_url":"u1","screen_url":"i1"},{"store_url":"x"}]}'
add_seed '{"time":1,"method":1,"cache":1,"stickee_time":2.5,"stickee_close":1,"time_interval":40000000,"merge_interval":1,"ios_jump_mode":1,"apps":[{"package":"k","store_url":"u","stickee_url":"i","stickee_frame":4,"stickee_speed":500}]}'
add_seed '{"time":1,"time_interval":1,"merge_interval":1,"ios_jump_mode":5,"apps":[{"package":"m","store_url":"u","icon_url":"i","name":"n"}]}'
add_seed '{"err":"maintenance","time":1}'
add_seed '{"mode":"banner","device_id":"d","device_type":"android","package":"p","target_package":"t","country":"c","time":7,"method":0.10000000149011612,"frame":4,"platform":"googleplay"}'
add_seed '{"count_type":"show","platform":"admob","ad_type":"banner","time":3600,"count":1}'
add_seed '{"type":"t","pos_type":"pt","pos_id":"pi","time":5,"count":2,"platform":"admob","platform_id":"u"}'
add_seed '{"package":"a\"b","store_url":"c\\d","icon_url":"line\nbreak","name":"\u0000x"}'
add_seed 'null'
# Nesting just past the depth the records' parser accepts, inside a reply's list.
add_seed "{\"time\":1,\"time_interval\":1,\"merge_interval\":1,\"ios_jump_mode\":1,\"apps\":$(printf '[%.0s' $(seq 260))"
add_seed '{}a'

# The targets of readers that take a file write each input to a temporary folder (the key-value
# store syncs it to disk): in memory when the machine has such a folder.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
    export TMPDIR=/dev/shm
fi
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Runs one target; its exit status goes to fuzz-corpus/<target>.status, its output to <target>.log.
run_target() {
    local target=$1 program seeds status=0
    mkdir -p "$corpus/$target"
    if [[ " ${sdk_targets[*]} " == *" $target "* ]]; then
        program=./tests/promotion-sdk/fuzz/$target
        seeds=(fuzz-corpus/seeds)
    else
        program=./tests/fuzz/$target
        seeds=("$PWD/tests/fuzz/seeds/$target")
    fi
    # The tokens of the target's format (tests/fuzz/dicts/), the property-list markup included for
    # the formats written as property lists.
    local parts=() dict=()
    case $target in
    fuzz_property_list | fuzz_key_value_store) parts=(property_list) ;;
    fuzz_sprite_sheet | fuzz_particles) parts=(property_list "${target#fuzz_}") ;;
    fuzz_bitmap_font | fuzz_atlas | fuzz_skeleton_json | fuzz_manifest) parts=("${target#fuzz_}") ;;
    esac
    if [ ${#parts[@]} -gt 0 ]; then
        for part in "${parts[@]}"; do
            cat "tests/fuzz/dicts/$part.dict"
        done >"$corpus/$target.dict"
        dict=(-dict="fuzz-corpus/$target.dict")
    fi
    # libFuzzer stops after -max_total_time and fails on a crash, a sanitizer report, a leak, a
    # slow unit (-timeout) or memory beyond -rss_limit_mb; the outer timeout bounds the run even if
    # the fuzzer itself hangs.
    (cd "$build_dir" && timeout --kill-after=10 "$((seconds + 60))" "$program" \
        -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 "${dict[@]}" \
        -artifact_prefix="fuzz-corpus/$target/" \
        "fuzz-corpus/$target" "${seeds[@]}" >"fuzz-corpus/$target.log" 2>&1) || status=$?
    echo "$status" >"$corpus/$target.status"
}

# The targets run side by side, as many at a time as the machine has processors (FUZZ_JOBS).
jobs=${FUZZ_JOBS:-$(nproc)}
for target in "${targets[@]}"; do
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do
        wait -n || true
    done
    echo "fuzz: $target for ${seconds}s"
    run_target "$target" &
done
wait

# A sanitizer line in the log fails the run as well, whatever the exit status.
failed=0
for target in "${targets[@]}"; do
    work=$corpus/$target
    status=$(cat "$work.status" 2>/dev/null || echo missing)
    if [ "$status" != 0 ] || grep -qE 'ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)|runtime error:|invariant broken' \
        "$work.log"; then
        echo "fuzz: $target failed (exit $status); its log follows (artifacts in $work)" >&2
        tail -n 60 "$work.log" >&2
        failed=1
        continue
    fi
    echo "fuzz: $target $(grep -E '^stat::number_of_executed_units' "$work.log" || true)"
done
if [ "$failed" -ne 0 ]; then
    exit 1
fi
echo "fuzz: all targets ran clean"
