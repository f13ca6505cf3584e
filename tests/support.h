// Test helpers: headers and documents, calls through the exported functions
// with inputs in exact-size heap blocks (optionally at an odd address), and a
// cJSON heap that fails the k-th allocation.
#pragma once

#include <cjson/cJSON.h>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "header.h"
#include "velmora.h"

namespace vt {

using Bytes = std::vector<uint8_t>;

// The "Header" object as the library prints it for Header(cmd, type, seq).
// The unformatted text of an item, which is then released ("<none>" for no
// item or one that cannot be printed).
inline std::string Printed(cJSON* item) {
    char* text = item ? cJSON_PrintUnformatted(item) : nullptr;
    std::string s = text ? text : "<none>";
    cJSON_free(text);
    cJSON_Delete(item);
    return s;
}

inline std::string HeaderJson(int32_t cmd, int32_t type, uint32_t seq = 1) {
    return "{\"Version\":65536,\"Type\":" + std::to_string(type) + ",\"Cmd\":" + std::to_string(cmd) +
           ",\"SeqNo\":" + std::to_string(seq) + ",\"Name\":\"\",\"Pwd\":\"\"}";
}

// A whole document as the library prints it; `parameter` is the text of the
// "Parameter" value.
inline std::string Doc(int32_t cmd, int32_t type, const std::string& parameter) {
    return "{\"Header\":" + HeaderJson(cmd, type) + ",\"Parameter\":" + parameter + "}";
}

// Little-endian byte builders for parameter bytes.
inline void Put(Bytes& b, uint64_t v, size_t width) {
    for (size_t i = 0; i < width; ++i) b.push_back(uint8_t(v >> (8 * i)));
}
inline Bytes Le16(uint16_t v) {
    Bytes b;
    Put(b, v, 2);
    return b;
}
inline Bytes Le32(uint32_t v) {
    Bytes b;
    Put(b, v, 4);
    return b;
}
inline Bytes Cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}
inline Bytes Text(const std::string& s, size_t width) {
    Bytes b(width, 0);
    memcpy(b.data(), s.data(), std::min(s.size(), width));
    return b;
}
template <class T>
Bytes Raw(const T& value) {
    Bytes b(sizeof value);
    memcpy(b.data(), &value, sizeof value);
    return b;
}
// A record with every byte zero, to fill field by field.
template <class T>
T Zero() {
    T t;
    memset(&t, 0, sizeof t);
    return t;
}
// The block Deserialize returns for Header(cmd, type) and these records.
inline Bytes Block(int32_t cmd, int32_t type, const Bytes& params) {
    Bytes b = Raw(Header(cmd, type));
    b.insert(b.end(), params.begin(), params.end());
    return b;
}

// A copy of `n` bytes in a heap block that ends exactly where the bytes end,
// so an over-read trips AddressSanitizer; `odd` places it at an odd address.
class Exact {
public:
    Exact(const void* data, size_t n, bool odd = false)
        : store_(new uint8_t[n + (odd ? 1 : 0) + (n == 0 ? 1 : 0)]), ptr_(store_.get() + (odd ? 1 : 0)) {
        if (n) memcpy(ptr_, data, n);
    }
    uint8_t* get() const { return ptr_; }

private:
    std::unique_ptr<uint8_t[]> store_;
    uint8_t* ptr_;
};

struct Written {
    int32_t status = -1;
    std::string text;
    int32_t len = -1;
};

// Serialize with the parameter bytes in an exact-size block.
inline Written Write(const MessageHeader& h, const Bytes& params, bool odd = false) {
    Exact in(params.data(), params.size(), odd);
    Written w;
    char* text = nullptr;
    w.status = Serialize(&h, params.empty() ? nullptr : in.get(), int32_t(params.size()), &text, &w.len);
    if (w.status == StatusOk && text) {
        w.text = text;
        EXPECT_EQ(w.len, int32_t(w.text.size() + 1));
        FreeMemory(text);
    }
    return w;
}
inline Written Write(int32_t cmd, int32_t type, const Bytes& params, bool odd = false) {
    return Write(Header(cmd, type), params, odd);
}

struct Read {
    int32_t status = -1;
    Bytes block;  // the reported bytes
    int32_t size = -1;

