// The velmora program, run as a user runs it: each subcommand on the small
// fixture files of this directory, with its exact output, diagnostics and
// exit status; and every cell's example document decoded, linted and
// encoded again.
#include <cjson/cJSON.h>
#include <gtest/gtest.h>
#ifdef _WIN32
#include <process.h>
#else
#include <unistd.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>

#include "describe.h"
#include "exits.h"

// Runs a command line through the POSIX shell; its exit status, or -1
// (cli/shell.cpp). STATUS is a scratch file the shell may report it in.
int Shell(const std::string& command, const std::string& status);

namespace {

using namespace velmora;

// What one shell run left behind. The status starts at -1, the value Shell gives when it has no
// exit status, so a run that never happened cannot pass for a success.
struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

// Reads a whole file in binary mode, so bytes and line endings arrive unchanged. A file that
// cannot be opened gives an empty string and no error; an output the shell never created therefore
// looks the same as an empty one.
std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Line `n` of a fixture, with its newline.
std::string Line(const std::string& fixture, int n) {
    // Lines count from 1. Each getline overwrites the one before it, so the nth stays; getline
    // drops the newline, which is why the return puts it back.
    std::istringstream in(Slurp(std::string(VELMORA_FIXTURES) + "/" + fixture));
    std::string line;
    for (int i = 0; i < n; ++i) std::getline(in, line);
    return line + "\n";
}

// A file of this test process in the scratch directory (tests run in parallel).
std::string Scratch(const std::string& name) {
#ifdef _WIN32
    // The process id keeps parallel test processes apart, but not two uses of one name within a
    // process: they share the path, and the later std::ofstream truncates the earlier file.
    // "texts.json" is used that way by two tests, each writing it anew before reading it.
    const int pid = _getpid();
#else
    const int pid = getpid();
#endif
    return std::string(VELMORA_SCRATCH) + "/" + std::to_string(pid) + "-" + name;
}

// Runs a shell command line in the fixture directory ("$V" is the program),
// with its standard output and error caught.
Outcome Sh(const std::string& line) {
    // The counter gives each run of this process its own output files. It is raised before the
    // status file is named, so the first run uses out0, err0 and status1; the numbers need only be
    // distinct, not equal.
    static int n = 0;
    const std::string out = Scratch("out" + std::to_string(n)), err = Scratch("err" + std::to_string(n));
    ++n;
    // The braces group the line so that both redirections cover all its commands and V stays
    // visible to them. "; }" is appended, so a line must not end in a semicolon itself. The
    // redirections take effect after the cd: a relative scratch path would be resolved against the
    // fixture directory here, but against the test's own directory by Slurp. The paths stand in
    // single quotes, so they must not hold one.
    const std::string command =
        "cd '" VELMORA_FIXTURES "' && V='" VELMORA_PROGRAM "' && { " + line + "; } >'" + out + "' 2>'" + err + "'";
    Outcome r;
    // Shell has to return before the two files are read, since the commands write them until they
    // end. If the cd fails, the group never runs, the files do not exist, and both texts come back
    // empty.
    r.status = Shell(command, Scratch("status" + std::to_string(n)));
    r.out = Slurp(out);
    r.err = Slurp(err);
    return r;
}

// Runs `velmora ARGS` in the fixture directory through the shell, so ARGS
// may hold redirections and pipes.
// `env` is set for the program alone ("NAME=value").
Outcome Velmora(const std::string& args, const std::string& env = "") {
    // The assignment stands directly before the program, so in a pipeline it reaches the first
    // command and not a second "$V" further on. The quotes around $V keep a program path with
    // spaces in one word.
    return Sh(env + (env.empty() ? "" : " ") + "\"$V\" " + args);
}

// Whether the program's table of exit statuses gives `status` to `sub`.
bool Lists(const std::string& sub, int status) {
    // Entries with an empty meaning are skipped, because the table may hold a status without
    // giving it to the command; the help test reads the table by the same rule.
    for (const cli::CommandExits& c : cli::kCommandExits) {
        if (c.command != sub) continue;
        for (const cli::ExitMeaning& e : c.exits) {
            if (!e.meaning.empty() && e.status == status) return true;
        }
    }
    return false;
}

// Compares the three results in full, not by fragments. Leaving out err demands an empty standard
// error, so an unexpected hint or warning fails a test that looks at the output alone. EXPECT
// rather than ASSERT lets a wrong status still show the two texts that explain it.
void Expect(const Outcome& r, int status, const std::string& out, const std::string& err = "") {
    EXPECT_EQ(r.status, status);
    EXPECT_EQ(r.out, out);
    EXPECT_EQ(r.err, err);
}

// --- decode --------------------------------------------------------------------------

// The decoded live.json, each header line after the place of its document.
std::string LiveDecoded(const std::string& file) {
    // Offsets count from the start of the block. The parameters begin after the 96-byte header,
    // and a request record takes 20 bytes, so the second one stands at 96 + 20 = 116.
    return file +
           ":1: 0x1003 RealPlayReq request SeqNo=42 Name=\"operator\" Pwd=***\n"
           "  96 RealPlayReq[0]: Channel=1 StreamType=0\n"
           "  116 RealPlayReq[1]: Channel=2 StreamType=1\n"
           "\n" +
           file +
           ":2: 0x1003 RealPlayRes response SeqNo=42 Name=\"operator\" Pwd=***\n"
           "  96 RealPlayRes[0]: ResultCode=0 Channel=1 StreamType=0\n";
}
// Other tests take this text apart at its blank line to get one document alone, so exactly one
// blank line may stand in it, and the file name must keep its length where they cut by a number.
const std::string kLiveDecoded = LiveDecoded("live.json");

TEST(Decode, PrintsEachDocumentOfAFileWithItsFieldsAndMasksThePassword) {
    // The same two documents are read in three ways, and the expected texts differ in the name
    // before each line number alone. The exact comparison also proves that masking is the default;
    // --show-secrets has to be asked for.
    Expect(Velmora("decode live.json"), 0, kLiveDecoded);
    // Standard input, as "-" and as no file at all.
    Expect(Velmora("decode - < live.json"), 0, LiveDecoded("<stdin>"));
    Expect(Velmora("decode < live.json"), 0, LiveDecoded("<stdin>"));
    // Here the header line is searched for instead of compared whole, as the rest of the output is
    // already pinned by the runs above.
    const Outcome shown = Velmora("decode --show-secrets live.json");
    EXPECT_EQ(shown.status, 0);
    EXPECT_NE(shown.out.find("Name=\"operator\" Pwd=\"secret\"\n"), std::string::npos) << shown.out;
}

TEST(Decode, ReadsAPrettyPrintedDocumentOverManyLines) {
    // Braces and quotes inside strings do not end the document early; texts
    // are quoted with escapes, Base64 data shows its bytes.
    const std::string decoded =
        ":1: 0xA019 TranControlReq request SeqNo=3 Name=\"tab\\there \\\"quoted\\\" {brace}\" Pwd=***\n"
        "  96 TranControlReq: Opt=1 UrlSize=5 UrlData=\"a/b/c\" DataSize=3 BinaryData=000102\n";
    // The place is the line on which the document starts, so a document spread over many lines
    // still reports 1. The three bytes of BinaryData appear as six hex digits.
    Expect(Velmora("decode pretty.json"), 0, "pretty.json" + decoded);
    Expect(Velmora("decode < pretty.json"), 0, "<stdin>" + decoded);
    // Several pretty documents and one-line ones in one stream.
    const Outcome mixed = Velmora("decode pretty.json - pretty.json < live.json");
    // The "-" puts standard input between two files, and the output must follow that order. A
    // blank line separates documents across inputs too, which is why a newline is added between
    // the expected parts.
    Expect(mixed, 0, "pretty.json" + decoded + "\n" + LiveDecoded("<stdin>") + "\npretty.json" + decoded);
}

TEST(Decode, ReportsEachRefusedDocumentAndGoesOnWithTheNext) {
    const Outcome r = Velmora("decode refused.json");
    EXPECT_EQ(r.status, 2);
    // An empty Pwd is shown as empty, so that a missing password can be
    // seen; a run of equal entries is shown as one with its count.
    EXPECT_EQ(r.out,
              "refused.json:1: 0x1001 notification SeqNo=1 Name=\"\" Pwd=\"\"\n"
              "  96 Parameter: ChanStatus=[0 \xC3\x97"
              "256]\n"
              "\n"
              "refused.json:7: 0x8000 response SeqNo=5 Name=\"\" Pwd=\"\"\n"
              "  96 Parameter: ResultCode=0 Uuid=\"\" DevName=\"nvr\" SerialNo=\"\" ChanNum=16 StartChan=0 "
              "AlarmInNum=0 AlarmOutNum=0 DevSupport=0 DeviceType=0 DiskNum=0 AudioChanNum=0 ZeroChanNum=0 "
              "ZeroStartChan=0 SubStreamRec=0 LinkModel=0 Ability=0 NatType=0\n");
    EXPECT_EQ(r.err,
              "velmora: decode: refused.json:2: StatusBadDocument (8): not a JSON text (the parser stops at line 2, "
              "column 1)\n"
              "velmora: decode: refused.json:3: StatusUnsupported (3): Deserialize does not serve command 0x1006 "
              "request\n"
              "velmora: decode: refused.json:4: StatusBadVersion (2): Version 131072 is not the protocol version "
              "65536\n"
              "velmora: decode: refused.json:5: StatusBadDocument (8): no \"Header\" member\n"
              "velmora: decode: refused.json:6: StatusBadDocument (8): not a JSON text (the document ends "
              "unfinished)\n");
    // An input that cannot be opened does not stop the run: the next file is decoded in full, and
    // the failure shows in the exit status and on standard error.
    Expect(Velmora("decode missing.json live.json"), 2, kLiveDecoded,
           "velmora: decode: missing.json: No such file or directory\n");
}

TEST(Decode, DocumentsRunTogetherTextAfterADocumentAndEmptyInputsAreReported) {
    // together.json: two documents on line 1 (both header lines carry their
    // column), then one with ",junk" after it.
    const std::string first = kLiveDecoded.substr(0, kLiveDecoded.find("\n\n") + 1);
    const std::string second = kLiveDecoded.substr(kLiveDecoded.find("\n\n") + 2);
    Expect(Velmora("decode together.json"), 2,
           "together.json:1:1" + first.substr(11) + "\ntogether.json:1:181" + second.substr(11) + "\ntogether.json:2" +
               first.substr(11),
           "velmora: decode: together.json:1:181: a document starts on the line on which the one of line 1 ends; "
           "read as the next document\n"
           "velmora: decode: together.json:2:182: text after the document, not read: \",junk\"\n");
    // stats reads past them too (said, not failed): its input was read whole.
    const Outcome stats = Velmora("stats together.json");
    EXPECT_EQ(stats.status, 0);
    EXPECT_EQ(stats.out.substr(0, stats.out.find('\n')), "documents: 3 (3 decoded, 0 refused)");
    EXPECT_NE(stats.err.find("text after the document, not read"), std::string::npos);
    // Three on one line: said once for the line, each still placed by its column.
    const std::string doc =
        "{\"Header\":{\"Version\":65536,\"Type\":0,\"Cmd\":4099,\"SeqNo\":1,\"Name\":\"\","
        "\"Pwd\":\"\"},\"Parameter\":{\"RealPlayReq\":[{\"Channel\":1,\"StreamType\":0}]}}";
    const std::string three = Scratch("three.json");
    std::ofstream(three) << doc << doc << doc << "\n";
    const Outcome run = Velmora("decode '" + three + "'");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err,
              "velmora: decode: " + three + ":1:" + std::to_string(doc.size() + 1) +
                  ": a document starts on the line on which the one of line 1 ends; read as the next document\n");
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NE(run.out.find(three + ":1:" + std::to_string(i * doc.size() + 1) + ": 0x1003"), std::string::npos)
            << i;
    }
    for (const char* sub : {"decode", "lint", "stats", "badtokens"}) {
        const Outcome r = Velmora(std::string(sub) + " empty.json blank.json < empty.json -");
        EXPECT_EQ(r.status, 2) << sub;
        EXPECT_EQ(r.err, std::string("velmora: ") + sub + ": no document in empty.json\nvelmora: " + sub +
                             ": no document in blank.json\nvelmora: " + sub + ": no document in <stdin>\n")
            << sub;
    }
}

TEST(Decode, HintsAtLintWhenTheBlockHoldsTheHeaderAlone) {
    const Outcome r = Velmora("decode --cmd 0x1003 alone.json");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out,
              "alone.json:2: 0x1003 RealPlayReq request SeqNo=2 Name=\"\" Pwd=\"\"\n\n"
              "alone.json:3: 0x1003 RealPlayReq request SeqNo=3 Name=\"\" Pwd=\"\"\n");
    EXPECT_EQ(r.err,
              "velmora: decode: alone.json:2: the block holds the header alone; velmora lint says what the document "
              "lacks\n"
              "velmora: decode: alone.json:3: the block holds the header alone; velmora lint says what the document "
              "lacks\n");
}

// One hint line a document whenever the engine read it leniently, from the
// reason of the one conversion; a clean document gets none, and a header
// value of the wrong kind is named as the cause of the refusal it leads to.
TEST(Decode, HintsAtLintOnceWhenReadingWasLenient) {
    // The two pieces leave gaps for what varies: h stops before the value of Cmd, so a row can
    // give it as a number or as a string, and p starts after the name, whose length one row
    // changes. Each row ends in a newline because the expected messages count lines.
    const std::string h = "{\"Header\":{\"Version\":65536,\"Type\":0,\"Cmd\":";
    const std::string p = ",\"Pwd\":\"\"},\"Parameter\":{\"RealPlayReq\":";
    // Rows 1 to 5 each hold a different leniency: an object for an array, a string for a number,
    // numbers that do not fit, a name of 40 bytes for a 32-byte field, and a number among the
    // records. Row 6 is clean and row 7 cannot be served.
    std::ofstream(Scratch("lenient.json"))
        << h << "4099,\"SeqNo\":1,\"Name\":\"\"" << p << "{\"Channel\":1}}}\n"
        << h << "4099,\"SeqNo\":2,\"Name\":\"\"" << p << "[{\"Channel\":\"1\",\"StreamType\":0}]}}\n"
        << h << "4099,\"SeqNo\":3,\"Name\":\"\"" << p << "[{\"Channel\":70000,\"StreamType\":0.5}]}}\n"
        << h << "4099,\"SeqNo\":4,\"Name\":\"" << std::string(40, 'n') << "\"" << p
        << "[{\"Channel\":1,\"StreamType\":0}]}}\n"
        << h << "4099,\"SeqNo\":5,\"Name\":\"\"" << p << "[{\"Channel\":1,\"StreamType\":0},1]}}\n"
        << h << "4099,\"SeqNo\":6,\"Name\":\"\"" << p << "[{\"Channel\":1,\"StreamType\":0}]}}\n"
        << h << "\"4099\",\"SeqNo\":7,\"Name\":\"\"" << p << "[]}}\n";
    // Status 2 comes from row 7 alone: its Cmd is a string, read as 0, and no command 0 exists.
    // The hints for the other rows leave the status as it is.
    const Outcome r = Velmora("decode '" + Scratch("lenient.json") + "'");
    EXPECT_EQ(r.status, 2);
    const std::string at = "velmora: decode: " + Scratch("lenient.json") + ":";
    const std::string lint = "; velmora lint names every change\n";
    EXPECT_EQ(r.err, at + "1: read leniently: RealPlayReq is an object where the reader takes an array" + lint + at +
                         "2: read leniently: Channel is a string where the reader takes a number" + lint + at +
                         "3: read leniently: Channel: a number changed to fit its field (and 1 more)" + lint + at +
                         "4: read leniently: Header.Name: cut at its field's width or length" + lint + at +
                         "5: read leniently: RealPlayReq is a number where the reader takes an object" + lint + at +
                         "7: StatusUnsupported (3): Header.Cmd is a string where a number is needed (read as 0): "
                         "there is no command 0x0000\n");
    // Nothing on standard error would also be the result if row 6 had been dropped, so its decoded
    // line is looked for here.
    EXPECT_NE(r.out.find(":6: 0x1003 RealPlayReq request SeqNo=6"), std::string::npos) << r.out;
}

