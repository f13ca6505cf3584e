# The committed include/velmora/messages.hpp, catalogue.hpp and enums.hpp, and
# the Python package's generated modules, are what the descriptions generate now.
file(MAKE_DIRECTORY ${SCRATCH}/python)
execute_process(COMMAND ${GENERATOR} ${SCRATCH}/messages.hpp ${SCRATCH}/catalogue.hpp ${SCRATCH}/enums.hpp
  ${SCRATCH}/python RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "velmora_cpp_messages failed")
endif()
foreach(name messages.hpp catalogue.hpp enums.hpp python/_layouts.py python/dtypes.pyi python/_fields.pyi)
  file(READ ${SCRATCH}/${name} generated)
  string(REPLACE "\r" "" generated "${generated}")  # a Windows program's text mode
  string(REGEX REPLACE "^python/" "${PYTHON_SOURCE}/" committed_file "${name}")
  if(NOT name MATCHES "^python/")
    set(committed_file ${SOURCE}/${name})
  endif()
  file(READ ${committed_file} committed)
  if(NOT generated STREQUAL committed)
    message(FATAL_ERROR "${committed_file} is out of date; regenerate it with:\n  ${REGENERATE}")
  endif()
endforeach()
