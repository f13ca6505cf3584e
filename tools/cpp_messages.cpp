// Writes include/velmora/messages.hpp and include/velmora/catalogue.hpp: for
// every served (command, type) pair what a decoded block holds after the
// header, as C++ types for velmora.hpp, and the fields of every struct; given
// the Python package's folder, also the same structs as NumPy dtypes
// (_layouts.py) and their type stubs (dtypes.pyi, _fields.pyi).
//
// The layouts and the names of the C structs come from the descriptions the
// codecs run on (each record table names the struct it was made from), so
// the generated header compiles only while the descriptions and velmora.h
// agree.
//
//   velmora_cpp_messages include/velmora/messages.hpp include/velmora/catalogue.hpp [python/velmora]
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "describe.h"

namespace {

using namespace velmora;
using describe::Cell;
using describe::Side;

[[noreturn]] void Die(const std::string& what) {
    fprintf(stderr, "velmora_cpp_messages: %s\n", what.c_str());
    exit(2);
}

std::string Suffix(int32_t cmd) { return describe::Hex(cmd).substr(2); }

// The struct a record table was made from.
std::string NameOf(const Record& r) {
    if (!r.name) Die("a record table of " + std::to_string(r.size) + " bytes names no struct");
    return r.name;
}

// The fields of every struct, each once, in the order first met: what
// for_each_field walks, in the order of the description (the document's and
// velmora decode's), a list's count and entries after the fixed fields.
class Structs {
public:
    void Add(const Record& r, const List* list) {
        const std::string name = NameOf(r);
        if (seen_.insert(name).second) order_.push_back({name, &r, list});
        if (list) Add(*list->element, nullptr);
    }
    std::string Text() const {
        std::string out;
        for (const Entry& e : order_) {
            struct Item {
                uint32_t offset;
                std::string call;
            };
            std::vector<Item> items;
            std::string copies, secrets;
            for (const Field& f : e.record->fields) {
                if (f.secret) secrets += std::string(secrets.empty() ? "" : " || ") + "key == \"" + f.key + "\"";
                if (f.readOnly) {
                    // A second copy the reader fills, under a member of another name: read
                    // where the description puts it, for printing as velmora decode does.
                    const char* type = f.kind == Kind::U8    ? "uint8_t"
                                       : f.kind == Kind::U16 ? "uint16_t"
                                       : f.kind == Kind::U32 ? "uint32_t"
                                       : f.kind == Kind::I32 ? "int32_t"
                                                             : nullptr;
                    if (!type) Die(e.name + "." + f.key + ": a copy that is no number");
                    copies += "        f(\"" + std::string(f.key) + "\", detail::FieldAt<" + std::string(type) +
                              ">(r, " + std::to_string(f.offset) + "));\n";
                    continue;
                }
                const std::string member = std::string("r.") + f.key;
                std::string value = member;
                if (f.kind == Kind::Text) {
                    value = "detail::TextField(" + member + ")";
                } else if (f.kind == Kind::I32Array || f.kind == Kind::U32Array || f.kind == Kind::Bytes) {
                    value = "detail::ArrayField(" + member + ")";
                }
                items.push_back({f.offset, std::string("f(\"") + f.key + "\", " + value + ");"});
            }
            if (e.list) {
                const List& l = *e.list;
                bool counted = false;
                for (const Item& i : items) counted |= i.offset == l.countAt;
                if (!counted)
                    items.push_back({l.countAt, std::string("f(\"") + l.countName + "\", r." + l.countName + ");"});
                items.push_back({l.at, std::string("f(\"") + l.key + "\", detail::ListField(r." + l.key + ", r." +
                                           l.countName + "));"});
            }
            out += "template <> struct FieldsOf<" + e.name + "> {\n    static constexpr bool known = true;\n";
            out += "    static constexpr const char* name = \"" + e.name + "\";\n";
            out += "    template <class F>\n    static void each(const " + e.name + "& r, F& f) {\n";
            if (items.empty()) out += "        (void)r;\n        (void)f;\n";
            for (const Item& i : items) out += "        " + i.call + "\n";
            out += "    }\n";
            if (!secrets.empty()) {
                out += "    // The fields that hold a secret, which printing masks.\n";
                out += "    static constexpr bool secret(std::string_view key) noexcept { return " + secrets + "; }\n";
            }
            if (!copies.empty()) {
                out += "    // The copies the reader fills beside the fields (not walked by for_each_field).\n";
                out += "    template <class F>\n    static void copies(const " + e.name + "& r, F& f) {\n" + copies +
                       "    }\n";
            }
            out += "};\n";
        }
        return out;
    }

