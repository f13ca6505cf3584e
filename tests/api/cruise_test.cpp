// Cruise routes, route queries, tracks and raw PTZ data: byte-packed requests
// and fixed-record responses, each one object in "Parameter".
#include <string>

#include "support.h"

using namespace vt;

namespace {

// Takes the characters alone, without a terminating NUL, so the text can stand as the tail of a
// packed request whose size is checked to the byte.
Bytes Str(const std::string& s) { return Bytes(s.begin(), s.end()); }
// Four bytes, with the dwell low byte first: Point(1, 5, 10) is 01 05 0A 00. The offset 104 + 4 *
// i used below rests on this size.
Bytes Point(uint8_t no, uint8_t speed, uint16_t dwell) { return Cat({Bytes{no, speed}, Le16(dwell)}); }
// Takes ints, not the field widths, so a test can print a number that does not fit its field and
// check how it is narrowed on reading.
std::string PointJson(int no, int speed, int dwell) {
    return "{\"PresetNo\":" + std::to_string(no) + ",\"PresetSpeed\":" + std::to_string(speed) +
           ",\"PresetDwell\":" + std::to_string(dwell) + "}";
}
// Takes the keys without their braces and wraps them in the one named object that becomes the
// value of "Parameter".
std::string Member(const std::string& name, const std::string& keys) { return "{\"" + name + "\":{" + keys + "}}"; }

// CuriseCmd 0 with a count of 2: four 16-bit fields and two points, 16 bytes in all. kRouteJson is
// the same route as text, so the two must be changed together.
const Bytes kRoute = Cat({Le16(1), Le16(0), Le16(1), Le16(2), Point(1, 5, 10), Point(2, 5, 10)});
const std::string kRouteJson = Member(
    "CurisePTZReq", "\"Channel\":1,\"CuriseCmd\":0,\"CuriseRoute\":1,\"CurisePointNum\":2,\"CurisePointInfo\":[" +
                        PointJson(1, 5, 10) + "," + PointJson(2, 5, 10) + "]");

// Gives each of the 256 points a different value, whatever the count, so a point that is moved or
// dropped shows up in a comparison. Point 1 is 1, 254, 1001 and point 255 is 255, 0, 1255.
QueryCuriseRes_1015 Query(uint16_t count) {
    QueryCuriseRes_1015 q;
    // Tests compare the raw record as a whole, so the reserved bytes must start as zero, which is
    // how the reader leaves them.
    memset(&q, 0, sizeof q);
    q.ResultCode = 2;
    q.Channel = 3;
    q.CuriseCmd = 4;
    q.CuriseRoute = 5;
    q.CurisePointNum = count;
    for (int i = 0; i < 256; ++i) q.CurisePointInfo[i] = CurisePoint{uint8_t(i), uint8_t(255 - i), uint16_t(1000 + i)};
    return q;
}

}  // namespace

TEST(Cruise, RouteRequestPrintsItsPointsAndFillsTheWholePointArea) {
    const Written w = Write(0x1014, 0, kRoute, true);
    ASSERT_EQ(w.status, StatusOk);
    EXPECT_EQ(w.text, Doc(0x1014, 0, kRouteJson));
    const Read r = ReadDoc(w.text);
    ASSERT_EQ(r.status, StatusOk);
    // 96 header bytes, 8 bytes of fields and 256 points of 4 bytes make 1128, although the
    // document names only two points.
    ASSERT_EQ(r.size, 1128);
    Bytes expected = kRoute;
    // Pads the 16 packed bytes to the 1032 parameter bytes of the full form. The comparison
    // therefore also requires zeros in the 254 unused points.
    expected.resize(1128 - 96, 0);
    EXPECT_EQ(r.Params(), expected);
}

