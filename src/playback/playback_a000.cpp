// Playback, series 0xA000: start (0xA007), stop (0xA008) and control
// (0xA009). Each request is one record whose keys stand directly in
// "Parameter"; the start request holds its channels in "ReplayInfos". The
// stop and control answers are the ResultCode-only acknowledgement.
#include "frame/codecs.h"

namespace velmora {
namespace {

// clang-format off
constexpr Field kReplayReqHead[] = {
    VM_FIELD(ReplayReq_A007, Mode, U8),
    VM_FIELD(ReplayReq_A007, StartTime, U32),
    VM_FIELD(ReplayReq_A007, StopTime, U32),
};
// clang-format on

// clang-format off
constexpr Field kReplayInfoFields[] = {
    VM_FIELD(ReplayInfo_A007, Channel, U16),
    VM_FIELD(ReplayInfo_A007, StreamType, U16),
};
// clang-format on

// clang-format off
constexpr Field kReplayResFields[] = {
    VM_FIELD(ReplayRes_A007, ResultCode, U16),
    VM_FIELD(ReplayRes_A007, RePlayId, U32),
};
// clang-format on

constexpr Field kStopReplayReqFields[] = {
    VM_FIELD(StopReplayReq_A008, RePlayId, U32),
};

// clang-format off
constexpr Field kCtrlReplayReqFields[] = {
    VM_FIELD(CtrlReplayReq_A009, RePlayId, U32),
    VM_FIELD(CtrlReplayReq_A009, Command, U32),
    VM_ARRAY(CtrlReplayReq_A009, InParam, I32Array),
};
// clang-format on

constexpr Record kReplayReqHeadRecord = VM_RECORD(ReplayReq_A007, kReplayReqHead);
constexpr Record kReplayInfoRecord = VM_RECORD(ReplayInfo_A007, kReplayInfoFields);
constexpr Record kReplayResRecord = VM_RECORD(ReplayRes_A007, kReplayResFields);
constexpr Record kStopReplayReqRecord = VM_RECORD(StopReplayReq_A008, kStopReplayReqFields);
constexpr Record kCtrlReplayReqRecord = VM_RECORD(CtrlReplayReq_A009, kCtrlReplayReqFields);

// The start request: the head keys, then one "ReplayInfos" object per valid
// entry. An InfoCount beyond the room of the record is cut to that room, so
// nothing outside the 300-byte record is read. Without "ReplayInfos" the
// block holds the header only; otherwise at most the record's room of entries
// is filled, and InfoCount says how many were, so the block never claims
// entries it does not hold.
constexpr List kReplayInfos{
    .key = "ReplayInfos",
    .element = &kReplayInfoRecord,
    .countName = "InfoCount",
    .countAt = offsetof(ReplayReq_A007, InfoCount),
    .at = offsetof(ReplayReq_A007, ReplayInfos),
    .capacity = sizeof(ReplayReq_A007::ReplayInfos) / sizeof(ReplayInfo_A007),
    .count = Count::Filled,
};

}  // namespace

const Codec kReplayReq_A007 = ListCodec(kReplayReqHeadRecord, kReplayInfos);
const Codec kReplayRes_A007 = SingleCodec(kReplayResRecord);
const Codec kStopReplayReq_A008 = SingleCodec(kStopReplayReqRecord);
const Codec kCtrlReplayReq_A009 = SingleCodec(kCtrlReplayReqRecord);

}  // namespace velmora
