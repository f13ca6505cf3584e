// Cruise, track and raw PTZ. Not built yet: the dispatch answers StatusUnsupported.
#include "frame/codecs.h"

namespace velmora {

const Codec kCurisePTZReq_1014 = kUnbuilt;
const Codec kCurisePTZRes_1014 = kUnbuilt;
const Codec kQueryCuriseReq_1015 = kUnbuilt;
const Codec kQueryCuriseRes_1015 = kUnbuilt;
const Codec kTrackPTZReq_1016 = kUnbuilt;
const Codec kTrackPTZRes_1016 = kUnbuilt;
const Codec kTranPTZReq_1017 = kUnbuilt;
const Codec kTranPTZRes_1017 = kUnbuilt;

}  // namespace velmora
