// Device information, login, channel status and the ResultCode acknowledgement.
#include <string>

#include "support.h"

using namespace vt;

namespace {

// Fills the record with values that test the printing: quotes in DevName that need escaping, and
// DevSupport and Ability with the top bit set, which must print as unsigned numbers (0x80000001 is
// 2147483649).
DeviceInfoRes_8000 SampleInfo8000() {
    DeviceInfoRes_8000 r;
    // Clears the bytes behind each text's NUL as well. The record is later compared whole, and
    // leftover stack bytes there would make the comparison fail.
    memset(&r, 0, sizeof r);
    r.ResultCode = 0;
    strcpy(r.Uuid, "uuid-1");
    strcpy(r.DevName, "Gate \"A\"");
    strcpy(r.SerialNo, "SN42");
    r.ChanNum = 16;
    r.StartChan = 1;
    r.AlarmInNum = 4;
    r.AlarmOutNum = 2;
    r.DevSupport = 0xFFFFFFFFu;
    r.DeviceType = 3;
    r.DiskNum = 2;
    r.AudioChanNum = 1;
    r.ZeroChanNum = 1;
    r.ZeroStartChan = 17;
    r.SubStreamRec = 1;
    r.LinkModel = 5;
    r.Ability = 0x80000001u;
    r.NatType = 9;
    memset(r.Reserved3, 0x5A, sizeof r.Reserved3);  // never written, never read
    return r;
}

// The record as the reader rebuilds it: reserved bytes zero.
template <class T>
Bytes Clean(T r, void (*clear)(T&)) {
    // Works on a copy, as r is passed by value, so the caller's record keeps its reserved bytes.
    clear(r);
    return Raw(r);
}

}  // namespace

TEST(DeviceInfo, Response8000PrintsEveryKeyInOrderAndReadsBack) {
    const DeviceInfoRes_8000 info = SampleInfo8000();
    const Written w = Write(0x8000, 1, Raw(info), true);
    ASSERT_EQ(w.status, StatusOk);
    // Compares the whole text, so the order of the keys is fixed too, and a key printed for the
    // 0x5A bytes of Reserved3 would fail here.
    EXPECT_EQ(w.text, Doc(0x8000, 1,
                          "{\"ResultCode\":0,\"Uuid\":\"uuid-1\",\"DevName\":\"Gate \\\"A\\\"\","
                          "\"SerialNo\":\"SN42\",\"ChanNum\":16,\"StartChan\":1,\"AlarmInNum\":4,"
                          "\"AlarmOutNum\":2,\"DevSupport\":4294967295,\"DeviceType\":3,\"DiskNum\":2,"
                          "\"AudioChanNum\":1,\"ZeroChanNum\":1,\"ZeroStartChan\":17,\"SubStreamRec\":1,"
                          "\"LinkModel\":5,\"Ability\":2147483649,\"NatType\":9}"));
    const Read r = ReadDoc(w.text);
    ASSERT_EQ(r.status, StatusOk);
    ASSERT_EQ(r.size, 316);
    // The template argument must be spelled out: a lambda is not converted to a function pointer
    // while T is being deduced, so the call would not compile without it.
    EXPECT_EQ(r.Params(), Clean<DeviceInfoRes_8000>(
                              info, [](DeviceInfoRes_8000& x) { memset(x.Reserved3, 0, sizeof x.Reserved3); }));
}

