// Output, diagnostics, progress and the document reader of the program.
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>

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

// Whether a progress line is on standard error now.
bool progressShown = false;
// The subcommand that runs, set once by main.
const char* command = "velmora";
// Whether a failed write to standard output has been reported.
bool writeErrorReported = false;

void ClearProgress() {
    if (!progressShown) return;
    fputs("\r\033[K", stderr);
    progressShown = false;
}

int64_t NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

uint64_t TotalSize(const std::vector<std::string>& files) {
    uint64_t total = 0;
    struct stat st {};
    if (files.empty()) return fstat(0, &st) == 0 && S_ISREG(st.st_mode) ? uint64_t(st.st_size) : 0;
    for (const std::string& f : files) {
        const int ok = f == "-" ? fstat(0, &st) : stat(f.c_str(), &st);
        if (ok == 0 && S_ISREG(st.st_mode)) total += uint64_t(st.st_size);
    }
    return total;
}

}  // namespace

const char* JsonKind(const cJSON* v) {
    if (cJSON_IsNumber(v)) return "a number";
    if (cJSON_IsString(v)) return "a string";
    if (cJSON_IsBool(v)) return "a boolean";
    if (cJSON_IsNull(v)) return "null";
    if (cJSON_IsArray(v)) return "an array";
    if (cJSON_IsObject(v)) return "an object";
    return "a value";
}

void SetCommand(const char* name) { command = name; }
const char* Command() { return command; }

void Diagnostic(const std::string& what) {
    ClearProgress();
    fflush(stdout);  // keep the order of results and diagnostics on one terminal
    fprintf(stderr, "velmora: %s: %s\n", command, what.c_str());
}

void Output::Flush(bool all) {
    if (buffer_.empty() || (!all && buffer_.size() < kFlushAt)) return;
    // After a failed write the rest is dropped: Finish reports the failure.
    if (error_.empty() && fwrite(buffer_.data(), 1, buffer_.size(), stdout) != buffer_.size()) {
        error_ = strerror(errno);
    }
    buffer_.clear();
    if (all && error_.empty() && fflush(stdout) != 0) error_ = strerror(errno);
}

int Output::Finish(int status) {
    Flush(true);
    if (error_.empty()) return FinishStdout(status);
    writeErrorReported = true;
    Diagnostic("write error: " + error_);
    return kExitRefused;
}

int FinishStdout(int status) {
    // An earlier flush (before a diagnostic) may have failed unseen.
    errno = 0;
    if (writeErrorReported || (fflush(stdout) == 0 && !ferror(stdout))) {
        return writeErrorReported ? kExitRefused : status;
    }
    writeErrorReported = true;
    Diagnostic(std::string("write error: ") + strerror(errno ? errno : EIO));
    return kExitRefused;
}

std::string StatusName(int32_t status) {
    switch (status) {
        case StatusOk: return "StatusOk";
        case StatusFailed: return "StatusFailed";
        case StatusBadVersion: return "StatusBadVersion";
        case StatusUnsupported: return "StatusUnsupported";
        case StatusInvalidArgument: return "StatusInvalidArgument";
        case StatusNoMemory: return "StatusNoMemory";
        case StatusBadDocument: return "StatusBadDocument";
    }
    return "Status" + std::to_string(status);
}

void Refusal(const Place& at, int32_t status, const std::string& what) {
    Diagnostic(std::string(at.file) + ":" + std::to_string(at.line) + ": " + StatusName(status) + " (" +
               std::to_string(status) + "): " + what);
}

Block DeserializeText(const std::string& text, int32_t* size, int32_t* status, Reason* why) {
    void* block = nullptr;
    *size = 0;
    // The engine's own entry, as Deserialize calls it after its argument checks.
    *status =
        text.size() < size_t(INT32_MAX) ? DeserializeMessage(text.c_str(), &block, size, why) : StatusInvalidArgument;
    return Block(*status == StatusOk ? block : nullptr, FreeMemory);
}

