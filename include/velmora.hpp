// velmora for C++: owning results, typed views of the decoded blocks and
// errors as std::error_code, over the six functions of velmora.h.
//
// Header-only, on velmora.h and the standard library alone; C++17 and later
// (std::span under C++20), with or without exceptions. Nothing here throws
// unless Result::value() is called on an error with exceptions enabled, and
// no exception ever reaches the C functions.
//
//   velmora::Result<velmora::Block> r = velmora::deserialize(text);
//   if (!r) return r.error();                 // a std::error_code
//   auto req = r->records<RealPlayReq_1003>();  // refused unless the block holds them
//   for (const RealPlayReq_1003& x : *req) ...
//
// Every result owns its buffer and hands it to FreeMemory exactly once. A
// block is read in place: its records are C structs at offsets that are
// multiples of their alignment in a buffer from the allocator, so the views
// point into it without a copy.
#ifndef VELMORA_HPP
#define VELMORA_HPP

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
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
#define VELMORA_VIEWS std_span
#else
#define VELMORA_STD_SPAN 0
#define VELMORA_VIEWS own_span
#endif

#if defined(__cpp_exceptions) || defined(__EXCEPTIONS) || defined(_CPPUNWIND)
#define VELMORA_EXCEPTIONS 1
#else
#define VELMORA_EXCEPTIONS 0
#endif

