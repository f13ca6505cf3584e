// The streaming reader of documents (reader.h).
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
#include "reader.h"
#include "velmora.h"

namespace velmora::cli {

// --- Documents -----------------------------------------------------------------------

namespace {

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

// Whether a first line is UTF-16: a byte order mark of either order, or a
// document's first character with a zero byte beside it.
bool Utf16(const char* s, size_t n) {
    if (n < 2) return false;
    const auto a = static_cast<unsigned char>(s[0]), b = static_cast<unsigned char>(s[1]);
    if ((a == 0xFF && b == 0xFE) || (a == 0xFE && b == 0xFF)) return true;
    // Little-endian "{\0" and a zero after the next byte (or the line's end
    // there); big-endian "\0{" and a zero next.
    if (b == 0 && (a == '{' || a == '[')) return n == 3 ? s[2] == '\n' : n >= 4 && s[3] == 0 && s[2] != 0;
    return a == 0 && (b == '{' || b == '[') && n >= 3 && s[2] == 0;
}

bool Blank(const char* s, size_t n) {
    for (size_t i = 0; i < n; ++i) {
        if (s[i] != ' ' && s[i] != '\t' && s[i] != '\r' && s[i] != '\n') return false;
    }
    return true;
}

constexpr size_t kReadSize = 1 << 18;

// The longest line the reader holds: a document's most, unless the
// environment lowers it (VELMORA_LINE_LIMIT, so that tests reach the limit
// without gigabytes of data).
}  // namespace

uint64_t LineLimit() {
    const char* knob = getenv("VELMORA_LINE_LIMIT");
    if (!knob || !*knob) return kMaxDocument;
    char* end = nullptr;
    const unsigned long long v = strtoull(knob, &end, 10);
    return *end == '\0' && v > 0 && v < kMaxDocument ? uint64_t(v) : kMaxDocument;
}

namespace {

// Whether a read of `fd` would wait: no byte is ready. Windows pipes and
// consoles are taken as always waiting (the output is then written before
// every read of them, which costs one call per read).
bool WouldWait(int fd) {
#ifdef _WIN32
    (void)fd;
    return true;
#else
    pollfd p{fd, POLLIN, 0};
    return poll(&p, 1, 0) == 0;
#endif
}

}  // namespace

// The reader's state and its steps.
struct DocumentReader::State {
    State(const std::vector<std::string>& files, Output* output);
    State(FILE* in, const char* name, bool regular, uint64_t size);
    State(const char* data, size_t size, const char* name, NoteSink sink);
    ~State();
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    bool Next(std::string& text, Place& at);
    bool Ready() const;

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
    bool Opened() const { return in_ || memoryOpen_; }
    const char* Bytes() const { return memory_ ? memory_ : buffer_.get(); }
    void Say(uint64_t line, uint64_t column, const std::string& what);
    void Note(uint64_t line, uint64_t column, const std::string& what);
    void Tell(const ReaderNote& note) const;
    void SayNotes();

