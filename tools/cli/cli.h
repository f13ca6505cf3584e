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
#include "reader.h"
#include "velmora.h"

struct cJSON;
namespace velmora {
class Codec;
struct Reason;
struct Route;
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

// "StatusBadDocument" for 8, "Status(7)" for a code without a name (words::StatusName).
std::string StatusName(int32_t status);

// Where a document came from: the file ("<stdin>" for standard input), the
// line it starts on, and its column when it shares that line with another
// document (0 otherwise); the byte offset where it starts in its input and
// its number among the documents of that input (from 1; 0 where unknown).
struct Place {
    const char* file;
    uint64_t line;
    uint64_t column = 0;
    uint64_t offset = 0;
    uint64_t number = 0;
};
// The inspection's source of a document read at `at`.
inspect::Source SourceOf(const Place& at);
// Whether a document runs over more than one line (white space after it aside).
bool ManyLines(const std::string& text);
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
// The most bytes the printed form of one message may take: what memory
// holds, unless the environment lowers it (VELMORA_OUTPUT_LIMIT, so that
// tests reach a message too large to print without gigabytes of output).
uint64_t OutputLimit();

// Diagnostics on standard error: "velmora: SUBCOMMAND: FILE:LINE: StatusName (code): what".
void Refusal(const Place& at, int32_t status, const std::string& what);
// "velmora: SUBCOMMAND: FILE: what", for an input that cannot be read at all.
void InputError(const char* file, const std::string& what);

// The JSON kind of a value in words, as findings name it: "a string", ...
const char* JsonKind(const cJSON* v);

// Whether a standard stream is a terminal.
bool IsTerminal(FILE* stream);

// The inspection of documents one after another, the one conversion of
// decode and stats: each into a report made anew (its buffers kept), placed
// where the reader read it. A text longer than the library takes is refused
// as Deserialize refuses it.
class Inspection {
public:
    explicit Inspection(const inspect::Options& options) : inspector_(options) {}
    void Text(const std::string& text, const Place& at, inspect::Report& report);

private:
    inspect::Inspector inspector_;
    inspect::Source source_;  // the place of the last, its file's buffer kept
};

// A block Deserialize returned, released with FreeMemory.
using Block = std::unique_ptr<void, int32_t (*)(void*)>;
// The block of `text` (null on a refusal, with `status` set) and the
// engine's reason in `why` (when given), from the one conversion; and the
// report of a refusal, worded from that reason, after what `output` holds,
// so results and diagnostics keep their order.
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
// The command whose cells' member is `name` ("RealPlayReq" names 0x1003),
// letter case aside; false when no cell's member is.
bool CommandNamed(const std::string& name, int32_t& code);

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
// The filter from the options' words: a command by code (as ReadCommand
// reads it) or by member name, a type by name or number, a SeqNo in decimal.
// False with `error` saying which word is wrong; `notes` say how a word was
// read where it could be read two ways.
bool ReadFilter(const std::vector<std::string>& cmds, const std::vector<std::string>& types,
                const std::vector<std::string>& seqs, Filter& filter, std::string& error,
                std::vector<std::string>& notes);
// The same, the notes and the error written as diagnostics; false after a usage diagnostic.
bool MakeFilter(const std::vector<std::string>& cmds, const std::vector<std::string>& types,
                const std::vector<std::string>& seqs, Filter& filter);

// A finding as lint prints it after its place: "PATH: WHAT (BEFORE -> AFTER)".
std::string FindingText(const inspect::Report& report, const inspect::Finding& finding);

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

// The forms of decode, one message at a time, for the program and the page:
// `file` is the place's file as a JSON string. The object of --format json
// for a block read at `at`, and for a refused document (its status, `words`
// for the reason, and where the parser stopped in a text that is no JSON).
void AppendDecodedJson(std::string& out, const inspect::Report& report, const Place& at, const std::string& file,
                       bool showSecrets);
// The same of a block alone (the page's downloads), through its own slot walk.
void AppendDecodedJson(std::string& out, const uint8_t* block, size_t size, const Place& at, const std::string& file,
                       bool showSecrets);
void AppendRefusedJson(std::string& out, const std::string& file, const Place& at, const std::string& text,
                       int32_t status, const Reason& why, const std::string& words);
// --format hex-plain: a comment with the place, then sixteen bytes a line.
void AppendPlainHex(std::string& out, const uint8_t* block, size_t size, const Place& at);
// --format raw from the second block on: the block after its length.
void AppendFrame(std::string& out, std::string_view block);
// A field's value as --format json gives it (a text that is no UTF-8 is
// followed by ,"hex":"..." with its bytes), its kind ("uint16", "char[32]"),
// the name of its record or part ("RealPlayReq[1]", "Parameter",
// "(reserved)"), and whether it is shown masked (a Pwd that holds something).
void AppendDecodedValue(std::string& out, const describe::SlotRef& slot, const uint8_t* block, bool showSecrets);
std::string DecodedKind(const describe::SlotRef& slot);
void AppendRecordName(std::string& out, const describe::SlotRef& slot);
bool MaskedSlot(const describe::SlotRef& slot, const uint8_t* block, bool showSecrets);
// What decode notes of a document it read beside the result: the block
// holds the header alone for want of a member, reading took values leniently.
std::vector<std::string> ReadNotes(const Reason& why);

struct EncodeOptions {
    std::vector<std::string> files;
    bool hex = false;
    bool pretty = false;
};
int Encode(const EncodeOptions& options);

// A message of a binary or hex input: its file, its place (the line of a
// hex paragraph, or the number of a framed block when `framed`) and its
// number in its input.
struct BlockPlace {
    const char* file;
    uint64_t line;
    bool framed;
    uint64_t number;
};
// What is done with each message of binary or hex inputs: `written` has the
// report of a message the engine wrote (its header, and Serialize's text as
// the canonical text; the source carries its line or block number and its
// number in the input), `refused` the status of one it did not (StatusOk:
// the bytes are no message), said first on standard error.
struct BlockSink {
    virtual ~BlockSink() = default;
    virtual void written(const BlockPlace& at, const inspect::Report& report) const = 0;
    virtual void refused(const BlockPlace&, int32_t) const {}
};
// Reads binary or hex inputs (`hex`) message by message as encode does, each
// message inspected once (one Serialize); true when something was refused or could
// not be read. `unread`, when given, is set when an input could not be read
// whole or held no message.
bool ReadBlocks(const std::vector<std::string>& files, bool hex, Output& output, const BlockSink& take,
                bool* unread = nullptr);
// Why encode hands a piece of such an input to no Serialize: the status it
// counts under (StatusOk: the bytes are no message) and the words; none
// (refused() false) when the piece goes on to Serialize.
struct PieceRefusal {
    int32_t status = StatusOk;
    std::string words;
    bool refused() const { return !words.empty(); }
};
PieceRefusal CheckPiece(const InputMessage& piece, bool framed, bool hex);

struct LintOptions {
    std::vector<std::string> files;
    bool showSecrets = false;
    FilterOptions filter;
};

struct StatsOptions {
    std::vector<std::string> files;
    std::string format = "text";  // text, json
    bool all = false;             // every unanswered request and unmatched response, not the first few
    bool binary = false;          // the inputs are binary messages, as encode reads them
    bool hex = false;             // the inputs are hex text, as encode --hex reads it
};
int Stats(const StatsOptions& options);

// The summary stats makes of a capture, message by message: the program's
// over its inputs, the page's over the input it holds, by one rule.
class StatsSummary {
public:
    StatsSummary();
    ~StatsSummary();
    StatsSummary(const StatsSummary&) = delete;
    StatsSummary& operator=(const StatsSummary&) = delete;
    // A message read, with its header and place: `block` places a framed
    // block by its number (`line`); `column` is that of a document sharing its line.
    void Read(const MessageHeader& header, const char* file, uint64_t line, uint64_t column, bool block);
    // A message refused with `status` (StatusOk: bytes that are no message).
    void Refused(int32_t status);
    // Documents skipped as too long to read: counted among the documents.
    void Skipped(uint64_t n);
    // The object of `stats --format json`, and a newline.
    void AppendJson(std::string& out) const;

private:
    struct State;
    std::unique_ptr<State> s_;
};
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
// One command as `list --format json` gives it (a new cJSON object).
cJSON* CommandJson(const Route& route);
// Whether a command of `list --format json` holds `needle` in a member,
// struct, key or table title, ignoring letter case: how list and the page's
// reference find commands by name.
bool Mentions(const cJSON* command, const std::string& needle);

// Prints the path of the installed web page; `open`: opens it with xdg-open.
int Web(bool open);

int Push(const std::string& tokens, const std::string& message);
int BadTokens(const std::vector<std::string>& files);

}  // namespace velmora::cli
