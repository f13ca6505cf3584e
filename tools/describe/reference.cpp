// The message reference: the dispatch table, and for every served cell its
// member, form, layout tables, rules and example, in Markdown.
#include <algorithm>
#include <cstdio>

#include "describe.h"

namespace velmora::describe {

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

Row MakeRow(std::string offset, std::string width, std::string type, std::string key, bool readOnly = false) {
    Row r;
    r.offset = std::move(offset);
    r.width = std::move(width);
    r.type = std::move(type);
    r.key = std::move(key);
    r.readOnly = readOnly;
    return r;
}

Row ReservedRow(size_t from, size_t to) {
    Row r = MakeRow(std::to_string(from), std::to_string(to - from), "-", "(reserved)");
    r.at = int64_t(from);
    r.bytes = int64_t(to - from);
    r.reserved = true;
    return r;
}

// The fields by offset, with the bytes between and after them that no field
// describes as reserved rows, so that the offsets add up to the record size.
Table RecordTable(const std::string& title, const Record& record) {
    // The C struct the table was made from names the record for C and C++ callers.
    const std::string of = record.name ? std::string(", struct ") + record.name : std::string();
    Table t{title + " (" + std::to_string(record.size) + " bytes" + of + ")", false, {}, record.rule};
    t.structName = record.name;
    t.size = int64_t(record.size);
    std::vector<const Field*> fields;
    for (const Field& f : record.fields) fields.push_back(&f);
    std::stable_sort(fields.begin(), fields.end(),
                     [](const Field* a, const Field* b) { return a->offset < b->offset; });
    size_t covered = 0;
    for (const Field* f : fields) {
        if (f->offset > covered) t.rows.push_back(ReservedRow(covered, f->offset));
        Row r = MakeRow(std::to_string(f->offset), std::to_string(f->Width()), KindName(*f), f->key, f->readOnly);
        r.at = f->offset;
        r.bytes = f->Width();
        t.rows.push_back(std::move(r));
        covered = std::max<size_t>(covered, size_t{f->offset} + f->Width());
    }
    if (record.size > covered) t.rows.push_back(ReservedRow(covered, record.size));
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
        // Offsets as the engine's cursor lays the parts out, up to the first
        // part whose length the message gives.
        const uint32_t values[kMaxParts] = {};
        const size_t lengths[kMaxParts] = {};
        PackedCursor cursor(parts, values, lengths);
        bool fixed = true;
        for (PackedStep step; cursor.Next(step);) {
            const PackedPart& p = *step.part;
            const std::string offset = fixed ? std::to_string(step.offset) : "after the previous part";
            std::string width;
            if (p.piece == Piece::Number) {
                width = std::to_string(p.width);
            } else {
                const std::string by = parts[size_t(p.lengthFrom)].key;
                width = p.piece == Piece::Records ? by + " × " + std::to_string(p.element->size) + " (at most " +
                                                        std::to_string(p.limit) + " entries)"
                                                  : by;
                fixed = false;
            }
            std::string kind = p.piece == Piece::Number ? "uint" + std::to_string(8 * p.width) : PieceName(p.piece);
            Row r = MakeRow(offset, width, kind, p.key);
            if (offset[0] >= '0' && offset[0] <= '9') r.at = int64_t(step.offset);
            if (p.piece == Piece::Number) {
                r.bytes = p.width;
            } else {
                r.lengthFrom = parts[size_t(p.lengthFrom)].key;
                if (p.piece == Piece::Records) {
                    r.entrySize = p.element->size;
                    r.limit = p.limit;
                }
            }
            t.rows.push_back(std::move(r));
        }
        out.push_back(std::move(t));
        for (const PackedPart& p : parts) {
            if (p.piece == Piece::Records)
                out.push_back(RecordTable("Each \"" + std::string(p.key) + "\" entry", *p.element));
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
        if (p.needsRecord)
            rules.push_back(
                "Serialize needs the prefix and at least one whole record in the parameter bytes, else it refuses with "
                "StatusFailed");
        if (p.keyRequired)
            rules.push_back("give \"" + std::string(p.record.fields[0].key) +
                            "\": a document without it is read as the header alone");
        if (p.absentIsAllOnes)
            rules.push_back("a prefix key left out of the document is read as all ones (0xFF bytes), not as zero");
    }
    if (c.list) {
        const List& l = *c.list;
        rules.push_back("\"" + std::string(l.key) + "\" holds min(" + l.countName + ", " + std::to_string(l.capacity) +
                        ") entries from offset " + std::to_string(l.at) + "; " + l.countName +
                        " is the uint16 at offset " + std::to_string(l.countAt));
        switch (l.count) {
            case Count::Given: rules.push_back("give the count key: reading fills as many entries as it says"); break;
            case Count::Filled:
                rules.push_back("the count key need not be given: reading stores the number of entries read");
                break;
            case Count::Elements:
                rules.push_back(
                    "the count key need not be given: reading stores the number of array elements given, modulo 65536, "
                    "even beyond the capacity");
                break;
        }
        if (l.absentIsEmpty)
            rules.push_back("\"" + std::string(l.key) +
                            "\" may be left out: the record is then read with an empty list");
    }
    if (c.alsoRead) rules.push_back("the member may also be named \"" + std::string(c.alsoRead) + "\"");
    if (c.packed) {
        for (const PackedPart& p : c.packed->variants[0]) {
            if (p.required)
                rules.push_back("give \"" + std::string(p.key) +
                                "\": a document without it is read as the header alone");
        }
        if (c.packed->needsData)
            rules.push_back(
                "write the data part as a JSON string: any other kind of value is read as the header alone");
        if (c.packed->clearsOutputs) rules.push_back("a refused Serialize leaves no text at all (null text, length 0)");
        for (const PackedPart& p : c.packed->variants[0]) {
            if (p.piece != Piece::Number && p.piece != Piece::Records) {
                rules.push_back(
                    "set each length field to the bytes its data part carries (for Base64, the decoded bytes): reading "
                    "takes that many, and never more than the data carries");
                break;
            }
        }
    }
    if (c.form == Form::Reserved)
        rules.push_back("the document's \"Parameter\" is not read: the block holds the header and " +
                        std::to_string(c.reserved) + " zero bytes");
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
    if (section.empty()) return section;
    const std::string purpose = Purpose(r.cmd);
    return "\n## " + Hex(r.cmd) + "\n" + (purpose.empty() ? "" : "\n" + purpose + ".\n") + section;
}

std::string MarkdownReference() {
    std::string out =
        "# Message reference\n\n"
        "Generated from the descriptions the codecs run on by `velmora list --format markdown`; "
        "do not edit by hand. Every example is what `Serialize` prints for an example record with every field "
        "set (header: SeqNo 7, Name \"operator\", Pwd \"secret\"). Offsets of records are from the start of the "
        "parameter bytes; in a decoded block they follow the 96-byte header.\n\n"
        "## Words used here\n\n"
        "- **not listed**: the dispatch does not know the pair of command code and message type; it is refused "
        "with `StatusUnsupported` whatever the Version.\n"
        "- **unsupported**: the pair is known but not served on that side; a wrong Version is still answered "
        "with `StatusBadVersion`, the right one with `StatusUnsupported`.\n"
        "- **header only**: the document is `{\"Header\":{...}}` without \"Parameter\", and the block is the "
        "96-byte header alone.\n"
        "- **header and empty Parameter**: written as `{\"Header\":{...},\"Parameter\":{}}`.\n"
        "- **reserved area**, **(reserved)**: bytes of a block or record that no key describes; reading leaves "
        "them zero and writing ignores them. Layout tables list them, so that the offsets add up to the record "
        "size.\n"
        "- **the header alone**: what reading returns when a document lacks what a cell needs (a 96-byte block, "
        "the header without records).\n"
        "- **read only**: a second copy of a value in the record, filled by reading and never written.\n\n"
        "## The push-alarm payload\n\n"
        "`AlarmRequestSerialize` takes tokens and a message, each separated by `&&`, and prints "
        "`{\"tokens\":[...],\"aps\":{...,\"extras\":{...}}}`. Every token, an empty one included, is one "
        "string of \"tokens\". Each `&&`-separated segment of the message is searched, with letter case, for "
        "`alert=`, `sound=`, `badge=`, `ch=`, `index=`, `uid=`, `type=` and `time=` anywhere in it; each found "
        "adds one member whose value runs from after the `=` to the end of the segment: \"alert\", \"sound\" "
        "(texts) and \"badge\" (a decimal number) in \"aps\"; \"ch\", \"index\", \"type\" (numbers) and "
        "\"uid\", \"time\" (texts) in \"extras\". A segment holding none of them adds nothing. "
        "`AlarmResponseDeserialize` joins the strings of the reply's \"badtokens\" (the key matched without "
        "regard to letter case) with `&&`.\n\n"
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
