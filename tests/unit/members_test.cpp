// Finding the members of an object in one walk: the same members as one
// lookup per key, and tables on which that holds.
#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "describe.h"
#include "frame/envelope.h"

using namespace velmora;

namespace {

struct Json {
    explicit Json(const std::string& text) : item(cJSON_Parse(text.c_str())) {}
    ~Json() { cJSON_Delete(item); }
    cJSON* item;
};

// Three keys and a copy of the third, as a reader table has them.
// clang-format off
constexpr Field kTable[] = {
    {"Channel", 0, Kind::U16},
    {"StreamType", 2, Kind::U16},
    {"Type", 4, Kind::U8},
    ReadOnly(Field{"TypeLow", 5, Kind::U8}, "Type"),
};
// clang-format on

}  // namespace

TEST(Members, KeysCompareIgnoringTheCaseOfAsciiLettersOnly) {
    const struct {
        const char *a, *b;
        bool same;
        // clang-format off
    } cases[] = {
        {"Type", "Type", true}, {"Type", "tYPE", true}, {"Az", "aZ", true}, {"", "", true},
        {"Type", "Typ", false}, {"Typ", "Type", false}, {"[", "{", false}, {"@", "`", false},
        {"^", "~", false},      {"1", "\x11", false},   {"\xc9", "\xe9", false},
    };
    // clang-format on
    for (const auto& c : cases) {
        EXPECT_EQ(SameKey(c.a, c.b), c.same) << c.a << " " << c.b;
        EXPECT_EQ(SameKey(c.b, c.a), c.same) << c.b << " " << c.a;
    }
}

// Every entry gets what a lookup of its key gives, and that lookup is what
// cJSON_GetObjectItem gives for these ASCII keys: letter case, the first of
// two matching members, unknown members before and after, keys out of
// order, absent keys, and containers without keys.
TEST(Members, OneWalkFindsWhatEachLookupFinds) {
    // clang-format off
    const char* objects[] = {
        R"({"Channel":1,"StreamType":2,"Type":3})",
        R"({"type":3,"streamtype":2,"CHANNEL":1})",
        R"({"x":0,"Channel":1,"y":0,"StreamType":2,"Type":3,"z":0})",
        R"({"Type":3,"type":4,"TYPE":5,"Channel":1,"channel":9})",
        R"({"Typ":1,"Types":2,"TypeLow":7,"Chan nel":3})",
        R"({"StreamType":2})",
        R"({})",
        R"([1,2,3])",
        R"("Type")",
    };
    // clang-format on
    for (const char* text : objects) {
        const Json object(text);
        ASSERT_NE(object.item, nullptr) << text;
        const cJSON* found[std::size(kTable)];
        FindMembers(std::span<const Field>(kTable), object.item, found);
        for (size_t i = 0; i < std::size(kTable); ++i) {
            const char* key = kTable[i].key;
            EXPECT_EQ(found[i], Member(object.item, key)) << text << " " << key;
            EXPECT_EQ(found[i], cJSON_GetObjectItem(object.item, key)) << text << " " << key;
        }
        // The copy takes the member of the key it copies.
        EXPECT_EQ(found[3], found[2]) << text;
    }
    const cJSON* found[std::size(kTable)];
    FindMembers(std::span<const Field>(kTable), nullptr, found);
    for (const cJSON* f : found) EXPECT_EQ(f, nullptr);
}

