// Playback, series 0x8000: start (0x8008), stop (0x8009) and control
// (0x800A). Start and control carry one "Uuid" for the whole message ahead of
// their records; the stop messages name one Uuid per record and reuse the
// live-view stop records (their request is the 0x8004 stop request).
#include "frame/codecs.h"
#include "live/uuid.h"
#include "playback/replay.h"

namespace velmora {
namespace {

// Start and control use the live-view Uuid prefix: bytes short of its 80
// bytes give the Uuid by the short-bytes rule and an empty array. The start
// answer must hold the prefix and one whole record.
constexpr Prefix kUuidPrefixWithRecord{.record = kUuidPrefixRecord, .needsRecord = true};

}  // namespace

const Codec kReplayReq_8008 = ArrayCodec("ReplayReq", kReplayReqRecord, kUuidPrefix);
const Codec kReplayRes_8008 = ArrayCodec("ReplayRes", kReplayResRecord, kUuidPrefixWithRecord);
const Codec kStopReplayRes_8009 = ArrayCodec("StopReplayRes", kStopRealPlayRes8004Record);
const Codec kCtrlReplayReq_800A = ArrayCodec("CtrlReplayReq", kCtrlReplayReqRecord, kUuidPrefix);
const Codec kCtrlReplayRes_800A = ArrayCodec("CtrlReplayRes", kCtrlReplayResRecord, kUuidPrefix);

}  // namespace velmora
