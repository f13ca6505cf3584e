// The inspection of one message: the place of every field in the text as
// written, the report's values as read and as written, findings tied to
// their fields, refusals with the header as far as it reads.
#include "inspect/inspect.h"

#include <cjson/cJSON.h>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

#include "inspect/words.h"

namespace {

using namespace velmora;
using namespace velmora::inspect;

Report Inspect(const std::string& text, const Source& source = {}, const Options& options = {}) {
    return InspectText(text.c_str(), text.size(), source, options);
}

// The pointer leads into the report's own list, so the report must be a named variable that
// outlives it. Paths are compared exactly, in the layout's spelling: a document's "CHANNEL" is
// still found under "Channel". Null when no field has that path.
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
            // UTF-8 continuation bytes (10xxxxxx) are passed over, so the two bytes of é move the
            // column by one. A tab or '\r' counts as one column too.
            ++column;
        }
    }
    return {line, column};
}

// Every field the document writes: its value's bytes are what `written`
// holds, its key's bytes a quoted key, and both places agree with the text.
void ExpectPlacesMatchText(const std::string& text, const Report& r) {
    // Counted so that a report listing no written field fails at the end instead of passing with
    // nothing checked.
    size_t present = 0;
    for (const FieldReport& f : r.fields) {
        // An absent field has no place in the text, and a secret one holds "***" in `written`,
        // which would not match the document's bytes.
        if (!f.present || f.secret) continue;
        ++present;
        SCOPED_TRACE(f.slot.path);
        // A failed ASSERT leaves only this helper, so the calling test goes on with its next
        // document.
        ASSERT_TRUE(f.value.known() && f.key.known());
        // Places are half-open byte ranges, begin included and end not, so their difference is the
        // length.
        EXPECT_EQ(text.substr(size_t(f.value.begin), size_t(f.value.end - f.value.begin)), f.written);
        const std::string key = text.substr(size_t(f.key.begin), size_t(f.key.end - f.key.begin));
        // Two quotes are the least a key can hold, and front() and back() below need a string that
        // is not empty.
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
        // Only the reading side has an example document; a writer's cell starts from parameter
        // bytes.
        if (cell.side != describe::Side::Read) continue;
        const std::string line = describe::ExampleDocument(cell.cmd, cell.type);
        cJSON* tree = cJSON_Parse(line.c_str());
        ASSERT_NE(tree, nullptr);
        // cJSON allocates the printed text, so it is copied into a string and goes back through
        // cJSON_free, and the tree is released separately.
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
        // Places counted by hand, from 1, at the first byte of the key (its opening quote) and of
        // the value. They check the scanner without relying on LineColumn.
        uint64_t keyLine, keyColumn, valueLine, valueColumn;
        const char* written;
    };
    // 56 characters, closing brace included. Cases that add a Name cut that brace off and write
    // their own.
    const std::string head = R"("Header":{"Version":65536,"Type":0,"Cmd":4099,"SeqNo":7})";
    // In the first case "{", the header and the 30 characters up to the record's brace make 87, so
    // the key is at column 88; "Channel": takes 10 more, so the value is at 98. In the non-ASCII
    // case the key starts at byte 106 but column 103, since the name's 9 bytes are 5 characters.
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
        // `written` is the raw text, so a string keeps its quotes and its escapes undecoded.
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
    // 42 bytes come before the value 4099 in the document, and byte 0 is already at column 40, so
    // the value is at column 82 and at input byte 1042.
    EXPECT_EQ(cmd->value.column, 40u + 42);
    EXPECT_EQ(cmd->value.begin, 1000u + 42);
    const FieldReport* channel = FieldAt(r, "Parameter.RealPlayReq[0].Channel");
    ASSERT_NE(channel, nullptr);
    EXPECT_EQ(channel->value.line, 6u);  // later lines count from their own start
    // This 40 is not the source's column: 39 characters stand before the 3 on its own line. Adding
    // the source's column here as well would give 79.
    EXPECT_EQ(channel->value.column, 40u);
    // Places are in the input's terms, so the source's offset comes off before indexing the
    // document.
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
    // The stray 4 is on the document's fourth line, so 10 + 3 = 13, and 16 characters stand before
    // it there.
    EXPECT_EQ(r.error.line, 13u);
    EXPECT_EQ(r.error.column, 17u);
    EXPECT_EQ(text[size_t(r.error.begin - 200)], '4');
    // Without a parsed tree there is nothing to read fields from, not even the header's.
    EXPECT_TRUE(r.fields.empty());
}

