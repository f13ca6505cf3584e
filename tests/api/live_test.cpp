// Live view (start, stop, control) in the three series, and talk.
#include <string>

#include "support.h"

using namespace vt;

namespace {

// Inputs pass a nonzero value here for reserved bytes, and expected blocks use the zero default,
// so garbage that is copied through shows up as a difference.
Bytes Fill(size_t n, uint8_t value = 0) { return Bytes(n, value); }
// n bytes counting up from `first`.
Bytes Count(uint8_t first, size_t n) {
    // Each byte is cut to eight bits, so a run past 255 would wrap to 0. Distinct values let a
    // test show which bytes were kept: Count(4, 15) is 4 to 18, and a count of 2 must print just 4
    // and 5.
    Bytes b;
    for (size_t i = 0; i < n; ++i) b.push_back(uint8_t(first + i));
    return b;
}
Bytes U8(uint8_t v) { return Bytes{v}; }
// The cast keeps the two's complement bits, so -5 is stored as 0xFFFFFFFB, low byte first.
Bytes I32(int32_t v) { return Le32(uint32_t(v)); }
// The 80-byte Uuid area ahead of the records of the prefixed messages.
Bytes Uuid(const std::string& text, uint8_t reserved = 0) { return Cat({Text(text, 48), Fill(32, reserved)}); }
// A number list as JSON, first to first + n - 1.
std::string List(int first, int n) {
    // No spaces are added, because the result is spliced into text that is compared exactly.
    // List(1, 3) gives [1,2,3], and n = 0 gives [].
    std::string s = "[";
    for (int i = 0; i < n; ++i) s += (i ? "," : "") + std::to_string(first + i);
    return s + "]";
}

// Start/stop records of series 0x1000 (20 bytes) and the responses (8 bytes).
Bytes Play1003(uint16_t channel, uint16_t stream, uint8_t reserved = 0) {
    // Two 16-bit fields and 16 reserved bytes make the 20. The 0x8003 request has the same size,
    // but with Channel 0xFFFF those 16 bytes carry values, so such records are spelled out by hand
    // in the tables.
    return Cat({Le16(channel), Le16(stream), Fill(16, reserved)});
}
Bytes PlayRes(uint16_t result, uint16_t channel, uint16_t stream, uint8_t reserved = 0) {
    // Channel starts at offset 4, after the two reserved bytes. The 0x8003 response has 32 more
    // reserved bytes per record, which its rows add themselves.
    return Cat({Le16(result), Fill(2, reserved), Le16(channel), Le16(stream)});
}
Bytes Ctrl(uint32_t command, int32_t p0, int32_t p1, int32_t p2, int32_t p3) {
    // A 20-byte record: Command, then 16 bytes that are either four signed numbers or, for some
    // 0x8005 commands, single bytes. Building both forms from here lets a test place known bytes
    // under a number.
    return Cat({Le32(command), I32(p0), I32(p1), I32(p2), I32(p3)});
}
Bytes Talk(uint16_t channel, uint8_t encode, uint8_t track, uint8_t bits, uint32_t rate, uint8_t reserved = 0) {
    // The three reserved bytes bring SampleRate to offset 8 and the record to 12 bytes.
    return Cat({Le16(channel), U8(encode), U8(track), U8(bits), Fill(3, reserved), Le32(rate)});
}

// One realistic message of every layout; reserved bytes hold garbage that
// must neither reach the text nor come back.
std::vector<Layout> Cases() {
    // The limits of both kinds of number: Command must print unsigned, as 4294967295, while the
    // parameters keep their sign down to INT32_MIN. The record has no reserved bytes, so the same
    // block is both the input and the expected result, for 0x1005 and 0xA004 alike.
    const Bytes ctrl1005 = Ctrl(0xFFFFFFFFu, -5, 0, 2147483647, INT32_MIN);
    const std::string ctrl1005Text =
        "{\"CtrlRealPlayReq\":[{\"Command\":4294967295,\"Param\":[-5,0,2147483647,-2147483648]}]}";
    // Just the first record has garbage in its reserved bytes. The 255 and 0xFFFFFFFF in the
    // second would print as -1 if they were taken as signed.
    const Bytes talk = Cat({Talk(1, 2, 0, 16, 8000, 0xEE), Talk(2, 255, 1, 8, 0xFFFFFFFFu)});
    const std::string talkText =
        "{\"TalkReq\":[{\"Channel\":1,\"EncodeType\":2,\"TrackID\":0,\"BitWidth\":16,\"SampleRate\":8000},"
        "{\"Channel\":2,\"EncodeType\":255,\"TrackID\":1,\"BitWidth\":8,\"SampleRate\":4294967295}]}";
    // The same fields as the input with the reserved bytes zero, which is what reading the text
    // must give.
    const Bytes talkBack = Cat({Talk(1, 2, 0, 16, 8000), Talk(2, 255, 1, 8, 0xFFFFFFFFu)});
    // These records are only four bytes, Channel and StreamType, with nothing reserved. The
    // garbage sits in the 32 bytes after the Uuid text, so a wrong start of the records would show
    // at once.
    const Bytes stop8015 = Cat({Uuid("abc", 0x77), Le16(1), Le16(0), Le16(2), Le16(1)});
    const std::string stop8015Text =
        "{\"Uuid\":\"abc\",\"StopRealPlayReq\":[{\"Channel\":1,\"StreamType\":0},"
        "{\"Channel\":2,\"StreamType\":1}]}";
    const Bytes stop8015Back = Cat({Uuid("abc"), Le16(1), Le16(0), Le16(2), Le16(1)});
    // Five records around the choice of form. 0x00030007 is code 7 with count 3; its first number
    // 0x08070605 lies in memory as 5, 6, 7, 8, so [5,6,7] is printed. Plain 7 has count 0 and
    // prints an empty list despite its 0xFF bytes. 9 uses "Param". 0x00020106 has low half 0x0106,
    // so a test of the low byte alone would wrongly take it for code 6. 0x00140006 asks for 20
    // values and gets the 16 that the record holds.
    const Bytes ctrl8005 =
        Cat({Uuid("s-9"), Ctrl(0x00030007, 0x08070605, -1, -1, -1), Ctrl(7, -1, -1, -1, -1), Ctrl(9, -1, 2, 3, 4),
             Ctrl(0x00020106, 1, 2, 3, 4), Cat({Le32(0x00140006), Count(1, 16)})});
    // Command is printed whole, count included: 0x00030007 is 3 * 65536 + 7 = 196615, and
    // 0x00140006 is 20 * 65536 + 6 = 1310726.
    const std::string ctrl8005Text =
        "{\"Uuid\":\"s-9\",\"CtrlRealPlayReq\":[{\"Command\":196615,\"ZeroParam\":[5,6,7]},"
        "{\"Command\":7,\"ZeroParam\":[]},{\"Command\":9,\"Param\":[-1,2,3,4]},"
        "{\"Command\":131334,\"Param\":[1,2,3,4]},{\"Command\":1310726,\"ZeroParam\":" +
        List(1, 16) + "}]}";
    // Bytes past the count return as zero: the 8 of the first record and all the 0xFF bytes of the
    // second. Command itself returns unchanged, so 0x00140006 still says 20 with 16 values stored.
    // That differs from the 0x8003 request, where a count of 40 comes back as 16.
    const Bytes ctrl8005Back =
        Cat({Uuid("s-9"), Le32(0x00030007), U8(5), U8(6), U8(7), Fill(13), Le32(7), Fill(16), Ctrl(9, -1, 2, 3, 4),
             Ctrl(0x00020106, 1, 2, 3, 4), Cat({Le32(0x00140006), Count(1, 16)})});
    // Exactly the width of the field, which leaves no room for a terminator.
    const std::string uuid48(48, 'x');
    // Each entry gives a name, the command, the type (0 request, 1 response, 2 notification), the
    // block to print, the exact text, and the block expected when that text is read. The two
    // blocks differ where reserved bytes are cleared, unused values dropped or counts cut. In the
    // 0xA002 request a count of 20 returns as 16, and the SmartModel byte 9 under Channel 0xFFFF
    // returns as 0.
    return {
        {"0x1003 request", 0x1003, 0, Cat({Play1003(1, 0, 0xEE), Play1003(2, 1)}),
         "{\"RealPlayReq\":[{\"Channel\":1,\"StreamType\":0},{\"Channel\":2,\"StreamType\":1}]}",
         Cat({Play1003(1, 0), Play1003(2, 1)})},
        {"0x1003 response", 0x1003, 1, Cat({PlayRes(0, 1, 0, 0xAA), PlayRes(65535, 2, 1)}),
         "{\"RealPlayRes\":[{\"ResultCode\":0,\"Channel\":1,\"StreamType\":0},"
         "{\"ResultCode\":65535,\"Channel\":2,\"StreamType\":1}]}",
         Cat({PlayRes(0, 1, 0), PlayRes(65535, 2, 1)})},
        {"0x1004 request", 0x1004, 0, Play1003(3, 1, 0x11), "{\"StopRealPlayReq\":[{\"Channel\":3,\"StreamType\":1}]}",
         Play1003(3, 1)},
        {"0x1004 response", 0x1004, 1, Bytes{1, 0, 0, 0, 2, 0, 1, 0},
         "{\"StopRealPlayRes\":[{\"ResultCode\":1,\"Channel\":2,\"StreamType\":1}]}", Bytes{1, 0, 0, 0, 2, 0, 1, 0}},
        {"0x1005 request", 0x1005, 0, ctrl1005, ctrl1005Text, ctrl1005},
        {"0x1005 response", 0x1005, 1, Cat({Le16(4), Fill(2, 0x99), Ctrl(3, 1, 2, 3, 4)}),
         "{\"CtrlRealPlayRes\":[{\"ResultCode\":4,\"Command\":3,\"Param\":[1,2,3,4]}]}",
         Cat({Le16(4), Fill(2), Ctrl(3, 1, 2, 3, 4)})},
        {"0xA004 request", 0xA004, 0, ctrl1005, ctrl1005Text, ctrl1005},

        // Channel 0xFFFF: "ZeroParam" of as many values as StreamType counts,
        // at most 16; the bytes past the count do not come back.
        {"0x8003 request", 0x8003, 0,
         Cat({Play1003(3, 1, 0xEE), Le16(0xFFFF), Le16(3), Bytes{1, 2, 3, 9}, Fill(12, 9), Le16(0xFFFF), Le16(40),
              Count(1, 16), Le16(0xFFFF), Le16(0), Count(5, 16)}),
         "{\"RealPlayReq\":[{\"Channel\":3,\"StreamType\":1},{\"Channel\":65535,\"ZeroParam\":[1,2,3]},"
         "{\"Channel\":65535,\"ZeroParam\":" +
             List(1, 16) + "},{\"Channel\":65535,\"ZeroParam\":[]}]}",
         Cat({Play1003(3, 1), Le16(0xFFFF), Le16(3), Bytes{1, 2, 3}, Fill(13), Le16(0xFFFF), Le16(16), Count(1, 16),
              Le16(0xFFFF), Le16(0), Fill(16)})},
        {"0x8003 response", 0x8003, 1,
         Cat({Uuid("cam-01", 0x77), PlayRes(0, 1, 0, 0x55), Fill(32, 0x55), PlayRes(2, 3, 1), Fill(32)}),
         "{\"Uuid\":\"cam-01\",\"RealPlayRes\":[{\"ResultCode\":0,\"Channel\":1,\"StreamType\":0},"
         "{\"ResultCode\":2,\"Channel\":3,\"StreamType\":1}]}",
         Cat({Uuid("cam-01"), PlayRes(0, 1, 0), Fill(32), PlayRes(2, 3, 1), Fill(32)})},
        {"0x8004 request", 0x8004, 0, Cat({Text("u1", 48), Fill(32, 0x33), Text(std::string(47, 'q'), 48), Fill(32)}),
         "{\"StopRealPlayReq\":[{\"Uuid\":\"u1\"},{\"Uuid\":\"" + std::string(47, 'q') + "\"}]}",
         Cat({Text("u1", 48), Fill(32), Text(std::string(47, 'q'), 48), Fill(32)})},
        {"0x8004 notification", 0x8004, 2, Cat({Text("u1", 48), Fill(32)}), "{\"StopRealPlayReq\":[{\"Uuid\":\"u1\"}]}",
         Cat({Text("u1", 48), Fill(32)})},
        // A Uuid without NUL is printed up to its width and read back cut to 47.
        {"0x8004 response", 0x8004, 1,
         Cat({Le16(2), Fill(2, 0x44), Text("abc", 48), Fill(32, 0x44), Le16(0), Fill(2), Text(uuid48, 48), Fill(32)}),
         "{\"StopRealPlayRes\":[{\"ResultCode\":2,\"Uuid\":\"abc\"},{\"ResultCode\":0,\"Uuid\":\"" + uuid48 + "\"}]}",
         Cat({Le16(2), Fill(2), Text("abc", 48), Fill(32), Le16(0), Fill(2), Text(std::string(47, 'x'), 48),
              Fill(32)})},
        // Codes 6, 7 and 8 in the low half of Command: "ZeroParam" counted by the
        // high half; 0x0106 is another code.
        {"0x8005 request", 0x8005, 0, ctrl8005, ctrl8005Text, ctrl8005Back},
        {"0x8005 notification", 0x8005, 2, ctrl8005, ctrl8005Text, ctrl8005Back},
        {"0x8005 response", 0x8005, 1,
         Cat({Uuid(""), Le16(1), Fill(2, 0x66), Le32(0x00020008), Bytes{0xFF, 0x80}, Fill(14, 0x66), Le16(0), Fill(2),
              Ctrl(1, 10, 20, 30, 40)}),
         "{\"Uuid\":\"\",\"CtrlRealPlayRes\":[{\"ResultCode\":1,\"Command\":131080,\"ZeroParam\":[255,128]},"
         "{\"ResultCode\":0,\"Command\":1,\"Param\":[10,20,30,40]}]}",
         Cat({Uuid(""), Le16(1), Fill(2), Le32(0x00020008), Bytes{0xFF, 0x80}, Fill(14), Le16(0), Fill(2),
              Ctrl(1, 10, 20, 30, 40)})},
        // Fewer bytes than the Uuid area: the Uuid as far as its field lies
        // within the bytes, and no records.
        {"0x8005 request, 50 bytes", 0x8005, 0, Cat({Text("abc", 48), Fill(2, 0x21)}),
         "{\"Uuid\":\"abc\",\"CtrlRealPlayReq\":[]}", Uuid("abc")},
        {"0x8015 response, 10 bytes", 0x8015, 1, Text("ab", 10), "{\"Uuid\":\"\",\"StopRealPlayRes\":[]}", Uuid("")},
        {"0x8015 request", 0x8015, 0, stop8015, stop8015Text, stop8015Back},
        {"0x8015 notification", 0x8015, 2, stop8015, stop8015Text, stop8015Back},
        {"0x8015 response", 0x8015, 1, Cat({Uuid("abc"), PlayRes(0, 1, 1, 0x12)}),
         "{\"Uuid\":\"abc\",\"StopRealPlayRes\":[{\"ResultCode\":0,\"Channel\":1,\"StreamType\":1}]}",
         Cat({Uuid("abc"), PlayRes(0, 1, 1)})},

        // Channel 0xFFFF: "ZeroParam" replaces StreamType and SmartModel; the
        // record holds 15 bytes, a 16th value prints as 0.
        {"0xA002 request", 0xA002, 0,
         Cat({Le16(2), Le16(1), U8(3), Fill(15, 0xEE), Le16(0xFFFF), Le16(2), U8(9), Count(4, 15), Le16(0xFFFF),
              Le16(16), U8(0), Count(1, 15), Le16(0xFFFF), Le16(20), U8(0), Count(1, 15)}),
         "{\"RealPlayReq\":[{\"Channel\":2,\"StreamType\":1,\"SmartModel\":3},"
         "{\"Channel\":65535,\"ZeroParam\":[4,5]},"
         "{\"Channel\":65535,\"ZeroParam\":[1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,0]},"
         "{\"Channel\":65535,\"ZeroParam\":[1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,0]}]}",
         Cat({Le16(2), Le16(1), U8(3), Fill(15), Le16(0xFFFF), Le16(2), U8(0), Bytes{4, 5}, Fill(13), Le16(0xFFFF),
              Le16(16), U8(0), Count(1, 15), Le16(0xFFFF), Le16(16), U8(0), Count(1, 15)})},
        {"0xA002 response", 0xA002, 1, Cat({Le16(0), Le16(0xBBAA), Le16(1), Fill(2), Le16(7), Fill(2)}),
         "{\"RealPlayRes\":[{\"ResultCode\":0},{\"ResultCode\":1},{\"ResultCode\":7}]}",
         Cat({Le16(0), Fill(2), Le16(1), Fill(2), Le16(7), Fill(2)})},
        {"0xA003 request", 0xA003, 0, Cat({Le16(5), Le16(1), Le16(6), Le16(0)}),
         "{\"StopRealPlayReq\":[{\"Channel\":5,\"StreamType\":1},{\"Channel\":6,\"StreamType\":0}]}",
         Cat({Le16(5), Le16(1), Le16(6), Le16(0)})},
        {"0xA003 response", 0xA003, 1, Cat({Le16(9), Fill(2, 0xCC)}), "{\"StopRealPlayRes\":[{\"ResultCode\":9}]}",
         Cat({Le16(9), Fill(2)})},
        {"0xA004 response", 0xA004, 1, Cat({Le16(65535), Fill(2)}), "{\"CtrlRealPlayRes\":[{\"ResultCode\":65535}]}",
         Cat({Le16(65535), Fill(2)})},

        // One request record for every talk code; the notification prints the same.
        {"0x1010 talk request", 0x1010, 0, talk, talkText, talkBack},
        {"0x8011 talk request", 0x8011, 0, talk, talkText, talkBack},
        {"0x8011 talk notification", 0x8011, 2, talk, talkText, talkBack},
        {"0xA00F talk request", 0xA00F, 0, talk, talkText, talkBack},
        {"0x1011 talk response", 0x1011, 1, Cat({Le16(0), Fill(2, 0xEE), Le16(5), Fill(14, 0xEE)}),
         "{\"TalkRes\":[{\"ResultCode\":0,\"Channel\":5}]}", Cat({Le16(0), Fill(2), Le16(5), Fill(14)})},
        {"0x8010 talk response", 0x8010, 1, Cat({Le16(3), Fill(2), Le16(65535), Fill(14)}),
         "{\"TalkRes\":[{\"ResultCode\":3,\"Channel\":65535}]}", Cat({Le16(3), Fill(2), Le16(65535), Fill(14)})},
        {"0xA010 talk response", 0xA010, 1, Cat({Le16(3), Fill(2, 0xEE), Le16(4), Fill(2)}),
         "{\"TalkRes\":[{\"ResultCode\":3},{\"ResultCode\":4}]}", Cat({Le16(3), Fill(2), Le16(4), Fill(2)})},
    };
}

}  // namespace

