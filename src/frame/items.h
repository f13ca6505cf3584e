// The JSON items the writers create, and the helpers that link them into a
// tree. Only items.cpp knows the layout of cJSON's item; everything else
// reaches items through cJSON's public API or through the functions below.
#pragma once

// The tools read the descriptions (frame/descriptions.h, frame/packed.h,
// frame/dispatch.h) and never the engine's items: their build defines this.
#ifdef VELMORA_DESCRIPTIONS_ONLY
#error "frame/items.h is the engine's; a tool includes frame/descriptions.h, frame/packed.h or frame/dispatch.h"
#endif

#include <cjson/cJSON.h>
#include <cstddef>
#include <cstdint>
#include <cstring>

// Which creators are built. The fast path (items.cpp) puts a number's digits
// in its item and hands the library's own texts to their items; it relies on
// the cJSON 1.7 item. The portable twin (twin.cpp) makes the same items
// through cJSON's public API alone and prints the same bytes. The build
// defines VELMORA_PORTABLE_ITEMS to 1 for the twin alone: when asked to, or
// when the cJSON it builds against is not one the fast path was written for
// (the one version gate, in CMakeLists.txt). Otherwise both are built and
// the cJSON loaded at run time chooses (FastItems).
#if defined(VELMORA_PORTABLE_ITEMS) && VELMORA_PORTABLE_ITEMS
#define VELMORA_FAST_ITEMS 0
#else
#define VELMORA_FAST_ITEMS 1
#endif

namespace velmora {

// The characters of `value` in decimal, a '-' first when it is negative, and
// a NUL at `out` (kDecimalSize bytes); returns the count before the NUL. For
// every integer the protocol writes (-2147483648 to 4294967295) these are
// what "%1.15g" prints, and so what cJSON prints for the number.
inline constexpr size_t kDecimalSize = 21;  // "-9223372036854775808" and its NUL
size_t FormatDecimal(int64_t value, char* out);

// Whether this library's objects hold the fast path (false: the twin alone).
bool FastItemsBuilt();
// Whether cJSON reporting `version` ("major.minor.patch", as cJSON_Version
// gives it) has the item the fast path was compiled against: the major and
// minor of the headers it was built with, and at least their patch.
bool FastPathFits(const char* version);

// The two builds of the creators: the fast path (items.cpp), built unless
// VELMORA_PORTABLE_ITEMS is 1, and the portable twin (twin.cpp), always.
namespace fast {
[[nodiscard]] cJSON* CreateInteger(int64_t value);
[[nodiscard]] cJSON* CreateText(const char* chars, size_t length);
[[nodiscard]] cJSON* CreateBase64(const uint8_t* data, size_t length);
}  // namespace fast
namespace twin {
[[nodiscard]] cJSON* CreateInteger(int64_t value);
[[nodiscard]] cJSON* CreateText(const char* chars, size_t length);
[[nodiscard]] cJSON* CreateBase64(const uint8_t* data, size_t length);
}  // namespace twin

#if VELMORA_FAST_ITEMS
// Whether the fast path serves this process: the cJSON it loaded reports a
// version the fast path was built for (FastPathFits). Set once, when the
// library is loaded (creators.cpp), and constant afterwards.
extern const bool kFastItemsChosen;
#endif

// Whether the creators below are the fast path.
inline bool FastItems() {
#if VELMORA_FAST_ITEMS
    return kFastItemsChosen;
#else
    return false;
#endif
}

// A number item whose digits the printer copies as they stand (a Raw item),
// or null when it cannot be created. Inline, like the other creators, so
// that a writer calls the chosen build directly for every field.
[[nodiscard]] inline cJSON* CreateInteger(int64_t value) {
#if VELMORA_FAST_ITEMS
    if (kFastItemsChosen) return fast::CreateInteger(value);
#endif
    return twin::CreateInteger(value);
}
// A string item with the `length` bytes at `chars`, none of them NUL (`chars`
// may be null when `length` is 0), or null when it cannot be created.
[[nodiscard]] inline cJSON* CreateText(const char* chars, size_t length) {
#if VELMORA_FAST_ITEMS
    if (kFastItemsChosen) return fast::CreateText(chars, length);
#endif
    return twin::CreateText(chars, length);
}
// A string item with the Base64 text of `length` bytes, or null when it
// cannot be created.
[[nodiscard]] inline cJSON* CreateBase64(const uint8_t* data, size_t length) {
#if VELMORA_FAST_ITEMS
    if (kFastItemsChosen) return fast::CreateBase64(data, length);
#endif
    return twin::CreateBase64(data, length);
}

// Adds an item under a literal key; false when it could not be created (a
// null item). The key is not copied, so linking itself cannot fail. Inline,
// like the helpers below, since every field written goes through them.
[[nodiscard]] inline bool AddItem(cJSON* object, const char* key, cJSON* item) {
    if (!item) return false;
    cJSON_AddItemToObjectCS(object, key, item);
    return true;
}
// Appends an item to an array; false when it could not be created.
[[nodiscard]] inline bool Append(cJSON* array, cJSON* item) {
    if (!item) return false;
    cJSON_AddItemToArray(array, item);
    return true;
}

// Adds a number or text under a literal key; false when the item cannot be
// created. Every writer fails the whole call then: a document is complete or
// it is not returned.
[[nodiscard]] inline bool AddNumber(cJSON* object, const char* key, int64_t value) {
    return AddItem(object, key, CreateInteger(value));
}
// Adds the bytes of a text field up to its first NUL, never past `width`.
[[nodiscard]] inline bool AddText(cJSON* object, const char* key, const uint8_t* field, size_t width) {
    const char* chars = reinterpret_cast<const char*>(field);
    return AddItem(object, key, CreateText(chars, field ? strnlen(chars, width) : 0));
}

}  // namespace velmora
