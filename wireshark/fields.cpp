// The filter fields, made once from the descriptions. Wireshark keeps
// pointers into the registration arrays and their strings for as long as it
// runs, so they live in one registry that is filled when the protocol is
// registered and never changed afterwards.
#include "fields.h"

#include <deque>
#include <epan/expert.h>
#include <epan/packet.h>
#include <map>
#include <unordered_map>

#include "velmora/base.hpp"

namespace velmora::wireshark {

namespace {

FieldType TypeOf(const Field& f) {
    switch (f.kind) {
        case Kind::U8: return FieldType::U8;
        case Kind::U16: return FieldType::U16;
        case Kind::U32: return FieldType::U32;
        case Kind::I32: return FieldType::I32;
        case Kind::Text: return FieldType::Text;
        case Kind::I32Array: return FieldType::I32;
        case Kind::U32Array: return FieldType::U32;
        case Kind::Bytes: return FieldType::Bytes;
    }
    return FieldType::Bytes;
}

bool Unsigned(FieldType t) { return t == FieldType::U8 || t == FieldType::U16 || t == FieldType::U32; }
bool Number(FieldType t) { return Unsigned(t) || t == FieldType::I32 || t == FieldType::I64; }

// A type that holds the values of both: the wider of two unsigned numbers,
// a signed one that holds both otherwise; text where a number meets text.
FieldType Join(FieldType a, FieldType b) {
    if (a == b) return a;
    if (Unsigned(a) && Unsigned(b)) return a > b ? a : b;
    if (Number(a) && Number(b)) {
        if (a == FieldType::I64 || b == FieldType::I64 || a == FieldType::U32 || b == FieldType::U32)
            return FieldType::I64;
        return FieldType::I32;
    }
    return FieldType::Text;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return out;
}

// Collects the value keys of a reader's tree, keyed by their abbreviation.
class Collector {
public:
    void Walk(const describe::Node& node, const std::string& path, const std::string& where) {
        for (const describe::Node& m : node.members) {
            std::string p = path.empty() ? m.key : path + "." + m.key;
            if (m.shape == describe::Node::Shape::Value) {
                Add(p, m.key, TypeOf(m.field), where);
            } else {
                if (m.shape == describe::Node::Shape::Records) p += "[]";
                Walk(m, p, where);
            }
        }
    }
    // The fields of a decoded block that no key gives (a count the reader
    // fills), as the slots of the example message of a cell show them.
    void Slots(const describe::Cell& cell, const std::string& where) {
        struct Walk final : describe::SlotVisitor {
            Collector& c;
            const std::string& where;
            Walk(Collector& c_, const std::string& w) : c(c_), where(w) {}
            void Visit(const describe::SlotRef& s) override {
                if (s.header || s.reserved || s.copy) return;
                const Field f{s.key, 0, s.kind, s.count};
                c.Add(describe::SlotPath(s), s.key, s.data && s.kind == Kind::Bytes ? FieldType::Bytes : TypeOf(f),
                      where);
            }
        } walk(*this, where);
        const std::string text = describe::ExampleDocument(cell.cmd, cell.type);
        void* block = nullptr;
        int32_t size = 0;
        if (DeserializeMessage(text.c_str(), &block, &size) != StatusOk) return;
        describe::VisitSlots(*cell.codec, static_cast<const uint8_t*>(block), size_t(size), walk);
        FreeMemory(block);
    }
    std::vector<FieldSpec> Take() {
        std::vector<FieldSpec> out;
        out.reserve(order_.size());
        for (const std::string& a : order_) out.push_back(std::move(byAbbrev_[a]));
        return out;
    }

    void Add(const std::string& path, const char* key, FieldType type, const std::string& where) {
        if (path.rfind("Header.", 0) == 0) return;  // the header's fields are registered apart
        const std::string abbrev = Abbrev(path);
        auto [it, fresh] = byAbbrev_.try_emplace(abbrev);
        FieldSpec& f = it->second;
        if (fresh) {
            order_.push_back(abbrev);
            f = {abbrev, key, path + " of " + where, type};
            return;
        }
        f.type = Join(f.type, type);
        if (f.blurb.size() < 400 && f.blurb.find(where) == std::string::npos) f.blurb += ", " + where;
    }

private:
    std::vector<std::string> order_;
    std::unordered_map<std::string, FieldSpec> byAbbrev_;
};

// The registration arrays and the strings they point to, alive until
// Wireshark ends.
struct Registry {
    std::deque<std::string> strings;
    std::deque<int> ids;
    std::vector<hf_register_info> hf;
    std::vector<value_string> commands;
    std::vector<value_string> types;
    std::vector<value_string> statuses;
    std::unordered_map<std::string, int*> byAbbrev;

