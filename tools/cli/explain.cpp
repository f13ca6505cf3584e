// Diagnostics in words: what a refused document or message got wrong, found
// from the same header reader and dispatch that refused it.
#include <cjson/cJSON.h>

#include "cli.h"
#include "describe.h"

namespace velmora::cli {

namespace {

struct HeaderView {
    int32_t version;
    int32_t type;
    int32_t cmd;
};

HeaderView View(const uint8_t* image) {
    const ByteView b{image, kHeaderSize};
    return {b.I32(offsetof(MessageHeader, Version)), b.I32(offsetof(MessageHeader, Type)),
            b.I32(offsetof(MessageHeader, Cmd))};
}

std::string Why(int32_t status, const HeaderView& h, describe::Side side) {
    const char* fn = describe::SideName(side);
    switch (status) {
        case StatusBadVersion:
            return "Version " + std::to_string(h.version) + " is not the protocol version " +
                   std::to_string(ProtocolVersion);
        case StatusUnsupported:
        case StatusFailed:
            if (h.type < 0 || h.type > 2) return "message type " + std::to_string(h.type) + " is not 0, 1 or 2";
            if (!FindRoute(h.cmd)) return "there is no command " + describe::Hex(h.cmd);
            if (status == StatusUnsupported || !describe::Find(h.cmd, h.type, side)) {
                return std::string(fn) + " does not serve command " + describe::Hex(h.cmd) + " " +
                       describe::TypeName(h.type);
            }
            return "the writer of command " + describe::Hex(h.cmd) + " " + describe::TypeName(h.type) +
                   " refused the parameter bytes";
        case StatusNoMemory: return "out of memory";
        case StatusInvalidArgument: return "the library refused the arguments";
    }
    return "refused";
}

}  // namespace

std::string ExplainRead(int32_t status, const std::string& text, uint64_t line) {
    const char* end = nullptr;
    cJSON* root = cJSON_ParseWithOpts(text.c_str(), &end, false);
    if (!root) {
        // Line and column of the first byte the parser could not take.
        const size_t at = end && end >= text.c_str() ? size_t(end - text.c_str()) : 0;
        if (text.find_first_not_of(" \t\r\n", at) == std::string::npos) {
            return "not a JSON text (the document ends unfinished)";
        }
        uint64_t column = 1;
        for (size_t i = 0; i < at && i < text.size(); ++i) {
            if (text[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        return "not a JSON text (the parser stops at line " + std::to_string(line) + ", column " +
               std::to_string(column) + ")";
    }
    const cJSON* header = Member(root, "Header");
    std::string why;
    if (!header) {
        why = "no \"Header\" member";
    } else {
        uint8_t image[kHeaderSize] = {};
        ReadHeader(header, image);
        why = Why(status, View(image), describe::Side::Read);
    }
    cJSON_Delete(root);
    return why;
}

std::string ExplainWrite(int32_t status, const uint8_t* header, size_t) {
    return Why(status, View(header), describe::Side::Write);
}

}  // namespace velmora::cli
