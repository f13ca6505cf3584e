# 32-bit x86 Linux with Debian's cross compiler and the i386 multiarch
# packages (libcjson-dev:i386, libgtest-dev:i386). Its programs run natively.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CMAKE_C_COMPILER i686-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER i686-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE i386-linux-gnu)
# Installed as Debian lays out its multiarch libraries.
set(CMAKE_INSTALL_LIBDIR lib/i386-linux-gnu CACHE PATH "object code libraries")
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/i386-linux-gnu/pkgconfig:/usr/share/pkgconfig)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
