// Record tables and the engine that walks them. A record layout is a table
// of Field descriptors (JSON key, offset, kind); one generic writer turns
// caller bytes into JSON members and one generic reader turns JSON members
// back into a zero-filled record.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "frame/bytes.h"
#include "frame/json.h"

namespace velmora {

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

// What the reader stores for a number of a field of `kind` (one entry of an
// array kind), in the entry's width: the low bits of the integer view for
// uint8, uint16 and int32; the uint32 view; the wide view for uint32 arrays.
constexpr uint32_t EntryMask(Kind kind) {
    const uint32_t width = EntryWidth(kind);
    return width == 4 ? 0xFFFFFFFFu : (1u << (8 * width)) - 1;
}
inline uint32_t StoredNumber(Kind kind, const cJSON* item) {
    switch (kind) {
        case Kind::U32: return U32View(item);
        case Kind::U32Array: return U32Wide(item);
        case Kind::U8:
        case Kind::U16:
        case Kind::I32:
        case Kind::I32Array:
        case Kind::Bytes:
        case Kind::Text: break;
    }
    return static_cast<uint32_t>(IntView(item)) & EntryMask(kind);
}
// The same, and whether the number lay outside the range the kind's view
// keeps, so that the view stored its fixed replacement rather than the
// number's low bits. Tools classify what reading did to a value by it.
struct NumberReading {
    uint32_t bits;
    bool replaced;
};
NumberReading ReadNumber(Kind kind, const cJSON* item);

// What a reader took leniently from a document, noted during the one
// conversion when a tool asks (the exported calls pass no note, and the
// walkers test for one once per value). Lint says what each change was;
// the note says that there was one, and names the first.
enum class Leniency : uint8_t {
    None,
    Kind,      // a value of another JSON kind than the field takes, read as 0 (true as 1)
    Shape,     // an object where an array was expected, or an array or value where an object was
    Narrowed,  // a number narrowed to the field, its fraction dropped, or replaced by the view
    Cut,       // a text cut at its field's width, data at its length field
    Beyond,    // entries beyond the most a field or list holds, not read
};
struct Lenient {
    Leniency what = Leniency::None;  // of the first lenient read
    int given = 0;                   // the JSON kind of its value (cJSON_String, ...)
    int wanted = 0;                  // Kind, Shape: the JSON kind the reader takes there
    char key[48] = {};               // the key of its member (a copy: the document goes), cut to fit
    bool header = false;             // a member of "Header"
    uint32_t count = 0;              // lenient reads in all
};
// Notes one lenient read of `item` under `key`, where the reader takes a
// value of the JSON kind `wanted`; nothing without a note.
void Note(Lenient* note, Leniency what, const cJSON* item, const char* key, int wanted = cJSON_Invalid);
// Notes what reading `item` as a number of `kind` did to it, if anything.
void NoteNumber(Lenient* note, Kind kind, const cJSON* item, const char* key);
// An array member where the reader expected one: a note of its shape when
// it is not an array (an object's members are read as its entries).
void NoteArray(Lenient* note, const cJSON* item, const char* key);

// The kind a packed Number of `width` bytes reads as.
constexpr Kind NumberKind(uint8_t width) { return width == 1 ? Kind::U8 : width == 2 ? Kind::U16 : Kind::U32; }

struct Field {
    const char* key;
    uint32_t offset;
    Kind kind;
    uint32_t count = 1;     // text width in bytes, or the number of array entries
    bool readOnly = false;  // filled by the reader from `key`, never written (a second copy)
    bool secret = false;    // a secret (a password): tools show it masked unless asked

