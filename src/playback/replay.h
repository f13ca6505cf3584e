// The playback records that series 0x1000 and series 0x8000 share: start,
// start answer, control and control answer.
#pragma once

#include "frame/forms.h"

namespace velmora {

// clang-format off
inline constexpr Field kReplayReqFields[] = {
    VM_FIELD(ReplayReq_1008, Channel, U16),
    VM_FIELD(ReplayReq_1008, StreamType, U16),
    VM_FIELD(ReplayReq_1008, Mode, U16),
    VM_FIELD(ReplayReq_1008, StartTime, U32),
    VM_FIELD(ReplayReq_1008, StopTime, U32),
};
// clang-format on
inline constexpr Record kReplayReqRecord = VM_RECORD(ReplayReq_1008, kReplayReqFields);

// clang-format off
inline constexpr Field kReplayResFields[] = {
    VM_FIELD(ReplayRes_1008, ResultCode, U16),
    VM_FIELD(ReplayRes_1008, Channel, U16),
    VM_FIELD(ReplayRes_1008, StreamType, U16),
    VM_FIELD(ReplayRes_1008, Mode, U16),
    VM_FIELD(ReplayRes_1008, StartTime, U32),
    VM_FIELD(ReplayRes_1008, StopTime, U32),
};
// clang-format on
inline constexpr Record kReplayResRecord = VM_RECORD(ReplayRes_1008, kReplayResFields);

// clang-format off
inline constexpr Field kCtrlReplayReqFields[] = {
    VM_FIELD(CtrlReplayReq_100A, Command, U32),
    VM_ARRAY(CtrlReplayReq_100A, InParam, I32Array),
};
// clang-format on
inline constexpr Record kCtrlReplayReqRecord = VM_RECORD(CtrlReplayReq_100A, kCtrlReplayReqFields);

// clang-format off
inline constexpr Field kCtrlReplayResFields[] = {
    VM_FIELD(CtrlReplayRes_100A, ResultCode, U16),
    VM_FIELD(CtrlReplayRes_100A, Command, U32),
    VM_ARRAY(CtrlReplayRes_100A, InParam, I32Array),
    VM_ARRAY(CtrlReplayRes_100A, OutParam, I32Array),
};
// clang-format on
inline constexpr Record kCtrlReplayResRecord = VM_RECORD(CtrlReplayRes_100A, kCtrlReplayResFields);

}  // namespace velmora
