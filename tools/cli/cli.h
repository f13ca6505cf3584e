// The pieces every subcommand of the velmora program shares: buffered
// output, diagnostics in one format, and the streaming reader of documents.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "inspect/inspect.h"
#include "pieces.h"
#include "velmora.h"

struct cJSON;
namespace velmora {
class Codec;
struct Reason;
}  // namespace velmora
namespace velmora::describe {
struct Node;
}

namespace velmora::cli {

// Exit statuses (exits.h says which subcommand gives which). When both
// apply, 2 wins over 1.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFound = 1;    // lint found something; a value was changed or left out
inline constexpr int kExitRefused = 2;  // a document was refused, an input could not be read, or output failed
inline constexpr int kExitUsage = 64;   // EX_USAGE
inline constexpr int kExitPipe = 141;   // 128 + SIGPIPE: the reader of standard output went away

// The most bytes a document may have: Deserialize takes its length, NUL
// included, as an int32_t.
inline constexpr uint64_t kMaxDocument = uint64_t(INT32_MAX) - 1;

// The subcommand that runs, for the prefix of every diagnostic
// ("velmora: decode: ..."); set once, before any diagnostic.
void SetCommand(const char* name);
const char* Command();
// "velmora: SUBCOMMAND: " and `what` on standard error, after clearing a
// progress line and flushing standard output (results and diagnostics keep
// their order on one terminal). Once a write to standard output has failed
// and been reported, nothing more is.
void Diagnostic(const std::string& what);
// Ends the progress line on SIGINT before the program stops.
void EndProgressOnInterrupt();

// Flushes standard output; a write error not yet reported is reported
// ("write error: <reason>") and gives kExitRefused, else `status`.
int FinishStdout(int status);

// Standard output through one buffer, written out in large pieces, and
// whenever the program is about to wait for input. A failed write is
// reported at once and ends the handling of inputs (failed()); a reader that
// went away ends the program quietly, as it ends cat and grep.
class Output {
public:
    std::string& buffer() { return buffer_; }
    // Writes the buffer out once it holds enough to be worth a call, or
    // with `all` everything, standard output flushed.
    void Flush(bool all = false);
    // Whether a write to standard output failed.
    bool failed() const { return failed_; }
    // Writes everything out and flushes standard output; on a write error
    // reports "write error: <reason>" and returns kExitRefused, else `status`.
    int Finish(int status);
    ~Output() { Flush(true); }
    Output() = default;
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

private:
    std::string buffer_;
    bool failed_ = false;
};

// "StatusBadDocument" for 8, "Status7" for a code without a name.
std::string StatusName(int32_t status);

// Where a document came from: the file ("<stdin>" for standard input), the
// line it starts on, and its column when it shares that line with another
// document (0 otherwise).
struct Place {
    const char* file;
    uint64_t line;
    uint64_t column = 0;
};
// The inspection's source of a document read at `at`.
inspect::Source SourceOf(const Place& at);
// Where a diagnostic about `span` of a document read at `at` points: the
// place itself in a document of many lines (FILE:LINE:COLUMN, as editors
// jump to), the document's own place otherwise or when the span is unknown.
Place PlaceIn(const Place& at, const std::string& text, const inspect::Span& span);
// Where a refusal with `why` points: where the parser stopped, for a text
// that is no JSON (as PlaceIn says), else the document.
Place RefusalPlace(const Place& at, const std::string& text, const Reason& why);
// Where the parser stopped in a text that is no JSON (its last byte when it
// ends unfinished).
inspect::Span StopOf(const Place& at, const std::string& text, const Reason& why);
// "FILE:LINE" or "FILE:LINE:COLUMN".
std::string PlaceText(const Place& at);
void AppendPlace(std::string& out, const Place& at);

// The longest line, or binary message, the readers hold: a document's most
// (kMaxDocument), unless the environment lowers it (VELMORA_LINE_LIMIT, so
// that tests reach the limit without gigabytes of data).
uint64_t LineLimit();

// Diagnostics on standard error: "velmora: SUBCOMMAND: FILE:LINE: StatusName (code): what".
void Refusal(const Place& at, int32_t status, const std::string& what);
// "velmora: SUBCOMMAND: FILE: what", for an input that cannot be read at all.
void InputError(const char* file, const std::string& what);

// The JSON kind of a value in words, as findings name it: "a string", ...
const char* JsonKind(const cJSON* v);

// Whether a standard stream is a terminal.
bool IsTerminal(FILE* stream);

// A block Deserialize returned, released with FreeMemory.
using Block = std::unique_ptr<void, int32_t (*)(void*)>;
// Deserializes the document `text` from `at`; on a refusal the block is null
// and the refusal is reported, after what `output` holds, so results and
// diagnostics keep their order.
Block DeserializeOrReport(const std::string& text, const Place& at, Output& output, int32_t* size,
                          int32_t* result = nullptr);
// The two halves of it: the block of `text` (null on a refusal, with
// `status` set) and the engine's reason in `why` (when given), from the one
// conversion; and the report of a refusal, worded from that reason.
Block DeserializeText(const std::string& text, int32_t* size, int32_t* status, Reason* why = nullptr);
void ReportRead(const std::string& text, const Place& at, Output& output, int32_t status, const Reason& why);

// A progress line on standard error (bytes done of the total), shown only
// when standard error is a terminal, standard output is not, and the input
// is large. Every diagnostic clears it first.
class Progress {
public:
    explicit Progress(uint64_t total);
    ~Progress();
    void Advance(uint64_t bytes);

private:
    uint64_t total_;
    uint64_t done_ = 0;
    uint64_t nextCheck_ = 0;
    int64_t lastShown_ = 0;
    bool enabled_;
};

// Reads documents from files one at a time. A document starts on the first
// line that is not blank and ends at the end of the line on which its
// outermost braces close (braces inside strings do not count), so a capture
// with one document per line and a pretty-printed document over many lines
// read alike. A line that starts with "{" in its first column always starts
// a new document: an earlier one still open is handed over as it is (and is
// then refused by the conversion), so one cut-off line in a capture costs
// that line only. Memory holds one document at a time.
//
// Nothing is dropped without a word: a document that starts on the line on
// which the one before ends is reported and handed over as the next one;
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
    ~DocumentReader();
    DocumentReader(const DocumentReader&) = delete;
    DocumentReader& operator=(const DocumentReader&) = delete;

