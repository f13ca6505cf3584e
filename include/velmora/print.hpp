// velmora for C++, printing and walking: for_each_field over a record, and
// to_string and operator<< for the records, in the inspector's text form.
#ifndef VELMORA_PRINT_HPP
#define VELMORA_PRINT_HPP

#include "views.hpp"

namespace velmora {

// Calls f(name, value) for each field of a record (or a prefix, or an entry
// of a packed part) in layout order: numbers as they stand, texts as
// std::string_view up to their NUL, arrays as spans, a counted list as a span
// of its entries.
template <class T, class F>
void for_each_field(const T& record, F&& f) {
    static_assert(messages::FieldsOf<T>::known, "T is no struct of the messages (velmora/messages.hpp lists them)");
    messages::FieldsOf<T>::each(record, f);
}

namespace detail {
inline void AppendQuoted(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        if (static_cast<unsigned char>(c) < 0x20) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c)));
            out += hex;
        } else {
            out += c;
        }
    }
    out += '"';
}
inline void AppendValue(std::string& out, std::string_view text) { AppendQuoted(out, text); }
template <class T, std::enable_if_t<std::is_integral_v<T>, int> = 0>
void AppendValue(std::string& out, T value) {
    out += std::to_string(+value);
}
template <class T, std::enable_if_t<messages::FieldsOf<T>::known, int> = 0>
void AppendValue(std::string& out, const T& record);
template <class T>
void AppendValue(std::string& out, const cpp17::Span<T>& values) {
    out += '[';
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i) out += ',';
        AppendValue(out, values.data()[i]);
    }
    out += ']';
}
#if VELMORA_STD_SPAN
template <class T>
void AppendValue(std::string& out, const std::span<const T>& values) {
    AppendValue(out, cpp17::Span<T>(values.data(), values.size()));
}
#endif
template <class T, std::enable_if_t<messages::FieldsOf<T>::known, int>>
void AppendValue(std::string& out, const T& record) {
    out += '{';
    bool first = true;
    for_each_field(record, [&](const char* key, const auto& value) {
        if (!first) out += ' ';
        first = false;
        out += key;
        out += '=';
        AppendValue(out, value);
    });
    out += '}';
}
}  // namespace detail

// A record in the inspector's text form: "Channel=1 StreamType=0", texts
// quoted, arrays in brackets, a list's entries in braces.
template <class T, std::enable_if_t<messages::FieldsOf<T>::known, int> = 0>
[[nodiscard]] std::string to_string(const T& record) {
    std::string out;
    detail::AppendValue(out, record);
    return out.substr(1, out.size() - 2);  // without the outer braces
}

}  // namespace velmora

// Records print through any std::ostream (the C structs live in the global
// namespace, where the stream finds this).
template <class C, class Tr, class T, std::enable_if_t<velmora::messages::FieldsOf<T>::known, int> = 0>
std::basic_ostream<C, Tr>& operator<<(std::basic_ostream<C, Tr>& os, const T& record) {
    return os << velmora::to_string(record);
}

#endif  // VELMORA_PRINT_HPP
