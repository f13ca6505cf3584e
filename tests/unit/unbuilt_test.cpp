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
        // live/live_1000
        "1003 request write", "1003 response write", "1003 request read",
        "1003 response read", "1004 request write", "1004 response write",
        "1004 request read", "1004 response read", "1005 request write",
        "1005 response write", "1005 request read", "1005 response read",
        "A004 request write", "A004 request read",

        // live/live_8000
        "8003 request write", "8003 response write", "8003 request read",
        "8003 response read", "8004 request write", "8004 response write",
        "8004 notification write", "8004 request read", "8004 response read",
        "8004 notification read", "8005 request write", "8005 response write",
        "8005 notification write", "8005 request read", "8005 response read",
        "8005 notification read", "8009 request read", "8009 notification read",
        "8015 request write", "8015 response write", "8015 notification write",
        "8015 request read", "8015 response read", "8015 notification read",

        // live/live_a000
        "A002 request write", "A002 response write", "A002 request read",
        "A002 response read", "A003 request write", "A003 response write",
        "A003 request read", "A003 response read", "A004 response write",
        "A004 response read",

        // live/talk
        "1010 request write", "1010 response write", "1010 request read",
        "1010 response read", "1011 request write", "1011 response write",
        "1011 request read", "1011 response read", "8010 request write",
        "8010 response write", "8010 request read", "8010 response read",
        "8011 request write", "8011 response write", "8011 notification write",
        "8011 request read", "8011 response read", "8011 notification read",
        "A00F request write", "A00F response write", "A00F request read",
        "A00F response read", "A010 request write", "A010 response write",
        "A010 request read", "A010 response read",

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
