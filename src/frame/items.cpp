// The fast path of the item creators: the only code that knows the layout
// of cJSON's item, that of cJSON 1.7 (the static_assert below pins it).
//
// A text the library writes itself (Base64, a copied field) is handed to the
// item rather than copied once more by cJSON_CreateString or cJSON_CreateRaw:
// the item is made by cJSON_CreateNull and given the text as its valuestring
// and the type it prints as. cJSON 1.7 prints a Raw item's valuestring as it
// stands, escapes a String item's valuestring, and frees the valuestring with
// the item unless the item is a reference (tests pin both against the
// installed cJSON). Measured against copying with cJSON_CreateRaw and
// cJSON_CreateString, copying costs about 1.05 times as much for 4 KiB of
// Base64 and 1.13 times for 4 KiB of text.
#include <cstddef>

#include "frame/creators.h"

namespace velmora::fast {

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
    if (!ProtocolInteger(value)) return cJSON_CreateNumber(static_cast<double>(value));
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
    char* text = static_cast<char*>(cJSON_malloc(Base64TextSize(length)));
    if (!text) return nullptr;
    FillBase64(text, data, length);
    return Adopt(text, cJSON_Raw);
}

}  // namespace velmora::fast
