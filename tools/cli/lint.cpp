// velmora lint: what reading a document did to it. Each document is read
// with Deserialize, the block written again with Serialize, and the two
// documents compared member by member; the descriptions of the reader say
// which field each member went to, so each difference is named for what the
// reader did: a member ignored, matched only by letter case, narrowed,
// truncated, replaced, cut, absent, or beyond a limit.
//
// Two values are equal when they are of one JSON kind and hold the same
// value: numbers compare as numbers (1.0 equals 1), Base64 data as the bytes
// it carries. Objects match by key, arrays by position. Every node of both
// documents is visited once, and keys are matched through a table in large
// objects, so the work is linear in the documents.
#include <cjson/cJSON.h>
#include <cmath>
#include <cstring>
#include <memory>
#include <unordered_map>

#include "cli.h"
#include "describe.h"
#include "frame/binary.h"

namespace velmora::cli {

namespace {

using describe::Node;

constexpr size_t kShown = 64;  // characters of a value shown in a finding

void AppendDouble(std::string& out, double d) {
    if (!std::isfinite(d)) {
        out += "null";
        return;
    }
    // As cJSON prints numbers: the shortest of 15 or 17 digits that reads back.
    char s[32];
    snprintf(s, sizeof s, "%1.15g", d);
    if (strtod(s, nullptr) != d) snprintf(s, sizeof s, "%1.17g", d);
    out += s;
}

bool IsSecret(const char* key) { return key && SameKey(key, "Pwd"); }

// An empty text is shown even where secrets are masked: a missing password
// should be seen.
bool Empty(const cJSON* v) { return cJSON_IsString(v) && !*v->valuestring; }

// A value as JSON text, cut after about kShown characters; members named
// Pwd inside it are masked unless `secrets`.
void Show(std::string& out, const cJSON* v, size_t limit, bool secrets) {
    if (out.size() > limit) return;
    if (cJSON_IsNumber(v)) {
        AppendDouble(out, v->valuedouble);
    } else if (cJSON_IsString(v)) {
        const size_t n = strlen(v->valuestring);
        const size_t room = limit > out.size() ? limit - out.size() : 0;
        describe::AppendQuoted(out, v->valuestring, std::min(n, room));
        if (n > room) out.insert(out.size() - 1, "...");
    } else if (cJSON_IsTrue(v)) {
        out += "true";
    } else if (cJSON_IsFalse(v)) {
        out += "false";
    } else if (cJSON_IsArray(v) || cJSON_IsObject(v)) {
        const bool object = cJSON_IsObject(v);
        out += object ? '{' : '[';
        bool first = true;
        const cJSON* item = nullptr;
        cJSON_ArrayForEach(item, v) {
            if (out.size() > limit) {
                out += "...";
                break;
            }
            if (!first) out += ',';
            first = false;
            if (object) {
                describe::AppendQuoted(out, item->string, strlen(item->string));
                out += ':';
                if (!secrets && IsSecret(item->string) && !Empty(item)) {
                    out += "***";
                    continue;
                }
            }
            Show(out, item, limit, secrets);
        }
        out += object ? '}' : ']';
    } else {
        out += "null";
    }
}

std::string Shown(const cJSON* v, bool secret, bool secrets) {
    if (secret && !Empty(v)) return "***";
    std::string out;
    Show(out, v, kShown, secrets);
    return out;
}

std::string Count(size_t n) { return std::to_string(n) + (n == 1 ? " item" : " items"); }

bool Equal(const cJSON* a, const cJSON* b) {
    if (cJSON_IsNumber(a) && cJSON_IsNumber(b)) return a->valuedouble == b->valuedouble;
    if (cJSON_IsString(a) && cJSON_IsString(b)) return strcmp(a->valuestring, b->valuestring) == 0;
    if (cJSON_IsTrue(a) || cJSON_IsFalse(a) || cJSON_IsNull(a)) return velmora::KindOf(a) == velmora::KindOf(b);
    return false;
}

// The bytes a Base64 text carries, as the reader decodes them.
std::string Base64Bytes(const char* text) {
    const size_t length = strlen(text);
    std::string bytes(DecodedLength(text, length), '\0');
    DecodeBase64(text, length, reinterpret_cast<uint8_t*>(bytes.data()), bytes.size());
    return bytes;
}

bool StartsWith(const std::string& s, const std::string& prefix) {
    return s.size() >= prefix.size() && memcmp(s.data(), prefix.data(), prefix.size()) == 0;
}

// The C type of one entry of a field of `kind`, for the findings.
const char* EntryType(Kind kind) {
    switch (kind) {
        case Kind::U8:
        case Kind::Bytes: return "uint8";
        case Kind::U16: return "uint16";
        case Kind::U32:
        case Kind::U32Array: return "uint32";
        case Kind::I32:
        case Kind::I32Array: return "int32";
        case Kind::Text: break;
    }
    return "char";
}

class Linter {
public:
    Linter(std::string& out, bool showSecrets) : out_(out), showSecrets_(showSecrets) {}