    // A field of the block at `offset`, little-endian.
    uint32_t At(size_t offset, size_t width) const {
        uint32_t v = 0;
        for (size_t i = width; i-- > 0;) v = (v << 8) | block.at(offset + i);
        return v;
    }
    std::string TextAt(size_t offset, size_t width) const {
        const char* p = reinterpret_cast<const char*>(block.data() + offset);
        return std::string(p, strnlen(p, width));
    }
    // The parameter bytes after the header.
    Bytes Params() const { return block.size() >= 96 ? Bytes(block.begin() + 96, block.end()) : Bytes(); }
};

// Deserialize a text held in an exact-size block.
inline Read ReadDoc(const std::string& json) {
    Exact in(json.c_str(), json.size() + 1);
    Read r;
    void* block = nullptr;
    r.status = Deserialize(reinterpret_cast<const char*>(in.get()), int32_t(json.size() + 1), &block, &r.size);
    if (r.status == StatusOk && block) {
        const uint8_t* p = static_cast<const uint8_t*>(block);
        r.block.assign(p, p + r.size);
        FreeMemory(block);
    }
    return r;
}

// --- A cJSON heap that fails the k-th allocation -----------------------------

class FailingHeap {
public:
    // Allocation number `failAt` (counted from 1) returns null; 0 never fails.
    static void Install(size_t failAt) {
        State& s = state();
        s = State{failAt, 0, 0, false};
        cJSON_Hooks hooks{Malloc, Free};
        cJSON_InitHooks(&hooks);
    }
    static void Remove() { cJSON_InitHooks(nullptr); }
    static long Live() { return state().live; }
    static bool Tripped() { return state().tripped; }

private:
    struct State {
        size_t failAt;
        size_t count;
        long live;
        bool tripped;
    };
    static State& state() {
        static State s{};
        return s;
    }
    static void* Malloc(size_t n) {
        State& s = state();
        if (++s.count == s.failAt) {
            s.tripped = true;
            return nullptr;
        }
        void* p = malloc(n);
        if (p) ++s.live;
        return p;
    }
    static void Free(void* p) {
        if (p) --state().live;
        free(p);
    }
};

// Runs Serialize failing each allocation in turn, until a run needs no more.
// Every outcome must leave the out-parameters as the outcome table says and
// nothing allocated behind; every success, after a failed allocation or not,
// must give exactly `expected`. A writer that
// nulls the text pointer on entry (`nullsText`) leaves it null on every failure.
inline void WriteUnderFailures(const MessageHeader& h, const Bytes& params, const std::string& expected,
                               bool nullsText = false) {
    Exact in(params.data(), params.size());
    static char sentinel[] = "untouched";
    bool sawFailure = false;
    for (size_t k = 1;; ++k) {
        char* text = sentinel;
        int32_t len = -7;
        FailingHeap::Install(k);
        const int32_t status = Serialize(&h, in.get(), int32_t(params.size()), &text, &len);
        const bool tripped = FailingHeap::Tripped();
        if (status == StatusOk) {
            ASSERT_NE(text, sentinel);
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(len, int32_t(strlen(text) + 1));
            // Success is only ever the complete result, whatever failed before.
            EXPECT_EQ(std::string(text), expected) << "k=" << k;
            FreeMemory(text);
        } else {
            sawFailure = true;
            EXPECT_TRUE(status == StatusFailed || status == StatusNoMemory) << "k=" << k << " status " << status;
            EXPECT_EQ(len, 0) << "k=" << k;
            if (nullsText) {
                EXPECT_EQ(text, nullptr) << "k=" << k;
            } else if (text == nullptr) {
                EXPECT_EQ(status, StatusNoMemory) << "k=" << k;
            } else {
                EXPECT_EQ(text, sentinel) << "k=" << k;
            }
        }
        EXPECT_EQ(FailingHeap::Live(), 0) << "leak with allocation " << k << " failing";
        FailingHeap::Remove();
        if (!tripped) {
            EXPECT_EQ(status, StatusOk);
            break;
        }
        ASSERT_LT(k, 100000u);
    }
    EXPECT_TRUE(sawFailure);
}