TEST(Live, EachLayoutPrintsExactlyAndReadsBackByteForByte) {
    // The range-based loop keeps the returned vector alive until it ends, so the reference stays
    // valid in the body.
    for (const Layout& l : Cases()) {
        // The two directions are checked apart because they have different expected blocks:
        // printing starts from the block with garbage, reading ends in the cleared one.
        ExpectPrinted(l);
        ExpectDecoded(l);
    }
}

TEST(Live, EveryCodecKeepsItsOutcomesUnderAllocationFailures) {
    // Uses the same table, so a layout added to Cases() is covered here without further work.
    for (const Layout& l : Cases()) ExpectUnderFailures(l);
}

// Covers documents that printing would not produce: wrong kinds, missing or extra members, lists
// too long. Every row must still succeed. Numbers lose their high bits, so StreamType 70000
// becomes 70000 - 65536 = 4464; fractions are cut toward zero, so -5.7 becomes -5; and Command
// 5e9, beyond 32 bits, becomes 0x80000000.
TEST(Live, ReadingTakesWhatTheDocumentGives) {
    struct Row {
        const char* name;
        int32_t cmd, type;
        // A bare pointer that owns nothing. Texts put together at run time must therefore be named
        // strings declared before the table and left unchanged until the loop ends; c_str() of a
        // temporary would dangle.
        const char* parameter;  // null: no "Parameter" at all
        // What must follow the header, without the header itself. A missing record list gives
        // nothing at all, not even the Uuid area when "Uuid" is present. An empty list beside a
        // Uuid does give the 80-byte area, as the 50-byte case in Cases() shows.
        Bytes params;           // empty: the header alone
    };
    // Longer than the 48-byte field, so the expected block holds the first 47 characters and a
    // terminator.
    const std::string long60(60, 'L');
    const std::string uuid60 = "{\"Uuid\":\"" + long60 +
                               "\",\"RealPlayRes\":[{\"ResultCode\":1,\"Channel\":2,"
                               "\"StreamType\":3}]}";
    // One usable Uuid, one of the wrong kind and one absent. The same text serves 0x8004 and both
    // forms of 0x8009.
    const std::string stop8004 = "{\"StopRealPlayReq\":[{\"Uuid\":\"u1\"},{\"Uuid\":7},{}]}";
    // Items without a usable Uuid are not skipped: each still takes its 80 bytes, all zero, so the
    // number of records equals the number of items.
    const Bytes stop8004Block = Cat({Text("u1", 48), Fill(32), Fill(80), Fill(80)});
    // There is no "Uuid" here, yet the records are read behind an empty Uuid area, unlike 0x8015.
    // Command 7 stores its three values while its high half stays 0. Command 9 ignores
    // "ZeroParam", and 6 ignores "Param" and stores zeros. 1048584 is 0x00100008, whose 20 items
    // are cut to 16. 4294901767 is 0xFFFF0007 and keeps that high half with no list at all.
    const std::string ctrl8005 =
        "{\"CtrlRealPlayReq\":[{\"Command\":7,\"ZeroParam\":[1,2,3]},"
        "{\"Command\":9,\"Param\":[1,2,3,4],\"ZeroParam\":[9]},{\"Command\":6,\"Param\":[1,2,3,4]},"
        "{\"Command\":1048584,\"ZeroParam\":" +
        List(1, 20) + "},{\"Command\":4294901767}]}";
    // A record is 2 + 2 + 1 + 15 = 20 bytes, so a 16th value would land on the next record's
    // Channel. The item after the 16-value list therefore leaves Channel out: a stray 16 would
    // appear there instead of 0. In the other form "ZeroParam" is ignored and SmartModel 258 is
    // cut to 2. With Channel 65535 and no list the count is 0, and the StreamType 4 is not used.
    const std::string a002 =
        "{\"RealPlayReq\":[{\"Channel\":65535,\"ZeroParam\":[1,2,3],\"SmartModel\":9},"
        "{\"Channel\":7,\"StreamType\":1,\"SmartModel\":258,\"ZeroParam\":[5]},"
        "{\"Channel\":65535,\"ZeroParam\":" +
        List(1, 16) +
        "},{\"StreamType\":4},"
        "{\"Channel\":65535,\"StreamType\":4},{\"Channel\":1,\"StreamType\":2,\"SmartModel\":3},"
        "{\"Channel\":65535,\"ZeroParam\":" +
        List(101, 20) + "}]}";
    // Values are cut to a byte: 300 becomes 44 and -1 becomes 255. Channel -1 becomes 65535 and so
    // selects the "ZeroParam" form; its StreamType 2 is ignored and the count is 0. Of the 17
    // items 16 are kept, 0 to 15, and a string in place of the list counts as no items.
    const std::string z8003 =
        "{\"RealPlayReq\":[{\"Channel\":65535,\"ZeroParam\":[300,-1,7]},{\"Channel\":-1,\"StreamType\":2},"
        "{\"Channel\":3,\"StreamType\":1,\"ZeroParam\":[9]},{\"Channel\":65535,\"ZeroParam\":" +
        List(0, 17) + "},{\"Channel\":65535,\"ZeroParam\":\"abc\"},{\"Channel\":2}]}";
    // clang-format off
    const Row rows[] = {
        // Narrowing by dropping high bits; other kinds read as 0, true as 1.
        {"0x1003 request", 0x1003, 0,
         "{\"RealPlayReq\":[{\"Channel\":-1,\"StreamType\":70000},{\"Channel\":\"5\",\"StreamType\":true},{}]}",
         Cat({Play1003(65535, 4464), Play1003(0, 1), Play1003(0, 0)})},
        {"keys in any case", 0x1004, 1,
         "{\"stoprealplayres\":[{\"resultcode\":2,\"CHANNEL\":3,\"streamType\":1}]}", PlayRes(2, 3, 1)},
        {"no member", 0x1003, 1, "{\"RealPlayReq\":[{\"Channel\":1}]}", {}},
        {"empty member", 0x1003, 1, "{\"RealPlayRes\":[]}", {}},
        {"no Parameter", 0x1005, 0, nullptr, {}},
        // Param: at most four items, missing ones zero, a non-list none;
        // Command keeps the full unsigned range.
        {"0x1005 request", 0x1005, 0,
         "{\"CtrlRealPlayReq\":[{\"Command\":4294967295,\"Param\":[1,2]},"
         "{\"Command\":-1,\"Param\":[1,2,3,4,5,6]},{\"Command\":5e9,\"Param\":7},"
         "{\"Command\":3.9,\"Param\":[-5.7,\"x\",true,null]}]}",
         Cat({Ctrl(0xFFFFFFFFu, 1, 2, 0, 0), Ctrl(0xFFFFFFFFu, 1, 2, 3, 4), Ctrl(0x80000000u, 0, 0, 0, 0),
              Ctrl(3, -5, 0, 1, 0)})},
        {"0xA004 request", 0xA004, 0, "{\"CtrlRealPlayReq\":[{\"Command\":2,\"Param\":[-1]}]}",
         Ctrl(2, -1, 0, 0, 0)},
        {"0x1005 response", 0x1005, 1, "{\"CtrlRealPlayRes\":[{\"ResultCode\":65537,\"Command\":1}]}",
         Cat({Le16(1), Fill(2), Ctrl(1, 0, 0, 0, 0)})},

        // Channel 0xFFFF: the count is the number of items, at most 16, and
        // StreamType is not read; any other channel ignores "ZeroParam".
        {"0x8003 ZeroParam form", 0x8003, 0, z8003.c_str(),
         Cat({Le16(0xFFFF), Le16(3), Bytes{44, 255, 7}, Fill(13), Le16(0xFFFF), Le16(0), Fill(16),
              Play1003(3, 1), Le16(0xFFFF), Le16(16), Count(0, 16), Le16(0xFFFF), Le16(0), Fill(16),
              Play1003(2, 0)})},
        {"0x8003 response, long Uuid", 0x8003, 1, uuid60.c_str(),
         Cat({Uuid(std::string(47, 'L')), PlayRes(1, 2, 3), Fill(32)})},
        {"0x8003 response, Uuid without records", 0x8003, 1, "{\"Uuid\":\"a\"}", {}},
        {"0x8004 request", 0x8004, 0, stop8004.c_str(), stop8004Block},
        {"0x8009 request", 0x8009, 0, stop8004.c_str(), stop8004Block},
        {"0x8009 notification", 0x8009, 2, stop8004.c_str(), stop8004Block},
        {"0x8004 response", 0x8004, 1, "{\"StopRealPlayRes\":[{\"ResultCode\":2,\"Uuid\":\"abc\"}]}",
         Cat({Le16(2), Fill(2), Text("abc", 48), Fill(32)})},
        // Control: the code picks "ZeroParam" or "Param"; the high half of
        // Command is kept as given, whatever the list holds.
        {"0x8005 request without Uuid", 0x8005, 0, ctrl8005.c_str(),
         Cat({Uuid(""), Le32(7), Bytes{1, 2, 3}, Fill(13), Ctrl(9, 1, 2, 3, 4), Ctrl(6, 0, 0, 0, 0),
              Le32(0x00100008), Count(1, 16), Ctrl(0xFFFF0007u, 0, 0, 0, 0)})},
        {"0x8005 response, Uuid not a string", 0x8005, 1,
         "{\"Uuid\":5,\"CtrlRealPlayRes\":[{\"ResultCode\":1,\"Command\":8,\"ZeroParam\":[255,256]}]}",
         Cat({Uuid(""), Le16(1), Fill(2), Le32(8), Bytes{255, 0}, Fill(14)})},
        {"0x8005 notification, Uuid without records", 0x8005, 2, "{\"Uuid\":\"a\"}", {}},
        // 0x8015 wants "Uuid" before it reads any record.
        {"0x8015 request without Uuid", 0x8015, 0, "{\"StopRealPlayReq\":[{\"Channel\":1}]}", {}},
        {"0x8015 response, Uuid without records", 0x8015, 1, "{\"Uuid\":\"x\"}", {}},
        {"0x8015 request, Uuid not a string", 0x8015, 0,
         "{\"Uuid\":1,\"StopRealPlayReq\":[{\"Channel\":1,\"StreamType\":2}]}",
         Cat({Uuid(""), Le16(1), Le16(2)})},
        {"0x8015 notification, keys in any case", 0x8015, 2,
         "{\"uuid\":\"abc\",\"stoprealplayreq\":[{\"channel\":4},{}]}",
         Cat({Uuid("abc"), Le16(4), Le16(0), Le16(0), Le16(0)})},
        {"0x8015 response", 0x8015, 1,
         "{\"Uuid\":\"\",\"StopRealPlayRes\":[{\"ResultCode\":3,\"Channel\":4,\"StreamType\":5}]}",
         Cat({Uuid(""), PlayRes(3, 4, 5)})},

        // 16 or more items: 15 bytes stored, count 16, nothing past the record
        // (the next record has no "Channel"; the last one ends the block).
        {"0xA002 request", 0xA002, 0, a002.c_str(),
         Cat({Le16(0xFFFF), Le16(3), U8(0), Bytes{1, 2, 3}, Fill(12),
              Le16(7), Le16(1), U8(2), Fill(15),
              Le16(0xFFFF), Le16(16), U8(0), Count(1, 15),
              Le16(0), Le16(4), U8(0), Fill(15),
              Le16(0xFFFF), Le16(0), Fill(16),
              Le16(1), Le16(2), U8(3), Fill(15),
              Le16(0xFFFF), Le16(16), U8(0), Count(101, 15)})},
        {"0xA002 response", 0xA002, 1, "{\"RealPlayRes\":[{\"ResultCode\":1,\"Channel\":5}]}",
         Cat({Le16(1), Fill(2)})},

        {"talk request", 0x8011, 2,
         "{\"TalkReq\":[{\"Channel\":65537,\"EncodeType\":2,\"TrackID\":-1,\"BitWidth\":256,"
         "\"SampleRate\":4294967295},{\"BitWidth\":-1,\"SampleRate\":-1}]}",
         Cat({Talk(1, 2, 255, 0, 0xFFFFFFFFu), Talk(0, 0, 0, 255, 0xFFFFFFFFu)})},
        // The command code alone picks the response layout.
        {"talk response 0x8010", 0x8010, 1, "{\"TalkRes\":[{\"ResultCode\":3,\"Channel\":5}]}",
         Cat({Le16(3), Fill(2), Le16(5), Fill(14)})},
        {"talk response 0xA010", 0xA010, 1, "{\"TalkRes\":[{\"ResultCode\":3,\"Channel\":5}]}",
         Cat({Le16(3), Fill(2)})},
    };
    // clang-format on
    for (const Row& row : rows) {
        // All rows share the same checks, so the name is what tells which row failed.
        SCOPED_TRACE(row.name);
        // A null parameter leaves out the "Parameter" key altogether, which is a different case
        // from an empty object.
        const std::string doc = row.parameter ? Doc(row.cmd, row.type, row.parameter)
                                              : "{\"Header\":" + HeaderJson(row.cmd, row.type) + "}";
        const Read r = ReadDoc(doc);
        // Ends the whole test at the first row that is not read, since size and block are of no
        // use after a failure; later rows then do not run. The checks below let the loop go on.
        ASSERT_EQ(r.status, StatusOk);
        // 96 is the length of the header. Three 0x1003 request records give 96 + 3 * 20 = 156, and
        // a row with empty params gives 96.
        EXPECT_EQ(r.size, int32_t(96 + row.params.size()));
        // Compares the header bytes as well, so the header read from the text must match the one
        // built directly for the same command and type.
        EXPECT_EQ(r.block, Cat({Raw(Header(row.cmd, row.type)), row.params}));
    }
}

