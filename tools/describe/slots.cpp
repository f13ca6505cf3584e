// The layout of a decoded block: every field with its path, offset and width,
// walked through the engine's own cursor and views, and its value as text.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>

#include "describe.h"

namespace velmora::describe {

namespace {

struct Walker {
    ByteView block;
    SlotVisitor& visitor;
    SlotRef at;  // where the walk stands: header, object, entries, index

    void Add(const char* key, size_t offset, uint32_t width, Kind kind, uint32_t count, bool data = false,
             bool copy = false, bool secret = false) {
        if (!block.Holds(offset, width)) return;
        SlotRef s = at;
        s.key = key;
        s.secret = secret;
        s.offset = uint32_t(offset);
        s.width = width;
        s.kind = kind;
        s.count = count;
        s.data = data;
        s.copy = copy;
        visitor.Visit(s);
    }
    void Fields(const Record& record, size_t base) {
        at.record = uint32_t(base);
        for (const Field& f : record.fields)
            Add(f.key, base + f.offset, f.Width(), f.kind, f.count, false, f.readOnly, f.secret);
    }
    void Entries(const Record& element, size_t base, size_t n, const char* key) {
        const SlotRef outer = at;
        at.entries = key;
        for (size_t i = 0; i < n && block.Holds(base + i * element.size, element.size); ++i) {
            at.index = uint32_t(i);
            Fields(element, base + i * element.size);
        }
        at = outer;
    }
    void WithList(const Codec& codec, size_t base) {
        Fields(*codec.record, base);
        if (!codec.list || !block.Holds(base, codec.record->size)) return;
        const List& list = *codec.list;
        if (list.count != Count::Given) Add(list.countName, base + list.countAt, 2, Kind::U16, 1);
        Entries(*list.element, base + list.at, Listed(list, block.From(base)), list.key);
    }
    // The parts as the engine's cursor finds them in the block.
    void Parts(const PackedLayout& layout, size_t base) {
        at.record = uint32_t(base);
        const ByteView bytes = block.From(base);
        PackedCursor cursor(VariantOf(layout, bytes), bytes);
        for (PackedStep step; cursor.Next(step);) {
            const velmora::PackedPart& p = *step.part;
            const size_t offset = base + step.offset;
            switch (p.piece) {
                case Piece::Number: Add(p.key, offset, p.width, NumberKind(p.width), 1); break;
                case Piece::Text:
                case Piece::Url:
                case Piece::Base64:
                case Piece::Base64Always: {
                    const uint32_t n = uint32_t(step.length);
                    const bool text = p.piece == Piece::Text || p.piece == Piece::Url;
                    if (n) Add(p.key, offset, n, text ? Kind::Text : Kind::Bytes, n, true);
                    break;
                }
                case Piece::Records: Entries(*p.element, offset, step.count, p.key); break;
            }
        }
    }
};

}  // namespace

void VisitSlots(const Codec& codec, const uint8_t* block, size_t size, SlotVisitor& visitor) {
    Walker w{ByteView{block, size}, visitor, {}};
    w.at.header = true;
    w.Fields(kHeaderRecord, 0);
    w.at.header = false;
    const size_t base = kHeaderSize;
    if (size <= base) return;
    switch (codec.form) {
        case Form::Refused:
        case Form::HeaderOnly:
        case Form::EmptyParameter: break;
        case Form::Reserved:
            w.at.reserved = true;
            w.at.record = uint32_t(base);
            w.Add(nullptr, base, uint32_t(size - base), Kind::Bytes, uint32_t(size - base), true);
            break;
        case Form::Single:
        case Form::List: w.WithList(codec, base); break;
        case Form::Object:
            w.at.object = codec.member;
            w.WithList(codec, base);
            break;
        case Form::Array: {
            const uint32_t skip = codec.prefix ? codec.prefix->record.size : 0;
            if (codec.prefix) w.Fields(codec.prefix->record, base);
            w.Entries(*codec.record, base + skip, ArrayRecords(codec, size - base), codec.member);
            break;
        }
        case Form::Packed:
            w.at.object = codec.member;
            w.Parts(*codec.packed, base);
            break;
    }
}

bool SecretKey(const char* key) {
    if (!key) return false;
    for (const Field& f : kHeaderRecord.fields)
        if (f.secret && SameKey(f.key, key)) return true;
    return false;
}

// Gives paths such as "Header.Cmd" or "Parameter.Member.List[2].Key (copy)". The web page's engine
// searches for " (copy)" when it cuts the group from a path, so the two must agree on that suffix.
std::string SlotPath(const SlotRef& s) {
    if (s.reserved) return "(reserved)";
    std::string path = s.header ? "Header." : "Parameter.";
    if (s.object) path += std::string(s.object) + ".";
    if (s.entries) path += std::string(s.entries) + "[" + std::to_string(s.index) + "].";
    path += s.key;
    if (s.copy) path += " (copy)";
    return path;
}

std::vector<Slot> BlockSlots(const Codec& codec, const uint8_t* block, size_t size) {
    struct Collect final : SlotVisitor {
        std::vector<Slot> slots;
        void Visit(const SlotRef& s) override {
            slots.push_back({SlotPath(s), s.offset, s.width, s.kind, s.count, s.data});
        }
    } collect;
    VisitSlots(codec, block, size, collect);
    // A member of a local is not moved on return by itself; without std::move the vector would be
    // copied.
    return std::move(collect.slots);
}

void AppendQuoted(std::string& out, const char* s, size_t n) {
    out += '"';
    for (size_t i = 0; i < n; ++i) {
        // Where char is signed, bytes from 0x80 up would be negative and pass the test for control
        // characters; unsigned, they go out unchanged, which keeps UTF-8 text whole.
        const unsigned char c = static_cast<unsigned char>(s[i]);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    char esc[8];
                    snprintf(esc, sizeof esc, "\\u%04x", c);
                    out += esc;
                } else {
                    out += char(c);
                }
        }
    }
    out += '"';
}