TEST(DeviceInfo, Notification1000AndResponseA000RoundTrip) {
    DeviceInfo_1000 n;
    memset(&n, 0, sizeof n);
    n.WorkModel = -2;
    memset(n.SerialNo, 'S', sizeof n.SerialNo);  // no NUL: read up to the width
    n.AlarmInNum = 255;
    n.ChanNum = 65535;
    n.DevSupport = 7;
    strcpy(n.DevName, "cam");
    Written w = Write(0x1000, 2, Raw(n));
    ASSERT_EQ(w.status, StatusOk);
    // WorkModel prints with its sign, while 255 and 65535 print as unsigned. The 48 letters of
    // SerialNo appear in full although no NUL ends them.
    EXPECT_EQ(w.text, Doc(0x1000, 2,
                          "{\"WorkModel\":-2,\"DevName\":\"cam\",\"SerialNo\":\"" + std::string(48, 'S') +
                              "\",\"AlarmInNum\":255,\"AlarmOutNum\":0,\"DiskNum\":0,\"DeviceType\":0,"
                              "\"ChanNum\":65535,\"StartChan\":0,\"AudioChanNum\":0,\"ZeroChanNum\":0,"
                              "\"DevSupport\":7}"));
    Read r = ReadDoc(w.text);
    ASSERT_EQ(r.size, 196);
    n.SerialNo[47] = '\0';  // cut to the width less one
    // The text carried 48 letters, but the reader keeps room for a NUL and stores 47. With that
    // byte adjusted above, the whole record must match.
    EXPECT_EQ(r.Params(), Raw(n));

    DeviceInfoRes_A000 a;
    memset(&a, 0, sizeof a);
    a.ResultCode = 1;
    strcpy(a.DevName, "nvr");
    a.NatType = 2;
    a.Ability = 3;
    // One negative entry and a gap of two zeros show that FaceChannels is signed and that all four
    // slots are printed, set or not.
    a.FaceChannels[0] = -1;
    a.FaceChannels[3] = 9;
    a.Version = 0xFFFFFFFEu;
    a.BuildDate = 20261222;
    a.Upgrade = 1;
    w = Write(0xA000, 1, Raw(a));
    // Checks only the end of the text; the closing brace after Upgrade makes it the last key.
    EXPECT_NE(w.text.find("\"NatType\":2,\"Ability\":3,\"FaceChannels\":[-1,0,0,9],\"Version\":4294967294,"
                          "\"BuildDate\":20261222,\"Upgrade\":1}"),
              std::string::npos)
        << w.text;
    r = ReadDoc(w.text);
    ASSERT_EQ(r.size, 264);
    EXPECT_EQ(r.Params(), Raw(a));
}

TEST(DeviceInfo, FaceChannelsAndLongTexts) {
    // Items past the fourth are dropped and missing ones stay 0. A value that is no array leaves
    // all four at 0. Within an array a string counts as 0, true as 1, and -3.7 loses its fraction
    // and becomes -3.
    const struct {
        const char* faces;
        int32_t expected[4];
        // clang-format off
    } cases[] = {
        {"[1,2,3,4,5]", {1, 2, 3, 4}},
        {"[7]", {7, 0, 0, 0}},
        {"7", {0, 0, 0, 0}},
        {"[\"x\",true,-3.7]", {0, 1, -3, 0}},
    };
    // clang-format on
    for (const auto& c : cases) {
        const Read r = ReadDoc(Doc(0xA000, 1, std::string("{\"FaceChannels\":") + c.faces + "}"));
        ASSERT_EQ(r.status, StatusOk);
        // FaceChannels starts 104 bytes into the record, one 4-byte slot per entry. The cast to
        // int32_t turns the stored bits back into a signed number, so that -3 compares equal.
        for (size_t i = 0; i < 4; ++i) EXPECT_EQ(int32_t(r.At(96 + 104 + 4 * i, 4)), c.expected[i]) << c.faces;
    }
    const Read r = ReadDoc(Doc(0x1000, 2, "{\"DevName\":\"" + std::string(40, 'd') + "\",\"ChanNum\":70000}"));
    // DevName is 32 bytes wide, so 31 of the 40 letters are kept and the last byte is left for the
    // NUL.
    EXPECT_EQ(r.TextAt(96 + 68, 32), std::string(31, 'd'));
    // ChanNum holds 16 bits: 70000 is stored as 70000 - 65536 = 4464.
    EXPECT_EQ(r.At(96 + 56, 2), 70000u & 0xFFFF);
    EXPECT_EQ(ReadDoc("{\"Header\":" + HeaderJson(0x8000, 1) + "}").size, 96);
}

