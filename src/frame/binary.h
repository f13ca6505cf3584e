// Variable-length binary data between JSON values and byte-packed layouts.
#pragma once

#include <cstddef>
#include <cstdint>

namespace velmora {

// Copies `count` bytes to `cursor` when they fit before `end` (the copy may
// end exactly at `end`). Returns the position after them, `cursor` when there
// is nothing to copy, or null when they do not fit (nothing is copied then).
uint8_t* AppendBytes(uint8_t* cursor, const void* source, size_t count, const uint8_t* end);

// RFC 4648 Base64 of `length` bytes as a new NUL-terminated text from cJSON's
// allocator, or null. A length of 0 or below gives the empty text.
char* EncodeBase64(const uint8_t* data, int32_t length);

// Decodes `length` characters into a new zero-filled buffer from cJSON's
// allocator that always holds at least one byte more than it decodes; its
// size is stored in *capacity. Characters outside the Base64 table count as 0.
// Returns null when the buffer cannot be allocated.
uint8_t* DecodeBase64(const char* text, size_t length, size_t* capacity = nullptr);

// The number of data bytes a Base64 text of `length` characters carries: 3
// for each group of four, and one less than the characters of a shorter last
// group. DecodeBase64 fills at least these bytes (a short last group also
// yields the byte of its leftover bits, which carries no data).
size_t DecodedLength(const char* text, size_t length);

}  // namespace velmora
