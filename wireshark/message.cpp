// The tree of one message, made from its report alone: the header's fields,
// the status and reason, every field of the block under the record that
// holds it, each item on its key and value in the document, and the block as
// a data source of its own on which the same fields light.
#include "message.h"

#include <epan/expert.h>
#include <map>

#include "inspect/words.h"
#include "velmora/base.hpp"

namespace velmora::wireshark {

namespace {

// The values of a field as the block holds them: one for a number, a text
// or bytes, one per entry for a number array.
struct Value {
    Kind kind;
    uint32_t width;  // of one entry
    uint32_t entries;
};

Value ValueOf(const describe::Slot& s) {
    if (s.kind == Kind::I32Array || s.kind == Kind::U32Array) return {s.kind, EntryWidth(s.kind), s.count};
    return {s.kind, s.width, 1};
}

// Adds one entry of a field as its Wireshark type takes it (a field that
// cells of other kinds share may be wider, or text).
proto_item* AddEntry(proto_tree* tree, int hf, tvbuff_t* tvb, int start, int length, const Value& v, bool data,
                     ByteView bytes) {
    const ftenum type = proto_registrar_get_ftype(hf);
    const bool number = v.kind != Kind::Text && v.kind != Kind::Bytes;
    const uint32_t raw = number ? bytes.Load(0, v.width) : 0;
    const bool negative = v.kind == Kind::I32 || v.kind == Kind::I32Array;
    const int64_t value = negative ? int64_t(int32_t(raw)) : int64_t(raw);
    if (type == FT_BYTES)
        return proto_tree_add_bytes_with_length(tree, hf, tvb, start, length, bytes.data, gint(v.width));
    if (type == FT_STRING) {
        std::string text;
        if (number) {
            text = std::to_string(value);
        } else if (v.kind == Kind::Text) {
            const auto* p = reinterpret_cast<const char*>(bytes.data);
            text.assign(p, data ? v.width : strnlen(p, v.width));
        } else {
            describe::AppendSlot(text, v.kind, v.width, v.width, data, bytes.data);
        }
        return proto_tree_add_string(tree, hf, tvb, start, length, text.c_str());
    }
    if (type == FT_INT64) return proto_tree_add_int64(tree, hf, tvb, start, length, value);
    if (type == FT_INT32) return proto_tree_add_int(tree, hf, tvb, start, length, int32_t(value));
    return proto_tree_add_uint(tree, hf, tvb, start, length, raw);
}

bool Shown(const inspect::FieldReport& f) { return f.slot.path != "(reserved)"; }
bool Copy(const inspect::FieldReport& f) { return f.slot.path.ends_with(" (copy)"); }

// The record holding a field: its path without the last key ("Header",
// "Parameter", "Parameter.RealPlayReq[1]").
std::string RecordOf(const std::string& path) {
    const size_t dot = path.rfind('.');
    return dot == std::string::npos ? std::string() : path.substr(0, dot);
}

// Where an item stands in the document: its key and value, or nothing.
struct Range {
    uint64_t begin = 0, end = 0;
    bool known = false;
    void Add(const inspect::Span& from, const inspect::Span& to) {
        if (!from.known() || !to.known()) return;
        begin = known ? std::min(begin, from.begin) : from.begin;
        end = known ? std::max(end, to.end) : to.end;
        known = true;
    }
};

class TreeBuilder {
public:
    TreeBuilder(Ids& ids, tvbuff_t* tvb, int offset, int length, proto_tree* tree, const inspect::Report& r)
        : ids_(ids), tvb_(tvb), offset_(offset), length_(length), tree_(tree), r_(r) {
        // Each record's range: those of its fields, and of the records inside it.
        for (const inspect::FieldReport& f : r.fields) {
            if (!Shown(f)) continue;
            for (std::string at = RecordOf(f.slot.path); !at.empty(); at = RecordOf(at))
                ranges_[at].Add(f.key, f.value);
        }
    }