// Every other CuriseCmd carries its own fields; the block ends after them.
TEST(Cruise, CommandsChooseTheirFields) {
    // The second field, CuriseCmd, decides the layout: 1, 2 and 3 add the route, 4 adds a point
    // number and the point itself, 5 adds the point number alone, and 7 and 65535 stop after
    // CuriseCmd.
    const struct {
        Bytes params;
        std::string keys;
        // clang-format off
    } cases[] = {
        {Cat({Le16(1), Le16(2), Le16(3)}), "\"Channel\":1,\"CuriseCmd\":2,\"CuriseRoute\":3"},
        {Cat({Le16(1), Le16(1), Le16(65535)}), "\"Channel\":1,\"CuriseCmd\":1,\"CuriseRoute\":65535"},
        {Cat({Le16(9), Le16(3), Le16(0)}), "\"Channel\":9,\"CuriseCmd\":3,\"CuriseRoute\":0"},
        {Cat({Le16(1), Le16(4), Le16(2), Le16(7), Point(255, 8, 600)}),
         "\"Channel\":1,\"CuriseCmd\":4,\"CuriseRoute\":2,\"CurisePointNo\":7,\"PresetNo\":255,\"PresetSpeed\":8,"
         "\"PresetDwell\":600"},
        {Cat({Le16(1), Le16(5), Le16(2), Le16(7)}), "\"Channel\":1,\"CuriseCmd\":5,\"CuriseRoute\":2,\"CurisePointNo\":7"},
        {Cat({Le16(1), Le16(7)}), "\"Channel\":1,\"CuriseCmd\":7"},
        {Cat({Le16(1), Le16(65535)}), "\"Channel\":1,\"CuriseCmd\":65535"},
    };
    // clang-format on
    for (const auto& c : cases) {
        const Written w = Write(0x1014, 0, c.params, true);
        ASSERT_EQ(w.status, StatusOk);
        EXPECT_EQ(w.text, Doc(0x1014, 0, Member("CurisePTZReq", c.keys)));
        const Read r = ReadDoc(w.text);
        ASSERT_EQ(r.status, StatusOk);
        // The block has no padding here, unlike CuriseCmd 0: command 4 gives 96 + 12 = 108 bytes
        // and command 7 gives 96 + 4 = 100.
        EXPECT_EQ(r.size, int32_t(96 + c.params.size())) << c.keys;
        EXPECT_EQ(r.Params(), c.params) << c.keys;
    }
    // Keys of another command are not read: CuriseCmd 2 takes the route only.
    const Read r =
        ReadDoc(Doc(0x1014, 0, Member("curiseptzreq", "\"CURISECMD\":2,\"CuriseRoute\":4,\"CurisePointNo\":5")));
    // The absent Channel is 0 and the block ends after the route, so the 5 given for CurisePointNo
    // leaves no bytes behind. The object name and CURISECMD match despite their case.
    EXPECT_EQ(r.Params(), Cat({Le16(0), Le16(2), Le16(4)}));
}

TEST(Cruise, RoutePointsAreBoundedByTheCountTheItemsAndTheArea) {
    // Builds n items numbered from 1, each with speed 2 and dwell 3; n = 0 gives "[]".
    const auto points = [](int n) {
        std::string s = "[";
        for (int i = 0; i < n; ++i) s += (i ? "," : "") + PointJson(i + 1, 2, 3);
        return s + "]";
    };
    // The number filled is the smallest of the count, the items present and 256. Count 3 with 5
    // items fills 3, count 5 with 3 items also fills 3, and 300 of both stops at 256.
    const struct { int count, items, filled; } cases[] = {{3, 5, 3}, {5, 3, 3}, {300, 300, 256}, {2, 0, 0}};
    for (const auto& c : cases) {
        const Read r = ReadDoc(Doc(0x1014, 0,
                                   Member("CurisePTZReq", "\"CurisePointNum\":" + std::to_string(c.count) +
                                                              ",\"CurisePointInfo\":" + points(c.items))));
        ASSERT_EQ(r.size, 1128);
        // The count is stored as the document gives it, not as the number of points filled: 300
        // stays 300 beside 256 points, and 2 stays 2 beside none.
        EXPECT_EQ(r.At(96 + 6, 2), uint32_t(c.count & 0xFFFF));
        for (int i = 0; i < 256; ++i) {
            // The number narrows to a byte on both sides. In the 300 case the item at index 255
            // carries PresetNo 256, which is stored as 0.
            const Bytes expected = i < c.filled ? Point(uint8_t(i + 1), 2, 3) : Bytes(4, 0);
            // Points begin at 104, after the 96-byte header and four 16-bit fields. Index 255
            // covers bytes 1124 to 1127, the last four of the block, so the loop checks the whole
            // area.
            ASSERT_EQ(Bytes(r.block.begin() + 104 + 4 * i, r.block.begin() + 108 + 4 * i), expected)
                << c.count << "/" << c.items << " point " << i;
        }
    }
    // Values narrow to their widths; a route of 300 points prints 256.
    Read r = ReadDoc(Doc(0x1014, 0,
                         Member("CurisePTZReq",
                                "\"CurisePointNum\":1,\"CurisePointInfo\":[{\"presetno\":300,"
                                "\"PresetSpeed\":-1,\"PresetDwell\":65536}]")));
    // 300 keeps its low byte, 300 - 256 = 44; -1 becomes 255 in one byte; 65536 becomes 0 in two.
    // The lower-case "presetno" still matches.
    EXPECT_EQ(Bytes(r.block.begin() + 104, r.block.begin() + 108), Point(44, 255, 0));
    // Packs more points than the area holds: the numbers run from 0 to 255 and then start again at
    // 0, so the point at index 255 can be told from the one at index 299, which has number 43.
    Bytes many = Cat({Le16(1), Le16(0), Le16(1), Le16(300)});
    for (int i = 0; i < 300; ++i) many = Cat({many, Point(uint8_t(i), 1, 1)});
    const Written w = Write(0x1014, 0, many);
    EXPECT_NE(w.text.find("\"CurisePointNum\":300,"), std::string::npos);
    // The closing brackets right after point 255 show that it is the last one printed: they end
    // the array, the named object, "Parameter" and the document.
    EXPECT_NE(w.text.find(PointJson(255, 1, 1) + "]}}}"), std::string::npos);
    // 96 + 8 + 4 * 255 = 1124 is the first byte of the last point, its PresetNo, so the last slot
    // survives the trip through text.
    EXPECT_EQ(ReadDoc(w.text).At(96 + 8 + 4 * 255, 1), 255u);
}

