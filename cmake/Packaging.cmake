# Debian packages, one per install component:
#   cmake -S . -B build/pkg -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr
#   cmake --build build/pkg && (cd build/pkg && cpack -G DEB)
# libvelmora1 (runtime), libvelmora-dev (dev) and velmora-tools (tools).
# tools/cli installs the program and the man page with COMPONENT tools (the
# library holds the target name velmora, so the program's target is
# velmora_cli, with OUTPUT_NAME velmora).
# An install rule without a component lands in an extra package
# velmora-unspecified, which scripts/package.sh refuses.

set(VELMORA_MAINTAINER "velmora maintainers <packaging@velmora.org>" CACHE STRING
  "Maintainer field of the Debian packages")

# The version of the packages: the project's, marked "+dirty" when the tree
# they are built from differs from its last commit (a changed or new file),
# so that such a package can never pass for a release.
set(VELMORA_PACKAGE_VERSION ${PROJECT_VERSION})
find_package(Git QUIET)
if(GIT_FOUND AND EXISTS ${PROJECT_SOURCE_DIR}/.git)
  # GIT_OPTIONAL_LOCKS=0: only a look, no refresh of the index under another git.
  execute_process(COMMAND ${CMAKE_COMMAND} -E env GIT_OPTIONAL_LOCKS=0 ${GIT_EXECUTABLE} status --porcelain
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    OUTPUT_VARIABLE VELMORA_GIT_CHANGES RESULT_VARIABLE VELMORA_GIT_STATUS ERROR_QUIET)
  if(NOT VELMORA_GIT_STATUS EQUAL 0 OR NOT VELMORA_GIT_CHANGES STREQUAL "")
    string(APPEND VELMORA_PACKAGE_VERSION "+dirty")
    message(STATUS "The tree has uncommitted changes: packages are versioned ${VELMORA_PACKAGE_VERSION}")
  endif()
endif()
set(VELMORA_PACKAGE_VERSION ${VELMORA_PACKAGE_VERSION} CACHE INTERNAL "version of the packages")

# The inspector page that scripts/web.sh builds (VELMORA_WEB_DIR is its
# build/web): velmora-web on Debian, web/ in the Windows ZIP.
set(VELMORA_WEB_DIR "" CACHE PATH "The folder scripts/web.sh wrote (build/web), packaged with the program")

if(WIN32)
  # One ZIP that unpacks into one folder, velmora-VERSION-windows-x64, and
  # runs where it is unpacked: the DLL, the program, cJSON's DLL and the
  # compiler's runtime DLLs in bin/, the import library and the definitions
  # (for MSVC's lib /def) in lib/, headers, CMake package files, a
  # relocatable velmora.pc, the inspector page in web/ (velmora.exe web finds
  # it from bin/), the C example, the licence and a short README.
  # The DLLs as the ZIP carries them: stripped of their debugging information
  # (Debian's libstdc++-6.dll has 23 MB of it).
  set(VELMORA_DLLS)
  foreach(dll libgcc_s_seh-1.dll libstdc++-6.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
      OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
      message(FATAL_ERROR "the compiler's runtime ${dll} is not found (${CMAKE_CXX_COMPILER})")
    endif()
    list(APPEND VELMORA_DLLS ${path})
  endforeach()
  get_target_property(VELMORA_CJSON_TYPE cjson TYPE)
  if(VELMORA_CJSON_TYPE STREQUAL "SHARED_LIBRARY")
    get_target_property(VELMORA_CJSON_DLL cjson LOCATION)
  else()
    find_file(VELMORA_CJSON_DLL NAMES libcjson.dll cjson.dll PATH_SUFFIXES bin REQUIRED)
  endif()
  list(APPEND VELMORA_DLLS ${VELMORA_CJSON_DLL})
  file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/runtime)
  foreach(path IN LISTS VELMORA_DLLS)
    get_filename_component(dll ${path} NAME)
    if(CMAKE_STRIP)
      execute_process(COMMAND ${CMAKE_STRIP} --strip-debug -o ${CMAKE_CURRENT_BINARY_DIR}/runtime/${dll} ${path}
        RESULT_VARIABLE stripped)
    endif()
    if(NOT CMAKE_STRIP OR NOT stripped EQUAL 0)
      file(COPY ${path} DESTINATION ${CMAKE_CURRENT_BINARY_DIR}/runtime)
    endif()
    install(FILES ${CMAKE_CURRENT_BINARY_DIR}/runtime/${dll} DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT runtime)
  endforeach()
  install(FILES src/velmora.def DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT dev)
  # The README with Windows line ends, for Notepad.
  configure_file(cmake/windows/README-windows.txt ${CMAKE_CURRENT_BINARY_DIR}/README-windows.txt @ONLY
    NEWLINE_STYLE WIN32)
  install(FILES LICENSE ${CMAKE_CURRENT_BINARY_DIR}/README-windows.txt DESTINATION . COMPONENT runtime)
  install(FILES examples/roundtrip.c DESTINATION examples COMPONENT dev)
  if(VELMORA_WEB_DIR)
    install(FILES ${VELMORA_WEB_DIR}/index.html DESTINATION ${VELMORA_WEB_INSTALL_DIR} COMPONENT runtime)
  endif()
  # cpack stops a ZIP without the page (the build of the suite needs none).
  set(CPACK_VELMORA_WEB_DIR "${VELMORA_WEB_DIR}")
  set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/windows/cpack.cmake)

  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_NAME velmora)
  set(CPACK_PACKAGE_VERSION ${VELMORA_PACKAGE_VERSION})
  set(CPACK_PACKAGE_FILE_NAME velmora-${VELMORA_PACKAGE_VERSION}-windows-x64)
  set(CPACK_ARCHIVE_COMPONENT_INSTALL OFF)
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
  set(CPACK_STRIP_FILES ON)
  include(CPack)
  return()
