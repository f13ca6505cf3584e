// The engine of the web page: the velmora program's own subcommands and the
// descriptions behind a few calls, each taking its input from a file of the
// in-memory file system and answering with one JSON document. Decoding,
// linting, encoding, listing and counting are the program's, run as the
// program runs them (tools/cli/main.cpp is linked in with its main renamed);
// this file only cuts the input into messages and puts the program's answers
// for each message side by side with the slots of its block.
#include <algorithm>
#include <cctype>
#include <cjson/cJSON.h>
#include <cstring>
#include <deque>
#include <emscripten/emscripten.h>
#include <exception>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "cli.h"
#include "describe.h"
#include "inspect/words.h"

int velmora_program_main(int argc, char** argv);  // tools/cli/main.cpp's main

// Every file the program opens gets a large buffer: the file system lives in
// JavaScript, and each refill of the C library's small default buffer is a
// call out of the module (linked with --wrap=fopen).
// Numbers that are integers of up to 15 digits, as documents mostly hold,
// are read without the C library's general path, which works in software
// 128-bit floating point on this target (--wrap=strtod). Such an integer is
// a double exactly, so the result is the one strtod gives; anything else
// (fractions, exponents, longer numbers, blanks first) goes to strtod.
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

// The buffers live until the program's inputs are closed (--wrap=fclose).
extern "C" FILE* __real_fopen(const char* path, const char* mode);
extern "C" int __real_fclose(FILE* f);
namespace {
std::map<FILE*, std::unique_ptr<char[]>> buffers;
}
extern "C" FILE* __wrap_fopen(const char* path, const char* mode) {
    FILE* f = __real_fopen(path, mode);
    if (!f) return f;
    constexpr size_t kBuffer = size_t{1} << 18;
    std::unique_ptr<char[]> buffer(new (std::nothrow) char[kBuffer]);
    if (buffer && setvbuf(f, buffer.get(), _IOFBF, kBuffer) == 0) buffers[f] = std::move(buffer);
    return f;
}
extern "C" int __wrap_fclose(FILE* f) {
    const int status = __real_fclose(f);
    buffers.erase(f);
    return status;
}

namespace {

using namespace velmora;
using namespace velmora::cli;

// Where inputs, outputs and the program's streams live.
constexpr const char* kDir = "/velmora";
constexpr const char* kOut = "/velmora/.out";
constexpr const char* kErr = "/velmora/.err";
constexpr const char* kDocs = ".documents";  // JSON documents cut from a binary input

struct Tree {
    cJSON* root;
    explicit Tree(cJSON* r) : root(r) {}
    ~Tree() { cJSON_Delete(root); }
    Tree(const Tree&) = delete;
    Tree& operator=(const Tree&) = delete;
};

// The file's content, or its first `limit` bytes.
std::string ReadFile(const char* path, size_t limit = SIZE_MAX) {
    std::string content;
    FILE* f = fopen(path, "rb");
    if (!f) return content;
    char buffer[65536];
    size_t n;
    while (content.size() < limit && (n = fread(buffer, 1, std::min(sizeof buffer, limit - content.size()), f)) > 0) {
        content.append(buffer, n);
    }
    fclose(f);
    return content;
}

void WriteFile(const std::string& path, const std::string& content) {
    FILE* f = fopen(path.c_str(), "wb");
    if (!f) return;
    fwrite(content.data(), 1, content.size(), f);
    fclose(f);
}

// What one run of the program printed.
struct Ran {
    int status;
    std::string out, err;
};

// Runs `velmora ARGS...` in kDir. Standard output and standard error go to
// files; `merged` puts both in one, in the order the program wrote them.
// `to`, when given, takes standard output instead (and `out` stays empty):
// a large output is not copied. `reserve` sizes that file ahead: the file
// system would otherwise copy a growing file over and over.
Ran Run(std::vector<std::string> args, bool merged = false, const char* to = nullptr, size_t reserve = 0) {
    args.insert(args.begin(), "velmora");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    fflush(stdout);
    fflush(stderr);
    const char* out = to ? to : kOut;
    WriteFile(out, "");
    WriteFile(kErr, "");
    // Appending: with `merged` both streams write at the end of one file.
    if (!freopen(out, "a", stdout) || !freopen(merged ? out : kErr, "a", stderr)) return {kExitRefused, "", ""};
    setvbuf(stderr, nullptr, _IONBF, 0);
    if (to && reserve && !merged) {
        if (!freopen(to, "w", stdout)) return {kExitRefused, "", ""};
        if (ftruncate(fileno(stdout), off_t(reserve)) != 0) reserve = 0;
    }
    const int status = velmora_program_main(int(args.size()), argv.data());
    fflush(stdout);
    fflush(stderr);
    if (to && reserve && !merged) {
        const long written = ftell(stdout);
        if (written >= 0 && ftruncate(fileno(stdout), off_t(written)) != 0) return {kExitRefused, "", ""};
    }
    return {status, to ? std::string() : ReadFile(kOut), merged ? std::string() : ReadFile(kErr)};
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t eol = text.find('\n', pos);
        if (eol == std::string::npos) eol = text.size();
        lines.emplace_back(text, pos, eol - pos);
        pos = eol + 1;
    }
    return lines;
}

