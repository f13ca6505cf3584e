// The exported functions' argument checks, the envelope, the header record,
// the dispatch refusals and the generic forms.
#include <algorithm>
#include <functional>
#include <string>

#include "support.h"

using namespace vt;

namespace {

char gText[] = "untouched";
void* const kBlock = gText;

}  // namespace

TEST(Exports, RefusedArgumentsWriteNothing) {
    const MessageHeader h = Header(0x8001, 1);
    const uint8_t params[4] = {};
    char* text = gText;
    int32_t len = -7;
    EXPECT_EQ(Serialize(nullptr, params, 4, &text, &len), StatusInvalidArgument);
    EXPECT_EQ(Serialize(&h, params, 4, nullptr, &len), StatusInvalidArgument);
    EXPECT_EQ(Serialize(&h, params, 4, &text, nullptr), StatusInvalidArgument);
    EXPECT_EQ(text, gText);
    EXPECT_EQ(len, -7);

    void* block = kBlock;
    int32_t size = -7;
    const char* doc = "{\"Header\":{}}";
    EXPECT_EQ(Deserialize(nullptr, 5, &block, &size), StatusInvalidArgument);
    EXPECT_EQ(Deserialize(doc, 0, &block, &size), StatusInvalidArgument);
    EXPECT_EQ(Deserialize(doc, -1, &block, &size), StatusInvalidArgument);
    EXPECT_EQ(Deserialize(doc, 5, nullptr, &size), StatusInvalidArgument);
    EXPECT_EQ(Deserialize(doc, 5, &block, nullptr), StatusInvalidArgument);
    EXPECT_EQ(block, kBlock);
    EXPECT_EQ(size, -7);

    EXPECT_EQ(AlarmRequestSerialize(nullptr, 1, "m", 1, &text, &len), StatusInvalidArgument);
    EXPECT_EQ(AlarmRequestSerialize("t", 1, nullptr, 1, &text, &len), StatusInvalidArgument);
    EXPECT_EQ(AlarmRequestSerialize("t", 0, "m", 1, &text, &len), StatusInvalidArgument);
    EXPECT_EQ(AlarmRequestSerialize("t", -1, "m", 1, &text, &len), StatusInvalidArgument);
    EXPECT_EQ(AlarmRequestSerialize("t", 1, "m", 0, &text, &len), StatusInvalidArgument);
    EXPECT_EQ(AlarmRequestSerialize("t", 1, "m", -1, &text, &len), StatusInvalidArgument);
    EXPECT_EQ(AlarmRequestSerialize("t", 1, "m", 1, nullptr, &len), StatusInvalidArgument);
    EXPECT_EQ(AlarmRequestSerialize("t", 1, "m", 1, &text, nullptr), StatusInvalidArgument);
    EXPECT_EQ(AlarmResponseDeserialize(nullptr, 1, &text, &len), StatusInvalidArgument);
    EXPECT_EQ(AlarmResponseDeserialize("{}", 0, &text, &len), StatusInvalidArgument);
    EXPECT_EQ(AlarmResponseDeserialize("{}", -1, &text, &len), StatusInvalidArgument);
    EXPECT_EQ(AlarmResponseDeserialize("{}", 1, nullptr, &len), StatusInvalidArgument);
    EXPECT_EQ(AlarmResponseDeserialize("{}", 1, &text, nullptr), StatusInvalidArgument);
    EXPECT_EQ(text, gText);
    EXPECT_EQ(len, -7);

    EXPECT_EQ(FreeMemory(nullptr), StatusInvalidArgument);
}

TEST(Exports, GetVersionStoresTheVersionAndRevision) {
    uint32_t a = 1, b = 2;
    GetVersion(&a, &b);
    EXPECT_EQ(a, 0x14080612u);
    EXPECT_EQ(b, 0x00070303u);
    a = 1;
    GetVersion(&a, nullptr);
    EXPECT_EQ(a, 1u);
    b = 2;
    GetVersion(nullptr, &b);
    EXPECT_EQ(b, 2u);
}