    // Compares one document with the document its block writes; returns the
    // number of findings.
    size_t Run(const Place& at, const Codec& codec, cJSON* before, cJSON* after, size_t blockSize, const Reason& why) {
        at_ = at;
        found_ = 0;
        path_.clear();
        const Node& root = RootOf(codec);
        headerAlone_ = blockSize <= kHeaderSize && codec.form != Form::HeaderOnly;
        const cJSON* param = Member(before, "Parameter");
        if (!cJSON_GetObjectItemCaseSensitive(after, "Parameter")) {
            if (param) {
                // Compare what the document gives with nothing read.
                cJSON_AddItemToObject(after, "Parameter", cJSON_CreateObject());
            } else if (codec.form != Form::HeaderOnly) {
                path_ = "Parameter";
                Report("absent, the block holds the header alone", "absent", "header alone");
            }
        }
        path_.clear();
        Objects(&root, before, after);
        // The member the reader missed, as the reader itself says.
        if (headerAlone_ && param && why.key && why.cause == Cause::Absent) {
            path_ = "Parameter.";
            if (why.object) path_ += std::string(why.object) + ".";
            path_ += why.key;
            Report("absent, without it the block holds the header alone", "absent", "header alone");
        }
        return found_;
    }

    const Node& RootOf(const Codec& codec) {
        auto it = nodes_.find(&codec);
        if (it == nodes_.end()) it = nodes_.emplace(&codec, describe::DocumentNode(codec)).first;
        return it->second;
    }

    // Findings made elsewhere, in the same form.
    size_t Print(const Place& at, const std::vector<Finding>& findings) {
        at_ = at;
        for (const Finding& f : findings) {
            path_ = f.path;
            Report(f.what, f.before, f.after);
        }
        const size_t n = findings.size();
        found_ = 0;
        return n;
    }

private:
    bool Secret() const {
        const size_t dot = path_.rfind('.');
        return !showSecrets_ && IsSecret(path_.c_str() + (dot == std::string::npos ? 0 : dot + 1));
    }

    void Report(const std::string& what, const std::string& before, const std::string& after) {
        ++found_;
        AppendPlace(out_, at_);
        out_ += ": ";
        out_ += path_;
        out_ += ": ";
        out_ += what;
        out_ += " (";
        out_ += before;
        out_ += " -> ";
        out_ += after;
        out_ += ")\n";
    }
    void ReportValues(const std::string& what, const cJSON* before, const cJSON* after) {
        const bool secret = Secret();
        Report(what, Shown(before, secret, showSecrets_), after ? Shown(after, secret, showSecrets_) : "not read");
    }

    // --- Structure ------------------------------------------------------------------

    void Compare(const Node* node, const cJSON* before, const cJSON* after) {
        if (node && node->shape == Node::Shape::Value) return Value(*node, before, after);
        const bool object = node ? node->shape == Node::Shape::Object : cJSON_IsObject(after);
        const bool records = node ? node->shape == Node::Shape::Records : cJSON_IsArray(after);
        if (object && cJSON_IsObject(before) && cJSON_IsObject(after)) return Objects(node, before, after);
        if (records && cJSON_IsArray(before) && cJSON_IsArray(after)) return Items(node, before, after);
        if (object || records) {
            return ReportValues(
                std::string(JsonKind(before)) + " where the reader takes " + (object ? "an object" : "an array"),
                before, after);
        }
        Leaf(before, after);  // a member the descriptions do not name: by its values
    }

