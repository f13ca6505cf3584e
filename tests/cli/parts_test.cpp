// The program's parts in-process, where running the program cannot reach
// them: what a refusal for lack of memory or for deep nesting says, and a
// file cut while it is read.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "cli.h"
#include "frame/reason.h"

namespace {

using namespace velmora;
using namespace velmora::cli;

const char kDocument[] =
    "{\"Header\":{\"Version\":65536,\"Type\":0,\"Cmd\":4099,\"SeqNo\":42,\"Name\":\"operator\",\"Pwd\":\"secret\"},"
    "\"Parameter\":{\"RealPlayReq\":[{\"Channel\":1,\"StreamType\":0}]}}";

// What the program says of a document it could not convert, from the engine's
// one conversion.
std::string Explained(const std::string& text) {
    int32_t size = 0, status = StatusOk;
    Reason why;
    const Block block = DeserializeText(text, &size, &status, &why);
    return ExplainRead(status, text, 1, why);
}

TEST(Explain, ALackOfMemoryIsNotBlamedOnTheDocument) {
    const std::string why = ExplainRead(StatusNoMemory, kDocument, 1, Reason{});
    EXPECT_EQ(why, "out of memory: the library could not hold the " + std::to_string(sizeof kDocument - 1) +
                       "-byte document and its block");
}

TEST(Explain, NestingBeyondTheParsersLimitIsNamedAsSuch) {
    std::string deep;
    for (int i = 0; i < 100000; ++i) deep += "{\"a\":";
    EXPECT_EQ(Explained(deep + "1" + std::string(100000, '}')),
              "nested deeper than the 1000 levels of objects and arrays the parser takes");
    // A syntax error inside a string of braces is not taken for nesting.
    EXPECT_EQ(Explained("{\"a\":\"" + std::string(2000, '{') + "\",x}"),
              "not a JSON text (the parser stops at line 1, column 2010)");
}

// The file is cut after it was opened: the documents before the cut are
// read, and the reader fails instead of taking the cut for the end.
TEST(Reader, AFileCutWhileItIsReadIsNotTakenForItsEnd) {
    const std::string file = std::string(VELMORA_SCRATCH) + "/cut.json";
    const std::string line = std::string(kDocument) + "\n";
    {
        std::ofstream out(file, std::ios::binary);
        for (int i = 0; i < 10; ++i) out << line;
    }
    for (const bool cut : {true, false}) {
        FILE* in = fopen(file.c_str(), "rb");
        ASSERT_TRUE(in);
        if (cut) std::filesystem::resize_file(file, 4 * line.size());
        DocumentReader reader(in, "cut.json", true, (cut ? 10 : 4) * line.size());
        std::string text;
        Place at{};
        int documents = 0;
        while (reader.Next(text, at)) ++documents;
        EXPECT_EQ(documents, 4);
        EXPECT_EQ(reader.failed(), cut);
        fclose(in);
    }
}

}  // namespace
