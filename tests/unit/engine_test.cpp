// The number and text conversions every record goes through.
#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "frame/envelope.h"
#include "frame/items.h"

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

namespace {

// The unformatted text of an item, which is then released.
std::string Printed(cJSON* item) {
    char* text = item ? cJSON_PrintUnformatted(item) : nullptr;
    std::string s = text ? text : "<none>";
    cJSON_free(text);
    cJSON_Delete(item);
    return s;
}

}  // namespace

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
