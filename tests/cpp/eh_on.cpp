// A program of a unit with exceptions (this one) and one without
// (eh_off.cpp): value() of an error throws here, whatever the link order and
// the optimisation, and the catch runs.
#include <cstdio>
#include <vector>

#include "units.h"

static_assert(VELMORA_EXCEPTIONS, "built with exceptions");

int main() {
    std::vector<RealPlayReq_1003> req(1);
    req[0].Channel = 9;
    const velmora::Text text =
        velmora::serialize(velmora::header<0x1003, MessageRequest>().build().value(), req).value();
    const int off = ChannelOff(text.str());
    int caught = 0;
    try {
        velmora::Result<velmora::Block> bad = velmora::deserialize("[");
        (void)bad.value();
    } catch (const velmora::Error& e) {
        caught = e.status() == velmora::Status::BadDocument;
    }
    try {
        const velmora::Result<velmora::Block> block = velmora::deserialize(text.str());
        (void)block.value().records<RealPlayReq_1003>().value().front();
        (void)block.value().records<RealPlayRes_1003>().value();
    } catch (const velmora::Error& e) {
        caught += e.status() == velmora::Status::InvalidArgument;
    }
    std::printf("channel %d, caught %d\n", off, caught);
    return off == 9 && caught == 2 ? 0 : 1;
}
