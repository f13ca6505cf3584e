// Uses of the C++ interface that must not compile, one per VELMORA_FAIL case
// (tests/CMakeLists.txt names the diagnostic each one must give); case 0
// compiles, so that a failing case fails for its own reason.
#include <string>
#include <vector>

#include "velmora.hpp"

#ifndef VELMORA_FAIL
#define VELMORA_FAIL 0
#endif

int main() {
    velmora::Result<velmora::Block> block = velmora::deserialize("{}");
    MessageHeader h{};
    (void)h;
#if VELMORA_FAIL == 0
    (void)block->records<RealPlayReq_1003>();
    (void)block->prefix<UuidPrefix_8003>();
    (void)velmora::serialize(h, std::vector<RealPlayReq_1003>());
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
#endif
    return 0;
}
