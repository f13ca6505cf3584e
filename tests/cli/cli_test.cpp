// The velmora program, run as a user runs it: each subcommand on the small
// fixture files of this directory, with its exact output, diagnostics and
// exit status; and every cell's example document decoded, linted and
// encoded again.
#include <cjson/cJSON.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "describe.h"

namespace {

using namespace velmora;

struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A file of this test process in the scratch directory (tests run in parallel).
std::string Scratch(const std::string& name) {
    return std::string(VELMORA_SCRATCH) + "/" + std::to_string(getpid()) + "-" + name;
}

// Runs `velmora ARGS` in the fixture directory through the shell, so ARGS
// may hold redirections and pipes ("$V" is the program).
Outcome Velmora(const std::string& args) {
    static int n = 0;
    const std::string out = Scratch("out" + std::to_string(n)), err = Scratch("err" + std::to_string(n));
    ++n;
    const std::string command = "cd '" VELMORA_FIXTURES "' && V='" VELMORA_PROGRAM "' && { \"$V\" " + args + "; } >'" +
                                out + "' 2>'" + err + "'";
    Outcome r;
    const int status = std::system(command.c_str());
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = Slurp(out);
    r.err = Slurp(err);
    return r;
}

void Expect(const Outcome& r, int status, const std::string& out, const std::string& err = "") {
    EXPECT_EQ(r.status, status);
    EXPECT_EQ(r.out, out);
    EXPECT_EQ(r.err, err);
}

// --- decode --------------------------------------------------------------------------

const char kLiveDecoded[] =
    "0x1003 RealPlayReq request SeqNo=42 Name=\"operator\" Pwd=***\n"
    "  96 RealPlayReq[0]: Channel=1 StreamType=0\n"
    "  116 RealPlayReq[1]: Channel=2 StreamType=1\n"
    "\n"
    "0x1003 RealPlayRes response SeqNo=42 Name=\"operator\" Pwd=***\n"
    "  96 RealPlayRes[0]: ResultCode=0 Channel=1 StreamType=0\n";

TEST(Decode, PrintsEachDocumentOfAFileWithItsFieldsAndMasksThePassword) {
    Expect(Velmora("decode live.json"), 0, kLiveDecoded);
    // Standard input, as "-" and as no file at all.
    Expect(Velmora("decode - < live.json"), 0, kLiveDecoded);
    Expect(Velmora("decode < live.json"), 0, kLiveDecoded);
    const Outcome shown = Velmora("decode --show-secrets live.json");
    EXPECT_EQ(shown.status, 0);
    EXPECT_NE(shown.out.find("Name=\"operator\" Pwd=\"secret\"\n"), std::string::npos) << shown.out;
}

TEST(Decode, ReadsAPrettyPrintedDocumentOverManyLines) {
    // Braces and quotes inside strings do not end the document early; texts
    // are quoted with escapes, Base64 data shows its bytes.
    const char decoded[] =
        "0xA019 TranControlReq request SeqNo=3 Name=\"tab\\there \\\"quoted\\\" {brace}\" Pwd=***\n"
        "  96 TranControlReq: Opt=1 UrlSize=5 UrlData=\"a/b/c\" DataSize=3 BinaryData=000102\n";
    Expect(Velmora("decode pretty.json"), 0, decoded);
    Expect(Velmora("decode < pretty.json"), 0, decoded);
    // Several pretty documents and one-line ones in one stream.
    const Outcome mixed = Velmora("decode pretty.json - pretty.json < live.json");
    Expect(mixed, 0, std::string(decoded) + "\n" + kLiveDecoded + "\n" + decoded);
}

TEST(Decode, ReportsEachRefusedDocumentAndGoesOnWithTheNext) {
    const Outcome r = Velmora("decode refused.json");
    EXPECT_EQ(r.status, 2);
    std::string zeros = "0";
    for (int i = 1; i < 256; ++i) zeros += ",0";
    EXPECT_EQ(r.out,
              "0x1001 notification SeqNo=1 Name=\"\" Pwd=***\n"
              "  96 Parameter: ChanStatus=[" + zeros + "]\n"
              "\n"
              "0x8000 response SeqNo=5 Name=\"\" Pwd=***\n"
              "  96 Parameter: ResultCode=0 Uuid=\"\" DevName=\"nvr\" SerialNo=\"\" ChanNum=16 StartChan=0 "
              "AlarmInNum=0 AlarmOutNum=0 DevSupport=0 DeviceType=0 DiskNum=0 AudioChanNum=0 ZeroChanNum=0 "
              "ZeroStartChan=0 SubStreamRec=0 LinkModel=0 Ability=0 NatType=0\n");
    EXPECT_EQ(r.err,
              "velmora: refused.json:2: StatusBadDocument (8): not a JSON text (the parser stops at line 2, column 1)\n"
              "velmora: refused.json:3: StatusUnsupported (3): Deserialize does not serve command 0x1006 request\n"
              "velmora: refused.json:4: StatusBadVersion (2): Version 131072 is not the protocol version 65536\n"
              "velmora: refused.json:5: StatusBadDocument (8): no \"Header\" member\n"
              "velmora: refused.json:6: StatusBadDocument (8): not a JSON text (the document ends unfinished)\n");
    Expect(Velmora("decode missing.json live.json"), 2, kLiveDecoded,
           "velmora: missing.json: No such file or directory\n");
}

TEST(Decode, HexAndRawGiveTheBlockBytes) {
    const Outcome hex = Velmora("decode --format hex live.json");
    EXPECT_EQ(hex.status, 0);
    EXPECT_EQ(hex.out.substr(0, 48), "00 00 01 00 00 00 00 00 03 10 00 00 2a 00 00 00\n");
    // The first document is 136 bytes: 9 lines, then a blank line.
    EXPECT_EQ(hex.out.substr(8 * 48, 25), "00 00 00 00 00 00 00 00\n\n");
    const Outcome raw = Velmora("decode --format raw live.json | od -An -v -tx1 | wc -w");
    EXPECT_EQ(raw.out, "240\n");  // 96 + 2 * 20 and 96 + 8 bytes
}

// --- encode --------------------------------------------------------------------------

const char kLiveRequest[] =
    "{\"Header\":{\"Version\":65536,\"Type\":0,\"Cmd\":4099,\"SeqNo\":42,\"Name\":\"operator\",\"Pwd\":\"secret\"},"
    "\"Parameter\":{\"RealPlayReq\":[{\"Channel\":1,\"StreamType\":0},{\"Channel\":2,\"StreamType\":1}]}}\n";

TEST(Encode, BinaryAndHexMessagesGiveTheLibrarysText) {
    Expect(Velmora("decode --format raw < live.json > '" + Scratch("live.bin") + "' && head -c 136 '" +
                   Scratch("live.bin") + "' | \"$V\" encode"),
           0, kLiveRequest);
    Expect(Velmora("encode --hex req.hex"), 0, kLiveRequest);
    Expect(Velmora("encode --hex < req.hex"), 0, kLiveRequest);
    const Outcome pretty = Velmora("encode --hex --pretty req.hex");
    EXPECT_EQ(pretty.status, 0);
    EXPECT_EQ(pretty.out.substr(0, 35), "{\n\t\"Header\":\t{\n\t\t\"Version\":\t65536,\n");
}

TEST(Encode, RefusesShortBadAndUnservedMessagesOneByOne) {
    Expect(Velmora("encode --hex short.hex bad.hex unserved.hex req.hex"), 2, kLiveRequest,
           "velmora: short.hex:1: StatusInvalidArgument (4): 4 bytes; a message is the 96-byte MessageHeader "
           "and its parameters\n"
           "velmora: bad.hex:2: StatusBadDocument (8): not hex text: 'z' at offset 15\n"
           "velmora: unserved.hex:1: StatusUnsupported (3): Serialize does not serve command 0x1006 request\n");
}

// --- lint ----------------------------------------------------------------------------

TEST(Lint, NamesEveryKindOfFindingWithItsPathAndValues) {
    const char findings[] =
        "lint.json:1: Header.SeqNo: fraction truncated (7.5 -> 7)\n"
        "lint.json:1: Header.Name: text cut at the field width of 32 bytes "
        "(\"a-name-longer-than-thirty-two-bytes\" -> \"a-name-longer-than-thirty-two-b\")\n"
        "lint.json:1: Header.pwd: key matched only by letter case (\"pwd\" -> \"Pwd\")\n"
        "lint.json:1: Header.pwd: text cut at the field width of 16 bytes (*** -> ***)\n"
        "lint.json:1: Header.Extra: ignored: unknown key (true -> not read)\n"
        "lint.json:1: Parameter.RealPlayReq[0].Channel: narrowed to 16 bits (65539 -> 3)\n"
        "lint.json:1: Parameter.RealPlayReq[0].StreamType: ignored: a string where the field takes uint16 "
        "(\"1\" -> 0)\n"
        "lint.json:1: Parameter.RealPlayReq[0].Speed: ignored: unknown key (2 -> not read)\n"
        "lint.json:1: Parameter.RealPlayReq[1].channel: key matched only by letter case "
        "(\"channel\" -> \"Channel\")\n"
        "lint.json:1: Parameter.RealPlayReq[1].StreamType: out of range for the reader, replaced "
        "(10000000000 -> 0)\n"
        "lint.json:1: Parameter.RealPlayReq[1].StreamType: ignored: a second member of this key "
        "(the first one is read) (4 -> not read)\n"
        "lint.json:1: Parameter.RealPlayReq[2].StreamType: ignored: not read in this form of the record "
        "(3 -> not read)\n"
        "lint.json:1: Parameter.RealPlayReq[2].ZeroParam[16..17]: 2 items beyond a limit of 16, not read "
        "(18 items -> 16 items)\n"
        "lint.json:1: Parameter.RealPlayReq[3].Channel: absent, read as zero (absent -> 0)\n";
    Expect(Velmora("lint lint.json"), 1, findings);
    const Outcome shown = Velmora("lint --show-secrets < lint.json");
    EXPECT_EQ(shown.status, 1);
    EXPECT_NE(shown.out.find("<stdin>:1: Header.pwd: text cut at the field width of 16 bytes "
                             "(\"a-password-too-long\" -> \"a-password-too-\")\n"),
              std::string::npos)
        << shown.out;
}

TEST(Lint, SaysWhatLeftTheBlockWithTheHeaderAloneOrWithoutAWriter) {
    Expect(Velmora("lint alone.json"), 1,
           "alone.json:1: Parameter.StopRealPlayReq: ignored: the block holds the header alone "
           "([{\"Channel\":1,\"StreamType\":0}] -> not read)\n"
           "alone.json:1: Parameter.Uuid: absent, without it the block holds the header alone "
           "(absent -> header alone)\n"
           "alone.json:2: Parameter.RealPlayReqs: ignored: unknown key ([{\"Channel\":1}] -> not read)\n"
           "alone.json:2: Parameter.RealPlayReq: absent, without it the block holds the header alone "
           "(absent -> header alone)\n"
           "alone.json:3: Parameter: absent, the block holds the header alone (absent -> header alone)\n"
           "alone.json:4: Parameter: the block read does not write back: StatusFailed (1): the writer of "
           "command 0x8008 response refused the parameter bytes\n");
}

// At the ends of each number range: uint8 and uint16 fields narrow what the
// integer view keeps and replace what lies beyond it; int32 and uint32
// fields keep their whole range and replace the first value past it.
TEST(Lint, NamesWhatReadingDidAtTheEndsOfEachNumberRange) {
    const std::string head = "{\"Header\":{\"Version\":65536,\"Type\":2,\"Cmd\":4096,\"SeqNo\":1},\"Parameter\":{";
    std::ofstream(Scratch("ends.json"))
        << head << "\"WorkModel\":2147483647,\"AlarmInNum\":2147483647,\"AlarmOutNum\":-2147483648,"
        << "\"DiskNum\":2147483648,\"DeviceType\":-2147483649,\"ChanNum\":2147483647,\"StartChan\":-2147483648,"
        << "\"DevSupport\":4294967295}}\n"
        << head << "\"WorkModel\":-2147483648,\"DevSupport\":0}}\n"
        << head << "\"WorkModel\":2147483648,\"DevSupport\":4294967296}}\n";
    const Outcome r = Velmora("lint '" + Scratch("ends.json") + "'");
    EXPECT_EQ(r.status, 1);
    // The keys the document leaves out are absent and read as zero; the rest:
    std::string findings;
    for (size_t at = 0, end; (end = r.out.find('\n', at)) != std::string::npos; at = end + 1) {
        const std::string line = r.out.substr(at, end + 1 - at);
        if (line.find("absent, read as zero") == std::string::npos) findings += line.substr(line.find(": ") + 2);
    }
    EXPECT_EQ(findings,
              "Parameter.AlarmInNum: narrowed to 8 bits (2147483647 -> 255)\n"
              "Parameter.AlarmOutNum: narrowed to 8 bits (-2147483648 -> 0)\n"
              "Parameter.DiskNum: out of range for the reader, replaced (2147483648 -> 0)\n"
              "Parameter.DeviceType: out of range for the reader, replaced (-2147483649 -> 0)\n"
              "Parameter.ChanNum: narrowed to 16 bits (2147483647 -> 65535)\n"
              "Parameter.StartChan: narrowed to 16 bits (-2147483648 -> 0)\n"
              "Parameter.WorkModel: out of range for the reader, replaced (2147483648 -> -2147483648)\n"
              "Parameter.DevSupport: out of range for the reader, replaced (4294967296 -> 2147483648)\n");
}

TEST(Lint, ExitsZeroWhenNothingIsFoundAndTwoOnARefusal) {
    Expect(Velmora("lint live.json pretty.json"), 0, "");
    // Equal values in another spelling are no finding: 1.0 is 1, keys in any
    // order, Base64 without its padding carries the same bytes.
    std::ofstream(Scratch("equal.json"))
        << "{\"Parameter\":{\"TranControlReq\":{\"BinaryData\":\"AAECAw\",\"DataSize\":4.0}},"
           "\"Header\":{\"Pwd\":\"\",\"Name\":\"\",\"SeqNo\":1e0,\"Cmd\":40984,\"Type\":0,\"Version\":65536}}\n";
    Expect(Velmora("lint '" + Scratch("equal.json") + "'"), 0, "");
    const Outcome r = Velmora("lint refused.json");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out.substr(0, r.out.find('\n') + 1),
              "refused.json:1: Parameter.ChanNum: ignored: unknown key (2 -> not read)\n");
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 5);
}

