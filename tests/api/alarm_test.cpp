// Alarm requests, responses and notifications, the counted alarm parameter
// list and the alarm interval request, through Serialize and Deserialize.
#include "support.h"

namespace {

using vt::Bytes;
using vt::Cat;
using vt::Le16;
using vt::Le32;
using vt::Raw;

Bytes Zeros(size_t n) { return Bytes(n, 0); }

// The braces zero the reserved bytes as well. The reader leaves those at zero, so the same helper
// builds both the writer's input and the bytes expected from the reader.
AlarmReq_100B Req(uint32_t type, uint16_t param) {
    AlarmReq_100B r{};
    r.AlarmType = type;
    r.Param = param;
    return r;
}

// The record takes 24 bytes: ResultCode at 0, AlarmType at 4, Param at 8 and zeros to the end. The
// "response, literal bytes" row spells these out, so a layout change that this helper would follow
// unnoticed still fails there.
AlarmRes_100B Res(uint16_t result, uint32_t type, uint16_t param) {
    AlarmRes_100B r{};
    r.ResultCode = result;
    r.AlarmType = type;
    r.Param = param;
    return r;
}

AlarmNotify_100D Notify(uint32_t type, uint16_t param, uint32_t stamp) {
    AlarmNotify_100D r{};
    r.AlarmType = type;
    r.Param = param;
    r.TimeStamp = stamp;
    return r;
}

// An entry takes 16 bytes: AlarmType at 0, Channel at 4, two reserved bytes, StartTime at 8 and
// StopTime at 12. The short-bytes test below cuts a list at places that depend on these offsets.
AlarmParam_A00A Entry(uint32_t type, uint16_t channel, uint32_t start, uint32_t stop) {
    AlarmParam_A00A e{};
    e.AlarmType = type;
    e.Channel = channel;
    e.StartTime = start;
    e.StopTime = stop;
    return e;
}

// The count is passed apart from the entries so that the two can disagree, as in List(0, ...) with
// one entry or List(3, ...) with two. Nothing bounds the index, so pass at most 64 entries; those
// left out stay zero.
AlarmParamList_A00A List(uint16_t count, std::initializer_list<AlarmParam_A00A> entries) {
    AlarmParamList_A00A l{};
    l.AlarmParamCount = count;
    size_t i = 0;
    for (const AlarmParam_A00A& e : entries) l.AlarmParam[i++] = e;
    return l;
}

// Values not given stay zero, so {1} means 1 followed by seven zeros. The index is unchecked and
// the record has eight slots, so pass no more than eight.
AlarmInterval_A01C Interval(uint32_t time, std::initializer_list<uint32_t> values) {
    AlarmInterval_A01C a{};
    a.AlarmIntervalTime = time;
    size_t k = 0;
    for (uint32_t v : values) a.AlarmParam[k++] = v;
    return a;
}

// A list whose first `n` entries are numbered, for the count rules.
AlarmParamList_A00A Numbered(uint16_t count, size_t n) {
    AlarmParamList_A00A l{};
    l.AlarmParamCount = count;
    // Entry i gets type i + 1, channel i, start 1000 + i and stop 2000 + i, the same numbers
    // ListDoc puts into its text, so change both together. The bound of 64 keeps a larger n inside
    // the array, while the count is stored as given.
    for (size_t i = 0; i < n && i < 64; ++i) {
        l.AlarmParam[i] = Entry(uint32_t(i + 1), uint16_t(i), uint32_t(1000 + i), uint32_t(2000 + i));
    }
    return l;
}

// The callers pass the key with its quotes, so that only a whole key name is counted.
size_t Count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// --- Writing ------------------------------------------------------------------

// Rows of the writer: the bytes and the "Parameter" they print.
const std::vector<vt::Layout>& WriteCases() {
    // clang-format off
    static const std::vector<vt::Layout> cases = {
        {"request", 0x100B, 0, Cat({Raw(Req(3, 2)), Raw(Req(4294967295u, 65535))}),
         R"({"AlarmReq":[{"AlarmType":3,"Param":2},{"AlarmType":4294967295,"Param":65535}]})", {}, vt::Sides::Write},
        {"response", 0x100B, 1, Cat({Raw(Res(1, 3, 2)), Raw(Res(65535, 2147483648u, 7))}),
         R"({"AlarmRes":[{"ResultCode":1,"AlarmType":3,"Param":2},)"
         R"({"ResultCode":65535,"AlarmType":2147483648,"Param":7}]})", {}, vt::Sides::Write},
        {"notification", 0x100D, 2, Raw(Notify(17, 4, 4294967295u)),
         R"({"AlarmNotify":[{"AlarmType":17,"Param":4,"TimeStamp":4294967295}]})", {}, vt::Sides::Write},
        {"series 0x8000 notification", 0x800D, 2, Raw(Notify(1, 2, 1700000000)),
         R"({"AlarmNotify":[{"AlarmType":1,"Param":2,"TimeStamp":1700000000}]})", {}, vt::Sides::Write},
        {"parameter list", 0xA00A, 0,
         Raw(List(2, {Entry(5, 3, 1700000000, 4294967295u), Entry(6, 65535, 0, 1)})),
         R"({"AlarmParam":[{"AlarmType":5,"Channel":3,"StartTime":1700000000,"StopTime":4294967295},)"
         R"({"AlarmType":6,"Channel":65535,"StartTime":0,"StopTime":1}]})", {}, vt::Sides::Write},
        {"parameter list, empty", 0xA00B, 0, Raw(List(0, {Entry(5, 3, 1, 2)})), R"({"AlarmParam":[]})", {}, vt::Sides::Write},
        {"interval", 0xA01C, 0, Raw(Interval(30, {1, 0, 0, 0, 0, 0, 0, 4294967295u})),
         R"({"AlarmIntervalTime":30,"AlarmParam":[1,0,0,0,0,0,0,4294967295]})", {}, vt::Sides::Write},
        {"interval, full range", 0xA01C, 0, Raw(Interval(4294967295u, {})),
         R"({"AlarmIntervalTime":4294967295,"AlarmParam":[0,0,0,0,0,0,0,0]})", {}, vt::Sides::Write},
        {"interval response", 0xA01C, 1, Cat({Le16(5), Zeros(2)}), R"({"ResultCode":5})", {}, vt::Sides::Write},
        {"parameter list response", 0xA00B, 1, Cat({Le16(1), Zeros(2)}), R"({"ResultCode":1})", {}, vt::Sides::Write},
    };
    // clang-format on
    return cases;
}

// These rows leave the decoded bytes empty, since they serve the writer alone. The response row
// shows how the array forms get their length: there is no count in the block, and 48 bytes print
// as two records because one takes 24.
TEST(AlarmWrite, PrintsEachLayoutExactlyAtAnyAlignment) {
    for (const vt::Layout& l : WriteCases()) vt::ExpectPrinted(l);
}

TEST(AlarmWrite, CommandsOfOneRowShareTheirForm) {
    const Bytes req = Raw(Req(9, 1));
    const Bytes res = Raw(Res(0, 9, 1));
    // The message type picks the layout: 0 is the request and 1 the response. The four command
    // codes must change nothing but the header of the document.
    for (int32_t cmd : {0x100B, 0x100C, 0x800B, 0x800C}) {
        EXPECT_EQ(vt::Write(cmd, 0, req).text, vt::Doc(cmd, 0, R"({"AlarmReq":[{"AlarmType":9,"Param":1}]})"));
        EXPECT_EQ(vt::Write(cmd, 1, res).text,
                  vt::Doc(cmd, 1, R"({"AlarmRes":[{"ResultCode":0,"AlarmType":9,"Param":1}]})"));
    }
    const Bytes list = Raw(List(1, {Entry(1, 2, 3, 4)}));
    for (int32_t cmd : {0xA00A, 0xA00B}) {
        EXPECT_EQ(vt::Write(cmd, 0, list).text,
                  vt::Doc(cmd, 0, R"({"AlarmParam":[{"AlarmType":1,"Channel":2,"StartTime":3,"StopTime":4}]})"));
    }
}

TEST(AlarmWrite, ParameterListPrintsAtMost64EntriesAndNothingPastTheBytes) {
    // A count above 64 prints 64 entries, none of the reserved tail.
    const vt::Written many = vt::Write(0xA00A, 0, Raw(Numbered(70, 64)));
    // The 16 reserved bytes after entry 63 are exactly the size of one more entry, so a writer
    // that followed the count of 70 would print a 65th element made of them. The count of keys
    // catches that.
    EXPECT_EQ(Count(many.text, "\"AlarmType\""), 64u);
    // The text searched for includes the closing brackets, which proves that entry 63 is not only
    // present but last.
    EXPECT_NE(many.text.find(R"({"AlarmType":64,"Channel":63,"StartTime":1063,"StopTime":2063}]})"), std::string::npos);

    // Entries the caller's bytes do not hold read as zeros; the bytes sit in
    // an exact-size block, so reading past them would be caught.
    const Bytes whole = Raw(List(3, {Entry(7, 8, 9, 10), Entry(11, 12, 13, 14)}));
    // 4 bytes of count and reserve, one whole entry and 10 bytes of the next. Those 10 reach its
    // AlarmType and Channel but only two of the four StartTime bytes, so StartTime prints as 0 and
    // not as a partial value. The third entry is missing altogether, yet the count of 3 still
    // makes it print.
    const vt::Written shortList = vt::Write(0xA00A, 0, Bytes(whole.begin(), whole.begin() + 4 + 16 + 10));
    EXPECT_EQ(shortList.text, vt::Doc(0xA00A, 0,
                                      R"({"AlarmParam":[{"AlarmType":7,"Channel":8,"StartTime":9,"StopTime":10},)"
                                      R"({"AlarmType":11,"Channel":12,"StartTime":0,"StopTime":0},)"
                                      R"({"AlarmType":0,"Channel":0,"StartTime":0,"StopTime":0}]})"));
    // One byte cannot even hold the count.
    EXPECT_EQ(vt::Write(0xA00A, 0, Bytes{5}).text, vt::Doc(0xA00A, 0, R"({"AlarmParam":[]})"));
}

TEST(AlarmWrite, IntervalReadsItsFixedRecordWhateverTheByteCount) {
    const Bytes record = Raw(Interval(30, {1, 2, 3, 4, 5, 6, 7, 8}));
    const std::string full = vt::Doc(0xA01C, 0, R"({"AlarmIntervalTime":30,"AlarmParam":[1,2,3,4,5,6,7,8]})");
    EXPECT_EQ(vt::Write(0xA01C, 0, record).text, full);
    // Extra bytes are ignored here, unlike in the array forms, where they could make further
    // records.
    EXPECT_EQ(vt::Write(0xA01C, 0, Cat({record, Bytes(100, 0xEE)})).text, full);
    // The record stores its eight values first and AlarmIntervalTime at offset 32, although the
    // text prints the time first. So 36 bytes hold everything printed, while the 10 bytes below
    // hold the values 1 and 2, half of the third, which reads as 0, and no time.
    EXPECT_EQ(vt::Write(0xA01C, 0, Bytes(record.begin(), record.begin() + 36)).text, full);
    // Short bytes: what they do not hold reads as zero, and eight numbers follow.
    EXPECT_EQ(vt::Write(0xA01C, 0, Bytes(record.begin(), record.begin() + 10)).text,
              vt::Doc(0xA01C, 0, R"({"AlarmIntervalTime":0,"AlarmParam":[1,2,0,0,0,0,0,0]})"));
}

// --- Reading ------------------------------------------------------------------

// Rows of the reader: a "Parameter" and the bytes it decodes to, which need
// not print back the same text.
const std::vector<vt::Layout>& ReadCases() {
    // clang-format off
    static const std::vector<vt::Layout> cases = {
        {"response, literal bytes", 0x100B, 1, {}, R"({"AlarmRes":[{"ResultCode":1,"AlarmType":3,"Param":2}]})",
         Cat({Bytes{0x01, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x02, 0x00}, Zeros(14)}), vt::Sides::Read},
        {"request, ranges", 0x100C, 0, {},
         R"({"AlarmReq":[{"AlarmType":4294967295,"Param":-1},{"AlarmType":-1,"Param":65537},)"
         R"({"AlarmType":4294967296,"Param":2.9}]})",
         Cat({Raw(Req(0xFFFFFFFFu, 0xFFFF)), Raw(Req(0xFFFFFFFFu, 1)), Raw(Req(0x80000000u, 2))}), vt::Sides::Read},
        {"request, lenient keys and elements", 0x100B, 0, {},
         R"({"alarmreq":[{"ALARMTYPE":8,"param":3,"AlarmType":9},{},7,{"Param":"5"}]})",
         Cat({Raw(Req(8, 3)), Raw(Req(0, 0)), Raw(Req(0, 0)), Raw(Req(0, 0))}), vt::Sides::Read},
        {"series 0x8000 response", 0x800B, 1, {},
         R"({"AlarmRes":[{"ResultCode":2,"AlarmType":3,"Param":4},{"ResultCode":5}]})",
         Cat({Raw(Res(2, 3, 4)), Raw(Res(5, 0, 0))}), vt::Sides::Read},
        {"series 0x8000 response, second code", 0x800C, 1, {}, R"({"AlarmRes":[{"ResultCode":1,"AlarmType":3,"Param":2}]})",
         Raw(Res(1, 3, 2)), vt::Sides::Read},
        {"notification", 0x100D, 2, {}, R"({"AlarmNotify":[{"AlarmType":17,"Param":4,"TimeStamp":4294967295}]})",
         Raw(Notify(17, 4, 0xFFFFFFFFu)), vt::Sides::Read},
        {"series 0x8000 notification", 0x800D, 2, {},
         R"({"AlarmNotify":[{"AlarmType":1,"Param":2,"TimeStamp":1700000000},{"TimeStamp":-1}]})",
         Cat({Raw(Notify(1, 2, 1700000000)), Raw(Notify(0, 0, 0xFFFFFFFFu))}), vt::Sides::Read},
        {"empty array", 0x100B, 0, {}, R"({"AlarmReq":[]})", {}, vt::Sides::Read},
        {"member missing", 0x100B, 1, {}, R"({"AlarmReq":[{"AlarmType":1}]})", {}, vt::Sides::Read},
        {"parameter list", 0xA00A, 0, {},
         R"({"AlarmParam":[{"AlarmType":5,"Channel":3,"StartTime":1700000000,"StopTime":4294967295},)"
         R"({"AlarmType":6,"Channel":65537,"StartTime":-1}]})",
         Raw(List(2, {Entry(5, 3, 1700000000, 0xFFFFFFFFu), Entry(6, 1, 0xFFFFFFFFu, 0)})), vt::Sides::Read},
        {"parameter list without its member", 0xA00B, 0, {}, R"({"Other":[{"AlarmType":5}]})", Raw(List(0, {})), vt::Sides::Read},
        {"parameter list, empty", 0xA00B, 0, {}, R"({"alarmparam":[]})", Raw(List(0, {})), vt::Sides::Read},
        {"interval", 0xA01C, 0, {}, R"({"AlarmIntervalTime":30,"AlarmParam":[1,0,0,0,0,0,0,0]})",
         Raw(Interval(30, {1})), vt::Sides::Read},
        {"interval, ranges", 0xA01C, 0, {}, R"({"AlarmIntervalTime":4294967295,"AlarmParam":[4294967295,-1,2.9]})",
         Raw(Interval(0xFFFFFFFFu, {0xFFFFFFFFu, 0xFFFFFFFFu, 2})), vt::Sides::Read},
        {"interval, wide values", 0xA01C, 0, {},
         R"({"AlarmIntervalTime":4294967296,"AlarmParam":[4294967296,4294967298.5,-4294967297,"7",true]})",
         Raw(Interval(0x80000000u, {0, 2, 0xFFFFFFFFu, 0, 0})), vt::Sides::Read},
        // Values outside the signed 64-bit range give 0.
        {"interval, beyond 64 bits", 0xA01C, 0, {}, R"({"AlarmParam":[1e19,-1e19,18446744073709551616,3]})",
         Raw(Interval(0, {0, 0, 0, 3})), vt::Sides::Read},
        {"interval, ten values", 0xA01C, 0, {}, R"({"AlarmParam":[1,2,3,4,5,6,7,8,9,10]})",
         Raw(Interval(0, {1, 2, 3, 4, 5, 6, 7, 8})), vt::Sides::Read},
        {"interval, nothing known", 0xA01C, 0, {}, R"({})", Raw(Interval(0, {})), vt::Sides::Read},
        {"interval response", 0xA01C, 1, {}, R"({"ResultCode":65535})", Cat({Le16(0xFFFF), Zeros(2)}), vt::Sides::Read},
    };
    // clang-format on
    return cases;
}

// The number rows pin two different rules. A single uint32 field turns 4294967296 into 0x80000000,
// while an element of a number array keeps the low 32 bits: 4294967296 gives 0 and -4294967297
// gives 0xFFFFFFFF. Fractions are dropped in both, and strings give 0.
TEST(AlarmRead, DecodesEachLayoutByteForByte) {
    // Of two keys that differ only in case the first wins, so ALARMTYPE 8 beats AlarmType 9. An
    // array element that is not an object still takes up a zero record. A missing member gives no
    // bytes for the array forms, but a whole zero record for the parameter list.
    for (const vt::Layout& l : ReadCases()) vt::ExpectDecoded(l);
}

TEST(AlarmRead, WithoutParameterOnlyTheHeaderIsReported) {
    const std::pair<int32_t, int32_t> messages[] = {{0x100B, 0}, {0x800B, 1}, {0x800D, 2}, {0xA00A, 0}, {0xA01C, 0}};
    for (auto [cmd, type] : messages) {
        // Put together by hand because vt::Doc takes a "Parameter" and this case must have none.
        const std::string doc = "{\"Header\":" + vt::HeaderJson(cmd, type) + "}";
        const vt::Read r = vt::ReadDoc(doc);
        EXPECT_EQ(r.status, StatusOk) << std::hex << cmd;
        // 96 is the size of the header alone. The fixed records 0xA00A and 0xA01C follow this too,
        // although an empty "Parameter" would give them a full record of zeros.
        EXPECT_EQ(r.size, 96) << std::hex << cmd;
        EXPECT_EQ(r.block, Raw(vt::Header(cmd, type)));
    }
}

// Prints what Numbered stores, with the writer's key order and no spaces, so that the result can
// be compared with written text as well as read. Unlike Numbered it has no limit of 64.
std::string ListDoc(size_t n, int32_t cmd = 0xA00B) {
    std::string items;
    for (size_t i = 0; i < n; ++i) {
        items += (i ? "," : "") + std::string("{\"AlarmType\":") + std::to_string(i + 1) +
                 ",\"Channel\":" + std::to_string(i) + ",\"StartTime\":" + std::to_string(1000 + i) +
                 ",\"StopTime\":" + std::to_string(2000 + i) + "}";
    }
    return vt::Doc(cmd, 0, "{\"AlarmParam\":[" + items + "]}");
}

TEST(AlarmRead, ParameterListKeepsTheCountModulo65536AndFillsAtMost64) {
    struct Case {
        size_t elements;
        uint16_t count;
        size_t filled;
    };
    // The stored count is the number of elements reduced to 16 bits, and the entries filled are
    // the smaller of that count and 64. So 70 elements store 70 and fill 64, while 65537 elements
    // store 1 and fill just one entry, even though many more are in the text.
    for (const Case& c : {Case{70, 70, 64}, Case{64, 64, 64}, Case{65537, 1, 1}}) {
        const vt::Read r = vt::ReadDoc(ListDoc(c.elements));
        ASSERT_EQ(r.status, StatusOk);
        // The size does not depend on the count: 96 bytes of header and 1044 of list, which are 4
        // in front, 64 entries of 16 and 16 reserved at the end.
        EXPECT_EQ(r.size, 1140);
        EXPECT_EQ(r.Params(), Raw(Numbered(c.count, c.filled))) << c.elements;
    }
    // Written again, such a block gives 64 elements: entries 0 to 63.
    const vt::Read r = vt::ReadDoc(ListDoc(70));
    EXPECT_EQ(vt::Write(0xA00B, 0, r.Params()).text, ListDoc(64));
}

// --- Round trips --------------------------------------------------------------

TEST(AlarmRoundTrip, WrittenTextReadsBackToTheSameRecords) {
    // The blocks must have zero reserved bytes and values that fit their fields, since anything
    // else would not come back the same. Values above 0x7FFFFFFF are included to show that they
    // are printed unsigned and not as negative numbers.
    struct Case {
        int32_t cmd, type;
        Bytes params;
    };
    // clang-format off
    const Case cases[] = {
        {0x100B, 0, Cat({Raw(Req(1, 2)), Raw(Req(2147483647, 65535)), Raw(Req(0xFFFFFFFEu, 0))})},
        {0x800C, 1, Cat({Raw(Res(65535, 0xFFFFFFFFu, 3)), Raw(Res(0, 1, 65535))})},
        {0x800D, 2, Cat({Raw(Notify(0xFFFFFFFFu, 9, 0xFFFFFFFFu)), Raw(Notify(4, 5, 6))})},
        {0xA00A, 0, Raw(Numbered(64, 64))},
        {0xA00B, 0, Raw(List(1, {Entry(0xFFFFFFFFu, 65535, 0xFFFFFFFFu, 0x80000000u)}))},
        {0xA01C, 0, Raw(Interval(0xFFFFFFFFu, {0xFFFFFFFFu, 0, 1, 0x80000000u, 5, 6, 7, 8}))},
    };
    // clang-format on
    for (const Case& c : cases) {
        const vt::Written w = vt::Write(c.cmd, c.type, c.params);
        // Stops the test here, because the text is read back next and would mean nothing after a
        // failed write.
        ASSERT_EQ(w.status, StatusOk);
        const vt::Read r = vt::ReadDoc(w.text);
        EXPECT_EQ(r.status, StatusOk) << std::hex << c.cmd;
        // Compares the whole block, header included, and not just the parameters.
        EXPECT_EQ(r.block, vt::Block(c.cmd, c.type, c.params)) << std::hex << c.cmd;
    }
}

TEST(AlarmRoundTrip, ReservedBytesNeverReachTheText) {
    // The junk goes into each reserved area of the three records: after the fields, between count
    // and entries, inside an entry in use, and in the list's tail. If a writer printed any of it,
    // or a reader brought it back, the blocks read below would differ from the ones built with
    // zeros.
    AlarmReq_100B req = Req(1, 2);
    memset(req.Reserved, 0xAB, sizeof req.Reserved);
    AlarmParamList_A00A list = List(1, {Entry(1, 2, 3, 4)});
    memset(list.Reserved1, 0xAB, sizeof list.Reserved1);
    memset(list.AlarmParam[0].Reserved, 0xAB, sizeof list.AlarmParam[0].Reserved);
    memset(list.Reserved2, 0xAB, sizeof list.Reserved2);
    AlarmInterval_A01C interval = Interval(5, {6});
    memset(interval.Reserved, 0xAB, sizeof interval.Reserved);

    EXPECT_EQ(vt::ReadDoc(vt::Write(0x100B, 0, Raw(req)).text).Params(), Raw(Req(1, 2)));
    EXPECT_EQ(vt::ReadDoc(vt::Write(0xA00A, 0, Raw(list)).text).Params(), Raw(List(1, {Entry(1, 2, 3, 4)})));
    EXPECT_EQ(vt::ReadDoc(vt::Write(0xA01C, 0, Raw(interval)).text).Params(), Raw(Interval(5, {6})));
}

// --- Allocation failures ------------------------------------------------------

// Every cell is swept under every allocation failure with its example (the
// unit suite's Sweep); the empty parameter list and the documents read
// leniently, which no example is, go through it here.
TEST(AlarmFailures, RowsNoExampleReachesUnderEveryAllocationFailure) {
    // Counts the rows matched by name. Without the check after the loop, renaming the row would
    // make this test skip it and still pass.
    size_t empty = 0;
    for (const vt::Layout& l : WriteCases()) {
        if (std::string(l.name) != "parameter list, empty") continue;
        ++empty;
        vt::ExpectUnderFailures(l);
    }
    EXPECT_EQ(empty, 1u);
    // Every reader row goes through, including those whose result has no parameter bytes at all.
    for (const vt::Layout& l : ReadCases()) vt::ExpectUnderFailures(l);
}

}  // namespace
