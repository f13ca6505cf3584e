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
        // frame/dispatch

        // device/connection
        "8002 request write", "8002 response write", "8002 request read",
        "8002 response read", "A016 response write", "A016 response read",
        "A01A request write", "A01A response write", "A01A request read",
        "A01A response read", "A01B request write", "A01B response write",
        "A01B request read", "A01B response read",

        // playback/playback_1000
        "1008 request write", "1008 response write", "1008 request read",
        "1008 response read", "1009 request write", "1009 response write",
        "1009 request read", "1009 response read", "100A request write",
        "100A response write", "100A request read", "100A response read",

        // playback/playback_8000
        "8008 request write", "8008 response write", "8008 request read",
        "8008 response read", "8009 request write", "8009 response write",
        "8009 notification write", "8009 response read", "800A request write",
        "800A response write", "800A notification write", "800A request read",
        "800A response read", "800A notification read",

        // playback/playback_a000
        "A007 request write", "A007 response write", "A007 request read",
        "A007 response read", "A008 request write", "A008 request read",
        "A009 request write", "A009 request read",

        // alarm/alarm
        "100B request write", "100B response write", "100B request read",
        "100B response read", "100C request write", "100C response write",
        "100C request read", "100C response read", "100D notification write",
        "100D notification read", "800B request write", "800B response write",
        "800B request read", "800B response read", "800C request write",
        "800C response write", "800C request read", "800C response read",
        "800D notification write", "800D notification read", "A00A request write",
        "A00A request read", "A00B request write", "A00B request read",
        "A01C request write", "A01C request read",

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

        // search/file_search
        "100F request write", "100F response write", "100F request read",
        "100F response read", "800F request write", "800F response write",
        "800F request read", "800F response read", "A00E request write",
        "A00E response write", "A00E request read", "A00E response read",
    };
    EXPECT_EQ(UnbuiltCells(), expected);
}
