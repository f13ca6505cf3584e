// The linter: what reading a document did to it, and what is wrong with the
// document itself, as findings.
//
// What reading did: the block is written again with Serialize and the two
// documents are compared member by member; the descriptions of the reader
// say which field each member went to, so each difference is named for what
// the reader did: a member ignored, matched only by letter case, narrowed,
// truncated, replaced, cut, absent, or beyond a limit. Two values are equal
// when they are of one JSON kind and hold the same value: numbers compare as
// numbers (1.0 equals 1), Base64 data as the bytes it carries. Objects match
// by key, arrays by position. Every node of both documents is visited once,
// and keys are matched through a table in large objects, so the work is
// linear in the documents.
//
// The document itself, checked first because it explains what the
// comparison finds: length fields against the data a part carries, Base64
// that is not what the reader takes, texts that are not UTF-8 or that a
// field cuts inside a character, and, for a refused document, the header
// members as the engine's header reader takes them. Members are found with
// the reader's own key lookup (Member, SameKey) in the layouts the codecs
// run on; why a reader fell back to the header alone, or which number rule
// changed a value, is the engine's to say (its Reason, ReadNumber).
#include "lint.h"

#include <algorithm>
#include <cjson/cJSON.h>
#include <cmath>
#include <cstring>
#include <memory>
#include <unordered_map>

#include "frame/binary.h"

