// PTZ control: requests and notifications of every series, and the two
// response layouts.
#include <string>

#include "support.h"

using namespace vt;

namespace {

// Zeroing first leaves Reserved at 0, so the 28-byte record can be compared byte for byte with
// what the reader returns.
CtrlPTZReq_100E Request(uint16_t channel, uint16_t command, int32_t p0, int32_t p1, int32_t p2, int32_t p3) {
    CtrlPTZReq_100E r;
    memset(&r, 0, sizeof r);
    r.Channel = channel;
    r.Command = command;
    r.Param[0] = p0;
    r.Param[1] = p1;
    r.Param[2] = p2;
    r.Param[3] = p3;
    return r;
}

}  // namespace

TEST(PtzControl, RequestsPrintEveryRecordAndReadBack) {
    CtrlPTZReq_100E a = Request(1, 21, 5, 0, 0, 0);
    // The edges of the ranges: 65535 for the 16-bit channel and both ends of the signed 32-bit
    // range in Param.
    CtrlPTZReq_100E b = Request(65535, 7, -5, 2147483647, INT32_MIN, 1);
    memset(a.Reserved, 0xEE, sizeof a.Reserved);                    // never reaches the text
    const Bytes params = Cat({Raw(a), Raw(b), Bytes{1, 2, 3, 4}});  // 60 bytes: two records
    const std::string member =
        "{\"CtrlPTZReq\":[{\"Channel\":1,\"Command\":21,\"Param\":[5,0,0,0]},"
        "{\"Channel\":65535,\"Command\":7,\"Param\":[-5,2147483647,-2147483648,1]}]}";
    // One record layout serves the three series, so the same bytes and the same text are expected
    // under each command.
    for (int32_t cmd : {0x100E, 0x800E, 0xA00D}) {
        const Written w = Write(cmd, 0, params, true);
        ASSERT_EQ(w.status, StatusOk) << std::hex << cmd;
        EXPECT_EQ(w.text, Doc(cmd, 0, member));
        const Read r = ReadDoc(w.text);
        ASSERT_EQ(r.status, StatusOk);
        // Two records of 28 bytes; the four stray input bytes were not printed and so do not come
        // back.
        ASSERT_EQ(r.size, 96 + 56);
        // params already holds its own copy with the junk, so this changes only the expected
        // bytes: the reader leaves Reserved at zero.
        memset(a.Reserved, 0, sizeof a.Reserved);
        EXPECT_EQ(r.Params(), Cat({Raw(a), Raw(b)}));
        memset(a.Reserved, 0xEE, sizeof a.Reserved);
    }
    // The 0xA00D notification is the request with another Type.
    EXPECT_EQ(Write(0xA00D, 2, params).text, Doc(0xA00D, 2, member));
    EXPECT_EQ(ReadDoc(Doc(0xA00D, 2, member)).size, 96 + 56);
    // 27 bytes are one short of a record, so the array is printed empty.
    EXPECT_EQ(Write(0x100E, 0, Bytes(27, 1)).text, Doc(0x100E, 0, "{\"CtrlPTZReq\":[]}"));
}

