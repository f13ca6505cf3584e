// Live view, series 0x1000: start (0x1003), stop (0x1004) and control
// (0x1005), each an array of records in both directions. The control request
// record also serves the 0xA004 request.
#include "frame/codecs.h"

namespace velmora {
namespace {

// clang-format off
constexpr Field kRealPlayReq[] = {
    VM_FIELD(RealPlayReq_1003, Channel, U16),
    VM_FIELD(RealPlayReq_1003, StreamType, U16),
};
// clang-format on

// clang-format off
constexpr Field kRealPlayRes[] = {
    VM_FIELD(RealPlayRes_1003, ResultCode, U16),
    VM_FIELD(RealPlayRes_1003, Channel, U16),
    VM_FIELD(RealPlayRes_1003, StreamType, U16),
};
// clang-format on

// clang-format off
constexpr Field kCtrlRealPlayReq[] = {
    VM_FIELD(CtrlRealPlayReq_1005, Command, U32),
    VM_ARRAY(CtrlRealPlayReq_1005, Param, I32Array),
};
// clang-format on

// clang-format off
constexpr Field kCtrlRealPlayRes[] = {
    VM_FIELD(CtrlRealPlayRes_1005, ResultCode, U16),
    VM_FIELD(CtrlRealPlayRes_1005, Command, U32),
    VM_ARRAY(CtrlRealPlayRes_1005, Param, I32Array),
};
// clang-format on

// Start and stop share their layouts and differ in the member name only.
constexpr Record kRealPlayReqRecord = VM_RECORD(RealPlayReq_1003, kRealPlayReq);
constexpr Record kRealPlayResRecord = VM_RECORD(RealPlayRes_1003, kRealPlayRes);
constexpr Record kCtrlRealPlayReqRecord = VM_RECORD(CtrlRealPlayReq_1005, kCtrlRealPlayReq);
constexpr Record kCtrlRealPlayResRecord = VM_RECORD(CtrlRealPlayRes_1005, kCtrlRealPlayRes);

}  // namespace

const Codec kRealPlayReq_1003 = ArrayCodec("RealPlayReq", kRealPlayReqRecord);
const Codec kRealPlayRes_1003 = ArrayCodec("RealPlayRes", kRealPlayResRecord);
const Codec kStopRealPlayReq_1004 = ArrayCodec("StopRealPlayReq", kRealPlayReqRecord);
const Codec kStopRealPlayRes_1004 = ArrayCodec("StopRealPlayRes", kRealPlayResRecord);
const Codec kCtrlRealPlayReq_1005 = ArrayCodec("CtrlRealPlayReq", kCtrlRealPlayReqRecord);
const Codec kCtrlRealPlayRes_1005 = ArrayCodec("CtrlRealPlayRes", kCtrlRealPlayResRecord);

}  // namespace velmora
