// Cruise routes (0x1014), route queries (0x1015), tracks (0x1016) and raw
// PTZ data (0x1017). "Parameter" holds one object: the requests are
// byte-packed lists, the responses fixed records whose keys stand in that
// object.
#include <algorithm>

#include "frame/codecs.h"
#include "ptz/packed.h"

namespace velmora {
namespace {

constexpr Field kCurisePoint[] = {
    VM_FIELD(CurisePoint, PresetNo, U8),
    VM_FIELD(CurisePoint, PresetSpeed, U8),
    VM_FIELD(CurisePoint, PresetDwell, U16),
};
constexpr Record kCurisePointRecord = VM_RECORD(CurisePoint, kCurisePoint);

// --- Packed requests ------------------------------------------------------------

constexpr Packed U8(const char* key) { return Packed{key, Piece::Number, 1}; }
constexpr Packed U16(const char* key) { return Packed{key, Piece::Number, 2}; }

// 0x1014: what follows Channel and CuriseCmd depends on CuriseCmd.
constexpr Packed kRoute[] = {
    U16("Channel"), U16("CuriseCmd"), U16("CuriseRoute"), U16("CurisePointNum"),
    Packed{"CurisePointInfo", Piece::Records, 0, 3, false, &kCurisePointRecord, 256},
};
constexpr Packed kRouteOnly[] = {U16("Channel"), U16("CuriseCmd"), U16("CuriseRoute")};
constexpr Packed kPointWithPreset[] = {
    U16("Channel"), U16("CuriseCmd"), U16("CuriseRoute"), U16("CurisePointNo"),
    U8("PresetNo"), U8("PresetSpeed"), U16("PresetDwell"),
};
constexpr Packed kPointOfRoute[] = {U16("Channel"), U16("CuriseCmd"), U16("CuriseRoute"), U16("CurisePointNo")};
constexpr Packed kCommandOnly[] = {U16("Channel"), U16("CuriseCmd")};
constexpr PackedList kCuriseCmds[] = {kRoute,           kRouteOnly,    kRouteOnly,  kRouteOnly,
                                      kPointWithPreset, kPointOfRoute, kCommandOnly};

constexpr Packed kQueryCurise[] = {U16("Channel"), U16("CuriseRoute")};
constexpr Packed kTrack[] = {U16("Channel"), U16("TrackCmd"), U16("TrackNo")};
constexpr Packed kTranPTZ[] = {U16("Channel"), U16("DataSize"), Packed{"TranData", Piece::Base64Always, 0, 1}};

static_assert(ValidList(kRoute) && ValidList(kRouteOnly) && ValidList(kPointWithPreset) &&
              ValidList(kPointOfRoute) && ValidList(kCommandOnly) && ValidList(kQueryCurise) &&
              ValidList(kTrack) && ValidList(kTranPTZ));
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

constexpr PackedForm kCurisePTZReq{"CurisePTZReq", kCuriseCmds, 1};
constexpr PackedForm kQueryCuriseReq{"QueryCuriseReq", kQueryCuriseLists};
constexpr PackedForm kTrackPTZReq{"TrackPTZReq", kTrackLists};
// Raw PTZ data is the message: without decodable "TranData" the block holds
// the header alone.
constexpr PackedForm kTranPTZReq{"TranPTZReq", kTranPTZLists, -1, true};

// --- Fixed-record responses -------------------------------------------------------

// A response record whose keys stand in one object of "Parameter", with an
// optional array of cruise points counted by one of its fields.
struct MemberForm {
    const char* alsoRead = nullptr;  // a second member name the reader accepts
    bool points = false;             // the route's points follow the fields
};

// The points area of the route query response.
constexpr size_t kPointCount = offsetof(QueryCuriseRes_1015, CurisePointNum);
constexpr size_t kPoints = offsetof(QueryCuriseRes_1015, CurisePointInfo);
constexpr size_t kMaxPoints = 256;

const MemberForm& MemberOf(const Codec& codec) { return *static_cast<const MemberForm*>(codec.extra); }

int32_t WriteMember(const Codec& codec, const WriteCall& call) {
    Document doc;
    if (int32_t status = doc.Begin(call)) return status;
    cJSON* member = cJSON_CreateObject();
    if (!AddItem(doc.param, codec.member, member)) return doc.Fail(call);
    if (!WriteFields(codec.record->fields, member, call.params)) return doc.Fail(call);
    if (MemberOf(codec).points) {
        const size_t n = std::min<size_t>(call.params.U16(kPointCount), kMaxPoints);
        return doc.End(call, WriteRecords(member, "CurisePointInfo", kCurisePointRecord, call.params.From(kPoints), n));
    }
    return doc.Finish(call);
}

int32_t ReadMember(const Codec& codec, const ReadCall& call) {
    const MemberForm& form = MemberOf(codec);
    const cJSON* member = Member(call.param, codec.member);
    if (!member && form.alsoRead) member = Member(call.param, form.alsoRead);
    if (!member) return ReadHeaderOnly(codec, call);
    const size_t size = kHeaderSize + codec.record->size;
    uint8_t* block = NewBlock(call, size);
    if (!block) return StatusNoMemory;
    uint8_t* record = block + kHeaderSize;
    ReadFields(codec.record->fields, member, record);
    if (form.points) {
        const size_t n = std::min<size_t>(ByteView{record, codec.record->size}.U16(kPointCount), kMaxPoints);
        ReadRecords(Member(member, "CurisePointInfo"), kCurisePointRecord, record + kPoints, n);
    }
    return Deliver(call, block, size);
}

constexpr Field kCurisePTZRes[] = {
    VM_FIELD(CurisePTZRes_1014, ResultCode, U16),
    VM_FIELD(CurisePTZRes_1014, Channel, U16),
    VM_FIELD(CurisePTZRes_1014, CuriseCmd, U16),
    VM_FIELD(CurisePTZRes_1014, CuriseRoute, U16),
};
constexpr Field kQueryCuriseRes[] = {
    VM_FIELD(QueryCuriseRes_1015, ResultCode, U16),
    VM_FIELD(QueryCuriseRes_1015, Channel, U16),
    VM_FIELD(QueryCuriseRes_1015, CuriseCmd, U16),
    VM_FIELD(QueryCuriseRes_1015, CuriseRoute, U16),
    VM_FIELD(QueryCuriseRes_1015, CurisePointNum, U16),
};
constexpr Field kTrackPTZRes[] = {
    VM_FIELD(TrackPTZRes_1016, ResultCode, U16),
    VM_FIELD(TrackPTZRes_1016, Channel, U16),
    VM_FIELD(TrackPTZRes_1016, TrackCmd, U16),
    VM_FIELD(TrackPTZRes_1016, TrackNo, U16),
};
constexpr Field kTranPTZRes[] = {
    VM_FIELD(TranPTZRes_1017, ResultCode, U16),
    VM_FIELD(TranPTZRes_1017, Channel, U16),
};

constexpr Record kCurisePTZResRecord = VM_RECORD(CurisePTZRes_1014, kCurisePTZRes);
constexpr Record kQueryCuriseResRecord = VM_RECORD(QueryCuriseRes_1015, kQueryCuriseRes);
constexpr Record kTrackPTZResRecord = VM_RECORD(TrackPTZRes_1016, kTrackPTZRes);
constexpr Record kTranPTZResRecord = VM_RECORD(TranPTZRes_1017, kTranPTZRes);

constexpr MemberForm kFieldsOnly{};
constexpr MemberForm kWithPoints{nullptr, true};
// The raw PTZ response goes out as "TrackPTZRes", the name peers use; the
// reader also accepts "CurisePTZRes".
constexpr MemberForm kTranPTZResNames{"CurisePTZRes"};

constexpr Codec MemberCodec(const char* member, const Record& record, const MemberForm& form) {
    return Codec{WriteMember, ReadMember, member, &record, nullptr, 0, &form};
}

}  // namespace

const Codec kCurisePTZReq_1014 = PackedCodec(kCurisePTZReq);
const Codec kCurisePTZRes_1014 = MemberCodec("CurisePTZRes", kCurisePTZResRecord, kFieldsOnly);
const Codec kQueryCuriseReq_1015 = PackedCodec(kQueryCuriseReq);
const Codec kQueryCuriseRes_1015 = MemberCodec("QueryCuriseRes", kQueryCuriseResRecord, kWithPoints);
const Codec kTrackPTZReq_1016 = PackedCodec(kTrackPTZReq);
const Codec kTrackPTZRes_1016 = MemberCodec("TrackPTZRes", kTrackPTZResRecord, kFieldsOnly);
const Codec kTranPTZReq_1017 = PackedCodec(kTranPTZReq);
const Codec kTranPTZRes_1017 = MemberCodec("TrackPTZRes", kTranPTZResRecord, kTranPTZResNames);

}  // namespace velmora