namespace velmora {

// --- Views -------------------------------------------------------------------------

inline namespace VELMORA_VIEWS {
#if VELMORA_STD_SPAN
template <class T>
using Span = std::span<const T>;
#else
// A read-only view of `size()` objects, as std::span<const T> is under C++20.
template <class T>
class Span {
public:
    using element_type = const T;
    using value_type = std::remove_cv_t<T>;
    using size_type = std::size_t;
    using iterator = const T*;

    constexpr Span() noexcept = default;
    constexpr Span(const T* data, std::size_t size) noexcept : data_(data), size_(size) {}
    template <class R, class = decltype(std::data(std::declval<const R&>())),
              class = std::enable_if_t<std::is_convertible_v<decltype(std::data(std::declval<const R&>())), const T*>>>
    constexpr Span(const R& range) noexcept : data_(std::data(range)), size_(std::size(range)) {}

    constexpr const T* data() const noexcept { return data_; }
    constexpr std::size_t size() const noexcept { return size_; }
    constexpr std::size_t size_bytes() const noexcept { return size_ * sizeof(T); }
    constexpr bool empty() const noexcept { return size_ == 0; }
    constexpr const T& operator[](std::size_t i) const noexcept { return data_[i]; }
    constexpr const T& front() const noexcept { return data_[0]; }
    constexpr const T& back() const noexcept { return data_[size_ - 1]; }
    constexpr const T* begin() const noexcept { return data_; }
    constexpr const T* end() const noexcept { return data_ + size_; }

private:
    const T* data_ = nullptr;
    std::size_t size_ = 0;
};
#endif
}  // namespace VELMORA_VIEWS

// --- Status codes and errors -----------------------------------------------------------

// The status codes of velmora.h.
enum class Status : int32_t {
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
constexpr const char* name(Status status) noexcept {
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

namespace detail {

class Category final : public std::error_category {
public:
    const char* name() const noexcept override { return "velmora"; }
    std::string message(int code) const override {
        switch (static_cast<Status>(code)) {
            case Status::Ok: return "success";
            case Status::Failed: return "the conversion failed";
            case Status::BadVersion: return "the header's Version is not the protocol version";
            case Status::Unsupported: return "the command and message type are not served";
            case Status::InvalidArgument: return "invalid argument";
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

// The category of the library's statuses, one object per program.
inline const std::error_category& category() noexcept {
    static const detail::Category instance;
    return instance;
}

inline std::error_code make_error_code(Status status) noexcept {
    return std::error_code(static_cast<int>(status), category());
}

// What Result::value() throws for an error, with exceptions enabled.
class Error : public std::system_error {
public:
    explicit Error(Status status) : std::system_error(make_error_code(status)) {}
    Status status() const noexcept { return static_cast<Status>(code().value()); }
};

namespace detail {

[[noreturn]] inline void Fail(Status status) {
#if VELMORA_EXCEPTIONS
    throw Error(status);
#else
    (void)status;
    std::abort();
#endif
}

}  // namespace detail

// A value or the status that prevented it. value() on an error throws Error
// with exceptions enabled, and aborts without: check ok() first.
template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) noexcept(std::is_nothrow_move_constructible_v<T>) : value_(std::move(value)) {}
    // An error; Status::Ok, which carries no value, is taken as Status::Failed.
    Result(Status status) noexcept : status_(status == Status::Ok ? Status::Failed : status) {}

    bool ok() const noexcept { return status_ == Status::Ok; }
    explicit operator bool() const noexcept { return ok(); }
    Status status() const noexcept { return status_; }
    // An empty std::error_code on success.
    std::error_code error() const noexcept { return ok() ? std::error_code() : make_error_code(status_); }

    T& value() & {
        Check();
        return *value_;
    }
    const T& value() const& {
        Check();
        return *value_;
    }
    T&& value() && {
        Check();
        return std::move(*value_);
    }
    // Unchecked access, for a result known to be ok.
    T& operator*() & noexcept { return *value_; }
    const T& operator*() const& noexcept { return *value_; }
    T* operator->() noexcept { return &*value_; }
    const T* operator->() const noexcept { return &*value_; }

private:
    void Check() const {
        if (!ok()) detail::Fail(status_);
    }

    std::optional<T> value_;
    Status status_ = Status::Ok;
};

// --- Owning results -----------------------------------------------------------------

// A text the library made, released with FreeMemory when the Text goes.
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

    std::string_view view() const noexcept { return std::string_view(c_str(), size_); }
    operator std::string_view() const noexcept { return view(); }
    const char* c_str() const noexcept { return text_ ? text_ : ""; }
    const char* data() const noexcept { return c_str(); }
    std::size_t size() const noexcept { return size_; }
    bool empty() const noexcept { return size_ == 0; }
    // Hands the text over; the caller releases it with FreeMemory.
    char* release() noexcept {
        size_ = 0;
        return std::exchange(text_, nullptr);
    }

private:
    void Reset() noexcept {
        if (text_) FreeMemory(text_);
        text_ = nullptr;
        size_ = 0;
    }

    char* text_ = nullptr;
    std::size_t size_ = 0;
};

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

// The specializations in velmora/messages.hpp list the uses of each type.
template <class T>
struct RecordOf {
    static constexpr bool known = false;
};
template <class T>
struct PrefixOf {
    static constexpr bool known = false;
};

template <class... T>
struct TypeList {};

}  // namespace messages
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

// The objects of a block at `offset`: as many whole ones as the size holds.
// The block comes from the allocator (malloc's alignment), and the offsets
// are multiples of the type's alignment, so the pointer is aligned; a cJSON
// allocator hook that broke this gets an error, never a misaligned view.
template <class T>
Result<Span<T>> ViewAt(const void* block, std::size_t size, std::size_t offset) noexcept {
    const auto* base = static_cast<const unsigned char*>(block);
    if (!base || size <= offset) return Span<T>();
    const unsigned char* at = base + offset;
    if (reinterpret_cast<std::uintptr_t>(at) % alignof(T) != 0) return Status::Failed;
    return Span<T>(reinterpret_cast<const T*>(at), (size - offset) / sizeof(T));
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

template <class R>
using ElementOf = std::remove_cv_t<std::remove_pointer_t<decltype(std::data(std::declval<const R&>()))>>;
template <class R, class = void>
struct IsRange : std::false_type {};
template <class R>
struct IsRange<
    R, std::void_t<decltype(std::data(std::declval<const R&>())), decltype(std::size(std::declval<const R&>()))>>
    : std::true_type {};

inline Result<Text> SerializeBytes(const MessageHeader& header, const void* bytes, std::size_t size) noexcept {
    if (size > static_cast<std::size_t>(INT32_MAX)) return Status::InvalidArgument;
    char* text = nullptr;
    int32_t len = 0;
    const int32_t status = Serialize(&header, bytes, static_cast<int32_t>(size), &text, &len);
    if (status != StatusOk) return static_cast<Status>(status);
    // The length counts the NUL.
    return Text::adopt(text, len > 0 ? static_cast<std::size_t>(len) - 1 : 0);
}

}  // namespace detail

// The types whose members hand out views, and the functions that return
// them, differ between std::span and velmora's own Span: an inline
// namespace keeps translation units of C++17 and C++20 apart in one program.
inline namespace VELMORA_VIEWS {

// --- Packed layouts -------------------------------------------------------------------

// The parts of a byte-packed block, found once: the variant its selecting
// number names, each Number where it lies, and each variable part as long as
// its length says and the reported size allows. Keys of other layouts do not
// compile. A part the block does not hold (another variant's, or past the
// size) reads as 0 or empty; has() tells.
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
// the selecting number. The builder refers to the caller's data (like a
// std::string_view) until it is serialized or built: serialize() lays the
// bytes out on every call, unless build() has laid them out into the
// builder since the last set(), which a message sent many times wants.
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
        return Data(key.id, text.data(), text.size(), text.size(), text.find('\0') == std::string_view::npos);
    }
    PackedBuilder& set(messages::BytesKey<L> key, Span<unsigned char> bytes) noexcept {
        return Data(key.id, bytes.data(), bytes.size(), bytes.size(), true);
    }
    template <class T, class R, class = std::enable_if_t<std::is_same_v<detail::ElementOf<R>, T>>>
    PackedBuilder& set(messages::RecordsKey<L, T> key, const R& records) noexcept {
        return Data(key.id, std::data(records), std::size(records) * sizeof(T), std::size(records), true);
    }

    // The bytes Serialize takes, or 0 when a value does not fit the layout
    // (see Write).
    std::size_t size() const noexcept {
        std::size_t total = 0;
        return Walk(nullptr, total) == Status::Ok ? total : 0;
    }
    // Writes size() bytes at `out`; Status::InvalidArgument when a number is
    // too wide for its field, a length too long for its field or a records
    // part's area, a text holds a NUL, or a part was set that the chosen
    // variant does not have.
    Status write(unsigned char* out) const noexcept {
        std::size_t total = 0;
        return Walk(out, total);
    }
    std::vector<unsigned char> bytes() const {
        std::vector<unsigned char> out(size());
        if (!out.empty()) (void)write(out.data());
        return out;
    }
    // Lays the bytes out into the builder, which then no longer refers to
    // the caller's data; the next set() drops them.
    Status build() {
        std::vector<unsigned char> out(size());
        if (const Status s = write(out.data()); s != Status::Ok) return s;
        built_ = std::move(out);
        return Status::Ok;
    }
    // The bytes build() laid out (empty before, or after a set()).
    Span<unsigned char> built() const noexcept { return Span<unsigned char>(built_.data(), built_.size()); }

private:
    PackedBuilder& Data(uint8_t id, const void* data, std::size_t bytes, std::size_t count, bool valid) noexcept {
        data_[id] = data;
        bytes_[id] = bytes;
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
    Status Walk(unsigned char* out, std::size_t& total) const noexcept {
        std::size_t v = 0;
        if (L::select >= 0) {
            const uint8_t id = L::parts[L::variants[0].first + static_cast<std::size_t>(L::select)].key;
            v = number_[id] < std::size(L::variants) ? number_[id] : std::size(L::variants) - 1;
        }
        const messages::Variant var = L::variants[v];
        bool inVariant[L::keys] = {};
        for (std::size_t i = 0; i < var.count; ++i) inVariant[L::parts[var.first + i].key] = true;
        for (std::size_t k = 0; k < L::keys; ++k) {
            if (set_[k] && (!inVariant[k] || !valid_[k])) return Status::InvalidArgument;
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
                    if (!Fits(value, p.width)) return Status::InvalidArgument;
                    if (out) detail::Store(out + at, static_cast<uint32_t>(value), p.width);
                    at += p.width;
                    break;
                }
                case messages::Piece::Records:
                    if (count_[p.key] > p.limit) return Status::InvalidArgument;
                    [[fallthrough]];
                case messages::Piece::Text:
                case messages::Piece::Url:
                case messages::Piece::Base64:
                    if (out && bytes_[p.key]) std::memcpy(out + at, data_[p.key], bytes_[p.key]);
                    at += bytes_[p.key];
                    break;
            }
        }
        total = at;
        return Status::Ok;
    }

