// velmora for C++, the base: status codes and their error category, Result,
// and the owning Text and Block, with the untyped calls (deserialize, the
// header and bytes form of serialize, push_payload, bad_tokens, version).
//
// Header-only, on velmora.h and the standard library alone; C++17 and later
// (std::span under C++20), with or without exceptions. Nothing here throws
// unless Result::value() is called on an error with exceptions enabled, and
// no exception ever reaches the C functions. velmora/views.hpp adds the typed
// views and builders on top, velmora/print.hpp printing; velmora.hpp is all.
//
// Every result owns its buffer and hands it to FreeMemory exactly once. What
// hands out a view into an owner is deleted on a temporary owner, so a view
// cannot outlive what it points into by the line that made it.
//
// One program may mix units of C++17 and C++20, with and without exceptions:
// Block, Text and Result are one type in all of them; what differs (the span
// type of a view, what value() does on an error) carries its own mangled name.
#ifndef VELMORA_BASE_HPP
#define VELMORA_BASE_HPP

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iosfwd>
#include <iterator>
#include <new>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <utility>

#include "../velmora.h"
#include "words.hpp"

#if __cplusplus >= 202002L && defined(__has_include)
#if __has_include(<span>)
#include <span>
#endif
#endif
#if defined(__cpp_lib_span) && !defined(VELMORA_NO_STD_SPAN)
#define VELMORA_STD_SPAN 1
#else
#define VELMORA_STD_SPAN 0
#endif

// The types that hand out views differ between std::span and velmora's own
// Span; an inline namespace of this name keeps units of C++17 and C++20 apart.
#if VELMORA_STD_SPAN
#define VELMORA_SPAN_NAMESPACE std_span
#else
#define VELMORA_SPAN_NAMESPACE own_span
#endif

#if defined(__cpp_exceptions) || defined(__EXCEPTIONS) || defined(_CPPUNWIND)
#define VELMORA_EXCEPTIONS 1
#else
#define VELMORA_EXCEPTIONS 0
#endif

// Members that return a view, and what fails differently without exceptions,
// carry the mode in their mangled names (GCC and clang; MSVC mangles return
// types anyway), so units of different modes never share one of them.
#if defined(__GNUC__) || defined(__clang__)
#if VELMORA_STD_SPAN
#define VELMORA_VIEW_ABI __attribute__((abi_tag("velmora_std_span")))
#else
#define VELMORA_VIEW_ABI __attribute__((abi_tag("velmora_own_span")))
#endif
#if VELMORA_EXCEPTIONS
#define VELMORA_FAIL_ABI __attribute__((abi_tag("velmora_throws")))
#else
#define VELMORA_FAIL_ABI __attribute__((abi_tag("velmora_aborts")))
#endif
// The category is one object per process even in a plugin built hidden (ELF;
// a DLL keeps its own whatever it says).
#if defined(_WIN32)
#define VELMORA_SHARED_ABI
#else
#define VELMORA_SHARED_ABI __attribute__((visibility("default")))
#endif
#else
#define VELMORA_VIEW_ABI
#define VELMORA_FAIL_ABI
#define VELMORA_SHARED_ABI
#endif

// What a view's lifetime hangs on, for the compilers that can warn of it.
#if defined(__has_cpp_attribute)
#if __has_cpp_attribute(clang::lifetimebound)
#define VELMORA_LIFETIMEBOUND [[clang::lifetimebound]]
#endif
#endif
#ifndef VELMORA_LIFETIMEBOUND
#define VELMORA_LIFETIMEBOUND
#endif

#if defined(_GLIBCXX_ASSERTIONS) || defined(_LIBCPP_ENABLE_ASSERTIONS) || defined(VELMORA_ASSERTIONS)
#define VELMORA_CHECK_BOUNDS 1
#else
#define VELMORA_CHECK_BOUNDS 0
#endif

namespace velmora {

namespace detail {
// Stops the program on a view read out of its bounds, saying where.
[[noreturn]] inline void OutOfBounds(std::size_t index, std::size_t size) noexcept {
    std::fprintf(stderr, "velmora: Span index %zu out of range of %zu\n", index, size);
    std::abort();
}
}  // namespace detail

// --- Views -------------------------------------------------------------------------

// A read-only view of `size()` objects, as std::span<const T> is under C++20:
// the Span of C++17 units, and what a C++20 unit converts to and from.
namespace cpp17 {
template <class T>
class Span {
public:
    using element_type = const T;
    using value_type = std::remove_cv_t<T>;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using pointer = const T*;
    using const_pointer = const T*;
    using reference = const T&;
    using const_reference = const T&;
    using iterator = const T*;
    using const_iterator = const T*;
    using reverse_iterator = std::reverse_iterator<const T*>;

    constexpr Span() noexcept = default;
    constexpr Span(const T* data, std::size_t size) noexcept : data_(data), size_(size) {}
    // Any contiguous range of T (std::span, std::vector, std::array, an array).
    template <class R, class = decltype(std::data(std::declval<const R&>())),
              class = std::enable_if_t<std::is_convertible_v<decltype(std::data(std::declval<const R&>())), const T*>>>
    constexpr Span(const R& range) noexcept : data_(std::data(range)), size_(std::size(range)) {}

    constexpr const T* data() const noexcept { return data_; }
    constexpr std::size_t size() const noexcept { return size_; }
    constexpr std::size_t size_bytes() const noexcept { return size_ * sizeof(T); }
    constexpr bool empty() const noexcept { return size_ == 0; }
    constexpr const T& operator[](std::size_t i) const noexcept {
        Check(i);
        return data_[i];
    }
    constexpr const T& front() const noexcept {
        Check(0);
        return data_[0];
    }
    constexpr const T& back() const noexcept {
        Check(0);
        return data_[size_ - 1];
    }
    constexpr const T* begin() const noexcept { return data_; }
    constexpr const T* end() const noexcept { return data_ + size_; }
    constexpr reverse_iterator rbegin() const noexcept { return reverse_iterator(end()); }
    constexpr reverse_iterator rend() const noexcept { return reverse_iterator(begin()); }
    constexpr Span first(std::size_t n) const noexcept {
        if (n > size_) Check(size_);
        return Span(data_, n);
    }
    constexpr Span subspan(std::size_t offset, std::size_t n) const noexcept {
        if (offset + n > size_) Check(size_);
        return Span(data_ + offset, n);
    }

private:
    constexpr void Check([[maybe_unused]] std::size_t i) const noexcept {
#if VELMORA_CHECK_BOUNDS
        if (i >= size_) detail::OutOfBounds(i, size_);
#endif
    }

