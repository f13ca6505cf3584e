// Cutting the binary inputs of velmora encode into messages.
#include "pieces.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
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
    uint64_t at = start;
    if (!FromHex(paragraph, message.bytes, at, message.error)) message.line = at;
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
