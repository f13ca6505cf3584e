// The descriptions of the dispatch cells are complete and agree with what
// the codecs do: a tool that walks them sees every message as it is.
#include "describe.h"

#include <gtest/gtest.h>

#include "support.h"

namespace {

using namespace velmora;
using describe::Cell;
using describe::Side;

std::string Name(const Cell& c) {
    char s[64];
    snprintf(s, sizeof s, "%04X %s %s", unsigned(c.cmd), describe::TypeName(c.type), describe::SideName(c.side));
    return s;
}

// A codec's description is checked when it is compiled (its factory); what
// the compiler cannot see is which cell the dispatch gives it: every served
// cell has a form with a routine on its side.
TEST(Descriptions, EveryServedCellHasARoutineOnItsSide) {
    const std::vector<Cell> cells = describe::Cells();
    ASSERT_GT(cells.size(), 150u);
    for (const Cell& c : cells) {
        SCOPED_TRACE(Name(c));
        EXPECT_NE(c.codec->form, Form::Refused);
        EXPECT_TRUE(c.side == Side::Write ? Writes(*c.codec) : Reads(*c.codec));
    }
}

// The keys a reader takes are distinct within each object of its document
// (the linter takes the member after the last one found as the one a key
// names when it matches exactly).
void ExpectDistinctKeys(const describe::Node& node) {
    for (size_t i = 0; i < node.members.size(); ++i) {
        for (size_t j = 0; j < i; ++j) EXPECT_STRNE(node.members[i].key, node.members[j].key);
        ExpectDistinctKeys(node.members[i]);
    }
}

TEST(Descriptions, TheKeysOfEachObjectAReaderTakesAreDistinct) {
    for (const Cell& c : describe::Cells()) {
        if (c.side != Side::Read) continue;
        SCOPED_TRACE(Name(c));
        ExpectDistinctKeys(describe::DocumentNode(*c.codec));
    }
}

// What the descriptions say a block holds is where the reader put it: every
// slot of an example's decoded block lies within it, and every byte a reader
// delivers beyond the header belongs to some slot or to reserved bytes.
TEST(Descriptions, BlockSlotsLieWithinTheBlockAndNameTheExampleValues) {
    for (const Cell& c : describe::Cells()) {
        if (c.side != Side::Read) continue;
        SCOPED_TRACE(Name(c));
        const vt::Read r = vt::ReadDoc(describe::ExampleDocument(c.cmd, c.type));
        ASSERT_EQ(r.status, StatusOk);
        std::vector<bool> covered(r.block.size(), false);
        for (const describe::Slot& s : describe::BlockSlots(*c.codec, r.block.data(), r.block.size())) {
            ASSERT_LE(s.offset + s.width, r.block.size()) << s.path;
            for (uint32_t i = 0; i < s.width; ++i) covered[s.offset + i] = true;
            EXPECT_FALSE(describe::FormatSlot(s, r.block.data()).empty());
        }
        for (size_t i = 0; i < r.block.size(); ++i) {
            if (!covered[i]) {
                EXPECT_EQ(r.block[i], 0) << "byte " << i << " holds a value no slot names";
            }
        }
    }
}

// An example written, read and written again prints the same text.
TEST(Descriptions, ExamplesRoundTrip) {
    for (const Cell& c : describe::Cells()) {
        if (c.side != Side::Write || !describe::Find(c.cmd, c.type, Side::Read)) continue;
        SCOPED_TRACE(Name(c));
        const std::string doc = describe::ExampleDocument(c.cmd, c.type);
        const vt::Read r = vt::ReadDoc(doc);
        ASSERT_EQ(r.status, StatusOk);
        MessageHeader h;
        memcpy(&h, r.block.data(), sizeof h);
        EXPECT_EQ(vt::Write(h, r.Params()).text, doc);
    }
}

}  // namespace

namespace {

// The slots of the block the reader makes of `parameter`, past the header.
std::vector<describe::Slot> ParameterSlots(int32_t cmd, int32_t type, const std::string& parameter,
                                           vt::Read* read = nullptr) {
    const vt::Read r = vt::ReadDoc(vt::Doc(cmd, type, parameter));
    EXPECT_EQ(r.status, StatusOk);
    const Codec* codec = describe::Find(cmd, type, Side::Read);
    EXPECT_NE(codec, nullptr);
    std::vector<describe::Slot> slots;
    if (!codec) return slots;
    for (describe::Slot& s : describe::BlockSlots(*codec, r.block.data(), r.block.size())) {
        if (s.path.rfind("Header.", 0) != 0) slots.push_back(std::move(s));
    }
    if (read) *read = r;
    return slots;
}

std::string Paths(const std::vector<describe::Slot>& slots) {
    std::string out;
    for (const describe::Slot& s : slots) out += s.path + "@" + std::to_string(s.offset) + " ";
    return out;
}

}  // namespace

