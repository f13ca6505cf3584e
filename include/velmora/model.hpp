// What the generated tables of velmora/messages.hpp are made of: the uses of
// a record type, the served pairs, the parts and keys of the packed layouts,
// and the traits the generated specializations fill in.
#ifndef VELMORA_MODEL_HPP
#define VELMORA_MODEL_HPP

#include "base.hpp"
#include "enums.hpp"

namespace velmora {
namespace messages {

// One pair a type serves: on which sides, after how many prefix bytes, and
// whether an array of records (rather than at most one) follows. Written
// with names, as Use::Of(0x1003, MessageRequest).After(80).Array().
struct Use {
    int32_t cmd;
    int32_t type;
    Sides sides;
    uint32_t prefix;
    bool many;

    static constexpr Use Of(int32_t cmd, int32_t type) noexcept { return Use{cmd, type, Sides::Both, 0, false}; }
    constexpr Use Only(Sides s) const noexcept { return Use{cmd, type, s, prefix, many}; }
    constexpr Use After(uint32_t bytes) const noexcept { return Use{cmd, type, sides, bytes, many}; }
    constexpr Use Array() const noexcept { return Use{cmd, type, sides, prefix, true}; }
};

// One served pair, for the words of a refusal, for visit() and printing:
// its forms, the names of the C structs (or of the packed layout) its block
// holds (null for none) and the member the reader finds them under, as
// velmora decode names it. The table writes what a pair lacks by name (kNoPrefix).
struct Pair {
    int32_t cmd;
    int32_t type;
    Form write;
    Form read;
    const char* record;
    const char* prefix;
    const char* layout;
    const char* member;
};

// What a pair of the table lacks, by name.
inline constexpr const char* kNoRecord = nullptr;
inline constexpr const char* kNoPrefix = nullptr;
inline constexpr const char* kNoLayout = nullptr;
inline constexpr const char* kNoMember = "";

// The parts of a byte-packed layout, as Part::Of(2, Piece::Base64).LengthFrom(1).
struct Part {
    uint8_t key;  // the key's number within the layout
    Piece piece;
    uint8_t width;     // Number: bytes
    int8_t length;     // variable parts: the index in the variant of the Number giving the length
    uint16_t limit;    // Records: entries the area holds
    uint16_t element;  // Records: bytes of one entry

    static constexpr Part Of(uint8_t key, Piece piece) noexcept { return Part{key, piece, 0, -1, 0, 0}; }
    constexpr Part Width(uint8_t bytes) const noexcept { return Part{key, piece, bytes, length, limit, element}; }
    constexpr Part LengthFrom(int8_t index) const noexcept { return Part{key, piece, width, index, limit, element}; }
    constexpr Part Holds(uint16_t entries, uint16_t bytes) const noexcept {
        return Part{key, piece, width, length, entries, bytes};
    }
};
// A variant: `count` parts from `first` of the layout's parts.
struct Variant {
    uint8_t first;
    uint8_t count;

    static constexpr Variant Of(uint8_t first) noexcept { return Variant{first, 0}; }
    constexpr Variant Count(uint8_t n) const noexcept { return Variant{first, n}; }
};

// The keys of a packed layout L, each kind with its accessor.
template <class L>
struct NumberKey {
    uint8_t id;
};
template <class L>
struct LengthKey {  // a Number that gives a variable part's length; builders set it
    uint8_t id;
};
template <class L>
struct TextKey {
    uint8_t id;
};
template <class L>
struct BytesKey {
    uint8_t id;
};
template <class L, class T>
struct RecordsKey {
    uint8_t id;
};

// The specializations in velmora/messages.hpp list the uses of each type and
// the fields of each struct.
template <class T>
struct RecordOf {
    static constexpr bool known = false;
};
template <class T>
struct PrefixOf {
    static constexpr bool known = false;
};
template <class T>
struct FieldsOf {
    static constexpr bool known = false;
};

template <class... T>
struct TypeList {};

}  // namespace messages

namespace detail {
// A text field up to its NUL (or its width), as for_each_field gives it.
template <std::size_t N>
std::string_view TextField(const char (&field)[N]) noexcept {
    std::size_t n = 0;
    while (n < N && field[n]) ++n;
    return std::string_view(field, n);
}
template <class T, std::size_t N>
Span<T> ArrayField(const T (&field)[N]) noexcept {
    return Span<T>(field, N);
}
// A number of `T` at `offset` of a record, read through memcpy.
template <class T, class R>
T FieldAt(const R& record, std::size_t offset) noexcept {
    T value;
    std::memcpy(&value, reinterpret_cast<const unsigned char*>(&record) + offset, sizeof value);
    return value;
}
// A counted list: as many entries as the count says, at most the capacity.
template <class T, std::size_t N>
Span<T> ListField(const T (&field)[N], std::size_t count) noexcept {
    return Span<T>(field, count < N ? count : N);
}
}  // namespace detail
}  // namespace velmora

#endif  // VELMORA_MODEL_HPP
