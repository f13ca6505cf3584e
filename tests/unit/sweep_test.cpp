// Every served cell of the dispatch, on each side, with each allocation of the
// call failing in turn: the outcome is one the outcome table allows, a success
// is the complete result and nothing stays allocated. The cells come from the
// dispatch itself, so a cell added later is swept too.
#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>
#include <set>

#include "describe.h"
#include "support.h"

namespace {

using velmora::describe::Cell;
using velmora::describe::Side;

std::string Name(const Cell& c) {
    char s[64];
    snprintf(s, sizeof s, "%04X %s %s", unsigned(c.cmd), velmora::describe::TypeName(c.type),
             velmora::describe::SideName(c.side));
    return s;
}

TEST(Sweep, EveryServedCellUnderEveryAllocationFailure) {
    const std::vector<Cell> cells = velmora::describe::Cells();
    ASSERT_GT(cells.size(), 150u);
    for (const Cell& c : cells) {
        SCOPED_TRACE(Name(c));
        const MessageHeader h = velmora::describe::ExampleHeader(c.cmd, c.type);
        const std::string doc = velmora::describe::ExampleDocument(c.cmd, c.type);
        ASSERT_FALSE(doc.empty());
        if (c.side == Side::Write) {
            const bool nullsText = c.codec->packed && c.codec->packed->clearsOutputs;
            vt::WriteUnderFailures(h, velmora::describe::ExampleParams(*c.codec), doc, nullsText);
        } else {
            const vt::Read complete = vt::ReadDoc(doc);
            ASSERT_EQ(complete.status, StatusOk);
            vt::ReadUnderFailures(doc, complete.block);
        }
    }
}

// The examples the sweep runs on are realistic: every field set, so a field
// lost under a failure would show in the text.
TEST(Sweep, ExamplesSetEveryFieldTheyPrint) {
    for (const Cell& c : velmora::describe::Cells()) {
        if (c.side != Side::Write) continue;
        const std::string text = velmora::describe::ExampleDocument(c.cmd, c.type);
        SCOPED_TRACE(Name(c) + " " + text);
        const size_t at = text.find("\"Parameter\"");
        std::string doc = at == std::string::npos ? std::string() : text.substr(at);
        if (const velmora::PackedLayout* packed = c.codec->packed; packed && packed->select >= 0) {
            // The field that selects a variant is 0 for the first, fullest one.
            const std::string selector = std::string("\"") + packed->variants[0][size_t(packed->select)].key + "\":0";
            doc.erase(doc.find(selector), selector.size());
        }
        EXPECT_EQ(doc.find(":0,"), std::string::npos);
        EXPECT_EQ(doc.find(":0}"), std::string::npos);
        EXPECT_EQ(doc.find("\"\""), std::string::npos);
        EXPECT_EQ(doc.find("[]"), std::string::npos);
    }
}

// The element a record of zero bytes prints: every key of its table that
// the writer prints, in table order, each zero ("" for a text, zeros for an
// array).
std::string ZeroElement(const velmora::Record& record) {
    std::string out = "{";
    for (const velmora::Field& f : record.fields) {
        if (f.readOnly) continue;
        if (out.size() > 1) out += ',';
        out += std::string("\"") + f.key + "\":";
        switch (f.kind) {
            case velmora::Kind::Text: out += "\"\""; break;
            case velmora::Kind::I32Array:
            case velmora::Kind::U32Array:
            case velmora::Kind::Bytes:
                out += '[';
                for (uint32_t i = 0; i < f.count; ++i) out += i ? ",0" : "0";
                out += ']';
                break;
            case velmora::Kind::U8:
            case velmora::Kind::U16:
            case velmora::Kind::U32:
            case velmora::Kind::I32: out += '0'; break;
        }
    }
    return out + "}";
}

// Every array cell prints the whole records its bytes hold after the
// prefix, under its member and after the prefix keys; a prefix that must
// carry a record refuses fewer bytes (StatusFailed, the length 0, the text
// untouched). Zero bytes print records of zeros. The byte counts are the
// edges of the prefix and of the first three records.
TEST(Sweep, EveryArrayCellPrintsTheWholeRecordsItsBytesHold) {
    size_t swept = 0;
    for (const Cell& c : velmora::describe::Cells()) {
        if (c.side != Side::Write || c.codec->form != velmora::Form::Array) continue;
        ++swept;
        const velmora::Codec& codec = *c.codec;
        const size_t skip = codec.prefix ? codec.prefix->record.size : 0;
        const size_t size = codec.record->size;
        const std::set<size_t> counts = {0,
                                         1,
                                         skip ? skip - 1 : 0,
                                         skip,
                                         skip + 1,
                                         skip + size - 1,
                                         skip + size,
                                         skip + 2 * size - 1,
                                         skip + 2 * size,
                                         skip + 3 * size + size / 2};
        const MessageHeader h = vt::Header(c.cmd, c.type);
        for (const size_t bytes : counts) {
            for (const uint8_t fill : {uint8_t{0}, uint8_t{1}}) {
                SCOPED_TRACE(Name(c) + " with " + std::to_string(bytes) + " bytes of " + std::to_string(fill));
                const vt::Bytes params(bytes, fill);
                vt::Exact in(params.data(), params.size(), /*odd=*/fill == 1);
                static char sentinel[] = "untouched";
                char* text = sentinel;
                int32_t len = -7;
                const int32_t status = Serialize(&h, bytes ? in.get() : nullptr, int32_t(bytes), &text, &len);
                if (bytes == 0) {  // no parameter bytes: the header alone, whatever the form
                    ASSERT_EQ(status, StatusOk);
                    EXPECT_EQ(std::string(text), "{\"Header\":" + vt::HeaderJson(c.cmd, c.type) + "}");
                    FreeMemory(text);
                    continue;
                }
                if (codec.prefix && codec.prefix->needsRecord && bytes < skip + size) {
                    EXPECT_EQ(status, StatusFailed);
                    EXPECT_EQ(len, 0);
                    EXPECT_EQ(text, sentinel);
                    continue;
                }
                ASSERT_EQ(status, StatusOk);
                const velmora::Tree root{cJSON_Parse(text)};
                FreeMemory(text);
                const cJSON* param = cJSON_GetObjectItemCaseSensitive(root.get(), "Parameter");
                const cJSON* array = cJSON_GetObjectItemCaseSensitive(param, codec.member);
                ASSERT_TRUE(cJSON_IsArray(array));
                const size_t records = bytes > skip ? (bytes - skip) / size : 0;
                EXPECT_EQ(size_t(cJSON_GetArraySize(array)), records);
                // The prefix keys, and nothing else, stand ahead of the array.
                size_t ahead = 0;
                for (const cJSON* m = param->child; m && m != array; m = m->next) ++ahead;
                EXPECT_EQ(ahead, codec.prefix ? cJSON_GetArraySize(param) - 1 : 0);
                EXPECT_EQ(array->next, nullptr);
                if (codec.prefix) {
                    EXPECT_STREQ(param->child->string, codec.prefix->record.fields[0].key);
                }
                if (fill == 0 && !codec.record->write) {
                    const cJSON* element = nullptr;
                    cJSON_ArrayForEach(element, array) {
                        char* printed = cJSON_PrintUnformatted(element);
                        EXPECT_EQ(std::string(printed), ZeroElement(*codec.record));
                        cJSON_free(printed);
                    }
                }
            }
        }
    }
    EXPECT_GT(swept, 40u);
}

// The notifications the protocol has, on each side: every other command's
// notification is refused both ways (StatusUnsupported with the protocol's
// Version), whatever its family; a served one converts its example.
TEST(Sweep, NotificationsAreServedExactlyWhereTheProtocolHasThem) {
    const struct {
        int32_t cmd;
        bool read;  // also read, not only written
        // clang-format off
    } served[] = {
        {0x1000, true}, {0x1001, true}, {0x100D, true}, {0x8001, true}, {0x8004, true}, {0x8005, true},
        {0x8009, true}, {0x800A, true}, {0x800D, true}, {0x8011, true}, {0x8015, true}, {0x8016, true},
        {0xA001, true}, {0xA00D, true}, {0xA014, false}, {0xA015, false}, {0xA018, true},
    };
    // clang-format on
    size_t refused = 0;
    for (const velmora::Route& route : velmora::Routes()) {
        const auto* listed =
            std::find_if(std::begin(served), std::end(served), [&](const auto& s) { return s.cmd == route.cmd; });
        const bool writes = listed != std::end(served), reads = writes && listed->read;
        SCOPED_TRACE(std::to_string(route.cmd));
        EXPECT_EQ(velmora::describe::Find(route.cmd, 2, Side::Write) != nullptr, writes);
        EXPECT_EQ(velmora::describe::Find(route.cmd, 2, Side::Read) != nullptr, reads);
        const vt::Written w = vt::Write(route.cmd, 2, vt::Bytes(240, 0));
        const vt::Read r = vt::ReadDoc(vt::Doc(route.cmd, 2, "{}"));
        EXPECT_EQ(w.status, writes ? StatusOk : StatusUnsupported);
        EXPECT_EQ(r.status, reads ? StatusOk : StatusUnsupported);
        refused += !writes;
    }
    EXPECT_GT(refused, 50u);
}

}  // namespace
