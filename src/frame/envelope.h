// The message envelope {"Header":{...},"Parameter":{...}}: the header
// record, the calls a codec works on, the document a writer builds and the
// block a reader fills.
#pragma once

#include <cjson/cJSON.h>

#include <cstddef>
#include <cstdint>

#include "frame/record.h"
#include "velmora.h"

namespace velmora {

inline constexpr uint32_t kHeaderSize = 96;

// The layout of MessageHeader, shared by the header builder and reader.
extern const Record kHeaderRecord;

// The header object of a document, read into a zero-filled 96-byte image.
void ReadHeader(const cJSON* header, uint8_t* image);

// --- Calls ------------------------------------------------------------------

struct WriteCall {
    ByteView header;  // the caller's 96-byte MessageHeader
    ByteView params;
    char** outText;
    int32_t* outLen;
};

struct ReadCall {
    const cJSON* param;  // "Parameter", or null when the document has none
    const uint8_t* headerImage;
    void** outBlock;
    int32_t* outSize;
};

// --- Document and block helpers ----------------------------------------------

// The three containers of a document. Begin creates them and links "Header"
// and "Parameter" into the root; a missing one is StatusFailed with the length
// 0 and the text untouched; a member of "Header" that cannot be created is
// StatusNoMemory, like every other item.
struct Document {
    cJSON* root = nullptr;
    cJSON* param = nullptr;

    [[nodiscard]] int32_t Begin(const WriteCall& call, bool withParameter = true);
    // Prints the root without white space and releases the tree.
    [[nodiscard]] int32_t Finish(const WriteCall& call);
    // Releases the tree after a failed allocation inside it.
    [[nodiscard]] int32_t Fail(const WriteCall& call, int32_t status = StatusNoMemory);
    // Finish when every item was created, Fail otherwise.
    [[nodiscard]] int32_t End(const WriteCall& call, bool complete) {
        return complete ? Finish(call) : Fail(call);
    }
};

// A zero-filled block of `size` bytes with the header image in front, or null
// after recording the allocation failure in the call.
[[nodiscard]] uint8_t* NewBlock(const ReadCall& call, size_t size);
// Hands the block to the caller with its reported size.
int32_t Deliver(const ReadCall& call, uint8_t* block, size_t reported);
// Sizes the library returns are 32-bit; anything larger is refused.
inline constexpr size_t kMaxBlock = 0x7FFFFFFF;

}  // namespace velmora
