// The one writer and the one reader of the byte-packed layouts.
#include "frame/packed.h"

#include <algorithm>
#include <cstring>

#include "frame/binary.h"

namespace velmora {

namespace {

PackedList Variant(const PackedLayout& layout, uint32_t value) {
    return layout.variants[std::min<size_t>(value, layout.variants.size() - 1)];
}

// The variant named by the selecting field of the caller's bytes.
PackedList VariantOf(const PackedLayout& layout, ByteView bytes) {
    if (layout.select < 0) return layout.variants[0];
    const PackedList head = layout.variants[0];
    const Packed& p = head[size_t(layout.select)];
    return Variant(layout, bytes.Load(size_t(PackedOffset(head, p.key)), p.width));
}

// A Number taken from the document, in its width: uint32 through the
// unsigned view, narrower fields as the low bits of the integer view.
uint32_t NumberOf(const cJSON* item, uint8_t width) {
    if (width == 4) return U32View(item);
    return static_cast<uint32_t>(IntView(item)) & ((1u << (8 * width)) - 1);
}

}  // namespace

// Fields are read where they lie wholly within the bytes, 0 otherwise; a
// variable part holds what the bytes carry of its length, never more.
int32_t WritePacked(const Codec& codec, const WriteCall& call) {
    const PackedLayout& layout = *codec.packed;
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
    uint32_t value[kMaxParts] = {};
    size_t at = 0;
    for (size_t i = 0; i < parts.size(); ++i) {
        const Packed& p = parts[i];
        const ByteView rest = bytes.From(at);
        const size_t length = p.lengthFrom >= 0 ? value[p.lengthFrom] : 0;
        bool added = true;
        switch (p.piece) {
            case Piece::Number:
                value[i] = bytes.Load(at, p.width);
                added = AddNumber(member, p.key, value[i]);
                at += p.width;
                break;
            case Piece::Text:
                added = AddText(member, p.key, rest.data, rest.size);
                break;
            case Piece::Base64:
            case Piece::Base64Always: {
                if (length == 0 && p.piece == Piece::Base64) break;
                added = AddItem(member, p.key, CreateBase64(rest.data, std::min(length, rest.size)));
                at += length;
                break;
            }
            case Piece::Url:
                // The text ends at its first NUL or after `length` bytes.
                if (length == 0) break;
                added = AddText(member, p.key, rest.data, std::min(length, rest.size));
                at += length;
                break;
            case Piece::Records: {
                const size_t n = std::min<size_t>(length, p.limit);
                added = WriteRecords(member, p.key, *p.element, rest, n);
                at += n * p.element->size;
                break;
            }
        }
        if (!added) return doc.Fail(call);
    }
    return doc.Finish(call);
}

namespace {

// What the document gives for one part, and how many bytes of it the block
// takes: never more than the document carries, whatever its size field says.
struct Source {
    const char* text = nullptr;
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
        const Packed& p = parts[size_t(layout.select)];
        parts = Variant(layout, NumberOf(found[layout.select], p.width));
        if (parts.data() != layout.variants[0].data()) FindMembers(parts, member, found);
    }
    const size_t n = parts.size();
    for (size_t i = 0; i < n; ++i) {
        if (parts[i].required && !found[i]) return HeaderAlone(codec, call, parts[i].key, codec.member);
    }

    uint32_t value[kMaxParts] = {};
    Source source[kMaxParts] = {};
    size_t missingData = n;  // a Base64 part that is not a string, or n
    for (size_t i = 0; i < n; ++i) {
        const Packed& p = parts[i];
        const cJSON* item = found[i];
        Source& s = source[i];
        if (p.piece == Piece::Number) {
            value[i] = NumberOf(item, p.width);
            continue;
        }
        if (p.piece == Piece::Records) continue;
        if (KindOf(item) == cJSON_String) {
            s.text = item->valuestring;
            s.length = strlen(s.text);
            const size_t available = IsBase64(p.piece) ? DecodedLength(s.text, s.length) : s.length;
            s.copy = std::min<size_t>(value[p.lengthFrom], available);
        } else if (IsBase64(p.piece)) {
            missingData = i;
        }
    }
    if (layout.needsData && missingData < n) {
        Because(call, found[missingData] ? "not a string" : kAbsent, parts[missingData].key, codec.member);
        return ReadHeaderOnly(codec, call);
    }

    size_t size = kHeaderSize;
    for (size_t i = 0; i < n; ++i) {
        const Packed& p = parts[i];
        size += p.piece == Piece::Number ? p.width
                : p.piece == Piece::Records ? size_t{p.limit} * p.element->size
                                          : source[i].copy;
    }
    uint8_t* block = NewBlock(call, size);
    if (!block) return StatusNoMemory;

    // The block holds exactly the parts, so every one fits where it goes.
    uint8_t* cursor = block + kHeaderSize;
    const uint8_t* end = block + size;
    for (size_t i = 0; i < n; ++i) {
        const Packed& p = parts[i];
        const Source& s = source[i];
        switch (p.piece) {
            case Piece::Number:
                Store(cursor, value[i], p.width);
                cursor += p.width;
                break;
            case Piece::Text:
            case Piece::Url: cursor = AppendBytes(cursor, s.text, s.copy, end); break;
            case Piece::Base64:
            case Piece::Base64Always:
                // Decoded straight into the block: no buffer of its own.
                DecodeBase64(s.text, s.length, cursor, s.copy);
                cursor += s.copy;
                break;
            case Piece::Records:
                ReadRecords(found[i], *p.element, cursor, std::min<size_t>(value[p.lengthFrom], p.limit));
                cursor += size_t{p.limit} * p.element->size;
                break;
        }
    }
    return Deliver(call, block, size_t(cursor - block));
}

}  // namespace velmora
