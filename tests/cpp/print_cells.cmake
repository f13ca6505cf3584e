# A block printed through velmora.hpp reads as `velmora decode` prints it,
# for the example of every served reader (the file and line before each
# header line left out).
execute_process(COMMAND ${WRITER} ${SCRATCH}/cells.jsonl ${SCRATCH}/cells.cpp.txt RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "velmora_cpp_print_cells failed")
endif()
execute_process(COMMAND ${PROGRAM} decode ${SCRATCH}/cells.jsonl OUTPUT_VARIABLE decoded RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "velmora decode failed")
endif()
string(REGEX REPLACE "(^|\n)[^\n]*cells\\.jsonl:[0-9]+: " "\\1" decoded "${decoded}")
file(READ ${SCRATCH}/cells.cpp.txt printed)
string(STRIP "${decoded}" decoded)
string(STRIP "${printed}" printed)
if(NOT decoded STREQUAL printed)
  file(WRITE ${SCRATCH}/cells.decode.txt "${decoded}\n")
  message(FATAL_ERROR "velmora.hpp prints blocks otherwise than velmora decode: compare ${SCRATCH}/cells.cpp.txt "
    "with ${SCRATCH}/cells.decode.txt")
endif()
