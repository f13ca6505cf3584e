// Feeds arbitrary bytes to the velmora program's input parsers: the document
// reader (as it reads a file, one line ahead, and as it reads a pipe, brace
// by brace), the hex paragraphs and the framed stream of encode. The two
// readings of the reader must hand over the same documents from the same
// places; every document is whole lines of the input, at most the limit.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "cli.h"

namespace {

using velmora::cli::DocumentReader;
using velmora::cli::Place;

struct Document {
    std::string text;
    uint64_t line, column;
    bool operator==(const Document&) const = default;
};

constexpr size_t kLimit = 4096;  // a small line limit, so that skipped lines are reached

std::vector<Document> Read(const uint8_t* data, size_t size, bool regular) {
    std::vector<Document> out;
    // fmemopen has no descriptor: the reader takes it through stdio.
    FILE* in = fmemopen(const_cast<uint8_t*>(data), size, "rb");
    if (!in) return out;
    {
        DocumentReader reader(in, "fuzz", regular);
        std::string text;
        Place at{};
        uint64_t last = 0;
        while (reader.Next(text, at)) {
            if (at.line < last || at.line == 0 || text.empty() || text.size() > kLimit + 1) __builtin_trap();
            last = at.line;
            out.push_back({text, at.line, at.column});
        }
    }
    fclose(in);
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("VELMORA_LINE_LIMIT", std::to_string(kLimit).c_str(), 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;  // fmemopen takes no empty buffer
    if (Read(data, size, true) != Read(data, size, false)) __builtin_trap();
    const std::string content(reinterpret_cast<const char*>(data), size);
    // A message read from hex text reads back from its own hex alone.
    for (const velmora::cli::InputMessage& m : velmora::cli::HexPieces(content)) {
        if (!m.error.empty() || m.bytes.empty()) continue;
        std::string hex;
        for (const char c : m.bytes) {
            static const char kDigits[] = "0123456789abcdef";
            hex += kDigits[uint8_t(c) >> 4];
            hex += kDigits[uint8_t(c) & 15];
            hex += ' ';
        }
        const auto back = velmora::cli::HexPieces(hex + "\n");
        if (back.size() != 1 || back[0].bytes != m.bytes) __builtin_trap();
    }
    // The blocks of a framed stream, framed again, are the stream's start.
    if (velmora::cli::Framed(content)) {
        std::string framed;
        for (const velmora::cli::InputMessage& m : velmora::cli::FramePieces(content)) {
            if (!m.error.empty()) break;
            const uint32_t n = uint32_t(m.bytes.size());
            for (int k = 0; k < 4; ++k) framed += char(n >> (8 * k) & 0xFF);
            framed += m.bytes;
        }
        if (content.compare(0, framed.size(), framed) != 0) __builtin_trap();
    }
    return 0;
}