    const T* data_ = nullptr;
    std::size_t size_ = 0;
};
}  // namespace cpp17

#if VELMORA_STD_SPAN
template <class T>
using Span = std::span<const T>;
#else
using cpp17::Span;
#endif

// --- Status codes and errors -----------------------------------------------------------

// The status codes of velmora.h.
enum class [[nodiscard]] Status : int32_t{
    Ok = StatusOk,
    Failed = StatusFailed,
    BadVersion = StatusBadVersion,
    Unsupported = StatusUnsupported,
    InvalidArgument = StatusInvalidArgument,
    NoMemory = StatusNoMemory,
    BadDocument = StatusBadDocument,
};

// The name of a status as velmora.h spells it ("StatusBadDocument"), or null
// for a value that is none.
[[nodiscard]] constexpr const char* name(Status status) noexcept {
    return words::StatusName(static_cast<int32_t>(status));
}

// The name, or "Status(12)" for a value that is none.
[[nodiscard]] inline std::string to_string(Status status) {
    const char* n = name(status);
    return n ? std::string(n) : "Status(" + std::to_string(static_cast<int32_t>(status)) + ")";
}
template <class C, class Tr>
std::basic_ostream<C, Tr>& operator<<(std::basic_ostream<C, Tr>& os, Status status) {
    return os << to_string(status);
}

namespace detail {

class VELMORA_SHARED_ABI Category final : public std::error_category {
public:
    const char* name() const noexcept override { return "velmora"; }
    std::string message(int code) const override {
        switch (static_cast<Status>(code)) {
            case Status::Ok: return "success";
            case Status::Failed: return "the conversion failed";
            case Status::BadVersion: return "the header's Version is not the protocol version";
            case Status::Unsupported: return "the command and message type are not served";
            case Status::InvalidArgument: return "an argument was refused before the conversion";
            case Status::NoMemory: return words::kNoMemory;
            case Status::BadDocument: return "the text is not a JSON document";
        }
        return "unknown velmora status " + std::to_string(code);
    }
    // Two statuses have a generic meaning as well.
    std::error_condition default_error_condition(int code) const noexcept override {
        switch (static_cast<Status>(code)) {
            case Status::InvalidArgument: return std::errc::invalid_argument;
            case Status::NoMemory: return std::errc::not_enough_memory;
            case Status::Ok:
            case Status::Failed:
            case Status::BadVersion:
            case Status::Unsupported:
            case Status::BadDocument: break;
        }
        return std::error_condition(code, *this);
    }
};

}  // namespace detail

// The category of the library's statuses: one object per process on ELF
// platforms, plugins built with hidden visibility included (README, "From C++").
VELMORA_SHARED_ABI inline const std::error_category& category() noexcept {
    static const detail::Category instance;
    return instance;
}

[[nodiscard]] inline std::error_code make_error_code(Status status) noexcept {
    return std::error_code(static_cast<int>(status), category());
}

namespace detail {

// What was refused, kept as numbers and static names and put into words only
// when asked, so that a refusal costs no allocation.
enum class Refusal : uint8_t {
    None,
    Call,        // `name`: the C function that returned the status
    NotHeld,     // `name` asked of the pair cmd/type, as `role` (0 record, 1 prefix, 2 layout)
    NotWritten,  // the same for serialize
    Misaligned,  // the block lies at an address the views cannot read
    NoRecords,   // serialize of an empty range
    TooMany,     // `number` records for a pair of one
    TooLarge,    // `number` bytes, more than an int32_t counts
    Nul,         // a NUL at offset `number` of the text named `name`
    Empty,       // the text named `name` is empty
    TooLong,     // the header field `name` of `number` bytes, more than `limit`
    NoRecord,    // record<T>() on a block without exactly one record (`number`)
    Builder,     // a packed builder's value that does not fit, `name` the key
    Short,       // a destination of `number` bytes for `limit`
    NoPair,      // visit of a block of no served pair
    NoValue,     // a Result made from Status::Ok
    NotJson,     // Deserialize of a text that is no JSON: `role` 0 stops at line `number`, column `limit`,
                 // 1 ends unfinished, 2 nests too deep
    NoHeader,    // Deserialize of a JSON text without its "Header" member
};

struct Why {
    Refusal kind = Refusal::None;
    uint8_t role = 0;
    int32_t cmd = 0;
    int32_t type = 0;
    const char* name = nullptr;
    std::size_t number = 0;
    std::size_t limit = 0;
    // The words of a refusal that needs the table of the pairs (views.hpp).
    std::string (*words)(Status, const Why&) = nullptr;
};

// The words of a refusal (defined below, once the blocks are known).
// The levels of objects and arrays the library's JSON parser (cJSON) takes.
inline constexpr std::size_t kJsonNesting = 1000;

// Where the library's JSON parser stops in `text` (its NUL at `size`), or
// npos when it reads a whole value: the same walk as cJSON's, so that a
// refused document's place is the one the program prints. Run on the failure
// path only.
class JsonStop {
public:
    JsonStop(const char* text, std::size_t size) noexcept : s_(text), n_(size + 1) {}
    std::size_t Find() noexcept {
        if (n_ > 3 && std::memcmp(s_, "\xEF\xBB\xBF", 3) == 0) at_ = 3;
        Skip();
        return Value() ? std::string_view::npos : at_;
    }

private:
    char At(std::size_t i = 0) const noexcept { return at_ + i < n_ ? s_[at_ + i] : '\0'; }
    void Skip() noexcept {
        while (at_ < n_ && static_cast<unsigned char>(s_[at_]) <= 32) ++at_;
        if (at_ == n_) --at_;
    }
    bool Word(const char* word, std::size_t len) noexcept {
        if (at_ + len > n_ || std::memcmp(s_ + at_, word, len) != 0) return false;
        at_ += len;
        return true;
    }
    bool Value() noexcept {
        const char c = At();
        if (Word("null", 4) || Word("false", 5) || Word("true", 4)) return true;
        if (c == '"') return String();
        if (c == '-' || (c >= '0' && c <= '9')) return Number();
        if (c == '[') return Container(']');
        if (c == '{') return Container('}');
        return false;
    }
    // As strtod takes the characters cJSON copies (digits, sign, exponent
    // and point, at most 63).
    bool Number() noexcept {
        std::size_t end = 0;
        auto in = [&](std::size_t i) {
            const char c = At(i);
            return i < 63 && at_ + i < n_ &&
                   ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == 'e' || c == 'E' || c == '.');
        };
        auto digit = [&](std::size_t i) { return in(i) && At(i) >= '0' && At(i) <= '9'; };
        std::size_t i = 0, digits = 0;
        if (in(i) && (At(i) == '-' || At(i) == '+')) ++i;
        while (digit(i)) ++i, ++digits;
        if (in(i) && At(i) == '.') {
            ++i;
            while (digit(i)) ++i, ++digits;
        }
        if (!digits) return false;
        end = i;
        if (in(i) && (At(i) == 'e' || At(i) == 'E')) {
            ++i;
            if (in(i) && (At(i) == '-' || At(i) == '+')) ++i;
            if (digit(i)) {
                while (digit(i)) ++i;
                end = i;
            }
        }
        at_ += end;
        return true;
    }
    // As cJSON reads four hex digits: anything else reads as 0.
    static int Hex4(const char* p) noexcept {
        int v = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = p[i];
            const int d = c >= '0' && c <= '9'   ? c - '0'
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                 : -1;
            if (d < 0) return 0;
            v = v * 16 + d;
        }
        return v;
    }
    bool String() noexcept {
        if (At() != '"') {
            ++at_;  // cJSON reports the byte after the one that is no quote
            return false;
        }
        std::size_t end = at_ + 1;
        while (end < n_ && s_[end] != '"') {
            if (s_[end] == '\\') {
                if (end + 1 >= n_) {
                    ++at_;
                    return false;
                }
                ++end;
            }
            ++end;
        }
        if (end >= n_) {
            ++at_;
            return false;
        }
        for (std::size_t i = at_ + 1; i < end;) {
            if (s_[i] != '\\') {
                ++i;
                continue;
            }
            std::size_t len = 2;
            switch (s_[i + 1]) {
                case 'b':
                case 'f':
                case 'n':
                case 'r':
                case 't':
                case '"':
                case '\\':
                case '/': break;
                case 'u': {
                    const int first = end - i >= 6 ? Hex4(s_ + i + 2) : -1;
                    len = 6;
                    if (first < 0 || (first >= 0xDC00 && first <= 0xDFFF)) len = 0;  // -1: too short
                    if (len && first >= 0xD800 && first <= 0xDBFF) {
                        const std::size_t second = i + 6;
                        const int low = end - second >= 6 && s_[second] == '\\' && s_[second + 1] == 'u'
                                            ? Hex4(s_ + second + 2)
                                            : -1;
                        len = low >= 0xDC00 && low <= 0xDFFF ? 12 : 0;
                    }
                    break;
                }
                default: len = 0;
            }
            if (len == 0) {
                at_ = i;
                return false;
            }
            i += len;
        }
        at_ = end + 1;
        return true;
    }
    // An array (`close` ']') or an object ('}'), as cJSON walks them.
    bool Container(char close) noexcept {
        if (depth_ >= kJsonNesting) return false;
        ++depth_;
        ++at_;
        Skip();
        if (At() == close) {
            --depth_;
            ++at_;
            return true;
        }
        if (at_ >= n_) {
            --at_;
            return false;
        }
        --at_;
        do {
            ++at_;
            Skip();
            if (close == '}') {
                if (!String()) return false;
                Skip();
                if (At() != ':') return false;
                ++at_;
                Skip();
            }
            if (!Value()) return false;
            Skip();
        } while (at_ < n_ && At() == ',');
        if (at_ >= n_ || At() != close) return false;
        --depth_;
        ++at_;
        return true;
    }

