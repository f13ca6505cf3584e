// Live view, series 0xA000. Not built yet: the dispatch answers StatusUnsupported.
#include "frame/codecs.h"

namespace velmora {

const Codec kRealPlayReq_A002 = kUnbuilt;
const Codec kRealPlayRes_A002 = kUnbuilt;
const Codec kStopRealPlayReq_A003 = kUnbuilt;
const Codec kStopRealPlayRes_A003 = kUnbuilt;
const Codec kCtrlRealPlayRes_A004 = kUnbuilt;

}  // namespace velmora