// --- list, push, badtokens -----------------------------------------------------------------

TEST(List, OneCommandItsCellsAndLayouts) {
    const std::string request = describe::ExampleDocument(0x1003, MessageRequest);
    const std::string response = describe::ExampleDocument(0x1003, MessageResponse);
    Expect(Velmora("list 0x1003"), 0,
           "0x1003\n"
           "  Serialize:   request: array of records; response: array of records; notification: unsupported\n"
           "  Deserialize: request: array of records; response: array of records; notification: unsupported\n"
           "\n"
           "0x1003 request (Serialize and Deserialize): array of records, member \"RealPlayReq\"\n"
           "  Each record (20 bytes):\n"
           "    Offset  Width  Type    Key\n"
           "    0       2      uint16  Channel\n"
           "    2       2      uint16  StreamType\n"
           "  Example: " +
               request +
               "\n"
               "\n"
               "0x1003 response (Serialize and Deserialize): array of records, member \"RealPlayRes\"\n"
               "  Each record (8 bytes):\n"
               "    Offset  Width  Type    Key\n"
               "    0       2      uint16  ResultCode\n"
               "    4       2      uint16  Channel\n"
               "    6       2      uint16  StreamType\n"
               "  Example: " +
               response + "\n");
    EXPECT_EQ(Velmora("list 1003").out, Velmora("list 0x1003").out);
    Expect(Velmora("list 0x4099"), 64, "",
           "velmora: list: 0x4099 is not a command code (velmora list shows them all)\n");
}

