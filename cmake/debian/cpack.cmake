# Read by cpack before it builds the Debian packages (CPACK_PROJECT_CONFIG_FILE,
# through the file cmake/Packaging.cmake generates, which sets
# VELMORA_SHLIBDEPS to COMPONENT=BINARY entries, VELMORA_SHLIBDEPS_DIRS and
# VELMORA_SCRATCH).
#
# The Depends of each component with binaries: the entries the component
# gives itself, then what dpkg-shlibdeps finds its binaries need, less the
# packages already given and with its libcjson1 entry replaced by the bounds
# of the fast item path (CPACK_VELMORA_CJSON_BOUNDS, none for the portable
# items): each bound is named once. CPack's own SHLIBDEPS would add its
# lower bounds beside the given ones.
cmake_policy(SET CMP0057 NEW)  # IN_LIST: cpack reads this file without a project's policies
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
set(components)
foreach(entry IN LISTS VELMORA_SHLIBDEPS)
  string(REGEX MATCH "^([A-Z]+)=(.*)$" entry "${entry}")
  list(APPEND components ${CMAKE_MATCH_1})
  list(APPEND binaries_${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
endforeach()
list(REMOVE_DUPLICATES components)
set(private)
foreach(dir IN LISTS VELMORA_SHLIBDEPS_DIRS)
  list(APPEND private -l${dir})
endforeach()
file(REMOVE_RECURSE ${VELMORA_SCRATCH})
file(MAKE_DIRECTORY ${VELMORA_SCRATCH}/debian)
file(WRITE ${VELMORA_SCRATCH}/debian/control "")  # dpkg-shlibdeps looks for it
foreach(component IN LISTS components)
  execute_process(COMMAND dpkg-shlibdeps --ignore-missing-info ${private} -O ${binaries_${component}}
    WORKING_DIRECTORY ${VELMORA_SCRATCH} OUTPUT_VARIABLE found ERROR_VARIABLE why RESULT_VARIABLE failed
    OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(failed OR NOT found MATCHES "^shlibs:Depends=")
    message(FATAL_ERROR "dpkg-shlibdeps ${binaries_${component}} failed: ${why}")
  endif()
  string(REGEX REPLACE "^shlibs:Depends=" "" found "${found}")
  string(REPLACE ", " ";" found "${found}")
  set(given "${CPACK_DEBIAN_${component}_PACKAGE_DEPENDS}")
  string(REPLACE ", " ";" depends "${given}")
  set(named)
  foreach(d IN LISTS depends)
    string(REGEX MATCH "^[^ ]+" name "${d}")
    list(APPEND named ${name})
  endforeach()
  foreach(d IN LISTS found)
    string(REGEX MATCH "^[^ ]+" name "${d}")
    if(name STREQUAL "libcjson1" AND CPACK_VELMORA_CJSON_BOUNDS AND NOT "libcjson1" IN_LIST named)
      string(REPLACE ", " ";" bounds "${CPACK_VELMORA_CJSON_BOUNDS}")
      list(APPEND depends ${bounds})
      list(APPEND named libcjson1)
    elseif(NOT name IN_LIST named)
      list(APPEND depends "${d}")
    endif()
  endforeach()
  list(JOIN depends ", " depends)
  set(CPACK_DEBIAN_${component}_PACKAGE_DEPENDS "${depends}")
endforeach()
file(REMOVE_RECURSE ${VELMORA_SCRATCH})
