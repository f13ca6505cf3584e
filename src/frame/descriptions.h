// The descriptions of the messages: how a message's parameters stand in the
// document (Form), the codec that names a form with its typed description
// (Prefix, List, Count, a Record or a packed layout), and the consteval
// factories that alone make codecs. This header needs only the record
// layer, so that tools can read the descriptions without the engine's
// documents, calls and items.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "frame/record.h"
#include "velmora.h"

namespace velmora {

inline constexpr uint32_t kHeaderSize = 96;

// The layout of MessageHeader, shared by the header builder and reader.
extern const Record kHeaderRecord;

// The header object of a document, read into a zero-filled 96-byte image;
// lenient reads go to `note`, when given.
void ReadHeader(const cJSON* header, uint8_t* image, Lenient* note = nullptr);

// Keys that stand directly in "Parameter" ahead of a record array (a Uuid, a
// playback id, a packet head), and the rules that differ between them.
struct Prefix {
    Record record;
    // Writer: fewer bytes than the prefix and one record is StatusFailed.
    bool needsRecord = false;
    // Reader: the first prefix key is required; without it the block holds
    // the header alone.
    bool keyRequired = false;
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
    uint32_t countAt;       // offset of the uint16 count
    uint32_t at;            // offset of the first entry
    uint16_t capacity;      // entries the record holds
    Count count;
    // Reader: without `key` the record is still delivered (count 0), rather
    // than the header alone.
    bool absentIsEmpty = false;
};

struct PackedLayout;  // frame/packed.h

// How a message's parameters stand in the document.
enum class Form : uint8_t {
    Refused,         // a pair the protocol knows and refuses: no writer, no reader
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
// The form says which of the typed members below apply. Codecs are made by
// the consteval factories below, which refuse a description that breaks its
// form's rules.
class Codec;
consteval Codec RefusedCodec();
consteval Codec HeaderOnlyCodec();
consteval Codec EmptyParameterCodec();
consteval Codec ReservedCodec(uint32_t size);
consteval Codec SingleCodec(const Record& record);
consteval Codec ArrayCodec(const char* member, const Record& record);
consteval Codec ArrayCodec(const char* member, const Record& record, const Prefix& prefix);
consteval Codec ObjectCodec(const char* member, const Record& record, const List* list = nullptr,
                            const char* alsoRead = nullptr);
consteval Codec ListCodec(const Record& record, const List& list);
consteval Codec PackedCodec(const char* member, const PackedLayout& layout);  // frame/packed.h

// Its members are read by the routines and tools and set by the factories
// alone: a codec exists only as a factory made it, its rules checked.
class Codec {
public:
    const Form form;
    const char* const member;          // Array, Object, Packed: the member of "Parameter"
    const Record* const record;        // Single, Array, Object, List: the record layout
    const Prefix* const prefix;        // Array: keys ahead of the array
    const List* const list;            // Object, List: the counted list inside the record
    const char* const alsoRead;        // Object: a second member name the reader accepts
    const PackedLayout* const packed;  // Packed: the layout and its variants
    const uint32_t reserved;           // Reserved: size of the area

private:
    constexpr explicit Codec(Form f, const char* m = nullptr, const Record* r = nullptr, const Prefix* p = nullptr,
                             const List* l = nullptr, const char* also = nullptr, const PackedLayout* layout = nullptr,
                             uint32_t size = 0)
        : form(f), member(m), record(r), prefix(p), list(l), alsoRead(also), packed(layout), reserved(size) {}

