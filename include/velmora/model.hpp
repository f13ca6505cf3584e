// What the generated tables of velmora/messages.hpp are made of: the uses of
// a record type, the served pairs, the parts and keys of the packed layouts,
// and the traits the generated specializations fill in.
#ifndef VELMORA_MODEL_HPP
#define VELMORA_MODEL_HPP

#include "base.hpp"

namespace velmora {
namespace messages {

enum class Side : uint8_t { Write = 1, Read = 2, Both = 3 };

// How a pair's parameters stand in the document (velmora list names them).
enum class Form : uint8_t { None, HeaderOnly, EmptyParameter, Reserved, Single, Array, Object, List, Packed };

// One pair a type serves: on which sides, after how many prefix bytes, and
// whether an array of records (rather than at most one) follows.
struct Use {
    int32_t cmd;
    int32_t type;
    Side sides;
    uint32_t prefix;
    bool many;
};

// One served pair, for the words of a refusal and for visit(): the names of
// the C structs (or of the packed layout) its block holds, null for none.
struct Pair {
    int32_t cmd;
    int32_t type;
    Form write;
    Form read;
    const char* record;
    const char* prefix;
    const char* layout;
    const char* member;  // the key the reader finds the parameters under, as velmora decode names it
};

// The parts of a byte-packed layout.
enum class Piece : uint8_t { Number, Text, Base64, Url, Records };
struct Part {
    uint8_t key;  // the key's number within the layout
    Piece piece;
    uint8_t width;     // Number: bytes
    int8_t length;     // variable parts: the index in the variant of the Number giving the length
    uint16_t limit;    // Records: entries the area holds
    uint16_t element;  // Records: bytes of one entry
};
struct Variant {
    uint8_t first;  // into the layout's parts
    uint8_t count;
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
// A counted list: as many entries as the count says, at most the capacity.
template <class T, std::size_t N>
Span<T> ListField(const T (&field)[N], std::size_t count) noexcept {
    return Span<T>(field, count < N ? count : N);
}
}  // namespace detail
}  // namespace velmora

#endif  // VELMORA_MODEL_HPP
