# The committed message reference is what the descriptions generate now.
execute_process(COMMAND ${GENERATOR} list --format markdown OUTPUT_VARIABLE generated RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "velmora list --format markdown failed")
endif()
file(READ ${REFERENCE} committed)
if(NOT generated STREQUAL committed)
  message(FATAL_ERROR "docs/messages.md is out of date; regenerate it with:\n  ${REGENERATE}")
endif()
