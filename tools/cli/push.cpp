// velmora push and velmora badtokens: the push-alarm payload and the bad
// tokens of the push service's replies.
#include <cjson/cJSON.h>
#include <cstring>

#include "cli.h"
#include "velmora.h"

namespace velmora::cli {

namespace {

// Warnings about what the payload leaves out, found from the payload itself
// (the library decides which keys it takes): empty tokens, and segments of
// the message in which no key of the payload was found.
void Warn(const char* payload, const std::string& message) {
    cJSON* root = cJSON_Parse(payload);
    if (!root) return;
    size_t n = 0;
    const cJSON* token = nullptr;
    cJSON_ArrayForEach(token, cJSON_GetObjectItemCaseSensitive(root, "tokens")) {
        ++n;
        if (cJSON_IsString(token) && !*token->valuestring) Diagnostic("token " + std::to_string(n) + " is empty");
    }
    std::vector<std::string> keys;
    const cJSON* aps = cJSON_GetObjectItemCaseSensitive(root, "aps");
    const cJSON* item = nullptr;
    cJSON_ArrayForEach(item, aps) {
        if (strcmp(item->string, "extras") != 0) keys.push_back(std::string(item->string) + "=");
    }
    cJSON_ArrayForEach(item, cJSON_GetObjectItemCaseSensitive(aps, "extras"))
        keys.push_back(std::string(item->string) + "=");
    cJSON_Delete(root);
    size_t start = 0;
    for (size_t segment = 1;; ++segment) {
        const size_t end = message.find("&&", start);
        const std::string piece = message.substr(start, end == std::string::npos ? std::string::npos : end - start);
        bool taken = false;
        for (const std::string& k : keys) taken = taken || piece.find(k) != std::string::npos;
        if (!taken && !piece.empty()) {
            Diagnostic("segment " + std::to_string(segment) + " \"" + piece +
                       "\" holds no key the payload takes; it is not in the payload");
        }
        if (end == std::string::npos) break;
        start = end + 2;
    }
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
    Warn(text, message);
    Output output;
    output.buffer().append(text, size_t(len));
    output.buffer() += '\n';
    FreeMemory(text);
    return output.Finish(kExitOk);
}

int BadTokens(const std::vector<std::string>& files) {
    Output output;
    DocumentReader reader(files, &output);
    std::string text;
    Place at{};
    bool refused = false;
    while (reader.Next(text, at)) {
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
        // A reply without string tokens gives no text: an empty line.
        if (joined) output.buffer().append(joined, size_t(len));
        output.buffer() += '\n';
        if (joined) FreeMemory(joined);
        output.Flush();
    }
    return output.Finish(refused || reader.failed() ? kExitRefused : kExitOk);
}

}  // namespace velmora::cli