// Packed requests cut short read their missing fields and points as 0 and
// nothing past the bytes given.
TEST(Cruise, ShortRequestsReadAsZero) {
    // A field counts as present only when all its bytes are there. The lone 5 left for PresetDwell
    // prints 0, not 5, and the single byte 2 given to 0x1015 leaves Channel 0. One-byte fields
    // still count in a point that is cut: a trailing 9 gives PresetNo 9 with speed and dwell 0.
    const struct {
        int32_t cmd;
        Bytes params;
        std::string parameter;
        // clang-format off
    } cases[] = {
        {0x1014, Bytes{1, 0, 0}, Member("CurisePTZReq", "\"Channel\":1,\"CuriseCmd\":0,\"CuriseRoute\":0,"
                                                        "\"CurisePointNum\":0,\"CurisePointInfo\":[]")},
        {0x1014, Cat({Le16(1), Le16(0), Le16(1), Le16(2), Point(1, 5, 10), Bytes{9}}),
         Member("CurisePTZReq", "\"Channel\":1,\"CuriseCmd\":0,\"CuriseRoute\":1,\"CurisePointNum\":2,"
                                "\"CurisePointInfo\":[" + PointJson(1, 5, 10) + "," + PointJson(9, 0, 0) + "]")},
        {0x1014, Cat({Le16(1), Le16(4), Le16(2), Le16(7), Bytes{3, 4, 5}}),
         Member("CurisePTZReq", "\"Channel\":1,\"CuriseCmd\":4,\"CuriseRoute\":2,\"CurisePointNo\":7,\"PresetNo\":3,"
                                "\"PresetSpeed\":4,\"PresetDwell\":0")},
        {0x1015, Bytes{2}, Member("QueryCuriseReq", "\"Channel\":0,\"CuriseRoute\":0")},
        {0x1016, Cat({Le16(1), Le16(2), Bytes{3}}), Member("TrackPTZReq", "\"Channel\":1,\"TrackCmd\":2,\"TrackNo\":0")},
        // The data holds the bytes present; DataSize prints what the bytes say.
        {0x1017, Cat({Le16(4), Le16(65535), Str("ab")}),
         Member("TranPTZReq", "\"Channel\":4,\"DataSize\":65535,\"TranData\":\"YWI=\"")},
        {0x1017, Bytes{4, 0, 1}, Member("TranPTZReq", "\"Channel\":4,\"DataSize\":0,\"TranData\":\"\"")},
    };
    // clang-format on
    for (const auto& c : cases) {
        const Written w = Write(c.cmd, 0, c.params, true);
        ASSERT_EQ(w.status, StatusOk);
        // Compares the whole document, so a count of 2 must still print two points when the second
        // is incomplete.
        EXPECT_EQ(w.text, Doc(c.cmd, 0, c.parameter));
    }
}

