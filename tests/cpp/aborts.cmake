# A program that must stop (abort) and say why on standard error.
execute_process(COMMAND ${PROGRAM} ${CASE} RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET)
if(rc EQUAL 0 OR NOT err MATCHES "${EXPECT}")
  message(FATAL_ERROR "${PROGRAM} ${CASE}: exit '${rc}', said: ${err}")
endif()