    const char* s_;
    std::size_t n_;  // with the NUL, as cJSON counts
    std::size_t at_ = 0;
    std::size_t depth_ = 0;
};

// Why Deserialize refused a document as no JSON text, in the program's words:
// the line and column where the parser stopped (the first line is 1).
inline Why NotJson(const char* text, std::size_t size) noexcept {
    Why why;
    const std::size_t at = JsonStop(text, size).Find();
    if (at == std::string_view::npos) {
        why.kind = Refusal::NoHeader;
        return why;
    }
    why.kind = Refusal::NotJson;
    bool rest = false;
    for (std::size_t i = at; i < size && !rest; ++i)
        rest = !(text[i] == ' ' || text[i] == '\t' || text[i] == '\r' || text[i] == '\n');
    if (!rest) {
        why.role = 1;
        return why;
    }
    // The objects and arrays open before the stop, outside strings.
    const std::size_t depth = words::NestingAt(text, size, at);
    if (depth >= kJsonNesting) {
        why.role = 2;
        return why;
    }
    // A byte order mark ahead of the document is no column of it.
    const std::size_t first = size >= 3 && std::memcmp(text, "\xEF\xBB\xBF", 3) == 0 ? 3 : 0;
    std::size_t line = 1, column = 1;
    for (std::size_t i = first; i < at && i < size; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    why.number = line;
    why.limit = column;
    return why;
}

// A template, so that a unit that never asks for a reason does not compile the words.
template <class = void>
std::string Explain(Status status, const Why& why);

}  // namespace detail

// What Result::value() throws for an error, with exceptions enabled: the
// status as its code, and what() = "<reason>: <the status's message>".
class Error : public std::system_error {
public:
    explicit Error(Status status, const std::string& reason = std::string())
        : std::system_error(make_error_code(status), reason), reason_(reason) {}
    [[nodiscard]] Status status() const noexcept { return static_cast<Status>(code().value()); }
    [[nodiscard]] const std::string& reason() const noexcept { return reason_; }

private:
    std::string reason_;
};

