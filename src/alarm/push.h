// The push-alarm payload builder and the bad-token reader.
#pragma once

#include <cstdint>

namespace velmora {

[[nodiscard]] int32_t BuildPushPayload(const char* tokens, const char* message, char** outText, int32_t* outLen);
[[nodiscard]] int32_t ReadBadTokens(const char* text, char** outText, int32_t* outLen);

}  // namespace velmora