// Which notifications are served is swept over every command (the unit
// suite's Sweep); here, a wrong Version of a refused one: named where the
// pair is known, refused as unlisted where it is not.
TEST(Live, NotificationsAreServedOnlyWhereTheyUseTheRequestForm) {
    struct Row {
        int32_t cmd;
        int32_t version;
        // Expected from both directions. The version is wrong in all three rows, so
        // StatusUnsupported for 0xA002 and 0xA00F shows that an unlisted command and type
        // outweighs a bad version.
        int32_t status;
    };
    // clang-format off
    const Row rows[] = {
        {0x1003, 1, StatusBadVersion}, {0xA002, 1, StatusUnsupported}, {0xA00F, 1, StatusUnsupported},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.cmd);
        // Only the status is compared; the 24 zero bytes merely stand as a body.
        EXPECT_EQ(Write(Header(row.cmd, 2, 1, row.version), Bytes(24, 0)).status, row.status);
        MessageHeader h = Header(row.cmd, 2, 1, row.version);
        // The header is written out by hand so that it carries the same wrong Version as the
        // binary one above.
        const std::string doc = "{\"Header\":{\"Version\":" + std::to_string(h.Version) +
                                ",\"Type\":2,\"Cmd\":" + std::to_string(row.cmd) + "},\"Parameter\":{}}";
        // Reading must refuse with the same status as writing, so a change to one direction alone
        // fails here.
        EXPECT_EQ(ReadDoc(doc).status, row.status);
    }
}
