// velmora stats: a summary of a capture. Each document's inspection (one
// Deserialize) is counted by its command and type; refusals are counted by
// status; requests are paired with the responses of the same command and
// SeqNo in the order they come, and the requests left unanswered are listed
// with their place (the first few in text; --all or JSON gives them all).
// Memory holds the open requests, not the capture.
#include <algorithm>
#include <cjson/cJSON.h>
#include <cstring>
#include <map>

#include "cli.h"
#include "describe.h"

namespace velmora::cli {

namespace {

struct Open {
    std::string file;
    uint64_t line;
    uint64_t column;
    uint64_t order;      // the document's place among all decoded, across inputs
    bool block = false;  // a framed block, placed by its number (`line`)
    std::string Text() const {
        return block ? file + ": block " + std::to_string(line) : PlaceText(Place{file.c_str(), line, column});
    }
};

struct Summary {
    uint64_t documents = 0, decoded = 0, refused = 0, answered = 0, skipped = 0;
    std::map<int32_t, std::array<uint64_t, 3>> perCommand;  // by command code, then type
    std::map<int32_t, uint64_t> refusals;                   // by status
    // Requests by (command, SeqNo), each key's in input order from `answered`
    // on. Not a deque: one of those takes a few KiB even when it holds one
    // request, and a capture of requests alone gives a key to each.
    struct Waiting {
        std::vector<Open> places;
        size_t answered = 0;
    };
    std::map<std::pair<int32_t, uint32_t>, Waiting> open;
    std::vector<std::pair<std::pair<int32_t, uint32_t>, Open>> unmatched;  // responses without a request

    void Add(const MessageHeader& h, const Place& at) { Add(h, Open{at.file, at.line, at.column, 0}); }
    void Add(const MessageHeader& h, Open at) {
        ++decoded;
        at.order = decoded;
        if (h.Type < 0 || h.Type > 2) return;
        ++perCommand[h.Cmd][size_t(h.Type)];
        const std::pair<int32_t, uint32_t> key{h.Cmd, h.SeqNo};
        if (h.Type == MessageRequest) {
            open[key].places.push_back(at);
        } else if (h.Type == MessageResponse) {
            auto it = open.find(key);
            if (it == open.end()) {
                unmatched.push_back({key, at});
                return;
            }
            ++answered;
            if (++it->second.answered == it->second.places.size()) open.erase(it);
        }
    }
};

// A refusal's status; StatusOk counts the pieces of a binary or hex input
// that are no message at all.
std::string RefusalName(int32_t status) { return status == StatusOk ? "not a message" : StatusName(status); }

// Aligns to the right: "42" at width 8 gets six spaces in front. A longer text is kept whole and
// pushes its row out of line rather than losing digits.
std::string Pad(std::string s, size_t width) {
    if (s.size() < width) s.insert(0, width - s.size(), ' ');
    return s;
}

// Open requests in the order the inputs gave them.
std::vector<std::pair<std::pair<int32_t, uint32_t>, Open>> Unanswered(const Summary& s) {
    std::vector<std::pair<std::pair<int32_t, uint32_t>, Open>> list;
    for (const auto& [key, waiting] : s.open) {
        for (size_t i = waiting.answered; i < waiting.places.size(); ++i) list.push_back({key, waiting.places[i]});
    }
    std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.second.order < b.second.order; });
    return list;
}

// A list of places, its first kShown entries unless `all`, then how many more.
constexpr size_t kShown = 10;

void List(std::string& out, const char* label, const char* type,
          const std::vector<std::pair<std::pair<int32_t, uint32_t>, Open>>& list, bool all) {
    const size_t shown = all ? list.size() : std::min(list.size(), kShown);
    for (size_t i = 0; i < shown; ++i) {
        const auto& [key, at] = list[i];
        out += std::string(label) + ": " + at.Text() + ": " + describe::Hex(key.first) + " " + type +
               " SeqNo=" + std::to_string(key.second) + "\n";
    }
    if (shown < list.size()) {
        out += std::string(label) + ": and " + std::to_string(list.size() - shown) + " more (--all lists them)\n";
    }
}

void Text(std::string& out, const Summary& s, bool all) {
    out += "documents: " + std::to_string(s.documents) + " (" + std::to_string(s.decoded) + " decoded, " +
           std::to_string(s.refused) + " refused" +
           (s.skipped ? ", " + std::to_string(s.skipped) + " skipped: too long to read" : std::string()) + ")\n";
    if (!s.perCommand.empty()) {
        out += "Cmd      request  response  notification\n";
        for (const auto& [cmd, n] : s.perCommand) {
            out += describe::Hex(cmd) + "  " + Pad(std::to_string(n[0]), 8) + "  " + Pad(std::to_string(n[1]), 8) +
                   "  " + Pad(std::to_string(n[2]), 12) + "\n";
        }
    }
    for (const auto& [status, n] : s.refusals) {
        out += "refused: " + RefusalName(status) + " (" + std::to_string(status) + "): " + std::to_string(n) + "\n";
    }
    const auto unanswered = Unanswered(s);
    out += "requests answered: " + std::to_string(s.answered) + "; unanswered: " + std::to_string(unanswered.size()) +
           "; responses without a request: " + std::to_string(s.unmatched.size()) + "\n";
    List(out, "unanswered", "request", unanswered, all);
    List(out, "without a request", "response", s.unmatched, all);
}

