// Diagnostics in words: what a refused document or message got wrong, found
// from the same header reader and dispatch that refused it.
#include <cjson/cJSON.h>

#include "cli.h"
#include "describe.h"

namespace velmora::cli {

namespace {

// A refusal in words, after the verdict of the dispatch itself.
std::string Why(int32_t status, const uint8_t* image, Side side, const char* writer = nullptr) {
    const ByteView header{image, kHeaderSize};
    const int32_t version = header.I32(offsetof(MessageHeader, Version));
    const int32_t type = header.I32(offsetof(MessageHeader, Type));
    const int32_t cmd = header.I32(offsetof(MessageHeader, Cmd));
    switch (status) {
        case StatusNoMemory: return "out of memory";
        case StatusInvalidArgument: return "the library refused the arguments";
        default: break;
    }
    switch (Decide(header, side).verdict) {
        case Verdict::BadVersion:
            return "Version " + std::to_string(version) + " is not the protocol version " +
                   std::to_string(ProtocolVersion);
        case Verdict::BadType: return "message type " + std::to_string(type) + " is not 0, 1 or 2";
        case Verdict::NoCommand: return "there is no command " + describe::Hex(cmd);
        case Verdict::NotListed:
        case Verdict::Refused:
            return std::string(describe::SideName(side)) + " does not serve command " + describe::Hex(cmd) + " " +
                   describe::TypeName(type);
        case Verdict::Served:
            if (status == StatusFailed) {
                return "the writer of command " + describe::Hex(cmd) + " " + describe::TypeName(type) +
                       " refused the parameter bytes" + (writer ? std::string(": ") + writer : std::string());
            }
            break;
    }
    return "refused";
}

// How many objects and arrays are open before byte `at` of `text`, outside strings.
size_t NestingAt(const std::string& text, size_t at) {
    size_t depth = 0;
    bool inString = false;
    for (size_t i = 0; i < at && i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if ((c == '}' || c == ']') && depth) {
            --depth;
        }
    }
    return depth;
}

}  // namespace

std::string ExplainRead(int32_t status, const std::string& text, uint64_t line) {
    // Neither is the document's fault, and a second parse could not say so.
    if (status == StatusNoMemory) {
        return "out of memory: the library could not hold the " + std::to_string(text.size()) +
               "-byte document and its block";
    }
    if (status == StatusInvalidArgument && text.size() > kMaxDocument) {
        return "the document has " + std::to_string(text.size()) + " bytes, more than the " +
               std::to_string(kMaxDocument) + " the library takes";
    }
    const char* end = nullptr;
    cJSON* root = cJSON_ParseWithOpts(text.c_str(), &end, false);
    if (!root) {
        // Line and column of the first byte the parser could not take.
        const size_t at = end && end >= text.c_str() ? size_t(end - text.c_str()) : 0;
        if (text.find_first_not_of(" \t\r\n", at) == std::string::npos) {
            return "not a JSON text (the document ends unfinished)";
        }
        if (NestingAt(text, at) >= CJSON_NESTING_LIMIT) {
            return "nested deeper than the " + std::to_string(CJSON_NESTING_LIMIT) +
                   " levels of objects and arrays the parser takes";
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
    const Tree tree{root};
    const cJSON* header = Member(root, "Header");
    if (!header) return "no \"Header\" member";
    uint8_t image[kHeaderSize] = {};
    ReadHeader(header, image);
    return Why(status, image, Side::Read);
}

std::string ExplainWrite(int32_t status, const uint8_t* header, const uint8_t* params, size_t paramsLen) {
    return Why(status, header, Side::Write, describe::WriteReason(header, params, paramsLen).text);
}

}  // namespace velmora::cli
