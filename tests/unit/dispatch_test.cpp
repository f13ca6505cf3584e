// The dispatch's verdict on one message, in the order of its checks, and the
// form routines for a side a form does not have.
#include "frame/dispatch.h"

#include <gtest/gtest.h>

#include "frame/forms.h"
#include "support.h"

using namespace velmora;

namespace {

ByteView View(const MessageHeader& h) { return ByteView{reinterpret_cast<const uint8_t*>(&h), sizeof h}; }

}  // namespace

// Each verdict names the first check that refused, answers with its status
// on each side, and has words of its own.
TEST(Dispatch, TheVerdictNamesTheFirstCheckThatRefused) {
    const struct {
        MessageHeader header;
        Side side;
        Verdict verdict;
        int32_t status;
        // clang-format off
    } cases[] = {
        {vt::Header(0x1003, 0), Side::Write, Verdict::Served, StatusOk},
        {vt::Header(0x1003, 3), Side::Write, Verdict::BadType, StatusFailed},
        {vt::Header(0x1003, -1, 1, 7), Side::Read, Verdict::BadType, StatusUnsupported},
        {vt::Header(0x1018, 0, 1, 7), Side::Write, Verdict::NoCommand, StatusUnsupported},
        {vt::Header(0x100D, 0, 1, 7), Side::Read, Verdict::NotListed, StatusUnsupported},
        {vt::Header(0x1006, 0, 1, 7), Side::Write, Verdict::BadVersion, StatusBadVersion},
        {vt::Header(0x1006, 0), Side::Read, Verdict::Refused, StatusUnsupported},
        {vt::Header(0x8000, 0), Side::Write, Verdict::Served, StatusOk},
        {vt::Header(0xA001, 2), Side::Read, Verdict::Served, StatusOk},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.header.Cmd << " type " << c.header.Type);
        const Decision d = Decide(View(c.header), c.side);
        EXPECT_EQ(d.verdict, c.verdict);
        EXPECT_EQ(StatusOf(d.verdict, c.side), c.status);
        EXPECT_EQ(d.codec != nullptr,
                  c.verdict == Verdict::Served || c.verdict == Verdict::BadVersion || c.verdict == Verdict::Refused);
    }
    const Verdict all[] = {Verdict::Served,    Verdict::BadType,    Verdict::NoCommand,
                           Verdict::NotListed, Verdict::BadVersion, Verdict::Refused};
    for (Verdict a : all) {
        for (Verdict b : all) {
            if (a != b) {
                EXPECT_STRNE(VerdictText(a), VerdictText(b));
            }
        }
    }
}

// A form without a routine on one side refuses there, whoever calls it.
TEST(Dispatch, AFormWithoutARoutineOnASideRefusesThere) {
    const MessageHeader h = vt::Header(0x1003, 0);
    char* text = nullptr;
    int32_t len = -1;
    const WriteCall write{View(h), ByteView{}, &text, &len};
    void* block = nullptr;
    int32_t size = -1;
    const uint8_t image[kHeaderSize] = {};
    const ReadCall read{nullptr, image, &block, &size};
    EXPECT_EQ(Write(kUnsupported, write), StatusUnsupported);
    EXPECT_EQ(Write(kReserved32, write), StatusUnsupported);
    EXPECT_EQ(Read(kUnsupported, read), StatusUnsupported);
    EXPECT_EQ(Read(kEmptyParameter, read), StatusUnsupported);
    EXPECT_EQ(text, nullptr);
    EXPECT_EQ(block, nullptr);
    EXPECT_EQ(len, -1);
    EXPECT_EQ(size, -1);
}

// Which forms have a routine on each side, as the dispatch asks at run time.
TEST(Dispatch, EachFormHasTheRoutinesOfItsSides) {
    const struct {
        Form form;
        bool writes, reads;
        // clang-format off
    } forms[] = {
        {Form::Refused, false, false}, {Form::HeaderOnly, true, true}, {Form::EmptyParameter, true, false},
        {Form::Reserved, false, true}, {Form::Single, true, true},     {Form::Array, true, true},
        {Form::Object, true, true},    {Form::List, true, true},       {Form::Packed, true, true},
    };
    // clang-format on
    for (const auto& f : forms) {
        volatile Form form = f.form;  // asked at run time, as the dispatch does
        EXPECT_EQ(Writes(form), f.writes) << int(f.form);
        EXPECT_EQ(Reads(form), f.reads) << int(f.form);
    }
}
