// The six exported functions: argument checks, then the envelope, the
// dispatch or the push-alarm operations. Nothing is written on a refusal.
#include "alarm/push.h"
#include "frame/dispatch.h"
#include "frame/envelope.h"

using namespace velmora;

extern "C" {

// outLen is the C interface's int32_t*: the length is written through the
// WriteCall, which clang-tidy does not follow.
// NOLINTBEGIN(readability-non-const-parameter)
VELMORA_API int32_t Serialize(const MessageHeader* header, const void* params, int32_t paramsLen, char** outText,
                              int32_t* outLen) {
    if (!header || !outText || !outLen) return StatusInvalidArgument;
    const WriteCall call{ByteView{reinterpret_cast<const uint8_t*>(header), kHeaderSize},
                         ByteView{static_cast<const uint8_t*>(params), params && paramsLen > 0 ? size_t(paramsLen) : 0},
                         outText, outLen};
    return SerializeMessage(call);
}
// NOLINTEND(readability-non-const-parameter)

VELMORA_API int32_t Deserialize(const char* text, int32_t textLen, void** outBlock, int32_t* outSize) {
    if (!text || !outBlock || !outSize || textLen <= 0) return StatusInvalidArgument;
    *outSize = 0;
    return DeserializeMessage(text, outBlock, outSize);
}

VELMORA_API int32_t AlarmRequestSerialize(const char* tokens, int32_t tokensLen, const char* message,
                                          int32_t messageLen, char** outText, int32_t* outLen) {
    if (!tokens || !message || !outText || !outLen || tokensLen <= 0 || messageLen <= 0) {
        return StatusInvalidArgument;
    }
    return BuildPushPayload(tokens, message, outText, outLen);
}

VELMORA_API int32_t AlarmResponseDeserialize(const char* text, int32_t textLen, char** outText, int32_t* outLen) {
    if (!text || !outText || !outLen || textLen <= 0) return StatusInvalidArgument;
    *outLen = 0;
    return ReadBadTokens(text, outText, outLen);
}

VELMORA_API int32_t FreeMemory(void* buffer) {
    if (!buffer) return StatusInvalidArgument;
    cJSON_free(buffer);  // every result comes from cJSON's allocator
    return StatusOk;
}

VELMORA_API void GetVersion(uint32_t* version, uint32_t* revision) {
    if (!version || !revision) return;
    *version = 0x14080612u;
    *revision = 0x00070303u;
}

}  // extern "C"