TEST(Decode, FiltersByCommandTypeAndSeqNo) {
    const std::string notification = "capture.json:4: 0x1001 notification SeqNo=3 Name=\"\" Pwd=\"\"\n";
    const std::string refusal =
        "velmora: decode: capture.json:5: StatusUnsupported (3): Deserialize does not serve command 0x1006 request\n";
    // The refused document of line 5 (0x1006) cannot pass these filters: it is left out.
    const Outcome responses = Velmora("decode --cmd 4099 --type response,2 capture.json");
    Expect(responses, 0,
           "capture.json:3: 0x1003 RealPlayRes response SeqNo=1 Name=\"op\" Pwd=\"\"\n"
           "  96 RealPlayRes[0]: ResultCode=0 Channel=1 StreamType=0\n"
           "\n"
           "capture.json:6: 0x1003 RealPlayRes response SeqNo=9 Name=\"op\" Pwd=\"\"\n"
           "  96 RealPlayRes[0]: ResultCode=1 Channel=2 StreamType=0\n");
    const Outcome one = Velmora("decode --seq 3 --cmd 0x1001 --cmd 1003 capture.json");
    EXPECT_EQ(one.out.substr(0, notification.size()), notification);
    EXPECT_EQ(std::count(one.out.begin(), one.out.end(), '\n'), 2);
    Expect(Velmora("lint --type response --seq 9 capture.json"), 0, "");
    // One it could pass is reported, with its findings in lint.
    Expect(Velmora("decode --cmd 0x1006 capture.json"), 2, "", refusal);
    Expect(Velmora("lint --type request --seq 4 capture.json"), 2,
           "capture.json:5: Header.Name: absent, read as zero (absent -> \"\")\n"
           "capture.json:5: Header.Pwd: absent, read as zero (absent -> \"\")\n",
           refusal.substr(0, 9) + "lint" + refusal.substr(15));
    // A header member that gives no number, or no header at all, cannot be
    // filtered by: the refusal is shown and says why.
    std::ofstream(Scratch("unfiltered.json"))
        << "{\"Header\":{\"Version\":65536,\"Type\":0,\"Cmd\":\"4102\",\"SeqNo\":4}}\n"
        << "not a document\n";
    const std::string file = Scratch("unfiltered.json");
    const std::string second = "velmora: decode: " + file +
                               ":2: StatusBadDocument (8): not a JSON text (the parser stops at line 2, column 1) "
                               "(shown although a filter is given: there is no header to filter by)\n";
    Expect(Velmora("decode --cmd 0x1006 --seq 5 '" + file + "'"), 2, "", second);
    Expect(Velmora("decode --cmd 0x1006 --seq 4 '" + file + "'"), 2, "",
           "velmora: decode: " + file +
               ":1: StatusUnsupported (3): Header.Cmd is a string where a number is needed (read as 0): there is no "
               "command 0x0000 (shown although --cmd is given: its Cmd gives no number)\n" +
               second);
    Expect(Velmora("decode --cmd 0x4099 capture.json"), 64, "",
           "velmora: decode: --cmd 0x4099 is not a command code or member name (velmora list shows them all)\n");
    // A member name, in any letter case, names its command.
    const Outcome named = Velmora("decode --cmd realplayres capture.json");
    EXPECT_NE(named.out, "");
    EXPECT_EQ(named.out, Velmora("decode --cmd 0x1003 capture.json").out);
    Expect(Velmora("lint --type reply capture.json"), 64, "",
           "velmora: lint: --type reply is not request, response, notification, 0, 1 or 2\n");
}

TEST(Decode, JsonGivesEveryFieldWithItsOffsetWidthKindAndValue) {
    // The size is 96 + 8 = 104 bytes. Fields are listed with their place in the whole block:
    // ResultCode takes 96 and 97, and Channel starts at 100, because bytes 98 and 99 are reserved
    // and get no entry of their own.
    Expect(Velmora("decode --format json --cmd 4099 --type 1 live.json"), 0,
           "{\"file\":\"live.json\",\"line\":2,\"cmd\":\"0x1003\",\"type\":\"response\",\"member\":\"RealPlayRes\","
           "\"size\":104,\"header\":{\"Version\":65536,\"Type\":1,\"Cmd\":4099,\"SeqNo\":42,\"Name\":\"operator\","
           "\"Pwd\":\"***\"},\"records\":[{\"name\":\"RealPlayRes[0]\",\"offset\":96,\"fields\":["
           "{\"key\":\"ResultCode\",\"offset\":96,\"width\":2,\"kind\":\"uint16\",\"value\":0},"
           "{\"key\":\"Channel\",\"offset\":100,\"width\":2,\"kind\":\"uint16\",\"value\":1},"
           "{\"key\":\"StreamType\",\"offset\":102,\"width\":2,\"kind\":\"uint16\",\"value\":0}]}]}\n");
    // Data parts: a text and Base64 bytes (in hex); a text that is no UTF-8
    // stays valid JSON, with its bytes beside it.
    std::ofstream(Scratch("latin1.json"))
        << "{\"Header\":{\"Version\":65536,\"Type\":0,\"Cmd\":40985,\"SeqNo\":3,\"Name\":\"caf\xE9\",\"Pwd\":\"\"},"
           "\"Parameter\":{\"TranControlReq\":{\"Opt\":1,\"UrlSize\":5,\"UrlData\":\"a/b/c\",\"DataSize\":3,"
           "\"BinaryData\":\"AAEC\"}}}\n";
    // The byte E9 would need two more bytes to form a UTF-8 character, so it appears as U+FFFD;
    // the hex member beside it keeps all four bytes of the name, 63 61 66 e9.
    const Outcome r = Velmora("decode --format json '" + Scratch("latin1.json") + "'");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("\"Name\":\"caf\\ufffd\",\"hex\":\"636166e9\",\"Pwd\":\"\""), std::string::npos) << r.out;
    // Offsets behind a variable part follow from its length: UrlData starts at 96 + 8 = 104 and
    // takes 5 bytes, DataSize follows at 109 with 4, and BinaryData at 113 with 3. A change in
    // UrlSize moves the two that follow.
    EXPECT_NE(r.out.find("{\"key\":\"UrlData\",\"offset\":104,\"width\":5,\"kind\":\"text\",\"value\":\"a/b/c\"},"
                         "{\"key\":\"DataSize\",\"offset\":109,\"width\":4,\"kind\":\"uint32\",\"value\":3},"
                         "{\"key\":\"BinaryData\",\"offset\":113,\"width\":3,\"kind\":\"bytes\",\"value\":\"000102\"}"),
              std::string::npos)
        << r.out;
    // cJSON_Parse returns null for a text that is not JSON, and cJSON_Delete accepts null, so
    // EXPECT is enough here: nothing in between uses the pointer.
    cJSON* doc = cJSON_Parse(r.out.c_str());
    EXPECT_TRUE(doc);
    cJSON_Delete(doc);
}

TEST(Decode, AnnotatedHexNamesEveryFieldAndMasksThePassword) {
    const std::string dump =
        "live.json:2: 0x1003 response, 104 bytes\n"
        "     0  00 00 01 00                                      ....              Header.Version\n"
        "     4  01 00 00 00                                      ....              Header.Type\n"
        "     8  03 10 00 00                                      ....              Header.Cmd\n"
        "    12  2a 00 00 00                                      *...              Header.SeqNo\n"
        "    16  6f 70 65 72 61 74 6f 72 00 00 00 00 00 00 00 00  operator........  Header.Name\n"
        "    32  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00  ................\n"
        "    48  ** ** ** ** ** ** ** ** ** ** ** ** ** ** ** **  ****************  Header.Pwd\n"
        "    64  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00  ................  (reserved)\n"
        "    80  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00  ................\n"
        "    96  00 00                                            ..                "
        "Parameter.RealPlayRes[0].ResultCode\n"
        "    98  00 00                                            ..                (reserved)\n"
        "   100  01 00                                            ..                Parameter.RealPlayRes[0].Channel\n"
        "   102  00 00                                            ..                "
        "Parameter.RealPlayRes[0].StreamType\n";
    Expect(Velmora("decode --format hex --type response live.json"), 0, dump);
    const Outcome shown = Velmora("decode --format hex --show-secrets --type response live.json");
    EXPECT_NE(shown.out.find("    48  73 65 63 72 65 74 00 00 00 00 00 00 00 00 00 00  secret..........  Header.Pwd\n"),
              std::string::npos)
        << shown.out;
    // The plain form: a comment with the place, then 16 bytes a line, the
    // Pwd as it is (a form made to be read back).
    const Outcome plain = Velmora("decode --format hex-plain live.json");
    EXPECT_EQ(plain.out.substr(0, 62), "# live.json:1\n00 00 01 00 00 00 00 00 03 10 00 00 2a 00 00 00\n");
    EXPECT_NE(plain.out.find("\n73 65 63 72 65 74 00 00 00 00 00 00 00 00 00 00\n"), std::string::npos);
}

TEST(Decode, RawWritesOneBlockAsItIsAndSeveralFramedByTheirLengths) {
    // One block: the 136 bytes themselves.
    Expect(Velmora("decode --format raw --type request live.json | od -An -v -tx1 | wc -w"), 0, "136\n");
    // Two: each after its length, 4 bytes little-endian (136 and 104).
    const Outcome raw = Velmora("decode --format raw live.json | od -An -v -tx1");
    // od breaks its output into rows; reading it word by word and joining the words removes spaces
    // and newlines, so that byte n stands at character 2 * n.
    const std::string flat = [&] {
        std::string f;
        std::istringstream in(raw.out);
        for (std::string w; in >> w;) f += w;
        return f;
    }();
    EXPECT_EQ(flat.size(), 2u * (4 + 136 + 4 + 104));
    // 136 is 0x88, so the first length reads 88 00 00 00, and the block behind it opens with the
    // version 65536 as 00 00 01 00. The second frame starts at byte 4 + 136 = 140, character 280,
    // with 104 = 0x68.
    EXPECT_EQ(flat.substr(0, 16), "8800000000000100");
    EXPECT_EQ(flat.substr(2 * 140, 16), "6800000000000100");
}

// A document with the header given and the parameter of a 0x1003 request.
std::string Request(const std::string& header) {
    // The caller passes the header's members without the braces around them. The newline at the
    // end makes each request one line of a file, which the tests that check line numbers rely on.
    return "{\"Header\":{" + header + "},\"Parameter\":{\"RealPlayReq\":[{\"Channel\":1,\"StreamType\":0}]}}\n";
}

TEST(Decode, JsonNamesTheKindOfEveryArrayWithItsCount) {
    // Over every cell's example: each kind with a count is the C type of
    // one entry, and the field's width is the count of such entries.
    std::ofstream all(Scratch("kinds.json"));
    // Only cells of the Read side are taken, because decode goes through Deserialize and would
    // refuse a pair it does not serve. Each example stands on a line of its own.
    for (const describe::Cell& c : describe::Cells()) {
        if (c.side == describe::Side::Read) all << describe::ExampleDocument(c.cmd, c.type) << '\n';
    }
    all.close();
    const Outcome r = Velmora("decode --format json '" + Scratch("kinds.json") + "'");
    // ASSERT stops here on a refusal: the loop below reads one JSON text a line and would go on to
    // judge an incomplete set.
    ASSERT_EQ(r.status, 0) << r.err;
    std::set<std::string> kinds;
    std::istringstream lines(r.out);
    for (std::string line; std::getline(lines, line);) {
        cJSON* doc = cJSON_Parse(line.c_str());
        ASSERT_TRUE(doc) << line;
        const cJSON* record = nullptr;
        cJSON_ArrayForEach(record, cJSON_GetObjectItem(doc, "records")) {
            const cJSON* field = nullptr;
            cJSON_ArrayForEach(field, cJSON_GetObjectItem(record, "fields")) {
                const std::string kind = cJSON_GetObjectItem(field, "kind")->valuestring;
                // A kind with a count reads like "uint8[16]": the part before the bracket is the
                // type of an entry, and atoi takes the digits behind it and stops at the closing
                // bracket. Kinds without a bracket are single values and are passed over.
                const size_t open = kind.find('[');
                if (open == std::string::npos) continue;
                const std::string entry = kind.substr(0, open);
                kinds.insert(entry);
                const int count = std::atoi(kind.c_str() + open + 1);
                // Entries of char and uint8 take one byte, the others are taken as four. The set
                // compared at the end keeps this true: an array of a 2-byte type would show up
                // there as a kind that is not expected.
                const int size = entry == "char" || entry == "uint8" ? 1 : 4;
                EXPECT_EQ(cJSON_GetObjectItem(field, "width")->valueint, count * size) << kind;
            }
        }
        cJSON_Delete(doc);
    }
    EXPECT_EQ(kinds, (std::set<std::string>{"char", "int32", "uint32", "uint8"}));
}

