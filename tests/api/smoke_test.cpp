/*
 * Checks that a message without parameter bytes prints only its header.
 */
#include "support.h"
TEST(Smoke, HeaderOnly) {
    auto w = vt::Write(0x1003, 0, {});
    EXPECT_EQ(w.status, StatusOk);
    EXPECT_EQ(w.text, "{\"Header\":" + vt::HeaderJson(0x1003, 0) + "}");
}
