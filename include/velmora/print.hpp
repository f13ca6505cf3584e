// velmora for C++, printing and walking: for_each_field over a record or a
// header, and to_string, operator<< and (where the standard library has
// <format>) std::formatter for the records, MessageHeader, Text, Block and
// Status, in the text form of `velmora decode`. Texts are written escaped:
// a control character, a byte that is no UTF-8, a character that turns the
// direction of a line, and markup never reach the output raw.
#ifndef VELMORA_PRINT_HPP
#define VELMORA_PRINT_HPP

#include <iosfwd>

#include "views.hpp"

#if defined(__has_include)
#if __has_include(<version>)
#include <version>
#endif
#endif
#if defined(__cpp_lib_format) && !defined(VELMORA_NO_FORMAT)
#include <format>
#define VELMORA_FORMAT 1
#else
#define VELMORA_FORMAT 0
#endif

namespace velmora {

// Calls f(name, value) for each field of a record (or a prefix, or an entry
// of a packed part) in the order the document lists them: numbers as they stand, texts as
// std::string_view up to their NUL, arrays as spans, a counted list as a span
// of its entries.
template <class T, class F>
void for_each_field(const T& record, F&& f) {
    static_assert(messages::FieldsOf<T>::known, "T is no struct of the messages (velmora/messages.hpp lists them)");
    messages::FieldsOf<T>::each(record, f);
}

namespace detail {

// The length of the UTF-8 sequence at `s` (of `n` bytes), or 0 for a byte
// that starts none: overlong forms, surrogates and values past U+10FFFF
// are none.
template <class = void>
std::size_t Utf8Length(const unsigned char* s, std::size_t n, uint32_t& code) noexcept {
    const unsigned char c = s[0];
    std::size_t len = 0;
    uint32_t min = 0;
    if (c < 0x80) {
        code = c;
        return 1;
    } else if (c >= 0xC2 && c <= 0xDF) {
        len = 2, code = c & 0x1Fu, min = 0x80;
    } else if (c >= 0xE0 && c <= 0xEF) {
        len = 3, code = c & 0x0Fu, min = 0x800;
    } else if (c >= 0xF0 && c <= 0xF4) {
        len = 4, code = c & 0x07u, min = 0x10000;
    } else {
        return 0;
    }
    if (n < len) return 0;
    for (std::size_t i = 1; i < len; ++i) {
        if ((s[i] & 0xC0) != 0x80) return 0;
        code = (code << 6) | (s[i] & 0x3Fu);
    }
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return len;
}

// Whether a character is written as \uXXXX: the controls (C0, DEL, C1), the
// line and paragraph separators and the marks that turn a line's direction.
constexpr bool Hidden(uint32_t code) noexcept {
    return code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0x2028 || code == 0x2029 ||
           (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069) || code == 0xFEFF;
}

// `text` escaped: in a quoted text (`quoted`) also the quote, the backslash
// and markup (<, >, &); a byte that is no UTF-8 as \xHH.
template <class = void>
void AppendEscaped(std::string& out, std::string_view text, bool quoted) {
    static const char kHex[] = "0123456789abcdef";
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n;) {
        uint32_t code = 0;
        const std::size_t len = Utf8Length(s + i, n - i, code);
        if (len == 0) {
            out += "\\x";
            out += kHex[s[i] >> 4];
            out += kHex[s[i] & 15];
            ++i;
            continue;
        }
        const bool markup = quoted && (code == '<' || code == '>' || code == '&');
        if (quoted && (code == '"' || code == '\\')) {
            out += '\\';
            out += static_cast<char>(code);
        } else if (code == '\n') {
            out += "\\n";
        } else if (code == '\r') {
            out += "\\r";
        } else if (code == '\t') {
            out += "\\t";
        } else if (Hidden(code) || markup) {
            out += "\\u";
            for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(code >> shift) & 15];
        } else {
            out.append(text.data() + i, len);
        }
        i += len;
    }
}