    std::vector<std::string> files_;
    size_t nextFile_ = 0;
    FILE* in_ = nullptr;
    bool own_ = false;              // in_ is closed by the reader
    const char* memory_ = nullptr;  // an input in memory instead of files: its bytes
    size_t memorySize_ = 0;
    bool memoryOpen_ = false;         // that input is being read
    NoteSink sink_;                   // where notes go instead of standard error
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
    bool unread_ = false;    // an input could not be read whole, or held no document
    uint64_t size_ = 0;      // of a regular file when it was opened
    uint64_t consumed_ = 0;  // bytes of the current input read
    uint64_t limit_;         // the longest line held
    uint64_t skipped_ = 0;
    std::string skipWhy_;     // why the last line was skipped
    uint64_t documents_ = 0;  // documents of the current input so far
    uint64_t taken_ = 0;      // bytes of the current input taken into lines so far
    uint64_t lineAt_ = 0;     // the byte offset of line_ in the current input
    bool wrongKind_ = false;  // the current input was named as text of another kind and left
    std::string carry_;       // the line of a document that started after the last one, on its closing line
    size_t carryPos_ = 0;     // where in carry_ that document starts
    uint64_t carryBase_ = 0;  // the byte offset of carry_ in its input
    Place carryAt_{};
    std::vector<ReaderNote> notes_;  // diagnostics held until the document before them has been handled
    Output* output_;
    Progress progress_;
};

DocumentReader::State::State(const std::vector<std::string>& files, Output* output)
    : files_(files.empty() ? std::vector<std::string>{"-"} : files),
      buffer_(new char[kReadSize]),
      limit_(LineLimit()),
      output_(output),
      progress_(TotalSize(files)) {}

DocumentReader::State::State(FILE* in, const char* name, bool regular, uint64_t size)
    : in_(in),
      buffer_(new char[kReadSize]),
      name_(name),
      regular_(regular),
      size_(size),
      limit_(LineLimit()),
      output_(nullptr),
      progress_(0) {}

DocumentReader::State::State(const char* data, size_t size, const char* name, NoteSink sink)
    : memory_(data),
      memorySize_(size),
      memoryOpen_(true),
      sink_(std::move(sink)),
      name_(name),
      regular_(true),
      size_(size),
      limit_(LineLimit()),
      output_(nullptr),
      progress_(0) {}

DocumentReader::State::~State() {
    Close();
    free(line_);
}

void DocumentReader::State::Close() {
    if (in_ && own_) fclose(in_);
    in_ = nullptr;
    own_ = false;
    memoryOpen_ = false;
}

bool DocumentReader::State::Open() {
    if (memory_) return memoryOpen_;
    while (!in_ && nextFile_ < files_.size()) {
        const std::string& f = files_[nextFile_++];
        name_ = DisplayName(f);
        lineNo_ = 0;
        documents_ = 0;
        taken_ = 0;
        consumed_ = 0;
        pos_ = end_ = 0;
        atEnd_ = false;
        in_ = f == "-" ? stdin : fopen(f.c_str(), "rb");
        own_ = in_ && in_ != stdin;
        if (!in_) {
            InputError(name_, strerror(errno));
            failed_ = unread_ = true;
            continue;
        }
        struct stat st {};
        const bool known = fstat(fileno(in_), &st) == 0;
        if (known && S_ISDIR(st.st_mode)) {
            InputError(name_, strerror(EISDIR));
            failed_ = unread_ = true;
            Close();
            continue;
        }
        regular_ = known && S_ISREG(st.st_mode);
#ifdef F_SETPIPE_SZ
        // A larger pipe takes a fast writer's data in fewer reads (Linux;
        // where it is refused, the pipe stays as it is).
        if (known && S_ISFIFO(st.st_mode)) (void)fcntl(fileno(in_), F_SETPIPE_SZ, int(kReadSize));
#endif
        size_ = regular_ ? uint64_t(st.st_size) : 0;
    }
    return in_ != nullptr;
}

// More bytes of the current input into the buffer; false at its end or on
// an error (reported). Before a read that would wait, what the output holds
// is written out.
bool DocumentReader::State::Fill() {
    if (atEnd_) return false;
    pos_ = end_ = 0;
    if (memory_) {  // the whole input at once, read where it lies
        atEnd_ = consumed_ == memorySize_;
        if (atEnd_) return false;
        end_ = memorySize_;
        consumed_ = memorySize_;
        return true;
    }
    const int fd = fileno(in_);
    int64_t n;
    if (fd < 0) {  // a stream without a descriptor (fmemopen): stdio reads it
        n = int64_t(fread(buffer_.get(), 1, kReadSize, in_));
        if (n == 0 && ferror(in_)) n = -1;
    } else {
        if (!regular_ && output_ && WouldWait(fd)) output_->Flush(true);
        do {
#ifdef _WIN32
            n = _read(fd, buffer_.get(), unsigned(kReadSize));
#else
            n = read(fd, buffer_.get(), kReadSize);
#endif
        } while (n < 0 && errno == EINTR);
    }
    if (n > 0) {
        end_ = size_t(n);
        consumed_ += uint64_t(n);
        return true;
    }
    atEnd_ = true;
    if (n < 0 || (regular_ && consumed_ < size_)) unread_ = true;
    if (n < 0) {
        Note(lineNo_ + 1, 0, std::string("read error: ") + strerror(errno) + "; the rest of the input is not read");
    } else if (regular_ && consumed_ < size_) {
        Note(lineNo_ + 1, 0,
             "the file ends after " + std::to_string(consumed_) + " of the " + std::to_string(size_) +
                 " bytes it had when it was opened (it was cut while it was read)");
    }
    return false;
}

// Adds `n` bytes to the line held; false when they do not fit (skipWhy_ says why).
bool DocumentReader::State::Hold(const char* bytes, size_t n) {
    if (uint64_t(length_) + n > limit_) {
        skipWhy_ = "longer than the " + std::to_string(limit_) + " bytes a document may have";
        return false;
    }
    if (length_ + n + 1 > capacity_) {
        size_t grown = capacity_ ? capacity_ : 256;
        while (grown < length_ + n + 1) grown = grown > SIZE_MAX / 2 ? SIZE_MAX : grown * 2;
        char* bigger = static_cast<char*>(realloc(line_, grown));
        if (!bigger) {
            skipWhy_ = "longer than memory allows (out of memory after " + std::to_string(length_) + " bytes)";
            return false;
        }
        line_ = bigger;
        capacity_ = grown;
    }
    memcpy(line_ + length_, bytes, n);
    length_ += n;
    line_[length_] = '\0';
    return true;
}

// The next line of the current input, its newline included, into line_; a
// line that cannot be held is read to its end and Skipped.
DocumentReader::State::Got DocumentReader::State::ReadLine() {
    if (pending_) {
        pending_ = false;
        return Got::Line;
    }
    if (!Opened()) return Got::End;
    length_ = 0;
    if (line_) line_[0] = '\0';
    bool skip = false;
    uint64_t bytes = 0;
    for (;;) {
        if (pos_ == end_ && !Fill()) break;
        const char* from = Bytes() + pos_;
        const char* newline = static_cast<const char*>(memchr(from, '\n', end_ - pos_));
        const size_t n = newline ? size_t(newline + 1 - from) : end_ - pos_;
        if (!skip && !Hold(from, n)) {
            skip = true;
            length_ = 0;
        }
        bytes += n;
        pos_ += n;
        if (newline) break;
    }
    if (bytes == 0) {
        Close();
        return Got::End;
    }
    ++lineNo_;
    lineAt_ = taken_;
    taken_ += bytes;
    progress_.Advance(bytes);
    if (skip) {
        ++skipped_;
        return Got::Skipped;
    }
    // UTF-16 text would be read as documents line by line, each refused:
    // it is named once for what it is instead, and the input left.
    if (lineNo_ == 1 && Utf16(line_, length_)) {
        Say(0, 0,
            std::string(name_) +
                ": this looks like UTF-16 text; velmora reads UTF-8 (iconv -f UTF-16 -t UTF-8 converts it)");
        wrongKind_ = unread_ = true;
        Close();
        return Got::End;
    }
    // A byte order mark at the start of an input is not part of the document.
    if (lineNo_ == 1 && length_ >= 3 && memcmp(line_, "\xEF\xBB\xBF", 3) == 0) {
        memmove(line_, line_ + 3, length_ - 3 + 1);
        length_ -= 3;
        lineAt_ += 3;
    }
    return Got::Line;
}

bool DocumentReader::State::Ready() const {
    if (!pending_ || !Opened() || !notes_.empty()) return false;
    return regular_ || (pendingWhole_ && LineAtHand());
}

bool DocumentReader::State::LineAtHand() const {
    return regular_ || memchr(Bytes() + pos_, '\n', end_ - pos_) != nullptr;
}

// Marks line_ as the next line not yet taken; from a pipe, whether it is a
// document by itself (its braces close on it).
void DocumentReader::State::Pend() {
    pending_ = true;
    if (regular_) return;
    Depth depth;
    depth.Scan(line_, length_);
    pendingWhole_ = depth.closed != nullptr;
}

void DocumentReader::State::Say(uint64_t line, uint64_t column, const std::string& what) {
    failed_ = true;
    if (output_) output_->Flush(true);
    Tell(ReaderNote{line, column, what});
}

void DocumentReader::State::Note(uint64_t line, uint64_t column, const std::string& what) {
    failed_ = true;
    notes_.push_back(ReaderNote{line, column, what});
}

// To the sink as data, or on standard error after the input's place:
// "NAME:LINE: ", "NAME:LINE:COLUMN: " (a note of the whole input names it itself).
void DocumentReader::State::Tell(const ReaderNote& note) const {
    if (sink_) return sink_(note);
    if (!note.line) return Diagnostic(note.what);
    std::string where = name_;
    where += ':';
    where += std::to_string(note.line);
    if (note.column) {
        where += ':';
        where += std::to_string(note.column);
    }
    where += ": ";
    where += note.what;
    Diagnostic(where);
}

void DocumentReader::State::SayNotes() {
    if (notes_.empty()) return;
    if (output_) output_->Flush(true);
    for (const ReaderNote& note : notes_) Tell(note);
    notes_.clear();
}

// Where the outermost braces of `text` first close, anything but white space
// after them is not part of this document: another document is handed over
// next (both then carry their column), other text is reported.
void DocumentReader::State::Split(std::string& text, Place& at) {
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
    const uint64_t column = (line == at.line ? at.column ? at.column - 1 : 0 : 0) + (rest - lineStart + 1);
    if (text[rest] == '{') {
        Note(line, column,
             "a document starts on the line on which the one of line " + std::to_string(at.line) +
                 " ends; read as the next document");
        // The line stays where it is and the next document is read from it
        // in place: copying the rest of the line for every document would
        // make a line of many documents cost their square.
        carry_.swap(text);
        carryPos_ = rest;
        carryBase_ = at.offset;
        carryAt_ = Place{at.file, line, column, at.offset + rest};
        if (!at.column) at.column = 1;
        text.assign(carry_, 0, end);
        text += '\n';
        return;
    }
    const size_t eol = text.find('\n', rest);
    std::string shown;
    describe::AppendQuoted(shown, text.data() + rest,
                           std::min<size_t>(eol == std::string::npos ? text.size() - rest : eol - rest, 40));
    Note(line, column, "text after the document, not read: " + shown);
    text.resize(end);
    text += '\n';
}

void DocumentReader::State::SplitCarried(std::string& text, Place& at, size_t end) {
    const size_t from = carryPos_;
    const size_t rest = carry_.find_first_not_of(" \t\r\n", end);
    text.assign(carry_, from, end - from);
    text += '\n';
    if (rest == std::string::npos) {
        carry_.clear();
        return;
    }
    // The rest of the line: on the line of the document's end, which is the
    // carried document's line unless it ran over many (it did not: it closed
    // on the line it was carried on).
    const uint64_t column = at.column + (rest - from);
    if (carry_[rest] == '{') {
        // Said once a line, for the second document on it (Split): the
        // later ones carry their column like it, and a word for each would
        // make a line of many documents cost a diagnostic apiece.
        carryPos_ = rest;
        carryAt_ = Place{at.file, at.line, column, carryBase_ + rest};
        return;
    }
    const size_t eol = carry_.find('\n', rest);
    std::string shown;
    describe::AppendQuoted(shown, carry_.data() + rest,
                           std::min<size_t>(eol == std::string::npos ? carry_.size() - rest : eol - rest, 40));
    Note(at.line, column, "text after the document, not read: " + shown);
    carry_.clear();
}

bool DocumentReader::State::Next(std::string& text, Place& at) {
    SayNotes();
    while (!carry_.empty() || Open()) {
        if (!carry_.empty()) {
            at = carryAt_;
            Depth carried;
            carried.Scan(carry_.data() + carryPos_, carry_.size() - carryPos_);
            if (carried.closed) {
                at.number = ++documents_;
                SplitCarried(text, at, size_t(carried.closed - carry_.data()));
                return true;
            }
            // It goes on over the lines after it: read on as for any other.
            text.assign(carry_, carryPos_, std::string::npos);
            carry_.clear();
        } else {
            // Skip blank lines up to the first line of a document; what is
            // said on the way comes before it.
            bool found = false;
            for (Got got; (got = ReadLine()) != Got::End;) {
                if (got == Got::Skipped) {
                    Say(lineNo_, 0, "line skipped: " + skipWhy_);
                    continue;
                }
                if (!Blank(line_, length_)) {
                    found = true;
                    break;
                }
            }
            SayNotes();
            if (!found) {  // this input is done
                if (!documents_ && !skipped_ && !wrongKind_) {
                    unread_ = true;
                    Say(0, 0, std::string("no document in ") + name_);
                }
                wrongKind_ = false;
                continue;
            }
            at = Place{name_, lineNo_, 0, lineAt_};
            try {
                text.assign(line_, length_);
            } catch (const std::bad_alloc&) {
                ++skipped_;
                Say(lineNo_, 0,
                    "line skipped: longer than memory allows (out of memory after " + std::to_string(length_) +
                        " bytes)");
                continue;
            }
            if (LineAtHand()) {
                // A file is read one line ahead, and so is a pipe whose next line
                // is already at hand (neither read waits): when the next line
                // starts a document or there is none, this one ends here and its
                // braces need no count. Otherwise a pipe or a terminal hands each
                // document over as soon as its braces close.
                const Got more = ReadLine();
                if (more == Got::Line) Pend();
                if (more == Got::Skipped) {
                    Note(lineNo_, 0, "line skipped: " + skipWhy_);
                }
                if (more != Got::Line || line_[0] == '{') {
                    at.number = ++documents_;
                    Split(text, at);
                    return true;
                }
            }
        }
        Depth depth;
        depth.Scan(text.data(), text.size());
        bool over = false;  // the document outgrew the limit or memory: the rest of it is read past
        std::string overWhy;
        for (Got got; depth.depth > 0 && !depth.closed && (got = ReadLine()) != Got::End;) {
            if (got == Got::Skipped) {  // the document is handed over without it, as it stands
                Note(lineNo_, 0,
                     "line skipped: " + skipWhy_ + "; the document of line " + std::to_string(at.line) +
                         " is read without it");
                break;
            }
            if (line_[0] == '{') {
                Pend();  // a new document: this one ends unfinished
                break;
            }
            if (!over && uint64_t(text.size()) + length_ > limit_) {
                over = true;
                overWhy = "longer than the " + std::to_string(limit_) + " bytes a document may have";
            }
            if (!over) {
                try {
                    text.append(line_, length_);
                } catch (const std::bad_alloc&) {
                    over = true;
                    overWhy =
                        "longer than memory allows (out of memory after " + std::to_string(text.size()) + " bytes)";
                }
            }
            if (over && !text.empty()) {
                text.clear();
                text.shrink_to_fit();
            }
            depth.Scan(line_, length_);
        }
        if (over) {
            ++skipped_;
            Note(at.line, 0, "document skipped: " + overWhy + " (it ends on line " + std::to_string(lineNo_) + ")");
            SayNotes();
            continue;
        }
        at.number = ++documents_;
        Split(text, at);
        return true;
    }
    SayNotes();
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
    bool ok = true;
    try {
        while ((n = fread(chunk, 1, sizeof chunk, in)) > 0) content.append(chunk, n);
        ok = !ferror(in);
        if (!ok) InputError(DisplayName(file), strerror(errno));
    } catch (const std::bad_alloc&) {
        InputError(DisplayName(file), "out of memory after " + std::to_string(content.size()) + " bytes");
        ok = false;
    }
    if (in != stdin) fclose(in);
    return ok;
}

DocumentReader::DocumentReader(const std::vector<std::string>& files, Output* output)
    : s_(std::make_unique<State>(files, output)) {}
DocumentReader::DocumentReader(FILE* in, const char* name, bool regular, uint64_t size)
    : s_(std::make_unique<State>(in, name, regular, size)) {}
DocumentReader::DocumentReader(const char* data, size_t size, const char* name, NoteSink notes)
    : s_(std::make_unique<State>(data, size, name, std::move(notes))) {}
DocumentReader::~DocumentReader() = default;
bool DocumentReader::Next(std::string& text, Place& at) { return s_->Next(text, at); }
bool DocumentReader::failed() const { return s_->failed_; }
bool DocumentReader::unread() const { return s_->unread_; }
uint64_t DocumentReader::skipped() const { return s_->skipped_; }
bool DocumentReader::Ready() const { return s_->Ready(); }

}  // namespace velmora::cli
