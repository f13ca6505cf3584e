// Alarms: the request, response and notification arrays of series 0x1000 and
// 0x8000, the counted alarm parameter list of 0xA00A/0xA00B and the 0xA01C
// interval request. Their ResultCode-only responses are generic.
#include "frame/codecs.h"

namespace velmora {
namespace {

constexpr Field kAlarmReq[] = {
    VM_FIELD(AlarmReq_100B, AlarmType, U32),
    VM_FIELD(AlarmReq_100B, Param, U16),
};

constexpr Field kAlarmRes[] = {
    VM_FIELD(AlarmRes_100B, ResultCode, U16),
    VM_FIELD(AlarmRes_100B, AlarmType, U32),
    VM_FIELD(AlarmRes_100B, Param, U16),
};

constexpr Field kAlarmNotify[] = {
    VM_FIELD(AlarmNotify_100D, AlarmType, U32),
    VM_FIELD(AlarmNotify_100D, Param, U16),
    VM_FIELD(AlarmNotify_100D, TimeStamp, U32),
};

constexpr Field kAlarmParam[] = {
    VM_FIELD(AlarmParam_A00A, AlarmType, U32),
    VM_FIELD(AlarmParam_A00A, Channel, U16),
    VM_FIELD(AlarmParam_A00A, StartTime, U32),
    VM_FIELD(AlarmParam_A00A, StopTime, U32),
};

// "AlarmIntervalTime", then always the eight "AlarmParam" numbers.
constexpr Field kAlarmInterval[] = {
    VM_FIELD(AlarmInterval_A01C, AlarmIntervalTime, U32),
    VM_ARRAY(AlarmInterval_A01C, AlarmParam, U32Array),
};

constexpr Record kAlarmReqRecord = VM_RECORD(AlarmReq_100B, kAlarmReq);
constexpr Record kAlarmResRecord = VM_RECORD(AlarmRes_100B, kAlarmRes);
constexpr Record kAlarmNotifyRecord = VM_RECORD(AlarmNotify_100D, kAlarmNotify);
constexpr Record kAlarmParamRecord = VM_RECORD(AlarmParam_A00A, kAlarmParam);
constexpr Record kAlarmIntervalRecord = VM_RECORD(AlarmInterval_A01C, kAlarmInterval);

constexpr size_t kListHead = offsetof(AlarmParamList_A00A, AlarmParam);
constexpr size_t kListSize = sizeof(AlarmParamList_A00A);
constexpr size_t kListEntries = AlarmParamMax;

// The counted list: the first min(count, 64) entries become array elements.
// Entries past the bytes given read as zeros.
int32_t WriteParamList(const Codec& codec, const WriteCall& call) {
    Document doc;
    if (int32_t status = doc.Begin(call)) return status;
    const size_t used = call.params.U16(offsetof(AlarmParamList_A00A, AlarmParamCount));
    const size_t n = used < kListEntries ? used : kListEntries;
    return doc.End(call, WriteRecords(doc.param, codec.member, *codec.record, call.params.From(kListHead), n));
}

// The count keeps the element count modulo 65536; entries are filled while
// below both that count and 64.
int32_t ReadParamList(const Codec& codec, const ReadCall& call) {
    uint8_t* block = NewBlock(call, kHeaderSize + kListSize);
    if (!block) return StatusNoMemory;
    if (!call.param) return Deliver(call, block, kHeaderSize);
    uint8_t* list = block + kHeaderSize;
    if (const cJSON* array = Member(call.param, codec.member)) {
        const size_t count = CountItems(array) & 0xFFFF;
        Store(list + offsetof(AlarmParamList_A00A, AlarmParamCount), uint32_t(count), 2);
        ReadRecords(array, *codec.record, list + kListHead, count < kListEntries ? count : kListEntries);
    }
    return Deliver(call, block, kHeaderSize + kListSize);
}

}  // namespace

const Codec kAlarmReq_100B = ArrayCodec("AlarmReq", kAlarmReqRecord);
const Codec kAlarmRes_100B = ArrayCodec("AlarmRes", kAlarmResRecord);
const Codec kAlarmNotify_100D = ArrayCodec("AlarmNotify", kAlarmNotifyRecord);
// The series-0x8000 readers have slots of their own and read the same way.
const Codec kAlarmRes_800B = ArrayCodec("AlarmRes", kAlarmResRecord);
const Codec kAlarmNotify_800D = ArrayCodec("AlarmNotify", kAlarmNotifyRecord);
const Codec kAlarmParamList_A00A{WriteParamList, ReadParamList, "AlarmParam", &kAlarmParamRecord};
const Codec kAlarmInterval_A01C = SingleCodec(kAlarmIntervalRecord);

}  // namespace velmora
