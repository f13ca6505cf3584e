// Bounded appends and Base64.
#include "frame/binary.h"

#include <algorithm>
#include <cjson/cJSON.h>
#include <gtest/gtest.h>
#include <string>

using namespace velmora;

namespace {

std::string Encode(const std::string& s) {
    std::string text(EncodedLength(s.size()), '?');
    EncodeBase64(reinterpret_cast<const uint8_t*>(s.data()), s.size(), text.data());
    return text;
}

// The first `count` data bytes, decoded into a buffer of exactly that size
// (AddressSanitizer watches every write).
std::string Decode(const std::string& s, size_t count) {
    uint8_t* out = static_cast<uint8_t*>(cJSON_malloc(count + !count));
    DecodeBase64(s.data(), s.size(), out, count);
    std::string bytes(reinterpret_cast<char*>(out), count);
    cJSON_free(out);
    return bytes;
}
std::string Decode(const std::string& s) { return Decode(s, DecodedLength(s.data(), s.size())); }

// The plain rule, group by group: the sextets of up to four characters
// summed into 24 bits ('=' that is not padding counts 64, anything outside
// the table 0), three bytes taken from the top.
std::string Reference(const std::string& s) {
    static const std::string table = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";
    size_t m = s.size();
    for (size_t i = 1; i <= 3 && i <= s.size(); ++i) m -= s[s.size() - i] == '=';
    std::string out;
    for (size_t g = 0; g < m; g += 4) {
        const size_t j = std::min<size_t>(4, m - g);
        uint32_t v = 0;
        for (size_t k = 0; k < j; ++k) {
            const size_t at = table.find(s[g + k]);
            v = v * 64 + uint32_t(at == std::string::npos ? 0 : at);
        }
        v <<= 6 * (4 - j);
        for (size_t b = 0; b + 1 < j && b < 3; ++b) out += char(uint8_t(v >> (16 - 8 * b)));
    }
    return out;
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
    // No cursor, or one already past the end: nothing fits.
    EXPECT_EQ(AppendBytes(nullptr, src, 1, end), nullptr);
    EXPECT_EQ(AppendBytes(end + 1, src, 1, end), nullptr);
}

TEST(Binary, EncodeBase64WritesTheRfc4648Text) {
    const struct {
        std::string in, out;
        // clang-format off
    } cases[] = {
        {"abc", "YWJj"}, {"ab", "YWI="}, {"a", "YQ=="}, {"", ""},
        {"hello world", "aGVsbG8gd29ybGQ="}, {std::string("\xff\x00\xfe", 3), "/wD+"},
        {std::string("\xfb\xff\xbf\x00", 4), "+/+/AA=="},
    };
    // clang-format on
    for (const auto& c : cases) {
        EXPECT_EQ(Encode(c.in), c.out) << c.in;
        EXPECT_EQ(Decode(c.out), c.in) << c.out;
    }
}

TEST(Binary, DecodeBase64GivesTheBytesTheTextCarries) {
    // The data a text carries; the leftover bits of a short group are none.
    EXPECT_EQ(DecodedLength("YWI=", 4), 2u);
    EXPECT_EQ(DecodedLength("YWJj", 4), 3u);
    EXPECT_EQ(DecodedLength("YQ==", 4), 1u);
    EXPECT_EQ(DecodedLength("YWI", 3), 2u);
    EXPECT_EQ(DecodedLength("Y", 1), 0u);
    EXPECT_EQ(Decode("YWI"), "ab");
    // Fewer bytes than the text carries: the first ones, also within a group.
    EXPECT_EQ(Decode("aGVsbG8gd29ybGQ=", 4), "hell");
    EXPECT_EQ(Decode("aGVsbG8gd29ybGQ=", 6), "hello ");
    EXPECT_EQ(Decode("aGVsbG8gd29ybGQ=", 0), "");
}

TEST(Binary, DecodeBase64ReadsHostileTextByThePlainRule) {
    for (const std::string s : {"*", "=", "==", "===", "====", "A", "AB", "ABC", "!@#$%^&*", "Y\x80Jj", "=A=A", "YWJjZ",
                                "AD=A", "AAD=AAAA", "D=D=D=D=", "!!!!"}) {
        const std::string expected = Reference(s);
        ASSERT_EQ(DecodedLength(s.data(), s.size()), expected.size()) << s;
        for (size_t count = 0; count <= expected.size(); ++count) {
            EXPECT_EQ(Decode(s, count), expected.substr(0, count)) << s << " " << count;
        }
    }
}

TEST(Binary, DecodeBase64ValuesPaddingAndInnerEquals) {
    // Each of the last three positions that holds "=" is padding and is not
    // decoded; every other "=" stands for 64, which carries into the sextet
    // before it. The data bytes, their count included, are compared.
    const struct {
        std::string in, out;
        // clang-format off
    } cases[] = {
        {"YWJ===", "ab"},                  // three pads; "YWJ" carries two bytes
        {"====", ""},                      // three pads; the first "=" is data, but no byte
        {"YQ=A", "a\x10"},                 // one pad, so "YQ=" is decoded
        {"Y=Jj", "d\x02"},                 // one pad, so "Y=J" is decoded
        {"=A=A", std::string("\0\x10", 2)},  // one pad, so "=A=" is decoded
    };
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(Decode(c.in), c.out) << c.in;
}
