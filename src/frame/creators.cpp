// The choice between the two builds of the item creators, made once from
// the cJSON the process loaded; and the decimal digits both builds write.
#include "frame/creators.h"

#include <charconv>
#include <cstdlib>

namespace velmora {

size_t FormatDecimal(int64_t value, char* out) {
    // The standard conversion, two digits a step; it writes no more than the
    // value's own characters (12 for the protocol's integers), whatever the bound.
    char* end = std::to_chars(out, out + kDecimalSize - 1, value).ptr;
    *end = '\0';
    return size_t(end - out);
}

bool FastPathFits(const char* version) {
    // Three decimal numbers joined by dots, as cJSON_Version prints them;
    // anything else is a cJSON this library does not know.
    unsigned long parts[3] = {};
    const char* at = version;
    for (size_t i = 0; i < 3; ++i) {
        if (!at || *at < '0' || *at > '9') return false;
        char* end = nullptr;
        parts[i] = strtoul(at, &end, 10);
        at = end;
        if (i < 2 && *at++ != '.') return false;
    }
    if (*at != '\0') return false;
    return parts[0] == CJSON_VERSION_MAJOR && parts[1] == CJSON_VERSION_MINOR && parts[2] >= CJSON_VERSION_PATCH;
}

bool FastItemsBuilt() { return VELMORA_FAST_ITEMS; }

#if VELMORA_FAST_ITEMS
// Decided when the library is loaded, before any call can create an item,
// and constant afterwards: one comparison per process, no lock and nothing
// written later. cJSON_Version writes a static buffer of cJSON's, so it is
// asked only here, once, while no thread of the library's can be running.
// Until the initializer has run (a static constructor of another object that
// calls the library first) the flag reads false, the twin, which is correct
// with any cJSON.
const bool kFastItemsChosen = FastPathFits(cJSON_Version());
#endif

}  // namespace velmora
