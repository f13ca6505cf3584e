# The committed include/velmora/messages.hpp is what the descriptions generate now.
execute_process(COMMAND ${GENERATOR} ${HEADER} OUTPUT_VARIABLE generated RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "velmora_cpp_messages failed")
endif()
string(REPLACE "\r" "" generated "${generated}")  # a Windows program's text mode
file(READ ${GENERATED} committed)
if(NOT generated STREQUAL committed)
  message(FATAL_ERROR "include/velmora/messages.hpp is out of date; regenerate it with:\n  ${REGENERATE}")
endif()
