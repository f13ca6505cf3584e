// The program of plugin.cpp: one velmora category in the process.
#include <cstdio>

#include "velmora.hpp"

extern "C" std::error_code velmora_plugin_error();
extern "C" const std::error_category* velmora_plugin_category();

int main() {
    const std::error_code ec = velmora_plugin_error();
    const bool same = velmora_plugin_category() == &velmora::category();
    const bool equal =
        ec == velmora::Status::BadDocument && ec == velmora::make_error_code(velmora::Status::BadDocument);
    std::printf("category %s, error code %s\n", same ? "shared" : "apart", equal ? "equal" : "different");
    return same && equal ? 0 : 1;
}