void ReportRead(const std::string& text, const Place& at, Output& output, int32_t status, const Reason& why) {
    output.Flush(true);
    Refusal(at, status, ExplainRead(status, text, at.line, why));
}

Block DeserializeOrReport(const std::string& text, const Place& at, Output& output, int32_t* size, int32_t* result) {
    int32_t status = StatusOk;
    Reason why;
    Block block = DeserializeText(text, size, &status, &why);
    if (result) *result = status;
    if (!block) ReportRead(text, at, output, status, why);
    return block;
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
    progressShown = true;
}

// --- Documents -----------------------------------------------------------------------

namespace {

// Byte classes for the brace scan outside strings: most bytes are none of these.
enum : uint8_t { kPlain, kQuote, kOpen, kClose };

// clang-format off
constexpr auto kClasses = [] {
    std::array<uint8_t, 256> t{};
    t['"'] = kQuote;
    t['{'] = t['['] = kOpen;
    t['}'] = t[']'] = kClose;
    return t;
}();
// clang-format on

// Brace depth of a document, outside its strings; inside a string a
// backslash takes the byte after it along. Thirty-two bytes without a
// backslash are taken at once where the processor has SSE2 (which side of a
// quote a brace stands on is the parity of the quotes before it); others
// byte by byte, one table look-up each.
struct Depth {
    static constexpr long kChunk = 32;
    long depth = 0;
    bool inString = false;
    bool escaped = false;          // the last byte was a backslash inside a string
    const char* closed = nullptr;  // just past the brace that first brought the depth back to 0

    void Scan(const char* s, size_t n) {
        const auto* p = reinterpret_cast<const unsigned char*>(s);
        const auto* end = p + n;
        if (escaped && p < end) {
            escaped = false;
            ++p;
        }
        while (p < end && !closed) {
#ifdef __SSE2__
            if (end - p >= kChunk && Chunk(p)) {
                p += kChunk;
                continue;
            }
#endif
            const auto* stop = end - p > kChunk ? p + kChunk : end;
            while (p < stop && !closed) p = Byte(p, end);
        }
    }

private:
    // One byte (two for an escape inside a string); returns where the next starts.
    const unsigned char* Byte(const unsigned char* p, const unsigned char* end) {
        const unsigned char b = *p;
        if (inString) {
            if (b == '"') {
                inString = false;
            } else if (b == '\\') {
                if (end - p < 2) {  // the escaped byte is on the next line
                    escaped = true;
                    return end;
                }
                return p + 2;
            }
            return p + 1;
        }
        const uint8_t c = kClasses[b];
        if (c == kQuote) {
            inString = true;
        } else if (c == kOpen) {
            ++depth;
        } else if (c == kClose && --depth == 0) {
            closed = reinterpret_cast<const char*>(p + 1);
        }
        return p + 1;
    }

#ifdef __SSE2__
    // Bit i set where byte i of the 32 at `p` is `c`; with `fold`, where it
    // is `c` or `c` - 0x20 ('{' and '[', '}' and ']').
    static uint32_t Mask(__m128i lo, __m128i hi, char c, bool fold = false) {
        const __m128i with = _mm_set1_epi8(c);
        if (fold) {
            lo = _mm_or_si128(lo, _mm_set1_epi8(0x20));
            hi = _mm_or_si128(hi, _mm_set1_epi8(0x20));
        }
        return uint32_t(_mm_movemask_epi8(_mm_cmpeq_epi8(lo, with))) |
               uint32_t(_mm_movemask_epi8(_mm_cmpeq_epi8(hi, with))) << 16;
    }