template <class = void>
void AppendQuoted(std::string& out, std::string_view text) {
    out += '"';
    AppendEscaped(out, text, true);
    out += '"';
}
template <class S, std::enable_if_t<std::is_same_v<S, std::string_view>, int> = 0>
void AppendValue(std::string& out, S text) {
    AppendQuoted(out, text);
}
template <class T, std::enable_if_t<std::is_integral_v<T>, int> = 0>
void AppendValue(std::string& out, T value) {
    out += std::to_string(+value);
}
template <class T, std::enable_if_t<messages::FieldsOf<T>::known, int> = 0>
void AppendValue(std::string& out, const T& record);
// Numbers in brackets, a run of four or more equal ones as "VALUE ×COUNT"
// ("[1,0 ×255]"), as the program prints them; records in braces.
template <class T>
void AppendValue(std::string& out, const cpp17::Span<T>& values) {
    out += '[';
    const std::size_t n = values.size();
    for (std::size_t i = 0; i < n;) {
        if (i) out += ',';
        std::size_t run = 1;
        if constexpr (std::is_integral_v<T>) {
            while (i + run < n && values.data()[i + run] == values.data()[i]) ++run;
            if (run >= 4) {
                AppendValue(out, values.data()[i]);
                out += " \xC3\x97";  // U+00D7 MULTIPLICATION SIGN
                out += std::to_string(run);
                i += run;
                continue;
            }
            run = 1;
        }
        AppendValue(out, values.data()[i]);
        i += run;
    }
    out += ']';
}
#if VELMORA_STD_SPAN
template <class T>
void AppendValue(std::string& out, const std::span<const T>& values) {
    AppendValue(out, cpp17::Span<T>(values.data(), values.size()));
}
#endif
// Whether a field of T is a secret the text form masks: one the description
// marks secret that holds something (an empty one is shown, so that a missing
// one can be seen), as the program masks it.
template <class T, class = void>
struct HasSecrets : std::false_type {};
template <class T>
struct HasSecrets<T, std::void_t<decltype(messages::FieldsOf<T>::secret(std::string_view()))>> : std::true_type {};
template <class T, class V>
bool Masked(const char* key, const V& value) noexcept {
    if constexpr (HasSecrets<T>::value && std::is_same_v<V, std::string_view>) {
        return !value.empty() && messages::FieldsOf<T>::secret(key);
    } else {
        (void)key;
        (void)value;
        return false;
    }
}

// One field of a T as " key=value".
template <class T, class V>
void AppendField(std::string& out, const char* key, const V& value) {
    out += ' ';
    out += key;
    out += '=';
    if (Masked<T>(key, value)) {
        out += "***";
    } else {
        AppendValue(out, value);
    }
}

// The fields of a record as " key=value" each.
template <class T>
void AppendFields(std::string& out, const T& record) {
    for_each_field(record, [&](const char* key, const auto& value) { AppendField<T>(out, key, value); });
}
template <class T, std::enable_if_t<messages::FieldsOf<T>::known, int>>
void AppendValue(std::string& out, const T& record) {
    out += '{';
    const std::size_t at = out.size();
    AppendFields(out, record);
    if (out.size() > at) out.erase(at, 1);  // the first field's space
    out += '}';
}

// Whether a field's value is a counted list of records (a span of them).
template <class V, class = void>
struct IsList : std::false_type {};
template <class V>
struct IsList<V, std::enable_if_t<messages::FieldsOf<std::remove_cv_t<typename V::element_type>>::known>>
    : std::true_type {};

template <class = void>
void AppendGroup(std::string& out, std::size_t offset, const char* name, std::size_t index, bool indexed);

// Whether a struct has copies the reader fills beside its fields.
template <class T, class = void>
struct HasCopies : std::false_type {};
template <class T>
struct HasCopies<T, std::void_t<decltype(&messages::FieldsOf<T>::template copies<void (*)(const char*, uint32_t)>)>>
    : std::true_type {};

// A record's line of a block at `offset`: its fields, and the entries of a
// counted list each on a line of its own after it, as the program prints them.
template <class T>
void AppendLine(std::string& out, const T& record, std::size_t offset, const char* object = nullptr) {
    for_each_field(record, [&](const char* key, const auto& value) {
        if constexpr (!IsList<std::decay_t<decltype(value)>>::value) AppendField<T>(out, key, value);
    });
    if constexpr (HasCopies<T>::value) {
        auto copy = [&](const char* key, auto value) {
            out += ' ';
            out += key;
            out += "(copy)=";
            out += std::to_string(+value);
        };
        messages::FieldsOf<T>::copies(record, copy);
    }
    for_each_field(record, [&](const char* key, const auto& value) {
        if constexpr (IsList<std::decay_t<decltype(value)>>::value) {
            const auto* base = reinterpret_cast<const unsigned char*>(&record);
            std::size_t i = 0;
            for (const auto& entry : value) {
                const std::string name = object ? std::string(object) + "." + key : std::string(key);
                AppendGroup(out,
                            offset + static_cast<std::size_t>(reinterpret_cast<const unsigned char*>(&entry) - base),
                            name.c_str(), i++, true);
                AppendFields(out, entry);
            }
        }
    });
}

