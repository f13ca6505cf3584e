// Time check and direct connection: 0x8002, 0xA016, 0xA01A and 0xA01B,
// single records whose keys stand directly in "Parameter".
#include "support.h"

namespace {

using vt::Bytes;
using vt::Cat;
using vt::Layout;
using vt::Raw;

template <size_t N>
void Set(char (&field)[N], const char* text) {
    // strncpy fills the rest of the field with zeros, which the byte comparisons need. It adds no
    // NUL when the text is N characters or longer, so keep texts shorter than their field.
    strncpy(field, text, N);
}

// The bytes a caller might hand in: reserved bytes hold junk.
template <class T>
T Dirty(T r) {
    // Each line is compiled only for a record that has that member, so one template serves all the
    // layouts. A reserved field with another name would stay zero and go untested. The record is
    // taken by value, so the caller's own copy keeps its zeros.
    if constexpr (requires { r.Reserved; }) memset(r.Reserved, 0xEE, sizeof r.Reserved);
    if constexpr (requires { r.Reserved1; }) memset(r.Reserved1, 0xEE, sizeof r.Reserved1);
    if constexpr (requires { r.Reserved2; }) memset(r.Reserved2, 0xEE, sizeof r.Reserved2);
    return r;
}

// Each row gives the bytes for the writer, the text between, and the bytes the reader must
// produce. The first have junk in the reserved fields and the last have zeros, so one row shows
// both that junk is not printed and that it does not come back.
std::vector<Layout> Layouts() {
    auto tq = vt::Zero<TimeCheckReq_8002>();
    Set(tq.CurrentTime, "2026-12-22 18:30:00");
    tq.TimeInterval = 300;
    tq.CheckTime = 1;

    auto ts = vt::Zero<TimeCheckRes_8002>();
    ts.ResultCode = 0;
    Set(ts.CurrentTime, "2026-12-22 18:30:02");
    ts.TimeInterval = 65535;

    auto dc = vt::Zero<DirectConnectRes_A016>();
    dc.ResultCode = 1;
    dc.DirectPort = 34567;
    dc.DeviceType = 2;
    dc.ChanNum = 16;
    Set(dc.Uuid, "3f2a9c1e-7b44-4d0e-9a51-0c6e2d8f1b73");
    Set(dc.UserName, "admin");
    // The quote and the backslash make the writer escape and the reader undo it: p"a\ss stands in
    // the text as p\"a\\ss.
    Set(dc.Pwd, "p\"a\\ss");

    auto ip = vt::Zero<IPAddrReq_A01A>();
    Set(ip.SerialNo, "SN20261222-0001");
    Set(ip.SrcIPAddr, "192.168.1.20");
    Set(ip.DestIPAddr, "fe80::1ff:fe23:4567:890a");
    auto ipGiven = Dirty(ip);
    // The address has 12 characters and its NUL at index 12, so 13 is the first byte that may be
    // filled. A change of the address has to change this number too. The expected bytes come from
    // ip, which keeps zeros there.
    memset(ipGiven.SrcIPAddr + 13, 'x', sizeof ip.SrcIPAddr - 13);  // junk after the NUL

    auto port = vt::Zero<PortReq_A01B>();
    Set(port.SerialNo, "SN20261222-0001");
    port.SrcPort = 50000;
    port.DestPort = 65535;

    // One record type serves the responses of both 0xA01A and 0xA01B, so it appears in two rows.
    auto sn = vt::Zero<SerialNoRes_A01A>();
    sn.ResultCode = 65535;
    Set(sn.SerialNo, "SN20261222-0001");

    return {
        {"8002 request", 0x8002, 0, Raw(Dirty(tq)),
         R"({"CurrentTime":"2026-12-22 18:30:00","TimeInterval":300,"CheckTime":1})", Raw(tq)},
        {"8002 response", 0x8002, 1, Raw(Dirty(ts)),
         R"({"ResultCode":0,"CurrentTime":"2026-12-22 18:30:02","TimeInterval":65535})", Raw(ts)},
        {"A016 response", 0xA016, 1, Raw(Dirty(dc)),
         R"({"ResultCode":1,"DirectPort":34567,"DeviceType":2,"ChanNum":16,)"
         R"("Uuid":"3f2a9c1e-7b44-4d0e-9a51-0c6e2d8f1b73","UserName":"admin","Pwd":"p\"a\\ss"})",
         Raw(dc)},
        {"A01A request", 0xA01A, 0, Raw(ipGiven),
         R"({"SerialNo":"SN20261222-0001","SrcIPAddr":"192.168.1.20","DestIPAddr":"fe80::1ff:fe23:4567:890a"})",
         Raw(ip)},
        {"A01B request", 0xA01B, 0, Raw(Dirty(port)),
         R"({"SerialNo":"SN20261222-0001","SrcPort":50000,"DestPort":65535})", Raw(port)},
        {"A01A response", 0xA01A, 1, Raw(Dirty(sn)), R"({"ResultCode":65535,"SerialNo":"SN20261222-0001"})", Raw(sn)},
        {"A01B response", 0xA01B, 1, Raw(Dirty(sn)), R"({"ResultCode":65535,"SerialNo":"SN20261222-0001"})", Raw(sn)},
    };
}

