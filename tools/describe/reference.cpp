// The message reference: the dispatch table, and for every served cell its
// member, form, layout tables, rules and example, in Markdown.
#include "describe.h"

#include <cstdio>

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
