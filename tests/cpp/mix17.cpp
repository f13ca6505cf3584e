// The C++17 half of a program of a C++17 and a C++20 unit (mix20.cpp).
#include <vector>

#include "units.h"

// Encodes, decodes, reads and passes on blocks for the caller in the other unit, and refuses to
// build unless the library's views here are its own Span.
static_assert(__cplusplus < 202002L && !VELMORA_STD_SPAN, "built as C++17");

velmora::Result<velmora::Block> Decode17(const std::string& doc) { return velmora::deserialize(doc); }

std::size_t Channels17(const velmora::Block& block) {
    std::size_t sum = 0;
    for (const RealPlayReq_1003& r : *block.records<RealPlayReq_1003>()) sum += r.Channel;
    return sum;
}

velmora::Block Pass17(velmora::Block block) { return block; }

velmora::Text Encode17(int channels) {
    std::vector<RealPlayReq_1003> req(static_cast<std::size_t>(channels));
    // Channels count from 1, so Encode17(3) makes 1, 2 and 3, whose sum in Channels17 is 6.
    for (int i = 0; i < channels; ++i) req[static_cast<std::size_t>(i)].Channel = static_cast<uint16_t>(i + 1);
    return velmora::serialize(velmora::header<0x1003, MessageRequest>(3).build().value(), req).value();
}

velmora::cpp17::Span<RealPlayReq_1003> View17(const velmora::Block& block) {
    return block.records<RealPlayReq_1003>().value();
}