    // The next document, NUL-terminated in `text`; false at the end of all
    // inputs. Inputs that cannot be opened are reported and skipped.
    bool Next(std::string& text, Place& at);
    // Whether some input could not be read whole, or held text that is no document.
    bool failed() const { return failed_; }
    // Lines skipped (too long to hold) so far.
    uint64_t skipped() const { return skipped_; }
    // Whether the next document is at hand: its first line, already read,
    // starts it, taking it does not wait (a file; from a pipe, a document of
    // one line with the line after it already at hand), and no diagnostic is
    // due before it. A caller may then take it before handling the ones it holds.
    bool Ready() const;

private:
    enum class Got { Line, End, Skipped };
    bool Open();
    Got ReadLine();
    bool LineAtHand() const;
    void Pend();
    bool Fill();
    bool Hold(const char* bytes, size_t n);
    void Close();
    void Split(std::string& text, Place& at);
    void SplitCarried(std::string& text, Place& at, size_t end);
    void Say(const std::string& what);
    void Note(const std::string& what);
    void SayNotes();

    std::vector<std::string> files_;
    size_t nextFile_ = 0;
    FILE* in_ = nullptr;
    bool own_ = false;                // in_ is closed by the reader
    std::unique_ptr<char[]> buffer_;  // bytes read and not yet taken: [pos_, end_)
    size_t pos_ = 0, end_ = 0;
    bool atEnd_ = false;  // the current input has no more bytes (or failed)
    const char* name_ = nullptr;
    uint64_t lineNo_ = 0;
    char* line_ = nullptr;
    size_t capacity_ = 0;
    size_t length_ = 0;          // of line_
    bool pending_ = false;       // line_ holds a line not yet taken
    bool pendingWhole_ = false;  // from a pipe: that line is a document by itself
    bool regular_ = false;       // the input is a regular file, so reading ahead never waits
    bool failed_ = false;
    uint64_t size_ = 0;      // of a regular file when it was opened
    uint64_t consumed_ = 0;  // bytes of the current input read
    uint64_t limit_;         // the longest line held
    uint64_t skipped_ = 0;
    std::string skipWhy_;     // why the last line was skipped
    uint64_t documents_ = 0;  // documents of the current input so far
    bool wrongKind_ = false;  // the current input was named as text of another kind and left
    std::string carry_;       // the line of a document that started after the last one, on its closing line
    size_t carryPos_ = 0;     // where in carry_ that document starts
    Place carryAt_{};
    std::string note_;  // diagnostics held until the document before them has been handled
    Output* output_;
    Progress progress_;
};

