// The message envelope: the header record, building a document and handing
// its text over, parsing one, and the blocks readers fill.
#include "frame/envelope.h"

#include <cstring>
#include <iterator>

namespace velmora {

// clang-format off
constexpr Field kHeaderFields[] = {
    VM_FIELD(MessageHeader, Version, I32),
    VM_FIELD(MessageHeader, Type, I32),
    VM_FIELD(MessageHeader, Cmd, I32),
    VM_FIELD(MessageHeader, SeqNo, U32),
    VM_TEXT(MessageHeader, Name),
    Secret(VM_TEXT(MessageHeader, Pwd)),
};
// clang-format on
const Record kHeaderRecord = VM_RECORD(MessageHeader, kHeaderFields);

void ReadHeader(const cJSON* header, uint8_t* image, Lenient* note) {
    ReadFields(kHeaderRecord.fields, header, image, note);
}

// --- Document and block helpers ----------------------------------------------

Document::~Document() { cJSON_Delete(root); }

int32_t Document::Begin(const WriteCall& call, bool withParameter) {
    root = cJSON_CreateObject();
    Tree parameter{withParameter ? cJSON_CreateObject() : nullptr};
    Tree header{cJSON_CreateObject()};
    if (!root || !header || (withParameter && !parameter)) {
        *call.outLen = 0;
        return StatusFailed;
    }
    // The containers exist, so linking them cannot fail.
    cJSON* fields = header.get();
    (void)AddItem(root, "Header", header.release());
    if (withParameter) (void)AddItem(root, "Parameter", param = parameter.release());
    if (!WriteFields(kHeaderRecord.fields, fields, call.header)) return Fail(call);
    return StatusOk;
}

bool Document::Records(cJSON* object, const char* key, const Record& record, ByteView bytes, size_t count) {
    if (record.write) return WriteRecords(object, key, record, bytes, count);
    if (!AddItem(object, key, cJSON_CreateArray())) return false;
    records = Spliced{&record, bytes, count};
    return true;
}

bool Document::Fields(cJSON* object, const Record& record, ByteView bytes) {
    if (record.write) return WriteRecord(record, object, bytes);
    records = Spliced{&record, bytes, 1, true};
    return true;
}

// A document's length counts its NUL.
int32_t Document::Finish(const WriteCall& call) const {
    return HandOver(root, call.outText, call.outLen, true, records.record ? &records : nullptr);
}

int32_t Document::Fail(const WriteCall& call, int32_t status) const {
    *call.outLen = 0;
    return status;
}

namespace {

// The text of `records`, at `out` when given; its length (more than `limit`
// only when it exceeds it).
size_t SplicedText(const Spliced& records, char* out, size_t limit) {
    if (records.members) return FieldsText(*records.record, records.bytes, out);
    return RecordsText(*records.record, records.bytes, records.count, out, limit);
}

// The printed `text` (released here) with the text of `records` inside the
// empty container that only closing braces follow: before the ']' of an
// array, after the '{' of an object (whose own '}' is among the braces).
// Null when the whole would not be allocated or be larger than kMaxBlock.
// Both lengths are counted before the one allocation of the whole.
char* Splice(char* text, const Spliced& records) {
    const size_t length = strlen(text);
    size_t at = length;
    while (text[at - 1] == '}') --at;
    if (!records.members) --at;  // the empty array's ']'
    const size_t added = SplicedText(records, nullptr, kMaxBlock - length);
    char* whole = added <= kMaxBlock - length ? static_cast<char*>(cJSON_malloc(length + added + 1)) : nullptr;
    if (whole) {
        memcpy(whole, text, at);
        (void)SplicedText(records, whole + at, added);
        memcpy(whole + at + added, text + at, length - at + 1);
    }
    cJSON_free(text);
    return whole;
}

}  // namespace

int32_t HandOver(const cJSON* root, char** outText, int32_t* outLen, bool countNul, const Spliced* records) {
    char* text = cJSON_PrintUnformatted(root);
    if (text && records) text = Splice(text, *records);
    const size_t length = text ? strlen(text) : 0;
    const size_t reported = length + (countNul ? 1 : 0);
    if (text && reported > kMaxBlock) {  // the length would not fit the 32-bit out-parameter
        cJSON_free(text);
        text = nullptr;
    }
    *outText = text;
    if (!text) {
        *outLen = 0;
        return StatusNoMemory;
    }
    *outLen = static_cast<int32_t>(reported);
    return StatusOk;
}

// The two members of the root, found in one walk.
struct RootKey {
    const char* key;
};
constexpr RootKey kRootKeys[] = {{"Header"}, {"Parameter"}};

Parsed ParseDocument(const char* text, size_t* stop) {
    // cJSON sets the end on every failure (to the byte it refused).
    const char* end = text;
    Parsed doc{Tree{cJSON_ParseWithOpts(text, stop ? &end : nullptr, false)}, nullptr, nullptr};
    if (!doc.root) {
        if (stop) *stop = size_t(end - text);
        return doc;
    }
    RootMembers(doc.root.get(), &doc.header, &doc.parameter);
    return doc;
}

void RootMembers(const cJSON* root, const cJSON** header, const cJSON** parameter) {
    const cJSON* found[std::size(kRootKeys)];
    FindMembers(std::span<const RootKey>(kRootKeys), root, found);
    *header = found[0];
    *parameter = found[1];
}

uint8_t* NewBlock(const ReadCall& call, size_t size) {
    if (size > kMaxBlock) Because(call, Cause::TooLarge, words::kTooLarge);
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