TEST(Acknowledgement, ResultCodeBothWays) {
    EXPECT_EQ(Write(0xA008, 1, Le16(0xFFFF)).text, Doc(0xA008, 1, "{\"ResultCode\":65535}"));
    EXPECT_EQ(Write(0x8001, 1, Bytes{5}).text, Doc(0x8001, 1, "{\"ResultCode\":0}"));  // short bytes read as 0
    // The code is cut to 16 bits: -1 becomes 0xFFFF and 65537 becomes 1. An empty object and an
    // array both give a code of 0, still with the 4-byte record, so each row is 96 + 4 = 100
    // bytes.
    const struct {
        const char* param;
        int32_t size;
        uint32_t code;
        // clang-format off
    } cases[] = {
        {"{\"ResultCode\":-1}", 100, 0xFFFF},
        {"{\"resultcode\":65537}", 100, 1},
        {"{}", 100, 0},
        {"[]", 100, 0},
    };
    // clang-format on
    for (const auto& c : cases) {
        // These seven responses share one form, so each row must give the same result under all of
        // them.
        for (int32_t cmd : {0x8001, 0xA001, 0xA008, 0xA009, 0xA00A, 0xA00B, 0xA01C}) {
            const Read r = ReadDoc(Doc(cmd, 1, c.param));
            ASSERT_EQ(r.status, StatusOk) << std::hex << cmd;
            EXPECT_EQ(r.size, c.size);
            EXPECT_EQ(r.At(96, 2), c.code) << c.param;
        }
    }
    // With no "Parameter" at all there is no record either, unlike the "{}" row above.
    EXPECT_EQ(ReadDoc("{\"Header\":" + HeaderJson(0xA001, 1) + "}").size, 96);
}

TEST(Login, ResponseRightsAndTexts) {
    LoginRes_1002 login;
    memset(&login, 0, sizeof login);
    login.ResultCode = 0;
    strcpy(login.UserName, "admin");
    strcpy(login.Pwd, "secret");
    // The values repeat as -1, 0, 1, so negative rights are covered and a shift by one slot would
    // show.
    for (int i = 0; i < 256; ++i) login.ChannelRights[i] = i % 3 - 1;
    login.LocalTalkRight = 1;
    login.SetConfigRight = 255;
    const Written w = Write(0x1002, 1, Raw(login), true);
    ASSERT_EQ(w.status, StatusOk);
    std::string rights;
    for (int i = 0; i < 256; ++i) rights += (i ? "," : "") + std::to_string(i % 3 - 1);
    EXPECT_EQ(w.text, Doc(0x1002, 1,
                          "{\"ResultCode\":0,\"UserName\":\"admin\",\"Pwd\":\"secret\",\"ChannelRights\":[" + rights +
                              "],\"LocalTalkRight\":1,\"GetConfigRight\":0,\"SetConfigRight\":255}"));
    const Read r = ReadDoc(w.text);
    // 96 header bytes and a record of 1092.
    ASSERT_EQ(r.size, 1188);
    EXPECT_EQ(r.Params(), Raw(login));

    std::string many = "[";
    // Writes the numbers 0 to 299, each equal to its index, so the value in a slot tells which
    // item landed there.
    for (int i = 0; i < 300; ++i) many += std::to_string(i) + (i < 299 ? "," : "]");
    Read q = ReadDoc(Doc(0x1002, 1, "{\"ChannelRights\":" + many + "}"));
    // The rights start at 52 in the record, so slot 255 is the last one and must hold item 255.
    EXPECT_EQ(q.At(96 + 52 + 4 * 255, 4), 255u);
    // 52 + 4 * 256 = 1076 is the byte right after the rights, where a 257th value would land.
    EXPECT_EQ(q.At(96 + 1076, 1), 0u);  // the 300 values stay inside their 256 slots
    q = ReadDoc(Doc(0x1002, 1, "{\"ChannelRights\":[4,5,6]}"));
    EXPECT_EQ(q.At(96 + 52 + 8, 4), 6u);
    // The fourth slot, 12 bytes into the array, has no item in the document and stays 0.
    EXPECT_EQ(q.At(96 + 52 + 12, 4), 0u);
}

