// Transparent control channel. Not built yet: the dispatch answers StatusUnsupported.
#include "frame/codecs.h"

namespace velmora {

const Codec kTranControlReq_A013 = kUnbuilt;
const Codec kTranControlRes_A013 = kUnbuilt;
const Codec kTranControlReq_A017 = kUnbuilt;
const Codec kTranControlRes_A017 = kUnbuilt;
const Codec kTranControlReq_A018 = kUnbuilt;
const Codec kTranControlRes_A018 = kUnbuilt;
const Codec kTranControlReq_A019 = kUnbuilt;
const Codec kTranControlRes_A019 = kUnbuilt;
const Codec kTranControlReq_8016 = kUnbuilt;
const Codec kTranControlRes_8016 = kUnbuilt;

}  // namespace velmora