endif()

# What Debian asks of every package: its copyright file and its changelog
# (compressed, as the changelog of a native package) in /usr/share/doc/NAME;
# the documentation for those who build with the library or read messages,
# laid out as in the source tree so that the README's links resolve there.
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
# Every link of these documents resolves among them (scripts/package.sh
# checks it).
foreach(pair dev:libvelmora-dev tools:velmora-tools)
  string(REPLACE ":" ";" pair ${pair})
  list(GET pair 0 component)
  list(GET pair 1 package)
  install(FILES README.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package} COMPONENT ${component})
  install(FILES docs/messages.md docs/performance.md docs/web-inspector.png docs/wireshark-details.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package}/docs COMPONENT ${component})
  install(FILES examples/python/capture_report.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package}/examples/python COMPONENT ${component})
endforeach()
install(FILES docs/ARCHITECTURE.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/libvelmora-dev/docs COMPONENT dev)

# The inspector page, when scripts/web.sh has built it: velmora-web, one
# file for every architecture (scripts/package.sh always passes it).
if(VELMORA_WEB_DIR)
  install(FILES ${VELMORA_WEB_DIR}/index.html DESTINATION ${VELMORA_WEB_INSTALL_DIR} COMPONENT web)
  install(FILES ${VELMORA_DEBIAN}/copyright ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/velmora-web COMPONENT web)
endif()

# The Python package, when it is built (VELMORA_BUILD_PYTHON): python3-velmora.
if(VELMORA_BUILD_PYTHON)
  install(FILES ${VELMORA_DEBIAN}/copyright ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/python3-velmora COMPONENT python)
endif()

# The Wireshark plugin, when it is built: velmora-wireshark.
if(VELMORA_BUILD_WIRESHARK)
  install(FILES ${VELMORA_DEBIAN}/copyright ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/velmora-wireshark COMPONENT wireshark)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_VERSION ${VELMORA_PACKAGE_VERSION})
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
# libc6 and the other libraries with the versions the library needs, from
# its symbols; cJSON bounded to the 1.7 series while the fast item path is
# built in cJSON 1.7's layout (VELMORA_FAST_ITEMS, decided by the one version
# gate in CMakeLists.txt; the portable items alone need only the symbols).
# dpkg-shlibdeps' own lower bound on libcjson1 would stand beside these, so
# cmake/debian/cpack.cmake runs it and puts the bounds in place of its
# libcjson1 entry: each bound is named once.
if(VELMORA_FAST_ITEMS)
  set(CPACK_VELMORA_CJSON_BOUNDS "libcjson1 (>= 1.7.15), libcjson1 (<< 1.8)")
