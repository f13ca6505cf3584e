// Prints include/velmora/messages.hpp: for every served (command, type) pair
// what a decoded block holds after the header, as C++ types for velmora.hpp.
//
// The layouts come from the descriptions the codecs run on. The names of the
// C structs come from the public header itself: every record a description
// uses is matched against the structs whose size and field offsets the
// header checks (VELMORA_SIZE, VELMORA_AT). Structs of the same layout are
// told apart by the command code in their name, then by the member name; a
// record that still matches none or several stops the program.
//
//   velmora_cpp_messages include/velmora.h > include/velmora/messages.hpp
#include <cstdio>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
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

// The structs of the public header: size and the offsets of their members.
struct Struct {
    std::string name;
    uint32_t size = 0;
    std::map<std::string, uint32_t> at;
};

std::vector<Struct> ReadStructs(const char* path) {
    std::ifstream in(path);
    if (!in) Die(std::string("cannot read ") + path);
    std::stringstream text;
    text << in.rdbuf();
    const std::string s = text.str();
    std::map<std::string, Struct> byName;
    std::vector<std::string> order;
    const std::regex size(R"(VELMORA_SIZE\((\w+), (\d+)\);)");
    for (auto it = std::sregex_iterator(s.begin(), s.end(), size); it != std::sregex_iterator(); ++it) {
        Struct& st = byName[(*it)[1]];
        st.name = (*it)[1];
        st.size = uint32_t(std::stoul((*it)[2]));
        order.push_back(st.name);
    }
    const std::regex at(R"(VELMORA_AT\((\w+), (\w+), (\d+)\);)");
    for (auto it = std::sregex_iterator(s.begin(), s.end(), at); it != std::sregex_iterator(); ++it) {
        byName[(*it)[1]].at[(*it)[2]] = uint32_t(std::stoul((*it)[3]));
    }
    std::vector<Struct> out;
    for (const std::string& n : order) {
        if (n != "MessageHeader") out.push_back(byName[n]);
    }
    return out;
}

// What a struct must have to be a record's: its size and a member at the
// offset of every key (a reader's second copy has no member of its name).
bool Fits(const Struct& st, const Record& r, const List* list) {
    if (st.size != r.size) return false;
    auto has = [&](const char* key, uint32_t offset) {
        const auto m = st.at.find(key);
        return m != st.at.end() && m->second == offset;
    };
    for (const Field& f : r.fields) {
        if (!f.readOnly && !has(f.key, f.offset)) return false;
    }
    return !list || (has(list->key, list->at) && has(list->countName, list->countAt));
}

std::string Suffix(int32_t cmd) { return describe::Hex(cmd).substr(2); }

bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// One record layout as the descriptions share it, with the cells using it.
struct Group {
    const Record* record;
    const List* list;
    std::vector<const Cell*> cells;
    std::string name;  // the struct
};

enum Role { kRecord, kPrefix, kElement };

// Records are shared through their field tables (a prefix is copied by value
// into each of its users), so the table identifies the struct.
using GroupKey = std::tuple<int, const void*, uint32_t, const List*>;

class Matcher {
public:
    explicit Matcher(std::vector<Struct> structs) : structs_(std::move(structs)) {}

    void Add(Role role, const Record& r, const List* list, const Cell* cell) {
        Group& g = groups_[GroupKey{role, r.fields.data(), r.size, list}];
        g.record = &r;
        g.list = list;
        if (cell) g.cells.push_back(cell);
    }