TEST(Cruise, OtherRequestsPrintAndReadBack) {
    // In the text the raw bytes are base64: "abc" becomes "YWJj" and decodes to the same three
    // bytes. An empty data part prints as an empty string, and reading that gives the two 16-bit
    // fields and nothing more.
    const struct {
        int32_t cmd;
        Bytes params, decoded;
        std::string parameter;
        // clang-format off
    } cases[] = {
        {0x1015, Cat({Le16(3), Le16(65535)}), Cat({Le16(3), Le16(65535)}),
         Member("QueryCuriseReq", "\"Channel\":3,\"CuriseRoute\":65535")},
        {0x1016, Cat({Le16(1), Le16(2), Le16(3)}), Cat({Le16(1), Le16(2), Le16(3)}),
         Member("TrackPTZReq", "\"Channel\":1,\"TrackCmd\":2,\"TrackNo\":3")},
        {0x1017, Cat({Le16(2), Le16(3), Str("abc")}), Cat({Le16(2), Le16(3), Str("abc")}),
         Member("TranPTZReq", "\"Channel\":2,\"DataSize\":3,\"TranData\":\"YWJj\"")},
        {0x1017, Cat({Le16(2), Le16(0)}), Cat({Le16(2), Le16(0)}),
         Member("TranPTZReq", "\"Channel\":2,\"DataSize\":0,\"TranData\":\"\"")},
    };
    // clang-format on
    for (const auto& c : cases) {
        const Written w = Write(c.cmd, 0, c.params, true);
        ASSERT_EQ(w.status, StatusOk);
        EXPECT_EQ(w.text, Doc(c.cmd, 0, c.parameter));
        const Read r = ReadDoc(w.text);
        ASSERT_EQ(r.status, StatusOk);
        // No padding follows these requests: the 0x1017 row with "abc" gives 96 + 4 + 3 = 103
        // bytes.
        EXPECT_EQ(r.size, int32_t(96 + c.decoded.size())) << c.parameter;
        EXPECT_EQ(r.Params(), c.decoded) << c.parameter;
    }
}

// Raw PTZ data is the message: without decodable data the block holds the
// header alone. The data part holds what the text carries, at most DataSize
// bytes, and DataSize keeps the document's value.
TEST(Cruise, RawPtzDataReadsOnlyWhatTheDocumentCarries) {
    // Absent data and empty data differ. With no "TranData", or a number in its place, not even
    // Channel is stored and the block is 96 bytes; an empty string still stores Channel and
    // DataSize, giving 100. When DataSize is missing it counts as 0, so the three bytes of "YWJj"
    // are all dropped.
    const struct {
        std::string keys;
        Bytes decoded;
        // clang-format off
    } cases[] = {
        {"\"Channel\":1,\"DataSize\":3", {}},
        {"\"Channel\":1,\"DataSize\":3,\"TranData\":7", {}},
        {"\"Channel\":1,\"DataSize\":65535,\"TranData\":\"YWJj\"", Cat({Le16(1), Le16(65535), Str("abc")})},
        {"\"Channel\":1,\"DataSize\":-1,\"TranData\":\"\"", Cat({Le16(1), Le16(65535)})},
        {"\"channel\":1,\"datasize\":2,\"trandata\":\"YWJj\"", Cat({Le16(1), Le16(2), Str("ab")})},
        {"\"TranData\":\"YWJj\"", Cat({Le16(0), Le16(0)})},
    };
    // clang-format on
    for (const auto& c : cases) {
        const Read r = ReadDoc(Doc(0x1017, 0, Member("TRANPTZREQ", c.keys)));
        ASSERT_EQ(r.status, StatusOk);
        // DataSize 65535 with three decoded bytes gives 96 + 4 + 3 = 103: the block grows with the
        // data found, not with the size claimed. DataSize 2 cuts the same text to "ab" and gives
        // 102.
        EXPECT_EQ(r.size, int32_t(96 + c.decoded.size())) << c.keys;
        EXPECT_EQ(r.Params(), c.decoded) << c.keys;
    }
}

