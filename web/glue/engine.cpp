// The engine of the web page. The page hands over the bytes of one input
// (into the module's heap, no file in between); the program's own readers
// cut it into messages (tools/cli/reader.cpp for JSON documents, pieces.cpp
// for hex paragraphs, framed streams and raw blocks), and each message is
// inspected once (tools/inspect) into one row of the index. One message's
// whole report, the summary, the downloads and the reference are written on
// demand from the same library code the program prints with. Nothing here
// runs the program or reads its printed words: every answer is written from
// reports and rows, by the writers below (docs/web-answer.md, schema 1).
#include <algorithm>
#include <cjson/cJSON.h>
#include <cstring>
#include <emscripten/emscripten.h>
#include <exception>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "cli.h"
#include "describe.h"
#include "inspect/words.h"

// Numbers that are integers of up to 15 digits, as documents mostly hold,
// are read without the C library's general path, which works in software
// 128-bit floating point on this target (linked with --wrap=strtod). Such an
// integer is a double exactly, so the result is the one strtod gives;
// anything else (fractions, exponents, longer numbers) goes to strtod.
extern "C" double __real_strtod(const char* text, char** end);
extern "C" double __wrap_strtod(const char* text, char** end) {
    const char* p = text;
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+') ++p;
    const char* digits = p;
    int64_t value = 0;
    while (*p >= '0' && *p <= '9' && p - digits < 16) value = value * 10 + (*p++ - '0');
    const char c = *p;
    const bool plain = p > digits && p - digits <= 15 && !(c >= '0' && c <= '9') && c != '.' && c != 'e' && c != 'E' &&
                       c != 'x' && c != 'X' && c != 'p' && c != 'P';
    if (!plain) return __real_strtod(text, end);
    if (end) *end = const_cast<char*>(p);
    const double v = double(value);
    return negative ? -v : v;
}

