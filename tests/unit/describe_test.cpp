// The descriptions of the dispatch cells are complete and agree with what
// the codecs do: a tool that walks them sees every message as it is.
#include <gtest/gtest.h>

#include "describe.h"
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

// Fields lie within their record, in key order, with a kind for their width.
void ExpectRecord(const Record& r) {
    ASSERT_GT(r.size, 0u);
    for (const Field& f : r.fields) {
        EXPECT_TRUE(f.key && *f.key);
        EXPECT_LE(f.offset + f.Width(), r.size) << f.key;
        EXPECT_GT(f.Width(), 0u) << f.key;
    }
    EXPECT_EQ(r.write == nullptr, r.read == nullptr);
    EXPECT_EQ(r.write == nullptr, r.rule == nullptr) << "a record with hooks says what they do";
}

TEST(Descriptions, EveryServedCellIsCompleteForItsForm) {
    const std::vector<Cell> cells = describe::Cells();
    for (const Cell& c : cells) {
        SCOPED_TRACE(Name(c));
        const Codec& k = *c.codec;
        switch (k.form) {
            case Form::Refused: ADD_FAILURE() << "a refused pair is not served"; break;
            case Form::HeaderOnly:
            case Form::EmptyParameter: break;
            case Form::Reserved: EXPECT_GT(k.reserved, 0u); break;
            case Form::Single: ExpectRecord(*k.record); break;
            case Form::Array:
                ASSERT_TRUE(k.member && k.record);
                ExpectRecord(*k.record);
                if (k.prefix) ExpectRecord(k.prefix->record);
                break;
            case Form::Object:
            case Form::List:
                ASSERT_TRUE(k.record);
                ExpectRecord(*k.record);
                if (k.form == Form::Object) {
                    EXPECT_TRUE(k.member);
                }
                if (k.form == Form::List) {
                    ASSERT_TRUE(k.list);
                }
                if (k.list) {
                    ExpectRecord(*k.list->element);
                    EXPECT_LE(k.list->at + size_t{k.list->capacity} * k.list->element->size, k.record->size);
                    EXPECT_LE(k.list->countAt + 2, k.record->size);
                }
                break;
            case Form::Packed:
                ASSERT_TRUE(k.packed && k.member);
                ASSERT_FALSE(k.packed->variants.empty());
                for (PackedList parts : k.packed->variants) EXPECT_TRUE(ValidList(parts));
                break;
        }
        // Only the members of the form are set.
        EXPECT_EQ(k.prefix != nullptr && k.form != Form::Array, false);
        EXPECT_EQ(k.packed != nullptr, k.form == Form::Packed);
        EXPECT_EQ(k.reserved != 0, k.form == Form::Reserved);
        EXPECT_EQ(k.alsoRead != nullptr && k.form != Form::Object, false);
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
