// velmora list: the commands and their cells, as text, as the markdown
// reference, or as one JSON document.
#include <algorithm>
#include <cctype>
#include <cjson/cJSON.h>
#include <cstring>
#include <new>

#include "cli.h"
#include "describe.h"

namespace velmora::cli {

namespace {

using describe::CellInfo;
using describe::Side;
using describe::Table;

// The types served on one side, "request response", or "-".
std::string Served(const Route& r, Side side) {
    std::string out;
    // Types 0, 1 and 2 are request, response and notification, the numbers `--type` accepts. A
    // type with no cell on this side is left out.
    for (int32_t type = 0; type < 3; ++type) {
        if (!describe::Find(r.cmd, type, side)) continue;
        if (!out.empty()) out += ' ';
        out += describe::TypeName(type);
    }
    return out.empty() ? "-" : out;
}

// Appends spaces up to `width` bytes: Pad("ab", 4) gives "ab" and two spaces. A longer string
// comes back whole, and the size test also keeps the unsigned subtraction from wrapping round.
std::string Pad(const std::string& s, size_t width) {
    return s.size() < width ? s + std::string(width - s.size(), ' ') : s;
}

// --- Text ------------------------------------------------------------------------------

void TextTable(std::string& out, const Table& t) {
    if (!t.title.empty()) out += "  " + t.title + ":\n";
    // The headings seed the widths, so a column is at least as wide as its heading even when the
    // table has no rows. Key comes last and is not padded, so it needs no width.
    std::vector<std::string> head = {"Offset", "Width", t.packed ? "Kind" : "Type", "Key"};
    size_t w[3] = {head[0].size(), head[1].size(), head[2].size()};
    for (const describe::Row& r : t.rows) {
        w[0] = std::max(w[0], r.offset.size());
        w[1] = std::max(w[1], r.width.size());
        w[2] = std::max(w[2], r.type.size());
    }
    out += "    " + Pad(head[0], w[0]) + "  " + Pad(head[1], w[1]) + "  " + Pad(head[2], w[2]) + "  " + head[3] + "\n";
    for (const describe::Row& r : t.rows) {
        out += "    " + Pad(r.offset, w[0]) + "  " + Pad(r.width, w[1]) + "  " + Pad(r.type, w[2]) + "  " + r.key +
               (r.readOnly ? " (read only: a second copy of the value)" : "") + "\n";
    }
    if (t.rule) out += "    Rule: " + std::string(t.rule) + ".\n";
}

// Appends to `out` instead of replacing it, which lets List put several commands into one buffer.
// The verdicts for all types on both sides come first, then one block per cell.
void TextCommand(std::string& out, const Route& r) {
    const std::string purpose = describe::Purpose(r.cmd);
    out += describe::Hex(r.cmd) + (purpose.empty() ? "" : ": " + purpose) + "\n";
    for (Side side : {Side::Write, Side::Read}) {
        out += std::string("  ") + (side == Side::Write ? "Serialize:   " : "Deserialize: ");
        for (int32_t type = 0; type < 3; ++type) {
            out += std::string(type ? "; " : "") + describe::TypeName(type) + ": " + describe::Verdict(r, type, side);
        }
        out += "\n";
    }
    for (const CellInfo& cell : describe::CommandCells(r)) {
        out += '\n';
        out += describe::Hex(cell.cmd) + " " + describe::TypeName(cell.type) + " (" + cell.sides +
               "): " + describe::FormName(cell.codec->form);
        const std::string member = describe::MemberName(*cell.codec);
        if (!member.empty()) out += ", member \"" + member + "\"";
        out += "\n";
        for (const Table& t : cell.tables) TextTable(out, t);
        for (const std::string& rule : cell.rules) out += "  - " + rule + "\n";
        if (cell.showExample) out += "  Example: " + cell.example + "\n";
    }
}

// Works in two passes over the routes: the first finds the widest entry of each side, the second
// writes the lines with those widths.
std::string TextIndex() {
    size_t w = std::strlen("Serialize"), wr = std::strlen("Deserialize");
    for (const Route& r : Routes()) {
        w = std::max(w, Served(r, Side::Write).size());
        wr = std::max(wr, Served(r, Side::Read).size());
    }
    // "Cmd" and its five spaces take eight characters, the room of a six-character code such as
    // 0x1003 and the two spaces after it.
    std::string out = "Cmd     " + Pad("Serialize", w) + "  " + Pad("Deserialize", wr) + "  Purpose\n";
    for (const Route& r : Routes()) {
        std::string line = describe::Hex(r.cmd) + "  " + Pad(Served(r, Side::Write), w) + "  " +
                           Pad(Served(r, Side::Read), wr) + "  " + describe::Purpose(r.cmd);
        // Drops the padding left at the end when a command has no purpose. The code at the start
        // of the line stops the cut.
        line.erase(line.find_last_not_of(' ') + 1);
        out += line + "\n";
    }
    return out;
}

// --- JSON ------------------------------------------------------------------------------

// A number, or null where there is none (a part after a variable one).
cJSON* NumberOrNull(int64_t v) { return v >= 0 ? cJSON_CreateNumber(double(v)) : cJSON_CreateNull(); }

// Builds a new tree that the caller must attach to a parent or delete. Optional parts are left out
// rather than written as null, but an unknown offset, width or size is null.
cJSON* JsonTable(const Table& t) {
    cJSON* table = cJSON_CreateObject();
    cJSON_AddStringToObject(table, "title", t.title.c_str());
    cJSON_AddItemToObject(table, "size", NumberOrNull(t.size));
    if (t.structName) cJSON_AddStringToObject(table, "struct", t.structName);
    cJSON_AddBoolToObject(table, "packed", t.packed);
    cJSON* rows = cJSON_AddArrayToObject(table, "rows");
    for (const describe::Row& r : t.rows) {
        cJSON* row = cJSON_CreateObject();
        cJSON_AddItemToObject(row, "offset", NumberOrNull(r.at));
        cJSON_AddItemToObject(row, "width", NumberOrNull(r.bytes));
        cJSON_AddStringToObject(row, "type", r.type.c_str());
        cJSON_AddStringToObject(row, "key", r.key.c_str());
        if (r.reserved) cJSON_AddTrueToObject(row, "reserved");
        if (r.readOnly) cJSON_AddTrueToObject(row, "readOnly");
        if (!r.lengthFrom.empty()) {
            // A variable part: where it stands and what gives its length.
            cJSON* variable = cJSON_AddObjectToObject(row, "variable");
            // True when another variable part comes earlier: the offset is then unknown, `r.at` is
            // negative and "offset" above is null.
            cJSON_AddBoolToObject(variable, "afterVariablePart", r.at < 0);
            cJSON_AddStringToObject(variable, "lengthFrom", r.lengthFrom.c_str());
            // The limit goes with the entry size, so a part without an entry size shows only where
            // its length comes from.
            if (r.entrySize) {
                cJSON_AddNumberToObject(variable, "entrySize", r.entrySize);
                cJSON_AddNumberToObject(variable, "limit", r.limit);
            }
        } else if (r.at < 0) {
            // This row names no source for its own length but follows a variable part, so its
            // offset is null and the flag says why.
            cJSON* variable = cJSON_AddObjectToObject(row, "variable");
            cJSON_AddBoolToObject(variable, "afterVariablePart", true);
        }
        cJSON_AddItemToArray(rows, row);
    }
    if (t.rule) cJSON_AddStringToObject(table, "rule", t.rule);
    return table;
}

}  // namespace

// The caller owns the returned tree. MentionsLower searches it by member name, so renaming
// "purpose", "member", "title", "key" or "struct" here or in JsonTable also changes which words
// find a command.
cJSON* CommandJson(const Route& r) {
    cJSON* command = cJSON_CreateObject();
    cJSON_AddStringToObject(command, "cmd", describe::Hex(r.cmd).c_str());
    // The same code twice: "cmd" is hexadecimal text and "code" a number, such as 0x1003 and 4099.
    cJSON_AddNumberToObject(command, "code", r.cmd);
    cJSON_AddStringToObject(command, "purpose", describe::Purpose(r.cmd));
    for (Side side : {Side::Write, Side::Read}) {
        cJSON* verdicts = cJSON_AddObjectToObject(command, describe::SideName(side));
        for (int32_t type = 0; type < 3; ++type) {
            cJSON_AddStringToObject(verdicts, describe::TypeName(type), describe::Verdict(r, type, side).c_str());
        }
    }
    cJSON* cells = cJSON_AddArrayToObject(command, "cells");
    for (const CellInfo& c : describe::CommandCells(r)) {
        cJSON* cell = cJSON_CreateObject();
        cJSON_AddStringToObject(cell, "type", describe::TypeName(c.type));
        cJSON_AddStringToObject(cell, "sides", c.sides.c_str());
        cJSON_AddStringToObject(cell, "form", describe::FormName(c.codec->form));
        cJSON_AddStringToObject(cell, "member", describe::MemberName(*c.codec));
        cJSON* tables = cJSON_AddArrayToObject(cell, "tables");
        for (const Table& t : c.tables) cJSON_AddItemToArray(tables, JsonTable(t));
        cJSON* rules = cJSON_AddArrayToObject(cell, "rules");
        for (const std::string& rule : c.rules) cJSON_AddItemToArray(rules, cJSON_CreateString(rule.c_str()));
        if (c.showExample) {
            // The example is nested as real JSON where it parses; otherwise cJSON_Parse gives null
            // and the raw text is stored as a string.
            cJSON* example = cJSON_Parse(c.example.c_str());
            cJSON_AddItemToObject(cell, "example", example ? example : cJSON_CreateString(c.example.c_str()));
        }
        cJSON_AddItemToArray(cells, cell);
    }
    return command;
}

namespace {

cJSON* JsonCommand(const Route& r) { return CommandJson(r); }

// Whether `s` holds `lower` (lower case), ignoring letter case.
bool Contains(const char* s, const std::string& lower) {
    if (!s) return false;
    std::string text(s);
    // The cast matters because tolower is undefined for negative values other than EOF, which a
    // plain char above 0x7F can be.
    for (char& c : text) c = char(tolower(static_cast<unsigned char>(c)));
    return text.find(lower) != std::string::npos;
}

// Searches depth first and stops at the first hit. `lower` must already be in lower case, which
// Mentions sees to.
bool MentionsLower(const cJSON* item, const std::string& lower) {
    const cJSON* child = nullptr;
    cJSON_ArrayForEach(child, item) {
        // Array elements have no name, so `child->string` is tested before strcmp. The text of a
        // rule is therefore not searched, while a parsed example is entered like any other object.
        if (cJSON_IsString(child) && child->string &&
            (!strcmp(child->string, "key") || !strcmp(child->string, "member") || !strcmp(child->string, "struct") ||
             !strcmp(child->string, "title") || !strcmp(child->string, "purpose")) &&
            Contains(child->valuestring, lower)) {
            return true;
        }
        if ((cJSON_IsObject(child) || cJSON_IsArray(child)) && MentionsLower(child, lower)) return true;
    }
    return false;
}

// The commands a word names: its code, or every command whose member,
// struct, key, table title or purpose holds it.
std::vector<const Route*> Named(const std::string& word) {
    int32_t code = 0;
    std::string note;
    // A word that reads as a code is settled here, so a code wins over a name that holds the same
    // characters.
    if (ReadCommand(word, code, note)) {
        if (!note.empty()) Diagnostic(note);
        return {FindRoute(code)};
    }
    std::vector<const Route*> found;
    for (const Route& r : Routes()) {
        cJSON* command = JsonCommand(r);
        // main catches this and reports it as out of memory with kExitRefused.
        if (!command) throw std::bad_alloc();
        // Keeps the address of the route itself, so the tree can be deleted straight after.
        if (Mentions(command, word)) found.push_back(&r);
        cJSON_Delete(command);
    }
    return found;
}

// The words `list` takes, one a line, for the shell's completion: every
// command code, then each member and struct name once.
std::string Names() {
    std::string out;
    std::vector<std::string> names;
    for (const Route& r : Routes()) {
        out += describe::Hex(r.cmd) + "\n";
        for (const CellInfo& cell : describe::CommandCells(r)) {
            names.push_back(describe::MemberName(*cell.codec));
            for (const Table& t : cell.tables) {
                if (t.structName) names.push_back(t.structName);
            }
        }
    }
    // std::unique removes only neighbouring duplicates, so the names must be sorted first. The
    // codes, already in `out`, keep the order of the routes.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    for (const std::string& n : names) {
        // A cell without a member adds an empty name above, which would print as a blank line.
        if (!n.empty()) out += n + "\n";
    }
    return out;
}

}  // namespace

