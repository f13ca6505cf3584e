// Feeds arbitrary text to Deserialize; with a served header prefix most inputs
// reach a reader. Every result is released, so leaks show too.
#include <cstdint>
#include <cstring>
#include <string>

#include "velmora.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    void* block = nullptr;
    int32_t blockSize = 0;
    if (Deserialize(text.c_str(), 1, &block, &blockSize) == StatusOk) {
        // Touch every reported byte: the block must hold what it reports.
        uint8_t sum = 0;
        for (int32_t i = 0; i < blockSize; ++i) sum ^= static_cast<const uint8_t*>(block)[i];
        asm volatile("" : : "r"(sum));
        FreeMemory(block);
    }
    return 0;
}
