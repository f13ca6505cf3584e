// Every served cell of the dispatch, on each side, with each allocation of the
// call failing in turn: the outcome is one the outcome table allows, a success
// is the complete result and nothing stays allocated. The cells come from the
// dispatch itself, so a cell added later is swept too.
#include <gtest/gtest.h>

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

}  // namespace
