// Round trips through the exported functions, checked as properties.
//
// An input that starts with '{' is a document: when Deserialize accepts it,
// Serialize of its block (the header, then the rest as parameter bytes) must
// be accepted, and reading that text back must give the same block.
//
// Any other input is a header choice and parameter bytes, as in
// serialize_fuzz: when Serialize accepts them under a pair that is served for
// reading, reading the text back must succeed and writing that block again
// must print the same text.
//
// Two losses hold for every pair and are allowed everywhere, as precisely as
// they arise: a text field that fills its width holds no NUL, so it is
// printed whole and read back one byte short (or short of the UTF-8
// character that byte would split); and an empty record array reads
// as the header alone, which is written as the header-only document. Pairs
// that lose more by design are listed in kInexact with the reason; for them
// the target checks what still holds (see Loss).
#include <cjson/cJSON.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "velmora.h"

namespace {

using Bytes = std::vector<uint8_t>;

enum Mode : uint8_t { kDocument = 1, kBytes = 2 };

// What still holds for a pair that loses information on the first round.
enum Loss : uint8_t {
    kOnce,     // a second round trip from what the first one gave is exact
    kMoves,    // a lost length moves the parts after it: reading back and writing again succeed
    kRefused,  // the writer refuses some blocks its reader gives (StatusFailed)
};

struct Inexact {
    int32_t cmd;
    int32_t type;  // -1: every type
    uint8_t modes;
    Loss loss;
    const char* reason;
};

constexpr const char* kTextPastDataSize =
    "the text form prints the data up to its NUL whatever DataSize says, and reads back at most DataSize "
    "bytes of it";
constexpr const char* kShortUrl =
    "the URL part of a block holds the UrlData bytes the document carries, never more: a UrlData shorter "
    "than UrlSize (or none, or one cut at a NUL by the writer) leaves DataSize and the data closer to "
    "UrlSize than UrlSize says, so writing the block reads them from the wrong place";
constexpr const char* kControlCount =
    "a ZeroParam control (codes 6 to 8) keeps its count in the high half of Command, which the reader "
    "takes from \"Command\", not from the length of \"ZeroParam\"";
constexpr const char* kTypeTwice =
    "\"Type\" is stored twice: whole through the uint32 view and its low byte (TypeLow) through the "
    "integer view; a negative Type prints as its unsigned value, whose integer view is 0x80000000, so "
    "TypeLow becomes 0";
constexpr const char* kCountBeyondStorage =
    "AlarmParamCount keeps the element count (modulo 65536) while the list holds 64 entries; the writer "
    "prints at most 64";
constexpr const char* kNeedsRecord =
    "the writer needs the prefix and at least one whole record, while the reader gives the prefix alone "
    "for an empty array";

// clang-format off
constexpr Inexact kInexact[] = {
    {0xA013, -1, kBytes, kOnce, kTextPastDataSize},
    {0xA017, -1, kBytes, kOnce, kTextPastDataSize},
    {0xA019, MessageRequest, kBytes | kDocument, kMoves, kShortUrl},
    {0x8005, -1, kDocument, kOnce, kControlCount},
    {0xA00E, MessageResponse, kDocument, kOnce, kTypeTwice},
    {0xA00A, MessageRequest, kDocument, kOnce, kCountBeyondStorage},
    {0xA00B, MessageRequest, kDocument, kOnce, kCountBeyondStorage},
    {0x1008, MessageResponse, kDocument, kRefused, kNeedsRecord},
    {0x100A, -1, kDocument, kRefused, kNeedsRecord},
    {0x8008, MessageResponse, kDocument, kRefused, kNeedsRecord},
};
// clang-format on

const Inexact* FindInexact(const MessageHeader& h, Mode mode) {
    for (const Inexact& e : kInexact) {
        if (e.cmd == h.Cmd && (e.type == -1 || e.type == h.Type) && (e.modes & mode)) return &e;
    }
    return nullptr;
}

// Pairs that are written but never read.
bool WrittenOnly(const MessageHeader& h) {
    if (h.Cmd == 0xA014 || h.Cmd == 0xA015) return true;
    return h.Cmd == 0xA017 && h.Type == MessageNotification;
}

[[noreturn]] void Violation(const char* what, const MessageHeader& h, const std::string& detail) {
    fprintf(stderr, "round trip violated: %s (Cmd 0x%04X, Type %d)\n%s\n", what, unsigned(h.Cmd), int(h.Type),
            detail.c_str());
    abort();
}

// Serialize with the parameters in a block of exactly their size.
int32_t Write(const MessageHeader& h, const uint8_t* params, size_t n, std::string* text) {
    Bytes copy(params, params + n);
    char* out = nullptr;
    int32_t len = 0;
    const int32_t status = Serialize(&h, n ? copy.data() : nullptr, int32_t(n), &out, &len);
    if (status != StatusOk) return status;
    text->assign(out);
    if (len != int32_t(text->size() + 1)) Violation("the length does not count the text and its NUL", h, *text);
    FreeMemory(out);
    return StatusOk;
}

bool Read(const std::string& text, Bytes* block) {
    void* out = nullptr;
    int32_t size = 0;
    if (Deserialize(text.c_str(), int32_t(text.size() + 1), &out, &size) != StatusOk) return false;
    const uint8_t* p = static_cast<const uint8_t*>(out);
    block->assign(p, p + size);
    FreeMemory(out);
    if (block->size() < sizeof(MessageHeader)) abort();
    return true;
}

MessageHeader HeaderOf(const Bytes& block) {
    MessageHeader h;
    memcpy(&h, block.data(), sizeof h);
    return h;
}

int32_t WriteBlock(const Bytes& block, std::string* text) {
    const size_t header = sizeof(MessageHeader);
    return Write(HeaderOf(block), block.data() + header, block.size() - header, text);
}

// --- The losses every pair may show --------------------------------------------

// Bytes of the UTF-8 sequence a lead byte starts (0 for a byte that starts
// none); the reader moves a cut back to the start of such a sequence.
size_t SequenceLength(unsigned char c) {
    return c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
}

// A text that fills one of the widths of the text fields comes back as its
// first width - 1 bytes, or fewer when the cut would split a UTF-8
// character: then it ends where that character starts.
bool CutAtWidth(const char* whole, const char* cut) {
    const size_t n = strlen(whole), k = strlen(cut);
    const unsigned char* w = reinterpret_cast<const unsigned char*>(whole);
    for (size_t width : {16, 32, 40, 48, 64}) {
        if (n != width || k >= width || strncmp(whole, cut, k) != 0) continue;
        if (k == width - 1) return true;
        const size_t length = SequenceLength(w[k]);
        bool split = length > 0 && k + length > width - 1;
        for (size_t i = 1; split && i < length; ++i) split = (w[k + i] & 0xC0) == 0x80;
        if (split) return true;
    }
    return false;
}

// The same tree, but a string may come back cut by CutAtWidth.
bool Agree(const cJSON* a, const cJSON* b) {
    if (!a || !b) return a == b;
    if ((a->type & 0xFF) != (b->type & 0xFF)) return false;
    if ((a->string == nullptr) != (b->string == nullptr) || (a->string && strcmp(a->string, b->string) != 0)) {
        return false;
    }
    if (cJSON_IsNumber(a)) return a->valuedouble == b->valuedouble;
    if (cJSON_IsString(a)) {
        return strcmp(a->valuestring, b->valuestring) == 0 || CutAtWidth(a->valuestring, b->valuestring);
    }
    const cJSON* x = a->child;
    const cJSON* y = b->child;
    for (; x && y; x = x->next, y = y->next) {
        if (!Agree(x, y)) return false;
    }
    return x == y;
}

bool AgreeUpToCutTexts(const std::string& first, const std::string& second) {
    cJSON* a = cJSON_Parse(first.c_str());
    cJSON* b = cJSON_Parse(second.c_str());
    const bool agree = a && b && Agree(a, b);
    cJSON_Delete(a);
    cJSON_Delete(b);
    return agree;
}

// True when "Parameter" holds nothing but empty arrays.
bool CarriesNoRecord(const std::string& text) {
    cJSON* root = cJSON_Parse(text.c_str());
    const cJSON* param = cJSON_GetObjectItem(root, "Parameter");
    bool empty = param != nullptr;
    const cJSON* member = nullptr;
    cJSON_ArrayForEach(member, param) empty = empty && cJSON_IsArray(member) && !member->child;
    cJSON_Delete(root);
    return empty;
}

// --- The two properties ----------------------------------------------------------

void CheckDocument(const std::string& input) {
    Bytes block;
    if (!Read(input, &block)) return;
    const MessageHeader h = HeaderOf(block);
    const Inexact* inexact = FindInexact(h, kDocument);
    std::string text;
    if (const int32_t status = WriteBlock(block, &text)) {
        if (inexact && inexact->loss == kRefused && status == StatusFailed) return;
        Violation("the block of an accepted document is refused", h, input);
    }
    Bytes again;
    if (!Read(text, &again)) Violation("the text of a block does not read back", h, text);
    if (again == block) return;
    if (!inexact || inexact->loss == kRefused) Violation("the block differs after writing and reading", h, input);
    std::string text2;
    Bytes third;
    if (WriteBlock(again, &text2) || !Read(text2, &third)) Violation("a second round fails", h, input);
    if (inexact->loss == kOnce && third != again) Violation("the block differs after a second round", h, input);
}

int32_t CommandCode(uint8_t series, uint8_t code) {
    static const int32_t kSeries[] = {0x1000, 0x8000, 0x9000, 0xA000};
    return kSeries[series % 4] + code % 0x20;
}

// The first two bytes choose the header: the command as in serialize_fuzz,
// the type (3 is refused), a wrong Version now and then, and a sequence
// number that also goes above 2^31.
void CheckBytes(const uint8_t* data, size_t size) {
    if (size < 2) return;
    MessageHeader h;
    memset(&h, 0, sizeof h);
    h.Cmd = CommandCode(data[0] >> 6, data[0]);
    h.Type = data[1] & 3;
    h.Version = (data[1] & 0x40) ? 0x00020000 : ProtocolVersion;
    h.SeqNo = uint32_t(data[1]) << 24 | data[1];
    const uint8_t* params = data + 2;
    const size_t n = size - 2;
    std::string text;
    if (Write(h, params, n, &text)) return;
    // Without parameter bytes any header is written, served or not; the pair
    // is served when one byte of parameters is accepted too.
    std::string probe;
    const uint8_t one = 0;
    if (n == 0 && Write(h, &one, 1, &probe)) return;
    if (WrittenOnly(h)) return;
    Bytes block;
    if (!Read(text, &block)) Violation("the text of served parameters does not read back", h, text);
    std::string again;
    if (WriteBlock(block, &again)) Violation("a decoded block is refused", h, text);
    if (again == text) return;
    if (block.size() == sizeof(MessageHeader) && CarriesNoRecord(text)) {
        std::string header;
        if (Write(h, nullptr, 0, &header) || again != header) Violation("an empty array is not header-only", h, text);
        return;
    }
    const bool agree = AgreeUpToCutTexts(text, again);
    const Inexact* inexact = agree ? nullptr : FindInexact(h, kBytes);
    if (!agree && !inexact) Violation("the text differs after reading and writing", h, text + "\n" + again);
    Bytes block2;
    std::string third;
    if (!Read(again, &block2) || WriteBlock(block2, &third)) Violation("a second round fails", h, text);
    if ((!inexact || inexact->loss == kOnce) && third != again) {
        Violation("the text differs after a second round", h, text + "\n" + again);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 0 && data[0] == '{') {
        CheckDocument(std::string(reinterpret_cast<const char*>(data), size).c_str());
    } else {
        CheckBytes(data, size);
    }
    return 0;
}
