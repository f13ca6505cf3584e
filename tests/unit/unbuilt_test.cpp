// Dispatch cells whose message family is not built yet. The list shrinks as
// families are built; it must end empty.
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
                if (side == 0 ? c->write != nullptr : c->read != nullptr) continue;
                snprintf(name, sizeof name, "%04X %s %s", unsigned(r.cmd), kType[type], kSide[side]);
                out.insert(name);
            }
        }
    }
    return out;
}

}  // namespace

TEST(Dispatch, UnbuiltCellsAreExactlyThoseOfUnbuiltFamilies) {
    std::set<std::string> expected = {

        // ptz/ptz
        "100E request write", "100E response write", "100E request read",
        "100E response read", "800E request write", "800E response write",
        "800E request read", "800E response read", "A00D request write",
        "A00D response write", "A00D notification write", "A00D request read",
        "A00D response read", "A00D notification read",

        // ptz/cruise
        "1014 request write", "1014 response write", "1014 request read",
        "1014 response read", "1015 request write", "1015 response write",
        "1015 request read", "1015 response read", "1016 request write",
        "1016 response write", "1016 request read", "1016 response read",
        "1017 request write", "1017 response write", "1017 request read",
        "1017 response read",

        // ptz/tran_control
        "8016 request write", "8016 response write", "8016 notification write",
        "8016 request read", "8016 response read", "8016 notification read",
        "A013 request write", "A013 response write", "A013 request read",
        "A013 response read", "A017 request write", "A017 response write",
        "A017 request read", "A017 response read", "A018 request write",
        "A018 response write", "A018 notification write", "A018 request read",
        "A018 response read", "A018 notification read", "A019 request write",
        "A019 response write", "A019 request read", "A019 response read",
    };
    EXPECT_EQ(UnbuiltCells(), expected);
}
