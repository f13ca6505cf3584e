// What the engine says of one conversion when a tool asks: the kind of its
// reason (verdict, absent, not a string, too few bytes, too large, not JSON)
// with the key concerned, and the note of what reading took leniently, all
// from the one call.
#include <gtest/gtest.h>
#include <string>

#include "frame/dispatch.h"
#include "frame/envelope.h"
#include "support.h"
#include "velmora/words.hpp"

using namespace velmora;

namespace {

struct Outcome {
    int32_t status;
    int32_t size;
    Reason why;
};

Outcome Convert(const std::string& text) {
    Outcome o{};
    void* block = nullptr;
    o.status = DeserializeMessage(text.c_str(), &block, &o.size, &o.why);
    if (o.status == StatusOk) FreeMemory(block);
    return o;
}

std::string Str(const char* s) { return s ? s : "(null)"; }

using vt::Doc;

}  // namespace

// Every refusal and every block with the header alone says why, by kind; a
// document read whole says nothing.
TEST(Reason, EachRefusalAndHeaderAloneSaysItsKind) {
    const std::string h = "{\"Header\":{\"Version\":65536,\"Type\":";
    const struct {
        std::string text;
        int32_t status;
        Cause cause;
        const char* key;
        const char* object;
        Verdict verdict;
        // clang-format off
    } cases[] = {
        {Doc(0x1003, 0, "{\"RealPlayReq\":[]}"), StatusOk, Cause::None, nullptr, nullptr, Verdict::Served},
        {"{\"Header\":{}", StatusBadDocument, Cause::NotJson, nullptr, nullptr, Verdict::Served},
        {"{\"Parameter\":{}}", StatusBadDocument, Cause::Absent, "Header", nullptr, Verdict::Served},
        {h + "3,\"Cmd\":4099}}", StatusUnsupported, Cause::Verdict, nullptr, nullptr, Verdict::BadType},
        {h + "0,\"Cmd\":4}}", StatusUnsupported, Cause::Verdict, nullptr, nullptr, Verdict::NoCommand},
        {h + "0,\"Cmd\":4109}}", StatusUnsupported, Cause::Verdict, nullptr, nullptr, Verdict::NotListed},
        {h + "2,\"Cmd\":4099}}", StatusUnsupported, Cause::Verdict, nullptr, nullptr, Verdict::Refused},
        {"{\"Header\":{\"Version\":1,\"Type\":0,\"Cmd\":4099}}", StatusBadVersion, Cause::Verdict, nullptr, nullptr,
         Verdict::BadVersion},
        {Doc(0x1003, 0, "{}"), StatusOk, Cause::Absent, "RealPlayReq", nullptr, Verdict::Served},
        {"{\"Header\":" + vt::HeaderJson(0x1003, 0) + "}", StatusOk, Cause::Absent, "RealPlayReq", nullptr,
         Verdict::Served},
        {"{\"Header\":" + vt::HeaderJson(0x1001, 2) + "}", StatusOk, Cause::Absent, nullptr, nullptr, Verdict::Served},
        {"{\"Header\":" + vt::HeaderJson(0x8000, 0) + "}", StatusOk, Cause::Absent, nullptr, nullptr, Verdict::Served},
        {"{\"Header\":" + vt::HeaderJson(0x1015, 1) + "}", StatusOk, Cause::Absent, "QueryCuriseRes", nullptr,
         Verdict::Served},
        // The 0x1017 request needs its Base64 TranData: absent, or there and not a string.
        {Doc(0x1017, 0, "{\"TranPTZReq\":{\"Channel\":1,\"DataSize\":1}}"), StatusOk, Cause::Absent, "TranData",
         "TranPTZReq", Verdict::Served},
        {Doc(0x1017, 0, "{\"TranPTZReq\":{\"Channel\":1,\"DataSize\":1,\"TranData\":5}}"), StatusOk,
         Cause::NotAString, "TranData", "TranPTZReq", Verdict::Served},
        {Doc(0x1017, 0, "{\"TranPTZReq\":{\"Channel\":1,\"DataSize\":1,\"TranData\":\"AQ==\"}}"), StatusOk,
         Cause::None, nullptr, nullptr, Verdict::Served},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const Outcome o = Convert(c.text);
        EXPECT_EQ(o.status, c.status);
        EXPECT_EQ(o.why.cause, c.cause);
        EXPECT_EQ(Str(o.why.key), Str(c.key));
        EXPECT_EQ(Str(o.why.object), Str(c.object));
        EXPECT_EQ(o.why.verdict, c.verdict);
        EXPECT_EQ(o.why.cause == Cause::None, o.why.text == nullptr);
        if (c.cause == Cause::Absent && c.status == StatusOk) {
            EXPECT_EQ(o.size, 96);
        }
    }
}

