// velmora list: the commands and their cells, as text, as the markdown
// reference, or as one JSON document.
#include <cjson/cJSON.h>

#include <algorithm>
#include <cstring>

#include "cli.h"
#include "describe.h"

namespace velmora::cli {

namespace {

using describe::CellInfo;
using describe::Side;
using describe::Table;

// A command code in hex, with or without "0x"; -1 when it is not one.
int64_t ParseCommand(const std::string& text) {
    std::string digits = text;
    if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) digits = digits.substr(2);
    if (digits.empty() || digits.size() > 8) return -1;
    int64_t v = 0;
    for (char c : digits) {
        const char* hex = "0123456789abcdef";
        const char* at = strchr(hex, c >= 'A' && c <= 'F' ? c - 'A' + 'a' : c);
        if (!c || !at) return -1;
        v = v * 16 + (at - hex);
    }
    return v;
}

// The types served on one side, "request response", or "-".
std::string Served(const Route& r, Side side) {
    std::string out;
    for (int32_t type = 0; type < 3; ++type) {
        if (!describe::Find(r.cmd, type, side)) continue;
        if (!out.empty()) out += ' ';
        out += describe::TypeName(type);
    }
    return out.empty() ? "-" : out;
}

std::string Pad(const std::string& s, size_t width) {
    return s.size() < width ? s + std::string(width - s.size(), ' ') : s;
}

// --- Text ------------------------------------------------------------------------------

void TextTable(std::string& out, const Table& t) {
    if (!t.title.empty()) out += "  " + t.title + ":\n";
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

void TextCommand(std::string& out, const Route& r) {
    out += describe::Hex(r.cmd) + "\n";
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

std::string TextIndex() {
    size_t w = std::strlen("Serialize");
    for (const Route& r : Routes()) w = std::max(w, Served(r, Side::Write).size());
    std::string out = "Cmd     " + Pad("Serialize", w) + "  Deserialize\n";
    for (const Route& r : Routes()) {
        out += describe::Hex(r.cmd) + "  " + Pad(Served(r, Side::Write), w) + "  " + Served(r, Side::Read) + "\n";
    }
    return out;
}

// --- JSON ------------------------------------------------------------------------------

// A number when the text is one (a fixed offset or width), the text otherwise.
cJSON* NumberOrText(const std::string& s) {
    const bool digits = !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    return digits ? cJSON_CreateNumber(std::stod(s)) : cJSON_CreateString(s.c_str());
}

cJSON* JsonTable(const Table& t) {
    cJSON* table = cJSON_CreateObject();
    cJSON_AddStringToObject(table, "title", t.title.c_str());
    cJSON_AddBoolToObject(table, "packed", t.packed);
    cJSON* rows = cJSON_AddArrayToObject(table, "rows");
    for (const describe::Row& r : t.rows) {
        cJSON* row = cJSON_CreateObject();
        cJSON_AddItemToObject(row, "offset", NumberOrText(r.offset));
        cJSON_AddItemToObject(row, "width", NumberOrText(r.width));
        cJSON_AddStringToObject(row, "type", r.type.c_str());
        cJSON_AddStringToObject(row, "key", r.key.c_str());
        if (r.readOnly) cJSON_AddTrueToObject(row, "readOnly");
        cJSON_AddItemToArray(rows, row);
    }
    if (t.rule) cJSON_AddStringToObject(table, "rule", t.rule);
    return table;
}

cJSON* JsonCommand(const Route& r) {
    cJSON* command = cJSON_CreateObject();
    cJSON_AddStringToObject(command, "cmd", describe::Hex(r.cmd).c_str());
    cJSON_AddNumberToObject(command, "code", r.cmd);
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
            cJSON* example = cJSON_Parse(c.example.c_str());
            cJSON_AddItemToObject(cell, "example", example ? example : cJSON_CreateString(c.example.c_str()));
        }
        cJSON_AddItemToArray(cells, cell);
    }
    return command;
}

}  // namespace

int List(const ListOptions& o) {
    const Route* only = nullptr;
    if (!o.command.empty()) {
        const int64_t code = ParseCommand(o.command);
        only = code >= 0 && code <= INT32_MAX ? FindRoute(int32_t(code)) : nullptr;
        if (!only) {
            fprintf(stderr, "velmora: list: %s is not a command code (velmora list shows them all)\n",
                    o.command.c_str());
            return kExitUsage;
        }
    }
    Output output;
    std::string& out = output.buffer();
    if (o.format == "markdown") {
        out = only ? describe::MarkdownCommand(*only) : describe::MarkdownReference();
    } else if (o.format == "json") {
        cJSON* root = cJSON_CreateObject();
        cJSON* commands = cJSON_AddArrayToObject(root, "commands");
        for (const Route& r : Routes()) {
            if (!only || &r == only) cJSON_AddItemToArray(commands, JsonCommand(r));
        }
        char* text = cJSON_Print(root);
        cJSON_Delete(root);
        if (!text) {
            fputs("velmora: list: out of memory\n", stderr);
            return kExitRefused;
        }
        out = text;
        out += '\n';
        cJSON_free(text);
    } else {
        if (only) {
            TextCommand(out, *only);
        } else {
            out = TextIndex();
        }
    }
    return kExitOk;
}

}  // namespace velmora::cli
