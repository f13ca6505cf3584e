// The inspection of one message: what a tool may call to learn everything
// the engine makes of it, as data. A message (a JSON document, or a decoded
// block) goes through one conversion and comes back as one Report: where it
// stands in its input, the status and the engine's reason, the block, every
// field with its slot, its value as read and as written and its place in the
// text, the findings of the linter, and the canonical text. Every view (the
// velmora program, the page, the Python module, the Wireshark dissector)
// prints or shows reports and nothing else; nothing here prints.
//
// Link the static library velmora_inspect (position-independent, so a Python
// module or a Wireshark plugin can hold it) and include "inspect/inspect.h";
// words.h gives the words for findings and refusals that every view shares.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "describe.h"

namespace velmora::inspect {

using Bytes = std::vector<uint8_t>;

// A place in the input as written. Lines and columns count from 1; a
// column counts UTF-8 characters (a tab, and each byte that starts no
// character, is one: a column counts the bytes that are no UTF-8
// continuation byte); `begin` and `end` are byte offsets of the input, the
// end past the last byte; a key's or a string's range holds its quotes. A line of 0 means no place (absent, or not
// text).
struct Span {
    uint64_t line = 0;
    uint64_t column = 0;
    uint64_t begin = 0;
    uint64_t end = 0;
    bool known() const { return line != 0; }
};

// Where a message stands in its input: the file ("<stdin>" for standard
// input), the line and column of its first byte, that byte's offset, and the
// message's number in the input (from 1: document N, block N of a stream).
struct Source {
    std::string file;
    uint64_t line = 1;
    uint64_t column = 1;
    uint64_t offset = 0;
    uint64_t number = 1;
};

// What the message was given as.
enum class Input : uint8_t {
    Json,   // a JSON document, read with Deserialize
    Block,  // a binary block, written with Serialize
};

// One field of the block: its slot, its value as the engine read it (the
// block's bytes, as describe::FormatSlot shows them) and as the document
// wrote it (the member's JSON text), its secrecy, and the places of its key
// and value in the input. A secret's values are "***" unless the options ask
// for them in clear (an empty text stays ""), so a report never carries a
// secret no one asked for.
struct FieldReport {
    describe::Slot slot;
    describe::SlotRef ref;  // the same slot as the walk gave it: its record, key, group, header or reserved
    std::string read;
    std::string written;   // "" when the document does not write the member (or for a block)
    bool present = false;  // the document writes the member (matched as the reader matches keys)
    bool secret = false;
    Span key, value;
};

// What a finding says, as data; words.h has the words. The particulars each
// kind sets are named beside it (Finding::name, given, a, b).
enum class FindingKind : uint8_t {
    Absent,              // a field the document does not give, read as zero
    ParameterAbsent,     // no "Parameter": the block holds the header alone
    NeededAbsent,        // the member the reader needs (the path) is absent: the header alone
    LetterCase,          // the key matched only by letter case
    Duplicate,           // a second member of this key, ignored
    UnknownKey,          // ignored: name = the key meant (a near key the object lacks), or ""
    IgnoredHeaderAlone,  // ignored: the block holds the header alone
    IgnoredByForm,       // ignored: not read in this form of the record
    WrongShape,          // given where the reader takes an object (a = 0) or an array (a = 1)
    IgnoredKind,         // ignored: given where the field (a = 0), the part (1) or the reader (2) takes name
                         // (a type: "uint16", "char[32]", "Base64 data", "a number", ...)
    KindForArray,        // an object (given) where the number array `name` is taken (its members read)
    BooleanAsNumber,     // a boolean where the field takes name, read as a number
    Replaced,            // out of range for the reader, replaced
    NumberChanged,       // a: bit 0 fraction truncated, bit 1 narrowed to b bits, bit 2 kept modulo 2^32
    Changed,             // changed by reading, no rule says how
    TextCut,             // a text cut at the field width of a bytes
    DataCut,             // a data part cut at its length field: a of b bytes read
    NotRead,             // a data part the reader did not read
    BeyondEntries,       // beyond the field's a entries, not read
    ItemsBeyond,         // a items beyond a limit of b, not read
    ItemsAbsent,         // a items absent, read as zero
    ReadAs,              // a member no description names: given read as b (a JSON kind)
    NotVersion,          // not the protocol version (a)
    NotMessageType,      // not 0, 1 or 2
    Base64Padding,       // padding '=' at character a where the data goes on or the groups do not end
    Base64UrlSafe,       // the URL-safe alphabet: character b ('-' or '_') at a
    Base64Alphabet,      // a character outside the alphabet: byte b at a
    Base64Group,         // the last group has 1 character, which carries no byte
    NotUtf8,             // byte b at a starts no character (name = "cut": one that the text cuts)
    CutInCharacter,      // the block keeps a of the character's b bytes
    LengthPromise,       // the length promises a bytes and the data part `name` carries b; see Finding
    NoWriteBack,         // the block read does not write back: a = the status of Serialize
};

// What a value was, as a finding shows it.
struct Shown {
    enum class What : uint8_t {
        Value,        // text: JSON text (cut after about 64 characters; "***" for a masked secret)
        Absent,       // the document does not give it
        NotRead,      // the reader took nothing of it
        HeaderAlone,  // the block holds the header alone
        Items,        // count entries
    };
    What what = What::Value;
    std::string text;
    uint64_t count = 0;
};

// A quick fix: the JSON text to write over the member's key or value so
// that the reader takes it as the finding says it should be (the key in
// the letter case of the descriptions, a number written as text as that
// number, a number the reader changes as the value it reads). The lint
// says which part it replaces; the inspection places it in the input.
struct Fix {
    enum class Part : uint8_t { None, Key, Value };
    Part part = Part::None;
    Span span;         // the bytes of the input it replaces (begin..end); not known: no fix
    std::string text;  // JSON text: a quoted key, or a value
    bool known() const { return span.known(); }
};

struct Finding {
    FindingKind kind;
    std::string path;     // the member as the document names it: "Parameter.RealPlayReq[0].channel"
    int32_t field = -1;   // the index in Report::fields of its field, -1 when it concerns the message
    Span place;           // the member's value in the input, when the document writes it
    Shown before, after;  // as written, as read
    // Particulars (FindingKind says which are set).
    std::string name;
    int given = 0;  // a JSON kind (cJSON_String, ...) of the value as written
    uint64_t a = 0, b = 0;
    // LengthPromise: the part after the data stand a - b bytes off for a
    // reader of the block that goes by the length field `lengthKey`; `more`
    // says whether parts follow; `base64` that b counts decoded bytes.
    std::string lengthKey;
    bool more = false, base64 = false;
    Reason written;  // NoWriteBack: the writer's reason
    Fix fix;         // for LetterCase, IgnoredKind (a number in a string), Replaced, NumberChanged
};

struct Options {
    bool showSecrets = false;  // secrets' values in clear
    bool findings = true;      // run the linter (costs one Serialize and one parse of its text)
    bool places = true;        // the places of fields in the text (one scan of the text)
    bool canonical = true;     // the canonical text (one Serialize), also without findings
    bool fields = true;        // the report's fields (a view that prints findings alone may go without)
};

// Where a refused block stops matching its layout: the field the block's
// end cuts (it ends inside the field, or just before it), or the header
// field the dispatch refused (Version, Type or Cmd). A block read whose last
// record is cut off (bytes of a record the writer does not read) names the
// field its end cuts too. Found with the report's fields (Options::fields).
struct Fault {
    enum class What : uint8_t { None, Cut, Faulty };
    What what = What::None;
    describe::Slot slot{};  // the field in its layout: a cut one reaches past the block's end
    int32_t field = -1;     // its index in Report::fields when the block holds it whole
};

struct Report {
    Source source;
    Input input = Input::Json;
    int32_t status = StatusOk;  // of the conversion: Deserialize, or Serialize for a block
    Reason why;                 // the engine's reason: the cause, the key, what reading took leniently
    Span error;                 // text that is no JSON: where the parser stopped
    Bytes block;                // the block read (JSON accepted) or given (a block)
    // The header as read: from the block, or for a refused document as the
    // engine's header reader takes it (`header` false: none to read).
    bool header = false;
    MessageHeader head{};
    // Bytes of the header the block holds: kHeaderSize when it is whole; a
    // block cut inside the header has `header` false, the fields it holds
    // whole in `fields` and in `head` (the rest zero).
    uint32_t headerBytes = 0;
    Fault fault;                      // a refused block, or a cut record: where it stops matching its layout
    const Codec* codec = nullptr;     // the reader of the pair (JSON) or its writer (a block), when served
    std::vector<FieldReport> fields;  // the header's, then the parameters', in block order per record
    std::vector<Finding> findings;
    // The text Serialize writes of the block (a JSON document accepted, or
    // the block given): the document in its canonical form; "" when the
    // block does not write back (`canonicalStatus` and `canonicalWhy` say why).
    std::string canonical;
    int32_t canonicalStatus = StatusOk;
    Reason canonicalWhy;

