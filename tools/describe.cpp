// Walks of the message descriptions for tools: cells, names, examples,
// block layouts and the generated reference.
#include "describe.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace velmora::describe {

// --- Cells and names -----------------------------------------------------------------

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
    if (!r || type < 0 || type > 2) return nullptr;
    const Codec* c = side == Side::Write ? r->serialize[type] : r->deserialize[type];
    if (!c) return nullptr;
    return (side == Side::Write ? Writes(*c) : Reads(*c)) ? c : nullptr;
}

const char* TypeName(int32_t type) {
    static const char* const kNames[] = {"request", "response", "notification"};
    return type >= 0 && type < 3 ? kNames[type] : "unknown";
}

const char* SideName(Side side) { return side == Side::Write ? "Serialize" : "Deserialize"; }

const char* FormName(Form form) {
    switch (form) {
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
        case Piece::Base64: return "Base64 data";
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
    if (codec.form == Form::List) return codec.list->key;
    return codec.member ? codec.member : "";
}

// --- Examples ------------------------------------------------------------------------

namespace {

void Put(uint8_t* at, uint32_t value, uint32_t width) {
    for (uint32_t i = 0; i < width; ++i) at[i] = uint8_t(value >> (8 * i));
}

// Distinct, non-zero values for the fields of an example, in the field's width.
struct Values {
    uint32_t next = 1;

    uint32_t Number(uint32_t width) {
        const uint32_t n = next++;
        return width == 1 ? 10 + n % 200 : width == 2 ? 100 + n : 100000 + n;
    }
    void Fill(const Record& record, uint8_t* at) {
        for (const Field& f : record.fields) {
            if (f.readOnly) continue;
            uint8_t* p = at + f.offset;
            switch (f.kind) {
                case Kind::U8:
                case Kind::U16:
                case Kind::U32: Put(p, Number(f.Width()), f.Width()); break;
                case Kind::I32: Put(p, uint32_t(-int32_t(Number(4))), 4); break;
                case Kind::Text: {
                    const std::string text = std::string(f.key) + "-" + std::to_string(next++);
                    memcpy(p, text.data(), std::min<size_t>(text.size(), f.count - 1));
                    break;
                }
                case Kind::I32Array:
                    for (uint32_t k = 0; k < f.count; ++k) Put(p + 4 * k, uint32_t(-int32_t(Number(4))), 4);
                    break;
                case Kind::U32Array:
                    for (uint32_t k = 0; k < f.count; ++k) Put(p + 4 * k, Number(4), 4);
                    break;
                case Kind::Bytes:
                    for (uint32_t k = 0; k < f.count; ++k) p[k] = uint8_t(1 + k);
                    break;
            }
        }
    }
    // A record with its counted list of two entries.
    void FillWithList(const Record& record, const List* list, uint8_t* at) {
        Fill(record, at);
        if (!list) return;
        Put(at + list->countAt, 2, 2);
        for (uint32_t i = 0; i < 2; ++i) Fill(*list->element, at + list->at + i * list->element->size);
    }
};

constexpr uint32_t kExampleEntries = 2;
constexpr char kExampleText[] = "text-data";
constexpr char kExampleUrl[] = "a/b/c";
constexpr uint32_t kExampleData = 6;

// The length a packed variable part takes in an example.
uint32_t ExampleLength(const Packed& part) {
    switch (part.piece) {
        case Piece::Text: return sizeof kExampleText - 1;
        case Piece::Url: return sizeof kExampleUrl - 1;
        case Piece::Base64:
        case Piece::Base64Always: return kExampleData;
        case Piece::Records: return kExampleEntries;
        case Piece::Number: return 0;
    }
    return 0;
}

Bytes ExamplePacked(const PackedForm& form, Values& values) {
    const PackedList parts = form.variants[0];
    Bytes out;
    for (size_t i = 0; i < parts.size(); ++i) {
        const Packed& p = parts[i];
        if (p.piece == Piece::Number) {
            uint32_t value = values.Number(p.width);
            if (form.select == int(i)) value = 0;  // the first variant
            for (size_t j = i + 1; j < parts.size(); ++j) {
                if (parts[j].lengthFrom == int(i)) value = ExampleLength(parts[j]);
            }
            for (uint32_t b = 0; b < p.width; ++b) out.push_back(uint8_t(value >> (8 * b)));
            continue;
        }
        switch (p.piece) {
            case Piece::Text: out.insert(out.end(), kExampleText, kExampleText + sizeof kExampleText - 1); break;
            case Piece::Url: out.insert(out.end(), kExampleUrl, kExampleUrl + sizeof kExampleUrl - 1); break;
            case Piece::Base64:
            case Piece::Base64Always:
                for (uint32_t k = 0; k < kExampleData; ++k) out.push_back(uint8_t(0xA0 + k));
                break;
            case Piece::Records: {
                Bytes entries(kExampleEntries * p.element->size);
                for (uint32_t k = 0; k < kExampleEntries; ++k) values.Fill(*p.element, &entries[k * p.element->size]);
                out.insert(out.end(), entries.begin(), entries.end());
                break;
            }
            case Piece::Number: break;
        }
    }
    return out;
}

}  // namespace

MessageHeader ExampleHeader(int32_t cmd, int32_t type) {
    MessageHeader h;
    memset(&h, 0, sizeof h);
    h.Version = ProtocolVersion;
    h.Type = type;
    h.Cmd = cmd;
    h.SeqNo = 7;
    memcpy(h.Name, "operator", 8);
    memcpy(h.Pwd, "secret", 6);
    return h;
}

Bytes ExampleParams(const Codec& codec) {
    Values values;
    switch (codec.form) {
        case Form::HeaderOnly:
        case Form::EmptyParameter: return Bytes{1, 2, 3, 4};  // ignored, but present
        case Form::Reserved: return Bytes();
        case Form::Single:
        case Form::Object:
        case Form::List: {
            Bytes out(codec.record->size);
            values.FillWithList(*codec.record, codec.list, out.data());
            return out;
        }
        case Form::Array: {
            const uint32_t skip = codec.prefix ? codec.prefix->record.size : 0;
            Bytes out(skip + kExampleEntries * codec.record->size);
            if (codec.prefix) values.Fill(codec.prefix->record, out.data());
            for (uint32_t i = 0; i < kExampleEntries; ++i) values.Fill(*codec.record, &out[skip + i * codec.record->size]);
            return out;
        }
        case Form::Packed: return ExamplePacked(*codec.packed, values);
    }
    return Bytes();
}

std::string ExampleDocument(int32_t cmd, int32_t type) {
    const MessageHeader h = ExampleHeader(cmd, type);
    const Codec* writer = Find(cmd, type, Side::Write);
    const Bytes params = writer ? ExampleParams(*writer) : Bytes();
    char* text = nullptr;
    int32_t len = 0;
    if (Serialize(&h, params.empty() ? nullptr : params.data(), int32_t(params.size()), &text, &len) != StatusOk) {
        return std::string();
    }
    std::string doc(text);
    FreeMemory(text);
    if (!writer) doc.insert(doc.size() - 1, ",\"Parameter\":{}");
    return doc;
}

// --- Block layouts ---------------------------------------------------------------------

namespace {

struct Walker {
    const uint8_t* block;
    size_t size;
    std::vector<Slot> slots;

    bool Fits(size_t offset, size_t width) const { return offset <= size && width <= size - offset; }

    void Add(const std::string& path, size_t offset, uint32_t width, Kind kind, uint32_t count, bool data = false) {
        if (Fits(offset, width)) slots.push_back({path, uint32_t(offset), width, kind, count, data});
    }
    void Fields(const Record& record, size_t base, const std::string& prefix) {
        for (const Field& f : record.fields) {
            const std::string name = f.readOnly ? std::string(f.key) + " (copy)" : std::string(f.key);
            Add(prefix + name, base + f.offset, f.Width(), f.kind, f.count);
        }
    }
    uint32_t Load(size_t offset, uint32_t width) const {
        if (!Fits(offset, width)) return 0;
        uint32_t v = 0;
        for (uint32_t i = width; i-- > 0;) v = (v << 8) | block[offset + i];
        return v;
    }
    void Entries(const Record& element, size_t base, size_t n, const std::string& prefix) {
        for (size_t i = 0; i < n && Fits(base + i * element.size, element.size); ++i) {
            Fields(element, base + i * element.size, prefix + "[" + std::to_string(i) + "].");
        }
    }
    void WithList(const Codec& codec, size_t base, const std::string& prefix) {
        Fields(*codec.record, base, prefix);
        if (!codec.list || !Fits(base, codec.record->size)) return;
        const List& list = *codec.list;
        if (list.count != Count::Given) Add(prefix + list.countName, base + list.countAt, 2, Kind::U16, 1);
        const size_t n = std::min<size_t>(Load(base + list.countAt, 2), list.capacity);
        Entries(*list.element, base + list.at, n, prefix + list.key);
    }
    void Packed(const PackedForm& form, size_t at, const std::string& prefix) {
        PackedList parts = form.variants[0];
        if (form.select >= 0) {
            size_t offset = at;
            for (int i = 0; i < form.select; ++i) offset += parts[size_t(i)].width;
            const uint32_t v = Load(offset, parts[size_t(form.select)].width);
            parts = form.variants[std::min<size_t>(v, form.variants.size() - 1)];
        }
        uint32_t value[kMaxParts] = {};
        for (size_t i = 0; i < parts.size(); ++i) {
            const velmora::Packed& p = parts[i];
            const std::string path = prefix + p.key;
            const uint32_t length = p.lengthFrom >= 0 ? value[p.lengthFrom] : 0;
            switch (p.piece) {
                case Piece::Number:
                    value[i] = Load(at, p.width);
                    Add(path, at, p.width, p.width == 1 ? Kind::U8 : p.width == 2 ? Kind::U16 : Kind::U32, 1);
                    at += p.width;
                    break;
                case Piece::Text:
                case Piece::Url:
                case Piece::Base64:
                case Piece::Base64Always: {
                    const uint32_t n = uint32_t(std::min<size_t>(length, at <= size ? size - at : 0));
                    const bool text = p.piece == Piece::Text || p.piece == Piece::Url;
                    if (n) Add(path, at, n, text ? Kind::Text : Kind::Bytes, n, true);
                    at += n;
                    break;
                }
                case Piece::Records:
                    Entries(*p.element, at, std::min<size_t>(length, p.limit), path);
                    at += size_t{p.limit} * p.element->size;
                    break;
            }
        }
    }
};

}  // namespace

std::vector<Slot> BlockSlots(const Codec& codec, const uint8_t* block, size_t size) {
    Walker w{block, size, {}};
    w.Fields(kHeaderRecord, 0, "Header.");
    const std::string param = "Parameter.";
    const size_t base = kHeaderSize;
    if (size <= base) return w.slots;
    switch (codec.form) {
        case Form::HeaderOnly:
        case Form::EmptyParameter: break;
        case Form::Reserved: w.Add("(reserved)", base, uint32_t(size - base), Kind::Bytes, uint32_t(size - base), true); break;
        case Form::Single:
        case Form::List: w.WithList(codec, base, param); break;
        case Form::Object: w.WithList(codec, base, param + codec.member + "."); break;
        case Form::Array: {
            const uint32_t skip = codec.prefix ? codec.prefix->record.size : 0;
            if (codec.prefix) w.Fields(codec.prefix->record, base, param);
            const size_t n = size >= base + skip ? (size - base - skip) / codec.record->size : 0;
            w.Entries(*codec.record, base + skip, n, param + codec.member);
            break;
        }
        case Form::Packed: w.Packed(*codec.packed, base, param + codec.member + "."); break;
    }
    return w.slots;
}

namespace {

void Quote(std::string& out, const char* s, size_t n) {
    out += '"';
    for (size_t i = 0; i < n; ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    char esc[8];
                    snprintf(esc, sizeof esc, "\\u%04x", c);
                    out += esc;
                } else {
                    out += char(c);
                }
        }
    }
    out += '"';
}

}  // namespace

