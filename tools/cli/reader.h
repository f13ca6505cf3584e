// The streaming reader of documents, shared by every subcommand that reads
// JSON text (decode, lint, stats, push) and by the page's engine. Its state
// is its own (reader.cpp).
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace velmora::cli {

class Output;
struct Place;

// What the reader says of its input, as data: where (`line` 0 for the input
// as a whole, whose `what` then names it; `column` 0 for the line itself)
// and the words after the place.
struct ReaderNote {
    uint64_t line = 0;
    uint64_t column = 0;
    std::string what;
};
using NoteSink = std::function<void(const ReaderNote&)>;

// Reads documents from files one at a time. A document starts on the first
// line that is not blank and ends at the end of the line on which its
// outermost braces close (braces inside strings do not count), so a capture
// with one document per line and a pretty-printed document over many lines
// read alike. A line that starts with "{" in its first column always starts
// a new document: an earlier one still open is handed over as it is (and is
// then refused by the conversion), so one cut-off line in a capture costs
// that line only. Memory holds one document at a time.
//
// Nothing is dropped without a word: the first document that starts on a
// line on which the one before ends is reported (once a line, however many
// follow on it) and handed over as the next one, as are the others;
// other text after a document is reported with its line and column; an
// input without any document is reported as such; a line longer than memory
// allows or than a document may be (kMaxDocument) is reported and skipped,
// and reading goes on after it; a read error, and a file that ends before
// the size it had when it was opened (cut while it was read), are reported.
// Each of these counts as failed().
//
// Before a read that would wait (a pipe or a terminal with no byte ready),
// the output is written out, so that a live pipe shows each document's
// results as soon as the document is complete.
class DocumentReader {
public:
    // `files` as given ("-" or none: standard input); `output`, when given,
    // is flushed before the reader's own diagnostics and before it waits.
    explicit DocumentReader(const std::vector<std::string>& files, Output* output = nullptr);
    // One input already open, for tests and fuzzers: `regular` says whether
    // reading ahead never waits, `size` is the size it had when it was opened.
    DocumentReader(FILE* in, const char* name, bool regular, uint64_t size = 0);
    // Bytes already in memory (the page's input): read in place, nothing
    // copied but each document's text; what the reader says goes to `notes`
    // instead of standard error.
    DocumentReader(const char* data, size_t size, const char* name, NoteSink notes);
    ~DocumentReader();
    DocumentReader(const DocumentReader&) = delete;
    DocumentReader& operator=(const DocumentReader&) = delete;

    // The next document, NUL-terminated in `text`; false at the end of all
    // inputs. Inputs that cannot be opened are reported and skipped.
    bool Next(std::string& text, Place& at);
    // Whether some input could not be read whole, or held text that is no document.
    bool failed() const;
    // Whether some input could not be read whole (not opened, a read error, cut
    // while it was read, named as text of another kind and left) or held no
    // document at all; lines skipped and text after a document are read past,
    // not unread.
    bool unread() const;
    // Lines skipped (too long to hold) so far.
    uint64_t skipped() const;
    // Whether the next document is at hand: its first line, already read,
    // starts it, taking it does not wait (a file; from a pipe, a document of
    // one line with the line after it already at hand), and no diagnostic is
    // due before it. A caller may then take it before handling the ones it holds.
    bool Ready() const;

private:
    struct State;
    std::unique_ptr<State> s_;
};

}  // namespace velmora::cli
