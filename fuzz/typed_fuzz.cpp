// The C++ interface (velmora.hpp) against the C calls, on any input taken as
// a document: deserialize must give the status and the bytes Deserialize
// gives; every view the block's pair allows must lie within the block, and
// every other view must be refused with a reason; serialize back from each
// typed view must give the status and the text Serialize gives on the
// block's own bytes; and visit() must reach the same view.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "velmora.hpp"

namespace {

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "typed_fuzz: %s\n", what);
    std::abort();
}
void Expect(bool ok, const char* what) {
    if (!ok) Fail(what);
}

template <class... T, class F>
void ForEach(velmora::messages::TypeList<T...>, F&& f) {
    (f.template operator()<T>(), ...);
}

// The bytes of a block, for the views to stay within.
struct Bounds {
    const unsigned char* begin;
    const unsigned char* end;
};

template <class T>
void Within(const Bounds& b, const velmora::Span<T>& view) {
    if (view.empty()) return;
    const auto* first = reinterpret_cast<const unsigned char*>(view.data());
    Expect(first >= b.begin && first + view.size() * sizeof(T) <= b.end, "a view reaches past the block");
}

// The C call's text of the block's own bytes, or its status.
struct CText {
    int32_t status;
    std::string text;
};
CText CSerialize(const MessageHeader& h, const void* params, std::size_t size) {
    char* text = nullptr;
    int32_t len = 0;
    CText out{Serialize(&h, params, static_cast<int32_t>(size), &text, &len), std::string()};
    if (out.status == StatusOk) {
        out.text.assign(text, static_cast<std::size_t>(len - 1));
        FreeMemory(text);
    }
    return out;
}

void Same(const velmora::Result<velmora::Text>& typed, const CText& c) {
    // The typed serialize refuses an empty range, where the C call writes the
    // header alone, and a pair the library only reads, before the call.
    const velmora::detail::Refusal kind = typed.why().kind;
    if (kind == velmora::detail::Refusal::NoRecords || kind == velmora::detail::Refusal::NotWritten) return;
    Expect(static_cast<int32_t>(typed.status()) == c.status, "the typed serialize's status differs");
    if (typed.ok()) Expect(typed->view() == c.text, "the typed serialize's text differs");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const velmora::Result<velmora::Block> block = velmora::deserialize(input);
    if (std::memchr(data, 0, size)) {
        Expect(block.status() == velmora::Status::InvalidArgument && !block.reason().empty(), "a NUL was read");
        return 0;
    }
    const std::string text(input);
    void* cblock = nullptr;
    int32_t csize = 0;
    const int32_t cstatus = Deserialize(text.c_str(), static_cast<int32_t>(text.size() + 1), &cblock, &csize);
    Expect(static_cast<int32_t>(block.status()) == cstatus, "deserialize's status differs");
    if (cstatus != StatusOk) return 0;
    Expect(block->size() == static_cast<std::size_t>(csize) &&
               std::memcmp(block->bytes().data(), cblock, block->size()) == 0,
           "deserialize's block differs");
    FreeMemory(cblock);

    const Bounds b{block->bytes().data(), block->bytes().data() + block->size()};
    const MessageHeader& h = block->header();
    const auto params = block->parameters();
    const CText c = CSerialize(h, params.data(), params.size());
    int views = 0;
    ForEach(velmora::messages::RecordTypes{}, [&]<class T>() {
        const auto r = block->records<T>();
        if (!r) {
            Expect(!r.reason().empty(), "a refusal without a reason");
            return;
        }
        ++views;
        Within(b, *r);
        bool prefixed = false;
        ForEach(velmora::messages::PrefixTypes{}, [&]<class P>() {
            const auto p = block->prefix<P>();
            if (!p) return;
            prefixed = true;
            Within(b, *p);
            if (!p->empty()) Same(velmora::serialize(h, p->front(), *r), c);
        });
        if (!prefixed) Same(velmora::serialize(h, *r), c);
        for (const T& record : *r) (void)velmora::to_string(record);
    });
    ForEach(velmora::messages::PackedLayouts{}, [&]<class L>() {
        const auto v = block->packed<L>();
        if (!v) return;
        ++views;
        for (uint8_t id = 0; id < L::keys; ++id) {
            const auto bytes = v->get(velmora::messages::BytesKey<L>{id});
            Within(b, bytes);
            const std::string_view t = v->get(velmora::messages::TextKey<L>{id});
            Within(b, velmora::Span<char>(t.data(), t.size()));
        }
    });
    Expect(views <= 1, "more than one typed view of one block");
    int visited = 0;
    const auto done = velmora::visit(*block, [&](const auto&... v) { visited += sizeof...(v) > 0; });
    if (done) Expect(visited == views, "visit reaches another view than the views");
    return 0;
}
