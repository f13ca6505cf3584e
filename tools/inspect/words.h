// The words every view shows for a report's data: what a finding says, a
// value as a finding shows it, a JSON kind. One table for the program, the
// page and every later tool, so that no view words a finding of its own;
// statuses, kinds and refusals are said in velmora/words.hpp's words, which
// the engine and the C++ interface share.
#pragma once

#include <string>

#include "inspect.h"

namespace velmora::inspect {

// "ignored: unknown key (did you mean \"Channel\"?)", "narrowed to 16 bits", ...
std::string FindingWords(const Finding& f);
// "absent", "not read", "header alone", "3 items", or the value's text.
std::string ShownWords(const Shown& s);
// A JSON kind (cJSON_String, ...) in words: "a string", "an array", ...,
// "a value" for another (words::JsonKind).
const char* JsonKindWords(int kind);
// The kind of a finding as a name data carries: "Absent", "NumberChanged", ...
const char* FindingKindName(FindingKind kind);

}  // namespace velmora::inspect
