// The number and text conversions every record goes through.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "frame/envelope.h"

using namespace velmora;

namespace {

struct Json {
    explicit Json(const char* text) : item(cJSON_Parse(text)) {}
    ~Json() { cJSON_Delete(item); }
    cJSON* item;
};

}  // namespace

TEST(Engine, IntegerViews) {
    struct Case {
        const char* json;
        int32_t intView;
        uint32_t u32View;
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
