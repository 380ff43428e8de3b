# Cross-building for 64-bit Windows with Debian's MinGW-w64 compilers
# (g++-mingw-w64-x86-64-posix): cmake -DCMAKE_TOOLCHAIN_FILE=<this file>.
# The posix flavour, for std::thread; programs link the compiler's run-time
# libraries statically, so they need no DLL beside them. Where wine is
# installed, it runs the build's own tools and the tests.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(MINGW_W64_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${MINGW_W64_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${MINGW_W64_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${MINGW_W64_TRIPLET}-windres)

# Libraries and headers come from the MinGW-w64 tree only, never from the
# host's /usr; packages also from prefixes given by hand (an FLTK, a Graph_lib).
set(CMAKE_FIND_ROOT_PATH /usr/${MINGW_W64_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# Wine hands names, arguments and console text between the two sides in the
# Unix locale's character set, and the C locale of a bare environment has no
# "ø": the programs it runs get a UTF-8 locale whatever the caller's.
find_program(MINGW_W64_WINE wine)
if(MINGW_W64_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR env LC_ALL=C.UTF-8 ${MINGW_W64_WINE})
endif()
