// velmora's words for what its calls answer: the names of the statuses, the
// kinds of JSON values, and why a document was refused. One table for the
// library's own reasons, the C++ interface (velmora/base.hpp) and the velmora
// program with its inspection, so that each thing is said one way wherever it
// is shown.
//
// Header-only, on velmora.h and the standard library; C++17 and later.
// Constants and inline functions alone: nothing of it is exported.
#ifndef VELMORA_WORDS_HPP
#define VELMORA_WORDS_HPP

#include <cstddef>
#include <cstdint>
#include <string>

#include "../velmora.h"

namespace velmora::words {

// The name of a status as velmora.h spells it ("StatusBadDocument"), or null
// for a code that is none.
[[nodiscard]] constexpr const char* StatusName(int32_t status) noexcept {
    switch (status) {
        case StatusOk: return "StatusOk";
        case StatusFailed: return "StatusFailed";
        case StatusBadVersion: return "StatusBadVersion";
        case StatusUnsupported: return "StatusUnsupported";
        case StatusInvalidArgument: return "StatusInvalidArgument";
        case StatusNoMemory: return "StatusNoMemory";
        case StatusBadDocument: return "StatusBadDocument";
        default: break;
    }
    return nullptr;
}

// The kind of a JSON value by its type bits as the JSON library keeps them
// (1 false, 2 true, 4 null, 8 number, 16 string, 32 array, 64 object):
// "a number", "a boolean", ...; "a value" for any other.
[[nodiscard]] constexpr const char* JsonKind(int type) noexcept {
    switch (type & 0xFF) {
        case 1:
        case 2: return "a boolean";
        case 4: return "null";
        case 8: return "a number";
        case 16: return "a string";
        case 32: return "an array";
        case 64: return "an object";
        default: break;
    }
    return "a value";
}

// Why a document was refused.
inline constexpr const char kNotJson[] = "not a JSON text";
inline constexpr const char kUnfinished[] = "not a JSON text (the document ends unfinished)";
inline constexpr const char kNoHeader[] = "no \"Header\" member";
inline constexpr const char kTooLarge[] = "the block would be larger than the library's 2 GiB limit";
inline constexpr const char kNoMemory[] = "out of memory";

// A text nested deeper than the parser takes (`levels` of objects and arrays).
inline std::string TooDeep(std::size_t levels) {
    return "nested deeper than the " + std::to_string(levels) + " levels of objects and arrays the parser takes";
}
// A text that is no JSON, with the line and column where the parser stopped.
inline std::string ParserStops(std::uint64_t line, std::uint64_t column) {
    return std::string(kNotJson) + " (the parser stops at line " + std::to_string(line) + ", column " +
           std::to_string(column) + ")";
}

// How many objects and arrays are open before byte `at` of the JSON text
// `text` (`size` bytes), outside strings: whether it was their depth that
// stopped the parser there.
[[nodiscard]] constexpr std::size_t NestingAt(const char* text, std::size_t size, std::size_t at) noexcept {
    std::size_t depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < at && i < size; ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if ((c == '}' || c == ']') && depth) {
            --depth;
        }
    }
    return depth;
}

}  // namespace velmora::words

#endif  // VELMORA_WORDS_HPP
