// The portable twin of the item creators: the same items as the fast path
// (items.cpp), printed byte for byte alike, made through cJSON's public API
// alone (cJSON_CreateRaw and cJSON_CreateString, which copy their text).
#include "frame/creators.h"

namespace velmora::twin {

namespace {

// The item `create` makes from a text of `size` bytes (its NUL included)
// that `fill` writes; short texts are built on the stack, since `create`
// copies them.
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
    if (!ProtocolInteger(value)) return cJSON_CreateNumber(static_cast<double>(value));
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
    return CreateCopied(cJSON_CreateRaw, Base64TextSize(length), [&](char* text) { FillBase64(text, data, length); });
}

}  // namespace velmora::twin
