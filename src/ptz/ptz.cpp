// PTZ control. Not built yet: the dispatch answers StatusUnsupported.
#include "frame/codecs.h"

namespace velmora {

const Codec kCtrlPTZReq_100E = kUnbuilt;
const Codec kCtrlPTZResult_100E = kUnbuilt;
const Codec kCtrlPTZRes_A00D = kUnbuilt;

}  // namespace velmora