namespace {

template <class T>
void AppendNumber(std::string& out, T value) {
    // The longest 32-bit value, -2147483648, takes 11 characters. to_chars writes no terminator,
    // so the returned pointer marks the end.
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

}  // namespace

void AppendSlot(std::string& out, Kind kind, uint32_t width, uint32_t count, bool data, const uint8_t* p) {
    const ByteView bytes{p, kind == Kind::Text || data ? width : EntryWidth(kind) * count};
    auto load = [&](size_t at, uint32_t n) { return bytes.Load(at, n); };
    if (data && kind == Kind::Bytes) {
        static const char kHex[] = "0123456789abcdef";
        for (uint32_t i = 0; i < width; ++i) {
            out += kHex[p[i] >> 4];
            out += kHex[p[i] & 15];
        }
        return;
    }
    switch (kind) {
        case Kind::U8:
        case Kind::U16:
        case Kind::U32: AppendNumber(out, load(0, width)); return;
        case Kind::I32: AppendNumber(out, int32_t(load(0, 4))); return;
        case Kind::Text: {
            const char* chars = reinterpret_cast<const char*>(p);
            AppendQuoted(out, chars, data ? width : strnlen(chars, width));
            return;
        }
        case Kind::I32Array:
        case Kind::U32Array:
        case Kind::Bytes: {
            // Written through a buffer of 64 entries: arrays of 256 entries are
            // common, and every append is a call and a copy.
            const uint32_t entry = EntryWidth(kind);
            char buffer[64 * 12];
            char* w = buffer;
            *w++ = '[';
            for (uint32_t k = 0; k < count; ++k) {
                if (w - buffer > int(sizeof buffer) - 13) {
                    out.append(buffer, size_t(w - buffer));
                    w = buffer;
                }
                if (k) *w++ = ',';
                const uint32_t v = load(size_t{k} * entry, entry);
                w = kind == Kind::I32Array ? std::to_chars(w, w + 12, int32_t(v)).ptr : std::to_chars(w, w + 12, v).ptr;
            }
            *w++ = ']';
            out.append(buffer, size_t(w - buffer));
            return;
        }
    }
}

// The slot's offset counts from the start of the block, so this must be the block the slot was
// taken from.
std::string FormatSlot(const Slot& s, const uint8_t* block) {
    std::string out;
    AppendSlot(out, s.kind, s.width, s.count, s.data, block + s.offset);
    return out;
}

}  // namespace velmora::describe