    // The field's items; returns the item a finding on it goes to.
    proto_item* Add(const inspect::FieldReport& f) {
        if (!Shown(f)) return nullptr;
        const bool copy = Copy(f);
        const int hf = FieldId(copy ? f.slot.path.substr(0, f.slot.path.size() - 7) : f.slot.path);
        if (hf < 0) return nullptr;
        proto_tree* parent = Record(RecordOf(f.slot.path));
        Range at;
        at.Add(f.key, f.value);
        const int start = at.known ? offset_ + int(at.begin) : offset_;
        const int length = at.known ? int(at.end - at.begin) : 0;
        proto_item* item = nullptr;
        if (f.secret && f.read == "***") {
            item = proto_tree_add_string(parent, hf, tvb_, start, length, "***");
        } else {
            const Value v = ValueOf(f.slot);
            // A refused document has no block: its header's fields stand in
            // the header as the engine's reader took it.
            const ByteView block = r_.block.empty()
                                       ? ByteView{reinterpret_cast<const uint8_t*>(&r_.head), sizeof r_.head}
                                       : ByteView{r_.block.data(), r_.block.size()};
            if (!block.Holds(f.slot.offset, f.slot.width)) return nullptr;
            for (uint32_t i = 0; i < v.entries; ++i) {
                proto_item* e =
                    AddEntry(parent, hf, tvb_, start, length, v, f.slot.data, block.From(f.slot.offset + i * v.width));
                if (!item) item = e;
            }
        }
        if (item && (!f.present || copy)) {
            proto_item_set_generated(item);
            proto_item_append_text(item, copy ? " [the block's second copy]" : " [absent]");
        }
        return item;
    }

private:
    proto_tree* Record(const std::string& path) {
        if (path.empty()) return tree_;
        const auto it = trees_.find(path);
        if (it != trees_.end()) return it->second;
        proto_tree* outer = Record(RecordOf(path));
        const Range& range = ranges_[path];
        const int start = range.known ? offset_ + int(range.begin) : offset_;
        const int length = range.known ? int(range.end - range.begin) : length_;
        const size_t dot = path.rfind('.');
        const std::string name = dot == std::string::npos ? path : path.substr(dot + 1);
        const int ett = path == "Header" ? ids_.ett_header : path == "Parameter" ? ids_.ett_parameter : ids_.ett_object;
        proto_tree* t = proto_tree_add_subtree(outer, tvb_, start, length, ett, nullptr, name.c_str());
        trees_.emplace(path, t);
        return t;
    }

