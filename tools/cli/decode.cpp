// velmora decode: each document's inspection (one Deserialize), printed as
// named fields, as one JSON document per message, as an annotated or a plain
// hex dump, or as the binary blocks themselves. Every form is a printer of
// the report: its block, its header and the slots the inspection walks.

#include <algorithm>
#include <charconv>
#include <cstring>
#include <new>

#include "cli.h"
#include "describe.h"

namespace velmora::cli {

namespace {

// A string literal appended with its length known at compile time.
template <size_t N>
void Put(std::string& out, const char (&literal)[N]) {
    out.append(literal, N - 1);
}

template <class T>
void AppendNumber(std::string& out, T value) {
    char digits[24];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

// The first letter tells most keys apart without a call.

// Whether a slot's value is masked: a Pwd that holds something. An empty one
// is shown, so that a missing password can be seen.
}  // namespace

bool MaskedSlot(const describe::SlotRef& s, const uint8_t* block, bool showSecrets) {
    return !showSecrets && s.secret && s.width && block[s.offset] != 0;
}

namespace {

bool Masked(const describe::SlotRef& s, const uint8_t* block, bool showSecrets) {
    return MaskedSlot(s, block, showSecrets);
}

// "0x1003", as describe::Hex writes it, without a format call per document.
void AppendHex(std::string& out, uint32_t v) {
    static const char kDigits[] = "0123456789ABCDEF";
    char s[10];
    char* w = s + sizeof s;
    int n = 0;
    do {
        *--w = kDigits[v & 15];
        v >>= 4;
    } while (++n < 4 || v);
    *--w = 'x';
    *--w = '0';
    out.append(w, size_t(s + sizeof s - w));
}

// Whether a slot is a number of its own (not an array, text or data part).
bool Scalar(const describe::SlotRef& s) {
    return !s.data && (s.kind == Kind::U8 || s.kind == Kind::U16 || s.kind == Kind::U32 || s.kind == Kind::I32);
}

// A scalar slot's value in decimal at `w`; returns the end.
char* PutNumber(char* w, const describe::SlotRef& s, const uint8_t* block) {
    const uint32_t v = ByteView{block + s.offset, s.width}.Load(0, s.width);
    return s.kind == Kind::I32 ? std::to_chars(w, w + 12, int32_t(v)).ptr : std::to_chars(w, w + 12, v).ptr;
}

// Whether two slots belong to one record or part (one output group).
bool SameGroup(const describe::SlotRef& a, const describe::SlotRef& b) {
    return a.reserved == b.reserved && a.object == b.object && a.entries == b.entries && a.index == b.index &&
           a.header == b.header;
}

// The name of a slot's record or part: "RealPlayReq[1]", "TranControlReq",
// "Parameter" (keys directly in "Parameter") or "(reserved)".
}  // namespace

void AppendRecordName(std::string& out, const describe::SlotRef& s) {
    if (s.reserved) {
        out += "(reserved)";
    } else if (!s.object && !s.entries) {
        out += "Parameter";
    } else {
        if (s.object) out += s.object;
        if (s.object && s.entries) out += '.';
        if (s.entries) {
            out += s.entries;
            out += '[';
            AppendNumber(out, s.index);
            out += ']';
        }
    }
}

namespace {

void AppendGroup(std::string& out, const describe::SlotRef& s) { AppendRecordName(out, s); }

// --- text ---------------------------------------------------------------------------

// Prints the parameter fields one record or part per line: its offset, its
// name, then key=value for each field.
class Printer final : public describe::SlotVisitor {
public:
    Printer(std::string& out, const uint8_t* block, bool showSecrets)
        : out_(out), block_(block), showSecrets_(showSecrets) {}

