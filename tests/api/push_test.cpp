// The push-alarm payload (AlarmRequestSerialize) and the bad-token reply
// (AlarmResponseDeserialize).
#include <set>

#include "support.h"

namespace {

// The starting values stand out when a call leaves its outputs alone, as -7 cannot be a length.
// hasText tells an empty text from no text.
struct Out {
    int32_t status = -1;
    bool hasText = false;
    std::string text;
    int32_t len = -7;
};

// Its address marks an output pointer that the call did not set. Pointers are compared, not
// letters, and it must not reach FreeMemory.
char untouched[] = "untouched";

// Both texts in exact-size heap blocks, optionally at odd addresses.
Out Build(const std::string& tokens, const std::string& message, bool odd = false) {
    // The + 1 takes in the ending NUL; in a block of exact size, a read beyond it leaves the
    // block.
    vt::Exact t(tokens.c_str(), tokens.size() + 1, odd);
    vt::Exact m(message.c_str(), message.size() + 1, odd);
    Out o;
    char* text = untouched;
    o.status = AlarmRequestSerialize(reinterpret_cast<const char*>(t.get()), 1, reinterpret_cast<const char*>(m.get()),
                                     1, &text, &o.len);
    // Null and the marker both mean that no text came back. A returned text is copied before its
    // block is freed.
    if (text != untouched && text) {
        o.hasText = true;
        o.text = text;
        FreeMemory(text);
    }
    return o;
}

Out ReadReply(const std::string& reply, bool odd = false) {
    vt::Exact in(reply.c_str(), reply.size() + 1, odd);
    Out o;
    char* text = untouched;
    o.status = AlarmResponseDeserialize(reinterpret_cast<const char*>(in.get()), 1, &text, &o.len);
    if (text != untouched && text) {
        o.hasText = true;
        o.text = text;
        FreeMemory(text);
    }
    return o;
}

// --- Payload builder ------------------------------------------------------------

const char kExample[] = R"({"tokens":["t1","t2"],"aps":{"alert":"Motion","sound":"ding","badge":1,)"
                        R"("extras":{"ch":2,"index":0,"uid":"A1","type":5,"time":"T9"}}})";

TEST(PushPayload, BuildsTheExampleAtAnyAlignment) {
    for (bool odd : {false, true}) {
        const Out o = Build("t1&&t2", "alert=Motion&&sound=ding&&badge=1&&ch=2&&index=0&&uid=A1&&type=5&&time=T9", odd);
        EXPECT_EQ(o.status, StatusOk);
        EXPECT_EQ(o.text, kExample);
        EXPECT_EQ(o.len, int32_t(o.text.size()));  // without the NUL
    }
}

// Splitting goes from left to right: in a&&&b the first two ampersands separate and the third
// starts the next token. Empty tokens are kept, even for an empty input, and a single ampersand is
// ordinary text.
TEST(PushPayload, SplitsTokensLiterally) {
    // clang-format off
    const std::pair<const char*, const char*> cases[] = {
        {"abc", R"(["abc"])"},
        {"", R"([""])"},
        {"a&&", R"(["a",""])"},
        {"&&", R"(["",""])"},
        {"a&&&b", R"(["a","&b"])"},
        {"a&&&&b", R"(["a","","b"])"},
        {"a&b&", R"(["a&b&"])"},
        {"q\"\\", R"(["q\"\\"])"},
    };
    // clang-format on
    for (auto [tokens, array] : cases) {
        EXPECT_EQ(Build(tokens, "").text, std::string(R"({"tokens":)") + array + R"(,"aps":{"extras":{}}})") << tokens;
    }
}

