// Live view, series 0x1000. Not built yet: the dispatch answers StatusUnsupported.
#include "frame/codecs.h"

namespace velmora {

const Codec kRealPlayReq_1003 = kUnbuilt;
const Codec kRealPlayRes_1003 = kUnbuilt;
const Codec kStopRealPlayReq_1004 = kUnbuilt;
const Codec kStopRealPlayRes_1004 = kUnbuilt;
const Codec kCtrlRealPlayReq_1005 = kUnbuilt;
const Codec kCtrlRealPlayRes_1005 = kUnbuilt;

}  // namespace velmora