    void Resolve() {
        for (auto& entry : groups_) {
            Group& g = entry.second;
            std::vector<const Struct*> fit;
            for (const Struct& st : structs_) {
                if (Fits(st, *g.record, g.list)) fit.push_back(&st);
            }
            // Same layouts: the one named for a command of its cells, then for its member.
            auto narrow = [&](auto pred) {
                std::vector<const Struct*> keep;
                for (const Struct* st : fit) {
                    if (pred(*st)) keep.push_back(st);
                }
                if (!keep.empty()) fit = keep;
            };
            if (fit.size() > 1) {
                narrow([&](const Struct& st) {
                    for (const Cell* c : g.cells) {
                        if (EndsWith(st.name, "_" + Suffix(c->cmd))) return true;
                    }
                    return false;
                });
            }
            if (fit.size() > 1) {
                narrow([&](const Struct& st) {
                    for (const Cell* c : g.cells) {
                        const std::string member = describe::MemberName(*c->codec);
                        if (!member.empty() && st.name.rfind(member + "_", 0) == 0) return true;
                    }
                    return false;
                });
            }
            if (fit.size() != 1) {
                std::string where;
                for (const Cell* c : g.cells) where += " " + describe::Hex(c->cmd) + "/" + describe::TypeName(c->type);
                Die(std::to_string(fit.size()) + " structs of the header fit the record of" + where);
            }
            g.name = fit[0]->name;
        }
    }

