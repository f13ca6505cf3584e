// What the two builds of the item creators (items.cpp, twin.cpp) share: the
// texts both fill in the same way.
#pragma once

#include <cjson/cJSON.h>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "frame/binary.h"
#include "frame/items.h"

namespace velmora {

// True when JSON escapes none of the bytes ('"', '\\' and controls below
// 0x20): cJSON prints such a text between quotes as it stands. Written as
// an OR over bytes without branches, which the compiler vectorizes.
inline bool PrintsAsIs(const char* chars, size_t length) {
    uint8_t escapes = 0;
    for (size_t i = 0; i < length; ++i) {
        const uint8_t c = static_cast<uint8_t>(chars[i]);
        escapes |= static_cast<uint8_t>((c < 0x20) | (c == '"') | (c == '\\'));
    }
    return escapes == 0;
}

// The protocol's integers; numbers beyond them go through cJSON's printer.
inline bool ProtocolInteger(int64_t value) { return value >= INT32_MIN && value <= int64_t{UINT32_MAX}; }

// The bytes of a text item: the quoted text when it prints as it stands
// (`raw`, length + 3 bytes), the text alone otherwise (length + 1), and a NUL.
inline size_t TextSize(size_t length, bool raw) { return length + (raw ? 3 : 1); }
inline void FillText(char* text, const char* chars, size_t length, bool raw) {
    char* at = text;
    if (raw) *at++ = '"';
    if (length) memcpy(at, chars, length);
    at += length;
    if (raw) *at++ = '"';
    *at = '\0';
}

// The quoted Base64 text of `length` bytes and a NUL, Base64TextSize(length)
// bytes: Base64 has no character that JSON escapes.
inline size_t Base64TextSize(size_t length) { return EncodedLength(length) + 3; }
inline void FillBase64(char* text, const uint8_t* data, size_t length) {
    const size_t chars = EncodedLength(length);
    text[0] = '"';
    EncodeBase64(data, length, text + 1);
    text[chars + 1] = '"';
    text[chars + 2] = '\0';
}

}  // namespace velmora
