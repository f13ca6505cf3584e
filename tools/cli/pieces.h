// The binary inputs of velmora encode cut into messages: hex paragraphs, a
// framed stream, or one raw block. The program and the web page's engine
// both read inputs through these, so they cut alike.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace velmora::cli {

// The ways a paragraph of text may write a message's bytes.
enum class TextForm : uint8_t {
    Hex,     // hex digits, white space ignored
    Dump,    // a hex dump: an offset ahead of each line, an ASCII column after
    Xxd,     // a dump whose offsets end with ':' (xxd, od-like tools)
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

}  // namespace velmora::cli