// Without parameter bytes any header, even an unserved one, is written alone.
TEST(Envelope, HeaderOnlyWithoutParameterBytes) {
    const std::string expected =
        "{\"Header\":{\"Version\":65536,\"Type\":0,\"Cmd\":4099,\"SeqNo\":1,\"Name\":\"\",\"Pwd\":\"\"}}";
    const MessageHeader h = Header(0x1003, 0);
    char* text = nullptr;
    int32_t len = 0;
    ASSERT_EQ(Serialize(&h, nullptr, 40, &text, &len), StatusOk);
    EXPECT_EQ(std::string(text), expected);
    EXPECT_EQ(len, int32_t(expected.size() + 1));
    FreeMemory(text);
    const uint8_t params[4] = {};
    ASSERT_EQ(Serialize(&h, params, 0, &text, &len), StatusOk);
    EXPECT_EQ(std::string(text), expected);
    FreeMemory(text);

    Written w = Write(Header(0x1003, 7), {});
    EXPECT_EQ(w.status, StatusOk);
    EXPECT_EQ(w.text, "{\"Header\":" + HeaderJson(0x1003, 7) + "}");
    w = Write(Header(0x1003, 0, 1, 0), {});
    EXPECT_EQ(w.status, StatusOk);
}

TEST(Envelope, HeaderFieldsAreWrittenExactlyAndReservedStaysOut) {
    MessageHeader h = Header(0x8001, 1, 4294967295u, ProtocolVersion);
    strcpy(h.Name, "ad\"min\\");
    memset(h.Pwd, 'p', sizeof h.Pwd);  // no NUL: read up to the width
    memset(h.Reserved, 0x41, sizeof h.Reserved);
    const Written w = Write(h, Le16(0));
    ASSERT_EQ(w.status, StatusOk);
    EXPECT_EQ(w.text,
              "{\"Header\":{\"Version\":65536,\"Type\":1,\"Cmd\":32769,\"SeqNo\":4294967295,"
              "\"Name\":\"ad\\\"min\\\\\",\"Pwd\":\"pppppppppppppppp\"},"
              "\"Parameter\":{\"ResultCode\":0}}");

    // Read back: SeqNo keeps its full unsigned range, texts are cut to the
    // field width less one, and Reserved is zero.
    const Read r = ReadDoc(w.text);
    ASSERT_EQ(r.status, StatusOk);
    EXPECT_EQ(r.At(12, 4), 4294967295u);
    EXPECT_EQ(r.TextAt(16, 32), "ad\"min\\");
    EXPECT_EQ(r.TextAt(48, 16), std::string(15, 'p'));
    for (size_t i = 64; i < 96; ++i) EXPECT_EQ(r.block[i], 0) << i;
}

TEST(Envelope, HeaderReaderIsLenient) {
    const std::string name40(40, 'n'), pwd20(20, 'w');
    const Read r = ReadDoc(
        "  {\"hEaDeR\":{\"version\":65536,\"TYPE\":1,\"cmd\":32769,\"SeqNo\":-1,"
        "\"Name\":\"" +
        name40 + "\",\"Pwd\":\"" + pwd20 +
        "\"},"
        "\"Header\":{\"Version\":0},\"parameter\":{}} trailing words");
    ASSERT_EQ(r.status, StatusOk);
    ASSERT_EQ(r.size, 100);
    EXPECT_EQ(r.At(0, 4), uint32_t(ProtocolVersion));
    EXPECT_EQ(r.At(8, 4), 0x8001u);
    EXPECT_EQ(r.At(12, 4), 0xFFFFFFFFu);
    EXPECT_EQ(r.TextAt(16, 32), name40.substr(0, 31));
    EXPECT_EQ(r.TextAt(48, 16), pwd20.substr(0, 15));

    // No "Name": all zero; "Type" as a string reads as 0, a request.
    const Read q = ReadDoc("{\"Header\":{\"Version\":65536,\"Type\":\"1\",\"Cmd\":32769},\"Parameter\":{}}");
    ASSERT_EQ(q.status, StatusOk);
    EXPECT_EQ(q.size, 96 + 128);  // the 0x8001 request form
    for (size_t i = 16; i < 96; ++i) EXPECT_EQ(q.block[i], 0) << i;
}