// One object per document: a refused one with its status, reason and place.
TEST(Decode, JsonGivesOneObjectPerDocumentRefusedOrNot) {
    const Outcome r = Velmora("decode --format json refused.json");
    EXPECT_EQ(r.status, 2);
    std::istringstream in(r.out);
    std::vector<std::string> statuses;
    for (std::string line; std::getline(in, line);) {
        cJSON* o = cJSON_Parse(line.c_str());
        ASSERT_NE(o, nullptr) << line;
        const cJSON* status = cJSON_GetObjectItem(o, "status");
        statuses.push_back(cJSON_IsString(status) ? status->valuestring : "ok");
        EXPECT_EQ(cJSON_GetObjectItem(o, "line")->valuedouble, double(statuses.size()));
        cJSON_Delete(o);
    }
    EXPECT_EQ(statuses, (std::vector<std::string>{"ok", "StatusBadDocument", "StatusUnsupported", "StatusBadVersion",
                                                  "StatusBadDocument", "StatusBadDocument", "ok"}));
    EXPECT_NE(r.out.find("{\"file\":\"refused.json\",\"line\":4,\"status\":\"StatusBadVersion\",\"code\":2,"
                         "\"reason\":\"Version 131072 is not the protocol version 65536\"}\n"),
              std::string::npos);
    EXPECT_NE(r.out.find("\"stop\":{\"line\":2,\"column\":1}"), std::string::npos);
}

TEST(Decode, JsonKeepsTextsValidAndNamesTheFileOfEachDocument) {
    // UTF-8 stays as it is, control characters are escaped, a byte that is
    // no UTF-8 becomes U+FFFD with the bytes beside it.
    std::ofstream(Scratch("texts.json")) << Request(
        "\"Version\":65536,\"Type\":0,\"Cmd\":4099,\"SeqNo\":1,\"Name\":\"caf\xC3\xA9 "
        "\xE2\x98\x83\\u0001\",\"Pwd\":\"\"");
    // The name mixes a two-byte character, a three-byte one and an escaped control character. The
    // first two must come out byte for byte, and the control character as an escape again, since a
    // raw one is not allowed inside a JSON string.
    const Outcome r = Velmora("decode --format json '" + Scratch("texts.json") + "'");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("\"Name\":\"caf\xC3\xA9 \xE2\x98\x83\\u0001\",\"Pwd\""), std::string::npos) << r.out;
    // Several inputs: one valid document a line, each naming its file.
    const Outcome several = Velmora("decode --format json live.json pretty.json - < live.json");
    EXPECT_EQ(several.status, 0);
    std::vector<std::string> files;
    std::istringstream lines(several.out);
    for (std::string line; std::getline(lines, line);) {
        cJSON* doc = cJSON_Parse(line.c_str());
        // Unlike a plain validity check this needs ASSERT, as the next statement looks inside the
        // document. The name is copied into the vector before cJSON_Delete frees the tree that
        // owns it.
        ASSERT_TRUE(doc) << line;
        files.push_back(cJSON_GetObjectItem(doc, "file")->valuestring);
        cJSON_Delete(doc);
    }
    EXPECT_EQ(files, (std::vector<std::string>{"live.json", "live.json", "pretty.json", "<stdin>", "<stdin>"}));
}

TEST(Decode, MasksAOneCharacterPasswordInEveryFormat) {
    std::ofstream(Scratch("pwd.json")) << Request(
        "\"Version\":65536,\"Type\":0,\"Cmd\":4099,\"SeqNo\":1,\"Name\":\"n\",\"Pwd\":\"x\"");
    const std::string file = " '" + Scratch("pwd.json") + "'";
    EXPECT_NE(Velmora("decode" + file).out.find(" Name=\"n\" Pwd=***\n"), std::string::npos);
    const Outcome json = Velmora("decode --format json" + file);
    EXPECT_NE(json.out.find("\"Name\":\"n\",\"Pwd\":\"***\""), std::string::npos) << json.out;
    const Outcome hex = Velmora("decode --format hex" + file);
    EXPECT_NE(hex.out.find("    48  ** ** ** ** ** ** ** ** ** ** ** ** ** ** ** **  ****************  Header.Pwd\n"),
              std::string::npos)
        << hex.out;
    // The forms made to be read back carry it as it is.
    const Outcome plain = Velmora("decode --format hex-plain" + file);
    EXPECT_NE(plain.out.find("\n78 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00\n"), std::string::npos) << plain.out;
    EXPECT_EQ(plain.out.find('*'), std::string::npos) << plain.out;
    EXPECT_EQ(Velmora("decode --format raw" + file + " | od -An -v -tx1 -j48 -N1").out, " 78\n");
    EXPECT_NE(Velmora("decode --show-secrets" + file).out.find(" Pwd=\"x\"\n"), std::string::npos);
}

TEST(Decode, SeqFilterTakesEverySeqNoAndNoMore) {
    std::ofstream(Scratch("top.json")) << Request(
        "\"Version\":65536,\"Type\":0,\"Cmd\":4099,\"SeqNo\":4294967295,\"Name\":\"\",\"Pwd\":\"\"");
    const std::string file = " '" + Scratch("top.json") + "'";
    // 4294967295 is 2^32 - 1, the largest SeqNo. The neighbour below it must not match, which it
    // could if the number were rounded or cut on the way, and one above it is a usage error
    // instead of wrapping round to 0.
    const Outcome top = Velmora("decode --seq 4294967295" + file);
    EXPECT_EQ(top.status, 0);
    EXPECT_NE(top.out.find(" SeqNo=4294967295 "), std::string::npos) << top.out;
    Expect(Velmora("decode --seq 4294967294" + file), 0, "");
    Expect(Velmora("decode --seq 4294967296" + file), 64, "",
           "velmora: decode: --seq 4294967296 is not a SeqNo (0 to 4294967295)\n");
}

// --- the reader on live input and at its limits ------------------------------------------

// The output of a document comes out while the pipe it came through is still
// open: the writer keeps it open until the output is there (or 30 s pass).
TEST(Reader, ShowsEachDocumentOfALivePipeBeforeThePipeCloses) {
    std::ofstream(Scratch("two.hex")) << Slurp(std::string(VELMORA_FIXTURES) + "/req.hex") << "\n"
                                      << Slurp(std::string(VELMORA_FIXTURES) + "/req.hex");
    const std::string hex = "'" + Scratch("two.hex") + "'";
    const struct {
        const char* sub;
        std::string input;
        const char* shows;
        int status;
        int lines = 1;  // what the writer sends first
    } cases[] = {
        {"decode", "live.json", "RealPlayReq[1]", 0}, {"decode --format json", "live.json", "\"records\"", 0},
        {"lint", "lint.json", "Header.SeqNo", 1},     {"badtokens", "replies.json", "t1&&t2", 1},
        {"encode --hex", hex, "RealPlayReq", 0, 6},  // a paragraph and the blank line that ends it
    };
    for (const auto& c : cases) {
        // The writer may look before the shell has made the output file (-s).
        const std::string out = "'" + Scratch("live.out") + "'";
        const Outcome r = Sh("{ head -n " + std::to_string(c.lines) + " " + c.input + "; n=0; until grep -qsF '" +
                             c.shows + "' " + out +
                             " || [ $n -ge 300 ]; do sleep 0.1; n=$((n+1)); done; [ $n -lt 300 ] && echo arrived >&2;"
                             " } | \"$V\" " +
                             c.sub + " > " + out + " 2>/dev/null; echo \"status $?\" >&2");
        EXPECT_EQ(r.err, "arrived\nstatus " + std::to_string(c.status) + "\n") << c.sub;
    }
}

// VELMORA_LINE_LIMIT lowers the longest line the reader holds, so that a
// line too long to hold needs no gigabytes.
TEST(Reader, SkipsWhatIsTooLongToHoldAndReadsOnAfterIt) {
    const std::string live = Slurp(std::string(VELMORA_FIXTURES) + "/live.json");
    const std::string first = live.substr(0, live.find('\n') + 1), second = live.substr(first.size());
    const std::string file = Scratch("long.json");
    std::ofstream(file) << first
                        << Request("\"Version\":65536,\"Type\":0,\"Cmd\":4099,\"SeqNo\":1,\"Name\":\"" +
                                   std::string(400, 'n') + "\",\"Pwd\":\"\"")
                        << second;
    const std::string decoded = LiveDecoded(file);
    const std::string shown = decoded.substr(0, decoded.find("\n\n") + 2) + file + ":3" +
                              decoded.substr(decoded.find("\n\n") + 2 + file.size() + 2);
    const std::string skipped = ":2: line skipped: longer than the 300 bytes a document may have\n";
    Expect(Velmora("decode '" + file + "'", "VELMORA_LINE_LIMIT=300"), 2, shown, "velmora: decode: " + file + skipped);
    // Through a pipe alike.
    const Outcome piped = Sh("cat '" + file + "' | VELMORA_LINE_LIMIT=300 \"$V\" decode");
    EXPECT_EQ(piped.status, 2);
    EXPECT_EQ(piped.err, "velmora: decode: <stdin>" + skipped);
    // The summary counts it; the input was read, so stats succeeds.
    const Outcome stats = Velmora("stats '" + file + "'", "VELMORA_LINE_LIMIT=300");
    EXPECT_EQ(stats.status, 0);
    EXPECT_EQ(stats.err, "velmora: stats: " + file + skipped);
    EXPECT_EQ(stats.out.substr(0, stats.out.find('\n')),
              "documents: 3 (2 decoded, 0 refused, 1 skipped: too long to read)");
    // A document over many lines that outgrows the limit is skipped whole.
    Expect(Velmora("decode pretty.json live.json", "VELMORA_LINE_LIMIT=200"), 2, kLiveDecoded,
           "velmora: decode: pretty.json:1: document skipped: longer than the 200 bytes a document may have (it "
           "ends on line 9)\n");
}

// VELMORA_OUTPUT_LIMIT stands in for memory that cannot hold one message's
// printed form: that message is reported and skipped, what was begun of it
// is taken back, and the documents after it are decoded.
TEST(Decode, SkipsAMessageWhosePrintedFormCannotBeHeldAndReadsOn) {
    const std::string live = Slurp(std::string(VELMORA_FIXTURES) + "/live.json");
    const std::string first = live.substr(0, live.find('\n') + 1), second = live.substr(first.size());
    std::string records;
    for (int i = 0; i < 40; ++i) records += std::string(i ? "," : "") + "{\"Channel\":" + std::to_string(i) + "}";
    const std::string file = Scratch("large.json");
    std::ofstream(file) << first
                        << "{\"Header\":{\"Version\":65536,\"Type\":0,\"Cmd\":4099,\"SeqNo\":1,\"Name\":\"\","
                           "\"Pwd\":\"\"},\"Parameter\":{\"RealPlayReq\":["
                        << records << "]}}\n"
                        << second;
    std::string shown = LiveDecoded(file);
    shown.replace(shown.find(file + ":2:"), file.size() + 3, file + ":3:");
    const std::string err = "velmora: decode: " + file +
                            ":2: StatusNoMemory (6): out of memory: the printed form of the 896-byte block could not "
                            "be held; skipped\n";
    Expect(Velmora("decode '" + file + "'", "VELMORA_OUTPUT_LIMIT=1000"), 2, shown, err);
    const Outcome json = Velmora("decode --format json '" + file + "'", "VELMORA_OUTPUT_LIMIT=1000");
    EXPECT_EQ(json.status, 2);
    EXPECT_EQ(json.err, err);
    EXPECT_EQ(std::count(json.out.begin(), json.out.end(), '\n'), 2) << json.out;
    EXPECT_NE(json.out.find("\"line\":3,"), std::string::npos) << json.out;
    EXPECT_EQ(json.out.find("\"line\":2,"), std::string::npos) << json.out;
}

TEST(Reader, ReportsAnInputThatCannotBeReadAndGoesOnWithTheNext) {
    // A directory stands in for an input that exists and cannot be read. The wording of the error
    // comes from the system, so it is compared on POSIX systems alone, while status and output are
    // checked everywhere.
    const Outcome r = Velmora("decode . live.json");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, kLiveDecoded);
#ifndef _WIN32
    EXPECT_EQ(r.err, "velmora: decode: .: Is a directory\n");
#endif
    // Binary garbage with NUL bytes: refused, never taken for success.
    const Outcome garbage = Sh("printf '{\\000\\377\\n\\001}\\n' | \"$V\" decode");
    EXPECT_EQ(garbage.status, 2);
    EXPECT_EQ(garbage.out, "");
    EXPECT_NE(garbage.err.find("StatusBadDocument (8)"), std::string::npos) << garbage.err;
}

// An input of the wrong kind is named for what it is, not refused as a
// broken document or message.
TEST(Reader, NamesAnInputOfAnotherKindForWhatItIs) {
    const struct {
        std::string line, says;
    } cases[] = {
        {"printf '\\377\\376{\\000\\n\\000' | \"$V\" decode",
         "velmora: decode: <stdin>: this looks like UTF-16 text; velmora reads UTF-8 (iconv -f UTF-16 -t UTF-8 "
         "converts it)\n"},
        {"printf '{\\000\"\\000H\\000\\n\\000' | \"$V\" lint",
         "velmora: lint: <stdin>: this looks like UTF-16 text; velmora reads UTF-8 (iconv -f UTF-16 -t UTF-8 "
         "converts it)\n"},
        {"\"$V\" decode --format raw --type request live.json | \"$V\" decode",
         "velmora: decode: <stdin>:1: StatusBadDocument (8): this is a binary message: encode reads it\n"},
        {"head -n 1 req.hex | \"$V\" decode",
         "velmora: decode: <stdin>:1: StatusBadDocument (8): this is hex text: encode --hex reads it\n"},
        {"\"$V\" encode < live.json", "velmora: encode: <stdin>:1: this is JSON text: decode reads it\n"},
        {"\"$V\" encode --hex < live.json",
         "velmora: encode: <stdin>:1: StatusBadDocument (8): this is JSON text: decode reads it\n"},
    };
    for (const auto& c : cases) {
        const Outcome r = Sh(c.line);
        EXPECT_EQ(r.status, 2) << c.line;
        EXPECT_EQ(r.out, "") << c.line;
        EXPECT_EQ(r.err, c.says) << c.line;
    }
}

// --- encode --------------------------------------------------------------------------

const char kLiveRequest[] =
    "{\"Header\":{\"Version\":65536,\"Type\":0,\"Cmd\":4099,\"SeqNo\":42,\"Name\":\"operator\",\"Pwd\":\"secret\"},"
    "\"Parameter\":{\"RealPlayReq\":[{\"Channel\":1,\"StreamType\":0},{\"Channel\":2,\"StreamType\":1}]}}\n";
// The header repeats the request's SeqNo, command and password; the response differs in its type
// and in its record.
const char kLiveResponse[] =
    "{\"Header\":{\"Version\":65536,\"Type\":1,\"Cmd\":4099,\"SeqNo\":42,\"Name\":\"operator\",\"Pwd\":\"secret\"},"
    "\"Parameter\":{\"RealPlayRes\":[{\"ResultCode\":0,\"Channel\":1,\"StreamType\":0}]}}\n";

