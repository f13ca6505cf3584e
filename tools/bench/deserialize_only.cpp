// The baseline of the decode measurement: Deserialize alone on the documents
// of a capture, held in memory, one per line. With --make it writes such a
// capture first: the example documents of every cell Deserialize serves, in
// turn, until there are N.
//
//   deserialize_only --make N FILE   writes the capture
//   deserialize_only FILE            prints the CPU seconds Deserialize takes on it
#include <cstdio>
#include <cstring>
#include <ctime>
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
        const long n = strtol(argv[2], nullptr, 10);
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
    // CPU time, as the script measures the program: a loaded machine that
    // takes the processor away from either does not count.
    timespec start{}, end{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &start);
    for (const std::string& d : docs) {
        void* block = nullptr;
        int32_t size = 0;
        if (Deserialize(d.c_str(), int32_t(d.size() + 1), &block, &size) == StatusOk) {
            bytes += size_t(size);
            FreeMemory(block);
        }
    }
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &end);
    printf("%.6f\n", double(end.tv_sec - start.tv_sec) + double(end.tv_nsec - start.tv_nsec) / 1e9);
    fprintf(stderr, "%zu documents, %zu block bytes\n", docs.size(), bytes);
    return 0;
}