namespace detail {

// value() of an error: throws with exceptions, and without writes
// "velmora: <status name>: <reason>" to standard error and aborts.
template <class = void>
[[noreturn]] VELMORA_FAIL_ABI void Fail(Status status, const Why& why) {
#if VELMORA_EXCEPTIONS
    throw Error(status, Explain(status, why));
#else
    std::fprintf(stderr, "velmora: %s: %s\n", to_string(status).c_str(), Explain(status, why).c_str());
    std::abort();
#endif
}

// The types that own what their views point into.
template <class T>
struct Owns : std::false_type {};

}  // namespace detail

template <class T>
class Result;

namespace detail {
template <class T>
struct IsResult : std::false_type {};
template <class T>
struct IsResult<Result<T>> : std::true_type {};
template <class F, class... A>
using Returned = std::remove_cv_t<std::remove_reference_t<std::invoke_result_t<F, A...>>>;
}  // namespace detail

namespace detail {

// The value of a Result, when it has one: a union and a flag rather than
// std::optional, which costs every unit a good deal more to compile.
template <class T>
class Storage {
public:
    Storage() noexcept {}
    explicit Storage(T&& value) noexcept(std::is_nothrow_move_constructible_v<T>) : full_(true) {
        ::new (static_cast<void*>(&value_)) T(std::move(value));
    }
    Storage(const Storage& other) : full_(other.full_) {
        if (full_) ::new (static_cast<void*>(&value_)) T(other.value_);
    }
    Storage(Storage&& other) noexcept(std::is_nothrow_move_constructible_v<T>) : full_(other.full_) {
        if (full_) ::new (static_cast<void*>(&value_)) T(std::move(other.value_));
    }
    Storage& operator=(const Storage& other) {
        if (this != &other) {
            Clear();
            if (other.full_) ::new (static_cast<void*>(&value_)) T(other.value_);
            full_ = other.full_;
        }
        return *this;
    }
    Storage& operator=(Storage&& other) noexcept(std::is_nothrow_move_constructible_v<T>) {
        if (this != &other) {
            Clear();
            if (other.full_) ::new (static_cast<void*>(&value_)) T(std::move(other.value_));
            full_ = other.full_;
        }
        return *this;
    }
    ~Storage() { Clear(); }
    T& operator*() noexcept { return value_; }
    const T& operator*() const noexcept { return value_; }

private:
    void Clear() noexcept {
        if (full_) value_.~T();
        full_ = false;
    }
    union {
        T value_;
    };
    bool full_ = false;
};

// A Result copies as its value does: not at all for a Block or a Text.
template <bool Copies>
struct CopyAs {};
template <>
struct CopyAs<false> {
    CopyAs() = default;
    CopyAs(const CopyAs&) = delete;
    CopyAs(CopyAs&&) = default;
    CopyAs& operator=(const CopyAs&) = delete;
    CopyAs& operator=(CopyAs&&) = default;
    ~CopyAs() = default;
};

}  // namespace detail

// A value, or the status that prevented it and why. value() on an error
// throws Error with exceptions enabled and aborts without: check ok() first.
// On an rvalue result value() and operator* move the value out, so
// `Block b = *velmora::deserialize(text);` and a range-for over
// `*block.records<T>()` are safe; operator-> of a temporary result that owns
// its value does not compile (what it pointed to would go with the line).
template <class T>
class [[nodiscard]] Result : detail::CopyAs<std::is_copy_constructible_v<T>> {
public:
    using value_type = T;

    Result(T&& value) noexcept(std::is_nothrow_move_constructible_v<T>) : value_(std::move(value)) {}
    Result(const T& value) : value_(T(value)) {}
    // An error; Status::Ok, which carries no value, is taken as Status::Failed.
    Result(Status status) noexcept : status_(status == Status::Ok ? Status::Failed : status) {
        if (status == Status::Ok) why_.kind = detail::Refusal::NoValue;
    }
    Result(Status status, const detail::Why& why) noexcept : Result(status) {
        if (status != Status::Ok) why_ = why;
    }
    // The error of another result, with its reason (an ok one gives Status::Failed).
    template <class U, class = std::enable_if_t<!std::is_same_v<U, T>>>
    explicit Result(const Result<U>& other) noexcept : Result(other.status(), other.why()) {}

    [[nodiscard]] bool ok() const noexcept { return status_ == Status::Ok; }
    [[nodiscard]] bool has_value() const noexcept { return ok(); }
    explicit operator bool() const noexcept { return ok(); }
    [[nodiscard]] Status status() const noexcept { return status_; }
    // An empty std::error_code on success.
    [[nodiscard]] std::error_code error() const noexcept { return ok() ? std::error_code() : make_error_code(status_); }
    // What was refused and why, in words (empty on success).
    [[nodiscard]] std::string reason() const { return ok() ? std::string() : detail::Explain<T>(status_, why_); }
    [[nodiscard]] const detail::Why& why() const noexcept { return why_; }

    VELMORA_FAIL_ABI T& value() & VELMORA_LIFETIMEBOUND {
        Check();
        return *value_;
    }
    VELMORA_FAIL_ABI const T& value() const& VELMORA_LIFETIMEBOUND {
        Check();
        return *value_;
    }
    VELMORA_FAIL_ABI T value() && {
        Check();
        return std::move(*value_);
    }
    template <class U>
    [[nodiscard]] T value_or(U&& other) const& {
        return ok() ? *value_ : static_cast<T>(std::forward<U>(other));
    }
    template <class U>
    [[nodiscard]] T value_or(U&& other) && {
        return ok() ? std::move(*value_) : static_cast<T>(std::forward<U>(other));
    }

    // Unchecked access, for a result known to be ok.
    T& operator*() & noexcept VELMORA_LIFETIMEBOUND { return *value_; }
    const T& operator*() const& noexcept VELMORA_LIFETIMEBOUND { return *value_; }
    T operator*() && noexcept(std::is_nothrow_move_constructible_v<T>) { return std::move(*value_); }
    T* operator->() & noexcept VELMORA_LIFETIMEBOUND { return &*value_; }
    const T* operator->() const& noexcept VELMORA_LIFETIMEBOUND { return &*value_; }
    // A temporary result of a view (a Span, a PackedView) may be read
    // through: the view points into its block, not into the result.
    template <class U = T, std::enable_if_t<!detail::Owns<U>::value, int> = 0>
    const T* operator->() const&& noexcept {
        return &*value_;
    }
    template <class U = T, std::enable_if_t<detail::Owns<U>::value, int> = 0>
    const T* operator->() const&& = delete;

