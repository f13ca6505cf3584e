// The message envelope: the header record, building a document and handing
// its text over, parsing one, and the blocks readers fill.
#include "frame/envelope.h"

#include <cstring>

namespace velmora {

static constexpr Field kHeaderFields[] = {
    VM_FIELD(MessageHeader, Version, I32),
    VM_FIELD(MessageHeader, Type, I32),
    VM_FIELD(MessageHeader, Cmd, I32),
    VM_FIELD(MessageHeader, SeqNo, U32),
    VM_TEXT(MessageHeader, Name),
    VM_TEXT(MessageHeader, Pwd),
};
const Record kHeaderRecord = VM_RECORD(MessageHeader, kHeaderFields);

void ReadHeader(const cJSON* header, uint8_t* image) { ReadFields(kHeaderRecord.fields, header, image); }

// --- Document and block helpers ----------------------------------------------

int32_t Document::Begin(const WriteCall& call, bool withParameter) {
    root = cJSON_CreateObject();
    param = withParameter ? cJSON_CreateObject() : nullptr;
    cJSON* header = cJSON_CreateObject();
    if (!root || !header || (withParameter && !param)) {
        cJSON_Delete(root);
        cJSON_Delete(param);
        cJSON_Delete(header);
        root = param = nullptr;
        *call.outLen = 0;
        return StatusFailed;
    }
    // The containers exist, so linking them cannot fail.
    (void)AddItem(root, "Header", header);
    if (param) (void)AddItem(root, "Parameter", param);
    if (!WriteFields(kHeaderRecord.fields, header, call.header)) return Fail(call);
    return StatusOk;
}

int32_t Document::Finish(const WriteCall& call) {
    char* text = cJSON_PrintUnformatted(root);
    cJSON_Delete(root);
    root = param = nullptr;
    const size_t length = text ? strlen(text) : 0;
    if (text && length >= kMaxBlock) {  // the length would not fit the 32-bit out-parameter
        cJSON_free(text);
        text = nullptr;
    }
    *call.outText = text;
    if (!text) {
        *call.outLen = 0;
        return StatusNoMemory;
    }
    *call.outLen = static_cast<int32_t>(length + 1);
    return StatusOk;
}

int32_t Document::Fail(const WriteCall& call, int32_t status) {
    cJSON_Delete(root);
    root = param = nullptr;
    *call.outLen = 0;
    return status;
}

uint8_t* NewBlock(const ReadCall& call, size_t size) {
    uint8_t* block = size <= kMaxBlock ? static_cast<uint8_t*>(cJSON_malloc(size)) : nullptr;
    if (!block) {
        *call.outBlock = nullptr;
        *call.outSize = 0;
        return nullptr;
    }
    memset(block, 0, size);
    memcpy(block, call.headerImage, kHeaderSize);
    return block;
}

int32_t Deliver(const ReadCall& call, uint8_t* block, size_t reported) {
    *call.outBlock = block;
    *call.outSize = static_cast<int32_t>(reported);
    return StatusOk;
}

}  // namespace velmora
