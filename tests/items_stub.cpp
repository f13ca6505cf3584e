// A program whose cJSON reports a version the fast item path was not built
// for: this definition stands in for cJSON's own (the executable's symbol
// wins), so the library, decided when it was loaded, makes its items through
// the portable twin, and still prints the same documents.
#include <cjson/cJSON.h>
#include <gtest/gtest.h>

#include "frame/binary.h"
#include "frame/items.h"
#include "support.h"

extern "C" CJSON_PUBLIC(const char*) cJSON_Version(void) { return "1.8.0"; }

TEST(ItemsStub, AnotherCJsonGetsThePortableTwin) {
    EXPECT_STREQ(cJSON_Version(), "1.8.0");
    EXPECT_FALSE(velmora::FastItems());
    cJSON* item = velmora::CreateInteger(7);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->type & cJSON_IsReference, 0);  // the twin copies the digits
    cJSON_Delete(item);
    // A record message and a Base64 message longer than the twin's stack
    // buffer print as with any cJSON, and read back.
    const vt::Written login = vt::Write(0x1003, MessageRequest, vt::Cat({vt::Le32(2), vt::Le32(1)}));
    EXPECT_EQ(login.status, StatusOk);
    vt::Bytes data(300);
    for (size_t i = 0; i < data.size(); ++i) data[i] = uint8_t(i * 7);
    std::string base64(velmora::EncodedLength(data.size()), '?');
    velmora::EncodeBase64(data.data(), data.size(), base64.data());
    const vt::Bytes params = vt::Cat({vt::Le32(300), data});
    const vt::Written tran = vt::Write(0xA018, MessageRequest, params);
    ASSERT_EQ(tran.status, StatusOk);
    EXPECT_NE(tran.text.find("\"DataSize\":300,\"BinaryData\":\"" + base64 + "\""), std::string::npos);
    const vt::Read back = vt::ReadDoc(tran.text);
    ASSERT_EQ(back.status, StatusOk);
    EXPECT_EQ(back.Params(), params);
}
