// The JSON envelope {"Header":{...},"Parameter":{...}}, the conversions of
// numbers and texts between records and JSON, and the generic writer and
// reader forms that the codecs are tables for.
#include "frame/envelope.h"

#include <algorithm>

#include "frame/binary.h"

namespace velmora {

// --- JSON values ------------------------------------------------------------

// The double truncated to 64 bits, low 32 bits kept: the rule of the one
// uint32 array in the protocol. Values beyond 64 bits give 0.
static uint32_t U32Wide(const cJSON* item) {
    if (KindOf(item) != cJSON_Number) return 0;
    // Doubles near 2^63 are integers, so bounds on the value are bounds on
    // its truncation.
    const double v = item->valuedouble;
    if (!(v > -9223372036854775808.0 && v < 9223372036854775808.0)) return 0;
    return static_cast<uint32_t>(static_cast<uint64_t>(static_cast<int64_t>(v)));
}

void CopyTextField(const char* source, char* field, size_t width) {
    if (!source || !field || width == 0) return;
    const size_t length = strlen(source);
    if (length >= width) {
        memcpy(field, source, width - 1);
        field[width - 1] = '\0';
    } else if (length == 0) {
        memset(field, 0, width);
    } else {
        memcpy(field, source, length + 1);
    }
}

size_t CountItems(const cJSON* item) {
    size_t n = 0;
    const cJSON* element = nullptr;
    cJSON_ArrayForEach(element, item) ++n;
    return n;
}

// --- Record tables ----------------------------------------------------------

bool AddNumberArray(cJSON* object, const Field& f, ByteView record, uint32_t count) {
    cJSON* array = cJSON_CreateArray();
    if (!AddItem(object, f.key, array)) return false;
    const uint32_t width = EntryWidth(f.kind);
    for (uint32_t k = 0; k < count; ++k) {
        const size_t at = f.offset + width * size_t{k};
        const int64_t v = f.kind == Kind::I32Array ? int64_t{record.I32(at)} : int64_t{record.Load(at, width)};
        if (!Append(array, CreateInteger(v))) return false;  // the tree holds the array
    }
    return true;
}

size_t ReadNumberArray(const cJSON* list, const Field& f, uint8_t* record, size_t limit) {
    const uint32_t width = EntryWidth(f.kind);
    limit = std::min<size_t>(limit, f.count);
    size_t k = 0;
    const cJSON* item = nullptr;
    cJSON_ArrayForEach(item, list) {
        if (k < limit) {
            const uint32_t value = f.kind == Kind::U32Array ? U32Wide(item) : static_cast<uint32_t>(IntView(item));
            Store(record + f.offset + width * k, value, width);
        }
        ++k;
    }
    return k;
}

bool WriteFields(std::span<const Field> fields, cJSON* object, ByteView record) {
    for (const Field& f : fields) {
        if (f.readOnly) continue;
        bool added = false;
        switch (f.kind) {
            case Kind::U8: added = AddNumber(object, f.key, record.U8(f.offset)); break;
            case Kind::U16: added = AddNumber(object, f.key, record.U16(f.offset)); break;
            case Kind::U32: added = AddNumber(object, f.key, record.U32(f.offset)); break;
            case Kind::I32: added = AddNumber(object, f.key, record.I32(f.offset)); break;
            case Kind::Text:
                // A text field cut short by the byte count reads as empty.
                added = AddText(object, f.key,
                                record.Holds(f.offset, f.count) ? record.data + f.offset : nullptr,
                                f.count);
                break;
            case Kind::I32Array:
            case Kind::U32Array:
            case Kind::Bytes: added = AddNumberArray(object, f, record, f.count); break;
        }
        if (!added) return false;
    }
    return true;
}

void ReadFound(std::span<const Field> fields, const cJSON* const* found, uint8_t* record) {
    for (size_t i = 0; i < fields.size(); ++i) {
        const Field& f = fields[i];
        const cJSON* v = found[i];
        if (!v) continue;
        uint8_t* at = record + f.offset;
        switch (f.kind) {
            case Kind::U8: Store(at, static_cast<uint32_t>(IntView(v)), 1); break;
            case Kind::U16: Store(at, static_cast<uint32_t>(IntView(v)), 2); break;
            case Kind::I32: Store(at, static_cast<uint32_t>(IntView(v)), 4); break;
            case Kind::U32: Store(at, U32View(v), 4); break;
            case Kind::Text:
                if (KindOf(v) == cJSON_String) CopyTextField(v->valuestring, reinterpret_cast<char*>(at), f.count);
                break;
            case Kind::I32Array:
            case Kind::U32Array:
            case Kind::Bytes: ReadNumberArray(v, f, record, f.count); break;
        }
    }
}

void ReadFields(std::span<const Field> fields, const cJSON* object, uint8_t* record) {
    const cJSON* found[kMaxFields];
    for (size_t at = 0; at < fields.size(); at += kMaxFields) {
        const std::span<const Field> part = fields.subspan(at, std::min(kMaxFields, fields.size() - at));
        FindMembers(part, object, found);
        ReadFound(part, found, record);
    }
}

bool WriteRecord(const Record& record, cJSON* object, ByteView bytes) {
    return record.write ? record.write(record, object, bytes) : WriteFields(record.fields, object, bytes);
}

void ReadRecord(const Record& record, const cJSON* object, uint8_t* out) {
    if (record.read) {
        record.read(record, object, out);
    } else {
        ReadFields(record.fields, object, out);
    }
}

bool WriteRecords(cJSON* object, const char* key, const Record& record, ByteView bytes, size_t count) {
    cJSON* array = cJSON_CreateArray();
    if (!AddItem(object, key, array)) return false;
    for (size_t i = 0; i < count; ++i) {
        cJSON* element = cJSON_CreateObject();
        // On failure the caller releases the tree, array included.
        if (!Append(array, element)) return false;
        // Each record sees its own bytes only, never its neighbour's.
        if (!WriteRecord(record, element, bytes.From(i * record.size).Take(record.size))) return false;
    }
    return true;
}

size_t ReadRecords(const cJSON* list, const Record& record, uint8_t* out, size_t count) {
    size_t i = 0;
    const cJSON* element = nullptr;
    cJSON_ArrayForEach(element, list) {
        if (i == count) break;
        ReadRecord(record, element, out + i++ * record.size);
    }
    return i;
}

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

// --- The generic forms --------------------------------------------------------

int32_t WriteHeaderOnly(const Codec&, const WriteCall& call) {
    Document doc;
    if (int32_t status = doc.Begin(call, false)) return status;
    return doc.Finish(call);
}


int32_t WriteEmptyParameter(const Codec&, const WriteCall& call) {
    Document doc;
    if (int32_t status = doc.Begin(call)) return status;
    return doc.Finish(call);
}

int32_t WriteSingle(const Codec& codec, const WriteCall& call) {
    Document doc;
    if (int32_t status = doc.Begin(call)) return status;
    return doc.End(call, WriteRecord(*codec.record, doc.param, call.params));
}

int32_t WriteArray(const Codec& codec, const WriteCall& call) {
    Document doc;
    if (int32_t status = doc.Begin(call)) return status;
    const Record& record = *codec.record;
    const Prefix* prefix = codec.prefix;
    const size_t skip = prefix ? prefix->record.size : 0;
    if (prefix && prefix->needsRecord && call.params.size < skip + record.size) {
        return doc.Fail(call, StatusFailed);
    }
    // Bytes short of the prefix read by the short-bytes rule; records are
    // only those that lie wholly after it.
    if (prefix && !WriteRecord(prefix->record, doc.param, call.params)) return doc.Fail(call);
    const ByteView records = call.params.From(skip);
    return doc.End(call, WriteRecords(doc.param, codec.member, record, records, records.size / record.size));
}

int32_t ReadHeaderOnly(const Codec&, const ReadCall& call) {
    uint8_t* block = NewBlock(call, kHeaderSize);
    return block ? Deliver(call, block, kHeaderSize) : StatusNoMemory;
}

int32_t ReadReserved(const Codec& codec, const ReadCall& call) {
    const size_t size = kHeaderSize + codec.reserved;
    uint8_t* block = NewBlock(call, size);
    if (!block) return StatusNoMemory;
    return Deliver(call, block, call.param ? size : kHeaderSize);
}

int32_t ReadSingle(const Codec& codec, const ReadCall& call) {
    const size_t size = kHeaderSize + codec.record->size;
    uint8_t* block = NewBlock(call, size);
    if (!block) return StatusNoMemory;
    if (!call.param) return Deliver(call, block, kHeaderSize);
    ReadRecord(*codec.record, call.param, block + kHeaderSize);
    return Deliver(call, block, size);
}

int32_t ReadArray(const Codec& codec, const ReadCall& call) {
    const Record& record = *codec.record;
    const Prefix* prefix = codec.prefix;
    const cJSON* array = Member(call.param, codec.member);
    if (!array || (prefix && prefix->keyFirst && !Member(call.param, prefix->record.fields[0].key))) {
        return ReadHeaderOnly(codec, call);
    }
    const size_t skip = prefix ? prefix->record.size : 0;
    const size_t n = CountItems(array);
    // A count whose block could not be represented asks for more than NewBlock gives.
    const size_t size =
        n > (kMaxBlock - kHeaderSize - skip) / record.size ? SIZE_MAX : kHeaderSize + skip + n * record.size;
    uint8_t* block = NewBlock(call, size);
    if (!block) return StatusNoMemory;
    if (prefix) {
        if (prefix->absentIsAllOnes) memset(block + kHeaderSize, 0xFF, skip);
        ReadRecord(prefix->record, call.param, block + kHeaderSize);
    }
    ReadRecords(array, record, block + kHeaderSize + skip, n);
    return Deliver(call, block, size);
}

// --- Counted lists and member objects -------------------------------------------

// The entries of a list that the record's count field selects, at most its capacity.
static size_t Listed(const List& list, ByteView record) {
    return std::min<size_t>(record.U16(list.countAt), list.capacity);
}

// A record's keys, then its counted list, into `object`.
static bool WriteWithList(const Codec& codec, cJSON* object, ByteView bytes) {
    if (!WriteRecord(*codec.record, object, bytes)) return false;
    const List* list = codec.list;
    return !list || WriteRecords(object, list->key, *list->element, bytes.From(list->at), Listed(*list, bytes));
}

// Fills a record and its counted list from `object`.
static void ReadWithList(const Codec& codec, const cJSON* object, const cJSON* entries, uint8_t* record) {
    ReadRecord(*codec.record, object, record);
    const List* list = codec.list;
    if (!list) return;
    uint8_t* first = record + list->at;
    const ByteView filled{record, codec.record->size};
    switch (list->count) {
        case Count::Given: ReadRecords(entries, *list->element, first, Listed(*list, filled)); break;
        case Count::Filled:
            Store(record + list->countAt, uint32_t(ReadRecords(entries, *list->element, first, list->capacity)), 2);
            break;
        case Count::Elements:
            Store(record + list->countAt, uint32_t(CountItems(entries) & 0xFFFF), 2);
            ReadRecords(entries, *list->element, first, Listed(*list, filled));
            break;
    }
}

int32_t WriteObject(const Codec& codec, const WriteCall& call) {
    Document doc;
    if (int32_t status = doc.Begin(call)) return status;
    cJSON* object = cJSON_CreateObject();
    if (!AddItem(doc.param, codec.member, object)) return doc.Fail(call);
    return doc.End(call, WriteWithList(codec, object, call.params));
}

int32_t ReadObject(const Codec& codec, const ReadCall& call) {
    const cJSON* object = Member(call.param, codec.member);
    if (!object && codec.alsoRead) object = Member(call.param, codec.alsoRead);
    if (!object) return ReadHeaderOnly(codec, call);
    const size_t size = kHeaderSize + codec.record->size;
    uint8_t* block = NewBlock(call, size);
    if (!block) return StatusNoMemory;
    ReadWithList(codec, object, codec.list ? Member(object, codec.list->key) : nullptr, block + kHeaderSize);
    return Deliver(call, block, size);
}

int32_t WriteList(const Codec& codec, const WriteCall& call) {
    Document doc;
    if (int32_t status = doc.Begin(call)) return status;
    return doc.End(call, WriteWithList(codec, doc.param, call.params));
}

int32_t ReadList(const Codec& codec, const ReadCall& call) {
    const cJSON* entries = Member(call.param, codec.list->key);
    if (!call.param || (!entries && !codec.list->absentIsEmpty)) return ReadHeaderOnly(codec, call);
    const size_t size = kHeaderSize + codec.record->size;
    uint8_t* block = NewBlock(call, size);
    if (!block) return StatusNoMemory;
    ReadWithList(codec, call.param, entries, block + kHeaderSize);
    return Deliver(call, block, size);
}

}  // namespace velmora
