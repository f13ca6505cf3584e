// The message descriptions as tools see them: the served cells of the
// dispatch and names for forms and kinds (describe/cells.cpp), example
// messages made by the codecs themselves (examples.cpp), the layout of a
// decoded block (slots.cpp), what a reader takes from a document
// (nodes.cpp), and the message reference (reference.cpp). Everything here is
// read from the tables and routines the codecs run on; nothing knows a
// layout of its own.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "frame/dispatch.h"
#include "frame/packed.h"

namespace velmora::describe {

using Bytes = std::vector<uint8_t>;

using velmora::Side;

// One served (command, type) pair on one side.
struct Cell {
    int32_t cmd;
    int32_t type;
    Side side;
    const Codec* codec;
};

// Every served cell, by command code, then type, writing side first.
std::vector<Cell> Cells();
// The codec serving (cmd, type) on one side, or null when it is not served.
const Codec* Find(int32_t cmd, int32_t type, Side side);

// What a command is for, in one line ("start a live stream of a channel"),
// or "" for a code that is not served: for the reference and the C++ headers.
const char* Purpose(int32_t cmd);
const char* TypeName(int32_t type);  // "request", "response", "notification"
const char* SideName(Side side);     // "Serialize", "Deserialize"
const char* FormName(Form form);
const char* PieceName(Piece piece);
// The C type of a field: "uint16", "char[32]", "int32[4]", ...
std::string KindName(const Field& field);
// The member of "Parameter" a cell's records stand under, or "" when its keys
// stand directly in "Parameter" (or there is none).
const char* MemberName(const Codec& codec);

// A header as an example message carries it.
MessageHeader ExampleHeader(int32_t cmd, int32_t type);
// Parameter bytes for a writer with every field non-zero, texts non-empty,
// two records in every array or list and non-empty data parts.
Bytes ExampleParams(const Codec& codec);
// The document that example makes through Serialize for (cmd, type); for a
// pair that has no writer, the envelope with an empty "Parameter".
std::string ExampleDocument(int32_t cmd, int32_t type);

// One field of a decoded block, where it lies and what it is.
struct Slot {
    std::string path;  // "Parameter.RealPlayReq[1].Channel", "Header.SeqNo", ...
    uint32_t offset;   // in the block
    uint32_t width;    // bytes
    Kind kind;
    uint32_t count;     // as in Field: text width or array entries
    bool data = false;  // a variable-length data part (bytes, or text for Kind::Text)
};

// One field of a decoded block as a walk hands it over, without building its
// path: the field `key` of entry `index` of `entries` (when set) inside the
// member object `object` (when set) of "Parameter", or of "Header".
struct SlotRef {
    // Pointers first and flags last: a report keeps every slot of a message.
    const char* object = nullptr;   // the member object of "Parameter" holding the field
    const char* entries = nullptr;  // the array or list holding the field's record
    const char* key = nullptr;
    uint32_t index = 0;   // the entry, when `entries` is set
    uint32_t record = 0;  // where the record or part holding the field starts
    uint32_t offset = 0;
    uint32_t width = 0;
    uint32_t count = 1;
    Kind kind = Kind::U8;
    bool header = false;    // a field of "Header"
    bool reserved = false;  // the reserved area (no key)
    bool copy = false;      // a second copy filled by the reader, never written
    bool secret = false;    // the field holds a secret (Field::secret)
    bool data = false;
};

// Receives the slots of a block: record by record, each in key order.
class SlotVisitor {
public:
    virtual void Visit(const SlotRef& slot) = 0;

protected:
    ~SlotVisitor() = default;
};

// Walks the header's fields, then the parameter fields of a block of `size`
// bytes that the reader `codec` returned; nothing beyond `size` is described.
void VisitSlots(const Codec& codec, const uint8_t* block, size_t size, SlotVisitor& visitor);
// The same slots with their paths.
std::vector<Slot> BlockSlots(const Codec& codec, const uint8_t* block, size_t size);
// The path of a slot: "Parameter.RealPlayReq[1].Channel", "Header.SeqNo", ...
std::string SlotPath(const SlotRef& slot);
// A slot's value as text: numbers in decimal, texts quoted with JSON escapes,
// arrays in brackets, data bytes in hex. The Append form adds it to `out`.
std::string FormatSlot(const Slot& slot, const uint8_t* block);
void AppendSlot(std::string& out, Kind kind, uint32_t width, uint32_t count, bool data, const uint8_t* p);
// Whether a member named `key` holds a secret: a secret field of that key
// (ignoring letter case) in the descriptions, for values no slot names
// (members inside an ignored object, findings about a refused header).
bool SecretKey(const char* key);
// `n` bytes as a JSON string literal: quotes, escapes for control characters.
void AppendQuoted(std::string& out, const char* s, size_t n);

// --- What a reader takes from a document -------------------------------------------

// One key of a document as a reader takes it: a value read into a field, an
// object of further keys, or an array of records of further keys.
struct Node {
    enum class Shape : uint8_t { Value, Object, Records };
    const char* key = nullptr;
    Shape shape = Shape::Object;
    // Value: the field it is read into. Packed numbers are U8/U16/U32 of
    // their width; data parts are Text (text, URL) or Bytes (Base64) with
    // `data` set and a width that the length field gives.
    Field field{};
    bool data = false;
    std::vector<Node> members;  // Object, Records: the keys of the object or of each record
    uint32_t limit = 0;         // Records: the most entries the block holds (0: as many as given)

