// One message into one report: the engine's conversion once (a parse and a
// Deserialize of that tree, or a Serialize of a block), the block's fields
// through the descriptions' slot walk, each tied to the member of the
// document the reader took it from and to that member's place in the text,
// and the linter's findings tied to the same fields.
#include "inspect.h"

#include <algorithm>
#include <cjson/cJSON.h>
#include <cstring>
#include <functional>
#include <optional>
#include <unordered_map>

#include "lint.h"

namespace velmora::inspect {

namespace {

// The members of a document that the slots of its block were read from, as
// the reader finds them (Member: the first key that matches, ignoring letter
// case). Slots come record by record and entries in order, so the last
// array's position is kept and the walk stays linear.
class Members {
public:
    explicit Members(const cJSON* root) : root_(root) {}

    const cJSON* Of(const describe::SlotRef& s) {
        if (s.reserved || !s.key) return nullptr;
        if (root_) {  // looked up when first asked: a view without fields never asks
            header_ = Member(root_, "Header");
            parameter_ = Member(root_, "Parameter");
            root_ = nullptr;
        }
        const cJSON* base = s.header ? header_ : parameter_;
        if (s.object) {
            if (s.object != objectKey_ || base != objectBase_) {
                objectKey_ = s.object;
                objectBase_ = base;
                object_ = Member(base, s.object);
            }
            base = object_;
        }
        if (s.entries) {
            if (s.entries != entriesKey_ || base != entriesBase_) {
                entriesKey_ = s.entries;
                entriesBase_ = base;
                entries_ = Member(base, s.entries);
                entry_ = entries_ ? entries_->child : nullptr;
                index_ = 0;
            }
            if (s.index < index_) {  // not met in the walks; kept correct all the same
                entry_ = entries_ ? entries_->child : nullptr;
                index_ = 0;
            }
            for (; entry_ && index_ < s.index; ++index_) entry_ = entry_->next;
            base = index_ == s.index ? entry_ : nullptr;
        }
        return Member(base, s.key);
    }

private:
    const cJSON* root_;
    const cJSON* header_ = nullptr;
    const cJSON* parameter_ = nullptr;
    const char* objectKey_ = nullptr;
    const cJSON* objectBase_ = nullptr;
    const cJSON* object_ = nullptr;
    const char* entriesKey_ = nullptr;
    const cJSON* entriesBase_ = nullptr;
    const cJSON* entries_ = nullptr;
    const cJSON* entry_ = nullptr;
    uint32_t index_ = 0;
};

// The report's fields, made from slots.
class Fields {
public:
    Fields(Report& report, const char* text, const cJSON* root, const Places* places, const Options& options)
        : report_(report),
          text_(text),
          document_(root != nullptr),
          members_(root),
          places_(places),
          options_(options) {}

    void Add(const describe::SlotRef& s, const uint8_t* block) {
        FieldReport f;
        f.slot = describe::Slot{describe::SlotPath(s), s.offset, s.width, s.kind, s.count, s.data};
        f.ref = s;
        f.secret = s.secret;
        const bool masked = f.secret && !options_.showSecrets;
        describe::AppendSlot(f.read, s.kind, s.width, s.count, s.data, block + s.offset);
        if (masked && f.read != "\"\"") f.read = "***";
        if (const cJSON* given = document_ ? members_.Of(s) : nullptr) {
            f.present = true;
            const ItemPlace* at = places_ ? places_->Find(given) : nullptr;
            if (at) {
                f.key = at->key;
                f.value = at->value;
                f.written.assign(text_ + size_t(at->value.begin - report_.source.offset),
                                 size_t(at->value.end - at->value.begin));
            } else {
                char* printed = cJSON_PrintUnformatted(given);
                if (printed) f.written = printed;
                cJSON_free(printed);
            }
            if (masked && !(cJSON_IsString(given) && !*given->valuestring)) f.written = "***";
            if (!s.copy) byItem_.push_back({given, int32_t(report_.fields.size())});
        }
        report_.fields.push_back(std::move(f));
    }

