// The messages the benchmark converts: each one's header and parameter bytes
// (or, for the push payload, its tokens and message texts), filled with
// realistic non-zero values so that numbers print with their usual widths.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "velmora.h"

namespace vbench {

struct Message {
    std::string name;  // benchmark name part, without '/'
    MessageHeader header{};
    std::vector<uint8_t> params;
    int64_t records = 0;  // records of the command's array, 0 when not an array message
    bool push = false;    // AlarmRequestSerialize instead of Serialize/Deserialize
    std::string tokens;   // push only
    std::string message;  // push only
};

// Every message of the benchmark, in the order of its report.
std::vector<Message> Messages();

}  // namespace vbench