    // The 32 bytes at `p` at once, unless one of them is a backslash (false).
    bool Chunk(const unsigned char* p) {
        const __m128i lo = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i hi = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16));
        if (Mask(lo, hi, '\\')) return false;
        const uint32_t opens = Mask(lo, hi, '{', true);
        const uint32_t closes = Mask(lo, hi, '}', true);
        // Bit i: inside a string after byte i (the parity of the quotes up to it).
        uint32_t inside = Mask(lo, hi, '"');
        inside ^= inside << 1;
        inside ^= inside << 2;
        inside ^= inside << 4;
        inside ^= inside << 8;
        inside ^= inside << 16;
        if (inString) inside = ~inside;
        for (uint32_t braces = (opens | closes) & ~inside; braces; braces &= braces - 1) {
            const unsigned bit = unsigned(__builtin_ctz(braces));
            if (opens >> bit & 1) {
                ++depth;
            } else if (--depth == 0) {
                closed = reinterpret_cast<const char*>(p + bit + 1);
                return true;
            }
        }
        inString = inside >> 31 & 1;
        return true;
    }
#endif
};

// One line of `in` with its newline into `line` (grown with realloc), as
// POSIX getline does: its length, NUL bytes included, or -1 at the end of the
// input or on an error. msvcrt has no getline; its unlocked getc serves there.
int64_t ReadLineOf(FILE* in, char*& line, size_t& capacity) {
#ifndef _WIN32
    return getline(&line, &capacity, in);
#else
    size_t length = 0;
    for (int c; (c = _getc_nolock(in)) != EOF;) {
        if (length + 2 > capacity) {
            const size_t grown = capacity ? capacity * 2 : 256;
            char* bigger = static_cast<char*>(realloc(line, grown));
            if (!bigger) {
                errno = ENOMEM;
                return -1;
            }
            line = bigger;
            capacity = grown;
        }
        line[length++] = char(c);
        if (c == '\n') break;
    }
    if (length == 0) return -1;
    line[length] = '\0';
    return int64_t(length);
#endif
}

bool Blank(const char* s, size_t n) {
    for (size_t i = 0; i < n; ++i) {
        if (s[i] != ' ' && s[i] != '\t' && s[i] != '\r' && s[i] != '\n') return false;
    }
    return true;
}

}  // namespace

DocumentReader::DocumentReader(const std::vector<std::string>& files, Output* output)
    : files_(files.empty() ? std::vector<std::string>{"-"} : files), output_(output), progress_(TotalSize(files)) {}

DocumentReader::~DocumentReader() {
    if (in_ && in_ != stdin) fclose(in_);
    free(line_);
}

bool DocumentReader::Open() {
    while (!in_ && nextFile_ < files_.size()) {
        const std::string& f = files_[nextFile_++];
        name_ = DisplayName(f);
        lineNo_ = 0;
        documents_ = 0;
        in_ = f == "-" ? stdin : fopen(f.c_str(), "rb");
        if (!in_) {
            InputError(name_, strerror(errno));
            failed_ = true;
            continue;
        }
        setvbuf(in_, nullptr, _IOFBF, 1 << 18);
        struct stat st {};
        regular_ = fstat(fileno(in_), &st) == 0 && S_ISREG(st.st_mode);
    }
    return in_ != nullptr;
}

// The next line of the current input into line_; false at its end.
bool DocumentReader::ReadLine() {
    if (pending_) {
        pending_ = false;
        return true;
    }
    if (!in_) return false;
    length_ = ReadLineOf(in_, line_, capacity_);
    if (length_ < 0) {
        if (ferror(in_)) {
            InputError(name_, strerror(errno));
            failed_ = true;
        }
        if (in_ != stdin) fclose(in_);
        in_ = nullptr;
        return false;
    }
    ++lineNo_;
    progress_.Advance(uint64_t(length_));
    // A byte order mark at the start of an input is not part of the document.
    if (lineNo_ == 1 && length_ >= 3 && memcmp(line_, "\xEF\xBB\xBF", 3) == 0) {
        memmove(line_, line_ + 3, size_t(length_ - 3) + 1);
        length_ -= 3;
    }
    return true;
}

