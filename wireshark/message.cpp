// The tree of one message, from its one conversion: the header's fields, the
// status and reason, every field of the decoded block under its record, and
// the block itself as a data source of its own.
#include "message.h"

#include <cstring>
#include <epan/expert.h>

#include "velmora/base.hpp"

namespace velmora::wireshark {

namespace {

uint64_t Load(const uint8_t* p, uint32_t width) {
    uint64_t v = 0;
    for (uint32_t i = 0; i < width && i < 8; ++i) v |= uint64_t(p[i]) << (8 * i);
    return v;
}

// Adds one value of the field `hf` as the block holds it at `p`, as the
// field's type takes it (a field shared by cells of other kinds may be wider,
// or text).
proto_item* AddValue(proto_tree* tree, int hf, tvbuff_t* tvb, int start, int length, Kind kind, uint32_t width,
                     bool data, const uint8_t* p) {
    std::string text;
    if (kind == Kind::Text || kind == Kind::Bytes) {
        if (kind == Kind::Text) {
            text.assign(reinterpret_cast<const char*>(p), data ? width : strnlen(reinterpret_cast<const char*>(p), width));
        } else {
            static const char kHex[] = "0123456789abcdef";
            for (uint32_t i = 0; i < width; ++i) text += {kHex[p[i] >> 4], kHex[p[i] & 15]};
        }
    }
    const uint64_t raw = kind == Kind::Text || kind == Kind::Bytes ? 0 : Load(p, width);
    const bool signedKind = kind == Kind::I32 || kind == Kind::I32Array;
    const int64_t value = signedKind ? int64_t(int32_t(uint32_t(raw))) : int64_t(raw);
    if (kind != Kind::Text && kind != Kind::Bytes) text = std::to_string(value);
    const ftenum type = proto_registrar_get_ftype(hf);
    if (type == FT_BYTES) return proto_tree_add_bytes_with_length(tree, hf, tvb, start, length, p, gint(width));
    if (type == FT_STRING) return proto_tree_add_string(tree, hf, tvb, start, length, text.c_str());
    if (type == FT_INT64) return proto_tree_add_int64(tree, hf, tvb, start, length, value);
    if (type == FT_INT32) return proto_tree_add_int(tree, hf, tvb, start, length, int32_t(value));
    return proto_tree_add_uint(tree, hf, tvb, start, length, uint32_t(raw));
}

class TreeBuilder final : public describe::SlotVisitor {
public:
    TreeBuilder(Ids& ids, tvbuff_t* tvb, int offset, int length, proto_tree* tree, tvbuff_t* block,
                proto_tree* blockTree, const uint8_t* bytes, bool showSecrets)
        : ids_(ids),
          tvb_(tvb),
          offset_(offset),
          length_(length),
          tree_(tree),
          block_(block),
          blockTree_(blockTree),
          bytes_(bytes),
          showSecrets_(showSecrets) {}

    void Visit(const describe::SlotRef& s) override {
        if (s.reserved || s.copy) return;
        proto_tree* parent = Parent(s);
        const std::string path = describe::SlotPath(s);
        const int hf = FieldId(path);
        const uint8_t* p = bytes_ + s.offset;
        if (hf >= 0) {
            const uint32_t entries = s.kind == Kind::I32Array || s.kind == Kind::U32Array ? s.count : 1;
            const uint32_t entry = entries > 1 ? EntryWidth(s.kind) : s.width;
            for (uint32_t i = 0; i < entries; ++i) {
                if (s.header && strcmp(s.key, "Pwd") == 0 && !showSecrets_ && *p) {
                    proto_tree_add_string(parent, hf, tvb_, offset_, length_, "***");
                } else {
                    AddValue(parent, hf, tvb_, offset_, length_, s.kind, entry, s.data, p + i * entry);
                }
            }
        }
        if (blockTree_) {
            std::string text = path + " = ";
            if (s.header && strcmp(s.key, "Pwd") == 0 && !showSecrets_ && *p) {
                text += "***";
            } else {
                describe::AppendSlot(text, s.kind, s.width, s.count, s.data, p);
            }
            proto_tree_add_bytes_format(blockTree_, ids_.slot, block_, int(s.offset), int(s.width), p, "%s",
                                        text.c_str());
        }
    }

private:
    proto_tree* Parent(const describe::SlotRef& s) {
        if (s.header) {
            if (!header_)
                header_ = proto_tree_add_subtree(tree_, tvb_, offset_, length_, ids_.ett_header, nullptr, "Header");
            return header_;
        }
        if (!parameter_)
            parameter_ =
                proto_tree_add_subtree(tree_, tvb_, offset_, length_, ids_.ett_parameter, nullptr, "Parameter");
        proto_tree* at = parameter_;
        if (s.object) {
            if (!object_ || objectName_ != s.object) {
                objectName_ = s.object;
                object_ = proto_tree_add_subtree(at, tvb_, offset_, length_, ids_.ett_object, nullptr, s.object);
                entry_ = nullptr;
            }
            at = object_;
        }
        if (s.entries) {
            if (!entry_ || entriesName_ != s.entries || index_ != s.index) {
                entriesName_ = s.entries;
                index_ = s.index;
                entry_ = proto_tree_add_subtree_format(at, tvb_, offset_, length_, ids_.ett_object, nullptr, "%s[%u]",
                                                       s.entries, s.index);
            }
            at = entry_;
        }
        return at;
    }

