// velmora lint: findings about the document itself, found before the
// comparison of what reading did (lint.cpp) because they explain what it
// finds: length fields against the data a part carries, Base64 that is not
// what the reader takes, texts that are not UTF-8 or that a field cuts
// inside a character, and, for a refused document, the header member that
// led to the refusal. Members are found with the reader's own key lookup
// (Member, SameKey) in the layouts the codecs run on; what the reader made
// of a value is the block's (the document written back, or the header image
// the library's ReadHeader fills).
//
// Why a reader fell back to the header alone, or which number rule changed a
// value, is the engine's to say, not these checks': where the engine records
// a reason, it replaces the wording of lint.cpp's "header alone" and value
// findings; nothing here restates its rules.
#include <algorithm>
#include <cjson/cJSON.h>
#include <cstring>

#include "cli.h"
#include "describe.h"
#include "frame/binary.h"

namespace velmora::cli {

namespace {

using describe::Node;

constexpr size_t kShown = 64;

bool IsSecret(const std::string& path) {
    const size_t dot = path.rfind('.');
    const char* key = path.c_str() + (dot == std::string::npos ? 0 : dot + 1);
    return SameKey(key, "Pwd");
}

std::string Quoted(const char* s, size_t n) {
    std::string out;
    describe::AppendQuoted(out, s, std::min(n, kShown));
    if (n > kShown) out.insert(out.size() - 1, "...");
    return out;
}

// A value as a finding shows it: numbers as cJSON prints them, strings
// quoted, others by their kind; a Pwd that holds something as ***.
std::string Show(const cJSON* v, bool masked) {
    if (!v) return "absent";
    if (masked && !(cJSON_IsString(v) && !*v->valuestring)) return "***";
    if (cJSON_IsString(v)) return Quoted(v->valuestring, strlen(v->valuestring));
    if (cJSON_IsNumber(v) || cJSON_IsBool(v) || cJSON_IsNull(v)) {
        char* text = cJSON_PrintUnformatted(v);
        std::string out = text ? text : "?";
        cJSON_free(text);
        return out;
    }
    return cJSON_IsArray(v) ? "an array" : "an object";
}

// The first byte of `s` (of `n`) that starts no UTF-8 character, or n.
size_t FirstInvalid(const unsigned char* s, size_t n, bool& cut) {
    for (size_t i = 0; i < n;) {
        const size_t len = Utf8Char(s + i, n - i, &cut);
        if (!len) return i;
        i += len;
    }
    cut = false;
    return n;
}

std::string Hex2(unsigned char c) {
    char s[8];
    snprintf(s, sizeof s, "0x%02X", c);
    return s;
}

// Where a Base64 text is not what the reader takes, or "": each mistake
// named as what it is.
std::string Base64Mistake(const char* s) {
    const size_t n = strlen(s);
    size_t data = 0;  // characters before the padding
    for (size_t i = 0; i < n; ++i) {
        const char c = s[i];
        const std::string at = " at character " + std::to_string(i + 1);
        if (c == '=') {
            size_t pad = 0;
            while (i + pad < n && s[i + pad] == '=') ++pad;
            if (i + pad != n || pad > 2 || n % 4 != 0) {
                return "padding '='" + at + " where the data goes on or the groups do not end";
            }
            break;
        }
        if (c == '-' || c == '_') {
            return std::string("the URL-safe alphabet ('") + c + "'" + at +
                   "): the reader takes '+' and '/' only, and reads this as another byte";
        }
        const bool alphabet =
            (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
        if (!alphabet) {
            const unsigned char u = static_cast<unsigned char>(c);
            return "a character outside the Base64 alphabet (" +
                   (u > ' ' && u < 127 ? std::string("'") + c + "'" : Hex2(u)) + at + ")";
        }
        ++data;
    }
    if (data % 4 == 1) {
        return "not a whole number of 4-character groups: the last group has 1 character, which carries no byte";
    }
    return std::string();
}

// Keys at most two edits apart (a misspelt member), ignoring letter case.
bool Near(const char* a, const char* b) {
    const size_t n = strlen(a), m = strlen(b);
    if (n > m + 2 || m > n + 2) return false;
    std::vector<size_t> row(m + 1), next(m + 1);
    for (size_t j = 0; j <= m; ++j) row[j] = j;
    for (size_t i = 1; i <= n; ++i) {
        next[0] = i;
        for (size_t j = 1; j <= m; ++j) {
            const bool same = (a[i - 1] | 0x20) == (b[j - 1] | 0x20);
            next[j] = std::min({row[j] + 1, next[j - 1] + 1, row[j - 1] + (same ? size_t{0} : size_t{1})});
        }
        row.swap(next);
    }
    return row[m] <= 2;
}

}  // namespace

std::string Suggestion(const describe::Node* node, const cJSON* object, const char* key) {
    if (!node) return std::string();
    for (const Node& m : node->members) {
        if (Near(key, m.key) && !Member(object, m.key)) return " (did you mean \"" + std::string(m.key) + "\"?)";
    }
    return std::string();
}

class DocumentChecks {
public:
    DocumentChecks(std::vector<Finding>& out, bool showSecrets) : out_(out), showSecrets_(showSecrets) {}

