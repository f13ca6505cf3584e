// The binary inputs of velmora encode cut into messages: hex paragraphs, a
// framed stream, or one raw block. The program and the web page's engine
// both read inputs through these, so they cut alike.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace velmora::cli {

// One message of an input: hex text gives the line it starts on (or the line
// of its fault), a framed stream its block number.
struct InputMessage {
    std::string bytes;
    uint64_t line;
    std::string error;  // set when the piece is not a message
};

// Hex text: one message per paragraph (paragraphs are separated by blank
// lines); lines starting with '#' are comments.
std::vector<InputMessage> HexPieces(const std::string& content);

// The 32-bit little-endian number at `at` of `s` (4 bytes there).
uint32_t Le32(const std::string& s, size_t at);

// Whether `content` is a framed stream: each block after its length.
bool Framed(const std::string& content);
// The blocks of a framed stream; one that the stream cuts is an error.
std::vector<InputMessage> FramePieces(const std::string& content);

}  // namespace velmora::cli
