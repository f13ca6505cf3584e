// The C++ interface as each build sees it: C++17 or C++20, with exceptions or
// without (VELMORA_TEST_EXCEPTIONS says which the build has). Through the
// shared library, without a test framework, which needs exceptions of its own.
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <numeric>
#include <string>
#include <vector>

#include "velmora.hpp"
#include "velmora/catalogue.hpp"

#if __cplusplus >= 202002L
static_assert(VELMORA_STD_SPAN, "C++20 views are std::span");
// The alias has to be std::span itself, with the const added, so a look-alike type that merely
// converts would fail here.
static_assert(std::is_same_v<velmora::Span<int>, std::span<const int>>);
#else
static_assert(!VELMORA_STD_SPAN);
#endif
// The header works out for itself whether exceptions are on, and the build states what it meant.
// If the two differed, the #if in Errors() could drop the throwing check unnoticed, so the
// mismatch stops the compile.
static_assert(VELMORA_EXCEPTIONS == VELMORA_TEST_EXCEPTIONS);
// Text and Block each own a buffer, so a copy would leave two owners of it. The move is noexcept,
// which lets a std::vector move its elements when it grows.
static_assert(!std::is_copy_constructible_v<velmora::Text> && std::is_nothrow_move_constructible_v<velmora::Text>);
static_assert(!std::is_copy_constructible_v<velmora::Block> && std::is_nothrow_move_constructible_v<velmora::Block>);
// A result copies and moves as its value does.
static_assert(!std::is_copy_constructible_v<velmora::Result<velmora::Block>> &&
              !std::is_copy_assignable_v<velmora::Result<velmora::Text>> &&
              std::is_nothrow_move_constructible_v<velmora::Result<velmora::Block>>);
// MessageHeader owns nothing, so a result holding one stays copyable, unlike the results above.
static_assert(std::is_copy_constructible_v<velmora::Result<MessageHeader>> &&
              std::is_copy_assignable_v<velmora::Result<MessageHeader>>);
static_assert(std::is_same_v<velmora::Message<0x8003, MessageResponse>::Prefix, UuidPrefix_8003>);