TEST(List, EveryCommandAsTextAndAsJson) {
    const Outcome text = Velmora("list");
    EXPECT_EQ(text.status, 0);
    EXPECT_EQ(text.out.substr(0, text.out.find('\n', text.out.find("0x1002")) + 1),
              "Cmd     Serialize                      Deserialize\n"
              "0x1000  notification                   notification\n"
              "0x1001  notification                   notification\n"
              "0x1002  request response               request response\n");
    EXPECT_NE(text.out.find("\n0x9000  -                              -\n"), std::string::npos);

    const Outcome json = Velmora("list --format json");
    ASSERT_EQ(json.status, 0);
    cJSON* root = cJSON_Parse(json.out.c_str());
    ASSERT_TRUE(root);
    const cJSON* commands = cJSON_GetObjectItem(root, "commands");
    EXPECT_EQ(size_t(cJSON_GetArraySize(commands)), Routes().size());
    // The 0x1003 request cell carries its layout and its example as JSON.
    const cJSON* command = nullptr;
    cJSON_ArrayForEach (command, commands) {
        if (cJSON_GetObjectItem(command, "code")->valueint == 0x1003) break;
    }
    ASSERT_TRUE(command);
    const cJSON* cell = cJSON_GetObjectItem(command, "cells")->child;
    EXPECT_STREQ(cJSON_GetObjectItem(cell, "member")->valuestring, "RealPlayReq");
    const cJSON* row = cJSON_GetObjectItem(cJSON_GetObjectItem(cell, "tables")->child, "rows")->child->next;
    EXPECT_EQ(cJSON_GetObjectItem(row, "offset")->valueint, 2);
    EXPECT_STREQ(cJSON_GetObjectItem(row, "key")->valuestring, "StreamType");
    char* example = cJSON_PrintUnformatted(cJSON_GetObjectItem(cell, "example"));
    EXPECT_EQ(example, describe::ExampleDocument(0x1003, MessageRequest));
    cJSON_free(example);
    cJSON_Delete(root);
}