    // The same fields as NumPy dtype descriptions, in layout order:
    //   "Name": (size, (("Key", offset, format, entries), ...)),
    // a format is a NumPy type ("<u4", "S32") or the name of a struct of
    // this table; entries 0 for a single value.
    std::string Python() const {
        std::string out;
        auto add = [&](const Record& r, const List* list) {
            struct Item {
                uint32_t offset;
                std::string text;
            };
            std::vector<Item> items;
            for (const Field& f : r.fields) {
                if (f.readOnly) continue;  // a second copy: no member of its own, as for_each_field
                items.push_back({f.offset, PythonField(f.key, f.offset, NumpyFormat(f), ArrayEntries(f))});
            }
            if (list) {
                bool counted = false;
                for (const Item& i : items) counted |= i.offset == list->countAt;
                if (!counted) items.push_back({list->countAt, PythonField(list->countName, list->countAt, "<u2", 0)});
                items.push_back({list->at, PythonField(list->key, list->at, NameOf(*list->element), list->capacity)});
            }
            std::stable_sort(items.begin(), items.end(),
                             [](const Item& a, const Item& b) { return a.offset < b.offset; });
            out += "    \"" + NameOf(r) + "\": (" + std::to_string(r.size) + ", (\n";
            for (const Item& i : items) out += "        " + i.text + ",\n";
            out += "    )),\n";
        };
        for (const Entry& e : order_) add(*e.record, e.list);
        return out;
    }
    // What a struct's reader does beyond reading each field back: its rule
    // (hooks) and the list its count bounds.
    std::string PythonRules() const {
        std::string rules, counts;
        for (const Entry& e : order_) {
            const Record& r = *e.record;
            if (r.rule) rules += "    \"" + e.name + "\": \"" + Escaped(r.rule) + "\",\n";
            if (e.list) {
                counts += "    \"" + e.name + "\": (\"" + e.list->countName + "\", \"" + e.list->key + "\", " +
                          std::to_string(e.list->capacity) + "),\n";
            }
        }
        return "# Structs whose reader follows a rule of its own (hooks), in words.\nRULES = {\n" + rules +
               "}\n\n# Structs holding a counted list: (count field, list field, capacity).\nCOUNTS = {\n" + counts +
               "}\n";
    }
    // Every key of every struct, for the stubs.
    std::set<std::string> Keys() const {
        std::set<std::string> keys;
        auto add = [&](const Record& r, const List* list) {
            for (const Field& f : r.fields) {
                if (!f.readOnly) keys.insert(f.key);
            }
            if (list) keys.insert({list->countName, list->key});
        };
        for (const Entry& e : order_) add(*e.record, e.list);
        return keys;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Entry& e : order_) names.push_back(e.name);
        return names;
    }

private:
    static std::string Escaped(const char* text) {
        std::string out;
        for (const char* p = text; *p; ++p) {
            if (*p == '"' || *p == '\\') out += '\\';
            out += *p;
        }
        return out;
    }
    static std::string NumpyFormat(const Field& f) {
        switch (f.kind) {
            case Kind::U8:
            case Kind::Bytes: return "u1";
            case Kind::U16: return "<u2";
            case Kind::U32:
            case Kind::U32Array: return "<u4";
            case Kind::I32:
            case Kind::I32Array: return "<i4";
            case Kind::Text: return "S" + std::to_string(f.count);
        }
        return "?";
    }
    static uint32_t ArrayEntries(const Field& f) {
        return f.kind == Kind::I32Array || f.kind == Kind::U32Array || f.kind == Kind::Bytes ? f.count : 0;
    }
    static std::string PythonField(const std::string& key, uint32_t offset, const std::string& format,
                                   uint32_t entries) {
        return "(\"" + key + "\", " + std::to_string(offset) + ", \"" + format + "\", " + std::to_string(entries) + ")";
    }

    struct Entry {
        std::string name;
        const Record* record;
        const List* list;
    };
    std::set<std::string> seen_;
    std::vector<Entry> order_;
};