    uint32_t number_[L::keys] = {};
    const void* data_[L::keys] = {};
    std::size_t bytes_[L::keys] = {};
    std::size_t count_[L::keys] = {};
    bool set_[L::keys] = {};
    bool valid_[L::keys] = {};
    std::vector<unsigned char> built_;
};

// --- Decoded blocks -------------------------------------------------------------------

// A decoded block: the MessageHeader and what follows it, released with
// FreeMemory when the Block goes. Reading it never copies it.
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
    const MessageHeader& header() const noexcept {
        static const MessageHeader none{};
        return size_ >= detail::kHeaderSize && Aligned() ? *static_cast<const MessageHeader*>(block_) : none;
    }
    // The whole block as reported, the header included.
    Span<unsigned char> bytes() const noexcept { return Span<unsigned char>(Data(), size_); }
    // The bytes after the header.
    Span<unsigned char> parameters() const noexcept {
        return size_ > detail::kHeaderSize
                   ? Span<unsigned char>(Data() + detail::kHeaderSize, size_ - detail::kHeaderSize)
                   : Span<unsigned char>();
    }
    std::size_t size() const noexcept { return size_; }

    // The records of the block as T, as many as the reported size holds (none
    // when the document had none). Status::InvalidArgument when the block's
    // command and type are not a pair whose records are T.
    template <class T>
    Result<Span<T>> records() const noexcept {
        using R = std::remove_cv_t<T>;
        static_assert(messages::RecordOf<R>::known,
                      "T is no record type of any served pair (velmora/messages.hpp lists them)");
        if constexpr (messages::RecordOf<R>::known) {
            static_assert(detail::AlignedUses<R>(), "a record of T would lie at a misaligned offset");
            if (!Aligned()) return Status::Failed;
            const messages::Use* use =
                detail::FindUse(messages::RecordOf<R>::uses, header().Cmd, header().Type, messages::Side::Read);
            if (!use) return Status::InvalidArgument;
            return detail::ViewAt<R>(block_, size_, detail::kHeaderSize + use->prefix);
        } else {
            return Status::InvalidArgument;
        }
    }

