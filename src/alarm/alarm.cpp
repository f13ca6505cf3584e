// Alarms. Not built yet: the dispatch answers StatusUnsupported.
#include "frame/codecs.h"

namespace velmora {

const Codec kAlarmReq_100B = kUnbuilt;
const Codec kAlarmRes_100B = kUnbuilt;
const Codec kAlarmNotify_100D = kUnbuilt;
const Codec kAlarmRes_800B = kUnbuilt;
const Codec kAlarmNotify_800D = kUnbuilt;
const Codec kAlarmParamList_A00A = kUnbuilt;
const Codec kAlarmInterval_A01C = kUnbuilt;

}  // namespace velmora
