// Byte-packed layouts: integer fields one after another without alignment,
// followed by variable parts (text, Base64 data, a URL, cruise points) whose
// length another field gives. A layout is a list of parts read and written in
// order; one writer and one reader walk every list.
#pragma once

#include <span>
#include <string_view>

#include "frame/descriptions.h"

namespace velmora {

struct WriteCall;  // frame/envelope.h
struct ReadCall;

enum class Piece : uint8_t {
    Number,        // unsigned little-endian integer of `width` bytes
    Text,          // bytes up to their NUL; read back as at most `lengthFrom` bytes of the string
    Base64,        // `lengthFrom` bytes, Base64 in the document; no key when the length is 0
    Base64Always,  // the same, with the key (an empty text) also when the length is 0
    Url,           // `lengthFrom` bytes of text; no key when the length is 0
    Records,       // `lengthFrom` records of `element` (at most `limit`) in an area of `limit`
};

struct PackedPart {
    const char* key;
    Piece piece;
    uint8_t width = 0;                // bytes of a Number
    int8_t lengthFrom = -1;           // index of the Number that gives a variable part's length
    bool required = false;            // reader: without this key the block is the header alone
    const Record* element = nullptr;  // Records: the layout of one record
    uint16_t limit = 0;               // Records: how many the area holds
};

using PackedList = std::span<const PackedPart>;

// The parts as the tables write them: a Number of `width` bytes (`required`:
// without its key the reader returns the header alone), a data part whose
// length the Number at index `lengthFrom` gives, and `limit` records whose
// count that Number gives.
constexpr PackedPart NumberPart(const char* key, uint8_t width, bool required = false) {
    return PackedPart{.key = key, .piece = Piece::Number, .width = width, .required = required};
}
constexpr PackedPart DataPart(const char* key, Piece piece, int8_t lengthFrom) {
    return PackedPart{.key = key, .piece = piece, .lengthFrom = lengthFrom};
}
constexpr PackedPart RecordsPart(const char* key, int8_t lengthFrom, const Record& element, uint16_t limit) {
    return PackedPart{
        .key = key, .piece = Piece::Records, .lengthFrom = lengthFrom, .element = &element, .limit = limit};
}

inline constexpr size_t kMaxParts = 8;

// One message: the member object in "Parameter" and its layout. A layout
// that varies with one of its fields lists one variant per value; the last
// one serves every value beyond.
struct PackedLayout {
    std::span<const PackedList> variants;
    int8_t select = -1;          // the Number (the same in every variant) choosing the variant
    bool needsData = false;      // reader: a data part that is not a string gives the header alone
    bool clearsOutputs = false;  // writer: null the text pointer and zero the length first, so a
                                 // failure leaves the text null rather than untouched
};

// The variant of a layout for the value of its selecting Number (the last
// variant serves every value beyond), and the variant that the selecting
// Number in a run of bytes names.
PackedList Variant(const PackedLayout& layout, uint32_t value);
PackedList VariantOf(const PackedLayout& layout, ByteView bytes);

// One part of a packed list as it lies in a run of bytes.
struct PackedStep {
    const PackedPart* part = nullptr;
    size_t index = 0;   // of the part in its list
    size_t offset = 0;  // where it starts
    // The bytes it takes: a Number its width; a records part the area of
    // `limit` records; a data part its length field's value (a text: all
    // the bytes left), never more than the bytes left.
    size_t length = 0;
    size_t count = 0;  // a records part: the records its length field asks for, at most `limit`
    // A Number: its value, 0 where it does not lie within the bytes; a data
    // or records part: the value of its length field.
    uint32_t value = 0;
};

// The one walk over a packed list: each part with its offset and length, in
// order. Over caller bytes or a block, the Numbers are loaded from `bytes`
// and give the lengths of the parts after them. Laying out a block (the
// reader), the Numbers' values and the data lengths are given instead.
class PackedCursor {
public:
    PackedCursor(PackedList parts, ByteView bytes) : parts_(parts), bytes_(bytes) {}
    PackedCursor(PackedList parts, const uint32_t* values, const size_t* lengths)
        : parts_(parts), given_(values), lengths_(lengths) {}

    // The next part, false after the last one.
    bool Next(PackedStep& step);
    // Walks the parts left; returns where the last one ends.
    size_t Finish();

private:
    PackedList parts_;
    ByteView bytes_{};
    const uint32_t* given_ = nullptr;
    const size_t* lengths_ = nullptr;
    uint32_t values_[kMaxParts] = {};
    size_t next_ = 0;
    size_t at_ = 0;
};

[[nodiscard]] int32_t WritePacked(const Codec&, const WriteCall&);
[[nodiscard]] int32_t ReadPacked(const Codec&, const ReadCall&);

// --- Compile-time checks of the lists -----------------------------------------

// Offset of the Number `key` in a list, counting the Numbers before it; -1
// when a variable part comes first or the key is not a Number of the list.
constexpr long PackedOffset(PackedList parts, std::string_view key) {
    long at = 0;
    for (const PackedPart& p : parts) {
        if (p.piece != Piece::Number) return -1;
        if (key == p.key) return at;
        at += p.width;
    }
    return -1;
}

// Sizes refer to earlier Numbers, widths are 1, 2 or 4, a text runs to the end.
constexpr bool ValidList(PackedList parts) {
    if (parts.size() > kMaxParts) return false;
    for (size_t i = 0; i < parts.size(); ++i) {
        const PackedPart& p = parts[i];
        if (p.piece == Piece::Number) {
            if (p.width != 1 && p.width != 2 && p.width != 4) return false;
            continue;
        }
        if (p.lengthFrom < 0 || size_t(p.lengthFrom) >= i || parts[size_t(p.lengthFrom)].piece != Piece::Number) {
            return false;
        }
        if (p.piece == Piece::Text && i + 1 != parts.size()) return false;
        if (p.piece == Piece::Records) {
            // The count's Number can say every count the area holds.
            const uint8_t width = parts[size_t(p.lengthFrom)].width;
            if (!p.element || p.limit == 0 || (width < 4 && p.limit >= (1u << (8 * width)))) return false;
            for (const Field& f : p.element->fields) {
                if (f.offset + f.Width() > p.element->size) return false;
            }
        }
    }
    return true;
}

// The packed codec of `layout` under `member`: every variant a valid list,
// and the selecting Number the same part of every variant.
consteval Codec PackedCodec(const char* member, const PackedLayout& layout) {
    Require(member != nullptr, "a packed layout has a member");
    Require(!layout.variants.empty(), "a packed layout has a variant");
    for (PackedList parts : layout.variants) {
        Require(ValidList(parts), "a variant is a valid list of parts");
        if (layout.select < 0) continue;
        const PackedList first = layout.variants[0];
        const size_t at = size_t(uint8_t(layout.select));  // not negative here
        Require(at < parts.size() && parts[at].piece == Piece::Number && at < first.size() &&
                    std::string_view(parts[at].key) == first[at].key && parts[at].width == first[at].width,
                "the selecting Number stands at the same place in every variant");
        Require(PackedOffset(parts, parts[at].key) >= 0, "the selecting Number lies in the fixed head");
    }
    Require(layout.select < 0 || layout.variants.size() > 1, "a selected layout has variants to select");
    return Codec(Form::Packed, member, nullptr, nullptr, nullptr, nullptr, &layout);
}

}  // namespace velmora