std::string HeaderOnlyDoc(int32_t cmd, int32_t type) { return "{\"Header\":" + vt::HeaderJson(cmd, type) + "}"; }

TEST(Connection, PrintsEachLayoutExactly) {
    for (const Layout& l : Layouts()) vt::ExpectPrinted(l);
}

TEST(Connection, ReadsEachLayoutByteForByte) {
    for (const Layout& l : Layouts()) vt::ExpectRead(l);
}

// Without "Parameter" every reader reports the header alone; an empty one
// gives a whole zero record.
TEST(Connection, ReportedSizeFollowsParameter) {
    for (const Layout& l : Layouts()) {
        const auto bare = vt::ReadDoc(HeaderOnlyDoc(l.cmd, l.type));
        EXPECT_EQ(bare.status, StatusOk) << l.name;
        EXPECT_EQ(bare.block, vt::Block(l.cmd, l.type, {})) << l.name;
        const auto empty = vt::ReadDoc(vt::Doc(l.cmd, l.type, "{}"));
        // The length comes from the row's expected bytes, so an empty "Parameter" must give as
        // many zeros as a filled one gives data.
        EXPECT_EQ(empty.block, vt::Block(l.cmd, l.type, Bytes(l.decoded.size(), 0))) << l.name;
    }
}

TEST(Connection, ReadsValuesByTheirFieldWidth) {
    const std::string c70(70, 'p'), c48(48, 's'), c47(47, 's'), ip45(45, '1');
    struct Case {
        const char* what;
        int32_t cmd, type;
        std::string param;
        // Offsets count from the start of the block, hence the 96 bytes of header in each row.
        // CheckTime, for example, is at 34 in its record, after 32 bytes of text and two of
        // TimeInterval.
        size_t offset;
        size_t width;           // a number of this width, or
        std::string text = "";  // the text expected at offset when width is 0
        uint32_t value = 0;
        // clang-format off
    } cases[] = {
        {"ResultCode -1", 0x8002, 1, R"({"ResultCode":-1})", 96, 2, "", 0xFFFF},
        {"CheckTime low byte", 0x8002, 0, R"({"CheckTime":300})", 96 + 34, 1, "", 44},
        {"TimeInterval low bits", 0x8002, 0, R"({"TimeInterval":65536})", 96 + 32, 2, "", 0},
        {"DestPort low bits", 0xA01B, 0, R"({"DestPort":65537})", 96 + 50, 2, "", 1},
        {"number as string", 0xA016, 1, R"({"ChanNum":"16"})", 96 + 8, 2, "", 0},
        {"keys in any case", 0xA016, 1, R"({"directport":8000,"DEVICETYPE":4})", 96 + 4, 4, "", 0x00040000 | 8000},
        {"text cut to 63", 0xA016, 1, R"({"Pwd":")" + c70 + "\"}", 96 + 176, 0, c70.substr(0, 63)},
        {"text cut to 39", 0xA01A, 0, R"({"SrcIPAddr":")" + ip45 + "\"}", 96 + 48, 0, ip45.substr(0, 39)},
        {"text of 47 kept", 0xA01A, 1, R"({"SerialNo":")" + c47 + "\"}", 96 + 4, 0, c47},
        {"text of 48 cut", 0xA01B, 0, R"({"SerialNo":")" + c48 + "\"}", 96, 0, c47},
        {"text not a string", 0x8002, 1, R"({"CurrentTime":20261222})", 96 + 4, 0, ""},
        {"text key in any case", 0xA01A, 0, R"({"destipaddr":"10.0.0.1"})", 96 + 88, 0, "10.0.0.1"},
    };
    // clang-format on
    for (const Case& c : cases) {
        const auto r = vt::ReadDoc(vt::Doc(c.cmd, c.type, c.param));
        ASSERT_EQ(r.status, StatusOk) << c.what;
        // Numbers keep the low bits that fit: 300 in one byte gives 44, and 65537 in two gives 1.
        // The row with keys in any case reads two fields at once, DirectPort 8000 in the low half
        // and DeviceType 4 in the high half.
        if (c.width) {
            EXPECT_EQ(r.At(c.offset, c.width), c.value) << c.what;
        } else {
            // A text is cut to leave room for its NUL, so a field of 64 keeps 63 characters and
            // one of 48 keeps 47.
            EXPECT_EQ(r.TextAt(c.offset, 64), c.text) << c.what;
        }
    }
}

