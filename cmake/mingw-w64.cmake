# Cross-builds for 64-bit Windows with Debian's mingw-w64 (g++-mingw-w64-x86-64-posix), whose
# threads model gives std::thread. Programs are linked static, so they need no DLL beside them
# (libgcc, libstdc++, winpthread) and run as they are under Wine or on Windows.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TORVEN_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TORVEN_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TORVEN_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${TORVEN_MINGW}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${TORVEN_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Tests run with add_test go through Wine.
find_program(TORVEN_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(TORVEN_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${TORVEN_WINE})
endif()
