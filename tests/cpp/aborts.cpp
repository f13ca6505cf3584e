// What stops a program, saying why: a C++17 Span read out of its bounds
// with VELMORA_ASSERTIONS (argument "bounds", "front", "subspan": views that
// reach the end are fine, one past it stops), and without
// exceptions value() of an error (argument "value").
#include <cstdio>
#include <cstring>
#include <vector>

#include "velmora.hpp"

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    const std::vector<int> numbers(3);
    const velmora::cpp17::Span<int> view(numbers);
    const velmora::cpp17::Span<int> none;
    if (std::strcmp(argv[1], "bounds") == 0) return view[view.size()];
    if (std::strcmp(argv[1], "front") == 0) return none.front();
    if (std::strcmp(argv[1], "subspan") == 0) {
        const std::size_t within = view.subspan(1, 2).size() + view.subspan(3, 0).size() + view.first(3).size() +
                                   none.subspan(0, 0).size() + none.first(0).size();
        std::fprintf(stderr, "within the bounds: %zu\n", within);
        return static_cast<int>(view.subspan(2, 2).size());
    }
#if !VELMORA_EXCEPTIONS
    if (std::strcmp(argv[1], "value") == 0) {
        const velmora::Result<velmora::Block> block = velmora::deserialize("{");
        return static_cast<int>(block.value().size());
    }
#endif
    return 2;
}