const char* FormName(Form form) {
    switch (form) {
        case Form::Refused: return "Refused";
        case Form::HeaderOnly: return "HeaderOnly";
        case Form::EmptyParameter: return "EmptyParameter";
        case Form::Reserved: return "Reserved";
        case Form::Single: return "Single";
        case Form::Array: return "Array";
        case Form::Object: return "Object";
        case Form::List: return "List";
        case Form::Packed: return "Packed";
    }
    return nullptr;
}

bool HasRecord(const Codec& c) {
    return c.form == Form::Single || c.form == Form::Array || c.form == Form::Object || c.form == Form::List;
}

const List* ListOf(const Codec& c) { return c.form == Form::Object || c.form == Form::List ? c.list : nullptr; }

std::string Hex(int32_t cmd) { return describe::Hex(cmd); }

// One use of a type: a pair, the sides, the bytes ahead of the records and
// whether an array of them follows.
struct Use {
    int32_t cmd;
    int32_t type;
    unsigned sides;
    uint32_t prefix;
    bool many;
};

void AddUse(std::vector<Use>& uses, const Use& u) {
    for (Use& x : uses) {
        if (x.cmd == u.cmd && x.type == u.type && x.prefix == u.prefix && x.many == u.many) {
            x.sides |= u.sides;
            return;
        }
    }
    uses.push_back(u);
}

// The names of the engine's enumerators, for the enums of velmora/enums.hpp;
// the switches cover every enumerator (-Wswitch-enum), so a new one cannot
// be missed, and nullptr ends the walk over the values.
const char* SideWord(Side side) {
    switch (side) {
        case Side::Write: return "Write";
        case Side::Read: return "Read";
    }
    return nullptr;
}

// ", Use::Of(0x1003, MessageRequest).After(80).Array()" a use, each after
// `lead` (on a line of its own, or one row): the defaults (both sides, no
// prefix, one record) are left unsaid.
std::string UseList(const std::vector<Use>& uses, const char* lead = ", ", const char* end = "") {
    static const char* const kTypes[] = {"MessageRequest", "MessageResponse", "MessageNotification"};
    std::string out;
    for (const Use& u : uses) {
        out += lead + std::string("Use::Of(") + Hex(u.cmd) + ", " + kTypes[u.type] + ")";
        if (u.sides != 3) out += std::string(".Only(Sides::") + SideWord(u.sides == 1 ? Side::Write : Side::Read) + ")";
        if (u.prefix) out += ".After(" + std::to_string(u.prefix) + ")";
        if (u.many) out += ".Array()";
        out += end;
    }
    return out;
}

unsigned SideBit(Side s) { return s == Side::Write ? 1u : 2u; }

// --- Packed layouts ---------------------------------------------------------------

struct Layout {
    const PackedLayout* layout;
    const char* member;  // of "Parameter", the codec's
    std::string name;
    std::vector<std::string> keys;  // every key of every variant, first seen first
    std::vector<Use> uses;
};

int KeyId(const Layout& l, const char* key) {
    for (size_t i = 0; i < l.keys.size(); ++i) {
        if (l.keys[i] == key) return int(i);
    }
    return -1;
}

const char* PieceName(Piece p) {
    switch (p) {
        case Piece::Number: return "Number";
        case Piece::Text: return "Text";
        case Piece::Base64: return "Base64";
        case Piece::Base64Always: return "Base64Always";
        case Piece::Url: return "Url";
        case Piece::Records: return "Records";
    }
    return nullptr;
}

// An enum of the engine's, as C++ for velmora/enums.hpp: every enumerator
// with its value.
template <class E>
std::string EnumText(const char* name, const char* (*named)(E), const char* what) {
    std::string out = std::string("// ") + what + "\nenum class " + name + " : uint8_t {";
    for (unsigned v = 0; v < 256 && named(E(v)); ++v)
        out += std::string(v ? ", " : " ") + named(E(v)) + " = " + std::to_string(v);
    return out + " };\n\n";
}