    const std::string& Name(Role role, const Record& r, const List* list) const {
        return groups_.at(GroupKey{role, r.fields.data(), r.size, list}).name;
    }

private:
    std::vector<Struct> structs_;
    std::map<GroupKey, Group> groups_;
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
    return "?";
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

std::string UseList(const std::vector<Use>& uses) {
    static const char* const kSides[] = {"", "Side::Write", "Side::Read", "Side::Both"};
    std::string out;
    for (const Use& u : uses) {
        out += "        {" + Hex(u.cmd) + ", " + std::to_string(u.type) + ", " + kSides[u.sides] + ", " +
               std::to_string(u.prefix) + ", " + (u.many ? "true" : "false") + "},  // " + describe::TypeName(u.type) +
               "\n";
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
        case Piece::Number: return "Piece::Number";
        case Piece::Text: return "Piece::Text";
        case Piece::Base64:
        case Piece::Base64Always: return "Piece::Base64";
        case Piece::Url: return "Piece::Url";
        case Piece::Records: return "Piece::Records";
    }
    return "?";
}

std::string LayoutText(const Layout& l, const Matcher& m) {
    const PackedLayout& pl = *l.layout;
    std::string parts, variants, keys;
    size_t first = 0;
    // The kind of each key: the same in every variant that has it.
    std::vector<std::string> kind(l.keys.size());
    for (PackedList list : pl.variants) {
        variants += "        {" + std::to_string(first) + ", " + std::to_string(list.size()) + "},\n";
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
                case Piece::Records:
                    k = "RecordsKey<" + l.name + ", " + m.Name(kElement, *p.element, nullptr) + ">";
                    break;
            }
            if (!kind[size_t(id)].empty() && kind[size_t(id)] != k) Die(l.name + "." + p.key + " changes its kind");
            kind[size_t(id)] = k;
            parts += "        {" + std::to_string(id) + ", " + PieceName(p.piece) + ", " + std::to_string(p.width) +
                     ", " + std::to_string(p.lengthFrom) + ", " + std::to_string(p.limit) + ", " +
                     std::to_string(p.element ? p.element->size : 0) + "},  // " + p.key + "\n";
        }
    }
    for (size_t i = 0; i < l.keys.size(); ++i) {
        keys += "    static constexpr " + kind[i] + " " + l.keys[i] + "{" + std::to_string(i) + "};\n";
    }
    std::string out = "struct " + l.name + " {\n";
    out += "    static constexpr const char* member = \"" + std::string(l.member) + "\";\n";
    out += "    static constexpr int select = " + std::to_string(pl.select) + ";\n";
    out += "    static constexpr uint8_t keys = " + std::to_string(l.keys.size()) + ";\n";
    std::string names;
    for (const std::string& k : l.keys) names += (names.empty() ? "\"" : ", \"") + k + "\"";
    out += "    static constexpr const char* names[] = {" + names + "};\n";
    out += "    static constexpr Part parts[] = {\n" + parts + "    };\n";
    out += "    static constexpr Variant variants[] = {\n" + variants + "    };\n";
    out += "    static constexpr Use uses[] = {\n" + UseList(l.uses) + "    };\n";
    out += keys + "};\n";
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) Die("usage: velmora_cpp_messages include/velmora.h");
    Matcher matcher(ReadStructs(argv[1]));
    const std::vector<Cell> cells = describe::Cells();

    std::vector<Layout> layouts;
    auto layoutOf = [&](const PackedLayout* pl) -> Layout* {
        for (Layout& l : layouts) {
            if (l.layout == pl) return &l;
        }
        return nullptr;
    };
    for (const Cell& c : cells) {
        const Codec& k = *c.codec;
        if (HasRecord(k)) matcher.Add(kRecord, *k.record, ListOf(k), &c);
        if (k.form == Form::Array && k.prefix) matcher.Add(kPrefix, k.prefix->record, nullptr, &c);
        if (k.form != Form::Packed) continue;
        Layout* l = layoutOf(k.packed);
        if (!l) {
            layouts.push_back({k.packed, k.member, std::string(k.member) + "_" + Suffix(c.cmd), {}, {}});
            l = &layouts.back();
            for (PackedList list : k.packed->variants) {
                for (const PackedPart& p : list) {
                    if (KeyId(*l, p.key) < 0) l->keys.push_back(p.key);
                    if (p.element) matcher.Add(kElement, *p.element, nullptr, nullptr);
                }
            }
        }
        AddUse(l->uses, {c.cmd, c.type, SideBit(c.side), 0, false});
    }
    matcher.Resolve();

    // The uses of every record and prefix type, in the order first met.
    std::vector<std::string> recordOrder, prefixOrder;
    std::map<std::string, std::vector<Use>> recordUses, prefixUses;
    for (const Cell& c : cells) {
        const Codec& k = *c.codec;
        if (!HasRecord(k)) continue;
        const uint32_t prefix = k.form == Form::Array && k.prefix ? k.prefix->record.size : 0;
        const std::string& name = matcher.Name(kRecord, *k.record, ListOf(k));
        if (!recordUses.count(name)) recordOrder.push_back(name);
        AddUse(recordUses[name], {c.cmd, c.type, SideBit(c.side), prefix, k.form == Form::Array});
        if (prefix) {
            const std::string& p = matcher.Name(kPrefix, k.prefix->record, nullptr);
            if (!prefixUses.count(p)) prefixOrder.push_back(p);
            AddUse(prefixUses[p], {c.cmd, c.type, SideBit(c.side), 0, false});
        }
    }

    std::string out;
    out +=
        "// What a decoded block holds after its header, for every served (command,\n"
        "// type) pair. Generated from the message descriptions by velmora_cpp_messages;\n"
        "// do not edit. Included by velmora.hpp.\n"
        "#ifndef VELMORA_MESSAGES_HPP\n#define VELMORA_MESSAGES_HPP\n\n"
        "#ifndef VELMORA_HPP\n#error \"include velmora.hpp, not velmora/messages.hpp\"\n#endif\n\n"
        "namespace velmora {\nnamespace messages {\n\n";

    out += "// Record types: the pairs whose parameters are records of the type.\n";
    for (const std::string& n : recordOrder) {
        out += "template <> struct RecordOf<" + n + "> {\n    static constexpr bool known = true;\n";
        out += "    static constexpr Use uses[] = {\n" + UseList(recordUses[n]) + "    };\n};\n";
    }
    out += "\n// Prefix types: the pairs whose records follow one of the type.\n";
    for (const std::string& n : prefixOrder) {
        out += "template <> struct PrefixOf<" + n + "> {\n    static constexpr bool known = true;\n";
        out += "    static constexpr Use uses[] = {\n" + UseList(prefixUses[n]) + "    };\n};\n";
    }
    out += "\n}  // namespace messages\n\n";

    out +=
        "// Byte-packed layouts: their parts in order, for each variant, and the keys\n"
        "// that name them in the views and builders of velmora.hpp.\nnamespace packed {\n\n"
        "using messages::BytesKey;\nusing messages::LengthKey;\nusing messages::NumberKey;\n"
        "using messages::Part;\nusing messages::Piece;\nusing messages::RecordsKey;\nusing messages::Side;\n"
        "using messages::TextKey;\nusing messages::Use;\nusing messages::Variant;\n\n";
    for (const Layout& l : layouts) out += LayoutText(l, matcher) + "\n";
    out += "}  // namespace packed\n\n";

    // The pairs, both sides merged.
    out +=
        "// Every served pair: its forms on each side (Form::None where that side does\n"
        "// not serve it), its member, and the types its block holds (void for none).\n";
    out += "template <int32_t Cmd, int32_t Type>\nstruct Message;\n\n";
    std::map<std::pair<int32_t, int32_t>, std::pair<const Codec*, const Codec*>> pairs;
    std::vector<std::string> messageNames;
    for (const Cell& c : cells) {
        auto& p = pairs[{c.cmd, c.type}];
        (c.side == Side::Write ? p.first : p.second) = c.codec;
    }
    for (const auto& [key, codecs] : pairs) {
        const Codec* w = codecs.first;
        const Codec* r = codecs.second;
        std::string record = "void", prefix = "void", layout = "void", member;
        for (const Codec* k : {w, r}) {
            if (!k) continue;
            std::string rec = "void", pre = "void", lay = "void";
            if (HasRecord(*k)) rec = matcher.Name(kRecord, *k->record, ListOf(*k));
            if (k->form == Form::Array && k->prefix) pre = matcher.Name(kPrefix, k->prefix->record, nullptr);
            if (k->form == Form::Packed) lay = "packed::" + layoutOf(k->packed)->name;
            if (k == w || record == "void") record = rec;
            if (k == w || prefix == "void") prefix = pre;
            if (k == w || layout == "void") layout = lay;
            if ((rec != "void" && rec != record) || (pre != "void" && pre != prefix) ||
                (lay != "void" && lay != layout)) {
                Die(Hex(key.first) + " " + describe::TypeName(key.second) + ": the sides hold different types");
            }
            if (member.empty()) member = describe::MemberName(*k);
        }
        out += "template <>\nstruct Message<" + Hex(key.first) + ", " + std::to_string(key.second) + "> {  // " +
               describe::TypeName(key.second) + "\n";
        out += "    static constexpr int32_t cmd = " + Hex(key.first) + ";\n";
        out += "    static constexpr int32_t type = " + std::to_string(key.second) + ";\n";
        messageNames.push_back("Message<" + Hex(key.first) + ", " + std::to_string(key.second) + ">");
        out += "    static constexpr messages::Form write = messages::Form::" +
               std::string(w ? FormName(w->form) : "None") + ";\n";
        out += "    static constexpr messages::Form read = messages::Form::" +
               std::string(r ? FormName(r->form) : "None") + ";\n";
        out += "    static constexpr const char* member = \"" + member + "\";\n";
        out += "    using Record = " + record + ";\n    using Prefix = " + prefix + ";\n    using Layout = " + layout +
               ";\n";
        out += "};\n";
    }

    auto list = [](const std::vector<std::string>& names, const std::string& ns) {
        std::string s;
        for (size_t i = 0; i < names.size(); ++i) s += (i ? ",\n    " : "\n    ") + ns + names[i];
        return s;
    };
    std::vector<std::string> layoutNames;
    for (const Layout& l : layouts) layoutNames.push_back(l.name);
    out += "\nnamespace messages {\n\n// Every type above, for code that walks them all.\n";
    out += "using RecordTypes = TypeList<" + list(recordOrder, "") + ">;\n";
    out += "using PrefixTypes = TypeList<" + list(prefixOrder, "") + ">;\n";
    out += "using PackedLayouts = TypeList<" + list(layoutNames, "packed::") + ">;\n";
    out += "using Messages = TypeList<" + list(messageNames, "") + ">;\n\n";
    out += "}  // namespace messages\n}  // namespace velmora\n\n#endif  // VELMORA_MESSAGES_HPP\n";
    fputs(out.c_str(), stdout);
    return 0;
}
