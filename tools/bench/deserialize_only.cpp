// The baseline of the decode measurement: Deserialize alone on the documents
// of a capture, held in memory, one per line. With --make it writes such a
// capture first: the example documents of every cell Deserialize serves, in
// turn, until there are N.
//
//   deserialize_only --make N FILE   writes the capture
//   deserialize_only FILE            prints the seconds Deserialize takes on it
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "describe.h"

using namespace velmora;

int main(int argc, char** argv) {
    if (argc == 4 && strcmp(argv[1], "--make") == 0) {
        std::vector<std::string> docs;
        for (const describe::Cell& c : describe::Cells()) {
            if (c.side == describe::Side::Read) docs.push_back(describe::ExampleDocument(c.cmd, c.type));
        }
        std::ofstream out(argv[3]);
        const long n = atol(argv[2]);
        for (long i = 0; i < n; ++i) out << docs[size_t(i) % docs.size()] << '\n';
        return out ? 0 : 1;
    }
    if (argc != 2) {
        fprintf(stderr, "usage: deserialize_only [--make N] FILE\n");
        return 64;
    }
    std::ifstream in(argv[1]);
    std::vector<std::string> docs;
    for (std::string line; std::getline(in, line);) docs.push_back(line);
    size_t bytes = 0;
    const auto start = std::chrono::steady_clock::now();
    for (const std::string& d : docs) {
        void* block = nullptr;
        int32_t size = 0;
        if (Deserialize(d.c_str(), int32_t(d.size() + 1), &block, &size) == StatusOk) {
            bytes += size_t(size);
            FreeMemory(block);
        }
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    printf("%.6f\n", took.count());
    fprintf(stderr, "%zu documents, %zu block bytes\n", docs.size(), bytes);
    return 0;
}