// --- Quick fixes ----------------------------------------------------------------

// A finding's fix replaces exactly the key or value it names, in the input's
// terms, and the document with the fix reads without that finding, every
// other byte as written.
TEST(Fixes, ReplaceTheKeyOrValueAtItsPlaceAndTheFindingGoes) {
    struct Case {
        const char* what;
        std::string text;
        // The path as the finding spells it. In an accepted document a letter-case finding keeps
        // the document's spelling ("channel"), while in a refused header it has the layout's
        // ("Header.Type" for a written "type").
        const char* path;
        FindingKind kind;
        const char* replaced;  // the bytes of the input the fix spans
        const char* fix;
    };
    const std::string head = R"("Header":{"Version":65536,"Type":0,"Cmd":4099,"SeqNo":7})";
    const std::string named = head.substr(0, head.size() - 1);
    // A changed number is fixed to the value that was read: 65537 keeps its low 16 bits and
    // becomes 1, 2.5 loses its fraction and becomes 2, and 1e10 is replaced by 0. A fix for a key
    // brings its own quotes.
    const Case cases[] = {
        {"letter case, one line", "{" + head + R"(,"Parameter":{"RealPlayReq":[{"channel":3,"StreamType":1}]}})",
         "Parameter.RealPlayReq[0].channel", FindingKind::LetterCase, R"("channel")", R"("Channel")"},
        {"number as text, pretty",
         "{\n  \"Header\": {\n    \"Version\": 65536,\n    \"Cmd\": 4099,\n    \"Type\": 0\n  },\n"
         "  \"Parameter\": {\n    \"RealPlayReq\": [\n      {\n        \"Channel\":   \"12\",\n"
         "        \"StreamType\": 1\n      }\n    ]\n  }\n}\n",
         "Parameter.RealPlayReq[0].Channel", FindingKind::IgnoredKind, R"("12")", "12"},
        {"narrowed, CRLF",
         "{\r\n\"Header\":{\r\n\"Version\":65536,\r\n\"Cmd\":4099,\"Type\":0},\r\n\"Parameter\":{\"RealPlayReq\":"
         "[{\r\n\t\"Channel\":65537,\r\n\t\"StreamType\":2}]}}",
         "Parameter.RealPlayReq[0].Channel", FindingKind::NumberChanged, "65537", "1"},
        {"escaped key after escapes",
         "{" + named + R"(,"Name":"a\"b\\c\u00e9"},"Parameter":{"RealPlayReq":[{"chann\u0065l":5}]}})",
         "Parameter.RealPlayReq[0].channel", FindingKind::LetterCase, R"("chann\u0065l")", R"("Channel")"},
        {"fraction after non-ASCII",
         "{" + named +
             ",\"Name\":\"\xC3\xA9t\xC3\xA9 \xE2\x82\xAC\"},\"Parameter\":{\"RealPlayReq\":[{\"Channel\":2.5}]}}",
         "Parameter.RealPlayReq[0].Channel", FindingKind::NumberChanged, "2.5", "2"},
        {"out of range, replaced", "{" + head + R"(,"Parameter":{"RealPlayReq":[{"Channel":1e10}]}})",
         "Parameter.RealPlayReq[0].Channel", FindingKind::Replaced, "1e10", "0"},
        {"a refused header's key", R"({"Header":{"Version":3,"type":0,"Cmd":"4099"}})", "Header.Type",
         FindingKind::LetterCase, R"("type")", R"("Type")"},
        {"a refused header's number as text", R"({"Header":{"Version":3,"type":0,"Cmd":"4099"}})", "Header.Cmd",
         FindingKind::IgnoredKind, R"("4099")", "4099"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The document stands inside a larger input: spans are the input's.
        Source source;
        // The column stays at its default, so only lines and offsets need converting back below.
        source.line = 3;
        source.offset = 500;
        const Report r = Inspect(c.text, source);
        const Finding* found = nullptr;
        for (const Finding& f : r.findings) {
            if (f.kind == c.kind && f.path == c.path) found = &f;
            // Only these kinds carry a fix.
            if (f.fix.known()) {
                EXPECT_TRUE(f.kind == FindingKind::LetterCase || f.kind == FindingKind::IgnoredKind ||
                            f.kind == FindingKind::NumberChanged || f.kind == FindingKind::Replaced)
                    << FindingWords(f);
            }
        }
        ASSERT_NE(found, nullptr) << c.text;
        // The span is meaningful only when the fix is known, so this has to hold before it is used
        // to cut the text.
        ASSERT_TRUE(found->fix.known());
        const size_t begin = size_t(found->fix.span.begin - source.offset);
        const size_t length = size_t(found->fix.span.end - found->fix.span.begin);
        EXPECT_EQ(c.text.substr(begin, length), c.replaced);
        EXPECT_EQ(found->fix.text, c.fix);
        EXPECT_EQ(LineColumn(c.text, begin), std::make_pair(found->fix.span.line - 2, found->fix.span.column));
        std::string fixed = c.text;
        // Only the span's bytes are swapped, so the result also shows that the span neither misses
        // a quote nor takes in a neighbouring byte.
        fixed.replace(begin, length, found->fix.text);
        // Acceptance is not asked for: the refused headers still have Version 3 after the fix, and
        // only the one finding has to be gone.
        const Report again = Inspect(fixed, source);
        for (const Finding& f : again.findings) {
            // Fixing a key's letter case respells its path, so an exact comparison could miss a
            // finding that stayed; SameKey is used instead of ==.
            EXPECT_FALSE(f.kind == c.kind && SameKey(f.path.c_str(), c.path)) << fixed << "\n" << FindingWords(f);
        }
    }
}