bool Mentions(const cJSON* command, const std::string& needle) {
    std::string lower = needle;
    for (char& c : lower) c = char(tolower(static_cast<unsigned char>(c)));
    return MentionsLower(command, lower);
}

int List(const ListOptions& o) {
    Output output;
    // The formats below fill this buffer, and Finish writes it out, turning a failed write into
    // kExitRefused.
    std::string& out = output.buffer();
    if (o.names) {
        out = Names();
        return output.Finish(kExitOk);
    }
    // Empty after the loop only when no command was asked for, since a word that finds nothing
    // returns early. The branches below can thus read empty as "all commands".
    std::vector<const Route*> only;
    for (const std::string& c : o.commands) {
        const std::vector<const Route*> named = Named(c);
        if (named.empty()) {
            Diagnostic(c +
                       " is not a command code, and no command's member, struct, key, table or purpose holds it "
                       "(velmora list shows the codes)");
            return kExitUsage;
        }
        for (const Route* r : named) {
            // Keeps the order of first mention and drops repeats by address: 1003 and 4099 name
            // the same command, which is shown once.
            if (std::find(only.begin(), only.end(), r) == only.end()) only.push_back(r);
        }
    }
    if (o.format == "markdown") {
        if (only.empty()) out = describe::MarkdownReference();
        for (size_t i = 0; i < only.size(); ++i) {
            if (i) out += '\n';
            out += describe::MarkdownCommand(*only[i]);
        }
    } else if (o.format == "json") {
        cJSON* root = cJSON_CreateObject();
        cJSON* commands = cJSON_AddArrayToObject(root, "commands");
        if (only.empty()) {
            for (const Route& r : Routes()) cJSON_AddItemToArray(commands, JsonCommand(r));
        }
        for (const Route* r : only) cJSON_AddItemToArray(commands, JsonCommand(*r));
        char* text = cJSON_Print(root);
        // The text is a separate allocation, so the tree can go before the null check and is freed
        // on both paths.
        cJSON_Delete(root);
        if (!text) {
            Diagnostic("out of memory");
            return kExitRefused;
        }
        out = text;
        out += '\n';
        // cJSON_Print allocates through cJSON's own hooks, so its text goes back through
        // cJSON_free, after `out` has copied it.
        cJSON_free(text);
    } else if (only.empty()) {
        out = TextIndex();
    } else {
        for (size_t i = 0; i < only.size(); ++i) {
            // A blank line goes between commands, with none before the first.
            if (i) out += '\n';
            TextCommand(out, *only[i]);
        }
    }
    return output.Finish(kExitOk);
}

}  // namespace velmora::cli
