/*
 * Pins the envelope header size at 96 bytes; changing that constant fails here.
 */
#include <gtest/gtest.h>
#include "frame/envelope.h"
TEST(UnitSmoke, Ok) { EXPECT_EQ(velmora::kHeaderSize, 96u); }
