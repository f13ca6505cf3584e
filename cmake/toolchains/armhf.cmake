# 32-bit ARM Linux (hard float) with Debian's cross compiler and the armhf
# multiarch packages; programs run under qemu-user, without -L.
# Built as ARM code, not Thumb-2: a Thumb function's address is odd, which
# UBSan reports as a misaligned std::function target inside CLI11.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR armv7l)
set(CMAKE_C_COMPILER arm-linux-gnueabihf-gcc)
set(CMAKE_CXX_COMPILER arm-linux-gnueabihf-g++)
set(CMAKE_C_FLAGS_INIT -marm)
set(CMAKE_CXX_FLAGS_INIT -marm)
set(CMAKE_LIBRARY_ARCHITECTURE arm-linux-gnueabihf)
# Installed as Debian lays out its multiarch libraries.
set(CMAKE_INSTALL_LIBDIR lib/arm-linux-gnueabihf CACHE PATH "object code libraries")
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/arm-linux-gnueabihf/pkgconfig:/usr/share/pkgconfig)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-arm)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