// A verdict carries the header values it judged; a text that is no JSON,
// where its parser stopped.
TEST(Reason, AVerdictCarriesTheHeaderItJudgedAndAParseItsStop) {
    Outcome o = Convert("{\"Header\":{\"Version\":65536,\"Type\":1,\"Cmd\":\"4099\",\"SeqNo\":1}}");
    EXPECT_EQ(o.why.verdict, Verdict::NoCommand);
    EXPECT_EQ(o.why.cmd, 0);
    EXPECT_EQ(o.why.type, 1);
    EXPECT_EQ(o.why.version, 65536);
    EXPECT_TRUE(o.why.lenient.header);  // the cause: a string where the header takes a number
    EXPECT_EQ(o.why.lenient.what, Leniency::Kind);
    EXPECT_STREQ(o.why.lenient.key, "Cmd");
    EXPECT_EQ(o.why.lenient.given, cJSON_String);
    o = Convert("{\"Header\": [1, }");
    EXPECT_EQ(o.why.cause, Cause::NotJson);
    EXPECT_EQ(o.why.at, 15u);

    // The writer's refusals: the verdict, and too few bytes for the prefix
    // and one record.
    const MessageHeader bad = vt::Header(0x1003, 5);
    const uint8_t one = 1;
    char* text = nullptr;
    int32_t len = -1;
    Reason why;
    EXPECT_EQ(SerializeMessage(reinterpret_cast<const uint8_t*>(&bad), &one, 1, &text, &len, &why), StatusFailed);
    EXPECT_EQ(why.cause, Cause::Verdict);
    EXPECT_EQ(why.verdict, Verdict::BadType);
    EXPECT_EQ(why.type, 5);
    const MessageHeader replay = vt::Header(0x1008, 1);
    why = Reason{};
    EXPECT_EQ(SerializeMessage(reinterpret_cast<const uint8_t*>(&replay), &one, 1, &text, &len, &why), StatusFailed);
    EXPECT_EQ(why.cause, Cause::TooFewBytes);
    EXPECT_EQ(text, nullptr);
    EXPECT_EQ(len, 0);
}