// The paths and offsets the tools print for each form: keys of "Parameter",
// member objects, array and list entries, copies, packed parts and reserved
// bytes.
TEST(Descriptions, TheBlockWalkNamesEachSlotByItsPathAndOffset) {
    const struct {
        int32_t cmd, type;
        const char* parameter;
        const char* paths;
        // clang-format off
    } cases[] = {
        {0xA00E, 1, R"({"Count":1,"FindFileRes":[{"Type":258}]})",
         "Parameter.Count@96 Parameter.PacketCnt@98 Parameter.PacketNo@100 Parameter.PacketFlag@102 "
         "Parameter.FindFileRes[0].Channel@104 Parameter.FindFileRes[0].Type@120 "
         "Parameter.FindFileRes[0].StartTime@108 Parameter.FindFileRes[0].StopTime@112 "
         "Parameter.FindFileRes[0].Size@116 Parameter.FindFileRes[0].Type (copy)@106 "},
        {0x1015, 1, R"({"QueryCuriseRes":{"CurisePointNum":1,"CurisePointInfo":[{"PresetNo":3}]}})",
         "Parameter.QueryCuriseRes.ResultCode@96 Parameter.QueryCuriseRes.Channel@100 "
         "Parameter.QueryCuriseRes.CuriseCmd@102 Parameter.QueryCuriseRes.CuriseRoute@104 "
         "Parameter.QueryCuriseRes.CurisePointNum@106 Parameter.QueryCuriseRes.CurisePointInfo[0].PresetNo@108 "
         "Parameter.QueryCuriseRes.CurisePointInfo[0].PresetSpeed@109 "
         "Parameter.QueryCuriseRes.CurisePointInfo[0].PresetDwell@110 "},
        {0xA019, 0, R"({"TranControlReq":{"Opt":1,"UrlSize":3,"UrlData":"a/b","DataSize":2,"BinaryData":"AAE="}})",
         "Parameter.TranControlReq.Opt@96 Parameter.TranControlReq.UrlSize@100 Parameter.TranControlReq.UrlData@104 "
         "Parameter.TranControlReq.DataSize@107 Parameter.TranControlReq.BinaryData@111 "},
        {0x8014, 0, "{}", "(reserved)@96 "},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.parameter);
        EXPECT_EQ(Paths(ParameterSlots(c.cmd, c.type, c.parameter)), c.paths);
    }
}

// Lists longer than their record holds: the walk names the entries the block
// holds and no more, and the count the reader stored.
TEST(Descriptions, TheBlockWalkStopsAtTheCapacityOfLongLists) {
    std::string points, params;
    for (int i = 0; i < 300; ++i)
        points += std::string(i ? "," : "") + "{\"PresetNo\":" + std::to_string(i % 256) + "}";
    for (int i = 0; i < 256; ++i) params += std::string(i ? "," : "") + "{\"Channel\":" + std::to_string(i) + "}";
    const struct {
        int32_t cmd, type;
        std::string parameter;
        size_t entries;
        const char* last;
        // clang-format off
    } cases[] = {
        {0x1015, 1, "{\"QueryCuriseRes\":{\"CurisePointNum\":300,\"CurisePointInfo\":[" + points + "]}}", 256,
         "Parameter.QueryCuriseRes.CurisePointInfo[255].PresetDwell"},
        {0xA00A, 0, "{\"AlarmParam\":[" + params + "]}", 64, "Parameter.AlarmParam[63].StopTime"},
    };
    // clang-format on
    for (const auto& c : cases) {
        vt::Read r;
        const std::vector<describe::Slot> slots = ParameterSlots(c.cmd, c.type, c.parameter, &r);
        ASSERT_FALSE(slots.empty());
        EXPECT_EQ(slots.back().path, c.last);
        size_t firstFields = 0;
        for (const describe::Slot& s : slots) {
            ASSERT_LE(s.offset + s.width, r.block.size()) << s.path;
            firstFields += s.path.find("[0].") != std::string::npos;
        }
        size_t entryFields = 0;
        for (const describe::Slot& s : slots) entryFields += s.path.find('[') != std::string::npos;
        EXPECT_EQ(entryFields, c.entries * firstFields) << c.cmd;
    }
    // The alarm list's count is the element count modulo 65536, shown as read.
    const std::vector<describe::Slot> alarm = ParameterSlots(0xA00A, 0, "{\"AlarmParam\":[" + params + "]}");
    vt::Read r = vt::ReadDoc(vt::Doc(0xA00A, 0, "{\"AlarmParam\":[" + params + "]}"));
    ASSERT_EQ(alarm.front().path, "Parameter.AlarmParamCount");
    EXPECT_EQ(describe::FormatSlot(alarm.front(), r.block.data()), "256");
}
