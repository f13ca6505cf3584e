// The inspection of one message: the place of every field in the text as
// written, the report's values as read and as written, findings tied to
// their fields, refusals with the header as far as it reads.
#include "inspect/inspect.h"

#include <cjson/cJSON.h>
#include <gtest/gtest.h>
#include <string>

#include "inspect/words.h"

namespace {

using namespace velmora;
using namespace velmora::inspect;

Report Inspect(const std::string& text, const Source& source = {}, const Options& options = {}) {
    return InspectText(text.c_str(), text.size(), source, options);
}

const FieldReport* FieldAt(const Report& r, const std::string& path) {
    for (const FieldReport& f : r.fields)
        if (f.slot.path == path) return &f;
    return nullptr;
}

// The line and column of byte `at` of `text`, counted independently of
// the scanner: lines by '\n', columns by bytes that start a character.
std::pair<uint64_t, uint64_t> LineColumn(const std::string& text, size_t at) {
    uint64_t line = 1, column = 1;
    for (size_t i = 0; i < at; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            ++column;
        }
    }
    return {line, column};
}

// Every field the document writes: its value's bytes are what `written`
// holds, its key's bytes a quoted key, and both places agree with the text.
void ExpectPlacesMatchText(const std::string& text, const Report& r) {
    size_t present = 0;
    for (const FieldReport& f : r.fields) {
        if (!f.present || f.secret) continue;
        ++present;
        SCOPED_TRACE(f.slot.path);
        ASSERT_TRUE(f.value.known() && f.key.known());
        EXPECT_EQ(text.substr(size_t(f.value.begin), size_t(f.value.end - f.value.begin)), f.written);
        const std::string key = text.substr(size_t(f.key.begin), size_t(f.key.end - f.key.begin));
        ASSERT_GE(key.size(), 2u);
        EXPECT_EQ(key.front(), '"');
        EXPECT_EQ(key.back(), '"');
        EXPECT_EQ(LineColumn(text, size_t(f.value.begin)), std::make_pair(f.value.line, f.value.column));
        EXPECT_EQ(LineColumn(text, size_t(f.key.begin)), std::make_pair(f.key.line, f.key.column));
    }
    EXPECT_GT(present, 0u);
}

TEST(Places, EveryFieldOfEveryLayoutIsFoundAsWritten) {
    // Every served reader's example, on one line and pretty-printed.
    for (const describe::Cell& cell : describe::Cells()) {
        if (cell.side != describe::Side::Read) continue;
        const std::string line = describe::ExampleDocument(cell.cmd, cell.type);
        cJSON* tree = cJSON_Parse(line.c_str());
        ASSERT_NE(tree, nullptr);
        char* pretty = cJSON_Print(tree);
        const std::string multi = pretty;
        cJSON_free(pretty);
        cJSON_Delete(tree);
        for (const std::string& text : {line, multi}) {
            SCOPED_TRACE(describe::Hex(cell.cmd) + " " + describe::TypeName(cell.type) + "\n" + text);
            const Report r = Inspect(text);
            ASSERT_TRUE(r.accepted());
            ExpectPlacesMatchText(text, r);
            // Secrecy comes from the descriptions: the header's Pwd, nothing else.
            for (const FieldReport& f : r.fields) EXPECT_EQ(f.secret, f.slot.path == "Header.Pwd") << f.slot.path;
        }
    }
}

TEST(Places, TableOfWrittenForms) {
    struct Case {
        const char* what;
        std::string text;
        const char* path;
        uint64_t keyLine, keyColumn, valueLine, valueColumn;
        const char* written;
    };
    const std::string head = R"("Header":{"Version":65536,"Type":0,"Cmd":4099,"SeqNo":7})";
    const Case cases[] = {
        {"one line", "{" + head + R"(,"Parameter":{"RealPlayReq":[{"Channel":3}]}})",
         "Parameter.RealPlayReq[0].Channel", 1, 88, 1, 98, "3"},
        {"pretty",
         "{\n  \"Header\": {\n    \"Version\": 65536,\n    \"Cmd\": 4099,\n    \"Type\": 0\n  },\n"
         "  \"Parameter\": {\n    \"RealPlayReq\": [\n      {\n        \"Channel\":   12,\n"
         "        \"StreamType\": 1\n      }\n    ]\n  }\n}\n",
         "Parameter.RealPlayReq[0].Channel", 10, 9, 10, 22, "12"},
        {"CRLF",
         "{\r\n\"Header\":{\r\n\"Version\":65536,\r\n\"Cmd\":4099,\"Type\":0},\r\n\"Parameter\":{\"RealPlayReq\":"
         "[{\r\n\t\"StreamType\":2}]}}",
         "Parameter.RealPlayReq[0].StreamType", 6, 2, 6, 15, "2"},
        {"escapes",
         "{" + head.substr(0, head.size() - 1) +
             R"(,"Name":"a\"b\\c\u00e9"},"Parameter":{"RealPlayReq":[{"Channel":5}]}})",
         "Header.Name", 1, 58, 1, 65, R"("a\"b\\c\u00e9")"},
        {"non-ASCII before",
         "{" + head.substr(0, head.size() - 1) +
             ",\"Name\":\"\xC3\xA9t\xC3\xA9 \xE2\x82\xAC\"},\"Parameter\":{\"RealPlayReq\":[{\"Channel\":9}]}}",
         "Parameter.RealPlayReq[0].Channel", 1, 103, 1, 113, "9"},
        {"case of the key", "{" + head + R"(,"parameter":{"realplayreq":[{"CHANNEL":4}]}})",
         "Parameter.RealPlayReq[0].Channel", 1, 88, 1, 98, "4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Report r = Inspect(c.text);
        ASSERT_TRUE(r.accepted()) << c.text;
        ExpectPlacesMatchText(c.text, r);
        const FieldReport* f = FieldAt(r, c.path);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->written, c.written);
        EXPECT_EQ(std::make_pair(f->key.line, f->key.column), std::make_pair(c.keyLine, c.keyColumn));
        EXPECT_EQ(std::make_pair(f->value.line, f->value.column), std::make_pair(c.valueLine, c.valueColumn));
    }
}

