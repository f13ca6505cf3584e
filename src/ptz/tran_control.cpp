// The transparent control channel: opaque data between client and device,
// as text (0xA013, 0xA017) or Base64 (0xA018, 0xA019, 0x8016), in one object
// "TranControlReq" (requests, notifications) or "TranControlRes" (responses).
#include "frame/codecs.h"
#include "frame/packed.h"

namespace velmora {
namespace {

// The data's length is the DataSize just before it, at index 0, 1 or 2.
constexpr PackedPart kReqA013[] = {NumberPart("DataSize", 2), DataPart("BinaryData", Piece::Text, 0)};
// A017 widens the size from the two bytes of A013 to four, so the data begins two bytes further
// on. A list made by copying another needs its widths checked as well as its names.
constexpr PackedPart kReqA017[] = {NumberPart("DataSize", 4), DataPart("BinaryData", Piece::Text, 0)};
// The widths are those of A017 and only the piece kind differs. The block holds raw bytes while
// the text holds Base64, so a DataSize of 3 followed by the bytes abc stands for the text YWJj.
constexpr PackedPart kReqA018[] = {NumberPart("DataSize", 4), DataPart("BinaryData", Piece::Base64, 0)};
// clang-format off
constexpr PackedPart kReqA019[] = {
    NumberPart("Opt", 4), NumberPart("UrlSize", 4), DataPart("UrlData", Piece::Url, 1),
    NumberPart("DataSize", 4), DataPart("BinaryData", Piece::Base64, 3),
};
// clang-format on
constexpr PackedPart kResA013[] = {NumberPart("ResultCode", 2), NumberPart("DataSize", 2),
                                   DataPart("BinaryData", Piece::Text, 1)};
// With ResultCode in front, DataSize moves to index 1 and the data part has to name 1 in turn.
// Left at 0, it would take the result code for its length.
constexpr PackedPart kResA017[] = {NumberPart("ResultCode", 2), NumberPart("DataSize", 4),
                                   DataPart("BinaryData", Piece::Text, 1)};
constexpr PackedPart kResA018[] = {NumberPart("ResultCode", 2), NumberPart("DataSize", 4),
                                   DataPart("BinaryData", Piece::Base64, 1)};
// DataSize is two bytes wide here although the A019 request uses four, so neither list can be
// derived from the other.
constexpr PackedPart kResA019[] = {NumberPart("ResultCode", 2), NumberPart("DataSize", 2),
                                   DataPart("BinaryData", Piece::Base64, 1)};
// The third argument marks a key that must be present when reading: TranControlId here, and
// ResultCode as well in the response.
constexpr PackedPart kReq8016[] = {
    NumberPart("TranControlId", 2, true),
    NumberPart("DataSize", 4),
    DataPart("DataBuffer", Piece::Base64, 1),
};
// clang-format off
constexpr PackedPart kRes8016[] = {
    NumberPart("ResultCode", 2, true), NumberPart("TranControlId", 2, true), NumberPart("DataSize", 4),
    DataPart("DataBuffer", Piece::Base64, 2),
};
// clang-format on

// The lists agree with the offsets the public header documents.
static_assert(ValidList(kReqA013) && ValidList(kReqA017) && ValidList(kReqA018) && ValidList(kReqA019) &&
              ValidList(kResA013) && ValidList(kResA017) && ValidList(kResA018) && ValidList(kResA019) &&
              ValidList(kReq8016) && ValidList(kRes8016));
// Checked at compile time: a part added, removed or resized ahead of a listed field shifts that
// field and stops the build. The second DataSize of A019 is not listed, because it follows
// UrlData, whose length varies and leaves it no fixed offset.
static_assert(PackedOffset(kReqA013, "DataSize") == TranControlReq_A013_DataSize &&
              PackedOffset(kReqA017, "DataSize") == TranControlReq_A017_DataSize &&
              PackedOffset(kReqA018, "DataSize") == TranControlReq_A018_DataSize &&
              PackedOffset(kReqA019, "Opt") == TranControlReq_A019_Opt &&
              PackedOffset(kReqA019, "UrlSize") == TranControlReq_A019_UrlSize &&
              PackedOffset(kResA013, "DataSize") == TranControlRes_A013_DataSize &&
              PackedOffset(kResA017, "DataSize") == TranControlRes_A017_DataSize &&
              PackedOffset(kResA018, "DataSize") == TranControlRes_A018_DataSize &&
              PackedOffset(kResA019, "DataSize") == TranControlRes_A019_DataSize &&
              PackedOffset(kReq8016, "DataSize") == TranControlReq_8016_DataSize &&
              PackedOffset(kRes8016, "TranControlId") == TranControlRes_8016_TranControlId &&
              PackedOffset(kRes8016, "DataSize") == TranControlRes_8016_DataSize);

// A layout takes its part lists as an array of variants, so a message with a single form still
// needs an array of one element.
constexpr PackedList kListsReqA013[] = {kReqA013};
constexpr PackedList kListsReqA017[] = {kReqA017};
constexpr PackedList kListsReqA018[] = {kReqA018};
constexpr PackedList kListsReqA019[] = {kReqA019};
constexpr PackedList kListsResA013[] = {kResA013};
constexpr PackedList kListsResA017[] = {kResA017};
constexpr PackedList kListsResA018[] = {kResA018};
constexpr PackedList kListsResA019[] = {kResA019};
constexpr PackedList kListsReq8016[] = {kReq8016};
constexpr PackedList kListsRes8016[] = {kRes8016};

constexpr const char* kReq = "TranControlReq";
constexpr const char* kRes = "TranControlRes";

// 0x8016 needs its identifying keys to be read, and its writer clears the
// out-parameters on entry.
constexpr PackedLayout kLayoutReqA013{.variants = kListsReqA013};
constexpr PackedLayout kLayoutReqA017{.variants = kListsReqA017};
constexpr PackedLayout kLayoutReqA018{.variants = kListsReqA018};
constexpr PackedLayout kLayoutReqA019{.variants = kListsReqA019};
constexpr PackedLayout kLayoutResA013{.variants = kListsResA013};
constexpr PackedLayout kLayoutResA017{.variants = kListsResA017};
constexpr PackedLayout kLayoutResA018{.variants = kListsResA018};
constexpr PackedLayout kLayoutResA019{.variants = kListsResA019};
// The layouts above leave clearsOutputs at its default; the request and the response of 0x8016
// both set it.
constexpr PackedLayout kLayoutReq8016{.variants = kListsReq8016, .clearsOutputs = true};
constexpr PackedLayout kLayoutRes8016{.variants = kListsRes8016, .clearsOutputs = true};

}  // namespace

// Nothing in the types ties a member name to a layout: kRes paired with a request layout would
// still compile, so keep Req with Req and Res with Res. The codecs stand outside the unnamed
// namespace because names inside it cannot be linked from other files.
const Codec kTranControlReq_A013 = PackedCodec(kReq, kLayoutReqA013);
const Codec kTranControlRes_A013 = PackedCodec(kRes, kLayoutResA013);
const Codec kTranControlReq_A017 = PackedCodec(kReq, kLayoutReqA017);
const Codec kTranControlRes_A017 = PackedCodec(kRes, kLayoutResA017);
const Codec kTranControlReq_A018 = PackedCodec(kReq, kLayoutReqA018);
const Codec kTranControlRes_A018 = PackedCodec(kRes, kLayoutResA018);
const Codec kTranControlReq_A019 = PackedCodec(kReq, kLayoutReqA019);
const Codec kTranControlRes_A019 = PackedCodec(kRes, kLayoutResA019);
const Codec kTranControlReq_8016 = PackedCodec(kReq, kLayoutReq8016);
const Codec kTranControlRes_8016 = PackedCodec(kRes, kLayoutRes8016);

}  // namespace velmora