std::string FormatSlot(const Slot& s, const uint8_t* block) {
    const uint8_t* p = block + s.offset;
    auto load = [&](size_t at, uint32_t width) {
        uint32_t v = 0;
        for (uint32_t i = width; i-- > 0;) v = (v << 8) | p[at + i];
        return v;
    };
    std::string out;
    if (s.data && s.kind == Kind::Bytes) {
        char hex[4];
        for (uint32_t i = 0; i < s.width; ++i) {
            snprintf(hex, sizeof hex, i ? " %02x" : "%02x", p[i]);
            out += hex;
        }
        return out;
    }
    switch (s.kind) {
        case Kind::U8:
        case Kind::U16:
        case Kind::U32: return std::to_string(load(0, s.width));
        case Kind::I32: return std::to_string(int32_t(load(0, 4)));
        case Kind::Text: {
            const char* chars = reinterpret_cast<const char*>(p);
            Quote(out, chars, s.data ? s.width : strnlen(chars, s.width));
            return out;
        }
        case Kind::I32Array:
        case Kind::U32Array:
        case Kind::Bytes: {
            const uint32_t width = EntryWidth(s.kind);
            out += '[';
            for (uint32_t k = 0; k < s.count; ++k) {
                if (k) out += ',';
                const uint32_t v = load(size_t{k} * width, width);
                out += s.kind == Kind::I32Array ? std::to_string(int32_t(v)) : std::to_string(v);
            }
            out += ']';
            return out;
        }
    }
    return out;
}