    const char* Keep(std::string s) { return strings.emplace_back(std::move(s)).c_str(); }
    int* Add(const std::string& abbrev, const std::string& name, const std::string& blurb, ftenum type, int display,
             const void* strings_ = nullptr) {
        int* id = &ids.emplace_back(-1);
        hf_register_info r{};
        r.p_id = id;
        r.hfinfo.name = Keep(name);
        r.hfinfo.abbrev = Keep(abbrev);
        r.hfinfo.type = type;
        r.hfinfo.display = display;
        r.hfinfo.strings = strings_;
        r.hfinfo.blurb = blurb.empty() ? nullptr : Keep(blurb);
        HFILL_INIT(r);
        hf.push_back(r);
        byAbbrev.emplace(abbrev, id);
        return id;
    }
};

Registry& Reg() {
    static Registry registry;
    return registry;
}

ftenum Wire(FieldType t) {
    switch (t) {
        case FieldType::U8: return FT_UINT8;
        case FieldType::U16: return FT_UINT16;
        case FieldType::U32: return FT_UINT32;
        case FieldType::I32: return FT_INT32;
        case FieldType::I64: return FT_INT64;
        case FieldType::Text: return FT_STRING;
        case FieldType::Bytes: return FT_BYTES;
    }
    return FT_BYTES;
}

int Display(FieldType t) { return Number(t) ? BASE_DEC : BASE_NONE; }

}  // namespace

std::string Abbrev(std::string_view path) {
    std::string out = "velmora.";
    bool header = false;
    if (path.rfind("Header.", 0) == 0) {
        header = true;
        path.remove_prefix(7);
    } else if (path.rfind("Parameter.", 0) == 0) {
        path.remove_prefix(10);
    }
    for (size_t i = 0; i < path.size(); ++i) {
        if (path[i] == '[') {
            while (i < path.size() && path[i] != ']') ++i;
            continue;
        }
        out += path[i];
    }
    return header ? Lower(out) : out;
}

std::vector<FieldSpec> RecordFields() {
    Collector c;
    for (const describe::Cell& cell : describe::Cells()) {
        if (cell.side != Side::Read) continue;
        const std::string where = describe::Hex(cell.cmd) + " " + describe::TypeName(cell.type);
        c.Walk(describe::DocumentNode(*cell.codec), "", where);
        c.Slots(cell, where);
    }
    return c.Take();
}

std::string CommandName(const Route& route) {
    std::vector<std::string> names;
    auto add = [&names](std::string n) {
        if (n.empty()) return;
        for (const std::string& m : names) {
            if (m == n) return;
        }
        names.push_back(std::move(n));
    };
    for (const describe::CellInfo& cell : describe::CommandCells(route)) add(describe::MemberName(*cell.codec));
    if (names.empty()) {
        for (const describe::CellInfo& cell : describe::CommandCells(route)) {
            for (const describe::Table& t : cell.tables) {
                if (!t.structName) continue;
                std::string n = t.structName;
                add(n.substr(0, n.rfind('_')));
            }
        }
    }
    std::string out;
    for (const std::string& n : names) out += (out.empty() ? "" : "/") + n;
    return out;
}

void RegisterFields(int proto, Ids& ids) {
    Registry& r = Reg();
    r.hf.clear();
    ids.proto = proto;

    for (const Route& route : Routes()) {
        const std::string name = CommandName(route);
        if (!name.empty()) r.commands.push_back({uint32_t(route.cmd), r.Keep(name)});
    }
    r.commands.push_back({0, nullptr});
    for (int32_t t : {MessageRequest, MessageResponse, MessageNotification})
        r.types.push_back({uint32_t(t), describe::TypeName(t)});
    r.types.push_back({0, nullptr});
    for (int32_t s = 0; s <= 16; ++s) {
        if (const char* n = velmora::name(Status(s))) r.statuses.push_back({uint32_t(s), n});
    }
    r.statuses.push_back({0, nullptr});

    // The header's fields, from the header record the codecs read it with.
    for (const Field& f : kHeaderRecord.fields) {
        const std::string path = std::string("Header.") + f.key;
        const std::string abbrev = Abbrev(path);
        int* id = nullptr;
        if (abbrev == "velmora.cmd") {
            id = r.Add(abbrev, "Command", path, FT_UINT32, BASE_HEX, VALS(r.commands.data()));
            ids.cmd = -1;
        } else if (abbrev == "velmora.type") {
            id = r.Add(abbrev, f.key, path, FT_INT32, BASE_DEC, VALS(r.types.data()));
        } else {
            const FieldType t = TypeOf(f);
            id = r.Add(abbrev, f.key, path, Wire(t), Display(t));
        }
        (void)id;
    }
    r.Add("velmora.status", "Status", "What the conversion of the document answered", FT_INT32, BASE_DEC,
          VALS(r.statuses.data()));
    r.Add("velmora.reason", "Reason", "Why the document was refused or read as it was", FT_STRING, BASE_NONE);
    r.Add("velmora.response_in", "Response in", "The frame of the answer to this request", FT_FRAMENUM, BASE_NONE,
          FRAMENUM_TYPE(FT_FRAMENUM_RESPONSE));
    r.Add("velmora.request_in", "Request in", "The frame of the request this answers", FT_FRAMENUM, BASE_NONE,
          FRAMENUM_TYPE(FT_FRAMENUM_REQUEST));
    r.Add("velmora.time", "Time", "The time between the request and its answer", FT_RELATIVE_TIME, BASE_NONE);
    r.Add("velmora.data", "Not a document", "Bytes in the stream that start no document", FT_BYTES, BASE_NONE);
    r.Add("velmora.block", "Decoded block", "The block the document converts to", FT_BYTES, BASE_NONE);
    r.Add("velmora.block.field", "Field", "A field of the decoded block", FT_BYTES, BASE_NONE);

    for (const FieldSpec& f : RecordFields()) r.Add(f.abbrev, f.name, f.blurb, Wire(f.type), Display(f.type));

    proto_register_field_array(proto, r.hf.data(), int(r.hf.size()));

    auto id = [&r](const char* abbrev) { return *r.byAbbrev.at(abbrev); };
    ids.cmd = id("velmora.cmd");
    ids.type = id("velmora.type");
    ids.seqno = id("velmora.seqno");
    ids.version = id("velmora.version");
    ids.name = id("velmora.name");
    ids.pwd = id("velmora.pwd");
    ids.status = id("velmora.status");
    ids.reason = id("velmora.reason");
    ids.response_in = id("velmora.response_in");
    ids.request_in = id("velmora.request_in");
    ids.time = id("velmora.time");
    ids.not_document = id("velmora.data");
    ids.block = id("velmora.block");
    ids.slot = id("velmora.block.field");

    static gint* ett[] = {&ids.ett_message, &ids.ett_header, &ids.ett_parameter, &ids.ett_object, &ids.ett_block};
    proto_register_subtree_array(ett, G_N_ELEMENTS(ett));

    static ei_register_info ei[] = {
        {&ids.ei_refused, {"velmora.refused", PI_MALFORMED, PI_ERROR, "Document refused", EXPFILL}},
        {&ids.ei_lint, {"velmora.lint", PI_PROTOCOL, PI_WARN, "Value not read as written", EXPFILL}},
        {&ids.ei_no_response, {"velmora.no_response", PI_SEQUENCE, PI_NOTE, "Request without answer", EXPFILL}},
        {&ids.ei_no_request, {"velmora.no_request", PI_SEQUENCE, PI_NOTE, "Answer without request", EXPFILL}},
        {&ids.ei_not_document,
         {"velmora.not_document", PI_MALFORMED, PI_ERROR, "Bytes that start no document", EXPFILL}},
    };
    expert_module_t* expert = expert_register_protocol(proto);
    expert_register_field_array(expert, ei, G_N_ELEMENTS(ei));
}

int FieldId(std::string_view path) {
    const Registry& r = Reg();
    const auto it = r.byAbbrev.find(Abbrev(path));
    return it == r.byAbbrev.end() ? -1 : *it->second;
}

}  // namespace velmora::wireshark
