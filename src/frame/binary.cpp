// Bounded appends and Base64.
#include "frame/binary.h"

#include <algorithm>
#include <cstring>
#if (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#endif

namespace velmora {

uint8_t* AppendBytes(uint8_t* cursor, const void* source, size_t count, const uint8_t* end) {
    if (!source || count == 0) return cursor;
    if (!cursor || cursor > end || count > size_t(end - cursor)) return nullptr;
    memcpy(cursor, source, count);
    return cursor + count;
}

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";

namespace {

// The two characters of every 12 bits: a group of three bytes is two loads
// of two characters each (8 KiB, in memory order whatever the host's).
struct PairTable {
    char at[4096][2] = {};
    constexpr PairTable() {
        for (uint32_t i = 0; i < 4096; ++i) {
            at[i][0] = kAlphabet[i >> 6];
            at[i][1] = kAlphabet[i & 63];
        }
    }
};
constexpr PairTable kPairs;

}  // namespace

// The loop runs once for every three bytes of the data; where the linker
// happens to place it moved the cost of writing 4 KiB of Base64 by a fifth,
// so the function starts on a cache line of its own.
[[gnu::aligned(64)]] void EncodeBase64(const uint8_t* data, size_t length, char* out) {
    size_t i = 0;
    for (; length - i >= 3; i += 3, out += 4) {
        const uint32_t v = uint32_t{data[i]} << 16 | uint32_t{data[i + 1]} << 8 | data[i + 2];
        memcpy(out, kPairs.at[v >> 12], 2);
        memcpy(out + 2, kPairs.at[v & 0xFFF], 2);
    }
    if (i == length) return;
    // One or two bytes left: two or three characters, then padding.
    const bool two = length - i == 2;
    const uint32_t v = uint32_t{data[i]} << 16 | (two ? uint32_t{data[i + 1]} << 8 : 0);
    out[0] = kAlphabet[v >> 18];
    out[1] = kAlphabet[(v >> 12) & 63];
    out[2] = two ? kAlphabet[(v >> 6) & 63] : '=';
    out[3] = '=';
}

namespace {

// Position of each character in the 65-character table; anything outside it
// counts as 0. A '=' that is not padding counts as 64, and the sums below
// carry it into the neighbouring bits: hostile text decodes the same way
// wherever it is read. The table is kept four times, shifted to the place
// of the character in its group of four (18, 12, 6 and 0 bits), so that a
// group's 24 bits are four loads and three additions.
struct SextetTables {
    uint32_t at[4][256] = {};
    constexpr SextetTables() {
        for (uint32_t i = 0; i < 65; ++i) {
            for (uint32_t k = 0; k < 4; ++k) at[k][uint8_t(kAlphabet[i])] = i << (18 - 6 * k);
        }
    }
};
constexpr SextetTables kSextets;

uint32_t Sextet(char c) { return kSextets.at[3][uint8_t(c)]; }

// The 24 bits of the group of four characters at `in` (their sum: a '='
// that is not padding carries into the next bits up).
uint32_t Group(const char* in) {
    return kSextets.at[0][uint8_t(in[0])] + kSextets.at[1][uint8_t(in[1])] + kSextets.at[2][uint8_t(in[2])] +
           kSextets.at[3][uint8_t(in[3])];
}

size_t Padding(const char* text, size_t length) {
    size_t pads = 0;
    for (size_t i = 1; i <= 3 && i <= length; ++i) pads += text[length - i] == '=';
    return pads;
}

// The bytes of `value` in the opposite order: the 24 bits of a group, shifted
// to the top, become its three bytes in memory order on a little-endian host.
uint64_t Swapped(uint64_t value) {
#if defined(__GNUC__) || defined(__clang__)
    return __builtin_bswap64(value);
#else
    uint64_t swapped = 0;
    for (int i = 0; i < 8; ++i, value >>= 8) swapped = swapped << 8 | (value & 0xFF);
    return swapped;
#endif
}

#if (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__))
#define VELMORA_DECODE_SIXTEEN 1
// Sixteen characters, four groups, at once, on processors with SSSE3: each
// character's value in the table above, found from its two halves (a
// character outside the table is 0, '=' is 64), then the same sums as
// Group's, with the same carries, and the low 24 bits of each group stored
// as its three bytes. 16 bytes must fit at `out`; 12 are the groups'.
[[gnu::target("ssse3")]] void DecodeSixteen(const char* in, uint8_t* out) {
    const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
    const __m128i low = _mm_and_si128(c, _mm_set1_epi8(0x0F));
    const __m128i high = _mm_and_si128(_mm_srli_epi32(c, 4), _mm_set1_epi8(0x0F));
    // A character is in the table when the bits of its low and high halves
    // share none; then its value is the character plus the offset of its
    // high half ('/' taking the slot before its half's).
    const __m128i lowBits =
        _mm_setr_epi8(0x15, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x13, 0x1A, 0x1B, 0x1B, 0x1B, 0x1A);
    const __m128i highBits =
        _mm_setr_epi8(0x10, 0x10, 0x01, 0x02, 0x04, 0x08, 0x04, 0x08, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10);
    const __m128i offsets = _mm_setr_epi8(0, 16, 19, 4, -65, -65, -71, -71, 0, 0, 0, 0, 0, 0, 0, 0);
    const __m128i inside = _mm_cmpeq_epi8(
        _mm_and_si128(_mm_shuffle_epi8(lowBits, low), _mm_shuffle_epi8(highBits, high)), _mm_setzero_si128());
    const __m128i slash = _mm_cmpeq_epi8(c, _mm_set1_epi8('/'));
    const __m128i value = _mm_add_epi8(c, _mm_shuffle_epi8(offsets, _mm_add_epi8(high, slash)));
    const __m128i pad = _mm_and_si128(_mm_cmpeq_epi8(c, _mm_set1_epi8('=')), _mm_set1_epi8(64));
    const __m128i v = _mm_or_si128(_mm_and_si128(inside, value), pad);
    // Two characters to 12 bits (the first times 64), two of those to 24.
    const __m128i pairs = _mm_maddubs_epi16(v, _mm_set1_epi32(0x01400140));
    const __m128i groups = _mm_madd_epi16(pairs, _mm_set1_epi32(0x00011000));
    const __m128i bytes =
        _mm_shuffle_epi8(groups, _mm_setr_epi8(2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), bytes);
}
#else
#define VELMORA_DECODE_SIXTEEN 0
#endif

}  // namespace

size_t DecodedLength(const char* text, size_t length) {
    const size_t m = length - Padding(text, length);
    return 3 * (m / 4) + (m % 4 ? m % 4 - 1 : 0);
}

void DecodeBase64(const char* text, size_t length, uint8_t* out, size_t count) {
    // Three counted bytes come from a whole group of four characters. While
    // eight bytes fit, two groups are stored as one eight-byte word whose
    // last two bytes the next groups overwrite (the host is little-endian;
    // only the low 24 bits of a group's sum are its bytes).
    const char* in = text;
    size_t w = 0;
#if VELMORA_DECODE_SIXTEEN
    if (count >= 16 && __builtin_cpu_supports("ssse3")) {
        for (; count - w >= 16; w += 12, in += 16) DecodeSixteen(in, out + w);
    }
#endif
    for (; count - w >= 8; w += 6, in += 8) {
        const uint64_t first = Group(in), second = Group(in + 4) & 0xFFFFFF;
        const uint64_t bytes = Swapped(first << 40 | second << 16);
        memcpy(out + w, &bytes, 8);
    }
    for (; count - w >= 3; w += 3, in += 4) {
        const uint32_t v = Group(in);
        out[w] = uint8_t(v >> 16);
        out[w + 1] = uint8_t(v >> 8);
        out[w + 2] = uint8_t(v);
    }
    if (w == count) return;
    // One or two bytes of the next group, which may be a short last one.
    const size_t j = std::min<size_t>(4, length - Padding(text, length) - size_t(in - text));
    uint32_t v = 0;
    for (size_t k = 0; k < j; ++k) v = v * 64 + Sextet(in[k]);
    v <<= 6 * (4 - j);
    for (size_t b = 0; w < count; ++b) out[w++] = uint8_t(v >> (16 - 8 * b));
}

}  // namespace velmora
