// The two builds of the item creators and the choice between them: the
// build the configuration asked for is the one in the library's objects,
// both builds print every item alike (also texts far beyond the twin's
// stack buffer), and the cJSON version decides which serves.
#include "frame/items.h"

#include <cjson/cJSON.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "frame/binary.h"

using namespace velmora;

namespace {

std::string Printed(cJSON* item) {
    if (!item) return "<null>";
    char* text = cJSON_PrintUnformatted(item);
    std::string s = text ? text : "<unprintable>";
    cJSON_free(text);
    cJSON_Delete(item);
    return s;
}

}  // namespace

// VELMORA_EXPECT_TWIN comes from the build's option, not through the
// library's own definitions: an option that did not reach the library's
// objects shows here.
TEST(Items, TheLibraryHoldsTheBuildTheConfigurationAskedFor) {
    EXPECT_EQ(FastItemsBuilt(), !VELMORA_EXPECT_TWIN);
    EXPECT_EQ(FastItems(), FastItemsBuilt() && FastPathFits(cJSON_Version()));
    // The creators the writers call are the chosen build's: the fast path
    // keeps a number's digits in a reference item, the twin in a copy.
    cJSON* item = CreateInteger(7);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ((item->type & cJSON_IsReference) != 0, FastItems());
    cJSON_Delete(item);
}

TEST(Items, TheFastPathFitsTheCJsonItWasBuiltForAndLaterPatches) {
    const std::string built = std::to_string(CJSON_VERSION_MAJOR) + "." + std::to_string(CJSON_VERSION_MINOR) + ".";
    EXPECT_TRUE(FastPathFits((built + std::to_string(CJSON_VERSION_PATCH)).c_str()));
    EXPECT_TRUE(FastPathFits((built + std::to_string(CJSON_VERSION_PATCH + 1)).c_str()));
    EXPECT_TRUE(FastPathFits((built + "999").c_str()));
    if (CJSON_VERSION_PATCH > 0) {
        EXPECT_FALSE(FastPathFits((built + std::to_string(CJSON_VERSION_PATCH - 1)).c_str()));
    }
    const std::string other[] = {
        std::to_string(CJSON_VERSION_MAJOR) + "." + std::to_string(CJSON_VERSION_MINOR + 1) + ".0",
        std::to_string(CJSON_VERSION_MAJOR + 1) + "." + std::to_string(CJSON_VERSION_MINOR) + "." +
            std::to_string(CJSON_VERSION_PATCH),
        built,
        built + std::to_string(CJSON_VERSION_PATCH) + ".1",
        built + std::to_string(CJSON_VERSION_PATCH) + "-rc1",
        built + "x",
        "",
        "1",
        "1..15",
        ".1.7.15",
        "garbage"};
    for (const std::string& v : other) EXPECT_FALSE(FastPathFits(v.c_str())) << v;
    EXPECT_FALSE(FastPathFits(nullptr));
}

// Numbers of every length and sign, texts with and without characters JSON
// escapes, Base64 of every padding and of sizes on both sides of the twin's
// stack buffer (256 bytes of text): each build that the library holds
// prints what cJSON prints for the same values.
TEST(Items, EveryBuildPrintsEveryItemAsCJsonWould) {
    struct Build {
        const char* name;
        cJSON* (*integer)(int64_t);
        cJSON* (*text)(const char*, size_t);
        cJSON* (*base64)(const uint8_t*, size_t);
    };
    std::vector<Build> builds = {{"twin", twin::CreateInteger, twin::CreateText, twin::CreateBase64}};
#if VELMORA_FAST_ITEMS
    builds.push_back({"fast", fast::CreateInteger, fast::CreateText, fast::CreateBase64});
#endif
    for (const Build& b : builds) {
        SCOPED_TRACE(b.name);
        for (int64_t v : {int64_t{0}, int64_t{-1}, int64_t{INT32_MIN}, int64_t{UINT32_MAX}, int64_t{UINT32_MAX} + 1,
                          int64_t{INT32_MIN} - 1, int64_t{123456789}}) {
            EXPECT_EQ(Printed(b.integer(v)), Printed(cJSON_CreateNumber(double(v)))) << v;
        }
        for (size_t n : {0u, 1u, 2u, 3u, 190u, 191u, 192u, 250u, 251u, 252u, 253u, 254u, 255u, 256u, 4096u, 65536u}) {
            std::string plain(n, 'x'), escaped(n, 'y');
            if (n) escaped[n / 2] = '"';
            std::vector<uint8_t> data(n);
            for (size_t i = 0; i < n; ++i) data[i] = uint8_t(i * 131 + 7);
            std::string base64(EncodedLength(n), '?');
            EncodeBase64(data.data(), n, base64.data());
            EXPECT_EQ(Printed(b.text(plain.data(), n)), Printed(cJSON_CreateString(plain.c_str()))) << n;
            EXPECT_EQ(Printed(b.text(escaped.data(), n)), Printed(cJSON_CreateString(escaped.c_str()))) << n;
            EXPECT_EQ(Printed(b.base64(data.data(), n)), "\"" + base64 + "\"") << n;
        }
    }
}