// A text value runs from its pattern to the end of the segment, and one segment can match several
// patterns: alert=Alarm on ch=3 sets alert to all of "Alarm on ch=3" and also ch to 3. alert,
// sound and badge go straight into aps, the other keys into extras, which comes last. Repeated
// keys give repeated members, and matching is case-sensitive.
TEST(PushPayload, MessageSegmentsAddMembersInSegmentOrder) {
    // clang-format off
    const std::pair<const char*, const char*> cases[] = {
        {"", R"({"extras":{}})"},
        {"sound=x&&alert=y", R"({"sound":"x","alert":"y","extras":{}})"},
        {"alert=Alarm on ch=3", R"({"alert":"Alarm on ch=3","extras":{"ch":3}})"},
        {"alert=a&&alert=b", R"({"alert":"a","alert":"b","extras":{}})"},
        {"time=1&&ch=1&&time=2", R"({"extras":{"time":"1","ch":1,"time":"2"}})"},
        // Patterns are searched in their fixed order, anywhere in the segment.
        {"time=T uid=U", R"({"extras":{"uid":"U","time":"T uid=U"}})"},
        {"time=1 type=2 uid=u index=3 ch=4 badge=5 sound=s alert=a",
         R"({"alert":"a","sound":"s alert=a","badge":5,"extras":{"ch":4,"index":3,)"
         R"("uid":"u index=3 ch=4 badge=5 sound=s alert=a","type":2,)"
         R"("time":"1 type=2 uid=u index=3 ch=4 badge=5 sound=s alert=a"}})"},
        {"x-alert=a=b", R"({"alert":"a=b","extras":{}})"},
        {"Alert=a&&SOUND=b&&nothing here&&&&=", R"({"extras":{}})"},
        {"alert=&&uid=", R"({"alert":"","extras":{"uid":""}})"},
        {"alert=say \"hi\"\t", R"({"alert":"say \"hi\"\t","extras":{}})"},
    };
    // clang-format on
    for (auto [message, aps] : cases) {
        EXPECT_EQ(Build("t", message).text, std::string(R"({"tokens":["t"],"aps":)") + aps + "}") << message;
    }
}

// Leading blanks and one sign are accepted, then digits up to the first other character, so 42x
// gives 42. Where no digit follows, as in abc or +-1, the value is 0.
TEST(PushPayload, NumberKeysReadADecimalInteger) {
    // clang-format off
    const std::pair<const char*, const char*> cases[] = {
        {"badge=", R"("badge":0)"},
        {"badge=7", R"("badge":7)"},
        {"badge= \t+42x", R"("badge":42)"},
        {"badge=-0", R"("badge":0)"},
        {"badge=abc", R"("badge":0)"},
        {"badge=+-1", R"("badge":0)"},
        {"badge=2147483647", R"("badge":2147483647)"},
        {"badge=-2147483648", R"("badge":-2147483648)"},
        // Beyond int32 the value saturates.
        {"badge=99999999999999999999", R"("badge":2147483647)"},
        {"badge=-2147483649", R"("badge":-2147483648)"},
        {"ch=12abc", R"("extras":{"ch":12})"},
        {"type=-2", R"("extras":{"type":-2})"},
        {"index=0009", R"("extras":{"index":9})"},
    };
    // clang-format on
    for (auto [message, member] : cases) {
        EXPECT_NE(Build("t", message).text.find(member), std::string::npos) << message;
    }
}

TEST(PushPayload, AcceptsAnyNumberOfTokensAndAnySegmentLength) {
    std::string tokens, array;
    // The same numbers are joined with && as input and as quoted items as expected output; the
    // long token is added to both further down.
    for (int i = 0; i < 1000; ++i) {
        tokens += (i ? "&&" : "") + std::to_string(i);
        array += (i ? ",\"" : "\"") + std::to_string(i) + "\"";
    }
    const std::string longToken(5000, 'k');
    const std::string longAlert(20000, 'a');
    const Out o = Build(tokens + "&&" + longToken, "sound=s&&alert=" + longAlert + "&&badge=3");
    EXPECT_EQ(o.status, StatusOk);
    EXPECT_EQ(o.text, R"({"tokens":[)" + array + ",\"" + longToken + R"("],"aps":{"sound":"s","alert":")" + longAlert +
                          R"(","badge":3,"extras":{}}})");
    EXPECT_EQ(o.len, int32_t(o.text.size()));
}