TEST(Cruise, ResponsesAreFixedRecordsInOneObject) {
    // The reserved bytes are set to nonzero values in all three records. They must not appear in
    // the text, and they come back as zero, which is why the expected bytes are listed apart from
    // the input.
    CurisePTZRes_1014 cr{7, {0xAA, 0xBB}, 1, 2, 3, {0xCC, 0xDD}};
    TrackPTZRes_1016 tr{65535, {1, 1}, 4, 5, 6, {1, 1}};
    TranPTZRes_1017 pr{9, {2, 2}, 8, {3, 3}};
    // The 0x1017 response is written under "TrackPTZRes", the same name as 0x1016, but with only
    // ResultCode and Channel. In the short row the fifth byte, 2, is half of Channel and so reads
    // as 0.
    const struct {
        int32_t cmd;
        Bytes params;
        std::string parameter;
        Bytes decoded;
        // clang-format off
    } cases[] = {
        {0x1014, Raw(cr), Member("CurisePTZRes", "\"ResultCode\":7,\"Channel\":1,\"CuriseCmd\":2,\"CuriseRoute\":3"),
         Cat({Le16(7), Le16(0), Le16(1), Le16(2), Le16(3), Le16(0)})},
        {0x1016, Raw(tr), Member("TrackPTZRes", "\"ResultCode\":65535,\"Channel\":4,\"TrackCmd\":5,\"TrackNo\":6"),
         Cat({Le16(65535), Le16(0), Le16(4), Le16(5), Le16(6), Le16(0)})},
        {0x1017, Raw(pr), Member("TrackPTZRes", "\"ResultCode\":9,\"Channel\":8"),
         Cat({Le16(9), Le16(0), Le16(8), Le16(0)})},
        // Bytes short of the record read as 0.
        {0x1016, Bytes{1, 0, 0, 0, 2}, Member("TrackPTZRes", "\"ResultCode\":1,\"Channel\":0,\"TrackCmd\":0,\"TrackNo\":0"),
         Cat({Le16(1), Bytes(10, 0)})},
    };
    // clang-format on
    for (const auto& c : cases) {
        const Written w = Write(c.cmd, 1, c.params, true);
        ASSERT_EQ(w.status, StatusOk);
        EXPECT_EQ(w.text, Doc(c.cmd, 1, c.parameter));
        const Read r = ReadDoc(w.text);
        ASSERT_EQ(r.status, StatusOk);
        // A response is read back at its full record size even when the input was short: the
        // five-byte 0x1016 row returns 96 + 12 = 108 bytes.
        EXPECT_EQ(r.size, int32_t(96 + c.decoded.size())) << c.parameter;
        EXPECT_EQ(r.Params(), c.decoded) << c.parameter;
    }
    // The raw PTZ response also reads under the cruise response's name; the
    // name it is written under comes first.
    Read r = ReadDoc(Doc(0x1017, 1, "{\"curiseptzres\":{\"ResultCode\":4,\"Channel\":70000}}"));
    // 70000 keeps its low 16 bits: 70000 - 65536 = 4464.
    EXPECT_EQ(r.Params(), Cat({Le16(4), Le16(0), Le16(4464), Le16(0)}));
    r = ReadDoc(Doc(0x1017, 1, "{\"CurisePTZRes\":{\"ResultCode\":1},\"TrackPTZRes\":{\"ResultCode\":2}}"));
    // "CurisePTZRes" stands first in the document, yet the 2 from "TrackPTZRes" is stored, so the
    // order of the names tried decides and not the order of the members.
    EXPECT_EQ(r.At(96, 2), 2u);
    // Without an object name that the command accepts, the block is the header alone. 0x1014 does
    // not take "TrackPTZRes", though 0x1017 takes both names, and a "Parameter" that is an array
    // or a string is treated the same way.
    const struct {
        int32_t cmd;
        std::string parameter;
        // clang-format off
    } absent[] = {
        {0x1014, "{\"TrackPTZRes\":{\"ResultCode\":1}}"}, {0x1015, "{}"},         {0x1016, "[]"},
        {0x1017, "{\"QueryCuriseRes\":{}}"},              {0x1014, "\"x\""},
    };
    // clang-format on
    for (const auto& c : absent) EXPECT_EQ(ReadDoc(Doc(c.cmd, 1, c.parameter)).size, 96) << c.parameter;
    EXPECT_EQ(ReadDoc("{\"Header\":" + HeaderJson(0x1016, 1) + "}").size, 96);
    // Here the name is found but its value is no object. That still yields the 12-byte record,
    // unlike a missing name, which yields no parameter bytes.
    EXPECT_EQ(ReadDoc(Doc(0x1014, 1, "{\"CurisePTZRes\":[]}")).size, 96 + 12);
}