TEST(Encode, BinaryAndHexMessagesGiveTheLibrarysText) {
    const std::string bin = "'" + Scratch("live.bin") + "'";
    // One block, and a framed stream of two.
    Expect(Velmora("decode --format raw --type request live.json > " + bin + " && \"$V\" encode < " + bin), 0,
           kLiveRequest);
    Expect(Velmora("decode --format raw live.json | \"$V\" encode"), 0, std::string(kLiveRequest) + kLiveResponse);
    Expect(Velmora("encode --hex req.hex"), 0, kLiveRequest);
    Expect(Sh("{ printf '\\n# c\\n\\n'; cat req.hex; printf '\\n\\n'; } | \"$V\" encode --hex"), 0, kLiveRequest);
    Expect(Velmora("encode --hex < req.hex"), 0, kLiveRequest);
    // Hex paragraphs, one message each; '#' lines are comments.
    Expect(Velmora("decode --format hex-plain live.json | \"$V\" encode --hex"), 0,
           std::string(kLiveRequest) + kLiveResponse);
    // The same block as xxd, tcpdump -X and tshark -x dump it, and in Base64.
    Expect(Velmora("encode --hex req.xxd req.tcpdump req.dump req.b64"), 0,
           std::string(kLiveRequest) + kLiveRequest + kLiveRequest + kLiveRequest);
    Expect(Velmora("encode --hex --pretty req.hex"), 0,
           "{\n  \"Header\": {\n    \"Version\": 65536,\n    \"Type\": 0,\n    \"Cmd\": 4099,\n    \"SeqNo\": 42,\n"
           "    \"Name\": \"operator\",\n    \"Pwd\": \"secret\"\n  },\n  \"Parameter\": {\n    \"RealPlayReq\": [\n"
           "      {\n        \"Channel\": 1,\n        \"StreamType\": 0\n      },\n      {\n        \"Channel\": 2,\n"
           "        \"StreamType\": 1\n      }\n    ]\n  }\n}\n");
}

TEST(Encode, RefusesShortBadUnservedCutAndMaskedMessagesOneByOne) {
    Expect(Velmora("encode --hex short.hex bad.hex unserved.hex req.hex"), 2, kLiveRequest,
           "velmora: encode: short.hex:1: StatusInvalidArgument (4): 4 bytes; a message is the 96-byte "
           "MessageHeader and its parameters\n"
           "velmora: encode: bad.hex:2: StatusBadDocument (8): not hex text: 'z' at offset 15\n"
           "velmora: encode: unserved.hex:1: StatusUnsupported (3): Serialize does not serve command 0x1006 "
           "request\n");
    // Two blocks run together without framing: the second header would become records.
    Expect(Velmora("decode --format raw live.json | tail -c +5 | \"$V\" encode"), 2, "",
           "velmora: encode: <stdin>:1: 148 parameter bytes hold 7 whole 20-byte records and a cut-off one of 8 "
           "bytes; several messages in one stream need the framed form (velmora(1))\n");
    Expect(Velmora("decode --format raw live.json | head -c 200 | \"$V\" encode"), 2, kLiveRequest,
           "velmora: encode: <stdin>: block 2: it announces 104 bytes and the stream holds 56\n");
    // Bytes masked for the eye (copied from the page's hex view) cannot be read back.
    Expect(Velmora("decode --format hex-plain --type request live.json | sed '5s/^73 65/** **/' | \"$V\" encode --hex"),
           2, "",
           "velmora: encode: <stdin>:5: StatusBadDocument (8): masked bytes (**) at offset 48: the bytes of a "
           "masked Pwd; decode --format hex-plain writes every byte\n");
    Expect(Velmora("encode --hex empty.json"), 2, "", "velmora: encode: no message in empty.json\n");
}

// A message longer than the readers hold (VELMORA_LINE_LIMIT lowers it) is
// read past and reported, and reading goes on with the next; nothing of it
// is written.
TEST(Encode, AMessageBeyondTheLimitIsSkippedAndReadingGoesOn) {
    Expect(Velmora("decode --format raw live.json | VELMORA_LINE_LIMIT=120 \"$V\" encode"), 2, kLiveResponse,
           "velmora: encode: <stdin>: block 1: it announces 136 bytes, more than the 120 a message may have; "
           "skipped\n");
    Expect(Velmora("decode --format raw --type request live.json | VELMORA_LINE_LIMIT=120 \"$V\" encode"), 2, "",
           "velmora: encode: <stdin>:1: longer than the 120 bytes a message may have; skipped\n");
    std::ofstream(Scratch("long.hex")) << Slurp(std::string(VELMORA_FIXTURES) + "/req.hex") << "\n# short\n00 01\n";
    Expect(Velmora("encode --hex '" + Scratch("long.hex") + "'", "VELMORA_LINE_LIMIT=120"), 2, "",
           "velmora: encode: " + Scratch("long.hex") +
               ":1: StatusBadDocument (8): longer than the 120 bytes a message may have; skipped\n"
               "velmora: encode: " +
               Scratch("long.hex") +
               ":8: StatusInvalidArgument (4): 2 bytes; a message is the 96-byte MessageHeader and its parameters\n");
}

// Frame lengths beyond one byte (a 1248-byte block) and beyond two (over
// 65 536 bytes), and a first block that is the header alone: the framed
// stream gives each message as its block alone does.
TEST(Encode, FramedStreamsOfLargeBlocksAndAHeaderOnlyFirstBlock) {
    std::string base64;
    static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    // Each turn packs three bytes into 24 bits and takes them out again in four groups of six,
    // from the highest down. The first bytes 0, 1, 2 give 0x000102 and so "AAEC". 70002 is
    // divisible by 3, so no padding is needed and the text has 23334 * 4 = 93336 characters.
    for (int i = 0; i < 70002; i += 3) {  // 70 002 bytes of a repeating pattern
        const uint32_t v = uint32_t(i % 251) << 16 | uint32_t((i + 1) % 251) << 8 | uint32_t((i + 2) % 251);
        for (int k = 18; k >= 0; k -= 6) base64 += kAlphabet[v >> k & 63];
    }
    // Line 3 of alone.json gives the header alone, line 1 of refused.json 1248 bytes.
    const std::string documents[] = {
        Line("alone.json", 3),
        Line("refused.json", 1),
        "{\"Header\":{\"Version\":65536,\"Type\":0,\"Cmd\":40985,\"SeqNo\":3,\"Name\":\"\",\"Pwd\":\"\"},"
        "\"Parameter\":{\"TranControlReq\":{\"Opt\":1,\"UrlSize\":5,\"UrlData\":\"a/b/c\",\"DataSize\":70002,"
        "\"BinaryData\":\"" +
            base64 + "\"}}}\n",
    };
    std::string expected;
    std::ofstream all(Scratch("frames.json"));
    for (size_t i = 0; i < 3; ++i) {
        const std::string one = Scratch("frame" + std::to_string(i) + ".json");
        // The unnamed stream is closed at the end of the statement, so the file is complete before
        // the shell reads it; the named one, which gathers all three, needs the explicit close
        // after the loop.
        std::ofstream(one) << documents[i];
        all << documents[i];
        // Each document goes through decode and encode alone, as a bare block, and the results are
        // joined to form what the framed stream has to give. The hint about the header-only block
        // is discarded here, as it is not the subject.
        const Outcome single = Velmora("decode --format raw '" + one + "' 2>/dev/null | \"$V\" encode");
        EXPECT_EQ(single.status, 0) << single.err;
        expected += single.out;
    }
    all.close();
    const std::string raw = Scratch("frames.bin");
    ASSERT_EQ(Velmora("decode --format raw '" + Scratch("frames.json") + "' > '" + raw + "' 2>/dev/null").status, 0);
    const std::string bytes = Slurp(raw);
    std::vector<uint32_t> lengths;
    // Walks the stream frame by frame: four bytes of length, then that many bytes of block. The
    // condition ends the loop when no whole length is left.
    for (size_t at = 0; at + 4 <= bytes.size();) {
        uint32_t n = 0;
        // The length is little-endian, so the bytes are taken from the last to the first. For
        // 70115 = 0x111E3 they stand as E3 11 01 00, and n grows 0, 1, 0x111, 0x111E3. The cast to
        // uint8_t keeps a byte such as E3 from becoming negative where char is signed.
        for (size_t k = 4; k-- > 0;) n = n << 8 | uint8_t(bytes[at + k]);
        lengths.push_back(n);
        at += 4 + size_t{n};
    }
    // The last length is the header, Opt and UrlSize with 8 bytes, the URL with 5, DataSize with
    // 4, and the data.
    EXPECT_EQ(lengths, (std::vector<uint32_t>{96, 1248, 96 + 8 + 5 + 4 + 70002}));
    Expect(Velmora("encode < '" + raw + "'"), 0, expected);
    // The expected text came from the program itself, so equality alone would also hold if both
    // ways lost the same data. Looking for the original Base64 ties it to what was put in.
    EXPECT_NE(expected.find(base64), std::string::npos);
}

// --- lint ----------------------------------------------------------------------------

TEST(Lint, NamesEveryKindOfFindingWithItsPathAndValues) {
    // One document on one line, each finding with the path of its member and the value before and
    // after. 65539 is 65536 + 3, so 16 bits keep 3. A text field of 32 bytes holds 31 characters,
    // as one byte is left for the end. The password is masked on both sides of the arrow, although
    // the finding itself is still reported.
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
    // The document was read despite all its findings, so the status is 1 and standard error is
    // empty; 2 is kept for refusals.
    Expect(Velmora("lint lint.json"), 1, findings);
    const Outcome shown = Velmora("lint --show-secrets < lint.json");
    EXPECT_EQ(shown.status, 1);
    EXPECT_NE(shown.out.find("<stdin>:1: Header.pwd: text cut at the field width of 16 bytes "
                             "(\"a-password-too-long\" -> \"a-password-too-\")\n"),
              std::string::npos)
        << shown.out;
}

// In a document over many lines a finding, and where the parser stopped,
// is named FILE:LINE:COLUMN of the place itself; a member the document does
// not write has no place but the document's.
TEST(Lint, AMultiLineDocumentNamesThePlaceItself) {
    const std::string file = Scratch("multi.json");
    std::ofstream(file) << "{\n  \"Header\": {\"Version\": 65536, \"Type\": 0, \"Cmd\": 4099, \"SeqNo\": 1,\n"
                           "    \"Name\": \"\", \"Pwd\": \"\"},\n"
                           "  \"Parameter\": {\"RealPlayReq\": [{\"Channel\": 70000, \"B\u00e9\": 1}]}\n}\n"
                           "{\n \"Header\": {\n  \"Cmd\": 4099 5\n }\n}\n";
    Expect(Velmora("lint '" + file + "'"), 2,
           file + ":4:45: Parameter.RealPlayReq[0].Channel: narrowed to 16 bits (70000 -> 4464)\n" + file +
               ":4:58: Parameter.RealPlayReq[0].B\u00e9: ignored: unknown key (1 -> not read)\n" + file +
               ":1: Parameter.RealPlayReq[0].StreamType: absent, read as zero (absent -> 0)\n",
           "velmora: lint: " + file +
               ":8:15: StatusBadDocument (8): not a JSON text (the parser stops at line 8, column 15)\n");
}

TEST(Lint, SaysWhatLeftTheBlockWithTheHeaderAloneOrWithoutAWriter) {
    // The first three lines explain a header-only block: a missing identifier, a misspelt member
    // with a suggestion, and no Parameter at all. The fourth was read, but its block cannot be
    // written back; lint tries that as well and reports the writer's refusal as a finding, so the
    // status is still 1.
    Expect(Velmora("lint alone.json"), 1,
           "alone.json:1: Parameter.StopRealPlayReq: ignored: the block holds the header alone "
           "([{\"Channel\":1,\"StreamType\":0}] -> not read)\n"
           "alone.json:1: Parameter.Uuid: absent, without it the block holds the header alone "
           "(absent -> header alone)\n"
           "alone.json:2: Parameter.RealPlayReqs: ignored: unknown key (did you mean \"RealPlayReq\"?) "
           "([{\"Channel\":1}] -> not read)\n"
           "alone.json:2: Parameter.RealPlayReq: absent, without it the block holds the header alone "
           "(absent -> header alone)\n"
           "alone.json:3: Parameter: absent, the block holds the header alone (absent -> header alone)\n"
           "alone.json:4: Parameter: the block read does not write back: StatusFailed (1): the writer of "
           "command 0x8008 response refused the parameter bytes: fewer bytes than the prefix and one record\n");
}

// One document for lint with its findings (lint's standard output, each
// after "FILE:LINE: ") and, for a refused one, the refusal they explain
// (after "velmora: lint: FILE:LINE: ").
struct LintRow {
    // Written as one line of the test file, so it must not hold a newline; otherwise the line
    // numbers of all later rows would be wrong.
    std::string document;
    // May hold several findings, each of which must end in a newline, since ExpectLint splits the
    // text there.
    std::string findings;
    // Stands without a newline and is empty for a document that is read. One row with a refusal
    // changes the expected exit status of the whole file to 2.
    std::string refusal;
};

// The mistakes clients make that reading alone does not show: lint on the
// rows as one file, each row's findings at its line.
void ExpectLint(const std::string& name, const std::vector<LintRow>& rows) {
    // The name becomes part of the file name, so each test passes one of its own.
    const std::string file = Scratch(name + ".json");
    std::ofstream in(file, std::ios::binary);
    std::string out, err;
    size_t line = 0;
    for (const LintRow& row : rows) {
        in << row.document << '\n';
        const std::string at = file + ":" + std::to_string(++line) + ": ";
        // Puts the place in front of each finding of the row. A finding without its newline would
        // make find return npos, and npos + 1 is 0: start would fall back to 0, and the loop would
        // not end.
        for (size_t start = 0; start < row.findings.size();) {
            const size_t end = row.findings.find('\n', start) + 1;
            out += at + row.findings.substr(start, end - start);
            start = end;
        }
        if (!row.refusal.empty()) err += "velmora: lint: " + at + row.refusal + "\n";
    }
    // Closing writes out what the stream still buffers; without it the program could read a file
    // that ends in the middle of a row.
    in.close();
    // Without a refusal the status expected is 1 and not 0, so at least one row must have a
    // finding. The rows run in a single call, which also shows that a refused row does not disturb
    // the ones after it.
    Expect(Velmora("lint '" + file + "'"), err.empty() ? 1 : 2, out, err);
}

// The parts of the documents of the rows.
const std::string kHead =
    "\"Header\":{\"Version\":65536,\"Type\":0,\"Cmd\":40985,\"SeqNo\":3,\"Name\":\"\",\"Pwd\":\"\"},";
