# What every optimised build gets, whoever configures it (the README's
# by-hand build, the packages, the platforms):
# - hardening as Debian builds its packages: fortified libc calls, a stack
#   protector, and on ELF a read-only relocation table bound at load time
#   (relro, bind-now);
# - no build path in the binaries (-ffile-prefix-map), so that the same
#   commit built in two folders gives the same bytes.
# The Debug build (the tests, under the sanitizers) is left as it is.
set(VELMORA_OPTIMISED $<NOT:$<CONFIG:Debug>>)
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  # The build folder's map comes last: GCC takes the last matching one, and
  # the build folder may lie inside the source tree. The maps have no
  # trailing slash, so that they also cover the folders themselves (the
  # compiler's working directory in the debugging information).
  add_compile_options($<${VELMORA_OPTIMISED}:-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.>
    $<${VELMORA_OPTIMISED}:-ffile-prefix-map=${PROJECT_BINARY_DIR}=.>)
endif()
# MinGW's fortify and stack protector need its libssp, which the ZIP would
# have to carry as one more DLL: the hardening is for ELF targets (not for
# WebAssembly either, whose C library has no stack protector).
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang" AND NOT WIN32 AND NOT APPLE AND NOT EMSCRIPTEN)
  # Flags given from outside (dpkg-buildflags) keep their own fortify level.
  if(NOT "${CMAKE_C_FLAGS} ${CMAKE_CXX_FLAGS}" MATCHES "_FORTIFY_SOURCE")
    add_compile_definitions($<${VELMORA_OPTIMISED}:_FORTIFY_SOURCE=2>)
  endif()
  add_compile_options($<${VELMORA_OPTIMISED}:-fstack-protector-strong>)
  add_link_options($<${VELMORA_OPTIMISED}:LINKER:-z,relro,-z,now>)
endif()

# velmora.pc: on Windows the installed tree is unpacked anywhere, so its paths
# are found from the file's own place; elsewhere they are the install prefix.
if(WIN32)
  set(VELMORA_PC_PREFIX "\${pcfiledir}/../..")
else()
  set(VELMORA_PC_PREFIX "${CMAKE_INSTALL_PREFIX}")
endif()