    // The field and place a finding concerns: by the member it was found on,
    // else by its path (an absent member: the field the reader filled).
    void Tie(Finding& f, const cJSON* given) {
        const ItemPlace* at = given && places_ ? places_->Find(given) : nullptr;
        // A fix applies at its place in the input, or not at all.
        if (at && f.fix.part != Fix::Part::None) f.fix.span = f.fix.part == Fix::Part::Key ? at->key : at->value;
        if (!f.fix.known()) f.fix = Fix{};
        if (given) {
            if (at) f.place = at->value;
            if (!sorted_) {
                std::sort(byItem_.begin(), byItem_.end(),
                          [](const Tied& a, const Tied& b) { return std::less<>()(a.item, b.item); });
                sorted_ = true;
            }
            const auto it = std::lower_bound(byItem_.begin(), byItem_.end(), given,
                                             [](const Tied& t, const cJSON* i) { return std::less<>()(t.item, i); });
            if (it != byItem_.end() && it->item == given) {
                f.field = it->field;
                return;
            }
        }
        if (byPath_.empty()) {
            for (size_t i = 0; i < report_.fields.size(); ++i) byPath_.emplace(Lower(report_.fields[i].slot.path), i);
        }
        const auto it = byPath_.find(Lower(f.path));
        if (it != byPath_.end()) f.field = int32_t(it->second);
    }

private:
    static std::string Lower(std::string s) {
        for (char& c : s) c = c >= 'A' && c <= 'Z' ? char(c | 0x20) : c;
        return s;
    }

