find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(TEXT REQUIRED IMPORTED_TARGET freetype2 icu-uc)
pkg_check_modules(DEFLATE REQUIRED IMPORTED_TARGET libdeflate)
pkg_check_modules(SPNG REQUIRED IMPORTED_TARGET spng)
pkg_check_modules(MINIZIP REQUIRED IMPORTED_TARGET minizip)
find_package(fmt REQUIRED)
find_package(pugixml REQUIRED)
find_library(LAME_LIBRARY mp3lame REQUIRED)

# The JNI headers are found beside the Java compiler unless JAVA_HOME says otherwise.
if(NOT JAVA_HOME AND NOT DEFINED ENV{JAVA_HOME})
    find_program(JAVAC javac REQUIRED)
    file(REAL_PATH ${JAVAC} javac_path)
    cmake_path(GET javac_path PARENT_PATH javac_folder)
    cmake_path(GET javac_folder PARENT_PATH JAVA_HOME)
endif()
find_package(JNI REQUIRED COMPONENTS JVM)

find_package(Java 17 REQUIRED COMPONENTS Development)
include(UseJava)
# Concatenation by method handles, the default, would slow the host's start.
set(CMAKE_JAVA_COMPILE_FLAGS --release 17 -encoding UTF-8 -Xlint:all -Werror -XDstringConcat=inline)