    // The engine's work for this report, counted where it is done: JSON
    // parses (of the input, of the canonical text), Deserialize, Serialize.
    struct Work {
        uint8_t parses = 0, deserializes = 0, serializes = 0;
    } work;

    bool accepted() const { return status == StatusOk; }
};

// The slots of a report's block, the walk its fields are made of: the
// header's fields, then the parameters' record by record, each record in key
// order (describe::VisitSlots of its codec); for a refused document whose
// header was read, the header's alone. A slot's offset is into SlotBytes. A
// view that prints the block goes by these, without a field report per slot.
void VisitSlots(const Report& report, describe::SlotVisitor& visitor);
// The bytes the slots lie in: the block, or the header a refused document
// gave (`head`); null when there is none.
const uint8_t* SlotBytes(const Report& report);

// One JSON document: `text` holds `length` bytes and a NUL after them (as
// Deserialize takes it). The conversion is the engine's own (one parse, one
// Deserialize of that tree, at most one Serialize and one parse of its text
// for the findings and the canonical text).
Report InspectText(const char* text, size_t length, const Source& source, const Options& options = {});
// One binary block of `size` bytes, header first, written with Serialize.
Report InspectBlock(const uint8_t* block, size_t size, const Source& source, const Options& options = {});

// The length of the UTF-8 character at `p` (of `n` bytes left), or 0 when
// the bytes there are no complete, shortest-form character; `cut` is set
// when they are the valid start of one that the end of the bytes cuts.
inline size_t Utf8Char(const unsigned char* p, size_t n, bool* cut = nullptr) {
    if (cut) *cut = false;
    const unsigned char c = p[0];
    if (c < 0x80) return 1;
    const size_t len = c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
    if (!len) return 0;
    // The second byte's range excludes overlong forms, surrogates and values past U+10FFFF.
    const unsigned char low = c == 0xE0 ? 0xA0 : c == 0xF0 ? 0x90 : 0x80;
    const unsigned char high = c == 0xED ? 0x9F : c == 0xF4 ? 0x8F : 0xBF;
    for (size_t i = 1; i < len; ++i) {
        if (i >= n) {
            if (cut) *cut = true;
            return 0;
        }
        const unsigned char lo = i == 1 ? low : 0x80, hi = i == 1 ? high : 0xBF;
        if (p[i] < lo || p[i] > hi) return 0;
    }
    return len;
}

// The same for many messages one after another (a capture): it keeps what
// does not change between them, the reader's tree of keys for each codec.
// One per thread; the functions above make one for a single message.
class Inspector {
public:
    explicit Inspector(const Options& options = {}) : options_(options) {}
    Report Text(const char* text, size_t length, const Source& source);
    Report Block(const uint8_t* block, size_t size, const Source& source);
    // The same into `report`, which is made anew; the buffers that held its
    // block and texts are kept, so a view that inspects message after
    // message into a few reports allocates them once.
    void Text(Report& report, const char* text, size_t length, const Source& source);
    void Block(Report& report, const uint8_t* block, size_t size, const Source& source);
    const Options& options() const { return options_; }

private:
    const describe::Node& NodeOf(const Codec& codec);
    Options options_;
    std::unordered_map<const Codec*, describe::Node> nodes_;  // by codec, made when a pair is first met
    Report blank_;                                            // what a report is made anew from
};

// --- The place of every member of a JSON text -----------------------------------

// The key and value of one item of a parsed tree; the root's key is unknown.
struct ItemPlace {
    Span key, value;
};
// Finds the places of the items of `root`, the tree cJSON parsed from `text`
// (`length` bytes); positions are those of the input when the text starts at
// `source`'s line, column and offset. One pass over the text.
class Places {
public:
    Places(const char* text, size_t length, const cJSON* root, const Source& source);
    // The place of an item of the tree, or null when it is not in it.
    const ItemPlace* Find(const cJSON* item) const;
    // The place of a byte of the text (for where a parser stopped).
    Span At(size_t offset) const;

private:
    struct Entry {
        const cJSON* item;
        ItemPlace place;
    };
    std::vector<Entry> entries_;  // by item address, for a binary search
    const char* text_;
    size_t length_;
    Source source_;
};
// The place of the byte at `offset` of a text that starts at `source`.
Span SpanAt(const char* text, size_t offset, const Source& source);

}  // namespace velmora::inspect