// Stops before the value of UrlSize, so a row supplies the number and all that follows. Three
// closing braces end such a row: for TranControlReq, for Parameter and for the document.
const std::string kUrl = "\"Parameter\":{\"TranControlReq\":{\"Opt\":1,\"UrlSize\":";
const std::string kReq = "\"Parameter\":{\"RealPlayReq\":[{\"Channel\":1,\"StreamType\":0}]}";
// Continues a header after its SeqNo, closes it and adds a clean parameter, so that the findings
// of a row come from the header members alone.
const std::string kTail = ",\"Name\":\"\",\"Pwd\":\"\"}," + kReq + "}";
// Ends before the value of Name, and Name is put last for that reason: a row adds the quoted text
// and closes the header itself.
const std::string kNames = "\"Version\":65536,\"Type\":0,\"Cmd\":4099,\"SeqNo\":1,\"Pwd\":\"\",\"Name\":";

// A length field against the data its part carries: Base64 bytes, a URL text, a text part.
TEST(Lint, LengthFieldsThatPromiseMoreThanTheirDataCarries) {
    // clang-format off
    ExpectLint("LengthFieldsThatPromiseMoreThanTheirDataCarries", {
        {"{" + kHead + kUrl + "5,\"UrlData\":\"a/b/c\",\"DataSize\":10,\"BinaryData\":\"AAEC\"}}}",
         "Parameter.TranControlReq.DataSize: promises 10 bytes and \"BinaryData\" carries 3 (decoded) (10 -> 10)\n", ""},
        {"{" + kHead + kUrl + "9,\"UrlData\":\"a/b/c\",\"DataSize\":3,\"BinaryData\":\"AAEC\"}}}",
         "Parameter.TranControlReq.UrlSize: promises 9 bytes and \"UrlData\" carries 5; the parts after it stand 4 "
         "bytes off for a reader of the block that goes by UrlSize (9 -> 9)\n"
         "Parameter.TranControlReq.UrlData: changed by reading (\"a/b/c\" -> \"a/b/c\\u0003\")\n"
         "Parameter.TranControlReq.DataSize: changed by reading (3 -> 0)\n"
         "Parameter.TranControlReq.BinaryData: ignored: not read in this form of the record (\"AAEC\" -> not read)\n",
         ""},
        // A text part (0xA013) whose length field promises more than the text.
        {"{\"Header\":{\"Version\":65536,\"Type\":0,\"Cmd\":40979,\"SeqNo\":3,\"Name\":\"\",\"Pwd\":\"\"},"
         "\"Parameter\":{\"TranControlReq\":{\"DataSize\":12,\"BinaryData\":\"text-data\"}}}",
         "Parameter.TranControlReq.DataSize: promises 12 bytes and \"BinaryData\" carries 9 (12 -> 12)\n", ""},
    });
    // clang-format on
}

// Base64 the reader does not take as written: the URL-safe alphabet, misplaced
// padding, an incomplete group, a character outside the alphabet.
TEST(Lint, Base64MistakesAreEachNamedForWhatTheyAre) {
    // clang-format off
    ExpectLint("Base64MistakesAreEachNamedForWhatTheyAre", {
        {"{" + kHead + kUrl + "5,\"UrlData\":\"a/b/c\",\"DataSize\":3,\"BinaryData\":\"AA-_\"}}}",
         "Parameter.TranControlReq.BinaryData: the URL-safe alphabet ('-' at character 3): the reader takes '+' and "
         "'/' only, and reads this as another byte (\"AA-_\" -> \"AAAA\")\n",
         ""},
        {"{" + kHead + kUrl + "5,\"UrlData\":\"a/b/c\",\"DataSize\":2,\"BinaryData\":\"AA=C\"}}}",
         "Parameter.TranControlReq.BinaryData: padding '=' at character 3 where the data goes on or the groups do "
         "not end (\"AA=C\" -> \"ABA=\")\n",
         ""},
        {"{" + kHead + kUrl + "5,\"UrlData\":\"a/b/c\",\"DataSize\":3,\"BinaryData\":\"AAECA\"}}}",
         "Parameter.TranControlReq.BinaryData: not a whole number of 4-character groups: the last group has 1 "
         "character, which carries no byte (\"AAECA\" -> \"AAEC\")\n",
         ""},
        {"{" + kHead + kUrl + "5,\"UrlData\":\"a/b/c\",\"DataSize\":3,\"BinaryData\":\"AA!C\"}}}",
         "Parameter.TranControlReq.BinaryData: a character outside the Base64 alphabet ('!' at character 3) "
         "(\"AA!C\" -> \"AAAC\")\n",
         ""},
        {"{" + kHead + kUrl + "5,\"UrlData\":\"a/b/c\",\"DataSize\":1,\"BinaryData\":\"Q===\"}}}",
         "Parameter.TranControlReq.BinaryData: padding '=' at character 2 where the data goes on or the groups do "
         "not end (\"Q===\" -> \"\")\n"
         "Parameter.TranControlReq.DataSize: promises 1 bytes and \"BinaryData\" carries 0 (decoded) (1 -> 1)\n",
         ""},
        {"{" + kHead + kUrl + "5,\"UrlData\":\"a/b/c\",\"DataSize\":0,\"BinaryData\":\"_\"}}}",
         "Parameter.TranControlReq.BinaryData: the URL-safe alphabet ('_' at character 1): the reader takes '+' and "
         "'/' only, and reads this as another byte (\"_\" -> not read)\n"
         "Parameter.TranControlReq.BinaryData: ignored: not read in this form of the record (\"_\" -> not read)\n",
         ""},
    });
    // clang-format on
}

// The header members of a document, refused or not: of the wrong JSON kind,
// matched by letter case, misspelt, absent, or a Type that is none.
TEST(Lint, HeaderMembersThatLedToARefusalOrWereMisspelt) {
    // clang-format off
    ExpectLint("HeaderMembersThatLedToARefusalOrWereMisspelt", {
        {"{\"Header\":{\"Version\":\"65536\",\"Type\":0,\"Cmd\":4099,\"SeqNo\":1" + kTail,
         "Header.Version: ignored: a string where the field takes int32 (\"65536\" -> 0)\n",
         "StatusBadVersion (2): Header.Version is a string where a number is needed (read as 0): Version 0 is not "
         "the protocol version 65536"},
        {"{\"Header\":{\"Version\":65536,\"Type\":0,\"Cmd\":\"4099\",\"SeqNo\":1" + kTail,
         "Header.Cmd: ignored: a string where the field takes int32 (\"4099\" -> 0)\n",
         "StatusUnsupported (3): Header.Cmd is a string where a number is needed (read as 0): there is no command "
         "0x0000"},
        {"{\"Header\":{\"Version\":65536,\"Type\":0,\"cmd\":4099,\"Cmnd\":4099,\"SeqNo\":1" + kTail,
         "Header.cmd: key matched only by letter case (\"cmd\" -> \"Cmd\")\n"
         "Header.Cmnd: ignored: unknown key (4099 -> not read)\n",
         ""},
        {"{\"Header\":{\"Version\":65536,\"Type\":0,\"Cmnd\":4099,\"SeqNo\":1" + kTail,
         "Header.Cmd: absent, read as zero (absent -> 0)\n"
         "Header.Cmnd: ignored: unknown key (did you mean \"Cmd\"?) (4099 -> not read)\n",
         "StatusUnsupported (3): there is no command 0x0000"},
        {"{\"Header\":{\"Version\":65536,\"Type\":\"2\",\"Cmd\":4097,\"SeqNo\":1" + kTail,
         "Header.Type: ignored: a string where the field takes int32 (\"2\" -> 0)\n",
         "StatusUnsupported (3): Header.Type is a string where a number is needed (read as 0): Deserialize does not "
         "serve command 0x1001 request"},
        {"{\"Header\":{\"Version\":65536,\"Type\":3,\"Cmd\":4099,\"SeqNo\":1" + kTail,
         "Header.Type: not a message type (0 request, 1 response, 2 notification) (3 -> 3)\n",
         "StatusUnsupported (3): message type 3 is not 0, 1 or 2"},
    });
    // clang-format on
}

// Texts that are not UTF-8, and cuts by a field's width or a length field
// that would split a character.
TEST(Lint, TextsThatAreNotUtf8OrCutInsideACharacter) {
    // clang-format off
    ExpectLint("TextsThatAreNotUtf8OrCutInsideACharacter", {
        {"{\"Header\":{" + kNames + "\"caf\xE9\"}," + kReq + "}",
         "Header.Name: not valid UTF-8: byte 0xE9 at 4 starts a character that the text cuts "
         "(\"caf\xE9\" -> \"caf\xE9\")\n",
         ""},
        {"{\"Header\":{" + kNames + "\"\xE9t\xE9\"}," + kReq + "}",
         "Header.Name: not valid UTF-8: byte 0xE9 at 1 starts no character (\"\xE9t\xE9\" -> \"\xE9t\xE9\")\n", ""},
        // 31 bytes fit the 32-byte field and would split the last "é": the
        // reader cuts before it, so no part of a character stays.
        {"{\"Header\":{" + kNames + "\"" + std::string(30, 'n') + "\xC3\xA9\"}," + kReq + "}",
         "Header.Name: text cut at the field width of 32 bytes (\"" + std::string(30, 'n') + "\xC3\xA9\" -> \"" +
             std::string(30, 'n') + "\")\n",
         ""},
        // A length field is the caller's count of bytes: it may split one.
        {"{\"Header\":{\"Version\":65536,\"Type\":0,\"Cmd\":40979,\"SeqNo\":3,\"Name\":\"\",\"Pwd\":\"\"},"
         "\"Parameter\":{\"TranControlReq\":{\"DataSize\":4,\"BinaryData\":\"caf\xC3\xA9\"}}}",
         "Parameter.TranControlReq.BinaryData: cut inside a character: the block keeps 1 of its 2 bytes "
         "(\"caf\xC3\xA9\" -> \"caf\xC3\")\n"
         "Parameter.TranControlReq.BinaryData: cut at its length field: 4 of 5 bytes read (\"caf\xC3\xA9\" -> "
         "\"caf\xC3\")\n",
         ""},
    });
    // clang-format on
}

// At the ends of each number range: uint8 and uint16 fields narrow what the
// integer view keeps and replace what lies beyond it; int32 and uint32
// fields keep their whole range and replace the first value past it.
TEST(Lint, NamesWhatReadingDidAtTheEndsOfEachNumberRange) {
    // Type 2 with command 4096, 0x1000, is the notification whose record has fields of all the
    // widths wanted here. The header leaves out Name and Pwd, and the rows most of the record's
    // keys, which gives many findings about absent members.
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
    // Walks the output line by line, drops the lines about absent members and cuts the rest behind
    // the first ": ", which ends the file and line. What remains does not depend on the scratch
    // path, provided that this path holds no ": " itself.
    for (size_t at = 0, end; (end = r.out.find('\n', at)) != std::string::npos; at = end + 1) {
        const std::string line = r.out.substr(at, end + 1 - at);
        if (line.find("absent, read as zero") == std::string::npos) findings += line.substr(line.find(": ") + 2);
    }
    // 2147483647 is 0x7FFFFFFF, so its low 8 bits give 255 and its low 16 bits 65535; the low bits
    // of -2147483648 are all zero. One step beyond those ends nothing is narrowed, the value is
    // replaced. Both ends of int32 in WorkModel and 4294967295 in DevSupport are kept, so they
    // must not appear in this list.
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
    // Success is silent: no finding means no output at all and status 0.
    Expect(Velmora("lint live.json pretty.json"), 0, "");
    // Equal values in another spelling are no finding: 1.0 is 1, keys in any
    // order, Base64 without its padding carries the same bytes.
    std::ofstream(Scratch("equal.json"))
        << "{\"Parameter\":{\"TranControlReq\":{\"BinaryData\":\"AAECAw\",\"DataSize\":4.0}},"
           "\"Header\":{\"Pwd\":\"\",\"Name\":\"\",\"SeqNo\":1e0,\"Cmd\":40984,\"Type\":0,\"Version\":65536}}\n";
    // "AAECAw" is one full group and two characters, so 3 + 1 = 4 bytes, which agrees with the
    // DataSize of 4.0. The members also stand in another order than the library writes, so lint
    // has to compare values and not text.
    Expect(Velmora("lint '" + Scratch("equal.json") + "'"), 0, "");
    const Outcome r = Velmora("lint refused.json");
    EXPECT_EQ(r.status, 2);
    // Findings for documents that were read and refusals of others come out of the same run, and
    // the refusal decides the status. The five lines on standard error are the five refused
    // documents.
    EXPECT_EQ(r.out.substr(0, r.out.find('\n') + 1),
              "refused.json:1: Parameter.ChanNum: ignored: unknown key (2 -> not read)\n");
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 5);
}

// --- list, push, badtokens -----------------------------------------------------------------

TEST(List, OneCommandItsCellsAndLayouts) {
    const std::string request = describe::ExampleDocument(0x1003, MessageRequest);
    const std::string response = describe::ExampleDocument(0x1003, MessageResponse);
    Expect(Velmora("list 0x1003"), 0,
           "0x1003: start a live stream of a channel\n"
           "  Serialize:   request: array of records; response: array of records; notification: unsupported\n"
           "  Deserialize: request: array of records; response: array of records; notification: unsupported\n"
           "\n"
           "0x1003 request (Serialize and Deserialize): array of records, member \"RealPlayReq\"\n"
           "  Each record (20 bytes, struct RealPlayReq_1003):\n"
           "    Offset  Width  Type    Key\n"
           "    0       2      uint16  Channel\n"
           "    2       2      uint16  StreamType\n"
           "    4       16     -       (reserved)\n"
           "  Example: " +
               request +
               "\n"
               "\n"
               "0x1003 response (Serialize and Deserialize): array of records, member \"RealPlayRes\"\n"
               "  Each record (8 bytes, struct RealPlayRes_1003):\n"
               "    Offset  Width  Type    Key\n"
               "    0       2      uint16  ResultCode\n"
               "    2       2      -       (reserved)\n"
               "    4       2      uint16  Channel\n"
               "    6       2      uint16  StreamType\n"
               "  Example: " +
               response + "\n");
    // Hexadecimal without 0x, or decimal as "Cmd" holds it; several at once.
    EXPECT_EQ(Velmora("list 1003").out, Velmora("list 0x1003").out);
    EXPECT_EQ(Velmora("list 4099").out, Velmora("list 0x1003").out);
    Expect(Velmora("list 0x1001 4096"), 0, Velmora("list 0x1001").out + "\n" + Velmora("list 0x1000").out);
    Expect(Velmora("list 0x4099"), 64, "",
           "velmora: list: 0x4099 is not a command code, and no command's member, struct, key, table or purpose "
           "holds it (velmora list shows the codes)\n");
}

