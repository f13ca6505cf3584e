// The one writer and the one reader of the byte-packed layouts.
#include "frame/packed.h"

#include <algorithm>
#include <cstring>

#include "frame/binary.h"
#include "frame/envelope.h"
#include "frame/forms.h"

namespace velmora {

// Converts between JSON and layouts whose parts follow one another without gaps, some with a
// length held in an earlier Number. Variant and VariantOf choose the list of parts, and
// PackedCursor walks it, giving each part's offset, length and value. WritePacked runs the cursor
// over the call's bytes and adds one key per part. ReadPacked first collects values and copy
// lengths from the document, then runs the cursor twice over them: once to measure the block, once
// to fill it. A Number must stand before the parts that take their length from it.
PackedList Variant(const PackedLayout& layout, uint32_t value) {
    // A value past the end picks the last variant: with three variants, 2 and 7 both give index 2.
    // The layout needs at least one variant, or the subtraction would wrap.
    return layout.variants[std::min<size_t>(value, layout.variants.size() - 1)];
}

PackedList VariantOf(const PackedLayout& layout, ByteView bytes) {
    if (layout.select < 0) return layout.variants[0];
    const PackedList head = layout.variants[0];
    const PackedPart& p = head[size_t(layout.select)];
    // The selector is found through variant 0, before the real variant is known. If the bytes are
    // too short to hold it, it loads as 0 and variant 0 is used.
    return Variant(layout, bytes.Load(size_t(PackedOffset(head, p.key)), p.width));
}

bool PackedCursor::Next(PackedStep& step) {
    if (next_ == parts_.size()) return false;
    const size_t i = next_++;
    const PackedPart& p = parts_[i];
    // With given values there are no bytes to run out of, so the bound is just what keeps at_ from
    // overflowing. Otherwise the inner min matters, because a Number advances by its full width
    // even past the end: with 10 bytes and a 4-byte Number at 8, at_ becomes 12 and left is 0, not
    // a wrapped difference.
    const size_t left = given_ ? SIZE_MAX - at_ : bytes_.size - std::min(at_, bytes_.size);
    step = PackedStep{&p, i, at_, 0, 0, 0};
    const size_t asked = p.lengthFrom >= 0 ? values_[p.lengthFrom] : 0;
    // For other parts the value is the length or count asked for, before any clipping; WritePacked
    // tests it for zero.
    if (p.piece != Piece::Number) step.value = static_cast<uint32_t>(asked);
    switch (p.piece) {
        case Piece::Number:
            // Kept in values_ so that later parts can find it through lengthFrom.
            step.value = values_[i] = given_ ? given_[i] : bytes_.Load(at_, p.width);
            step.length = p.width;
            break;
        // Without given lengths a text takes all the remaining bytes, so a part after it would
        // find none left.
        case Piece::Text: step.length = lengths_ ? lengths_[i] : left; break;
        case Piece::Base64:
        case Piece::Base64Always:
        case Piece::Url: step.length = lengths_ ? lengths_[i] : std::min(asked, left); break;
        case Piece::Records:
            // The count is capped, but the space is that of the full limit: with a limit of 4 and
            // 6-byte elements, 2 asked gives count 2 and length 24, and 9 asked gives count 4 and
            // the same length.
            step.count = std::min<size_t>(asked, p.limit);
            step.length = std::min(size_t{p.limit} * p.element->size, left);
            break;
    }
    at_ += step.length;
    return true;
}

size_t PackedCursor::Finish() {
    for (PackedStep step; Next(step);) {}
    return at_;
}

// Fields are read where they lie wholly within the bytes, 0 otherwise; a
// variable part holds what the bytes carry of its length, never more.
int32_t WritePacked(const Codec& codec, const WriteCall& call) {
    const PackedLayout& layout = *codec.packed;
    // Done before Begin, so the outputs are cleared even when Begin fails. Such a layout needs
    // both pointers to be non-null.
    if (layout.clearsOutputs) {
        *call.outText = nullptr;
        *call.outLen = 0;
    }
    Document doc;
    if (int32_t status = doc.Begin(call)) return status;
    const ByteView bytes = call.params;
    const PackedList parts = VariantOf(layout, bytes);
    cJSON* member = cJSON_CreateObject();
    if (!AddItem(doc.param, codec.member, member)) return doc.Fail(call);
    PackedCursor cursor(parts, bytes);
    for (PackedStep step; cursor.Next(step);) {
        const PackedPart& p = *step.part;
        const uint8_t* at = bytes.From(step.offset).data;
        bool added = true;
        switch (p.piece) {
            case Piece::Number: added = AddNumber(member, p.key, step.value); break;
            // The text ends at its first NUL or with the bytes.
            case Piece::Text: added = AddText(member, p.key, at, step.length); break;
            case Piece::Base64:
            case Piece::Base64Always:
                // A size of zero leaves out a Base64 key but not a Base64Always key. The size is
                // the one asked for, so a part whose bytes are cut off entirely still gets its
                // key.
                if (step.value == 0 && p.piece == Piece::Base64) break;
                added = AddItem(member, p.key, CreateBase64(at, step.length));
                break;
            case Piece::Url:
                // The text ends at its first NUL or after its length.
                if (step.value == 0) break;
                added = AddText(member, p.key, at, step.length);
                break;
            case Piece::Records:
                added = WriteRecords(member, p.key, *p.element, bytes.From(step.offset), step.count);
                break;
        }
        // A part left out on purpose keeps added true; a failed one ends the whole document.
        if (!added) return doc.Fail(call);
    }
    return doc.Finish(call);
}

namespace {

// What the document gives for one part, and how many bytes of it the block
// takes: never more than the document carries, whatever its size field says.
struct Source {
    // Points into the document's own string and is not owned here; it stays null for Numbers,
    // Records and items that are not strings.
    const char* text = nullptr;
    // Characters in the document, still encoded for a Base64 part, whereas copy counts bytes in
    // the block.
    size_t length = 0;
    size_t copy = 0;
};

bool IsBase64(Piece piece) { return piece == Piece::Base64 || piece == Piece::Base64Always; }

}  // namespace

int32_t ReadPacked(const Codec& codec, const ReadCall& call) {
    const PackedLayout& layout = *codec.packed;
    const cJSON* member = Member(call.parameter, codec.member);
    if (!member) return HeaderAlone(codec, call, codec.member);
    PackedList parts = layout.variants[0];
    const cJSON* found[kMaxParts];
    FindMembers(parts, member, found);
    if (layout.select >= 0) {
        // The selecting Number stands at the same place in every variant.
        const PackedPart& p = parts[size_t(layout.select)];
        // The choice uses the number as the block will store it at this width, not the raw JSON
        // value.
        parts = Variant(layout, StoredNumber(NumberKind(p.width), found[layout.select]));
        // The found slots are indexed by part, so another variant needs a new search; the same
        // variant keeps the first one.
        if (parts.data() != layout.variants[0].data()) FindMembers(parts, member, found);
    }
    const size_t n = parts.size();
    Lenient* note = NoteOf(call);
    if (note && KindOf(member) != cJSON_Object) Note(note, Leniency::Shape, member, codec.member, cJSON_Object);
    for (size_t i = 0; i < n; ++i) {
        // Checked after the variant is settled, since each variant has its own required parts.
        if (parts[i].required && !found[i]) return HeaderAlone(codec, call, parts[i].key, codec.member);
    }

    uint32_t value[kMaxParts] = {};
    Source source[kMaxParts] = {};
    size_t missingData = n;  // a Base64 part that is not a string, or n
    for (size_t i = 0; i < n; ++i) {
        const PackedPart& p = parts[i];
        const cJSON* item = found[i];
        Source& s = source[i];
        if (p.piece == Piece::Number) {
            value[i] = StoredNumber(NumberKind(p.width), item);
            if (note && item) NoteNumber(note, NumberKind(p.width), item, p.key);
            continue;
        }
        if (p.piece == Piece::Records) {
            if (note && item) NoteArray(note, item, p.key);
            continue;
        }
        if (const char* text = TextOf(item)) {
            s.text = text;
            s.length = strlen(s.text);
            const size_t available = IsBase64(p.piece) ? DecodedLength(s.text, s.length) : s.length;
            // Uses a value set earlier in this same loop, and needs a valid lengthFrom for each
            // text or data part. For "AAECAw==", which decodes to 4 bytes, a size of 3 copies 3
            // and a size of 10 copies 4.
            s.copy = std::min<size_t>(value[p.lengthFrom], available);
            if (note && s.copy < available) Note(note, Leniency::Cut, item, p.key);
        } else {
            if (note && item) Note(note, Leniency::Kind, item, p.key, cJSON_String);
            // If several data parts lack a string, the last one is reported.
            if (IsBase64(p.piece)) missingData = i;
        }
    }
    if (layout.needsData && missingData < n) {
        if (found[missingData]) {
            Because(call, Cause::NotAString, "not a string", parts[missingData].key, codec.member);
        } else {
            Because(call, Cause::Absent, kAbsent, parts[missingData].key, codec.member);
        }
        // HeaderAlone would record an absent member, so the cause is set above and the header is
        // delivered directly.
        return ReadHeaderOnly(codec, call);
    }

    // The block holds exactly the parts: the data parts what the document
    // carries of them.
    size_t copies[kMaxParts] = {};
    for (size_t i = 0; i < n; ++i) copies[i] = source[i].copy;
    // Measuring and filling must use the same parts, values and copies, since the offsets of the
    // second walk have to fit the size found by the first.
    const size_t size = kHeaderSize + PackedCursor(parts, value, copies).Finish();
    uint8_t* block = NewBlock(call, size);
    if (!block) return StatusNoMemory;

    uint8_t* const first = block + kHeaderSize;
    PackedCursor fill(parts, value, copies);
    for (PackedStep step; fill.Next(step);) {
        const PackedPart& p = *step.part;
        const Source& s = source[step.index];
        uint8_t* at = first + step.offset;
        switch (p.piece) {
            // The size is stored as the document gave it, even when fewer bytes follow.
            case Piece::Number: Store(at, step.value, p.width); break;
            case Piece::Text:
            // The part takes exactly s.copy bytes; no room is counted for a closing NUL.
            case Piece::Url: (void)AppendBytes(at, s.text, s.copy, block + size); break;
            case Piece::Base64:
            case Piece::Base64Always:
                // Decoded straight into the block: no buffer of its own.
                DecodeBase64(s.text, s.length, at, s.copy);
                break;
            case Piece::Records: ReadRecords(found[step.index], *p.element, at, step.count, note); break;
        }
    }
    return Deliver(call, block, size);
}

}  // namespace velmora
