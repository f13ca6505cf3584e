// Diagnostics in words: what a refused document or message got wrong, and
// what reading took leniently, from the reason the one conversion recorded
// (its kind, the verdict of the dispatch and the header values it judged).
#include <cctype>
#include <cjson/cJSON.h>

#include "cli.h"
#include "describe.h"

namespace velmora::cli {

namespace {

// Whether the verdict judged the header field `key`: a value the header
// reader could not take there is then the cause of the refusal.
bool Judged(Verdict verdict, const char* key) {
    switch (verdict) {
        case Verdict::BadType: return SameKey(key, "Type");
        case Verdict::NoCommand: return SameKey(key, "Cmd");
        case Verdict::NotListed:
        case Verdict::Refused: return SameKey(key, "Cmd") || SameKey(key, "Type");
        case Verdict::BadVersion: return SameKey(key, "Version");
        case Verdict::Served: break;
    }
    return false;
}

// A refusal of the dispatch in words, after its verdict.
std::string VerdictWords(const Reason& why, Side side) {
    switch (why.verdict) {
        case Verdict::BadVersion:
            return "Version " + std::to_string(why.version) + " is not the protocol version " +
                   std::to_string(ProtocolVersion);
        case Verdict::BadType: return "message type " + std::to_string(why.type) + " is not 0, 1 or 2";
        case Verdict::NoCommand: return "there is no command " + describe::Hex(why.cmd);
        case Verdict::NotListed:
        case Verdict::Refused:
        case Verdict::Served: break;
    }
    return std::string(describe::SideName(side)) + " does not serve command " + describe::Hex(why.cmd) + " " +
           describe::TypeName(why.type);
}

// A refusal in words, after the reason of the conversion itself.
std::string Why(int32_t status, const Reason& why, Side side, const uint8_t* header = nullptr) {
    switch (status) {
        case StatusNoMemory: return why.cause == Cause::TooLarge ? words::kTooLarge : words::kNoMemory;
        case StatusInvalidArgument: return "the library refused the arguments";
        default: break;
    }
    switch (why.cause) {
        case Cause::Verdict: {
            const Lenient& l = why.lenient;
            if (l.header && l.what == Leniency::Kind && Judged(why.verdict, l.key)) {
                // "Cmd":"4099" is read as 0: the mistake is its kind, not the command.
                return std::string("Header.") + l.key + " is " + words::JsonKind(l.given) +
                       " where a number is needed (read as 0): " + VerdictWords(why, side);
            }
            return VerdictWords(why, side);
        }
        case Cause::NotJson: return words::kNotJson;
        case Cause::Absent:
            if (why.key && !why.object && SameKey(why.key, "Header")) return words::kNoHeader;
            break;
        case Cause::TooFewBytes:
        case Cause::NotAString:
        case Cause::TooLarge:
        case Cause::None: break;
    }
    if (status == StatusFailed && header) {
        const ByteView h{header, kHeaderSize};
        return "the writer of command " + describe::Hex(h.I32(offsetof(MessageHeader, Cmd))) + " " +
               describe::TypeName(h.I32(offsetof(MessageHeader, Type))) + " refused the parameter bytes" +
               (why.text ? std::string(": ") + why.text : std::string());
    }
    return "refused";
}

}  // namespace

std::string OtherInput(const std::string& text) {
    const auto le32 = [&](size_t at) {
        uint32_t v = 0;
        for (size_t i = 4; i-- > 0;) v = v << 8 | static_cast<unsigned char>(text[at + i]);
        return v;
    };
    // A block starts with the protocol version; a framed one after its length.
    if (text.size() >= 8 && (le32(0) == uint32_t(ProtocolVersion) || le32(4) == uint32_t(ProtocolVersion)))
        return "this is a binary message: encode reads it";
    // Hex text: pairs of hex digits and white space alone on the first line, as decode --format hex-plain writes them.
    size_t digits = 0, i = 0;
    for (; i < text.size() && text[i] != '\n'; ++i) {
        const char c = text[i];
        if (isxdigit(static_cast<unsigned char>(c))) {
            ++digits;
        } else if (c != ' ' && c != '\t' && c != '\r') {
            return std::string();
        }
    }
    if (digits >= 8 && digits % 2 == 0) return "this is hex text: encode --hex reads it";
    return std::string();
}

std::string ExplainRead(int32_t status, const std::string& text, uint64_t line, const Reason& why) {
    // Neither is the document's fault, and a second parse could not say so.
    if (status == StatusNoMemory) {
        return "out of memory: the library could not hold the " + std::to_string(text.size()) +
               "-byte document and its block";
    }
    if (status == StatusInvalidArgument && text.size() > kMaxDocument) {
        return "the document has " + std::to_string(text.size()) + " bytes, more than the " +
               std::to_string(kMaxDocument) + " the library takes";
    }
    // Text of another kind: no JSON, or a first value that is no object (hex text starts with a number).
    if (why.cause == Cause::NotJson || (why.cause == Cause::Absent && text.find_first_not_of(" \t\r\n") < text.size() &&
                                        text[text.find_first_not_of(" \t\r\n")] != '{')) {
        std::string other = OtherInput(text);
        if (!other.empty()) return other;
    }
    if (why.cause == Cause::NotJson) {
        // Line and column of the first byte the parser could not take.
        const size_t at = why.at;
        if (text.find_first_not_of(" \t\r\n", at) == std::string::npos) return words::kUnfinished;
        if (words::NestingAt(text.data(), text.size(), at) >= CJSON_NESTING_LIMIT)
            return words::TooDeep(CJSON_NESTING_LIMIT);
        uint64_t column = 1;
        for (size_t i = 0; i < at && i < text.size(); ++i) {
            if (text[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        return words::ParserStops(line, column);
    }
    return Why(status, why, Side::Read);
}

std::string ExplainWrite(int32_t status, const uint8_t* header, const Reason& why) {
    return Why(status, why, Side::Write, header);
}

std::string LenientHint(const Reason& why) {
    const Lenient& l = why.lenient;
    if (l.count == 0) return std::string();
    const std::string key = l.key[0] ? std::string(l.header ? "Header." : "") + l.key : std::string("a member");
    std::string what;
    switch (l.what) {
        case Leniency::Kind:
        case Leniency::Shape:
            what = key + " is " + words::JsonKind(l.given) + " where the reader takes " + words::JsonKind(l.wanted);
            break;
        case Leniency::Narrowed: what = key + ": a number changed to fit its field"; break;
        case Leniency::Cut: what = key + ": cut at its field's width or length"; break;
        case Leniency::Beyond: what = key + ": entries beyond the most it holds, not read"; break;
        case Leniency::None: break;
    }
    if (l.count > 1) what += " (and " + std::to_string(l.count - 1) + " more)";
    return "read leniently: " + what + "; velmora lint names every change";
}

}  // namespace velmora::cli
