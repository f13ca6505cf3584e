// velmora lint: the findings of each document's inspection, one line each,
// "FILE:LINE: PATH: WHAT (BEFORE -> AFTER)", then the refusal of a document
// the engine refused. The checks themselves are the inspection's
// (tools/inspect/lint.cpp); this is their view.
#include <cstring>

#include "cli.h"
#include "inspect/words.h"

namespace velmora::cli {

std::string FindingText(const inspect::Report& r, const inspect::Finding& f) {
    std::string out = f.path + ": " + inspect::FindingWords(f);
    if (f.kind == inspect::FindingKind::NoWriteBack) {
        const auto status = int32_t(uint32_t(f.a));
        return out + ": " + StatusName(status) + " (" + std::to_string(status) +
               "): " + ExplainWrite(status, r.block.data(), f.written);
    }
    return out + " (" + inspect::ShownWords(f.before) + " -> " + inspect::ShownWords(f.after) + ")";
}

namespace {

void Print(std::string& out, const Place& at, const std::string& text, const inspect::Report& r,
           const inspect::Finding& f) {
    AppendPlace(out, PlaceIn(at, text, f.place));
    out += ": ";
    out += FindingText(r, f);
    out += '\n';
}

}  // namespace

int Lint(const LintOptions& o) {
    Filter filter;
    if (!MakeFilter(o.filter.cmds, o.filter.types, o.filter.seqs, filter)) return kExitUsage;
    Output output;
    DocumentReader reader(o.files, &output);
    inspect::Options options;
    options.showSecrets = o.showSecrets;
    options.fields = false;             // findings alone are printed
    inspect::Options spread = options;  // a document over many lines: findings at their own places
    spread.places = true;
    options.places = false;
    Inspection one(options), many(spread);
    inspect::Report r;
    std::string text;
    Place at{};
    bool refused = false;
    size_t found = 0;
    while (!output.failed() && reader.Next(text, at)) {
        (ManyLines(text) ? many : one).Text(text, at, r);
        if (!r.accepted()) {
            // The header member that led to the refusal, then the refusal;
            // not when the header as read is one the filters leave out.
            std::string shown;  // why a refusal is shown under a filter
            if (!filter.MayMatch(text, shown)) continue;
            refused = true;
            for (const inspect::Finding& f : r.findings) Print(output.buffer(), at, text, r, f);
            found += r.findings.size();
            output.Flush(true);
            Refusal(RefusalPlace(at, text, r.why), r.status, ExplainRead(r.status, text, at.line, r.why) + shown);
            continue;
        }
        if (!filter.Match(r.head)) continue;
        for (const inspect::Finding& f : r.findings) Print(output.buffer(), at, text, r, f);
        found += r.findings.size();
        if (r.canonicalStatus == StatusNoMemory && r.findings.empty()) {
            refused = true;
            output.Flush(true);
            Refusal(at, StatusNoMemory, "out of memory");
            continue;
        }
        output.Flush();
    }
    return output.Finish(refused || reader.failed() ? kExitRefused : found ? kExitFound : kExitOk);
}

}  // namespace velmora::cli
