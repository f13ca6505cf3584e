// Variable-length binary data between JSON values and byte-packed layouts.
#pragma once

#include <cstddef>
#include <cstdint>

namespace velmora {

// Copies `count` bytes to `cursor` when they fit before `end` (the copy may
// end exactly at `end`). Returns the position after them, `cursor` when there
// is nothing to copy, or null when they do not fit (nothing is copied then).
[[nodiscard]] uint8_t* AppendBytes(uint8_t* cursor, const void* source, size_t count, const uint8_t* end);

// Characters of the RFC 4648 Base64 text of `length` bytes, padding included.
constexpr size_t EncodedLength(size_t length) { return 4 * ((length + 2) / 3); }

// Writes the Base64 text of `length` bytes at `out`, EncodedLength(length)
// characters and no NUL, so that a caller can encode straight into the text
// of a JSON item.
void EncodeBase64(const uint8_t* data, size_t length, char* out);

// The number of data bytes a Base64 text of `length` characters carries: 3
// for each group of four, and one less than the characters of a shorter last
// group. Padding ('=' among the last three characters) carries none.
size_t DecodedLength(const char* text, size_t length);

// Writes the first `count` data bytes of a Base64 text at `out`; `count` is
// at most DecodedLength(text, length). Characters outside the Base64 table
// count as 0.
void DecodeBase64(const char* text, size_t length, uint8_t* out, size_t count);

}  // namespace velmora