namespace {

using namespace velmora;
using namespace velmora::cli;

constexpr int kSchema = 1;

// --- Writing JSON ---------------------------------------------------------------------

void Text(std::string& out, std::string_view s) { AppendJsonText(out, s.data(), s.size()); }

void Key(std::string& out, const char* key) {
    out += '"';
    out += key;
    out += "\":";
}

void Number(std::string& out, uint64_t v) { out += std::to_string(v); }
void Signed(std::string& out, int64_t v) { out += std::to_string(v); }
void Bool(std::string& out, bool v) { out += v ? "true" : "false"; }

// A member after an object's first: ,"key":value.
void Next(std::string& out, const char* key) {
    out += ",\"";
    out += key;
    out += "\":";
}
void NumberMember(std::string& out, const char* key, uint64_t v) {
    Next(out, key);
    Number(out, v);
}
void SignedMember(std::string& out, const char* key, int64_t v) {
    Next(out, key);
    Signed(out, v);
}
void BoolMember(std::string& out, const char* key, bool v) {
    Next(out, key);
    Bool(out, v);
}
void TextMember(std::string& out, const char* key, std::string_view v) {
    Next(out, key);
    Text(out, v);
}

// A line, column or offset that 0 means none of: the number, or null.
void NumberOrNull(std::string& out, bool has, uint64_t v) {
    if (has) {
        Number(out, v);
    } else {
        out += "null";
    }
}

void SpanJson(std::string& out, const inspect::Span& s) {
    if (!s.known()) {
        out += "null";
        return;
    }
    out += "{\"line\":";
    Number(out, s.line);
    NumberMember(out, "column", s.column);
    NumberMember(out, "begin", s.begin);
    NumberMember(out, "end", s.end);
    out += '}';
}

std::string Hex(const uint8_t* p, size_t n) {
    static const char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(n * 3);
    for (size_t i = 0; i < n; ++i) {
        if (i) out += ' ';
        out += kHex[p[i] >> 4];
        out += kHex[p[i] & 15];
    }
    return out;
}

// --- Examples of the expected input -------------------------------------------------

// The command the examples show when an input names none of its own.
constexpr int32_t kExampleCmd = 0x1003;

// The example of a command and type the reader serves; "" when it serves none.
std::string ExampleJson(int32_t cmd, int32_t type) {
    if (describe::Find(cmd, type, describe::Side::Read)) return describe::ExampleDocument(cmd, type);
    return std::string();
}

// The example document as the block it reads as, in hex; "" when there is none.
std::string ExampleHex(int32_t cmd, int32_t type) {
    const std::string doc = ExampleJson(cmd, type);
    if (doc.empty()) return std::string();
    int32_t size = 0, status = 0;
    const cli::Block block = DeserializeText(doc, &size, &status);
    if (!block) return std::string();
    std::string out = "# one message a paragraph, 16 bytes a line\n";
    const auto* p = static_cast<const uint8_t*>(block.get());
    for (int32_t i = 0; i < size; i += 16) out += Hex(p + i, size_t(std::min<int32_t>(16, size - i))) + "\n";
    return out;
}

// The example beside an error: one of the message's own command and type
// when its header names them, else a sample of the input's kind; `none` says
// what stands instead when the message's pair has no example.
struct Fit {
    std::string example, none;
};

class Examples {
public:
    const Fit& For(bool known, int32_t cmd, int32_t type, bool hex) {
        if (!known) {
            cmd = kExampleCmd;
            type = 0;
        }
        const auto key = std::make_tuple(known, cmd, type, hex);
        auto it = made_.find(key);
        if (it != made_.end()) return it->second;
        Fit fit;
        fit.example = hex ? ExampleHex(cmd, type) : ExampleJson(cmd, type);
        if (fit.example.empty()) {
            char code[16];
            snprintf(code, sizeof code, "0x%04X", unsigned(cmd));
            const char* name = type >= 0 && type <= 2 ? describe::TypeName(type) : nullptr;
            fit.none = std::string("there is no example of command ") + code +
                       (name ? std::string(" ") + name : " of type " + std::to_string(type));
        }
        return made_.emplace(key, std::move(fit)).first->second;
    }

private:
    std::map<std::tuple<bool, int32_t, int32_t, bool>, Fit> made_;
};

// --- The input and its index ----------------------------------------------------------

enum class Format { Empty, Json, Hex, Framed, Raw };

const char* FormatName(Format f) {
    switch (f) {
        case Format::Empty: return "empty";
        case Format::Json: return "json";
        case Format::Hex: return "hex";
        case Format::Framed: return "framed";
        case Format::Raw: return "raw";
    }
    return "";
}

// How the list names a message's place: by its (first) line in text, by
// its number in a binary input.
const char* UnitName(Format f) { return f == Format::Json || f == Format::Hex ? "line" : "block"; }

bool Blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

// Which reader takes the input: JSON documents when the first character
// that is not blank is "{", or the one after it (one stray byte before the
// first document leaves the input JSON: that line alone is refused); other
// text (no control character but blanks) is hex paragraphs; bytes are
// binary (framed when it starts like a framed stream, else one raw block;
// every message starts with the protocol version, which holds zero bytes).
Format Detect(const std::string& content) {
    size_t first = content.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;  // a byte-order mark
    while (first < content.size() && Blank(content[first])) ++first;
    if (first == content.size()) return Format::Empty;
    if (content[first] == '{') return Format::Json;
    size_t next = first + 1;
    while (next < content.size() && Blank(content[next])) ++next;
    if (next < content.size() && content[next] == '{') return Format::Json;
    for (const char c : content) {
        const auto u = static_cast<unsigned char>(c);
        if ((u < 0x20 && !Blank(c)) || u == 0x7F) return Framed(content) ? Format::Framed : Format::Raw;
    }
    return Format::Hex;
}

// A row's status for bytes that are no message (stats counts them under
// StatusOk, "not a message").
constexpr int32_t kNoMessage = -1;

// The input the page holds, and one row per message in input order, as
// columns the page reads as typed arrays.
struct Held {
    std::string input;
    std::string name = "input";
    Format format = Format::Empty;
    std::vector<double> offset, seq;
    std::vector<uint32_t> length, line, column, number, findings;
    std::vector<int32_t> cmd, status;
    std::vector<int8_t> type;
    std::vector<size_t> at;               // where the message's bytes start: in `input`, or for hex in `blocks`
    std::string blocks;                   // the bytes of hex paragraphs, one after another
    std::vector<std::string> forms;       // how hex paragraphs wrote their bytes, in the order first met
    std::map<size_t, std::string> words;  // the reason of each refused block, by row
    uint64_t skipped = 0;                 // documents too long to read
    uint64_t parses = 0, deserializes = 0, serializes = 0;
    std::string errors;        // the input's errors, a JSON array's members
    size_t errorCount = 0;     // errors found
    size_t errorsOmitted = 0;  // of them, past the most an answer lists

