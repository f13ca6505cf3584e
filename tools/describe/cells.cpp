// The served cells of the dispatch and the names tools print for forms, parts and kinds.
#include <string>

#include "describe.h"

namespace velmora::describe {

// Lists and looks up the codecs a message can go through, and turns enum values into fixed display
// strings. Cells walks the routes in the order Routes() yields them, without sorting, while Find
// goes straight to one slot; both accept a codec only if Writes or Reads agrees for that side. The
// name functions keep no state and fall back to a placeholder for values they do not know.
std::vector<Cell> Cells() {
    std::vector<Cell> cells;
    for (const Route& r : Routes()) {
        for (int32_t type = 0; type < 3; ++type) {
            const Codec* w = r.serialize[type];
            const Codec* d = r.deserialize[type];
            if (w && Writes(*w)) cells.push_back({r.cmd, type, Side::Write, w});
            if (d && Reads(*d)) cells.push_back({r.cmd, type, Side::Read, d});
        }
    }
    return cells;
}

const Codec* Find(int32_t cmd, int32_t type, Side side) {
    const Route* r = FindRoute(cmd);
    // The type indexes a three-entry array below, so anything outside 0 to 2 must be turned away
    // first.
    if (!r || type < 0 || type > 2) return nullptr;
    const Codec* c = side == Side::Write ? r->serialize[type] : r->deserialize[type];
    if (!c) return nullptr;
    // A codec in the slot is not enough: one that cannot work in this direction counts as not
    // served.
    return (side == Side::Write ? Writes(*c) : Reads(*c)) ? c : nullptr;
}

const char* TypeName(int32_t type) {
    static const char* const kNames[] = {"request", "response", "notification"};
    return type >= 0 && type < 3 ? kNames[type] : "unknown";
}

const char* SideName(Side side) { return side == Side::Write ? "Serialize" : "Deserialize"; }

const char* FormName(Form form) {
    switch (form) {
        case Form::Refused: return "unsupported";
        case Form::HeaderOnly: return "header only";
        case Form::EmptyParameter: return "header and empty Parameter";
        case Form::Reserved: return "reserved area";
        case Form::Single: return "single record";
        case Form::Array: return "array of records";
        case Form::Object: return "member object";
        case Form::List: return "record with a counted list";
        case Form::Packed: return "packed layout";
    }
    return "?";
}

const char* PieceName(Piece piece) {
    switch (piece) {
        case Piece::Number: return "number";
        case Piece::Text: return "text";
        case Piece::Base64:
        // Both Base64 pieces print alike, as do Text and Url, so the printed name cannot be mapped
        // back to a piece.
        case Piece::Base64Always: return "Base64 data";
        case Piece::Url: return "text";
        case Piece::Records: return "records";
    }
    return "?";
}

std::string KindName(const Field& f) {
    const std::string n = std::to_string(f.count);
    switch (f.kind) {
        case Kind::U8: return "uint8";
        case Kind::U16: return "uint16";
        case Kind::U32: return "uint32";
        case Kind::I32: return "int32";
        case Kind::Text: return "char[" + n + "]";
        case Kind::I32Array: return "int32[" + n + "]";
        case Kind::U32Array: return "uint32[" + n + "]";
        case Kind::Bytes: return "uint8[" + n + "]";
    }
    return "?";
}

const char* MemberName(const Codec& codec) {
    // A list codec is named by its list's key, even if its member is set.
    if (codec.form == Form::List) return codec.list->key;
    return codec.member ? codec.member : "";
}

}  // namespace velmora::describe
