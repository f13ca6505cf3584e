// The C++ interface in the hands of a C++ programmer: the lines that must
// work (run under ASan), refusals with their reasons, the vocabulary of
// results, the header builder, printing and walking records, and visit().
#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "describe.h"
#include "support.h"
#include "velmora.hpp"

namespace {

using velmora::Status;
using velmora::messages::TypeList;
namespace describe = velmora::describe;

// Calls f once per type, in list order, with the type as an explicit template argument, so no T
// has to be constructed. Because f is a dependent name, the call needs the template keyword.
template <class... T, class F>
void ForEach(TypeList<T...>, F&& f) {
    (f.template operator()<T>(), ...);
}

// The channels 1 and 2 are what the tests below add up and look for. str() copies the text out
// before the temporary result is destroyed at the end of the statement.
std::string TwoRecords() {
    std::vector<RealPlayReq_1003> req(2);
    req[0].Channel = 1;
    req[1].Channel = 2;
    return (*velmora::serialize(vt::Header(0x1003, MessageRequest), req)).str();
}

// --- Lines that must work, each a use-after-free before --------------------------------

TEST(Lifetimes, ViewsOfALiveBlockAndValuesMovedOut) {
    const std::string doc = TwoRecords();
    const velmora::Result<velmora::Block> block = velmora::deserialize(doc);
    ASSERT_TRUE(block.ok());
    int sum = 0;
    // In C++20 a range-for does not keep alive the temporary result inside its range expression.
    // These two loops work because operator* and value() on a temporary give the view by value,
    // and the records it points to belong to block.
    for (const RealPlayReq_1003& r : *block->records<RealPlayReq_1003>()) sum += r.Channel;
    for (const RealPlayReq_1003& r : block->records<RealPlayReq_1003>().value()) sum += r.Channel;
    // Each loop adds 1 + 2.
    EXPECT_EQ(sum, 6);

    // The value moved out of a temporary result, and bound to a reference.
    velmora::Block moved = *velmora::deserialize(doc);
    // value() on a temporary gives the Block by value, and binding it to a const reference extends
    // its life to the end of the scope. A reference into the temporary would dangle after this
    // line.
    const velmora::Block& bound = velmora::deserialize(doc).value();
    EXPECT_EQ(moved.records<RealPlayReq_1003>()->back().Channel, 2);
    EXPECT_EQ(bound.header().Cmd, 0x1003);
    auto records = *moved.records<const RealPlayReq_1003>();  // a view, kept while the block lives
    // This refers into the block as well, so moved must neither be destroyed nor moved from while
    // h or records is in use.
    const MessageHeader& h = moved.header();
    EXPECT_EQ(records[1].Channel, 2);
    EXPECT_EQ(h.SeqNo, 1u);

    // A text kept as a string_view while the Text lives, and copied out of a temporary.
    const velmora::Result<velmora::Text> text = velmora::serialize(h, records);
    const std::string_view view = *text;
    // Writing the header and records straight from the views reproduces the document they were
    // read from, byte for byte.
    EXPECT_EQ(view, doc);
    EXPECT_EQ((*velmora::serialize(h, records)).size(), doc.size());
    EXPECT_EQ((*velmora::serialize(h, records)).str(), doc);
}

TEST(Lifetimes, PackedBuildersKeepACopyAndWriteWithinTheDestination) {
    using L = velmora::packed::TranControlReq_A013;
    velmora::PackedBuilder<L> builder;
    builder.set(L::BinaryData, std::string(100, 'x'));  // the string goes at the end of the line
    const MessageHeader h = vt::Header(0xA013, MessageRequest);
    const auto text = velmora::serialize(h, builder);
    ASSERT_TRUE(text.ok()) << text.reason();
    const auto block = velmora::deserialize(*text);
    // The temporary string given to set() is long gone by now, so these 100 bytes can only come
    // from the builder's own copy.
    EXPECT_EQ(block->packed<L>()->get(L::BinaryData), std::string(100, 'x'));

    // A copy owns its own bytes.
    velmora::PackedBuilder<L> copy = builder;
    // The source is replaced by an empty builder. If the two shared bytes, the copy would lose its
    // data; instead it stays 100 bytes longer than the empty one.
    builder = velmora::PackedBuilder<L>();
    EXPECT_EQ(copy.size(), builder.size() + 100);

    // 64 bytes cannot hold the 100 of data. The refusal has to come before the first byte is
    // written, which the zero check below confirms.
    std::array<unsigned char, 64> small{};
    EXPECT_EQ(copy.write(small), Status::InvalidArgument);
    EXPECT_TRUE(std::all_of(small.begin(), small.end(), [](unsigned char c) { return c == 0; }));
    // Exactly size() bytes is enough, so a caller needs no spare room.
    std::vector<unsigned char> fits(copy.size());
    EXPECT_EQ(copy.write(fits), Status::Ok);
    EXPECT_EQ(fits, copy.bytes());
    EXPECT_EQ(copy.write(nullptr, 0), Status::InvalidArgument);

    // What the builder refuses, said by serialize.
    copy.set(L::BinaryData, std::string_view("a\0b", 3));
    EXPECT_EQ(velmora::serialize(h, copy).reason(), "the builder's BinaryData holds a NUL (0xA013 request)");
    using Route = velmora::packed::CurisePTZReq_1014;
    velmora::PackedBuilder<Route> route;
    // 256 needs nine bits. It is refused rather than cut down to its low bits, which would be 0.
    route.set(Route::CuriseCmd, 4).set(Route::PresetNo, 256);
    EXPECT_EQ(velmora::serialize(vt::Header(0x1014, MessageRequest), route).reason(),
              "the builder's PresetNo does not fit its field (0x1014 request)");
}

// --- Refusals and their reasons ----------------------------------------------------------

TEST(Reasons, TypedRefusalsSayWhatWasAskedAndWhatThePairHolds) {
    // One block serves the three wrong questions below. The first half of each reason, what the
    // pair holds, stays the same and only what was asked changes.
    const auto block = velmora::deserialize(vt::Doc(0x1005, MessageRequest, R"({"CtrlRealPlayReq":[{"Channel":1}]})"));
    ASSERT_TRUE(block.ok());
    const auto wrong = block->records<RealPlayReq_1003>();
    EXPECT_EQ(wrong.status(), Status::InvalidArgument);
    EXPECT_EQ(wrong.reason(), "0x1005 request holds CtrlRealPlayReq_1005 records, not RealPlayReq_1003 records");
    EXPECT_EQ(block->prefix<UuidPrefix_8003>().reason(),
              "0x1005 request holds CtrlRealPlayReq_1005 records, not UuidPrefix_8003 prefix");
    EXPECT_EQ(block->packed<velmora::packed::TranControlReq_A018>().reason(),
              "0x1005 request holds CtrlRealPlayReq_1005 records, not TranControlReq_A018 (packed layout)");
    // The exception carries the same reason as the result, both by itself and inside what(), so a
    // handler loses nothing that the result would have told.
    try {
        (void)wrong.value();
        ADD_FAILURE() << "value() of an error returned";
    } catch (const velmora::Error& e) {
        EXPECT_EQ(e.reason(), wrong.reason());
        EXPECT_NE(std::string(e.what()).find(wrong.reason()), std::string::npos) << e.what();
        EXPECT_EQ(e.code(), std::errc::invalid_argument);
    }

    const std::vector<RealPlayReq_1003> none, two(2);
    // Most reasons come from checks made before the C call. BadVersion is the exception: its text
    // names Serialize, which did the refusing. The views with a NUL are given explicit lengths,
    // since a literal passed alone would end at the NUL and hide it. Offsets count from 0, so
    // "a\0b" has its NUL at 1.
    const struct {
        velmora::Result<velmora::Text> result;
        Status status;
        const char* reason;
    } kCases[] = {
        {velmora::serialize(vt::Header(0x1003, MessageRequest), none), Status::InvalidArgument,
         "no records given for 0x1003 request; serialize(header) makes the header-only document"},
        {velmora::serialize(vt::Header(0x1005, MessageRequest), two), Status::InvalidArgument,
         "0x1005 request holds CtrlRealPlayReq_1005 records, not RealPlayReq_1003 records"},
        {velmora::serialize(vt::Header(0x1002, MessageResponse), std::vector<LoginRes_1002>(2)),
         Status::InvalidArgument, "0x1002 response holds one LoginRes_1002 record, not 2"},
        {velmora::serialize(vt::Header(0x7777, MessageRequest), two), Status::InvalidArgument,
         "0x7777 request is no served pair, not RealPlayReq_1003 records"},
        {velmora::serialize(vt::Header(0x1003, MessageRequest, 1, 5), two), Status::BadVersion,
         "Serialize returned StatusBadVersion"},
        {velmora::push_payload(std::string_view("a\0b", 3), "alert=x"), Status::InvalidArgument,
         "the tokens holds a NUL at offset 1 (the C call would read only up to it)"},
        {velmora::push_payload("a", ""), Status::InvalidArgument, "the message is empty"},
        {velmora::bad_tokens(std::string_view("{}\0{", 4)), Status::InvalidArgument,
         "the reply holds a NUL at offset 2 (the C call would read only up to it)"},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(c.result.status(), c.status) << c.reason;
        EXPECT_EQ(c.result.reason(), c.reason);
    }
    // The header-only document stays available.
    EXPECT_TRUE(velmora::serialize(vt::Header(0x1003, MessageRequest)).ok());

    const std::string doc = TwoRecords();
    // A NUL at the very end is refused like one in the middle, because the length passed includes
    // it. The concatenated strings live only until the list is built, so each result must hold its
    // own reason by then.
    for (const velmora::Result<velmora::Block>& cut :
         {velmora::deserialize(std::string_view(doc + '\0' + "x")), velmora::deserialize(doc + '\0')}) {
        EXPECT_EQ(cut.status(), Status::InvalidArgument);
        EXPECT_EQ(cut.reason(), "the document holds a NUL at offset " + std::to_string(doc.size()) +
                                    " (the C call would read only up to it)");
    }
    EXPECT_EQ(velmora::deserialize("{").reason(), "not a JSON text (the document ends unfinished)");
}

TEST(Reasons, EveryStatusHasAMessageOfItsOwn) {
    std::set<std::string> messages;
    // Listed by hand, so a new status is covered only once it is added here.
    const Status all[] = {Status::Ok,          Status::Failed,          Status::BadVersion,
                          Status::Unsupported, Status::InvalidArgument, Status::NoMemory,
                          Status::BadDocument};
    for (const Status s : all) {
        // insert() reports false for a message already in the set, so two statuses sharing one
        // text fail here.
        EXPECT_TRUE(messages.insert(velmora::make_error_code(s).message()).second) << velmora::to_string(s);
        std::ostringstream out;
        out << s;
        EXPECT_EQ(out.str(), velmora::name(s));
    }
    // A number outside the enum still gets a text with the number in it.
    EXPECT_EQ(velmora::category().message(99), "unknown velmora status 99");
    EXPECT_EQ(velmora::to_string(Status(99)), "Status(99)");
}

// Views refuse the pairs the library only writes, serialize the pairs it only
// reads: every use of one side, from the generated tables.
TEST(Reasons, OneSidedPairsAreRefusedOnTheOtherSide) {
    // Counts the pairs tried. With no one-sided pair in the tables the loop would check nothing,
    // and the bound at the end makes that a failure.
    int refused = 0;
    // One visitor for every record type: a lambda written inside the loop
    // would be a type of its own per T, and visit() over every pair compiled
    // once for each of them (minutes of compile time).
    const auto ignore = [](auto&&...) {};
    ForEach(velmora::messages::RecordTypes{}, [&]<class T>() {
        for (const velmora::messages::Use& u : velmora::messages::RecordOf<T>::uses) {
            // Pairs served in both directions have nothing to refuse.
            if (u.sides == velmora::messages::Sides::Both) continue;
            SCOPED_TRACE(describe::Hex(u.cmd));
            const MessageHeader h = vt::Header(u.cmd, u.type);
            if (u.sides == velmora::messages::Sides::Write) {
                // A block of the pair as a caller could adopt it (never FreeMemory'd).
                alignas(MessageHeader) unsigned char bytes[sizeof(MessageHeader) + sizeof(T)] = {};
                // The header goes in first because the views read the command and type from it to
                // learn which pair the block holds.
                std::memcpy(bytes, &h, sizeof h);
                // The Block now regards a stack array as its own. It has to be released before the
                // scope ends, or its destructor would free memory that no allocator gave, so
                // nothing in between may return early.
                velmora::Block b = velmora::Block::adopt(bytes, sizeof bytes);
                EXPECT_EQ(b.records<T>().status(), Status::InvalidArgument);
                EXPECT_NE(b.records<T>().reason().find("is not read by the library"), std::string::npos)
                    << b.records<T>().reason();
                EXPECT_FALSE(velmora::visit(b, ignore).ok());
                (void)b.release();
            } else {
                // For a pair that is only read, the refusal is on the writing side. One record is
                // passed so that the refusal cannot be for an empty list.
                EXPECT_EQ(velmora::serialize(h, std::vector<T>(1)).status(), Status::InvalidArgument);
            }
            ++refused;
        }
    });
    EXPECT_GE(refused, 2);  // the 0xA014 and 0xA015 responses
}

// A block at an address no allocator gives is refused by every view.
TEST(Reasons, MisalignedBlocksAreRefusedByEveryView) {
    // Takes the view as a callable so that prefix and packed views run the same steps. The ASSERT
    // inside returns from this lambda only, not from the test.
    const auto check = [](const std::string& doc, auto view) {
        const auto good = velmora::deserialize(doc);
        ASSERT_TRUE(good.ok());
        // One spare byte leaves room to shift the copy. The vector's storage is aligned for
        // ordinary types, so one byte further is aligned for none that needs more than a single
        // byte.
        std::vector<unsigned char> store(good->size() + 1);
        std::memcpy(store.data() + 1, good->bytes().data(), good->size());
        // Points into the vector, so the Block must give it up before it is destroyed. The checks
        // until then are EXPECTs, which do not return, so the release is always reached.
        velmora::Block odd = velmora::Block::adopt(store.data() + 1, good->size());
        const auto r = view(odd);
        EXPECT_EQ(r.status(), Status::Failed);
        EXPECT_EQ(r.reason(), "the block lies at an address not aligned for its records");
        (void)odd.release();
    };
    check(vt::Doc(0x8003, MessageResponse, R"({"Uuid":"u","RealPlayRes":[{"Channel":5}]})"),
          [](const velmora::Block& b) { return b.prefix<UuidPrefix_8003>(); });
    check(vt::Doc(0xA018, MessageRequest, R"({"TranControlReq":{"DataSize":3,"BinaryData":"AQID"}})"),
          [](const velmora::Block& b) { return b.packed<velmora::packed::TranControlReq_A018>(); });
}

// Each owner hands its old buffer back when another is moved over it.
TEST(Reasons, MoveAssignmentsReleaseWhatTheyReplace) {
    // From here the library's buffers are counted. The inner scope destroys both owners before the
    // last count, which would otherwise include what they still hold.
    vt::FailingHeap::Install(0);
    {
        const std::string doc = TwoRecords();
        const MessageHeader h = vt::Header(0x1003, MessageRequest);
        const std::vector<RealPlayReq_1003> one(1);
        velmora::Text text = *velmora::serialize(h, one);
        text = *velmora::serialize(h, one);
        // Two texts were made and one is left: the assignment freed the first buffer. Without that
        // the count would be 2.
        EXPECT_EQ(vt::FailingHeap::Live(), 1);
        velmora::Block block = *velmora::deserialize(doc);
        block = *velmora::deserialize(doc);
        // One buffer for the text and one for the block.
        EXPECT_EQ(vt::FailingHeap::Live(), 2);
        velmora::Text& same = text;
        text = std::move(same);  // onto itself: kept
        // Had the move onto itself freed or emptied the text, its size would not match that of a
        // fresh one.
        EXPECT_EQ(text.size(), (*velmora::serialize(h, one)).size());
    }
    EXPECT_EQ(vt::FailingHeap::Live(), 0);
    vt::FailingHeap::Remove();
}

// --- The vocabulary ------------------------------------------------------------------------

TEST(Vocabulary, ResultsChainLikeExpected) {
    const std::string doc = TwoRecords();
    // The chain starts from a temporary, so and_then receives the Block by value and passes it on
    // by moving. The last step returns a number and not the view, since the Block is destroyed
    // when the statement ends and a view would then dangle.
    const auto channels = velmora::deserialize(doc)
                              .and_then([](velmora::Block b) { return velmora::Result<velmora::Block>(std::move(b)); })
                              .transform([](const velmora::Block& b) { return b.records<RealPlayReq_1003>()->size(); });
    ASSERT_TRUE(channels.has_value());
    EXPECT_EQ(*channels, 2u);
    // The function is not run on an error. The status and the reason pass over to the result of
    // the new type, here one holding a size.
    const auto bad = velmora::deserialize("[").transform([](const velmora::Block& b) { return b.size(); });
    EXPECT_EQ(bad.error(), Status::BadDocument);
    EXPECT_EQ(bad.reason(), "not a JSON text (the document ends unfinished)");
    EXPECT_EQ(bad.value_or(7u), 7u);
    // or_else hands over the whole failed result, so its function can look at the status before it
    // supplies a replacement.
    const auto again = velmora::deserialize("[").or_else([&](const velmora::Result<velmora::Block>& e) {
        EXPECT_EQ(e.status(), Status::BadDocument);
        return velmora::deserialize(doc);
    });
    EXPECT_TRUE(again.ok());
}

TEST(Vocabulary, OneRecordPairsAndTheHeaderBuilder) {
    const auto h = velmora::header<0x1002, MessageResponse>(5).name("admin").pwd("secret").build();
    ASSERT_TRUE(h.ok());
    EXPECT_EQ(h->Version, ProtocolVersion);
    EXPECT_EQ(h->Cmd, 0x1002);
    EXPECT_EQ(h->Type, MessageResponse);
    EXPECT_EQ(h->SeqNo, 5u);
    EXPECT_STREQ(h->Name, "admin");
    LoginRes_1002 login{};
    login.ResultCode = 7;
    // A pair with exactly one record takes the struct itself, with no vector around it.
    const auto text = velmora::serialize(*h, login);
    ASSERT_TRUE(text.ok()) << text.reason();
    const auto block = velmora::deserialize(*text);
    ASSERT_TRUE(block.ok());
    EXPECT_STREQ(block->header().Name, "admin");
    const auto one = block->record<LoginRes_1002>();
    ASSERT_TRUE(one.ok()) << one.reason();
    EXPECT_EQ(one->get().ResultCode, 7);
    // The result of record() is a temporary, but what it refers to lies inside the block, so the
    // reference stays good as long as block does. The next line shows that it is the same address
    // as the first of records().
    const LoginRes_1002& ref = block->record<LoginRes_1002>().value();
    EXPECT_EQ(&ref, block->records<LoginRes_1002>()->data());
    // A pair of many records has no record<T>().
    const auto many = velmora::deserialize(TwoRecords());
    EXPECT_EQ(many->record<RealPlayReq_1003>().status(), Status::InvalidArgument);
    EXPECT_EQ(many->record<RealPlayReq_1003>().reason(),
              "0x1003 request block holds 2 RealPlayReq_1003 records, not exactly one");

    // The fields as long as they read back, no longer.
    EXPECT_TRUE(velmora::header(0x1003, MessageRequest).name(std::string(31, 'n')).pwd(std::string(15, 'p')).build());
    // Each text is one byte too long: 32 against 31 and 16 against 15. They are refused instead of
    // being cut to fit, and the reason gives both lengths.
    const struct {
        velmora::Result<MessageHeader> header;
        const char* reason;
    } kLong[] = {
        {velmora::header(0x1003, MessageRequest).name(std::string(32, 'n')).build(),
         "a Name of 32 bytes, longer than the 31 its field reads back"},
        {velmora::header(0x1003, MessageRequest).pwd(std::string(16, 'p')).build(),
         "a Pwd of 16 bytes, longer than the 15 its field reads back"},
        {velmora::header(0x1003, MessageRequest).name(std::string_view("a\0b", 3)).build(),
         "the Name holds a NUL at offset 1 (the C call would read only up to it)"},
    };
    for (const auto& c : kLong) {
        EXPECT_EQ(c.header.status(), Status::InvalidArgument);
        EXPECT_EQ(c.header.reason(), c.reason);
    }
}

TEST(Vocabulary, VersionAsNumbersAndAsTheProgramPrintsIt) {
    uint32_t v = 0, r = 0;
    GetVersion(&v, &r);
    const velmora::Version version = velmora::version();
    EXPECT_EQ(version.version, v);
    EXPECT_EQ(version.revision, r);
    // Each number packs four parts, one a byte, the highest first: 0x01020304 would read 1.2.3.4.
    EXPECT_EQ(version.text(), "library version " + std::to_string(v >> 24) + "." + std::to_string((v >> 16) & 0xFF) +
                                  "." + std::to_string((v >> 8) & 0xFF) + "." + std::to_string(v & 0xFF) +
                                  ", revision " + std::to_string(r >> 24) + "." + std::to_string((r >> 16) & 0xFF) +
                                  "." + std::to_string((r >> 8) & 0xFF) + "." + std::to_string(r & 0xFF));
}

// The record table a codec runs on for the struct of this name.
const velmora::Record* RecordNamed(const char* name, const velmora::List** list) {
    // The first codec whose record has this name decides. With no match the function returns null
    // and leaves *list untouched, so the caller sets it to null beforehand.
    for (const describe::Cell& c : describe::Cells()) {
        const velmora::Codec& k = *c.codec;
        if (k.record && k.record->name && std::string(k.record->name) == name) {
            *list = k.form == velmora::Form::Object || k.form == velmora::Form::List ? k.list : nullptr;
            return k.record;
        }
    }
    return nullptr;
}

// Every field the message reference lists for a record is walked and printed.
TEST(Vocabulary, RecordsPrintEveryFieldTheReferenceLists) {
    int types = 0;
    ForEach(velmora::messages::RecordTypes{}, [&]<class T>() {
        SCOPED_TRACE(velmora::messages::RecordOf<T>::name);
        const velmora::List* list = nullptr;
        const velmora::Record* record = RecordNamed(velmora::messages::RecordOf<T>::name, &list);
        ASSERT_NE(record, nullptr);
        ++types;
        const T value{};
        std::ostringstream printed;
        printed << value;
        const std::string text = printed.str();
        EXPECT_EQ(text, velmora::to_string(value));
        std::vector<std::string> keys;
        // The expected keys come from the codec's own table, not from the struct, so a field that
        // the walk forgets shows up as missing. Read-only fields are not asked for.
        for (const velmora::Field& f : record->fields) {
            if (!f.readOnly) keys.push_back(f.key);
        }
        // For the Object and List forms the list has a key of its own, which the walk must name
        // too.
        if (list) keys.push_back(list->key);
        std::vector<std::string> walked;
        velmora::for_each_field(value, [&](std::string_view name, const auto&) { walked.emplace_back(name); });
        // This goes one way: each expected key must be walked and printed, while the walk may hold
        // names beyond the expected ones.
        for (const std::string& k : keys) {
            EXPECT_NE(std::find(walked.begin(), walked.end(), k), walked.end()) << k;
            const size_t found = text.find(k + "=");
            EXPECT_NE(found, std::string::npos) << k << " in " << text;
        }
    });
    // Guards against a type list that has become nearly empty, with which the loop would pass
    // having checked little.
    EXPECT_GT(types, 50);

    RealPlayReq_1003 r{};
    r.Channel = 1;
    EXPECT_EQ(velmora::to_string(r), "Channel=1 StreamType=0");
    LoginRes_1002 login{};
    std::strcpy(login.UserName, "op\"x");
    const std::string text = velmora::to_string(login);
    EXPECT_NE(text.find("UserName=\"op\\\"x\""), std::string::npos) << text;
    // Equal neighbours print once with their count. The literal is split after \x97 because the
    // digits of 256 would otherwise be read as part of the hex escape.
    EXPECT_NE(text.find("ChannelRights=[0 \xC3\x97"
                        "256]"),
              std::string::npos)
        << text;  // a run, as the program prints it
}

// visit() hands every served reader's example to the one view the block's pair has.
TEST(Vocabulary, VisitGivesTheViewOfThePair) {
    int visited = 0;
    for (const describe::Cell& cell : describe::Cells()) {
        if (cell.side != describe::Side::Read) continue;
        SCOPED_TRACE(describe::Hex(cell.cmd) + " " + describe::TypeName(cell.type));
        const auto block = velmora::deserialize(describe::ExampleDocument(cell.cmd, cell.type));
        ASSERT_TRUE(block.ok());
        const velmora::Codec& codec = *cell.codec;
        // Holds the number of views and then the size of each, as in "2,16,16" for two views of 16
        // bytes. Only the first character is compared, which is enough while a pair has fewer than
        // ten views.
        std::string seen;
        const auto done = velmora::visit(*block, [&](const auto&... views) {
            seen = std::to_string(sizeof...(views));
            ((seen += "," + std::to_string(sizeof(views))), ...);
        });
        ASSERT_TRUE(done.ok()) << done.reason();
        EXPECT_EQ(done->cmd, cell.cmd);
        // The prefix is a view of its own before the records, so such a pair gives two. Other
        // pairs with records and the packed ones give one, and a pair with only a header gives
        // none.
        const bool prefixed = codec.form == velmora::Form::Array && codec.prefix;
        const bool records = codec.form == velmora::Form::Single || codec.form == velmora::Form::Array ||
                             codec.form == velmora::Form::Object || codec.form == velmora::Form::List;
        EXPECT_EQ(seen[0], prefixed ? '2' : records || codec.form == velmora::Form::Packed ? '1' : '0') << seen;
        ++visited;
    }
    // Keeps the test from passing on a table with few or no readers.
    EXPECT_GT(visited, 100);
    // An empty Block has no header to read, so its command counts as 0 and its type as a request.
    // visit() refuses it with a status and does not call the function.
    velmora::Block none;
    const auto refused = velmora::visit(none, [](auto&&...) {});
    EXPECT_EQ(refused.status(), Status::Unsupported);
    EXPECT_EQ(refused.reason(), "the block's 0x0000 request is no pair the library reads");
}

}  // namespace
