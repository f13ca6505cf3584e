// The message envelope and the record engine every codec is built on.
//
// A record layout is a table of Field descriptors (JSON key, offset, kind);
// one generic writer turns caller bytes into JSON members and one generic
// reader turns JSON members back into a zero-filled record. The codec forms
// (array, single record, empty "Parameter", header only, reserved area) are a
// few routines over those tables, selected through a Codec descriptor.
#pragma once

#include <cjson/cJSON.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <span>

#include "frame/items.h"
#include "velmora.h"

namespace velmora {

inline constexpr uint32_t kHeaderSize = 96;

// A bounded view of caller bytes. Every load goes through it, so nothing is
// read past the bytes given, and nothing depends on the caller's alignment.
struct ByteView {
    const uint8_t* data = nullptr;
    size_t size = 0;

    // True when [offset, offset + width) lies wholly within the view.
    bool Holds(size_t offset, size_t width) const {
        return offset <= size && width <= size - offset;
    }
    // Little-endian loads; a field that does not lie wholly within the view
    // reads as 0.
    uint32_t Load(size_t offset, size_t width) const {
        if (!Holds(offset, width)) return 0;
        uint32_t v = 0;
        for (size_t i = width; i-- > 0;) v = (v << 8) | data[offset + i];
        return v;
    }
    uint8_t U8(size_t offset) const { return static_cast<uint8_t>(Load(offset, 1)); }
    uint16_t U16(size_t offset) const { return static_cast<uint16_t>(Load(offset, 2)); }
    uint32_t U32(size_t offset) const { return Load(offset, 4); }
    int32_t I32(size_t offset) const { return static_cast<int32_t>(Load(offset, 4)); }
    // The bytes from offset on (empty when offset is past the end).
    ByteView From(size_t offset) const {
        return offset <= size ? ByteView{data + offset, size - offset} : ByteView{data + size, 0};
    }
    // At most the first n bytes.
    ByteView Take(size_t n) const { return ByteView{data, n < size ? n : size}; }
};

// Little-endian store into a block the library owns.
inline void Store(uint8_t* at, uint32_t value, size_t width) {
    for (size_t i = 0; i < width; ++i) at[i] = static_cast<uint8_t>(value >> (8 * i));
}

// --- JSON values ------------------------------------------------------------

// The kind of a value (cJSON_Number, cJSON_String, ...), the low byte of its
// type as cJSON_IsNumber and the other tests read it, without a call into
// the library for every value read; cJSON_Invalid for null.
inline int KindOf(const cJSON* item) { return item ? item->type & 0xFF : cJSON_Invalid; }

// The integer view: the number truncated toward zero to int32, 0x80000000
// outside that range; true is 1; any other kind 0. Its truncation lies in
// range exactly when the number lies strictly between the neighbours of the
// range's ends; the negated tests also send NaN out of range. Inline, since
// every field read goes through a view.
inline int32_t IntView(const cJSON* item) {
    const int kind = KindOf(item);
    if (kind == cJSON_True) return 1;
    if (kind != cJSON_Number) return 0;
    const double v = item->valuedouble;
    if (!(v > -2147483649.0 && v < 2147483648.0)) return INT32_MIN;
    return static_cast<int32_t>(v);  // the conversion truncates toward zero
}
// The view of uint32 fields: a number from -2147483648 to 4294967295 is
// truncated toward zero and kept modulo 2^32; outside that range 0x80000000.
inline uint32_t U32View(const cJSON* item) {
    const int kind = KindOf(item);
    if (kind == cJSON_True) return 1;
    if (kind != cJSON_Number) return 0;
    const double v = item->valuedouble;
    if (!(v > -2147483649.0 && v < 4294967296.0)) return 0x80000000u;
    return static_cast<uint32_t>(static_cast<int64_t>(v));
}

// Keys compare equal when they differ only in the case of ASCII letters,
// whatever the process's locale (cJSON_GetObjectItem decides so in the C
// locale).
inline bool SameKey(const char* a, const char* b) {
    for (;; ++a, ++b) {
        const unsigned char x = static_cast<unsigned char>(*a), y = static_cast<unsigned char>(*b);
        if (x != y) {
            const unsigned char lower = x | 0x20;
            if (lower != (y | 0x20) || lower < 'a' || lower > 'z') return false;
        } else if (x == 0) {
            return true;
        }
    }
}

// The first member of `object` whose key is `key` (SameKey), or null; null
// for a null or keyless container.
inline const cJSON* Member(const cJSON* object, const char* key) {
    const cJSON* member = nullptr;
    cJSON_ArrayForEach(member, object) {
        if (member->string && SameKey(member->string, key)) return member;
    }
    return nullptr;
}

// Bounded copy of a JSON string into a char[width] field.
void CopyTextField(const char* source, char* field, size_t width);

// --- Record tables ----------------------------------------------------------

enum class Kind : uint8_t {
    U8,        // uint8: written 0..255, read as the low 8 bits of the integer view
    U16,       // uint16: written 0..65535, read as the low 16 bits
    U32,       // uint32: written 0..4294967295, read through U32View
    I32,       // int32: written signed, read through the integer view
    Text,      // char[count]: string up to the NUL, read by CopyTextField
    I32Array,  // int32[count]: array of numbers, read item by item
    U32Array,  // uint32[count]: array of unsigned numbers
    Bytes,     // uint8[count]: array of numbers 0..255, read as their low 8 bits
};

// Bytes one entry of a kind occupies; a field is that times its count.
constexpr uint32_t EntryWidth(Kind kind) {
    // U8, U16, U32, I32, Text, I32Array, U32Array, Bytes
    constexpr uint8_t kWidths[] = {1, 2, 4, 4, 1, 4, 4, 1};
    static_assert(std::size(kWidths) == size_t(Kind::Bytes) + 1);
    return kWidths[size_t(kind)];
}

struct Field {
    const char* key;
    uint32_t offset;
    Kind kind;
    uint32_t count = 1;     // text width in bytes, or the number of array entries
    bool readOnly = false;  // filled by the reader from `key`, never written (a second copy)

