// The transparent control channel: ten byte-packed layouts whose data travels
// as text or Base64, with the data part sized by what the message carries.
#include <string>

#include "support.h"

using namespace vt;

namespace {

Bytes Str(const std::string& s) { return Bytes(s.begin(), s.end()); }

// A text longer than any text field of the records.
const std::string kLongText =
    "set /image/0/exposure 120; set /image/0/gain 8; get /image/0; get /osd/1; log level 2; reboot in 30 s";

// "Parameter" with the one member object of the channel.
std::string Req(const std::string& keys) { return "{\"TranControlReq\":{" + keys + "}}"; }
std::string Res(const std::string& keys) { return "{\"TranControlRes\":{" + keys + "}}"; }

// A realistic message of every layout (and both notifications), in the
// shared row form: the bytes, the "Parameter" they print, the block read.
const std::vector<Layout>& Messages() {
    static const std::vector<Layout> m = {
        {"A013 request", 0xA013, 0, Cat({Le16(3), Str("abc"), Bytes{0}}), Req("\"DataSize\":3,\"BinaryData\":\"abc\""),
         Cat({Le16(3), Str("abc")})},
        {"A017 request", 0xA017, 0, Cat({Le32(5), Str("he\"lo"), Bytes{0}}),
         Req("\"DataSize\":5,\"BinaryData\":\"he\\\"lo\""), Cat({Le32(5), Str("he\"lo")})},
        {"A018 request", 0xA018, 0, Cat({Le32(3), Str("abc")}), Req("\"DataSize\":3,\"BinaryData\":\"YWJj\""),
         Cat({Le32(3), Str("abc")})},
        {"A018 notification", 0xA018, 2, Cat({Le32(2), Bytes{0xFF, 0x00}}),
         Req("\"DataSize\":2,\"BinaryData\":\"/wA=\""), Cat({Le32(2), Bytes{0xFF, 0x00}})},
        {"A019 request", 0xA019, 0, Cat({Le32(1), Le32(4), Str("a/b/"), Le32(2), Bytes{0xFB, 0xEF}}),
         Req("\"Opt\":1,\"UrlSize\":4,\"UrlData\":\"a/b/\",\"DataSize\":2,\"BinaryData\":\"++8=\""),
         Cat({Le32(1), Le32(4), Str("a/b/"), Le32(2), Bytes{0xFB, 0xEF}})},
        {"A013 response", 0xA013, 1, Cat({Le16(65535), Le16(2), Str("hi"), Bytes{0}}),
         Res("\"ResultCode\":65535,\"DataSize\":2,\"BinaryData\":\"hi\""), Cat({Le16(65535), Le16(2), Str("hi")})},
        {"A017 response", 0xA017, 1, Bytes{0, 0, 2, 0, 0, 0, 0x68, 0x69, 0},
         Res("\"ResultCode\":0,\"DataSize\":2,\"BinaryData\":\"hi\""), Bytes{0, 0, 2, 0, 0, 0, 0x68, 0x69}},
        {"A018 response", 0xA018, 1, Cat({Le16(7), Le32(4), Bytes{0, 1, 2, 3}}),
         Res("\"ResultCode\":7,\"DataSize\":4,\"BinaryData\":\"AAECAw==\""),
         Cat({Le16(7), Le32(4), Bytes{0, 1, 2, 3}})},
        {"A019 response", 0xA019, 1, Cat({Le16(1), Le16(1), Str("z")}),
         Res("\"ResultCode\":1,\"DataSize\":1,\"BinaryData\":\"eg==\""), Cat({Le16(1), Le16(1), Str("z")})},
        {"8016 request", 0x8016, 0, Cat({Le16(9), Le32(3), Str("abc")}),
         Req("\"TranControlId\":9,\"DataSize\":3,\"DataBuffer\":\"YWJj\""), Cat({Le16(9), Le32(3), Str("abc")})},
        {"8016 notification without data", 0x8016, 2, Cat({Le16(1), Le32(0)}),
         Req("\"TranControlId\":1,\"DataSize\":0"), Cat({Le16(1), Le32(0)})},
        {"8016 response", 0x8016, 1, Cat({Le16(0), Le16(9), Le32(1), Bytes{0x3E}}),
         Res("\"ResultCode\":0,\"TranControlId\":9,\"DataSize\":1,\"DataBuffer\":\"Pg==\""),
         Cat({Le16(0), Le16(9), Le32(1), Bytes{0x3E}})},
    };
    return m;
}

}  // namespace

TEST(TranControl, EveryLayoutPrintsAndReadsBack) {
    for (const Layout& l : Messages()) {
        ExpectPrinted(l);
        ExpectRead(l);
    }
}

