// Writes the example document of every served reader (argument 1, one a
// line) and each block as velmora.hpp prints it (argument 2), for
// print_cells.cmake to compare with what `velmora decode` prints.
#include <cstdio>
#include <fstream>
#include <string>

#include "describe.h"
#include "velmora.hpp"

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    std::ofstream docs(argv[1], std::ios::binary), printed(argv[2], std::ios::binary);
    for (const velmora::describe::Cell& cell : velmora::describe::Cells()) {
        if (cell.side != velmora::describe::Side::Read) continue;
        const std::string doc = velmora::describe::ExampleDocument(cell.cmd, cell.type);
        const velmora::Result<velmora::Block> block = velmora::deserialize(doc);
        if (!block) {
            std::fprintf(stderr, "%s: %s\n", doc.c_str(), block.reason().c_str());
            return 1;
        }
        docs << doc << '\n';
        printed << *block << "\n\n";
    }
    return docs && printed ? 0 : 1;
}
