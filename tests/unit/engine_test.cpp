// The number and text conversions every record goes through.
#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "frame/envelope.h"
#include "frame/items.h"
#include "frame/packed.h"
#include "support.h"

using namespace velmora;

namespace {

struct Json {
    explicit Json(const char* text) : item(cJSON_Parse(text)) {}
    ~Json() { cJSON_Delete(item); }
    cJSON* item;
};

}  // namespace

TEST(Engine, IntegerViewsTruncateAndReplaceOutOfRange) {
    struct Case {
        const char* json;
        int32_t intView;
        uint32_t u32View;
        // clang-format off
    } cases[] = {
        {"7", 7, 7},
        {"-5.9", -5, 0xFFFFFFFBu},
        {"2.9", 2, 2},
        {"2147483647", INT32_MAX, 2147483647u},
        {"2147483648", INT32_MIN, 2147483648u},
        {"4294967295", INT32_MIN, 4294967295u},
        {"4294967296", INT32_MIN, 0x80000000u},
        {"-1", -1, 0xFFFFFFFFu},
        {"-2147483648", INT32_MIN, 0x80000000u},
        {"-2147483649", INT32_MIN, 0x80000000u},
        // Fractions next to the ends truncate into the range.
        {"2147483647.9", INT32_MAX, 2147483647u},
        {"-2147483648.9", INT32_MIN, 0x80000000u},
        {"4294967295.9", INT32_MIN, 4294967295u},
        {"-0.5", 0, 0},
        {"-1.5", -1, 0xFFFFFFFFu},
        {"1e999", INT32_MIN, 0x80000000u},  // parses as infinity
        {"true", 1, 1},
        {"false", 0, 0},
        {"null", 0, 0},
        {"\"12\"", 0, 0},
        {"[1]", 0, 0},
        {"{}", 0, 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        Json v(c.json);
        ASSERT_NE(v.item, nullptr) << c.json;
        EXPECT_EQ(IntView(v.item), c.intView) << c.json;
        EXPECT_EQ(U32View(v.item), c.u32View) << c.json;
    }
    EXPECT_EQ(IntView(nullptr), 0);
    EXPECT_EQ(U32View(nullptr), 0u);
}

TEST(Engine, CopyTextFieldCutsAtWidthAndClearsOnEmpty) {
    char field[32];
    const std::string t31(31, 'a'), t32(32, 'b');

    memset(field, 'x', sizeof field);
    CopyTextField(t31.c_str(), field, sizeof field);
    EXPECT_EQ(std::string(field), t31);

    memset(field, 'x', sizeof field);
    CopyTextField(t32.c_str(), field, sizeof field);
    EXPECT_EQ(std::string(field), std::string(31, 'b'));

    memset(field, 'x', sizeof field);
    CopyTextField("", field, sizeof field);
    for (char c : field) EXPECT_EQ(c, 0);

    memset(field, 'x', sizeof field);
    CopyTextField("hi", field, sizeof field);
    EXPECT_EQ(std::string(field), "hi");
    EXPECT_EQ(field[3], 'x');  // bytes after the NUL keep what they held

    CopyTextField(nullptr, field, sizeof field);
    CopyTextField("x", nullptr, sizeof field);
    memset(field, 'x', sizeof field);
    CopyTextField("y", field, 0);  // a field of no bytes takes nothing
    EXPECT_EQ(field[0], 'x');
}

// What the reader stores for a number of each kind, and whether the view
// replaced it: the kinds that are no numbers read as the integer view.
TEST(Engine, EveryKindStoresItsViewOfANumber) {
    const Json big("1e10"), minus("-1");
    const struct {
        Kind kind;
        uint32_t big;
        bool replaced;
        uint32_t minus;
        // clang-format off
    } cases[] = {
        {Kind::U8, 0, true, 0xFF},          {Kind::U16, 0, true, 0xFFFF},
        {Kind::U32, 0x80000000u, true, 0xFFFFFFFFu}, {Kind::I32, 0x80000000u, true, 0xFFFFFFFFu},
        {Kind::Text, 0x00, true, 0xFF},     {Kind::I32Array, 0x80000000u, true, 0xFFFFFFFFu},
        {Kind::U32Array, uint32_t(10000000000u & 0xFFFFFFFFu), false, 0xFFFFFFFFu}, {Kind::Bytes, 0, true, 0xFF},
    };
    // clang-format on
    for (const auto& c : cases) {
        const NumberReading r = ReadNumber(c.kind, big.item);
        EXPECT_EQ(r.bits, c.big) << int(c.kind);
        EXPECT_EQ(r.replaced, c.replaced) << int(c.kind);
        EXPECT_EQ(StoredNumber(c.kind, big.item), c.big) << int(c.kind);
        EXPECT_EQ(StoredNumber(c.kind, minus.item), c.minus) << int(c.kind);
        EXPECT_FALSE(ReadNumber(c.kind, minus.item).replaced) << int(c.kind);
    }
}

// Integers beyond the protocol's (which no table writes) still print as cJSON prints them.
TEST(Engine, IntegersBeyondTheProtocolPrintAsCJsonPrintsThem) {
    for (const int64_t v : {int64_t{5000000000}, int64_t{-3000000000}}) {
        cJSON* item = CreateInteger(v);
        ASSERT_NE(item, nullptr);
        char* text = cJSON_PrintUnformatted(item);
        EXPECT_STREQ(text, std::to_string(v).c_str());
        cJSON_free(text);
        cJSON_Delete(item);
    }
}

// A cut at the field's width moves back to the start of a UTF-8 character it
// would split; a text that is not UTF-8 up to the cut is cut where it was.
TEST(Engine, CopyTextFieldNeverCutsInsideAUtf8Character) {
    struct Case {
        std::string source;
        std::string kept;  // in a char[8] field: at most 7 bytes
        // clang-format off
    } cases[] = {
        {"aaaaa\xc3\xa9", "aaaaa\xc3\xa9"},                 // fits: 7 bytes
        {"aaaaaa\xc3\xa9", "aaaaaa"},                         // the 2-byte character would be cut
        {"aaaaa\xe2\x82\xac", "aaaaa"},                      // 3 bytes, one of them past the cut
        {"aaaa\xe2\x82\xac", "aaaa\xe2\x82\xac"},         // ends at the cut
        {"aaaa\xf0\x9f\x98\x80", "aaaa"},                  // 4 bytes
        {"\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9", "\xc3\xa9\xc3\xa9\xc3\xa9"},
        {"aaaaaa\xe9t\xe9", "aaaaaa\xe9"},                   // Latin-1, not UTF-8: as before
        {"aaaaa\xc3\xa9\xff", "aaaaa\xc3\xa9"},            // invalid only after the cut
        {"a\xc0\x80" "aaaa\xc3\xa9", "a\xc0\x80" "aaaa"},  // an overlong form before the cut
        {"aaaaaa\xed\xa0\x80", "aaaaaa\xed"},              // a surrogate is no character
        // The ends of each range of a second byte, before a cut that would
        // split an "é": inside the range the text is UTF-8 and the cut moves
        // back; one past an end it is not, and the cut stays where it is.
        {"a\xdf\xbf" "aaa\xc3\xa9", "a\xdf\xbf" "aaa"},        // U+07FF: 0xBF is a continuation
        {"\xc2\x80" "aaaa\xc3\xa9", "\xc2\x80" "aaaa"},        // U+0080
        {"\xef\xbf\xbd" "aaa\xc3\xa9", "\xef\xbf\xbd" "aaa"},  // U+FFFD, 0xBF second and third
        {"\xe0\xa0\x80" "aaa\xc3\xa9", "\xe0\xa0\x80" "aaa"},  // 0xA0 is the lowest after E0
        {"\xe0\x9f\xbf" "aaa\xc3\xa9", "\xe0\x9f\xbf" "aaa\xc3"},  // 0x9F after E0: overlong
        {"\xed\x9f\xbf" "aaa\xc3\xa9", "\xed\x9f\xbf" "aaa"},  // 0x9F is the highest after ED
        {"\xed\xa0\x80" "aaa\xc3\xa9", "\xed\xa0\x80" "aaa\xc3"},  // 0xA0 after ED: a surrogate
        {"\xf0\x90\x80\x80" "aa\xc3\xa9", "\xf0\x90\x80\x80" "aa"},  // 0x90 is the lowest after F0
        {"\xf0\x8f\xbf\xbf" "aa\xc3\xa9", "\xf0\x8f\xbf\xbf" "aa\xc3"},  // 0x8F after F0: overlong
        {"\xf0\xbf\xbf\xbf" "aa\xc3\xa9", "\xf0\xbf\xbf\xbf" "aa"},  // 0xBF after F0
        {"\xf4\x8f\xbf\xbf" "aa\xc3\xa9", "\xf4\x8f\xbf\xbf" "aa"},  // U+10FFFF: 0x8F after F4
        {"\xf4\x90\x80\x80" "aa\xc3\xa9", "\xf4\x90\x80\x80" "aa\xc3"},  // past U+10FFFF
        {"\xc3\x7f" "aaaa\xc3\xa9", "\xc3\x7f" "aaaa\xc3"},    // a second byte below 0x80
        {"\xc3\xc0" "aaaa\xc3\xa9", "\xc3\xc0" "aaaa\xc3"},    // and above 0xBF
        {"\xe2\x82" "Aaaa\xc3\xa9", "\xe2\x82" "Aaaa\xc3"},    // a third byte that continues nothing
        {"\xf0\x9f\x98" "Aaa\xc3\xa9", "\xf0\x9f\x98" "Aaa\xc3"},  // and a fourth
        // Overlong forms and leads that start nothing, before the cut.
        {"\xe0\x80\x80" "aaa\xc3\xa9", "\xe0\x80\x80" "aaa\xc3"},
        {"\xc1\xbf" "aaaa\xc3\xa9", "\xc1\xbf" "aaaa\xc3"},
        {"\xf5\x80\x80\x80" "aa\xc3\xa9", "\xf5\x80\x80\x80" "aa\xc3"},
        {"\xf8" "aaaaa\xc3\xa9", "\xf8" "aaaaa\xc3"},
        {"aaaaaa\xe2\x82", "aaaaaa\xe2"},                 // a character the text itself cuts
    };
    // clang-format on
    for (const Case& c : cases) {
        char field[8];
        memset(field, 'x', sizeof field);
        CopyTextField(c.source.c_str(), field, sizeof field);
        EXPECT_EQ(std::string(field), c.kept) << c.source;
        for (size_t i = c.kept.size(); i < sizeof field; ++i) EXPECT_EQ(field[i], 0) << c.source << " at " << i;
    }
}

TEST(Engine, ByteViewNeverReadsPastItsBytes) {
    const uint8_t bytes[] = {0x01, 0x02, 0x03, 0x04, 0x05};
    const ByteView v{bytes, sizeof bytes};
    EXPECT_EQ(v.U32(0), 0x04030201u);
    EXPECT_EQ(v.U32(1), 0x05040302u);
    EXPECT_EQ(v.U32(2), 0u);  // would end past the view
    EXPECT_EQ(v.U16(4), 0u);
    EXPECT_EQ(v.U8(4), 5u);
    EXPECT_EQ(v.U8(5), 0u);
    EXPECT_EQ(v.I32(SIZE_MAX - 1), 0);  // no overflow in the bounds test
    EXPECT_EQ(v.From(9).size, 0u);
    EXPECT_EQ(v.From(2).U16(0), 0x0403u);
}

using vt::Printed;

// Every count of digits, both signs, and the ends of the protocol's range:
// the digits are what "%1.15g" gives, and the item prints as cJSON prints
// the same number.
TEST(Engine, NumbersPrintAsCJsonPrintsThem) {
    std::vector<int64_t> values = {0, -1, INT32_MIN, INT32_MAX, int64_t{INT32_MAX} + 1, UINT32_MAX};
    for (int64_t p = 1; p <= UINT32_MAX; p *= 10) {
        for (int64_t v : {p - 1, p, p + 1, -p + 1, -p, -p - 1}) {
            if (v >= INT32_MIN && v <= int64_t{UINT32_MAX}) values.push_back(v);
        }
    }
    for (int64_t v : values) {
        char digits[kDecimalSize];
        char expected[32];
        snprintf(expected, sizeof expected, "%1.15g", double(v));
        EXPECT_EQ(FormatDecimal(v, digits), strlen(expected)) << v;
        EXPECT_STREQ(digits, expected) << v;
        EXPECT_EQ(Printed(CreateInteger(v)), Printed(cJSON_CreateNumber(double(v)))) << v;
    }
    // Under keys, in an object, with the commas between.
    cJSON* object = cJSON_CreateObject();
    ASSERT_TRUE(AddNumber(object, "a", INT32_MIN) && AddNumber(object, "b", UINT32_MAX) && AddNumber(object, "c", 0));
    EXPECT_EQ(Printed(object), R"({"a":-2147483648,"b":4294967295,"c":0})");
}

// Texts with and without characters JSON escapes print as cJSON_CreateString
// prints them; Base64 is the quoted encoding.
TEST(Engine, TextsPrintAsCJsonPrintsThem) {
    const std::string texts[] = {"",
                                 "plain text",
                                 "quo\"te",
                                 "back\\slash",
                                 "tab\tand\nnewline",
                                 "\x01\x1f",
                                 "\x7f del",
                                 "caf\xc3\xa9",
                                 "/ slash",
                                 std::string(5000, 'x') + "\"",
                                 std::string(4096, 'y')};
    for (const std::string& s : texts) {
        EXPECT_EQ(Printed(CreateText(s.data(), s.size())), Printed(cJSON_CreateString(s.c_str()))) << s;
    }
    EXPECT_EQ(Printed(CreateText(nullptr, 0)), "\"\"");
    const uint8_t data[] = {'a', 'b', 'c', 'd', 0xFF};
    EXPECT_EQ(Printed(CreateBase64(data, 0)), "\"\"");
    EXPECT_EQ(Printed(CreateBase64(data, 1)), "\"YQ==\"");
    EXPECT_EQ(Printed(CreateBase64(data, 5)), "\"YWJjZP8=\"");
}

// An array of records, or the members of one, printed straight into the
// text is what cJSON prints for the tree of items the same records build: every kind of field, texts
// with every byte (all those JSON escapes among them), negative numbers, a
// last record cut short; and counting stops at the record that passes a
// limit.
TEST(Engine, RecordsTextIsWhatCJsonPrintsForTheItems) {
    struct Mixed {
        uint8_t a;
        uint16_t b;
        uint32_t c;
        int32_t d;
        char text[300];
        int32_t i[2];
        uint32_t u[2];
        uint8_t bytes[3];
    };
    static constexpr Field kFields[] = {
        VM_FIELD(Mixed, a, U8),       VM_FIELD(Mixed, b, U16),       VM_FIELD(Mixed, c, U32),
        VM_FIELD(Mixed, d, I32),      VM_TEXT(Mixed, text),          VM_ARRAY(Mixed, i, I32Array),
        VM_ARRAY(Mixed, u, U32Array), VM_ARRAY(Mixed, bytes, Bytes), ReadOnly(VM_FIELD(Mixed, a, U8), "copy"),
    };
    const Record record = VM_RECORD(Mixed, kFields);
    std::vector<Mixed> records(3);
    for (size_t r = 0; r < records.size(); ++r) {
        Mixed& m = records[r];
        memset(&m, 0, sizeof m);
        m = Mixed{uint8_t(255 - r), 65535,  UINT32_MAX, INT32_MIN + int32_t(r), {},
                  {-1, INT32_MAX},  {0, 7}, {1, 2, 255}};
        for (size_t k = 0; k < 255; ++k) m.text[k] = char(1 + (k + 85 * r) % 255);  // NUL-free, every byte
    }
    memcpy(records[2].text, "plain", 6);
    const ByteView all{reinterpret_cast<const uint8_t*>(records.data()), records.size() * sizeof(Mixed)};
    for (const ByteView bytes : {all, all.Take(2 * sizeof(Mixed) + 10), all.Take(0)}) {
        const size_t count = (bytes.size + sizeof(Mixed) - 1) / sizeof(Mixed);
        cJSON* object = cJSON_CreateObject();
        ASSERT_TRUE(WriteRecords(object, "list", record, bytes, count));
        const std::string printed = Printed(object);
        const std::string expected = printed.substr(9, printed.size() - 11);  // {"list":[ ... ]}
        const size_t length = RecordsText(record, bytes, count, nullptr, SIZE_MAX);
        std::string text(length, '\0');
        EXPECT_EQ(RecordsText(record, bytes, count, text.data(), length), length);
        EXPECT_EQ(text, expected);
        if (length) {
            EXPECT_EQ(RecordsText(record, bytes, count, nullptr, 10), RecordsText(record, bytes, 1, nullptr, SIZE_MAX));
        }
        // The members of one record, as an object's.
        cJSON* one = cJSON_CreateObject();
        ASSERT_TRUE(WriteFields(record.fields, one, bytes));
        const std::string members = Printed(one);
        std::string fields(FieldsText(record, bytes, nullptr), '\0');
        EXPECT_EQ(FieldsText(record, bytes, fields.data()), fields.size());
        EXPECT_EQ("{" + fields + "}", members);
    }
}

// A record with hooks is written by its hook, as items, even where the
// members of a hookless one would go straight into the text.
TEST(Engine, ARecordWithHooksIsWrittenAsItems) {
    static constexpr Field kOne[] = {{"a", 0, Kind::U8}};
    const ElementWriter hook = [](const Record&, cJSON* object, ByteView bytes) {
        return AddNumber(object, "hooked", bytes.U8(0));
    };
    const ElementReader none = [](const Record&, const cJSON*, uint8_t*, Lenient*) {};
    const Record hooked{kOne, 1, hook, none, "writes \"hooked\""};
    const MessageHeader h = vt::Header(0x1003, 0);
    const uint8_t bytes[] = {7};
    char* text = nullptr;
    int32_t length = 0;
    const WriteCall call{ByteView{reinterpret_cast<const uint8_t*>(&h), sizeof h}, ByteView{bytes, 1}, &text, &length};
    Document doc;
    ASSERT_EQ(doc.Begin(call), StatusOk);
    ASSERT_TRUE(doc.Fields(doc.param, hooked, call.params));
    ASSERT_EQ(doc.Finish(call), StatusOk);
    const std::string printed(text);
    cJSON_free(text);
    EXPECT_NE(printed.find(R"("Parameter":{"hooked":7}})"), std::string::npos) << printed;
}

// What the fast items rely on beyond the layout of cJSON's item, checked
// against the installed cJSON: the printer copies a Raw item's text as it
// stands, even characters JSON would escape; it escapes a String item's text;
// and deleting a reference item leaves its text alone (a static array here,
// which ASan would report being freed).
TEST(Engine, TheInstalledCJsonPrintsRawTextAsItStandsAndSparesAReferencesText) {
    static char digits[] = "-12";
    cJSON* reference = cJSON_CreateNull();
    ASSERT_NE(reference, nullptr);
    reference->type = cJSON_Raw | cJSON_IsReference;
    reference->valuestring = digits;
    EXPECT_EQ(Printed(reference), "-12");
    EXPECT_STREQ(digits, "-12");

    EXPECT_EQ(Printed(cJSON_CreateRaw("\"a\tb\"")), "\"a\tb\"");
    char* owned = static_cast<char*>(cJSON_malloc(4));
    ASSERT_NE(owned, nullptr);
    memcpy(owned, "a\tb", 4);
    cJSON* text = cJSON_CreateNull();
    ASSERT_NE(text, nullptr);
    text->type = cJSON_String;
    text->valuestring = owned;  // freed with the item
    EXPECT_EQ(Printed(text), "\"a\\tb\"");
}

// The reader of each kind stores a number's low bits, or its view's
// replacement when the number lies outside the range the view keeps; tools
// classify what reading did by the flag.
TEST(Engine, ReadNumberSaysWhatTheReaderOfEachKindStores) {
    struct Case {
        Kind kind;
        const char* json;
        uint32_t bits;
        bool replaced;
        // clang-format off
    } cases[] = {
        {Kind::U8, "2147483647", 0xFF, false},
        {Kind::U8, "-2147483648", 0, false},
        {Kind::U8, "2147483648", 0, true},
        {Kind::Bytes, "-2147483649", 0, true},
        {Kind::U16, "65537.9", 1, false},
        {Kind::I32, "-2147483648", 0x80000000u, false},
        {Kind::I32Array, "2147483648", 0x80000000u, true},
        {Kind::U32, "4294967295", 0xFFFFFFFFu, false},
        {Kind::U32, "-1", 0xFFFFFFFFu, false},
        {Kind::U32, "4294967296", 0x80000000u, true},
        {Kind::U32Array, "4294967298.5", 2, false},
        {Kind::U32Array, "1e19", 0, true},
        {Kind::U16, "true", 1, false},
        {Kind::U32, "\"7\"", 0, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        Json v(c.json);
        const NumberReading r = ReadNumber(c.kind, v.item);
        EXPECT_EQ(r.bits, c.bits) << c.json;
        EXPECT_EQ(r.replaced, c.replaced) << c.json;
    }
}

// The rules the packed factory checks at compile time, asked at run time of
// lists that break each one: the tables only ever show the rules holding.
TEST(Engine, PackedListRulesRefuseEachBrokenList) {
    static constexpr Field kInside[] = {{"A", 0, Kind::U16}};
    static constexpr Field kOutside[] = {{"A", 3, Kind::U16}};
    static constexpr Record kElement{kInside, 4};
    static constexpr Record kTooSmall{kOutside, 4};
    const PackedPart n1 = NumberPart("N1", 1), n2 = NumberPart("N2", 2), n4 = NumberPart("N4", 4);
    const PackedPart text = DataPart("T", Piece::Text, 0), data = DataPart("D", Piece::Base64, 0);
    const struct {
        std::vector<PackedPart> parts;
        bool valid;
        // clang-format off
    } cases[] = {
        {{n1, n2, n4}, true},
        {{n1, data, text}, true},
        {{n1, RecordsPart("R", 0, kElement, 255)}, true},
        {{n4, RecordsPart("R", 0, kElement, 1000)}, true},
        {std::vector<PackedPart>(kMaxParts + 1, n1), false},
        {{NumberPart("N3", 3)}, false},
        {{DataPart("D", Piece::Url, -1)}, false},        // no length field
        {{n1, DataPart("D", Piece::Url, 1)}, false},     // its own index
        {{n1, data, DataPart("D", Piece::Url, 1)}, false},  // a length from a part that is no Number
        {{n1, text, n2}, false},                         // a text that does not run to the end
        {{n1, RecordsPart("R", 0, kElement, 256)}, false},  // more than its count can say
        {{n2, RecordsPart("R", 0, kElement, 0)}, false},
        {{n2, PackedPart{.key = "R", .piece = Piece::Records, .lengthFrom = 0, .limit = 1}}, false},
        {{n2, RecordsPart("R", 0, kTooSmall, 1)}, false},  // a field beyond its record
    };
    // clang-format on
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(ValidList(cases[i].parts), cases[i].valid) << "case " << i;
    }
    const std::vector<PackedPart> head = {n1, n2, data, n4};
    EXPECT_EQ(PackedOffset(head, "N1"), 0);
    EXPECT_EQ(PackedOffset(head, "N2"), 1);
    EXPECT_EQ(PackedOffset(head, "N4"), -1);  // after a variable part
    EXPECT_EQ(PackedOffset(head, "X"), -1);
    EXPECT_EQ(PackedOffset(std::vector<PackedPart>{n1}, "X"), -1);
}