endif()
set(VELMORA_SHLIBDEPS "RUNTIME=$<TARGET_FILE:velmora>")
# The symbols file (the version that introduced each of the six functions)
# and the shlibs file make packaged programs depend on what they use; the
# ldconfig trigger updates the linker's cache. CPack would also add postinst
# and postrm scripts that call ldconfig themselves, for any library under
# /usr/lib; the names postinst and postrm among the control files stop that,
# and, as no such file exists, none is shipped.
configure_file(${VELMORA_DEBIAN}/symbols.in ${CMAKE_CURRENT_BINARY_DIR}/debian/symbols @ONLY)
configure_file(${VELMORA_DEBIAN}/shlibs.in ${CMAKE_CURRENT_BINARY_DIR}/debian/shlibs @ONLY)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_EXTRA ${VELMORA_DEBIAN}/triggers
  ${CMAKE_CURRENT_BINARY_DIR}/debian/symbols ${CMAKE_CURRENT_BINARY_DIR}/debian/shlibs
  ${CMAKE_CURRENT_BINARY_DIR}/debian/no-such-file/postinst ${CMAKE_CURRENT_BINARY_DIR}/debian/no-such-file/postrm)
# The library and its development files of several architectures install
# side by side (their paths hold the multiarch triplet, their shared files
# are the same bytes); the program serves any architecture's users. CPack
# writes no Multi-Arch field of its own, so it rides on the Section line.
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION "libs\nMulti-Arch: same")