TEST(Places, AreThoseOfTheInputWhenTheDocumentStartsInsideIt) {
    const std::string text =
        "{\"Header\":{\"Version\":65536,\"Type\":0,\"Cmd\":4099},\n\"Parameter\":{\"RealPlayReq\":"
        "[{\"Channel\":3}]}}";
    Source source;
    source.file = "capture.json";
    source.line = 5;
    source.column = 40;
    source.offset = 1000;
    const Report r = Inspect(text, source);
    const FieldReport* cmd = FieldAt(r, "Header.Cmd");
    ASSERT_NE(cmd, nullptr);
    EXPECT_EQ(cmd->value.line, 5u);  // the first line goes on from the document's column
    EXPECT_EQ(cmd->value.column, 40u + 42);
    EXPECT_EQ(cmd->value.begin, 1000u + 42);
    const FieldReport* channel = FieldAt(r, "Parameter.RealPlayReq[0].Channel");
    ASSERT_NE(channel, nullptr);
    EXPECT_EQ(channel->value.line, 6u);  // later lines count from their own start
    EXPECT_EQ(channel->value.column, 40u);
    EXPECT_EQ(text.substr(size_t(channel->value.begin - 1000), 1), "3");
}

TEST(Places, ASyntaxErrorIsWhereTheParserStopped) {
    const std::string text = "{\n  \"Header\": {\n    \"Version\": 65536,\n    \"Cmd\": 4099 4\n  }\n}";
    Source source;
    source.line = 10;
    source.offset = 200;
    const Report r = Inspect(text, source);
    EXPECT_EQ(r.status, StatusBadDocument);
    EXPECT_EQ(r.why.cause, Cause::NotJson);
    EXPECT_EQ(r.error.line, 13u);
    EXPECT_EQ(r.error.column, 17u);
    EXPECT_EQ(text[size_t(r.error.begin - 200)], '4');
    EXPECT_TRUE(r.fields.empty());
}

// --- Reports --------------------------------------------------------------------

const char kNarrowed[] = R"({"Header":{"Version":65536,"Type":0,"Cmd":4099,"SeqNo":42,"Name":"op","Pwd":"secret"},)"
                         R"("Parameter":{"RealPlayReq":[{"Channel":65537,"StreamType":1,"Extra":1}]}})";

TEST(Report, HoldsEachFieldAsReadAndAsWrittenWithItsFindings) {
    const Report r = Inspect(kNarrowed);
    ASSERT_TRUE(r.accepted());
    EXPECT_EQ(r.block.size(), kHeaderSize + 20);
    EXPECT_EQ(r.head.Cmd, 0x1003);
    ASSERT_NE(r.codec, nullptr);
    const FieldReport* channel = FieldAt(r, "Parameter.RealPlayReq[0].Channel");
    ASSERT_NE(channel, nullptr);
    EXPECT_EQ(channel->slot.offset, kHeaderSize);
    EXPECT_EQ(channel->slot.width, 2u);
    EXPECT_EQ(channel->read, "1");
    EXPECT_EQ(channel->written, "65537");
    const FieldReport* pwd = FieldAt(r, "Header.Pwd");
    ASSERT_NE(pwd, nullptr);
    EXPECT_TRUE(pwd->secret);
    EXPECT_EQ(pwd->read, "***");
    EXPECT_EQ(pwd->written, "***");
    const FieldReport* seq = FieldAt(r, "Header.SeqNo");
    ASSERT_NE(seq, nullptr);
    EXPECT_EQ(seq->written, "42");
    // Narrowed Channel (tied to its field and place), unknown Extra (the message's).
    ASSERT_EQ(r.findings.size(), 2u) << FindingWords(r.findings[0]);
    const Finding& narrowed = r.findings[0];
    EXPECT_EQ(narrowed.kind, FindingKind::NumberChanged);
    EXPECT_EQ(&r.fields[size_t(narrowed.field)], channel);
    EXPECT_EQ(narrowed.place.begin, channel->value.begin);
    EXPECT_EQ(FindingWords(narrowed), "narrowed to 16 bits");
    EXPECT_EQ(ShownWords(narrowed.before), "65537");
    EXPECT_EQ(ShownWords(narrowed.after), "1");
    const Finding& extra = r.findings[1];
    EXPECT_EQ(extra.kind, FindingKind::UnknownKey);
    EXPECT_EQ(extra.field, -1);
    EXPECT_TRUE(extra.place.known());
    EXPECT_EQ(extra.after.what, Shown::What::NotRead);
    EXPECT_NE(r.canonical.find("\"Channel\":1,"), std::string::npos);
    EXPECT_NE(r.canonical.find("\"Pwd\":\"secret\""), std::string::npos);  // the canonical text is the message itself
}