TEST(PtzControl, ResponseLayoutsDependOnSeriesAndType) {
    CtrlPTZResult_100E res;
    memset(&res, 0, sizeof res);
    res.ResultCode = 9;
    res.Reserved[0] = 0x55;
    res.Channel = 2;
    res.Command = 3;
    res.Param[3] = -4;
    const std::string printed =
        "{\"CtrlPTZReq\":[{\"ResultCode\":9,\"Channel\":2,\"Command\":3,\"Param\":[0,0,0,-4]}]}";
    // One 24-byte record and 23 more bytes, one too few for a second, give one object. The
    // response keeps the request's member name here.
    EXPECT_EQ(Write(0x800E, 1, Cat({Raw(res), Bytes(23, 0)}), true).text, Doc(0x800E, 1, printed));

    // One element, two layouts: Type 0 gives the 28-byte request record,
    // Type 1 the 24-byte response record with Channel at offset 4.
    const std::string element = "{\"CtrlPTZReq\":[{\"ResultCode\":0,\"Channel\":1,\"Command\":3,\"Param\":[1,2,3,4]}]}";
    Read r = ReadDoc(Doc(0x100E, 1, element));
    ASSERT_EQ(r.size, 96 + 24);
    // Result code and reserved bytes, Channel 1, Command 3, then Param as four little-endian
    // 32-bit numbers.
    EXPECT_EQ(r.Params(), (Bytes{0, 0, 0, 0, 1, 0, 3, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0}));
    r = ReadDoc(Doc(0x100E, 0, element));
    ASSERT_EQ(r.size, 96 + 28);
    EXPECT_EQ(r.Params(), Raw(Request(1, 3, 1, 2, 3, 4)));

    // Series 0xA000 answers with the result code alone, under "CtrlPTZRes".
    EXPECT_EQ(Write(0xA00D, 1, Cat({Le16(65535), Le16(0x1234), Bytes{7, 7, 7}})).text,
              Doc(0xA00D, 1, "{\"CtrlPTZRes\":[{\"ResultCode\":65535}]}"));
    // The empty object still takes a 4-byte record with result code 0, which makes 8 bytes in all.
    r = ReadDoc(Doc(0xA00D, 1, "{\"ctrlptzres\":[{\"RESULTCODE\":5},{}]}"));
    ASSERT_EQ(r.size, 96 + 8);
    EXPECT_EQ(r.Params(), (Bytes{5, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(ReadDoc(Doc(0xA00D, 1, element)).size, 96);  // the other member is not read
}

TEST(PtzControl, ValuesNarrowAndParamsFillUpToFour) {
    // Strings are not converted, so Channel "1" gives 0, while true counts as 1 in Param. 70000
    // narrows to 70000 - 65536 = 4464, 1e12 gives INT32_MIN, and fractions are cut toward zero, so
    // -7.5 gives -7. An array in place of the object yields a zeroed record.
    const struct {
        const char* element;
        CtrlPTZReq_100E expected;
        // clang-format off
    } cases[] = {
        {"{\"Channel\":\"1\",\"Command\":65536}", Request(0, 0, 0, 0, 0, 0)},
        {"{\"channel\":70000,\"command\":-1,\"param\":[-5,6]}", Request(4464, 65535, -5, 6, 0, 0)},
        {"{\"Param\":[1,2,3,4,5,6]}", Request(0, 0, 1, 2, 3, 4)},
        {"{\"Param\":7,\"Command\":2.9}", Request(0, 2, 0, 0, 0, 0)},
        {"{\"Param\":[true,\"3\",1e12,-7.5]}", Request(0, 0, 1, 0, INT32_MIN, -7)},
        {"[1,2]", Request(0, 0, 0, 0, 0, 0)},
    };
    // clang-format on
    for (const auto& c : cases) {
        const Read r = ReadDoc(Doc(0x100E, 0, std::string("{\"CtrlPtzReq\":[") + c.element + "]}"));
        ASSERT_EQ(r.status, StatusOk);
        ASSERT_EQ(r.size, 96 + 28) << c.element;
        EXPECT_EQ(r.Params(), Raw(c.expected)) << c.element;
    }
    // An empty array, a missing member and a missing Parameter each leave the 96-byte header
    // alone.
    EXPECT_EQ(ReadDoc(Doc(0x100E, 0, "{\"CtrlPTZReq\":[]}")).size, 96);
    EXPECT_EQ(ReadDoc(Doc(0x100E, 0, "{}")).size, 96);
    EXPECT_EQ(ReadDoc("{\"Header\":" + HeaderJson(0x800E, 1) + "}").size, 96);
}

TEST(PtzControl, EveryAllocationFailureLeavesTheOutcomeTableAndNoLeak) {
    // Reserved bytes are zero in all four cases, because junk would be read back as zero and break
    // the exact round trip below.
    const CtrlPTZReq_100E a = Request(1, 21, 5, -1, 0, 9);
    CtrlPTZResult_100E res;
    memset(&res, 0, sizeof res);
    res.ResultCode = 1;
    res.Channel = 4;
    res.Param[1] = 8;
    const struct {
        int32_t cmd, type;
        Bytes params;
        // clang-format off
    } cases[] = {
        {0x100E, 0, Cat({Raw(a), Raw(a)})},
        {0x800E, 1, Cat({Raw(res), Raw(res)})},
        {0xA00D, 1, Cat({Le32(3), Le32(4)})},
        {0xA00D, 2, Raw(a)},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cmd);
        // The text reads back to the very bytes, so the block under failures is theirs.
        EXPECT_EQ(ReadDoc(Write(c.cmd, c.type, c.params).text).Params(), c.params);
        ExpectUnderFailures(c.cmd, c.type, c.params);
    }
}
