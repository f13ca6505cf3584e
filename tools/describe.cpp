// Walks of the message descriptions for tools: cells, names, examples,
// block layouts and the generated reference.
#include "describe.h"

#include <algorithm>
#include <charconv>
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
                case Kind::U32: Store(p, Number(f.Width()), f.Width()); break;
                case Kind::I32: Store(p, uint32_t(-int32_t(Number(4))), 4); break;
                case Kind::Text: {
                    const std::string text = std::string(f.key) + "-" + std::to_string(next++);
                    memcpy(p, text.data(), std::min<size_t>(text.size(), f.count - 1));
                    break;
                }
                case Kind::I32Array:
                    for (uint32_t k = 0; k < f.count; ++k) Store(p + 4 * k, uint32_t(-int32_t(Number(4))), 4);
                    break;
                case Kind::U32Array:
                    for (uint32_t k = 0; k < f.count; ++k) Store(p + 4 * k, Number(4), 4);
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
        Store(at + list->countAt, 2, 2);
        for (uint32_t i = 0; i < 2; ++i) Fill(*list->element, at + list->at + i * list->element->size);
    }
};

constexpr uint32_t kExampleEntries = 2;
constexpr char kExampleText[] = "text-data";
constexpr char kExampleUrl[] = "a/b/c";
constexpr uint32_t kExampleData = 6;

