# Cross-building for Windows with Debian's mingw-w64 (the posix thread model), for the processor
# in LUMERA_WINDOWS_ARCH: i686 (the default, a 32-bit program) or x86_64. The C++ runtime, libgcc
# and winpthread are linked into each program, so that it needs only the system's own DLLs.
set(LUMERA_WINDOWS_ARCH i686 CACHE STRING "i686 or x86_64")
set(triplet ${LUMERA_WINDOWS_ARCH}-w64-mingw32)

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${LUMERA_WINDOWS_ARCH})
set(CMAKE_C_COMPILER ${triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${triplet}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# The unit suites run under Wine, each in a scratch prefix of the build's own.
find_program(LUMERA_WINE wine)
if(LUMERA_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run
                                      ${CMAKE_BINARY_DIR}/wine-prefix)
endif()
