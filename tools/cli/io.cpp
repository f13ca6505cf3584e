// Output, diagnostics, progress and the document reader of the program.
#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include "cli.h"
#include "velmora.h"

namespace velmora::cli {

namespace {

constexpr size_t kFlushAt = 1 << 16;
constexpr uint64_t kLargeInput = 16u << 20;  // below this a run is too short to need progress
constexpr uint64_t kCheckEvery = 1u << 20;   // bytes between looks at the clock
constexpr int64_t kShowEveryMs = 200;

// Whether a progress line is on standard error now.
bool progressShown = false;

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

bool IsTerminal(FILE* stream) {
#ifdef _WIN32
    return _isatty(_fileno(stream)) != 0;
#else
    return isatty(fileno(stream)) != 0;
#endif
}

void Output::Flush(bool all) {
    if (buffer_.empty() || (!all && buffer_.size() < kFlushAt)) return;
    fwrite(buffer_.data(), 1, buffer_.size(), stdout);
    buffer_.clear();
    if (all) fflush(stdout);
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
    ClearProgress();
    fflush(stdout);  // keep the order of results and diagnostics on one terminal
    fprintf(stderr, "velmora: %s:%llu: %s (%d): %s\n", at.file, static_cast<unsigned long long>(at.line),
            StatusName(status).c_str(), int(status), what.c_str());
}

Block DeserializeOrReport(const std::string& text, const Place& at, Output& output, int32_t* size) {
    void* block = nullptr;
    *size = 0;
    const int32_t status = text.size() < size_t(INT32_MAX)
                               ? Deserialize(text.c_str(), int32_t(text.size() + 1), &block, size)
                               : StatusInvalidArgument;
    if (status == StatusOk) return Block(block, FreeMemory);
    output.Flush(true);
    Refusal(at, status, ExplainRead(status, text, at.line));
    return Block(nullptr, FreeMemory);
}

void InputError(const char* file, const std::string& what) {
    ClearProgress();
    fflush(stdout);
    fprintf(stderr, "velmora: %s: %s\n", file, what.c_str());
}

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
    fprintf(stderr, "\rvelmora: %llu of %llu MiB read (%llu%%)\033[K", static_cast<unsigned long long>(done_ >> 20),
            static_cast<unsigned long long>(total_ >> 20),
            static_cast<unsigned long long>(done_ * 100 / (total_ ? total_ : 1)));
    progressShown = true;
}

// --- Documents -----------------------------------------------------------------------

namespace {

// Byte classes for the brace scan: most bytes are none of these.
enum : uint8_t { kPlain, kQuote, kOpen, kClose };

constexpr auto kClasses = [] {
    std::array<uint8_t, 256> t{};
    t['"'] = kQuote;
    t['{'] = t['['] = kOpen;
    t['}'] = t[']'] = kClose;
    return t;
}();

// Brace depth of a document, outside its strings. Strings are skipped with
// memchr from quote to quote; a quote after an odd number of backslashes is
// part of the string.
struct Depth {
    long depth = 0;
    bool inString = false;

    void Scan(const char* s, size_t n) {
        const char* p = s;
        const char* end = s + n;
        while (p < end) {
            if (inString) {
                const char* q = static_cast<const char*>(memchr(p, '"', size_t(end - p)));
                if (!q) return;  // the string goes on past this line
                size_t slashes = 0;
                for (const char* b = q; b > p && b[-1] == '\\'; --b) ++slashes;
                p = q + 1;
                if (slashes % 2 == 0) inString = false;
                continue;
            }
            switch (kClasses[static_cast<unsigned char>(*p++)]) {
                case kQuote: inString = true; break;
                case kOpen: ++depth; break;
                case kClose: --depth; break;
                default: break;
            }
        }
    }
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

DocumentReader::DocumentReader(const std::vector<std::string>& files)
    : files_(files.empty() ? std::vector<std::string>{"-"} : files), progress_(TotalSize(files)) {}

DocumentReader::~DocumentReader() {
    if (in_ && in_ != stdin) fclose(in_);
    free(line_);
}

bool DocumentReader::Open() {
    while (!in_ && nextFile_ < files_.size()) {
        const std::string& f = files_[nextFile_++];
        name_ = DisplayName(f);
        lineNo_ = 0;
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

bool DocumentReader::Next(std::string& text, Place& at) {
    while (Open()) {
        // Skip blank lines up to the first line of a document.
        bool found = false;
        while (ReadLine()) {
            if (!Blank(line_, size_t(length_))) {
                found = true;
                break;
            }
        }
        if (!found) continue;  // this input is done
        at = Place{name_, lineNo_};
        text.assign(line_, size_t(length_));
        if (regular_) {
            // A file is read one line ahead (that never waits): when the next
            // line starts a document or there is none, this one ends here and
            // its braces need no count. Pipes and terminals hand each document
            // over as soon as its braces close instead.
            if (!ReadLine()) return true;
            pending_ = true;
            if (line_[0] == '{') return true;
        }
        Depth depth;
        depth.Scan(text.data(), text.size());
        while (depth.depth > 0 && ReadLine()) {
            if (line_[0] == '{') {
                pending_ = true;  // a new document: this one ends unfinished
                break;
            }
            text.append(line_, size_t(length_));
            depth.Scan(line_, size_t(length_));
        }
        return true;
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