    // Members match by key as the reader looks them up: the first member whose
    // key equals the field's key, ignoring letter case.
    void Objects(const Node* node, const cJSON* before, const cJSON* after) {
        std::vector<const cJSON*> given, written;
        const cJSON* item = nullptr;
        cJSON_ArrayForEach(item, before) given.push_back(item);
        cJSON_ArrayForEach(item, after) written.push_back(item);
        std::vector<const cJSON*> partner(given.size(), nullptr);  // the written member a given one became
        std::vector<size_t> first(given.size());                   // the first given member of the same key
        std::vector<bool> sourced(written.size(), false);
        if (given.size() <= 8) {
            for (size_t j = 0; j < given.size(); ++j) {
                first[j] = j;
                for (size_t k = 0; k < j; ++k) {
                    if (SameKey(given[k]->string, given[j]->string)) {
                        first[j] = k;
                        break;
                    }
                }
            }
        } else {
            std::unordered_map<std::string, size_t> index;
            index.reserve(given.size());
            for (size_t j = 0; j < given.size(); ++j)
                first[j] = index.emplace(Lower(given[j]->string), j).first->second;
            for (size_t i = 0; i < written.size(); ++i) {
                auto it = index.find(Lower(written[i]->string));
                if (it != index.end() && !partner[it->second]) {
                    partner[it->second] = written[i];
                    sourced[i] = true;
                }
            }
        }
        if (given.size() <= 8) {
            for (size_t i = 0; i < written.size(); ++i) {
                for (size_t j = 0; j < given.size(); ++j) {
                    if (first[j] == j && !partner[j] && SameKey(given[j]->string, written[i]->string)) {
                        partner[j] = written[i];
                        sourced[i] = true;
                        break;
                    }
                }
            }
        }
        const size_t depth = path_.size();
        for (size_t j = 0; j < given.size(); ++j) {
            Enter(given[j]->string);
            const Node* child = node ? node->Find(given[j]->string) : nullptr;
            if (const cJSON* w = partner[j]) {
                if (strcmp(given[j]->string, w->string) != 0) {
                    Report("key matched only by letter case", Quoted(given[j]->string), Quoted(w->string));
                }
                Compare(child, given[j], w);
            } else {
                Ignored(child, given[j], first[j] != j && partner[first[j]],
                        child ? std::string() : Suggestion(node, before, given[j]->string));
            }
            path_.resize(depth);
        }
        for (size_t i = 0; i < written.size(); ++i) {
            if (sourced[i]) continue;
            Enter(written[i]->string);
            const bool secret = Secret();
            Report("absent, read as zero", "absent", Shown(written[i], secret, showSecrets_));
            path_.resize(depth);
        }
    }

    void Ignored(const Node* child, const cJSON* given, bool duplicate, const std::string& suggestion) {
        if (duplicate)
            return ReportValues("ignored: a second member of this key (the first one is read)", given, nullptr);
        if (!child) return ReportValues("ignored: unknown key" + suggestion, given, nullptr);
        if (headerAlone_) {
            // An empty list or object gives nothing, read or not.
            if ((cJSON_IsArray(given) || cJSON_IsObject(given)) && !given->child) return;
            return ReportValues("ignored: the block holds the header alone", given, nullptr);
        }
        ReportValues("ignored: not read in this form of the record", given, nullptr);
    }

    // Arrays match by position: items beyond the written ones were not read,
    // written ones beyond the given ones were absent.
    void Items(const Node* node, const cJSON* before, const cJSON* after) {
        const cJSON* b = before->child;
        const cJSON* a = after->child;
        size_t i = 0;
        const size_t depth = path_.size();
        for (; b && a; b = b->next, a = a->next, ++i) {
            path_ += '[' + std::to_string(i) + ']';
            if (!node) {
                Compare(nullptr, b, a);
            } else if (cJSON_IsObject(b) && cJSON_IsObject(a)) {
                Objects(node, b, a);  // a record: the keys of the node
            } else {
                ReportValues(std::string(JsonKind(b)) + " where the reader takes an object", b, a);
            }
            path_.resize(depth);
        }
        Rest(i, b, a);
    }

    // The items left over on either side after position `i`, as one range.
    void Rest(size_t i, const cJSON* b, const cJSON* a) {
        size_t extra = 0;
        for (const cJSON* p = b ? b : a; p; p = p->next) ++extra;
        if (!extra) return;
        const size_t depth = path_.size();
        path_ += '[' + std::to_string(i) + (extra > 1 ? ".." + std::to_string(i + extra - 1) : "") + ']';
        const std::string given = Count(b ? i + extra : i);
        const std::string read = Count(b ? i : i + extra);
        if (b) {
            Report(Count(extra) + " beyond a limit of " + std::to_string(i) + ", not read", given, read);
        } else {
            Report(Count(extra) + " absent, read as zero", given, read);
        }
        path_.resize(depth);
    }

    // --- Values ---------------------------------------------------------------------

    void Value(const Node& node, const cJSON* before, const cJSON* after) {
        const Field& f = node.field;
        switch (f.kind) {
            case Kind::Text: return node.data ? Data(node, before, after) : Text(f, before, after);
            case Kind::Bytes:
                if (node.data) return Data(node, before, after);
                [[fallthrough]];
            case Kind::I32Array:
            case Kind::U32Array: return NumberArray(f, before, after);
            case Kind::U8:
            case Kind::U16:
            case Kind::U32:
            case Kind::I32: return Number(f.kind, before, after);
        }
    }

