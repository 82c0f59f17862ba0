# System libraries, all from Debian packages. Nothing is vendored or downloaded.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(ZLIB REQUIRED)
find_package(PNG REQUIRED)
find_package(Freetype REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(CURL REQUIRED)
find_package(RapidJSON REQUIRED)
find_package(pugixml REQUIRED)
# LAME encodes the asset pack's ".mp3" tones.
pkg_check_modules(LAME REQUIRED IMPORTED_TARGET lame)
# OpenJDK 17 from Debian: prefer it over any other JDK on the machine. Only the VM is needed, not AWT.
if(NOT DEFINED ENV{JAVA_HOME} AND EXISTS /usr/lib/jvm/java-17-openjdk-amd64)
    set(JAVA_HOME /usr/lib/jvm/java-17-openjdk-amd64)
endif()
find_package(Java 17 REQUIRED COMPONENTS Development)
find_package(JNI REQUIRED COMPONENTS JVM)
include(UseJava)

if(NOT TARGET RapidJSON::RapidJSON)
    add_library(RapidJSON::RapidJSON INTERFACE IMPORTED)
    set_target_properties(RapidJSON::RapidJSON PROPERTIES
        INTERFACE_INCLUDE_DIRECTORIES "${RAPIDJSON_INCLUDE_DIRS}")
endif()

if(COOK_BUILD_APP OR COOK_BUILD_BENCH)
    find_package(SDL2 REQUIRED)
    pkg_check_modules(SDL2_MIXER IMPORTED_TARGET SDL2_mixer)
endif()

if(COOK_BUILD_TESTS)
    find_package(GTest REQUIRED)
    pkg_check_modules(HTTPLIB IMPORTED_TARGET cpp-httplib)
endif()

if(COOK_BUILD_BENCH)
    find_package(benchmark REQUIRED)
endif()
