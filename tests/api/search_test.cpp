// Record file search: the 0x100F/0x800F request and response and the 0xA00E
// request and paged response, through Serialize and Deserialize.
#include <algorithm>

#include "support.h"

namespace {

using vt::Bytes;
using vt::Cat;
using vt::Layout;
using vt::Raw;

// Starting from a zeroed record leaves every byte not set here at 0, so the raw bytes of the
// result can stand as the expected block of a read. Type is 32 bits wide here, against 8 bits in
// the response record of the same command.
FindFileReq_100F Req100F(uint16_t channel, uint32_t type, uint32_t start, uint32_t stop) {
    auto r = vt::Zero<FindFileReq_100F>();
    r.Channel = channel;
    r.Type = type;
    r.StartTime = start;
    r.StopTime = stop;
    return r;
}

// Type is a uint8_t, so a caller can pass at most 255; how wider values in a document are narrowed
// is tested in ReadsValuesByTheirFieldWidth.
FindFileRes_100F Res100F(uint16_t channel, uint8_t type, uint32_t size, uint32_t start, uint32_t stop) {
    auto r = vt::Zero<FindFileRes_100F>();
    r.Channel = channel;
    r.Type = type;
    r.Size = size;
    r.StartTime = start;
    r.StopTime = stop;
    return r;
}

// Type is 8 bits in this request, and the separate TypeEx carries a full 32-bit value.
FindFileReq_A00E ReqA00E(uint16_t channel, uint8_t type, uint32_t start, uint32_t stop, uint32_t typeEx) {
    auto r = vt::Zero<FindFileReq_A00E>();
    r.Channel = channel;
    r.Type = type;
    r.StartTime = start;
    r.StopTime = stop;
    r.TypeEx = typeEx;
    return r;
}

// Count is set by hand and is not tied to the number of records that follow, which lets a test
// build a page whose head announces more than it holds.
FindFileHead_A00E HeadA00E(uint16_t count, uint16_t packets, uint16_t no, uint8_t flag) {
    auto h = vt::Zero<FindFileHead_A00E>();
    h.Count = count;
    h.PacketCnt = packets;
    h.PacketNo = no;
    h.PacketFlag = flag;
    return h;
}

// A record as Deserialize fills it: TypeLow mirrors the low byte of Type.
FindFileRes_A00E ResA00E(uint16_t channel, uint32_t type, uint32_t start, uint32_t stop, uint32_t size) {
    auto r = vt::Zero<FindFileRes_A00E>();
    r.Channel = channel;
    // The cast keeps the low 8 bits: type 258 (0x102) gives TypeLow 2 while Type below stays 258.
    r.TypeLow = uint8_t(type);
    r.StartTime = start;
    r.StopTime = stop;
    r.Size = size;
    r.Type = type;
    return r;
}

// The bytes a caller might hand in: reserved bytes (and TypeLow, which the
// writer never reads) hold junk.
template <class T>
T Dirty(T r) {
    // The record types have different reserved members, so each line compiles only for a type that
    // has the member it names. The record is taken by value, which leaves the caller's clean copy
    // usable as the expected result.
    if constexpr (requires { r.Reserved; }) memset(r.Reserved, 0xEE, sizeof r.Reserved);
    if constexpr (requires { r.Reserved1; }) memset(r.Reserved1, 0xEE, sizeof r.Reserved1);
    if constexpr (requires { r.Reserved2; }) memset(r.Reserved2, 0xEE, sizeof r.Reserved2);
    if constexpr (requires { r.TypeLow; }) r.TypeLow = 0xEE;
    return r;
}

// One row per command and direction: name, command, type (0 request, 1 response), the bytes to
// write, the "Parameter" text they print, and the bytes that text reads back to. The input goes
// through Dirty and the expected bytes do not, so a row matches only if junk stays out of the text
// and reading leaves zeros in its place.
std::vector<Layout> Layouts() {
    const auto q1 = Req100F(1, 0xFFFFFFFF, 1700000000, 1700003600);
    // Start and stop sit at the two ends of the uint32 range.
    const auto q2 = Req100F(2, 4, 0, 4294967295u);
    const std::string reqText =
        R"({"FindFileReq":[{"Channel":1,"Type":4294967295,"StartTime":1700000000,"StopTime":1700003600},)"
        R"({"Channel":2,"Type":4,"StartTime":0,"StopTime":4294967295}]})";
    const auto s1 = Res100F(1, 2, 104857600, 1700000000, 1700001800);
    // Channel, Type, Size and StopTime are at their maximum, and StartTime is 2147483648, one
    // above the int32 maximum, so a writer that printed through a signed 32-bit integer would show
    // a negative number.
    const auto s2 = Res100F(65535, 255, 4294967295u, 2147483648u, 4294967295u);
    const std::string resText =
        R"({"FindFileRes":[{"Channel":1,"Type":2,"Size":104857600,"StartTime":1700000000,"StopTime":1700001800},)"
        R"({"Channel":65535,"Type":255,"Size":4294967295,"StartTime":2147483648,"StopTime":4294967295}]})";
    const auto a = ReqA00E(3, 1, 1700000000, 1700086400, 2147483649u);
    // Count 2 matches the two records below, while PacketCnt 3 and PacketNo 1 make this one page
    // out of several.
    const auto h = HeadA00E(2, 3, 1, 1);
    const auto f1 = ResA00E(2, 1, 1000, 2000, 4096);
    // 258 does not fit the 8-bit TypeLow, so this record shows that the text takes the whole Type:
    // it must print 258, not 2 and not the junk 0xEE.
    const auto f2 = ResA00E(5, 258, 3000, 4000, 4294967295u);
    // 0x100F and 0x800F share their records, so both commands must give the same text and the same
    // bytes.
    return {
        {"100F request", 0x100F, 0, Cat({Raw(Dirty(q1)), Raw(Dirty(q2))}), reqText, Cat({Raw(q1), Raw(q2)})},
        {"800F request", 0x800F, 0, Cat({Raw(Dirty(q1)), Raw(Dirty(q2))}), reqText, Cat({Raw(q1), Raw(q2)})},
        {"100F response", 0x100F, 1, Cat({Raw(Dirty(s1)), Raw(Dirty(s2))}), resText, Cat({Raw(s1), Raw(s2)})},
        {"800F response", 0x800F, 1, Cat({Raw(Dirty(s1)), Raw(Dirty(s2))}), resText, Cat({Raw(s1), Raw(s2)})},
        {"A00E request", 0xA00E, 0, Raw(Dirty(a)),
         R"({"FindFileReq":[{"Channel":3,"Type":1,"StartTime":1700000000,"StopTime":1700086400,"TypeEx":2147483649}]})",
         Raw(a)},
        {"A00E response", 0xA00E, 1, Cat({Raw(Dirty(h)), Raw(Dirty(f1)), Raw(Dirty(f2))}),
         R"({"Count":2,"PacketCnt":3,"PacketNo":1,"PacketFlag":1,"FindFileRes":[)"
         R"({"Channel":2,"Type":1,"StartTime":1000,"StopTime":2000,"Size":4096},)"
         R"({"Channel":5,"Type":258,"StartTime":3000,"StopTime":4000,"Size":4294967295}]})",
         Cat({Raw(h), Raw(f1), Raw(f2)})},
    };
}

TEST(FileSearch, PrintsEachLayoutExactly) {
    for (const Layout& l : Layouts()) vt::ExpectPrinted(l);
}

TEST(FileSearch, ReadsEachLayoutByteForByte) {
    for (const Layout& l : Layouts()) vt::ExpectRead(l);
}

// Full uint32 values survive writing and reading; the reserved bytes come back zero.
TEST(FileSearch, RoundTripsThroughText) {
    for (const Layout& l : Layouts()) {
        // The first write starts from the junk-filled bytes and the second from the clean bytes
        // just read; equal texts show that the junk has no effect on the output.
        const auto w = vt::Write(l.cmd, l.type, l.bytes);
        const auto r = vt::ReadDoc(w.text);
        EXPECT_EQ(r.Params(), l.decoded) << l.name;
        EXPECT_EQ(vt::Write(l.cmd, l.type, r.Params()).text, w.text) << l.name;
    }
}

// A response shorter than its head: the head reads what lies wholly within
// the bytes, the rest as 0, and there are no records.
TEST(FileSearch, ShortPacketHeadReadsWhatIsThere) {
    // A 16-bit field needs both its bytes: one byte 0x07 leaves Count 0, while 0x07 0x01 gives
    // 0x0107 = 263 and the lone third byte leaves PacketCnt 0. Seven bytes reach PacketFlag at
    // offset 6, so the whole visible head is read.
    struct Case {
        Bytes bytes;
        const char* head;
        // clang-format off
    } cases[] = {
        {{0x07}, R"("Count":0,"PacketCnt":0,"PacketNo":0,"PacketFlag":0)"},
        {{0x07, 0x01, 0x03}, R"("Count":263,"PacketCnt":0,"PacketNo":0,"PacketFlag":0)"},
        {{0x07, 0x00, 0x03, 0x00, 0x02, 0x00, 0x01}, R"("Count":7,"PacketCnt":3,"PacketNo":2,"PacketFlag":1)"},
    };
    // clang-format on
    for (const Case& c : cases) {
        // The text must be the same for both values of Write's last argument.
        for (bool odd : {false, true}) {
            const auto w = vt::Write(0xA00E, 1, c.bytes, odd);
            EXPECT_EQ(w.status, StatusOk);
            EXPECT_EQ(w.text, vt::Doc(0xA00E, 1, std::string("{") + c.head + ",\"FindFileRes\":[]}")) << c.bytes.size();
        }
    }
}

TEST(FileSearch, ReadsValuesByTheirFieldWidth) {
    // Offsets count from the start of the block, whose first 96 bytes come before the parameter
    // bytes. An 0xA00E response has an 8-byte head first, so its records begin at 104 and, at 32
    // bytes each, Size of the second is at 104 + 32 + 12.
    const size_t rec = 96, a00eRec = 104;
    struct Case {
        const char* what;
        int32_t cmd, type;
        std::string param;
        size_t offset, width;
        // The expected value is little-endian over `width` bytes and may span neighbouring fields:
        // Count 5 and PacketCnt 6 read as 0x00060005. Narrow fields keep low bits (300 becomes 44,
        // 70000 becomes 4464), but 4294967296 in a uint32 field gives 0x80000000, not 0.
        uint32_t value;
        // clang-format off
    } cases[] = {
        {"uint8 Type keeps its low byte", 0x100F, 1, R"({"FindFileRes":[{"Type":300}]})", rec + 2, 1, 44},
        {"uint32 Type keeps all bits", 0x100F, 0, R"({"FindFileReq":[{"Type":300}]})", rec + 4, 4, 300},
        {"uint32 top of range", 0x800F, 0, R"({"FindFileReq":[{"Type":4294967295}]})", rec + 4, 4, 0xFFFFFFFF},
        {"uint32 negative wraps", 0x100F, 0, R"({"FindFileReq":[{"StartTime":-1}]})", rec + 8, 4, 0xFFFFFFFF},
        {"uint32 past range", 0x100F, 0, R"({"FindFileReq":[{"StopTime":4294967296}]})", rec + 12, 4, 0x80000000},
        {"uint32 truncated", 0x100F, 1, R"({"FindFileRes":[{"Size":4096.9}]})", rec + 4, 4, 4096},
        {"uint16 Channel low bits", 0x100F, 0, R"({"FindFileReq":[{"Channel":65537}]})", rec, 2, 1},
        {"string is no number", 0x100F, 0, R"({"FindFileReq":[{"Channel":"3"}]})", rec, 2, 0},
        {"keys in any case", 0x100F, 1, R"({"findfileres":[{"STARTTIME":9,"stoptime":10}]})", rec + 12, 4, 10},
        {"A00E request Type low byte", 0xA00E, 0, R"({"FindFileReq":[{"Type":300}]})", rec + 2, 1, 44},
        {"A00E request TypeEx", 0xA00E, 0, R"({"FindFileReq":[{"TypeEx":4294967294}]})", rec + 12, 4, 0xFFFFFFFE},
        {"Type whole", 0xA00E, 1, R"({"FindFileRes":[{"Type":258}]})", a00eRec + 16, 4, 258},
        {"Type low byte", 0xA00E, 1, R"({"FindFileRes":[{"Type":258}]})", a00eRec + 2, 1, 2},
        {"Type top whole", 0xA00E, 1, R"({"FindFileRes":[{"Type":4294967295}]})", a00eRec + 16, 4, 0xFFFFFFFF},
        // The uint8 copy follows the integer view, which is 0x80000000 here.
        {"Type top low byte", 0xA00E, 1, R"({"FindFileRes":[{"Type":4294967295}]})", a00eRec + 2, 1, 0},
        {"Type negative low byte", 0xA00E, 1, R"({"FindFileRes":[{"Type":-2}]})", a00eRec + 2, 1, 0xFE},
        // Listed after the keys that follow it in the table, Type still fills both.
        {"Type last, whole", 0xA00E, 1, R"({"FindFileRes":[{"Channel":4,"StartTime":1,"StopTime":2,"Size":3,"Type":258}]})",
         a00eRec + 16, 4, 258},
        {"Type last, low byte", 0xA00E, 1, R"({"FindFileRes":[{"Channel":4,"StartTime":1,"StopTime":2,"Size":3,"Type":258}]})",
         a00eRec + 2, 1, 2},
        {"no Type, no low byte", 0xA00E, 1, R"({"FindFileRes":[{"Channel":4}]})", a00eRec, 4, 4},
        {"second record", 0xA00E, 1, R"({"FindFileRes":[{},{"Size":77}]})", a00eRec + 32 + 12, 4, 77},
        {"head keys lower case", 0xA00E, 1, R"({"count":5,"packetcnt":6,"FindFileRes":[]})", rec, 4, 0x00060005},
        {"head keys capitals", 0xA00E, 1, R"({"FindFileRes":[],"PACKETNO":7,"PACKETFLAG":8})", rec + 4, 4, 0x00080007},
        {"head narrowed", 0xA00E, 1, R"({"Count":70000,"PacketFlag":257,"FindFileRes":[]})", rec, 4, 4464},
        {"flag low byte", 0xA00E, 1, R"({"PacketFlag":257,"FindFileRes":[]})", rec + 6, 2, 1},
    };
    // clang-format on
    for (const Case& c : cases) {
        const auto r = vt::ReadDoc(vt::Doc(c.cmd, c.type, c.param));
        // ASSERT ends the test here, so no field is looked up in the block of a failed read.
        ASSERT_EQ(r.status, StatusOk) << c.what;
        EXPECT_EQ(r.At(c.offset, c.width), c.value) << c.what;
    }
}

// Each array element takes a record, even one that is not an object: `[{},7]` gives two 24-byte
// records, hence 96 + 48. For an 0xA00E response the array also decides whether there is a head:
// without "FindFileRes" the size stays 96 even when Count is given, while an empty array yields
// 104.
TEST(FileSearch, BlockSizeFollowsTheMemberArray) {
    struct Case {
        int32_t cmd, type;
        std::string param;  // empty: no "Parameter"
        int32_t size;
        // clang-format off
    } cases[] = {
        {0x100F, 0, "", 96},
        {0x100F, 0, R"({"FindFileReq":[]})", 96},
        {0x800F, 0, R"({"FindFileReq":[{},{},{}]})", 96 + 48},
        {0x100F, 1, R"({"FindFileReq":[{}]})", 96},  // the request's member in a response
        {0x100F, 1, R"({"FindFileRes":[{},7]})", 96 + 48},
        {0xA00E, 0, R"({"FindFileReq":[{}]})", 96 + 16},
        {0xA00E, 1, "", 96},
        {0xA00E, 1, R"({"Count":1,"PacketCnt":1,"PacketNo":1,"PacketFlag":1})", 96},
        {0xA00E, 1, R"({"FindFileRes":[]})", 104},
        {0xA00E, 1, R"({"FindFileRes":[{},"x",{}]})", 104 + 96},
    };
    // clang-format on
    for (const Case& c : cases) {
        // An empty param stands for a document that has a "Header" and no "Parameter" key at all,
        // which vt::Doc is not used for.
        const std::string doc =
            c.param.empty() ? "{\"Header\":" + vt::HeaderJson(c.cmd, c.type) + "}" : vt::Doc(c.cmd, c.type, c.param);
        const auto r = vt::ReadDoc(doc);
        EXPECT_EQ(r.status, StatusOk) << doc;
        EXPECT_EQ(r.size, c.size) << doc;
        // Elements that are not objects, and missing keys, leave zeros.
        EXPECT_TRUE(std::all_of(r.block.begin() + 96, r.block.end(), [](uint8_t b) { return b == 0; })) << doc;
    }
}

TEST(FileSearch, EmptyPageKeepsItsHead) {
    // Count stays 12 although the array is empty: the head keeps the document's values and is not
    // recomputed from the records.
    const auto r =
        vt::ReadDoc(vt::Doc(0xA00E, 1, R"({"Count":12,"PacketCnt":3,"PacketNo":3,"PacketFlag":1,"FindFileRes":[]})"));
    EXPECT_EQ(r.block, vt::Block(0xA00E, 1, Raw(HeadA00E(12, 3, 3, 1))));
    // The same reading under allocation failures; the three head keys left out must come back as
    // 0.
    vt::ReadUnderFailures(vt::Doc(0xA00E, 1, R"({"Count":12,"FindFileRes":[]})"),
                          vt::Block(0xA00E, 1, Raw(HeadA00E(12, 0, 0, 0))));
}

TEST(FileSearch, HasNoNotification) {
    // Type 2 is the notification. Sixteen bytes are enough for one request record of either
    // command, so the refusal comes from the type and not from short input.
    EXPECT_EQ(vt::Write(0x100F, 2, Bytes(16, 0)).status, StatusUnsupported);
    EXPECT_EQ(vt::Write(0xA00E, 2, Bytes(16, 0)).status, StatusUnsupported);
    EXPECT_EQ(vt::ReadDoc(vt::Doc(0x800F, 2, R"({"FindFileReq":[]})")).status, StatusUnsupported);
}

}  // namespace
