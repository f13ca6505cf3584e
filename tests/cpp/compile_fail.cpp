// Uses of the C++ interface that must not compile, one per VELMORA_FAIL case
// (tests/CMakeLists.txt names the diagnostic each one must give); case 0
// holds the lines of the same shape that must compile, so that a failing
// case fails for its own reason.
#include <string>
#include <string_view>
#include <vector>

#include "velmora.hpp"

#ifndef VELMORA_FAIL
#define VELMORA_FAIL 0
#endif

int main() {
    velmora::Result<velmora::Block> block = velmora::deserialize("{}");
    MessageHeader h{};
    const std::vector<RealPlayReq_1003> recs(1);
    using A013 = velmora::packed::TranControlReq_A013;
    velmora::PackedBuilder<A013> builder;
    unsigned char out[64];
    (void)h;
    (void)recs;
    (void)out;
#if VELMORA_FAIL == 0
    (void)block->records<RealPlayReq_1003>();
    (void)block->records<const RealPlayReq_1003>();
    (void)block->prefix<UuidPrefix_8003>();
    (void)block->prefix<const UuidPrefix_8003>();
    (void)velmora::serialize(h, std::vector<RealPlayReq_1003>());
    for (const RealPlayReq_1003& r : *block->records<RealPlayReq_1003>()) (void)r;
    velmora::Block moved = *velmora::deserialize("{}");
    const velmora::Block& bound = velmora::deserialize("{}").value();
    (void)bound.header();
    const velmora::Result<velmora::Text> text = velmora::serialize(h, recs);
    const std::string_view json = *text;
    (void)json;
    (void)(*velmora::serialize(h, recs)).str();
    builder.set(A013::BinaryData, std::string(100, 'x'));
    (void)builder.write(out);
    (void)builder.write(out, sizeof out);
    (void)velmora::header<0x1003, MessageRequest>(1).name("admin").build();
    (void)velmora::visit(moved, [](const auto&...) {});
#elif VELMORA_FAIL == 1
    // The header is no record of any pair.
    (void)block->records<MessageHeader>();
#elif VELMORA_FAIL == 2
    // Nor is an int.
    (void)velmora::serialize(h, std::vector<int>(3));
#elif VELMORA_FAIL == 3
    // A record type is no prefix type.
    (void)block->prefix<RealPlayReq_1003>();
#elif VELMORA_FAIL == 4
    // Results own their buffer: no copies.
    velmora::Block copy = *block;
#elif VELMORA_FAIL == 5
    // A key of one packed layout does not open another.
    auto view = block->packed<velmora::packed::TranControlReq_A018>();
    (void)view->get(velmora::packed::TranControlReq_A013::BinaryData);
#elif VELMORA_FAIL == 6
    // A length is set from its part, never by hand.
    velmora::PackedBuilder<velmora::packed::TranControlReq_A018> b;
    b.set(velmora::packed::TranControlReq_A018::DataSize, 4);
#elif VELMORA_FAIL == 7
    // A packed layout is not a record type.
    (void)block->records<velmora::packed::TranControlReq_A018>();
#elif VELMORA_FAIL == 8
    // The records of a block that goes at the end of the line.
    for (const RealPlayReq_1003& r : *velmora::deserialize("{}")->records<RealPlayReq_1003>()) (void)r;
#elif VELMORA_FAIL == 9
    const MessageHeader& gone = velmora::deserialize("{}")->header();
    (void)gone;
#elif VELMORA_FAIL == 10
    auto gone = velmora::deserialize("{}").value().records<RealPlayReq_1003>();
#elif VELMORA_FAIL == 11
    const velmora::Block& b = velmora::deserialize("{}").value();
    auto gone = std::move(b).prefix<UuidPrefix_8003>();
#elif VELMORA_FAIL == 12
    auto gone = velmora::Block().packed<velmora::packed::TranControlReq_A018>();
#elif VELMORA_FAIL == 13
    auto gone = velmora::Block().bytes();
#elif VELMORA_FAIL == 14
    auto gone = velmora::Block().parameters();
#elif VELMORA_FAIL == 15
    auto gone = velmora::Block().record<LoginRes_1002>();
#elif VELMORA_FAIL == 16
    // A view of a text that goes at the end of the line.
    std::string_view gone = *velmora::serialize(h, recs);
#elif VELMORA_FAIL == 17
    const char* gone = velmora::Text().c_str();
#elif VELMORA_FAIL == 18
    auto gone = velmora::Text().view();
#elif VELMORA_FAIL == 19
    // A write without the destination's size.
    (void)builder.write(&out[0]);
#elif VELMORA_FAIL == 20
    // visit of a temporary block.
    (void)velmora::visit(velmora::Block(), [](const auto&...) {});
#elif VELMORA_FAIL == 21
    // A header for no served pair.
    (void)velmora::header<0x7777, MessageRequest>();
#elif VELMORA_FAIL == 22
    // The built bytes of a temporary builder.
    auto gone = velmora::PackedBuilder<A013>().built();
#endif
    return 0;
}
