// velmora encode: one binary message per input (the 96-byte MessageHeader
// and the parameter bytes, as Deserialize returns them), through Serialize.
#include <cstring>
#include <string_view>

#include "cli.h"
#include "describe.h"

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
                      ": decode with --show-secrets to encode again";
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

// Hex text: one message per paragraph (paragraphs are separated by blank
// lines); lines starting with '#' are comments.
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

namespace {

uint32_t Le32(const std::string& s, size_t at) {
    uint32_t v = 0;
    for (size_t i = 4; i-- > 0;) v = v << 8 | static_cast<unsigned char>(s[at + i]);
    return v;
}

}  // namespace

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

namespace {

// Where the parameter bytes hold what looks like a second message (the
// protocol version, a message type and a command code, as a header starts),
// or npos.
size_t SecondHeader(const std::string& message) {
    for (size_t at = kHeaderSize; at + 12 <= message.size(); ++at) {
        if (Le32(message, at) == uint32_t(ProtocolVersion) && Le32(message, at + 4) <= 2 &&
            FindRoute(int32_t(Le32(message, at + 8)))) {
            return at;
        }
    }
    return std::string::npos;
}

// Why the parameter bytes do not divide into the records of their command,
// or "" when they do. The writer takes whole records and ignores the rest,
// so a cut-off record or a second message run on would vanish unseen.
std::string Division(const MessageHeader& h, size_t paramsLen) {
    const Codec* codec = describe::Find(h.Cmd, h.Type, describe::Side::Write);
    if (!codec || !paramsLen) return std::string();
    const std::string bytes = std::to_string(paramsLen) + " parameter bytes";
    switch (codec->form) {
        case Form::Array: {
            const size_t skip = codec->prefix ? codec->prefix->record.size : 0;
            const size_t size = codec->record->size;
            if (paramsLen < skip || (paramsLen - skip) % size == 0) return std::string();
            const size_t whole = (paramsLen - skip) / size;
            return bytes + (skip ? " hold the " + std::to_string(skip) + "-byte prefix, " : " hold ") +
                   std::to_string(whole) + " whole " + std::to_string(size) + "-byte record" + (whole == 1 ? "" : "s") +
                   " and a cut-off one of " + std::to_string((paramsLen - skip) % size) + " bytes";
        }
        case Form::Single:
        case Form::Object:
            if (paramsLen == codec->record->size) return std::string();
            return bytes + " where the record is " + std::to_string(codec->record->size) +
                   (paramsLen < codec->record->size ? " (a cut-off record)" : " (bytes after it would not be read)");
        case Form::Refused:
        case Form::HeaderOnly:  // a block read holds reserved bytes the writer does not need
        case Form::EmptyParameter:
        case Form::Reserved:
        case Form::List:
        case Form::Packed: break;
    }
    return std::string();
}

// The library's text indented by two spaces a level, as JSON tools print it;
// the text itself (its numbers and escapes) stays the library's.
void AppendIndented(std::string& out, const char* text) {
    int depth = 0;
    bool inString = false;
    auto newline = [&](int d) {
        out += '\n';
        out.append(2 * size_t(d), ' ');
    };
    for (const char* p = text; *p; ++p) {
        const char c = *p;
        if (inString) {
            out += c;
            if (c == '\\' && p[1]) {
                out += *++p;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        switch (c) {
            case '"':
                inString = true;
                out += c;
                break;
            case '{':
            case '[':
                out += c;
                if (p[1] == '}' || p[1] == ']') {
                    out += *++p;  // an empty object or array stays on its line
                } else {
                    newline(++depth);
                }
                break;
            case '}':
            case ']':
                newline(--depth);
                out += c;
                break;
            case ',':
                out += c;
                newline(depth);
                break;
            case ':': out += ": "; break;
            default: out += c;
        }
    }
}

}  // namespace

int Encode(const EncodeOptions& o) {
    const std::vector<std::string> files = o.files.empty() ? std::vector<std::string>{"-"} : o.files;
    Output output;
    std::string& out = output.buffer();
    bool refused = false;
    std::string content;
    for (const std::string& file : files) {
        if (output.failed()) break;
        if (!ReadAll(file, content)) {
            refused = true;
            continue;
        }
        const char* name = DisplayName(file);
        const bool framed = !o.hex && Framed(content);
        std::vector<InputMessage> pieces = o.hex    ? HexPieces(content)
                                           : framed ? FramePieces(content)
                                                    : std::vector<InputMessage>{{std::move(content), 1, std::string()}};
        if (pieces.empty()) {
            refused = true;
            output.Flush(true);
            Diagnostic(std::string("no message in ") + name);
            continue;
        }
        for (const InputMessage& piece : pieces) {
            if (output.failed()) break;
            // Hex text is placed by its line, a framed block by its number.
            const std::string where = std::string(name) + (framed ? ": block " : ":") + std::to_string(piece.line);
            auto refuse = [&](int32_t status, const std::string& why) {
                refused = true;
                output.Flush(true);
                if (status == StatusOk) {
                    Diagnostic(where + ": " + why);
                } else {
                    Diagnostic(where + ": " + StatusName(status) + " (" + std::to_string(status) + "): " + why);
                }
            };
            if (!piece.error.empty()) {
                refuse(o.hex ? StatusBadDocument : StatusOk, piece.error);
                continue;
            }
            const std::string& message = piece.bytes;
            if (message.size() < sizeof(MessageHeader) || message.size() - sizeof(MessageHeader) > size_t(INT32_MAX)) {
                refuse(StatusInvalidArgument, std::to_string(message.size()) +
                                                  " bytes; a message is the 96-byte MessageHeader and its parameters");
                continue;
            }
            // The header as the library takes it, aligned whatever the input.
            MessageHeader header;
            memcpy(&header, message.data(), sizeof header);
            const size_t paramsLen = message.size() - sizeof header;
            std::string division = Division(header, paramsLen);
            const size_t second = framed || o.hex ? std::string::npos : SecondHeader(message);
            if (division.empty() && second != std::string::npos) {
                division = "the bytes at offset " + std::to_string(second) + " start like a second message";
            }
            if (!division.empty()) {
                refuse(
                    StatusOk,
                    division +
                        (framed || o.hex ? "" : "; several messages in one stream need the framed form (velmora(1))"));
                continue;
            }
            char* text = nullptr;
            int32_t len = 0;
            const int32_t status = Serialize(&header, paramsLen ? message.data() + sizeof header : nullptr,
                                             int32_t(paramsLen), &text, &len);
            if (status != StatusOk) {
                refuse(status,
                       ExplainWrite(status, reinterpret_cast<const uint8_t*>(message.data()),
                                    reinterpret_cast<const uint8_t*>(message.data()) + sizeof header, paramsLen));
                continue;
            }
            if (o.pretty) {
                AppendIndented(out, text);
            } else {
                out.append(text, size_t(len - 1));
            }
            out += '\n';
            FreeMemory(text);
            output.Flush();
        }
    }
    return output.Finish(refused ? kExitRefused : kExitOk);
}

}  // namespace velmora::cli