// A 32-byte Name ending in a two-byte character is cut to 30 bytes, not 31
// with a lone lead byte, so the text printed from the block is UTF-8.
TEST(Envelope, ATextCutAtItsWidthStaysUtf8) {
    const std::string name = std::string(30, 'n') + "\xc3\xa9";
    const Read r =
        ReadDoc("{\"Header\":{\"Version\":65536,\"Type\":1,\"Cmd\":32769,\"Name\":\"" + name + "\"},\"Parameter\":{}}");
    ASSERT_EQ(r.status, StatusOk);
    EXPECT_EQ(r.TextAt(16, 32), std::string(30, 'n'));
    EXPECT_EQ(r.block.at(16 + 30), 0);
    EXPECT_EQ(r.block.at(16 + 31), 0);
    MessageHeader h;
    memcpy(&h, r.block.data(), sizeof h);
    const Written w = Write(h, {});
    ASSERT_EQ(w.status, StatusOk);
    EXPECT_NE(w.text.find("\"Name\":\"" + std::string(30, 'n') + "\""), std::string::npos) << w.text;
}

TEST(Envelope, UnreadableDocumentsAreBadDocuments) {
    for (const char* text : {"abc", "", "[1,2]", "{\"Parameter\":{}}", "{\"Head\":{}}", "{\"Header\":", "7"}) {
        void* block = kBlock;
        int32_t size = -7;
        EXPECT_EQ(Deserialize(text, 1, &block, &size), StatusBadDocument) << text;
        EXPECT_EQ(block, kBlock);
        EXPECT_EQ(size, 0);
    }
    // The length argument is only checked: the text is read to its NUL.
    const std::string doc = Doc(0x8001, 1, "{\"ResultCode\":3}");
    void* block = nullptr;
    int32_t size = 0;
    ASSERT_EQ(Deserialize(doc.c_str(), 1, &block, &size), StatusOk);
    EXPECT_EQ(size, 100);
    FreeMemory(block);
}

// A UTF-8 byte order mark is skipped at the very start only; anywhere else
// before or inside the document it is no JSON.
TEST(Envelope, ByteOrderMarkOnlyAtTheStart) {
    const std::string bom = "\xEF\xBB\xBF", doc = Doc(0x8001, 1, "{\"ResultCode\":3}");
    // clang-format off
    const std::pair<std::string, int32_t> cases[] = {
        {bom + doc, StatusOk},
        {"  " + bom + doc, StatusBadDocument},
        {bom + bom + doc, StatusBadDocument},
        {"{\"Header\":" + bom + HeaderJson(0x8001, 1) + "}", StatusBadDocument},
    };
    // clang-format on
    for (const auto& [text, status] : cases) {
        const Read r = ReadDoc(text);
        EXPECT_EQ(r.status, status) << text;
        if (status == StatusOk) {
            EXPECT_EQ(r.size, 100);
            EXPECT_EQ(r.At(96, 4), 3u);
        }
    }
}

// The parser refuses documents nested deeper than 1000 containers, the root
// object included.
TEST(Envelope, DocumentsNestedTooDeeplyAreRefused) {
    for (const auto& [depth, status] :
         {std::pair{size_t{1000}, StatusOk}, std::pair{size_t{1001}, StatusBadDocument}}) {
        const size_t arrays = depth - 2;  // inside the root and "Parameter"
        const Read r = ReadDoc(
            Doc(0x8001, 1, "{\"ResultCode\":3,\"Deep\":" + std::string(arrays, '[') + std::string(arrays, ']') + "}"));
        EXPECT_EQ(r.status, status) << depth;
        EXPECT_EQ(r.size, status == StatusOk ? 100 : 0) << depth;
    }
}