TEST(Cruise, RouteQueryResponseCarriesUpToTheCountOfPoints) {
    QueryCuriseRes_1015 q = Query(2);
    // A nonzero reserved byte in the input only; the expected record is built afresh below, where
    // it is zero.
    q.Reserved[0] = 0x77;
    std::string keys =
        "\"ResultCode\":2,\"Channel\":3,\"CuriseCmd\":4,\"CuriseRoute\":5,\"CurisePointNum\":2,"
        "\"CurisePointInfo\":[" +
        PointJson(0, 255, 1000) + "," + PointJson(1, 254, 1001) + "]";
    Written w = Write(0x1015, 1, Raw(q), true);
    ASSERT_EQ(w.status, StatusOk);
    EXPECT_EQ(w.text, Doc(0x1015, 1, Member("QueryCuriseRes", keys)));
    Read r = ReadDoc(w.text);
    // 96 header bytes, 12 bytes of fields and 256 points of 4 bytes: 1132, whatever the count.
    ASSERT_EQ(r.size, 1132);
    QueryCuriseRes_1015 expected = Query(2);
    // Query fills all 256 points, but only the two counted ones reach the text, so the other 254
    // must come back as zero.
    memset(expected.CurisePointInfo + 2, 0, 254 * sizeof(CurisePoint));
    EXPECT_EQ(r.Params(), Raw(expected));

    // 300 points claimed: 256 printed, the count as given; read back whole.
    w = Write(0x1015, 1, Raw(Query(300)));
    EXPECT_NE(w.text.find("\"CurisePointNum\":300,"), std::string::npos);
    // Point 255 is 255, 0, 1255, and the brackets that follow show that nothing is printed after
    // it.
    EXPECT_NE(w.text.find(PointJson(255, 0, 1255) + "]}}}"), std::string::npos);
    r = ReadDoc(w.text);
    // The count of 300 goes beyond the area, so all 256 points are printed and none is lost. The
    // record returns byte for byte, its count still 300.
    EXPECT_EQ(r.Params(), Raw(Query(300)));

    // The count decides how many items are read; missing items leave zeros.
    r = ReadDoc(Doc(0x1015, 1, Member("queryCuriseRes", "\"CurisePointNum\":2,\"CurisePointInfo\":[]")));
    ASSERT_EQ(r.size, 1132);
    // The first ten bytes are the fields before the count, absent from the document and so zero.
    // The count of 2 stays although the array is empty.
    EXPECT_EQ(r.Params(), Cat({Bytes(10, 0), Le16(2), Bytes(1024, 0)}));
    r = ReadDoc(Doc(0x1015, 1,
                    Member("QueryCuriseRes", "\"CurisePointNum\":1,\"CurisePointInfo\":[" + PointJson(1, 2, 3) + "," +
                                                 PointJson(4, 5, 6) + "]")));
    // With a count of 1 the second item is ignored: 4 bytes of point and 1020 zeros fill the
    // 1024-byte area.
    EXPECT_EQ(r.Params(), Cat({Bytes(10, 0), Le16(1), Point(1, 2, 3), Bytes(1020, 0)}));
}

// Every cell is swept under every allocation failure with its example (the
// unit suite's Sweep), which takes the first variant of the route request
// and data in every part; the variants and the empty data no example
// reaches go through it here.
TEST(Cruise, VariantsNoExampleReachesUnderEveryAllocationFailure) {
    const struct {
        int32_t cmd, type;
        Bytes params;
        // clang-format off
    } cases[] = {
        {0x1014, 0, Cat({Le16(1), Le16(4), Le16(2), Le16(7), Point(1, 2, 3)})},
        {0x1014, 0, Cat({Le16(1), Le16(6)})},
        {0x1017, 0, Cat({Le16(2), Le16(0)})},
    };
    // clang-format on
    for (const auto& c : cases) {
        // Names the failing row by command in decimal, type and parameter size: the first row
        // reads "4116/0/12".
        SCOPED_TRACE(std::to_string(c.cmd) + "/" + std::to_string(c.type) + "/" + std::to_string(c.params.size()));
        ExpectUnderFailures(c.cmd, c.type, c.params);
    }
}
