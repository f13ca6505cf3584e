# Read by cpack before it builds the Debian packages (CPACK_PROJECT_CONFIG_FILE,
# through the file cmake/Packaging.cmake generates, which sets
# VELMORA_SHLIBDEPS to COMPONENT=BINARY entries and VELMORA_SCRATCH).
#
# The Depends of each component with binaries: what dpkg-shlibdeps finds they
# need, with its libcjson1 entry replaced by the bounds of the fast item path
# (CPACK_VELMORA_CJSON_BOUNDS, none for the portable items), so that each
# bound is named once. CPack's own SHLIBDEPS would add its lower bound
# beside them.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
set(scratch ${VELMORA_SCRATCH})
file(REMOVE_RECURSE ${scratch})
file(MAKE_DIRECTORY ${scratch}/debian)
file(WRITE ${scratch}/debian/control "")  # dpkg-shlibdeps looks for it
foreach(entry IN LISTS VELMORA_SHLIBDEPS)
  string(REGEX MATCH "^([A-Z]+)=(.*)$" entry "${entry}")
  set(component ${CMAKE_MATCH_1})
  set(binary ${CMAKE_MATCH_2})
  execute_process(COMMAND dpkg-shlibdeps --ignore-missing-info -O ${binary}
    WORKING_DIRECTORY ${scratch} OUTPUT_VARIABLE found ERROR_VARIABLE why RESULT_VARIABLE failed
    OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(failed OR NOT found MATCHES "^shlibs:Depends=")
    message(FATAL_ERROR "dpkg-shlibdeps ${binary} failed: ${why}")
  endif()
  string(REGEX REPLACE "^shlibs:Depends=" "" found "${found}")
  string(REPLACE ", " ";" found "${found}")
  set(depends ${CPACK_VELMORA_CJSON_BOUNDS})
  foreach(d IN LISTS found)
    if(NOT (CPACK_VELMORA_CJSON_BOUNDS AND d MATCHES "^libcjson1( |$)"))
      list(APPEND depends "${d}")
    endif()
  endforeach()
  list(JOIN depends ", " depends)
  set(CPACK_DEBIAN_${component}_PACKAGE_DEPENDS "${depends}")
endforeach()
file(REMOVE_RECURSE ${scratch})
