// velmora push and velmora badtokens: the push-alarm payload and the bad
// tokens of the push service's replies.
#include "cli.h"
#include "velmora.h"

namespace velmora::cli {

int Push(const std::string& tokens, const std::string& message) {
    char* text = nullptr;
    int32_t len = 0;
    // The lengths count the terminating NUL: the builder reads up to it, so
    // an empty text is one empty token or segment.
    const int32_t status = AlarmRequestSerialize(tokens.c_str(), int32_t(tokens.size() + 1), message.c_str(),
                                                 int32_t(message.size() + 1), &text, &len);
    if (status != StatusOk) {
        fprintf(stderr, "velmora: push: %s (%d): the payload could not be built\n", StatusName(status).c_str(),
                int(status));
        return kExitRefused;
    }
    Output output;
    output.buffer().append(text, size_t(len));
    output.buffer() += '\n';
    FreeMemory(text);
    return kExitOk;
}

int BadTokens(const std::vector<std::string>& files) {
    DocumentReader reader(files);
    Output output;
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
            continue;
        }
        // A reply without string tokens gives no text: an empty line.
        if (joined) output.buffer().append(joined, size_t(len));
        output.buffer() += '\n';
        if (joined) FreeMemory(joined);
        output.Flush();
    }
    return refused || reader.failed() ? kExitRefused : kExitOk;
}

}  // namespace velmora::cli