    // f(value) returning a Result<U>; an error passes on with its reason.
    template <class F>
    auto and_then(F&& f) const& -> detail::Returned<F, const T&> {
        static_assert(detail::IsResult<detail::Returned<F, const T&>>::value, "and_then's function returns a Result");
        if (!ok()) return {status_, why_};
        return std::forward<F>(f)(*value_);
    }
    template <class F>
    auto and_then(F&& f) && -> detail::Returned<F, T&&> {
        static_assert(detail::IsResult<detail::Returned<F, T&&>>::value, "and_then's function returns a Result");
        if (!ok()) return {status_, why_};
        return std::forward<F>(f)(std::move(*value_));
    }
    // f(value) as a Result of what it returns.
    template <class F>
    auto transform(F&& f) const& -> Result<detail::Returned<F, const T&>> {
        if (!ok()) return {status_, why_};
        return std::forward<F>(f)(*value_);
    }
    template <class F>
    auto transform(F&& f) && -> Result<detail::Returned<F, T&&>> {
        if (!ok()) return {status_, why_};
        return std::forward<F>(f)(std::move(*value_));
    }
    // f(the error) returning a Result<T> in place of an error.
    template <class F>
    Result or_else(F&& f) const& {
        if (ok()) return Result(*value_);
        return std::forward<F>(f)(*this);
    }
    template <class F>
    Result or_else(F&& f) && {
        if (ok()) return Result(std::move(*value_));
        return std::forward<F>(f)(std::as_const(*this));
    }

private:
    VELMORA_FAIL_ABI void Check() const {
        if (!ok()) detail::Fail<T>(status_, why_);
    }

    detail::Storage<T> value_;
    Status status_ = Status::Ok;
    detail::Why why_;
};

namespace detail {
template <class T>
Result<T> Refuse(Status status, Refusal kind, const char* name = nullptr, std::size_t number = 0,
                 std::size_t limit = 0) noexcept {
    return Result<T>(status, Why{kind, 0, 0, 0, name, number, limit});
}
}  // namespace detail

// --- Owning results -----------------------------------------------------------------

namespace detail {

// A buffer one of the C functions returned, released with FreeMemory by its
// last owner: what Text and Block are made of. Movable, not copyable.
class Allocation {
public:
    Allocation(const Allocation&) = delete;
    Allocation& operator=(const Allocation&) = delete;
    std::size_t size() const noexcept { return size_; }
    bool empty() const noexcept { return size_ == 0; }

protected:
    Allocation() noexcept = default;
    Allocation(void* data, std::size_t size) noexcept : data_(data), size_(data ? size : 0) {}
    Allocation(Allocation&& other) noexcept
        : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}
    Allocation& operator=(Allocation&& other) noexcept {
        if (this != &other) {
            if (data_) FreeMemory(data_);
            data_ = std::exchange(other.data_, nullptr);
            size_ = std::exchange(other.size_, 0);
        }
        return *this;
    }
    ~Allocation() {
        if (data_) FreeMemory(data_);
    }
    void* Release() noexcept {
        size_ = 0;
        return std::exchange(data_, nullptr);
    }
    void* data_ = nullptr;
    std::size_t size_ = 0;
};

}  // namespace detail

// A text the library made, released with FreeMemory when the Text goes.
// Its views are not to be had of a temporary Text.
class Text : public detail::Allocation {
public:
    Text() noexcept = default;
    // Takes over a text of `size` characters (its NUL not counted) that one of
    // the C functions returned; null is the empty text.
    static Text adopt(char* text, std::size_t size) noexcept { return Text(text, size); }
    Text(Text&&) noexcept = default;
    Text& operator=(Text&&) noexcept = default;
    ~Text() = default;

    std::string_view view() const& noexcept VELMORA_LIFETIMEBOUND { return std::string_view(Chars(), size_); }
    std::string_view view() const&& = delete;
    operator std::string_view() const& noexcept VELMORA_LIFETIMEBOUND { return view(); }
    operator std::string_view() const&& = delete;
    const char* c_str() const& noexcept VELMORA_LIFETIMEBOUND { return Chars(); }
    const char* c_str() const&& = delete;
    const char* data() const& noexcept VELMORA_LIFETIMEBOUND { return Chars(); }
    const char* data() const&& = delete;
    // A copy, which a temporary may give.
    std::string str() const { return std::string(Chars(), size_); }
    // Hands the text over; the caller releases it with FreeMemory.
    [[nodiscard]] char* release() noexcept { return static_cast<char*>(Release()); }

private:
    Text(char* text, std::size_t size) noexcept : Allocation(text, size) {}
    const char* Chars() const noexcept { return data_ ? static_cast<const char*>(data_) : ""; }
};

namespace detail {
template <>
struct Owns<Text> : std::true_type {};
}  // namespace detail

namespace detail {

inline constexpr std::size_t kHeaderSize = sizeof(MessageHeader);
// The alignment a block needs: the header's, which no record exceeds.
inline constexpr std::size_t kBlockAlign = alignof(MessageHeader);

constexpr const char* TypeWord(int32_t type) noexcept {
    return type == MessageRequest        ? "request"
           : type == MessageResponse     ? "response"
           : type == MessageNotification ? "notification"
                                         : "message";
}

inline std::string Hex(int32_t cmd) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "0x%04X", static_cast<unsigned>(cmd));
    return buffer;
}

// "0x1005 request"
inline std::string PairWords(int32_t cmd, int32_t type) {
    return Hex(cmd) + " " + (type >= 0 && type <= 2 ? TypeWord(type) : "type " + std::to_string(type));
}

