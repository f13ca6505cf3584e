// The unit without exceptions of a program whose other unit (eh_on.cpp) has
// them: it uses the members of Result that fail differently in each mode.
#include "units.h"

static_assert(!VELMORA_EXCEPTIONS, "built without exceptions");

int ChannelOff(const std::string& doc) {
    velmora::Result<velmora::Block> block = velmora::deserialize(doc);
    if (!block) return -1;
    const velmora::Block& b = block.value();
    return b.records<RealPlayReq_1003>().value().front().Channel;
}