    void Visit(const describe::SlotRef& s) override {
        if (s.header) return;  // the header line says it
        if (!open_ || !SameGroup(s, group_)) Start(s);
        // " key=" and a number through one buffer, appended at once: a capture
        // has millions of fields.
        const size_t keyLength = s.key ? strlen(s.key) : 0;
        char buffer[96];
        char* w = buffer;
        *w++ = ' ';
        if (keyLength > 64) {  // longer than the buffer takes
            out_.append(buffer, 1).append(s.key, keyLength);
            w = buffer;
        } else {
            w = std::copy_n(s.key, keyLength, w);
        }
        if (s.key) {
            if (s.copy) w = std::copy_n("(copy)", 6, w);
            *w++ = '=';
        }
        if (Scalar(s) && !Masked(s, block_, showSecrets_)) {
            w = PutNumber(w, s, block_);
            out_.append(buffer, size_t(w - buffer));
            return;
        }
        out_.append(buffer, size_t(w - buffer));
        if (Masked(s, block_, showSecrets_)) {
            out_ += "***";
        } else if (!s.data && (s.kind == Kind::I32Array || s.kind == Kind::U32Array || s.kind == Kind::Bytes)) {
            AppendRuns(s);
        } else {
            describe::AppendSlot(out_, s.kind, s.width, s.count, s.data, block_ + s.offset);
        }
    }
    void End() {
        if (open_) out_ += '\n';
    }

private:
    // An array of numbers in full, a run of kRun or more equal entries as
    // "VALUE ×COUNT": "[1,0 ×255]" for a 256-entry array that is zero but
    // for its first entry.
    void AppendRuns(const describe::SlotRef& s) {
        constexpr uint32_t kRun = 4;
        const uint32_t entry = EntryWidth(s.kind);
        const ByteView bytes{block_ + s.offset, size_t(entry) * s.count};
        char number[12];
        out_ += '[';
        for (uint32_t k = 0; k < s.count;) {
            const uint32_t v = bytes.Load(size_t{k} * entry, entry);
            uint32_t n = 1;
            while (k + n < s.count && bytes.Load(size_t{k + n} * entry, entry) == v) ++n;
            if (k) out_ += ',';
            const char* end = s.kind == Kind::I32Array ? std::to_chars(number, number + sizeof number, int32_t(v)).ptr
                                                       : std::to_chars(number, number + sizeof number, v).ptr;
            if (n >= kRun) {
                out_.append(number, size_t(end - number));
                out_ += " \xC3\x97";  // U+00D7 MULTIPLICATION SIGN
                AppendNumber(out_, n);
                k += n;
                continue;
            }
            for (uint32_t i = 0; i < n; ++i) {
                if (i) out_ += ',';
                out_.append(number, size_t(end - number));
            }
            k += n;
        }
        out_ += ']';
    }

    void Start(const describe::SlotRef& s) {
        if (open_) out_ += '\n';
        open_ = true;
        group_ = s;
        out_ += "  ";
        AppendNumber(out_, s.record);
        out_ += ' ';
        AppendGroup(out_, s);
        out_ += ':';
    }