    Ids& ids_;
    tvbuff_t* tvb_;
    int offset_, length_;
    proto_tree* tree_;
    const inspect::Report& r_;
    std::map<std::string, Range> ranges_;
    std::map<std::string, proto_tree*> trees_;
};

std::string StatusText(int32_t status) {
    const char* n = velmora::name(Status(status));
    return std::string(n ? n : "Status") + " (" + std::to_string(status) + ")";
}

// "PATH: WHAT (BEFORE -> AFTER)", as the program's lint says it.
std::string FindingText(const inspect::Finding& f) {
    std::string out = f.path + ": " + inspect::FindingWords(f);
    if (f.kind == inspect::FindingKind::NoWriteBack) return out + ": " + StatusText(int32_t(uint32_t(f.a)));
    return out + " (" + inspect::ShownWords(f.before) + " -> " + inspect::ShownWords(f.after) + ")";
}

}  // namespace

inspect::Report Inspect(const char* text, size_t length, bool showSecrets) {
    inspect::Options options;
    options.showSecrets = showSecrets;
    options.canonical = false;
    return inspect::InspectText(text, length, inspect::Source{}, options);
}

std::string Line(const inspect::Report& r) {
    std::string line;
    if (r.header) {
        line = describe::Hex(r.head.Cmd);
        const char* member = r.codec ? describe::MemberName(*r.codec) : "";
        if (*member) line += std::string(" ") + member;
        line += std::string(" ") + describe::TypeName(r.head.Type) + " SeqNo=" + std::to_string(r.head.SeqNo);
    }
    if (!r.accepted()) {
        line += std::string(line.empty() ? "" : " ") + "refused: " + StatusText(r.status);
        if (r.why.text) line += std::string(": ") + r.why.text;
    }
    return line;
}

void ShowMessage(Ids& ids, tvbuff_t* tvb, packet_info* pinfo, proto_tree* tree, proto_item* top, int offset,
                 const inspect::Report& r) {
    const int length = tvb_captured_length_remaining(tvb, offset);
    proto_item_set_generated(proto_tree_add_int(tree, ids.status, tvb, offset, length, r.status));
    if (r.why.text) {
        proto_item_set_generated(proto_tree_add_string(tree, ids.reason, tvb, offset, length, r.why.text));
    }
    TreeBuilder builder(ids, tvb, offset, length, tree, r);
    std::vector<proto_item*> items(r.fields.size(), nullptr);
    for (size_t i = 0; i < r.fields.size(); ++i) items[i] = builder.Add(r.fields[i]);
    for (const inspect::Finding& f : r.findings) {
        const std::string text = FindingText(f);
        proto_item* on = f.field >= 0 && size_t(f.field) < items.size() ? items[size_t(f.field)] : nullptr;
        if (on) {
            expert_add_info_format(pinfo, on, &ids.ei_lint, "%s", text.c_str());
        } else if (f.place.known() && f.place.end <= uint64_t(length)) {
            // A member no field holds (an unknown key): the warning stands on its value.
            proto_tree_add_expert_format(tree, pinfo, &ids.ei_lint, tvb, offset + int(f.place.begin),
                                         int(f.place.end - f.place.begin), "%s", text.c_str());
        } else {
            expert_add_info_format(pinfo, top, &ids.ei_lint, "%s", text.c_str());
        }
    }
    if (!r.accepted()) {
        proto_item* on = top;
        if (r.error.known()) {
            // Where the parser stopped.
            const int at = int(r.error.begin) < length ? int(r.error.begin) : length;
            on = proto_tree_add_subtree_format(tree, tvb, offset + at, at < length ? 1 : 0, ids.ett_object, nullptr,
                                               "The parser stops here: line %u, column %u", unsigned(r.error.line),
                                               unsigned(r.error.column));
        }
        expert_add_info_format(pinfo, on, &ids.ei_refused, "%s", Line(r).c_str());
        return;
    }

    // The block, as a data source of its own; secrets masked there too.
    auto* bytes = static_cast<uint8_t*>(wmem_memdup(pinfo->pool, r.block.data(), r.block.size()));
    for (const inspect::FieldReport& f : r.fields) {
        if (f.secret && f.read == "***" && f.slot.offset + f.slot.width <= r.block.size())
            memset(bytes + f.slot.offset, '*', f.slot.width);
    }
    tvbuff_t* block = tvb_new_child_real_data(tvb, bytes, guint(r.block.size()), gint(r.block.size()));
    const std::string title = "Decoded block, " + std::to_string(r.block.size()) + " bytes";
    add_new_data_source(pinfo, block, wmem_strdup(pinfo->pool, title.c_str()));
    if (!tree) return;
    proto_item* b = proto_tree_add_item(tree, ids.block, block, 0, -1, ENC_NA);
    proto_item_set_text(b, "%s", title.c_str());
    proto_tree* blockTree = proto_item_add_subtree(b, ids.ett_block);
    for (const inspect::FieldReport& f : r.fields) {
        if (f.slot.offset + f.slot.width > r.block.size()) continue;
        proto_tree_add_bytes_format(blockTree, ids.slot, block, int(f.slot.offset), int(f.slot.width),
                                    bytes + f.slot.offset, "%s = %s (offset %u, %u bytes)", f.slot.path.c_str(),
                                    f.read.c_str(), f.slot.offset, f.slot.width);
    }
}

}  // namespace velmora::wireshark
