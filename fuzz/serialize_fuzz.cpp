// Serializes arbitrary parameter bytes under every command and type, then reads
// the text back. The first two bytes choose the command code and the type.
#include <cstdint>
#include <cstring>
#include <memory>

#include "velmora.h"

namespace {

int32_t CommandCode(uint8_t series, uint8_t code) {
    static const int32_t kSeries[] = {0x1000, 0x8000, 0x9000, 0xA000};
    return kSeries[series % 4] + code % 0x20;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    MessageHeader header;
    memset(&header, 0, sizeof header);
    header.Version = ProtocolVersion;
    header.Cmd = CommandCode(data[0] >> 6, data[0]);
    header.Type = data[1] % 3;
    header.SeqNo = data[1];
    // The parameters in a block of exactly their size.
    const size_t n = size - 2;
    std::unique_ptr<uint8_t[]> params(new uint8_t[n ? n : 1]);
    memcpy(params.get(), data + 2, n);
    char* text = nullptr;
    int32_t length = 0;
    if (Serialize(&header, n ? params.get() : nullptr, int32_t(n), &text, &length) != StatusOk) return 0;
    void* block = nullptr;
    int32_t blockSize = 0;
    if (Deserialize(text, length, &block, &blockSize) == StatusOk) FreeMemory(block);
    FreeMemory(text);
    return 0;
}
