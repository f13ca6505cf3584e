// The program of plugin.cpp: one velmora category in the process.
#include <cstdio>

#include "velmora.hpp"

std::error_code PluginError();
const std::error_category* PluginCategory();

int main() {
    const std::error_code ec = PluginError();
    // std::error_category compares by address, so a second copy of the category in the plugin
    // would make its codes unequal here even with the same value.
    const bool same = PluginCategory() == &velmora::category();
    const bool equal =
        ec == velmora::Status::BadDocument && ec == velmora::make_error_code(velmora::Status::BadDocument);
    std::printf("category %s, error code %s\n", same ? "shared" : "apart", equal ? "equal" : "different");
    return same && equal ? 0 : 1;
}