// Each kind of lenient read is noted with its key, the first one kept and
// every one counted; a document taken as it stands notes nothing.
TEST(Reason, ReadingNotesWhatItTookLeniently) {
    std::string chan257 = "[0";
    for (int i = 0; i < 256; ++i) chan257 += ",0";
    chan257 += "]";
    const std::string tran = "{\"TranPTZReq\":{\"Channel\":1,\"DataSize\":";
    const std::string zero = "{\"RealPlayReq\":[{\"Channel\":65535,\"StreamType\":1,\"ZeroParam\":";
    const struct {
        std::string text;
        Leniency what;
        const char* key;
        uint32_t count;
        int given = 0, wanted = 0;
        // clang-format off
    } cases[] = {
        // Taken as they stand: exact numbers of every kind, texts that fit.
        {Doc(0x1003, 0, "{\"RealPlayReq\":[{\"Channel\":65535,\"StreamType\":1,\"ZeroParam\":[1,255]},"
                        "{\"Channel\":2,\"StreamType\":3}]}"), Leniency::None, "", 0},
        {Doc(0x1001, 2, "{\"ChanStatus\":[-1,2147483647]}"), Leniency::None, "", 0},
        {Doc(0x1017, 0, tran + "2,\"TranData\":\"AAE=\"}}"), Leniency::None, "", 0},
        // Numbers of another kind, narrowed, with a fraction, replaced.
        {Doc(0x1003, 0, "{\"RealPlayReq\":[{\"Channel\":\"1\"}]}"), Leniency::Kind, "Channel", 1, cJSON_String,
         cJSON_Number},
        {Doc(0x1003, 0, "{\"RealPlayReq\":[{\"Channel\":true}]}"), Leniency::Kind, "Channel", 1, cJSON_True,
         cJSON_Number},
        {Doc(0x1003, 0, "{\"RealPlayReq\":[{\"Channel\":70000,\"StreamType\":1.5}]}"), Leniency::Narrowed, "Channel",
         2, cJSON_Number},
        {Doc(0x8000, 1, "{\"ResultCode\":0,\"Ability\":-1}"), Leniency::Narrowed, "Ability", 1, cJSON_Number},
        {Doc(0x8000, 1, "{\"Ability\":1e20}"), Leniency::Narrowed, "Ability", 1, cJSON_Number},
        {Doc(0x1001, 2, "{\"ChanStatus\":[1e10]}"), Leniency::Narrowed, "ChanStatus", 1, cJSON_Number},
        // Texts of another kind, and cut at their field's width.
        {"{\"Header\":{\"Version\":65536,\"Type\":0,\"Cmd\":4099,\"Name\":5}}", Leniency::Kind, "Name", 1,
         cJSON_Number, cJSON_String},
        {"{\"Header\":{\"Version\":65536,\"Type\":0,\"Cmd\":4099,\"Name\":\"" + std::string(32, 'n') + "\"}}",
         Leniency::Cut, "Name", 1, cJSON_String},
        // Arrays: an object where one is expected, another kind, entries beyond the field.
        {Doc(0x1001, 2, "{\"ChanStatus\":{\"a\":1}}"), Leniency::Shape, "ChanStatus", 1, cJSON_Object, cJSON_Array},
        {Doc(0x1001, 2, "{\"ChanStatus\":\"x\"}"), Leniency::Kind, "ChanStatus", 1, cJSON_String, cJSON_Array},
        {Doc(0x1001, 2, "{\"ChanStatus\":" + chan257 + "}"), Leniency::Beyond, "ChanStatus", 1, cJSON_Array},
        {Doc(0x1001, 2, "{\"ChanStatus\":[null]}"), Leniency::Kind, "ChanStatus", 1, cJSON_NULL, cJSON_Number},
        {Doc(0x1003, 0, "{\"RealPlayReq\":{\"Channel\":1}}"), Leniency::Shape, "RealPlayReq", 1, cJSON_Object,
         cJSON_Array},
        {Doc(0x1003, 0, "{\"RealPlayReq\":[1]}"), Leniency::Kind, "RealPlayReq", 1, cJSON_Number, cJSON_Object},
        // A member object given as an array; a counted list as an object,
        // and with more entries than its count.
        {Doc(0x1015, 1, "{\"QueryCuriseRes\":[1]}"), Leniency::Shape, "QueryCuriseRes", 1, cJSON_Array,
         cJSON_Object},
        {Doc(0x1015, 1, "{\"QueryCuriseRes\":{\"CurisePointNum\":1,\"CurisePointInfo\":{\"PresetNo\":1}}}"),
         Leniency::Shape, "CurisePointInfo", 1, cJSON_Object, cJSON_Array},
        {Doc(0x1015, 1, "{\"QueryCuriseRes\":{\"CurisePointNum\":1,\"CurisePointInfo\":[{},{}]}}"), Leniency::Beyond,
         "CurisePointInfo", 1, cJSON_Array},
        // ZeroParam: another shape, a byte narrowed, more than sixteen.
        {Doc(0x8003, 0, zero + "{\"a\":1}}]}"), Leniency::Shape, "ZeroParam", 1, cJSON_Object, cJSON_Array},
        {Doc(0x8003, 0, zero + "[256]}]}"), Leniency::Narrowed, "ZeroParam", 1, cJSON_Number},
        {Doc(0x8003, 0, zero + "[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]}]}"), Leniency::Beyond, "ZeroParam", 1,
         cJSON_Array},
        // Packed: the member, a Number, a records part, a data part.
        {Doc(0x1017, 0, "{\"TranPTZReq\":[1]}"), Leniency::Shape, "TranPTZReq", 1, cJSON_Array, cJSON_Object},
        // A size read as 0 then cuts the data it sizes: two notes.
        {Doc(0x1017, 0, tran + "\"2\",\"TranData\":\"AAE=\"}}"), Leniency::Kind, "DataSize", 2, cJSON_String,
         cJSON_Number},
        {Doc(0x1017, 0, tran + "1,\"TranData\":\"AAE=\"}}"), Leniency::Cut, "TranData", 1, cJSON_String},
        {Doc(0x1017, 0, tran + "1,\"TranData\":[1]}}"), Leniency::Kind, "TranData", 1, cJSON_Array, cJSON_String},
        {Doc(0xA019, 0, "{\"TranControlReq\":{\"UrlSize\":1,\"UrlData\":1}}"), Leniency::Kind, "UrlData", 1,
         cJSON_Number, cJSON_String},
        {Doc(0x1014, 0, "{\"CurisePTZReq\":{\"CuriseCmd\":0,\"CurisePointNum\":1,\"CurisePointInfo\":{}}}"),
         Leniency::Shape, "CurisePointInfo", 1, cJSON_Object, cJSON_Array},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const Outcome o = Convert(c.text);
        ASSERT_EQ(o.status, StatusOk);
        const Lenient& l = o.why.lenient;
        EXPECT_EQ(l.what, c.what);
        EXPECT_STREQ(l.key, c.key);
        EXPECT_EQ(l.count, c.count);
        if (c.what != Leniency::None) {
            EXPECT_EQ(l.given, c.given);
        }
        if (c.wanted) {
            EXPECT_EQ(l.wanted, c.wanted);
        }
        EXPECT_EQ(l.header, std::string(c.key) == "Name");  // the only header keys of the table
    }
}

