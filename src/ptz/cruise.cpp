// Cruise routes (0x1014), route queries (0x1015), tracks (0x1016) and raw
// PTZ data (0x1017). "Parameter" holds one object: the requests are
// byte-packed lists, the responses fixed records whose keys stand in that
// object.
#include "frame/codecs.h"
#include "frame/packed.h"

namespace velmora {
namespace {

// clang-format off
constexpr Field kCurisePoint[] = {
    VM_FIELD(CurisePoint, PresetNo, U8),
    VM_FIELD(CurisePoint, PresetSpeed, U8),
    VM_FIELD(CurisePoint, PresetDwell, U16),
};
// clang-format on
constexpr Record kCurisePointRecord = VM_RECORD(CurisePoint, kCurisePoint);

// --- Packed requests ------------------------------------------------------------

constexpr PackedPart U8(const char* key) { return NumberPart(key, 1); }
constexpr PackedPart U16(const char* key) { return NumberPart(key, 2); }

// 0x1014: what follows Channel and CuriseCmd depends on CuriseCmd.
// clang-format off
constexpr PackedPart kRoute[] = {
    U16("Channel"), U16("CuriseCmd"), U16("CuriseRoute"), U16("CurisePointNum"),
    RecordsPart("CurisePointInfo", 3, kCurisePointRecord, 256),
};
// clang-format on
constexpr PackedPart kRouteOnly[] = {U16("Channel"), U16("CuriseCmd"), U16("CuriseRoute")};
// clang-format off
constexpr PackedPart kPointWithPreset[] = {
    U16("Channel"), U16("CuriseCmd"), U16("CuriseRoute"), U16("CurisePointNo"),
    U8("PresetNo"), U8("PresetSpeed"), U16("PresetDwell"),
};
// clang-format on
constexpr PackedPart kPointOfRoute[] = {U16("Channel"), U16("CuriseCmd"), U16("CuriseRoute"), U16("CurisePointNo")};
constexpr PackedPart kCommandOnly[] = {U16("Channel"), U16("CuriseCmd")};
constexpr PackedList kCuriseCmds[] = {kRoute,           kRouteOnly,    kRouteOnly,  kRouteOnly,
                                      kPointWithPreset, kPointOfRoute, kCommandOnly};

constexpr PackedPart kQueryCurise[] = {U16("Channel"), U16("CuriseRoute")};
constexpr PackedPart kTrack[] = {U16("Channel"), U16("TrackCmd"), U16("TrackNo")};
constexpr PackedPart kTranPTZ[] = {U16("Channel"), U16("DataSize"), DataPart("TranData", Piece::Base64Always, 1)};

static_assert(ValidList(kRoute) && ValidList(kRouteOnly) && ValidList(kPointWithPreset) && ValidList(kPointOfRoute) &&
              ValidList(kCommandOnly) && ValidList(kQueryCurise) && ValidList(kTrack) && ValidList(kTranPTZ));
static_assert(PackedOffset(kRoute, "CurisePointNum") == offsetof(CurisePTZReq_1014, CurisePointNum) &&
              PackedOffset(kRoute, "CurisePointNum") + 2 == offsetof(CurisePTZReq_1014, CurisePointInfo) &&
              PackedOffset(kPointWithPreset, "CurisePointNo") == offsetof(CurisePointReq_1014, CurisePointNo) &&
              PackedOffset(kPointWithPreset, "PresetNo") == offsetof(CurisePointReq_1014, PresetNo) &&
              PackedOffset(kPointWithPreset, "PresetDwell") == offsetof(CurisePointReq_1014, PresetDwell) &&
              PackedOffset(kPointOfRoute, "CurisePointNo") == offsetof(CurisePointReq_1014, CurisePointNo) &&
              PackedOffset(kQueryCurise, "CuriseRoute") == offsetof(QueryCuriseReq_1015, CuriseRoute) &&
              PackedOffset(kTrack, "TrackNo") == offsetof(TrackPTZReq_1016, TrackNo) &&
              PackedOffset(kTranPTZ, "DataSize") == offsetof(TranPTZReq_1017, DataSize));

constexpr PackedList kQueryCuriseLists[] = {kQueryCurise};
constexpr PackedList kTrackLists[] = {kTrack};
constexpr PackedList kTranPTZLists[] = {kTranPTZ};

constexpr PackedLayout kCurisePTZReq{.variants = kCuriseCmds, .select = 1};
constexpr PackedLayout kQueryCuriseReq{.variants = kQueryCuriseLists};
constexpr PackedLayout kTrackPTZReq{.variants = kTrackLists};
// Raw PTZ data is the message: without a "TranData" string the block holds
// the header alone.
constexpr PackedLayout kTranPTZReq{.variants = kTranPTZLists, .needsData = true};

// --- Fixed-record responses -------------------------------------------------------

// clang-format off
constexpr Field kCurisePTZRes[] = {
    VM_FIELD(CurisePTZRes_1014, ResultCode, U16),
    VM_FIELD(CurisePTZRes_1014, Channel, U16),
    VM_FIELD(CurisePTZRes_1014, CuriseCmd, U16),
    VM_FIELD(CurisePTZRes_1014, CuriseRoute, U16),
};
// clang-format on
constexpr Field kQueryCuriseRes[] = {
    VM_FIELD(QueryCuriseRes_1015, ResultCode, U16),     VM_FIELD(QueryCuriseRes_1015, Channel, U16),
    VM_FIELD(QueryCuriseRes_1015, CuriseCmd, U16),      VM_FIELD(QueryCuriseRes_1015, CuriseRoute, U16),
    VM_FIELD(QueryCuriseRes_1015, CurisePointNum, U16),
};
// clang-format off
constexpr Field kTrackPTZRes[] = {
    VM_FIELD(TrackPTZRes_1016, ResultCode, U16),
    VM_FIELD(TrackPTZRes_1016, Channel, U16),
    VM_FIELD(TrackPTZRes_1016, TrackCmd, U16),
    VM_FIELD(TrackPTZRes_1016, TrackNo, U16),
};
// clang-format on
constexpr Field kTranPTZRes[] = {
    VM_FIELD(TranPTZRes_1017, ResultCode, U16),
    VM_FIELD(TranPTZRes_1017, Channel, U16),
};

constexpr Record kCurisePTZResRecord = VM_RECORD(CurisePTZRes_1014, kCurisePTZRes);
constexpr Record kQueryCuriseResRecord = VM_RECORD(QueryCuriseRes_1015, kQueryCuriseRes);
constexpr Record kTrackPTZResRecord = VM_RECORD(TrackPTZRes_1016, kTrackPTZRes);
constexpr Record kTranPTZResRecord = VM_RECORD(TranPTZRes_1017, kTranPTZRes);

// The route query answer holds its points after the fields, counted by
// CurisePointNum as the document gives it.
constexpr List kQueryCurisePoints{
    .key = "CurisePointInfo",
    .element = &kCurisePointRecord,
    .countName = "CurisePointNum",
    .countAt = offsetof(QueryCuriseRes_1015, CurisePointNum),
    .at = offsetof(QueryCuriseRes_1015, CurisePointInfo),
    .capacity = 256,
    .count = Count::Given,
};

}  // namespace

const Codec kCurisePTZReq_1014 = PackedCodec("CurisePTZReq", kCurisePTZReq);
const Codec kCurisePTZRes_1014 = ObjectCodec("CurisePTZRes", kCurisePTZResRecord);
const Codec kQueryCuriseReq_1015 = PackedCodec("QueryCuriseReq", kQueryCuriseReq);
const Codec kQueryCuriseRes_1015 = ObjectCodec("QueryCuriseRes", kQueryCuriseResRecord, &kQueryCurisePoints);
const Codec kTrackPTZReq_1016 = PackedCodec("TrackPTZReq", kTrackPTZReq);
const Codec kTrackPTZRes_1016 = ObjectCodec("TrackPTZRes", kTrackPTZResRecord);
const Codec kTranPTZReq_1017 = PackedCodec("TranPTZReq", kTranPTZReq);
// The raw PTZ response goes out as "TrackPTZRes", the name peers use; the
// reader also accepts "CurisePTZRes".
const Codec kTranPTZRes_1017 = ObjectCodec("TrackPTZRes", kTranPTZResRecord, nullptr, "CurisePTZRes");

}  // namespace velmora
