// Base64 reading and writing at every size: the table decoder against the
// plain decoder it replaced, on random and hostile texts of every length and
// padding, for every count of bytes asked; and data of 190 bytes to 64 KiB
// through every Base64 layout the library serves, on both sides.
#include <cjson/cJSON.h>
#include <gtest/gtest.h>
#include <random>
#include <string>

#include "base64_params.h"
#include "base64_plain.h"
#include "describe.h"
#include "frame/binary.h"
#include "frame/packed.h"
#include "support.h"

using namespace velmora;

namespace {

// Both decoders on `text`, each into a buffer of exactly `count` bytes
// (AddressSanitizer watches every write), for every count the text carries.
void ExpectSameDecoding(const std::string& text) {
    const size_t n = DecodedLength(text.data(), text.size());
    ASSERT_EQ(n, plain::DecodedLength(text.data(), text.size())) << text;
    for (size_t count = 0; count <= n; ++count) {
        std::vector<uint8_t> table(count), old(count);
        DecodeBase64(text.data(), text.size(), table.data(), count);
        plain::DecodeBase64(text.data(), text.size(), old.data(), count);
        ASSERT_EQ(table, old) << text << " " << count;
    }
}

std::string Encoded(const std::vector<uint8_t>& data) {
    std::string text(EncodedLength(data.size()), '?');
    EncodeBase64(data.data(), data.size(), text.data());
    return text;
}

}  // namespace

// Every text of up to five characters over a set holding the table's ends,
// '=' (padding where it ends a text, a value of 64 elsewhere) and characters
// outside the table: every padding and length case.
TEST(Base64, TheTableDecoderReadsEveryShortTextAsThePlainOne) {
    const char set[] = {'A', 'z', '+', '/', '=', '*', '\x80', '\xff'};
    std::string text;
    for (size_t length = 0; length <= 5; ++length) {
        size_t total = 1;
        for (size_t i = 0; i < length; ++i) total *= sizeof set;
        for (size_t k = 0; k < total; ++k) {
            text.clear();
            for (size_t i = 0, r = k; i < length; ++i, r /= sizeof set) text += set[r % sizeof set];
            ExpectSameDecoding(text);
        }
    }
}

// Random texts: well-formed Base64 of random data, the same with characters
// replaced, and arbitrary bytes, of lengths 0 to 300.
TEST(Base64, TheTableDecoderReadsRandomAndHostileTextsAsThePlainOne) {
    std::mt19937 random(25);
    const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";
    for (int round = 0; round < 3000; ++round) {
        std::vector<uint8_t> data(random() % 226);
        for (uint8_t& b : data) b = uint8_t(random());
        std::string text = Encoded(data);
        switch (round % 4) {
            case 0: break;
            case 1:  // a few characters replaced by any of the table or '='
                for (int k = 0; k < 3 && !text.empty(); ++k) text[random() % text.size()] = alphabet[random() % 65];
                break;
            case 2:  // cut short, padding lost or kept
                text.resize(text.size() - std::min<size_t>(text.size(), random() % 4));
                break;
            case 3:  // arbitrary bytes but NUL
                for (char& c : text) c = char(1 + random() % 255);
                break;
        }
        ExpectSameDecoding(text);
    }
}

// Data of 190, 256, 4096 and 65 536 bytes in every variant of every packed
// layout with a Base64 part: Serialize prints its Base64, Deserialize gives
// the bytes back. A length field too narrow for the size carries its
// largest value instead.
TEST(Base64, LongDataThroughEveryBase64Layout) {
    size_t layouts = 0;
    for (const describe::Cell& c : describe::Cells()) {
        if (c.side != describe::Side::Write || !c.codec->packed) continue;
        const PackedLayout& layout = *c.codec->packed;
        for (size_t v = 0; v < layout.variants.size(); ++v) {
            if (vt::LongBase64(layout, v, 0).members.empty()) continue;
            ++layouts;
            for (size_t size : vt::kLongBase64Sizes) {
                SCOPED_TRACE(std::to_string(c.cmd) + " type " + std::to_string(c.type) + " variant " +
                             std::to_string(v) + " size " + std::to_string(size));
                const vt::Base64Params in = vt::LongBase64(layout, v, size);
                const vt::Written w = vt::Write(describe::ExampleHeader(c.cmd, c.type), in.params);
                ASSERT_EQ(w.status, StatusOk);
                for (const std::string& m : in.members) EXPECT_NE(w.text.find(m), std::string::npos);
                if (!describe::Find(c.cmd, c.type, describe::Side::Read)) continue;
                const vt::Read r = vt::ReadDoc(w.text);
                ASSERT_EQ(r.status, StatusOk);
                EXPECT_EQ(r.Params(), in.params);
            }
        }
    }
    EXPECT_GE(layouts, 8u);
}
