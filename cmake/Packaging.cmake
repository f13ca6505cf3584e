# Debian packages, one per install component:
#   cmake -S . -B build/pkg -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr
#   cmake --build build/pkg && (cd build/pkg && cpack -G DEB)
# libvelmora1 (runtime), libvelmora-dev (dev) and, once the tools exist,
# velmora-tools (tools). The tools' CMakeLists installs the program and the
# man page with COMPONENT tools (the library holds the target name velmora,
# so the program's target is named otherwise, with OUTPUT_NAME velmora):
#   install(TARGETS <program> RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT tools)
#   install(FILES velmora.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT tools)
# An install rule without a component lands in an extra package
# velmora-unspecified, which scripts/package.sh refuses.

set(VELMORA_MAINTAINER "velmora developers <velmora@invalid>" CACHE STRING
  "Maintainer field of the Debian packages")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${VELMORA_MAINTAINER}")
# The packages hold the paths that velmora.pc was configured with.
set(CPACK_PACKAGING_INSTALL_PREFIX "${CMAKE_INSTALL_PREFIX}")

set(CPACK_DEB_COMPONENT_INSTALL ON)
# A cross build is packaged for its target's Debian architecture, not the
# build machine's.
if(CMAKE_CROSSCOMPILING AND CMAKE_LIBRARY_ARCHITECTURE)
  set(VELMORA_DEB_ARCHES i386-linux-gnu=i386 aarch64-linux-gnu=arm64 arm-linux-gnueabihf=armhf)
  foreach(pair IN LISTS VELMORA_DEB_ARCHES)
    string(REPLACE "=" ";" pair "${pair}")
    list(GET pair 0 triplet)
    list(GET pair 1 debarch)
    if(triplet STREQUAL CMAKE_LIBRARY_ARCHITECTURE)
      set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${debarch})
    endif()
  endforeach()
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION libs)

set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME libvelmora1)
set(CPACK_DEBIAN_RUNTIME_DESCRIPTION "video-surveillance messages between binary records and JSON
A shared library with a plain C interface that converts the messages of a
video-surveillance device protocol between fixed-layout binary records and
JSON text, and builds push-alarm payloads.")
# libc6 and libcjson1 with the versions the library needs, from its symbols.
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SHLIBDEPS ON)
# A shlibs file, so that programs packaged against the library depend on it.
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")

set(CPACK_DEBIAN_DEV_PACKAGE_NAME libvelmora-dev)
set(CPACK_DEBIAN_DEV_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEV_PACKAGE_DEPENDS "libvelmora1 (= ${PROJECT_VERSION}), libcjson-dev")
set(CPACK_DEBIAN_DEV_DESCRIPTION "development files for libvelmora1
The header velmora.h, the header-only C++ interface velmora.hpp, the
pkg-config file velmora.pc and the CMake package that provides the target
velmora::velmora.")

set(CPACK_DEBIAN_TOOLS_PACKAGE_NAME velmora-tools)
set(CPACK_DEBIAN_TOOLS_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_TOOLS_PACKAGE_DEPENDS "libvelmora1 (= ${PROJECT_VERSION})")
set(CPACK_DEBIAN_TOOLS_DESCRIPTION "command-line program for velmora messages
The program velmora and its manual page velmora(1).")
# The rest of the program's dependencies from its symbols; libvelmora.so.1 is
# found in the build tree and belongs to no installed package yet.
set(CPACK_DEBIAN_TOOLS_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_CURRENT_BINARY_DIR})

include(CPack)