template <class>
std::string Explain(Status status, const Why& why) {
    if (why.words) return why.words(status, why);
    switch (why.kind) {
        case Refusal::None: break;
        case Refusal::Call: return std::string(why.name) + " returned " + to_string(status);
        case Refusal::NotHeld:
        case Refusal::NotWritten: break;  // worded by views.hpp
        case Refusal::Misaligned: return "the block lies at an address not aligned for its records";
        case Refusal::NoRecords:
            return "no records given for " + PairWords(why.cmd, why.type) +
                   "; serialize(header) makes the header-only document";
        case Refusal::TooMany:
            return PairWords(why.cmd, why.type) + " holds one " + why.name + " record, not " +
                   std::to_string(why.number);
        case Refusal::TooLarge: return std::to_string(why.number) + " bytes, more than an int32_t length counts";
        case Refusal::Nul:
            return std::string("the ") + why.name + " holds a NUL at offset " + std::to_string(why.number) +
                   " (the C call would read only up to it)";
        case Refusal::Empty: return std::string("the ") + why.name + " is empty";
        case Refusal::TooLong:
            return std::string("a ") + why.name + " of " + std::to_string(why.number) + " bytes, longer than the " +
                   std::to_string(why.limit) + " its field reads back";
        case Refusal::NoRecord:
            return PairWords(why.cmd, why.type) + " block holds " + std::to_string(why.number) + " " + why.name +
                   " records, not exactly one";
        case Refusal::Builder: {
            static const char* const kProblems[] = {" is not part of the variant chosen", " holds a NUL",
                                                    " does not fit its field", " holds more entries than its area"};
            return std::string("the builder's ") + why.name + kProblems[why.role < 4 ? why.role : 0] + " (" +
                   PairWords(why.cmd, why.type) + ")";
        }
        case Refusal::Short:
            return "a destination of " + std::to_string(why.number) + " bytes for " + std::to_string(why.limit);
        case Refusal::NoPair: return "the block's " + PairWords(why.cmd, why.type) + " is no pair the library reads";
        case Refusal::NoValue: return "a result was made of Status::Ok, which carries no value";
        case Refusal::NotJson:
            if (why.role == 1) return words::kUnfinished;
            if (why.role == 2) return words::TooDeep(kJsonNesting);
            return words::ParserStops(why.number, why.limit);
        case Refusal::NoHeader: return words::kNoHeader;
    }
    return category().message(static_cast<int>(status));
}

// Scratch bytes for the calls that need a copy (a prefix with its records, a
// text made NUL-terminated): on the stack when small, from malloc otherwise.
class Buffer {
public:
    explicit Buffer(std::size_t size) noexcept
        : heap_(size > sizeof local_ ? static_cast<unsigned char*>(std::malloc(size)) : nullptr),
          data_(size > sizeof local_ ? heap_ : local_) {}
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;
    ~Buffer() { std::free(heap_); }
    unsigned char* data() const noexcept { return data_; }
    bool ok() const noexcept { return data_ != nullptr; }

private:
    unsigned char local_[256];
    unsigned char* heap_;
    unsigned char* data_;
};

// A copy of `text` with a NUL after it, for the C functions that read to it.
class CString {
public:
    explicit CString(std::string_view text) noexcept : buffer_(text.size() + 1) {
        if (!buffer_.ok()) return;
        if (!text.empty()) std::memcpy(buffer_.data(), text.data(), text.size());
        buffer_.data()[text.size()] = 0;
    }
    bool ok() const noexcept { return buffer_.ok(); }
    const char* c_str() const noexcept { return reinterpret_cast<const char*>(buffer_.data()); }

private:
    Buffer buffer_;
};

// A length for the C functions, which only check that it is positive: the
// text's with its NUL, at most what an int32_t holds.
inline int32_t TextLength(std::size_t size) noexcept {
    return size < static_cast<std::size_t>(INT32_MAX) ? static_cast<int32_t>(size + 1) : INT32_MAX;
}

// The first NUL of a text the C functions would stop at, or npos.
inline std::size_t NulAt(std::string_view text) noexcept {
    const void* at = text.empty() ? nullptr : std::memchr(text.data(), 0, text.size());
    return at ? static_cast<std::size_t>(static_cast<const char*>(at) - text.data()) : std::string_view::npos;
}

inline Result<Text> SerializeBytes(const MessageHeader& header, const void* bytes, std::size_t size) noexcept {
    if (size > static_cast<std::size_t>(INT32_MAX))
        return Refuse<Text>(Status::InvalidArgument, Refusal::TooLarge, nullptr, size);
    char* text = nullptr;
    int32_t len = 0;
    const int32_t status = Serialize(&header, bytes, static_cast<int32_t>(size), &text, &len);
    if (status != StatusOk) return Refuse<Text>(static_cast<Status>(status), Refusal::Call, "Serialize");
    // The length counts the NUL.
    return Text::adopt(text, len > 0 ? static_cast<std::size_t>(len) - 1 : 0);
}

template <class T>
Result<T> Refused(Status status, Refusal kind, int32_t cmd, int32_t type, const char* name, uint8_t role,
                  std::size_t number = 0) noexcept {
    return Result<T>(status, Why{kind, role, cmd, type, name, number, 0});
}

// What the typed views of a block do, defined by velmora/views.hpp (a view
// asked of a block without it names this incomplete type).
template <class T>
struct Typed;

}  // namespace detail

inline namespace VELMORA_SPAN_NAMESPACE {
template <class L>
class PackedView;
}  // namespace VELMORA_SPAN_NAMESPACE

// --- Decoded blocks -------------------------------------------------------------------

// A reference to one record in a block, as Block::record<T>() gives it.
template <class T>
class Ref {
public:
    explicit Ref(const T& record) noexcept : record_(&record) {}
    const T& get() const noexcept { return *record_; }
    operator const T&() const noexcept { return *record_; }
    const T& operator*() const noexcept { return *record_; }
    const T* operator->() const noexcept { return record_; }

private:
    const T* record_;
};

// A decoded block: the MessageHeader and what follows it, released with
// FreeMemory when the Block goes. Reading it never copies it. Nothing that
// points into it can be had of a temporary Block.
class Block : public detail::Allocation {
public:
    Block() noexcept = default;
    // Takes over a block of `size` bytes that Deserialize returned.
    static Block adopt(void* block, std::size_t size) noexcept { return Block(block, size); }
    Block(Block&&) noexcept = default;
    Block& operator=(Block&&) noexcept = default;
    ~Block() = default;