// Dispatch verdicts on both sides, with and without the right Version.
TEST(Dispatch, RefusalsFollowTheOrderOfTheChecks) {
    struct Case {
        int32_t cmd, type, version, write, read;
        // clang-format off
    } cases[] = {
        {0x8001, 1, ProtocolVersion, StatusOk, StatusOk},
        {0x8001, 1, 0x00020000, StatusBadVersion, StatusBadVersion},
        {0x1006, 0, ProtocolVersion, StatusUnsupported, StatusUnsupported},
        {0x1006, 0, 0x00020000, StatusBadVersion, StatusBadVersion},
        {0x100D, 0, ProtocolVersion, StatusUnsupported, StatusUnsupported},  // not listed
        {0x100D, 0, 0, StatusUnsupported, StatusUnsupported},
        {0x9003, 1, ProtocolVersion, StatusUnsupported, StatusUnsupported},
        {0x9003, 1, 0, StatusBadVersion, StatusUnsupported},  // the sides differ here
        {0xA014, 1, ProtocolVersion, StatusOk, StatusUnsupported},
        {0xA017, 2, ProtocolVersion, StatusUnsupported, StatusUnsupported},
        {0xA017, 2, 0, StatusBadVersion, StatusUnsupported},
        {0x1002, 2, 0, StatusBadVersion, StatusBadVersion},
        {0x7777, 0, ProtocolVersion, StatusUnsupported, StatusUnsupported},
        {0xA01D, 0, ProtocolVersion, StatusUnsupported, StatusUnsupported},  // past the last row
        {0x8001, 3, ProtocolVersion, StatusFailed, StatusUnsupported},
        {0x8001, -1, ProtocolVersion, StatusFailed, StatusUnsupported},
    };
    // clang-format on
    for (const Case& c : cases) {
        const MessageHeader h = Header(c.cmd, c.type, 1, c.version);
        char* text = gText;
        int32_t len = -7;
        const uint8_t params[8] = {};
        const int32_t ws = Serialize(&h, params, sizeof params, &text, &len);
        EXPECT_EQ(ws, c.write) << std::hex << c.cmd << " type " << c.type;
        if (ws == StatusOk) {
            FreeMemory(text);
        } else {
            EXPECT_EQ(text, gText);
            EXPECT_EQ(len, -7);
        }

        const std::string doc = "{\"Header\":{\"Version\":" + std::to_string(c.version) +
                                ",\"Type\":" + std::to_string(c.type) + ",\"Cmd\":" + std::to_string(c.cmd) +
                                "},\"Parameter\":{}}";
        void* block = kBlock;
        int32_t size = -7;
        const int32_t rs = Deserialize(doc.c_str(), 1, &block, &size);
        EXPECT_EQ(rs, c.read) << std::hex << c.cmd << " type " << c.type;
        if (rs == StatusOk) {
            FreeMemory(block);
        } else {
            EXPECT_EQ(block, kBlock);
            EXPECT_EQ(size, 0);
        }
    }
}

TEST(Dispatch, MissingTypeIsARequestAndMissingVersionIsRefused) {
    Read r = ReadDoc("{\"Header\":{\"Version\":65536,\"Cmd\":32769},\"Parameter\":{}}");
    EXPECT_EQ(r.status, StatusOk);
    EXPECT_EQ(r.size, 96 + 128);
    // Served and unsupported pairs check the Version; unlisted ones do not.
    for (const char* cmd : {"32769", "4102", "40965"}) {
        r = ReadDoc(std::string("{\"Header\":{\"Type\":0,\"Cmd\":") + cmd + "},\"Parameter\":{}}");
        EXPECT_EQ(r.status, std::string(cmd) == "40965" ? StatusUnsupported : StatusBadVersion) << cmd;
    }
}

// The generic forms: requests without parameters and their reserved areas.
TEST(GenericForms, EmptyParameterAndReservedAreas) {
    struct Case {
        int32_t cmd, type;
        int32_t size;  // block size with "Parameter"
        // clang-format off
    } cases[] = {
        {0x8000, 0, 132}, {0xA000, 0, 132}, {0xA001, 2, 132}, {0x8001, 0, 224}, {0xA001, 0, 224},
        {0x8001, 2, 224}, {0x8014, 0, 128}, {0xA016, 0, 160},
    };
    // clang-format on
    for (const Case& c : cases) {
        const Written w = Write(c.cmd, c.type, Bytes(300, 0xAB));
        ASSERT_EQ(w.status, StatusOk);
        EXPECT_EQ(w.text, Doc(c.cmd, c.type, "{}"));

        Read r = ReadDoc(w.text);
        ASSERT_EQ(r.status, StatusOk) << std::hex << c.cmd;
        EXPECT_EQ(r.size, c.size) << std::hex << c.cmd;
        for (size_t i = 96; i < r.block.size(); ++i) ASSERT_EQ(r.block[i], 0);
        r = ReadDoc("{\"Header\":" + HeaderJson(c.cmd, c.type) + "}");
        EXPECT_EQ(r.size, 96) << std::hex << c.cmd;
    }
    // Written, never read.
    for (int32_t cmd : {0xA014, 0xA015}) {
        EXPECT_EQ(Write(cmd, 0, Le16(1)).text, Doc(cmd, 0, "{}"));
        EXPECT_EQ(Write(cmd, 2, Le16(1)).text, Doc(cmd, 2, "{}"));
        EXPECT_EQ(Write(cmd, 1, Le16(1)).text, Doc(cmd, 1, "{\"ResultCode\":1}"));
    }
}

