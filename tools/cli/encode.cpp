// velmora encode: one binary message per input (the 96-byte MessageHeader
// and the parameter bytes, as Deserialize returns them), through Serialize.
#include <cjson/cJSON.h>

#include <cstring>

#include "cli.h"
#include "velmora.h"

namespace velmora::cli {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool Space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// Hex text to bytes, white space ignored; false with the place and the
// reason of the first fault.
bool FromHex(const std::string& text, std::string& bytes, uint64_t& line, std::string& why) {
    bytes.clear();
    line = 1;
    int high = -1;
    uint64_t highLine = 1;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n') ++line;
        if (Space(c)) continue;
        const int d = HexDigit(c);
        if (d < 0) {
            char shown[16];
            snprintf(shown, sizeof shown, c > ' ' && c < 127 ? "'%c'" : "byte 0x%02x", static_cast<unsigned char>(c));
            why = std::string("not hex text: ") + shown + " at offset " + std::to_string(i);
            return false;
        }
        if (high < 0) {
            high = d;
            highLine = line;
        } else {
            bytes += char(high << 4 | d);
            high = -1;
        }
    }
    if (high >= 0) {
        line = highLine;
        why = "not hex text: an odd number of hex digits";
        return false;
    }
    return true;
}

}  // namespace

int Encode(const EncodeOptions& o) {
    const std::vector<std::string> files = o.files.empty() ? std::vector<std::string>{"-"} : o.files;
    Output output;
    std::string& out = output.buffer();
    bool refused = false;
    std::string content, bytes;
    for (const std::string& file : files) {
        if (!ReadAll(file, content)) {
            refused = true;
            continue;
        }
        Place at{DisplayName(file), 1};
        const std::string* message = &content;
        if (o.hex) {
            std::string why;
            uint64_t line = 1;
            if (!FromHex(content, bytes, line, why)) {
                at.line = line;
                refused = true;
                output.Flush(true);
                Refusal(at, StatusBadDocument, why);
                continue;
            }
            message = &bytes;
        }
        if (message->size() < sizeof(MessageHeader) || message->size() - sizeof(MessageHeader) > size_t(INT32_MAX)) {
            refused = true;
            output.Flush(true);
            Refusal(
                at, StatusInvalidArgument,
                std::to_string(message->size()) + " bytes; a message is the 96-byte MessageHeader and its parameters");
            continue;
        }
        // The header as the library takes it, aligned whatever the input.
        MessageHeader header;
        memcpy(&header, message->data(), sizeof header);
        const size_t paramsLen = message->size() - sizeof header;
        char* text = nullptr;
        int32_t len = 0;
        const int32_t status =
            Serialize(&header, paramsLen ? message->data() + sizeof header : nullptr, int32_t(paramsLen), &text, &len);
        if (status != StatusOk) {
            refused = true;
            output.Flush(true);
            Refusal(at, status, ExplainWrite(status, reinterpret_cast<const uint8_t*>(message->data()), paramsLen));
            continue;
        }
        if (o.pretty) {
            // Indented by cJSON's own printer, from the library's text.
            cJSON* tree = cJSON_Parse(text);
            char* pretty = tree ? cJSON_Print(tree) : nullptr;
            cJSON_Delete(tree);
            out += pretty ? pretty : text;
            cJSON_free(pretty);
        } else {
            out.append(text, size_t(len - 1));
        }
        out += '\n';
        FreeMemory(text);
        output.Flush();
    }
    return refused ? kExitRefused : kExitOk;
}

}  // namespace velmora::cli
