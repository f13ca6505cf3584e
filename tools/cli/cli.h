// The pieces every subcommand of the velmora program shares: buffered
// output, diagnostics in one format, and the streaming reader of documents.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::cli {

// Exit statuses.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFound = 1;    // lint found something
inline constexpr int kExitRefused = 2;  // a document was refused or an input could not be read
inline constexpr int kExitUsage = 64;   // EX_USAGE

// Standard output through one buffer, written out in large pieces.
class Output {
public:
    std::string& buffer() { return buffer_; }
    // Writes the buffer out once it holds enough to be worth a call.
    void Flush(bool all = false);
    ~Output() { Flush(true); }

private:
    std::string buffer_;
};

// "StatusBadDocument" for 8, "Status7" for a code without a name.
std::string StatusName(int32_t status);

// Where a document came from: the file ("<stdin>" for standard input) and
// the line it starts on.
struct Place {
    const char* file;
    uint64_t line;
};

// Diagnostics on standard error: "velmora: FILE:LINE: StatusName (code): what".
void Refusal(const Place& at, int32_t status, const std::string& what);
// "velmora: FILE: what", for an input that cannot be read at all.
void InputError(const char* file, const std::string& what);

// Whether a standard stream is a terminal.
bool IsTerminal(FILE* stream);

// A block Deserialize returned, released with FreeMemory.
using Block = std::unique_ptr<void, int32_t (*)(void*)>;
// Deserializes the document `text` from `at`; on a refusal the block is null
// and the refusal is reported, after what `output` holds, so results and
// diagnostics keep their order.
Block DeserializeOrReport(const std::string& text, const Place& at, Output& output, int32_t* size);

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
class DocumentReader {
public:
    // `files` as given ("-" or none: standard input).
    explicit DocumentReader(const std::vector<std::string>& files);
    ~DocumentReader();

    // The next document, NUL-terminated in `text`; false at the end of all
    // inputs. Inputs that cannot be opened are reported and skipped.
    bool Next(std::string& text, Place& at);
    // Whether some input could not be read.
    bool failed() const { return failed_; }

private:
    bool Open();
    bool ReadLine();

    std::vector<std::string> files_;
    size_t nextFile_ = 0;
    FILE* in_ = nullptr;
    const char* name_ = nullptr;
    uint64_t lineNo_ = 0;
    char* line_ = nullptr;
    size_t capacity_ = 0;
    int64_t length_ = 0;  // of line_, -1 at the end of the input
    bool pending_ = false;  // line_ holds a line not yet taken
    bool regular_ = false;  // the input is a regular file, so reading ahead never waits
    bool failed_ = false;
    Progress progress_;
};

// The whole content of one input ("-" is standard input); false after
// reporting an error.
bool ReadAll(const std::string& file, std::string& content);

// The name diagnostics use for an input.
const char* DisplayName(const std::string& file);

// What was wrong with a document Deserialize refused with `status`; the
// document starts on line `line` of its input.
std::string ExplainRead(int32_t status, const std::string& text, uint64_t line);
// What was wrong with a message Serialize refused; `header` is its first 96 bytes.
std::string ExplainWrite(int32_t status, const uint8_t* header, size_t paramsLen);

// --- Subcommands ---------------------------------------------------------------

struct DecodeOptions {
    std::vector<std::string> files;
    std::string format = "text";  // text, hex, raw
    bool showSecrets = false;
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
};
int Lint(const LintOptions& options);

struct ListOptions {
    std::string command;          // empty: every command
    std::string format = "text";  // text, markdown, json
};
int List(const ListOptions& options);

int Push(const std::string& tokens, const std::string& message);
int BadTokens(const std::vector<std::string>& files);

}  // namespace velmora::cli