cJSON* Places(const std::vector<std::pair<std::pair<int32_t, uint32_t>, Open>>& list) {
    cJSON* array = cJSON_CreateArray();
    for (const auto& [key, at] : list) {
        cJSON* item = cJSON_CreateObject();
        cJSON_AddStringToObject(item, "file", at.file.c_str());
        cJSON_AddNumberToObject(item, at.block ? "block" : "line", double(at.line));
        if (at.column) cJSON_AddNumberToObject(item, "column", double(at.column));
        cJSON_AddStringToObject(item, "cmd", describe::Hex(key.first).c_str());
        cJSON_AddNumberToObject(item, "SeqNo", key.second);
        cJSON_AddItemToArray(array, item);
    }
    return array;
}

void Json(std::string& out, const Summary& s) {
    cJSON* root = cJSON_CreateObject();
    cJSON_AddNumberToObject(root, "documents", double(s.documents));
    cJSON_AddNumberToObject(root, "decoded", double(s.decoded));
    cJSON_AddNumberToObject(root, "refused", double(s.refused));
    cJSON_AddNumberToObject(root, "skipped", double(s.skipped));
    cJSON* commands = cJSON_AddArrayToObject(root, "commands");
    for (const auto& [cmd, n] : s.perCommand) {
        cJSON* c = cJSON_CreateObject();
        cJSON_AddStringToObject(c, "cmd", describe::Hex(cmd).c_str());
        for (size_t t = 0; t < 3; ++t) cJSON_AddNumberToObject(c, describe::TypeName(int32_t(t)), double(n[t]));
        cJSON_AddItemToArray(commands, c);
    }
    cJSON* refusals = cJSON_AddArrayToObject(root, "refusals");
    for (const auto& [status, n] : s.refusals) {
        cJSON* r = cJSON_CreateObject();
        cJSON_AddStringToObject(r, "status", RefusalName(status).c_str());
        cJSON_AddNumberToObject(r, "code", status);
        cJSON_AddNumberToObject(r, "count", double(n));
        cJSON_AddItemToArray(refusals, r);
    }
    cJSON_AddNumberToObject(root, "answered", double(s.answered));
    cJSON_AddItemToObject(root, "unanswered", Places(Unanswered(s)));
    cJSON_AddItemToObject(root, "withoutRequest", Places(s.unmatched));
    char* text = cJSON_PrintUnformatted(root);
    cJSON_Delete(root);
    if (text) {
        out += text;
        out += '\n';
        cJSON_free(text);
    }
}

// Refused messages are counted, as everything else: only an input that could
// not be read whole (or output) fails.
int Finish(const StatsOptions& o, Output& output, const Summary& summary, bool unread) {
    if (o.format == "json") {
        Json(output.buffer(), summary);
    } else {
        Text(output.buffer(), summary, o.all);
    }
    return output.Finish(unread ? kExitRefused : kExitOk);
}

}  // namespace

struct StatsSummary::State {
    Summary summary;
};

StatsSummary::StatsSummary() : s_(std::make_unique<State>()) {}
StatsSummary::~StatsSummary() = default;

void StatsSummary::Read(const MessageHeader& h, const char* file, uint64_t line, uint64_t column, bool block) {
    ++s_->summary.documents;
    s_->summary.Add(h, Open{file, line, column, 0, block});
}

void StatsSummary::Refused(int32_t status) {
    Summary& s = s_->summary;
    ++s.documents;
    ++s.refused;
    ++s.refusals[status];
}

void StatsSummary::Skipped(uint64_t n) {
    s_->summary.skipped += n;
    s_->summary.documents += n;
}

void StatsSummary::AppendJson(std::string& out) const { Json(out, s_->summary); }

int Stats(const StatsOptions& o) {
    Output output;
    Summary summary;
    if (o.binary || o.hex) {
        // Each message of the input counts, the pieces the engine did not
        // write (or that are no message) among the refused.
        struct Count final : BlockSink {
            Summary& s;
            explicit Count(Summary& summary) : s(summary) {}
            void written(const BlockPlace& at, const inspect::Report& r) const override {
                ++s.documents;
                s.Add(r.head, Open{at.file, at.line, 0, 0, at.framed});
            }
            void refused(const BlockPlace&, int32_t status) const override {
                ++s.documents;
                ++s.refused;
                ++s.refusals[status];
            }
        } count(summary);
        bool unread = false;
        ReadBlocks(o.files, o.hex, output, count, &unread);
        return Finish(o, output, summary, unread);
    }
    DocumentReader reader(o.files, &output);
    // Each document's inspection, its header and status alone.
    inspect::Options options;
    options.findings = options.places = options.canonical = options.fields = false;
    Inspection inspection(options);
    inspect::Report r;
    std::string text;
    Place at{};
    while (reader.Next(text, at)) {
        ++summary.documents;
        inspection.Text(text, at, r);
        if (!r.accepted()) {
            // Counted here and reported as decode reports them.
            ReportRead(text, at, output, r.status, r.why);
            ++summary.refused;
            ++summary.refusals[r.status];
            continue;
        }
        summary.Add(r.head, at);
    }
    summary.skipped = reader.skipped();
    summary.documents += summary.skipped;
    // A line skipped as too long, or text after a document, was read past and
    // is said on standard error; the summary counts the skipped ones.
    return Finish(o, output, summary, reader.unread());
}

}  // namespace velmora::cli
