// The items the writers create. cJSON prints a number through
// sprintf("%1.15g"), reads it back with sscanf and asks localeconv() for the
// decimal point, for every number: most of the cost of a record message, and
// localeconv() rewrites one struct shared by all threads. Numbers are
// therefore Raw items holding their digits, which the printer copies as they
// stand. Texts that JSON does not escape are Raw items holding the quoted
// text, copied by one memcpy instead of cJSON's escape pass over every
// character.
//
// Two builds of the creators print the same bytes. The fast path keeps a
// number's digits in its own item and hands the library's texts to their
// items; it is the only code that knows the layout of cJSON's item. The
// portable twin makes the same items through cJSON_CreateRaw and
// cJSON_CreateString, which copy.
#include "frame/items.h"

#include <cstring>

#include "frame/binary.h"
#include "frame/record.h"

namespace velmora {

size_t FormatDecimal(int64_t value, char* out) {
    char reversed[20];
    size_t n = 0;
    uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    do {
        reversed[n++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude);
    size_t k = 0;
    if (value < 0) out[k++] = '-';
    while (n) out[k++] = reversed[--n];
    out[k] = '\0';
    return k;
}

namespace {

// True when JSON escapes none of the bytes ('"', '\\' and controls below
// 0x20): cJSON prints such a text between quotes as it stands. Written as
// an OR over bytes without branches, which the compiler vectorizes.
bool PrintsAsIs(const char* chars, size_t length) {
    uint8_t escapes = 0;
    for (size_t i = 0; i < length; ++i) {
        const uint8_t c = static_cast<uint8_t>(chars[i]);
        escapes |= static_cast<uint8_t>((c < 0x20) | (c == '"') | (c == '\\'));
    }
    return escapes == 0;
}

// The protocol's integers; numbers beyond them go through cJSON's printer.
bool Protocol(int64_t value) { return value >= INT32_MIN && value <= int64_t{UINT32_MAX}; }

// The bytes of a text item: the quoted text when it prints as it stands
// (`raw`, length + 3 bytes), the text alone otherwise (length + 1), and a NUL.
size_t TextSize(size_t length, bool raw) { return length + (raw ? 3 : 1); }
void FillText(char* text, const char* chars, size_t length, bool raw) {
    char* at = text;
    if (raw) *at++ = '"';
    if (length) memcpy(at, chars, length);
    at += length;
    if (raw) *at++ = '"';
    *at = '\0';
}

// The quoted Base64 text of `length` bytes and a NUL, EncodedLength + 3
// bytes: Base64 has no character that JSON escapes.
void FillBase64(char* text, const uint8_t* data, size_t length) {
    const size_t chars = EncodedLength(length);
    text[0] = '"';
    EncodeBase64(data, length, text + 1);
    text[chars + 1] = '"';
    text[chars + 2] = '\0';
}

}  // namespace

#if VELMORA_FAST_ITEMS

// --- Fast path: the cJSON 1.7 item ---------------------------------------------
//
// A text the library writes itself (Base64, a copied field) is handed to the
// item rather than copied once more by cJSON_CreateString or cJSON_CreateRaw:
// the item is made by cJSON_CreateNull and given the text as its valuestring
// and the type it prints as. cJSON 1.7 prints a Raw item's valuestring as it
// stands, escapes a String item's valuestring, and frees the valuestring with
// the item unless the item is a reference (tests pin both against the
// installed cJSON). That is the behaviour of the version checked here, with
// the layout of its struct. Measured against copying with cJSON_CreateRaw and
// cJSON_CreateString, copying costs about 1.05 times as much for 4 KiB of
// Base64 and 1.13 times for 4 KiB of text.
namespace {
struct Item17 {
    cJSON *next, *prev, *child;
    int type;
    char* valuestring;
    int valueint;
    double valuedouble;
    char* string;
};
}  // namespace
static_assert(sizeof(cJSON) == sizeof(Item17) && offsetof(cJSON, type) == offsetof(Item17, type) &&
                  offsetof(cJSON, valuestring) == offsetof(Item17, valuestring) &&
                  offsetof(cJSON, valueint) == offsetof(Item17, valueint) &&
                  offsetof(cJSON, valuedouble) == offsetof(Item17, valuedouble) &&
                  offsetof(cJSON, string) == offsetof(Item17, string) && cJSON_NULL == 4 && cJSON_String == 16 &&
                  cJSON_Raw == 128 && cJSON_IsReference == 256,
              "the cJSON item differs from the 1.7 layout");

namespace {

// An item of `type` (cJSON_Raw or cJSON_String) that owns `text`, from
// cJSON_malloc; null, with the text released, when it cannot be created.
cJSON* Adopt(char* text, int type) {
    cJSON* item = text ? cJSON_CreateNull() : nullptr;
    if (!item) {
        cJSON_free(text);
        return nullptr;
    }
    item->type = type;
    item->valuestring = text;
    return item;
}

}  // namespace

// A Raw item does not use its number members: the digits are kept there, and
// the item is a reference, so that cJSON_Delete frees the item alone. A
// number costs one allocation, as in cJSON, and the printer reads its digits
// from the item it is printing. Measured against cJSON_CreateRaw (a second
// allocation for the digits), record messages are a fifth to two fifths
// cheaper to write.
constexpr size_t kInlineDigits = offsetof(cJSON, valuedouble) + sizeof(double) - offsetof(cJSON, valueint);
static_assert(offsetof(cJSON, valueint) < offsetof(cJSON, valuedouble) && kInlineDigits >= 12,
              "the digits of -2147483648 to 4294967295 and a NUL fit in the number members");

cJSON* CreateInteger(int64_t value) {
    if (!Protocol(value)) return cJSON_CreateNumber(static_cast<double>(value));
    cJSON* item = cJSON_CreateNull();
    if (!item) return nullptr;
    char* digits = reinterpret_cast<char*>(item) + offsetof(cJSON, valueint);
    FormatDecimal(value, digits);
    item->valuestring = digits;
    item->type = cJSON_Raw | cJSON_IsReference;
    return item;
}

cJSON* CreateText(const char* chars, size_t length) {
    const bool raw = PrintsAsIs(chars, length);
    char* text = static_cast<char*>(cJSON_malloc(TextSize(length, raw)));
    if (!text) return nullptr;
    FillText(text, chars, length, raw);
    return Adopt(text, raw ? cJSON_Raw : cJSON_String);
}

cJSON* CreateBase64(const uint8_t* data, size_t length) {
    char* text = static_cast<char*>(cJSON_malloc(EncodedLength(length) + 3));
    if (!text) return nullptr;
    FillBase64(text, data, length);
    return Adopt(text, cJSON_Raw);
}

#else  // the portable twin

// --- Portable twin: cJSON's public API -------------------------------------------

// The item `create` (cJSON_CreateRaw or cJSON_CreateString) makes from a text
// of `size` bytes (its NUL included) that `fill` writes; short texts are
// built on the stack, since `create` copies them.
namespace {

template <class Fill>
cJSON* CreateCopied(cJSON* (*create)(const char*), size_t size, Fill fill) {
    char local[256];
    char* text = size <= sizeof local ? local : static_cast<char*>(cJSON_malloc(size));
    if (!text) return nullptr;
    fill(text);
    cJSON* item = create(text);
    if (text != local) cJSON_free(text);
    return item;
}

}  // namespace

cJSON* CreateInteger(int64_t value) {
    if (!Protocol(value)) return cJSON_CreateNumber(static_cast<double>(value));
    char digits[kDecimalSize];
    FormatDecimal(value, digits);
    return cJSON_CreateRaw(digits);
}

cJSON* CreateText(const char* chars, size_t length) {
    const bool raw = PrintsAsIs(chars, length);
    return CreateCopied(raw ? cJSON_CreateRaw : cJSON_CreateString, TextSize(length, raw),
                        [&](char* text) { FillText(text, chars, length, raw); });
}

cJSON* CreateBase64(const uint8_t* data, size_t length) {
    return CreateCopied(cJSON_CreateRaw, EncodedLength(length) + 3,
                        [&](char* text) { FillBase64(text, data, length); });
}

#endif

// --- The items a record's fields become ------------------------------------------
//
// The writer's walk over a table of fields lives beside the creators, so
// that each field's item is made without a call across files.

bool AddNumberArray(cJSON* object, const Field& f, ByteView record, uint32_t count) {
    cJSON* array = cJSON_CreateArray();
    if (!AddItem(object, f.key, array)) return false;
    const uint32_t width = EntryWidth(f.kind);
    for (uint32_t k = 0; k < count; ++k) {
        const size_t at = f.offset + width * size_t{k};
        const int64_t v = f.kind == Kind::I32Array ? int64_t{record.I32(at)} : int64_t{record.Load(at, width)};
        if (!Append(array, CreateInteger(v))) return false;  // the tree holds the array
    }
    return true;
}

bool WriteFields(std::span<const Field> fields, cJSON* object, ByteView record) {
    for (const Field& f : fields) {
        if (f.readOnly) continue;
        bool added = false;
        switch (f.kind) {
            case Kind::U8: added = AddNumber(object, f.key, record.U8(f.offset)); break;
            case Kind::U16: added = AddNumber(object, f.key, record.U16(f.offset)); break;
            case Kind::U32: added = AddNumber(object, f.key, record.U32(f.offset)); break;
            case Kind::I32: added = AddNumber(object, f.key, record.I32(f.offset)); break;
            case Kind::Text:
                // A text field cut short by the byte count reads as empty.
                added =
                    AddText(object, f.key, record.Holds(f.offset, f.count) ? record.data + f.offset : nullptr, f.count);
                break;
            case Kind::I32Array:
            case Kind::U32Array:
            case Kind::Bytes: added = AddNumberArray(object, f, record, f.count); break;
        }
        if (!added) return false;
    }
    return true;
}

}  // namespace velmora