std::string LayoutText(const Layout& l) {
    const PackedLayout& pl = *l.layout;
    std::string parts, variants, keys;
    size_t first = 0;
    // The kind of each key: the same in every variant that has it.
    std::vector<std::string> kind(l.keys.size());
    for (PackedList list : pl.variants) {
        variants += "        Variant::Of(" + std::to_string(first) + ").Count(" + std::to_string(list.size()) + "),\n";
        first += list.size();
        for (size_t i = 0; i < list.size(); ++i) {
            const PackedPart& p = list[i];
            const int id = KeyId(l, p.key);
            bool length = false;
            for (const PackedPart& q : list) length |= q.lengthFrom == int(i);
            std::string k;
            switch (p.piece) {
                case Piece::Number: k = length ? "LengthKey<" + l.name + ">" : "NumberKey<" + l.name + ">"; break;
                case Piece::Text:
                case Piece::Url: k = "TextKey<" + l.name + ">"; break;
                case Piece::Base64:
                case Piece::Base64Always: k = "BytesKey<" + l.name + ">"; break;
                case Piece::Records: k = "RecordsKey<" + l.name + ", " + NameOf(*p.element) + ">"; break;
            }
            if (!kind[size_t(id)].empty() && kind[size_t(id)] != k) Die(l.name + "." + p.key + " changes its kind");
            kind[size_t(id)] = k;
            parts += "        Part::Of(" + std::to_string(id) + ", Piece::" + PieceName(p.piece) + ")";
            if (p.width) parts += ".Width(" + std::to_string(p.width) + ")";
            if (p.lengthFrom >= 0) parts += ".LengthFrom(" + std::to_string(p.lengthFrom) + ")";
            if (p.element) parts += ".Holds(" + std::to_string(p.limit) + ", " + std::to_string(p.element->size) + ")";
            parts += ",  // " + std::string(p.key) + "\n";
        }
    }
    for (size_t i = 0; i < l.keys.size(); ++i) {
        keys += "    static constexpr " + kind[i] + " " + l.keys[i] + "{" + std::to_string(i) + "};\n";
    }
    std::string out = "// " + l.name + ": the parameters of " + l.member + ", byte-packed\n";
    out += "struct " + l.name + " {\n";
    out += "    static constexpr const char* name = \"" + l.name + "\";\n";
    out += "    static constexpr const char* member = \"" + std::string(l.member) + "\";\n";
    out += "    static constexpr int select = " + std::to_string(pl.select) + ";\n";
    out += "    static constexpr uint8_t keys = " + std::to_string(l.keys.size()) + ";\n";
    std::string names;
    for (const std::string& k : l.keys) names += (names.empty() ? "\"" : ", \"") + k + "\"";
    out += "    static constexpr const char* names[] = {" + names + "};\n";
    out += "    static constexpr Part parts[] = {\n" + parts + "    };\n";
    out += "    static constexpr Variant variants[] = {\n" + variants + "    };\n";
    out += "    static constexpr Use uses[] = {\n" + UseList(l.uses, "        ", ",\n") + "    };\n";
    out += keys;
    // Each records part's entries, for printing them as velmora decode does.
    std::string records;
    for (size_t i = 0; i < l.keys.size(); ++i) {
        if (kind[i].rfind("RecordsKey<", 0) == 0)
            records += "        f(\"" + l.keys[i] + "\", view.get(" + l.keys[i] + "));\n";
    }
    out += "    template <class V, class F>\n    static void records(const V& view, F&& f) {\n";
    out += records.empty() ? "        (void)view;\n        (void)f;\n" : records;
    out += "    }\n};\n";
    return out;
}

}  // namespace

// Writes `text` to `path`, or stops the program.
void Write(const char* path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out.flush()) Die(std::string("cannot write ") + path);
}

// The Python package's generated modules, in the folder `dir`.
void WritePython(const std::string& dir, const Structs& structs, const std::string& pairs) {
    const std::string head = "# Generated from the message descriptions by velmora_cpp_messages; do not edit.\n";
    std::string layouts =
        head +
        "\"\"\"The structs of velmora.h as the descriptions lay them out, and the served pairs.\"\"\"\n\n"
        "# Struct name: (size, ((key, offset, NumPy format or struct name, entries or 0), ...)).\n"
        "STRUCTS = {\n" +
        structs.Python() + "}\n\n" + structs.PythonRules() +
        "\n# (Cmd, Type): (member, record struct, prefix struct, packed layout, written, read).\n"
        "PAIRS = {\n" +
        pairs + "}\n";
    Write((dir + "/_layouts.py").c_str(), layouts);
    std::string dtypes = head + "import numpy as np\n\n";
    for (const std::string& n : structs.Names()) dtypes += n + ": np.dtype[np.void]\n";
    dtypes += "\ndef by_name(name: str) -> np.dtype[np.void]: ...\n";
    Write((dir + "/dtypes.pyi").c_str(), dtypes);
    std::string fields = head + "from typing import Literal\n\n# Every key of every struct.\nFieldName = Literal[\n";
    for (const std::string& k : structs.Keys()) fields += "    \"" + k + "\",\n";
    fields += "]\n";
    Write((dir + "/_fields.pyi").c_str(), fields);
}

