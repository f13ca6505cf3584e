// Reading JSON values: the kind of an item, the integer views every number
// field is read through, and finding the members of an object as the
// readers match keys (ASCII letters without regard to case, first match).
#pragma once

#include <cjson/cJSON.h>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace velmora {

// A tree the holder owns and releases with cJSON_Delete.
struct TreeDeleter {
    void operator()(cJSON* item) const { cJSON_Delete(item); }
};
using Tree = std::unique_ptr<cJSON, TreeDeleter>;

// The kind of a value (cJSON_Number, cJSON_String, ...), the low byte of its
// type as cJSON_IsNumber and the other tests read it, without a call into
// the library for every value read; cJSON_Invalid for null.
inline int KindOf(const cJSON* item) { return item ? item->type & 0xFF : cJSON_Invalid; }

// The value of a number item, and the text of a string item (null for any
// other): the one place that reads an item's value members (cJSON's public
// fields, read without a call per value).
inline double NumberOf(const cJSON* number) { return number->valuedouble; }
inline const char* TextOf(const cJSON* item) { return KindOf(item) == cJSON_String ? item->valuestring : nullptr; }

// The ranges the integer views keep: a number lies in one exactly when its
// truncation toward zero lies in the range, that is strictly between the
// neighbours of the range's ends; the negated tests also send NaN out.
inline bool InIntRange(double v) { return v > -2147483649.0 && v < 2147483648.0; }
inline bool InU32Range(double v) { return v > -2147483649.0 && v < 4294967296.0; }
// Doubles near 2^63 are integers, so bounds on the value bound its truncation.
inline bool InWideRange(double v) { return v > -9223372036854775808.0 && v < 9223372036854775808.0; }

// The integer view: the number truncated toward zero to int32, 0x80000000
// outside that range; true is 1; any other kind 0. Inline, since every
// field read goes through a view.
inline int32_t IntView(const cJSON* item) {
    const int kind = KindOf(item);
    if (kind == cJSON_True) return 1;
    if (kind != cJSON_Number) return 0;
    const double v = NumberOf(item);
    if (!InIntRange(v)) return INT32_MIN;
    return static_cast<int32_t>(v);  // the conversion truncates toward zero
}
// The view of uint32 fields: a number from -2147483648 to 4294967295 is
// truncated toward zero and kept modulo 2^32; outside that range 0x80000000.
inline uint32_t U32View(const cJSON* item) {
    const int kind = KindOf(item);
    if (kind == cJSON_True) return 1;
    if (kind != cJSON_Number) return 0;
    const double v = NumberOf(item);
    if (!InU32Range(v)) return 0x80000000u;
    return static_cast<uint32_t>(static_cast<int64_t>(v));
}
// The view of the one uint32 array in the protocol: the number truncated to
// 64 bits, low 32 bits kept; 0 for values beyond 64 bits and other kinds.
inline uint32_t U32Wide(const cJSON* item) {
    if (KindOf(item) != cJSON_Number) return 0;
    const double v = NumberOf(item);
    if (!InWideRange(v)) return 0;
    return static_cast<uint32_t>(static_cast<uint64_t>(static_cast<int64_t>(v)));
}

// Keys compare equal when they differ only in the case of ASCII letters,
// whatever the process's locale (cJSON_GetObjectItem decides so in the C
// locale).
inline bool SameKey(const char* a, const char* b) {
    for (;; ++a, ++b) {
        const unsigned char x = static_cast<unsigned char>(*a), y = static_cast<unsigned char>(*b);
        if (x != y) {
            const unsigned char lower = x | 0x20;
            if (lower != (y | 0x20) || lower < 'a' || lower > 'z') return false;
        } else if (x == 0) {
            return true;
        }
    }
}

// The first member of `object` whose key is `key` (SameKey), or null; null
// for a null or keyless container.
inline const cJSON* Member(const cJSON* object, const char* key) {
    const cJSON* member = nullptr;
    cJSON_ArrayForEach(member, object) {
        if (member->string && SameKey(member->string, key)) return member;
    }
    return nullptr;
}

// Number of elements (children) of a JSON value.
size_t CountItems(const cJSON* item);

// --- Finding the members of one object ----------------------------------------

// Entries a reader finds in one walk; ReadFields walks a longer table in parts.
inline constexpr size_t kMaxFields = 32;

// A copy takes the member of the entry with its key (see Field::readOnly in
// frame/record.h); entries of other tables have none.
template <class Entry>
constexpr bool IsCopy(const Entry&) {
    return false;
}

// found[i] becomes Member(object, table[i].key) for every entry, in one walk
// over the members instead of one walk per entry. Each member is tried
// against the entries from the one after the last match on, since documents
// list their keys in table order, and the walk ends once every entry is
// found. An entry's member is the first whose key matches, as with Member,
// provided no two entries other than copies share a key (the writer would
// print such a key twice; a test checks every table).
template <class Entry>
void FindMembers(std::span<const Entry> table, const cJSON* object, const cJSON** found) {
    const size_t n = table.size();
    size_t missing = 0;
    bool copies = false;
    for (size_t i = 0; i < n; ++i) {
        found[i] = nullptr;
        copies |= IsCopy(table[i]);
        missing += !IsCopy(table[i]);
    }
    size_t next = 0;
    const cJSON* member = nullptr;
    cJSON_ArrayForEach(member, object) {
        if (missing == 0) break;
        if (!member->string) continue;
        for (size_t k = 0, i = next; k < n; ++k, i = i + 1 == n ? 0 : i + 1) {
            if (found[i] || IsCopy(table[i]) || !SameKey(table[i].key, member->string)) continue;
            found[i] = member;
            --missing;
            next = i + 1 == n ? 0 : i + 1;
            break;
        }
    }
    if (!copies) return;
    for (size_t i = 0; i < n; ++i) {
        if (!IsCopy(table[i])) continue;
        size_t twin = 0;
        while (twin < n && (IsCopy(table[twin]) || !SameKey(table[twin].key, table[i].key))) ++twin;
        found[i] = twin < n ? found[twin] : Member(object, table[i].key);
    }
}

}  // namespace velmora