namespace {

// Check() counts here and main() turns the count into the exit code.
int failures = 0;

// A failed check is printed and counted but does not end the test, so code that dereferences a
// result after a failed check has to return by itself, as Packed() does.
void Check(bool ok, const char* what, int line) {
    if (!ok) {
        std::fprintf(stderr, "modes.cpp:%d: %s\n", line, what);
        ++failures;
    }
}
// A macro, because the condition's text and the caller's line exist only at the call. A condition
// with a comma outside parentheses, as in a template argument list, would split into two arguments
// and needs parentheses of its own.
#define CHECK(cond) Check((cond), #cond, __LINE__)

// Name and Pwd stay empty through the zeroing braces. Records() looks for the fixed SeqNo 9 after
// the round trip.
MessageHeader Header(int32_t cmd, int32_t type) {
    MessageHeader h{};
    h.Version = ProtocolVersion;
    h.Type = type;
    h.Cmd = cmd;
    h.SeqNo = 9;
    return h;
}

void Records() {
    std::vector<RealPlayReq_1003> req(2);
    req[1].Channel = 2;
    const auto text = velmora::serialize(Header(0x1003, MessageRequest), req);
    CHECK(text.ok());
    const auto block = velmora::deserialize(text->view());
    CHECK(block.ok() && block->header().SeqNo == 9);
    const auto records = block->records<RealPlayReq_1003>();
    CHECK(records.ok() && records->size() == 2 && (*records)[1].Channel == 2);
    // The command and the direction together choose the record type, so a request block refuses
    // the response's records.
    CHECK(block->records<RealPlayRes_1003>().error() == velmora::Status::InvalidArgument);
    // The code also compares equal to the standard condition, so a caller can test it without
    // naming Status.
    CHECK(block->prefix<UuidPrefix_8003>().error() == std::errc::invalid_argument);
}

// The views as the standard algorithms take them, in both standards, and
// records<const T>() like records<T>().
void Views() {
    // Channels 1, 2 and 3 give the sum 6 below and put the record with channel 2 at begin() + 1.
    std::vector<RealPlayReq_1003> req(3);
    for (size_t i = 0; i < req.size(); ++i) req[i].Channel = static_cast<uint16_t>(i + 1);
    // The temporary result of serialize() lives until the end of this whole expression, which is
    // long enough for deserialize() to read its text.
    const auto block = velmora::deserialize(*velmora::serialize(Header(0x1003, MessageRequest), req));
    const auto view = block->records<const RealPlayReq_1003>();
    static_assert(std::is_same_v<decltype(view), const velmora::Result<velmora::Span<RealPlayReq_1003>>>);
    CHECK(view.ok() && view->size() == 3 && !view->empty());
    const velmora::Span<RealPlayReq_1003> v = *view;
    CHECK(std::accumulate(v.begin(), v.end(), 0, [](int n, const RealPlayReq_1003& r) { return n + r.Channel; }) == 6);
    CHECK(std::find_if(v.begin(), v.end(), [](const RealPlayReq_1003& r) { return r.Channel == 2; }) == v.begin() + 1);
    CHECK(v.front().Channel == 1 && v.back().Channel == 3 && std::distance(v.begin(), v.end()) == 3);
    static_assert(std::is_base_of_v<std::random_access_iterator_tag,
                                    std::iterator_traits<velmora::Span<int>::iterator>::iterator_category>);
    CHECK(block->prefix<const UuidPrefix_8003>().status() == velmora::Status::InvalidArgument);
    // The other standard's span converts.
#if VELMORA_STD_SPAN
    const velmora::cpp17::Span<RealPlayReq_1003> other(v);
    const std::span<const RealPlayReq_1003> back = other;
#else
    const velmora::cpp17::Span<RealPlayReq_1003> back(v);
#endif
    // Equal data pointers show that the conversion makes another view of the same records and
    // copies none of them.
    CHECK(back.data() == v.data() && back.size() == 3);
}

// Refusals say why in either mode, and value() is not needed to learn it.
void Reasons() {
    const auto block = velmora::deserialize(
        velmora::serialize(Header(0x1003, MessageRequest), std::vector<RealPlayReq_1003>(1)).value());
    const auto wrong = block->records<RealPlayRes_1003>();
    CHECK(wrong.reason() == "0x1003 request holds RealPlayReq_1003 records, not RealPlayRes_1003 records");
    // The length 3 is given because a plain literal would end at its NUL and the parser would see
    // only the two braces. Offsets count from 0.
    CHECK(velmora::deserialize(std::string_view("{}\0", 3)).reason().find("NUL at offset 2") != std::string::npos);
    CHECK(velmora::deserialize("[").value_or(velmora::Block()).size() == 0);
}

void Prefix() {
    UuidPrefix_8003 uuid{};
    std::strcpy(uuid.Uuid, "3f2a");
    std::array<RealPlayRes_8003, 1> res{};
    res[0].Channel = 4;
    const MessageHeader h = Header(0x8003, MessageResponse);
    // Same header and records as the call below, which succeeds once the prefix is passed between
    // them.
    CHECK(velmora::serialize(h, res).status() == velmora::Status::InvalidArgument);  // the Uuid is missing
    const auto block = velmora::deserialize(velmora::serialize(h, uuid, res).value());
    CHECK(std::string(block->prefix<UuidPrefix_8003>()->front().Uuid) == "3f2a");
    CHECK(block->records<RealPlayRes_8003>()->front().Channel == 4);
}

void Packed() {
    using L = velmora::packed::TranControlReq_8016;
    // The closing zero byte counts: the size comes from the span, not from a terminator, and index
    // 3 is 0xef.
    const unsigned char data[] = {0xde, 0xad, 0xbe, 0xef, 0x00};
    velmora::PackedBuilder<L> b;
    // DataSize is not set here. It follows from the buffer given, and both the text and the view
    // show 5.
    b.set(L::TranControlId, 7).set(L::DataBuffer, velmora::Span<unsigned char>(data, sizeof data));
    const auto text = velmora::serialize(Header(0x8016, MessageRequest), b);
    CHECK(text.ok() && text->view().find("\"DataSize\":5") != std::string_view::npos);
    // Check() does not stop the test, and the text is dereferenced below.
    if (!text) return;
    const auto block = velmora::deserialize(*text);
    const auto view = block->packed<L>();
    CHECK(view.ok() && view->get(L::TranControlId) == 7 && view->get(L::DataSize) == 5);
    CHECK(view->get(L::DataBuffer).size() == 5 && view->get(L::DataBuffer)[3] == 0xef);
    CHECK(!block->packed<velmora::packed::TranControlRes_8016>().ok());
}

void Push() {
    const std::string both = "t1&&t2|title=x";
    // Positions 0 to 5 hold the two tokens, 6 the bar and 7 onwards the message. The first piece
    // has no NUL after it, so a call that ignored its length would read on into the message.
    const auto payload = velmora::push_payload(std::string_view(both).substr(0, 6), std::string_view(both).substr(7));
    CHECK(payload.ok() && payload->view().find("t2") != std::string_view::npos);
    const auto bad = velmora::bad_tokens(R"({"badtokens":["t1"]})");
    CHECK(bad.ok() && bad->view() == "t1" && std::strlen(bad->c_str()) == 2);
}

void Errors() {
    const auto bad = velmora::deserialize("not json");
    CHECK(!bad && bad.error() == velmora::Status::BadDocument &&
          bad.error().message() == "the text is not a JSON document");
    // Without bytes any header makes its header-only document; with bytes the pair must be served.
    const unsigned char bytes[4] = {};
    CHECK(velmora::serialize(Header(0x7777, MessageRequest)).ok());
    CHECK(velmora::serialize(Header(0x7777, MessageRequest), bytes, sizeof bytes).error() ==
          velmora::Status::Unsupported);
#if VELMORA_EXCEPTIONS
    bool thrown = false;
    try {
        (void)bad.value();
    } catch (const std::system_error& e) {
        // Caught by its standard base class, so this also shows that value() throws something
        // std::system_error handlers receive.
        thrown = e.code() == velmora::Status::BadDocument;
    }
    CHECK(thrown);
#endif
}

}  // namespace

int main() {
    Records();
    Views();
    Reasons();
    Prefix();
    Packed();
    Push();
    Errors();
    // The year digits come from __cplusplus: 201703 / 100 is 2017, and % 100 leaves 17.
    std::printf("%s, C++%ld, exceptions %s: %d failures\n", failures ? "FAIL" : "ok", long(__cplusplus / 100 % 100),
                VELMORA_EXCEPTIONS ? "on" : "off", failures);
    // The count itself would be a poor exit code, since POSIX keeps only its low eight bits and
    // 256 failures would read as success.
    return failures ? 1 : 0;
}