TEST(Push, PayloadAndBadTokens) {
    Expect(Velmora("push --tokens 't1&&t2' --message 'alert=Motion&&badge=1&&ch=2'"), 0,
           "{\"tokens\":[\"t1\",\"t2\"],\"aps\":{\"alert\":\"Motion\",\"badge\":1,\"extras\":{\"ch\":2}}}\n");
    Expect(Velmora("push --tokens '' --message ''"), 0, "{\"tokens\":[\"\"],\"aps\":{\"extras\":{}}}\n");
    // A reply without string tokens gives an empty line.
    Expect(Velmora("badtokens replies.json"), 2, "t1&&t2&&t3\n\n",
           "velmora: replies.json:3: StatusBadDocument (8): not a JSON text with a \"badtokens\" member\n");
    Expect(Velmora("badtokens < replies.json"), 2, "t1&&t2&&t3\n\n",
           "velmora: <stdin>:3: StatusBadDocument (8): not a JSON text with a \"badtokens\" member\n");
}

// --- conventions -------------------------------------------------------------------------

TEST(Conventions, HelpVersionAndUsageErrors) {
    uint32_t version = 0, revision = 0;
    GetVersion(&version, &revision);
    ASSERT_EQ(version, 0x14080612u);
    ASSERT_EQ(revision, 0x00070303u);
    Expect(Velmora("--version"), 0, "velmora " VELMORA_PACKAGE_VERSION "\nlibrary 20.8.6.18, revision 0.7.3.3\n");
    for (const char* help : {"--help", "decode --help", "encode --help", "lint --help", "list --help", "push --help",
                             "badtokens --help"}) {
        const Outcome r = Velmora(help);
        EXPECT_EQ(r.status, 0) << help;
        EXPECT_NE(r.out.find("Usage: velmora"), std::string::npos) << help << r.out;
    }
    for (const char* wrong : {"", "frobnicate", "decode --format xml live.json", "push --tokens t",
                              "list --format yaml", "decode --no-such-flag"}) {
        const Outcome r = Velmora(wrong);
        EXPECT_EQ(r.status, 64) << wrong;
        EXPECT_TRUE(r.out.empty()) << wrong;
        EXPECT_FALSE(r.err.empty()) << wrong;
    }
}