TEST(ChannelStatus, NotificationBothWays) {
    ChanStatus_1001 s;
    memset(&s, 0, sizeof s);
    s.ChanStatus[0] = 1;
    s.ChanStatus[255] = -9;
    // The expected text below has no key for these bytes, so a reserved area that leaked into the
    // output would fail the comparison.
    memset(s.Reserved, 0x77, sizeof s.Reserved);
    const Written w = Write(0x1001, 2, Raw(s));
    ASSERT_EQ(w.status, StatusOk);
    std::string statuses = "[1";
    // 254 zeros for indices 1 to 254, between the 1 at index 0 and the -9 at index 255.
    for (int i = 1; i < 255; ++i) statuses += ",0";
    statuses += ",-9]";
    EXPECT_EQ(w.text, Doc(0x1001, 2, "{\"ChanStatus\":" + statuses + "}"));

    Read r = ReadDoc(Doc(0x1001, 2, "{\"ChanStatus\":[1,2,3,4,5,6,7,8,9,10]}"));
    ASSERT_EQ(r.size, 1248);
    // Slot 9 is at 4 * 9 = 36 and holds the tenth item; the next slot, at 40, is beyond the array
    // and stays 0.
    EXPECT_EQ(r.At(96 + 36, 4), 10u);
    EXPECT_EQ(r.At(96 + 40, 4), 0u);
    EXPECT_EQ(ReadDoc("{\"Header\":" + HeaderJson(0x1001, 2) + "}").size, 96);
}

// Single records given fewer bytes than the record: fields that lie wholly
// within the bytes are read, the rest read as 0 (texts as empty), and
// nothing past the bytes is touched (the input block ends where they end).
TEST(ShortParameterBytes, SingleRecordsReadOnlyWhatIsGiven) {
    // Ten bytes hold two whole 4-byte entries and half of a third, which must print as 0 and not
    // as a value made of the two 9s.
    Written w = Write(0x1001, 2, Cat({Le32(3), Le32(4), Bytes{9, 9}}), true);
    ASSERT_EQ(w.status, StatusOk);
    // 12 is the length of "Parameter": with its quotes and colon, so the array must start right
    // behind it. If neither string were found, the two sides would still differ.
    EXPECT_EQ(w.text.find("{\"ChanStatus\":[3,4,0,0,"), w.text.find("\"Parameter\":") + 12);

    // Only three bytes of UserName are given. A text that is cut short reads as empty, not as
    // "abc".
    w = Write(0x1002, 1, Cat({Le16(7), Le16(0), Bytes{'a', 'b', 'c'}}));
    ASSERT_EQ(w.status, StatusOk);
    EXPECT_NE(w.text.find("{\"ResultCode\":7,\"UserName\":\"\",\"Pwd\":\"\",\"ChannelRights\":[0,"), std::string::npos);

    // Uuid is 48 bytes wide. With all 48 present it is read; the next call gives 47, and one
    // missing byte at the end is enough to print it empty, although "abc" itself is there in full.
    w = Write(0x8014, 1, Cat({Le16(2), Le16(0), Text("abc", 48)}));
    EXPECT_EQ(w.text, Doc(0x8014, 1, "{\"ResultCode\":2,\"Uuid\":\"abc\"}"));
    w = Write(0x8014, 1, Cat({Le16(2), Le16(0), Text("abc", 47)}));
    EXPECT_EQ(w.text, Doc(0x8014, 1, "{\"ResultCode\":2,\"Uuid\":\"\"}"));
}