// --- The reference ------------------------------------------------------------------------

namespace {

std::string Hex(int32_t cmd) {
    char s[16];
    snprintf(s, sizeof s, "0x%04X", unsigned(cmd));
    return s;
}

// What one cell of the dispatch table says.
std::string Verdict(const Route& r, int32_t type, Side side) {
    const Codec* c = side == Side::Write ? r.serialize[type] : r.deserialize[type];
    if (!c) return "not listed";
    if (c == &kUnsupported) return "unsupported";
    return FormName(c->form);
}

void FieldRows(std::string& out, const Record& record, const std::string& where) {
    for (const Field& f : record.fields) {
        out += "| " + where + std::to_string(f.offset) + " | " + std::to_string(f.Width()) + " | " + KindName(f) +
               " | \"" + f.key + "\"" + (f.readOnly ? " (read only: a second copy of the value)" : "") + " |\n";
    }
}

void RecordTable(std::string& out, const char* title, const Record& record) {
    out += "\n" + std::string(title) + " (" + std::to_string(record.size) + " bytes):\n\n";
    out += "| Offset | Width | Type | Key |\n|---|---|---|---|\n";
    FieldRows(out, record, "");
    if (record.rule) out += "\nRule: " + std::string(record.rule) + ".\n";
}

void PackedTable(std::string& out, const PackedForm& form) {
    for (size_t v = 0; v < form.variants.size(); ++v) {
        const PackedList parts = form.variants[v];
        if (form.select >= 0) {
            // Values that share one list are listed together.
            size_t last = v;
            while (last + 1 < form.variants.size() && form.variants[last + 1].data() == parts.data()) ++last;
            const std::string sel = parts[size_t(form.select)].key;
            const std::string values = last + 1 == form.variants.size() ? std::to_string(v) + " and above"
                                       : last > v ? std::to_string(v) + " to " + std::to_string(last)
                                                  : std::to_string(v);
            out += "\nVariant for " + sel + " " + values + ":\n";
            v = last;
        }
        out += "\n| Offset | Width | Kind | Key |\n|---|---|---|---|\n";
        size_t at = 0;
        bool fixed = true;
        for (const Packed& p : parts) {
            const std::string offset = fixed ? std::to_string(at) : "after the previous part";
            std::string width;
            if (p.piece == Piece::Number) {
                width = std::to_string(p.width);
                at += p.width;
            } else {
                const std::string by = parts[size_t(p.lengthFrom)].key;
                width = p.piece == Piece::Records ? by + " × " + std::to_string(p.element->size) + " (at most " +
                                                        std::to_string(p.limit) + " entries)"
                                                  : by;
                fixed = false;
            }
            std::string kind = p.piece == Piece::Number ? "uint" + std::to_string(8 * p.width) : PieceName(p.piece);
            out += "| " + offset + " | " + width + " | " + kind + " | \"" + p.key + "\" |\n";
        }
        for (const Packed& p : parts) {
            if (p.piece == Piece::Records) RecordTable(out, ("Each \"" + std::string(p.key) + "\" entry").c_str(), *p.element);
        }
    }
}

void Rules(std::string& out, const Codec& c) {
    std::vector<std::string> rules;
    if (c.prefix) {
        const Prefix& p = *c.prefix;
        if (p.needsRecord) rules.push_back("writing needs the prefix and at least one whole record, else StatusFailed");
        if (p.keyFirst) rules.push_back("reading needs \"" + std::string(p.record.fields[0].key) + "\", else the block holds the header alone");
        if (p.absentIsAllOnes) rules.push_back("a prefix key missing from the document reads as all ones");
    }
    if (c.list) {
        const List& l = *c.list;
        rules.push_back("\"" + std::string(l.key) + "\" holds min(" + l.countName + ", " + std::to_string(l.capacity) +
                        ") entries from offset " + std::to_string(l.at) + "; " + l.countName +
                        " is the uint16 at offset " + std::to_string(l.countAt));
        switch (l.count) {
            case Count::Given: rules.push_back("reading fills as many entries as the count key of the document says"); break;
            case Count::Filled: rules.push_back("reading stores the number of entries filled in the count"); break;
            case Count::Elements:
                rules.push_back("reading stores the number of elements modulo 65536 in the count, also beyond the capacity");
                break;
        }
        if (l.absentIsEmpty) rules.push_back("without \"" + std::string(l.key) + "\" the record is read with an empty list");
    }
    if (c.alsoRead) rules.push_back("the reader also accepts the member name \"" + std::string(c.alsoRead) + "\"");
    if (c.packed) {
        for (const Packed& p : c.packed->variants[0]) {
            if (p.required) rules.push_back("reading needs \"" + std::string(p.key) + "\", else the block holds the header alone");
        }
        if (c.packed->needsData) rules.push_back("reading needs the data part as a string, else the block holds the header alone");
        if (c.packed->clearsOutputs) rules.push_back("the writer sets the text pointer to null before it starts");
        for (const Packed& p : c.packed->variants[0]) {
            if (p.piece != Piece::Number && p.piece != Piece::Records) {
                rules.push_back("a data part holds its length field's bytes, never more than the document carries");
                break;
            }
        }
    }
    if (c.form == Form::Reserved) rules.push_back(std::to_string(c.reserved) + " zero bytes follow the header");
    if (rules.empty()) return;
    out += "\nRules:\n\n";
    for (const std::string& r : rules) out += "- " + r + "\n";
}

void Layout(std::string& out, const Codec& c) {
    switch (c.form) {
        case Form::HeaderOnly:
        case Form::EmptyParameter:
        case Form::Reserved: break;
        case Form::Single:
        case Form::Object:
        case Form::List:
            RecordTable(out, "Record", *c.record);
            if (c.list) RecordTable(out, ("Each \"" + std::string(c.list->key) + "\" entry").c_str(), *c.list->element);
            break;
        case Form::Array:
            if (c.prefix) RecordTable(out, "Prefix, ahead of the records", c.prefix->record);
            RecordTable(out, "Each record", *c.record);
            break;
        case Form::Packed: PackedTable(out, *c.packed); break;
    }
}

void CellSection(std::string& out, const Route& r, int32_t type, const Codec& c, const char* sides) {
    out += "\n### " + Hex(r.cmd) + " " + TypeName(type) + " (" + sides + ")\n\n";
    out += "Form: " + std::string(FormName(c.form));
    const std::string member = MemberName(c);
    if (!member.empty()) out += ", member \"" + member + "\"";
    out += ".\n";
    Layout(out, c);
    Rules(out, c);
    if (std::string(sides) != "Deserialize" || !Find(r.cmd, type, Side::Write)) {
        out += "\nExample:\n\n```json\n" + ExampleDocument(r.cmd, type) + "\n```\n";
    }
}

}  // namespace

