// Bounded appends and Base64.
#include "frame/binary.h"

#include <cjson/cJSON.h>

#include <algorithm>
#include <cstring>

namespace velmora {

uint8_t* AppendBytes(uint8_t* cursor, const void* source, size_t count, const uint8_t* end) {
    if (!source || count == 0) return cursor;
    if (!cursor || cursor > end || count > size_t(end - cursor)) return nullptr;
    memcpy(cursor, source, count);
    return cursor + count;
}

static constexpr char kAlphabet[] =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";

char* EncodeBase64(const uint8_t* data, int32_t length) {
    const size_t n = length > 0 ? size_t(length) : 0;
    const size_t groups = (n + 2) / 3;
    char* text = static_cast<char*>(cJSON_malloc(4 * groups + 1));
    if (!text) return nullptr;
    char* out = text;
    for (size_t g = 0; g < groups; ++g) {
        const size_t j = std::min<size_t>(3, n - 3 * g);
        uint32_t v = 0;
        for (size_t k = 0; k < 3; ++k) v = (v << 8) | (k < j ? data[3 * g + k] : 0u);
        for (size_t k = 0; k < 4; ++k) *out++ = k <= j ? kAlphabet[(v >> (18 - 6 * k)) & 63] : '=';
    }
    *out = '\0';
    return text;
}

// Position of each character in the 65-character table; anything outside it
// counts as 0.
struct SextetTable {
    uint8_t value[256] = {};
    constexpr SextetTable() {
        for (uint8_t i = 0; i < 65; ++i) value[uint8_t(kAlphabet[i])] = i;
    }
};
static constexpr SextetTable kSextets;

static uint32_t Sextet(char c) { return kSextets.value[uint8_t(c)]; }

static size_t Padding(const char* text, size_t length) {
    size_t pads = 0;
    for (size_t i = 1; i <= 3 && i <= length; ++i) pads += text[length - i] == '=';
    return pads;
}

size_t DecodedLength(const char* text, size_t length) {
    const size_t m = length - Padding(text, length);
    return 3 * (m / 4) + (m % 4 ? m % 4 - 1 : 0);
}

uint8_t* DecodeBase64(const char* text, size_t length, size_t* capacity) {
    const size_t pads = Padding(text, length);
    const size_t size = 3 * (length / 4) + (pads <= 1 ? 4 : pads == 2 ? 3 : 2);
    uint8_t* out = static_cast<uint8_t*>(cJSON_malloc(size));
    if (!out) return nullptr;
    memset(out, 0, size);
    const size_t m = length - pads;
    size_t w = 0;
    for (size_t g = 0; g < m; g += 4) {
        const size_t j = std::min<size_t>(4, m - g);
        uint32_t v = 0;
        for (size_t k = 0; k < j; ++k) v = v * 64 + Sextet(text[g + k]);
        v <<= 6 * (4 - j);
        for (size_t b = 0; b < std::min<size_t>(j, 3); ++b) out[w++] = uint8_t(v >> (16 - 8 * b));
    }
    // The buffer is zero-filled, so the byte after the data is already 0.
    if (capacity) *capacity = size;
    return out;
}

}  // namespace velmora
