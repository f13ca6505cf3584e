// velmora for C++: owning results, typed views of the decoded blocks and
// errors as std::error_code with a reason, over the six functions of velmora.h.
//
// Header-only, on velmora.h and the standard library alone; C++17 and later
// (std::span under C++20), with or without exceptions. Nothing here throws
// unless Result::value() is called on an error with exceptions enabled, and
// no exception ever reaches the C functions.
//
//   velmora::Result<velmora::Block> r = velmora::deserialize(text);
//   if (!r) return r.error();                   // a std::error_code; r.reason() says why
//   for (const RealPlayReq_1003& x : *r->records<RealPlayReq_1003>()) ...
//
// Every result owns its buffer and hands it to FreeMemory exactly once. A
// block is read in place: its records are C structs at offsets that are
// multiples of their alignment in a buffer from the allocator, so the views
// point into it without a copy. What hands out a view into an owner is
// deleted on a temporary owner, so a view cannot outlive what it points into
// by the line that made it.
//
// One program may mix units of C++17 and C++20, with and without exceptions:
// Block, Text and Result are one type in all of them; what differs (the span
// type of a view, what value() does on an error) carries its own mangled name.
#ifndef VELMORA_HPP
#define VELMORA_HPP

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iosfwd>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <utility>
#include <vector>

#include "velmora.h"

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
    switch (status) {
        case Status::Ok: return "StatusOk";
        case Status::Failed: return "StatusFailed";
        case Status::BadVersion: return "StatusBadVersion";
        case Status::Unsupported: return "StatusUnsupported";
        case Status::InvalidArgument: return "StatusInvalidArgument";
        case Status::NoMemory: return "StatusNoMemory";
        case Status::BadDocument: return "StatusBadDocument";
    }
    return nullptr;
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
            case Status::NoMemory: return "out of memory";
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
};

struct Why {
    Refusal kind = Refusal::None;
    uint8_t role = 0;
    int32_t cmd = 0;
    int32_t type = 0;
    const char* name = nullptr;
    std::size_t number = 0;
    std::size_t limit = 0;
};

// The words of a refusal (defined once the pairs are known, below).
inline std::string Explain(Status status, const Why& why);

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
[[noreturn]] VELMORA_FAIL_ABI inline void Fail(Status status, const Why& why) {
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

// A value, or the status that prevented it and why. value() on an error
// throws Error with exceptions enabled and aborts without: check ok() first.
// On an rvalue result value() and operator* move the value out, so
// `Block b = *velmora::deserialize(text);` and a range-for over
// `*block.records<T>()` are safe; operator-> of a temporary result that owns
// its value does not compile (what it pointed to would go with the line).
template <class T>
class [[nodiscard]] Result {
public:
    using value_type = T;

    Result(T value) noexcept(std::is_nothrow_move_constructible_v<T>) : value_(std::move(value)) {}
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
    [[nodiscard]] std::string reason() const { return ok() ? std::string() : detail::Explain(status_, why_); }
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
        if (!ok()) detail::Fail(status_, why_);
    }

    std::optional<T> value_;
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

// A text the library made, released with FreeMemory when the Text goes.
// Its views are not to be had of a temporary Text.
class Text {
public:
    Text() noexcept = default;
    // Takes over a text of `size` characters (its NUL not counted) that one of
    // the C functions returned; null is the empty text.
    static Text adopt(char* text, std::size_t size) noexcept {
        Text t;
        t.text_ = text;
        t.size_ = text ? size : 0;
        return t;
    }
    Text(Text&& other) noexcept : text_(std::exchange(other.text_, nullptr)), size_(std::exchange(other.size_, 0)) {}
    Text& operator=(Text&& other) noexcept {
        if (this != &other) {
            Reset();
            text_ = std::exchange(other.text_, nullptr);
            size_ = std::exchange(other.size_, 0);
        }
        return *this;
    }
    Text(const Text&) = delete;
    Text& operator=(const Text&) = delete;
    ~Text() { Reset(); }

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
    std::size_t size() const noexcept { return size_; }
    bool empty() const noexcept { return size_ == 0; }
    // Hands the text over; the caller releases it with FreeMemory.
    [[nodiscard]] char* release() noexcept {
        size_ = 0;
        return std::exchange(text_, nullptr);
    }

private:
    const char* Chars() const noexcept { return text_ ? text_ : ""; }
    void Reset() noexcept {
        if (text_) FreeMemory(text_);
        text_ = nullptr;
        size_ = 0;
    }

    char* text_ = nullptr;
    std::size_t size_ = 0;
};

namespace detail {
template <>
struct Owns<Text> : std::true_type {};
}  // namespace detail

}  // namespace velmora

// --- What the blocks hold -------------------------------------------------------------

