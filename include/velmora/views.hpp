// velmora for C++, the typed views and builders: block.records<T>(),
// record<T>(), prefix<T>() and packed<L>(), PackedBuilder, the typed forms of
// serialize, velmora::header<Cmd, Type>() and visit(), on velmora/base.hpp and
// the tables of velmora/messages.hpp.
#ifndef VELMORA_VIEWS_HPP
#define VELMORA_VIEWS_HPP

#include <vector>

#include "messages.hpp"

namespace velmora {

namespace detail {

template <std::size_t N>
constexpr const messages::Use* FindUse(const messages::Use (&uses)[N], int32_t cmd, int32_t type,
                                       messages::Sides side) noexcept {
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

// What the pair holds on a side, as "CtrlRealPlayReq_1005 records", "the
// header alone" or "no reader".
inline std::string Holds(const messages::Pair* p, bool write) {
    if (!p) return "is no served pair";
    const messages::Form form = write ? p->write : p->read;
    const char* side = write ? "written" : "read";
    switch (form) {
        case messages::Form::Refused: return std::string("is not ") + side + " by the library";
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

// The words of a refusal naming what the pair holds: "0x1005 request holds
// CtrlRealPlayReq_1005 records, not RealPlayReq_1003 records".
inline std::string ExplainPair(Status, const Why& why) {
    static const char* const kRoles[] = {" records", " prefix", " (packed layout)"};
    const char* role = kRoles[why.role < 3 ? why.role : 0];
    const bool write = why.kind == Refusal::NotWritten;
    return PairWords(why.cmd, why.type) + " " + Holds(FindPair(why.cmd, why.type), write) + ", not " + why.name + role;
}

// A view or serialize refused: the pair does not hold `name` as `role`.
template <class T>
Result<T> NotServed(Refusal kind, int32_t cmd, int32_t type, const char* name, uint8_t role) noexcept {
    Why why{kind, role, cmd, type, name, 0, 0};
    why.words = &ExplainPair;
    return Result<T>(Status::InvalidArgument, why);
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

template <class R>
using ElementOf = std::remove_cv_t<std::remove_pointer_t<decltype(std::data(std::declval<const R&>()))>>;
template <class R, class = void>
struct IsRange : std::false_type {};
template <class R>
struct IsRange<
    R, std::void_t<decltype(std::data(std::declval<const R&>())), decltype(std::size(std::declval<const R&>()))>>
    : std::true_type {};

}  // namespace detail

// --- Packed layouts -------------------------------------------------------------------

inline namespace VELMORA_SPAN_NAMESPACE {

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
                case messages::Piece::Base64:
                case messages::Piece::Base64Always: {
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

    // Calls f(name, piece, value) for each part the block holds, in layout
    // order: a Number as uint32_t, any other part as its bytes.
    template <class F>
    void each(F&& f) const {
        const messages::Variant var = L::variants[variant_];
        for (std::size_t i = 0; i < var.count; ++i) {
            const messages::Part& p = L::parts[var.first + i];
            if (!has_[p.key]) continue;
            if (p.piece == messages::Piece::Number) {
                f(L::names[p.key], p.piece, Number(p.key));
            } else {
                const std::size_t n = p.piece == messages::Piece::Records ? std::size_t{len_[p.key]} * p.element
                                                                          : std::size_t{len_[p.key]};
                f(L::names[p.key], p.piece, Span<unsigned char>(base_ + at_[p.key], n));
            }
        }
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
                case messages::Piece::Base64Always:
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

}  // namespace VELMORA_SPAN_NAMESPACE

namespace detail {
template <class V>
struct IsPackedView : std::false_type {};
template <class L>
struct IsPackedView<PackedView<L>> : std::true_type {};
}  // namespace detail

// --- Typed views of a block -----------------------------------------------------------

namespace detail {

template <class T>
struct Typed {
    template <std::size_t N>
    static const messages::Use* Reads(const Block& block, const messages::Use (&uses)[N]) noexcept {
        const MessageHeader& h = block.header();
        return FindUse(uses, h.Cmd, h.Type, messages::Sides::Read);
    }
    template <class V>
    static Result<V> NotHeld(const Block& block, const char* asked, uint8_t role) noexcept {
        return NotServed<V>(Refusal::NotHeld, block.header().Cmd, block.header().Type, asked, role);
    }

    static Result<Span<T>> Records(const Block& block) noexcept {
        static_assert(messages::RecordOf<T>::known,
                      "T is no record type of any served pair (velmora/messages.hpp lists them)");
        if constexpr (messages::RecordOf<T>::known) {
            static_assert(AlignedUses<T>(), "a record of T would lie at a misaligned offset");
            if (!block.Aligned()) return Refuse<Span<T>>(Status::Failed, Refusal::Misaligned);
            const messages::Use* use = Reads(block, messages::RecordOf<T>::uses);
            if (!use) return NotHeld<Span<T>>(block, messages::RecordOf<T>::name, 0);
            return block.template ViewAt<T>(block.size(), kHeaderSize + use->prefix);
        } else {
            return Status::InvalidArgument;
        }
    }

    static Result<Ref<T>> Record(const Block& block) noexcept {
        const Result<Span<T>> all = Records(block);
        if (!all) return Result<Ref<T>>(all);
        if (all->size() != 1 || Reads(block, messages::RecordOf<T>::uses)->many) {
            return Refused<Ref<T>>(Status::InvalidArgument, Refusal::NoRecord, block.header().Cmd, block.header().Type,
                                   messages::RecordOf<T>::name, 0, all->size());
        }
        return Ref<T>((*all)[0]);
    }

    static Result<Span<T>> Prefix(const Block& block) noexcept {
        static_assert(messages::PrefixOf<T>::known,
                      "T is no prefix type of any served pair (velmora/messages.hpp lists them)");
        if constexpr (messages::PrefixOf<T>::known) {
            static_assert(AlignedPrefix<T>(), "the prefix would lie at a misaligned offset");
            if (!block.Aligned()) return Refuse<Span<T>>(Status::Failed, Refusal::Misaligned);
            if (!Reads(block, messages::PrefixOf<T>::uses))
                return NotHeld<Span<T>>(block, messages::PrefixOf<T>::name, 1);
            const std::size_t size = block.size() < kHeaderSize + sizeof(T) ? 0 : kHeaderSize + sizeof(T);
            return block.template ViewAt<T>(size, kHeaderSize);
        } else {
            return Status::InvalidArgument;
        }
    }

    static Result<PackedView<T>> Packed(const Block& block) noexcept {
        static_assert(kIsLayout<T>, "L is no packed layout (velmora::packed lists them)");
        if constexpr (kIsLayout<T>) {
            if (!block.Aligned()) return Refuse<PackedView<T>>(Status::Failed, Refusal::Misaligned);
            if (!Reads(block, T::uses)) return NotHeld<PackedView<T>>(block, T::name, 2);
            return PackedView<T>(block.parameters());
        } else {
            return Status::InvalidArgument;
        }
    }
};

}  // namespace detail

// --- Typed writing ----------------------------------------------------------------------

// A header for a served pair; one the library neither writes nor reads does not compile.
template <int32_t Cmd, int32_t Type>
[[nodiscard]] HeaderBuilder header(uint32_t seq = 0) noexcept {
    static_assert(detail::Served(Cmd, Type), "no served pair has this command and type");
    return HeaderBuilder(Cmd, Type, seq);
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
            detail::FindUse(messages::RecordOf<T>::uses, header.Cmd, header.Type, messages::Sides::Write);
        if (!use || use->prefix != 0) {
            return detail::NotServed<Text>(detail::Refusal::NotWritten, header.Cmd, header.Type,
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
            detail::FindUse(messages::RecordOf<T>::uses, header.Cmd, header.Type, messages::Sides::Write);
        if (!use || use->prefix != sizeof(P)) {
            return detail::NotServed<Text>(detail::Refusal::NotWritten, header.Cmd, header.Type,
                                           messages::RecordOf<T>::name, 0);
        }
        if (!detail::FindUse(messages::PrefixOf<P>::uses, header.Cmd, header.Type, messages::Sides::Write)) {
            return detail::NotServed<Text>(detail::Refusal::NotWritten, header.Cmd, header.Type,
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
    if (!detail::FindUse(L::uses, header.Cmd, header.Type, messages::Sides::Write)) {
        return detail::NotServed<Text>(detail::Refusal::NotWritten, header.Cmd, header.Type, L::name, 2);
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
            FindUse(messages::RecordOf<R>::uses, block.header().Cmd, block.header().Type, messages::Sides::Read);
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
    if (!pair || pair->read == messages::Form::Refused) {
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

}  // namespace velmora

#endif  // VELMORA_VIEWS_HPP