    // The header (all zero for a block that holds none, such as a moved-from
    // one, or one that lies misaligned, which the library never returns).
    const MessageHeader& header() const& noexcept VELMORA_LIFETIMEBOUND {
        static const MessageHeader none{};
        return size_ >= detail::kHeaderSize && Aligned() ? *static_cast<const MessageHeader*>(data_) : none;
    }
    const MessageHeader& header() const&& = delete;
    // The whole block as reported, the header included.
    VELMORA_VIEW_ABI Span<unsigned char> bytes() const& noexcept VELMORA_LIFETIMEBOUND {
        return Span<unsigned char>(Data(), size_);
    }
    VELMORA_VIEW_ABI Span<unsigned char> bytes() const&& = delete;
    // The bytes after the header.
    VELMORA_VIEW_ABI Span<unsigned char> parameters() const& noexcept VELMORA_LIFETIMEBOUND {
        return size_ > detail::kHeaderSize
                   ? Span<unsigned char>(Data() + detail::kHeaderSize, size_ - detail::kHeaderSize)
                   : Span<unsigned char>();
    }
    VELMORA_VIEW_ABI Span<unsigned char> parameters() const&& = delete;

    // The records of the block as T, as many as the reported size holds (none
    // when the document had none). Status::InvalidArgument, with the pair and
    // what it holds in the reason, when the block's command and type are not
    // a pair whose records are T.
    template <class T>
    Result<Span<std::remove_cv_t<T>>> records() const& noexcept VELMORA_LIFETIMEBOUND {
        return detail::Typed<std::remove_cv_t<T>>::Records(*this);
    }
    template <class T>
    Result<Span<std::remove_cv_t<T>>> records() const&& = delete;

    // The one record of a pair of one record (a reference into the block);
    // refused for a pair of many, or a block that holds no record.
    template <class T>
    Result<Ref<std::remove_cv_t<T>>> record() const& noexcept VELMORA_LIFETIMEBOUND {
        return detail::Typed<std::remove_cv_t<T>>::Record(*this);
    }
    template <class T>
    Result<Ref<std::remove_cv_t<T>>> record() const&& = delete;

    // The prefix ahead of the records (one, or none when the block holds the
    // header alone), checked like records().
    template <class T>
    Result<Span<std::remove_cv_t<T>>> prefix() const& noexcept VELMORA_LIFETIMEBOUND {
        return detail::Typed<std::remove_cv_t<T>>::Prefix(*this);
    }
    template <class T>
    Result<Span<std::remove_cv_t<T>>> prefix() const&& = delete;

    // The parts of a byte-packed block of layout L (velmora::packed), checked
    // like records().
    template <class L>
    Result<PackedView<L>> packed() const& noexcept VELMORA_LIFETIMEBOUND {
        return detail::Typed<L>::Packed(*this);
    }
    template <class L>
    Result<PackedView<L>> packed() const&& = delete;

    // Hands the block over; the caller releases it with FreeMemory.
    [[nodiscard]] void* release() noexcept { return Release(); }

private:
    template <class T>
    friend struct detail::Typed;

    explicit Block(void* block, std::size_t size) noexcept : Allocation(block, size) {}
    // The objects at `offset`: as many whole ones as the size holds. The
    // block comes from the allocator (malloc's alignment), and the offsets
    // are multiples of the type's alignment, so the pointer is aligned.
    template <class T>
    Span<T> ViewAt(std::size_t size, std::size_t offset) const noexcept {
        if (!data_ || size <= offset) return Span<T>();
        return Span<T>(reinterpret_cast<const T*>(Data() + offset), (size - offset) / sizeof(T));
    }
    // Aligned for the header and every record (malloc gives more): records
    // lie at multiples of their alignment from the start, so the views can
    // point into the block. An allocator hook of cJSON that gave less is
    // caught here.
    bool Aligned() const noexcept { return reinterpret_cast<std::uintptr_t>(data_) % detail::kBlockAlign == 0; }
    const unsigned char* Data() const noexcept { return static_cast<const unsigned char*>(data_); }
};

namespace detail {
template <>
struct Owns<Block> : std::true_type {};
}  // namespace detail

// --- Headers --------------------------------------------------------------------------

// A header for a pair: Version, Type and Cmd filled, SeqNo as given, Name and
// Pwd refused when longer than their fields read back (31 and 15 bytes) or
// holding a NUL.
//   Result<MessageHeader> h = velmora::header<0x1003, MessageRequest>(7).name("admin").build();
class HeaderBuilder {
public:
    HeaderBuilder(int32_t cmd, int32_t type, uint32_t seqNo) noexcept : header_{} {
        header_.Version = ProtocolVersion;
        header_.Type = type;
        header_.Cmd = cmd;
        header_.SeqNo = seqNo;
    }
    HeaderBuilder& seq(uint32_t n) & noexcept {
        header_.SeqNo = n;
        return *this;
    }
    HeaderBuilder seq(uint32_t n) && noexcept { return std::move(seq(n)); }
    HeaderBuilder& name(std::string_view text) & noexcept { return Put(header_.Name, text, "Name"); }
    HeaderBuilder name(std::string_view text) && noexcept { return std::move(name(text)); }
    HeaderBuilder& pwd(std::string_view text) & noexcept { return Put(header_.Pwd, text, "Pwd"); }
    HeaderBuilder pwd(std::string_view text) && noexcept { return std::move(pwd(text)); }
    [[nodiscard]] Result<MessageHeader> build() const noexcept {
        if (status_ != Status::Ok) return Result<MessageHeader>(status_, why_);
        return header_;
    }

private:
    template <std::size_t N>
    HeaderBuilder& Put(char (&field)[N], std::string_view text, const char* which) noexcept {
        const std::size_t nul = detail::NulAt(text);
        if (nul != std::string_view::npos) {
            Refuse(detail::Refusal::Nul, which, nul, 0);
        } else if (text.size() > N - 1) {
            Refuse(detail::Refusal::TooLong, which, text.size(), N - 1);
        } else {
            std::memset(field, 0, N);
            if (!text.empty()) std::memcpy(field, text.data(), text.size());
        }
        return *this;
    }
    void Refuse(detail::Refusal kind, const char* which, std::size_t number, std::size_t limit) noexcept {
        if (status_ != Status::Ok) return;  // the first refusal says it
        status_ = Status::InvalidArgument;
        why_.kind = kind;
        why_.name = which;
        why_.number = number;
        why_.limit = limit;
    }

    MessageHeader header_;
    Status status_ = Status::Ok;
    detail::Why why_;
};