    std::string& out_;
    const uint8_t* block_;
    bool showSecrets_;
    bool open_ = false;
    describe::SlotRef group_;
};

void AppendText(std::string& out, const char* field, size_t width) {
    describe::AppendQuoted(out, field, strnlen(field, width));
}

// The header line: "FILE:LINE: 0x1003 RealPlayReq request SeqNo=42 Name=... Pwd=***".
void AppendHeaderLine(std::string& out, const MessageHeader& h, const Codec* codec, const Place& at, bool showSecrets) {
    AppendPlace(out, at);
    out += ": ";
    AppendHex(out, uint32_t(h.Cmd));
    const char* member = codec ? describe::MemberName(*codec) : "";
    if (*member) {
        out += ' ';
        out += member;
    }
    out += ' ';
    out += describe::TypeName(h.Type);
    out += " SeqNo=";
    AppendNumber(out, h.SeqNo);
    out += " Name=";
    AppendText(out, h.Name, sizeof h.Name);
    out += " Pwd=";
    if (showSecrets || !h.Pwd[0]) {
        AppendText(out, h.Pwd, sizeof h.Pwd);
    } else {
        out += "***";
    }
}

void PrintFields(std::string& out, const inspect::Report& r, const Place& at, bool showSecrets) {
    AppendHeaderLine(out, r.head, r.codec, at, showSecrets);
    out += '\n';
    if (!r.codec) return;
    Printer printer(out, r.block.data(), showSecrets);
    inspect::VisitSlots(r, printer);
    printer.End();
}

// --- json ---------------------------------------------------------------------------

// A field's kind as the JSON output names it: the C type of a fixed field
// (with "[count]" when HasCount), "text" or "bytes" for a data part.
std::string_view KindName(const describe::SlotRef& s) {
    if (s.data) return s.kind == Kind::Text ? "text" : "bytes";
    static constexpr std::string_view kNames[] = {"uint8", "uint16", "uint32", "int32",
                                                  "char",  "int32",  "uint32", "uint8"};
    return kNames[size_t(s.kind)];
}

bool HasCount(const describe::SlotRef& s) {
    return !s.data &&
           (s.kind == Kind::Text || s.kind == Kind::I32Array || s.kind == Kind::U32Array || s.kind == Kind::Bytes);
}

void AppendHexBytes(std::string& out, const uint8_t* p, size_t n) {
    static const char kHex[] = "0123456789abcdef";
    for (size_t i = 0; i < n; ++i) {
        out += kHex[p[i] >> 4];
        out += kHex[p[i] & 15];
    }
}

// A field's value as JSON: numbers and arrays of numbers as they are, texts
// as strings (a byte that is no UTF-8 becomes U+FFFD, and "hex" then gives
// the bytes), data bytes as a string of hex digits.
}  // namespace

std::string DecodedKind(const describe::SlotRef& s) {
    std::string kind(KindName(s));
    if (HasCount(s)) {
        kind += '[';
        AppendNumber(kind, s.count);
        kind += ']';
    }
    return kind;
}

void AppendDecodedValue(std::string& out, const describe::SlotRef& s, const uint8_t* block, bool showSecrets) {
    const uint8_t* p = block + s.offset;
    if (Masked(s, block, showSecrets)) {
        out += "\"***\"";
    } else if (s.kind == Kind::Text) {
        const char* chars = reinterpret_cast<const char*>(p);
        const size_t n = s.data ? s.width : strnlen(chars, s.width);
        if (!AppendJsonText(out, chars, n)) {
            out += ",\"hex\":\"";
            AppendHexBytes(out, p, n);
            out += '"';
        }
    } else if (s.data) {
        out += '"';
        AppendHexBytes(out, p, s.width);
        out += '"';
    } else {
        describe::AppendSlot(out, s.kind, s.width, s.count, false, p);
    }
}

namespace {

void AppendJsonValue(std::string& out, const describe::SlotRef& s, const uint8_t* block, bool showSecrets) {
    AppendDecodedValue(out, s, block, showSecrets);
}

// {"file":...,"line":...,"cmd":"0x1003","type":"request","member":...,"size":...,
//  "header":{"Version":...,...},"records":[{"name":...,"offset":...,"fields":[
//  {"key":...,"offset":...,"width":...,"kind":...,"value":...}]}]}
class JsonPrinter final : public describe::SlotVisitor {
public:
    JsonPrinter(std::string& out, const uint8_t* block, bool showSecrets)
        : out_(out), block_(block), showSecrets_(showSecrets) {}