    // The text parts and data parts of an accepted document.
    void Accepted(const Node& root, const Codec& codec, const cJSON* before, const cJSON* after) {
        Walk(root, before, after, "");
        if (codec.form == Form::Packed) Lengths(codec, Member(before, "Parameter"), after);
    }

    // The header of a refused document, as the library's ReadHeader takes it.
    void Refused(const cJSON* root) {
        const cJSON* header = Member(root, "Header");
        if (!header || !cJSON_IsObject(header)) return;
        uint8_t image[kHeaderSize] = {};
        ReadHeader(header, image);
        Node node;
        node.key = "Header";
        for (const Field& f : kHeaderRecord.fields) {
            Node v;
            v.key = f.key;
            v.shape = Node::Shape::Value;
            v.field = f;
            node.members.push_back(v);
        }
        for (const Field& f : kHeaderRecord.fields) HeaderField(f, Member(header, f.key), image);
        const cJSON* item = nullptr;
        cJSON_ArrayForEach(item, header) {
            bool known = false;
            for (const Field& f : kHeaderRecord.fields) known = known || SameKey(item->string, f.key);
            if (!known) {
                Add("Header." + std::string(item->string),
                    "ignored: unknown key" + Suggestion(&node, header, item->string), Show(item, false), "not read");
            }
        }
    }

private:
    void Add(std::string path, std::string what, std::string before, std::string after) {
        out_.push_back({std::move(path), std::move(what), std::move(before), std::move(after)});
    }

    bool Masked(const std::string& path) const { return !showSecrets_ && IsSecret(path); }

    // One header field: absent, matched by letter case, of a kind the field
    // does not take, or a Version or Type the dispatch refuses; the value
    // read is the image's.
    void HeaderField(const Field& f, const cJSON* given, const uint8_t* image) {
        const std::string path = std::string("Header.") + f.key;
        const ByteView b{image, kHeaderSize};
        const bool text = f.kind == Kind::Text;
        std::string read;
        if (text) {
            const char* chars = reinterpret_cast<const char*>(image + f.offset);
            read = Masked(path) && chars[0] ? "***" : Quoted(chars, strnlen(chars, f.count));
        } else {
            read = f.kind == Kind::I32 ? std::to_string(b.I32(f.offset)) : std::to_string(b.U32(f.offset));
        }
        if (!given) return Add(path, "absent, read as zero", "absent", read);
        if (strcmp(given->string, f.key) != 0) {
            Add(path, "key matched only by letter case", Quoted(given->string, strlen(given->string)),
                Quoted(f.key, strlen(f.key)));
        }
        const bool number = cJSON_IsNumber(given);
        if (text ? !cJSON_IsString(given) : !number) {
            return Add(path,
                       std::string("ignored: ") + JsonKind(given) + " where the field takes " + describe::KindName(f),
                       Show(given, Masked(path)), read);
        }
        if (f.offset == offsetof(MessageHeader, Version) && b.I32(f.offset) != ProtocolVersion) {
            Add(path, "not the protocol version " + std::to_string(ProtocolVersion), Show(given, false), read);
        }
        if (f.offset == offsetof(MessageHeader, Type) && (b.I32(f.offset) < 0 || b.I32(f.offset) > 2)) {
            Add(path, "not a message type (0 request, 1 response, 2 notification)", Show(given, false), read);
        }
    }

    // Texts and Base64 parts, member by member as the reader finds them.
    void Walk(const Node& node, const cJSON* before, const cJSON* after, const std::string& path) {
        switch (node.shape) {
            case Node::Shape::Value: return Value(node, before, after, path);
            case Node::Shape::Object:
                for (const Node& m : node.members) {
                    const cJSON* b = Member(before, m.key);
                    if (b) Walk(m, b, Member(after, m.key), path.empty() ? b->string : path + "." + b->string);
                }
                return;
            case Node::Shape::Records: {
                if (!cJSON_IsArray(before)) return;
                const cJSON* a = cJSON_IsArray(after) ? after->child : nullptr;
                size_t i = 0;
                const cJSON* item = nullptr;
                cJSON_ArrayForEach(item, before) {
                    const std::string at = path + "[" + std::to_string(i++) + "]";
                    for (const Node& m : node.members) {
                        const cJSON* b = Member(item, m.key);
                        if (b) Walk(m, b, Member(a, m.key), at + "." + b->string);
                    }
                    if (a) a = a->next;
                }
                return;
            }
        }
    }

