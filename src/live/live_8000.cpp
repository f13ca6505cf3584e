// Live view, series 0x8000. Not built yet: the dispatch answers StatusUnsupported.
#include "frame/codecs.h"

namespace velmora {

const Codec kRealPlayReq_8003 = kUnbuilt;
const Codec kRealPlayRes_8003 = kUnbuilt;
const Codec kStopRealPlayReq_8004 = kUnbuilt;
const Codec kStopRealPlayRes_8004 = kUnbuilt;
const Codec kCtrlRealPlayReq_8005 = kUnbuilt;
const Codec kCtrlRealPlayRes_8005 = kUnbuilt;
const Codec kStopRealPlayReq_8015 = kUnbuilt;
const Codec kStopRealPlayRes_8015 = kUnbuilt;

}  // namespace velmora