set(CPACK_DEBIAN_DEV_PACKAGE_NAME libvelmora-dev)
set(CPACK_DEBIAN_DEV_PACKAGE_SECTION "libdevel\nMulti-Arch: same")
# The header needs only the C library's headers, and programs link the
# library alone (cJSON stays its private dependency).
set(CPACK_DEBIAN_DEV_PACKAGE_DEPENDS "libvelmora1 (= ${VELMORA_PACKAGE_VERSION})")
set(CPACK_DEBIAN_DEV_DESCRIPTION "development files for libvelmora1
The header velmora.h, the header-only C++ interface velmora.hpp, the
pkg-config file velmora.pc and the CMake package that provides the target
velmora::velmora, with the README, the message reference and the
architecture notes.")

set(CPACK_DEBIAN_TOOLS_PACKAGE_NAME velmora-tools)
set(CPACK_DEBIAN_TOOLS_PACKAGE_SECTION "utils\nMulti-Arch: foreign")
set(CPACK_DEBIAN_TOOLS_DESCRIPTION "command-line program for velmora messages
The program velmora, its manual page velmora(1) and its bash completion.
The converter is built into the program, which does not load libvelmora1.")
# The program links the library's code statically: its dependencies (libc6,
# libcjson1, libstdc++6, ...) come from its symbols, with the same bounds on
# cJSON as the library's.
if(TARGET velmora_cli)
  list(APPEND VELMORA_SHLIBDEPS "TOOLS=$<TARGET_FILE:velmora_cli>")
endif()

set(CPACK_DEBIAN_WEB_PACKAGE_NAME velmora-web)
set(CPACK_DEBIAN_WEB_PACKAGE_ARCHITECTURE all)
# One page for every architecture: it serves any architecture's users.
set(CPACK_DEBIAN_WEB_PACKAGE_SECTION "web\nMulti-Arch: foreign")
set(CPACK_DEBIAN_WEB_DESCRIPTION "inspector page for velmora messages in a web browser
One page, opened from disk with no server, that decodes, lints, edits and
re-encodes JSON documents, hex dumps and binary captures with the library's
own engine compiled to WebAssembly, and shows every field on its bytes.
Nothing leaves the machine. velmora web (in velmora-tools) prints its path.")
# The page runs in any browser; velmora web, which names it, is suggested.
set(CPACK_DEBIAN_WEB_PACKAGE_SUGGESTS "velmora-tools (= ${VELMORA_PACKAGE_VERSION})")

set(CPACK_DEBIAN_PYTHON_PACKAGE_NAME python3-velmora)
set(CPACK_DEBIAN_PYTHON_PACKAGE_SECTION python)
set(CPACK_DEBIAN_PYTHON_DESCRIPTION "Python 3 interface to libvelmora, with NumPy, pandas and Dask
The package velmora: messages between JSON text and binary records with the
records as NumPy structured arrays on the decoded block itself, one dtype per
record type, errors as exceptions, captures read as pandas frames and, with
Dask, over a cluster.")
# The conversions load libvelmora1; the capture reader holds the converter as
# the program does. The modules are built for this Python 3 and use NumPy from
# Python alone (no NumPy C interface). The other libraries come from their symbols.
if(VELMORA_BUILD_PYTHON)
  set(VELMORA_PY "${VELMORA_PYTHON_MAJOR}.${VELMORA_PYTHON_MINOR}")
  math(EXPR VELMORA_PY_NEXT "${VELMORA_PYTHON_MINOR} + 1")
  set(CPACK_DEBIAN_PYTHON_PACKAGE_DEPENDS "libvelmora1 (= ${VELMORA_PACKAGE_VERSION}), python3 (>= ${VELMORA_PY}~), \
python3 (<< ${VELMORA_PYTHON_MAJOR}.${VELMORA_PY_NEXT}), python3-numpy")
  # The rest from the modules' symbols, with the cJSON bounds of the
  # converter the capture reader holds (cmake/debian/cpack.cmake).
  list(APPEND VELMORA_SHLIBDEPS "PYTHON=$<TARGET_FILE:velmora_python_core>" "PYTHON=$<TARGET_FILE:velmora_python_tools>")
  set(CPACK_DEBIAN_PYTHON_PACKAGE_RECOMMENDS "python3-pandas")
  set(CPACK_DEBIAN_PYTHON_PACKAGE_SUGGESTS "python3-dask, python3-distributed")
endif()

set(CPACK_DEBIAN_WIRESHARK_PACKAGE_NAME velmora-wireshark)
# The plugin's folder holds the multiarch triplet, as Wireshark's own do.
set(CPACK_DEBIAN_WIRESHARK_PACKAGE_SECTION "net\nMulti-Arch: same")
set(CPACK_DEBIAN_WIRESHARK_DESCRIPTION "Wireshark dissector for velmora messages
A plugin for Wireshark and tshark that finds the protocol's JSON documents in
TCP streams and HTTP bodies and shows each as the velmora program reads it:
the command and its fields, placed on their bytes, with filter fields for
every key, lint findings and refusals as expert information, and each
request linked to its answer. The converter is built into the plugin.")
# libwireshark16 (the SONAME of the 4.0 releases, for which the plugin is
# built) and the rest from the plugin's symbols, with the library's bounds
# on cJSON: the converter is linked in (cmake/debian/cpack.cmake).
if(TARGET velmora_wireshark)
  list(APPEND VELMORA_SHLIBDEPS "WIRESHARK=$<TARGET_FILE:velmora_wireshark>")
endif()
set(CPACK_DEBIAN_WIRESHARK_PACKAGE_ENHANCES "wireshark, tshark")

# Depends from the binaries' symbols: cmake/debian/cpack.cmake runs
# dpkg-shlibdeps when cpack starts; the binaries' paths are known at
# generation time only. libvelmora.so.1 is this build's own (libvelmora1).
string(CONCAT VELMORA_CPACK_CONFIG "set(VELMORA_SHLIBDEPS \"${VELMORA_SHLIBDEPS}\")\n"
  "set(VELMORA_SHLIBDEPS_DIRS ${PROJECT_BINARY_DIR})\n"
  "set(VELMORA_SCRATCH ${CMAKE_CURRENT_BINARY_DIR}/debian/shlibdeps)\ninclude(${VELMORA_DEBIAN}/cpack.cmake)\n")
file(GENERATE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/debian/cpack.cmake CONTENT "${VELMORA_CPACK_CONFIG}")
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_BINARY_DIR}/debian/cpack.cmake)

include(CPack)
