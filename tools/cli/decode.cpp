// velmora decode: documents through Deserialize, printed as named fields, as
// a hex dump or as the binary blocks themselves.
#include <unistd.h>

#include <charconv>
#include <cstring>

#include "cli.h"
#include "describe.h"

namespace velmora::cli {

namespace {

template <class T>
void AppendNumber(std::string& out, T value) {
    char digits[24];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

bool Secret(const char* key) { return key && SameKey(key, "Pwd"); }

// Prints the parameter fields one record or part per line: its offset, its
// name, then key=value for each field.
class Printer final : public describe::SlotVisitor {
public:
    Printer(std::string& out, const uint8_t* block, bool showSecrets)
        : out_(out), block_(block), showSecrets_(showSecrets) {}

    void Visit(const describe::SlotRef& s) override {
        if (s.header) return;  // the header line says it
        if (!open_ || s.reserved != group_.reserved || s.object != group_.object || s.entries != group_.entries ||
            s.index != group_.index) {
            Start(s);
        }
        out_ += ' ';
        if (s.key) {
            out_ += s.key;
            if (s.copy) out_ += "(copy)";
            out_ += '=';
        }
        if (!showSecrets_ && Secret(s.key)) {
            out_ += "***";
        } else {
            describe::AppendSlot(out_, s.kind, s.width, s.count, s.data, block_ + s.offset);
        }
    }
    void End() {
        if (open_) out_ += '\n';
    }

private:
    void Start(const describe::SlotRef& s) {
        if (open_) out_ += '\n';
        open_ = true;
        group_ = s;
        out_ += "  ";
        AppendNumber(out_, s.record);
        out_ += ' ';
        if (s.reserved) {
            out_ += "(reserved)";
        } else if (!s.object && !s.entries) {
            out_ += "Parameter";
        } else {
            if (s.object) out_ += s.object;
            if (s.object && s.entries) out_ += '.';
            if (s.entries) {
                out_ += s.entries;
                out_ += '[';
                AppendNumber(out_, s.index);
                out_ += ']';
            }
        }
        out_ += ':';
    }

    std::string& out_;
    const uint8_t* block_;
    bool showSecrets_;
    bool open_ = false;
    describe::SlotRef group_;
};

// "0x1003", as describe::Hex writes it, without a format call per document.
void AppendHex(std::string& out, uint32_t v) {
    static const char kDigits[] = "0123456789ABCDEF";
    char s[8];
    int n = 0;
    do {
        s[n++] = kDigits[v & 15];
        v >>= 4;
    } while (v);
    while (n < 4) s[n++] = '0';
    out += "0x";
    while (n) out += s[--n];
}

void AppendText(std::string& out, const char* field, size_t width) {
    describe::AppendQuoted(out, field, strnlen(field, width));
}

void PrintFields(std::string& out, const uint8_t* block, size_t size, bool showSecrets) {
    MessageHeader h;
    memcpy(&h, block, sizeof h);
    const Codec* codec = describe::Find(h.Cmd, h.Type, describe::Side::Read);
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
    if (showSecrets) {
        AppendText(out, h.Pwd, sizeof h.Pwd);
    } else {
        out += "***";
    }
    out += '\n';
    if (!codec) return;
    Printer printer(out, block, showSecrets);
    describe::VisitSlots(*codec, block, size, printer);
    printer.End();
}

// Sixteen bytes a line, as `encode --hex` reads them back.
void PrintHex(std::string& out, const uint8_t* block, size_t size) {
    static const char kHex[] = "0123456789abcdef";
    for (size_t i = 0; i < size; ++i) {
        out += kHex[block[i] >> 4];
        out += kHex[block[i] & 15];
        out += (i % 16 == 15 || i + 1 == size) ? '\n' : ' ';
    }
}

}  // namespace

int Decode(const DecodeOptions& o) {
    if (o.format == "raw" && isatty(1)) {
        fputs("velmora: decode: --format raw writes binary blocks; redirect standard output to a file or a pipe\n",
              stderr);
        return kExitUsage;
    }
    DocumentReader reader(o.files);
    Output output;
    std::string& out = output.buffer();
    std::string text;
    Place at{};
    bool refused = false;
    size_t decoded = 0;
    while (reader.Next(text, at)) {
        int32_t size = 0;
        const Block block = DeserializeOrReport(text, at, output, &size);
        if (!block) {
            refused = true;
            continue;
        }
        const uint8_t* bytes = static_cast<const uint8_t*>(block.get());
        if (o.format == "raw") {
            out.append(reinterpret_cast<const char*>(bytes), size_t(size));
        } else {
            if (decoded) out += '\n';  // a blank line between documents
            if (o.format == "hex") {
                PrintHex(out, bytes, size_t(size));
            } else {
                PrintFields(out, bytes, size_t(size), o.showSecrets);
            }
        }
        ++decoded;
        output.Flush();
    }
    return refused || reader.failed() ? kExitRefused : kExitOk;
}

}  // namespace velmora::cli