bool StartsWith(const std::string& s, const std::string& prefix) { return s.compare(0, prefix.size(), prefix) == 0; }

// "NAME:LINE: rest" (or "NAME:LINE:COLUMN: rest" when `column` is given)
// -> LINE and rest; false when `s` is not placed so.
bool Placed(const std::string& s, const std::string& name, uint64_t& line, std::string& rest,
            uint64_t* column = nullptr) {
    if (!StartsWith(s, name + ":")) return false;
    size_t p = name.size() + 1;
    auto number = [&](uint64_t& v) {
        const size_t from = p;
        v = 0;
        while (p < s.size() && s[p] >= '0' && s[p] <= '9') v = v * 10 + uint64_t(s[p++] - '0');
        return p > from;
    };
    if (!number(line)) return false;
    if (column) {
        *column = 0;
        if (s[p] == ':' && p + 1 < s.size() && s[p + 1] >= '0' && s[p + 1] <= '9') {
            ++p;
            number(*column);
        }
    }
    if (s.compare(p, 2, ": ") != 0) return false;
    rest = s.substr(p + 2);
    return true;
}

// The program's diagnostics: "velmora: SUBCOMMAND: what", a line each; a
// line without the prefix continues the one before.
std::vector<std::string> Diagnostics(const std::string& err, const char* command) {
    const std::string prefix = std::string("velmora: ") + command + ": ";
    std::vector<std::string> out;
    for (const std::string& l : Lines(err)) {
        if (StartsWith(l, prefix)) {
            out.push_back(l.substr(prefix.size()));
        } else if (!out.empty()) {
            out.back() += "\n" + l;
        } else {
            out.push_back(l);
        }
    }
    return out;
}

// The program's words about the file `file` it read in the user's terms: a
// place "FILE:N: " becomes `unit` N ("line 3: ", "block 3: ", "message 3: "),
// and the file's name elsewhere becomes the name the user gave the input.
std::string UserWords(const std::string& what, const std::string& file, const std::string& display, const char* unit) {
    uint64_t line = 0;
    std::string rest;
    std::string out =
        Placed(what, file, line, rest) ? std::string(unit) + " " + std::to_string(line) + ": " + rest : what;
    for (size_t at = out.find(file); !file.empty() && at != std::string::npos; at = out.find(file, at)) {
        // The name alone, not a part of a longer word.
        const auto word = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_'; };
        const bool alone =
            (at == 0 || !word(out[at - 1])) &&
            (at + file.size() == out.size() || !word(out[at + file.size()]) || out[at + file.size()] == '.');
        if (!alone) {
            at += file.size();
            continue;
        }
        out.replace(at, file.size(), display);
        at += display.size();
    }
    return out;
}

// "StatusBadDocument (8): reason" -> status and reason; status 0 when the
// text names none.
void SplitStatus(const std::string& what, int32_t& status, std::string& name, std::string& reason) {
    status = StatusOk;
    name.clear();
    reason = what;
    if (!StartsWith(what, "Status")) return;
    const size_t open = what.find(" ("), close = what.find("): ");
    if (open == std::string::npos || close == std::string::npos || close < open) return;
    status = int32_t(atoi(what.c_str() + open + 2));
    name = what.substr(0, open);
    reason = what.substr(close + 3);
}

// "... at line 2, column 5 ..." as the reader's reasons place a fault.
void LineColumn(const std::string& what, cJSON* error) {
    const size_t at = what.find("line ");
    unsigned line = 0, column = 0;
    if (at != std::string::npos && sscanf(what.c_str() + at, "line %u, column %u", &line, &column) == 2) {
        cJSON_AddNumberToObject(error, "line", line);
        cJSON_AddNumberToObject(error, "column", column);
    }
}