// Every cell of the channel is swept under every allocation failure with
// its example (the unit suite's Sweep), whose data parts are never empty;
// the one message whose data part is absent goes through it here. The
// 0x8016 writers null the text pointer before anything else.
TEST(TranControl, AMessageWithoutDataUnderEveryAllocationFailure) {
    const Layout& l = Messages()[10];
    ASSERT_EQ(l.cmd, 0x8016);
    WriteUnderFailures(Header(l.cmd, l.type), l.bytes, Doc(l.cmd, l.type, l.param), /*nullsText=*/true);
    ReadUnderFailures(Doc(l.cmd, l.type, l.param), Block(l.cmd, l.type, l.decoded));
}

// The writers never read past the bytes given: fields cut short read as 0,
// and a data, text or URL part holds only the bytes present, while the size
// fields print what the bytes say.
TEST(TranControl, WritersKeepWithinTheBytesGiven) {
    const struct {
        int32_t cmd, type;
        Bytes params;
        std::string parameter;
        // clang-format off
    } cases[] = {
        {0xA018, 0, Cat({Le32(0xFFFFFFFF), Str("ab")}), Req("\"DataSize\":4294967295,\"BinaryData\":\"YWI=\"")},
        {0xA018, 0, Le32(0), Req("\"DataSize\":0")},
        {0xA018, 0, Bytes{3, 0, 0}, Req("\"DataSize\":0")},
        {0xA013, 0, Cat({Le16(2), Str("abcdef")}), Req("\"DataSize\":2,\"BinaryData\":\"abcdef\"")},
        {0xA013, 0, Bytes{9}, Req("\"DataSize\":0,\"BinaryData\":\"\"")},
        {0xA017, 1, Bytes{4, 0, 1, 0, 0}, Res("\"ResultCode\":4,\"DataSize\":0,\"BinaryData\":\"\"")},
        {0xA019, 0, Cat({Le32(1), Le32(4), Str("a/b/"), Le32(0)}),
         Req("\"Opt\":1,\"UrlSize\":4,\"UrlData\":\"a/b/\",\"DataSize\":0")},
        {0xA019, 0, Cat({Le32(4294967295u), Le32(4), Str("ab"), Bytes{0, 'c'}, Le32(1), Str("z")}),
         Req("\"Opt\":4294967295,\"UrlSize\":4,\"UrlData\":\"ab\",\"DataSize\":1,\"BinaryData\":\"eg==\"")},
        {0xA019, 0, Cat({Le32(0), Le32(100), Str("xyz")}), Req("\"Opt\":0,\"UrlSize\":100,\"UrlData\":\"xyz\",\"DataSize\":0")},
        {0xA019, 0, Cat({Le32(0), Le32(0), Le32(2), Str("ab")}),
         Req("\"Opt\":0,\"UrlSize\":0,\"DataSize\":2,\"BinaryData\":\"YWI=\"")},
        {0x8016, 1, Bytes{5}, Res("\"ResultCode\":0,\"TranControlId\":0,\"DataSize\":0")},
        // A size field that is not 0 while the bytes end before its data:
        // the key is still written, with an empty text.
        {0xA018, 0, Le32(3), Req("\"DataSize\":3,\"BinaryData\":\"\"")},
        {0xA019, 1, Cat({Le16(0), Le16(5)}), Res("\"ResultCode\":0,\"DataSize\":5,\"BinaryData\":\"\"")},
        {0xA019, 0, Cat({Le32(1), Le32(4)}), Req("\"Opt\":1,\"UrlSize\":4,\"UrlData\":\"\",\"DataSize\":0")},
        {0xA019, 0, Cat({Le32(1), Le32(0), Le32(2)}), Req("\"Opt\":1,\"UrlSize\":0,\"DataSize\":2,\"BinaryData\":\"\"")},
        {0x8016, 0, Cat({Le16(9), Le32(3)}), Req("\"TranControlId\":9,\"DataSize\":3,\"DataBuffer\":\"\"")},
        {0xA017, 0, Cat({Le32(uint32_t(kLongText.size())), Str(kLongText), Bytes{0}}),
         Req("\"DataSize\":" + std::to_string(kLongText.size()) + ",\"BinaryData\":\"" + kLongText + "\"")},
    };
    // clang-format on
    for (const auto& c : cases) {
        const Written w = Write(c.cmd, c.type, c.params, true);
        ASSERT_EQ(w.status, StatusOk) << c.parameter;
        EXPECT_EQ(w.text, Doc(c.cmd, c.type, c.parameter));
    }
}

