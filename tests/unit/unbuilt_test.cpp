// Every dispatch cell that names a codec must have that codec built on its
// side: a served pair never falls back to StatusUnsupported.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "frame/dispatch.h"

namespace {

std::set<std::string> UnbuiltCells() {
    static const char* kSide[] = {"write", "read"};
    static const char* kType[] = {"request", "response", "notification"};
    std::set<std::string> out;
    char name[64];
    for (const velmora::Route& r : velmora::Routes()) {
        for (int side = 0; side < 2; ++side) {
            for (int type = 0; type < 3; ++type) {
                const velmora::Codec* c = side == 0 ? r.serialize[type] : r.deserialize[type];
                if (!c || c == &velmora::kUnsupported) continue;
                if (side == 0 ? velmora::Writes(*c) : velmora::Reads(*c)) continue;
                snprintf(name, sizeof name, "%04X %s %s", unsigned(r.cmd), kType[type], kSide[side]);
                out.insert(name);
            }
        }
    }
    return out;
}

}  // namespace

TEST(Dispatch, EveryServedCellHasItsCodec) {
    EXPECT_EQ(UnbuiltCells(), std::set<std::string>{});
}
