// The C++ interface against the C calls: every served pair's example read
// through the typed views and written back through the typed serialize,
// byte for byte what the C functions give; the wrong types refused; every
// result released exactly once.
#include <array>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

#include "describe.h"
#include "rebuild.h"
#include "support.h"
#include "velmora.hpp"
#include "velmora/catalogue.hpp"

namespace {

using velmora::Status;
using velmora::messages::TypeList;
namespace describe = velmora::describe;

// Used as the SCOPED_TRACE label in the loops below, so a failure deep in a helper still tells
// which command and message type it belongs to.
std::string Name(int32_t cmd, int32_t type) { return describe::Hex(cmd) + " " + describe::TypeName(type); }

// The C calls, for comparison.
struct CText {
    // Holds until CSerialize stores the call's return code. The text stays empty when that code is
    // not StatusOk, so a reader must look at the status first.
    int32_t status = -1;
    std::string text;
};
// Wraps the raw call so that callers own nothing: the text is copied out and freed here. Null
// params with size 0 are passed on as they are, which is how the header-only document is
// requested.
CText CSerialize(const MessageHeader& h, const void* params, size_t size) {
    CText out;
    char* text = nullptr;
    int32_t len = 0;
    out.status = Serialize(&h, params, int32_t(size), &text, &len);
    if (out.status == StatusOk) {
        // The reported length counts the closing NUL, so the string takes one less: a length of 3
        // stands for a text of two characters. AlarmRequestSerialize, compared at the end of this
        // file, is taken at its full length instead.
        out.text.assign(text, size_t(len - 1));
        FreeMemory(text);
    }
    return out;
}
// Returns a copy of the block, so comparisons need no cleanup. A gtest ASSERT cannot be used in a
// function that returns a value, hence EXPECT; the null pointer and zero size give an empty result
// if a failing call leaves them untouched.
vt::Bytes CDeserialize(const std::string& doc) {
    void* block = nullptr;
    int32_t size = 0;
    // The length passed includes the NUL that c_str() guarantees, so a document of two characters
    // is passed as 3.
    EXPECT_EQ(Deserialize(doc.c_str(), int32_t(doc.size() + 1), &block, &size), StatusOk);
    const auto* p = static_cast<const uint8_t*>(block);
    vt::Bytes out(p, p + size);
    FreeMemory(block);
    return out;
}

// Reads a little-endian number by going from the highest byte down. Bytes 2C 01 with width 2 give
// 0x01, then 0x012C, which is 300. Width must be at most 4, or the upper bytes are shifted out;
// at() throws if the field runs past the block.
uint32_t Le(const vt::Bytes& b, size_t offset, size_t width) {
    uint32_t v = 0;
    for (size_t i = width; i-- > 0;) v = (v << 8) | b.at(offset + i);
    return v;
}

// The failed ASSERT returns from this helper alone, so the calling test goes on with its next pair
// or type.
void ExpectSame(const velmora::Result<velmora::Text>& typed, const CText& c) {
    ASSERT_EQ(int32_t(typed.status()), c.status);
    // When both calls fail there is no text on either side, and equal codes are the whole
    // agreement.
    if (typed.ok()) {
        EXPECT_EQ(typed->view(), c.text);
    }
}

// Tells whether codec.record may be dereferenced; the callers check this before reading its size.
// Packed codecs are left out because their data goes through the layout views.
bool HasRecord(const velmora::Codec& c) {
    using velmora::Form;
    return c.form == Form::Single || c.form == Form::Array || c.form == Form::Object || c.form == Form::List;
}

// Calls f.template operator()<T>() for every type of a list.
template <class... T, class F>
void ForEach(TypeList<T...>, F&& f) {
    (f.template operator()<T>(), ...);
}

// --- Reading ----------------------------------------------------------------------------

// A served reader's example: exactly the record type, the prefix type and the
// layout the codec describes give a view, at the codec's offsets; every
// other type is refused.
void ReadExample(const describe::Cell& cell) {
    const velmora::Codec& codec = *cell.codec;
    const std::string doc = describe::ExampleDocument(cell.cmd, cell.type);
    velmora::Result<velmora::Block> block = velmora::deserialize(doc);
    // Fatal, because everything below dereferences the block.
    ASSERT_TRUE(block.ok());
    const vt::Bytes c = CDeserialize(doc);
    // Byte equality is settled first, so later checks may take offsets and values from the C copy
    // and addresses from the typed block.
    ASSERT_EQ(vt::Bytes(block->bytes().begin(), block->bytes().end()), c);
    const unsigned char* base = block->bytes().data();
    // Zero for a pair without a prefix, which lets the same offset sums below serve both cases.
    const uint32_t prefix = codec.form == velmora::Form::Array && codec.prefix ? codec.prefix->record.size : 0;

    int records = 0;
    // Tries every record type against one block. A refusal is the normal outcome and must be
    // InvalidArgument; an acceptance is counted. The returns and ASSERTs leave just the lambda, so
    // the remaining types are still tried.
    ForEach(velmora::messages::RecordTypes{}, [&]<class T>() {
        const auto r = block->records<T>();
        if (!r.ok()) {
            EXPECT_EQ(r.status(), Status::InvalidArgument);
            return;
        }
        ++records;
        ASSERT_TRUE(HasRecord(codec));
        EXPECT_EQ(sizeof(T), codec.record->size);
        // Parameters start 96 bytes into the block, with the prefix in front of the records. An
        // 8-byte prefix, for example, puts the first record at 104. Comparing addresses also shows
        // that the view points into the block instead of at a copy.
        EXPECT_EQ(static_cast<const void*>(r->data()), base + 96 + prefix);
        EXPECT_EQ(r->size(), codec.form == velmora::Form::Array ? 2u : 1u);  // the examples' counts
        // Prefix and records must use up the block exactly. Two 20-byte records without a prefix,
        // for instance, need 96 + 40 = 136 bytes.
        EXPECT_EQ(96 + prefix + r->size() * sizeof(T), c.size());
    });
    // Exactly one type may match, so two record types of equal size cannot both be accepted for a
    // pair.
    EXPECT_EQ(records, HasRecord(codec) ? 1 : 0);

    int prefixes = 0;
    ForEach(velmora::messages::PrefixTypes{}, [&]<class P>() {
        const auto r = block->prefix<P>();
        if (!r.ok()) {
            EXPECT_EQ(r.status(), Status::InvalidArgument);
            return;
        }
        ++prefixes;
        // This also catches a prefix view granted to a pair that has none: prefix is then 0, and
        // no type has size 0.
        EXPECT_EQ(sizeof(P), prefix);
        ASSERT_EQ(r->size(), 1u);
        EXPECT_EQ(static_cast<const void*>(r->data()), base + 96);
    });
    EXPECT_EQ(prefixes, prefix ? 1 : 0);

    int layouts = 0;
    ForEach(velmora::messages::PackedLayouts{}, [&]<class L>() {
        // A layout is chosen by type alone, so the accepted one is checked against the codec's
        // form and member name before its fields are compared.
        const auto r = block->template packed<L>();
        if (!r.ok()) {
            EXPECT_EQ(r.status(), Status::InvalidArgument);
            return;
        }
        ++layouts;
        ASSERT_EQ(codec.form, velmora::Form::Packed);
        EXPECT_STREQ(L::member, codec.member);
        // Each field and data part where the block walk of the tools finds it.
        const std::string member = std::string("Parameter.") + codec.member + ".";
        int seen = 0;
        // The slots come from a separate walk over the codec, which makes them an independent
        // source for where each field lies and how wide it is.
        for (const describe::Slot& s : describe::BlockSlots(codec, base, c.size())) {
            // Slots outside the packed member, such as those of the header, are passed over. What
            // follows the member's path is the key: Parameter.X.UrlSize gives UrlSize for a member
            // X.
            if (s.path.compare(0, member.size(), member) != 0) continue;
            const std::string key = s.path.substr(member.size());
            if (key.find('[') != std::string::npos) continue;  // a records part's entries
            // The key's id is its position in L::names. An unknown name ends the search at
            // L::keys, where the ASSERT stops before the id is used. As the id is a uint8_t, that
            // end can be reached only while L::keys is at most 255.
            uint8_t id = 0;
            while (id < L::keys && key != L::names[id]) ++id;
            ASSERT_LT(id, L::keys) << key;
            ++seen;
            // The key's type selects what get returns. Numbers are compared by value, while texts
            // and bytes are compared by address and length, which pins them to their place in the
            // block.
            if (!s.data) {
                EXPECT_EQ(r->get(velmora::messages::NumberKey<L>{id}), Le(c, s.offset, s.width)) << key;
            } else if (s.kind == velmora::Kind::Text) {
                const std::string_view text = r->get(velmora::messages::TextKey<L>{id});
                EXPECT_EQ(static_cast<const void*>(text.data()), base + s.offset) << key;
                EXPECT_EQ(text.size(), s.width) << key;
            } else {
                const auto bytes = r->get(velmora::messages::BytesKey<L>{id});
                EXPECT_EQ(static_cast<const void*>(bytes.data()), base + s.offset) << key;
                EXPECT_EQ(bytes.size(), s.width) << key;
            }
        }
        // Without this, a path prefix that matched no slot would let the loop pass without
        // comparing anything.
        EXPECT_GT(seen, 0);
    });
    EXPECT_EQ(layouts, codec.form == velmora::Form::Packed ? 1 : 0);
}

// velmora::Message<Cmd, Type> says of each pair what the descriptions say:
// its forms on both sides, and types whose uses name the pair.
template <class Uses>
bool Names(const Uses& uses, int32_t cmd, int32_t type) {
    // A plain search that needs command and type to match in the same entry; finding them in two
    // different entries is not enough.
    for (const velmora::messages::Use& u : uses) {
        if (u.cmd == cmd && u.type == type) return true;
    }
    return false;
}

// The header's Form is the engine's, value for value; a side not served is Refused.
velmora::messages::Form FormOf(const velmora::Codec* c) {
    // The cast carries over the numeric value, so both enums must keep the same values in step. A
    // null codec, which Find gives for a side that is not served, becomes Refused.
    return static_cast<velmora::messages::Form>(c ? c->form : velmora::Form::Refused);
}

TEST(Typed, MessageDescriptionsAgreeWithTheCells) {
    size_t pairs = 0;
    ForEach(velmora::messages::Messages{}, [&]<class M>() {
        SCOPED_TRACE(Name(M::cmd, M::type));
        ++pairs;
        // Either pointer may be null when a pair is served on one side. The member name and record
        // size below come from the write side if there is one, otherwise from the read side, so at
        // least one must exist.
        const velmora::Codec* w = describe::Find(M::cmd, M::type, describe::Side::Write);
        const velmora::Codec* r = describe::Find(M::cmd, M::type, describe::Side::Read);
        EXPECT_EQ(M::write, FormOf(w));
        EXPECT_EQ(M::read, FormOf(r));
        EXPECT_STREQ(M::member, describe::MemberName(w ? *w : *r));
        // Void marks a part the message does not have. The test has to be if constexpr, since
        // sizeof and the lookup of uses would not compile for void.
        if constexpr (!std::is_void_v<typename M::Record>) {
            EXPECT_TRUE(Names(velmora::messages::RecordOf<typename M::Record>::uses, M::cmd, M::type));
            EXPECT_EQ(sizeof(typename M::Record), (w ? w : r)->record->size);
        }
        if constexpr (!std::is_void_v<typename M::Prefix>) {
            EXPECT_TRUE(Names(velmora::messages::PrefixOf<typename M::Prefix>::uses, M::cmd, M::type));
        }
        if constexpr (!std::is_void_v<typename M::Layout>) {
            EXPECT_TRUE(Names(M::Layout::uses, M::cmd, M::type));
        }
    });
    // Cells are listed per side, so a pair that is both read and written occurs twice there. The
    // set folds these together to match Messages, which is counted once per pair.
    std::set<std::pair<int32_t, int32_t>> served;
    for (const describe::Cell& c : describe::Cells()) served.insert({c.cmd, c.type});
    EXPECT_EQ(pairs, served.size());
}

TEST(Typed, EveryServedReaderExampleThroughTheViews) {
    for (const describe::Cell& cell : describe::Cells()) {
        // ReadExample needs a document that can be deserialized, so cells of the write side are
        // left to the tests that follow.
        if (cell.side != describe::Side::Read) continue;
        SCOPED_TRACE(Name(cell.cmd, cell.type));
        ReadExample(cell);
    }
}

// --- Writing back -------------------------------------------------------------------------

// Every example read back through the typed views and written with the
// typed serialize gives the C call's text on the same bytes.
TEST(Typed, EveryServedPairWrittenBackAsTheCCallWrites) {
    int written = 0;
    for (const describe::Cell& cell : describe::Cells()) {
        if (cell.side != describe::Side::Write) continue;
        const velmora::Codec* reader = describe::Find(cell.cmd, cell.type, describe::Side::Read);
        // The example has to be read before it can be written back. A pair without a reader is
        // skipped here, but if it has records it is still tried from raw parameters in
        // SerializeTakesOnlyThePairsRecordType.
        if (!reader) continue;
        SCOPED_TRACE(Name(cell.cmd, cell.type));
        const auto block = velmora::deserialize(describe::ExampleDocument(cell.cmd, cell.type));
        ASSERT_TRUE(block.ok());
        const MessageHeader& h = block->header();
        const auto params = block->parameters();
        // Both interfaces get the same header, and the C call gets the very bytes the typed views
        // look at, so a difference in text can only come from the typed path.
        const CText c = CSerialize(h, params.data(), params.size());
        ASSERT_EQ(c.status, StatusOk);
        bool typed = false;
        ForEach(velmora::messages::RecordTypes{}, [&]<class T>() {
            const auto records = block->records<T>();
            if (!records.ok()) return;
            typed = true;
            // The prefix types are tried first because serialize refuses the records of a prefixed
            // pair when they come without their prefix. The plain call is made only if no prefix
            // type was accepted.
            bool prefixed = false;
            ForEach(velmora::messages::PrefixTypes{}, [&]<class P>() {
                const auto prefix = block->prefix<P>();
                if (!prefix.ok()) return;
                prefixed = true;
                ExpectSame(velmora::serialize(h, (*prefix)[0], *records), c);
            });
            if (!prefixed) ExpectSame(velmora::serialize(h, *records), c);
        });
        ForEach(velmora::messages::PackedLayouts{}, [&]<class L>() {
            const auto view = block->template packed<L>();
            if (!view.ok()) return;
            typed = true;
            bool known = true;
            // Rebuild runs while the arguments are evaluated, so the flag is final by the time it
            // is checked on the next line.
            ExpectSame(velmora::serialize(h, vt::Rebuild(*view, &known)), c);
            EXPECT_TRUE(known) << "a records part the test does not know";
        });
        // A pair with records or a packed layout must have gone through a typed view. The
        // remaining forms have none and are written through the overload that takes raw bytes.
        if (HasRecord(*cell.codec) || cell.codec->form == velmora::Form::Packed) {
            EXPECT_TRUE(typed);
            written += typed;
        } else {
            ExpectSame(velmora::serialize(h, params.data(), params.size()), c);
        }
    }
    // Guards against a pass that skips nearly everything, for example because no reader is found.
    EXPECT_GT(written, 100);
}

// Records of the right type write exactly what the C call writes from their
// bytes; any other type is refused before the call, with a prefix or without.
TEST(Typed, SerializeTakesOnlyThePairsRecordType) {
    for (const describe::Cell& cell : describe::Cells()) {
        if (cell.side != describe::Side::Write || !HasRecord(*cell.codec)) continue;
        SCOPED_TRACE(Name(cell.cmd, cell.type));
        const velmora::Codec& codec = *cell.codec;
        const MessageHeader h = describe::ExampleHeader(cell.cmd, cell.type);
        // Starts from parameter bytes instead of a document, so pairs that can be written but not
        // read are covered too.
        const describe::Bytes example = describe::ExampleParams(codec);
        const uint32_t prefix = codec.form == velmora::Form::Array && codec.prefix ? codec.prefix->record.size : 0;
        const CText c = CSerialize(h, example.data(), example.size());
        int accepted = 0;
        ForEach(velmora::messages::RecordTypes{}, [&]<class T>() {
            // The division rounds down: 40 bytes seen as a 12-byte type make 3 records and leave 4
            // bytes over. The example must be at least as long as the prefix, or the unsigned
            // subtraction wraps.
            std::vector<T> records((example.size() - prefix) / sizeof(T));
            if (!records.empty()) memcpy(records.data(), example.data() + prefix, records.size() * sizeof(T));
            // Equal record size is not enough; prefix and records must also fill the example
            // without a remainder, as otherwise the bytes would differ from those given to the C
            // call.
            const bool right = sizeof(T) == codec.record->size && records.size() * sizeof(T) + prefix == example.size();
            if (!prefix) {
                const auto typed = velmora::serialize(h, records);
                // InvalidArgument counts as a refusal of the type only when the C call accepts the
                // same bytes.
                if (typed.status() == Status::InvalidArgument && c.status == StatusOk) return;
                EXPECT_TRUE(right);
                ++accepted;
                ExpectSame(typed, c);
                return;
            }
            // Even the right record type is refused here, because the pair's prefix is missing.
            EXPECT_EQ(velmora::serialize(h, records).status(), Status::InvalidArgument);
            ForEach(velmora::messages::PrefixTypes{}, [&]<class P>() {
                P head{};
                // Copies no more than both sides hold. If the type is larger than the example, the
                // rest of head stays zero.
                memcpy(&head, example.data(), std::min<size_t>(sizeof head, example.size()));
                const auto typed = velmora::serialize(h, head, records);
                if (typed.status() == Status::InvalidArgument) return;
                EXPECT_TRUE(right && sizeof(P) == prefix);
                ++accepted;
                ExpectSame(typed, c);
            });
        });
        // One record type, or one combination of prefix and record type, may succeed. This is what
        // shows that types of the same size are still told apart.
        EXPECT_EQ(accepted, 1);
    }
}

TEST(Typed, OneRecordPairsTakeOneRecordAndPackedPairsTheirLayout) {
    const MessageHeader login = vt::Header(0x1002, MessageResponse);
    // The type is right in both calls, so the differing results come from the record count alone:
    // one is accepted, two are refused.
    EXPECT_TRUE(velmora::serialize(login, std::array<LoginRes_1002, 1>{}).ok());
    EXPECT_EQ(velmora::serialize(login, std::array<LoginRes_1002, 2>{}).status(), Status::InvalidArgument);
    // No records: refused; the header-only document is serialize(header), as the C call without bytes.
    EXPECT_EQ(velmora::serialize(login, std::vector<LoginRes_1002>{}).status(), Status::InvalidArgument);
    ExpectSame(velmora::serialize(login), CSerialize(login, nullptr, 0));

    // An untouched builder is already valid for its own pair. The two refusals change the message
    // type and then the command, so both are part of the match.
    velmora::PackedBuilder<velmora::packed::TranControlReq_A018> data;
    EXPECT_TRUE(velmora::serialize(vt::Header(0xA018, MessageNotification), data).ok());
    EXPECT_EQ(velmora::serialize(vt::Header(0xA018, MessageResponse), data).status(), Status::InvalidArgument);
    EXPECT_EQ(velmora::serialize(vt::Header(0xA017, MessageRequest), data).status(), Status::InvalidArgument);
}

// --- Packed layouts -------------------------------------------------------------------------

TEST(Typed, PackedBuilderLaysOutVariantsAndRefusesWhatDoesNotFit) {
    using Route = velmora::packed::CurisePTZReq_1014;
    const std::array<CurisePoint, 3> points{{{1, 2, 300}, {4, 5, 600}, {7, 8, 900}}};
    velmora::PackedBuilder<Route> route;
    // CurisePointNum is not set by hand: the builder derives it from the number of points passed,
    // here 3.
    route.set(Route::Channel, 3)
        .set(Route::CuriseCmd, 0)
        .set(Route::CuriseRoute, 2)
        .set(Route::CurisePointInfo, points);
    // The route variant: four numbers, the count set from the points, then the points.
    const std::vector<unsigned char> bytes = route.bytes();
    ASSERT_EQ(bytes.size(), 8 + sizeof points);
    // The count is the last number before the points, and its low byte sits at offset 6.
    EXPECT_EQ(bytes[6], 3);
    EXPECT_EQ(memcmp(bytes.data() + 8, points.data(), sizeof points), 0);
    const MessageHeader h = vt::Header(0x1014, MessageRequest);
    const auto text = velmora::serialize(h, route);
    ExpectSame(text, CSerialize(h, bytes.data(), bytes.size()));
    // Built once, the builder holds the same bytes and writes the same text.
    velmora::PackedBuilder<Route> built = route;
    EXPECT_EQ(built.build(), Status::Ok);
    EXPECT_EQ(std::vector<unsigned char>(built.built().begin(), built.built().end()), bytes);
    ExpectSame(velmora::serialize(h, built), CSerialize(h, bytes.data(), bytes.size()));
    const auto block = velmora::deserialize(*text);
    const auto view = block->packed<Route>();
    ASSERT_TRUE(view.ok());
    EXPECT_EQ(view->variant(), 0u);
    EXPECT_EQ(view->get(Route::CurisePointNum), 3u);
    const auto read = view->get(Route::CurisePointInfo);
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(read[2].PresetDwell, 900);

    // Another variant has no points: setting them is refused, and so are
    // numbers wider than their field.
    route.set(Route::CuriseCmd, 4);
    EXPECT_EQ(velmora::serialize(h, route).status(), Status::InvalidArgument);
    // A change after build() discards the finished bytes, so outdated ones cannot be sent.
    // Building again then reports the same conflict.
    built.set(Route::CuriseCmd, 4);
    EXPECT_TRUE(built.built().empty());
    EXPECT_EQ(built.build(), Status::InvalidArgument);
    EXPECT_EQ(velmora::serialize(h, built).status(), Status::InvalidArgument);
    // A fresh builder is needed, since the other two still hold points that this variant has no
    // place for.
    velmora::PackedBuilder<Route> point;
    point.set(Route::CuriseCmd, 4).set(Route::CurisePointNo, 9).set(Route::PresetNo, 255);
    EXPECT_EQ(point.size(), 12u);
    const auto one = velmora::deserialize(*velmora::serialize(h, point));
    EXPECT_EQ(one->packed<Route>()->variant(), 4u);
    // 255 is the largest value PresetNo takes and has to survive the round trip; 256 is refused
    // just below.
    EXPECT_EQ(one->packed<Route>()->get(Route::PresetNo), 255u);
    EXPECT_FALSE(one->packed<Route>()->has(Route::CurisePointNum));
    point.set(Route::PresetNo, 256);
    // A size of 0 is how the builder reports content that does not fit, before serialize is
    // called.
    EXPECT_EQ(point.size(), 0u);
    EXPECT_EQ(velmora::serialize(h, point).status(), Status::InvalidArgument);

    // Tests both sides of the limit: 257 points are refused and 256 accepted. The second set
    // replaces the first, so an earlier refusal does not stick to the builder.
    std::vector<CurisePoint> many(257);
    velmora::PackedBuilder<Route> full;
    full.set(Route::CurisePointInfo, many);
    EXPECT_EQ(velmora::serialize(h, full).status(), Status::InvalidArgument);
    many.resize(256);
    full.set(Route::CurisePointInfo, many);
    EXPECT_TRUE(velmora::serialize(h, full).ok());

    using Text = velmora::packed::TranControlReq_A013;
    velmora::PackedBuilder<Text> text2;
    // The explicit length is needed because a view made from the literal alone would stop at the
    // NUL and hold just "a". With the NUL inside, the text is refused.
    text2.set(Text::BinaryData, std::string_view("a\0b", 3));
    EXPECT_EQ(velmora::serialize(vt::Header(0xA013, MessageRequest), text2).status(), Status::InvalidArgument);
    velmora::PackedBuilder<velmora::packed::TranControlRes_A019> wide;
    // One more than the 65535 that 16 bits can hold; cut to that width, the size would become 0.
    std::vector<unsigned char> data(65536);
    wide.set(velmora::packed::TranControlRes_A019::BinaryData, data);  // a 16-bit DataSize
    EXPECT_EQ(velmora::serialize(vt::Header(0xA019, MessageResponse), wide).status(), Status::InvalidArgument);
}

// A view never reaches past the reported size, whatever the length fields say.
TEST(Typed, PackedViewsStayWithinTheBlock) {
    using Url = velmora::packed::TranControlReq_A019;
    // Both lengths overstate their data: UrlSize says 50 for a text of three characters, and
    // DataSize says 9 for a short BinaryData.
    const std::string doc =
        vt::Doc(0xA019, MessageRequest,
                R"({"TranControlReq":{"Opt":1,"UrlSize":50,"UrlData":"a/b","DataSize":9,"BinaryData":"AQID"}})");
    const auto block = velmora::deserialize(doc);
    ASSERT_TRUE(block.ok());
    const auto view = block->packed<Url>();
    ASSERT_TRUE(view.ok());
    // The number is returned as the document stated it. What the tests below bound is the extent
    // of the data views.
    EXPECT_EQ(view->get(Url::UrlSize), 50u);
    const unsigned char* end = block->bytes().data() + block->size();
    const std::string_view url = view->get(Url::UrlData);
    EXPECT_LE(reinterpret_cast<const unsigned char*>(url.data() + url.size()), end);
    const auto data = view->get(Url::BinaryData);
    EXPECT_LE(data.data() + data.size(), end);

    // The header alone: no part at all.
    const auto bare = velmora::deserialize(vt::Doc(0xA019, MessageRequest, "{}"));
    ASSERT_TRUE(bare.ok());
    // The packed view itself is granted for an empty parameter part. Absence shows in has() and in
    // an empty result from get, so callers need no separate check for this case.
    EXPECT_FALSE(bare->packed<Url>()->has(Url::Opt));
    EXPECT_FALSE(bare->packed<Url>()->has(Url::UrlData));
    EXPECT_EQ(bare->packed<Url>()->get(Url::BinaryData).size(), 0u);
}

// --- Ownership ------------------------------------------------------------------------------

// Under the counting heap: each result is released once, by its last owner;
// a moved-from one releases nothing; a refused call leaves nothing to release.
TEST(Typed, ResultsAreReleasedExactlyOnce) {
    // With 0 the heap counts allocations without making one fail; the next test but one passes the
    // number of the allocation that should.
    vt::FailingHeap::Install(0);
    {
        // The results live in an inner scope so that their destructors have run before the final
        // count after it.
        RealPlayReq_1003 req[2] = {};
        req[1].Channel = 2;
        const MessageHeader h = vt::Header(0x1003, MessageRequest);
        velmora::Result<velmora::Text> text = velmora::serialize(h, req);
        ASSERT_TRUE(text.ok());
        // Whatever serialize allocated on the way is already freed; the returned text is the one
        // allocation left.
        EXPECT_EQ(vt::FailingHeap::Live(), 1);
        velmora::Text moved = std::move(*text);
        // A moved-from text gives an empty string and not a null pointer, which could not be
        // compared with a std::string.
        EXPECT_EQ(text->c_str(), std::string());
        velmora::Result<velmora::Block> block = velmora::deserialize(moved);
        ASSERT_TRUE(block.ok());
        // The text held by moved and the new block.
        EXPECT_EQ(vt::FailingHeap::Live(), 2);
        velmora::Block other = std::move(*block);
        // Three allocations exist for a moment: the text, the old block and the new one.
        // Assignment has to free the old block, which brings the count back to 2.
        other = velmora::deserialize(moved).value();  // the first block goes here
        EXPECT_EQ(vt::FailingHeap::Live(), 2);
        EXPECT_EQ(other.records<RealPlayReq_1003>()->size(), 2u);
        moved = velmora::Text();
        EXPECT_EQ(vt::FailingHeap::Live(), 1);
        // Ownership passes to the caller and the object is left empty. The count stays at 1 until
        // FreeMemory is called on the pointer, because the destructor no longer does it.
        void* kept = other.release();
        EXPECT_EQ(other.size(), 0u);
        EXPECT_EQ(vt::FailingHeap::Live(), 1);
        FreeMemory(kept);
        EXPECT_EQ(vt::FailingHeap::Live(), 0);

        // The three refusals have different causes: a broken document, a message type not served
        // with these records, and a header version.
        EXPECT_EQ(velmora::deserialize("{").status(), Status::BadDocument);
        EXPECT_EQ(velmora::serialize(vt::Header(0x1003, MessageNotification), req).status(), Status::InvalidArgument);
        EXPECT_EQ(velmora::serialize(vt::Header(0x1003, MessageRequest, 1, 5), req).status(), Status::BadVersion);
        // An empty list is a success with an empty text, and it holds no allocation even while the
        // result is alive.
        auto none = velmora::bad_tokens(R"({"badtokens":[]})");
        ASSERT_TRUE(none.ok());
        EXPECT_EQ(none->view(), "");
        EXPECT_EQ(vt::FailingHeap::Live(), 0);
    }
    EXPECT_EQ(vt::FailingHeap::Live(), 0);
    vt::FailingHeap::Remove();
}

// A block at an address no allocator gives (as a cJSON hook could) is refused
// rather than read through a misaligned pointer.
TEST(Typed, MisalignedBlocksAreRefused) {
    const vt::Bytes c = CDeserialize(vt::Doc(0x1003, MessageRequest, R"({"RealPlayReq":[{"Channel":5}]})"));
    // The vector's storage is aligned, so starting one byte in gives an odd address. The extra
    // byte makes room for that shift.
    std::vector<unsigned char> store(c.size() + 1);
    memcpy(store.data() + 1, c.data(), c.size());
    velmora::Block odd = velmora::Block::adopt(store.data() + 1, c.size());
    // The record type is right for this block, so the status is Failed and not the InvalidArgument
    // of a type mismatch.
    EXPECT_EQ(odd.records<RealPlayReq_1003>().status(), Status::Failed);
    EXPECT_EQ(odd.size(), c.size());
    (void)odd.release();  // not the allocator's: never to FreeMemory
}

// Every allocation failing in turn: an error or the complete result, never a leak.
TEST(Typed, AllocationFailuresGiveAnErrorAndNothingToRelease) {
    RealPlayReq_1003 req[2] = {};
    const MessageHeader h = vt::Header(0x1003, MessageRequest);
    // Run k makes the k-th allocation fail. If a full pass needs 7 allocations, runs 1 to 7 trip
    // and run 8 completes, which ends the loop.
    for (size_t k = 1;; ++k) {
        vt::FailingHeap::Install(k);
        bool tripped = false;
        {
            auto text = velmora::serialize(h, req);
            if (text.ok()) {
                // Reached once k lies beyond the allocations of serialize, so the failure then
                // falls into reading the document back.
                auto block = velmora::deserialize(*text);
                if (block.ok()) {
                    EXPECT_EQ(block->records<RealPlayReq_1003>()->size(), 2u);
                } else {
                    // Running out of memory while parsing may surface as BadDocument, so both
                    // codes are accepted although the document itself is valid.
                    EXPECT_TRUE(block.status() == Status::NoMemory || block.status() == Status::BadDocument);
                }
            } else {
                EXPECT_TRUE(text.status() == Status::NoMemory || text.status() == Status::Failed);
            }
            // Read before the heap is removed, but kept outside the scope because the loop decides
            // on it afterwards.
            tripped = vt::FailingHeap::Tripped();
        }
        // Checked after text and block are destroyed and while the heap is still counting; in
        // another order the number would mean nothing.
        EXPECT_EQ(vt::FailingHeap::Live(), 0) << k;
        vt::FailingHeap::Remove();
        if (!tripped) break;
        // Keeps the loop from running forever if the heap were to report a failure on every pass.
        ASSERT_LT(k, 10000u);
    }
}

// --- Errors and texts -------------------------------------------------------------------------

TEST(Typed, StatusesAreErrorCodes) {
    // Pairs the typed statuses with the C codes and their names, so a value that drifts apart on
    // either side shows up.
    const struct {
        Status status;
        int32_t code;
        const char* name;
        // clang-format off
    } kStatuses[] = {
        {Status::Ok, StatusOk, "StatusOk"},
        {Status::Failed, StatusFailed, "StatusFailed"},
        {Status::BadVersion, StatusBadVersion, "StatusBadVersion"},
        {Status::Unsupported, StatusUnsupported, "StatusUnsupported"},
        {Status::InvalidArgument, StatusInvalidArgument, "StatusInvalidArgument"},
        {Status::NoMemory, StatusNoMemory, "StatusNoMemory"},
        {Status::BadDocument, StatusBadDocument, "StatusBadDocument"},
    };
    // clang-format on
    for (const auto& s : kStatuses) {
        const std::error_code ec = s.status;  // through is_error_code_enum
        EXPECT_EQ(ec.value(), s.code);
        EXPECT_STREQ(ec.category().name(), "velmora");
        EXPECT_STREQ(velmora::name(s.status), s.name);
        EXPECT_FALSE(ec.message().empty());
        // An error_code is false only for the value 0, so Ok has to be 0 for the usual if (ec)
        // test to work.
        EXPECT_EQ(bool(ec), s.status != Status::Ok);
    }
    // These comparisons go through the error category, which maps some statuses to standard
    // conditions. BadDocument is deliberately checked not to count as invalid_argument.
    EXPECT_EQ(std::error_code(Status::NoMemory), std::errc::not_enough_memory);
    EXPECT_EQ(std::error_code(Status::InvalidArgument), std::errc::invalid_argument);
    EXPECT_NE(std::error_code(Status::BadDocument), std::errc::invalid_argument);
    // A number outside the known statuses gives a null name, so callers must check before printing
    // it.
    EXPECT_EQ(velmora::name(Status(5)), nullptr);

    const velmora::Result<velmora::Block> bad = velmora::deserialize("[");
    EXPECT_EQ(bad.error(), Status::BadDocument);
    try {
        (void)bad.value();
        // If value() returned normally, the catch block and its checks would be skipped and the
        // test would pass.
        ADD_FAILURE() << "value() of an error returned";
    } catch (const velmora::Error& e) {
        EXPECT_EQ(e.code(), Status::BadDocument);
        EXPECT_EQ(e.status(), Status::BadDocument);
    }
    EXPECT_EQ(velmora::deserialize(static_cast<const char*>(nullptr)).status(), Status::InvalidArgument);
    EXPECT_EQ(velmora::deserialize(std::string()).status(), Status::BadDocument);  // as Deserialize("", 1)
}

// Views that end before a NUL (here at the end of an exact-size heap block)
// are read as far as they go and no further.
TEST(Typed, TextsFromViewsThatAreNotTerminated) {
    const std::string doc = vt::Doc(0x1003, MessageRequest, R"({"RealPlayReq":[{"Channel":5}]})");
    // The std::string has a NUL after its last character, which would hide a read past the end;
    // the exact copy has none.
    const vt::Exact exact(doc.data(), doc.size());
    const std::string_view view(reinterpret_cast<const char*>(exact.get()), doc.size());
    const auto block = velmora::deserialize(view);
    ASSERT_TRUE(block.ok());
    EXPECT_EQ(vt::Bytes(block->bytes().begin(), block->bytes().end()), CDeserialize(doc));
    EXPECT_EQ(block->records<RealPlayReq_1003>()->front().Channel, 5);

    const std::string tokens = "tok1&&tok2", message = "alert=door&&sound=default&&badge=3";
    const std::string both = tokens + message;
    // Tokens and message share one buffer without a separator: the tokens take the first 10 bytes
    // and the message starts at offset 10. Reading too far in the first view would pull "alert"
    // into the tokens.
    const vt::Exact pair(both.data(), both.size());
    const char* at = reinterpret_cast<const char*>(pair.get());
    const auto typed = velmora::push_payload(std::string_view(at, tokens.size()),
                                             std::string_view(at + tokens.size(), message.size()));
    char* text = nullptr;
    int32_t len = 0;
    // Unlike Deserialize, this call is given the lengths without the NUL, and its reported length
    // is the text's own.
    ASSERT_EQ(AlarmRequestSerialize(tokens.c_str(), int32_t(tokens.size()), message.c_str(), int32_t(message.size()),
                                    &text, &len),
              StatusOk);
    ASSERT_TRUE(typed.ok());
    EXPECT_EQ(typed->view(), std::string_view(text, size_t(len)));
    FreeMemory(text);
    EXPECT_EQ(velmora::push_payload("", message).status(), Status::InvalidArgument);

    const std::string reply = R"({"badtokens":["a","b"]})";
    const vt::Exact r(reply.data(), reply.size());
    const auto bad = velmora::bad_tokens(std::string_view(reinterpret_cast<const char*>(r.get()), reply.size()));
    ASSERT_TRUE(bad.ok());
    EXPECT_EQ(bad->view(), "a&&b");
    // A missing list is an error, whereas the empty list in the ownership test succeeds with an
    // empty text.
    EXPECT_EQ(velmora::bad_tokens("{}").status(), Status::BadDocument);
}

}  // namespace