    friend consteval Codec RefusedCodec();
    friend consteval Codec HeaderOnlyCodec();
    friend consteval Codec EmptyParameterCodec();
    friend consteval Codec ReservedCodec(uint32_t);
    friend consteval Codec SingleCodec(const Record&);
    friend consteval Codec ArrayCodec(const char*, const Record&);
    friend consteval Codec ArrayCodec(const char*, const Record&, const Prefix&);
    friend consteval Codec ObjectCodec(const char*, const Record&, const List*, const char*);
    friend consteval Codec ListCodec(const Record&, const List&);
    friend consteval Codec PackedCodec(const char*, const PackedLayout&);
};

// The entries of a list that its record's count field selects, at most its
// capacity: what the writer prints and a block's walk finds.
inline size_t Listed(const List& list, ByteView record) {
    return record.U16(list.countAt) < list.capacity ? record.U16(list.countAt) : list.capacity;
}
// The records of an array form in `bytes` parameter bytes: those that lie
// wholly after the prefix.
inline size_t ArrayRecords(const Codec& codec, size_t bytes) {
    const size_t skip = codec.prefix ? codec.prefix->record.size : 0;
    return bytes > skip ? (bytes - skip) / codec.record->size : 0;
}

// Whether a form has a writer, or a reader.
constexpr bool Writes(Form form) {
    switch (form) {
        case Form::HeaderOnly:
        case Form::EmptyParameter:
        case Form::Single:
        case Form::Array:
        case Form::Object:
        case Form::List:
        case Form::Packed: return true;
        case Form::Refused:
        case Form::Reserved: break;
    }
    return false;
}
constexpr bool Reads(Form form) {
    switch (form) {
        case Form::HeaderOnly:
        case Form::Reserved:
        case Form::Single:
        case Form::Array:
        case Form::Object:
        case Form::List:
        case Form::Packed: return true;
        case Form::Refused:
        case Form::EmptyParameter: break;
    }
    return false;
}
constexpr bool Writes(const Codec& codec) { return Writes(codec.form); }
constexpr bool Reads(const Codec& codec) { return Reads(codec.form); }

// The codecs of the dispatch that need no description of their own.
extern const Codec kUnsupported;     // a pair known and refused
extern const Codec kHeaderOnly;      // {"Header":{...}} both ways
extern const Codec kEmptyParameter;  // {"Header":{...},"Parameter":{}}
extern const Codec kReserved32;      // header + 32 zero bytes
extern const Codec kReserved36;
extern const Codec kReserved64;
extern const Codec kReserved128;

// --- Codec factories, checked when they are compiled -------------------------------
//
// A factory evaluated at compile time that finds its description broken
// calls DescriptionError, which is no constant expression: the codec does
// not compile, and the call names the rule in the compiler's message.

void DescriptionError(const char* rule);  // never defined: compile time only

consteval void Require(bool holds, const char* rule) {
    if (!holds) DescriptionError(rule);
}

// Every field has a key and bytes and lies within the record, a record has
// a size, and one with hooks has both and says in words what they do.
consteval void RequireRecord(const Record& record) {
    Require(record.size > 0, "a record has a size");
    Require((record.write == nullptr) == (record.read == nullptr), "a record has both hooks or none");
    Require((record.write == nullptr) == (record.rule == nullptr), "a record with hooks says what they do");
    for (const Field& f : record.fields) {
        Require(f.key != nullptr && *f.key != 0, "every field has a key");
        Require(f.Width() > 0, "every field has bytes");
        Require(f.offset + f.Width() <= record.size, "every field lies within its record");
    }
}

// The list lies within its record, after the count, and the count field is
// a uint16 of the record (a key of it when the document gives the count).
consteval void RequireList(const Record& record, const List& list) {
    Require(list.key && list.element && list.countName, "a list has a key, an element and a count");
    RequireRecord(*list.element);
    Require(list.capacity > 0, "a list holds at least one entry");
    Require(list.countAt + 2 <= record.size, "the count lies within the record");
    Require(list.at + size_t{list.capacity} * list.element->size <= record.size, "the list lies within its record");
    bool counted = list.count != Count::Given;
    for (const Field& f : record.fields) {
        if (std::string_view(f.key) == list.countName) {
            Require(f.kind == Kind::U16 && f.offset == list.countAt, "the count field is the uint16 at countAt");
            counted = true;
        }
    }
    Require(counted, "a count the document gives is a field of the record");
}

consteval Codec RefusedCodec() { return Codec(Form::Refused); }
consteval Codec HeaderOnlyCodec() { return Codec(Form::HeaderOnly); }
consteval Codec EmptyParameterCodec() { return Codec(Form::EmptyParameter); }

consteval Codec SingleCodec(const Record& record) {
    RequireRecord(record);
    return Codec(Form::Single, nullptr, &record);
}

consteval Codec ArrayCodec(const char* member, const Record& record) {
    Require(member != nullptr, "an array has a member");
    RequireRecord(record);
    return Codec(Form::Array, member, &record);
}
consteval Codec ArrayCodec(const char* member, const Record& record, const Prefix& prefix) {
    (void)ArrayCodec(member, record);
    RequireRecord(prefix.record);
    Require(!prefix.keyRequired || !prefix.record.fields.empty(), "a required first prefix key exists");
    return Codec(Form::Array, member, &record, &prefix);
}

consteval Codec ObjectCodec(const char* member, const Record& record, const List* list, const char* alsoRead) {
    Require(member != nullptr, "a member object has a member");
    RequireRecord(record);
    if (list) RequireList(record, *list);
    return Codec(Form::Object, member, &record, nullptr, list, alsoRead);
}

consteval Codec ListCodec(const Record& record, const List& list) {
    RequireRecord(record);
    RequireList(record, list);
    return Codec(Form::List, nullptr, &record, nullptr, &list);
}

consteval Codec ReservedCodec(uint32_t size) {
    Require(size > 0, "a reserved area has a size");
    return Codec(Form::Reserved, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, size);
}

}  // namespace velmora