// The length a packed variable part takes in an example.
uint32_t ExampleLength(const PackedPart& part) {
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

Bytes ExamplePacked(const PackedLayout& layout, Values& values) {
    const PackedList parts = layout.variants[0];
    Bytes out;
    for (size_t i = 0; i < parts.size(); ++i) {
        const PackedPart& p = parts[i];
        if (p.piece == Piece::Number) {
            uint32_t value = values.Number(p.width);
            if (layout.select == int(i)) value = 0;  // the first variant
            for (size_t j = i + 1; j < parts.size(); ++j) {
                if (parts[j].lengthFrom == int(i)) value = ExampleLength(parts[j]);
            }
            out.resize(out.size() + p.width);
            Store(out.data() + out.size() - p.width, value, p.width);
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
        case Form::Refused:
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
    ByteView block;
    SlotVisitor& visitor;
    SlotRef at;  // where the walk stands: header, object, entries, index

    void Add(const char* key, size_t offset, uint32_t width, Kind kind, uint32_t count, bool data = false,
             bool copy = false) {
        if (!block.Holds(offset, width)) return;
        SlotRef s = at;
        s.key = key;
        s.offset = uint32_t(offset);
        s.width = width;
        s.kind = kind;
        s.count = count;
        s.data = data;
        s.copy = copy;
        visitor.Visit(s);
    }
    void Fields(const Record& record, size_t base) {
        at.record = uint32_t(base);
        for (const Field& f : record.fields) Add(f.key, base + f.offset, f.Width(), f.kind, f.count, false, f.readOnly);
    }
    void Entries(const Record& element, size_t base, size_t n, const char* key) {
        const SlotRef outer = at;
        at.entries = key;
        for (size_t i = 0; i < n && block.Holds(base + i * element.size, element.size); ++i) {
            at.index = uint32_t(i);
            Fields(element, base + i * element.size);
        }
        at = outer;
    }
    void WithList(const Codec& codec, size_t base) {
        Fields(*codec.record, base);
        if (!codec.list || !block.Holds(base, codec.record->size)) return;
        const List& list = *codec.list;
        if (list.count != Count::Given) Add(list.countName, base + list.countAt, 2, Kind::U16, 1);
        const size_t n = std::min<size_t>(block.U16(base + list.countAt), list.capacity);
        Entries(*list.element, base + list.at, n, list.key);
    }
    // The parts as the engine's cursor finds them in the block.
    void Parts(const PackedLayout& layout, size_t base) {
        at.record = uint32_t(base);
        const ByteView bytes = block.From(base);
        PackedCursor cursor(VariantOf(layout, bytes), bytes);
        for (PackedStep step; cursor.Next(step);) {
            const velmora::PackedPart& p = *step.part;
            const size_t offset = base + step.offset;
            switch (p.piece) {
                case Piece::Number: Add(p.key, offset, p.width, NumberKind(p.width), 1); break;
                case Piece::Text:
                case Piece::Url:
                case Piece::Base64:
                case Piece::Base64Always: {
                    const uint32_t n = uint32_t(step.length);
                    const bool text = p.piece == Piece::Text || p.piece == Piece::Url;
                    if (n) Add(p.key, offset, n, text ? Kind::Text : Kind::Bytes, n, true);
                    break;
                }
                case Piece::Records: Entries(*p.element, offset, step.count, p.key); break;
            }
        }
    }
};

}  // namespace

void VisitSlots(const Codec& codec, const uint8_t* block, size_t size, SlotVisitor& visitor) {
    Walker w{ByteView{block, size}, visitor, {}};
    w.at.header = true;
    w.Fields(kHeaderRecord, 0);
    w.at.header = false;
    const size_t base = kHeaderSize;
    if (size <= base) return;
    switch (codec.form) {
        case Form::Refused:
        case Form::HeaderOnly:
        case Form::EmptyParameter: break;
        case Form::Reserved:
            w.at.reserved = true;
            w.Add(nullptr, base, uint32_t(size - base), Kind::Bytes, uint32_t(size - base), true);
            break;
        case Form::Single:
        case Form::List: w.WithList(codec, base); break;
        case Form::Object:
            w.at.object = codec.member;
            w.WithList(codec, base);
            break;
        case Form::Array: {
            const uint32_t skip = codec.prefix ? codec.prefix->record.size : 0;
            if (codec.prefix) w.Fields(codec.prefix->record, base);
            const size_t n = size >= base + skip ? (size - base - skip) / codec.record->size : 0;
            w.Entries(*codec.record, base + skip, n, codec.member);
            break;
        }
        case Form::Packed:
            w.at.object = codec.member;
            w.Parts(*codec.packed, base);
            break;
    }
}

std::string SlotPath(const SlotRef& s) {
    if (s.reserved) return "(reserved)";
    std::string path = s.header ? "Header." : "Parameter.";
    if (s.object) path += std::string(s.object) + ".";
    if (s.entries) path += std::string(s.entries) + "[" + std::to_string(s.index) + "].";
    path += s.key;
    if (s.copy) path += " (copy)";
    return path;
}

std::vector<Slot> BlockSlots(const Codec& codec, const uint8_t* block, size_t size) {
    struct Collect final : SlotVisitor {
        std::vector<Slot> slots;
        void Visit(const SlotRef& s) override {
            slots.push_back({SlotPath(s), s.offset, s.width, s.kind, s.count, s.data});
        }
    } collect;
    VisitSlots(codec, block, size, collect);
    return std::move(collect.slots);
}

void AppendQuoted(std::string& out, const char* s, size_t n) {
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

namespace {

template <class T>
void AppendNumber(std::string& out, T value) {
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

}  // namespace

void AppendSlot(std::string& out, Kind kind, uint32_t width, uint32_t count, bool data, const uint8_t* p) {
    const ByteView bytes{p, kind == Kind::Text || data ? width : EntryWidth(kind) * count};
    auto load = [&](size_t at, uint32_t n) { return bytes.Load(at, n); };
    if (data && kind == Kind::Bytes) {
        static const char kHex[] = "0123456789abcdef";
        for (uint32_t i = 0; i < width; ++i) {
            out += kHex[p[i] >> 4];
            out += kHex[p[i] & 15];
        }
        return;
    }
    switch (kind) {
        case Kind::U8:
        case Kind::U16:
        case Kind::U32: AppendNumber(out, load(0, width)); return;
        case Kind::I32: AppendNumber(out, int32_t(load(0, 4))); return;
        case Kind::Text: {
            const char* chars = reinterpret_cast<const char*>(p);
            AppendQuoted(out, chars, data ? width : strnlen(chars, width));
            return;
        }
        case Kind::I32Array:
        case Kind::U32Array:
        case Kind::Bytes: {
            const uint32_t entry = EntryWidth(kind);
            out += '[';
            for (uint32_t k = 0; k < count; ++k) {
                if (k) out += ',';
                const uint32_t v = load(size_t{k} * entry, entry);
                if (kind == Kind::I32Array) {
                    AppendNumber(out, int32_t(v));
                } else {
                    AppendNumber(out, v);
                }
            }
            out += ']';
            return;
        }
    }
}

std::string FormatSlot(const Slot& s, const uint8_t* block) {
    std::string out;
    AppendSlot(out, s.kind, s.width, s.count, s.data, block + s.offset);
    return out;
}

// --- What a reader takes from a document -------------------------------------------

const Node* Node::Find(const char* name) const {
    for (const Node& m : members) {
        if (strcmp(m.key, name) == 0) return &m;
    }
    for (const Node& m : members) {
        if (SameKey(m.key, name)) return &m;
    }
    return nullptr;
}

namespace {

Node ValueNode(const Field& f) {
    Node n;
    n.key = f.key;
    n.shape = Node::Shape::Value;
    n.field = f;
    return n;
}

Node ObjectNode(const char* key) {
    Node n;
    n.key = key;
    return n;
}

void AddFields(Node& into, const Record& record) {
    for (const Field& f : record.fields) {
        if (!f.readOnly) into.members.push_back(ValueNode(f));
    }
}

Node RecordsNode(const char* key, const Record& element, uint32_t limit) {
    Node n = ObjectNode(key);
    n.shape = Node::Shape::Records;
    n.limit = limit;
    AddFields(n, element);
    return n;
}

void AddList(Node& into, const Codec& c) {
    AddFields(into, *c.record);
    if (c.list) into.members.push_back(RecordsNode(c.list->key, *c.list->element, c.list->capacity));
}

Node PackedNode(const char* member, const PackedLayout& layout) {
    Node n = ObjectNode(member);
    for (PackedList parts : layout.variants) {
        for (const PackedPart& p : parts) {
            bool known = false;
            for (const Node& m : n.members) known = known || strcmp(m.key, p.key) == 0;
            if (known) continue;
            switch (p.piece) {
                case Piece::Number: n.members.push_back(ValueNode(Field{p.key, 0, NumberKind(p.width)})); break;
                case Piece::Text:
                case Piece::Url:
                case Piece::Base64:
                case Piece::Base64Always: {
                    const bool text = p.piece == Piece::Text || p.piece == Piece::Url;
                    Node v = ValueNode(Field{p.key, 0, text ? Kind::Text : Kind::Bytes, 0});
                    v.data = true;
                    n.members.push_back(std::move(v));
                    break;
                }
                case Piece::Records: n.members.push_back(RecordsNode(p.key, *p.element, p.limit)); break;
            }
        }
    }
    return n;
}

}  // namespace

Node DocumentNode(const Codec& c) {
    Node root = ObjectNode("");
    Node header = ObjectNode("Header");
    AddFields(header, kHeaderRecord);
    root.members.push_back(std::move(header));
    Node param = ObjectNode("Parameter");
    switch (c.form) {
        case Form::Refused:
        case Form::HeaderOnly:
        case Form::EmptyParameter:
        case Form::Reserved: break;
        case Form::Single:
        case Form::List: AddList(param, c); break;
        case Form::Object: {
            Node member = ObjectNode(c.member);
            AddList(member, c);
            param.members.push_back(std::move(member));
            break;
        }
        case Form::Array:
            if (c.prefix) AddFields(param, c.prefix->record);
            param.members.push_back(RecordsNode(c.member, *c.record, 0));
            break;
        case Form::Packed: param.members.push_back(PackedNode(c.member, *c.packed)); break;
    }
    root.members.push_back(std::move(param));
    return root;
}

Reason ReadReason(const std::string& text) {
    Reason why;
    void* block = nullptr;
    int32_t size = 0;
    if (DeserializeMessage(text.c_str(), &block, &size, &why) == StatusOk) FreeMemory(block);
    return why;
}

// --- The reference ------------------------------------------------------------------------

std::string Hex(int32_t cmd) {
    char s[16];
    snprintf(s, sizeof s, "0x%04X", unsigned(cmd));
    return s;
}

std::string Verdict(const Route& r, int32_t type, Side side) {
    const Codec* c = side == Side::Write ? r.serialize[type] : r.deserialize[type];
    if (!c) return "not listed";
    return FormName(c->form);
}

namespace {

Table RecordTable(const std::string& title, const Record& record) {
    Table t{title + " (" + std::to_string(record.size) + " bytes)", false, {}, record.rule};
    for (const Field& f : record.fields) {
        t.rows.push_back({std::to_string(f.offset), std::to_string(f.Width()), KindName(f), f.key, f.readOnly});
    }
    return t;
}

void PackedTables(std::vector<Table>& out, const PackedLayout& layout) {
    for (size_t v = 0; v < layout.variants.size(); ++v) {
        const PackedList parts = layout.variants[v];
        Table t{"", true, {}, nullptr};
        if (layout.select >= 0) {
            // Values that share one list are listed together.
            size_t last = v;
            while (last + 1 < layout.variants.size() && layout.variants[last + 1].data() == parts.data()) ++last;
            const std::string sel = parts[size_t(layout.select)].key;
            const std::string values = last + 1 == layout.variants.size() ? std::to_string(v) + " and above"
                                       : last > v ? std::to_string(v) + " to " + std::to_string(last)
                                                  : std::to_string(v);
            t.title = "Variant for " + sel + " " + values;
            v = last;
        }
        size_t at = 0;
        bool fixed = true;
        for (const PackedPart& p : parts) {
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
            t.rows.push_back({offset, width, kind, p.key});
        }
        out.push_back(std::move(t));
        for (const PackedPart& p : parts) {
            if (p.piece == Piece::Records) out.push_back(RecordTable("Each \"" + std::string(p.key) + "\" entry", *p.element));
        }
    }
}

std::vector<Table> Tables(const Codec& c) {
    std::vector<Table> out;
    switch (c.form) {
        case Form::Refused:
        case Form::HeaderOnly:
        case Form::EmptyParameter:
        case Form::Reserved: break;
        case Form::Single:
        case Form::Object:
        case Form::List:
            out.push_back(RecordTable("Record", *c.record));
            if (c.list) out.push_back(RecordTable("Each \"" + std::string(c.list->key) + "\" entry", *c.list->element));
            break;
        case Form::Array:
            if (c.prefix) out.push_back(RecordTable("Prefix, ahead of the records", c.prefix->record));
            out.push_back(RecordTable("Each record", *c.record));
            break;
        case Form::Packed: PackedTables(out, *c.packed); break;
    }
    return out;
}

CellInfo MakeCell(const Route& r, int32_t type, const Codec& c, const char* sides) {
    CellInfo cell{r.cmd, type, sides, &c, Tables(c), Rules(c), false, {}};
    cell.showExample = cell.sides != "Deserialize" || !Find(r.cmd, type, Side::Write);
    if (cell.showExample) cell.example = ExampleDocument(r.cmd, type);
    return cell;
}

void MarkdownTable(std::string& out, const Table& t) {
    if (!t.title.empty()) out += "\n" + t.title + ":\n";
    out += std::string("\n| Offset | Width | ") + (t.packed ? "Kind" : "Type") + " | Key |\n|---|---|---|---|\n";
    for (const Row& row : t.rows) {
        out += "| " + row.offset + " | " + row.width + " | " + row.type + " | \"" + row.key + "\"" +
               (row.readOnly ? " (read only: a second copy of the value)" : "") + " |\n";
    }
    if (t.rule) out += "\nRule: " + std::string(t.rule) + ".\n";
}

void MarkdownCell(std::string& out, const CellInfo& cell) {
    out += "\n### " + Hex(cell.cmd) + " " + TypeName(cell.type) + " (" + cell.sides + ")\n\n";
    out += "Form: " + std::string(FormName(cell.codec->form));
    const std::string member = MemberName(*cell.codec);
    if (!member.empty()) out += ", member \"" + member + "\"";
    out += ".\n";
    for (const Table& t : cell.tables) MarkdownTable(out, t);
    if (!cell.rules.empty()) {
        out += "\nRules:\n\n";
        for (const std::string& r : cell.rules) out += "- " + r + "\n";
    }
    if (cell.showExample) out += "\nExample:\n\n```json\n" + cell.example + "\n```\n";
}

}  // namespace

std::vector<std::string> Rules(const Codec& c) {
    std::vector<std::string> rules;
    if (c.prefix) {
        const Prefix& p = *c.prefix;
        if (p.needsRecord) rules.push_back("writing needs the prefix and at least one whole record, else StatusFailed");
        if (p.keyRequired) rules.push_back("reading needs \"" + std::string(p.record.fields[0].key) + "\", else the block holds the header alone");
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
        for (const PackedPart& p : c.packed->variants[0]) {
            if (p.required) rules.push_back("reading needs \"" + std::string(p.key) + "\", else the block holds the header alone");
        }
        if (c.packed->needsData) rules.push_back("reading needs the data part as a string, else the block holds the header alone");
        if (c.packed->clearsOutputs) rules.push_back("the writer sets the text pointer to null before it starts");
        for (const PackedPart& p : c.packed->variants[0]) {
            if (p.piece != Piece::Number && p.piece != Piece::Records) {
                rules.push_back("a data part holds its length field's bytes, never more than the document carries");
                break;
            }
        }
    }
    if (c.form == Form::Reserved) rules.push_back(std::to_string(c.reserved) + " zero bytes follow the header");
    return rules;
}

std::vector<CellInfo> CommandCells(const Route& r) {
    std::vector<CellInfo> cells;
    for (int32_t type = 0; type < 3; ++type) {
        const Codec* w = Find(r.cmd, type, Side::Write);
        const Codec* d = Find(r.cmd, type, Side::Read);
        if (w && w == d) {
            cells.push_back(MakeCell(r, type, *w, "Serialize and Deserialize"));
            continue;
        }
        if (w) cells.push_back(MakeCell(r, type, *w, "Serialize"));
        if (d) cells.push_back(MakeCell(r, type, *d, "Deserialize"));
    }
    return cells;
}

std::string MarkdownCommand(const Route& r) {
    std::string section;
    for (const CellInfo& cell : CommandCells(r)) MarkdownCell(section, cell);
    return section.empty() ? section : "\n## " + Hex(r.cmd) + "\n" + section;
}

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
    for (const Route& r : Routes()) out += MarkdownCommand(r);
    return out;
}

}  // namespace velmora::describe
