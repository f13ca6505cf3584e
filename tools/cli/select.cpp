// Command codes as users write them, and the filters of decode, lint and stats.
#include <algorithm>
#include <cjson/cJSON.h>
#include <cstring>

#include "cli.h"
#include "describe.h"
#include "frame/descriptions.h"
#include "frame/json.h"

namespace velmora::cli {

namespace {

// `digits` in base 16 or 10; -1 when they are not all digits of that base or too many.
int64_t Parse(const std::string& digits, int base) {
    // Ten digits hold the largest SeqNo, 4294967295, and even ten hexadecimal ones stay below
    // 2^40, so `v` cannot overflow. Leading zeros count towards the ten.
    if (digits.empty() || digits.size() > 10) return -1;
    int64_t v = 0;
    for (char c : digits) {
        const char lower = char(c | 0x20);
        // Decimal digits are tested on `c` itself, since setting bit 0x20 would turn the control
        // character 0x10 into '0'.
        const int d = c >= '0' && c <= '9'                         ? c - '0'
                      : base == 16 && lower >= 'a' && lower <= 'f' ? lower - 'a' + 10
                                                                   : -1;
        if (d < 0) return -1;
        v = v * base + d;
    }
    return v;
}

// The range is checked before the cast: 0x100001003 cut to 32 bits would become 0x1003 and could
// find a route. Parse's -1 fails here too.
bool Routed(int64_t v) { return v >= 0 && v <= INT32_MAX && FindRoute(int32_t(v)); }

}  // namespace

// `code` is written even when the result is false, so it counts only after true.
bool ReadCommand(const std::string& text, int32_t& code, std::string& note) {
    note.clear();
    if (text.size() > 2 && text[0] == '0' && (text[1] | 0x20) == 'x') {
        const int64_t v = Parse(text.substr(2), 16);
        code = int32_t(v);
        return Routed(v);
    }
    // Without a prefix both readings are tried and hexadecimal wins: "1003" is 0x1003 if that is
    // routed, otherwise decimal 1003, which is 0x3EB. The note is written only when both are
    // routed.
    const int64_t hex = Parse(text, 16), dec = Parse(text, 10);
    if (Routed(hex)) {
        code = int32_t(hex);
        if (Routed(dec)) {
            note = text + " read as hexadecimal " + describe::Hex(code) + "; as decimal it is " +
                   describe::Hex(int32_t(dec)) + " (write 0x" + text + " or " + describe::Hex(int32_t(dec)) + ")";
        }
        return true;
    }
    code = int32_t(dec);
    return Routed(dec);
}

// Compares whole names, ignoring ASCII case; the first match in the order of Routes() gives the
// code.
bool CommandNamed(const std::string& name, int32_t& code) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c | 0x20) : c; };
    const auto same = [&](const char* member) {
        const size_t n = member ? strlen(member) : 0;
        // A cell without a member name has length 0 and must not match an empty `name`.
        if (n != name.size() || n == 0) return false;
        for (size_t i = 0; i < n; ++i) {
            if (lower(member[i]) != lower(name[i])) return false;
        }
        return true;
    };
    for (const Route& r : Routes()) {
        for (const describe::CellInfo& cell : describe::CommandCells(r)) {
            if (same(describe::MemberName(*cell.codec))) {
                code = r.cmd;
                return true;
            }
        }
    }
    return false;
}

// An empty list lets everything pass; values within one list are alternatives, while the three
// lists must all hold.
bool Filter::Match(const MessageHeader& h) const {
    auto holds = [](const auto& list, auto v) {
        return list.empty() || std::find(list.begin(), list.end(), v) != list.end();
    };
    return holds(cmds, h.Cmd) && holds(types, h.Type) && holds(seqs, h.SeqNo);
}