TEST(PushPayload, RefusesBadArgumentsWithoutWriting) {
    // Each call below has one bad argument, so no other check can explain the refusal. text and
    // len are shared, and one look at the end shows that none of the calls wrote to them.
    char* text = untouched;
    int32_t len = -7;
    EXPECT_EQ(AlarmRequestSerialize(nullptr, 1, "m", 1, &text, &len), StatusInvalidArgument);
    EXPECT_EQ(AlarmRequestSerialize("t", 1, nullptr, 1, &text, &len), StatusInvalidArgument);
    EXPECT_EQ(AlarmRequestSerialize("t", 1, "m", 1, nullptr, &len), StatusInvalidArgument);
    EXPECT_EQ(AlarmRequestSerialize("t", 1, "m", 1, &text, nullptr), StatusInvalidArgument);
    EXPECT_EQ(AlarmRequestSerialize("t", 0, "m", 1, &text, &len), StatusInvalidArgument);
    EXPECT_EQ(AlarmRequestSerialize("t", 1, "m", -1, &text, &len), StatusInvalidArgument);
    EXPECT_EQ(text, untouched);
    EXPECT_EQ(len, -7);
}

// --- Bad-token reader ------------------------------------------------------------

struct ReplyCase {
    const char* reply;
    int32_t status;
    const char* joined;  // null: no text returned
};

// Items that are not strings are skipped without a separator, so t1, 5, t2 gives t1&&t2, while
// empty strings count: x and an empty string give x&&. The first key that matches in whatever
// letter case wins. A missing member is a bad document, but one that is not an array or holds no
// strings gives StatusOk and no text.
TEST(BadTokens, JoinsTheStringItemsWithSeparators) {
    // clang-format off
    const ReplyCase cases[] = {
        {R"({"badtokens":["t1","t2","t3"]})", StatusOk, "t1&&t2&&t3"},
        {R"({"badtokens":["t1",5,"t2",null,["x"],{"a":"b"}]})", StatusOk, "t1&&t2"},
        {R"({"badtokens":["","x"]})", StatusOk, "&&x"},
        {R"({"badtokens":["x",""]})", StatusOk, "x&&"},
        {R"({"badtokens":[""]})", StatusOk, ""},
        {R"({"id":3,"BadTokens":["a\"b"],"badtokens":["second"]})", StatusOk, "a\"b"},
        {R"( {"badtokens":["t"]} trailing)", StatusOk, "t"},
        {R"({"badtokens":[]})", StatusOk, nullptr},
        {R"({"badtokens":[1,true,null]})", StatusOk, nullptr},
        {R"({"badtokens":"t1"})", StatusOk, nullptr},
        {R"({"tokens":["t1"]})", StatusBadDocument, nullptr},
        {R"(["badtokens"])", StatusBadDocument, nullptr},
        {"\xEF\xBB\xBF{\"badtokens\":[\"t\"]}", StatusOk, "t"},  // a byte order mark at the start is skipped
        {" \xEF\xBB\xBF{\"badtokens\":[\"t\"]}", StatusBadDocument, nullptr},
        {"{\"badtokens\":\xEF\xBB\xBF[\"t\"]}", StatusBadDocument, nullptr},
        {"abc", StatusBadDocument, nullptr},
        {"", StatusBadDocument, nullptr},
    };
    // clang-format on
    for (const ReplyCase& c : cases) {
        for (bool odd : {false, true}) {
            const Out o = ReadReply(c.reply, odd);
            EXPECT_EQ(o.status, c.status) << c.reply;
            EXPECT_EQ(o.hasText, c.joined != nullptr) << c.reply;
            if (c.joined) {
                EXPECT_EQ(o.text, c.joined) << c.reply;
            }
            // Without a text len becomes 0, even for a bad document; refused arguments leave it as
            // it was.
            EXPECT_EQ(o.len, int32_t(c.joined ? strlen(c.joined) : 0)) << c.reply;
        }
    }
}

TEST(BadTokens, JoinsLongReplies) {
    std::string reply = R"({"badtokens":[)", joined;
    for (int i = 0; i < 20000; ++i) {
        const std::string token = "tok" + std::to_string(i);
        reply += (i ? ",\"" : "\"") + token + "\"";
        joined += (i ? "&&" : "") + token;
    }
    const Out o = ReadReply(reply + "]}");
    EXPECT_EQ(o.status, StatusOk);
    EXPECT_EQ(o.text, joined);
    EXPECT_EQ(o.len, int32_t(joined.size()));
}