// "0x1003 RealPlayReq request SeqNo=42 Name="admin" Pwd=***": the secret
// Pwd masked when it holds something, an empty one shown.
template <class = void>
void AppendHeader(std::string& out, const MessageHeader& h) {
    out += Hex(h.Cmd);
    const messages::Pair* p = FindPair(h.Cmd, h.Type);
    if (p && p->member[0]) {
        out += ' ';
        out += p->member;
    }
    out += ' ';
    out += h.Type >= 0 && h.Type <= 2 ? TypeWord(h.Type) : "unknown";
    out += " SeqNo=";
    out += std::to_string(h.SeqNo);
    out += " Name=";
    AppendQuoted(out, TextField(h.Name));
    out += " Pwd=";
    if (Masked<MessageHeader>("Pwd", TextField(h.Pwd))) {
        out += "***";
    } else {
        AppendQuoted(out, TextField(h.Pwd));
    }
}

// One line of a block: "\n  96 RealPlayReq[0]:" and the fields.
template <class>
void AppendGroup(std::string& out, std::size_t offset, const char* name, std::size_t index, bool indexed) {
    out += "\n  ";
    out += std::to_string(offset);
    out += ' ';
    out += name;
    if (indexed) {
        out += '[';
        out += std::to_string(index);
        out += ']';
    }
    out += ':';
}

template <class = void>
void AppendHex(std::string& out, Span<unsigned char> bytes) {
    static const char kHex[] = "0123456789abcdef";
    for (const unsigned char c : bytes) {
        out += kHex[c >> 4];
        out += kHex[c & 15];
    }
}

// The parts of a packed block on its line; a records part's entries each on
// a line of its own after it ("  104 CurisePTZReq.CurisePointInfo[0]: ..."),
// with its offset from the parameters at `start`.
template <class L>
void AppendPacked(std::string& out, const PackedView<L>& view, const unsigned char* start, const char* member) {
    view.each([&](const char* key, messages::Piece piece, auto value) {
        if constexpr (std::is_integral_v<decltype(value)>) {
            out += ' ';
            out += key;
            out += '=';
            out += std::to_string(value);
        } else if (piece == messages::Piece::Text || piece == messages::Piece::Url) {
            out += ' ';
            out += key;
            out += '=';
            AppendQuoted(out, std::string_view(reinterpret_cast<const char*>(value.data()), value.size()));
        } else if (piece != messages::Piece::Records) {
            out += ' ';
            out += key;
            out += '=';
            AppendHex(out, value);
        }
    });
    {
        L::records(view, [&](const char* key, const auto& entries) {
            std::size_t i = 0;
            for (const auto& entry : entries) {
                const auto at = static_cast<std::size_t>(reinterpret_cast<const unsigned char*>(&entry) - start);
                AppendGroup(out, kHeaderSize + at, (std::string(member) + "." + key).c_str(), i++, true);
                AppendFields(out, entry);
            }
        });
    }
}

// The lines of what a block holds, for each form visit() gives.
struct Lines {
    std::string& out;
    const messages::Pair& pair;
    Span<unsigned char> parameters;  // the block's bytes after the header

    // A pair read as the header alone: the reserved area in hex, if any.
    void operator()() const {
        if (pair.read != messages::Form::Reserved || parameters.empty()) return;
        AppendGroup(out, kHeaderSize, "(reserved)", 0, false);
        out += ' ';
        AppendHex(out, parameters);
    }
    template <class P, class T>
    void operator()(const Span<P>& prefix, const Span<T>& records) const {
        for (const P& r : prefix) {
            AppendGroup(out, kHeaderSize, "Parameter", 0, false);
            AppendFields(out, r);
        }
        Records(records, kHeaderSize + sizeof(P), pair.member, true);
    }
    template <class V>
    void operator()(const V& view) const {
        if constexpr (IsPackedView<V>::value) {
            AppendGroup(out, kHeaderSize, pair.member, 0, false);
            AppendPacked(out, view, parameters.data(), pair.member);
        } else {
            const bool many = pair.read == messages::Form::Array;
            const bool object = pair.read == messages::Form::Object;
            Records(view, kHeaderSize, many || object ? pair.member : "Parameter", many,
                    object ? pair.member : nullptr);
        }
    }
    template <class T>
    void Records(const Span<T>& records, std::size_t offset, const char* name, bool many,
                 const char* object = nullptr) const {
        std::size_t i = 0;
        for (const T& r : records) {
            AppendGroup(out, offset + i * sizeof(T), name, i, many);
            AppendLine(out, r, offset + i * sizeof(T), object);
            ++i;
        }
    }
};

