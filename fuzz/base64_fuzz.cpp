// The table decoder against the plain decoder it replaced (tests/base64_plain.h),
// on any text: the same count of data bytes, and for every count a caller may
// ask (the whole, and each of the last four), the same bytes, each decoded
// into a buffer of exactly that size. A difference aborts, like a crash.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "base64_plain.h"
#include "frame/binary.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The library decodes JSON strings, which hold no NUL: the text is the
    // input up to its first NUL.
    const char* text = reinterpret_cast<const char*>(data);
    const size_t length = strnlen(text, size);
    const size_t n = velmora::DecodedLength(text, length);
    if (n != velmora::plain::DecodedLength(text, length)) {
        fprintf(stderr, "DecodedLength differs: %zu\n", n);
        abort();
    }
    for (size_t less = 0; less <= 4 && less <= n; ++less) {
        const size_t count = n - less;
        std::vector<uint8_t> table(count), plain(count);
        velmora::DecodeBase64(text, length, table.data(), count);
        velmora::plain::DecodeBase64(text, length, plain.data(), count);
        if (table != plain) {
            fprintf(stderr, "the decoders differ for %zu of %zu bytes\n", count, n);
            abort();
        }
    }
    return 0;
}
