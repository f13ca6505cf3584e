// What a reader takes from a document, as a tree of keys, and what the reader
// itself says of a document.
#include <cstring>

#include "describe.h"

namespace velmora::describe {

// An exact match anywhere wins over one that only SameKey accepts, hence two passes: a single loop
// could return an earlier near match. The result points into members, so it must not be kept once
// that vector changes; null means that no member matched.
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
        // Reading fills a read-only field itself, as a second copy of a value, so it gets no node.
        if (!f.readOnly) into.members.push_back(ValueNode(f));
    }
}

// The members describe the layout of one entry, however many a document holds. DocumentNode passes
// a limit of 0 for the array form.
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
            // Variants may repeat a key, and the tree keeps one node for it, made from the first
            // part that names it: variants with keys A, B and A, C give A, B, C.
            for (const Node& m : n.members) known = known || strcmp(m.key, p.key) == 0;
            if (known) continue;
            switch (p.piece) {
                // Where a packed part lies depends on the parts before it, so the field carries
                // offset 0.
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
            // The object form nests its fields one level deeper, under the member; the single and
            // list forms put them straight into Parameter.
            Node member = ObjectNode(c.member);
            AddList(member, c);
            param.members.push_back(std::move(member));
            break;
        }
        case Form::Array:
            // Prefix keys become siblings of the array member, not part of its entries.
            if (c.prefix) AddFields(param, c.prefix->record);
            param.members.push_back(RecordsNode(c.member, *c.record, 0));
            break;
        case Form::Packed: param.members.push_back(PackedNode(c.member, *c.packed)); break;
    }
    root.members.push_back(std::move(param));
    return root;
}

}  // namespace velmora::describe
