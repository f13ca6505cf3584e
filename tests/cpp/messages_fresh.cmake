# The committed include/velmora/messages.hpp, catalogue.hpp and enums.hpp are what the
# descriptions generate now.
file(MAKE_DIRECTORY ${SCRATCH})
execute_process(COMMAND ${GENERATOR} ${SCRATCH}/messages.hpp ${SCRATCH}/catalogue.hpp ${SCRATCH}/enums.hpp RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "velmora_cpp_messages failed")
endif()
foreach(name messages.hpp catalogue.hpp enums.hpp)
  file(READ ${SCRATCH}/${name} generated)
  string(REPLACE "\r" "" generated "${generated}")  # a Windows program's text mode
  file(READ ${SOURCE}/${name} committed)
  if(NOT generated STREQUAL committed)
    message(FATAL_ERROR "include/velmora/${name} is out of date; regenerate it with:\n  ${REGENERATE}")
  endif()
endforeach()
