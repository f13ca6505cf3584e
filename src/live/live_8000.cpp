// Live view, series 0x8000: start (0x8003), stop by Uuid (0x8004), control
// (0x8005) and stop by channel (0x8015). Most forms carry one Uuid for the
// whole message ahead of their records; the start request and the control
// records have a "ZeroParam" variant chosen by their own values.
#include "frame/codecs.h"
#include "live/uuid.h"
#include "live/zero_param.h"

namespace velmora {
namespace {

// --- Start --------------------------------------------------------------------

static_assert(offsetof(RealPlayReq_8003, Channel) == kChannelAt);
static_assert(offsetof(RealPlayReq_8003, StreamType) == kCountAt);

// clang-format off
constexpr Field kRealPlayReq[] = {
    VM_FIELD(RealPlayReq_8003, Channel, U16),
    VM_FIELD(RealPlayReq_8003, StreamType, U16),
    VM_ARRAY(RealPlayReq_8003, ZeroParam, Bytes),
};
// clang-format on
static_assert(IsChannelLayout(kRealPlayReq));
constexpr ChannelLayout kRealPlayReqLayout{std::span(kRealPlayReq).subspan(1, 1),
                                           offsetof(RealPlayReq_8003, ZeroParam)};

bool WriteRealPlayReq(const Record&, cJSON* object, ByteView record) {
    return WriteChannelLayout(kRealPlayReqLayout, object, record);
}
void ReadRealPlayReq(const Record& layout, const cJSON* object, uint8_t* record, Lenient* note) {
    ReadChannelLayout(kRealPlayReqLayout, layout, object, record, note);
}

constexpr Record kRealPlayReqRecord{kRealPlayReq, sizeof(RealPlayReq_8003), WriteRealPlayReq, ReadRealPlayReq,
                                    kChannelRule, "RealPlayReq_8003"};

// clang-format off
constexpr Field kRealPlayRes[] = {
    VM_FIELD(RealPlayRes_8003, ResultCode, U16),
    VM_FIELD(RealPlayRes_8003, Channel, U16),
    VM_FIELD(RealPlayRes_8003, StreamType, U16),
};
// clang-format on
constexpr Record kRealPlayResRecord = VM_RECORD(RealPlayRes_8003, kRealPlayRes);

// --- Control --------------------------------------------------------------------

// The control codes whose 16 parameter bytes are a "ZeroParam" list, counted
// by the high half of Command.
bool UsesZeroParam(uint32_t command) {
    const uint16_t code = static_cast<uint16_t>(command);
    return code == 6 || code == 7 || code == 8;
}

// The control layouts list their keys up to "Command", then "Param" last.
bool WriteControl(const Record& layout, cJSON* object, ByteView record) {
    const std::span<const Field> head = layout.fields.first(layout.fields.size() - 1);
    const Field& param = layout.fields.back();
    if (!WriteFields(head, object, record)) return false;
    const uint32_t command = record.U32(head.back().offset);
    if (UsesZeroParam(command)) return AddZeroParam(object, record.From(param.offset), command >> 16);
    return WriteFields({&param, 1}, object, record);
}

// The count is not stored: the high half of Command stays what "Command" gave.
// "ZeroParam" is looked up only for the commands that use it.
void ReadControl(const Record& layout, const cJSON* object, uint8_t* record, Lenient* note) {
    const std::span<const Field> head = layout.fields.first(layout.fields.size() - 1);
    const Field& param = layout.fields.back();
    const cJSON* found[kMaxFields];
    FindMembers(layout.fields, object, found);
    ReadFound(head, found, record, note);
    if (UsesZeroParam(ByteView{record, layout.size}.U32(head.back().offset))) {
        ReadZeroParam(Member(object, "ZeroParam"), record + param.offset, layout.size - param.offset, note);
    } else {
        ReadFound({&param, 1}, found + head.size(), record, note);
    }
}

// clang-format off
constexpr Field kCtrlRealPlayReq[] = {
    VM_FIELD(CtrlRealPlayReq_8005, Command, U32),
    VM_ARRAY(CtrlRealPlayReq_8005, Param, I32Array),
};
// clang-format on
constexpr Field kCtrlRealPlayRes[] = {
    VM_FIELD(CtrlRealPlayRes_8005, ResultCode, U16),
    VM_FIELD(CtrlRealPlayRes_8005, Command, U32),
    VM_ARRAY(CtrlRealPlayRes_8005, Param, I32Array),
};
static_assert(std::size(kCtrlRealPlayReq) <= kMaxFields && std::size(kCtrlRealPlayRes) <= kMaxFields);
static_assert(sizeof(CtrlRealPlayReq_8005) - offsetof(CtrlRealPlayReq_8005, Param) == kZeroParamMax);
static_assert(sizeof(CtrlRealPlayRes_8005) - offsetof(CtrlRealPlayRes_8005, Param) == kZeroParamMax);

constexpr const char* kControlRule =
    "when the low 16 bits of Command are 6, 7 or 8, \"ZeroParam\" (as many byte values as the high 16 bits "
    "of Command say, at most 16) stands in place of \"Param\" and holds the 16 bytes of Param";
constexpr Record kCtrlRealPlayReqRecord{kCtrlRealPlayReq, sizeof(CtrlRealPlayReq_8005), WriteControl, ReadControl,
                                        kControlRule,     "CtrlRealPlayReq_8005"};
constexpr Record kCtrlRealPlayResRecord{kCtrlRealPlayRes, sizeof(CtrlRealPlayRes_8005), WriteControl, ReadControl,
                                        kControlRule,     "CtrlRealPlayRes_8005"};

// --- Stop by channel ---------------------------------------------------------------

// clang-format off
constexpr Field kStopRealPlayReq8015[] = {
    VM_FIELD(StopRealPlayReq_8015, Channel, U16),
    VM_FIELD(StopRealPlayReq_8015, StreamType, U16),
};
// clang-format on
constexpr Field kStopRealPlayRes8015[] = {
    VM_FIELD(StopRealPlayRes_8015, ResultCode, U16),
    VM_FIELD(StopRealPlayRes_8015, Channel, U16),
    VM_FIELD(StopRealPlayRes_8015, StreamType, U16),
};
constexpr Record kStopRealPlayReq8015Record = VM_RECORD(StopRealPlayReq_8015, kStopRealPlayReq8015);
constexpr Record kStopRealPlayRes8015Record = VM_RECORD(StopRealPlayRes_8015, kStopRealPlayRes8015);

}  // namespace

const Codec kRealPlayReq_8003 = ArrayCodec("RealPlayReq", kRealPlayReqRecord);
const Codec kRealPlayRes_8003 = ArrayCodec("RealPlayRes", kRealPlayResRecord, kUuidPrefix);
const Codec kStopRealPlayReq_8004 = ArrayCodec("StopRealPlayReq", kStopRealPlayReq8004Record);
const Codec kStopRealPlayRes_8004 = ArrayCodec("StopRealPlayRes", kStopRealPlayRes8004Record);
const Codec kCtrlRealPlayReq_8005 = ArrayCodec("CtrlRealPlayReq", kCtrlRealPlayReqRecord, kUuidPrefix);
const Codec kCtrlRealPlayRes_8005 = ArrayCodec("CtrlRealPlayRes", kCtrlRealPlayResRecord, kUuidPrefix);
const Codec kStopRealPlayReq_8015 = ArrayCodec("StopRealPlayReq", kStopRealPlayReq8015Record, kUuidPrefixKeyRequired);
const Codec kStopRealPlayRes_8015 = ArrayCodec("StopRealPlayRes", kStopRealPlayRes8015Record, kUuidPrefixKeyRequired);

}  // namespace velmora