TEST(BadTokens, RefusesBadArgumentsWithoutWriting) {
    char* text = untouched;
    int32_t len = -7;
    EXPECT_EQ(AlarmResponseDeserialize(nullptr, 1, &text, &len), StatusInvalidArgument);
    // A document without badtokens would give StatusBadDocument, so this status shows that the
    // arguments are checked first.
    EXPECT_EQ(AlarmResponseDeserialize("{}", 0, &text, &len), StatusInvalidArgument);
    EXPECT_EQ(AlarmResponseDeserialize("{}", 1, nullptr, &len), StatusInvalidArgument);
    EXPECT_EQ(AlarmResponseDeserialize("{}", 1, &text, nullptr), StatusInvalidArgument);
    EXPECT_EQ(text, untouched);
    EXPECT_EQ(len, -7);
}

// --- Allocation failures ------------------------------------------------------------

// Fails each cJSON allocation of one call in turn, until a run needs no more.
// A failure gives a listed status, the length 0, no text (null only where
// printing failed) and nothing allocated behind; every success, the final run
// included, gives exactly `expected`.
// Every listed failure status must occur.
template <class Call>
void UnderFailures(Call call, const std::set<int32_t>& failures, const std::string& expected) {
    std::set<int32_t> seen;
    // There is no end condition here: the loop stops at the first run that did not reach its k-th
    // allocation.
    for (size_t k = 1;; ++k) {
        char* text = untouched;
        int32_t len = -7;
        vt::FailingHeap::Install(k);
        const int32_t status = call(&text, &len);
        const bool tripped = vt::FailingHeap::Tripped();
        // A run may succeed although an allocation failed, but then its text must be complete.
        if (status == StatusOk) {
            ASSERT_NE(text, untouched);
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(len, int32_t(strlen(text))) << "k=" << k;
            EXPECT_EQ(std::string(text), expected) << "k=" << k;
            // Must come before the check of Live, where the returned text would count as a leak.
            FreeMemory(text);
        } else {
            seen.insert(status);
            EXPECT_EQ(len, 0) << "k=" << k;
            if (status != StatusNoMemory) {
                EXPECT_EQ(text, untouched) << "k=" << k;
            }
            if (text != untouched) {
                EXPECT_EQ(text, nullptr) << "k=" << k;
            }
        }
        EXPECT_EQ(vt::FailingHeap::Live(), 0) << "leak with allocation " << k << " failing";
        vt::FailingHeap::Remove();
        // Nothing failed in this run, so it has to succeed, and a larger k would only repeat it.
        if (!tripped) {
            EXPECT_EQ(status, StatusOk);
            break;
        }
        // Bounds the loop for a call that keeps reaching its k-th allocation.
        ASSERT_LT(k, 100000u);
    }
    // Equal sets mean that no unlisted status occurred and no listed one is missing.
    EXPECT_EQ(seen, failures);
}

TEST(PushFailures, BuilderFailsCleanly) {
    const std::string tokens = "t1&&t2";
    // Uses all eight keys, so members of aps and of extras are both being built while allocations
    // fail.
    const std::string message = "alert=Motion&&sound=ding&&badge=1&&ch=2&&index=0&&uid=A1&&type=5&&time=T9";
    UnderFailures([&](char** text,
                      int32_t* len) { return AlarmRequestSerialize(tokens.c_str(), 1, message.c_str(), 1, text, len); },
                  {StatusFailed, StatusNoMemory}, kExample);
}

TEST(PushFailures, BadTokenReaderFailsCleanly) {
    // The number is skipped and the empty string leaves a separator at the end. StatusBadDocument
    // can occur here although the reply is well formed, so that status alone does not prove a
    // malformed reply.
    const std::string reply = R"({"badtokens":["t1",5,"t2",""]})";
    UnderFailures([&](char** text, int32_t* len) { return AlarmResponseDeserialize(reply.c_str(), 1, text, len); },
                  {StatusBadDocument, StatusNoMemory}, "t1&&t2&&");
}

}  // namespace
