// Playback, series 0x8000. Not built yet: the dispatch answers StatusUnsupported.
#include "frame/codecs.h"

namespace velmora {

const Codec kReplayReq_8008 = kUnbuilt;
const Codec kReplayRes_8008 = kUnbuilt;
const Codec kStopRealPlayReq_8009 = kUnbuilt;
const Codec kStopReplayRes_8009 = kUnbuilt;
const Codec kCtrlReplayReq_800A = kUnbuilt;
const Codec kCtrlReplayRes_800A = kUnbuilt;

}  // namespace velmora