// --- every cell's example ------------------------------------------------------------------

// Each example document Deserialize serves decodes, lints without a finding,
// and (where Serialize serves the pair too) encodes back to its own text:
// one run of each subcommand over all of them.
TEST(Examples, EveryCellDecodesLintsCleanAndEncodesBack) {
    std::vector<describe::Cell> cells;
    std::ofstream all(Scratch("examples.json"));
    for (const describe::Cell& c : describe::Cells()) {
        if (c.side != describe::Side::Read) continue;
        cells.push_back(c);
        all << describe::ExampleDocument(c.cmd, c.type) << '\n';
    }
    all.close();
    ASSERT_GT(cells.size(), 100u);
    const std::string file = "'" + Scratch("examples.json") + "'";
    Expect(Velmora("lint " + file), 0, "");
    const Outcome text = Velmora("decode " + file);
    EXPECT_EQ(text.status, 0);
    EXPECT_TRUE(text.err.empty());

    // The hex dumps, one file each, back through encode in one run.
    const Outcome hex = Velmora("decode --format hex " + file);
    ASSERT_EQ(hex.status, 0);
    std::string files, expected;
    size_t at = 0;
    for (size_t i = 0; i < cells.size(); ++i) {
        const size_t end = hex.out.find("\n\n", at);
        const std::string dump = hex.out.substr(at, end == std::string::npos ? std::string::npos : end + 1 - at);
        at = end + 2;
        if (!describe::Find(cells[i].cmd, cells[i].type, describe::Side::Write)) continue;
        const std::string name = Scratch("example" + std::to_string(i) + ".hex");
        std::ofstream(name) << dump;
        files += " '" + name + "'";
        expected += describe::ExampleDocument(cells[i].cmd, cells[i].type) + "\n";
    }
    Expect(Velmora("encode --hex" + files), 0, expected);
}

}  // namespace