    // What reading did to a number, as the engine's reader of the field's
    // kind takes it: the value it stores, or the view's replacement.
    void Number(Kind kind, const cJSON* before, const cJSON* after) {
        if (Equal(before, after)) return;
        if (!cJSON_IsNumber(after)) return Leaf(before, after);
        const char* type = EntryType(kind);
        if (cJSON_IsBool(before))
            return ReportValues(std::string("a boolean where the field takes ") + type + ", read as a number", before,
                                after);
        if (!cJSON_IsNumber(before)) {
            return ReportValues(std::string("ignored: ") + JsonKind(before) + " where the field takes " + type, before,
                                after);
        }
        const NumberReading read = ReadNumber(kind, before);
        const double t = std::trunc(before->valuedouble);
        std::string what;
        if (read.replaced) {
            what = "out of range for the reader, replaced";
        } else {
            if (t != before->valuedouble) what = "fraction truncated";
            const bool isSigned = kind == Kind::I32 || kind == Kind::I32Array;
            const double kept = isSigned ? double(int32_t(read.bits)) : double(read.bits);
            if (kept != t) {
                const uint32_t bits = 8 * EntryWidth(kind);
                if (!what.empty()) what += ", ";
                what += bits == 32 && t < 0 ? "negative, kept modulo 2^32"
                                            : "narrowed to " + std::to_string(bits) + " bits";
            }
        }
        if (what.empty()) what = "changed by reading";
        ReportValues(what, before, after);
    }

    void Text(const Field& f, const cJSON* before, const cJSON* after) {
        if (Equal(before, after)) return;
        if (!cJSON_IsString(before)) {
            return ReportValues(
                std::string("ignored: ") + JsonKind(before) + " where the field takes " + describe::KindName(f), before,
                after);
        }
        if (cJSON_IsString(after) && StartsWith(before->valuestring, after->valuestring)) {
            return ReportValues("text cut at the field width of " + std::to_string(f.count) + " bytes", before, after);
        }
        ReportValues("changed by reading", before, after);
    }

    // A data part of a packed layout: a text or Base64 whose length a field gives.
    void Data(const Node& node, const cJSON* before, const cJSON* after) {
        const bool base64 = node.field.kind == Kind::Bytes;
        if (!cJSON_IsString(before)) {
            if (Equal(before, after)) return;
            return ReportValues(std::string("ignored: ") + JsonKind(before) + " where the part takes " +
                                    (base64 ? "Base64 data" : "a text"),
                                before, after);
        }
        if (!cJSON_IsString(after)) return ReportValues("not read", before, after);
        const std::string given = base64 ? Base64Bytes(before->valuestring) : std::string(before->valuestring);
        const std::string read = base64 ? Base64Bytes(after->valuestring) : std::string(after->valuestring);
        if (given == read) return;
        if (StartsWith(given, read)) {
            return ReportValues("cut at its length field: " + std::to_string(read.size()) + " of " +
                                    std::to_string(given.size()) + " bytes read",
                                before, after);
        }
        ReportValues("changed by reading", before, after);
    }

    void NumberArray(const Field& f, const cJSON* before, const cJSON* after) {
        if (!cJSON_IsArray(before) || !cJSON_IsArray(after)) {
            if (Equal(before, after)) return;
            return ReportValues(std::string(cJSON_IsObject(before) ? "" : "ignored: ") + JsonKind(before) +
                                    " where the field takes " + describe::KindName(f),
                                before, after);
        }
        const cJSON* b = before->child;
        const cJSON* a = after->child;
        size_t i = 0;
        const size_t depth = path_.size();
        for (; b && a; b = b->next, a = a->next, ++i) {
            path_ += '[' + std::to_string(i) + ']';
            if (i >= f.count && !Equal(b, a)) {
                ReportValues("beyond the field's " + std::to_string(f.count) + " entries, not read", b, a);
            } else {
                Number(f.kind, b, a);
            }
            path_.resize(depth);
        }
        Rest(i, b, a);
    }

