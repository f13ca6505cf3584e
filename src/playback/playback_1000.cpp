// Playback, series 0x1000. Not built yet: the dispatch answers StatusUnsupported.
#include "frame/codecs.h"

namespace velmora {

const Codec kReplayReq_1008 = kUnbuilt;
const Codec kReplayRes_1008 = kUnbuilt;
const Codec kStopRealPlayReq_1009 = kUnbuilt;
const Codec kStopReplayRes_1009 = kUnbuilt;
const Codec kCtrlReplayReq_100A = kUnbuilt;
const Codec kCtrlReplayRes_100A = kUnbuilt;

}  // namespace velmora
