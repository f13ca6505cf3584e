// Cutting the binary inputs of velmora encode into messages: hex text in
// its forms (plain, dumps, Base64), framed streams, single blocks.
#include "pieces.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include "frame/descriptions.h"

namespace velmora::cli {

namespace {

// Cuts the text or bytes of one input into InputMessage entries, in input order. HexPieces gathers
// lines into a paragraph and has FromHex decode it at each blank line and at the end; FramePieces
// walks from length to length with Le32, and Framed is the test that tells a stream from a single
// message. A piece that cannot be read stays in the list with its error set, so a caller must look
// at error before it uses bytes. After a bad paragraph the cutting goes on with the next one, but
// a bad block ends the walk, since the start of the next block is then unknown.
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

// The lines of a paragraph, without their ends ("\n", "\r\n").
std::vector<std::string_view> Lines(const std::string& text) {
    std::vector<std::string_view> lines;
    for (size_t pos = 0; pos < text.size();) {
        size_t eol = text.find('\n', pos);
        if (eol == std::string::npos) eol = text.size();
        std::string_view l(text.data() + pos, eol - pos);
        if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
        lines.push_back(l);
        pos = eol + 1;
    }
    return lines;
}

// The offset ahead of a line of a hex dump: blanks, "0x" or not, at least
// four hex digits, ':' or not, then a blank. `end` is where the bytes start.
struct Offset {
    uint64_t value = 0;
    size_t end = 0;
    bool colon = false, prefixed = false;
};

bool ReadOffset(std::string_view l, Offset& o) {
    size_t i = 0;
    while (i < l.size() && (l[i] == ' ' || l[i] == '\t')) ++i;
    if (l.size() - i > 2 && l[i] == '0' && (l[i + 1] == 'x' || l[i + 1] == 'X')) {
        o.prefixed = true;
        i += 2;
    }
    const size_t digits = i;
    while (i < l.size() && HexDigit(l[i]) >= 0 && i - digits < 16) o.value = o.value << 4 | unsigned(HexDigit(l[i++]));
    if (i - digits < 4) return false;
    if (i < l.size() && l[i] == ':') {
        o.colon = true;
        ++i;
    }
    if (i == l.size() || !Space(l[i])) return false;
    o.end = i;
    return true;
}

// The bytes written as hex from `at` of `l`, blanks between bytes ignored,
// until `need` bytes are read or `stop` is reached; `at` ends after them.
// False at a character that is no hex digit or a byte split by a blank.
bool DumpBytes(std::string_view l, size_t& at, size_t stop, size_t need, std::string& bytes) {
    for (size_t got = 0; at < stop && got < need;) {
        if (Space(l[at])) {
            ++at;
            continue;
        }
        if (at + 1 >= stop || HexDigit(l[at]) < 0 || HexDigit(l[at + 1]) < 0) return false;
        bytes += char(HexDigit(l[at]) << 4 | HexDigit(l[at + 1]));
        at += 2;
        ++got;
    }
    return at == l.size() || Space(l[at]);
}

// The last (or only) line of a dump, whose length no next offset gives: its
// hex tokens up to the ASCII column, which holds one character per byte.
bool LastDumpLine(std::string_view l, size_t at, std::string& bytes) {
    std::string got, ascii;
    bool found = false, hex = true;
    for (;;) {
        while (at < l.size() && Space(l[at])) ++at;
        if (at == l.size()) break;
        const size_t token = at;
        while (at < l.size() && !Space(l[at])) ++at;
        size_t end = token;
        if (!DumpBytes(l.substr(0, at), end, at, SIZE_MAX, got)) {
            hex = false;
            break;
        }
        size_t rest = at;
        while (rest < l.size() && Space(l[rest])) ++rest;
        if (rest < l.size() && l.size() - rest == got.size()) {
            ascii = got;
            found = true;
        }
    }
    if (!found && !hex) return false;
    bytes += found ? ascii : got;
    return true;
}

// A paragraph as a hex dump: kNo when it is none (it is read as plain hex),
// else the bytes, or the index of the line at fault. Each line but the last
// holds the bytes up to the next line's offset; the last ends where the line
// before has its ASCII column, as dumps pad their last line.
constexpr size_t kNoDump = SIZE_MAX, kDumped = SIZE_MAX - 1;

size_t FromDump(const std::vector<std::string_view>& lines, std::string& bytes, TextForm& form) {
    if (lines.empty()) return kNoDump;
    std::vector<Offset> offsets(lines.size());
    for (size_t k = 0; k < lines.size(); ++k) {
        if (!ReadOffset(lines[k], offsets[k])) return kNoDump;
        if (k > 0 && (offsets[k].value <= offsets[k - 1].value || offsets[k].value - offsets[k - 1].value > 256)) {
            return kNoDump;
        }
    }
    const Offset& first = offsets.front();
    // One line alone is a dump only by its marks: a colon, "0x" or a gap.
    if (lines.size() == 1 && !first.colon && !first.prefixed &&
        lines[0].substr(first.end, 2).find_first_not_of(" \t") != std::string_view::npos) {
        return kNoDump;
    }
    form = first.colon && !first.prefixed ? TextForm::Xxd : TextForm::Dump;
    bytes.clear();
    size_t ascii = std::string_view::npos;  // where the line before has its ASCII column
    for (size_t k = 0; k + 1 < lines.size(); ++k) {
        size_t at = offsets[k].end;
        // A line holds fewer bytes than characters: a wider gap to the next offset is no dump line.
        const uint64_t gap = offsets[k + 1].value - offsets[k].value;
        if (gap > lines[k].size()) return k == 0 ? kNoDump : k;
        const size_t need = size_t(gap), had = bytes.size();
        if (!DumpBytes(lines[k], at, lines[k].size(), need, bytes) || bytes.size() - had != need) {
            return k == 0 ? kNoDump : k;
        }
        ascii = lines[k].find_first_not_of(" \t", at);
    }
    const std::string_view last = lines.back();
    const size_t before = bytes.size();
    size_t at = offsets.back().end;
    if (ascii != std::string_view::npos && ascii <= last.size() && DumpBytes(last, at, ascii, SIZE_MAX, bytes) &&
        last.substr(at, ascii - at).find_first_not_of(" \t") == std::string_view::npos) {
        return kDumped;
    }
    bytes.resize(before);
    return LastDumpLine(last, offsets.back().end, bytes) ? kDumped : lines.size() - 1;
}

int Base64Digit(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+' || c == '-') return 62;
    if (c == '/' || c == '_') return 63;
    return -1;
}

// Whether text that is not hex is Base64: its letters all of the alphabet,
// padding only at the end, no blank inside a line (hex is spaced, Base64
// is not), and at least a header's worth of them (a stray word is no
// message in Base64: it is told as text that is not hex).
bool LooksBase64(const std::string& text) {
    bool padding = false;
    size_t letters = 0;
    for (const std::string_view line : Lines(text)) {
        const size_t first = line.find_first_not_of(" \t\r\f\v"), last = line.find_last_not_of(" \t\r\f\v");
        if (first == std::string_view::npos) continue;
        for (const char c : line.substr(first, last - first + 1)) {
            if (c == '=') {
                padding = true;
            } else if (padding || Base64Digit(c) < 0) {
                return false;
            } else {
                ++letters;
            }
        }
    }
    return letters >= (size_t{kHeaderSize} * 4 + 2) / 3;
}

bool FromBase64(const std::string& text, std::string& bytes, std::string& why) {
    bytes.clear();
    uint32_t bits = 0;
    size_t digits = 0, pads = 0;
    for (const char c : text) {
        if (Space(c)) continue;
        if (c == '=') {
            ++pads;
            continue;
        }
        bits = bits << 6 | uint32_t(Base64Digit(c));
        if (++digits % 4 == 0) {
            bytes += char(bits >> 16 & 0xFF);
            bytes += char(bits >> 8 & 0xFF);
            bytes += char(bits & 0xFF);
        }
    }
    const size_t tail = digits % 4;
    if (tail == 1 || pads > 2 || (pads > 0 && (tail + pads) % 4 != 0)) {
        why = "not Base64: " + std::to_string(digits) + " letters and " + std::to_string(pads) +
              " '=' do not make whole bytes";
        return false;
    }
    if (tail >= 2) bytes += char(bits >> (tail == 2 ? 4 : 10) & 0xFF);
    if (tail == 3) bytes += char(bits >> 2 & 0xFF);
    return true;
}

// One paragraph of text input (comments left out) to its message: a hex
// dump, plain hex or Base64, tried in that order; `start` is its first line.
void FromText(const std::string& paragraph, uint64_t start, InputMessage& m) {
    m.bytes.clear();
    m.form = TextForm::Hex;
    const std::vector<std::string_view> lines = Lines(paragraph);
    const size_t dump = FromDump(lines, m.bytes, m.form);
    if (dump == kDumped) return;
    if (dump != kNoDump) {
        m.bytes.clear();
        m.line = start + dump;
        m.error = std::string(TextFormName(m.form)) + ": this line's bytes do not reach " +
                  (dump + 1 < lines.size() ? "the next line's offset" : "its ASCII column");
        return;
    }
    uint64_t at = start;
    std::string why;
    if (FromHex(paragraph, m.bytes, at, why)) return;
    if (paragraph.find('*') == std::string::npos && LooksBase64(paragraph)) {
        m.form = TextForm::Base64;
        if (!FromBase64(paragraph, m.bytes, m.error)) m.bytes.clear();
        return;
    }
    m.bytes.clear();
    m.line = at;
    m.error = std::move(why);
}

}  // namespace

const char* TextFormName(TextForm form) {
    switch (form) {
        case TextForm::Hex: return "hex";
        case TextForm::Dump: return "hex dump";
        case TextForm::Xxd: return "xxd output";
        case TextForm::Base64: return "Base64";
    }
    return "";
}

std::vector<InputMessage> HexPieces(const std::string& content) {
    std::vector<InputMessage> pieces;
    std::string paragraph;
    uint64_t line = 0, start = 0;
    auto end = [&] {
        if (paragraph.empty()) return;
        InputMessage p{std::string(), start, std::string()};
        FromText(paragraph, start, p);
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
    // Goes from the highest byte down: 01 02 00 00 gives 0x0201, that is 513. The cast keeps bytes
    // from 0x80 up from being sign-extended into the higher bits.
    for (size_t i = 4; i-- > 0;) v = v << 8 | static_cast<unsigned char>(s[at + i]);
    return v;
}

// A framed stream: each block after its length, 4 bytes little-endian. It is
// told from one message by the protocol version in its bytes 4 to 7, where
// a block's first field stands (a message holds its Type there).
bool Framed(const std::string& content) {
    // The size test must come first, as Le32 checks no bounds. Whether the first length fits the
    // content is left to FramePieces, which reports it.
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
        // Compared by subtraction, which cannot wrap: at least 4 bytes are left here. A length of
        // 0 passes and gives an empty message.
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

size_t MessageReader::Read(std::string& out, size_t n) {
    const size_t had = out.size();
    char chunk[1 << 16];
    while (n) {
        const size_t got = fread(chunk, 1, std::min(n, sizeof chunk), in_);
        out.append(chunk, got);
        n -= got;
        if (got < std::min(n + got, sizeof chunk)) {
            failed_ = failed_ || ferror(in_);
            break;
        }
    }
    return out.size() - had;
}

uint64_t MessageReader::Skip(uint64_t n) {
    char chunk[1 << 16];
    uint64_t done = 0;
    while (done < n) {
        const size_t want = size_t(std::min<uint64_t>(n - done, sizeof chunk));
        const size_t got = fread(chunk, 1, want, in_);
        done += got;
        if (got < want) {
            failed_ = failed_ || ferror(in_);
            break;
        }
    }
    return done;
}

bool MessageReader::Next(InputMessage& message) {
    if (mode_ == Mode::Unknown) {
        if (hex_) {
            mode_ = Mode::Hex;
        } else {
            Read(head_, 8);
            mode_ = head_.empty() ? Mode::Done : Framed(head_) ? Mode::Framed : Mode::Raw;
            framed_ = mode_ == Mode::Framed;
        }
    }
    switch (mode_) {
        case Mode::Hex: return NextHex(message);
        case Mode::Framed: return NextFrame(message);
        case Mode::Raw: return NextRaw(message);
        case Mode::Unknown:
        case Mode::Done: break;
    }
    return false;
}

// A paragraph at a time: lines read with fgets, which returns at the end of
// a line, so that a pipe's paragraph is handed over as soon as it ends.
bool MessageReader::NextHex(InputMessage& message) {
    std::string paragraph;
    uint64_t start = 0;
    bool over = false;  // the paragraph outgrew the limit: the rest of it is read past
    char chunk[4096];
    for (;;) {
        // One line, kept while the paragraph stays within the limit; its
        // first character (other than white space) is looked at either way.
        char first = 0;
        bool got = false;
        const size_t had = paragraph.size();
        while (fgets(chunk, sizeof chunk, in_)) {
            got = true;
            const size_t n = strlen(chunk);
            for (size_t i = 0; i < n && !first; ++i)
                if (!Space(chunk[i])) first = chunk[i];
            if (!over && first != '#') {
                if (paragraph.size() + n > limit_) {
                    over = true;
                    paragraph.clear();
                    paragraph.shrink_to_fit();
                } else {
                    paragraph.append(chunk, n);
                }
            }
            if (n && chunk[n - 1] == '\n') break;
        }
        failed_ = failed_ || ferror(in_);
        if (!got) break;
        ++line_;
        if (!first) {
            if (!over) paragraph.resize(had);          // a blank line is no part of it
            if (paragraph.empty() && !over) continue;  // blank lines before a paragraph
            break;
        }
        if (first == '#') continue;
        if (!start) start = line_;
        if (!over && paragraph.size() > had && paragraph.back() != '\n') paragraph += '\n';
    }
    if (over) {
        message = {std::string(), start,
                   "longer than the " + std::to_string(limit_) + " bytes a message may have; skipped"};
        return true;
    }
    if (paragraph.empty()) {
        mode_ = Mode::Done;
        return false;
    }
    message = {std::string(), start, std::string()};
    const size_t first = paragraph.find_first_not_of(" \t\r\n\f\v");
    if (first != std::string::npos && paragraph[first] == '{') {
        message.error = "this is JSON text: decode reads it";
        return true;
    }
    FromText(paragraph, start, message);
    return true;
}

bool MessageReader::NextFrame(InputMessage& message) {
    std::string length;
    if (!head_.empty()) {
        length.swap(head_);
    }
    if (length.size() < 4) Read(length, 4 - length.size());
    if (length.empty()) {
        mode_ = Mode::Done;
        return false;
    }
    const uint64_t n = ++block_;
    if (length.size() < 4) {
        mode_ = Mode::Done;
        message = {std::string(), n, std::to_string(length.size()) + " bytes after the last block, not a whole length"};
        return true;
    }
    const uint32_t size = Le32(length, 0);
    message = {length.substr(4), n, std::string()};  // the bytes of the block read ahead, if any
    if (size > limit_) {
        const uint64_t held = message.bytes.size() + Skip(size - message.bytes.size());
        message.bytes.clear();
        message.error =
            held < size ? "it announces " + std::to_string(size) + " bytes and the stream holds " + std::to_string(held)
                        : "it announces " + std::to_string(size) + " bytes, more than the " + std::to_string(limit_) +
                              " a message may have; skipped";
        if (held < size) mode_ = Mode::Done;
        return true;
    }
    Read(message.bytes, size - message.bytes.size());
    if (message.bytes.size() < size) {
        mode_ = Mode::Done;
        message.error = "it announces " + std::to_string(size) + " bytes and the stream holds " +
                        std::to_string(message.bytes.size());
        message.bytes.clear();
    }
    return true;
}

bool MessageReader::NextRaw(InputMessage& message) {
    mode_ = Mode::Done;
    message = {std::move(head_), 1, std::string()};
    head_.clear();
    const uint64_t room = limit_ > message.bytes.size() ? limit_ - message.bytes.size() : 0;
    Read(message.bytes, size_t(std::min<uint64_t>(room + 1, SIZE_MAX)));
    if (message.bytes.size() > limit_) {
        message.bytes.clear();
        message.bytes.shrink_to_fit();
        Skip(UINT64_MAX);
        message.error = "longer than the " + std::to_string(limit_) + " bytes a message may have; skipped";
    }
    return true;
}

}  // namespace velmora::cli