// A block as velmora decode prints it: the header line, then one line per
// record or part with its offset in the block. A template, so that only a
// unit that prints a block instantiates the lines of every record type.
template <class B>
void AppendBlock(std::string& out, const B& block) {
    const MessageHeader& h = block.header();
    AppendHeader(out, h);
    const messages::Pair* p = FindPair(h.Cmd, h.Type);
    if (p) (void)visit(block, Lines{out, *p, block.parameters()});
}

// A Text as it stands but for what must not reach a terminal raw: controls
// and bytes that are no UTF-8 (a document of the library holds neither).
template <class = void>
void AppendText(std::string& out, std::string_view text) {
    AppendEscaped(out, text, false);
}

}  // namespace detail

// A record in the inspector's text form: "Channel=1 StreamType=0", texts
// quoted and escaped, arrays in brackets, a list's entries in braces.
template <class T, std::enable_if_t<messages::FieldsOf<T>::known && !std::is_same_v<T, MessageHeader>, int> = 0>
[[nodiscard]] std::string to_string(const T& record) {
    std::string out;
    detail::AppendFields(out, record);
    if (!out.empty()) out.erase(0, 1);
    return out;
}
// The header as the program's header line: "0x1003 RealPlayReq request
// SeqNo=42 Name="admin" Pwd=***" (for_each_field gives the Pwd itself).
template <class H, std::enable_if_t<std::is_same_v<H, MessageHeader>, int> = 0>
[[nodiscard]] std::string to_string(const H& header) {
    std::string out;
    detail::AppendHeader(out, header);
    return out;
}
// The block as `velmora decode` prints it, without the file and line:
//   0x1003 RealPlayReq request SeqNo=42 Name="admin" Pwd=***
//     96 RealPlayReq[0]: Channel=1 StreamType=0
template <class B, std::enable_if_t<std::is_same_v<B, Block>, int> = 0>
[[nodiscard]] std::string to_string(const B& block) {
    std::string out;
    detail::AppendBlock(out, block);
    return out;
}
// The text, with controls and bytes that are no UTF-8 escaped (str() is the
// text itself).
template <class T, std::enable_if_t<std::is_same_v<T, Text>, int> = 0>
[[nodiscard]] std::string to_string(const T& text) {
    std::string out;
    detail::AppendText(out, text.view());
    return out;
}

template <class C, class Tr>
std::basic_ostream<C, Tr>& operator<<(std::basic_ostream<C, Tr>& os, const Text& text) {
    return os << to_string(text).c_str();
}
template <class C, class Tr>
std::basic_ostream<C, Tr>& operator<<(std::basic_ostream<C, Tr>& os, const Block& block) {
    return os << to_string(block).c_str();
}

}  // namespace velmora

// Records and the header print through any std::ostream (the C structs live
// in the global namespace, where the stream finds this).
template <class C, class Tr, class T, std::enable_if_t<velmora::messages::FieldsOf<T>::known, int> = 0>
std::basic_ostream<C, Tr>& operator<<(std::basic_ostream<C, Tr>& os, const T& record) {
    return os << velmora::to_string(record).c_str();
}

#if VELMORA_FORMAT
// std::format("{}", x) for the same values, as operator<< writes them.
namespace velmora::detail {
template <class T, class = void>
struct Printable : std::false_type {};
template <class T>
struct Printable<T, std::void_t<decltype(velmora::to_string(std::declval<const T&>()))>> : std::true_type {};
}  // namespace velmora::detail

template <class T>
requires velmora::detail::Printable<T>::value struct std::formatter<T, char> : std::formatter<std::string_view, char> {
    // Any output context; the base's format is const in some standard libraries only.
    template <class Context>
    auto format(const T& value, Context& ctx) const {
        std::formatter<std::string_view, char> text = *this;
        return text.format(velmora::to_string(value), ctx);
    }
};
#endif

#endif  // VELMORA_PRINT_HPP