// The whole content of one input ("-" is standard input); false after
// reporting an error.
bool ReadAll(const std::string& file, std::string& content);

// The name diagnostics use for an input.
const char* DisplayName(const std::string& file);

// What was wrong with a document the engine refused with `status`, from the
// reason of that conversion; the document starts on line `line` of its input.
std::string ExplainRead(int32_t status, const std::string& text, uint64_t line, const Reason& why);
// The words naming a text that is no JSON as an input of another kind
// ("this is a binary message: encode reads it"), or "".
std::string OtherInput(const std::string& text);
// What was wrong with a message the engine's writer refused: `header` is its
// first 96 bytes, `why` the reason of that conversion.
std::string ExplainWrite(int32_t status, const uint8_t* header, const Reason& why);
// One line saying that reading took something leniently and what came first
// ("" when nothing), from the reason of the conversion.
std::string LenientHint(const Reason& why);

using inspect::Utf8Char;

// `n` bytes as a JSON string literal that is valid UTF-8: a byte that is not
// part of a character becomes U+FFFD. Returns false when one did.
bool AppendJsonText(std::string& out, const char* s, size_t n);

// --- Selection --------------------------------------------------------------------

// A command code as a user writes it: "0x1003" or "1003" in hexadecimal, or
// "4099" in decimal as "Cmd" holds it. Digits alone are read both ways; the
// reading that names a command code wins, hexadecimal when both do (`note`
// then says so). False when neither names a command code.
bool ReadCommand(const std::string& text, int32_t& code, std::string& note);

// The --cmd, --type and --seq filters of decode, lint and stats: a message
// passes when each given list holds its value.
struct Filter {
    std::vector<int32_t> cmds, types;
    std::vector<uint32_t> seqs;
    bool Match(const MessageHeader& h) const;
    // Whether a refused document could pass: each header member a filter
    // names passes when it holds a number the filter takes, or when it can
    // give no number at all (absent, of another kind, no header to read);
    // `why` then says which member kept the document in.
    bool MayMatch(const std::string& text, std::string& why) const;
};
// The filter from the options' words; false after a usage diagnostic.
bool MakeFilter(const std::vector<std::string>& cmds, const std::vector<std::string>& types,
                const std::vector<std::string>& seqs, Filter& filter);

// --- Subcommands ---------------------------------------------------------------

// The words of the filter options, as given.
struct FilterOptions {
    std::vector<std::string> cmds, types, seqs;
};

struct DecodeOptions {
    std::vector<std::string> files;
    std::string format = "text";  // text, json, hex, hex-plain, raw
    bool showSecrets = false;
    FilterOptions filter;
};
int Decode(const DecodeOptions& options);

struct EncodeOptions {
    std::vector<std::string> files;
    bool hex = false;
    bool pretty = false;
};
int Encode(const EncodeOptions& options);

struct LintOptions {
    std::vector<std::string> files;
    bool showSecrets = false;
    FilterOptions filter;
};

struct StatsOptions {
    std::vector<std::string> files;
    std::string format = "text";  // text, json
    bool all = false;             // every unanswered request and unmatched response, not the first few
};
int Stats(const StatsOptions& options);
int Lint(const LintOptions& options);

struct ListOptions {
    std::vector<std::string> commands;  // codes or names; none: every command
    std::string format = "text";        // text, markdown, json
    bool names = false;                 // the codes and names list takes, one a line
};
// The bytes of a block that the forms for the eye mask (a Pwd that is not
// empty) unless --show-secrets.
std::vector<bool> SecretBytes(const uint8_t* block, size_t size);

int List(const ListOptions& options);
// Whether a command of `list --format json` holds `needle` in a member,
// struct, key or table title, ignoring letter case: how list and the page's
// reference find commands by name.
bool Mentions(const cJSON* command, const std::string& needle);

// Prints the path of the installed web page; `open`: opens it with xdg-open.
int Web(bool open);

int Push(const std::string& tokens, const std::string& message);
int BadTokens(const std::vector<std::string>& files);

}  // namespace velmora::cli