// A block larger than the 32-bit sizes can say is refused before any
// allocation is tried, and said so.
TEST(Reason, ABlockOver2GiBIsRefusedWithoutAnAllocation) {
    const uint8_t image[kHeaderSize] = {};
    void* block = &block;
    int32_t size = -1;
    Reason why;
    const ReadCall call{nullptr, image, &block, &size, &why};
    vt::FailingHeap::Install(1);  // the first allocation tried would fail, and say so
    EXPECT_EQ(NewBlock(call, kMaxBlock + 1), nullptr);
    EXPECT_FALSE(vt::FailingHeap::Tripped());
    EXPECT_EQ(vt::FailingHeap::Live(), 0);
    vt::FailingHeap::Remove();
    EXPECT_EQ(block, nullptr);
    EXPECT_EQ(size, 0);
    EXPECT_EQ(why.cause, Cause::TooLarge);
    // Without a why slot, as the exported calls ask, the same refusal.
    block = &block;
    EXPECT_EQ(NewBlock(ReadCall{nullptr, image, &block, &size}, SIZE_MAX), nullptr);
    EXPECT_EQ(block, nullptr);
}

// A field of every kind through the generic walkers: each one written and
// read back, and each lenient read of one noted, also for the kinds no
// table reads through them today (byte arrays).
TEST(Reason, EveryKindOfFieldIsWrittenReadAndNotedAlike) {
    constexpr Field fields[] = {
        {"U8", 0, Kind::U8},
        {"U16", 1, Kind::U16},
        {"U32", 3, Kind::U32},
        {"I32", 7, Kind::I32},
        {"Text", 11, Kind::Text, 4},
        {"I32s", 15, Kind::I32Array, 2},
        {"U32s", 23, Kind::U32Array, 2},
        {"Bytes", 31, Kind::Bytes, 2},
        {"Copy", 33, Kind::U8, 1, true},
        {"I32s", 34, Kind::I32Array, 2, true},
    };
    uint8_t bytes[42] = {};
    for (size_t i = 0; i < 34; ++i) bytes[i] = uint8_t(i + 1);
    bytes[14] = 0;  // the text's NUL
    const Tree written{cJSON_CreateObject()};
    ASSERT_TRUE(WriteFields(fields, written.get(), ByteView{bytes, sizeof bytes}));
    char* text = cJSON_PrintUnformatted(written.get());
    EXPECT_STREQ(text,
                 "{\"U8\":1,\"U16\":770,\"U32\":117835012,\"I32\":185207048,\"Text\":\"\\f\\r\\u000e\","
                 "\"I32s\":[319951120,387323156],\"U32s\":[454695192,522067228],\"Bytes\":[32,33]}");
    // Read back from the printed text, with a value for the copy.
    std::string printed(text);
    cJSON_free(text);
    printed.insert(printed.size() - 1, ",\"Copy\":300");
    const Tree parsed{cJSON_Parse(printed.c_str())};
    uint8_t read[42] = {};
    Lenient note;
    ReadFields(fields, parsed.get(), read, &note);
    bytes[33] = 300 & 0xFF;             // the copy narrows by design, unnoted
    memcpy(bytes + 34, bytes + 15, 8);  // the array's copy
    EXPECT_EQ(memcmp(read, bytes, sizeof bytes), 0);
    EXPECT_EQ(note.count, 0u);

    const struct {
        const char* json;
        Leniency what;
        const char* key;
        // clang-format off
    } cases[] = {
        {"{\"U8\":256}", Leniency::Narrowed, "U8"},
        {"{\"U32s\":[1,2,3]}", Leniency::Beyond, "U32s"},
        {"{\"U32s\":[1e30]}", Leniency::Narrowed, "U32s"},
        {"{\"Bytes\":[256]}", Leniency::Narrowed, "Bytes"},
        {"{\"Bytes\":{\"a\":1}}", Leniency::Shape, "Bytes"},
        {"{\"Text\":\"abcd\"}", Leniency::Cut, "Text"},
        {"{\"I32s\":[1.5]}", Leniency::Narrowed, "I32s"},  // once: its copy is not noted
        {"{\"I32\":-5,\"U32\":4294967295,\"U8\":255.0}", Leniency::None, ""},
    };
    // clang-format on
    for (const auto& c : cases) {
        const Tree object{cJSON_Parse(c.json)};
        Lenient n;
        ReadFields(fields, object.get(), read, &n);
        EXPECT_EQ(n.what, c.what) << c.json;
        EXPECT_STREQ(n.key, c.key) << c.json;
        EXPECT_EQ(n.count, c.what == Leniency::None ? 0u : 1u) << c.json;
    }
}