    void Visit(const describe::SlotRef& s) override {
        if (s.header) {
            if (first_) {
                Put(out_, "\"header\":{\"");
            } else {
                Put(out_, ",\"");
            }
            first_ = false;
            out_ += s.key;
            Put(out_, "\":");
            if (s.kind == Kind::I32 || s.kind == Kind::U32) {
                // Version, Type, Cmd and SeqNo, without the general path.
                char number[12];
                out_.append(number, PutNumber(number, s, block_));
                return;
            }
            AppendJsonValue(out_, s, block_, showSecrets_);
            return;
        }
        if (!inRecords_) {
            out_ += first_ ? "\"records\":[" : "},\"records\":[";
            inRecords_ = true;
        }
        const bool next = open_ && SameGroup(s, group_);
        if (!next) {
            out_ += open_ ? "]},{\"name\":\"" : "{\"name\":\"";
            open_ = true;
            group_ = s;
            AppendGroup(out_, s);
            Put(out_, "\",\"offset\":");
            AppendNumber(out_, s.record);
            Put(out_, ",\"fields\":[");
        }
        // The fixed part of the field in one buffer, appended at once (the
        // comma before it too): a capture has millions of fields.
        // At most 174 bytes: the comma, a key of 64 characters, "copy", three
        // numbers of 10 digits, the longest kind and a signed 32-bit value.
        const size_t keyLength = s.key ? strlen(s.key) : 0;
        char buffer[192];
        char* w = buffer;
        if (next) *w++ = ',';
        auto put = [&w]<size_t N>(const char(&literal)[N]) {
            memcpy(w, literal, N - 1);
            w += N - 1;
        };
        auto number = [&w](uint32_t v) { w = std::to_chars(w, w + 12, v).ptr; };
        if (keyLength > 64) {
            out_.append(buffer, size_t(w - buffer));
            w = buffer;
            Put(out_, "{\"key\":\"");
            out_.append(s.key, keyLength);
            out_ += '"';
        } else if (s.key) {
            put("{\"key\":\"");
            memcpy(w, s.key, keyLength);
            w += keyLength;
            *w++ = '"';
        } else {
            put("{\"key\":null");
        }
        if (s.copy) put(",\"copy\":true");
        put(",\"offset\":");
        number(s.offset);
        put(",\"width\":");
        number(s.width);
        put(",\"kind\":\"");
        const std::string_view kind = KindName(s);
        w = std::copy(kind.begin(), kind.end(), w);
        if (HasCount(s)) {
            *w++ = '[';
            number(s.count);
            *w++ = ']';
        }
        put("\",\"value\":");
        if (Scalar(s) && !Masked(s, block_, showSecrets_)) {
            w = PutNumber(w, s, block_);
            *w++ = '}';
            out_.append(buffer, size_t(w - buffer));
            return;
        }
        out_.append(buffer, size_t(w - buffer));
        AppendJsonValue(out_, s, block_, showSecrets_);
        out_ += '}';
    }
    void End() {
        if (!inRecords_) out_ += first_ ? "\"records\":[" : "},\"records\":[";
        if (open_) Put(out_, "]}");
        Put(out_, "]}\n");
    }

private:
    std::string& out_;
    const uint8_t* block_;
    bool showSecrets_;
    bool first_ = true;
    bool inRecords_ = false;
    bool open_ = false;
    describe::SlotRef group_;
};

// `file` is the place's file as a JSON string, made once per input.
// The opening of a message's object: the file (already quoted) and its place.
void PutPlace(std::string& out, const std::string& file, const Place& at) {
    Put(out, "{\"file\":");
    out += file;
    Put(out, ",\"line\":");
    AppendNumber(out, at.line);
    if (at.column) {
        Put(out, ",\"column\":");
        AppendNumber(out, at.column);
    }
}

}  // namespace

namespace {

// The object of a block with the header `h`, read by `codec`; `slots` walks
// its slots into the printer.
template <class Slots>
void DecodedJson(std::string& out, const MessageHeader& h, const Codec* codec, const uint8_t* block, size_t size,
                 const Place& at, const std::string& file, bool showSecrets, const Slots& slots) {
    PutPlace(out, file, at);
    Put(out, ",\"cmd\":\"");
    AppendHex(out, uint32_t(h.Cmd));
    Put(out, "\",\"type\":\"");
    out += describe::TypeName(h.Type);
    Put(out, "\",\"member\":\"");
    out += codec ? describe::MemberName(*codec) : "";
    Put(out, "\",\"size\":");
    AppendNumber(out, size);
    out += ',';
    JsonPrinter printer(out, block, showSecrets);
    if (codec) slots(printer);
    printer.End();
}

}  // namespace

void AppendDecodedJson(std::string& out, const inspect::Report& r, const Place& at, const std::string& file,
                       bool showSecrets) {
    DecodedJson(out, r.head, r.codec, r.block.data(), r.block.size(), at, file, showSecrets,
                [&](describe::SlotVisitor& printer) { inspect::VisitSlots(r, printer); });
}

void AppendDecodedJson(std::string& out, const uint8_t* block, size_t size, const Place& at, const std::string& file,
                       bool showSecrets) {
    MessageHeader h;
    memcpy(&h, block, sizeof h);
    const Codec* codec = describe::Find(h.Cmd, h.Type, describe::Side::Read);
    DecodedJson(out, h, codec, block, size, at, file, showSecrets,
                [&](describe::SlotVisitor& printer) { describe::VisitSlots(*codec, block, size, printer); });
}

// A refused document as one object, so that the objects count the documents:
// its place, the status by name and number, the reason in words, and for a
// text that is no JSON where the parser stopped.
void AppendRefusedJson(std::string& out, const std::string& file, const Place& at, const std::string& text,
                       int32_t status, const Reason& why, const std::string& words) {
    PutPlace(out, file, at);
    Put(out, ",\"status\":\"");
    out += StatusName(status);
    Put(out, "\",\"code\":");
    out += std::to_string(status);
    Put(out, ",\"reason\":");
    AppendJsonText(out, words.data(), words.size());
    if (why.cause == Cause::NotJson) {
        const inspect::Span stop = StopOf(at, text, why);
        Put(out, ",\"stop\":{\"line\":");
        AppendNumber(out, stop.line);
        Put(out, ",\"column\":");
        AppendNumber(out, stop.column);
        out += '}';
    }
    out += "}\n";
}

namespace {

// --- hex ----------------------------------------------------------------------------

// The named slots of a block in the order of their offsets.
struct Named {
    describe::SlotRef slot;
    std::string name;
};

std::vector<Named> Sorted(std::vector<Named> slots) {
    std::stable_sort(slots.begin(), slots.end(),
                     [](const Named& a, const Named& b) { return a.slot.offset < b.slot.offset; });
    return slots;
}

struct Collect final : describe::SlotVisitor {
    std::vector<Named> slots;
    void Visit(const describe::SlotRef& s) override { slots.push_back({s, describe::SlotPath(s)}); }
};

// Of a report: its slots.
std::vector<Named> NamedSlots(const inspect::Report& r) {
    Collect collect;
    if (r.codec) inspect::VisitSlots(r, collect);
    return Sorted(std::move(collect.slots));
}

// Of a block alone (the page's masking asks with no report at hand).
std::vector<Named> NamedSlots(const uint8_t* block, size_t size) {
    Collect collect;
    MessageHeader h;
    memcpy(&h, block, sizeof h);
    if (const Codec* codec = describe::Find(h.Cmd, h.Type, describe::Side::Read)) {
        describe::VisitSlots(*codec, block, size, collect);
    }
    return Sorted(std::move(collect.slots));
}

// The bytes of a block as they are shown: masked ones as -1.
std::vector<int> ShownBytes(const uint8_t* block, size_t size, const std::vector<Named>& slots, bool showSecrets) {
    std::vector<int> bytes(block, block + size);
    for (const Named& n : slots) {
        if (!Masked(n.slot, block, showSecrets)) continue;
        for (uint32_t i = 0; i < n.slot.width; ++i) bytes[n.slot.offset + i] = -1;
    }
    return bytes;
}

void AppendByte(std::string& out, int b) {
    static const char kHex[] = "0123456789abcdef";
    if (b < 0) {
        out += "**";
    } else {
        out += kHex[b >> 4];
        out += kHex[b & 15];
    }
}

// One line of the annotated dump: offset, up to 16 bytes, their characters,
// and the name of the field they belong to (on its first line only).
void DumpLine(std::string& out, const std::vector<int>& bytes, size_t from, size_t n, const std::string& name) {
    char offset[32];
    snprintf(offset, sizeof offset, "%6zu  ", from);
    out += offset;
    for (size_t i = 0; i < 16; ++i) {
        if (i < n) {
            AppendByte(out, bytes[from + i]);
        } else {
            out += "  ";
        }
        out += ' ';
    }
    out += ' ';
    for (size_t i = 0; i < 16; ++i) {
        const int b = i < n ? bytes[from + i] : ' ';
        out += b < 0 ? '*' : b >= 0x20 && b < 0x7F ? char(b) : '.';
    }
    if (!name.empty()) {
        out += "  ";
        out += name;
    }
    while (out.back() == ' ') out.pop_back();
    out += '\n';
}

// Each field on lines of its own with its name, as a packet analyser's bytes
// pane marks field boundaries; bytes no field describes are "(reserved)".
void PrintAnnotated(std::string& out, const inspect::Report& r, const Place& at, bool showSecrets) {
    const uint8_t* block = r.block.data();
    const size_t size = r.block.size();
    const MessageHeader& h = r.head;
    AppendPlace(out, at);
    out += ": ";
    AppendHex(out, uint32_t(h.Cmd));
    out += ' ';
    out += describe::TypeName(h.Type);
    out += ", ";
    AppendNumber(out, size);
    out += " bytes\n";
    const std::vector<Named> slots = NamedSlots(r);
    const std::vector<int> bytes = ShownBytes(block, size, slots, showSecrets);
    auto span = [&](size_t from, size_t to, const std::string& name) {
        for (size_t p = from; p < to; p += 16)
            DumpLine(out, bytes, p, std::min<size_t>(16, to - p), p == from ? name : "");
    };
    size_t pos = 0;
    for (const Named& n : slots) {
        const size_t start = n.slot.offset, end = start + n.slot.width;
        if (start > pos) span(pos, start, "(reserved)");
        span(start, end, n.name);
        pos = std::max(pos, end);
    }
    if (pos < size) span(pos, size, "(reserved)");
}

// A comment line with the place, then sixteen bytes a line, as
// `encode --hex` reads them back: a form made to be read back carries the
// bytes as they are, the Pwd included (as raw does).
}  // namespace

void AppendPlainHex(std::string& out, const uint8_t* block, size_t size, const Place& at) {
    out += "# ";
    AppendPlace(out, at);
    out += '\n';
    for (size_t i = 0; i < size; ++i) {
        AppendByte(out, block[i]);
        out += (i % 16 == 15 || i + 1 == size) ? '\n' : ' ';
    }
}

namespace {

// --- raw ------------------------------------------------------------------------------

}  // namespace

void AppendFrame(std::string& out, std::string_view block) {
    const uint32_t n = uint32_t(block.size());
    const char length[4] = {char(n & 0xFF), char((n >> 8) & 0xFF), char((n >> 16) & 0xFF), char(n >> 24)};
    out.append(length, 4);
    out += block;
}

std::vector<std::string> ReadNotes(const Reason& why) {
    std::vector<std::string> notes;
    if (why.cause == Cause::Absent || why.cause == Cause::NotAString)
        notes.emplace_back("the block holds the header alone; velmora lint says what the document lacks");
    if (why.lenient.count) notes.push_back(LenientHint(why));
    return notes;
}

std::vector<bool> SecretBytes(const uint8_t* block, size_t size) {
    const std::vector<int> shown = ShownBytes(block, size, NamedSlots(block, size), false);
    std::vector<bool> secret(size);
    for (size_t i = 0; i < size; ++i) secret[i] = shown[i] < 0;
    return secret;
}

// Documents converted before the first of them is printed.
constexpr size_t kBatch = 64;

int Decode(const DecodeOptions& o) {
    if (o.format == "raw" && IsTerminal(stdout)) {
        Diagnostic("--format raw writes binary blocks; redirect standard output to a file or a pipe");
        return kExitUsage;
    }
    Filter filter;
    if (!MakeFilter(o.filter.cmds, o.filter.types, o.filter.seqs, filter)) return kExitUsage;
    Output output;
    DocumentReader reader(o.files, &output);
    std::string& out = output.buffer();
    const uint64_t outputLimit = OutputLimit();
    bool refused = false;
    size_t decoded = 0;
    // A single block is written as it is; from the second one on every block
    // is framed by its length, so the first waits here until it is known
    // which.
    std::string first;
    const char* jsonFileOf = nullptr;  // the input jsonFile quotes
    std::string jsonFile;
    const auto handle = [&](const std::string& text, const Place& at, const inspect::Report& r) {
        const Reason& why = r.why;
        if (!r.accepted()) {
            std::string shown;  // why a refusal is shown under a filter
            if (!filter.MayMatch(text, shown)) return;
            const std::string words = ExplainRead(r.status, text, at.line, why);
            if (o.format == "json") {
                if (at.file != jsonFileOf) {
                    jsonFileOf = at.file;
                    jsonFile.clear();
                    AppendJsonText(jsonFile, at.file, strlen(at.file));
                }
                AppendRefusedJson(out, jsonFile, at, text, r.status, why, words);
            }
            output.Flush(true);
            Refusal(RefusalPlace(at, text, why), r.status, words + shown);
            refused = true;
            return;
        }
        if (!filter.Match(r.head)) return;
        // What the engine said of the one conversion: the header alone for
        // want of a member, or values it took leniently; lint says more.
        const std::vector<std::string> notes = ReadNotes(why);
        if (!notes.empty()) {
            output.Flush(true);
            const std::string place = PlaceText(at) + ": ";
            for (const std::string& note : notes) Diagnostic(place + note);
        }
        // A block whose printed form cannot be held is reported and skipped:
        // what was begun of it is taken back, so nothing half-written goes out.
        const size_t before = out.size();
        bool held = true;
        try {
            if (o.format == "raw") {
                const std::string data(r.block.begin(), r.block.end());
                if (decoded == 0) {
                    first = data;
                } else {
                    if (decoded == 1) AppendFrame(out, first);
                    AppendFrame(out, data);
                }
            } else if (o.format == "json") {
                if (at.file != jsonFileOf) {
                    jsonFileOf = at.file;
                    jsonFile.clear();
                    AppendJsonText(jsonFile, at.file, strlen(at.file));
                }
                AppendDecodedJson(out, r, at, jsonFile, o.showSecrets);
            } else {
                if (decoded) out += '\n';  // a blank line between documents
                if (o.format == "hex") {
                    PrintAnnotated(out, r, at, o.showSecrets);
                } else if (o.format == "hex-plain") {
                    AppendPlainHex(out, r.block.data(), r.block.size(), at);
                } else {
                    PrintFields(out, r, at, o.showSecrets);
                }
            }
        } catch (const std::bad_alloc&) {
            held = false;
        }
        if (!held || out.size() - before > outputLimit) {
            out.resize(before);
            output.Flush(true);
            Refusal(at, StatusNoMemory,
                    "out of memory: the printed form of the " + std::to_string(r.block.size()) +
                        "-byte block could not be held; skipped");
            refused = true;
            return;
        }
        ++decoded;
        output.Flush();
    };
    // The inspection of each document: its block and slots, nothing that
    // decode does not print (no findings, places or canonical text).
    inspect::Options options;
    options.showSecrets = o.showSecrets;
    options.findings = options.places = options.canonical = options.fields = false;
    Inspection inspection(options);
    // Documents are inspected a batch at a time and then printed: the
    // converter and the printers each run with their code and branch history
    // warm, which takes about a tenth off a large capture. A batch ends where
    // the reader might wait or have something to say (Ready), so documents
    // from a pipe come out as they arrive and diagnostics keep their place.
    // Each place of the batch keeps its report, refilled document after
    // document, so its buffers are made once.
    struct Held {
        std::string text;
        Place at{};
        inspect::Report report;
    };
    std::vector<Held> batch(kBatch);
    for (bool more = true; more;) {
        size_t n = 0;
        while (n < kBatch && (more = !output.failed() && reader.Next(batch[n].text, batch[n].at))) {
            ++n;
            if (!reader.Ready()) break;
        }
        for (size_t k = 0; k < n; ++k) {
            Held& d = batch[k];
            inspection.Text(d.text, d.at, d.report);
        }
        for (size_t k = 0; k < n; ++k) {
            // After a failed write nothing more is handled (as one at a time,
            // the document after it has been read).
            if (k && output.failed()) return output.Finish(kExitRefused);
            Held& d = batch[k];
            handle(d.text, d.at, d.report);
        }
    }
    if (decoded == 1 && o.format == "raw") out += first;
    return output.Finish(refused || reader.failed() ? kExitRefused : kExitOk);
}

}  // namespace velmora::cli