// The data part holds what the document carries, at most its size field;
// the size fields keep the document's values and no allocation follows them.
TEST(TranControl, ReadersCopyOnlyWhatTheDocumentCarries) {
    const struct {
        int32_t cmd, type;
        std::string parameter;
        Bytes decoded;
        // clang-format off
    } cases[] = {
        {0xA018, 0, Req("\"DataSize\":4294967295"), Le32(0xFFFFFFFF)},
        {0xA018, 0, Req("\"DataSize\":-1,\"BinaryData\":\"YWJj\""), Cat({Le32(0xFFFFFFFF), Str("abc")})},
        {0xA018, 0, Req("\"DataSize\":2,\"BinaryData\":\"YWJj\""), Cat({Le32(2), Str("ab")})},
        // Padding carries no data: "YWI=" holds two bytes, whatever DataSize says.
        {0xA018, 0, Req("\"DataSize\":8,\"BinaryData\":\"YWI=\""), Cat({Le32(8), Str("ab")})},
        {0xA019, 1, Res("\"DataSize\":5,\"BinaryData\":\"YQ==\""), Cat({Le16(0), Le16(5), Str("a")})},
        {0xA018, 0, Req("\"DataSize\":5,\"BinaryData\":7"), Le32(5)},
        {0xA018, 0, Req("\"DataSize\":3,\"BinaryData\":\"Y!Jj\""), Cat({Le32(3), Bytes{0x60, 0x02, 0x63}})},
        {0xA018, 2, Req("\"datasize\":1,\"BINARYDATA\":\"YQ==\""), Cat({Le32(1), Str("a")})},
        {0xA018, 0, "{\"TranControlReq\":[1,2]}", Le32(0)},
        {0xA013, 0, Req("\"DataSize\":65536,\"BinaryData\":\"abc\""), Le16(0)},
        {0xA013, 0, Req("\"DataSize\":2,\"BinaryData\":\"abcdef\""), Cat({Le16(2), Str("ab")})},
        {0xA017, 0, Req("\"DataSize\":4000000000,\"BinaryData\":\"abc\""), Cat({Le32(4000000000u), Str("abc")})},
        {0xA017, 1, Res("\"ResultCode\":70000,\"BinaryData\":\"abc\""), Cat({Le16(4464), Le32(0)})},
        {0xA019, 0, Req("\"UrlSize\":4,\"DataSize\":1,\"BinaryData\":\"eg==\""),
         Cat({Le32(0), Le32(4), Le32(1), Str("z")})},
        {0xA019, 0, Req("\"Opt\":7,\"UrlSize\":3000000000,\"UrlData\":\"ab\",\"DataSize\":9"),
         Cat({Le32(7), Le32(3000000000u), Str("ab"), Le32(9)})},
        {0xA019, 0, Req("\"UrlSize\":1,\"UrlData\":\"ab\""), Cat({Le32(0), Le32(1), Str("a"), Le32(0)})},
        {0xA019, 1, Res("\"DataSize\":65537,\"BinaryData\":\"YWJj\""), Cat({Le16(0), Le16(1), Str("a")})},
        {0x8016, 0, Req("\"TranControlId\":2,\"DataSize\":4294967295,\"DataBuffer\":\"YWJj\""),
         Cat({Le16(2), Le32(0xFFFFFFFF), Str("abc")})},
        {0x8016, 1, Res("\"ResultCode\":1,\"TranControlId\":2"), Cat({Le16(1), Le16(2), Le32(0)})},
        // 0x8016 needs its identifying keys.
        {0x8016, 0, Req("\"DataSize\":3,\"DataBuffer\":\"YWJj\""), {}},
        {0x8016, 1, Res("\"TranControlId\":2,\"DataSize\":3,\"DataBuffer\":\"YWJj\""), {}},
        {0x8016, 2, "{}", {}},
        {0xA013, 1, "{\"TranControlReq\":{\"ResultCode\":1}}", {}},
        {0xA019, 0, "7", {}},
    };
    // clang-format on
    for (const auto& c : cases) {
        const Read r = ReadDoc(Doc(c.cmd, c.type, c.parameter));
        ASSERT_EQ(r.status, StatusOk) << c.parameter;
        EXPECT_EQ(r.size, int32_t(96 + c.decoded.size())) << c.parameter;
        EXPECT_EQ(r.Params(), c.decoded) << c.parameter;
    }
    for (int32_t cmd : {0x8016, 0xA013, 0xA017, 0xA018, 0xA019}) {
        EXPECT_EQ(ReadDoc("{\"Header\":" + HeaderJson(cmd, 0) + "}").size, 96);
    }
}