    // The prefix ahead of the records (one, or none when the block holds the
    // header alone), checked like records().
    template <class T>
    Result<Span<T>> prefix() const noexcept {
        using P = std::remove_cv_t<T>;
        static_assert(messages::PrefixOf<P>::known,
                      "T is no prefix type of any served pair (velmora/messages.hpp lists them)");
        if constexpr (messages::PrefixOf<P>::known) {
            static_assert(detail::AlignedPrefix<P>(), "the prefix would lie at a misaligned offset");
            if (!Aligned()) return Status::Failed;
            if (!detail::FindUse(messages::PrefixOf<P>::uses, header().Cmd, header().Type, messages::Side::Read)) {
                return Status::InvalidArgument;
            }
            const std::size_t size = size_ < detail::kHeaderSize + sizeof(P) ? 0 : detail::kHeaderSize + sizeof(P);
            return detail::ViewAt<P>(block_, size, detail::kHeaderSize);
        } else {
            return Status::InvalidArgument;
        }
    }

    // The parts of a byte-packed block of layout L (velmora::packed), checked
    // like records().
    template <class L>
    Result<PackedView<L>> packed() const noexcept {
        static_assert(detail::kIsLayout<L>, "L is no packed layout (velmora::packed lists them)");
        if constexpr (detail::kIsLayout<L>) {
            if (!Aligned()) return Status::Failed;
            if (!detail::FindUse(L::uses, header().Cmd, header().Type, messages::Side::Read)) {
                return Status::InvalidArgument;
            }
            return PackedView<L>(parameters());
        } else {
            return Status::InvalidArgument;
        }
    }