// A word that is no code finds every command whose member, struct, key or
// table title holds it, ignoring letter case, each command once; the words
// of --names (the shell's completion) are each taken.
TEST(List, NamesAndKeysFindCommands) {
    const auto codes = [](const std::string& out) {
        std::string found;
        std::istringstream in(out);
        for (std::string line; std::getline(in, line);) {
            // A command's first line: its code, then its purpose.
            if (line.compare(0, 2, "0x") == 0 && (line.size() == 6 || line[6] == ':')) found += line.substr(0, 6) + " ";
        }
        return found;
    };
    const struct {
        const char* word;
        const char* codes;
    } cases[] = {
        {"realplayreq_8003", "0x8003 "},  // a struct
        {"UrlSize", "0xA019 "},           // a key
        {"CurisePointNum", "0x1014 0x1015 "},
        {"RealPlayReq", "0x1003 0x1004 0x1005 0x1009 0x8003 0x8004 0x8005 0x8009 0x8015 0xA002 0xA003 0xA004 "},
        {"log in", "0x1002 "},  // words of a purpose
    };
    for (const auto& c : cases) {
        const Outcome r = Velmora(std::string("list '") + c.word + "'");
        EXPECT_EQ(r.status, 0) << c.word;
        EXPECT_EQ(codes(r.out), c.codes) << c.word;
    }
    EXPECT_EQ(Velmora("list 0x8003 RealPlayReq_8003").out, Velmora("list 0x8003").out);
    Expect(Velmora("list NoSuchWord"), 64, "",
           "velmora: list: NoSuchWord is not a command code, and no command's member, struct, key, table or "
           "purpose holds it (velmora list shows the codes)\n");
    const Outcome names = Velmora("list --names");
    EXPECT_EQ(names.out.find("0x1000\n"), 0u) << names.out.substr(0, 100);
    for (const char* word : {"\nRealPlayReq\n", "\nRealPlayReq_1003\n", "\n0xA019\n"}) {
        EXPECT_NE(names.out.find(word), std::string::npos) << word;
    }
    Expect(Velmora("list $(\"$V\" list --names) | grep -c '^0x....\\(:\\|$\\)'"), 0,
           std::to_string(Routes().size()) + "\n");
}

TEST(List, EveryCommandAsTextAndAsJson) {
    const Outcome text = Velmora("list");
    EXPECT_EQ(text.status, 0);
    EXPECT_EQ(text.out.substr(0, text.out.find('\n', text.out.find("0x1002")) + 1),
              "Cmd     Serialize                      Deserialize                    Purpose\n"
              "0x1000  notification                   notification                   the device describes itself "
              "(model, channels, alarm ports, disks)\n"
              "0x1001  notification                   notification                   the device reports the state "
              "of its channels\n"
              "0x1002  request response               request response               log in with the header's Name "
              "and Pwd; the answer gives the rights per channel\n");
    EXPECT_NE(text.out.find("\n0x9000  -                              -\n"), std::string::npos);

    const Outcome json = Velmora("list --format json");
    ASSERT_EQ(json.status, 0);
    cJSON* root = cJSON_Parse(json.out.c_str());
    ASSERT_TRUE(root);
    const cJSON* commands = cJSON_GetObjectItem(root, "commands");
    EXPECT_EQ(size_t(cJSON_GetArraySize(commands)), Routes().size());
    // The 0x1003 request cell carries its layout and its example as JSON.
    const cJSON* command = nullptr;
    cJSON_ArrayForEach(command, commands) {
        if (cJSON_GetObjectItem(command, "code")->valueint == 0x1003) break;
    }
    ASSERT_TRUE(command);
    EXPECT_STREQ(cJSON_GetObjectItem(command, "purpose")->valuestring, "start a live stream of a channel");
    const cJSON* cell = cJSON_GetObjectItem(command, "cells")->child;
    EXPECT_STREQ(cJSON_GetObjectItem(cell, "member")->valuestring, "RealPlayReq");
    const cJSON* table = cJSON_GetObjectItem(cell, "tables")->child;
    EXPECT_EQ(cJSON_GetObjectItem(table, "size")->valueint, 20);
    const cJSON* row = cJSON_GetObjectItem(table, "rows")->child->next;
    EXPECT_EQ(cJSON_GetObjectItem(row, "offset")->valueint, 2);
    EXPECT_STREQ(cJSON_GetObjectItem(row, "key")->valuestring, "StreamType");
    EXPECT_TRUE(cJSON_IsTrue(cJSON_GetObjectItem(row->next, "reserved")));
    EXPECT_EQ(cJSON_GetObjectItem(row->next, "width")->valueint, 16);
    char* example = cJSON_PrintUnformatted(cJSON_GetObjectItem(cell, "example"));
    EXPECT_EQ(example, describe::ExampleDocument(0x1003, MessageRequest));
    cJSON_free(example);
    cJSON_Delete(root);
}

TEST(List, JsonGivesVariablePartsAFieldOfTheirOwn) {
    const Outcome r = Velmora("list --format json 40985");
    ASSERT_EQ(r.status, 0);
    cJSON* root = cJSON_Parse(r.out.c_str());
    ASSERT_TRUE(root);
    const cJSON* cell =
        cJSON_GetObjectItem(cJSON_GetArrayItem(cJSON_GetObjectItem(root, "commands"), 0), "cells")->child;
    // The rows are compared as printed text, so the order of the members counts too. The offset is
    // null for each part behind the variable-length URL, because it depends on the document, and
    // the width is null where a length field decides it; lengthFrom names that field.
    char* rows = cJSON_PrintUnformatted(cJSON_GetObjectItem(cJSON_GetObjectItem(cell, "tables")->child, "rows"));
    EXPECT_STREQ(rows,
                 "[{\"offset\":0,\"width\":4,\"type\":\"uint32\",\"key\":\"Opt\"},"
                 "{\"offset\":4,\"width\":4,\"type\":\"uint32\",\"key\":\"UrlSize\"},"
                 "{\"offset\":8,\"width\":null,\"type\":\"text\",\"key\":\"UrlData\","
                 "\"variable\":{\"afterVariablePart\":false,\"lengthFrom\":\"UrlSize\"}},"
                 "{\"offset\":null,\"width\":4,\"type\":\"uint32\",\"key\":\"DataSize\","
                 "\"variable\":{\"afterVariablePart\":true}},"
                 "{\"offset\":null,\"width\":null,\"type\":\"Base64 data\",\"key\":\"BinaryData\","
                 "\"variable\":{\"afterVariablePart\":true,\"lengthFrom\":\"DataSize\"}}]");
    cJSON_free(rows);
    cJSON_Delete(root);
}

TEST(Push, PayloadWarningsAndBadTokensLineByLine) {
    // "&&" separates tokens as well as the segments of the message. alert and badge go directly
    // into aps, while ch goes into extras.
    Expect(Velmora("push --tokens 't1&&t2' --message 'alert=Motion&&badge=1&&ch=2'"), 0,
           "{\"tokens\":[\"t1\",\"t2\"],\"aps\":{\"alert\":\"Motion\",\"badge\":1,\"extras\":{\"ch\":2}}}\n");
    // Every key the message reference names, in the member it names.
    Expect(Velmora("push --tokens t --message 'alert=a&&sound=s&&badge=3&&ch=4&&index=5&&uid=u&&type=6&&time=t'"), 0,
           "{\"tokens\":[\"t\"],\"aps\":{\"alert\":\"a\",\"sound\":\"s\",\"badge\":3,\"extras\":{\"ch\":4,"
           "\"index\":5,\"uid\":\"u\",\"type\":6,\"time\":\"t\"}}}\n");
    // What the payload changes or leaves out is said on standard error, with
    // exit status 1; the payload stays the library's.
    Expect(Velmora("push --tokens t --message 'alert=Motion&&badge=x&&ch=+2'"), 1,
           "{\"tokens\":[\"t\"],\"aps\":{\"alert\":\"Motion\",\"badge\":0,\"extras\":{\"ch\":2}}}\n",
           "velmora: push: segment 2 \"badge=x\": badge takes a whole number of 32 bits; the payload holds 0 for "
           "\"x\"\n");
    // 4294967296 is 2^32, too large for 32 bits; the payload holds 2147483647, the largest int32,
    // and not the 0 that cutting off the high bits would give.
    Expect(Velmora("push --tokens t --message 'index=4294967296'"), 1,
           "{\"tokens\":[\"t\"],\"aps\":{\"extras\":{\"index\":2147483647}}}\n",
           "velmora: push: segment 1 \"index=4294967296\": index takes a whole number of 32 bits; the payload holds "
           "2147483647 for \"4294967296\"\n");
    // The separator at the end of the tokens leaves an empty second token, which stays in the
    // payload and is warned about. A key the payload does not take is left out, and extras is
    // still written, as an empty object.
    Expect(Velmora("push --tokens 't1&&' --message 'alert=Motion&&Channel=2'"), 1,
           "{\"tokens\":[\"t1\",\"\"],\"aps\":{\"alert\":\"Motion\",\"extras\":{}}}\n",
           "velmora: push: token 2 is empty\n"
           "velmora: push: segment 2 \"Channel=2\" holds no key the payload takes; it is not in the payload\n");
    // Line N of the output is reply N: a reply without string tokens and a
    // refused one give an empty line. An entry that is not a text is named.
    Expect(Velmora("badtokens replies.json"), 2, "t1&&t2&&t3\n\n\n",
           "velmora: badtokens: replies.json:1: badtokens[2] is a number, not a text; it is left out\n"
           "velmora: badtokens: replies.json:3: StatusBadDocument (8): not a JSON text with a \"badtokens\" "
           "member\n");
    Expect(Velmora("badtokens < replies.json"), 2, "t1&&t2&&t3\n\n\n",
           "velmora: badtokens: <stdin>:1: badtokens[2] is a number, not a text; it is left out\n"
           "velmora: badtokens: <stdin>:3: StatusBadDocument (8): not a JSON text with a \"badtokens\" member\n");
    // With no refused reply, an entry left out gives status 1, and the remaining token is still
    // printed.
    std::ofstream(Scratch("texts.json")) << "{\"badtokens\":[1,\"c\"]}\n";
    Expect(Velmora("badtokens < '" + Scratch("texts.json") + "'"), 1, "c\n",
           "velmora: badtokens: <stdin>:1: badtokens[0] is a number, not a text; it is left out\n");
}

// --- stats ------------------------------------------------------------------------------

TEST(Stats, CountsRefusalsPairsAndUnansweredRequests) {
    const std::string refusal =
        "velmora: stats: capture.json:5: StatusUnsupported (3): Deserialize does not serve command 0x1006 request\n";
    Expect(Velmora("stats capture.json"), 0,
           "documents: 6 (5 decoded, 1 refused)\n"
           "Cmd      request  response  notification\n"
           "0x1001         0         0             1\n"
           "0x1003         1         2             0\n"
           "0x1004         1         0             0\n"
           "refused: StatusUnsupported (3): 1\n"
           "requests answered: 1; unanswered: 1; responses without a request: 1\n"
           "unanswered: capture.json:2: 0x1004 request SeqNo=2\n"
           "without a request: capture.json:6: 0x1003 response SeqNo=9\n",
           refusal);
    Expect(Velmora("stats --format json capture.json"), 0,
           "{\"documents\":6,\"decoded\":5,\"refused\":1,\"skipped\":0,\"commands\":["
           "{\"cmd\":\"0x1001\",\"request\":0,\"response\":0,\"notification\":1},"
           "{\"cmd\":\"0x1003\",\"request\":1,\"response\":2,\"notification\":0},"
           "{\"cmd\":\"0x1004\",\"request\":1,\"response\":0,\"notification\":0}],"
           "\"refusals\":[{\"status\":\"StatusUnsupported\",\"code\":3,\"count\":1}],\"answered\":1,"
           "\"unanswered\":[{\"file\":\"capture.json\",\"line\":2,\"cmd\":\"0x1004\",\"SeqNo\":2}],"
           "\"withoutRequest\":[{\"file\":\"capture.json\",\"line\":6,\"cmd\":\"0x1003\",\"SeqNo\":9}]}\n",
           refusal);
    Expect(Velmora("stats live.json"), 0,
           "documents: 2 (2 decoded, 0 refused)\n"
           "Cmd      request  response  notification\n"
           "0x1003         1         1             0\n"
           "requests answered: 1; unanswered: 0; responses without a request: 0\n");
}

// Binary and hex inputs are summed up message by message as encode reads
// them: a piece the engine does not write, or that is no message at all,
// counts among the refused, said as encode says it.
TEST(Stats, CountsTheMessagesOfBinaryAndHexInputsRefusedOnesIncluded) {
    Expect(Velmora("stats --hex req.hex bad.hex short.hex"), 0,
           "documents: 3 (1 decoded, 2 refused)\n"
           "Cmd      request  response  notification\n"
           "0x1003         1         0             0\n"
           "refused: StatusInvalidArgument (4): 1\n"
           "refused: StatusBadDocument (8): 1\n"
           "requests answered: 0; unanswered: 1; responses without a request: 0\n"
           "unanswered: req.hex:1: 0x1003 request SeqNo=42\n",
           "velmora: stats: bad.hex:2: StatusBadDocument (8): not hex text: 'z' at offset 15\n"
           "velmora: stats: short.hex:1: StatusInvalidArgument (4): 4 bytes; a message is the 96-byte "
           "MessageHeader and its parameters\n");
    Expect(Velmora("decode --format raw live.json | \"$V\" stats --binary --format json - live.json"), 0,
           "{\"documents\":3,\"decoded\":2,\"refused\":1,\"skipped\":0,\"commands\":["
           "{\"cmd\":\"0x1003\",\"request\":1,\"response\":1,\"notification\":0}],"
           "\"refusals\":[{\"status\":\"not a message\",\"code\":0,\"count\":1}],\"answered\":1,"
           "\"unanswered\":[],\"withoutRequest\":[]}\n",
           "velmora: stats: live.json:1: this is JSON text: decode reads it\n");
    Expect(Velmora("decode --format raw --type response live.json | \"$V\" stats --binary -"), 0,
           "documents: 1 (1 decoded, 0 refused)\n"
           "Cmd      request  response  notification\n"
           "0x1003         0         1             0\n"
           "requests answered: 0; unanswered: 0; responses without a request: 1\n"
           "without a request: <stdin>:1: 0x1003 response SeqNo=42\n");
    EXPECT_EQ(Velmora("stats --binary empty.json").status, 2);
}

