// Selection of a writer or reader by message type and command code.
#pragma once

#include <span>

#include "frame/forms.h"

namespace velmora {

// One row of the dispatch table: the codec of each message type (request,
// response, notification) on each side. A null cell is a pair that is not
// listed; kUnsupported marks a pair that is known and refused.
struct Route {
    int32_t cmd;
    const Codec* serialize[3];
    const Codec* deserialize[3];
};

std::span<const Route> Routes();
const Route* FindRoute(int32_t cmd);

// Serialize with parameter bytes, and Deserialize after the header was read.
[[nodiscard]] int32_t DispatchWrite(const WriteCall& call);
[[nodiscard]] int32_t DispatchRead(const ReadCall& call);

// The two conversions behind the exports, after their argument checks:
// header-only text without parameter bytes, else the dispatch; and parsing,
// reading "Header", then the dispatch.
[[nodiscard]] int32_t SerializeMessage(const WriteCall& call);
[[nodiscard]] int32_t DeserializeMessage(const char* text, void** outBlock, int32_t* outSize);

}  // namespace velmora