bool DocumentReader::Ready() const { return regular_ && pending_ && in_ && note_.empty(); }

void DocumentReader::Note(const std::string& what) {
    failed_ = true;
    note_ = what;
}

// Where the outermost braces of `text` first close, anything but white space
// after them is not part of this document: another document is handed over
// next, other text is reported.
void DocumentReader::Split(std::string& text, const Place& at) {
    Depth depth;
    depth.Scan(text.data(), text.size());
    if (!depth.closed) return;
    const size_t end = size_t(depth.closed - text.data());
    const size_t rest = text.find_first_not_of(" \t\r\n", end);
    if (rest == std::string::npos) return;
    uint64_t line = at.line;
    size_t lineStart = 0;
    for (size_t i = 0; i < rest; ++i) {
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    const std::string where =
        std::string(at.file) + ":" + std::to_string(line) + ":" + std::to_string(rest - lineStart + 1) + ": ";
    if (text[rest] == '{') {
        Note(where + "a document starts on the line on which the one of line " + std::to_string(at.line) +
             " ends; read as the next document");
        carry_.assign(text, rest, std::string::npos);
        carryAt_ = Place{at.file, line};
    } else {
        const size_t eol = text.find('\n', rest);
        std::string shown;
        describe::AppendQuoted(shown, text.data() + rest,
                               std::min<size_t>(eol == std::string::npos ? text.size() - rest : eol - rest, 40));
        Note(where + "text after the document, not read: " + shown);
    }
    text.resize(end);
    text += '\n';
}

bool DocumentReader::Next(std::string& text, Place& at) {
    if (!note_.empty()) {
        if (output_) output_->Flush(true);
        Diagnostic(note_);
        note_.clear();
    }
    while (!carry_.empty() || Open()) {
        if (!carry_.empty()) {
            text.swap(carry_);
            carry_.clear();
            at = carryAt_;
        } else {
            // Skip blank lines up to the first line of a document.
            bool found = false;
            while (ReadLine()) {
                if (!Blank(line_, size_t(length_))) {
                    found = true;
                    break;
                }
            }
            if (!found) {  // this input is done
                if (!documents_) {
                    if (output_) output_->Flush(true);
                    Diagnostic(std::string("no document in ") + name_);
                    failed_ = true;
                }
                continue;
            }
            at = Place{name_, lineNo_};
            text.assign(line_, size_t(length_));
            if (regular_) {
                // A file is read one line ahead (that never waits): when the next
                // line starts a document or there is none, this one ends here and
                // its braces need no count. Pipes and terminals hand each document
                // over as soon as its braces close instead.
                const bool more = ReadLine();
                if (more) pending_ = true;
                if (!more || line_[0] == '{') {
                    ++documents_;
                    Split(text, at);
                    return true;
                }
            }
        }
        Depth depth;
        depth.Scan(text.data(), text.size());
        while (depth.depth > 0 && !depth.closed && ReadLine()) {
            if (line_[0] == '{') {
                pending_ = true;  // a new document: this one ends unfinished
                break;
            }
            text.append(line_, size_t(length_));
            depth.Scan(line_, size_t(length_));
        }
        ++documents_;
        Split(text, at);
        return true;
    }
    if (!note_.empty()) {
        if (output_) output_->Flush(true);
        Diagnostic(note_);
        note_.clear();
    }
    return false;
}

bool ReadAll(const std::string& file, std::string& content) {
    FILE* in = file == "-" ? stdin : fopen(file.c_str(), "rb");
    if (!in) {
        InputError(DisplayName(file), strerror(errno));
        return false;
    }
    content.clear();
    char chunk[1 << 16];
    size_t n;
    while ((n = fread(chunk, 1, sizeof chunk, in)) > 0) content.append(chunk, n);
    const bool ok = !ferror(in);
    if (!ok) InputError(DisplayName(file), strerror(errno));
    if (in != stdin) fclose(in);
    return ok;
}

}  // namespace velmora::cli