// Requests pair with responses of the same command and SeqNo in the order
// they come: a key used twice pairs twice, a second response to one request
// has none, and a second request to one response stays unanswered.
TEST(Stats, PairsRepeatedKeysInTurn) {
    // Any type other than 0 gives the response member, so the type and the member in a document
    // always agree. Both forms end in a newline, one document a line.
    const auto doc = [](int type, int seq) {
        const char* member = type ? "\"RealPlayRes\":[{\"ResultCode\":0,\"Channel\":1,\"StreamType\":0}]"
                                  : "\"RealPlayReq\":[{\"Channel\":1,\"StreamType\":0}]";
        return "{\"Header\":{\"Version\":65536,\"Type\":" + std::to_string(type) +
               ",\"Cmd\":4099,\"SeqNo\":" + std::to_string(seq) + ",\"Name\":\"\",\"Pwd\":\"\"},\"Parameter\":{" +
               member + "}}\n";
    };
    const std::string file = Scratch("pairs.json");
    std::ofstream(file) << doc(0, 1) << doc(0, 1) << doc(1, 1) << doc(1, 1) << doc(0, 7) << doc(1, 7) << doc(1, 7)
                        << doc(0, 8) << doc(0, 8) << doc(1, 8);
    // Left-over requests and responses are a result and not an error: the status stays 0.
    Expect(Velmora("stats '" + file + "'"), 0,
           "documents: 10 (10 decoded, 0 refused)\n"
           "Cmd      request  response  notification\n"
           "0x1003         5         5             0\n"
           "requests answered: 4; unanswered: 1; responses without a request: 1\n"
           "unanswered: " +
               file + ":9: 0x1003 request SeqNo=8\nwithout a request: " + file + ":7: 0x1003 response SeqNo=7\n");
}

// Bash completion offers the codes and names the program itself gives.
TEST(List, CompletionOffersCodesAndNamesFromTheProgram) {
    const auto offered = [](const std::string& words, int current) {
        return Sh("bash -c 'source \"$1\"; COMP_WORDS=(\"$2\" " + words + "); COMP_CWORD=" + std::to_string(current) +
                  "; _velmora; printf \"%s\\n\" \"${COMPREPLY[@]}\"' _ '" VELMORA_COMPLETION "' \"$V\"");
    };
    Expect(offered("list RealPlayReq_1", 2), 0, "RealPlayReq_1003\n");
    Expect(offered("decode --cmd 0x101", 3), 0, "0x1010\n0x1011\n0x1012\n0x1013\n0x1014\n0x1015\n0x1016\n0x1017\n");
    Expect(offered("stats --a", 2), 0, "--all\n");
}

// A text list shows its first ten places and how many more; --all and the
// JSON form give every one.
TEST(Stats, CapsEachListUnlessAll) {
    const std::string file = Scratch("open.json");
    {
        std::ofstream out(file);
        for (int seq = 1; seq <= 12; ++seq) {
            out << Request("\"Version\":65536,\"Type\":0,\"Cmd\":4099,\"SeqNo\":" + std::to_string(seq) +
                           ",\"Name\":\"\",\"Pwd\":\"\"");
        }
    }
    const std::string quoted = " '" + file + "'";
    std::string every;
    for (int seq = 1; seq <= 12; ++seq) {
        every +=
            "unanswered: " + file + ":" + std::to_string(seq) + ": 0x1003 request SeqNo=" + std::to_string(seq) + "\n";
    }
    const std::string head = "requests answered: 0; unanswered: 12; responses without a request: 0\n";
    const Outcome capped = Velmora("stats" + quoted);
    EXPECT_EQ(capped.status, 0);
    const std::string tenth = "SeqNo=10\n";
    EXPECT_EQ(capped.out.substr(capped.out.find(head)),
              head + every.substr(0, every.find(tenth) + tenth.size()) + "unanswered: and 2 more (--all lists them)\n");
    const Outcome all = Velmora("stats --all" + quoted);
    EXPECT_EQ(all.out.substr(all.out.find(head)), head + every);
    const Outcome json = Velmora("stats --format json" + quoted);
    EXPECT_NE(json.out.find("\"line\":12,\"cmd\":\"0x1003\",\"SeqNo\":12}]"), std::string::npos) << json.out;
}

// --- conventions -------------------------------------------------------------------------

TEST(Conventions, HelpVersionAndUsageErrors) {
    uint32_t version = 0, revision = 0;
    GetVersion(&version, &revision);
    ASSERT_EQ(version, 0x14080612u);
    ASSERT_EQ(revision, 0x00070303u);
    Expect(Velmora("--version"), 0,
           "velmora " VELMORA_PACKAGE_VERSION
           " (the release of the program and its packages)\n"
#ifdef _WIN32
           "converter: built in (the library's code is linked into the program; it loads no velmora.dll)\n"
#else
           "converter: built in (the library's code is linked into the program; it loads no libvelmora.so)\n"
#endif
           "library version 20.8.6.18, revision 0.7.3.3 (the two numbers GetVersion gives, one byte each from the "
           "most significant; the messages' protocol Version is 65536)\n");
    // Each subcommand's help, as --help and through help, lists exactly the
    // exit statuses of the program's table, in one line.
    for (const cli::CommandExits& c : cli::kCommandExits) {
        const std::string sub(c.command);
        const Outcome r = Velmora(sub.empty() ? "--help" : sub + " --help");
        EXPECT_EQ(r.status, 0) << sub;
        EXPECT_NE(r.out.find("Usage: velmora " + sub), std::string::npos) << sub << r.out;
        const size_t at = r.out.find("Exit status:");
        ASSERT_NE(at, std::string::npos) << sub << r.out;
        const std::string line = r.out.substr(at, r.out.find('\n', at) - at);
        EXPECT_EQ(line, cli::ExitText(c)) << sub;
        std::vector<int> listed, table;
        for (size_t p = line.find(':'); p != std::string::npos; p = line.find("; ", p + 1)) {
            listed.push_back(std::atoi(line.c_str() + p + 2));
        }
        for (const cli::ExitMeaning& e : c.exits) {
            if (!e.meaning.empty()) table.push_back(e.status);
        }
        EXPECT_EQ(listed, table) << sub;
        if (!sub.empty()) Expect(Velmora("help " + sub), 0, r.out);
    }
    EXPECT_EQ(Velmora("help").out, Velmora("--help").out);
    const struct {
        const char* args;
        const char* err;
        // clang-format off
    } wrong[] = {
        {"frobnicate", "velmora: 'frobnicate' is not a subcommand\nRun 'velmora --help' for the list.\n"},
        {"decode --format xml live.json",
         "velmora: decode: --format: xml not in {text,json,hex,hex-plain,raw}\n"
         "Run 'velmora decode --help' for more information.\n"},
        {"help frobnicate", "velmora: help: 'frobnicate' is not a subcommand\nRun 'velmora --help' for the list.\n"},
        // A slip of one or two letters names the nearest word.
        {"lsit 0x1003", "velmora: 'lsit' is not a subcommand; did you mean 'list'?\nRun 'velmora --help' for the list.\n"},
        {"help decod", "velmora: help: 'decod' is not a subcommand; did you mean 'decode'?\n"
                       "Run 'velmora --help' for the list.\n"},
        {"decode --formt json live.json", "velmora: decode: '--formt' is not an option; did you mean '--format'?\n"
                                          "Run 'velmora decode --help' for more information.\n"},
        {"stats --al live.json", "velmora: stats: '--al' is not an option; did you mean '--all'?\n"
                                 "Run 'velmora stats --help' for more information.\n"},
        {"--verison", "velmora: '--verison' is not an option; did you mean '--version'?\n"
                      "Run 'velmora --help' for more information.\n"},
        {"lint --cmd 0x1003 --no-such-flag live.json", "velmora: lint: '--no-such-flag' is not an option\n"
                                                       "Run 'velmora lint --help' for more information.\n"},
        {"", nullptr}, {"push --tokens t", nullptr}, {"list --format yaml", nullptr}, {"decode --no-such-flag", nullptr},
    };
    // clang-format on
    for (const auto& w : wrong) {
        const Outcome r = Velmora(w.args);
        EXPECT_EQ(r.status, 64) << w.args;
        EXPECT_TRUE(r.out.empty()) << w.args;
        if (w.err) {
            EXPECT_EQ(r.err, w.err) << w.args;
        } else {
            EXPECT_FALSE(r.err.empty()) << w.args;
        }
    }
}

TEST(Conventions, EveryWriteErrorIsReportedWithExitTwo) {
    // A write to /dev/full fails with "no space left". The outputs are small and may sit in a
    // buffer until the end, so this also covers a failure that shows up at the last flush and not
    // at the write itself.
    for (const char* sub : {"decode live.json", "decode --format json live.json", "decode --format raw live.json",
                            "encode --hex req.hex", "lint lint.json", "stats live.json", "list", "list 0x1003",
                            "push --tokens t --message alert=x", "badtokens replies.json", "help decode"}) {
        const Outcome r = Velmora(std::string(sub) + " > /dev/full");
        // strcspn gives the length up to the first space, or the whole length without one, so
        // "decode --format raw live.json" yields "decode".
        const std::string name(sub, strcspn(sub, " "));
        EXPECT_EQ(r.status, 2) << sub;
        EXPECT_TRUE(Lists(name, 2)) << sub;
#ifdef _WIN32
        // The Windows C runtime names the failure in words of its own.
        const std::string expected = "velmora: " + name + ": write error: ";
#else
        const std::string expected = "velmora: " + name + ": write error: No space left on device\n";
#endif
        // The message is searched for, not compared whole, because some of these commands write
        // warnings of their own to standard error.
        EXPECT_NE(r.err.find(expected), std::string::npos) << sub << r.err;
    }
}

#ifndef _WIN32
TEST(Conventions, AWriteErrorIsReportedOnceAndNothingAfterIt) {
    // The refusals and warnings after the failed write are not reported;
    // the program's name appears once.
    for (const char* sub : {"decode refused.json", "lint refused.json", "encode --hex req.hex bad.hex"}) {
        const std::string name(sub, strcspn(sub, " "));
        // These runs would normally report refusals as well. An exact comparison shows that after
        // the failed write nothing more is said, not even about documents that come later.
        Expect(Velmora(std::string(sub) + " > /dev/full"), 2, "",
               "velmora: " + name + ": write error: No space left on device\n");
    }
    // Without a subcommand the message has no name between "velmora:" and the error.
    for (const char* args : {"--help", "--version"}) {
        Expect(Velmora(std::string(args) + " > /dev/full"), 2, "", "velmora: write error: No space left on device\n");
    }
}

// A reader that goes away ends the program by SIGPIPE, quietly, as it ends
// cat; where SIGPIPE is ignored the write fails with EPIPE, and the program
// ends the same way.
TEST(Conventions, AClosedReaderEndsTheProgramQuietly) {
    const std::string many = Scratch("many.json");
    {
        const std::string live = Slurp(std::string(VELMORA_FIXTURES) + "/live.json");
        std::ofstream out(many);
        for (int i = 0; i < 3000; ++i) out << live;
    }
    for (const std::string sub : {"decode", "decode --format json", "decode --format hex"}) {
        const std::string args = sub + " '" + many + "'";
        for (const char* ignore : {"", "trap '' PIPE; "}) {
            // The parentheses make a subshell, so the trap ends with it; a signal ignored there
            // stays ignored in the program it starts. The status is written to standard error
            // because standard output is the pipe that head has closed by then.
            const Outcome r =
                Sh(std::string("( ") + ignore + "\"$V\" " + args + "; echo \"status $?\" >&2 ) | head -c 1");
            // 141 is 128 + 13, the shell's number for an end by SIGPIPE. It must be the only line,
            // so an error message about the closed pipe fails the test in both cases.
            EXPECT_EQ(r.err, "status 141\n") << args << ignore;
            EXPECT_TRUE(Lists(sub.substr(0, sub.find(' ')), 141));
        }
    }
    const Outcome list = Sh("( \"$V\" list --format markdown; echo \"status $?\" >&2 ) | head -c 1");
    EXPECT_EQ(list.err, "status 141\n");
}
#endif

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

    // The JSON form: one valid document a message; the annotated dump of each.
    const Outcome json = Velmora("decode --format json " + file);
    EXPECT_EQ(json.status, 0);
    std::istringstream lines(json.out);
    size_t n = 0;
    for (std::string line; std::getline(lines, line); ++n) {
        cJSON* doc = cJSON_Parse(line.c_str());
        EXPECT_TRUE(doc) << line;
        cJSON_Delete(doc);
    }
    EXPECT_EQ(n, cells.size());
    const Outcome annotated = Velmora("decode --format hex " + file);
    EXPECT_EQ(annotated.status, 0);
    EXPECT_TRUE(annotated.err.empty());

    // The plain hex dumps, one file each, back through encode in one run.
    const Outcome hex = Velmora("decode --format hex-plain " + file);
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

// velmora web finds the page from the program's own folder, as installed
// (share/velmora/web/index.html of its prefix), or says that it is missing;
// --open is its one option.
TEST(Web, FindsThePageFromWhereTheProgramLies) {
#ifndef _WIN32
    const std::string built = VELMORA_PROGRAM_FILE;
    const std::string prefix = built.substr(0, built.rfind("/bin/"));
    Expect(Velmora("web"), 2, "",
           "velmora: web: the page is not installed (no " + prefix +
               "/share/velmora/web/index.html): install the package velmora-web\n");
    if (std::string(VELMORA_PROGRAM) == built) {  // a copy runs natively only
        const std::string root = Scratch("prefix");
        Expect(Sh("rm -rf '" + root + "' && mkdir -p '" + root + "/bin' '" + root + "/share/velmora/web' && cp '" +
                  built + "' '" + root + "/bin/' && : > '" + root + "/share/velmora/web/index.html' && '" + root +
                  "/bin/velmora' web"),
               0, root + "/share/velmora/web/index.html\n");
    }
#endif
    EXPECT_NE(Velmora("web --help").out.find("--open"), std::string::npos);
    EXPECT_EQ(Velmora("web --bogus").status, 64);
}

// --- the edges of the reader, the formats and the findings --------------------------------

// A line is read when it holds, with its newline, exactly as many bytes as the
// limit; a document over many lines when its lines together do, the last
// line counted too. A byte order mark at the start of an input is no part of
// the document, in a file and through a pipe, before one line or many.
TEST(Reader, LimitsAtTheirExactLengthAndAByteOrderMark) {
    const std::string live = Slurp(std::string(VELMORA_FIXTURES) + "/live.json");
    const std::string line = live.substr(0, live.find('\n') + 1);
    const size_t pretty = Slurp(std::string(VELMORA_FIXTURES) + "/pretty.json").size();
    const struct {
        std::string command;
        size_t limit;
        int status;
    } limits[] = {
        {"head -n 1 live.json | \"$V\" decode", line.size(), 0},
        {"head -n 1 live.json | \"$V\" decode", line.size() - 1, 2},
        {"\"$V\" decode pretty.json", pretty, 0},
        {"\"$V\" decode pretty.json", pretty - 1, 2},  // only the last line "}" goes over
    };
    for (const auto& c : limits) {
        const Outcome r = Sh("export VELMORA_LINE_LIMIT=" + std::to_string(c.limit) + "; " + c.command);
        EXPECT_EQ(r.status, c.status) << c.command << " at " << c.limit << ": " << r.err;
        EXPECT_EQ(r.out.empty(), c.status != 0) << c.command << " at " << c.limit;
    }

    const std::string bom = "\xEF\xBB\xBF";
    std::ofstream(Scratch("bom.json")) << bom << live;
    std::ofstream(Scratch("bom-pretty.json")) << bom << Slurp(std::string(VELMORA_FIXTURES) + "/pretty.json");
    const std::string file = Scratch("bom.json");
    Expect(Velmora("decode '" + file + "'"), 0, LiveDecoded(file));
    Expect(Sh("cat '" + file + "' | \"$V\" decode"), 0, LiveDecoded("<stdin>"));
    Expect(Velmora("lint '" + file + "' '" + Scratch("bom-pretty.json") + "'"), 0, "");
    const Outcome plain = Velmora("decode pretty.json"),
                  marked = Velmora("decode '" + Scratch("bom-pretty.json") + "'");
    EXPECT_EQ(marked.status, 0) << marked.err;
    EXPECT_EQ(marked.out.substr(marked.out.find(": ")), plain.out.substr(plain.out.find(": ")));
}

