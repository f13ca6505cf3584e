// Printing: blocks and headers as `velmora decode` prints them, hostile texts
// escaped, and the place where the parser stopped in a refused document.
#include <cstring>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

#include "velmora.hpp"

namespace {

// With the template below, this lets one generic lambda take the text and the number fields of a
// walk. For a string_view both overloads match equally well and the one that is no template wins.
std::string Shown(std::string_view text) { return std::string(text); }
template <class T>
std::string Shown(T number) {
    return std::to_string(number);
}

// Goes through operator<<, so the tests can hold the stream output against to_string() and the
// expected text.
template <class T>
std::string Printed(const T& value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

// EXPECT_TRUE, because gtest's ASSERT macros return without a value and do not compile in a
// function that returns one. A refused document yields an empty Block and the calling test goes on
// to fail its comparison.
velmora::Block Decoded(const std::string& doc) {
    velmora::Result<velmora::Block> block = velmora::deserialize(doc);
    EXPECT_TRUE(block.ok()) << doc << ": " << block.reason();
    // Block cannot be copied, so it is moved out of the result.
    return block.ok() ? *std::move(block) : velmora::Block();
}

// Each line checked against `velmora decode` of the same document.
TEST(Printing, BlocksAsTheProgramPrintsThem) {
    // Cmd is decimal in the document and hexadecimal in print, so 4099 shows as 0x1003. Members
    // the document leaves out print as 0, and a password shows as *** unless it is empty.
    // InfoCount=2 is counted from the two ReplayInfos, while Count=2 is kept as given beside a
    // single record. Type(copy) holds the low byte of Type: 258 is 256 + 2, so it prints 2.
    // DataBuffer arrives as base64 and prints as hexadecimal bytes.
    const struct {
        const char* doc;
        const char* printed;
    } cases[] = {
        {R"({"Header":{"Version":65536,"Type":0,"Cmd":4099,"SeqNo":42,"Name":"admin","Pwd":"x"},)"
         R"("Parameter":{"RealPlayReq":[{"Channel":1,"StreamType":0},{"Channel":2,"StreamType":1}]}})",
         "0x1003 RealPlayReq request SeqNo=42 Name=\"admin\" Pwd=***\n"
         "  96 RealPlayReq[0]: Channel=1 StreamType=0\n"
         "  116 RealPlayReq[1]: Channel=2 StreamType=1"},
        {R"({"Header":{"Version":65536,"Type":1,"Cmd":4104,"SeqNo":1,"Name":"a","Pwd":""},)"
         R"("Parameter":{"RePlayId":7,"ReplayRes":[{"ResultCode":0,"Channel":3}]}})",
         "0x1008 ReplayRes response SeqNo=1 Name=\"a\" Pwd=\"\"\n"
         "  96 Parameter: RePlayId=7\n"
         "  100 ReplayRes[0]: ResultCode=0 Channel=3 StreamType=0 Mode=0 StartTime=0 StopTime=0"},
        {R"({"Header":{"Version":65536,"Type":1,"Cmd":4116,"SeqNo":1,"Name":"","Pwd":""},)"
         R"("Parameter":{"CurisePTZRes":{"ResultCode":7009}}})",
         "0x1014 CurisePTZRes response SeqNo=1 Name=\"\" Pwd=\"\"\n"
         "  96 CurisePTZRes: ResultCode=7009 Channel=0 CuriseCmd=0 CuriseRoute=0"},
        {R"({"Header":{"Version":65536,"Type":0,"Cmd":32790,"SeqNo":1,"Name":"","Pwd":""},)"
         R"("Parameter":{"TranControlReq":{"TranControlId":0,"DataSize":5,"DataBuffer":"AgAAAAA="}}})",
         "0x8016 TranControlReq request SeqNo=1 Name=\"\" Pwd=\"\"\n"
         "  96 TranControlReq: TranControlId=0 DataSize=5 DataBuffer=0200000000"},
        {R"({"Header":{"Version":65536,"Type":0,"Cmd":40967,"SeqNo":1,"Name":"a","Pwd":""},)"
         R"("Parameter":{"Mode":2,"StartTime":5,"StopTime":6,"ReplayInfos":[{"Channel":1},{"Channel":2}]}})",
         "0xA007 ReplayInfos request SeqNo=1 Name=\"a\" Pwd=\"\"\n"
         "  96 Parameter: Mode=2 StartTime=5 StopTime=6 InfoCount=2\n"
         "  108 ReplayInfos[0]: Channel=1 StreamType=0\n"
         "  116 ReplayInfos[1]: Channel=2 StreamType=0"},
        {R"({"Header":{"Version":65536,"Type":1,"Cmd":40974,"SeqNo":1,"Name":"a","Pwd":""},)"
         R"("Parameter":{"Count":2,"FindFileRes":[{"Channel":1,"Type":258,"Size":9}]}})",
         "0xA00E FindFileRes response SeqNo=1 Name=\"a\" Pwd=\"\"\n"
         "  96 Parameter: Count=2 PacketCnt=0 PacketNo=0 PacketFlag=0\n"
         "  104 FindFileRes[0]: Channel=1 Type=258 StartTime=0 StopTime=0 Size=9 Type(copy)=2"},
        {R"({"Header":{"Version":65536,"Type":0,"Cmd":4098,"SeqNo":9,"Name":"","Pwd":""}})",
         "0x1002 request SeqNo=9 Name=\"\" Pwd=\"\""},
    };
    for (const auto& c : cases) {
        const velmora::Block block = Decoded(c.doc);
        EXPECT_EQ(velmora::to_string(block), c.printed);
        EXPECT_EQ(Printed(block), c.printed);
    }
}

TEST(Printing, HeadersTextsAndStatuses) {
    // build() returns a Result because the builder can refuse a name or password, so the header is
    // checked before use.
    const velmora::Result<MessageHeader> header =
        velmora::header<0x1003, MessageRequest>(42).name("admin").pwd("pw").build();
    ASSERT_TRUE(header.ok());
    EXPECT_EQ(Printed(*header), "0x1003 RealPlayReq request SeqNo=42 Name=\"admin\" Pwd=***");
    std::string walked;
    velmora::for_each_field(
        *header, [&](const char* key, const auto& value) { walked += std::string(key) + "=" + Shown(value) + " "; });
    EXPECT_EQ(walked, "Version=65536 Type=0 Cmd=4099 SeqNo=42 Name=admin Pwd=pw ");  // the walk is not masked

    const std::vector<RealPlayReq_1003> one(1);
    const velmora::Result<velmora::Text> text = velmora::serialize(*header, one);
    ASSERT_TRUE(text.ok());
    // Printing a Text leaves the quotes of its JSON alone, unlike the quoted fields of a record,
    // where a quote gets a backslash.
    EXPECT_EQ(Printed(*text), text->view());
    const velmora::Result<velmora::Text> tokens = velmora::bad_tokens(R"({"badtokens":["a\u001b[2Jb","\u00ff"]})");
    ASSERT_TRUE(tokens.ok()) << tokens.reason();
    EXPECT_EQ(Printed(*tokens), "a\\u001b[2Jb&&\xC3\xBF");
    EXPECT_EQ(Printed(velmora::Status::BadDocument), "StatusBadDocument");
#if VELMORA_FORMAT
    EXPECT_EQ(std::format("{}|{}", *header, velmora::Status::Ok),
              "0x1003 RealPlayReq request SeqNo=42 Name=\"admin\" Pwd=***|StatusOk");
#endif
}

// Control characters, bytes that are no UTF-8, marks that turn a line and
// markup are written escaped; other UTF-8 as it is.
TEST(Printing, HostileTextsAreEscaped) {
    const struct {
        const char* name;
        const char* printed;
    } cases[] = {
        {"a\x1b[31mb\x7f", R"(a\u001b[31mb\u007f)"},
        {"\xff\xc0\xaf\xed\xa0\x80z", R"(\xff\xc0\xaf\xed\xa0\x80z)"},
        {"<script>&", R"(\u003cscript\u003e\u0026)"},
        {"ab\xe2\x80\xae"
         "cd\xc2\x85",
         R"(ab\u202ecd\u0085)"},
        {"\"q\\\n\t", R"(\"q\\\n\t)"},
        {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80"},
        {"cut\xe2\x82", R"(cut\xe2\x82)"},
    };
    for (const auto& c : cases) {
        LoginRes_1002 login{};
        // strlen() leaves out the terminator. The zeroed struct supplies it, so a name added to
        // the table must be shorter than the field.
        std::memcpy(login.UserName, c.name, std::strlen(c.name));
        const std::string text = velmora::to_string(login);
        // The struct prints other fields too, hence a search for this one with its quotes instead
        // of a comparison of the whole text.
        EXPECT_NE(text.find(std::string("UserName=\"") + c.printed + "\""), std::string::npos) << text;
    }
}

// The reason of a refused document, as the program words it; the line
// counts from the document's first.
TEST(Reasons, ARefusedDocumentSaysWhereTheParserStopped) {
    const struct {
        std::string doc;
        const char* reason;
    } cases[] = {
        {R"({"Header": {"Cmd": tru}})", "not a JSON text (the parser stops at line 1, column 20)"},
        {"{\n  \"Header\": {\n    \"Cmd\" 1}}", "not a JSON text (the parser stops at line 3, column 11)"},
        {"\xEF\xBB\xBF{\"a\":\"\\q\"}", "not a JSON text (the parser stops at line 1, column 7)"},
        {R"({"a":1,})", "not a JSON text (the document ends unfinished)"},
        {R"({"a":"\ud800"})", "not a JSON text (the parser stops at line 1, column 7)"},
        {R"({"a":[1,2,]})", "not a JSON text (the parser stops at line 1, column 11)"},
        {R"({"a":"\uZZZZ","b":1.5e+3,"c":01})", "no \"Header\" member"},
        {std::string(1001, '[') + std::string(1001, ']'),
         "nested deeper than the 1000 levels of objects and arrays the parser takes"},
        {"", "not a JSON text (the document ends unfinished)"},
    };
    for (const auto& c : cases) {
        const velmora::Result<velmora::Block> block = velmora::deserialize(c.doc);
        // The status is the same for all of these documents, so only the reason tells a caller
        // what went wrong.
        EXPECT_EQ(block.status(), velmora::Status::BadDocument) << c.doc;
        EXPECT_EQ(block.reason(), c.reason) << c.doc;
    }
}

}  // namespace