    // Two values of a member the descriptions do not name, told apart by
    // their values alone.
    void Leaf(const cJSON* before, const cJSON* after) {
        if (Equal(before, after)) return;
        if (cJSON_IsObject(before) && cJSON_IsObject(after)) return Objects(nullptr, before, after);
        if (cJSON_IsArray(before) && cJSON_IsArray(after)) return Items(nullptr, before, after);
        if (cJSON_IsNumber(before) && cJSON_IsNumber(after)) {
            const double t = std::trunc(before->valuedouble);
            const double a = after->valuedouble;
            const char* what = t == a                                                         ? "fraction truncated"
                               : std::fmod(t, 256.0) == a || std::fmod(t, 256.0) + 256.0 == a ? "narrowed to 8 bits"
                               : std::fmod(t, 65536.0) == a || std::fmod(t, 65536.0) + 65536.0 == a
                                   ? "narrowed to 16 bits"
                                   : "changed by reading";
            return ReportValues(what, before, after);
        }
        if (!cJSON_IsNumber(before) && cJSON_IsNumber(after) && !cJSON_IsBool(before)) {
            return ReportValues(std::string("ignored: ") + JsonKind(before) + " where the reader takes a number",
                                before, after);
        }
        ReportValues(std::string(JsonKind(before)) + " read as " + JsonKind(after), before, after);
    }

    // --- Paths ------------------------------------------------------------------------

    void Enter(const char* key) {
        if (!path_.empty()) path_ += '.';
        path_ += key;
    }
    // The key with its ASCII letters in lower case: keys equal under SameKey
    // have one Lower.
    static std::string Lower(const char* s) {
        std::string out(s);
        for (char& c : out) c = c >= 'A' && c <= 'Z' ? char(c | 0x20) : c;
        return out;
    }
    static std::string Quoted(const char* s) {
        std::string out;
        describe::AppendQuoted(out, s, strlen(s));
        return out;
    }

    std::string& out_;
    bool showSecrets_;
    Place at_{};
    size_t found_ = 0;
    bool headerAlone_ = false;
    std::string path_;
    std::unordered_map<const Codec*, Node> nodes_;
};

}  // namespace

int Lint(const LintOptions& o) {
    Filter filter;
    if (!MakeFilter(o.filter.cmds, o.filter.types, o.filter.seqs, filter)) return kExitUsage;
    Output output;
    DocumentReader reader(o.files, &output);
    Linter linter(output.buffer(), o.showSecrets);
    std::string text;
    Place at{};
    bool refused = false;
    size_t found = 0;
    std::vector<Finding> findings;
    while (!output.failed() && reader.Next(text, at)) {
        int32_t size = 0;
        int32_t status = StatusOk;
        Reason why;  // the one conversion's reason, for every finding below
        const Block block = DeserializeText(text, &size, &status, &why);
        if (!block) {
            // The header member that led to the refusal, then the refusal;
            // not when the header as read is one the filters leave out.
            std::string shown;  // why a refusal is shown under a filter
            if (!filter.MayMatch(text, shown)) continue;
            refused = true;
            findings.clear();
            RefusedFindings(text, o.showSecrets, findings);
            found += linter.Print(at, findings);
            output.Flush(true);
            Refusal(at, status, ExplainRead(status, text, at.line, why) + shown);
            continue;
        }
        const uint8_t* bytes = static_cast<const uint8_t*>(block.get());
        MessageHeader h;
        memcpy(&h, bytes, sizeof h);
        if (!filter.Match(h)) continue;
        const Codec* codec = describe::Find(h.Cmd, h.Type, describe::Side::Read);
        char* written = nullptr;
        int32_t len = 0;
        const size_t params = size_t(size) - kHeaderSize;
        Reason back;
        const int32_t wrote =
            SerializeMessage(bytes, params ? bytes + kHeaderSize : nullptr, params, &written, &len, &back);
        if (wrote != StatusOk || !codec) {
            // The block was read, but there is no document to compare it with.
            output.buffer() += PlaceText(at) + ": Parameter: the block read does not write back: " + StatusName(wrote) +
                               " (" + std::to_string(wrote) + "): " + ExplainWrite(wrote, bytes, back) + "\n";
            ++found;
            continue;
        }
        const Tree before{cJSON_Parse(text.c_str())};
        const Tree after{cJSON_Parse(written)};
        FreeMemory(written);
        if (!before || !after) {
            refused = true;
            output.Flush(true);
            Refusal(at, StatusNoMemory, "out of memory");
            continue;
        }
        findings.clear();
        AcceptedFindings(linter.RootOf(*codec), *codec, before.get(), after.get(), o.showSecrets, findings);
        found += linter.Print(at, findings);
        found += linter.Run(at, *codec, before.get(), after.get(), size_t(size), why);
        output.Flush();
    }
    return output.Finish(refused || reader.failed() ? kExitRefused : found ? kExitFound : kExitOk);
}

}  // namespace velmora::cli
