// Every family on eight threads at once: each thread converts one realistic
// message of every family both ways, many times, and every result must equal
// the serial one. Built under ThreadSanitizer too (scripts/check.sh).
#include <atomic>
#include <thread>
#include <vector>

#include "messages.h"
#include "support.h"

using namespace vt;

namespace {

struct Expected {
    std::string text;
    Bytes block;
};

// The push payload and the bad-token reply, as texts in and out.
const char kTokens[] = "3f1a9c&&77be02&&c41d55";
const char kPush[] =
    "alert=Motion at gate&&sound=ding&&badge=2&&ch=3&&index=1&&uid=A1B2&&type=5&&time=2024-05-17 08:30";
const char kReply[] = R"({"badtokens":["77be02","c41d55"],"sent":1})";

std::string Push() {
    char* text = nullptr;
    int32_t len = 0;
    if (AlarmRequestSerialize(kTokens, 1, kPush, 1, &text, &len) != StatusOk) return "failed";
    std::string s(text);
    FreeMemory(text);
    return s;
}

std::string BadTokens() {
    char* text = nullptr;
    int32_t len = 0;
    if (AlarmResponseDeserialize(kReply, 1, &text, &len) != StatusOk || !text) return "failed";
    std::string s(text);
    FreeMemory(text);
    return s;
}

}  // namespace

TEST(Stress, EveryFamilyOnEightThreadsAgreesWithSerialResults) {
    const std::vector<Message> messages = Messages();
    std::vector<Expected> serial;
    for (const Message& m : messages) {
        Expected e{Write(m.cmd, m.type, m.params).text, {}};
        ASSERT_FALSE(e.text.empty()) << m.name;
        e.block = ReadDoc(e.text).block;
        ASSERT_FALSE(e.block.empty()) << m.name;
        serial.push_back(std::move(e));
    }
    const std::string push = Push(), badTokens = BadTokens();
    ASSERT_EQ(badTokens, "77be02&&c41d55");

    std::atomic<int> mismatches{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&, t] {
            for (int round = 0; round < 25; ++round) {
                // Each thread starts at another family, so that different
                // codecs run at the same moment.
                for (size_t i = 0; i < messages.size(); ++i) {
                    const size_t k = (i + size_t(t) * 5) % messages.size();
                    const Message& m = messages[k];
                    const MessageHeader h = Header(m.cmd, m.type);
                    char* text = nullptr;
                    int32_t len = 0;
                    if (Serialize(&h, m.params.data(), int32_t(m.params.size()), &text, &len) != StatusOk) {
                        ++mismatches;
                        continue;
                    }
                    if (serial[k].text != text) ++mismatches;
                    void* block = nullptr;
                    int32_t size = 0;
                    if (Deserialize(text, len, &block, &size) != StatusOk) {
                        ++mismatches;
                    } else {
                        const uint8_t* p = static_cast<const uint8_t*>(block);
                        if (Bytes(p, p + size) != serial[k].block) ++mismatches;
                        FreeMemory(block);
                    }
                    FreeMemory(text);
                }
                if (Push() != push || BadTokens() != badTokens) ++mismatches;
            }
        });
    }
    for (std::thread& th : threads) th.join();
    EXPECT_EQ(mismatches.load(), 0);
}