// Runs Deserialize failing each allocation in turn. A failure while parsing
// reads as an unparsable text; one of the block reads as StatusNoMemory.
inline void ReadUnderFailures(const std::string& json, const Bytes& expectedBlock) {
    static char sentinel[] = "untouched";
    bool sawNoMemory = false;
    for (size_t k = 1;; ++k) {
        void* block = sentinel;
        int32_t size = -7;
        FailingHeap::Install(k);
        const int32_t status = Deserialize(json.c_str(), int32_t(json.size() + 1), &block, &size);
        const bool tripped = FailingHeap::Tripped();
        if (status == StatusOk) {
            ASSERT_NE(block, sentinel);
            ASSERT_NE(block, nullptr);
            const uint8_t* p = static_cast<const uint8_t*>(block);
            EXPECT_EQ(Bytes(p, p + size), expectedBlock) << "k=" << k;
            FreeMemory(block);
        } else if (status == StatusNoMemory) {
            sawNoMemory = true;
            EXPECT_EQ(block, nullptr) << "k=" << k;
            EXPECT_EQ(size, 0) << "k=" << k;
        } else {
            EXPECT_EQ(status, StatusBadDocument) << "k=" << k;
            EXPECT_EQ(block, sentinel) << "k=" << k;
            EXPECT_EQ(size, 0) << "k=" << k;
        }
        EXPECT_EQ(FailingHeap::Live(), 0) << "leak with allocation " << k << " failing";
        FailingHeap::Remove();
        if (!tripped) {
            EXPECT_EQ(status, StatusOk);
            break;
        }
        ASSERT_LT(k, 100000u);
    }
    EXPECT_TRUE(sawNoMemory);
}

// --- One message layout, the row of every family table --------------------------

// Which directions a row describes: a row of the writer alone prints its
// bytes, a row of the reader alone decodes its text (which need not print
// back the same, since reading is lenient).
enum class Sides : uint8_t { Both, Write, Read };

struct Layout {
    const char* name;
    int32_t cmd;
    int32_t type;
    Bytes bytes;        // parameter bytes given to Serialize
    std::string param;  // the "Parameter" text it prints
    Bytes decoded;      // what follows the header when that text is read
    Sides sides = Sides::Both;
};

// Prints exactly, from an aligned and from an odd address.
inline void ExpectPrinted(const Layout& l) {
    for (bool odd : {false, true}) {
        const Written w = Write(l.cmd, l.type, l.bytes, odd);
        EXPECT_EQ(w.status, StatusOk) << l.name;
        EXPECT_EQ(w.text, Doc(l.cmd, l.type, l.param)) << l.name << (odd ? " odd" : "");
    }
}

// Reads the text byte for byte.
inline void ExpectDecoded(const Layout& l) {
    const Read r = ReadDoc(Doc(l.cmd, l.type, l.param));
    EXPECT_EQ(r.status, StatusOk) << l.name;
    EXPECT_EQ(r.size, int32_t(96 + l.decoded.size())) << l.name;
    EXPECT_EQ(r.block, Block(l.cmd, l.type, l.decoded)) << l.name;
}

// Reads back byte for byte, and the decoded records print the same text.
inline void ExpectRead(const Layout& l) {
    ExpectDecoded(l);
    const Read r = ReadDoc(Doc(l.cmd, l.type, l.param));
    EXPECT_EQ(Write(l.cmd, l.type, r.Params()).text, Doc(l.cmd, l.type, l.param)) << l.name;
}

// The row's directions with every allocation failing in turn.
inline void ExpectUnderFailures(const Layout& l) {
    SCOPED_TRACE(l.name);
    if (l.sides != Sides::Read) WriteUnderFailures(Header(l.cmd, l.type), l.bytes, Doc(l.cmd, l.type, l.param));
    if (l.sides != Sides::Write) ReadUnderFailures(Doc(l.cmd, l.type, l.param), Block(l.cmd, l.type, l.decoded));
}

// The same for bytes whose text and block are what the library makes of
// them: the text Serialize prints, and the block Deserialize reads from it.
inline void ExpectUnderFailures(int32_t cmd, int32_t type, const Bytes& bytes) {
    const Written w = Write(cmd, type, bytes);
    ASSERT_EQ(w.status, StatusOk);
    const Read r = ReadDoc(w.text);
    ASSERT_EQ(r.status, StatusOk);
    WriteUnderFailures(Header(cmd, type), bytes, w.text);
    ReadUnderFailures(w.text, r.block);
}

}  // namespace vt
