// Playback messages of all three series: start, stop and control, with the
// "RePlayId" and "Uuid" prefixes and the channel list of the 0xA007 request.
#include <string>
#include <vector>

#include "support.h"

namespace {

using vt::Bytes;
using vt::Cat;
using vt::Le16;
using vt::Le32;
using vt::Raw;

// Reserved bytes of the caller's records hold `j`; the library must neither
// print them nor bring them back.
Bytes UuidPrefix(const char* uuid, uint8_t j) { return Cat({vt::Text(uuid, 48), Bytes(32, j)}); }

// Two 16-byte records back to back. StartTime 2200000000 and StopTime 4294967295 lie above
// 2147483647, so printed as signed numbers they would come out negative.
Bytes StartReq(uint8_t j) {
    return Cat({Raw(ReplayReq_1008{.Channel = 1,
                                   .StreamType = 0,
                                   .Mode = 2,
                                   .Reserved = {j, j},
                                   .StartTime = 2200000000u,
                                   .StopTime = 4294967295u}),
                Raw(ReplayReq_1008{
                    .Channel = 3, .StreamType = 1, .Mode = 0, .Reserved = {j, j}, .StartTime = 100, .StopTime = 200})});
}
// Shared by the 0x1008 and 0x8008 rows, which differ in what stands before the records.
const char* kStartReqText =
    "[{\"Channel\":1,\"StreamType\":0,\"Mode\":2,\"StartTime\":2200000000,\"StopTime\":4294967295},"
    "{\"Channel\":3,\"StreamType\":1,\"Mode\":0,\"StartTime\":100,\"StopTime\":200}]";

// Reserved bytes sit on both sides of the channel fields, so junk would show in the text if a
// field were taken from the wrong offset.
Bytes StartRes(uint8_t j) {
    return Raw(ReplayRes_1008{.ResultCode = 0,
                              .Reserved1 = {j, j},
                              .Channel = 1,
                              .StreamType = 0,
                              .Mode = 0,
                              .Reserved2 = {j, j},
                              .StartTime = 1000,
                              .StopTime = 2000});
}
const char* kStartResText =
    "[{\"ResultCode\":0,\"Channel\":1,\"StreamType\":0,\"Mode\":0,\"StartTime\":1000,\"StopTime\":2000}]";

// The record has no reserved bytes, so the parameter goes unused; the signature matches the other
// builders. Command 0x00020003 is 131075, which needs more than 16 bits, and InParam covers both
// ends of the signed 32-bit range.
Bytes CtrlReq(uint8_t) {
    return Raw(CtrlReplayReq_100A{.Command = 0x00020003, .InParam = {1, -1, 2147483647, INT32_MIN}});
}
const char* kCtrlReqText = "[{\"Command\":131075,\"InParam\":[1,-1,2147483647,-2147483648]}]";

// Command prints unsigned, as 4294967295, while the parameters keep their sign. InParam and
// OutParam differ so that swapping them would change the text.
Bytes CtrlRes(uint8_t j) {
    return Raw(CtrlReplayRes_100A{.ResultCode = 5,
                                  .Reserved = {j, j},
                                  .Command = 4294967295u,
                                  .InParam = {4, 3, 2, 1},
                                  .OutParam = {-5, 0, 0, 77}});
}
// A bare object without array brackets, because the 0x100A row lists it twice in one array and the
// 0x800A row once.
const char* kCtrlResObject = "{\"ResultCode\":5,\"Command\":4294967295,\"InParam\":[4,3,2,1],\"OutParam\":[-5,0,0,77]}";

// With 47 characters the text just leaves room for the ending NUL in the 48-byte Uuid field.
const char* kUuid47 = "0123456789abcdef0123456789abcdef0123456789abcde";

Bytes StartReqA007(uint8_t j) {
    ReplayReq_A007 r;
    // The whole record is compared byte for byte, so the fields of the unused entries that are not
    // set below need a known value.
    memset(&r, 0, sizeof r);
    r.Mode = 1;
    r.Reserved[0] = j;
    r.InfoCount = 2;
    r.StartTime = 1000;
    r.StopTime = 4294967295u;
    r.ReplayInfos[0] = ReplayInfo_A007{.Channel = 1, .StreamType = 0, .Reserved = {j, j, j, j}};
    r.ReplayInfos[1] = ReplayInfo_A007{.Channel = 2, .StreamType = 1, .Reserved = {j, j, j, j}};
    // Entries past InfoCount are not part of the message.
    for (int i = 2; i < 36; ++i) r.ReplayInfos[i].Channel = j;
    // The unused entries are included: the reader has to give back the full-length record even for
    // two entries.
    return Raw(r);
}

// A row written once with junk in its reserved bytes (what a caller may
// hand in) and once with zeros (what the reader gives back).
struct JunkedRow {
    const char* name;
    int32_t cmd;
    // 0 is a request, 1 a response and 2 a notification.
    int32_t type;
    Bytes (*make)(uint8_t junk);  // the parameter bytes, reserved bytes holding `junk`
    std::string parameter;        // the printed "Parameter"
};

// Rows and layouts are function-local statics, made on the first call and then shared by
// reference. A new message needs a row with its builder and its expected text; the junked and the
// zeroed bytes come from the same builder, so they cannot drift apart.
const std::vector<vt::Layout>& Layouts() {
    // clang-format off
    static const JunkedRow kRows[] = {
        {"1008 request", 0x1008, 0, StartReq, std::string("{\"ReplayReq\":") + kStartReqText + "}"},
        {"1008 response", 0x1008, 1, [](uint8_t j) { return Cat({Le32(7), StartRes(j)}); },
         std::string("{\"RePlayId\":7,\"ReplayRes\":") + kStartResText + "}"},
        {"1009 request", 0x1009, 0,
         [](uint8_t j) {
             // 4000000000 does not fit a signed 32-bit integer, so the id has to be printed
             // unsigned. The small id of the second record shows that reading goes on after the
             // first 8 bytes.
             return Cat({Raw(StopRealPlayReq_1009{.RePlayId = 4000000000u, .Reserved = {j, j, j, j}}),
                         Raw(StopRealPlayReq_1009{.RePlayId = 12, .Reserved = {j, j, j, j}})});
         },
         "{\"StopRealPlayReq\":[{\"RePlayId\":4000000000},{\"RePlayId\":12}]}"},
        {"1009 response", 0x1009, 1,
         [](uint8_t j) { return Raw(StopReplayRes_1009{.ResultCode = 1, .Reserved = {j, j}, .RePlayId = 5}); },
         "{\"StopReplayRes\":[{\"ResultCode\":1,\"RePlayId\":5}]}"},
        {"100A request", 0x100A, 0, [](uint8_t j) { return Cat({Le32(4000000000u), CtrlReq(j)}); },
         std::string("{\"RePlayId\":4000000000,\"CtrlReplayReq\":") + kCtrlReqText + "}"},
        {"100A response", 0x100A, 1, [](uint8_t j) { return Cat({Le32(9), CtrlRes(j), CtrlRes(j)}); },
         std::string("{\"RePlayId\":9,\"CtrlReplayRes\":[") + kCtrlResObject + "," + kCtrlResObject + "]}"},
        {"8008 request", 0x8008, 0, [](uint8_t j) { return Cat({UuidPrefix("3f2a-cam-01", j), StartReq(j)}); },
         std::string("{\"Uuid\":\"3f2a-cam-01\",\"ReplayReq\":") + kStartReqText + "}"},
        {"8008 response", 0x8008, 1, [](uint8_t j) { return Cat({UuidPrefix(kUuid47, j), StartRes(j)}); },
         std::string("{\"Uuid\":\"") + kUuid47 + "\",\"ReplayRes\":" + kStartResText + "}"},
        // The request and notification are read by the live-view stop reader.
        {"8009 request", 0x8009, 0, [](uint8_t j) { return Cat({UuidPrefix("a1", j), UuidPrefix("b2", j)}); },
         "{\"StopRealPlayReq\":[{\"Uuid\":\"a1\"},{\"Uuid\":\"b2\"}]}"},
        {"8009 notification", 0x8009, 2, [](uint8_t j) { return UuidPrefix("a1", j); },
         "{\"StopRealPlayReq\":[{\"Uuid\":\"a1\"}]}"},
        {"8009 response", 0x8009, 1,
         [](uint8_t j) { return Cat({Le16(2), Bytes(2, j), vt::Text("abc", 48), Bytes(32, j)}); },
         "{\"StopReplayRes\":[{\"ResultCode\":2,\"Uuid\":\"abc\"}]}"},
        {"800A request", 0x800A, 0, [](uint8_t j) { return Cat({UuidPrefix("u-1", j), CtrlReq(j)}); },
         std::string("{\"Uuid\":\"u-1\",\"CtrlReplayReq\":") + kCtrlReqText + "}"},
        {"800A notification", 0x800A, 2, [](uint8_t j) { return Cat({UuidPrefix("u-2", j), CtrlReq(j)}); },
         std::string("{\"Uuid\":\"u-2\",\"CtrlReplayReq\":") + kCtrlReqText + "}"},
        {"800A response", 0x800A, 1, [](uint8_t j) { return Cat({UuidPrefix("u-1", j), CtrlRes(j)}); },
         std::string("{\"Uuid\":\"u-1\",\"CtrlReplayRes\":[") + kCtrlResObject + "]}"},
        {"A007 request", 0xA007, 0, StartReqA007,
         "{\"Mode\":1,\"StartTime\":1000,\"StopTime\":4294967295,\"ReplayInfos\":"
         "[{\"Channel\":1,\"StreamType\":0},{\"Channel\":2,\"StreamType\":1}]}"},
        {"A007 response", 0xA007, 1,
         [](uint8_t j) { return Raw(ReplayRes_A007{.ResultCode = 3, .Reserved = {j, j}, .RePlayId = 4000000000u}); },
         "{\"ResultCode\":3,\"RePlayId\":4000000000}"},
        {"A008 request", 0xA008, 0,
         [](uint8_t j) {
             StopReplayReq_A008 r{.RePlayId = 77, .Reserved = {}};
             memset(r.Reserved, j, sizeof r.Reserved);
             return Raw(r);
         },
         "{\"RePlayId\":77}"},
        {"A009 request", 0xA009, 0,
         [](uint8_t j) {
             // The -3 shows that InParam prints with a sign; the junk goes only into the array
             // behind it.
             CtrlReplayReq_A009 r{.RePlayId = 8, .Command = 3, .InParam = {1, 2, -3, 4}, .Reserved = {}};
             memset(r.Reserved, j, sizeof r.Reserved);
             return Raw(r);
         },
         "{\"RePlayId\":8,\"Command\":3,\"InParam\":[1,2,-3,4]}"},
    };
    // clang-format on
    static const std::vector<vt::Layout> kLayouts = [] {
        std::vector<vt::Layout> layouts;
        // The bytes made with 0xEE are the ones to print, those made with 0 the ones expected
        // back. A reserved byte that survived the round trip would differ between the two, so
        // their order here matters.
        for (const JunkedRow& r : kRows)
            layouts.push_back({r.name, r.cmd, r.type, r.make(0xEE), r.parameter, r.make(0)});
        return layouts;
    }();
    return kLayouts;
}

// A document with no Parameter member at all, as opposed to vt::Doc with an empty object.
std::string NoParameter(int32_t cmd, int32_t type) { return "{\"Header\":" + vt::HeaderJson(cmd, type) + "}"; }

TEST(Playback, PrintsEachLayoutAndReadsItBack) {
    for (const vt::Layout& l : Layouts()) {
        vt::ExpectPrinted(l);
        vt::ExpectDecoded(l);
    }
}

// Writers given fewer bytes than their layout read what lies wholly within
// the bytes and zero for the rest; nothing outside the bytes is read.
TEST(Playback, ShortAndOverfullInputsPrintWhatTheBytesHold) {
    ReplayReq_A007 full;
    memset(&full, 0, sizeof full);
    full.InfoCount = 40;  // more than the record has room for
    std::string infos;
    // Channels run from 1 to 36, so a dropped, repeated or shifted entry changes the text. The
    // expected list ends at 36 although InfoCount says 40.
    for (uint16_t i = 0; i < 36; ++i) {
        full.ReplayInfos[i].Channel = uint16_t(i + 1);
        infos += (i ? "," : "") + std::string("{\"Channel\":") + std::to_string(i + 1) + ",\"StreamType\":0}";
    }
    // The A007 record cut inside the entries has 14 bytes: Mode, a reserved byte, InfoCount 2,
    // both times and the first entry's Channel. Two entries are still printed, the first with
    // StreamType 0 and the second all zero. Three bytes hold just half of InfoCount, so it counts
    // as 0 and the list is empty. A Uuid of 47 bytes is likewise not whole and prints empty,
    // though its short text would have fitted.
    struct Case {
        const char* name;
        int32_t cmd, type;
        Bytes params;
        std::string parameter;
        // clang-format off
    } cases[] = {
        {"A007 InfoCount above 36", 0xA007, 0, Raw(full),
         "{\"Mode\":0,\"StartTime\":0,\"StopTime\":0,\"ReplayInfos\":[" + infos + "]}"},
        {"A007 cut inside the entries", 0xA007, 0,
         Cat({Bytes{1, 0xEE}, Le16(2), Le32(10), Le32(20), Le16(5)}),
         "{\"Mode\":1,\"StartTime\":10,\"StopTime\":20,\"ReplayInfos\":"
         "[{\"Channel\":5,\"StreamType\":0},{\"Channel\":0,\"StreamType\":0}]}"},
        {"A007 without InfoCount", 0xA007, 0, Bytes{9, 0xEE, 2},
         "{\"Mode\":9,\"StartTime\":0,\"StopTime\":0,\"ReplayInfos\":[]}"},
        {"A009 cut inside Command", 0xA009, 0, Cat({Le32(8), Le16(3)}),
         "{\"RePlayId\":8,\"Command\":0,\"InParam\":[0,0,0,0]}"},
        {"800A request holding only the Uuid", 0x800A, 0, vt::Text("cam-7", 48),
         "{\"Uuid\":\"cam-7\",\"CtrlReplayReq\":[]}"},
        {"800A request cut inside the Uuid", 0x800A, 0, vt::Text("cam-7", 47),
         "{\"Uuid\":\"\",\"CtrlReplayReq\":[]}"},
        {"8008 request of 10 bytes", 0x8008, 0, vt::Text("cam-7", 10), "{\"Uuid\":\"\",\"ReplayReq\":[]}"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const vt::Written w = vt::Write(c.cmd, c.type, c.params, true);
        // Short input is not an error. A failed ASSERT leaves the test function, so the cases
        // after it do not run.
        ASSERT_EQ(w.status, StatusOk);
        EXPECT_EQ(w.text, vt::Doc(c.cmd, c.type, c.parameter));
    }
}

// These documents are written by hand, not by the library, so they can hold missing members, wrong
// types and numbers too large for their fields.
TEST(Playback, ReadsDocumentsAsTheyArrive) {
    std::string many;
    ReplayReq_A007 cut;
    memset(&cut, 0, sizeof cut);
    cut.InfoCount = 36;
    // The text gets 40 entries and the expected record the first 36; without the check on i the
    // loop would write past the end of ReplayInfos.
    for (int i = 0; i < 40; ++i) {
        many += (i ? "," : "") + std::string("{\"Channel\":") + std::to_string(i + 1) + "}";
        if (i < 36) cut.ReplayInfos[i].Channel = uint16_t(i + 1);
    }
    // Entry 1 stays zero because the document has a string in its place: it still takes a slot and
    // counts in InfoCount. Entry 2 gets Channel 3, since 65539 - 65536 = 3.
    ReplayReq_A007 mixed;
    memset(&mixed, 0, sizeof mixed);
    mixed.InfoCount = 3;
    mixed.ReplayInfos[0] = ReplayInfo_A007{.Channel = 7, .StreamType = 1, .Reserved = {}};
    mixed.ReplayInfos[2].Channel = 3;
    // Mode is one byte, so 300 becomes 300 - 256 = 44, and StartTime -1 becomes 0xFFFFFFFF.
    // InfoCount stays 0, yet an empty list gives the full record, while a missing list gives no
    // bytes.
    ReplayReq_A007 narrowed;
    memset(&narrowed, 0, sizeof narrowed);
    narrowed.Mode = 44;
    narrowed.StartTime = 0xFFFFFFFFu;
    narrowed.StopTime = 5;
    // Longer than the 48-byte field: 47 characters are kept, followed by a NUL.
    const std::string longUuid(60, 'u');

    // A missing id is filled in by series: 0xFFFFFFFF for the 0x1008 response, 80 zero bytes for
    // the 0x8008 response. If the record array is missing, nothing follows the header even when
    // the id is given, but an empty array keeps the id or the Uuid prefix.
    struct Case {
        const char* name;
        int32_t cmd, type;
        // Member names match in other letter case too. Channel 65537 narrows to 1, Mode -1 to
        // 65535, and StopTime -1.9 loses its fraction and gives 0xFFFFFFFF. StartTime 4294967296
        // gives 0x80000000, not 0. An array element that is not an object becomes a zeroed record,
        // and of six InParam values the first four are kept.
        std::string doc;
        Bytes params;  // the block after the header
        // clang-format off
    } cases[] = {
        {"1008 response without RePlayId", 0x1008, 1,
         vt::Doc(0x1008, 1, "{\"ReplayRes\":[{\"ResultCode\":3,\"Channel\":2}]}"),
         Cat({Le32(0xFFFFFFFFu), Raw(ReplayRes_1008{3, {}, 2, 0, 0, {}, 0, 0})})},
        {"1008 response without records", 0x1008, 1, vt::Doc(0x1008, 1, "{\"RePlayId\":7}"), {}},
        {"100A request with an empty array", 0x100A, 0,
         vt::Doc(0x100A, 0, "{\"RePlayId\":3,\"CtrlReplayReq\":[]}"), Le32(3)},
        {"100A response in other letter case", 0x100A, 1,
         vt::Doc(0x100A, 1,
                 "{\"replayid\":4000000000,\"CTRLREPLAYRES\":[{\"resultcode\":1,\"command\":-1,"
                 "\"inparam\":[1,2],\"OutParam\":7}]}"),
         Cat({Le32(4000000000u),
              Raw(CtrlReplayRes_100A{1, {}, 0xFFFFFFFFu, {1, 2, 0, 0}, {0, 0, 0, 0}})})},
        {"100A request with six InParam", 0x100A, 0,
         vt::Doc(0x100A, 0, "{\"RePlayId\":1,\"CtrlReplayReq\":[{\"Command\":2,\"InParam\":[1,2,3,4,5,6]}]}"),
         Cat({Le32(1), Raw(CtrlReplayReq_100A{.Command = 2, .InParam = {1, 2, 3, 4}})})},
        {"1009 request with a live-view key", 0x1009, 0,
         vt::Doc(0x1009, 0, "{\"StopRealPlayReq\":[{\"Channel\":2},{\"RePlayId\":6}]}"),
         Cat({Bytes(8, 0), Le32(6), Bytes(4, 0)})},
        {"1009 response", 0x1009, 1, vt::Doc(0x1009, 1, "{\"StopReplayRes\":[{\"ResultCode\":1,\"RePlayId\":5}]}"),
         Bytes{1, 0, 0, 0, 5, 0, 0, 0}},
        {"1008 request narrowing", 0x1008, 0,
         vt::Doc(0x1008, 0,
                 "{\"ReplayReq\":[{\"Channel\":65537,\"Mode\":-1,\"StartTime\":4294967296,"
                 "\"StopTime\":-1.9},5]}"),
         Cat({Raw(ReplayReq_1008{.Channel = 1, .StreamType = 0, .Mode = 65535, .Reserved = {},
                                 .StartTime = 0x80000000u, .StopTime = 0xFFFFFFFFu}),
              Bytes(16, 0)})},
        {"1008 request without Parameter", 0x1008, 0, NoParameter(0x1008, 0), {}},
        {"8008 response without Uuid", 0x8008, 1, vt::Doc(0x8008, 1, "{\"ReplayRes\":[{\"ResultCode\":4}]}"),
         Cat({Bytes(80, 0), Raw(ReplayRes_1008{4, {}, 0, 0, 0, {}, 0, 0})})},
        {"8008 response without records", 0x8008, 1, vt::Doc(0x8008, 1, "{\"Uuid\":\"x\"}"), {}},
        {"8008 request with a long Uuid", 0x8008, 0,
         vt::Doc(0x8008, 0, "{\"Uuid\":\"" + longUuid + "\",\"ReplayReq\":[]}"),
         vt::Text(longUuid.substr(0, 47), 80)},
        {"800A request with a numeric Uuid", 0x800A, 0,
         vt::Doc(0x800A, 0, "{\"Uuid\":12,\"CtrlReplayReq\":[{\"Command\":1}]}"),
         Cat({Bytes(80, 0), Raw(CtrlReplayReq_100A{1, {0, 0, 0, 0}})})},
        {"800A notification", 0x800A, 2,
         vt::Doc(0x800A, 2, "{\"Uuid\":\"n\",\"CtrlReplayReq\":[{\"Command\":1,\"InParam\":[9]}]}"),
         Cat({vt::Text("n", 80), Raw(CtrlReplayReq_100A{.Command = 1, .InParam = {9}})})},
        {"800A response without Parameter", 0x800A, 1, NoParameter(0x800A, 1), {}},
        {"8009 response", 0x8009, 1, vt::Doc(0x8009, 1, "{\"StopReplayRes\":[{\"ResultCode\":2,\"Uuid\":\"abc\"}]}"),
         Cat({Le16(2), Bytes(2, 0), vt::Text("abc", 80)})},
        {"A007 request with no entries", 0xA007, 0,
         vt::Doc(0xA007, 0, "{\"Mode\":300,\"StartTime\":-1,\"StopTime\":5,\"ReplayInfos\":[]}"), Raw(narrowed)},
        {"A007 request without ReplayInfos", 0xA007, 0,
         vt::Doc(0xA007, 0, "{\"Mode\":1,\"StartTime\":2,\"StopTime\":3}"), {}},
        {"A007 request with a non-object entry", 0xA007, 0,
         vt::Doc(0xA007, 0, "{\"ReplayInfos\":[{\"Channel\":7,\"StreamType\":1},\"x\",{\"channel\":65539}]}"),
         Raw(mixed)},
        {"A007 request with 40 entries", 0xA007, 0, vt::Doc(0xA007, 0, "{\"ReplayInfos\":[" + many + "]}"),
         Raw(cut)},
        {"A007 response without Parameter", 0xA007, 1, NoParameter(0xA007, 1), {}},
        {"A008 request with an empty Parameter", 0xA008, 0, vt::Doc(0xA008, 0, "{}"), Bytes(20, 0)},
        {"A009 request with InParam a number", 0xA009, 0,
         vt::Doc(0xA009, 0, "{\"RePlayId\":4294967295,\"Command\":2,\"InParam\":3}"),
         Cat({Le32(0xFFFFFFFFu), Le32(2), Bytes(32, 0)})},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const vt::Read r = vt::ReadDoc(c.doc);
        ASSERT_EQ(r.status, StatusOk);
        EXPECT_EQ(r.block, vt::Block(c.cmd, c.type, c.params));
        // The header takes 96 bytes, which is the whole size when there are no parameter bytes.
        EXPECT_EQ(r.size, int32_t(96 + c.params.size()));
        vt::ReadUnderFailures(c.doc, vt::Block(c.cmd, c.type, c.params));
    }
}

}  // namespace