// Judges a document by its JSON text alone, and leans towards showing it: only a header field that
// is a number and not in its list gives false.
bool Filter::MayMatch(const std::string& text, std::string& why) const {
    why.clear();
    if (cmds.empty() && types.empty() && seqs.empty()) return true;
    const Tree root{cJSON_Parse(text.c_str())};
    const cJSON* header = root ? Member(root.get(), "Header") : nullptr;
    if (!cJSON_IsObject(header)) {
        why = " (shown although a filter is given: there is no header to filter by)";
        return true;
    }
    MessageHeader h{};
    uint8_t image[kHeaderSize] = {};
    ReadHeader(header, image);
    memcpy(&h, image, sizeof h);
    std::string unknown;
    bool pass = true;
    // A field that is no number leaves `pass` alone and is only noted, so the value `h` holds for
    // it never decides.
    auto check = [&](const char* key, const char* option, bool given, bool holds) {
        if (!given) return;
        if (!cJSON_IsNumber(Member(header, key))) {
            unknown += unknown.empty() ? std::string(" (shown although ") : std::string(" and ");
            unknown += std::string(option) + " is given: its " + key + " gives no number";
        } else {
            pass = pass && holds;
        }
    };
    const auto holds = [](const auto& list, auto v) { return std::find(list.begin(), list.end(), v) != list.end(); };
    check("Cmd", "--cmd", !cmds.empty(), holds(cmds, h.Cmd));
    check("Type", "--type", !types.empty(), holds(types, h.Type));
    check("SeqNo", "--seq", !seqs.empty(), holds(seqs, h.SeqNo));
    // A mismatch in another field outweighs the doubt: with --cmd and --seq given, a wrong Cmd
    // drops the document even if its SeqNo is a string, and `why` stays empty.
    if (pass && !unknown.empty()) why = unknown + ")";
    return pass;
}

// Appends to `filter` without clearing it and stops at the first bad value, so after false it may
// hold part of the options.
bool ReadFilter(const std::vector<std::string>& cmds, const std::vector<std::string>& types,
                const std::vector<std::string>& seqs, Filter& filter, std::string& error,
                std::vector<std::string>& notes) {
    error.clear();
    for (const std::string& c : cmds) {
        int32_t code = 0;
        std::string note;
        // The numeric reading goes first, so a member name made only of hexadecimal digits would
        // be taken as a code if that code is routed.
        if (!ReadCommand(c, code, note) && !CommandNamed(c, code)) {
            error = "--cmd " + c + " is not a command code or member name (velmora list shows them all)";
            return false;
        }
        if (!note.empty()) notes.push_back(note);
        filter.cmds.push_back(code);
    }
    for (const std::string& t : types) {
        int32_t type = -1;
        for (int32_t i = 0; i < 3; ++i) {
            if (t == describe::TypeName(i) || t == std::to_string(i)) type = i;
        }
        if (type < 0) {
            error = "--type " + t + " is not request, response, notification, 0, 1 or 2";
            return false;
        }
        filter.types.push_back(type);
    }
    for (const std::string& q : seqs) {
        const int64_t v = Parse(q, 10);
        // Ten digits can still exceed 32 bits: 4294967296 parses and is refused here, before the
        // cast would make it 0.
        if (v < 0 || v > int64_t(UINT32_MAX)) {
            error = "--seq " + q + " is not a SeqNo (0 to 4294967295)";
            return false;
        }
        filter.seqs.push_back(uint32_t(v));
    }
    return true;
}

bool MakeFilter(const std::vector<std::string>& cmds, const std::vector<std::string>& types,
                const std::vector<std::string>& seqs, Filter& filter) {
    std::string error;
    std::vector<std::string> notes;
    const bool ok = ReadFilter(cmds, types, seqs, filter, error, notes);
    // Notes are printed even on failure, ahead of the error, as they concern codes already
    // accepted.
    for (const std::string& note : notes) Diagnostic(note);
    if (!ok) Diagnostic(error);
    return ok;
}

}  // namespace velmora::cli

namespace velmora::cli {

// Copies unchanged stretches in one go: `run` to `i` is text passed over but not yet added. Text
// that is not UTF-8 still yields a complete string, and only the result tells.
bool AppendJsonText(std::string& out, const char* s, size_t n) {
    const auto* p = reinterpret_cast<const unsigned char*>(s);
    bool valid = true;
    size_t run = 0;  // start of the characters not yet added
    out += '"';
    for (size_t i = 0; i < n;) {
        // Printable ASCII that JSON does not escape: most texts, byte by byte.
        while (i < n && p[i] >= 0x20 && p[i] < 0x80 && p[i] != '"' && p[i] != '\\') ++i;
        if (i == n) break;
        const size_t len = Utf8Char(p + i, n - i);
        // A whole multi-byte character stays in the pending stretch and is copied unescaped.
        if (len > 1) {
            i += len;
            continue;
        }
        out.append(s + run, i - run);
        if (len == 1) {
            // A character JSON escapes: AppendQuoted knows how, without its quotes.
            std::string one;
            describe::AppendQuoted(one, s + i, 1);
            // Drops the first and last character, the quotes: of a four-character result the
            // middle two are kept.
            out.append(one, 1, one.size() - 2);
        } else {
            out += "\\ufffd";
            valid = false;
        }
        run = ++i;
    }
    out.append(s + run, n - run);
    out += '"';
    return valid;
}

}  // namespace velmora::cli