    // The member of this key, matched exactly, then ignoring letter case; null when none.
    const Node* Find(const char* name) const;
};

// The keys the reader `codec` takes: "Header" with its fields, and
// "Parameter" with the keys of the form (for a packed layout, the keys of
// every variant).
Node DocumentNode(const Codec& codec);

// --- The reference, as data --------------------------------------------------------

// One row of a layout table; offsets and widths are text, since a packed
// part after a variable one has no fixed offset and a records part's width
// is a product.
struct Row {
    std::string offset;
    std::string width;
    std::string type;
    std::string key;
    bool readOnly = false;  // a second copy of the value, filled by the reader
    // The same as numbers, for programs: -1 where the text is no number. A
    // variable part names the field that gives its length and, for records,
    // their size and most entries.
    int64_t at = -1;
    int64_t bytes = -1;
    std::string lengthFrom;
    uint32_t entrySize = 0;
    uint32_t limit = 0;
    bool reserved = false;  // bytes no field describes, written as zero
};

// A record layout, or one variant of a packed layout.
struct Table {
    std::string title;  // "Record (20 bytes, struct LoginRes_1002)", "Variant for CuriseCmd 0", or "" for a packed list
    bool packed = false;  // the type column holds packed kinds
    std::vector<Row> rows;
    const char* rule = nullptr;        // what a record's hooks do differently
    int64_t size = -1;                 // a record's size in bytes; -1 for a packed list
    const char* structName = nullptr;  // a record's C struct (velmora.h), null for a packed list
};

// A served (command, type) pair, merged over both sides when one codec serves both.
struct CellInfo {
    int32_t cmd;
    int32_t type;
    std::string sides;  // "Serialize", "Deserialize" or "Serialize and Deserialize"
    const Codec* codec;
    std::vector<Table> tables;
    std::vector<std::string> rules;
    bool showExample;     // the example belongs to this cell (its writer, or a pair without one)
    std::string example;  // set when showExample
};

// What the dispatch says of one cell: a form name, "unsupported" or "not listed".
std::string Verdict(const Route& route, int32_t type, Side side);
// The served cells of one command code, by type, writing side first.
std::vector<CellInfo> CommandCells(const Route& route);
// The rules of a codec beyond its tables, in words.
std::vector<std::string> Rules(const Codec& codec);
// The command code as text, "0x1003".
std::string Hex(int32_t cmd);

// The message reference: every command code with the types served on each
// side, and for each served cell its member, form, layout and example.
std::string MarkdownReference();
// The section of one command code within it.
std::string MarkdownCommand(const Route& route);

}  // namespace velmora::describe