// A record of 40 fields, more than one walk takes: its members in reverse
// order, in other letter cases, among unknown members and a second member
// for each key, fill every field from the first matching member.
TEST(Members, ARecordObjectWithManyMembers) {
    constexpr size_t n = 40;
    static_assert(n > kMaxFields);
    std::vector<std::string> keys;
    std::vector<Field> fields;
    for (size_t i = 0; i < n; ++i) keys.push_back("Field" + std::to_string(i));
    for (size_t i = 0; i < n; ++i) fields.push_back(Field{keys[i].c_str(), uint32_t(i), Kind::U8});
    std::string text = "{\"unknown\":1";
    for (size_t i = n; i-- > 0;) {
        std::string key = keys[i];
        if (i % 3 == 0) std::transform(key.begin(), key.end(), key.begin(), ::toupper);
        text += ",\"" + key + "\":" + std::to_string(i + 1) + ",\"x" + std::to_string(i) + "\":0";
    }
    for (size_t i = 0; i < n; ++i) text += ",\"" + keys[i] + "\":200";  // later duplicates lose
    text += "}";
    const Json object(text);
    ASSERT_NE(object.item, nullptr);
    uint8_t record[n] = {};
    ReadFields(fields, object.item, record);
    for (size_t i = 0; i < n; ++i) EXPECT_EQ(size_t{record[i]}, i + 1) << keys[i];
}

namespace {

// Every entry table a reader walks: records, prefixes, list elements and
// byte-packed variants with their records.
void Tables(const Codec& c, std::vector<std::span<const Field>>& fields, std::vector<PackedList>& parts) {
    if (c.record) fields.push_back(c.record->fields);
    if (c.prefix) fields.push_back(c.prefix->record.fields);
    if (c.list) fields.push_back(c.list->element->fields);
    if (c.packed) {
        for (const PackedList& list : c.packed->variants) {
            parts.push_back(list);
            for (const PackedPart& p : list) {
                if (p.element) fields.push_back(p.element->fields);
            }
        }
    }
}

template <class Entry>
void ExpectOneMemberPerKey(std::span<const Entry> table, const std::string& where) {
    for (size_t i = 0; i < table.size(); ++i) {
        bool twin = false;
        for (size_t j = 0; j < table.size(); ++j) {
            if (i == j || !SameKey(table[i].key, table[j].key)) continue;
            EXPECT_TRUE(IsCopy(table[i]) || IsCopy(table[j])) << where << ": two entries read " << table[i].key;
            twin |= !IsCopy(table[j]);
        }
        if (IsCopy(table[i])) {
            EXPECT_TRUE(twin) << where << ": the copy " << table[i].key << " copies no entry";
        }
    }
}

}  // namespace

// One walk gives each entry the first member of its key only when no two
// entries but a copy and its original share a key.
TEST(Members, EveryTableHasOneEntryPerKeyButItsCopies) {
    for (const describe::Cell& cell : describe::Cells()) {
        if (cell.side != describe::Side::Read) continue;
        std::vector<std::span<const Field>> fields;
        std::vector<PackedList> parts;
        Tables(*cell.codec, fields, parts);
        const std::string where = std::to_string(cell.cmd) + " " + describe::TypeName(cell.type);
        for (const auto& table : fields) ExpectOneMemberPerKey(table, where);
        for (const auto& table : parts) ExpectOneMemberPerKey(table, where);
    }
}

// Counting from both ends gives the count of one walk from the front, for
// odd and even counts, containers made by the parser and by cJSON's API,
// and a first element that does not link back to the last (as older cJSON
// left it), which is walked from the front.
TEST(Members, CountItemsCountsEveryElementOnce) {
    for (size_t n = 0; n <= 7; ++n) {
        std::string text = "[";
        for (size_t i = 0; i < n; ++i) text += (i ? ",{\"a\":" : "{\"a\":") + std::to_string(i) + "}";
        Json parsed(text + "]");
        ASSERT_NE(parsed.item, nullptr);
        cJSON* built = cJSON_CreateObject();
        for (size_t i = 0; i < n; ++i) cJSON_AddItemToObject(built, "k", cJSON_CreateNumber(double(i)));
        for (cJSON* list : {parsed.item, built}) {
            EXPECT_EQ(CountItems(list), n);
            if (!list->child) continue;
            cJSON* last = list->child->prev;
            list->child->prev = nullptr;
            EXPECT_EQ(CountItems(list), n);
            list->child->prev = last;
        }
        cJSON_Delete(built);
    }
    EXPECT_EQ(CountItems(nullptr), 0u);
}
