// Bounded appends and Base64.
#include <gtest/gtest.h>

#include <string>

#include <cjson/cJSON.h>

#include "frame/binary.h"

using namespace velmora;

namespace {

std::string Encode(const std::string& s) {
    char* text = EncodeBase64(reinterpret_cast<const uint8_t*>(s.data()), int32_t(s.size()));
    EXPECT_NE(text, nullptr);
    std::string out = text ? text : "";
    cJSON_free(text);
    return out;
}

// The whole decoded buffer, zero tail included.
std::string Decode(const std::string& s) {
    size_t capacity = 0;
    uint8_t* out = DecodeBase64(s.data(), s.size(), &capacity);
    EXPECT_NE(out, nullptr);
    std::string bytes(reinterpret_cast<char*>(out), capacity);
    cJSON_free(out);
    return bytes;
}

}  // namespace

TEST(Binary, AppendBytesStopsAtTheEnd) {
    uint8_t block[20] = {};
    const uint8_t src[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    uint8_t* end = block + sizeof block;
    EXPECT_EQ(AppendBytes(end - 10, src, 10, end), end);
    EXPECT_EQ(block[19], 10);
    uint8_t other[20] = {};
    EXPECT_EQ(AppendBytes(other + 11, src, 10, other + sizeof other), nullptr);
    EXPECT_EQ(other[11], 0);  // nothing copied on refusal
    EXPECT_EQ(AppendBytes(block, src, 0, end), block);
    EXPECT_EQ(AppendBytes(block, nullptr, 5, end), block);
}

TEST(Binary, EncodeBase64) {
    const struct {
        std::string in, out;
    } cases[] = {
        {"abc", "YWJj"}, {"ab", "YWI="}, {"a", "YQ=="}, {"", ""},
        {"hello world", "aGVsbG8gd29ybGQ="}, {std::string("\xff\x00\xfe", 3), "/wD+"},
    };
    for (const auto& c : cases) EXPECT_EQ(Encode(c.in), c.out) << c.in;
    char* empty = EncodeBase64(nullptr, -3);
    ASSERT_NE(empty, nullptr);
    EXPECT_STREQ(empty, "");
    cJSON_free(empty);
}

TEST(Binary, DecodeBase64FillsItsBufferAndZeroTail) {
    EXPECT_EQ(Decode("YWI="), std::string("ab\0\0\0\0\0", 7));
    EXPECT_EQ(Decode("YWJj"), std::string("abc\0\0\0\0", 7));
    EXPECT_EQ(Decode("YQ=="), std::string("a\0\0\0\0\0", 6));
    EXPECT_EQ(Decode(""), std::string(4, '\0'));
    EXPECT_EQ(Decode("aGVsbG8gd29ybGQ=").substr(0, 11), "hello world");
    // The data a text carries; the leftover bits of a short group are none.
    EXPECT_EQ(DecodedLength("YWI=", 4), 2u);
    EXPECT_EQ(DecodedLength("YWJj", 4), 3u);
    EXPECT_EQ(DecodedLength("YQ==", 4), 1u);
    EXPECT_EQ(DecodedLength("YWI", 3), 2u);
    EXPECT_EQ(DecodedLength("Y", 1), 0u);
}

TEST(Binary, DecodeBase64SurvivesHostileText) {
    // Characters outside the table count as 0; short and padded-only texts
    // stay within the buffer (AddressSanitizer watches every write).
    for (const std::string s : {"*", "=", "==", "===", "====", "A", "AB", "ABC", "!@#$%^&*", "Y\x80Jj",
                                "=A=A", "YWJjZ"}) {
        size_t capacity = 0;
        uint8_t* out = DecodeBase64(s.data(), s.size(), &capacity);
        ASSERT_NE(out, nullptr) << s;
        EXPECT_GT(capacity, DecodedLength(s.data(), s.size())) << s;
        cJSON_free(out);
    }
    EXPECT_EQ(Decode("!!!!").substr(0, 3), std::string(3, '\0'));
}

TEST(Binary, DecodeBase64ValuesPaddingAndInnerEquals) {
    // Each of the last three positions that holds "=" is padding and is not
    // decoded; every other "=" stands for 64, which carries into the sextet
    // before it. The whole buffer, its size included, is compared.
    const struct {
        std::string in, out;
    } cases[] = {
        {"YWJ===", std::string("ab\x40\0\0", 5)},       // three pads; "YWJ" leaves 0x40 over
        {"====", std::string(5, '\0')},                 // three pads; the first "=" is data
        {"YQ=A", std::string("a\x10\0\0\0\0\0", 7)},    // one pad, so "YQ=" is decoded
        {"Y=Jj", std::string("d\x02\x40\0\0\0\0", 7)},  // one pad, so "Y=J" is decoded
        {"=A=A", std::string("\0\x10\0\0\0\0\0", 7)},   // one pad, so "=A=" is decoded
    };
    for (const auto& c : cases) EXPECT_EQ(Decode(c.in), c.out) << c.in;
}
