// velmora encode: one binary message per input (the 96-byte MessageHeader
// and the parameter bytes, as Deserialize returns them), through Serialize.
#include <cerrno>
#include <cstring>
#include <string_view>
#include <sys/stat.h>

#include "cli.h"
#include "describe.h"
#include "pieces.h"

namespace velmora::cli {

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

PieceRefusal CheckPiece(const InputMessage& piece, bool framed, bool hex) {
    if (!piece.error.empty()) return {hex ? StatusBadDocument : StatusOk, piece.error};
    const std::string& message = piece.bytes;
    // JSON text given to encode: said as what it is, not as bytes that hold no message.
    const size_t first = message.find_first_not_of(" \t\r\n");
    if (first != std::string::npos && message[first] == '{' &&
        (framed || message.size() < 8 || Le32(message, 0) != uint32_t(ProtocolVersion))) {
        return {StatusOk, "this is JSON text: decode reads it"};
    }
    if (message.size() < sizeof(MessageHeader) || message.size() - sizeof(MessageHeader) > size_t(INT32_MAX)) {
        return {StatusInvalidArgument,
                std::to_string(message.size()) + " bytes; a message is the 96-byte MessageHeader and its parameters"};
    }
    // The header as the library takes it, aligned whatever the input.
    MessageHeader header;
    memcpy(&header, message.data(), sizeof header);
    std::string division = Division(header, message.size() - sizeof header);
    const size_t second = framed || hex ? std::string::npos : SecondHeader(message);
    if (division.empty() && second != std::string::npos) {
        division = "the bytes at offset " + std::to_string(second) + " start like a second message";
    }
    if (!division.empty()) {
        return {StatusOk,
                division + (framed || hex ? "" : "; several messages in one stream need the framed form (velmora(1))")};
    }
    return {};
}

bool ReadBlocks(const std::vector<std::string>& files, bool hex, Output& output, const BlockSink& take, bool* unread) {
    const std::vector<std::string> inputs = files.empty() ? std::vector<std::string>{"-"} : files;
    bool refused = false;
    // Each message's inspection: its one Serialize, the header and the text.
    inspect::Options options;
    options.findings = options.places = options.fields = false;
    inspect::Inspector inspector(options);
    inspect::Report r;
    for (const std::string& file : inputs) {
        if (output.failed()) break;
        const char* name = DisplayName(file);
        FILE* in = file == "-" ? stdin : fopen(file.c_str(), "rb");
        if (!in) {
            InputError(name, strerror(errno));
            refused = true;
            if (unread) *unread = true;
            continue;
        }
        struct stat st {};
        const bool known = fstat(fileno(in), &st) == 0;
        if (known && S_ISDIR(st.st_mode)) {
            InputError(name, strerror(EISDIR));
            refused = true;
            if (unread) *unread = true;
            if (in != stdin) fclose(in);
            continue;
        }
        // A pipe or a terminal gets each message's output as soon as the message is in.
        const bool live = !(known && S_ISREG(st.st_mode));
        MessageReader reader(in, hex, LineLimit());
        uint64_t messages = 0;
        InputMessage piece;
        while (!output.failed() && reader.Next(piece)) {
            ++messages;
            const bool framed = reader.framed();
            // Hex text is placed by its line, a framed block by its number.
            const BlockPlace block{name, piece.line, framed, messages};
            const std::string where = std::string(name) + (framed ? ": block " : ":") + std::to_string(piece.line);
            auto refuse = [&](int32_t status, const std::string& why) {
                refused = true;
                output.Flush(true);
                if (status == StatusOk) {
                    Diagnostic(where + ": " + why);
                } else {
                    Diagnostic(where + ": " + StatusName(status) + " (" + std::to_string(status) + "): " + why);
                }
                take.refused(block, status);
            };
            if (const PieceRefusal no = CheckPiece(piece, framed, hex); no.refused()) {
                refuse(no.status, no.words);
                continue;
            }
            // The report carries the message's place: its line, or the
            // number of a framed block, and its number in the input.
            inspect::Source source;
            source.file = name;
            source.line = piece.line;
            source.number = messages;
            const std::string& message = piece.bytes;
            inspector.Block(r, reinterpret_cast<const uint8_t*>(message.data()), message.size(), source);
            if (!r.accepted()) {
                refuse(r.status, ExplainWrite(r.status, r.block.data(), r.why));
                continue;
            }
            take.written(block, r);
            output.Flush(live);
        }
        if (reader.failed() || !messages) {
            refused = true;
            if (unread) *unread = true;
        }
        if (reader.failed()) {
            InputError(name, strerror(errno));
        } else if (!messages) {
            output.Flush(true);
            Diagnostic(std::string("no message in ") + name);
        }
        if (in != stdin) fclose(in);
    }
    return refused;
}

int Encode(const EncodeOptions& o) {
    Output output;
    std::string& out = output.buffer();
    struct Print final : BlockSink {
        std::string& out;
        bool pretty;
        Print(std::string& o, bool p) : out(o), pretty(p) {}
        void written(const BlockPlace&, const inspect::Report& r) const override {
            if (pretty) {
                AppendIndented(out, r.canonical.c_str());
            } else {
                out.append(r.canonical);
            }
            out += '\n';
        }
    } print(out, o.pretty);
    const bool refused = ReadBlocks(o.files, o.hex, output, print);
    return output.Finish(refused ? kExitRefused : kExitOk);
}

}  // namespace velmora::cli
