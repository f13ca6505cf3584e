// The message descriptions as tools see them: the served cells of the
// dispatch, names for forms and kinds, example messages made by the codecs
// themselves, and the layout of a decoded block. Everything here is read
// from the tables the codecs run on; nothing knows a layout of its own.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "frame/dispatch.h"
#include "frame/packed.h"

namespace velmora::describe {

using Bytes = std::vector<uint8_t>;

enum class Side : uint8_t { Write, Read };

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
    std::string path;   // "Parameter.RealPlayReq[1].Channel", "Header.SeqNo", ...
    uint32_t offset;    // in the block
    uint32_t width;     // bytes
    Kind kind;
    uint32_t count;     // as in Field: text width or array entries
    bool data = false;  // a variable-length data part (bytes, or text for Kind::Text)
};

// The header's fields, then the parameter fields of a block of `size` bytes
// that the reader `codec` returned; nothing beyond `size` is described.
std::vector<Slot> BlockSlots(const Codec& codec, const uint8_t* block, size_t size);
// A slot's value as text: numbers in decimal, texts quoted with JSON escapes,
// arrays in brackets, data bytes in hex.
std::string FormatSlot(const Slot& slot, const uint8_t* block);

// The message reference: every command code with the types served on each
// side, and for each served cell its member, form, layout and example.
std::string MarkdownReference();

}  // namespace velmora::describe
