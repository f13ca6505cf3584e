// The C++ interface at its edges: results and texts without a value, one
// record of a pair of many, a prefix alone, the builders' refusals, views
// and printed lists that stop at the bytes they were given (run under ASan:
// the records and lists here lie in heap blocks of their exact size, so a
// view that reached further would read past them).
#include <algorithm>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "support.h"
#include "velmora.hpp"

namespace {

using velmora::Status;

// How many times `what` occurs in `text`.
size_t Occurrences(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}

TEST(Edges, ResultsAndTextsWithoutAValue) {
    const velmora::Result<int> bare(Status::Ok);
    const velmora::Result<int> withWhy(Status::Ok, velmora::Result<int>(Status::BadDocument).why());
    const velmora::Result<long> fromOk{velmora::Result<int>(5)};
    for (const Status s : {bare.status(), withWhy.status(), fromOk.status()}) EXPECT_EQ(s, Status::Failed);
    EXPECT_FALSE(bare.ok());
    EXPECT_EQ(bare.reason(), "a result was made of Status::Ok, which carries no value");
    EXPECT_EQ(withWhy.reason(), bare.reason());
    EXPECT_EQ(fromOk.reason(), bare.reason());

    const velmora::Text none = velmora::Text::adopt(nullptr, 12);
    EXPECT_EQ(none.size(), 0u);
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(none.view(), "");

    velmora::Text text = *velmora::serialize(vt::Header(0x1002, MessageRequest));
    const size_t size = text.size();
    ASSERT_GT(size, 0u);
    velmora::Text moved(std::move(text));
    EXPECT_EQ(moved.size(), size);
    EXPECT_EQ(text.size(), 0u);  // NOLINT(bugprone-use-after-move): what a moved-from Text holds
    EXPECT_EQ(text.view(), "");  // NOLINT(bugprone-use-after-move)
    velmora::Text assigned;
    assigned = std::move(moved);
    EXPECT_EQ(assigned.size(), size);
    EXPECT_EQ(moved.size(), 0u);  // NOLINT(bugprone-use-after-move)
    EXPECT_TRUE(moved.empty());   // NOLINT(bugprone-use-after-move)
}

// record<T>() is for a pair of one record: a pair of many is refused even
// when its block holds a single record, and so is a block of none.
TEST(Edges, RecordOfAPairOfManyOrOfNone) {
    const std::vector<RealPlayReq_1003> one(1);
    const auto block = velmora::deserialize(*velmora::serialize(vt::Header(0x1003, MessageRequest), one));
    ASSERT_TRUE(block.ok());
    ASSERT_EQ(block->records<RealPlayReq_1003>()->size(), 1u);
    const auto single = block->record<RealPlayReq_1003>();
    EXPECT_EQ(single.status(), Status::InvalidArgument);
    EXPECT_EQ(single.reason(), "0x1003 request block holds 1 RealPlayReq_1003 records, not exactly one");

    const auto bare = velmora::deserialize("{\"Header\":" + vt::HeaderJson(0x1002, MessageResponse) + "}");
    ASSERT_TRUE(bare.ok());
    EXPECT_EQ(bare->record<LoginRes_1002>().reason(),
              "0x1002 response block holds 0 LoginRes_1002 records, not exactly one");
}

// A prefix may stand alone (a search that found nothing): no records, the
// same text as the C call given the prefix's bytes alone.
TEST(Edges, PrefixWithoutRecords) {
    const MessageHeader h = vt::Header(0xA00E, MessageResponse);
    FindFileHead_A00E head{};
    head.PacketCnt = 1;
    head.PacketNo = 1;
    head.PacketFlag = 1;
    const auto text = velmora::serialize(h, head, std::vector<FindFileRes_A00E>{});
    ASSERT_TRUE(text.ok()) << text.reason();
    const vt::Written c = vt::Write(h, vt::Raw(head));
    ASSERT_EQ(c.status, StatusOk);
    EXPECT_EQ(text->str(), c.text);
    const auto block = velmora::deserialize(*text);
    ASSERT_TRUE(block.ok());
    EXPECT_EQ(block->prefix<FindFileHead_A00E>()->front().PacketFlag, 1);
    EXPECT_TRUE(block->records<FindFileRes_A00E>()->empty());
}

// The builders say the first thing they refused, naming the part.
TEST(Edges, BuilderRefusalsNameThePart) {
    using Route = velmora::packed::CurisePTZReq_1014;
    const MessageHeader h = vt::Header(0x1014, MessageRequest);
    const std::vector<CurisePoint> points(2);
    velmora::PackedBuilder<Route> pointsOnAPreset, presetOnARoute, wide;
    pointsOnAPreset.set(Route::CuriseCmd, 4).set(Route::CurisePointInfo, points);
    presetOnARoute.set(Route::CuriseCmd, 0).set(Route::PresetNo, 1);
    wide.set(Route::Channel, 65536);
    const struct {
        const velmora::PackedBuilder<Route>& builder;
        const char* reason;
    } kCases[] = {
        {pointsOnAPreset, "the builder's CurisePointInfo is not part of the variant chosen (0x1014 request)"},
        {presetOnARoute, "the builder's PresetNo is not part of the variant chosen (0x1014 request)"},
        {wide, "the builder's Channel does not fit its field (0x1014 request)"},
    };
    for (const auto& c : kCases) {
        const auto text = velmora::serialize(h, c.builder);
        EXPECT_EQ(text.status(), Status::InvalidArgument) << c.reason;
        EXPECT_EQ(text.reason(), c.reason);
        EXPECT_EQ(c.builder.size(), 0u) << c.reason;
    }

    const auto header =
        velmora::header(0x1003, MessageRequest).name(std::string(40, 'n')).pwd(std::string_view("a\0b", 3)).build();
    EXPECT_EQ(header.reason(), "a Name of 40 bytes, longer than the 31 its field reads back");
    const auto later = velmora::header(0x1003, MessageRequest).pwd(std::string_view("a\0b", 3)).name("x").build();
    EXPECT_EQ(later.reason(), "the Pwd holds a NUL at offset 1 (the C call would read only up to it)");
}

// A packed view over exactly the bytes given: a count or length beyond them
// gives what the bytes hold, and every element of the view is read.
TEST(Edges, PackedViewsStopAtTheBytesGiven) {
    using Route = velmora::packed::CurisePTZReq_1014;
    const std::vector<CurisePoint> points{{1, 2, 300}, {4, 5, 600}};
    velmora::PackedBuilder<Route> route;
    route.set(Route::Channel, 1).set(Route::CuriseCmd, 0).set(Route::CurisePointInfo, points);
    std::vector<unsigned char> bytes = route.bytes();
    ASSERT_EQ(bytes.size(), 8 + sizeof(CurisePoint) * points.size());
    for (const uint16_t count : {uint16_t{3}, uint16_t{256}, uint16_t{65535}}) {
        bytes[6] = uint8_t(count);
        bytes[7] = uint8_t(count >> 8);
        const auto exact = std::make_unique<unsigned char[]>(bytes.size());
        std::memcpy(exact.get(), bytes.data(), bytes.size());
        const velmora::PackedView<Route> view(velmora::Span<unsigned char>(exact.get(), bytes.size()));
        EXPECT_EQ(view.get(Route::CurisePointNum), count);
        unsigned dwell = 0;
        for (const CurisePoint& p : view.get(Route::CurisePointInfo)) dwell += p.PresetDwell;
        EXPECT_EQ(dwell, 900u) << count;
        EXPECT_EQ(view.get(Route::CurisePointInfo).size(), points.size()) << count;
    }

    // A URL whose length says 50 where the bytes end after 3 of them.
    using Url = velmora::packed::TranControlReq_A019;
    velmora::PackedBuilder<Url> url;
    url.set(Url::Opt, 1).set(Url::UrlData, "a/b");
    std::vector<unsigned char> cut = url.bytes();
    ASSERT_EQ(cut.size(), 4 + 4 + 3 + 4u);
    cut[4] = 50;
    cut.resize(4 + 4 + 3);
    const auto exact = std::make_unique<unsigned char[]>(cut.size());
    std::memcpy(exact.get(), cut.data(), cut.size());
    const velmora::PackedView<Url> view(velmora::Span<unsigned char>(exact.get(), cut.size()));
    EXPECT_EQ(view.get(Url::UrlSize), 50u);
    EXPECT_EQ(std::string(view.get(Url::UrlData)), "a/b");
    EXPECT_FALSE(view.has(Url::BinaryData));
}

// Printed records: a counted list shows its count once and as many entries
// as it counts, never more than its capacity; texts escape '"', '\\' and
// controls as JSON does.
TEST(Edges, PrintedListsAndTexts) {
    struct Case {
        const char* what;
        std::function<std::string(uint16_t)> printed;
        const char* count;  // the count member, "Key=" as printed
        const char* entry;  // a key each entry prints once
        size_t capacity;
    };
    const Case cases[] = {
        {"QueryCuriseRes_1015",
         [](uint16_t n) {
             const auto r = std::make_unique<QueryCuriseRes_1015>();
             r->CurisePointNum = n;
             return velmora::to_string(*r);
         },
         "CurisePointNum=", "PresetDwell=", 256},
        {"ReplayReq_A007",
         [](uint16_t n) {
             const auto r = std::make_unique<ReplayReq_A007>();
             r->InfoCount = n;
             return velmora::to_string(*r);
         },
         "InfoCount=", "StreamType=", 36},
        {"AlarmParamList_A00A",
         [](uint16_t n) {
             const auto r = std::make_unique<AlarmParamList_A00A>();
             r->AlarmParamCount = n;
             return velmora::to_string(*r);
         },
         "AlarmParamCount=", "AlarmType=", AlarmParamMax},
    };
    for (const Case& c : cases) {
        for (const uint16_t n :
             {uint16_t{0}, uint16_t{2}, uint16_t(c.capacity), uint16_t(c.capacity + 1), uint16_t{65535}}) {
            const std::string text = c.printed(n);
            EXPECT_EQ(Occurrences(text, c.count), 1u) << c.what << ": " << text.substr(0, 200);
            EXPECT_NE(text.find(std::string(c.count) + std::to_string(n) + " "), std::string::npos)
                << c.what << ": " << text.substr(0, 200);
            EXPECT_EQ(Occurrences(text, c.entry), std::min<size_t>(n, c.capacity)) << c.what << " counting " << n;
        }
    }

    LoginRes_1002 login{};
    std::strcpy(login.UserName, "a\\b\"c\x01");
    EXPECT_NE(velmora::to_string(login).find("UserName=\"a\\\\b\\\"c\\u0001\""), std::string::npos)
        << velmora::to_string(login);
}

}  // namespace