    void Value(const Node& node, const cJSON* before, const cJSON* after, const std::string& path) {
        if (!cJSON_IsString(before)) return;
        const bool masked = Masked(path);
        if (node.field.kind == Kind::Bytes && node.data) {
            const std::string mistake = Base64Mistake(before->valuestring);
            if (!mistake.empty()) Add(path, mistake, Show(before, masked), after ? Show(after, masked) : "not read");
            return;
        }
        if (node.field.kind != Kind::Text) return;
        const auto* s = reinterpret_cast<const unsigned char*>(before->valuestring);
        const size_t n = strlen(before->valuestring);
        bool cut = false;
        const size_t bad = FirstInvalid(s, n, cut);
        if (bad < n) {
            Add(path,
                "not valid UTF-8: byte " + Hex2(s[bad]) + " at " + std::to_string(bad + 1) +
                    (cut ? " starts a character that the text cuts" : " starts no character"),
                Show(before, masked), after ? Show(after, masked) : "not read");
            return;
        }
        // A cut by the field's width or length inside a character leaves the
        // block with part of it.
        if (!cJSON_IsString(after)) return;
        const size_t kept = strlen(after->valuestring);
        if (kept < n && memcmp(s, after->valuestring, kept) == 0 && (s[kept] & 0xC0) == 0x80) {
            size_t start = kept;
            while (start > 0 && (s[start] & 0xC0) == 0x80) --start;
            const size_t len = Utf8Char(s + start, n - start);
            Add(path,
                "cut inside a character: the block keeps " + std::to_string(kept - start) + " of its " +
                    std::to_string(len) + " bytes",
                Show(before, masked), Show(after, masked));
        }
    }

    // Length fields against the data their parts carry (the reverse, data
    // cut at its length field, is what reading did and lint.cpp says).
    void Lengths(const Codec& codec, const cJSON* param, const cJSON* after) {
        const PackedLayout& layout = *codec.packed;
        const cJSON* object = Member(param, codec.member);
        if (!cJSON_IsObject(object)) return;
        PackedList parts = layout.variants[0];
        if (layout.select >= 0) {
            const cJSON* sel = Member(object, parts[size_t(layout.select)].key);
            const double v = cJSON_IsNumber(sel) ? sel->valuedouble : 0;
            parts = layout.variants[v > 0 ? std::min<size_t>(size_t(v), layout.variants.size() - 1) : 0];
        }
        const cJSON* written = Member(Member(after, "Parameter"), codec.member);
        for (size_t i = 0; i < parts.size(); ++i) {
            const PackedPart& p = parts[i];
            const bool base64 = p.piece == Piece::Base64 || p.piece == Piece::Base64Always;
            if (p.lengthFrom < 0 || (!base64 && p.piece != Piece::Text && p.piece != Piece::Url)) continue;
            const PackedPart& lengthPart = parts[size_t(p.lengthFrom)];
            const cJSON* length = Member(object, lengthPart.key);
            const cJSON* data = Member(object, p.key);
            if (!cJSON_IsNumber(length) || !cJSON_IsString(data)) continue;
            const size_t chars = strlen(data->valuestring);
            const size_t carried = base64 ? DecodedLength(data->valuestring, chars) : chars;
            if (!(length->valuedouble > double(carried))) continue;
            const size_t promised = size_t(std::min(length->valuedouble, 4294967295.0));
            std::string what = "promises " + std::to_string(promised) + " bytes and \"" + data->string + "\" carries " +
                               std::to_string(carried) + (base64 ? " (decoded)" : "");
            if (i + 1 < parts.size()) {
                what += "; the parts after it stand " + std::to_string(promised - carried) +
                        " bytes off for a reader of the block that goes by " + lengthPart.key;
            }
            const std::string path = std::string("Parameter.") + object->string + "." + length->string;
            const cJSON* back = Member(written, lengthPart.key);
            Add(path, what, Show(length, false), back ? Show(back, false) : "not read");
        }
    }

    std::vector<Finding>& out_;
    bool showSecrets_;
};

void AcceptedFindings(const describe::Node& root, const Codec& codec, const cJSON* before, const cJSON* after,
                      bool showSecrets, std::vector<Finding>& out) {
    DocumentChecks(out, showSecrets).Accepted(root, codec, before, after);
}

void RefusedFindings(const std::string& text, bool showSecrets, std::vector<Finding>& out) {
    cJSON* root = cJSON_Parse(text.c_str());
    if (!root) return;
    DocumentChecks(out, showSecrets).Refused(root);
    cJSON_Delete(root);
}

}  // namespace velmora::cli