// A tool's Serialize with no parameter bytes writes the header alone, and a
// reader that finds what it needs notes nothing, copies and absent optional
// parts included.
TEST(Reason, CompleteConversionsSayNothing) {
    const MessageHeader h = vt::Header(0x1003, 0);
    char* text = nullptr;
    int32_t len = 0;
    Reason why;
    ASSERT_EQ(SerializeMessage(reinterpret_cast<const uint8_t*>(&h), nullptr, 5, &text, &len, &why), StatusOk);
    EXPECT_EQ(std::string(text), "{\"Header\":" + vt::HeaderJson(0x1003, 0) + "}");
    FreeMemory(text);
    EXPECT_EQ(why.cause, Cause::None);
    for (const std::string& doc : {
             Doc(0x1014, 0, "{\"CurisePTZReq\":{\"Channel\":1,\"CuriseCmd\":0,\"CuriseRoute\":2}}"),
             Doc(0xA00E, 1, "{\"Count\":1,\"FindFileRes\":[{\"Channel\":1,\"Type\":100006}]}"),
             // Members after every key was found: the walks end there.
             Doc(0x1017, 0, "{\"TranPTZReq\":{\"Channel\":1,\"DataSize\":1,\"TranData\":\"AQ==\",\"More\":1}}"),
             "{\"Header\":" + vt::HeaderJson(0x1003, 0) + ",\"Parameter\":{\"RealPlayReq\":[]},\"More\":1}",
         }) {
        const Outcome o = Convert(doc);
        EXPECT_EQ(o.status, StatusOk) << doc;
        EXPECT_EQ(o.why.cause, Cause::None) << doc;
        EXPECT_EQ(o.why.lenient.count, 0u) << doc;
    }
}

// The words every view says refusals in, called at run time: the library's
// objects include them without calling them, so coverage takes its records
// of them from here.
TEST(Reason, TheSharedWordsNameStatusesKindsAndDepth) {
    EXPECT_EQ(Str(words::StatusName(StatusBadDocument)), "StatusBadDocument");
    EXPECT_EQ(Str(words::StatusName(StatusOk)), "StatusOk");
    EXPECT_EQ(Str(words::StatusName(99)), "(null)");
    EXPECT_EQ(Str(words::JsonKind(8)), "a number");
    EXPECT_EQ(Str(words::JsonKind(2)), "a boolean");
    EXPECT_EQ(Str(words::JsonKind(0)), "a value");
    EXPECT_EQ(words::ParserStops(2, 5), "not a JSON text (the parser stops at line 2, column 5)");
    EXPECT_EQ(words::TooDeep(1000), "nested deeper than the 1000 levels of objects and arrays the parser takes");
    // Brackets inside strings, escaped quotes among them, open nothing.
    const std::string text = R"({"a":["[{\"", {"b":[)";
    EXPECT_EQ(words::NestingAt(text.data(), text.size(), text.size()), 4u);
    EXPECT_EQ(words::NestingAt(text.data(), text.size(), 5), 1u);
}