    size_t count() const { return offset.size(); }
    bool json() const { return format == Format::Json; }
    // The text of document i with a newline after it, NUL-terminated.
    void TextInto(size_t i, std::string& text) const {
        text.assign(input, at[i], length[i]);
        if (text.empty() || text.back() != '\n') text += '\n';
    }
    std::string TextOf(size_t i) const {
        std::string text;
        TextInto(i, text);
        return text;
    }
    const uint8_t* BlockOf(size_t i) const {
        const std::string& from = format == Format::Hex ? blocks : input;
        return reinterpret_cast<const uint8_t*>(from.data()) + std::min(at[i], from.size());
    }
    size_t BlockSize(size_t i) const {
        const std::string& from = format == Format::Hex ? blocks : input;
        return std::min<size_t>(length[i], from.size() - std::min(at[i], from.size()));
    }
    // The place of message i as the program names it.
    Place PlaceOf(size_t i) const {
        Place at{name.c_str(), json() || format == Format::Hex ? line[i] : number[i], column[i]};
        at.offset = uint64_t(offset[i]);
        at.number = number[i];
        return at;
    }
    inspect::Source SourceOf(size_t i) const { return cli::SourceOf(PlaceOf(i)); }
};

Held held;
Examples examples;

// The header fields a block cut inside its header still holds.
constexpr uint32_t kTypeEnd = offsetof(MessageHeader, Type) + 4;
constexpr uint32_t kCmdEnd = offsetof(MessageHeader, Cmd) + 4;
constexpr uint32_t kSeqEnd = offsetof(MessageHeader, SeqNo) + 4;

void Row(double offset, uint32_t length, uint64_t line, uint64_t column, uint64_t number, const inspect::Report& r,
         int32_t status) {
    held.parses += r.work.parses;
    held.deserializes += r.work.deserializes;
    held.serializes += r.work.serializes;
    held.offset.push_back(offset);
    held.length.push_back(length);
    held.line.push_back(uint32_t(line));
    held.column.push_back(uint32_t(column));
    held.number.push_back(uint32_t(number));
    held.cmd.push_back(r.headerBytes >= kCmdEnd ? r.head.Cmd : -1);
    held.type.push_back(r.headerBytes >= kTypeEnd && r.head.Type >= 0 && r.head.Type <= 127 ? int8_t(r.head.Type)
                                                                                            : int8_t(-1));
    held.seq.push_back(r.headerBytes >= kSeqEnd ? double(r.head.SeqNo) : -1);
    held.status.push_back(status);
    held.findings.push_back(uint32_t(r.findings.size()));
}

// The most errors an answer lists: a capture of a million refused messages
// would otherwise send each one's example; the rows say which are refused,
// and each one's report says why.
constexpr size_t kMaxErrors = 10000;

// An error of the input: the message it concerns (or none), its place in the
// user's terms and the words.
void AddError(int64_t message, const char* unit, uint64_t number, uint64_t line, uint64_t column, bool hasOffset,
              uint64_t offset, const std::string& what, const Fit& fit) {
    std::string& out = held.errors;
    if (++held.errorCount > kMaxErrors) {
        ++held.errorsOmitted;
        return;
    }
    if (held.errorCount > 1) out += ',';
    out += "{\"message\":";
    if (message >= 0) {
        Signed(out, message);
    } else {
        out += "null";
    }
    Next(out, "unit");
    if (unit) {
        Text(out, unit);
    } else {
        out += "null";
    }
    Next(out, "number");
    NumberOrNull(out, number, number);
    Next(out, "line");
    NumberOrNull(out, line, line);
    Next(out, "column");
    NumberOrNull(out, column, column);
    Next(out, "offset");
    NumberOrNull(out, hasOffset, offset);
    TextMember(out, "what", what);
    TextMember(out, "example", fit.example);
    if (!fit.none.empty()) {
        TextMember(out, "noExample", fit.none);
    }
    out += '}';
}

std::string StatusWords(int32_t status, const std::string& words) {
    if (status == StatusOk || status == kNoMessage) return words;
    return StatusName(status) + " (" + std::to_string(status) + "): " + words;
}

inspect::Options IndexOptions(bool findings) {
    inspect::Options o;
    o.fields = o.places = false;
    o.findings = findings;
    o.canonical = findings;
    return o;
}

void OpenJson(bool findings) {
    inspect::Inspector inspector(IndexOptions(findings));
    const Fit& sample = examples.For(false, 0, 0, false);
    DocumentReader reader(held.input.data(), held.input.size(), held.name.c_str(), [&](const ReaderNote& n) {
        AddError(-1, n.line ? "line" : nullptr, n.line, n.line, n.column, false, 0, n.what, sample);
    });
    std::string text;
    Place at{};
    while (reader.Next(text, at)) {
        // The document's bytes in the input: the reader ends a document that
        // shares its line with a newline of its own.
        size_t length = text.size();
        if (length && text.back() == '\n' &&
            (at.offset + length > held.input.size() || held.input[size_t(at.offset) + length - 1] != '\n')) {
            --length;
        }
        const inspect::Report r = inspector.Text(text.c_str(), text.size(), SourceOf(at));
        const size_t i = held.count();
        held.at.push_back(size_t(at.offset));
        Row(double(at.offset), uint32_t(length), at.line, at.column, at.line, r, r.status);
        if (!r.accepted()) {
            const Place p = RefusalPlace(at, text, r.why);
            AddError(int64_t(i), "line", at.line, p.line, p.column, true, at.offset,
                     StatusWords(r.status, ExplainRead(r.status, text, at.line, r.why)),
                     examples.For(r.header, r.head.Cmd, r.head.Type, false));
        }
    }
    held.skipped = reader.skipped();
}

void OpenBlocks() {
    const bool hex = held.format == Format::Hex, framed = held.format == Format::Framed;
    const std::vector<InputMessage> pieces = hex      ? HexPieces(held.input)
                                             : framed ? FramePieces(held.input)
                                                      : std::vector<InputMessage>{{held.input, 1, std::string()}};
    if (pieces.empty()) {
        AddError(-1, nullptr, 0, 0, 0, false, 0, "no message in " + held.name, examples.For(false, 0, 0, true));
        return;
    }
    std::vector<size_t> starts;  // of hex text's lines
    if (hex) {
        starts.push_back(0);
        for (size_t i = 0; i < held.input.size(); ++i)
            if (held.input[i] == '\n') starts.push_back(i + 1);
    }
    inspect::Inspector inspector(IndexOptions(false));
    size_t offset = framed ? 4 : 0;
    for (size_t k = 0; k < pieces.size(); ++k) {
        const InputMessage& p = pieces[k];
        const size_t i = held.count();
        const uint64_t number = p.line;  // the line of a hex paragraph, the number of a block
        const uint64_t line = hex ? p.line : 0;
        const size_t at = hex ? starts[std::min<size_t>(size_t(p.line ? p.line - 1 : 0), starts.size() - 1)] : offset;
        if (hex) {
            held.at.push_back(held.blocks.size());
            held.blocks += p.bytes;
            const std::string form = TextFormName(p.form);
            if (std::find(held.forms.begin(), held.forms.end(), form) == held.forms.end()) held.forms.push_back(form);
        } else {
            held.at.push_back(offset);
        }
        const auto* bytes = reinterpret_cast<const uint8_t*>(p.bytes.data());
        const PieceRefusal no = CheckPiece(p, framed, hex);
        inspect::Report r;
        int32_t status = StatusOk;
        std::string words;
        if (no.refused()) {
            status = no.status == StatusOk ? kNoMessage : no.status;
            words = no.words;
            if (p.bytes.size() >= kHeaderSize) {
                r.header = true;
                r.headerBytes = kHeaderSize;
                memcpy(&r.head, bytes, sizeof r.head);
            } else if (no.status == StatusInvalidArgument) {
                // Too short for a message: its header as far as it goes.
                r.headerBytes = uint32_t(p.bytes.size());
                memcpy(&r.head, bytes, p.bytes.size());
            }
        } else {
            r = inspector.Block(bytes, p.bytes.size(), inspect::Source{held.name, line ? line : 1, 1, at, k + 1});
            status = r.status;
            if (!r.accepted()) words = ExplainWrite(r.status, bytes, r.why);
        }
        Row(double(at), uint32_t(p.bytes.size()), line, 0, number, r, status);
        if (status != StatusOk) {
            held.words[i] = words;
            AddError(int64_t(i), hex ? "line" : "block", number, line, 0, !hex, at, StatusWords(status, words),
                     examples.For(r.header, r.head.Cmd, r.head.Type, true));
        }
        offset += p.bytes.size() + 4;
    }
}

// The pairs the rows name, with their member: the list's words for them.
void AppendMembers(std::string& out) {
    std::set<std::pair<int32_t, int32_t>> pairs;
    for (size_t i = 0; i < held.count(); ++i)
        if (held.type[i] >= 0) pairs.insert({held.cmd[i], held.type[i]});
    out += '[';
    bool first = true;
    for (const auto& [cmd, type] : pairs) {
        const Codec* codec = describe::Find(cmd, type, held.json() ? describe::Side::Read : describe::Side::Write);
        if (!codec) continue;
        if (!first) out += ',';
        first = false;
        out += "{\"cmd\":";
        Signed(out, cmd);
        SignedMember(out, "type", type);
        TextMember(out, "member", describe::MemberName(*codec));
        out += '}';
    }
    out += ']';
}

std::string Open(const std::string& name, bool findings) {
    held.name = name.empty() ? "input" : name;
    held.format = Detect(held.input);
    if (held.format == Format::Empty) {
        AddError(-1, nullptr, 0, 0, 0, false, 0, "no document in " + held.name, examples.For(false, 0, 0, false));
    } else if (held.json()) {
        OpenJson(findings);
    } else {
        OpenBlocks();
    }
    std::string out = "{\"schema\":";
    Number(out, kSchema);
    TextMember(out, "format", FormatName(held.format));
    TextMember(out, "unit", UnitName(held.format));
    TextMember(out, "name", held.name);
    NumberMember(out, "count", held.count());
    NumberMember(out, "skipped", held.skipped);
    // The engine's work for the index (the inspection's own count).
    out += ",\"work\":{\"parses\":";
    Number(out, held.parses);
    NumberMember(out, "deserializes", held.deserializes);
    NumberMember(out, "serializes", held.serializes);
    out += "},\"findingsCounted\":";
    Bool(out, findings && held.json());
    out += ",\"forms\":[";
    for (const std::string& f : held.forms) {
        if (out.back() != '[') out += ',';
        Text(out, f);
    }
    out += "],\"members\":";
    AppendMembers(out);
    NumberMember(out, "errorsOmitted", held.errorsOmitted);
    out += ",\"errors\":[";
    out += held.errors;
    out += "]}";
    return out;
}

// --- One message's report -----------------------------------------------------------

// The bytes of the last report, masked ones zero.
std::vector<uint8_t> reportBytes;

// The record a finding without a field lies in: the fields' record whose
// path its path starts with, ignoring letter case (the longest), or -1.
int64_t RecordOf(const inspect::Report& r, const inspect::Finding& f) {
    auto lower = [](std::string s) {
        for (char& c : s) c = c >= 'A' && c <= 'Z' ? char(c | 0x20) : c;
        return s;
    };
    const std::string path = lower(f.path);
    int64_t best = -1;
    size_t bestLength = 0;
    for (const inspect::FieldReport& field : r.fields) {
        if (field.ref.header || field.ref.reserved) continue;
        const std::string& p = field.slot.path;
        const size_t dot = p.rfind('.');
        if (dot == std::string::npos) continue;
        const std::string group = lower(p.substr(0, dot));
        const bool within = path.size() > group.size() ? path.compare(0, group.size(), group) == 0 &&
                                                             (path[group.size()] == '.' || path[group.size()] == '[')
                                                       : path == group;
        if (within && group.size() >= bestLength) {
            best = field.ref.record;
            bestLength = group.size();
        }
    }
    return best;
}

void AppendField(std::string& out, const inspect::FieldReport& f, const uint8_t* block, bool show) {
    const describe::SlotRef& s = f.ref;
    const bool masked = MaskedSlot(s, block, show);
    out += "{\"path\":";
    Text(out, f.slot.path);
    Next(out, "key");
    if (s.key) {
        Text(out, s.key);
    } else {
        out += "null";
    }
    std::string record;
    if (s.header) {
        record = "Header";
    } else {
        AppendRecordName(record, s);
    }
    TextMember(out, "recordName", record);
    Next(out, "member");
    std::string member = s.object ? s.object : "";
    if (s.entries) member += (member.empty() ? "" : ".") + std::string(s.entries);
    Text(out, s.header ? "Header" : member);
    Next(out, "entry");
    NumberOrNull(out, s.entries != nullptr, s.index);
    NumberMember(out, "record", s.record);
    NumberMember(out, "offset", s.offset);
    NumberMember(out, "size", s.width);
    TextMember(out, "kind", DecodedKind(s));
    BoolMember(out, "header", s.header);
    BoolMember(out, "reserved", s.reserved);
    BoolMember(out, "copy", s.copy);
    BoolMember(out, "secret", f.secret);
    BoolMember(out, "masked", masked);
    BoolMember(out, "present", f.present);
    TextMember(out, "read", f.read);
    Next(out, "written");
    if (f.present) {
        Text(out, f.written);
    } else {
        out += "null";
    }
    Next(out, "keySpan");
    SpanJson(out, f.key);
    Next(out, "valueSpan");
    SpanJson(out, f.value);
    Next(out, "value");
    AppendDecodedValue(out, s, block, show);
    out += '}';
}

struct Said {
    const char* unit;
    int32_t status;
    std::string reason;
    inspect::Span stop;
    std::string source;
    const Fit* fit = nullptr;
};

std::string WriteReport(const inspect::Report& r, int64_t index, const Said& said, bool show) {
    std::string out = "{\"schema\":";
    Number(out, kSchema);
    Next(out, "index");
    if (index >= 0) {
        Signed(out, index);
    } else {
        out += "null";
    }
    TextMember(out, "input", r.input == inspect::Input::Json ? "json" : "block");
    const inspect::Source& src = r.source;
    out += ",\"place\":{\"unit\":";
    Text(out, said.unit);
    const bool text = std::string_view(said.unit) == "line";
    NumberMember(out, "number", text ? src.line : src.number);
    NumberMember(out, "ordinal", src.number);
    Next(out, "line");
    NumberOrNull(out, text, src.line);
    Next(out, "column");
    NumberOrNull(out, r.input == inspect::Input::Json, src.column);
    NumberMember(out, "offset", src.offset);
    out += "},\"status\":{\"code\":";
    Signed(out, said.status == kNoMessage ? StatusOk : said.status);
    TextMember(out, "name", said.status == kNoMessage ? "not a message" : StatusName(said.status).c_str());
    out += "},\"accepted\":";
    Bool(out, said.status == StatusOk);
    TextMember(out, "reason", said.reason);
    Next(out, "stop");
    SpanJson(out, said.stop);
    // The header as far as it reads: the block's, or a refused document's
    // as the engine's header reader takes it.
    const uint8_t* block = r.block.size() >= kHeaderSize ? r.block.data() : reinterpret_cast<const uint8_t*>(&r.head);
    Next(out, "cmd");
    if (r.headerBytes >= kCmdEnd) {
        out += '"' + describe::Hex(r.head.Cmd) + '"';
    } else {
        out += "null";
    }
    Next(out, "type");
    if (r.headerBytes >= kTypeEnd && r.head.Type >= 0 && r.head.Type <= 2) {
        Text(out, describe::TypeName(r.head.Type));
    } else {
        out += "null";
    }
    TextMember(out, "member", r.codec ? describe::MemberName(*r.codec) : "");
    NumberMember(out, "size", r.block.size());
    out += ",\"fields\":[";
    for (size_t k = 0; k < r.fields.size(); ++k) {
        if (k) out += ',';
        AppendField(out, r.fields[k], r.fields[k].ref.header ? block : r.block.data(), show);
    }
    out += "],\"findings\":[";
    for (size_t k = 0; k < r.findings.size(); ++k) {
        const inspect::Finding& f = r.findings[k];
        if (k) out += ',';
        const bool values = f.kind != inspect::FindingKind::NoWriteBack;
        out += "{\"kind\":";
        Text(out, inspect::FindingKindName(f.kind));
        Next(out, "field");
        if (f.field >= 0) {
            Signed(out, f.field);
        } else {
            out += "null";
        }
        Next(out, "record");
        const int64_t record = f.field >= 0 ? -1 : RecordOf(r, f);
        if (record >= 0) {
            Signed(out, record);
        } else {
            out += "null";
        }
        TextMember(out, "path", f.path);
        Next(out, "place");
        SpanJson(out, f.place);
        TextMember(out, "before", values ? inspect::ShownWords(f.before) : std::string());
        TextMember(out, "after", values ? inspect::ShownWords(f.after) : std::string());
        const std::string line = FindingText(r, f);
        TextMember(out, "words",
                   values ? inspect::FindingWords(f) : line.substr(std::min(line.size(), f.path.size() + 2)));
        TextMember(out, "text", line);
        Next(out, "fix");
        if (f.fix.known()) {
            out += "{\"part\":";
            Text(out, f.fix.part == inspect::Fix::Part::Key ? "key" : "value");
            NumberMember(out, "begin", f.fix.span.begin);
            NumberMember(out, "end", f.fix.span.end);
            TextMember(out, "text", f.fix.text);
            out += '}';
        } else {
            out += "null";
        }
        out += '}';
    }
    // A refused block: the bytes of the header it holds, and the field
    // where it stops matching its layout.
    out += "],\"headerBytes\":";
    Number(out, r.headerBytes);
    Next(out, "fault");
    if (r.fault.what == inspect::Fault::What::None) {
        out += "null";
    } else {
        out += "{\"what\":";
        Text(out, r.fault.what == inspect::Fault::What::Cut ? "cut" : "faulty");
        TextMember(out, "path", r.fault.slot.path);
        NumberMember(out, "offset", r.fault.slot.offset);
        NumberMember(out, "size", r.fault.slot.width);
        Next(out, "field");
        if (r.fault.field >= 0) {
            Signed(out, r.fault.field);
        } else {
            out += "null";
        }
        out += '}';
    }
    out += ",\"notes\":[";
    if (r.accepted() && r.input == inspect::Input::Json) {
        const std::vector<std::string> notes = ReadNotes(r.why);
        for (size_t k = 0; k < notes.size(); ++k) {
            if (k) out += ',';
            Text(out, notes[k]);
        }
    }
    out += "],\"canonical\":";
    Text(out, said.status == StatusOk && r.canonicalStatus == StatusOk ? r.canonical : std::string());
    TextMember(out, "source", said.source);
    out += ",\"work\":{\"parses\":";
    Number(out, r.work.parses);
    NumberMember(out, "deserializes", r.work.deserializes);
    NumberMember(out, "serializes", r.work.serializes);
    out += "},\"example\":";
    Text(out, said.fit ? said.fit->example : std::string());
    TextMember(out, "noExample", said.fit ? said.fit->none : std::string());
    out += '}';
    // The block once, as bytes; a masked field's bytes are zero.
    reportBytes.assign(r.block.begin(), r.block.end());
    for (const inspect::FieldReport& f : r.fields) {
        if (!MaskedSlot(f.ref, block, show) || f.ref.offset >= reportBytes.size()) continue;
        std::fill_n(reportBytes.begin() + f.ref.offset,
                    std::min<size_t>(f.ref.width, reportBytes.size() - f.ref.offset), uint8_t{0});
    }
    return out;
}

inspect::Options ReportOptions(bool show) {
    inspect::Options o;
    o.showSecrets = show;
    return o;
}

// The report of a document: inspected whole, with its refusal in words.
std::string ReportText(const std::string& text, const Place& at, int64_t index, bool show) {
    const inspect::Report r = inspect::InspectText(text.c_str(), text.size(), SourceOf(at), ReportOptions(show));
    Said said{"line", r.status, std::string(), {}, text};
    if (!r.accepted()) {
        said.reason = ExplainRead(r.status, text, at.line, r.why);
        if (r.why.cause == Cause::NotJson) said.stop = StopOf(at, text, r.why);
        said.fit = &examples.For(r.header, r.head.Cmd, r.head.Type, false);
    }
    return WriteReport(r, index, said, show);
}

std::string Message(size_t i, bool show) {
    if (i >= held.count()) return "{\"error\":\"no message " + std::to_string(i) + "\"}";
    if (held.json()) return ReportText(held.TextOf(i), held.PlaceOf(i), int64_t(i), show);
    inspect::Options o = ReportOptions(show);
    o.findings = false;
    const inspect::Source source = held.SourceOf(i);
    inspect::Report r = inspect::InspectBlock(held.BlockOf(i), held.BlockSize(i), source, o);
    const auto refusal = held.words.find(i);
    Said said{UnitName(held.format),
              held.status[i],
              refusal == held.words.end() ? std::string() : refusal->second,
              {},
              std::string()};
    if (said.status != StatusOk) {
        said.fit = &examples.For(r.header, r.head.Cmd, r.head.Type, true);
        r.canonical.clear();
    }
    return WriteReport(r, int64_t(i), said, show);
}

// --- The summary, the downloads, the reference ----------------------------------------

// The rows a call covers: the selection (indices, in the order given), or all.
std::vector<uint32_t> selection;
bool selected = false;

template <class Each>
void ForRows(Each each) {
    if (!selected) {
        for (size_t i = 0; i < held.count(); ++i) each(i);
        return;
    }
    for (const uint32_t i : selection)
        if (i < held.count()) each(size_t(i));
}

std::string Stats() {
    StatsSummary summary;
    ForRows([&](size_t i) {
        if (held.status[i] != StatusOk) {
            summary.Refused(held.status[i] == kNoMessage ? StatusOk : held.status[i]);
            return;
        }
        MessageHeader h{};
        h.Cmd = held.cmd[i];
        h.Type = held.type[i];
        h.SeqNo = uint32_t(held.seq[i]);
        const bool framed = held.format == Format::Framed || held.format == Format::Raw;
        summary.Read(h, held.name.c_str(), framed ? held.number[i] : held.line[i], held.column[i], framed);
    });
    if (!selected) summary.Skipped(held.skipped);
    std::string out;
    summary.AppendJson(out);
    while (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
}

std::string output;  // the last download

std::string Convert(const std::string& to, bool show) {
    output.clear();
    const bool raw = to == "raw", hex = to == "hex", decoded = to == "decoded";
    std::string quoted;
    AppendJsonText(quoted, held.name.data(), held.name.size());
    const size_t errorsBefore = held.errorCount, omittedBefore = held.errorsOmitted;
    const std::string before = held.errors;
    held.errors.clear();
    held.errorCount = held.errorsOmitted = 0;
    std::string first;  // raw: a single block is written as it is, several framed
    size_t blocks = 0;
    // What the download takes, about: the decoded form is some four times
    // the input, the others about its size (a string grown by doubling
    // copies itself over and over).
    output.reserve(std::min<size_t>(held.input.size() * (decoded ? 4 : 1) + 4096, size_t{512} << 20));
    std::string doc;
    const Fit none;
    ForRows([&](size_t i) {
        const Place at = held.PlaceOf(i);
        const char* unit = UnitName(held.format);
        const bool text = held.json() || held.format == Format::Hex;
        auto error = [&](const std::string& what) {
            AddError(int64_t(i), unit, held.number[i], text ? held.line[i] : 0, held.column[i], !text,
                     uint64_t(held.offset[i]), what, none);
        };
        cli::Block read{nullptr, FreeMemory};
        int32_t size = 0;
        const uint8_t* block = nullptr;
        if (held.json()) {
            held.TextInto(i, doc);
            int32_t status = StatusOk;
            Reason why;
            read = DeserializeText(doc, &size, &status, &why);
            if (!read) {
                const std::string words = ExplainRead(status, doc, at.line, why);
                if (decoded) AppendRefusedJson(output, quoted, at, doc, status, why, words);
                error(StatusWords(status, words));
                return;
            }
            block = static_cast<const uint8_t*>(read.get());
        } else {
            if (held.status[i] != StatusOk) {
                error(StatusWords(held.status[i], held.words[i]));
                return;
            }
            block = held.BlockOf(i);
            size = int32_t(held.BlockSize(i));
        }
        const size_t n = size_t(size);
        if (raw) {
            const std::string_view data(reinterpret_cast<const char*>(block), n);
            if (blocks == 0) {
                first = data;
            } else {
                if (blocks == 1) AppendFrame(output, first);
                AppendFrame(output, data);
            }
            ++blocks;
            return;
        }
        if (hex) {
            if (blocks++) output += '\n';  // a blank line between messages
            AppendPlainHex(output, block, n, at);
            return;
        }
        // The decoded form of a document is that of its block; JSON text,
        // and the decoded form of a block given, are what Serialize writes.
        if (decoded && held.json()) {
            AppendDecodedJson(output, block, n, at, quoted, show);
            return;
        }
        char* written = nullptr;
        int32_t len = 0;
        Reason why;
        const int32_t status = SerializeMessage(block, n > kHeaderSize ? block + kHeaderSize : nullptr, n - kHeaderSize,
                                                &written, &len, &why);
        if (status != StatusOk) {
            FreeMemory(written);
            error(StatusWords(status, ExplainWrite(status, block, why)));
            return;
        }
        const std::string canonical(written, size_t(len > 0 ? len - 1 : 0));
        FreeMemory(written);
        if (!decoded) {
            output += canonical;
            output += '\n';
            return;
        }
        int32_t back = 0, readStatus = StatusOk;
        const cli::Block again = DeserializeText(canonical + "\n", &back, &readStatus);
        if (again) AppendDecodedJson(output, static_cast<const uint8_t*>(again.get()), size_t(back), at, quoted, show);
    });
    if (raw && blocks == 1) output += first;
    std::string out = "{\"ok\":";
    Bool(out, held.errorCount == 0 && !output.empty());
    TextMember(out, "format", FormatName(held.format));
    NumberMember(out, "errorsOmitted", held.errorsOmitted);
    out += ",\"errors\":[";
    out += held.errors;
    out += "]}";
    held.errors = before;
    held.errorCount = errorsBefore;
    held.errorsOmitted = omittedBefore;
    return out;
}

std::string Reference(const std::string& query) {
    std::string needle = query;
    while (!needle.empty() && Blank(needle.back())) needle.pop_back();
    while (!needle.empty() && Blank(needle.front())) needle.erase(0, 1);
    int32_t code = 0;
    std::string note;
    const bool byCode = !needle.empty() && ReadCommand(needle, code, note);
    cJSON* answer = cJSON_CreateArray();
    for (const Route& r : Routes()) {
        cJSON* command = CommandJson(r);
        const bool match = needle.empty() || (byCode ? r.cmd == code : Mentions(command, needle));
        if (match) {
            cJSON_AddItemToArray(answer, command);
        } else {
            cJSON_Delete(command);
        }
    }
    char* text = cJSON_PrintUnformatted(answer);
    cJSON_Delete(answer);
    std::string out = text ? text : "[]";
    cJSON_free(text);
    return out;
}

// Each answer stays valid until the next call.
std::string answer;

// The answer of `make`, or {"error": what} when it throws (out of memory):
// no exception leaves the module.
template <class Make>
const char* Answer(Make make) {
    try {
        answer = make();
    } catch (const std::exception& e) {
        answer = "{\"error\":";
        Text(answer, e.what());
        answer += '}';
    }
    return answer.c_str();
}

std::string edited;  // the text of the last inspectText

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* velmora_web_version() { return VELMORA_PACKAGE_VERSION; }

// Room for the input's bytes, which the caller writes there before open;
// whatever was held before is dropped.
EMSCRIPTEN_KEEPALIVE char* velmora_web_input(uint32_t size) {
    held = Held{};
    try {
        held.input.resize(size);
    } catch (const std::exception&) {
        return nullptr;
    }
    return held.input.data();
}

EMSCRIPTEN_KEEPALIVE const char* velmora_web_open(const char* name, int findings) {
    return Answer([&] { return Open(name, findings != 0); });
}

// The columns of the index: 0 offset, 1 length, 2 line, 3 column, 4 number,
// 5 cmd, 6 type, 7 seq, 8 status, 9 findings (docs/web-answer.md).
EMSCRIPTEN_KEEPALIVE const void* velmora_web_column(int which) {
    switch (which) {
        case 0: return held.offset.data();
        case 1: return held.length.data();
        case 2: return held.line.data();
        case 3: return held.column.data();
        case 4: return held.number.data();
        case 5: return held.cmd.data();
        case 6: return held.type.data();
        case 7: return held.seq.data();
        case 8: return held.status.data();
        case 9: return held.findings.data();
        default: return nullptr;
    }
}

EMSCRIPTEN_KEEPALIVE const char* velmora_web_message(uint32_t index, int showPassword) {
    return Answer([&] { return Message(index, showPassword != 0); });
}

// The block of the last report (masked bytes zero).
EMSCRIPTEN_KEEPALIVE const uint8_t* velmora_web_bytes() { return reportBytes.data(); }
EMSCRIPTEN_KEEPALIVE uint32_t velmora_web_bytes_size() { return uint32_t(reportBytes.size()); }

// Room for an edited document, which the caller writes there before
// velmora_web_inspect_text.
EMSCRIPTEN_KEEPALIVE char* velmora_web_text(uint32_t size) {
    try {
        edited.assign(size, '\0');
    } catch (const std::exception&) {
        return nullptr;
    }
    return edited.data();
}

EMSCRIPTEN_KEEPALIVE const char* velmora_web_inspect_text(int showPassword) {
    return Answer([&] { return ReportText(edited, Place{held.name.c_str(), 1, 0}, -1, showPassword != 0); });
}

// Room for a selection of `n` message indices; `n` of UINT32_MAX selects every message.
// Null when there is no room for them.
EMSCRIPTEN_KEEPALIVE uint32_t* velmora_web_selection(uint32_t n) {
    selected = n != UINT32_MAX;
    try {
        selection.assign(selected ? n : 0, 0);
    } catch (const std::exception&) {
        selected = false;
        selection.clear();
        return nullptr;
    }
    return selection.data();
}

EMSCRIPTEN_KEEPALIVE const char* velmora_web_stats() {
    return Answer([] { return Stats(); });
}

// The download of the selection: its bytes at velmora_web_output.
EMSCRIPTEN_KEEPALIVE const char* velmora_web_convert(const char* to, int showPassword) {
    return Answer([&] { return Convert(to, showPassword != 0); });
}
EMSCRIPTEN_KEEPALIVE const char* velmora_web_output() { return output.data(); }
EMSCRIPTEN_KEEPALIVE uint32_t velmora_web_output_size() { return uint32_t(output.size()); }

EMSCRIPTEN_KEEPALIVE const char* velmora_web_reference(const char* query) {
    return Answer([&] { return Reference(query); });
}

}  // extern "C"
