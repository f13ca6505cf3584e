// The library's Base64 decoder as it was before the table decoder, kept
// verbatim (one table of positions, each group's sextets shifted into place)
// so that the property test and base64_fuzz hold today's decoder to the same
// output on every text. DecodedLength is unchanged and shared.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace velmora::plain {

inline constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";

struct SextetTable {
    uint8_t value[256] = {};
    constexpr SextetTable() {
        for (uint8_t i = 0; i < 65; ++i) value[uint8_t(kAlphabet[i])] = i;
    }
};
inline constexpr SextetTable kSextets;

inline uint32_t Sextet(char c) { return kSextets.value[uint8_t(c)]; }

inline size_t Padding(const char* text, size_t length) {
    size_t pads = 0;
    for (size_t i = 1; i <= 3 && i <= length; ++i) pads += text[length - i] == '=';
    return pads;
}

inline size_t DecodedLength(const char* text, size_t length) {
    const size_t m = length - Padding(text, length);
    return 3 * (m / 4) + (m % 4 ? m % 4 - 1 : 0);
}

inline void DecodeBase64(const char* text, size_t length, uint8_t* out, size_t count) {
    const char* in = text;
    size_t w = 0;
    for (; count - w >= 3; w += 3, in += 4) {
        const uint32_t v = (Sextet(in[0]) << 18) + (Sextet(in[1]) << 12) + (Sextet(in[2]) << 6) + Sextet(in[3]);
        out[w] = uint8_t(v >> 16);
        out[w + 1] = uint8_t(v >> 8);
        out[w + 2] = uint8_t(v);
    }
    if (w == count) return;
    const size_t j = std::min<size_t>(4, length - Padding(text, length) - size_t(in - text));
    uint32_t v = 0;
    for (size_t k = 0; k < j; ++k) v = v * 64 + Sextet(in[k]);
    v <<= 6 * (4 - j);
    for (size_t b = 0; w < count; ++b) out[w++] = uint8_t(v >> (16 - 8 * b));
}

}  // namespace velmora::plain
