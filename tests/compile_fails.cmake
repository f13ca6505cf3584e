# Runs COMPILE (a list: the compiler and its arguments) and passes when the
# compile fails with a diagnostic matching EXPECT.
execute_process(COMMAND ${COMPILE} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(rc EQUAL 0)
  message(FATAL_ERROR "the compile succeeded; it must fail")
endif()
if(NOT "${out}${err}" MATCHES "${EXPECT}")
  message(FATAL_ERROR "the compile failed without saying \"${EXPECT}\":\n${out}${err}")
endif()
message(STATUS "refused as expected: ${EXPECT}")