std::string Names(const std::vector<std::string>& names, const std::string& ns) {
    std::string s;
    for (size_t i = 0; i < names.size(); ++i) s += (i ? ",\n    " : "\n    ") + ns + names[i];
    return s;
}

int main(int argc, char** argv) {
    if (argc != 4 && argc != 5) {
        Die("usage: velmora_cpp_messages include/velmora/messages.hpp include/velmora/catalogue.hpp "
            "include/velmora/enums.hpp [python/velmora]");
    }
    const std::vector<Cell> cells = describe::Cells();

    Structs structs;
    structs.Add(kHeaderRecord, nullptr);  // for_each_field of a MessageHeader
    std::vector<Layout> layouts;
    auto layoutOf = [&](const PackedLayout* pl) -> Layout* {
        for (Layout& l : layouts) {
            if (l.layout == pl) return &l;
        }
        return nullptr;
    };
    // The uses of every record and prefix type, in the order first met.
    std::vector<std::string> recordOrder, prefixOrder;
    std::map<std::string, std::vector<Use>> recordUses, prefixUses;
    for (const Cell& c : cells) {
        const Codec& k = *c.codec;
        if (HasRecord(k)) {
            structs.Add(*k.record, ListOf(k));
            const uint32_t prefix = k.form == Form::Array && k.prefix ? k.prefix->record.size : 0;
            const std::string name = NameOf(*k.record);
            if (!recordUses.contains(name)) recordOrder.push_back(name);
            AddUse(recordUses[name], {c.cmd, c.type, SideBit(c.side), prefix, k.form == Form::Array});
            if (prefix) {
                structs.Add(k.prefix->record, nullptr);
                const std::string p = NameOf(k.prefix->record);
                if (!prefixUses.contains(p)) prefixOrder.push_back(p);
                AddUse(prefixUses[p], {c.cmd, c.type, SideBit(c.side), 0, false});
            }
        }
        if (k.form != Form::Packed) continue;
        Layout* l = layoutOf(k.packed);
        if (!l) {
            layouts.push_back({k.packed, k.member, std::string(k.member) + "_" + Suffix(c.cmd), {}, {}});
            l = &layouts.back();
            for (PackedList list : k.packed->variants) {
                for (const PackedPart& p : list) {
                    if (KeyId(*l, p.key) < 0) l->keys.push_back(p.key);
                    if (p.element) structs.Add(*p.element, nullptr);
                }
            }
        }
        AddUse(l->uses, {c.cmd, c.type, SideBit(c.side), 0, false});
    }

    std::string out;
    out +=
        "// What a decoded block holds after its header, for every served (command,\n"
        "// type) pair, and the fields of every struct of the messages. Generated from\n"
        "// the message descriptions by velmora_cpp_messages; do not edit. Included by\n"
        "// velmora/views.hpp.\n"
        "#ifndef VELMORA_MESSAGES_HPP\n#define VELMORA_MESSAGES_HPP\n\n"
        "#include \"model.hpp\"\n\n"
        "namespace velmora {\nnamespace messages {\n\n";
    // One row a type, the macro making its specialisation of RecordOf or PrefixOf.
    out +=
        "// One row a record or prefix type: the type, then its uses (the pairs that\n"
        "// hold it, the sides, the bytes ahead of it and whether an array follows).\n"
        "#define VELMORA_USES(Of, T, ...)                     \\\n"
        "    template <>                                      \\\n"
        "    struct Of<T> {                                   \\\n"
        "        static constexpr bool known = true;          \\\n"
        "        static constexpr const char* name = #T;      \\\n"
        "        static constexpr Use uses[] = {__VA_ARGS__}; \\\n"
        "    };\n\n";
    out += "// Record types: the pairs whose parameters are records of the type.\n";
    for (const std::string& n : recordOrder) out += "VELMORA_USES(RecordOf, " + n + UseList(recordUses[n]) + ")\n";
    out += "\n// Prefix types: the pairs whose records follow one of the type.\n";
    for (const std::string& n : prefixOrder) out += "VELMORA_USES(PrefixOf, " + n + UseList(prefixUses[n]) + ")\n";
    out += "\n#undef VELMORA_USES\n";
    out += "\n// The fields of each struct in the document's order, as for_each_field walks them.\n";
    out += structs.Text();
    out += "\n}  // namespace messages\n\n";

    out +=
        "// Byte-packed layouts: their parts in order, for each variant, and the keys\n"
        "// that name them in the views and builders of velmora.hpp.\nnamespace packed {\n\n"
        "using messages::BytesKey;\nusing messages::LengthKey;\nusing messages::NumberKey;\n"
        "using messages::Part;\nusing messages::Piece;\nusing messages::RecordsKey;\nusing messages::Sides;\n"
        "using messages::TextKey;\nusing messages::Use;\nusing messages::Variant;\n\n";
    for (const Layout& l : layouts) out += LayoutText(l) + "\n";
    out += "}  // namespace packed\n\n";

    // The pairs, both sides merged.
    std::map<std::pair<int32_t, int32_t>, std::pair<const Codec*, const Codec*>> pairs;
    for (const Cell& c : cells) {
        auto& p = pairs[{c.cmd, c.type}];
        (c.side == Side::Write ? p.first : p.second) = c.codec;
    }
    std::string table, catalogue, pythonPairs;
    std::vector<std::string> messageNames;
    for (const auto& [key, codecs] : pairs) {
        const Codec* w = codecs.first;
        const Codec* r = codecs.second;
        std::string record, prefix, layout, member;
        for (const Codec* k : {w, r}) {
            if (!k) continue;
            std::string rec, pre, lay;
            if (HasRecord(*k)) rec = NameOf(*k->record);
            if (k->form == Form::Array && k->prefix) pre = NameOf(k->prefix->record);
            if (k->form == Form::Packed) lay = layoutOf(k->packed)->name;
            if (k == w || record.empty()) record = rec;
            if (k == w || prefix.empty()) prefix = pre;
            if (k == w || layout.empty()) layout = lay;
            if ((!rec.empty() && rec != record) || (!pre.empty() && pre != prefix) || (!lay.empty() && lay != layout)) {
                Die(Hex(key.first) + " " + describe::TypeName(key.second) + ": the sides hold different types");
            }
            if (member.empty()) member = describe::MemberName(*k);
        }
        const std::string wf = FormName(w ? w->form : Form::Refused), rf = FormName(r ? r->form : Form::Refused);
        const std::string read = r ? describe::MemberName(*r) : "";
        static const char* const kTypes[] = {"MessageRequest", "MessageResponse", "MessageNotification"};
        const std::string purpose = describe::Purpose(key.first);
        if (purpose.empty()) Die(Hex(key.first) + " has no purpose in the descriptions (describe::Purpose)");
        const std::string title = Hex(key.first) + " " + describe::TypeName(key.second) +
                                  (member.empty() ? std::string() : " " + member) + ": " + purpose;
        table += "    // " + title + "\n";
        auto named = [](const std::string& n, const char* none) {
            return n.empty() ? std::string(none) : "\"" + n + "\"";
        };
        table += "    {" + Hex(key.first) + ", " + kTypes[key.second] + ", Form::" + wf + ", Form::" + rf + ", " +
                 named(record, "kNoRecord") + ", " + named(prefix, "kNoPrefix") + ", " + named(layout, "kNoLayout") +
                 ", " + named(read, "kNoMember") + "},\n";
        auto type = [](const std::string& n, const std::string& ns) {
            return n.empty() ? std::string("void") : ns + n;
        };
        catalogue += "VELMORA_MESSAGE(" + Hex(key.first) + ", " + kTypes[key.second] + ", " + wf + ", " + rf + ", \"" +
                     member + "\", " + type(record, "") + ", " + type(prefix, "") + ", " + type(layout, "packed::") +
                     ")  // " + title + "\n";
        messageNames.push_back("Message<" + Hex(key.first) + ", " + kTypes[key.second] + ">");
        auto py = [](const std::string& n) { return n.empty() ? std::string("None") : "\"" + n + "\""; };
        pythonPairs += "    (" + Hex(key.first) + ", " + std::to_string(key.second) + "): (\"" + member + "\", " +
                       py(record) + ", " + py(prefix) + ", " + py(layout) + ", " + (w ? "True" : "False") + ", " +
                       (r ? "True" : "False") + "),\n";
    }
    std::vector<std::string> layoutNames;
    layoutNames.reserve(layouts.size());
    for (const Layout& l : layouts) layoutNames.push_back(l.name);
    out += "namespace messages {\n\n";
    out +=
        "// Every served pair, with its name and purpose: its forms on each side\n"
        "// (Form::Refused where that side does not serve it), the structs or layout\n"
        "// its block holds and the member the reader finds them under.\n"
        "//   {cmd, type, written as, read as, record struct, prefix struct, packed layout, member}\n";
    out += "inline constexpr Pair kPairs[] = {\n" + table + "};\n\n";
    out += "// Every type above, for code that walks them all.\n";
    out += "using RecordTypes = TypeList<" + Names(recordOrder, "") + ">;\n";
    out += "using PrefixTypes = TypeList<" + Names(prefixOrder, "") + ">;\n";
    out += "using PackedLayouts = TypeList<" + Names(layoutNames, "packed::") + ">;\n\n";
    out += "}  // namespace messages\n}  // namespace velmora\n\n#endif  // VELMORA_MESSAGES_HPP\n";
    Write(argv[1], out);

    std::string cat =
        "// The catalogue of the served pairs as types: velmora::Message<Cmd, Type> for\n"
        "// every (command, type) pair, with its forms, member and the types its block\n"
        "// holds (void for none). Generated from the message descriptions by\n"
        "// velmora_cpp_messages; do not edit. Opt-in, beside velmora.hpp.\n"
        "#ifndef VELMORA_CATALOGUE_HPP\n#define VELMORA_CATALOGUE_HPP\n\n"
        "#include \"messages.hpp\"\n\nnamespace velmora {\n\n"
        "template <int32_t Cmd, int32_t Type>\nstruct Message;\n\n"
        "// One row a pair: command, type, forms written and read, member, then the\n"
        "// record, prefix and packed layout its block holds; its name and purpose after.\n"
        "#define VELMORA_MESSAGE(Cmd, Type, Written, Read, Member, RecordType, PrefixType, LayoutType)         \\\n"
        "    template <>                                                                                       \\\n"
        "    struct Message<Cmd, Type> {                                                                       \\\n"
        "        static constexpr int32_t cmd = Cmd, type = Type;                                              \\\n"
        "        static constexpr messages::Form write = messages::Form::Written, read = messages::Form::Read; \\\n"
        "        static constexpr const char* member = Member;                                                 \\\n"
        "        using Record = RecordType;                                                                    \\\n"
        "        using Prefix = PrefixType;                                                                    \\\n"
        "        using Layout = LayoutType;                                                                    \\\n"
        "    };\n\n";
    cat += catalogue;
    cat += "\n#undef VELMORA_MESSAGE\n";
    cat += "\nnamespace messages {\n\n// Every pair above, for code that walks them all.\n";
    cat += "using Messages = TypeList<" + Names(messageNames, "") + ">;\n\n";
    cat += "}  // namespace messages\n}  // namespace velmora\n\n#endif  // VELMORA_CATALOGUE_HPP\n";
    Write(argv[2], cat);

    std::string enums =
        "// The engine's enums that the C++ interface needs, with the engine's values.\n"
        "// Generated from the engine's own by velmora_cpp_messages; do not edit.\n"
        "#ifndef VELMORA_ENUMS_HPP\n#define VELMORA_ENUMS_HPP\n\n#include <cstdint>\n\n"
        "namespace velmora {\nnamespace messages {\n\n";
    enums += EnumText<Form>("Form", FormName,
                            "How a pair's parameters stand in the document, on one side (velmora list names them).");
    enums += EnumText<Piece>("Piece", PieceName, "The kinds of part of a byte-packed layout.");
    enums +=
        "// The sides that serve a pair, a set of the engine's sides (Serialize, Deserialize).\n"
        "enum class Sides : uint8_t {";
    for (unsigned v = 0; SideWord(Side(v)); ++v)
        enums += std::string(" ") + SideWord(Side(v)) + " = 1u << " + std::to_string(v) + ",";
    enums += " Both = Write | Read };\n\n";
    enums += "}  // namespace messages\n}  // namespace velmora\n\n#endif  // VELMORA_ENUMS_HPP\n";
    Write(argv[3], enums);
    if (argc == 5) WritePython(argv[4], structs, pythonPairs);
    return 0;
}