TEST(GenericForms, LoginRequestIsHeaderOnlyBothWays) {
    const std::string expected = "{\"Header\":" + HeaderJson(0x1002, 0) + "}";
    EXPECT_EQ(Write(0x1002, 0, Bytes(64, 1)).text, expected);
    EXPECT_EQ(Write(0x1002, 0, {}).text, expected);
    const Read r = ReadDoc(Doc(0x1002, 0, "{\"ResultCode\":1}"));
    ASSERT_EQ(r.status, StatusOk);
    EXPECT_EQ(r.size, 96);
}

TEST(GenericForms, EveryAllocationFailureLeavesTheOutcomeTableAndNoLeak) {
    WriteUnderFailures(Header(0x1003, 0), {}, "{\"Header\":" + HeaderJson(0x1003, 0) + "}");
    WriteUnderFailures(Header(0x8001, 0), Le32(0), Doc(0x8001, 0, "{}"));
    WriteUnderFailures(Header(0x1002, 0), Le32(0), "{\"Header\":" + HeaderJson(0x1002, 0) + "}");

    Bytes reserved = Raw(Header(0xA016, 0));
    reserved.resize(96 + 64);
    ReadUnderFailures(Doc(0xA016, 0, "{}"), reserved);
    ReadUnderFailures("{\"Header\":" + HeaderJson(0x1002, 0) + "}", Raw(Header(0x1002, 0)));
}

// The containers are the first allocations of a call: when one cannot be
// made the call fails (StatusFailed), with the length 0 and the text left
// alone; a later allocation that fails is StatusNoMemory.
TEST(GenericForms, ContainerNotCreatedIsAFailureNotMemory) {
    const MessageHeader h = Header(0x8001, 0);
    const Bytes params = Le32(0);
    struct Case {
        const char* what;
        std::function<int32_t(char**, int32_t*)> call;
        size_t containers;
    };
    const Case cases[] = {
        {"Serialize with parameters", [&](char** t, int32_t* n) { return Serialize(&h, params.data(), 4, t, n); }, 3},
        {"Serialize, header only", [&](char** t, int32_t* n) { return Serialize(&h, nullptr, 0, t, n); }, 2},
        {"AlarmRequestSerialize", [](char** t, int32_t* n) { return AlarmRequestSerialize("t", 1, "a=b", 1, t, n); },
         3},
    };
    for (const Case& c : cases) {
        for (size_t k = 1; k <= c.containers + 1; ++k) {
            char* text = gText;
            int32_t len = -7;
            FailingHeap::Install(k);
            const int32_t status = c.call(&text, &len);
            FailingHeap::Remove();
            EXPECT_EQ(status, k <= c.containers ? StatusFailed : StatusNoMemory) << c.what << ", allocation " << k;
            EXPECT_EQ(len, 0) << c.what << ", allocation " << k;
            if (k <= c.containers) {
                EXPECT_EQ(text, gText) << c.what << ", allocation " << k;
            }
        }
    }
}

// Every byte of a text field prints as strict JSON, which holds no byte below
// 0x20 (the last of them, 0x1F, included): such bytes are escaped, and the
// parsed text gives every byte back.
TEST(GenericForms, TextBytesPrintAsStrictJson) {
    for (int c = 1; c < 256; ++c) {
        auto r = Zero<TimeCheckReq_8002>();
        r.CurrentTime[0] = char(c);
        const Written w = Write(0x8002, 0, Raw(r));
        ASSERT_EQ(w.status, StatusOk) << c;
        EXPECT_EQ(std::count_if(w.text.begin(), w.text.end(), [](char b) { return uint8_t(b) < 0x20; }), 0)
            << "byte " << c << " printed as it stands";
        cJSON* doc = cJSON_Parse(w.text.c_str());
        ASSERT_NE(doc, nullptr) << c;
        const cJSON* time = cJSON_GetObjectItem(cJSON_GetObjectItem(doc, "Parameter"), "CurrentTime");
        EXPECT_EQ(std::string(cJSON_GetStringValue(time)), std::string(1, char(c))) << c;
        cJSON_Delete(doc);
    }
}

