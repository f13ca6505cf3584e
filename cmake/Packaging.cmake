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

set(VELMORA_MAINTAINER "velmora maintainers <packaging@velmora.org>" CACHE STRING
  "Maintainer field of the Debian packages")

# What Debian asks of every package: its copyright file and its changelog
# (compressed, as the changelog of a native package) in /usr/share/doc/NAME;
# the documentation for those who build with the library or read messages.
set(VELMORA_DEBIAN ${CMAKE_CURRENT_LIST_DIR}/debian)
configure_file(${VELMORA_DEBIAN}/changelog.in ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog @ONLY)
add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog.gz
  COMMAND gzip -9nc ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog > ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog.gz
  DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog)
add_custom_target(velmora_changelog ALL DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog.gz)
foreach(pair runtime:libvelmora1 dev:libvelmora-dev tools:velmora-tools)
  string(REPLACE ":" ";" pair ${pair})
  list(GET pair 0 component)
  list(GET pair 1 package)
  install(FILES ${VELMORA_DEBIAN}/copyright ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package} COMPONENT ${component})
endforeach()
install(FILES README.md docs/messages.md docs/ARCHITECTURE.md
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/libvelmora-dev COMPONENT dev)
install(FILES README.md docs/messages.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/velmora-tools COMPONENT tools)

# The inspector page, when scripts/web.sh has built it (VELMORA_WEB_DIR is
# its build/web): velmora-web, one file for every architecture.
set(VELMORA_WEB_DIR "" CACHE PATH "The folder scripts/web.sh wrote (build/web), packaged as velmora-web")
if(VELMORA_WEB_DIR)
  install(FILES ${VELMORA_WEB_DIR}/index.html DESTINATION ${CMAKE_INSTALL_DATADIR}/velmora/web COMPONENT web)
  install(FILES ${VELMORA_DEBIAN}/copyright ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/velmora-web COMPONENT web)
endif()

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
# Stripped binaries, control files of mode 0644.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION libs)

set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME libvelmora1)
set(CPACK_DEBIAN_RUNTIME_DESCRIPTION "video-surveillance messages between binary records and JSON
A shared library with a plain C interface that converts the messages of a
video-surveillance device protocol between fixed-layout binary records and
JSON text, and builds push-alarm payloads.")
# libc6 and libcjson1 with the versions the library needs, from its symbols.
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SHLIBDEPS ON)
# ldconfig runs when the library is installed or removed.
# CPack would add postinst and postrm scripts that call ldconfig themselves;
# these take their place and leave it to the trigger.
set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_EXTRA ${VELMORA_DEBIAN}/triggers ${VELMORA_DEBIAN}/postinst
  ${VELMORA_DEBIAN}/postrm)
# A shlibs file, so that programs packaged against the library depend on it.
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")

set(CPACK_DEBIAN_DEV_PACKAGE_NAME libvelmora-dev)
set(CPACK_DEBIAN_DEV_PACKAGE_SECTION libdevel)
# The header needs only the C library's headers, and programs link the
# library alone (cJSON stays its private dependency).
set(CPACK_DEBIAN_DEV_PACKAGE_DEPENDS "libvelmora1 (= ${PROJECT_VERSION})")
set(CPACK_DEBIAN_DEV_DESCRIPTION "development files for libvelmora1
The header velmora.h, the header-only C++ interface velmora.hpp, the
pkg-config file velmora.pc and the CMake package that provides the target
velmora::velmora, with the README, the message reference and the
architecture notes.")

set(CPACK_DEBIAN_TOOLS_PACKAGE_NAME velmora-tools)
set(CPACK_DEBIAN_TOOLS_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_TOOLS_DESCRIPTION "command-line program for velmora messages
The program velmora, its manual page velmora(1) and its bash completion.
The converter is built into the program, which does not load libvelmora1.")
# The program links the library's code statically: its dependencies (libc6,
# libcjson1, libstdc++6, ...) come from its symbols alone.
set(CPACK_DEBIAN_TOOLS_PACKAGE_SHLIBDEPS ON)

set(CPACK_DEBIAN_WEB_PACKAGE_NAME velmora-web)
set(CPACK_DEBIAN_WEB_PACKAGE_ARCHITECTURE all)
set(CPACK_DEBIAN_WEB_PACKAGE_SECTION web)
set(CPACK_DEBIAN_WEB_DESCRIPTION "inspector page for velmora messages in a web browser
One page, opened from disk with no server, that decodes, lints, edits and
re-encodes JSON documents, hex dumps and binary captures with the library's
own engine compiled to WebAssembly, and shows every field on its bytes.
Nothing leaves the machine. velmora web (in velmora-tools) prints its path.")
# The page runs in any browser; velmora web, which names it, is suggested.
set(CPACK_DEBIAN_WEB_PACKAGE_SUGGESTS "velmora-tools (= ${PROJECT_VERSION})")

include(CPack)
