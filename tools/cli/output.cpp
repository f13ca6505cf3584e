// Output, diagnostics, places and progress of the program; the reader of
// documents is reader.cpp.
#include <array>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <new>
#include <sys/stat.h>

#ifdef _WIN32
#include <io.h>
#else
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>
#endif

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "cli.h"
#include "describe.h"
#include "velmora.h"

namespace velmora::cli {

namespace {

constexpr size_t kFlushAt = 1 << 16;
constexpr uint64_t kLargeInput = 16u << 20;  // below this a run is too short to need progress
constexpr uint64_t kCheckEvery = 1u << 20;   // bytes between looks at the clock
constexpr int64_t kShowEveryMs = 200;

// Whether a progress line is on standard error now (read by the SIGINT handler).
volatile sig_atomic_t progressShown = 0;
// The subcommand that runs, set once by main; null before.
const char* command = nullptr;
// Whether a failed write to standard output has been reported.
bool writeErrorReported = false;

void ClearProgress() {
    if (!progressShown) return;
    fputs("\r\033[K", stderr);
    progressShown = 0;
}

// Ctrl-C: the progress line is cleared, then the program ends as SIGINT
// ends it (only what is async-signal-safe here).
extern "C" void OnInterrupt(int signal) {
    if (progressShown) {
        static const char kClear[] = "\r\033[K";
#ifdef _WIN32
        (void)!_write(2, kClear, sizeof kClear - 1);
#else
        (void)!write(2, kClear, sizeof kClear - 1);
#endif
    }
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// The reader of standard output went away: the program ends quietly, as
// SIGPIPE ends cat and grep (where SIGPIPE was ignored, the write failed
// with EPIPE instead and the program ends by the signal all the same).
[[noreturn]] void EndByClosedPipe() {
#ifndef _WIN32
    std::signal(SIGPIPE, SIG_DFL);
    std::raise(SIGPIPE);
#endif
    _Exit(kExitPipe);
}

// Whether a failed write's errno is a reader that went away. Windows gives
// EINVAL for a pipe whose reader has closed it.
bool ClosedPipe(int error) {
#ifdef _WIN32
    return error == EPIPE || error == EINVAL;
#else
    return error == EPIPE;
#endif
}

// Reports a failed write of standard output once; nothing is reported after it.
void WriteError(int error) {
    if (ClosedPipe(error)) EndByClosedPipe();
    if (writeErrorReported) return;
    ClearProgress();
    fprintf(stderr, "velmora: %s%swrite error: %s\n", command ? command : "", command ? ": " : "",
            strerror(error ? error : EIO));
    writeErrorReported = true;
}

int64_t NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

const char* JsonKind(const cJSON* v) { return words::JsonKind(v ? v->type : cJSON_Invalid); }

void SetCommand(const char* name) { command = name; }
const char* Command() { return command; }

void Diagnostic(const std::string& what) {
    if (writeErrorReported) return;
    ClearProgress();
    // Keep the order of results and diagnostics on one terminal.
    errno = 0;
    if (fflush(stdout) != 0) {
        WriteError(errno);
        return;
    }
    fprintf(stderr, "velmora: %s%s%s\n", command ? command : "", command ? ": " : "", what.c_str());
}

void EndProgressOnInterrupt() {
    // An interrupt ignored by whoever started the program stays ignored.
    if (std::signal(SIGINT, OnInterrupt) == SIG_IGN) std::signal(SIGINT, SIG_IGN);
}

void Output::Flush(bool all) {
    if (failed_) buffer_.clear();  // nothing more is written after a failed write
    if (failed_ || (!all && buffer_.size() < kFlushAt)) return;
    errno = 0;
    if ((!buffer_.empty() && fwrite(buffer_.data(), 1, buffer_.size(), stdout) != buffer_.size()) ||
        (all && fflush(stdout) != 0)) {
        failed_ = true;
    }
    buffer_.clear();
    if (failed_) WriteError(errno);
}

int Output::Finish(int status) {
    Flush(true);
    return failed_ ? kExitRefused : FinishStdout(status);
}

int FinishStdout(int status) {
    // An earlier flush (before a diagnostic) may have failed unseen.
    errno = 0;
    if (writeErrorReported) return kExitRefused;
    if (fflush(stdout) == 0 && !ferror(stdout)) return status;
    WriteError(errno);
    return kExitRefused;
}

namespace {

// `source` made the place `at` (its file's buffer kept).
void PlaceSource(const Place& at, inspect::Source& source) {
    source.file.assign(at.file);
    source.line = at.line;
    source.column = at.column ? at.column : 1;
    source.offset = at.offset;
    source.number = at.number ? at.number : 1;
}

}  // namespace

inspect::Source SourceOf(const Place& at) {
    inspect::Source source;
    PlaceSource(at, source);
    return source;
}

bool ManyLines(const std::string& text) {
    size_t end = text.size();
    while (end && static_cast<unsigned char>(text[end - 1]) <= ' ') --end;
    return text.find('\n') < end;
}

Place PlaceIn(const Place& at, const std::string& text, const inspect::Span& span) {
    if (!span.known() || !ManyLines(text)) return at;
    Place in = at;
    in.line = span.line;
    in.column = span.column;
    in.offset = span.begin;
    return in;
}

inspect::Span StopOf(const Place& at, const std::string& text, const Reason& why) {
    // A text that ends unfinished stops past its end: its last byte says where.
    size_t end = text.size();
    while (end > 1 && static_cast<unsigned char>(text[end - 1]) <= ' ') --end;
    const size_t stop = why.at < end ? why.at : end ? end - 1 : 0;
    return inspect::SpanAt(text.c_str(), stop, SourceOf(at));
}

Place RefusalPlace(const Place& at, const std::string& text, const Reason& why) {
    if (why.cause != Cause::NotJson) return at;
    return PlaceIn(at, text, StopOf(at, text, why));
}

std::string PlaceText(const Place& at) {
    std::string out;
    AppendPlace(out, at);
    return out;
}

void AppendPlace(std::string& out, const Place& at) {
    // Each number appended as to_chars ends it: no byte is written after its
    // end pointer (which GCC 12 could not prove in range, and warned).
    char digits[24];
    out += at.file;
    out += ':';
    out.append(digits, std::to_chars(digits, digits + sizeof digits, at.line).ptr);
    if (at.column) {
        out += ':';
        out.append(digits, std::to_chars(digits, digits + sizeof digits, at.column).ptr);
    }
}

uint64_t OutputLimit() {
    const char* knob = getenv("VELMORA_OUTPUT_LIMIT");
    if (!knob || !*knob) return UINT64_MAX;
    char* end = nullptr;
    const unsigned long long v = strtoull(knob, &end, 10);
    return *end == '\0' && v > 0 ? uint64_t(v) : UINT64_MAX;
}

std::string StatusName(int32_t status) {
    // A code without a name as the C++ interface says it (to_string(Status)).
    const char* name = words::StatusName(status);
    return name ? std::string(name) : "Status(" + std::to_string(status) + ")";
}

void Refusal(const Place& at, int32_t status, const std::string& what) {
    Diagnostic(PlaceText(at) + ": " + StatusName(status) + " (" + std::to_string(status) + "): " + what);
}

Block DeserializeText(const std::string& text, int32_t* size, int32_t* status, Reason* why) {
    void* block = nullptr;
    *size = 0;
    // The engine's own entry, as Deserialize calls it after its argument checks.
    *status = text.size() <= kMaxDocument ? DeserializeMessage(text.c_str(), &block, size, why) : StatusInvalidArgument;
    return Block(*status == StatusOk ? block : nullptr, FreeMemory);
}

void ReportRead(const std::string& text, const Place& at, Output& output, int32_t status, const Reason& why) {
    output.Flush(true);
    Refusal(RefusalPlace(at, text, why), status, ExplainRead(status, text, at.line, why));
}

void Inspection::Text(const std::string& text, const Place& at, inspect::Report& report) {
    PlaceSource(at, source_);
    if (text.size() <= kMaxDocument) return inspector_.Text(report, text.c_str(), text.size(), source_);
    // As Deserialize, which takes the length with its NUL as an int32_t.
    report = inspect::Report{};
    report.source = source_;
    report.status = StatusInvalidArgument;
}

void InputError(const char* file, const std::string& what) { Diagnostic(std::string(file) + ": " + what); }

const char* DisplayName(const std::string& file) { return file == "-" ? "<stdin>" : file.c_str(); }

// --- Progress ----------------------------------------------------------------------

Progress::Progress(uint64_t total)
    : total_(total), lastShown_(NowMs()), enabled_(total >= kLargeInput && IsTerminal(stderr) && !IsTerminal(stdout)) {}

Progress::~Progress() { ClearProgress(); }

void Progress::Advance(uint64_t bytes) {
    done_ += bytes;
    if (!enabled_ || done_ < nextCheck_) return;
    nextCheck_ = done_ + kCheckEvery;
    const int64_t now = NowMs();
    if (now - lastShown_ < kShowEveryMs) return;
    lastShown_ = now;
    fprintf(stderr, "\rvelmora: %s: %llu of %llu MiB read (%llu%%)\033[K", command,
            static_cast<unsigned long long>(done_ >> 20), static_cast<unsigned long long>(total_ >> 20),
            static_cast<unsigned long long>(done_ * 100 / (total_ ? total_ : 1)));
    progressShown = 1;
}

}  // namespace velmora::cli