// Writers read only the bytes given: a field not wholly within them reads as
// 0 (a text as empty), and a text without NUL ends at its width.
TEST(Connection, WritesFromShortOrUnterminatedBytes) {
    // The time fills all 32 bytes and has no NUL, so a writer that searched for one would run on
    // into TimeInterval. With 31 bytes the same field is incomplete and prints as empty, not as 31
    // characters.
    Bytes fullTime = Cat({Bytes(32, '7'), vt::Le16(9), Bytes{2}});
    struct Case {
        int32_t cmd, type;
        Bytes bytes;
        std::string param;
        // clang-format off
    } cases[] = {
        {0x8002, 0, fullTime, R"({"CurrentTime":")" + std::string(32, '7') + R"(","TimeInterval":9,"CheckTime":2})"},
        {0x8002, 0, Bytes(31, '7'), R"({"CurrentTime":"","TimeInterval":0,"CheckTime":0})"},
        {0xA01B, 0, Cat({vt::Text("SN1", 48), vt::Le16(50000)}), R"({"SerialNo":"SN1","SrcPort":50000,"DestPort":0})"},
        {0xA01A, 1, {0x05, 0x01, 'S'}, R"({"ResultCode":261,"SerialNo":""})"},
        {0xA016, 1, vt::Le16(7), R"({"ResultCode":7,"DirectPort":0,"DeviceType":0,"ChanNum":0,"Uuid":"","UserName":"","Pwd":""})"},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Each row is written with the flag off and on, and the text must be the same both times.
        for (bool odd : {false, true}) {
            const auto w = vt::Write(c.cmd, c.type, c.bytes, odd);
            EXPECT_EQ(w.status, StatusOk);
            EXPECT_EQ(w.text, vt::Doc(c.cmd, c.type, c.param));
        }
    }
}

TEST(Connection, DirectConnectRequestHasNoParameters) {
    // The request has no keys, so 64 bytes of junk still print as an empty object.
    const auto w = vt::Write(0xA016, 0, Bytes(64, 0xEE));
    EXPECT_EQ(w.text, vt::Doc(0xA016, 0, "{}"));
    const auto r = vt::ReadDoc(vt::Doc(0xA016, 0, R"({"ResultCode":1,"Uuid":"x"})"));
    // Reading gives a zero record of 64 bytes, and keys that belong to the response are ignored.
    EXPECT_EQ(r.block, vt::Block(0xA016, 0, Bytes(64, 0)));
    EXPECT_EQ(vt::ReadDoc(HeaderOnlyDoc(0xA016, 0)).size, 96);
}

}  // namespace
