// velmora push and velmora badtokens: the push-alarm payload and the bad
// tokens of the push service's replies.
#include <cjson/cJSON.h>
#include <cstdlib>
#include <cstring>

#include "cli.h"
#include "frame/json.h"
#include "velmora.h"

namespace velmora::cli {

namespace {

// A member of the payload, in "aps" or its "extras".
const cJSON* PayloadMember(const cJSON* aps, const std::string& key) {
    if (key == "extras") return nullptr;
    const cJSON* m = cJSON_GetObjectItemCaseSensitive(aps, key.c_str());
    return m ? m : cJSON_GetObjectItemCaseSensitive(cJSON_GetObjectItemCaseSensitive(aps, "extras"), key.c_str());
}

// Whether `text` is the decimal integer `v` as written (an optional sign,
// digits, nothing else).
bool SameNumber(const std::string& text, double v) {
    size_t i = text[0] == '+' || text[0] == '-' ? 1 : 0;
    if (i == text.size()) return false;
    for (size_t j = i; j < text.size(); ++j) {
        if (text[j] < '0' || text[j] > '9') return false;
    }
    return std::strtod(text.c_str(), nullptr) == v;
}

// Warnings about what the payload changes or leaves out, found from the
// payload itself (the library decides which keys it takes and how it reads
// their values): empty tokens, segments in which no key of the payload was
// found, and a number member whose value is not the segment's text as
// written (the text after "KEY=" up to the segment's end). True when it warned.
bool Warn(const char* payload, const std::string& message) {
    const Tree root{cJSON_Parse(payload)};
    if (!root) return false;
    bool warned = false;
    auto warn = [&](const std::string& what) {
        Diagnostic(what);
        warned = true;
    };
    size_t n = 0;
    const cJSON* token = nullptr;
    cJSON_ArrayForEach(token, cJSON_GetObjectItemCaseSensitive(root.get(), "tokens")) {
        ++n;
        if (cJSON_IsString(token) && !*token->valuestring) warn("token " + std::to_string(n) + " is empty");
    }
    std::vector<std::string> keys;
    const cJSON* aps = cJSON_GetObjectItemCaseSensitive(root.get(), "aps");
    const cJSON* item = nullptr;
    cJSON_ArrayForEach(item, aps) {
        if (strcmp(item->string, "extras") != 0) keys.push_back(item->string);
    }
    cJSON_ArrayForEach(item, cJSON_GetObjectItemCaseSensitive(aps, "extras")) keys.push_back(item->string);
    size_t start = 0;
    for (size_t segment = 1;; ++segment) {
        const size_t end = message.find("&&", start);
        const std::string piece = message.substr(start, end == std::string::npos ? std::string::npos : end - start);
        bool taken = false;
        for (const std::string& k : keys) {
            const size_t at = piece.find(k + "=");
            if (at == std::string::npos) continue;
            taken = true;
            const std::string value = piece.substr(at + k.size() + 1);
            const cJSON* member = PayloadMember(aps, k);
            if (cJSON_IsNumber(member) && !SameNumber(value, member->valuedouble)) {
                char* shown = cJSON_PrintUnformatted(member);
                warn("segment " + std::to_string(segment) + " \"" + piece + "\": " + k +
                     " takes a whole number of 32 bits; the payload holds " + (shown ? shown : "another value") +
                     " for \"" + value + "\"");
                cJSON_free(shown);
            }
        }
        if (!taken && !piece.empty()) {
            warn("segment " + std::to_string(segment) + " \"" + piece +
                 "\" holds no key the payload takes; it is not in the payload");
        }
        if (end == std::string::npos) break;
        start = end + 2;
    }
    return warned;
}

// The entries of a reply's "badtokens" that are not texts, which the joined
// list leaves out, each in words.
std::vector<std::string> NotTexts(const std::string& text, const Place& at) {
    std::vector<std::string> found;
    const Tree root{cJSON_Parse(text.c_str())};
    const cJSON* list = root ? Member(root.get(), "badtokens") : nullptr;
    size_t i = 0;
    const cJSON* item = nullptr;
    cJSON_ArrayForEach(item, list) {
        if (!cJSON_IsString(item)) {
            found.push_back(PlaceText(at) + ": " + list->string + "[" + std::to_string(i) + "] is " + JsonKind(item) +
                            ", not a text; it is left out");
        }
        ++i;
    }
    return found;
}

}  // namespace

int Push(const std::string& tokens, const std::string& message) {
    char* text = nullptr;
    int32_t len = 0;
    // The lengths count the terminating NUL: the builder reads up to it, so
    // an empty text is one empty token or segment.
    const int32_t status = AlarmRequestSerialize(tokens.c_str(), int32_t(tokens.size() + 1), message.c_str(),
                                                 int32_t(message.size() + 1), &text, &len);
    if (status != StatusOk) {
        Diagnostic(StatusName(status) + " (" + std::to_string(status) + "): the payload could not be built");
        return kExitRefused;
    }
    const bool warned = Warn(text, message);
    Output output;
    output.buffer().append(text, size_t(len));
    output.buffer() += '\n';
    FreeMemory(text);
    return output.Finish(warned ? kExitFound : kExitOk);
}

int BadTokens(const std::vector<std::string>& files) {
    Output output;
    DocumentReader reader(files, &output);
    std::string text;
    Place at{};
    bool refused = false, left = false;
    while (!output.failed() && reader.Next(text, at)) {
        char* joined = nullptr;
        int32_t len = 0;
        const int32_t status = AlarmResponseDeserialize(text.c_str(), int32_t(text.size() + 1), &joined, &len);
        if (status != StatusOk) {
            refused = true;
            output.Flush(true);
            Refusal(at, status,
                    status == StatusBadDocument ? "not a JSON text with a \"badtokens\" member" : "refused");
            output.buffer() += '\n';  // line N of the output stays reply N
            continue;
        }
        const std::vector<std::string> notTexts = NotTexts(text, at);
        if (!notTexts.empty()) {
            left = true;
            output.Flush(true);
            for (const std::string& what : notTexts) Diagnostic(what);
        }
        // A reply without string tokens gives no text: an empty line.
        if (joined) output.buffer().append(joined, size_t(len));
        output.buffer() += '\n';
        if (joined) FreeMemory(joined);
        output.Flush();
    }
    return output.Finish(refused || reader.failed() ? kExitRefused : left ? kExitFound : kExitOk);
}

}  // namespace velmora::cli
