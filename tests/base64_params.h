// Parameter bytes that carry Base64 data of a chosen size through one
// variant of a packed layout, for the suite (tests/unit/base64_test.cpp) and
// the digest every target compares.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "frame/binary.h"
#include "frame/packed.h"

namespace vt {

struct Base64Params {
    std::vector<uint8_t> params;
    std::vector<std::string> members;  // `"Key":"<Base64>"`, as the text must hold each data part
};

// The parts of `variant` in order: Numbers are 1 (the selector its variant),
// a Base64 part `size` bytes of varied data (as many as its length field can
// say, when it is narrower), a text or URL "abc", a records area zeros and no
// records. Empty when the variant has no Base64 part.
inline Base64Params LongBase64(const velmora::PackedLayout& layout, size_t variant, size_t size) {
    using velmora::Piece;
    const velmora::PackedList parts = layout.variants[variant];
    Base64Params out;
    if (std::none_of(parts.begin(), parts.end(), [](const velmora::PackedPart& p) {
            return p.piece == Piece::Base64 || p.piece == Piece::Base64Always;
        })) {
        return out;
    }
    std::vector<uint32_t> values(parts.size(), 1);
    for (size_t i = 0; i < parts.size(); ++i) {
        const velmora::PackedPart& p = parts[i];
        if (p.piece != Piece::Number) continue;
        for (const velmora::PackedPart& q : parts) {
            if (q.piece == Piece::Number || q.lengthFrom != int8_t(i)) continue;
            const uint64_t most = p.width == 4 ? UINT32_MAX : (uint64_t{1} << (8 * p.width)) - 1;
            values[i] = q.piece == Piece::Records                         ? 0
                        : q.piece == Piece::Url || q.piece == Piece::Text ? 3
                                                                          : uint32_t(std::min<uint64_t>(size, most));
        }
        if (layout.select == int8_t(i)) values[i] = uint32_t(variant);
    }
    for (size_t i = 0; i < parts.size(); ++i) {
        const velmora::PackedPart& p = parts[i];
        switch (p.piece) {
            case Piece::Number:
                for (size_t k = 0; k < p.width; ++k) out.params.push_back(uint8_t(values[i] >> (8 * k)));
                break;
            case Piece::Text:
            case Piece::Url: out.params.insert(out.params.end(), {'a', 'b', 'c'}); break;
            case Piece::Records: out.params.resize(out.params.size() + size_t{p.limit} * p.element->size); break;
            case Piece::Base64:
            case Piece::Base64Always: {
                std::vector<uint8_t> data(values[size_t(p.lengthFrom)]);
                for (size_t k = 0; k < data.size(); ++k) data[k] = uint8_t(k * 37 + i);
                out.params.insert(out.params.end(), data.begin(), data.end());
                std::string text(velmora::EncodedLength(data.size()), '?');
                velmora::EncodeBase64(data.data(), data.size(), text.data());
                out.members.push_back(std::string("\"") + p.key + "\":\"" + text + "\"");
                break;
            }
        }
    }
    return out;
}

// The sizes of data every Base64 layout is tried with: both sides of the
// portable twin's 256-byte stack buffer, and far beyond it.
inline constexpr size_t kLongBase64Sizes[] = {190, 256, 4096, 65536};

}  // namespace vt