    Report& report_;
    const char* text_;
    bool document_;
    Members members_;
    const Places* places_;
    const Options& options_;
    struct Tied {
        const cJSON* item;
        int32_t field;
    };
    std::vector<Tied> byItem_;  // the member each field was read from, sorted when a finding asks
    bool sorted_ = false;
    std::unordered_map<std::string, size_t> byPath_;
};

// The header's slots, those whole within `size` bytes of it (a cut block's).
void HeaderSlots(describe::SlotVisitor& visitor, size_t size = kHeaderSize) {
    for (const velmora::Field& f : kHeaderRecord.fields) {
        if (size_t(f.offset) + f.Width() > size) continue;
        describe::SlotRef s;
        s.header = true;
        s.key = f.key;
        s.offset = f.offset;
        s.width = f.Width();
        s.kind = f.kind;
        s.count = f.count;
        s.secret = f.secret;
        visitor.Visit(s);
    }
}

// The report's fields, one a slot.
void MakeFields(const Report& r, Fields& fields) {
    struct Collect final : describe::SlotVisitor {
        Fields& fields;
        const uint8_t* bytes;
        Collect(Fields& f, const uint8_t* b) : fields(f), bytes(b) {}
        void Visit(const describe::SlotRef& s) override { fields.Add(s, bytes); }
    } collect(fields, SlotBytes(r));
    VisitSlots(r, collect);
}

// Whether the JSON text `text` (of `length` bytes) is `canonical` with white
// space between its tokens: bytes up to 0x20 outside strings, which the
// parser skips. A valid JSON text keeps its tokens when they go (two tokens
// are never told apart by white space alone), so both parse to one tree.
bool SameTokens(const char* text, size_t length, const std::string& canonical) {
    if (length >= canonical.size() && memcmp(text, canonical.data(), canonical.size()) == 0) {
        // The text itself, as on a line of a capture: white space may follow.
        for (size_t i = canonical.size(); i < length; ++i)
            if (static_cast<unsigned char>(text[i]) > ' ') return false;
        return true;
    }
    size_t j = 0;
    bool inString = false, escaped = false;
    for (size_t i = 0; i < length; ++i) {
        const char c = text[i];
        if (!inString && static_cast<unsigned char>(c) <= ' ') continue;
        if (j == canonical.size() || canonical[j] != c) return false;
        ++j;
        if (escaped) {
            escaped = false;
        } else if (c == '\\') {
            escaped = true;
        } else if (c == '"') {
            inString = !inString;
        }
    }
    return j == canonical.size();
}

// Serialize of the block: the canonical text, or why there is none.
void WriteBack(Report& r) {
    const uint8_t* bytes = r.block.data();
    const size_t params = r.block.size() - kHeaderSize;
    char* written = nullptr;
    int32_t len = 0;
    r.canonicalStatus =
        SerializeMessage(bytes, params ? bytes + kHeaderSize : nullptr, params, &written, &len, &r.canonicalWhy);
    ++r.work.serializes;
    // The length Serialize gives counts the text's NUL.
    if (r.canonicalStatus == StatusOk) r.canonical.assign(written, len > 0 ? size_t(len) - 1 : 0);
    FreeMemory(written);
}

// The header field each refusal of the dispatch judged.
constexpr struct {
    Verdict verdict;
    uint32_t offset;
} kFaultyField[] = {
    {Verdict::BadType, offsetof(MessageHeader, Type)},  {Verdict::NoCommand, offsetof(MessageHeader, Cmd)},
    {Verdict::NotListed, offsetof(MessageHeader, Cmd)}, {Verdict::BadVersion, offsetof(MessageHeader, Version)},
    {Verdict::Refused, offsetof(MessageHeader, Cmd)},
};

// The first field of the layout (in block order) that a block of `size`
// bytes does not hold whole: the slot walk over the block with zeros after
// its end, which gives the layout as far as the block's own bytes say it (a
// count in the missing bytes reads as zero, and the first field cut does not
// depend on it). With `read` (the offsets of the fields the block's own walk
// gives, sorted), only when the block holds bytes of a field it does not read:
// a record cut off at the block's end.
std::optional<describe::Slot> CutField(const Codec* codec, const uint8_t* block, size_t size,
                                       const std::vector<uint32_t>* read = nullptr) {
    struct First final : describe::SlotVisitor {
        size_t end;
        const std::vector<uint32_t>* read;
        bool unread = false;
        std::optional<describe::SlotRef> cut;
        First(size_t e, const std::vector<uint32_t>* r) : end(e), read(r) {}
        // Fields come in key order: the first in block order is the lowest offset.
        void Visit(const describe::SlotRef& s) override {
            if (size_t(s.offset) + s.width > end && (!cut || s.offset < cut->offset)) cut = s;
            if (read && s.offset < end && !std::binary_search(read->begin(), read->end(), s.offset)) unread = true;
        }
    } first(size, read);
    // Room for the header and the longest fixed part a layout starts with.
    Bytes padded(std::max<size_t>(size, kHeaderSize) + 65536, 0);
    std::copy(block, block + size, padded.begin());
    describe::VisitSlots(codec ? *codec : kHeaderOnly, padded.data(), codec ? padded.size() : kHeaderSize, first);
    if (read && !first.unread) return std::nullopt;
    if (!first.cut && size < kHeaderSize) {
        // Cut in the header's reserved area, which no field names.
        return describe::Slot{"(reserved)", kHeaderSize - 32, 32, Kind::Bytes, 32, false};
    }
    if (!first.cut) return std::nullopt;
    const describe::SlotRef& s = *first.cut;
    return describe::Slot{describe::SlotPath(s), s.offset, s.width, s.kind, s.count, s.data};
}

// A block read whose last bytes hold part of a record it does not read (a
// record cut off): the field its end cuts. Looked for only where the fields
// read end before the block does.
void FindCutRecord(Report& r) {
    std::vector<uint32_t> read;
    uint64_t extent = kHeaderSize;
    for (const FieldReport& f : r.fields) {
        read.push_back(f.slot.offset);
        extent = std::max<uint64_t>(extent, uint64_t{f.slot.offset} + f.slot.width);
    }
    if (!r.codec || extent >= r.block.size()) return;
    std::sort(read.begin(), read.end());
    if (const auto cut = CutField(r.codec, r.block.data(), r.block.size(), &read)) {
        r.fault.what = Fault::What::Cut;
        r.fault.slot = *cut;
    }
}

// Where a refused block stops matching its layout, as data.
void FindFault(Report& r) {
    r.fault = Fault{};
    if (r.why.cause == Cause::Verdict) {
        for (const auto& row : kFaultyField) {
            if (row.verdict != r.why.verdict) continue;
            r.fault.what = Fault::What::Faulty;
            for (size_t i = 0; i < r.fields.size(); ++i) {
                if (r.fields[i].slot.offset != row.offset || r.fields[i].slot.path.rfind("Header.", 0) != 0) continue;
                r.fault.slot = r.fields[i].slot;
                r.fault.field = int32_t(i);
            }
        }
        return;
    }
    if (r.block.size() >= kHeaderSize && r.why.cause != Cause::TooFewBytes) return;
    if (const auto cut = CutField(r.block.size() < kHeaderSize ? nullptr : r.codec, r.block.data(), r.block.size())) {
        r.fault.what = Fault::What::Cut;
        r.fault.slot = *cut;
    }
}

}  // namespace

void VisitSlots(const Report& r, describe::SlotVisitor& visitor) {
    // Bytes too few for a header: its fields as far as they hold them.
    if (r.input == Input::Block && r.block.size() < kHeaderSize) return HeaderSlots(visitor, r.block.size());
    if (!r.header) return;
    if (r.codec && (r.accepted() || r.input == Input::Block))
        return describe::VisitSlots(*r.codec, r.block.data(), r.block.size(), visitor);
    // A refused document, or no codec: the header alone.
    HeaderSlots(visitor);
}

const uint8_t* SlotBytes(const Report& r) {
    if (r.input == Input::Block) return r.block.data();
    if (!r.header) return nullptr;
    return r.accepted() ? r.block.data() : reinterpret_cast<const uint8_t*>(&r.head);
}

Report InspectText(const char* text, size_t length, const Source& source, const Options& options) {
    return Inspector(options).Text(text, length, source);
}

Report InspectBlock(const uint8_t* block, size_t size, const Source& source, const Options& options) {
    return Inspector(options).Block(block, size, source);
}

const describe::Node& Inspector::NodeOf(const Codec& codec) {
    // Found by the codec's address: a capture of many pairs in turn costs
    // no more than one of a single pair.
    auto it = nodes_.find(&codec);
    if (it == nodes_.end()) it = nodes_.emplace(&codec, describe::DocumentNode(codec)).first;
    return it->second;
}

namespace {

// Makes `r` a new report of a message from `source`: a copy of the blank
// report, which keeps the buffers `r` holds (a string or vector assigned an
// empty one keeps its capacity), so that its block, texts and lists are
// allocated once for a capture.
void Renew(Report& r, const Report& blank, const Source& source) {
    r = blank;
    r.source = source;
}

}  // namespace

Report Inspector::Text(const char* text, size_t length, const Source& source) {
    Report r;
    Text(r, text, length, source);
    return r;
}

Report Inspector::Block(const uint8_t* block, size_t size, const Source& source) {
    Report r;
    Block(r, block, size, source);
    return r;
}

void Inspector::Text(Report& r, const char* text, size_t length, const Source& source) {
    const Options& options = options_;
    Renew(r, blank_, source);
    r.input = Input::Json;
    size_t stop = 0;
    const Tree root = ParseText(text, &stop);
    ++r.work.parses;
    if (!root) {
        r.status = StatusBadDocument;
        r.why.cause = Cause::NotJson;
        r.why.text = words::kNotJson;
        r.why.at = stop;
        r.error = SpanAt(text, std::min(stop, length), source);
        return;
    }
    void* block = nullptr;
    int32_t size = 0;
    r.status = DeserializeTree(root.get(), &block, &size, &r.why);
    ++r.work.deserializes;
    // What ties fields and findings to the document: not made for a view
    // that takes neither.
    const bool tied = options.fields || options.findings;
    std::optional<Places> places;
    if (options.places && tied) places.emplace(text, length, root.get(), source);
    std::optional<Fields> fields;
    if (tied) fields.emplace(r, text, root.get(), places ? &*places : nullptr, options);
    const lint::Sink sink = [&](Finding&& f, const cJSON* given) {
        fields->Tie(f, given);
        r.findings.push_back(std::move(f));
    };
    if (r.status != StatusOk) {
        // The header as far as the engine's header reader takes it.
        const cJSON* header = Member(root.get(), "Header");
        if (cJSON_IsObject(header)) {
            uint8_t image[kHeaderSize] = {};
            ReadHeader(header, image);
            r.header = true;
            r.headerBytes = kHeaderSize;
            memcpy(&r.head, image, sizeof r.head);
            if (options.fields) MakeFields(r, *fields);
        }
        if (options.findings) lint::Refused(root.get(), options.showSecrets, sink);
        return;
    }
    const auto* bytes = static_cast<const uint8_t*>(block);
    r.block.assign(bytes, bytes + size);
    FreeMemory(block);
    r.header = true;
    r.headerBytes = kHeaderSize;
    memcpy(&r.head, r.block.data(), sizeof r.head);
    r.codec = describe::Find(r.head.Cmd, r.head.Type, describe::Side::Read);
    if (options.fields) MakeFields(r, *fields);
    if (!options.findings && !options.canonical) return;
    WriteBack(r);
    if (!options.findings) return;
    if (r.canonicalStatus != StatusOk || !r.codec) {
        // The block was read, but there is no document to compare it with.
        Finding f{};
        f.kind = FindingKind::NoWriteBack;
        f.path = "Parameter";
        f.a = uint64_t(uint32_t(r.canonicalStatus));
        f.written = r.canonicalWhy;
        r.findings.push_back(std::move(f));
        return;
    }
    // The linter compares the document with the one its block writes back.
    // A document that is that text already (white space between tokens
    // aside, as a device writes it) would parse to the very tree it gave, so
    // its own tree stands for the written one and the second parse is saved.
    Tree reparsed;
    cJSON* after = root.get();
    if (!SameTokens(text, length, r.canonical)) {
        reparsed.reset(cJSON_Parse(r.canonical.c_str()));
        ++r.work.parses;
        if (!reparsed) {
            r.canonicalStatus = StatusNoMemory;
            return;
        }
        after = reparsed.get();
    }
    lint::Accepted(NodeOf(*r.codec), *r.codec, root.get(), after, r.block.size(), r.why, options.showSecrets, sink);
}

void Inspector::Block(Report& r, const uint8_t* block, size_t size, const Source& source) {
    const Options& options = options_;
    Renew(r, blank_, source);
    r.input = Input::Block;
    r.block.assign(block, block + size);
    r.headerBytes = uint32_t(std::min<size_t>(size, kHeaderSize));
    if (r.headerBytes) memcpy(&r.head, block, r.headerBytes);
    Fields fields(r, nullptr, nullptr, nullptr, options);
    if (size < kHeaderSize) {
        // Not a message: the header as far as the block holds it, and the field it cuts.
        r.status = StatusInvalidArgument;
        r.canonicalStatus = r.status;
        if (options.fields) MakeFields(r, fields);
        FindFault(r);
        return;
    }
    r.header = true;
    r.codec = describe::Find(r.head.Cmd, r.head.Type, describe::Side::Write);
    WriteBack(r);
    r.status = r.canonicalStatus;
    r.why = r.canonicalWhy;
    if (options.fields) MakeFields(r, fields);
    if (!r.accepted()) {
        FindFault(r);
    } else if (options.fields) {
        FindCutRecord(r);
    }
}

}  // namespace velmora::inspect