// Numbers at the ends of their kinds' ranges print as their decimal digits:
// the header's int32 and uint32 fields (any header prints without parameter
// bytes), an int32 array and a uint32 field and array.
TEST(Numbers, PrintedAtTheEndsOfTheirRanges) {
    const std::string noText = ",\"Name\":\"\",\"Pwd\":\"\"}";
    EXPECT_EQ(
        Write(Header(INT32_MIN, -1, 4294967295u, INT32_MAX), {}).text,
        "{\"Header\":{\"Version\":2147483647,\"Type\":-1,\"Cmd\":-2147483648,\"SeqNo\":4294967295" + noText + "}");
    EXPECT_EQ(Write(Header(0, 0, 2147483648u, 0), {}).text,
              "{\"Header\":{\"Version\":0,\"Type\":0,\"Cmd\":0,\"SeqNo\":2147483648" + noText + "}");

    CtrlPTZReq_100E ptz = Zero<CtrlPTZReq_100E>();
    ptz.Channel = 65535;
    const int32_t params[4] = {INT32_MIN, -1, 0, INT32_MAX};
    memcpy(ptz.Param, params, sizeof params);
    EXPECT_EQ(
        Write(0x100E, 0, Raw(ptz)).text,
        Doc(0x100E, 0, R"({"CtrlPTZReq":[{"Channel":65535,"Command":0,"Param":[-2147483648,-1,0,2147483647]}]})"));

    AlarmInterval_A01C interval = Zero<AlarmInterval_A01C>();
    const uint32_t values[8] = {0, 1, 2147483647u, 2147483648u, 4294967295u, 9, 10, 4294967294u};
    memcpy(interval.AlarmParam, values, sizeof values);
    interval.AlarmIntervalTime = 2147483648u;
    EXPECT_EQ(Write(0xA01C, 0, Raw(interval)).text,
              Doc(0xA01C, 0,
                  R"({"AlarmIntervalTime":2147483648,)"
                  R"("AlarmParam":[0,1,2147483647,2147483648,4294967295,9,10,4294967294]})"));
}

// Record members are matched to fields by key without regard to ASCII case;
// the first member that matches a field is its value, members the record
// does not know are skipped wherever they stand, and order does not matter.
TEST(Members, RecordMembersMatchByKeyWhateverTheirCaseAndPlace) {
    const struct {
        const char* element;
        uint16_t channel, streamType;
        // clang-format off
    } cases[] = {
        {R"({"Channel":3,"StreamType":1})", 3, 1},
        {R"({"CHANNEL":3,"streamtype":1})", 3, 1},
        {R"({"StreamType":1,"Channel":3})", 3, 1},
        {R"({"Channel":3,"channel":4,"StreamType":1,"STREAMTYPE":2})", 3, 1},
        {R"({"Chan":9,"x":{"Channel":8},"Channel":3,"Stream":9,"StreamType":1,"y":[1],"z":"Channel"})", 3, 1},
        {R"({"Channel ":9,"StreamTypes":9})", 0, 0},
    };
    // clang-format on
    for (const auto& c : cases) {
        const Read r = ReadDoc(Doc(0x1003, 0, std::string(R"({"RealPlayReq":[)") + c.element + "]}"));
        ASSERT_EQ(r.status, StatusOk) << c.element;
        ASSERT_EQ(r.size, 96 + int32_t(sizeof(RealPlayReq_1003))) << c.element;
        EXPECT_EQ(r.At(96, 2), c.channel) << c.element;
        EXPECT_EQ(r.At(98, 2), c.streamType) << c.element;
    }
    // A key read twice (Type and its low-byte copy) takes the first member
    // for both, whatever stands between.
    const Read r = ReadDoc(Doc(0xA00E, 1, R"({"Count":1,"FindFileRes":[{"type":258,"Size":5,"TYPE":3,"Type":4}]})"));
    ASSERT_EQ(r.status, StatusOk);
    const size_t at = 96 + sizeof(FindFileHead_A00E);
    EXPECT_EQ(r.At(at + offsetof(FindFileRes_A00E, Type), 4), 258u);
    EXPECT_EQ(r.At(at + offsetof(FindFileRes_A00E, TypeLow), 1), 2u);
    EXPECT_EQ(r.At(at + offsetof(FindFileRes_A00E, Size), 4), 5u);
}
