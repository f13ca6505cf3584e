// Prints one digest of every text and block the library produces for a fixed
// set of inputs: each served cell's example (written by Serialize, or read by
// Deserialize), Base64 data of 190 bytes to 64 KiB through every Base64
// layout, and each realistic message of the tests, written and read back. Built for every target; the same digest
// everywhere means the same bytes everywhere.
#include <cstdio>
#include <string>

#include "base64_params.h"
#include "describe.h"
#include "messages.h"

namespace {

// FNV-1a, 64 bits: the bytes and then their length, so that where one
// result ends and the next begins counts too.
struct Digest {
    uint64_t h = 14695981039346656037ull;
    size_t results = 0;

    void Add(const void* data, size_t n) {
        const auto* p = static_cast<const uint8_t*>(data);
        for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
        for (int i = 0; i < 8; ++i) h = (h ^ ((uint64_t(n) >> (8 * i)) & 0xFF)) * 1099511628211ull;
        ++results;
    }
};

void Write(Digest& d, const MessageHeader& header, const std::vector<uint8_t>& params) {
    char* text = nullptr;
    int32_t length = 0;
    const int32_t status = Serialize(&header, params.data(), int32_t(params.size()), &text, &length);
    d.Add(&status, sizeof status);
    if (status == StatusOk) d.Add(text, size_t(length));
    FreeMemory(text);
}

void Read(Digest& d, const std::string& document) {
    void* block = nullptr;
    int32_t size = 0;
    const int32_t status = Deserialize(document.c_str(), int32_t(document.size() + 1), &block, &size);
    d.Add(&status, sizeof status);
    if (status == StatusOk) d.Add(block, size_t(size));
    FreeMemory(block);
}

}  // namespace

int main() {
    using namespace velmora::describe;
    Digest d;
    for (const Cell& cell : Cells()) {
        if (cell.side == Side::Write) {
            Write(d, ExampleHeader(cell.cmd, cell.type), ExampleParams(*cell.codec));
        } else {
            Read(d, ExampleDocument(cell.cmd, cell.type));
        }
    }
    for (const Cell& cell : Cells()) {
        if (cell.side != Side::Write || !cell.codec->packed) continue;
        for (size_t v = 0; v < cell.codec->packed->variants.size(); ++v) {
            for (size_t size : vt::kLongBase64Sizes) {
                const vt::Base64Params in = vt::LongBase64(*cell.codec->packed, v, size);
                if (in.members.empty()) break;
                const MessageHeader header = ExampleHeader(cell.cmd, cell.type);
                char* text = nullptr;
                int32_t length = 0;
                if (Serialize(&header, in.params.data(), int32_t(in.params.size()), &text, &length) == StatusOk) {
                    d.Add(text, size_t(length));
                    Read(d, text);
                }
                FreeMemory(text);
            }
        }
    }
    for (const vt::Message& m : vt::Messages()) {
        const MessageHeader header = vt::Header(m.cmd, m.type, 7);
        char* text = nullptr;
        int32_t length = 0;
        if (Serialize(&header, m.params.data(), int32_t(m.params.size()), &text, &length) == StatusOk) {
            d.Add(text, size_t(length));
            Read(d, text);
        }
        FreeMemory(text);
    }
    printf("digest %016llx of %zu results\n", static_cast<unsigned long long>(d.h), d.results);
    return 0;
}