// Where the parser stopped, counted in the lines and columns of the document
// (which a byte order mark ahead of it is not part of).
TEST(Reader, ParserPlaceCountsColumnsFromEachLinesStart) {
    const struct {
        const char* text;
        const char* place;
    } cases[] = {
        {"{\"a\":1,x}", "line 1, column 9"},
        {"{\"a\":1,\n x}", "line 2, column 3"},
        {"{\"a\":[1,\n\n  x]}", "line 3, column 3"},
        {"{\"Header\":\n  {\"Version\":65536,\n   x}}", "line 3, column 5"},
        {"\xEF\xBB\xBF{x}", "line 1, column 3"},  // a byte order mark is no column
        {"\xEF\xBB\xBF{\n x}", "line 2, column 3"},
    };
    for (const auto& c : cases) {
        std::ofstream(Scratch("place.json")) << c.text << "\n";
        const Outcome r = Velmora("decode '" + Scratch("place.json") + "'");
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find(std::string("not a JSON text (the parser stops at ") + c.place + ")"), std::string::npos)
            << c.text << ": " << r.err;
    }
}

// The kind and value of every number as its field holds it: int32 against
// uint32 arrays and scalars, at values only the right signedness prints.
TEST(Decode, KindsAndSignsOfNumbers) {
    const std::string head = "{\"Header\":{\"Version\":65536,\"Type\":";
    std::ofstream(Scratch("signs.json"))
        << head << "2,\"Cmd\":4096,\"SeqNo\":4294967295,\"Name\":\"\",\"Pwd\":\"\"},"
        << "\"Parameter\":{\"WorkModel\":-5,\"DevSupport\":4294967295}}\n"
        << head << "0,\"Cmd\":4101,\"SeqNo\":1,\"Name\":\"\",\"Pwd\":\"\"},"
        << "\"Parameter\":{\"CtrlRealPlayReq\":[{\"Command\":4294967295,\"Param\":[-1,-2147483648,2147483647,0]}]}}\n"
        << head << "0,\"Cmd\":40988,\"SeqNo\":1,\"Name\":\"\",\"Pwd\":\"\"},"
        << "\"Parameter\":{\"AlarmParam\":[4294967295,2147483648,0,0,0,0,0,0]}}\n";
    const std::string file = "'" + Scratch("signs.json") + "'";
    const Outcome text = Velmora("decode " + file);
    EXPECT_EQ(text.status, 0) << text.err;
    for (const char* shown : {" SeqNo=4294967295 ", "WorkModel=-5 ", "DevSupport=4294967295\n", "Command=4294967295 ",
                              "Param=[-1,-2147483648,2147483647,0]", "AlarmParam=[4294967295,2147483648,"}) {
        EXPECT_NE(text.out.find(shown), std::string::npos) << shown << " in " << text.out;
    }
    const Outcome json = Velmora("decode --format json " + file);
    EXPECT_EQ(json.status, 0) << json.err;
    for (const char* shown :
         {"\"SeqNo\":4294967295,", "{\"key\":\"WorkModel\",\"offset\":96,\"width\":4,\"kind\":\"int32\",\"value\":-5}",
          "\"kind\":\"uint32\",\"value\":4294967295}]", "\"kind\":\"uint32\",\"value\":4294967295},{\"key\":\"Param\"",
          "\"width\":16,\"kind\":\"int32[4]\",\"value\":[-1,-2147483648,2147483647,0]}",
          "\"width\":32,\"kind\":\"uint32[8]\",\"value\":[4294967295,2147483648,0,"}) {
        EXPECT_NE(json.out.find(shown), std::string::npos) << shown << " in " << json.out;
    }
}

// Bytes that are no UTF-8 become U+FFFD, one for each byte that starts no
// character, so that the JSON output stays UTF-8.
TEST(Decode, JsonReplacesEveryByteThatIsNoUtf8) {
    const struct {
        const char* bytes;
        int replaced;
    } cases[] = {
        {"\x80", 1},     {"\xBF", 1},     {"\xFF", 1},         {"\xC3", 1},
        {"\xE2\x98", 2}, {"\xC0\xAF", 2}, {"\xED\xA0\x80", 3}, {"\xF4\x90\x80\x80", 4},
        {"\xC3\xA9", 0},
    };
    for (const auto& c : cases) {
        std::ofstream(Scratch("utf8.json"))
            << Request(std::string("\"Version\":65536,\"Type\":0,\"Cmd\":4099,\"SeqNo\":1,"
                                   "\"Name\":\"a") +
                       c.bytes + "z\",\"Pwd\":\"\"");
        const Outcome r = Velmora("decode --format json '" + Scratch("utf8.json") + "'");
        EXPECT_EQ(r.status, 0) << r.err;
        std::string expected = "\"Name\":\"a";
        for (int i = 0; i < c.replaced; ++i) expected += "\\ufffd";
        expected += std::string(c.replaced ? "" : c.bytes) + "z\"";
        EXPECT_NE(r.out.find(expected), std::string::npos) << c.replaced << ": " << r.out;
    }
}

// encode refuses a raw stream whose parameter bytes start like a second
// message of any type, and indents empty arrays and objects as they stand.
TEST(Encode, SecondMessagesOfEveryTypeAndEmptyContainersWhenPretty) {
    // Header-only documents of a served pair of each type.
    for (const auto& [type, cmd] : {std::pair{0, 0x1002}, std::pair{1, 0x1003}, std::pair{2, 0x1000}}) {
        std::ofstream(Scratch("second.json")) << "{\"Header\":{\"Version\":65536,\"Type\":" << type
                                              << ",\"Cmd\":" << cmd << ",\"SeqNo\":1,\"Name\":\"\",\"Pwd\":\"\"}}\n";
        const Outcome r = Sh("{ \"$V\" decode --format raw pretty.json; \"$V\" decode --format raw '" +
                             Scratch("second.json") + "'; } 2>/dev/null | \"$V\" encode");
        EXPECT_EQ(r.status, 2) << type;
        EXPECT_EQ(r.out, "") << type;
        EXPECT_NE(r.err.find("start like a second message; several messages in one stream need the framed form"),
                  std::string::npos)
            << type << ": " << r.err;
    }

    std::ofstream(Scratch("empty-parts.json"))
        << "{\"Header\":{\"Version\":65536,\"Type\":1,\"Cmd\":40974,\"SeqNo\":1,\"Name\":\"\",\"Pwd\":\"\"},"
           "\"Parameter\":{\"Count\":0,\"PacketCnt\":1,\"PacketNo\":1,\"PacketFlag\":1,\"FindFileRes\":[]}}\n"
        << "{\"Header\":{\"Version\":65536,\"Type\":0,\"Cmd\":32769,\"SeqNo\":1,\"Name\":\"\",\"Pwd\":\"\"},"
           "\"Parameter\":{}}\n";
    const Outcome pretty =
        Sh("\"$V\" decode --format raw '" + Scratch("empty-parts.json") + "' | \"$V\" encode --pretty");
    EXPECT_EQ(pretty.status, 0) << pretty.err;
    EXPECT_NE(pretty.out.find("    \"PacketFlag\": 1,\n    \"FindFileRes\": []\n  }\n}\n"), std::string::npos)
        << pretty.out;
    EXPECT_NE(pretty.out.find("    \"Pwd\": \"\"\n  },\n  \"Parameter\": {}\n}\n"), std::string::npos) << pretty.out;
}

// Unanswered requests are listed in the order the inputs gave them.
TEST(Stats, ListsUnansweredRequestsInTheOrderGiven) {
    const auto request = [](int cmd, int seq) {
        return "{\"Header\":{\"Version\":65536,\"Type\":0,\"Cmd\":" + std::to_string(cmd) +
               ",\"SeqNo\":" + std::to_string(seq) + ",\"Name\":\"\",\"Pwd\":\"\"}}\n";
    };
    const std::string second = Scratch("b-second.json"), first = Scratch("z-first.json");
    std::ofstream(first) << request(4100, 9) << request(4099, 5) << request(4099, 2);
    std::ofstream(second) << request(4099, 1);
    const Outcome r = Velmora("stats '" + first + "' '" + second + "'");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("unanswered: " + first + ":1: 0x1004 request SeqNo=9\nunanswered: " + first +
                         ":2: 0x1003 request SeqNo=5\nunanswered: " + first +
                         ":3: 0x1003 request SeqNo=2\n"
                         "unanswered: " +
                         second + ":1: 0x1003 request SeqNo=1\n"),
              std::string::npos)
        << r.out;
}

// An empty segment gives no member and leaves nothing out: no warning.
TEST(Push, EmptySegmentsAreNoWarning) {
    for (const char* message : {"alert=a&&&&badge=1", "&&alert=a&&badge=1", "alert=a&&badge=1&&"}) {
        Expect(Velmora(std::string("push --tokens t --message '") + message + "'"), 0,
               "{\"tokens\":[\"t\"],\"aps\":{\"alert\":\"a\",\"badge\":1,\"extras\":{}}}\n");
    }
}

// Each kind of finding alone makes the exit status 1, whichever part of
// lint finds it; a refused document shows the header member that led to
// the refusal, then exits 2.
TEST(Lint, EveryKindOfFindingAloneAndTheRefusedHeader) {
    const std::string req =
        "{\"Header\":{\"Version\":65536,\"Type\":0,\"Cmd\":4099,\"SeqNo\":42,\"Name\":\"operator\","
        "\"Pwd\":\"\"},\"Parameter\":{\"RealPlayReq\":[{\"Channel\":";
    const std::string tail = ",\"StreamType\":0}]}}";
    const std::string data =
        "{\"Header\":{\"Version\":65536,\"Type\":0,\"Cmd\":40984,\"SeqNo\":1,\"Name\":\"\","
        "\"Pwd\":\"\"},\"Parameter\":{\"TranControlReq\":{\"DataSize\":4,\"BinaryData\":";
    const std::string notify =
        "{\"Header\":{\"Version\":65536,\"Type\":2,\"Cmd\":4096,\"SeqNo\":1,\"Name\":\"\","
        "\"Pwd\":\"\"},\"Parameter\":{\"WorkModel\":";
    const std::string rest =
        ",\"DevName\":\"\",\"SerialNo\":\"\",\"AlarmInNum\":0,\"AlarmOutNum\":0,\"DiskNum\":0,"
        "\"DeviceType\":0,\"ChanNum\":0,\"StartChan\":0,\"AudioChanNum\":0,\"ZeroChanNum\":0,"
        "\"DevSupport\":";
    const struct {
        std::string doc;
        const char* finding;
    } found[] = {
        {req + "1.5" + tail, "Parameter.RealPlayReq[0].Channel: fraction truncated (1.5 -> 1)"},
        {req + "-1" + tail, "Parameter.RealPlayReq[0].Channel: narrowed to 16 bits (-1 -> 65535)"},
        {req + "4294967296" + tail,
         "Parameter.RealPlayReq[0].Channel: out of range for the reader, replaced (4294967296 -> 0)"},
        {req + "\"1\"" + tail,
         "Parameter.RealPlayReq[0].Channel: ignored: a string where the field takes uint16 (\"1\" -> 0)"},
        {notify + "-2147483649" + rest + "0}}",
         "Parameter.WorkModel: out of range for the reader, replaced (-2147483649 -> -2147483648)"},
        {notify + "4294967295" + rest + "0}}",
         "Parameter.WorkModel: out of range for the reader, replaced (4294967295 -> -2147483648)"},
        {notify + "0" + rest + "-1}}", "Parameter.DevSupport: negative, kept modulo 2^32 (-1 -> 4294967295)"},
        {notify + "0" + rest + "-2147483648}}",
         "Parameter.DevSupport: negative, kept modulo 2^32 (-2147483648 -> 2147483648)"},
        {notify + "0" + rest + "-2147483649}}",
         "Parameter.DevSupport: out of range for the reader, replaced (-2147483649 -> 2147483648)"},
        {data + "\"AAEC*w\"}}}",
         "Parameter.TranControlReq.BinaryData: a character outside the Base64 alphabet ('*' at character 5) "
         "(\"AAEC*w\" -> \"AAECAw==\")"},
        {"{\"Header\":{\"Version\":65536,\"Type\":0,\"Cmd\":4099,\"SeqNo\":42,\"Name\":\"op\xFF\",\"Pwd\":\"\"},"
         "\"Parameter\":{\"RealPlayReq\":[{\"Channel\":1" +
             tail,
         "Header.Name: not valid UTF-8: byte 0xFF at 3 starts no character (\"op\xFF\" -> \"op\xFF\")"},
    };
    for (const auto& c : found) {
        std::ofstream(Scratch("finding.json")) << c.doc << "\n";
        const std::string file = Scratch("finding.json");
        Expect(Velmora("lint '" + file + "'"), 1, file + ":1: " + c.finding + "\n");
    }

    const std::string header = "{\"Header\":{\"Version\":";
    const std::string body = ",\"Cmd\":4099,\"SeqNo\":42,\"Name\":\"\",\"Pwd\":\"\"}}";
    const struct {
        std::string doc;
        const char* finding;
        const char* refusal;
    } refused[] = {
        {header + "65536,\"Type\":5" + body,
         "Header.Type: not a message type (0 request, 1 response, 2 notification) (5 -> 5)",
         "StatusUnsupported (3): message type 5 is not 0, 1 or 2"},
        {header + "65536,\"Type\":-1" + body,
         "Header.Type: not a message type (0 request, 1 response, 2 notification) (-1 -> -1)",
         "StatusUnsupported (3): message type -1 is not 0, 1 or 2"},
        {header + "65537,\"Type\":0" + body, "Header.Version: not the protocol version 65536 (65537 -> 65537)",
         "StatusBadVersion (2): Version 65537 is not the protocol version 65536"},
    };
    for (const auto& c : refused) {
        std::ofstream(Scratch("refused-header.json")) << c.doc << "\n";
        const std::string file = Scratch("refused-header.json");
        Expect(Velmora("lint '" + file + "'"), 2, file + ":1: " + c.finding + "\n",
               "velmora: lint: " + file + ":1: " + c.refusal + "\n");
    }
}

}  // namespace