TEST(Fixes, NeedPlacesAndNeverCarryASecret) {
    const std::string text = R"({"Header":{"Version":65536,"Type":0,"Cmd":4099,"pwd":"secret"},)"
                             R"("Parameter":{"RealPlayReq":[{"Channel":65537}]}})";
    Options options;
    // A fix is a span of the input and its replacement, so without places there is nothing it
    // could point at.
    options.places = false;
    // `findings` is a member of the temporary report, and binding to it in the range-for keeps the
    // whole report alive for the loop.
    for (const Finding& f : Inspect(text, {}, options).findings) EXPECT_FALSE(f.fix.known()) << FindingWords(f);
    // The document spells the key "pwd". A fix may respell that key, but its text must not quote
    // the value.
    for (const Finding& f : Inspect(text).findings) EXPECT_EQ(f.fix.text.find("secret"), std::string::npos);
}

// --- Reports --------------------------------------------------------------------

const char kNarrowed[] = R"({"Header":{"Version":65536,"Type":0,"Cmd":4099,"SeqNo":42,"Name":"op","Pwd":"secret"},)"
                         R"("Parameter":{"RealPlayReq":[{"Channel":65537,"StreamType":1,"Extra":1}]}})";

TEST(Report, HoldsEachFieldAsReadAndAsWrittenWithItsFindings) {
    const Report r = Inspect(kNarrowed);
    ASSERT_TRUE(r.accepted());
    // One RealPlayReq record takes 20 bytes after the header.
    EXPECT_EQ(r.block.size(), kHeaderSize + 20);
    EXPECT_EQ(r.head.Cmd, 0x1003);
    ASSERT_NE(r.codec, nullptr);
    const FieldReport* channel = FieldAt(r, "Parameter.RealPlayReq[0].Channel");
    ASSERT_NE(channel, nullptr);
    EXPECT_EQ(channel->slot.offset, kHeaderSize);
    // Two bytes wide, which is why 65537 (0x10001) reads as 1 while `written` keeps the document's
    // digits.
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
    // `field` is an index into r.fields. Comparing addresses shows that the finding leads to the
    // very entry FieldAt found.
    EXPECT_EQ(&r.fields[size_t(narrowed.field)], channel);
    EXPECT_EQ(narrowed.place.begin, channel->value.begin);
    EXPECT_EQ(FindingWords(narrowed), "narrowed to 16 bits");
    EXPECT_EQ(ShownWords(narrowed.before), "65537");
    EXPECT_EQ(ShownWords(narrowed.after), "1");
    const Finding& extra = r.findings[1];
    EXPECT_EQ(extra.kind, FindingKind::UnknownKey);
    // The layout has no field for Extra, so the index is -1, though the key's place in the text is
    // still known.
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
    // Values are shown as JSON text, so a string comes with its quotes.
    EXPECT_EQ(pwd->read, "\"secret\"");
    EXPECT_EQ(pwd->written, "\"secret\"");
}

