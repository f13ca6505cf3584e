// The record engine: numbers and texts between fields and JSON values, the
// walk over a table of fields, and arrays of records.
#include "frame/record.h"

#include <algorithm>
#include <cstring>

#include "frame/creators.h"
#include "frame/items.h"

namespace velmora {

namespace {

// The bytes of the well-formed UTF-8 character at `s` (at most `n` bytes
// looked at), or 0 when none starts there: no overlong form, no surrogate,
// nothing beyond U+10FFFF.
size_t Utf8Char(const unsigned char* s, size_t n) {
    const unsigned char c = s[0];
    if (c < 0x80) return 1;
    size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (c >= 0xC2 && c <= 0xDF) {
        length = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        length = 3;
        if (c == 0xE0) low = 0xA0;
        if (c == 0xED) high = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        length = 4;
        if (c == 0xF0) low = 0x90;
        if (c == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (n < length || s[1] < low || s[1] > high) return 0;
    for (size_t i = 2; i < length; ++i) {
        if ((s[i] & 0xC0) != 0x80) return 0;
    }
    return length;
}

// Where a text of `length` bytes cut after `cut` bytes ends: at `cut`, or
// at the start of a character the cut would split when the text is UTF-8
// up to and including that character. Other texts are cut where they are.
size_t CharBoundary(const char* text, size_t length, size_t cut) {
    const unsigned char* s = reinterpret_cast<const unsigned char*>(text);
    size_t at = 0;
    while (at < cut) {
        const size_t n = Utf8Char(s + at, length - at);
        if (n == 0) return cut;
        if (at + n > cut) return at;
        at += n;
    }
    return cut;
}

}  // namespace

void CopyTextField(const char* source, char* field, size_t width) {
    if (!source || !field || width == 0) return;
    const size_t length = strlen(source);
    if (length >= width) {
        // Cut short of the field's NUL, never inside a UTF-8 character, and
        // zero-filled after the cut as the block is.
        const size_t kept = CharBoundary(source, length, width - 1);
        memcpy(field, source, kept);
        memset(field + kept, 0, width - kept);
    } else if (length == 0) {
        memset(field, 0, width);
    } else {
        memcpy(field, source, length + 1);
    }
}

size_t CountItems(const cJSON* item) {
    // cJSON links the first element back to the last, so the walk goes from
    // both ends at once: on a tree of megabytes each step is a miss, and two
    // chains of them overlap (the end the parser wrote last is in the cache
    // still). A cJSON that does not link back is walked from the front.
    const cJSON* front = item ? item->child : nullptr;
    const cJSON* back = front ? front->prev : nullptr;
    size_t n = 0;
    // (Every other element links back to the one before it in every cJSON.)
    if (back) {
        for (;; front = front->next, back = back->prev, n += 2) {
            if (front == back) return n + 1;
            if (front->next == back) return n + 2;
        }
    }
    const cJSON* element = nullptr;
    cJSON_ArrayForEach(element, item)++ n;
    return n;
}

// --- Record tables ----------------------------------------------------------

NumberReading ReadNumber(Kind kind, const cJSON* item) {
    bool replaced = false;
    if (KindOf(item) == cJSON_Number) {
        const double v = NumberOf(item);
        switch (kind) {
            case Kind::U32: replaced = !InU32Range(v); break;
            case Kind::U32Array: replaced = !InWideRange(v); break;
            case Kind::U8:
            case Kind::U16:
            case Kind::I32:
            case Kind::I32Array:
            case Kind::Bytes:
            case Kind::Text: replaced = !InIntRange(v); break;  // the integer view
        }
    }
    return {StoredNumber(kind, item), replaced};
}

namespace {

// Entry `k` of an array field as the number it prints (`width`, the
// field's EntryWidth, is the caller's, which holds it through the loop).
int64_t Entry(const Field& f, uint32_t width, ByteView record, uint32_t k) {
    const size_t at = f.offset + width * size_t{k};
    return f.kind == Kind::I32Array ? int64_t{record.I32(at)} : int64_t{record.Load(at, width)};
}

}  // namespace

bool AddNumberArray(cJSON* object, const Field& f, ByteView record, uint32_t count) {
    cJSON* array = cJSON_CreateArray();
    if (!AddItem(object, f.key, array)) return false;
    const uint32_t width = EntryWidth(f.kind);
    for (uint32_t k = 0; k < count; ++k) {
        if (!Append(array, CreateInteger(Entry(f, width, record, k)))) return false;  // the tree holds the array
    }
    return true;
}

void Note(Lenient* note, Leniency what, const cJSON* item, const char* key, int wanted) {
    if (!note) return;
    if (note->count++ == 0) {
        note->what = what;
        note->given = KindOf(item);
        note->wanted = wanted;
        CopyTextField(key, note->key, sizeof note->key);  // no key leaves it empty
    }
}

void NoteNumber(Lenient* note, Kind kind, const cJSON* item, const char* key) {
    if (KindOf(item) != cJSON_Number) return Note(note, Leniency::Kind, item, key, cJSON_Number);
    // What the field keeps, as the number it stands for: a view's
    // replacement never equals the number it replaced.
    const uint32_t bits = StoredNumber(kind, item);
    const bool isSigned = kind == Kind::I32 || kind == Kind::I32Array;
    const double kept = isSigned ? double(int32_t(bits)) : double(bits);
    if (kept != NumberOf(item)) Note(note, Leniency::Narrowed, item, key);
}

void NoteArray(Lenient* note, const cJSON* item, const char* key) {
    if (KindOf(item) == cJSON_Array) return;
    Note(note, KindOf(item) == cJSON_Object ? Leniency::Shape : Leniency::Kind, item, key, cJSON_Array);
}

namespace {

// What reading `v` into the field did, when it did more than copy it. Kept
// out of the reader's loop, which the exported calls run without a note.
[[gnu::noinline]] void NoteField(const Field& f, const cJSON* v, Lenient* note) {
    switch (f.kind) {
        case Kind::Text:
            if (const char* text = TextOf(v)) {
                if (strlen(text) >= f.count) Note(note, Leniency::Cut, v, f.key);
                return;
            }
            return Note(note, Leniency::Kind, v, f.key, cJSON_String);
        case Kind::I32Array:
        case Kind::U32Array:
        case Kind::Bytes: return NoteArray(note, v, f.key);  // its entries: as ReadNumberArray reads them
        case Kind::U8:
        case Kind::U16:
        case Kind::I32:
        case Kind::U32: return NoteNumber(note, f.kind, v, f.key);
    }
}

}  // namespace

size_t ReadNumberArray(const cJSON* list, const Field& f, uint8_t* record, size_t limit, Lenient* note) {
    const uint32_t width = EntryWidth(f.kind);
    limit = std::min<size_t>(limit, f.count);
    size_t k = 0;
    const cJSON* item = nullptr;
    cJSON_ArrayForEach(item, list) {
        if (k < limit) {
            Store(record + f.offset + width * k, StoredNumber(f.kind, item), width);
            if (note) [[unlikely]]
                NoteNumber(note, f.kind, item, f.key);
        }
        ++k;
    }
    if (note && k > f.count) Note(note, Leniency::Beyond, list, f.key);
    return k;
}

namespace {

// The writer's walk over a table of fields, into a sink: the items of a
// tree (ItemSink) or the text cJSON prints for those items (TextSink).
template <class Sink>
bool WalkFields(std::span<const Field> fields, Sink& sink, ByteView record) {
    for (const Field& f : fields) {
        if (f.readOnly) continue;
        bool added = false;
        switch (f.kind) {
            case Kind::U8: added = sink.Number(f.key, record.U8(f.offset)); break;
            case Kind::U16: added = sink.Number(f.key, record.U16(f.offset)); break;
            case Kind::U32: added = sink.Number(f.key, record.U32(f.offset)); break;
            case Kind::I32: added = sink.Number(f.key, record.I32(f.offset)); break;
            case Kind::Text:
                // A text field cut short by the byte count reads as empty.
                added = sink.Text(f.key, record.Holds(f.offset, f.count) ? record.data + f.offset : nullptr, f.count);
                break;
            case Kind::I32Array:
            case Kind::U32Array:
            case Kind::Bytes: added = sink.Numbers(f, record); break;
        }
        if (!added) return false;
    }
    return true;
}

struct ItemSink {
    cJSON* object;
    bool Number(const char* key, int64_t value) const { return AddNumber(object, key, value); }
    bool Text(const char* key, const uint8_t* field, size_t width) const { return AddText(object, key, field, width); }
    bool Numbers(const Field& f, ByteView record) const { return AddNumberArray(object, f, record, f.count); }
};

// The characters cJSON prints for the members the ItemSink would add, at
// `out` when given, and their count in `size`. Every number a record holds
// is a protocol integer, printed as its digits (as CreateInteger's items
// print); a text is printed as cJSON prints a string.
struct TextSink {
    char* out;
    size_t size = 0;
    bool first = true;

    explicit TextSink(char* at) : out(at) {}

    void Put(char c) {
        if (out) out[size] = c;
        ++size;
    }
    void Put(const char* chars, size_t n) {
        if (out && n) memcpy(out + size, chars, n);
        size += n;
    }
    void Key(const char* key) {
        if (!first) Put(',');
        first = false;
        Put('"');
        Put(key, strlen(key));
        Put("\":", 2);
    }
    void Digits(int64_t value) {
        char digits[kDecimalSize];
        Put(digits, FormatDecimal(value, digits));
    }
    // cJSON's escapes: a short one where JSON has it, \u00xx (lower-case
    // hex) for the other controls; every other byte as it stands.
    void Escaped(const char* chars, size_t length) {
        for (size_t i = 0; i < length; ++i) {
            const uint8_t c = static_cast<uint8_t>(chars[i]);
            switch (c) {
                case '"': Put("\\\"", 2); break;
                case '\\': Put("\\\\", 2); break;
                case '\b': Put("\\b", 2); break;
                case '\f': Put("\\f", 2); break;
                case '\n': Put("\\n", 2); break;
                case '\r': Put("\\r", 2); break;
                case '\t': Put("\\t", 2); break;
                default:
                    if (c < 0x20) {
                        const char code[] = {'\\', 'u', '0', '0', char('0' + (c >> 4)), "0123456789abcdef"[c & 15]};
                        Put(code, sizeof code);
                    } else {
                        Put(char(c));
                    }
            }
        }
    }

    bool Number(const char* key, int64_t value) {
        Key(key);
        Digits(value);
        return true;
    }
    bool Text(const char* key, const uint8_t* field, size_t width) {
        Key(key);
        const char* chars = reinterpret_cast<const char*>(field);
        const size_t length = field ? strnlen(chars, width) : 0;
        Put('"');
        if (PrintsAsIs(chars, length)) {
            Put(chars, length);
        } else {
            Escaped(chars, length);
        }
        Put('"');
        return true;
    }
    bool Numbers(const Field& f, ByteView record) {
        Key(f.key);
        Put('[');
        const uint32_t width = EntryWidth(f.kind);
        for (uint32_t k = 0; k < f.count; ++k) {
            if (k) Put(',');
            Digits(Entry(f, width, record, k));
        }
        Put(']');
        return true;
    }
};

}  // namespace

bool WriteFields(std::span<const Field> fields, cJSON* object, ByteView record) {
    ItemSink sink{object};
    return WalkFields(fields, sink, record);
}

size_t FieldsText(const Record& record, ByteView bytes, char* out) {
    TextSink sink{out};
    (void)WalkFields(record.fields, sink, bytes);
    return sink.size;
}

size_t RecordsText(const Record& record, ByteView bytes, size_t count, char* out, size_t limit) {
    TextSink sink{out};
    for (size_t i = 0; i < count && sink.size <= limit; ++i) {
        if (i) sink.Put(',');
        sink.Put('{');
        sink.first = true;
        (void)WalkFields(record.fields, sink, bytes.From(i * record.size).Take(record.size));
        sink.Put('}');
    }
    return sink.size;
}

void ReadFound(std::span<const Field> fields, const cJSON* const* found, uint8_t* record, Lenient* note) {
    for (size_t i = 0; i < fields.size(); ++i) {
        const Field& f = fields[i];
        const cJSON* v = found[i];
        if (!v) continue;
        uint8_t* at = record + f.offset;
        switch (f.kind) {
            case Kind::U8: Store(at, StoredNumber(Kind::U8, v), 1); break;
            case Kind::U16: Store(at, StoredNumber(Kind::U16, v), 2); break;
            case Kind::I32: Store(at, StoredNumber(Kind::I32, v), 4); break;
            case Kind::U32: Store(at, StoredNumber(Kind::U32, v), 4); break;
            case Kind::Text: CopyTextField(TextOf(v), reinterpret_cast<char*>(at), f.count); break;
            case Kind::I32Array:
            case Kind::U32Array:
            case Kind::Bytes: ReadNumberArray(v, f, record, f.count, f.readOnly ? nullptr : note); break;
        }
        // A copy narrows by design; its field of origin keeps the value.
        if (note && !f.readOnly) [[unlikely]]
            NoteField(f, v, note);
    }
}

void ReadFields(std::span<const Field> fields, const cJSON* object, uint8_t* record, Lenient* note) {
    const cJSON* found[kMaxFields];
    for (size_t at = 0; at < fields.size(); at += kMaxFields) {
        const std::span<const Field> part = fields.subspan(at, std::min(kMaxFields, fields.size() - at));
        FindMembers(part, object, found);
        ReadFound(part, found, record, note);
    }
}

bool WriteRecord(const Record& record, cJSON* object, ByteView bytes) {
    return record.write ? record.write(record, object, bytes) : WriteFields(record.fields, object, bytes);
}

void ReadRecord(const Record& record, const cJSON* object, uint8_t* out, Lenient* note) {
    if (record.read) {
        record.read(record, object, out, note);
    } else {
        ReadFields(record.fields, object, out, note);
    }
}

bool WriteRecords(cJSON* object, const char* key, const Record& record, ByteView bytes, size_t count) {
    cJSON* array = cJSON_CreateArray();
    if (!AddItem(object, key, array)) return false;
    for (size_t i = 0; i < count; ++i) {
        cJSON* element = cJSON_CreateObject();
        // On failure the caller releases the tree, array included.
        if (!Append(array, element)) return false;
        // Each record sees its own bytes only, never its neighbour's.
        if (!WriteRecord(record, element, bytes.From(i * record.size).Take(record.size))) return false;
    }
    return true;
}

size_t ReadRecords(const cJSON* list, const Record& record, uint8_t* out, size_t count, Lenient* note) {
    size_t i = 0;
    const cJSON* element = nullptr;
    cJSON_ArrayForEach(element, list) {
        if (i == count) {
            Note(note, Leniency::Beyond, list, list->string);
            break;
        }
        // The entries of a list that is no array were noted with the list.
        if (note && KindOf(element) != cJSON_Object && KindOf(list) == cJSON_Array) {
            Note(note, Leniency::Kind, element, list->string, cJSON_Object);
        }
        ReadRecord(record, element, out + i++ * record.size, note);
    }
    return i;
}

}  // namespace velmora