namespace velmora::inspect::lint {

using describe::Node;

bool IsSecretKey(const char* key) { return describe::SecretKey(key); }

namespace {

constexpr size_t kShownChars = 64;  // characters of a value shown in a finding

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

// An empty text is shown even where secrets are masked: a missing password
// should be seen.
bool Empty(const cJSON* v) { return cJSON_IsString(v) && !*v->valuestring; }

// A value as JSON text, cut after about kShownChars characters; members
// that name a secret inside it are masked unless `secrets`.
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
                if (!secrets && IsSecretKey(item->string) && !Empty(item)) {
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

Shown Value(std::string text) { return Shown{Shown::What::Value, std::move(text), 0}; }
Shown Absent() { return Shown{Shown::What::Absent, {}, 0}; }
Shown NotRead() { return Shown{Shown::What::NotRead, {}, 0}; }
Shown HeaderAlone() { return Shown{Shown::What::HeaderAlone, {}, 0}; }
Shown ItemCount(size_t n) { return Shown{Shown::What::Items, {}, n}; }

Shown ShowValue(const cJSON* v, bool secret, bool secrets) {
    if (secret && !Empty(v)) return Value("***");
    std::string out;
    Show(out, v, kShownChars, secrets);
    return Value(std::move(out));
}

std::string Quoted(const char* s, size_t n) {
    std::string out;
    describe::AppendQuoted(out, s, std::min(n, kShownChars));
    if (n > kShownChars) out.insert(out.size() - 1, "...");
    return out;
}
std::string Quoted(const char* s) { return Quoted(s, strlen(s)); }

// A value as the header checks show it: numbers as cJSON prints them,
// strings quoted, others by their kind (shown as "an array", "an object").
Shown ShowScalar(const cJSON* v, bool masked) {
    if (!v) return Absent();
    if (masked && !Empty(v)) return Value("***");
    if (cJSON_IsString(v)) return Value(Quoted(v->valuestring));
    if (cJSON_IsNumber(v) || cJSON_IsBool(v) || cJSON_IsNull(v)) {
        char* text = cJSON_PrintUnformatted(v);
        std::string out = text ? text : "?";
        cJSON_free(text);
        return Value(std::move(out));
    }
    return Value(cJSON_IsArray(v) ? "an array" : "an object");
}

bool Equal(const cJSON* a, const cJSON* b) {
    if (cJSON_IsNumber(a) && cJSON_IsNumber(b)) return a->valuedouble == b->valuedouble;
    if (cJSON_IsString(a) && cJSON_IsString(b)) return strcmp(a->valuestring, b->valuestring) == 0;
    if (cJSON_IsTrue(a) || cJSON_IsFalse(a) || cJSON_IsNull(a)) return velmora::KindOf(a) == velmora::KindOf(b);
    return false;
}

// Whether a value is a number, a text, a boolean or null: one Equal holds
// equal to itself.
// A number, text, boolean or null (the item's type is one of those flags; a
// test of the bits rather than four calls into cJSON, made for every member).
bool Scalar(const cJSON* v) {
    return v && (v->type & 0xFF & (cJSON_Number | cJSON_String | cJSON_True | cJSON_False | cJSON_NULL)) != 0;
}

// The JSON kind of a value, as a finding carries it (cJSON_True and
// cJSON_False both as cJSON_True: a boolean).
int KindCode(const cJSON* v) {
    if (!v) return cJSON_Invalid;
    const int t = v->type & 0xFF;
    return t == cJSON_False ? cJSON_True : t;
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

// The C type of one entry of a field of `kind`.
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

// The key of `node` near an unknown `key` that `object` lacks, or "".
std::string Meant(const Node* node, const cJSON* object, const char* key) {
    if (!node) return std::string();
    for (const Node& m : node->members) {
        if (Near(key, m.key) && !Member(object, m.key)) return m.key;
    }
    return std::string();
}

// `n` values, on the stack when they are few (as the members of most
// objects are), else on the heap.
template <class T>
class Few {
public:
    // Only the `n` values in use are set: clearing the whole local array
    // cost the linter a tenth of its time.
    // cppcheck-suppress uninitMemberVar
    Few(size_t n, T value) : n_(n), heap_(n > kLocal ? new T[n] : nullptr), at_(heap_ ? heap_.get() : local_) {
        std::fill_n(at_, n, value);
    }
    size_t size() const { return n_; }
    T& operator[](size_t i) { return at_[i]; }
    const T& operator[](size_t i) const { return at_[i]; }

private:
    static constexpr size_t kLocal = 16;
    size_t n_;
    T local_[kLocal];
    std::unique_ptr<T[]> heap_;
    T* at_;
};

// The members of an object, in order.
class Members : public Few<const cJSON*> {
public:
    explicit Members(const cJSON* object) : Few(Count(object), nullptr) {
        size_t i = 0;
        const cJSON* item = nullptr;
        cJSON_ArrayForEach(item, object)(*this)[i++] = item;
    }

private:
    static size_t Count(const cJSON* object) {
        size_t n = 0;
        const cJSON* item = nullptr;
        cJSON_ArrayForEach(item, object)++ n;
        return n;
    }
};

// --- Quick fixes: data beside the finding, placed by the inspection ----------------

// The key as the descriptions spell it, quoted, whole.
Fix KeyFix(const char* key) {
    Fix fix;
    fix.part = Fix::Part::Key;
    describe::AppendQuoted(fix.text, key, strlen(key));
    return fix;
}

// A number as the reader reads it, as cJSON would print it.
Fix AsRead(const cJSON* after) {
    Fix fix;
    if (!cJSON_IsNumber(after)) return fix;
    fix.part = Fix::Part::Value;
    AppendDouble(fix.text, after->valuedouble);
    return fix;
}

// Whether `s` is exactly a JSON number: -?(0|[1-9]d*)(.d+)?([eE][+-]?d+)?
bool JsonNumber(const char* s) {
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (*s == '-') ++s;
    if (*s == '0') {
        ++s;
    } else if (digit(*s)) {
        while (digit(*s)) ++s;
    } else {
        return false;
    }
    if (*s == '.') {
        if (!digit(*++s)) return false;
        while (digit(*s)) ++s;
    }
    if (*s == 'e' || *s == 'E') {
        ++s;
        if (*s == '+' || *s == '-') ++s;
        if (!digit(*s)) return false;
        while (digit(*s)) ++s;
    }
    return *s == '\0';
}

// A number written as a text, where a number is taken: the number itself.
Fix NumberInText(const cJSON* given) {
    Fix fix;
    if (!cJSON_IsString(given) || !JsonNumber(given->valuestring)) return fix;
    fix.part = Fix::Part::Value;
    fix.text = given->valuestring;
    return fix;
}

Finding Make(FindingKind kind, std::string path, Shown before, Shown after) {
    Finding f{};
    f.kind = kind;
    f.path = std::move(path);
    f.before = std::move(before);
    f.after = std::move(after);
    return f;
}

// --- What reading did ---------------------------------------------------------------

class Linter {
public:
    Linter(bool showSecrets, const Sink& sink) : showSecrets_(showSecrets), sink_(sink) {
        steps_.reserve(16);  // one allocation for the depth of most documents
    }

    void Run(const Node& root, const Codec& codec, const cJSON* before, cJSON* after, size_t blockSize,
             const Reason& why) {
        headerAlone_ = blockSize <= kHeaderSize && codec.form != Form::HeaderOnly;
        const cJSON* param = Member(before, "Parameter");
        if (!cJSON_GetObjectItemCaseSensitive(after, "Parameter")) {
            if (param) {
                // Compare what the document gives with nothing read.
                cJSON_AddItemToObject(after, "Parameter", cJSON_CreateObject());
            } else if (codec.form != Form::HeaderOnly) {
                path_ = "Parameter";
                Add(FindingKind::ParameterAbsent, nullptr, Absent(), HeaderAlone());
            }
        }
        path_.clear();
        Objects(&root, before, after);
        // The member the reader missed, as the reader itself says.
        if (headerAlone_ && param && why.key && why.cause == Cause::Absent) {
            path_ = "Parameter.";
            if (why.object) path_ += std::string(why.object) + ".";
            path_ += why.key;
            Add(FindingKind::NeededAbsent, nullptr, Absent(), HeaderAlone());
        }
    }

private:
    bool Secret() const {
        const std::string path = Path();
        const size_t dot = path.rfind('.');
        return !showSecrets_ && IsSecretKey(path.c_str() + (dot == std::string::npos ? 0 : dot + 1));
    }

    void Add(FindingKind kind, const cJSON* given, Shown before, Shown after, Fix fix = {}) {
        Finding f = Make(kind, Path(), std::move(before), std::move(after));
        f.given = KindCode(given);
        f.fix = std::move(fix);
        sink_(std::move(f), given);
    }
    void Values(FindingKind kind, const cJSON* before, const cJSON* after, std::string name = {}, uint64_t a = 0,
                uint64_t b = 0, Fix fix = {}) {
        const bool secret = Secret();
        Finding f = Make(kind, Path(), ShowValue(before, secret, showSecrets_),
                         after ? ShowValue(after, secret, showSecrets_) : NotRead());
        f.given = KindCode(before);
        f.name = std::move(name);
        f.a = a;
        f.b = b;
        // A secret's value is never written into a fix.
        if (!secret) f.fix = std::move(fix);
        sink_(std::move(f), before);
    }

    // --- Structure ------------------------------------------------------------------

    void Compare(const Node* node, const cJSON* before, const cJSON* after) {
        // A value compared with itself (a document already canonical) where a
        // value is taken: a number, text, boolean or null equals itself, and
        // every comparison of a value stops there.
        if (before == after && (!node || node->shape == Node::Shape::Value) && Scalar(before)) return;
        if (node && node->shape == Node::Shape::Value) return ValueOf(*node, before, after);
        const bool object = node ? node->shape == Node::Shape::Object : cJSON_IsObject(after);
        const bool records = node ? node->shape == Node::Shape::Records : cJSON_IsArray(after);
        if (object && cJSON_IsObject(before) && cJSON_IsObject(after)) return Objects(node, before, after);
        if (records && cJSON_IsArray(before) && cJSON_IsArray(after)) return Items(node, before, after);
        if (object || records) return Values(FindingKind::WrongShape, before, after, {}, object ? 0 : 1);
        Leaf(before, after);  // a member the descriptions do not name: by its values
    }

    // Members match by key as the reader looks them up: the first member whose
    // key equals the field's key, ignoring letter case.
    void Objects(const Node* node, const cJSON* before, const cJSON* after) {
        const Members given(before), written(after);
        Few<const cJSON*> partner(given.size(), nullptr);  // the written member a given one became
        Few<size_t> first(given.size(), 0);                // the first given member of the same key
        Few<bool> sourced(written.size(), false);
        // Few members are matched pair by pair, many through a table; an
        // object compared with itself (a document already canonical, whose
        // objects hold no more members than a record has fields) pair by
        // pair too, which finds what the table would without its strings.
        if (given.size() <= 8 || (before == after && given.size() <= 64)) {
            for (size_t j = 0; j < given.size(); ++j) {
                first[j] = j;
                for (size_t k = 0; k < j; ++k) {
                    if (SameKey(given[k]->string, given[j]->string)) {
                        first[j] = k;
                        break;
                    }
                }
            }
            bool distinct = before == after;  // an object compared with itself (a document already canonical)
            for (size_t j = 0; distinct && j < given.size(); ++j) distinct = first[j] == j;
            for (size_t i = 0; i < written.size(); ++i) {
                if (distinct) {  // what the search below finds: each member itself
                    partner[i] = written[i];
                    sourced[i] = true;
                    continue;
                }
                for (size_t j = 0; j < given.size(); ++j) {
                    if (first[j] == j && !partner[j] && SameKey(given[j]->string, written[i]->string)) {
                        partner[j] = written[i];
                        sourced[i] = true;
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
        const size_t depth = steps_.size();
        size_t next = 0;  // the node's member after the last one found: the one a written document puts next
        for (size_t j = 0; j < given.size(); ++j) {
            const Node* child = nullptr;
            if (node) {
                // Keys are distinct in a node, so an exact match there is Find's.
                const std::vector<Node>& members = node->members;
                child = next < members.size() && strcmp(members[next].key, given[j]->string) == 0
                            ? &members[next]
                            : node->Find(given[j]->string);
                if (child) next = size_t(child - members.data()) + 1;
            }
            // A value compared with itself where one is taken finds nothing
            // (Compare's first test), and needs no path.
            if (partner[j] == given[j] && (!node || (child && child->shape == Node::Shape::Value)) && Scalar(given[j]))
                continue;
            Enter(given[j]->string);
            if (const cJSON* w = partner[j]) {
                if (w != given[j] && strcmp(given[j]->string, w->string) != 0) {
                    Add(FindingKind::LetterCase, given[j], Value(Quoted(given[j]->string)), Value(Quoted(w->string)),
                        KeyFix(w->string));
                }
                Compare(child, given[j], w);
            } else {
                Ignored(child, given[j], first[j] != j && partner[first[j]],
                        child ? std::string() : Meant(node, before, given[j]->string));
            }
            steps_.resize(depth);
        }
        for (size_t i = 0; i < written.size(); ++i) {
            if (sourced[i]) continue;
            Enter(written[i]->string);
            Add(FindingKind::Absent, nullptr, Absent(), ShowValue(written[i], Secret(), showSecrets_));
            steps_.resize(depth);
        }
    }

    void Ignored(const Node* child, const cJSON* given, bool duplicate, const std::string& meant) {
        if (duplicate) return Values(FindingKind::Duplicate, given, nullptr);
        if (!child) return Values(FindingKind::UnknownKey, given, nullptr, meant);
        if (headerAlone_) {
            // An empty list or object gives nothing, read or not.
            if ((cJSON_IsArray(given) || cJSON_IsObject(given)) && !given->child) return;
            return Values(FindingKind::IgnoredHeaderAlone, given, nullptr);
        }
        Values(FindingKind::IgnoredByForm, given, nullptr);
    }

    // Arrays match by position: items beyond the written ones were not read,
    // written ones beyond the given ones were absent.
    void Items(const Node* node, const cJSON* before, const cJSON* after) {
        const cJSON* b = before->child;
        const cJSON* a = after->child;
        size_t i = 0;
        const size_t depth = steps_.size();
        for (; b && a; b = b->next, a = a->next, ++i) {
            EnterIndex(i);
            if (!node) {
                Compare(nullptr, b, a);
            } else if (cJSON_IsObject(b) && cJSON_IsObject(a)) {
                Objects(node, b, a);  // a record: the keys of the node
            } else {
                Values(FindingKind::WrongShape, b, a, {}, 0);
            }
            steps_.resize(depth);
        }
        Rest(i, b, a, before);
    }

    // The items left over on either side after position `i`, as one range.
    void Rest(size_t i, const cJSON* b, const cJSON* a, const cJSON* array) {
        size_t extra = 0;
        for (const cJSON* p = b ? b : a; p; p = p->next) ++extra;
        if (!extra) return;
        const size_t depth = steps_.size();
        steps_.push_back({nullptr, i, i + extra - 1});
        Finding f = Make(b ? FindingKind::ItemsBeyond : FindingKind::ItemsAbsent, Path(), ItemCount(b ? i + extra : i),
                         ItemCount(b ? i : i + extra));
        f.a = extra;
        f.b = i;
        f.given = KindCode(array);
        sink_(std::move(f), b ? b : array);
        steps_.resize(depth);
    }

    // --- Values ---------------------------------------------------------------------

    void ValueOf(const Node& node, const cJSON* before, const cJSON* after) {
        const velmora::Field& f = node.field;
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
        if (cJSON_IsBool(before)) return Values(FindingKind::BooleanAsNumber, before, after, type);
        if (!cJSON_IsNumber(before))
            return Values(FindingKind::IgnoredKind, before, after, type, 0, 0, NumberInText(before));
        const NumberReading read = ReadNumber(kind, before);
        const double t = std::trunc(before->valuedouble);
        // A number the reader changes: the fix writes what it reads.
        if (read.replaced) return Values(FindingKind::Replaced, before, after, {}, 0, 0, AsRead(after));
        uint64_t how = 0;
        const uint32_t bits = 8 * EntryWidth(kind);
        if (t != before->valuedouble) how |= 1;
        const bool isSigned = kind == Kind::I32 || kind == Kind::I32Array;
        const double kept = isSigned ? double(int32_t(read.bits)) : double(read.bits);
        if (kept != t) how |= bits == 32 && t < 0 ? 4 : 2;
        if (!how) return Values(FindingKind::Changed, before, after);
        Values(FindingKind::NumberChanged, before, after, {}, how, bits, AsRead(after));
    }

    void Text(const velmora::Field& f, const cJSON* before, const cJSON* after) {
        if (Equal(before, after)) return;
        if (!cJSON_IsString(before)) return Values(FindingKind::IgnoredKind, before, after, describe::KindName(f));
        if (cJSON_IsString(after) && StartsWith(before->valuestring, after->valuestring))
            return Values(FindingKind::TextCut, before, after, {}, f.count);
        Values(FindingKind::Changed, before, after);
    }

    // A data part of a packed layout: a text or Base64 whose length a field gives.
    void Data(const Node& node, const cJSON* before, const cJSON* after) {
        const bool base64 = node.field.kind == Kind::Bytes;
        if (!cJSON_IsString(before)) {
            if (Equal(before, after)) return;
            return Values(FindingKind::IgnoredKind, before, after, base64 ? "Base64 data" : "a text", 1);
        }
        if (!cJSON_IsString(after)) return Values(FindingKind::NotRead, before, after);
        const std::string given = base64 ? Base64Bytes(before->valuestring) : std::string(before->valuestring);
        const std::string read = base64 ? Base64Bytes(after->valuestring) : std::string(after->valuestring);
        if (given == read) return;
        if (StartsWith(given, read)) return Values(FindingKind::DataCut, before, after, {}, read.size(), given.size());
        Values(FindingKind::Changed, before, after);
    }

    void NumberArray(const velmora::Field& f, const cJSON* before, const cJSON* after) {
        if (!cJSON_IsArray(before) || !cJSON_IsArray(after)) {
            if (Equal(before, after)) return;
            return Values(cJSON_IsObject(before) ? FindingKind::KindForArray : FindingKind::IgnoredKind, before, after,
                          describe::KindName(f));
        }
        const cJSON* b = before->child;
        const cJSON* a = after->child;
        size_t i = 0;
        const size_t depth = steps_.size();
        for (; b && a; b = b->next, a = a->next, ++i) {
            EnterIndex(i);
            if (i >= f.count && !Equal(b, a)) {
                Values(FindingKind::BeyondEntries, b, a, {}, f.count);
            } else {
                Number(f.kind, b, a);
            }
            steps_.resize(depth);
        }
        Rest(i, b, a, before);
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
            if (t == a) return Values(FindingKind::NumberChanged, before, after, {}, 1, 0);
            for (const double bits : {8.0, 16.0}) {
                const double m = std::ldexp(1.0, int(bits));
                if (std::fmod(t, m) == a || std::fmod(t, m) + m == a)
                    return Values(FindingKind::NumberChanged, before, after, {}, 2, uint64_t(bits));
            }
            return Values(FindingKind::Changed, before, after);
        }
        if (!cJSON_IsNumber(before) && cJSON_IsNumber(after) && !cJSON_IsBool(before))
            return Values(FindingKind::IgnoredKind, before, after, "a number", 2);
        Values(FindingKind::ReadAs, before, after, {}, 0, uint64_t(KindCode(after)));
    }

    // --- Paths ------------------------------------------------------------------------

    // The path of the member at hand: the steps from the root, made into
    // text only for a finding; without a step, the path Run names (path_).
    struct Step {
        const char* key = nullptr;  // null: entries `first` to `last` of an array
        size_t first = 0, last = 0;
    };
    std::string Path() const {
        if (steps_.empty()) return path_;
        std::string s;
        for (const Step& step : steps_) {
            if (step.key) {
                if (!s.empty()) s += '.';
                s += step.key;
            } else {
                s += '[' + std::to_string(step.first) +
                     (step.last != step.first ? ".." + std::to_string(step.last) : "") + ']';
            }
        }
        return s;
    }
    void Enter(const char* key) { steps_.push_back({key, 0, 0}); }
    void EnterIndex(size_t i) { steps_.push_back({nullptr, i, i}); }
    // The key with its ASCII letters in lower case: keys equal under SameKey
    // have one Lower.
    static std::string Lower(const char* s) {
        std::string out(s);
        for (char& c : out) c = c >= 'A' && c <= 'Z' ? char(c | 0x20) : c;
        return out;
    }

    bool showSecrets_;
    const Sink& sink_;
    bool headerAlone_ = false;
    std::string path_;
    std::vector<Step> steps_;
};

// --- The document itself ------------------------------------------------------------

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

// Where a Base64 text is not what the reader takes: the kind of the first
// mistake (Base64Group: none when `a` stays 0 and the kind is returned false).
bool Base64Mistake(const char* s, FindingKind& kind, uint64_t& at, uint64_t& byte) {
    const size_t n = strlen(s);
    size_t data = 0;  // characters before the padding
    for (size_t i = 0; i < n; ++i) {
        const char c = s[i];
        at = i + 1;
        byte = static_cast<unsigned char>(c);
        if (c == '=') {
            size_t pad = 0;
            while (i + pad < n && s[i + pad] == '=') ++pad;
            if (i + pad != n || pad > 2 || n % 4 != 0) {
                kind = FindingKind::Base64Padding;
                return true;
            }
            break;
        }
        if (c == '-' || c == '_') {
            kind = FindingKind::Base64UrlSafe;
            return true;
        }
        const bool alphabet =
            (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
        if (!alphabet) {
            kind = FindingKind::Base64Alphabet;
            return true;
        }
        ++data;
    }
    at = byte = 0;
    if (data % 4 == 1) {
        kind = FindingKind::Base64Group;
        return true;
    }
    return false;
}

class DocumentChecks {
public:
    DocumentChecks(bool showSecrets, const Sink& sink) : showSecrets_(showSecrets), sink_(sink) {}

    // The text parts and data parts of an accepted document.
    void Accepted(const Node& root, const Codec& codec, const cJSON* before, const cJSON* after) {
        Walk(root, before, after, Path{});
        if (codec.form == Form::Packed) Lengths(codec, Member(before, "Parameter"), after);
    }

    // The header of a refused document, as the engine's ReadHeader takes it.
    void Refused(const cJSON* root) {
        const cJSON* header = Member(root, "Header");
        if (!header || !cJSON_IsObject(header)) return;
        uint8_t image[kHeaderSize] = {};
        ReadHeader(header, image);
        Node node;
        node.key = "Header";
        for (const velmora::Field& f : kHeaderRecord.fields) {
            Node v;
            v.key = f.key;
            v.shape = Node::Shape::Value;
            v.field = f;
            node.members.push_back(v);
        }
        for (const velmora::Field& f : kHeaderRecord.fields) HeaderField(f, Member(header, f.key), image);
        const cJSON* item = nullptr;
        cJSON_ArrayForEach(item, header) {
            bool known = false;
            for (const velmora::Field& f : kHeaderRecord.fields) known = known || SameKey(item->string, f.key);
            if (!known) {
                Finding x = Make(FindingKind::UnknownKey, "Header." + std::string(item->string),
                                 ShowScalar(item, false), NotRead());
                x.name = Meant(&node, header, item->string);
                x.given = KindCode(item);
                sink_(std::move(x), item);
            }
        }
    }

private:
    bool Masked(const std::string& path) const {
        const size_t dot = path.rfind('.');
        return !showSecrets_ && IsSecretKey(path.c_str() + (dot == std::string::npos ? 0 : dot + 1));
    }
    void Add(Finding&& f, const cJSON* given) {
        f.given = KindCode(given);
        sink_(std::move(f), given);
    }

    // One header field: absent, matched by letter case, of a kind the field
    // does not take, or a Version or Type the dispatch refuses; the value
    // read is the image's.
    void HeaderField(const velmora::Field& f, const cJSON* given, const uint8_t* image) {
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
        if (!given) return Add(Make(FindingKind::Absent, path, Absent(), Value(read)), nullptr);
        if (strcmp(given->string, f.key) != 0) {
            Finding x = Make(FindingKind::LetterCase, path, Value(Quoted(given->string)), Value(Quoted(f.key)));
            x.fix = KeyFix(f.key);
            Add(std::move(x), given);
        }
        const bool number = cJSON_IsNumber(given);
        if (text ? !cJSON_IsString(given) : !number) {
            Finding x = Make(FindingKind::IgnoredKind, path, ShowScalar(given, Masked(path)), Value(read));
            x.name = describe::KindName(f);
            if (!text) x.fix = NumberInText(given);
            return Add(std::move(x), given);
        }
        if (f.offset == offsetof(MessageHeader, Version) && b.I32(f.offset) != ProtocolVersion) {
            Finding x = Make(FindingKind::NotVersion, path, ShowScalar(given, false), Value(read));
            x.a = ProtocolVersion;
            Add(std::move(x), given);
        }
        if (f.offset == offsetof(MessageHeader, Type) && (b.I32(f.offset) < 0 || b.I32(f.offset) > 2))
            Add(Make(FindingKind::NotMessageType, path, ShowScalar(given, false), Value(read)), given);
    }

    // Where a member stands, as a chain from the root; its path is made for a
    // finding only, not for every member walked.
    struct Path {
        const Path* parent = nullptr;  // null: the root
        const char* key = nullptr;     // null: an entry of the parent's array
        size_t index = 0;
        std::string Text() const {
            if (!parent) return std::string();
            std::string s = parent->Text();
            if (key) {
                if (!s.empty()) s += '.';
                s += key;
            } else {
                s += "[" + std::to_string(index) + "]";
            }
            return s;
        }
        // Whether the member names a secret: its key after the last dot of its path.
        bool Secret() const {
            const char* dot = key ? strrchr(key, '.') : nullptr;
            return key && IsSecretKey(dot ? dot + 1 : key);
        }
    };

    // Texts and Base64 parts, member by member as the reader finds them.
    // Whether a walk of `node` can find anything: an object or records, or
    // a value DataValue checks (a text or a data part). The others, most of a
    // record's fields, are not looked up in the document at all.
    static bool Checked(const Node& node) {
        return node.shape != Node::Shape::Value || node.field.kind == Kind::Text ||
               (node.field.kind == Kind::Bytes && node.data);
    }

    void Walk(const Node& node, const cJSON* before, const cJSON* after, const Path& path) {
        switch (node.shape) {
            case Node::Shape::Value: return DataValue(node, before, after, path);
            case Node::Shape::Object:
                for (const Node& m : node.members) {
                    if (!Checked(m)) continue;
                    const cJSON* b = Member(before, m.key);
                    // An object compared with itself (a document already canonical) finds the same member.
                    if (b) Walk(m, b, before == after ? b : Member(after, m.key), Path{&path, b->string});
                }
                return;
            case Node::Shape::Records: {
                if (!cJSON_IsArray(before)) return;
                const cJSON* a = cJSON_IsArray(after) ? after->child : nullptr;
                size_t i = 0;
                const cJSON* item = nullptr;
                cJSON_ArrayForEach(item, before) {
                    const Path at{&path, nullptr, i++};
                    for (const Node& m : node.members) {
                        if (!Checked(m)) continue;
                        const cJSON* b = Member(item, m.key);
                        if (b) Walk(m, b, item == a ? b : Member(a, m.key), Path{&at, b->string});
                    }
                    if (a) a = a->next;
                }
                return;
            }
        }
    }

    void DataValue(const Node& node, const cJSON* before, const cJSON* after, const Path& at) {
        if (!cJSON_IsString(before)) return;
        const bool masked = !showSecrets_ && at.Secret();
        if (node.field.kind == Kind::Bytes && node.data) {
            FindingKind kind = FindingKind::Base64Group;
            uint64_t a = 0, b = 0;
            if (!Base64Mistake(before->valuestring, kind, a, b)) return;
            Finding x =
                Make(kind, at.Text(), ShowScalar(before, masked), after ? ShowScalar(after, masked) : NotRead());
            x.a = a;
            x.b = b;
            return Add(std::move(x), before);
        }
        if (node.field.kind != Kind::Text) return;
        const auto* s = reinterpret_cast<const unsigned char*>(before->valuestring);
        const size_t n = strlen(before->valuestring);
        bool cut = false;
        const size_t bad = FirstInvalid(s, n, cut);
        if (bad < n) {
            Finding x = Make(FindingKind::NotUtf8, at.Text(), ShowScalar(before, masked),
                             after ? ShowScalar(after, masked) : NotRead());
            x.a = bad + 1;
            x.b = s[bad];
            if (cut) x.name = "cut";
            return Add(std::move(x), before);
        }
        // A cut by the field's width or length inside a character leaves the
        // block with part of it.
        if (!cJSON_IsString(after)) return;
        const size_t kept = strlen(after->valuestring);
        if (kept < n && memcmp(s, after->valuestring, kept) == 0 && (s[kept] & 0xC0) == 0x80) {
            size_t start = kept;
            while (start > 0 && (s[start] & 0xC0) == 0x80) --start;
            Finding x =
                Make(FindingKind::CutInCharacter, at.Text(), ShowScalar(before, masked), ShowScalar(after, masked));
            x.a = kept - start;
            x.b = Utf8Char(s + start, n - start);
            Add(std::move(x), before);
        }
    }

    // Length fields against the data their parts carry (the reverse, data
    // cut at its length field, is what reading did and the Linter says).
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
            const cJSON* back = Member(written, lengthPart.key);
            Finding x =
                Make(FindingKind::LengthPromise, std::string("Parameter.") + object->string + "." + length->string,
                     ShowScalar(length, false), back ? ShowScalar(back, false) : NotRead());
            x.a = promised;
            x.b = carried;
            x.name = data->string;
            x.lengthKey = lengthPart.key;
            x.more = i + 1 < parts.size();
            x.base64 = base64;
            Add(std::move(x), length);
        }
    }

    bool showSecrets_;
    const Sink& sink_;
};

}  // namespace

void Accepted(const Node& root, const Codec& codec, const cJSON* before, cJSON* after, size_t blockSize,
              const Reason& why, bool showSecrets, const Sink& sink) {
    DocumentChecks(showSecrets, sink).Accepted(root, codec, before, after);
    Linter(showSecrets, sink).Run(root, codec, before, after, blockSize, why);
}

void Refused(const cJSON* root, bool showSecrets, const Sink& sink) { DocumentChecks(showSecrets, sink).Refused(root); }

}  // namespace velmora::inspect::lint