std::string MarkdownReference() {
    std::string out =
        "# Message reference\n\n"
        "Generated from the descriptions the codecs run on by `velmora list --format markdown`; "
        "do not edit by hand. Every example is what `Serialize` prints for an example record with every field "
        "set (header: SeqNo 7, Name \"operator\", Pwd \"secret\"). Offsets of records are from the start of the "
        "parameter bytes; in a decoded block they follow the 96-byte header.\n\n"
        "## Dispatch\n\n"
        "| Cmd | Serialize request | Serialize response | Serialize notification | Deserialize request | "
        "Deserialize response | Deserialize notification |\n|---|---|---|---|---|---|---|\n";
    for (const Route& r : Routes()) {
        out += "| " + Hex(r.cmd);
        for (Side side : {Side::Write, Side::Read}) {
            for (int32_t type = 0; type < 3; ++type) out += " | " + Verdict(r, type, side);
        }
        out += " |\n";
    }
    for (const Route& r : Routes()) {
        std::string section;
        for (int32_t type = 0; type < 3; ++type) {
            const Codec* w = Find(r.cmd, type, Side::Write);
            const Codec* d = Find(r.cmd, type, Side::Read);
            if (w && w == d) {
                CellSection(section, r, type, *w, "Serialize and Deserialize");
                continue;
            }
            if (w) CellSection(section, r, type, *w, "Serialize");
            if (d) CellSection(section, r, type, *d, "Deserialize");
        }
        if (!section.empty()) out += "\n## " + Hex(r.cmd) + "\n" + section;
    }
    return out;
}

}  // namespace velmora::describe