std::string HexOf(const uint8_t* p, size_t n) {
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

// A sample of JSON input, for errors no message's header places.
std::string SampleJson() { return ExampleJson(kExampleCmd, 0); }

// The example document as the block it reads as, in hex paragraphs; "" when
// there is none.
std::string ExampleHex(int32_t cmd = kExampleCmd, int32_t type = 0) {
    const std::string doc = ExampleJson(cmd, type);
    if (doc.empty()) return std::string();
    int32_t size = 0, status = 0;
    const Block block = DeserializeText(doc, &size, &status);
    if (!block) return std::string();
    std::string out = "# one message a paragraph, 16 bytes a line\n";
    const uint8_t* p = static_cast<const uint8_t*>(block.get());
    for (int32_t i = 0; i < size; i += 16) {
        out += HexOf(p + i, size_t(std::min<int32_t>(16, size - i))) + "\n";
    }
    return out;
}

// What the page says where a message's command and type have no example.
std::string NoExample(int32_t cmd, int32_t type) {
    char code[16];
    snprintf(code, sizeof code, "0x%04X", unsigned(cmd));
    const char* name = type >= 0 && type <= 2 ? describe::TypeName(type) : nullptr;
    return std::string("there is no example of command ") + code + (name ? std::string(" ") + name : std::string()) +
           (name ? "" : " of type " + std::to_string(type));
}

// The example beside a refused message: one of its own command and type.
struct Fit {
    std::string example, none;  // none: what stands instead when there is no example
};

Fit FitFor(bool known, int32_t cmd, int32_t type, bool hex) {
    if (!known) return {hex ? ExampleHex() : SampleJson(), std::string()};
    std::string example = hex ? ExampleHex(cmd, type) : ExampleJson(cmd, type);
    if (!example.empty()) return {example, std::string()};
    return {std::string(), NoExample(cmd, type)};
}

// The fit for a refused document: its header's command and type, when it
// names them.
Fit FitForText(const std::string& text) {
    const Tree doc{cJSON_Parse(text.c_str())};
    const cJSON* header = doc.root ? cJSON_GetObjectItem(doc.root, "Header") : nullptr;
    const cJSON* c = header ? cJSON_GetObjectItem(header, "Cmd") : nullptr;
    const cJSON* t = header ? cJSON_GetObjectItem(header, "Type") : nullptr;
    const bool known = cJSON_IsNumber(c) && cJSON_IsNumber(t);
    return FitFor(known, known ? int32_t(c->valuedouble) : 0, known ? int32_t(t->valuedouble) : 0, false);
}

// The fit for a refused block: its header's command and type, when it holds
// a whole header.
Fit FitForBlock(const std::string& bytes) {
    MessageHeader h{};
    const bool known = bytes.size() >= sizeof h;
    if (known) memcpy(&h, bytes.data(), sizeof h);
    return FitFor(known, h.Cmd, h.Type, true);
}

cJSON* Error(cJSON* errors, const std::string& what, const std::string& example) {
    cJSON* e = cJSON_CreateObject();
    cJSON_AddNullToObject(e, "line");
    cJSON_AddNullToObject(e, "column");
    cJSON_AddNullToObject(e, "offset");
    cJSON_AddStringToObject(e, "what", what.c_str());
    cJSON_AddStringToObject(e, "example", example.c_str());
    cJSON_AddItemToArray(errors, e);
    return e;
}

cJSON* Error(cJSON* errors, const std::string& what, const Fit& fit) {
    cJSON* e = Error(errors, what, fit.example);
    if (!fit.none.empty()) cJSON_AddStringToObject(e, "noExample", fit.none.c_str());
    return e;
}

void SetNumber(cJSON* object, const char* key, double v) {
    cJSON_ReplaceItemInObject(object, key, cJSON_CreateNumber(v));
}

// --- Input formats ------------------------------------------------------------------

enum class Format { Empty, Json, Hex, Framed, Raw };

const char* FormatName(Format f) {
    switch (f) {
        case Format::Empty: return "empty";
        case Format::Json: return "json";
        case Format::Hex: return "hex-plain";
        case Format::Framed: return "framed";
        case Format::Raw: return "raw";
    }
    return "";
}

bool Blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

// Which reader of the program takes the input: JSON documents (decode) when
// the first character that is not blank is "{", or the one after it; other text (no control
// character but blanks) is hex paragraphs (encode --hex, which says where
// such text stops being hex); bytes are binary (encode: framed or one block;
// every message starts with the protocol version, which holds zero bytes).
Format Detect(const std::string& content) {
    size_t first = 0;
    if (StartsWith(content, "\xEF\xBB\xBF")) first = 3;  // a byte-order mark some editors write
    while (first < content.size() && Blank(content[first])) ++first;
    if (first == content.size()) return Format::Empty;
    if (content[first] == '{') return Format::Json;
    // One stray byte before the first document leaves the input JSON: the
    // program refuses that line alone and reads the documents after it.
    size_t next = first + 1;
    while (next < content.size() && Blank(content[next])) ++next;
    if (next < content.size() && content[next] == '{') return Format::Json;
    for (const char c : content) {
        const unsigned char u = static_cast<unsigned char>(c);
        if ((u < 0x20 && !Blank(c)) || u == 0x7F) return Framed(content) ? Format::Framed : Format::Raw;
    }
    return Format::Hex;
}

// One message of the input before the program looked at it.
struct Message {
    cJSON* item;       // the message's object in the answer
    std::string text;  // the document (JSON input) or the JSON text the block reads as
    uint64_t docLine;  // its line in the file of documents the program reads (0: none)
};

// The fields of a block, from the descriptions; Pwd is masked as decode masks
// it (the hex dump decode prints tells which bytes it hid).
cJSON* Slots(const uint8_t* block, size_t size, const std::vector<bool>& hidden) {
    cJSON* slots = cJSON_CreateArray();
    MessageHeader h;
    memcpy(&h, block, sizeof h);
    const Codec* codec = describe::Find(h.Cmd, h.Type, describe::Side::Read);
    if (!codec) return slots;
    struct Collect final : describe::SlotVisitor {
        std::vector<describe::SlotRef> refs;
        void Visit(const describe::SlotRef& s) override { refs.push_back(s); }
    } collect;
    describe::VisitSlots(*codec, block, size, collect);
    std::stable_sort(collect.refs.begin(), collect.refs.end(),
                     [](const describe::SlotRef& a, const describe::SlotRef& b) { return a.offset < b.offset; });
    for (const describe::SlotRef& s : collect.refs) {
        cJSON* slot = cJSON_CreateObject();
        const std::string path = describe::SlotPath(s);
        cJSON_AddStringToObject(slot, "path", path.c_str());
        if (s.key) {
            cJSON_AddStringToObject(slot, "key", s.key);
        } else {
            cJSON_AddNullToObject(slot, "key");
        }
        const size_t dot = path.rfind('.', path.find(" (copy)"));
        cJSON_AddStringToObject(slot, "group", dot == std::string::npos ? path.c_str() : path.substr(0, dot).c_str());
        cJSON_AddNumberToObject(slot, "offset", s.offset);
        cJSON_AddNumberToObject(slot, "width", s.width);
        Field f{};
        f.kind = s.kind;
        f.count = s.count;
        const std::string kind = s.data ? (s.kind == Kind::Text ? "text" : "bytes") : describe::KindName(f);
        cJSON_AddStringToObject(slot, "kind", kind.c_str());
        cJSON_AddNumberToObject(slot, "record", s.record);
        cJSON_AddBoolToObject(slot, "header", s.header);
        cJSON_AddBoolToObject(slot, "reserved", s.reserved);
        cJSON_AddBoolToObject(slot, "copy", s.copy);
        cJSON_AddBoolToObject(slot, "masked", s.width && s.offset < hidden.size() && hidden[s.offset]);
        cJSON_AddItemToArray(slots, slot);
    }
    return slots;
}

// "NAME:LINE" paragraphs of `decode --format hex-plain`: line -> the bytes as
// text ("**" where masked).
std::map<uint64_t, std::deque<std::string>> HexDumps(const std::string& out, const std::string& name) {
    std::map<uint64_t, std::deque<std::string>> dumps;
    std::string* current = nullptr;
    for (const std::string& l : Lines(out)) {
        uint64_t line = 0;
        std::string rest;
        if (StartsWith(l, "# ") && Placed(l.substr(2) + ": ", name, line, rest)) {
            dumps[line].emplace_back();
            current = &dumps[line].back();
        } else if (current && !l.empty()) {
            if (!current->empty()) *current += ' ';
            *current += l;
        }
    }
    return dumps;
}

// A finding of the inspection, as lint words it.
cJSON* Finding(const inspect::Report& r, const inspect::Finding& finding) {
    cJSON* f = cJSON_CreateObject();
    const std::string text = FindingText(r, finding);
    const bool values = finding.kind != inspect::FindingKind::NoWriteBack;
    const std::string what = values ? inspect::FindingWords(finding) : text.substr(finding.path.size() + 2);
    cJSON_AddStringToObject(f, "path", finding.path.c_str());
    cJSON_AddStringToObject(f, "what", what.c_str());
    cJSON_AddStringToObject(f, "before", values ? inspect::ShownWords(finding.before).c_str() : "");
    cJSON_AddStringToObject(f, "after", values ? inspect::ShownWords(finding.after).c_str() : "");
    cJSON_AddStringToObject(f, "text", text.c_str());
    return f;
}

cJSON* NewMessage(size_t index, cJSON* line, cJSON* block, cJSON* offset) {
    cJSON* m = cJSON_CreateObject();
    cJSON_AddNumberToObject(m, "index", double(index));
    cJSON* at = cJSON_AddObjectToObject(m, "at");
    cJSON_AddItemToObject(at, "line", line);
    cJSON_AddItemToObject(at, "block", block);
    cJSON_AddItemToObject(at, "offset", offset);
    return m;
}

cJSON* NumberOrNull(bool has, double v) { return has ? cJSON_CreateNumber(v) : cJSON_CreateNull(); }

void Refuse(cJSON* m, int32_t status, const std::string& name, const std::string& reason) {
    cJSON_AddBoolToObject(m, "ok", false);
    cJSON* r = cJSON_AddObjectToObject(m, "refusal");
    cJSON_AddNumberToObject(r, "status", status);
    cJSON_AddStringToObject(r, "statusName", name.c_str());
    cJSON_AddStringToObject(r, "reason", reason.c_str());
    cJSON_AddNullToObject(m, "decode");
    cJSON_AddObjectToObject(m, "units");
    cJSON_AddStringToObject(m, "hex", "");
    cJSON_AddNumberToObject(m, "size", 0);
    cJSON_AddArrayToObject(m, "slots");
    cJSON_AddArrayToObject(m, "notes");
    cJSON_AddArrayToObject(m, "lint");
    cJSON_AddStringToObject(m, "json", "");
}

// The byte offset each line of `content` starts at (line 1 at index 0).
std::vector<size_t> LineStarts(const std::string& content) {
    std::vector<size_t> starts{0};
    for (size_t i = 0; i < content.size(); ++i) {
        if (content[i] == '\n') starts.push_back(i + 1);
    }
    return starts;
}

struct Inspection {
    Format format = Format::Empty;
    std::vector<Message> messages;
    size_t total = 0;
    cJSON* errors = cJSON_CreateArray();
    std::string docsFile;  // the file of documents the program reads
};

// Cuts a binary or hex input into messages through velmora encode, which
// writes the JSON text of each message it takes and says why of each it
// refuses, one line a message, in input order.
void CutBinary(const std::string& content, const std::string& name, const std::string& display, Inspection& in,
               size_t limit) {
    const bool hex = in.format == Format::Hex, framed = in.format == Format::Framed;
    const std::vector<InputMessage> pieces = hex      ? HexPieces(content)
                                             : framed ? FramePieces(content)
                                                      : std::vector<InputMessage>{{content, 1, std::string()}};
    std::vector<std::string> args{"encode"};
    if (hex) args.push_back("--hex");
    args.push_back(name);
    const Ran ran = Run(args, true);
    // The answer for each piece, in order: its JSON text or the diagnostic.
    std::vector<std::string> answers;
    const std::string prefix = "velmora: encode: ";
    for (const std::string& l : Lines(ran.out)) {
        if (StartsWith(l, "{")) {
            answers.push_back(l);
        } else if (StartsWith(l, prefix)) {
            answers.push_back(l.substr(prefix.size() - 1));  // " what": a space tells it from a document
        } else if (!answers.empty()) {
            answers.back() += "\n" + l;
        }
    }
    const std::string example = ExampleHex();  // the bytes of a message, as hex shows them
    if (pieces.empty()) {
        for (const std::string& a : answers) Error(in.errors, UserWords(a.substr(1), name, display, "line"), example);
        return;
    }
    std::string docs;
    uint64_t docLine = 0;
    size_t offset = framed ? 4 : 0;
    in.total = pieces.size();
    for (size_t k = 0; k < pieces.size() && k < limit; ++k) {
        const InputMessage& p = pieces[k];
        cJSON* m = NewMessage(k, NumberOrNull(hex, double(p.line)), NumberOrNull(framed, double(p.line)),
                              NumberOrNull(!hex, double(offset)));
        offset += p.bytes.size() + 4;
        if (hex) cJSON_AddStringToObject(m, "form", TextFormName(p.form));  // plain hex, a dump, Base64
        Message msg{m, std::string(), 0};
        const std::string answer = k < answers.size() ? answers[k] : std::string(" no answer from the program");
        if (StartsWith(answer, "{")) {
            msg.text = answer;
            msg.docLine = ++docLine;
            docs += answer + "\n";
            cJSON_AddStringToObject(m, "source", answer.c_str());
        } else {
            // "NAME:LINE: " or "NAME: block N: " before the program's words.
            std::string what = answer.substr(1);
            const std::string place =
                framed ? name + ": block " + std::to_string(p.line) + ": " : name + ":" + std::to_string(p.line) + ": ";
            if (StartsWith(what, place)) what = what.substr(place.size());
            int32_t status;
            std::string statusName, reason;
            SplitStatus(what, status, statusName, reason);
            cJSON_AddStringToObject(m, "source", "");
            Refuse(m, status, statusName, reason);
            cJSON* e = Error(in.errors, what, FitForBlock(p.bytes));
            if (hex) SetNumber(e, "line", double(p.line));
            if (!hex) SetNumber(e, "offset", double(offset - p.bytes.size() - 4));
        }
        in.messages.push_back(msg);
    }
    in.docsFile = kDocs;
    WriteFile(kDocs, docs);
}

// Cuts JSON input into documents as the program's reader does.
void CutJson(const std::string& content, const std::string& name, Inspection& in, size_t limit, std::string& docs) {
    const std::vector<size_t> starts = LineStarts(content);
    DocumentReader reader({name});
    std::string text;
    Place at{};
    size_t cut = content.size();
    while (reader.Next(text, at)) {
        const size_t k = in.total++;
        // Cut at the line of the first document past the limit, unless that
        // leaves nothing: documents on the first line are read whole.
        if (k == limit && at.line > 1) cut = starts[at.line - 1];
        if (k >= limit) continue;
        cJSON* m = NewMessage(k, cJSON_CreateNumber(double(at.line)), cJSON_CreateNull(),
                              cJSON_CreateNumber(double(starts[at.line - 1])));
        cJSON_AddStringToObject(m, "source", text.c_str());
        in.messages.push_back({m, text, at.line});
    }
    // The program reads the documents up to the limit only.
    docs = cut == content.size() ? name : kDocs;
    if (cut != content.size()) WriteFile(kDocs, content.substr(0, cut));
}

std::string Print(cJSON* root) {
    char* text = cJSON_PrintUnformatted(root);
    std::string out = text ? text : "{}";
    cJSON_free(text);
    return out;
}

std::string Inspect(const std::string& name, const std::string& display, bool showPassword, size_t limit) {
    const std::string content = ReadFile((std::string(kDir) + "/" + name).c_str());
    Inspection in;
    in.format = Detect(content);
    const Tree answer{cJSON_CreateObject()};
    cJSON_AddStringToObject(answer.root, "format", FormatName(in.format));
    if (in.format == Format::Empty) {
        // The program's words for it ("no document in NAME").
        for (const std::string& what : Diagnostics(Run({"decode", name}).err, "decode")) {
            Error(in.errors, UserWords(what, name, display, "line"), SampleJson());
        }
    } else if (in.format == Format::Json) {
        CutJson(content, name, in, limit, in.docsFile);
    } else {
        CutBinary(content, name, display, in, limit);
    }
    const std::string docsName = in.docsFile;
    const bool anyDocument =
        std::any_of(in.messages.begin(), in.messages.end(), [](const Message& m) { return m.docLine; });
    if (!docsName.empty() && anyDocument) {
        const std::vector<std::string> secrets =
            showPassword ? std::vector<std::string>{"--show-secrets"} : std::vector<std::string>{};
        auto with = [&](std::vector<std::string> args) {
            args.insert(args.end(), secrets.begin(), secrets.end());
            args.push_back(docsName);
            return Run(args);
        };
        const Ran decoded = with({"decode", "--format", "json"});
        const Ran dumped = with({"decode", "--format", "hex-plain"});
        // Each answer of the program by the line its document starts on, in
        // order: two documents may start on one line.
        std::map<uint64_t, std::deque<cJSON*>> decodes;
        for (const std::string& l : Lines(decoded.out)) {
            cJSON* d = cJSON_Parse(l.c_str());
            const cJSON* line = d ? cJSON_GetObjectItem(d, "line") : nullptr;
            // A refused document's object (its status) is the refusal's, said on standard error too.
            if (!cJSON_IsNumber(line) || cJSON_GetObjectItem(d, "status")) {
                cJSON_Delete(d);
                continue;
            }
            decodes[uint64_t(line->valuedouble)].push_back(d);
        }
        // The reasons of refused documents, what the program noted of a
        // document it decoded, and what the reader said of the input.
        std::map<uint64_t, std::deque<std::string>> refusals;
        std::map<uint64_t, std::vector<std::string>> notes;
        // In a document over many lines the program names the place itself
        // (LINE:COLUMN inside it): such a place belongs to the document it
        // lies in.
        std::vector<uint64_t> starts;
        for (const Message& msg : in.messages)
            if (msg.docLine) starts.push_back(msg.docLine);
        std::sort(starts.begin(), starts.end());
        const auto owner = [&](uint64_t& line, uint64_t& column) {
            if (!column || std::binary_search(starts.begin(), starts.end(), line)) return;
            const auto it = std::upper_bound(starts.begin(), starts.end(), line);
            if (it == starts.begin()) return;
            line = *(it - 1);
            column = 0;
        };
        for (const std::string& what : Diagnostics(decoded.err, "decode")) {
            uint64_t line = 0, column = 0;
            std::string rest;
            if (Placed(what, docsName, line, rest, &column)) {
                owner(line, column);
                if (StartsWith(rest, "Status") && !column) {
                    refusals[line].push_back(rest);
                    continue;
                }
                if (decodes.count(line) && !column) {
                    notes[line].push_back(rest);
                    continue;
                }
                if (in.format == Format::Json) {
                    cJSON* e = Error(in.errors, rest, SampleJson());
                    SetNumber(e, "line", double(line));
                    if (column) SetNumber(e, "column", double(column));
                    continue;
                }
            }
            // A document made of a block: placed where the block is in the input.
            const auto made = std::find_if(in.messages.begin(), in.messages.end(), [&](const Message& m) {
                return m.docLine && Placed(what, docsName, line, rest) && m.docLine == line;
            });
            if (made != in.messages.end()) {
                const cJSON* at = cJSON_GetObjectItem(made->item, "at");
                const cJSON* block = cJSON_GetObjectItem(at, "block");
                const cJSON* l = cJSON_GetObjectItem(at, "line");
                const std::string place = cJSON_IsNumber(block) ? "block " + std::to_string(int64_t(block->valuedouble))
                                          : cJSON_IsNumber(l)
                                              ? "line " + std::to_string(int64_t(l->valuedouble))
                                              : "message " + std::to_string(made - in.messages.begin() + 1);
                Error(in.errors, place + ": " + UserWords(rest, docsName, display, "line"), SampleJson());
                continue;
            }
            Error(in.errors, UserWords(what, docsName, display, "line"), SampleJson());
        }
        std::map<uint64_t, std::deque<std::string>> dumps = HexDumps(dumped.out, docsName);
        // Each document is inspected once, in the engine: its block, its
        // refusal and its findings come from that one report.
        inspect::Options options;
        options.showSecrets = showPassword;
        options.fields = options.places = false;
        inspect::Inspector inspector(options);
        auto take = [](auto& byLine, uint64_t line) {
            auto& all = byLine[line];
            auto taken = std::move(all);
            all.clear();
            return taken;
        };
        auto next = [](auto& byLine, uint64_t line, auto none) {
            auto& queue = byLine[line];
            if (queue.empty()) return none;
            auto front = queue.front();
            queue.pop_front();
            return front;
        };
        for (Message& msg : in.messages) {
            if (!msg.docLine) continue;
            cJSON* m = msg.item;
            const inspect::Report r = inspector.Text(msg.text.c_str(), msg.text.size(), {});
            const int32_t status = r.status;
            const Reason& why = r.why;
            auto findings = [&](cJSON* into) {
                for (const inspect::Finding& f : r.findings) cJSON_AddItemToArray(into, Finding(r, f));
            };
            if (!r.accepted()) {
                std::string said = next(refusals, msg.docLine, std::string());
                if (said.empty())
                    said = StatusName(status) + " (" + std::to_string(status) +
                           "): " + ExplainRead(status, msg.text, msg.docLine, why);
                int32_t code;
                std::string statusName, reason;
                SplitStatus(said, code, statusName, reason);
                Refuse(m, code, statusName, reason);
                cJSON* e = Error(in.errors, said, FitForText(msg.text));
                const cJSON* at = cJSON_GetObjectItem(m, "at");
                cJSON_ReplaceItemInObject(e, "line", cJSON_Duplicate(cJSON_GetObjectItem(at, "line"), true));
                cJSON_ReplaceItemInObject(e, "offset", cJSON_Duplicate(cJSON_GetObjectItem(at, "offset"), true));
                if (in.format == Format::Json) LineColumn(reason, e);
                findings(cJSON_GetObjectItem(m, "lint"));
                continue;
            }
            cJSON* decode = next(decodes, msg.docLine, static_cast<cJSON*>(nullptr));
            if (!decode) decode = cJSON_CreateObject();
            cJSON_AddBoolToObject(m, "ok", true);
            cJSON_AddNullToObject(m, "refusal");
            // The place is the page's, not the file's of documents.
            cJSON_ReplaceItemInObject(decode, "file", cJSON_CreateString(display.c_str()));
            cJSON_ReplaceItemInObject(decode, "line",
                                      cJSON_Duplicate(cJSON_GetObjectItem(cJSON_GetObjectItem(m, "at"), "line"), true));
            cJSON_AddItemToObject(m, "decode", decode);
            cJSON_AddObjectToObject(m, "units");  // the descriptions give no units yet
            // hex-plain carries every byte; the page masks the secret ones
            // as the program's forms for the eye do.
            std::string hex = next(dumps, msg.docLine, std::string());
            const uint8_t* bytes = r.block.data();
            const auto size = int32_t(r.block.size());
            const std::vector<bool> hidden =
                showPassword ? std::vector<bool>(size_t(size), false) : SecretBytes(bytes, size_t(size));
            for (size_t i = 0; i * 3 + 1 < hex.size() && i < hidden.size(); ++i) {
                if (hidden[i]) hex.replace(i * 3, 2, "**");
            }
            cJSON_AddStringToObject(m, "hex", hex.c_str());
            cJSON_AddNumberToObject(m, "size", size);
            cJSON_AddItemToObject(m, "slots", Slots(bytes, size_t(size), hidden));
            cJSON* said = cJSON_AddArrayToObject(m, "notes");
            for (const std::string& n : take(notes, msg.docLine))
                cJSON_AddItemToArray(said, cJSON_CreateString(n.c_str()));
            cJSON* lint = cJSON_AddArrayToObject(m, "lint");
            findings(lint);
            // The canonical text: the block written back, as the report holds it.
            cJSON_AddStringToObject(m, "json", r.canonicalStatus == StatusOk ? r.canonical.c_str() : "");
            cJSON_AddStringToObject(m, "blockHex", HexOf(bytes, size_t(size)).c_str());
        }
        for (auto& left : decodes) {
            for (cJSON* d : left.second) cJSON_Delete(d);
        }
    }
    cJSON_AddNumberToObject(answer.root, "total", double(in.total));
    cJSON_AddBoolToObject(answer.root, "truncated", in.total > in.messages.size());
    cJSON* messages = cJSON_AddArrayToObject(answer.root, "messages");
    for (Message& msg : in.messages) cJSON_AddItemToArray(messages, msg.item);
    cJSON_AddItemToObject(answer.root, "errors", in.errors);
    return Print(answer.root);
}

// The documents of an input as the program reads them: the input itself
// when it is JSON, else what velmora encode makes of it (its diagnostics in
// `errors`).
std::string Documents(const std::string& name, const std::string& display, Format& format, cJSON* errors) {
    // JSON shows in its first characters; other formats need the whole input.
    format = Detect(ReadFile((std::string(kDir) + "/" + name).c_str(), 4096));
    if (format == Format::Json) return name;
    format = Detect(ReadFile((std::string(kDir) + "/" + name).c_str()));
    if (format == Format::Empty) {
        Error(errors, "the input is empty", SampleJson());
        WriteFile(kDocs, "");
        return kDocs;
    }
    std::vector<std::string> args{"encode"};
    if (format == Format::Hex) args.push_back("--hex");
    args.push_back(name);
    const Ran ran = Run(args);
    WriteFile(kDocs, ran.out);
    const char* unit = format == Format::Framed ? "block" : format == Format::Raw ? "message" : "line";
    for (const std::string& what : Diagnostics(ran.err, "encode"))
        Error(errors, UserWords(what, name, display, unit), ExampleHex());
    return kDocs;
}

std::string Stats(const std::string& name) {
    const Tree errors{cJSON_CreateArray()};
    // JSON shows in its first characters; other formats need the whole input.
    Format format = Detect(ReadFile((std::string(kDir) + "/" + name).c_str(), 4096));
    if (format != Format::Json) format = Detect(ReadFile((std::string(kDir) + "/" + name).c_str()));
    if (format == Format::Empty) Error(errors.root, "the input is empty", SampleJson());
    // stats reads each kind itself and counts every message, the binary
    // blocks it refuses among them.
    std::vector<std::string> args{"stats", "--format", "json"};
    if (format == Format::Hex) args.emplace_back("--hex");
    if (format == Format::Framed || format == Format::Raw) args.emplace_back("--binary");
    args.push_back(name);
    const Ran ran = format == Format::Empty ? Ran{} : Run(args);
    cJSON* root = cJSON_Parse(ran.out.c_str());
    if (!root) root = cJSON_CreateObject();
    const Tree answer{root};
    cJSON_AddStringToObject(root, "format", FormatName(format));
    for (const std::string& what : Diagnostics(ran.err, "stats")) {
        uint64_t line = 0;
        std::string rest;
        if (format != Format::Json) {
            Error(errors.root, what, ExampleHex());
        } else if (Placed(what, name, line, rest)) {
            SetNumber(Error(errors.root, rest, ""), "line", double(line));
        } else {
            Error(errors.root, what, "");
        }
    }
    cJSON_AddItemReferenceToObject(root, "errors", errors.root);
    std::string out = Print(root);
    return out;
}

// What an output made from the file `name` is likely to take: `times` its
// size, at most 256 MiB ahead.
size_t Reserve(const std::string& name, size_t times) {
    struct stat st {};
    if (stat((std::string(kDir) + "/" + name).c_str(), &st) != 0) return 0;
    return std::min(size_t(st.st_size) * times + 65536, size_t{256} << 20);
}

std::string Convert(const std::string& name, const std::string& display, const std::string& to, bool showPassword,
                    const std::string& output) {
    const Tree errors{cJSON_CreateArray()};
    Format format;
    const std::string docs = Documents(name, display, format, errors.root);
    // The documents are the input itself (its lines) or made of its messages.
    const char* unit = docs == name ? "line" : "message";
    const auto said = [&](const std::string& what, const std::string& file) {
        Error(errors.root, UserWords(what, file, display, unit), "");
    };
    Ran ran{0, "", ""};
    if (to == "json") {
        // The documents as the engine writes them back: read, then written.
        const Ran raw = Run({"decode", "--format", "raw", docs});
        for (const std::string& what : Diagnostics(raw.err, "decode")) said(what, docs);
        WriteFile(std::string(kDir) + "/.raw", raw.out);
        WriteFile(output, "");
        if (!raw.out.empty()) ran = Run({"encode", ".raw"}, false, output.c_str(), Reserve(".raw", 8));
        for (const std::string& what : Diagnostics(ran.err, "encode")) said(what, ".raw");
    } else {
        const char* format = to == "hex" ? "hex-plain" : to == "decoded" ? "json" : "raw";
        std::vector<std::string> args{"decode", "--format", format};
        if (showPassword) args.push_back("--show-secrets");
        args.push_back(docs);
        ran = Run(args, false, output.c_str(), Reserve(docs, 4));
        for (const std::string& what : Diagnostics(ran.err, "decode")) said(what, docs);
    }
    const Tree answer{cJSON_CreateObject()};
    cJSON_AddBoolToObject(answer.root, "ok", cJSON_GetArraySize(errors.root) == 0);
    cJSON_AddStringToObject(answer.root, "format", FormatName(format));
    cJSON_AddItemReferenceToObject(answer.root, "errors", errors.root);
    return Print(answer.root);
}

std::string Reference(const std::string& query) {
    const Ran ran = Run({"list", "--format", "json"});
    const Tree all{cJSON_Parse(ran.out.c_str())};
    const Tree answer{cJSON_CreateArray()};
    cJSON* commands = all.root && cJSON_IsArray(all.root) ? all.root : cJSON_GetObjectItem(all.root, "commands");
    std::string needle = query;
    while (!needle.empty() && Blank(needle.back())) needle.pop_back();
    while (!needle.empty() && Blank(needle.front())) needle.erase(0, 1);
    int32_t code = 0;
    std::string note;
    const bool byCode = !needle.empty() && ReadCommand(needle, code, note);
    const cJSON* command = nullptr;
    cJSON_ArrayForEach(command, commands) {
        const cJSON* c = cJSON_GetObjectItem(command, "code");
        const bool match = needle.empty() || (byCode && cJSON_IsNumber(c) && int32_t(c->valuedouble) == code) ||
                           (!byCode && Mentions(command, needle));
        if (match) cJSON_AddItemToArray(answer.root, cJSON_Duplicate(command, true));
    }
    return Print(answer.root);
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
        const Tree error{cJSON_CreateObject()};
        cJSON_AddStringToObject(error.root, "error", e.what());
        answer = Print(error.root);
    }
    return answer.c_str();
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* velmora_web_version() {
    return Answer([] { return Run({"--version"}).out; });
}

// Each call takes the input from the file NAME in /velmora, written there by
// the caller.
EMSCRIPTEN_KEEPALIVE const char* velmora_web_inspect(const char* name, const char* display, int showPassword,
                                                     int limit) {
    return Answer([&] { return Inspect(name, display, showPassword != 0, limit > 0 ? size_t(limit) : 2000); });
}

EMSCRIPTEN_KEEPALIVE const char* velmora_web_stats(const char* name) {
    return Answer([&] { return Stats(name); });
}

// The converted input goes to the file OUTPUT.
EMSCRIPTEN_KEEPALIVE const char* velmora_web_convert(const char* name, const char* display, const char* to,
                                                     int showPassword, const char* output) {
    return Answer([&] { return Convert(name, display, to, showPassword != 0, output); });
}

EMSCRIPTEN_KEEPALIVE const char* velmora_web_reference(const char* query) {
    return Answer([&] { return Reference(query); });
}

}  // extern "C"

int main() {
    mkdir(kDir, 0700);
    return chdir(kDir) == 0 ? 0 : 1;
}