    // Hands the block over; the caller releases it with FreeMemory.
    void* release() noexcept {
        size_ = 0;
        return std::exchange(block_, nullptr);
    }

private:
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

// --- The conversions ---------------------------------------------------------------------

// A document into its block. Deserialize reads the text up to its NUL: the
// const char* and std::string forms pass it as it stands; the string_view form
// copies the view into a NUL-terminated buffer first (the view need not be
// terminated), and so costs that copy.
inline Result<Block> deserialize(const char* text) noexcept {
    if (!text) return Status::InvalidArgument;
    void* block = nullptr;
    int32_t size = 0;
    const int32_t status = Deserialize(text, detail::TextLength(std::strlen(text)), &block, &size);
    if (status != StatusOk) return static_cast<Status>(status);
    return Block::adopt(block, static_cast<std::size_t>(size));
}
inline Result<Block> deserialize(const std::string& text) noexcept {
    void* block = nullptr;
    int32_t size = 0;
    const int32_t status = Deserialize(text.c_str(), detail::TextLength(text.size()), &block, &size);
    if (status != StatusOk) return static_cast<Status>(status);
    return Block::adopt(block, static_cast<std::size_t>(size));
}
inline Result<Block> deserialize(const Text& text) noexcept {
    void* block = nullptr;
    int32_t size = 0;
    const int32_t status = Deserialize(text.c_str(), detail::TextLength(text.size()), &block, &size);
    if (status != StatusOk) return static_cast<Status>(status);
    return Block::adopt(block, static_cast<std::size_t>(size));
}
inline Result<Block> deserialize(std::string_view text) noexcept {
    const detail::CString copy(text);
    if (!copy.ok()) return Status::NoMemory;
    return deserialize(copy.c_str());
}

}  // namespace VELMORA_VIEWS

// Header and parameter bytes, as Serialize takes them (none: the header-only
// document).
inline Result<Text> serialize(const MessageHeader& header, const void* bytes, std::size_t size) noexcept {
    return detail::SerializeBytes(header, bytes, size);
}
inline Result<Text> serialize(const MessageHeader& header) noexcept {
    return detail::SerializeBytes(header, nullptr, 0);
}

// Records of a pair from a contiguous range (std::vector, std::array, a span,
// an array). Status::InvalidArgument, before Serialize is called, when the
// header's command and type are not a pair whose records are of this type and
// follow no prefix, or when a pair of one record is given more.
template <class R, class = std::enable_if_t<detail::IsRange<R>::value>>
Result<Text> serialize(const MessageHeader& header, const R& records) noexcept {
    using T = detail::ElementOf<R>;
    static_assert(messages::RecordOf<T>::known,
                  "the elements are no record type of any served pair (velmora/messages.hpp lists them)");
    if constexpr (messages::RecordOf<T>::known) {
        const std::size_t n = std::size(records);
        const messages::Use* use =
            detail::FindUse(messages::RecordOf<T>::uses, header.Cmd, header.Type, messages::Side::Write);
        if (!use || use->prefix != 0 || (!use->many && n > 1)) return Status::InvalidArgument;
        if (n > static_cast<std::size_t>(INT32_MAX) / sizeof(T)) return Status::InvalidArgument;
        return detail::SerializeBytes(header, std::data(records), n * sizeof(T));
    } else {
        return Status::InvalidArgument;
    }
}

