// The program's parts in-process, where running the program cannot reach
// them: the reader's diagnostics without gigabytes of data, and what a
// refusal for lack of memory says.
#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "cli.h"
#include "exits.h"

namespace {

using namespace velmora;
using namespace velmora::cli;

const char kDocument[] =
    "{\"Header\":{\"Version\":65536,\"Type\":0,\"Cmd\":4099,\"SeqNo\":42,\"Name\":\"operator\",\"Pwd\":\"secret\"},"
    "\"Parameter\":{\"RealPlayReq\":[{\"Channel\":1,\"StreamType\":0}]}}";

TEST(Explain, ALackOfMemoryIsNotBlamedOnTheDocument) {
    const std::string why = ExplainRead(StatusNoMemory, kDocument, 1);
    EXPECT_EQ(why, "out of memory: the library could not hold the " + std::to_string(sizeof kDocument - 1) +
                       "-byte document and its block");
}

}  // namespace