TEST(Report, ARefusedDocumentKeepsItsHeaderAndWhatLedToTheRefusal) {
    const std::string text = R"({"Header":{"Version":3,"Type":0,"Cmd":4099,"SeqNo":1},"Parameter":{}})";
    const Report r = Inspect(text);
    EXPECT_EQ(r.status, StatusBadVersion);
    // Verdict, unlike NotJson, means the text parsed and its content was refused: Version is 3,
    // not 65536.
    EXPECT_EQ(r.why.cause, Cause::Verdict);
    // A refusal yields no block, yet the header's values and places below are still filled in.
    EXPECT_TRUE(r.block.empty());
    ASSERT_TRUE(r.header);
    EXPECT_EQ(r.head.Version, 3);
    const FieldReport* version = FieldAt(r, "Header.Version");
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(text.substr(size_t(version->value.begin), 1), "3");
    // The loop checks only findings of this kind, so the flag is needed to fail when there is
    // none.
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
            // The character after a backslash is copied unseen, so an escaped quote does not end
            // the string. This relies on valid JSON, where a backslash is not the last character.
            out += text[++i];
        } else if (text[i] == '"') {
            inString = !inString;
        } else if (!inString && (text[i] == ',' || text[i] == ':')) {
            // JSON allows white space after a comma or colon, so the document's values stay the
            // same and only its layout changes.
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
    // The counts show where the work ends: a text that breaks off stops at its one parse, a
    // refused version after Deserialize, and only the default run of kNarrowed needs a second
    // parse, that of the text Serialize wrote.
    for (const auto& c : cases) {
        const Report r = Inspect(c.text, {}, c.options);
        EXPECT_EQ(r.work.parses, c.work.parses) << c.text;
        EXPECT_EQ(r.work.deserializes, c.work.deserializes) << c.text;
        EXPECT_EQ(r.work.serializes, c.work.serializes) << c.text;
    }
}

