# The README's "From C++" snippet compiles as pasted into a function
# returning int, warnings as errors, as C++17 and as C++20.
file(READ ${README} text)
string(FIND "${text}" "## From C++\n" at)
string(SUBSTRING "${text}" ${at} -1 text)
string(FIND "${text}" "```cpp\n" begin)
math(EXPR begin "${begin} + 7")
string(SUBSTRING "${text}" ${begin} -1 text)
string(FIND "${text}" "```" end)
string(SUBSTRING "${text}" 0 ${end} snippet)
file(WRITE ${SCRATCH}/readme_snippet.cpp "#include <array>\n#include <iostream>\n\n#include <velmora.hpp>\n\n"
  "int Snippet() {\n${snippet}}\n\nint main() { return Snippet(); }\n")
foreach(std 17 20)
  execute_process(COMMAND ${CXX} -std=c++${std} -fsyntax-only -Wall -Wextra -Werror -I${INCLUDE}
    ${SCRATCH}/readme_snippet.cpp RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the README's C++ snippet does not compile as C++${std}:\n${err}")
  endif()
endforeach()
