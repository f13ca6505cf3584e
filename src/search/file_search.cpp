// Record file search. Not built yet: the dispatch answers StatusUnsupported.
#include "frame/codecs.h"

namespace velmora {

const Codec kFindFileReq_100F = kUnbuilt;
const Codec kFindFileRes_100F = kUnbuilt;
const Codec kFindFileReq_A00E = kUnbuilt;
const Codec kFindFileRes_A00E = kUnbuilt;

}  // namespace velmora