namespace velmora {
namespace messages {

enum class Side : uint8_t { Write = 1, Read = 2, Both = 3 };

// How a pair's parameters stand in the document (velmora list names them).
enum class Form : uint8_t { None, HeaderOnly, EmptyParameter, Reserved, Single, Array, Object, List, Packed };

// One pair a type serves: on which sides, after how many prefix bytes, and
// whether an array of records (rather than at most one) follows.
struct Use {
    int32_t cmd;
    int32_t type;
    Side sides;
    uint32_t prefix;
    bool many;
};

// One served pair, for the words of a refusal and for visit(): the names of
// the C structs (or of the packed layout) its block holds, null for none.
struct Pair {
    int32_t cmd;
    int32_t type;
    Form write;
    Form read;
    const char* record;
    const char* prefix;
    const char* layout;
};

// The parts of a byte-packed layout.
enum class Piece : uint8_t { Number, Text, Base64, Url, Records };
struct Part {
    uint8_t key;  // the key's number within the layout
    Piece piece;
    uint8_t width;     // Number: bytes
    int8_t length;     // variable parts: the index in the variant of the Number giving the length
    uint16_t limit;    // Records: entries the area holds
    uint16_t element;  // Records: bytes of one entry
};
struct Variant {
    uint8_t first;  // into the layout's parts
    uint8_t count;
};

// The keys of a packed layout L, each kind with its accessor.
template <class L>
struct NumberKey {
    uint8_t id;
};
template <class L>
struct LengthKey {  // a Number that gives a variable part's length; builders set it
    uint8_t id;
};
template <class L>
struct TextKey {
    uint8_t id;
};
template <class L>
struct BytesKey {
    uint8_t id;
};
template <class L, class T>
struct RecordsKey {
    uint8_t id;
};

// The specializations in velmora/messages.hpp list the uses of each type and
// the fields of each struct.
template <class T>
struct RecordOf {
    static constexpr bool known = false;
};
template <class T>
struct PrefixOf {
    static constexpr bool known = false;
};
template <class T>
struct FieldsOf {
    static constexpr bool known = false;
};

template <class... T>
struct TypeList {};

}  // namespace messages

namespace detail {
// A text field up to its NUL (or its width), as for_each_field gives it.
template <std::size_t N>
std::string_view TextField(const char (&field)[N]) noexcept {
    std::size_t n = 0;
    while (n < N && field[n]) ++n;
    return std::string_view(field, n);
}
template <class T, std::size_t N>
Span<T> ArrayField(const T (&field)[N]) noexcept {
    return Span<T>(field, N);
}
// A counted list: as many entries as the count says, at most the capacity.
template <class T, std::size_t N>
Span<T> ListField(const T (&field)[N], std::size_t count) noexcept {
    return Span<T>(field, count < N ? count : N);
}
}  // namespace detail
}  // namespace velmora

#include "velmora/messages.hpp"