    constexpr uint32_t Width() const { return EntryWidth(kind) * count; }
};

struct Record;
// Hooks for records whose keys depend on their own values ("ZeroParam"). The
// writer reports whether every item could be created.
using ElementWriter = bool (*)(const Record&, cJSON* object, ByteView record);
using ElementReader = void (*)(const Record&, const cJSON* object, uint8_t* record, Lenient* note);

// A record's layout. `fields` is the whole layout in JSON key order; a record
// whose keys depend on its values walks it with its own hooks, and `rule`
// says in words what they do differently.
struct Record {
    std::span<const Field> fields;
    uint32_t size;
    ElementWriter write = nullptr;  // replaces the generic walk when set
    ElementReader read = nullptr;
    const char* rule = nullptr;
    const char* name = nullptr;  // the public struct's, for tools and the C++ header's generator
};

// Adds an I32Array, U32Array or Bytes field as an array of its numbers, the
// first `count` entries (at most the field's); false when the array or one of
// its numbers cannot be created.
[[nodiscard]] bool AddNumberArray(cJSON* object, const Field& field, ByteView record, uint32_t count);
// Fills at most `limit` entries of an array field from the items of `list`;
// returns the number of items (entries beyond the limit are counted, not stored).
// Lenient reads of the entries go to `note`, when given.
size_t ReadNumberArray(const cJSON* list, const Field& field, uint8_t* record, size_t limit, Lenient* note = nullptr);
// Adds the fields of one record to `object`, in table order; false when an
// item cannot be created.
[[nodiscard]] bool WriteFields(std::span<const Field> fields, cJSON* object, ByteView record);
// Fills a zero-filled record from the members of `object`. Every reader
// below notes its lenient reads in `note` when one is given.
void ReadFields(std::span<const Field> fields, const cJSON* object, uint8_t* record, Lenient* note = nullptr);

// A copy takes the member of the entry with its key (see FindMembers).
constexpr bool IsCopy(const Field& field) { return field.readOnly; }

// Fills a zero-filled record from the members FindMembers found for `fields`.
void ReadFound(std::span<const Field> fields, const cJSON* const* found, uint8_t* record, Lenient* note = nullptr);
[[nodiscard]] bool WriteRecord(const Record& record, cJSON* object, ByteView bytes);
void ReadRecord(const Record& record, const cJSON* object, uint8_t* out, Lenient* note = nullptr);

// An array of `count` records read one after another from `bytes` (a field
// short of the bytes reads as 0) added under `key`; false when the array, an
// element object or one of its items cannot be created.
[[nodiscard]] bool WriteRecords(cJSON* object, const char* key, const Record& record, ByteView bytes, size_t count);
// The text cJSON prints for the elements of the array WriteRecords builds
// from the same arguments, without its brackets, for a record without hooks:
// written at `out` when given, and its length returned. Counting stops once
// the length exceeds `limit` (a length above it is all it returns then).
size_t RecordsText(const Record& record, ByteView bytes, size_t count, char* out, size_t limit);
// The text cJSON prints for the members WriteFields adds to an empty object
// from the same bytes, for a record without hooks: written at `out` when
// given, and its length returned.
size_t FieldsText(const Record& record, ByteView bytes, char* out);
// Fills up to `count` records at `out` from the items of `list`, by
// position; returns how many were filled.
size_t ReadRecords(const cJSON* list, const Record& record, uint8_t* out, size_t count, Lenient* note = nullptr);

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

// A field that holds a secret.
consteval Field Secret(Field field) {
    field.secret = true;
    return field;
}

}  // namespace velmora

// Field descriptors taken from the public record: the key is the member's
// name, the offset and width come from the struct the header checks.
#define VM_FIELD(Rec, name, kind) \
    ::velmora::CheckedField<::velmora::Kind::kind, sizeof(Rec::name)>(#name, offsetof(Rec, name))
#define VM_TEXT(Rec, name) \
    ::velmora::CheckedField<::velmora::Kind::Text, sizeof(Rec::name), sizeof(Rec::name)>(#name, offsetof(Rec, name))
#define VM_ARRAY(Rec, name, kind)                                                                                \
    ::velmora::CheckedField<::velmora::Kind::kind, sizeof(Rec::name), sizeof(Rec::name) / sizeof(Rec::name[0])>( \
        #name, offsetof(Rec, name))
#define VM_RECORD(Rec, fields) \
    ::velmora::Record { fields, sizeof(Rec), nullptr, nullptr, nullptr, #Rec }
