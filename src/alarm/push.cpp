// The push-alarm payload and the bad-token reply. Not built yet.
#include "alarm/push.h"

#include "velmora.h"

namespace velmora {

int32_t BuildPushPayload(const char*, const char*, char**, int32_t*) { return StatusUnsupported; }
int32_t ReadBadTokens(const char*, char**, int32_t*) { return StatusUnsupported; }

}  // namespace velmora
