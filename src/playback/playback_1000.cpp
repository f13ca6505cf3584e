// Playback, series 0x1000: start (0x1008), stop (0x1009) and control
// (0x100A). The start answer and both control messages carry one "RePlayId"
// for the whole message ahead of their records.
#include "frame/codecs.h"
#include "playback/replay.h"

namespace velmora {
namespace {

constexpr Field kRePlayIdFields[] = {
    VM_FIELD(RePlayIdPrefix_1008, RePlayId, U32),
};

// Writing needs the id and at least one whole record; a document without
// "RePlayId" reads as 0xFFFFFFFF, never as a valid-looking 0.
constexpr Prefix kRePlayIdPrefix{
    .record = VM_RECORD(RePlayIdPrefix_1008, kRePlayIdFields),
    .needsRecord = true,
    .absentIsAllOnes = true,
};

constexpr Field kStopRealPlayReqFields[] = {
    VM_FIELD(StopRealPlayReq_1009, RePlayId, U32),
};

// clang-format off
constexpr Field kStopReplayResFields[] = {
    VM_FIELD(StopReplayRes_1009, ResultCode, U16),
    VM_FIELD(StopReplayRes_1009, RePlayId, U32),
};
// clang-format on

constexpr Record kStopRealPlayReqRecord = VM_RECORD(StopRealPlayReq_1009, kStopRealPlayReqFields);
constexpr Record kStopReplayResRecord = VM_RECORD(StopReplayRes_1009, kStopReplayResFields);

}  // namespace

const Codec kReplayReq_1008 = ArrayCodec("ReplayReq", kReplayReqRecord);
const Codec kReplayRes_1008 = ArrayCodec("ReplayRes", kReplayResRecord, kRePlayIdPrefix);
const Codec kStopRealPlayReq_1009 = ArrayCodec("StopRealPlayReq", kStopRealPlayReqRecord);
const Codec kStopReplayRes_1009 = ArrayCodec("StopReplayRes", kStopReplayResRecord);
const Codec kCtrlReplayReq_100A = ArrayCodec("CtrlReplayReq", kCtrlReplayReqRecord, kRePlayIdPrefix);
const Codec kCtrlReplayRes_100A = ArrayCodec("CtrlReplayRes", kCtrlReplayResRecord, kRePlayIdPrefix);

}  // namespace velmora
