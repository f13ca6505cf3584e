// Talk. Not built yet: the dispatch answers StatusUnsupported.
#include "frame/codecs.h"

namespace velmora {

const Codec kTalkReq_1010 = kUnbuilt;
const Codec kTalkRes_1010 = kUnbuilt;
const Codec kTalkRes_A00F = kUnbuilt;

}  // namespace velmora
