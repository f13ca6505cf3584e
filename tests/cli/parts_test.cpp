// The program's parts in-process, where running the program cannot reach
// them: what a refusal for lack of memory or for deep nesting says, a file
// cut while it is read, and the forms of hex text the reader takes.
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

// Each document's place: the byte offset of its first byte in the input as
// written (after a byte order mark, over blank lines, CRLF and documents
// sharing a line) and its number in the input, as the inspection gets them.
TEST(Reader, PlacesEachDocumentByItsByteOffsetAndNumber) {
    const std::string doc = kDocument;
    const std::string pretty =
        "{\"Header\":\r\n  {\"Version\":65536,\"Type\":0,\"Cmd\":4099,\"SeqNo\":1,"
        "\"Name\":\"\u00e9\",\"Pwd\":\"\"},\r\n \"Parameter\":{}}";
    const std::string input =
        "\xEF\xBB\xBF" + doc + "\n\n" + pretty + "  " + doc + "\r\n" + doc + doc + " " + doc + "\n" + doc + "\n";
    const std::string file = std::string(VELMORA_SCRATCH) + "/places.json";
    std::ofstream(file, std::ios::binary) << input;
    FILE* in = fopen(file.c_str(), "rb");
    ASSERT_TRUE(in);
    DocumentReader reader(in, "places.json", true, input.size());
    std::string text;
    Place at{};
    std::vector<uint64_t> numbers, lines;
    while (reader.Next(text, at)) {
        const std::string first = text.substr(0, text.find('}') + 1);
        EXPECT_EQ(input.compare(size_t(at.offset), first.size(), first), 0) << at.number << ": " << at.offset;
        const inspect::Source source = SourceOf(at);
        EXPECT_EQ(source.offset, at.offset);
        EXPECT_EQ(source.number, at.number);
        numbers.push_back(at.number);
        lines.push_back(at.line);
    }
    fclose(in);
    EXPECT_EQ(numbers, (std::vector<uint64_t>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(lines, (std::vector<uint64_t>{1, 3, 5, 6, 6, 6, 7}));
}

// Each paragraph in the form it is written in, read whole or refused with
// its place.
TEST(Reader, HexTextInItsForms) {
    std::string twenty, hundred, urlSafe;
    for (int i = 0; i < 100; ++i) hundred += char(i);
    twenty = hundred.substr(0, 20);
    for (int i = 0; i < 33; ++i) urlSafe += "\xfb\xff\xbf";
    // base64 of the bytes 00 01 .. 63, whole, unpadded over two lines, cut.
    static const char kHundred[] =
        "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8gISIjJCUmJygpKissLS4vMDEyMzQ1Njc4OTo7PD0+"
        "P0BBQkNERUZHSElKS0xNTk9QUVJTVFVWV1hZWltcXV5fYGFiYw==";
    static const char kHundredUnpadded[] =
        "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8gISIjJCUmJygpKiss\nLS4vMDEyMzQ1Njc4OTo7PD0+"
        "P0BBQkNERUZHSElKS0xNTk9QUVJTVFVWV1hZWltcXV5fYGFiYw";
    static const char kHundredCut[] =
        "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8gISIjJCUmJygpKissLS4vMDEyMzQ1Njc4OTo7PD0+"
        "P0BBQkNERUZHSElKS0xNTk9QUVJTVFVWV1hZWltcXV5fYGFiY";
    std::string kUrlSafe;  // the URL-safe alphabet: "-_-_" is fb ff bf
    for (int i = 0; i < 33; ++i) kUrlSafe += "-_-_";
    struct Case {
        const char* text;
        TextForm form;
        std::string bytes;  // empty: refused, with this error
        const char* error = "";
        uint64_t line = 1;
    };
    const Case cases[] = {
        {"000102030405060708090a0b0c0d0e0f\n10 11 12 13", TextForm::Hex, twenty},
        // Four-digit groups are plain hex: their first groups make no offsets.
        {"0001 0203 0405 0607 0809\n0a0b 0c0d 0e0f 1011 1213", TextForm::Hex, twenty},
        // The last line unpadded: its ASCII column is one character a byte.
        {"0000  00 01 02 03 04 05 06 07 08 09 0a 0b 0c 0d 0e 0f  ................\r\n"
         "0010  10 11 12 13  ....\r\n",
         TextForm::Dump, twenty},
        // No ASCII column at all; ASCII that looks like hex ("abcd").
        {"0x0000: 0001 0203 0405 0607 0809 0a0b 0c0d 0e0f\n0x0010: 1011 1213", TextForm::Dump, twenty},
        {"00000000: 6162 6364  abcd", TextForm::Xxd, "abcd"},
        {"0000   61 62 63 64   abcd", TextForm::Dump, "abcd"},
        {kHundred, TextForm::Base64, hundred},
        {kHundredUnpadded, TextForm::Base64, hundred},  // no padding, over two lines
        {kUrlSafe.c_str(), TextForm::Base64, urlSafe},
        {kHundredCut, TextForm::Base64, "", "not Base64: 133 letters and 0 '=' do not make whole bytes"},
        {"zz", TextForm::Hex, "", "not hex text: 'z' at offset 0"},  // too short for a message in Base64
        {"00000000: 0001 0203 0405 0607 0809 0a0b 0c0d 0e0f  ................\n"
         "00000010: 1011 12\n"
         "00000020: 1011 1213  ....",
         TextForm::Xxd, "", "xxd output: this line's bytes do not reach the next line's offset", 2},
        {"00 01 zz", TextForm::Hex, "", "not hex text: 'z' at offset 6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::vector<InputMessage> pieces = HexPieces(std::string("# a comment\n\n") + c.text + "\n");
        ASSERT_EQ(pieces.size(), 1u);
        EXPECT_EQ(pieces[0].form, c.form);
        EXPECT_EQ(pieces[0].bytes, c.bytes);
        EXPECT_EQ(pieces[0].error, c.error);
        EXPECT_EQ(pieces[0].line, c.line + 2);
    }
}

}  // namespace
