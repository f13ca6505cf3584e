// Alarms: the request, response and notification arrays of series 0x1000 and
// 0x8000, the counted alarm parameter list of 0xA00A/0xA00B and the 0xA01C
// interval request. Their ResultCode-only responses are generic.
#include "frame/codecs.h"

namespace velmora {
namespace {

// clang-format off
constexpr Field kAlarmReq[] = {
    VM_FIELD(AlarmReq_100B, AlarmType, U32),
    VM_FIELD(AlarmReq_100B, Param, U16),
};
// clang-format on

// clang-format off
constexpr Field kAlarmRes[] = {
    VM_FIELD(AlarmRes_100B, ResultCode, U16),
    VM_FIELD(AlarmRes_100B, AlarmType, U32),
    VM_FIELD(AlarmRes_100B, Param, U16),
};
// clang-format on

// clang-format off
constexpr Field kAlarmNotify[] = {
    VM_FIELD(AlarmNotify_100D, AlarmType, U32),
    VM_FIELD(AlarmNotify_100D, Param, U16),
    VM_FIELD(AlarmNotify_100D, TimeStamp, U32),
};
// clang-format on

// clang-format off
constexpr Field kAlarmParam[] = {
    VM_FIELD(AlarmParam_A00A, AlarmType, U32),
    VM_FIELD(AlarmParam_A00A, Channel, U16),
    VM_FIELD(AlarmParam_A00A, StartTime, U32),
    VM_FIELD(AlarmParam_A00A, StopTime, U32),
};
// clang-format on

// "AlarmIntervalTime", then always the eight "AlarmParam" numbers.
// clang-format off
constexpr Field kAlarmInterval[] = {
    VM_FIELD(AlarmInterval_A01C, AlarmIntervalTime, U32),
    VM_ARRAY(AlarmInterval_A01C, AlarmParam, U32Array),
};
// clang-format on

constexpr Record kAlarmReqRecord = VM_RECORD(AlarmReq_100B, kAlarmReq);
constexpr Record kAlarmResRecord = VM_RECORD(AlarmRes_100B, kAlarmRes);
constexpr Record kAlarmNotifyRecord = VM_RECORD(AlarmNotify_100D, kAlarmNotify);
constexpr Record kAlarmParamRecord = VM_RECORD(AlarmParam_A00A, kAlarmParam);
constexpr Record kAlarmIntervalRecord = VM_RECORD(AlarmInterval_A01C, kAlarmInterval);

// The counted list has no keys of its own: the first min(count, 64) entries
// become "AlarmParam" elements (entries past the bytes given read as zeros).
// Reading keeps the element count modulo 65536, also above 64, and fills the
// entries below both; without "AlarmParam" the list is empty.
constexpr Record kAlarmParamListRecord{{},      sizeof(AlarmParamList_A00A), nullptr, nullptr,
                                       nullptr, "AlarmParamList_A00A"};
constexpr List kAlarmParamList{
    .key = "AlarmParam",
    .element = &kAlarmParamRecord,
    .countName = "AlarmParamCount",
    .countAt = offsetof(AlarmParamList_A00A, AlarmParamCount),
    .at = offsetof(AlarmParamList_A00A, AlarmParam),
    .capacity = AlarmParamMax,
    .count = Count::Elements,
    .absentIsEmpty = true,
};

}  // namespace

const Codec kAlarmReq_100B = ArrayCodec("AlarmReq", kAlarmReqRecord);
const Codec kAlarmRes_100B = ArrayCodec("AlarmRes", kAlarmResRecord);
const Codec kAlarmNotify_100D = ArrayCodec("AlarmNotify", kAlarmNotifyRecord);
const Codec kAlarmParamList_A00A = ListCodec(kAlarmParamListRecord, kAlarmParamList);
const Codec kAlarmInterval_A01C = SingleCodec(kAlarmIntervalRecord);

}  // namespace velmora
