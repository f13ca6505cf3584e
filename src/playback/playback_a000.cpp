// Playback, series 0xA000. Not built yet: the dispatch answers StatusUnsupported.
#include "frame/codecs.h"

namespace velmora {

const Codec kReplayReq_A007 = kUnbuilt;
const Codec kReplayRes_A007 = kUnbuilt;
const Codec kStopReplayReq_A008 = kUnbuilt;
const Codec kCtrlReplayReq_A009 = kUnbuilt;

}  // namespace velmora