// A header for a pair known at run time (velmora::header<Cmd, Type>() checks
// the pair at compile time).
[[nodiscard]] inline HeaderBuilder header(int32_t cmd, int32_t type, uint32_t seq = 0) noexcept {
    return HeaderBuilder(cmd, type, seq);
}

// --- The conversions ---------------------------------------------------------------------

namespace detail {
inline Result<Block> DeserializeText(const char* text, std::size_t size) noexcept {
    void* block = nullptr;
    int32_t out = 0;
    const int32_t status = Deserialize(text, TextLength(size), &block, &out);
    if (status == StatusBadDocument) return Result<Block>(Status::BadDocument, NotJson(text, size));
    if (status != StatusOk) return Refuse<Block>(static_cast<Status>(status), Refusal::Call, "Deserialize");
    return Block::adopt(block, static_cast<std::size_t>(out));
}
}  // namespace detail

// A document into its block. Deserialize reads the text up to its NUL: the
// const char* form passes it as it stands; a std::string or std::string_view
// holding a NUL is refused (the call would read only up to it), and the
// string_view form copies the view into a NUL-terminated buffer first (the
// view need not be terminated), and so costs that copy.
[[nodiscard]] inline Result<Block> deserialize(const char* text) noexcept {
    if (!text) return detail::Refuse<Block>(Status::InvalidArgument, detail::Refusal::Empty, "text (a null pointer)");
    return detail::DeserializeText(text, std::strlen(text));
}
[[nodiscard]] inline Result<Block> deserialize(const std::string& text) noexcept {
    const std::size_t nul = detail::NulAt(text);
    if (nul != std::string_view::npos)
        return detail::Refuse<Block>(Status::InvalidArgument, detail::Refusal::Nul, "document", nul);
    return detail::DeserializeText(text.c_str(), text.size());
}
[[nodiscard]] inline Result<Block> deserialize(const Text& text) noexcept {
    return detail::DeserializeText(text.c_str(), text.size());
}
[[nodiscard]] inline Result<Block> deserialize(std::string_view text) noexcept {
    const std::size_t nul = detail::NulAt(text);
    if (nul != std::string_view::npos)
        return detail::Refuse<Block>(Status::InvalidArgument, detail::Refusal::Nul, "document", nul);
    const detail::CString copy(text);
    if (!copy.ok()) return Status::NoMemory;
    return detail::DeserializeText(copy.c_str(), text.size());
}

// Header and parameter bytes, as Serialize takes them (none: the header-only
// document).
[[nodiscard]] inline Result<Text> serialize(const MessageHeader& header, const void* bytes, std::size_t size) noexcept {
    return detail::SerializeBytes(header, bytes, size);
}
[[nodiscard]] inline Result<Text> serialize(const MessageHeader& header) noexcept {
    return detail::SerializeBytes(header, nullptr, 0);
}

// The push-alarm payload from "&&"-separated tokens and key=value segments
// (AlarmRequestSerialize). The views are copied NUL-terminated; an empty one,
// or one holding a NUL, is Status::InvalidArgument.
[[nodiscard]] inline Result<Text> push_payload(std::string_view tokens, std::string_view message) noexcept {
    if (tokens.empty()) return detail::Refuse<Text>(Status::InvalidArgument, detail::Refusal::Empty, "tokens");
    if (message.empty()) return detail::Refuse<Text>(Status::InvalidArgument, detail::Refusal::Empty, "message");
    if (const std::size_t nul = detail::NulAt(tokens); nul != std::string_view::npos) {
        return detail::Refuse<Text>(Status::InvalidArgument, detail::Refusal::Nul, "tokens", nul);
    }
    if (const std::size_t nul = detail::NulAt(message); nul != std::string_view::npos) {
        return detail::Refuse<Text>(Status::InvalidArgument, detail::Refusal::Nul, "message", nul);
    }
    const detail::CString t(tokens), m(message);
    if (!t.ok() || !m.ok()) return Status::NoMemory;
    char* text = nullptr;
    int32_t len = 0;
    const int32_t status = AlarmRequestSerialize(t.c_str(), detail::TextLength(tokens.size()), m.c_str(),
                                                 detail::TextLength(message.size()), &text, &len);
    if (status != StatusOk)
        return detail::Refuse<Text>(static_cast<Status>(status), detail::Refusal::Call, "AlarmRequestSerialize");
    return Text::adopt(text, static_cast<std::size_t>(len));
}

// The push service's rejected tokens joined with "&&" (AlarmResponseDeserialize);
// the empty Text when the reply lists none.
[[nodiscard]] inline Result<Text> bad_tokens(std::string_view reply) noexcept {
    if (reply.empty()) return detail::Refuse<Text>(Status::InvalidArgument, detail::Refusal::Empty, "reply");
    if (const std::size_t nul = detail::NulAt(reply); nul != std::string_view::npos) {
        return detail::Refuse<Text>(Status::InvalidArgument, detail::Refusal::Nul, "reply", nul);
    }
    const detail::CString r(reply);
    if (!r.ok()) return Status::NoMemory;
    char* text = nullptr;
    int32_t len = 0;
    const int32_t status = AlarmResponseDeserialize(r.c_str(), detail::TextLength(reply.size()), &text, &len);
    if (status != StatusOk)
        return detail::Refuse<Text>(static_cast<Status>(status), detail::Refusal::Call, "AlarmResponseDeserialize");
    return Text::adopt(text, static_cast<std::size_t>(len));
}

// The library's version and revision (GetVersion), as numbers and as the
// program prints them ("library version 20.8.6.18, revision 0.7.3.3").
struct Version {
    uint32_t version;
    uint32_t revision;
    [[nodiscard]] std::string text() const {
        auto dotted = [](uint32_t v) {
            return std::to_string(v >> 24) + "." + std::to_string((v >> 16) & 0xFF) + "." +
                   std::to_string((v >> 8) & 0xFF) + "." + std::to_string(v & 0xFF);
        };
        return "library version " + dotted(version) + ", revision " + dotted(revision);
    }
};
[[nodiscard]] inline Version version() noexcept {
    Version v{0, 0};
    GetVersion(&v.version, &v.revision);
    return v;
}

}  // namespace velmora

namespace std {
template <>
struct is_error_code_enum<velmora::Status> : true_type {};
}  // namespace std

#endif  // VELMORA_BASE_HPP