// A refused block: its header as far as it holds it, and the field where it
// stops matching its layout (cut by its end, or the one the dispatch refused).
TEST(Report, ARefusedBlockNamesTheFieldWhereItStopsMatching) {
    const auto block = [](int32_t version, int32_t type, int32_t cmd, size_t size) {
        // The filler is not zero, so bytes beyond the four numbers cannot pass for empty fields.
        Bytes b(size, 0x41);
        const int32_t head[4] = {version, type, cmd, 9};
        // The smaller size keeps a short block from being overrun: with 14 bytes, Version, Type
        // and Cmd go in whole and SeqNo gets two of its four bytes.
        memcpy(b.data(), head, std::min(size, sizeof head));
        return b;
    };
    const struct {
        const char* what;
        Bytes bytes;
        Fault::What fault;
        const char* path;
        // At 14 bytes three fields are whole, at 16 SeqNo makes four, and a block cut in the
        // reserved bytes already holds all six.
        size_t fields;  // header fields held whole
    } cases[] = {
        {"empty", {}, Fault::What::Cut, "Header.Version", 0},
        {"cut in SeqNo", block(ProtocolVersion, 0, 0x1003, 14), Fault::What::Cut, "Header.SeqNo", 3},
        {"cut before Name", block(ProtocolVersion, 0, 0x1003, 16), Fault::What::Cut, "Header.Name", 4},
        {"cut in the reserved bytes", block(ProtocolVersion, 0, 0x1003, 70), Fault::What::Cut, "(reserved)", 6},
        {"a wrong Version", block(3, 0, 0x1003, 116), Fault::What::Faulty, "Header.Version", 6},
        {"not a type", block(ProtocolVersion, 7, 0x1003, 116), Fault::What::Faulty, "Header.Type", 6},
        {"no such command", block(ProtocolVersion, 0, 0x7777, 116), Fault::What::Faulty, "Header.Cmd", 6},
        {"cut in the prefix", block(ProtocolVersion, 1, 0x8008, kHeaderSize + 40), Fault::What::Cut, "Parameter.Uuid",
         6},
        {"cut in the first record", block(ProtocolVersion, 1, 0x8008, kHeaderSize + 89), Fault::What::Cut,
         "Parameter.ReplayRes[0].Mode", 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Report r = InspectBlock(c.bytes.data(), c.bytes.size(), {});
        ASSERT_FALSE(r.accepted());
        EXPECT_EQ(r.block, c.bytes);  // the whole block, to be drawn byte by byte
        EXPECT_EQ(r.headerBytes, std::min<size_t>(c.bytes.size(), kHeaderSize));
        // True once every header byte is there, even when the header's values are what got the
        // block refused.
        EXPECT_EQ(r.header, c.bytes.size() >= kHeaderSize);
        size_t header = 0;
        // rfind from position 0 tests for a prefix, and its true or false is added as 1 or 0.
        for (const FieldReport& f : r.fields) header += f.slot.path.rfind("Header.", 0) == 0;
        EXPECT_EQ(header, c.fields);
        int32_t cmd = 0;
        // Cmd fills bytes 8 to 11, so a block under 12 bytes does not hold it whole and the report
        // has to show 0.
        if (c.bytes.size() >= 12) memcpy(&cmd, c.bytes.data() + 8, 4);
        EXPECT_EQ(r.head.Cmd, cmd);  // as far as the block holds the header
        ASSERT_EQ(r.fault.what, c.fault);
        EXPECT_EQ(r.fault.slot.path.rfind(c.path, 0), 0u) << r.fault.slot.path;
        const size_t begin = r.fault.slot.offset, end = begin + r.fault.slot.width;
        if (c.fault == Fault::What::Cut) {
            // The block ends inside the field or before it (after a record's padding, say).
            EXPECT_GT(end, c.bytes.size());
            // The listed fields are the whole ones, and they all end before the cut field begins.
            for (const FieldReport& f : r.fields) EXPECT_LE(f.slot.offset + f.slot.width, begin) << f.slot.path;
            // The cut field is not in the list, so it has no index, and only the fault's own slot
            // describes it.
            EXPECT_EQ(r.fault.field, -1);
        } else {
            // A faulty field is held whole and is therefore listed. The index must be checked
            // before it is used below.
            ASSERT_GE(r.fault.field, 0);
            EXPECT_EQ(r.fields[size_t(r.fault.field)].slot.path, c.path);
        }
    }
    // A block read whose last record is cut off: the writer reads the whole
    // records, and the report names the field the block's end cuts.
    const Report read = InspectText(kNarrowed, sizeof kNarrowed - 1, {});
    const Bytes whole = read.block;
    Bytes longer = whole;
    // Three bytes of a second record: 7 and 0 fill its two-byte Channel, and the 1 is only the
    // start of StreamType.
    longer.insert(longer.end(), {7, 0, 1});
    // 80 bytes of prefix, then one whole record of 20.
    const Bytes replay = block(ProtocolVersion, 1, 0x8008, kHeaderSize + 80 + 20);
    const struct {
        const char* what;
        Bytes bytes;
        const char* cut;  // "" for none
    } read_cases[] = {
        {"whole records", whole, ""},
        {"a record cut inside its second field", longer, "Parameter.RealPlayReq[1].StreamType"},
        {"records with padding, whole", replay, ""},
        {"a record cut in its padding", Bytes(block(ProtocolVersion, 1, 0x8008, kHeaderSize + 80 + 20 + 3)),
         "Parameter.ReplayRes[1].Channel"},
    };
    for (const auto& c : read_cases) {
        SCOPED_TRACE(c.what);
        const Report r = InspectBlock(c.bytes.data(), c.bytes.size(), {});
        // A cut tail does not refuse the block as a cut header or prefix does, so the fault is
        // reported beside an accepted result.
        ASSERT_TRUE(r.accepted());
        // The first character of "" is NUL and reads as false, so those rows expect no fault and,
        // below, an empty path.
        EXPECT_EQ(r.fault.what, *c.cut ? Fault::What::Cut : Fault::What::None) << r.fault.slot.path;
        EXPECT_EQ(r.fault.slot.path, c.cut);
    }
}

TEST(Report, OfABlockIsItsCanonicalText) {
    const Report text = Inspect(kNarrowed, {}, Options{true, false, false, true});
    const Report block = InspectBlock(text.block.data(), text.block.size(), {});
    EXPECT_EQ(block.input, Input::Block);
    EXPECT_TRUE(block.accepted());
    // The first report wrote its canonical text from the block it had read, so the same block
    // given directly must lead to the same text.
    EXPECT_EQ(block.canonical, text.canonical);
    // Building a string from c_str() stops at the first NUL, so the two are equal only if there is
    // none inside.
    EXPECT_EQ(block.canonical, std::string(block.canonical.c_str()));  // no NUL of the C call inside
    EXPECT_EQ(block.canonical.back(), '}');
    ASSERT_NE(FieldAt(block, "Parameter.RealPlayReq[0].Channel"), nullptr);
    // `present` means written in a document. A block has no text, so its fields are listed but not
    // present.
    EXPECT_FALSE(FieldAt(block, "Parameter.RealPlayReq[0].Channel")->present);
    // Ten bytes end inside the header, so the block must be refused.
    const uint8_t cut[10] = {};
    EXPECT_FALSE(InspectBlock(cut, sizeof cut, {}).accepted());
}

}  // namespace
