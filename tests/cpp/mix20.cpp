// A program of a C++17 unit (mix17.cpp) and this C++20 one passing Block,
// Text and Result<Block> between them, by reference and by value.
#include <cstdio>
#include <span>

#include "units.h"

static_assert(__cplusplus >= 202002L && VELMORA_STD_SPAN, "built as C++20");

int main() {
    int failures = 0;
    auto check = [&](bool ok, const char* what) {
        if (!ok) {
            std::fprintf(stderr, "mix20: %s\n", what);
            ++failures;
        }
    };
    const velmora::Text text = Encode17(3);  // made in C++17, read here
    velmora::Result<velmora::Block> block = Decode17(text.str());
    check(block.ok(), "a Result<Block> from the C++17 unit");
    check(Channels17(*block) == 6, "a Block read by the C++17 unit");
    const std::span<const RealPlayReq_1003> here = *block->records<RealPlayReq_1003>();
    check(here.size() == 3 && here[2].Channel == 3, "the C++20 view");
    const std::span<const RealPlayReq_1003> there = View17(*block);  // the C++17 view converts
    check(there.data() == here.data() && there.size() == 3, "the C++17 view converted");
    velmora::Block back = Pass17(std::move(*block));  // by value there and back
    check(!block->size() && back.records<RealPlayReq_1003>()->front().Channel == 1, "a Block moved through C++17");
    check(Decode17("[").error() == velmora::Status::BadDocument, "an error from the C++17 unit");
    std::printf("%s: %d failures\n", failures ? "FAIL" : "ok", failures);
    return failures ? 1 : 0;
}