    constexpr uint32_t Width() const { return EntryWidth(kind) * count; }
};

struct Record;
// Hooks for records whose keys depend on their own values ("ZeroParam"). The
// writer reports whether every item could be created.
using ElementWriter = bool (*)(const Record&, cJSON* object, ByteView record);
using ElementReader = void (*)(const Record&, const cJSON* object, uint8_t* record);

// A record's layout. `fields` is the whole layout in JSON key order; a record
// whose keys depend on its values walks it with its own hooks, and `rule`
// says in words what they do differently.
struct Record {
    std::span<const Field> fields;
    uint32_t size;
    ElementWriter write = nullptr;  // replaces the generic walk when set
    ElementReader read = nullptr;
    const char* rule = nullptr;
};

// Adds an I32Array, U32Array or Bytes field as an array of its numbers, the
// first `count` entries (at most the field's); false when the array or one of
// its numbers cannot be created.
[[nodiscard]] bool AddNumberArray(cJSON* object, const Field& field, ByteView record, uint32_t count);
// Fills at most `limit` entries of an array field from the items of `list`;
// returns the number of items (entries beyond the limit are counted, not stored).
size_t ReadNumberArray(const cJSON* list, const Field& field, uint8_t* record, size_t limit);
// Adds the fields of one record to `object`, in table order; false when an
// item cannot be created.
[[nodiscard]] bool WriteFields(std::span<const Field> fields, cJSON* object, ByteView record);
// Fills a zero-filled record from the members of `object`.
void ReadFields(std::span<const Field> fields, const cJSON* object, uint8_t* record);

// --- Finding the members of one object ----------------------------------------

// Entries a reader finds in one walk; ReadFields walks a longer table in parts.
inline constexpr size_t kMaxFields = 32;

// A copy takes the member of the entry with its key (see Field::readOnly);
// byte-packed parts have none.
constexpr bool IsCopy(const Field& field) { return field.readOnly; }
template <class Entry>
constexpr bool IsCopy(const Entry&) { return false; }

// found[i] becomes Member(object, table[i].key) for every entry, in one walk
// over the members instead of one walk per entry. Each member is tried
// against the entries from the one after the last match on, since documents
// list their keys in table order, and the walk ends once every entry is
// found. An entry's member is the first whose key matches, as with Member,
// provided no two entries other than copies share a key (the writer would
// print such a key twice; a test checks every table).
template <class Entry>
void FindMembers(std::span<const Entry> table, const cJSON* object, const cJSON** found) {
    const size_t n = table.size();
    size_t missing = 0;
    bool copies = false;
    for (size_t i = 0; i < n; ++i) {
        found[i] = nullptr;
        copies |= IsCopy(table[i]);
        missing += !IsCopy(table[i]);
    }
    size_t next = 0;
    const cJSON* member = nullptr;
    cJSON_ArrayForEach(member, object) {
        if (missing == 0) break;
        if (!member->string) continue;
        for (size_t k = 0, i = next; k < n; ++k, i = i + 1 == n ? 0 : i + 1) {
            if (found[i] || IsCopy(table[i]) || !SameKey(table[i].key, member->string)) continue;
            found[i] = member;
            --missing;
            next = i + 1 == n ? 0 : i + 1;
            break;
        }
    }
    if (!copies) return;
    for (size_t i = 0; i < n; ++i) {
        if (!IsCopy(table[i])) continue;
        size_t twin = 0;
        while (twin < n && (IsCopy(table[twin]) || !SameKey(table[twin].key, table[i].key))) ++twin;
        found[i] = twin < n ? found[twin] : Member(object, table[i].key);
    }
}

// Fills a zero-filled record from the members FindMembers found for `fields`.
void ReadFound(std::span<const Field> fields, const cJSON* const* found, uint8_t* record);
[[nodiscard]] bool WriteRecord(const Record& record, cJSON* object, ByteView bytes);
void ReadRecord(const Record& record, const cJSON* object, uint8_t* out);

// An array of `count` records read one after another from `bytes` (a field
// short of the bytes reads as 0) added under `key`; false when the array, an
// element object or one of its items cannot be created.
[[nodiscard]] bool WriteRecords(cJSON* object, const char* key, const Record& record, ByteView bytes,
                                size_t count);
// Fills up to `count` records at `out` from the items of `list`, by
// position; returns how many were filled.
size_t ReadRecords(const cJSON* list, const Record& record, uint8_t* out, size_t count);

// The layout of MessageHeader, shared by the header builder and reader.
extern const Record kHeaderRecord;

// --- Calls and codecs -------------------------------------------------------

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

struct Codec;
using WriteFn = int32_t (*)(const Codec&, const WriteCall&);
using ReadFn = int32_t (*)(const Codec&, const ReadCall&);

// Keys that stand directly in "Parameter" ahead of a record array (a Uuid, a
// playback id, a packet head), and the rules that differ between them.
struct Prefix {
    Record record;
    // Writer: fewer bytes than the prefix and one record is StatusFailed.
    bool needsRecord = false;
    // Reader: the first prefix key must be present before the array is read.
    bool keyFirst = false;
    // Reader: prefix bytes hold all ones until the document says otherwise.
    bool absentIsAllOnes = false;
};

// What the count field of a list holds after reading.
enum class Count : uint8_t {
    Given,     // what the document gives for it; it bounds the entries read
    Filled,    // the number of entries filled
    Elements,  // the number of elements modulo 65536, also beyond the capacity
};

// A list of records inside a record, counted by a uint16 field of that record:
// writers emit min(count, capacity) entries under `key`.
struct List {
    const char* key;
    const Record* element;
    const char* countName;  // the count field, a key of the record only when `count` is Given
    uint32_t countAt;   // offset of the uint16 count
    uint32_t at;        // offset of the first entry
    uint16_t capacity;  // entries the record holds
    Count count;
    // Reader: without `key` the record is still delivered (count 0), rather
    // than the header alone.
    bool absentIsEmpty = false;
};

struct PackedLayout;  // frame/packed.h

// How a message's parameters stand in the document.
enum class Form : uint8_t {
    HeaderOnly,      // {"Header":{...}}, whatever the parameters
    EmptyParameter,  // written as {"Header":{...},"Parameter":{}}; no reader
    Reserved,        // read as the header and `reserved` zero bytes; no writer
    Single,          // the keys of one record directly in "Parameter"
    Array,           // an array of records under `member`, after an optional prefix
    Object,          // one object under `member` with the keys of one record
    List,            // the keys of one record in "Parameter" and a counted list
    Packed,          // a byte-packed layout in one object under `member`
};

// One cell of the dispatch: how one (command, type) pair is written or read.
// The form says which of the typed members below apply.
struct Codec {
    Form form;
    const char* member = nullptr;        // Array, Object, Packed: the member of "Parameter"
    const Record* record = nullptr;      // Single, Array, Object, List: the record layout
    const Prefix* prefix = nullptr;      // Array: keys ahead of the array
    const List* list = nullptr;          // Object, List: the counted list inside the record
    const char* alsoRead = nullptr;      // Object: a second member name the reader accepts
    const PackedLayout* packed = nullptr;  // Packed: the layout and its variants
    uint32_t reserved = 0;               // Reserved: size of the area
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

// Number of elements (children) of a JSON value.
size_t CountItems(const cJSON* item);

// --- The generic forms --------------------------------------------------------

int32_t WriteHeaderOnly(const Codec&, const WriteCall&);
int32_t WriteEmptyParameter(const Codec&, const WriteCall&);
int32_t WriteSingle(const Codec&, const WriteCall&);
int32_t WriteArray(const Codec&, const WriteCall&);
int32_t WriteObject(const Codec&, const WriteCall&);
int32_t WriteList(const Codec&, const WriteCall&);

int32_t ReadHeaderOnly(const Codec&, const ReadCall&);
int32_t ReadReserved(const Codec&, const ReadCall&);
int32_t ReadSingle(const Codec&, const ReadCall&);
int32_t ReadArray(const Codec&, const ReadCall&);
int32_t ReadObject(const Codec&, const ReadCall&);
int32_t ReadList(const Codec&, const ReadCall&);

// Codec constructors that read like the rows of the message tables.
constexpr Codec SingleCodec(const Record& record) { return Codec{.form = Form::Single, .record = &record}; }
constexpr Codec ArrayCodec(const char* member, const Record& record, const Prefix* prefix = nullptr) {
    return Codec{.form = Form::Array, .member = member, .record = &record, .prefix = prefix};
}

// The header object of a document, read into a zero-filled 96-byte image.
void ReadHeader(const cJSON* header, uint8_t* image);

}  // namespace velmora

namespace velmora {

// A field whose kind must match the width of its struct member: a U16 field
// over a uint32_t member does not compile.
template <Kind kind, size_t memberWidth, size_t entries = 1>
consteval Field CheckedField(const char* key, size_t offset) {
    static_assert(EntryWidth(kind) * entries == memberWidth, "field kind does not match the member's width");
    return Field{key, static_cast<uint32_t>(offset), kind, static_cast<uint32_t>(entries)};
}

// A second copy of the value of `key`, filled by the reader only.
consteval Field ReadOnly(Field field, const char* key) {
    field.key = key;
    field.readOnly = true;
    return field;
}

}  // namespace velmora

// Field descriptors taken from the public record: the key is the member's
// name, the offset and width come from the struct the header checks.
#define VM_FIELD(Rec, name, kind) \
    ::velmora::CheckedField<::velmora::Kind::kind, sizeof(Rec::name)>(#name, offsetof(Rec, name))
#define VM_TEXT(Rec, name) \
    ::velmora::CheckedField<::velmora::Kind::Text, sizeof(Rec::name), sizeof(Rec::name)>(#name, offsetof(Rec, name))
#define VM_ARRAY(Rec, name, kind)                                                                       \
    ::velmora::CheckedField<::velmora::Kind::kind, sizeof(Rec::name), sizeof(Rec::name) / sizeof(Rec::name[0])>( \
        #name, offsetof(Rec, name))
#define VM_RECORD(Rec, fields) \
    ::velmora::Record { fields, sizeof(Rec) }
