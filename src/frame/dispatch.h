// Selection of a writer or reader by message type and command code.
#pragma once

#include <span>

#include "frame/descriptions.h"
#include "frame/reason.h"

namespace velmora {

struct WriteCall;  // frame/envelope.h
struct ReadCall;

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

// The side of a conversion: Serialize writes, Deserialize reads.
enum class Side : uint8_t { Write, Read };

// What the dispatch decides for one message (Verdict, in frame/reason.h).
struct Decision {
    Verdict verdict;
    const Codec* codec;  // the cell, when one is listed
};
Decision Decide(ByteView header, Side side);
// The status a verdict answers with (a bad type: StatusFailed when writing,
// StatusUnsupported when reading), and a few words for it.
int32_t StatusOf(Verdict verdict, Side side);
const char* VerdictText(Verdict verdict);

// Serialize with parameter bytes, and Deserialize after the header was read.
[[nodiscard]] int32_t DispatchWrite(const WriteCall& call);
[[nodiscard]] int32_t DispatchRead(const ReadCall& call);

// The two conversions behind the exports, after their argument checks:
// header-only text without parameter bytes, else the dispatch; and parsing,
// reading "Header", then the dispatch. `why`, when given, receives the reason
// of a refusal or of a block that holds the header alone, and what reading
// took leniently: tools convert once and learn all of it.
[[nodiscard]] int32_t SerializeMessage(const WriteCall& call);
[[nodiscard]] int32_t DeserializeMessage(const char* text, void** outBlock, int32_t* outSize, Reason* why = nullptr);
// For tools that keep the tree the engine reads: the parse DeserializeMessage
// makes (null when the text is no JSON, `stop` then the offset of the first
// byte refused), and Deserialize of such a tree, so one parse serves both.
[[nodiscard]] Tree ParseText(const char* text, size_t* stop = nullptr);
[[nodiscard]] int32_t DeserializeTree(const cJSON* root, void** outBlock, int32_t* outSize, Reason* why = nullptr);
// Serialize with a `why`, for tools: `header` is the caller's 96-byte image.
[[nodiscard]] int32_t SerializeMessage(const uint8_t* header, const uint8_t* params, size_t paramsLen, char** outText,
                                       int32_t* outLen, Reason* why);

}  // namespace velmora
