// One document as the plugin shows it: what its one conversion gave, and the
// tree made from that.
#pragma once

#include <cstdint>
#include <epan/packet.h>
#include <string>
#include <vector>

#include "fields.h"

namespace velmora::wireshark {

struct Message {
    bool converted = false;  // the conversion gave a block
    int32_t status = 0;
    int32_t cmd = 0, type = 0;
    uint32_t seqno = 0;
    std::string line;    // the inspector's list line: "0x1003 RealPlayReq request SeqNo=42"
    std::string reason;  // why it was refused, or read the header alone
    const Codec* codec = nullptr;
    std::vector<uint8_t> block;
};

// Converts the document `text` (NUL-terminated, `length` bytes before the NUL).
Message Inspect(const char* text, size_t length, bool showSecrets);

// Adds the message's items under `tree`, the document standing at `offset`
// of `tvb`; refusals go to expert info on `top`.
void ShowMessage(Ids& ids, tvbuff_t* tvb, packet_info* pinfo, proto_tree* tree, proto_item* top, int offset,
                 const Message& m, bool showSecrets);

}  // namespace velmora::wireshark
