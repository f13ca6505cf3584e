// The library keeps no state: conversions on many threads at once give the
// same results as on one.
#include <atomic>
#include <thread>
#include <vector>

#include "support.h"

using namespace vt;

TEST(Concurrency, ParallelConversionsAgreeWithSerialOnes) {
    struct Job {
        int32_t cmd, type;
        Bytes params;
    };
    // Texts and blocks made on one thread first serve as the reference for the threads, which only
    // read these vectors. None of them may grow once the threads have started.
    const std::vector<Job> jobs = {
        {0x1003, 0, Cat({Le16(1), Le16(0), Bytes(16, 0), Le16(2), Le16(1), Bytes(16, 0)})},
        {0x8003, 1, Cat({Text("uuid", 80), Le16(0), Le16(0), Le16(3), Le16(1), Bytes(32, 0)})},
        {0xA018, 0, Cat({Le32(3), Bytes{'a', 'b', 'c'}})},
        {0x1002, 1, Bytes(1092, 1)},
    };
    std::vector<std::string> texts;
    std::vector<Bytes> blocks;
    for (const Job& j : jobs) {
        texts.push_back(Write(j.cmd, j.type, j.params).text);
        blocks.push_back(ReadDoc(texts.back()).block);
        ASSERT_FALSE(blocks.back().empty());
    }
    // Atomic because all eight threads add to it; the test checks it only after they have been
    // joined.
    std::atomic<int> mismatches{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 200; ++i) {
                // Thread t starts at job t % 4, so neighbouring threads tend to run different
                // layouts at once. In 200 rounds each thread takes each of the four jobs 50 times.
                const size_t k = size_t(t + i) % jobs.size();
                const MessageHeader h = Header(jobs[k].cmd, jobs[k].type);
                char* text = nullptr;
                int32_t len = 0;
                if (Serialize(&h, jobs[k].params.data(), int32_t(jobs[k].params.size()), &text, &len) != StatusOk) {
                    ++mismatches;
                    // A failed write leaves no text to compare or read, so the rest of the round
                    // is skipped.
                    continue;
                }
                if (texts[k] != text) ++mismatches;
                void* block = nullptr;
                int32_t size = 0;
                if (Deserialize(text, len, &block, &size) != StatusOk ||
                    Bytes(static_cast<uint8_t*>(block), static_cast<uint8_t*>(block) + size) != blocks[k]) {
                    ++mismatches;
                }
                FreeMemory(block);
                FreeMemory(text);
            }
        });
    }
    for (std::thread& th : threads) th.join();
    EXPECT_EQ(mismatches.load(), 0);
}
