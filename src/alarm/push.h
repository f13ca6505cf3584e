// The push-alarm payload builder and the bad-token reader.
#pragma once

#include <cstdint>

namespace velmora {

int32_t BuildPushPayload(const char* tokens, const char* message, char** outText, int32_t* outLen);
int32_t ReadBadTokens(const char* text, char** outText, int32_t* outLen);

}  // namespace velmora