namespace velmora {

namespace detail {

inline constexpr std::size_t kHeaderSize = sizeof(MessageHeader);
// The alignment a block needs: the header's, which no record exceeds.
inline constexpr std::size_t kBlockAlign = alignof(MessageHeader);

template <std::size_t N>
constexpr const messages::Use* FindUse(const messages::Use (&uses)[N], int32_t cmd, int32_t type,
                                       messages::Side side) noexcept {
    for (const messages::Use& u : uses) {
        if (u.cmd == cmd && u.type == type && (static_cast<unsigned>(u.sides) & static_cast<unsigned>(side))) return &u;
    }
    return nullptr;
}

constexpr const messages::Pair* FindPair(int32_t cmd, int32_t type) noexcept {
    for (const messages::Pair& p : messages::kPairs) {
        if (p.cmd == cmd && p.type == type) return &p;
    }
    return nullptr;
}

constexpr bool Served(int32_t cmd, int32_t type) noexcept {
    for (const messages::Pair& p : messages::kPairs) {
        if (p.cmd == cmd && p.type == type) return true;
    }
    return false;
}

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

// What the pair holds on a side, as "CtrlRealPlayReq_1005 records", "the
// header alone" or "no reader".
inline std::string Holds(const messages::Pair* p, bool write) {
    if (!p) return "is no served pair";
    const messages::Form form = write ? p->write : p->read;
    const char* side = write ? "written" : "read";
    switch (form) {
        case messages::Form::None: return std::string("is not ") + side + " by the library";
        case messages::Form::HeaderOnly:
        case messages::Form::EmptyParameter:
        case messages::Form::Reserved: return std::string("is ") + side + " as the header alone";
        case messages::Form::Packed: return std::string("holds the packed layout ") + p->layout;
        case messages::Form::Array:
            if (p->prefix) return std::string("holds a ") + p->prefix + " prefix and " + p->record + " records";
            return std::string("holds ") + p->record + " records";
        case messages::Form::Single:
        case messages::Form::Object:
        case messages::Form::List: return std::string("holds one ") + p->record + " record";
    }
    return "holds nothing typed";
}

inline std::string Explain(Status status, const Why& why) {
    static const char* const kRoles[] = {" records", " prefix", " (packed layout)"};
    const char* role = kRoles[why.role < 3 ? why.role : 0];
    const messages::Pair* p = FindPair(why.cmd, why.type);
    switch (why.kind) {
        case Refusal::None: break;
        case Refusal::Call: return std::string(why.name) + " returned " + to_string(status);
        case Refusal::NotHeld: return PairWords(why.cmd, why.type) + " " + Holds(p, false) + ", not " + why.name + role;
        case Refusal::NotWritten:
            return PairWords(why.cmd, why.type) + " " + Holds(p, true) + ", not " + why.name + role;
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
    }
    return category().message(static_cast<int>(status));
}

// Every record starts at an offset that is a multiple of its alignment.
template <class T>
constexpr bool AlignedUses() {
    for (const messages::Use& u : messages::RecordOf<T>::uses) {
        if ((kHeaderSize + u.prefix) % alignof(T) != 0) return false;
    }
    return alignof(T) <= kBlockAlign;
}
template <class T>
constexpr bool AlignedPrefix() {
    return kHeaderSize % alignof(T) == 0 && alignof(T) <= kBlockAlign;
}

template <class L, class List>
struct Contains;
template <class L, class... T>
struct Contains<L, messages::TypeList<T...>> : std::bool_constant<(std::is_same_v<L, T> || ...)> {};
template <class L>
inline constexpr bool kIsLayout = Contains<L, messages::PackedLayouts>::value;

// The views walk a variant with room for eight numbers, as the library does.
template <class L>
constexpr bool PartsFit() {
    for (const messages::Variant& v : L::variants) {
        if (v.count > 8) return false;
    }
    return true;
}

// Little-endian unsigned integer of `width` bytes.
inline uint32_t Load(const unsigned char* at, std::size_t width) noexcept {
    uint32_t v = 0;
    for (std::size_t i = width; i-- > 0;) v = (v << 8) | at[i];
    return v;
}
inline void Store(unsigned char* at, uint32_t value, std::size_t width) noexcept {
    for (std::size_t i = 0; i < width; ++i) at[i] = static_cast<unsigned char>(value >> (8 * i));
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

// Bytes a builder owns: a copy of what it was given, copied with it.
class Owned {
public:
    Owned() noexcept = default;
    Owned(const Owned& other) noexcept { (void)assign(other.data_, other.size_); }
    Owned& operator=(const Owned& other) noexcept {
        if (this != &other) (void)assign(other.data_, other.size_);
        return *this;
    }
    Owned(Owned&& other) noexcept
        : data_(std::exchange(other.data_, nullptr)),
          size_(std::exchange(other.size_, 0)),
          failed_(std::exchange(other.failed_, false)) {}
    Owned& operator=(Owned&& other) noexcept {
        if (this != &other) {
            std::free(data_);
            data_ = std::exchange(other.data_, nullptr);
            size_ = std::exchange(other.size_, 0);
            failed_ = std::exchange(other.failed_, false);
        }
        return *this;
    }
    ~Owned() { std::free(data_); }
    // False when the copy could not be allocated (the bytes are then none).
    bool assign(const void* bytes, std::size_t size) noexcept {
        unsigned char* copy = size ? static_cast<unsigned char*>(std::malloc(size)) : nullptr;
        if (size && !copy) {
            std::free(data_);
            data_ = nullptr;
            size_ = 0;
            failed_ = true;
            return false;
        }
        if (size) std::memcpy(copy, bytes, size);
        std::free(data_);
        data_ = copy;
        size_ = size;
        failed_ = false;
        return true;
    }
    // Room for `size` bytes of the owner's own to write; false when there is none.
    bool resize(std::size_t size) noexcept {
        if (!assign(nullptr, 0) || !size) return true;
        data_ = static_cast<unsigned char*>(std::malloc(size));
        size_ = data_ ? size : 0;
        failed_ = !data_;
        return data_ != nullptr;
    }
    void clear() noexcept { (void)assign(nullptr, 0); }
    unsigned char* data() noexcept { return data_; }
    const unsigned char* data() const noexcept { return data_; }
    std::size_t size() const noexcept { return size_; }
    bool failed() const noexcept { return failed_; }

private:
    unsigned char* data_ = nullptr;
    std::size_t size_ = 0;
    bool failed_ = false;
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

template <class R>
using ElementOf = std::remove_cv_t<std::remove_pointer_t<decltype(std::data(std::declval<const R&>()))>>;
template <class R, class = void>
struct IsRange : std::false_type {};
template <class R>
struct IsRange<
    R, std::void_t<decltype(std::data(std::declval<const R&>())), decltype(std::size(std::declval<const R&>()))>>
    : std::true_type {};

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

}  // namespace detail

// --- Packed layouts -------------------------------------------------------------------

// The types that hand out views differ between std::span and velmora's own
// Span; the inline namespace keeps units of C++17 and C++20 apart.
#if VELMORA_STD_SPAN
inline namespace std_span {
#else
inline namespace own_span {
#endif

// The parts of a byte-packed block, found once: the variant its selecting
// number names, each Number where it lies, and each variable part as long as
// its length says and the reported size allows. Keys of other layouts do not
// compile. A part the block does not hold (another variant's, or past the
// size) reads as 0 or empty; has() tells. The view points into the block.
template <class L>
class PackedView {
    static_assert(detail::PartsFit<L>(), "a variant of more parts than the views hold");

public:
    // `params` are the bytes after the header.
    explicit PackedView(Span<unsigned char> params) noexcept : base_(params.data()) {
        const std::size_t size = params.size();
        std::size_t v = 0;
        if (L::select >= 0) {
            const messages::Variant head = L::variants[0];
            std::size_t at = 0;
            for (int i = 0; i < L::select; ++i) at += L::parts[head.first + static_cast<std::size_t>(i)].width;
            const std::size_t w = L::parts[head.first + static_cast<std::size_t>(L::select)].width;
            const std::size_t value = at + w <= size ? detail::Load(base_ + at, w) : 0;
            v = value < std::size(L::variants) ? value : std::size(L::variants) - 1;
        }
        variant_ = static_cast<uint32_t>(v);
        const messages::Variant var = L::variants[v];
        uint32_t value[8] = {};
        std::size_t cursor = 0;
        for (std::size_t i = 0; i < var.count; ++i) {
            const messages::Part& p = L::parts[var.first + i];
            const std::size_t rest = cursor <= size ? size - cursor : 0;
            const std::size_t length = p.length >= 0 ? value[static_cast<std::size_t>(p.length)] : 0;
            switch (p.piece) {
                case messages::Piece::Number:
                    if (p.width <= rest) {
                        value[i] = detail::Load(base_ + cursor, p.width);
                        Set(p.key, cursor, p.width);
                    }
                    cursor += p.width;
                    break;
                case messages::Piece::Text:
                case messages::Piece::Url:
                case messages::Piece::Base64: {
                    const std::size_t n = length < rest ? length : rest;
                    if (LengthHeld(var, p)) Set(p.key, cursor, n);
                    cursor += n;
                    break;
                }
                case messages::Piece::Records: {
                    const std::size_t wanted = length < p.limit ? length : p.limit;
                    const std::size_t whole = rest / p.element;
                    if (LengthHeld(var, p)) Set(p.key, cursor, wanted < whole ? wanted : whole);
                    cursor += std::size_t{p.limit} * p.element;
                    break;
                }
            }
        }
    }

    // The variant the selecting number chose (0 for a layout of one).
    uint32_t variant() const noexcept { return variant_; }

    uint32_t get(messages::NumberKey<L> key) const noexcept { return Number(key.id); }
    // What the block says the part's length is; the part itself may be shorter.
    uint32_t get(messages::LengthKey<L> key) const noexcept { return Number(key.id); }
    std::string_view get(messages::TextKey<L> key) const noexcept {
        return has_[key.id] ? std::string_view(reinterpret_cast<const char*>(base_ + at_[key.id]), len_[key.id])
                            : std::string_view();
    }
    Span<unsigned char> get(messages::BytesKey<L> key) const noexcept {
        return has_[key.id] ? Span<unsigned char>(base_ + at_[key.id], len_[key.id]) : Span<unsigned char>();
    }
    // The records stand where the layout puts them; one that a cJSON allocator
    // hook left misaligned reads as none rather than through a misaligned pointer.
    template <class T>
    Span<T> get(messages::RecordsKey<L, T> key) const noexcept {
        const unsigned char* at = base_ + at_[key.id];
        if (!has_[key.id] || reinterpret_cast<std::uintptr_t>(at) % alignof(T) != 0) return Span<T>();
        return Span<T>(reinterpret_cast<const T*>(at), len_[key.id]);
    }

    bool has(messages::NumberKey<L> key) const noexcept { return has_[key.id]; }
    bool has(messages::LengthKey<L> key) const noexcept { return has_[key.id]; }
    bool has(messages::TextKey<L> key) const noexcept { return has_[key.id]; }
    bool has(messages::BytesKey<L> key) const noexcept { return has_[key.id]; }
    template <class T>
    bool has(messages::RecordsKey<L, T> key) const noexcept {
        return has_[key.id];
    }

private:
    // A variable part is there when the Number giving its length is.
    bool LengthHeld(messages::Variant var, const messages::Part& p) const noexcept {
        return has_[L::parts[var.first + static_cast<std::size_t>(p.length)].key];
    }
    void Set(uint8_t id, std::size_t at, std::size_t len) noexcept {
        has_[id] = true;
        at_[id] = static_cast<uint32_t>(at);
        len_[id] = static_cast<uint32_t>(len);
    }
    uint32_t Number(uint8_t id) const noexcept { return has_[id] ? detail::Load(base_ + at_[id], len_[id]) : 0; }

    const unsigned char* base_;
    uint32_t variant_ = 0;
    uint32_t at_[L::keys] = {};
    uint32_t len_[L::keys] = {};
    bool has_[L::keys] = {};
};

// The parameter bytes of a packed layout, laid out from its fields and
// variable parts: the lengths are set from the parts given, the variant from
// the selecting number. The builder keeps a copy of every text, byte run and
// record run it is given, so the caller's data may go at once; build() lays
// the bytes out into the builder once, which a message sent many times wants
// (the next set() drops them).
template <class L>
class PackedBuilder {
public:
    PackedBuilder& set(messages::NumberKey<L> key, uint32_t value) noexcept {
        number_[key.id] = value;
        set_[key.id] = true;
        valid_[key.id] = true;
        built_.clear();
        return *this;
    }
    PackedBuilder& set(messages::TextKey<L> key, std::string_view text) noexcept {
        return Data(key.id, text.data(), text.size(), text.size(), detail::NulAt(text) == std::string_view::npos);
    }
    PackedBuilder& set(messages::BytesKey<L> key, Span<unsigned char> bytes) noexcept {
        return Data(key.id, bytes.data(), bytes.size(), bytes.size(), true);
    }
    template <class T, class R, class = std::enable_if_t<std::is_same_v<detail::ElementOf<R>, T>>>
    PackedBuilder& set(messages::RecordsKey<L, T> key, const R& records) noexcept {
        return Data(key.id, std::data(records), std::size(records) * sizeof(T), std::size(records), true);
    }

    // The bytes Serialize takes, or 0 when a value does not fit the layout
    // (see write).
    std::size_t size() const noexcept {
        std::size_t total = 0;
        return Walk(nullptr, total) == Status::Ok ? total : 0;
    }
    // Writes size() bytes at `out`, which holds `capacity`: Status::InvalidArgument
    // when it holds fewer, when a number is too wide for its field, a length
    // too long for its field or a records part's area, a text holds a NUL, or
    // a part was set that the chosen variant does not have.
    Status write(unsigned char* out, std::size_t capacity) const noexcept {
        std::size_t total = 0;
        if (const Status s = Walk(nullptr, total); s != Status::Ok) return s;
        if (capacity < total || (!out && total)) return Status::InvalidArgument;
        return Walk(out, total);
    }
    // The same into a contiguous range of bytes (a std::vector, std::array,
    // std::span<unsigned char>).
    template <class R,
              class = std::enable_if_t<std::is_convertible_v<decltype(std::data(std::declval<R&>())), unsigned char*>>>
    Status write(R&& out) const noexcept {
        return write(std::data(out), std::size(out));
    }
    std::vector<unsigned char> bytes() const {
        std::vector<unsigned char> out(size());
        if (!out.empty()) (void)write(out.data(), out.size());
        return out;
    }
    // Lays the bytes out into the builder (Status::NoMemory when they find no room).
    Status build() noexcept {
        built_.clear();
        std::size_t total = 0;
        if (const Status s = Walk(nullptr, total); s != Status::Ok) return s;
        detail::Owned out;
        if (!out.resize(total)) return Status::NoMemory;
        if (const Status s = Walk(out.data(), total); s != Status::Ok) return s;
        built_ = std::move(out);
        return Status::Ok;
    }
    // The bytes build() laid out (empty before, or after a set()).
    Span<unsigned char> built() const& noexcept VELMORA_LIFETIMEBOUND {
        return Span<unsigned char>(built_.data(), built_.size());
    }
    Span<unsigned char> built() const&& = delete;

    // Why write() refuses, or Status::Ok: the key and what is wrong with it
    // (an index into detail::kBuilderProblems), for the words of serialize's error.
    Status check(const char*& key, uint8_t& problem) const noexcept {
        std::size_t total = 0;
        Problem p{nullptr, 0};
        const Status s = Walk(nullptr, total, &p);
        key = p.key;
        problem = p.problem;
        return s;
    }

private:
    PackedBuilder& Data(uint8_t id, const void* data, std::size_t bytes, std::size_t count, bool valid) noexcept {
        const bool copied = owned_[id].assign(data, bytes);
        bytes_[id] = copied ? bytes : 0;
        count_[id] = count;
        set_[id] = true;
        valid_[id] = valid;
        built_.clear();
        return *this;
    }

    static bool Fits(std::size_t value, std::size_t width) noexcept {
        return width >= 4 ? value <= 0xFFFFFFFFu : value < (std::size_t{1} << (8 * width));
    }

    // Lays out (or only measures, without `out`) the chosen variant.
    struct Problem {
        const char* key;
        uint8_t problem;
    };
    Status Walk(unsigned char* out, std::size_t& total, Problem* what = nullptr) const noexcept {
        std::size_t v = 0;
        if (L::select >= 0) {
            const uint8_t id = L::parts[L::variants[0].first + static_cast<std::size_t>(L::select)].key;
            v = number_[id] < std::size(L::variants) ? number_[id] : std::size(L::variants) - 1;
        }
        const messages::Variant var = L::variants[v];
        bool inVariant[L::keys] = {};
        for (std::size_t i = 0; i < var.count; ++i) inVariant[L::parts[var.first + i].key] = true;
        for (std::size_t k = 0; k < L::keys; ++k) {
            if (owned_[k].failed()) return Status::NoMemory;
            if (set_[k] && !inVariant[k]) return Refuse(what, L::names[k], 0);
            if (set_[k] && !valid_[k]) return Refuse(what, L::names[k], 1);
        }
        std::size_t at = 0;
        for (std::size_t i = 0; i < var.count; ++i) {
            const messages::Part& p = L::parts[var.first + i];
            switch (p.piece) {
                case messages::Piece::Number: {
                    // A length is the count of the part that names it.
                    std::size_t value = number_[p.key];
                    for (std::size_t j = i + 1; j < var.count; ++j) {
                        const messages::Part& q = L::parts[var.first + j];
                        if (q.length == static_cast<int>(i)) value = count_[q.key];
                    }
                    if (!Fits(value, p.width)) return Refuse(what, L::names[p.key], 2);
                    if (out) detail::Store(out + at, static_cast<uint32_t>(value), p.width);
                    at += p.width;
                    break;
                }
                case messages::Piece::Records:
                    if (count_[p.key] > p.limit) return Refuse(what, L::names[p.key], 3);
                    [[fallthrough]];
                case messages::Piece::Text:
                case messages::Piece::Url:
                case messages::Piece::Base64:
                    if (out && bytes_[p.key]) std::memcpy(out + at, owned_[p.key].data(), bytes_[p.key]);
                    at += bytes_[p.key];
                    break;
            }
        }
        total = at;
        return Status::Ok;
    }
    static Status Refuse(Problem* what, const char* key, uint8_t problem) noexcept {
        if (what) *what = Problem{key, problem};
        return Status::InvalidArgument;
    }

    uint32_t number_[L::keys] = {};
    detail::Owned owned_[L::keys];
    std::size_t bytes_[L::keys] = {};
    std::size_t count_[L::keys] = {};
    bool set_[L::keys] = {};
    bool valid_[L::keys] = {};
    detail::Owned built_;
};

}  // namespace std_span / own_span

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
class Block {
public:
    Block() noexcept = default;
    // Takes over a block of `size` bytes that Deserialize returned.
    static Block adopt(void* block, std::size_t size) noexcept {
        Block b;
        b.block_ = block;
        b.size_ = block ? size : 0;
        return b;
    }
    Block(Block&& other) noexcept
        : block_(std::exchange(other.block_, nullptr)), size_(std::exchange(other.size_, 0)) {}
    Block& operator=(Block&& other) noexcept {
        if (this != &other) {
            Reset();
            block_ = std::exchange(other.block_, nullptr);
            size_ = std::exchange(other.size_, 0);
        }
        return *this;
    }
    Block(const Block&) = delete;
    Block& operator=(const Block&) = delete;
    ~Block() { Reset(); }

    // The header (all zero for a block that holds none, such as a moved-from
    // one, or one that lies misaligned, which the library never returns).
    const MessageHeader& header() const& noexcept VELMORA_LIFETIMEBOUND {
        static const MessageHeader none{};
        return size_ >= detail::kHeaderSize && Aligned() ? *static_cast<const MessageHeader*>(block_) : none;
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
    std::size_t size() const noexcept { return size_; }

    // The records of the block as T, as many as the reported size holds (none
    // when the document had none). Status::InvalidArgument, with the pair and
    // what it holds in the reason, when the block's command and type are not
    // a pair whose records are T.
    template <class T>
    Result<Span<std::remove_cv_t<T>>> records() const& noexcept VELMORA_LIFETIMEBOUND {
        using R = std::remove_cv_t<T>;
        static_assert(messages::RecordOf<R>::known,
                      "T is no record type of any served pair (velmora/messages.hpp lists them)");
        if constexpr (messages::RecordOf<R>::known) {
            static_assert(detail::AlignedUses<R>(), "a record of T would lie at a misaligned offset");
            if (!Aligned()) return detail::Refuse<Span<R>>(Status::Failed, detail::Refusal::Misaligned);
            const messages::Use* use = Reads(messages::RecordOf<R>::uses);
            if (!use) return NotHeld<Span<R>>(messages::RecordOf<R>::name, 0);
            return ViewAt<R>(size_, detail::kHeaderSize + use->prefix);
        } else {
            return Status::InvalidArgument;
        }
    }
    template <class T>
    Result<Span<std::remove_cv_t<T>>> records() const&& = delete;

    // The one record of a pair of one record (a reference into the block);
    // refused for a pair of many, or a block that holds no record.
    template <class T>
    Result<Ref<std::remove_cv_t<T>>> record() const& noexcept VELMORA_LIFETIMEBOUND {
        using R = std::remove_cv_t<T>;
        using Ref = velmora::Ref<R>;
        const Result<Span<R>> all = records<R>();
        if (!all) return Result<Ref>(all);
        if (all->size() != 1 || Reads(messages::RecordOf<R>::uses)->many) {
            return detail::Refused<Ref>(Status::InvalidArgument, detail::Refusal::NoRecord, header().Cmd, header().Type,
                                        messages::RecordOf<R>::name, 0, all->size());
        }
        return Ref((*all)[0]);
    }
    template <class T>
    Result<Ref<std::remove_cv_t<T>>> record() const&& = delete;

    // The prefix ahead of the records (one, or none when the block holds the
    // header alone), checked like records().
    template <class T>
    Result<Span<std::remove_cv_t<T>>> prefix() const& noexcept VELMORA_LIFETIMEBOUND {
        using P = std::remove_cv_t<T>;
        static_assert(messages::PrefixOf<P>::known,
                      "T is no prefix type of any served pair (velmora/messages.hpp lists them)");
        if constexpr (messages::PrefixOf<P>::known) {
            static_assert(detail::AlignedPrefix<P>(), "the prefix would lie at a misaligned offset");
            if (!Aligned()) return detail::Refuse<Span<P>>(Status::Failed, detail::Refusal::Misaligned);
            if (!Reads(messages::PrefixOf<P>::uses)) return NotHeld<Span<P>>(messages::PrefixOf<P>::name, 1);
            const std::size_t size = size_ < detail::kHeaderSize + sizeof(P) ? 0 : detail::kHeaderSize + sizeof(P);
            return ViewAt<P>(size, detail::kHeaderSize);
        } else {
            return Status::InvalidArgument;
        }
    }
    template <class T>
    Result<Span<std::remove_cv_t<T>>> prefix() const&& = delete;

    // The parts of a byte-packed block of layout L (velmora::packed), checked
    // like records().
    template <class L>
    Result<PackedView<L>> packed() const& noexcept VELMORA_LIFETIMEBOUND {
        static_assert(detail::kIsLayout<L>, "L is no packed layout (velmora::packed lists them)");
        if constexpr (detail::kIsLayout<L>) {
            if (!Aligned()) return detail::Refuse<PackedView<L>>(Status::Failed, detail::Refusal::Misaligned);
            if (!Reads(L::uses)) return NotHeld<PackedView<L>>(L::name, 2);
            return PackedView<L>(parameters());
        } else {
            return Status::InvalidArgument;
        }
    }
    template <class L>
    Result<PackedView<L>> packed() const&& = delete;

    // Hands the block over; the caller releases it with FreeMemory.
    [[nodiscard]] void* release() noexcept {
        size_ = 0;
        return std::exchange(block_, nullptr);
    }

private:
    template <std::size_t N>
    const messages::Use* Reads(const messages::Use (&uses)[N]) const noexcept {
        const MessageHeader& h = header();
        return detail::FindUse(uses, h.Cmd, h.Type, messages::Side::Read);
    }
    template <class V>
    Result<V> NotHeld(const char* asked, uint8_t role) const noexcept {
        return detail::Refused<V>(Status::InvalidArgument, detail::Refusal::NotHeld, header().Cmd, header().Type, asked,
                                  role);
    }
    // The objects at `offset`: as many whole ones as the size holds. The
    // block comes from the allocator (malloc's alignment), and the offsets
    // are multiples of the type's alignment, so the pointer is aligned.
    template <class T>
    Span<T> ViewAt(std::size_t size, std::size_t offset) const noexcept {
        if (!block_ || size <= offset) return Span<T>();
        return Span<T>(reinterpret_cast<const T*>(Data() + offset), (size - offset) / sizeof(T));
    }
    // Aligned for the header and every record (malloc gives more): records
    // lie at multiples of their alignment from the start, so the views can
    // point into the block. An allocator hook of cJSON that gave less is
    // caught here.
    bool Aligned() const noexcept { return reinterpret_cast<std::uintptr_t>(block_) % detail::kBlockAlign == 0; }
    const unsigned char* Data() const noexcept { return static_cast<const unsigned char*>(block_); }
    void Reset() noexcept {
        if (block_) FreeMemory(block_);
        block_ = nullptr;
        size_ = 0;
    }

    void* block_ = nullptr;
    std::size_t size_ = 0;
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

// A header for a served pair; one the library neither writes nor reads does not compile.
template <int32_t Cmd, int32_t Type>
[[nodiscard]] HeaderBuilder header(uint32_t seq = 0) noexcept {
    static_assert(detail::Served(Cmd, Type), "no served pair has this command and type");
    return HeaderBuilder(Cmd, Type, seq);
}
// The same for a pair known at run time only.
[[nodiscard]] inline HeaderBuilder header(int32_t cmd, int32_t type, uint32_t seq = 0) noexcept {
    return HeaderBuilder(cmd, type, seq);
}

// --- The conversions ---------------------------------------------------------------------

namespace detail {
inline Result<Block> DeserializeText(const char* text, std::size_t size) noexcept {
    void* block = nullptr;
    int32_t out = 0;
    const int32_t status = Deserialize(text, TextLength(size), &block, &out);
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

// Records of a pair from a contiguous range (std::vector, std::array, a span,
// an array). Status::InvalidArgument, before Serialize is called, when the
// header's command and type are not a pair whose records are of this type and
// follow no prefix, when a pair of one record is given more, or when the
// range is empty (serialize(header) makes the header-only document).
template <class R, class = std::enable_if_t<detail::IsRange<R>::value>>
[[nodiscard]] Result<Text> serialize(const MessageHeader& header, const R& records) noexcept {
    using T = detail::ElementOf<R>;
    static_assert(messages::RecordOf<T>::known,
                  "the elements are no record type of any served pair (velmora/messages.hpp lists them)");
    if constexpr (messages::RecordOf<T>::known) {
        const std::size_t n = std::size(records);
        const messages::Use* use =
            detail::FindUse(messages::RecordOf<T>::uses, header.Cmd, header.Type, messages::Side::Write);
        if (!use || use->prefix != 0) {
            return detail::Refused<Text>(Status::InvalidArgument, detail::Refusal::NotWritten, header.Cmd, header.Type,
                                         messages::RecordOf<T>::name, 0);
        }
        if (n == 0) {
            return detail::Refused<Text>(Status::InvalidArgument, detail::Refusal::NoRecords, header.Cmd, header.Type,
                                         messages::RecordOf<T>::name, 0);
        }
        if (!use->many && n > 1) {
            return detail::Refused<Text>(Status::InvalidArgument, detail::Refusal::TooMany, header.Cmd, header.Type,
                                         messages::RecordOf<T>::name, 0, n);
        }
        if (n > static_cast<std::size_t>(INT32_MAX) / sizeof(T)) {
            return detail::Refuse<Text>(Status::InvalidArgument, detail::Refusal::TooLarge, nullptr, n * sizeof(T));
        }
        return detail::SerializeBytes(header, std::data(records), n * sizeof(T));
    } else {
        return Status::InvalidArgument;
    }
}

// One record of a pair (of one record, or an array of one).
template <class T, std::enable_if_t<messages::RecordOf<T>::known && !detail::IsRange<T>::value, int> = 0>
[[nodiscard]] Result<Text> serialize(const MessageHeader& header, const T& record) noexcept {
    return serialize(header, Span<T>(&record, 1));
}

// The same after the pair's prefix (a Uuid, a playback id, a packet head).
// The records may be none where the pair's prefix stands alone.
template <class P, class R, class = std::enable_if_t<detail::IsRange<R>::value>>
[[nodiscard]] Result<Text> serialize(const MessageHeader& header, const P& prefix, const R& records) noexcept {
    using T = detail::ElementOf<R>;
    static_assert(messages::RecordOf<T>::known,
                  "the elements are no record type of any served pair (velmora/messages.hpp lists them)");
    static_assert(messages::PrefixOf<P>::known,
                  "P is no prefix type of any served pair (velmora/messages.hpp lists them)");
    if constexpr (messages::RecordOf<T>::known && messages::PrefixOf<P>::known) {
        const std::size_t n = std::size(records);
        const messages::Use* use =
            detail::FindUse(messages::RecordOf<T>::uses, header.Cmd, header.Type, messages::Side::Write);
        if (!use || use->prefix != sizeof(P)) {
            return detail::Refused<Text>(Status::InvalidArgument, detail::Refusal::NotWritten, header.Cmd, header.Type,
                                         messages::RecordOf<T>::name, 0);
        }
        if (!detail::FindUse(messages::PrefixOf<P>::uses, header.Cmd, header.Type, messages::Side::Write)) {
            return detail::Refused<Text>(Status::InvalidArgument, detail::Refusal::NotWritten, header.Cmd, header.Type,
                                         messages::PrefixOf<P>::name, 1);
        }
        if (!use->many && n > 1) {
            return detail::Refused<Text>(Status::InvalidArgument, detail::Refusal::TooMany, header.Cmd, header.Type,
                                         messages::RecordOf<T>::name, 0, n);
        }
        if (n > (static_cast<std::size_t>(INT32_MAX) - sizeof(P)) / sizeof(T)) {
            return detail::Refuse<Text>(Status::InvalidArgument, detail::Refusal::TooLarge, nullptr, n * sizeof(T));
        }
        // Serialize takes the prefix and the records as one run of bytes.
        const std::size_t size = sizeof(P) + n * sizeof(T);
        detail::Buffer bytes(size);
        if (!bytes.ok()) return Status::NoMemory;
        std::memcpy(bytes.data(), &prefix, sizeof(P));
        if (n) std::memcpy(bytes.data() + sizeof(P), std::data(records), n * sizeof(T));
        return detail::SerializeBytes(header, bytes.data(), size);
    } else {
        return Status::InvalidArgument;
    }
}

// A byte-packed message from its builder, checked like the records.
template <class L>
[[nodiscard]] Result<Text> serialize(const MessageHeader& header, const PackedBuilder<L>& builder) noexcept {
    if (!detail::FindUse(L::uses, header.Cmd, header.Type, messages::Side::Write)) {
        return detail::Refused<Text>(Status::InvalidArgument, detail::Refusal::NotWritten, header.Cmd, header.Type,
                                     L::name, 2);
    }
    const Span<unsigned char> built = builder.built();
    if (!built.empty()) return detail::SerializeBytes(header, built.data(), built.size());
    const char* key = nullptr;
    uint8_t problem = 0;
    if (const Status s = builder.check(key, problem); s != Status::Ok) {
        if (s == Status::NoMemory) return s;
        return detail::Refused<Text>(s, detail::Refusal::Builder, header.Cmd, header.Type, key, problem);
    }
    const std::size_t size = builder.size();
    detail::Buffer bytes(size);
    if (!bytes.ok()) return Status::NoMemory;
    if (const Status s = builder.write(bytes.data(), size); s != Status::Ok) return s;
    return detail::SerializeBytes(header, bytes.data(), size);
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

// --- Walking what a block holds -------------------------------------------------------------

// What visit() did: the pair it found.
struct Visited {
    int32_t cmd;
    int32_t type;
};

namespace detail {
template <class F, class... T>
bool VisitRecords(const Block& block, F& f, messages::TypeList<T...>);
template <class F, class... L>
bool VisitLayouts(const Block& block, F& f, messages::TypeList<L...>) {
    bool done = false;
    (void)((!done && block.template packed<L>().ok() ? (f(*block.template packed<L>()), done = true) : false) || ...);
    return done;
}
template <class F, class T, class... P>
bool VisitPrefixed(const Block& block, F& f, const Span<T>& records, messages::TypeList<P...>) {
    bool done = false;
    (void)((!done && block.template prefix<P>().ok() ? (f(*block.template prefix<P>(), records), done = true)
                                                     : false) ||
           ...);
    return done;
}
template <class F, class... T>
bool VisitRecords(const Block& block, F& f, messages::TypeList<T...>) {
    bool done = false;
    auto one = [&](auto tag) {
        using R = typename decltype(tag)::type;
        const Result<Span<R>> r = block.template records<R>();
        if (!r) return false;
        const messages::Use* use =
            FindUse(messages::RecordOf<R>::uses, block.header().Cmd, block.header().Type, messages::Side::Read);
        if (use->prefix == 0 || !VisitPrefixed(block, f, *r, messages::PrefixTypes{})) f(*r);
        return true;
    };
    (void)((!done && (done = one(std::common_type<T>{}))) || ...);
    return done;
}
}  // namespace detail

// Calls f with the typed view of whichever served pair the block holds:
// f(records) for records, f(prefix, records) after a prefix (both spans),
// f(packed view) for a packed layout, and f() for a pair read as the header
// alone. A block of no pair the library reads is an error.
template <class F>
[[nodiscard]] Result<Visited> visit(const Block& block, F&& f) {
    const MessageHeader& h = block.header();
    const messages::Pair* pair = detail::FindPair(h.Cmd, h.Type);
    if (!pair || pair->read == messages::Form::None) {
        return detail::Refused<Visited>(Status::Unsupported, detail::Refusal::NoPair, h.Cmd, h.Type, nullptr, 0);
    }
    if (!detail::VisitRecords(block, f, messages::RecordTypes{}) &&
        !detail::VisitLayouts(block, f, messages::PackedLayouts{})) {
        f();
    }
    return Visited{h.Cmd, h.Type};
}
template <class F>
Result<Visited> visit(const Block&& block, F&& f) = delete;

// Calls f(name, value) for each field of a record (or a prefix, or an entry
// of a packed part) in layout order: numbers as they stand, texts as
// std::string_view up to their NUL, arrays as spans, a counted list as a span
// of its entries.
template <class T, class F>
void for_each_field(const T& record, F&& f) {
    static_assert(messages::FieldsOf<T>::known, "T is no struct of the messages (velmora/messages.hpp lists them)");
    messages::FieldsOf<T>::each(record, f);
}

namespace detail {
inline void AppendQuoted(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        if (static_cast<unsigned char>(c) < 0x20) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c)));
            out += hex;
        } else {
            out += c;
        }
    }
    out += '"';
}
inline void AppendValue(std::string& out, std::string_view text) { AppendQuoted(out, text); }
template <class T, std::enable_if_t<std::is_integral_v<T>, int> = 0>
void AppendValue(std::string& out, T value) {
    out += std::to_string(+value);
}
template <class T, std::enable_if_t<messages::FieldsOf<T>::known, int> = 0>
void AppendValue(std::string& out, const T& record);
template <class T>
void AppendValue(std::string& out, const cpp17::Span<T>& values) {
    out += '[';
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i) out += ',';
        AppendValue(out, values.data()[i]);
    }
    out += ']';
}
#if VELMORA_STD_SPAN
template <class T>
void AppendValue(std::string& out, const std::span<const T>& values) {
    AppendValue(out, cpp17::Span<T>(values.data(), values.size()));
}
#endif
template <class T, std::enable_if_t<messages::FieldsOf<T>::known, int>>
void AppendValue(std::string& out, const T& record) {
    out += '{';
    bool first = true;
    for_each_field(record, [&](const char* key, const auto& value) {
        if (!first) out += ' ';
        first = false;
        out += key;
        out += '=';
        AppendValue(out, value);
    });
    out += '}';
}
}  // namespace detail

// A record in the inspector's text form: "Channel=1 StreamType=0", texts
// quoted, arrays in brackets, a list's entries in braces.
template <class T, std::enable_if_t<messages::FieldsOf<T>::known, int> = 0>
[[nodiscard]] std::string to_string(const T& record) {
    std::string out;
    detail::AppendValue(out, record);
    return out.substr(1, out.size() - 2);  // without the outer braces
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

// Records print through any std::ostream (the C structs live in the global
// namespace, where the stream finds this).
template <class C, class Tr, class T, std::enable_if_t<velmora::messages::FieldsOf<T>::known, int> = 0>
std::basic_ostream<C, Tr>& operator<<(std::basic_ostream<C, Tr>& os, const T& record) {
    return os << velmora::to_string(record);
}

namespace std {
template <>
struct is_error_code_enum<velmora::Status> : true_type {};
}  // namespace std

#endif  // VELMORA_HPP
