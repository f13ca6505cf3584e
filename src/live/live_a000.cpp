// Live view, series 0xA000: start (0xA002) with its "ZeroParam" variant, stop
// (0xA003), and the ResultCode-only responses. The 0xA004 request is the
// 0x1005 control request.
#include "frame/codecs.h"
#include "live/zero_param.h"

namespace velmora {
namespace {

static_assert(offsetof(RealPlayReq_A002, Channel) == kChannelAt);
static_assert(offsetof(RealPlayReq_A002, StreamType) == kCountAt);

// The record holds 15 ZeroParam bytes; a 16th value is written as 0 and
// dropped when read, while the count keeps 16.
// clang-format off
constexpr Field kRealPlayReq[] = {
    VM_FIELD(RealPlayReq_A002, Channel, U16),
    VM_FIELD(RealPlayReq_A002, StreamType, U16),
    VM_FIELD(RealPlayReq_A002, SmartModel, U8),
    VM_ARRAY(RealPlayReq_A002, ZeroParam, Bytes),
};
// clang-format on
static_assert(IsChannelLayout(kRealPlayReq));
constexpr ChannelLayout kRealPlayReqLayout{std::span(kRealPlayReq).subspan(1, 2),
                                           offsetof(RealPlayReq_A002, ZeroParam)};

bool WriteRealPlayReq(const Record&, cJSON* object, ByteView record) {
    return WriteChannelLayout(kRealPlayReqLayout, object, record);
}
void ReadRealPlayReq(const Record& layout, const cJSON* object, uint8_t* record, Lenient* note) {
    ReadChannelLayout(kRealPlayReqLayout, layout, object, record, note);
}

constexpr Record kRealPlayReqRecord{kRealPlayReq, sizeof(RealPlayReq_A002), WriteRealPlayReq, ReadRealPlayReq,
                                    kChannelRule, "RealPlayReq_A002"};

// clang-format off
constexpr Field kStopRealPlayReq[] = {
    VM_FIELD(StopRealPlayReq_A003, Channel, U16),
    VM_FIELD(StopRealPlayReq_A003, StreamType, U16),
};
// clang-format on
constexpr Record kStopRealPlayReqRecord = VM_RECORD(StopRealPlayReq_A003, kStopRealPlayReq);

constexpr Field kResult[] = {
    VM_FIELD(RealPlayRes_A002, ResultCode, U16),
};
constexpr Record kResultRecord = VM_RECORD(RealPlayRes_A002, kResult);

}  // namespace

const Codec kRealPlayReq_A002 = ArrayCodec("RealPlayReq", kRealPlayReqRecord);
const Codec kRealPlayRes_A002 = ArrayCodec("RealPlayRes", kResultRecord);
const Codec kStopRealPlayReq_A003 = ArrayCodec("StopRealPlayReq", kStopRealPlayReqRecord);
const Codec kStopRealPlayRes_A003 = ArrayCodec("StopRealPlayRes", kResultRecord);
const Codec kCtrlRealPlayRes_A004 = ArrayCodec("CtrlRealPlayRes", kResultRecord);

}  // namespace velmora
