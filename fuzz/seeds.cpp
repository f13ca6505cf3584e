// Writes the seed corpus of the fuzzers from the table of realistic messages
// (tests/messages.h): the printed document of each message for
// deserialize_fuzz and typed_fuzz, the command choice and parameter bytes for serialize_fuzz,
// and both for roundtrip_fuzz. Usage: velmora_fuzz_seeds DIR (the corpus
// root, fuzz/corpus in the repository).
#include <cstdio>
#include <string>
#include <vector>

#include "messages.h"

namespace {

// The two bytes with which serialize_fuzz and roundtrip_fuzz choose the
// command (series in the top two bits, code in the low five) and the type.
std::vector<uint8_t> Choice(int32_t cmd, int32_t type) {
    const int series = cmd >= 0xA000 ? 3 : cmd >= 0x9000 ? 2 : cmd >= 0x8000 ? 1 : 0;
    return {uint8_t(series << 6 | (cmd & 0x1F)), uint8_t(type)};
}

bool Put(const std::string& path, const std::vector<uint8_t>& bytes) {
    FILE* f = fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return fclose(f) == 0 && ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: %s CORPUS_DIR\n", argv[0]);
        return 2;
    }
    const std::string root = argv[1];
    for (const vt::Message& m : vt::Messages()) {
        const MessageHeader h = vt::Header(m.cmd, m.type);
        char* text = nullptr;
        int32_t len = 0;
        if (Serialize(&h, m.params.data(), int32_t(m.params.size()), &text, &len) != StatusOk) {
            fprintf(stderr, "%s: not served\n", m.name);
            return 1;
        }
        const std::vector<uint8_t> doc(text, text + len - 1);
        FreeMemory(text);
        std::vector<uint8_t> bytes = Choice(m.cmd, m.type);
        bytes.insert(bytes.end(), m.params.begin(), m.params.end());
        const std::string name = m.name;
        if (!Put(root + "/deserialize_fuzz/" + name, doc) || !Put(root + "/typed_fuzz/" + name, doc) ||
            !Put(root + "/serialize_fuzz/" + name, bytes) || !Put(root + "/roundtrip_fuzz/" + name + ".json", doc) ||
            !Put(root + "/roundtrip_fuzz/" + name + ".bin", bytes)) {
            fprintf(stderr, "%s: cannot write under %s\n", m.name, root.c_str());
            return 1;
        }
    }
    return 0;
}