    Ids& ids_;
    tvbuff_t* tvb_;
    int offset_, length_;
    proto_tree* tree_;
    tvbuff_t* block_;
    proto_tree* blockTree_;
    const uint8_t* bytes_;
    bool showSecrets_;
    proto_tree* header_ = nullptr;
    proto_tree* parameter_ = nullptr;
    proto_tree* object_ = nullptr;
    proto_tree* entry_ = nullptr;
    std::string objectName_, entriesName_;
    uint32_t index_ = 0;
};

}  // namespace

Message Inspect(const char* text, size_t, bool) {
    Message m;
    void* block = nullptr;
    int32_t size = 0;
    Reason why;
    m.status = DeserializeMessage(text, &block, &size, &why);
    if (why.text) m.reason = why.text;
    if (m.status == StatusOk && block) {
        m.converted = true;
        const auto* b = static_cast<const uint8_t*>(block);
        m.block.assign(b, b + size);
        FreeMemory(block);
        MessageHeader h;
        memcpy(&h, m.block.data(), sizeof h);
        m.cmd = h.Cmd;
        m.type = h.Type;
        m.seqno = h.SeqNo;
        m.codec = describe::Find(h.Cmd, h.Type, Side::Read);
        m.line = describe::Hex(h.Cmd);
        const char* member = m.codec ? describe::MemberName(*m.codec) : "";
        if (*member) m.line += std::string(" ") + member;
        m.line += std::string(" ") + describe::TypeName(h.Type) + " SeqNo=" + std::to_string(h.SeqNo);
    } else {
        const char* n = velmora::name(Status(m.status));
        m.line = std::string("Refused: ") + (n ? n : "Status") + " (" + std::to_string(m.status) + ")";
        if (!m.reason.empty()) m.line += ": " + m.reason;
    }
    return m;
}

void ShowMessage(Ids& ids, tvbuff_t* tvb, packet_info* pinfo, proto_tree* tree, proto_item* top, int offset,
                 const Message& m, bool showSecrets) {
    const int length = tvb_reported_length_remaining(tvb, offset);
    proto_item* status = proto_tree_add_int(tree, ids.status, tvb, offset, length, m.status);
    proto_item_set_generated(status);
    if (!m.reason.empty())
        proto_item_set_generated(proto_tree_add_string(tree, ids.reason, tvb, offset, length, m.reason.c_str()));
    if (!m.converted) {
        expert_add_info_format(pinfo, top, &ids.ei_refused, "%s", m.line.c_str());
        return;
    }
    auto* bytes = static_cast<uint8_t*>(wmem_memdup(pinfo->pool, m.block.data(), m.block.size()));
    tvbuff_t* block = tvb_new_child_real_data(tvb, bytes, guint(m.block.size()), gint(m.block.size()));
    const std::string title = "Decoded block, " + std::to_string(m.block.size()) + " bytes";
    add_new_data_source(pinfo, block, wmem_strdup(pinfo->pool, title.c_str()));
    proto_tree* blockTree = nullptr;
    if (tree) {
        proto_item* b = proto_tree_add_item(tree, ids.block, block, 0, -1, ENC_NA);
        proto_item_set_text(b, "%s", title.c_str());
        blockTree = proto_item_add_subtree(b, ids.ett_block);
    }
    if (!m.codec) return;
    TreeBuilder builder(ids, tvb, offset, length, tree, block, blockTree, bytes, showSecrets);
    describe::VisitSlots(*m.codec, bytes, m.block.size(), builder);
}

}  // namespace velmora::wireshark
