// The binary inputs of velmora encode cut into messages: hex paragraphs, a
// framed stream, or one raw block. The program and the web page's engine
// both read inputs through these, so they cut alike.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace velmora::cli {

// The ways a paragraph of text may write a message's bytes.
enum class TextForm : uint8_t {
    Hex,     // hex digits, white space ignored
    Dump,    // a hex dump: an offset ahead of each line, an ASCII column after
    Xxd,     // a dump whose offsets end with ':' and no "0x" (xxd)
    Base64,  // RFC 4648 text, the URL-safe alphabet too
};
// The form as the user knows it ("hex dump", "xxd output", ...).
const char* TextFormName(TextForm form);

// One message of an input: hex text gives the line it starts on (or the line
// of its fault), a framed stream its block number.
struct InputMessage {
    std::string bytes;
    uint64_t line;
    std::string error;              // set when the piece is not a message
    TextForm form = TextForm::Hex;  // how a text paragraph wrote the bytes
};

// Text: one message per paragraph (paragraphs are separated by blank lines);
// lines starting with '#' are comments. Each paragraph is plain hex, a hex
// dump (offsets and the ASCII column left out) or Base64.
std::vector<InputMessage> HexPieces(const std::string& content);

// The 32-bit little-endian number at `at` of `s` (4 bytes there).
uint32_t Le32(const std::string& s, size_t at);

// Whether `content` is a framed stream: each block after its length.
bool Framed(const std::string& content);
// The blocks of a framed stream; one that the stream cuts is an error.
std::vector<InputMessage> FramePieces(const std::string& content);

// The messages of one binary input read one at a time, as encode takes
// them: hex paragraphs (each handed over at the blank line that ends it), a
// framed stream (each block once its bytes are in), or one raw block. Memory
// holds one message; one longer than `limit` bytes is read past and handed
// over as an error, and reading goes on after it.
class MessageReader {
public:
    MessageReader(FILE* in, bool hex, uint64_t limit) : in_(in), hex_(hex), limit_(limit) {}
    // The next message (or error); false at the end of the input.
    bool Next(InputMessage& message);
    // Whether the input is a framed stream (known after the first Next).
    bool framed() const { return framed_; }
    // Whether reading failed (a read error of the input).
    bool failed() const { return failed_; }

private:
    enum class Mode : uint8_t { Unknown, Hex, Framed, Raw, Done };
    bool NextHex(InputMessage& message);
    bool NextFrame(InputMessage& message);
    bool NextRaw(InputMessage& message);
    // Reads `n` bytes into `out` (appended), or fewer at the end; returns how many.
    size_t Read(std::string& out, size_t n);
    // Reads and drops up to `n` bytes; returns how many.
    uint64_t Skip(uint64_t n);

    FILE* in_;
    bool hex_;
    uint64_t limit_;
    Mode mode_ = Mode::Unknown;
    std::string head_;  // the first bytes, read to tell a framed stream from one block
    uint64_t line_ = 0, block_ = 0;
    bool failed_ = false;
    bool framed_ = false;
};

}  // namespace velmora::cli
