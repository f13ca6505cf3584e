// Caller bytes and the blocks the library fills: bounded little-endian
// loads through ByteView, little-endian stores through Store.
#pragma once

#include <cstddef>
#include <cstdint>

namespace velmora {

// A bounded view of caller bytes. Every load goes through it, so nothing is
// read past the bytes given, and nothing depends on the caller's alignment.
struct ByteView {
    const uint8_t* data = nullptr;
    size_t size = 0;

    // True when [offset, offset + width) lies wholly within the view.
    bool Holds(size_t offset, size_t width) const { return offset <= size && width <= size - offset; }
    // Little-endian loads; a field that does not lie wholly within the view
    // reads as 0.
    uint32_t Load(size_t offset, size_t width) const {
        if (!Holds(offset, width)) return 0;
        uint32_t v = 0;
        for (size_t i = width; i-- > 0;) v = (v << 8) | data[offset + i];
        return v;
    }
    uint8_t U8(size_t offset) const { return static_cast<uint8_t>(Load(offset, 1)); }
    uint16_t U16(size_t offset) const { return static_cast<uint16_t>(Load(offset, 2)); }
    uint32_t U32(size_t offset) const { return Load(offset, 4); }
    int32_t I32(size_t offset) const { return static_cast<int32_t>(Load(offset, 4)); }
    // The bytes from offset on (empty when offset is past the end).
    ByteView From(size_t offset) const {
        return offset <= size ? ByteView{data + offset, size - offset} : ByteView{data + size, 0};
    }
    // At most the first n bytes.
    ByteView Take(size_t n) const { return ByteView{data, n < size ? n : size}; }
};

// Little-endian store into a block the library owns.
inline void Store(uint8_t* at, uint32_t value, size_t width) {
    for (size_t i = 0; i < width; ++i) at[i] = static_cast<uint8_t>(value >> (8 * i));
}

}  // namespace velmora
