// The message envelope {"Header":{...},"Parameter":{...}}: the header
// record, the calls a codec works on, the document a writer builds and the
// block a reader fills.
#pragma once

// The tools read the descriptions (frame/descriptions.h, frame/packed.h,
// frame/dispatch.h) and never the engine's documents and calls: their build defines this.
#ifdef VELMORA_DESCRIPTIONS_ONLY
#error "frame/envelope.h is the engine's; a tool includes frame/descriptions.h, frame/packed.h or frame/dispatch.h"
#endif

#include <cjson/cJSON.h>
#include <cstddef>
#include <cstdint>

#include "frame/descriptions.h"
#include "frame/items.h"
#include "frame/reason.h"
#include "frame/record.h"
#include "velmora.h"

namespace velmora {

// --- Calls ------------------------------------------------------------------

struct WriteCall {
    ByteView header;  // the caller's 96-byte MessageHeader
    ByteView params;  // the parameter bytes
    char** outText;
    int32_t* outLen;
    Reason* why = nullptr;
};

struct ReadCall {
    const cJSON* parameter;  // the "Parameter" object, or null when the document has none
    const uint8_t* headerImage;
    void** outBlock;
    int32_t* outSize;
    Reason* why = nullptr;
};

// Records why, when the call asks; what reading noted stays.
template <class Call>
void Because(const Call& call, Cause cause, const char* text, const char* key = nullptr, const char* object = nullptr) {
    if (!call.why) return;
    call.why->cause = cause;
    call.why->text = text;
    call.why->key = key;
    call.why->object = object;
}
// Where a reader notes what it took leniently: nowhere, unless the call asks.
inline Lenient* NoteOf(const ReadCall& call) { return call.why ? &call.why->lenient : nullptr; }

// --- Document and block helpers ----------------------------------------------

// The three containers of a document. Begin creates them and links "Header"
// and "Parameter" into the root; a missing one is StatusFailed with the length
// 0 and the text untouched; a member of "Header" that cannot be created is
// StatusNoMemory, like every other item. The destructor releases the tree on
// every path, printed or failed.
// Records whose text goes straight into the printed document: the elements
// of an array of them (RecordsText) between the brackets of the empty array
// that stands for it, or the members of one (FieldsText) between the braces
// of the empty object that stands for it, the document's last item.
struct Spliced {
    const Record* record = nullptr;  // null: nothing to splice
    ByteView bytes;
    size_t count = 0;
    bool members = false;  // the members of one record, not an array
};

struct Document {
    cJSON* root = nullptr;
    cJSON* param = nullptr;
    Spliced records;

    Document() = default;
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;
    ~Document();

    [[nodiscard]] int32_t Begin(const WriteCall& call, bool withParameter = true);
    // Prints the root without white space and hands the text over.
    [[nodiscard]] int32_t Finish(const WriteCall& call) const;
    // The failure of the call after an item could not be created.
    [[nodiscard]] int32_t Fail(const WriteCall& call, int32_t status = StatusNoMemory) const;
    // Adds an array of `count` records read one after another from `bytes`
    // under `key`, as WriteRecords does, when nothing follows it in the
    // document. The text of a record without hooks is written straight into
    // the printed document, with no item per value: a large array costs no
    // more per record than a small one. False when an item cannot be created.
    [[nodiscard]] bool Records(cJSON* object, const char* key, const Record& record, ByteView bytes, size_t count);
    // Adds the fields of one record to `object`, as WriteRecord does, when
    // `object` is empty and nothing follows it in the document: written
    // straight into the printed document too, unless the record has hooks.
    [[nodiscard]] bool Fields(cJSON* object, const Record& record, ByteView bytes);
    // Finish when every item was created, Fail otherwise.
    [[nodiscard]] int32_t End(const WriteCall& call, bool complete) const {
        return complete ? Finish(call) : Fail(call);
    }
};

// Prints `root` without white space and hands the text to the caller, the
// one step of Serialize and of the push payload. The length a document
// reports counts its NUL (`countNul`); the push payload's does not. A text
// whose length would not fit the 32-bit out-parameter, like a failed print,
// is StatusNoMemory with the text null and the length 0.
// `records`, when given, is spliced into the text (see Spliced).
[[nodiscard]] int32_t HandOver(const cJSON* root, char** outText, int32_t* outLen, bool countNul,
                               const Spliced* records = nullptr);

// A parsed document: the tree it owns, and its "Header" and "Parameter"
// (null when absent) found in one walk. A text that is no JSON gives a null
// root, and `stop`, when given, the offset of the first byte the parser
// refused.
struct Parsed {
    Tree root;
    const cJSON* header;
    const cJSON* parameter;
};
[[nodiscard]] Parsed ParseDocument(const char* text, size_t* stop = nullptr);
// The "Header" and "Parameter" of a parsed root (null when absent), as the reader finds them.
void RootMembers(const cJSON* root, const cJSON** header, const cJSON** parameter);

// A zero-filled block of `size` bytes with the header image in front, or null
// after recording the allocation failure in the call (a size over kMaxBlock
// is refused without a try, its reason TooLarge).
[[nodiscard]] uint8_t* NewBlock(const ReadCall& call, size_t size);
// Hands the block to the caller with its reported size.
int32_t Deliver(const ReadCall& call, uint8_t* block, size_t reported);
// Sizes the library returns are 32-bit; anything larger is refused.
inline constexpr size_t kMaxBlock = 0x7FFFFFFF;

}  // namespace velmora
