// The road of one request in C++: a client writes a live-view start request
// for two channels, the device side reads it back. Built against the
// installed headers and library (C++17 or later).
#include <array>
#include <cstdio>
#include <velmora.hpp>

int main() {
    // Version, Type and Cmd from the pair; a Name longer than its field is refused.
    const velmora::Result<MessageHeader> made = velmora::header<0x1003, MessageRequest>(42).name("admin").build();
    if (!made) {
        std::fprintf(stderr, "header: %s\n", made.reason().c_str());
        return 1;
    }
    const MessageHeader& header = *made;

    std::array<RealPlayReq_1003, 2> records{};
    records[0].Channel = 1;
    records[0].StreamType = 0;
    records[1].Channel = 2;
    records[1].StreamType = 1;

    // Client side: checked at compile time that RealPlayReq_1003 is a record
    // type, at run time that 0x1003 requests hold it.
    velmora::Result<velmora::Text> text = velmora::serialize(header, records);
    if (!text) {
        std::fprintf(stderr, "serialize: %s\n", text.reason().c_str());
        return 1;
    }
    std::printf("JSON (%zu bytes):\n%s\n", text->size(), text->c_str());

    // Device side: the block, and its records as the type they are.
    velmora::Result<velmora::Block> block = velmora::deserialize(*text);
    if (!block) {
        std::fprintf(stderr, "deserialize: %s\n", block.reason().c_str());
        return 1;
    }
    const MessageHeader& back = block->header();
    std::printf("decoded %zu bytes: Version 0x%08X Type %d Cmd 0x%04X SeqNo %u Name \"%s\"\n", block->size(),
                unsigned(back.Version), int(back.Type), unsigned(back.Cmd), unsigned(back.SeqNo), back.Name);
    velmora::Result<velmora::Span<RealPlayReq_1003>> got = block->records<RealPlayReq_1003>();
    if (!got) {
        std::fprintf(stderr, "records: %s\n", got.reason().c_str());
        return 1;
    }
    for (const RealPlayReq_1003& r : *got) {
        std::printf("  record %zu: Channel %u StreamType %u\n", size_t(&r - got->data()), unsigned(r.Channel),
                    unsigned(r.StreamType));
    }
    // The text and the block go back to FreeMemory here, once each.
    return 0;
}
