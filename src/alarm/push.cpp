// The push-alarm payload {"tokens":[...],"aps":{...,"extras":{...}}} built
// from "&&"-separated texts, and the "badtokens" reply of the push service.
#include "alarm/push.h"

#include <cstring>

#include "frame/envelope.h"
#include "velmora.h"

namespace velmora {
namespace {

// Cuts `text` in place at every "&&", left to right without overlap, and
// hands each piece to `each`; the text after the last "&&" is the last piece,
// and the empty text is one empty piece.
template <class Each>
void Split(char* text, Each each) {
    char* piece = text;
    for (char* at; (at = strstr(piece, "&&")) != nullptr; piece = at + 2) {
        *at = '\0';
        each(piece);
    }
    each(piece);
}

// A decimal integer: leading white space and one sign allowed, reading stops
// at the first non-digit, no digits give 0. Values beyond int32 saturate.
int32_t ReadDecimal(const char* s) {
    while (*s == ' ' || (*s >= '\t' && *s <= '\r')) ++s;
    const bool negative = *s == '-';
    if (*s == '+' || *s == '-') ++s;
    int64_t v = 0;
    for (; *s >= '0' && *s <= '9'; ++s) {
        v = v * 10 + (*s - '0');
        if (v > int64_t{INT32_MAX} + 1) v = int64_t{INT32_MAX} + 1;
    }
    if (negative) return static_cast<int32_t>(-v);
    return static_cast<int32_t>(v > INT32_MAX ? INT32_MAX : v);
}

struct Property {
    const char* pattern;
    size_t patternLength;
    const char* key;
    bool inAps;   // a member of "aps"; otherwise of "extras"
    bool number;  // the value read as a decimal integer; otherwise the text
};

// sizeof a key literal counts its NUL, which is the length of key "=". The
// key stays a bare literal, without parentheses, so that it joins "=".
// NOLINTBEGIN(bugprone-macro-parentheses)
#define VM_PROPERTY(key, inAps, number) \
    Property { key "=", sizeof key, key, inAps, number }
// NOLINTEND(bugprone-macro-parentheses)

// Searched for in this order within every segment.
// clang-format off
constexpr Property kProperties[] = {
    VM_PROPERTY("alert", true, false), VM_PROPERTY("sound", true, false),
    VM_PROPERTY("badge", true, true),  VM_PROPERTY("ch", false, true),
    VM_PROPERTY("index", false, true), VM_PROPERTY("uid", false, false),
    VM_PROPERTY("type", false, true),  VM_PROPERTY("time", false, false),
};
// clang-format on

#undef VM_PROPERTY

// Every pattern found anywhere in the segment (case-sensitive) adds one
// member; its value runs from the first occurrence to the segment's end.
// False when a member cannot be created.
[[nodiscard]] bool AddProperties(cJSON* aps, cJSON* extras, const char* segment) {
    for (const Property& p : kProperties) {
        const char* at = strstr(segment, p.pattern);
        if (!at) continue;
        const char* value = at + p.patternLength;
        cJSON* item = p.number ? CreateInteger(ReadDecimal(value)) : CreateText(value, strlen(value));
        if (!AddItem(p.inAps ? aps : extras, p.key, item)) return false;
    }
    return true;
}

// "tokens", one string per token; false when the array or a string cannot be
// created, so that no addressee is ever dropped from the list.
[[nodiscard]] bool AddTokens(cJSON* root, char* tokens) {
    cJSON* array = cJSON_CreateArray();
    if (!AddItem(root, "tokens", array)) return false;
    bool complete = true;
    Split(tokens, [&](const char* token) { complete = complete && Append(array, CreateText(token, strlen(token))); });
    return complete;
}

}  // namespace

int32_t BuildPushPayload(const char* tokens, const char* message, char** outText, int32_t* outLen) {
    Tree root{cJSON_CreateObject()};
    Tree aps{cJSON_CreateObject()};
    Tree extras{cJSON_CreateObject()};
    // One working copy of both texts, cut at the separators, makes every
    // token and segment a NUL-terminated text of its own.
    const size_t tokensSize = strlen(tokens) + 1;
    const size_t messageSize = strlen(message) + 1;
    if (!root || !aps || !extras) {
        *outLen = 0;
        return StatusFailed;
    }
    char* work = static_cast<char*>(cJSON_malloc(tokensSize + messageSize));
    if (!work) {
        *outLen = 0;
        return StatusNoMemory;
    }
    memcpy(work, tokens, tokensSize);
    memcpy(work + tokensSize, message, messageSize);

    // The two objects exist, so linking them cannot fail; "extras" is linked
    // after the members of "aps" but released with its owner on every path.
    bool complete = AddTokens(root.get(), work);
    cJSON* members = aps.get();
    (void)AddItem(root.get(), "aps", aps.release());
    Split(work + tokensSize,
          [&](const char* segment) { complete = complete && AddProperties(members, extras.get(), segment); });
    (void)AddItem(members, "extras", extras.release());
    cJSON_free(work);
    if (!complete) {
        *outLen = 0;
        return StatusNoMemory;
    }
    // The payload's length does not count its NUL.
    return HandOver(root.get(), outText, outLen, false);
}

int32_t ReadBadTokens(const char* text, char** outText, int32_t* outLen) {
    *outLen = 0;
    const Tree root{cJSON_Parse(text)};
    if (!root) return StatusBadDocument;
    const cJSON* list = Member(root.get(), "badtokens");
    if (!list) return StatusBadDocument;
    // Measure first, then join into one buffer: linear in the reply.
    size_t length = 0;
    size_t strings = 0;
    const cJSON* item = nullptr;
    cJSON_ArrayForEach(item, list) {
        if (const char* token = TextOf(item)) length += strlen(token) + (strings++ ? 2 : 0);
    }
    if (strings == 0) return StatusOk;
    char* joined = length <= kMaxBlock ? static_cast<char*>(cJSON_malloc(length + 1)) : nullptr;
    if (!joined) return StatusNoMemory;
    char* end = joined;
    bool first = true;
    cJSON_ArrayForEach(item, list) {
        const char* token = TextOf(item);
        if (!token) continue;
        if (!first) {
            memcpy(end, "&&", 2);
            end += 2;
        }
        first = false;
        const size_t n = strlen(token);
        memcpy(end, token, n);
        end += n;
    }
    *end = '\0';
    *outText = joined;
    *outLen = static_cast<int32_t>(length);
    return StatusOk;
}

}  // namespace velmora
