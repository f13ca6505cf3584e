// The program's parts in-process, where running the program cannot reach
// them: what a refusal for lack of memory or for deep nesting says.
#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "cli.h"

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

TEST(Explain, NestingBeyondTheParsersLimitIsNamedAsSuch) {
    std::string deep;
    for (int i = 0; i < 100000; ++i) deep += "{\"a\":";
    EXPECT_EQ(ExplainRead(StatusBadDocument, deep + "1" + std::string(100000, '}'), 1),
              "nested deeper than the 1000 levels of objects and arrays the parser takes");
    // A syntax error inside a string of braces is not taken for nesting.
    EXPECT_EQ(ExplainRead(StatusBadDocument, "{\"a\":\"" + std::string(2000, '{') + "\",x}", 1),
              "not a JSON text (the parser stops at line 1, column 2010)");
}

}  // namespace