// The same after the pair's prefix (a Uuid, a playback id, a packet head).
template <class P, class R, class = std::enable_if_t<detail::IsRange<R>::value>>
Result<Text> serialize(const MessageHeader& header, const P& prefix, const R& records) noexcept {
    using T = detail::ElementOf<R>;
    static_assert(messages::RecordOf<T>::known,
                  "the elements are no record type of any served pair (velmora/messages.hpp lists them)");
    static_assert(messages::PrefixOf<P>::known,
                  "P is no prefix type of any served pair (velmora/messages.hpp lists them)");
    if constexpr (messages::RecordOf<T>::known && messages::PrefixOf<P>::known) {
        const std::size_t n = std::size(records);
        const messages::Use* use =
            detail::FindUse(messages::RecordOf<T>::uses, header.Cmd, header.Type, messages::Side::Write);
        if (!use || use->prefix != sizeof(P) || (!use->many && n > 1) ||
            !detail::FindUse(messages::PrefixOf<P>::uses, header.Cmd, header.Type, messages::Side::Write)) {
            return Status::InvalidArgument;
        }
        if (n > (static_cast<std::size_t>(INT32_MAX) - sizeof(P)) / sizeof(T)) return Status::InvalidArgument;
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
Result<Text> serialize(const MessageHeader& header, const PackedBuilder<L>& builder) noexcept {
    if (!detail::FindUse(L::uses, header.Cmd, header.Type, messages::Side::Write)) return Status::InvalidArgument;
    if (!builder.built().empty()) return detail::SerializeBytes(header, builder.built().data(), builder.built().size());
    const std::size_t size = builder.size();
    detail::Buffer bytes(size);
    if (!bytes.ok()) return Status::NoMemory;
    if (Status s = builder.write(bytes.data()); s != Status::Ok) return s;
    return detail::SerializeBytes(header, bytes.data(), size);
}

// The push-alarm payload from "&&"-separated tokens and key=value segments
// (AlarmRequestSerialize). The views are copied NUL-terminated; an empty one
// is Status::InvalidArgument, as for the C function.
inline Result<Text> push_payload(std::string_view tokens, std::string_view message) noexcept {
    if (tokens.empty() || message.empty()) return Status::InvalidArgument;
    const detail::CString t(tokens), m(message);
    if (!t.ok() || !m.ok()) return Status::NoMemory;
    char* text = nullptr;
    int32_t len = 0;
    const int32_t status = AlarmRequestSerialize(t.c_str(), detail::TextLength(tokens.size()), m.c_str(),
                                                 detail::TextLength(message.size()), &text, &len);
    if (status != StatusOk) return static_cast<Status>(status);
    return Text::adopt(text, static_cast<std::size_t>(len));
}

// The push service's rejected tokens joined with "&&" (AlarmResponseDeserialize);
// the empty Text when the reply lists none.
inline Result<Text> bad_tokens(std::string_view reply) noexcept {
    if (reply.empty()) return Status::InvalidArgument;
    const detail::CString r(reply);
    if (!r.ok()) return Status::NoMemory;
    char* text = nullptr;
    int32_t len = 0;
    const int32_t status = AlarmResponseDeserialize(r.c_str(), detail::TextLength(reply.size()), &text, &len);
    if (status != StatusOk) return static_cast<Status>(status);
    return Text::adopt(text, static_cast<std::size_t>(len));
}

// The library's version and revision (GetVersion).
inline std::pair<uint32_t, uint32_t> version() noexcept {
    uint32_t v = 0, r = 0;
    GetVersion(&v, &r);
    return {v, r};
}

}  // namespace velmora

namespace std {
template <>
struct is_error_code_enum<velmora::Status> : true_type {};
}  // namespace std

#endif  // VELMORA_HPP