TEST(Report, SecretsInClearOnlyWhenAsked) {
    Options options;
    options.showSecrets = true;
    const Report r = Inspect(kNarrowed, {}, options);
    const FieldReport* pwd = FieldAt(r, "Header.Pwd");
    ASSERT_NE(pwd, nullptr);
    EXPECT_EQ(pwd->read, "\"secret\"");
    EXPECT_EQ(pwd->written, "\"secret\"");
}

TEST(Report, ARefusedDocumentKeepsItsHeaderAndWhatLedToTheRefusal) {
    const std::string text = R"({"Header":{"Version":3,"Type":0,"Cmd":4099,"SeqNo":1},"Parameter":{}})";
    const Report r = Inspect(text);
    EXPECT_EQ(r.status, StatusBadVersion);
    EXPECT_EQ(r.why.cause, Cause::Verdict);
    EXPECT_TRUE(r.block.empty());
    ASSERT_TRUE(r.header);
    EXPECT_EQ(r.head.Version, 3);
    const FieldReport* version = FieldAt(r, "Header.Version");
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(text.substr(size_t(version->value.begin), 1), "3");
    bool named = false;
    for (const Finding& f : r.findings) {
        if (f.kind != FindingKind::NotVersion) continue;
        named = true;
        EXPECT_EQ(&r.fields[size_t(f.field)], version);
    }
    EXPECT_TRUE(named);
}

// `text` with a line break and indent after each comma and colon outside strings.
std::string Spread(const std::string& text) {
    std::string out;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        out += text[i];
        if (text[i] == '\\' && inString) {
            out += text[++i];
        } else if (text[i] == '"') {
            inString = !inString;
        } else if (!inString && (text[i] == ',' || text[i] == ':')) {
            out += "\r\n\t ";
        }
    }
    return out;
}

// Per message: one Deserialize of the one parse, and for the findings one
// Serialize and one parse of its text; nothing more.
TEST(Report, CostsOneDeserializeAtMostOneSerializeAndTwoParses) {
    const struct {
        std::string text;
        Options options;
        Report::Work work;
    } cases[] = {
        {kNarrowed, {}, {2, 1, 1}},
        {kNarrowed, {false, false, true, false}, {1, 1, 0}},
        {kNarrowed, {false, false, false, true}, {1, 1, 1}},
        {R"({"Header":{"Version":3,"Type":0,"Cmd":4099}})", {}, {1, 1, 0}},
        {"{\"Header\":", {}, {1, 0, 0}},
        // A document that is its block's text already, on one line or over
        // many, is not parsed again: its own tree is the one written back.
        {Inspect(kNarrowed, {}, {}).canonical, {}, {1, 1, 1}},
        {Spread(Inspect(kNarrowed, {}, {}).canonical), {}, {1, 1, 1}},
    };
    for (const auto& c : cases) {
        const Report r = Inspect(c.text, {}, c.options);
        EXPECT_EQ(r.work.parses, c.work.parses) << c.text;
        EXPECT_EQ(r.work.deserializes, c.work.deserializes) << c.text;
        EXPECT_EQ(r.work.serializes, c.work.serializes) << c.text;
    }
}

TEST(Report, OfABlockIsItsCanonicalText) {
    const Report text = Inspect(kNarrowed, {}, Options{true, false, false, true});
    const Report block = InspectBlock(text.block.data(), text.block.size(), {});
    EXPECT_EQ(block.input, Input::Block);
    EXPECT_TRUE(block.accepted());
    EXPECT_EQ(block.canonical, text.canonical);
    EXPECT_EQ(block.canonical, std::string(block.canonical.c_str()));  // no NUL of the C call inside
    EXPECT_EQ(block.canonical.back(), '}');
    ASSERT_NE(FieldAt(block, "Parameter.RealPlayReq[0].Channel"), nullptr);
    EXPECT_FALSE(FieldAt(block, "Parameter.RealPlayReq[0].Channel")->present);
    const uint8_t cut[10] = {};
    EXPECT_FALSE(InspectBlock(cut, sizeof cut, {}).accepted());
}

}  // namespace
