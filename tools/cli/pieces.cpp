// Cutting the binary inputs of velmora encode into messages.
#include "pieces.h"

#include <cstdio>
#include <string_view>

#include "frame/descriptions.h"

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
// reason of the first fault. `line` comes in as the line the text starts on.
bool FromHex(const std::string& text, std::string& bytes, uint64_t& line, std::string& why) {
    bytes.clear();
    int high = -1;
    uint64_t highLine = line;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n') ++line;
        if (Space(c)) continue;
        const int d = HexDigit(c);
        if (d < 0) {
            if (c == '*') {
                why = "masked bytes (**) at offset " + std::to_string(bytes.size()) +
                      ": the bytes of a masked Pwd; decode --format hex-plain writes every byte";
                return false;
            }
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

std::vector<InputMessage> HexPieces(const std::string& content) {
    std::vector<InputMessage> pieces;
    std::string paragraph;
    uint64_t line = 0, start = 0;
    auto end = [&] {
        if (paragraph.empty()) return;
        InputMessage p{std::string(), start, std::string()};
        uint64_t at = start;
        if (!FromHex(paragraph, p.bytes, at, p.error)) p.line = at;
        pieces.push_back(std::move(p));
        paragraph.clear();
    };
    size_t pos = 0;
    while (pos < content.size()) {
        size_t eol = content.find('\n', pos);
        if (eol == std::string::npos) eol = content.size();
        ++line;
        const std::string_view l(content.data() + pos, eol - pos);
        const size_t first = l.find_first_not_of(" \t\r\f\v");
        if (first == std::string::npos) {
            end();
        } else if (l[first] != '#') {
            if (paragraph.empty()) start = line;
            paragraph.append(l);
            paragraph += '\n';
        }
        pos = eol + 1;
    }
    end();
    return pieces;
}

uint32_t Le32(const std::string& s, size_t at) {
    uint32_t v = 0;
    for (size_t i = 4; i-- > 0;) v = v << 8 | static_cast<unsigned char>(s[at + i]);
    return v;
}

// A framed stream: each block after its length, 4 bytes little-endian. It is
// told from one message by the protocol version in its bytes 4 to 7, where
// a block's first field stands (a message holds its Type there).
bool Framed(const std::string& content) {
    return content.size() >= 8 && Le32(content, 4) == uint32_t(ProtocolVersion) && Le32(content, 0) >= kHeaderSize;
}

std::vector<InputMessage> FramePieces(const std::string& content) {
    std::vector<InputMessage> pieces;
    size_t at = 0;
    for (uint64_t n = 1; at < content.size(); ++n) {
        if (content.size() - at < 4) {
            pieces.push_back({std::string(), n,
                              std::to_string(content.size() - at) + " bytes after the last block, not a whole length"});
            break;
        }
        const uint32_t length = Le32(content, at);
        if (length > content.size() - at - 4) {
            pieces.push_back({std::string(), n,
                              "it announces " + std::to_string(length) + " bytes and the stream holds " +
                                  std::to_string(content.size() - at - 4)});
            break;
        }
        pieces.push_back({content.substr(at + 4, length), n, std::string()});
        at += 4 + size_t{length};
    }
    return pieces;
}

}  // namespace velmora::cli
