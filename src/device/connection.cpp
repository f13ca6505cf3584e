// Time check and direct connection. Not built yet: the dispatch answers StatusUnsupported.
#include "frame/codecs.h"

namespace velmora {

const Codec kTimeCheckReq_8002 = kUnbuilt;
const Codec kTimeCheckRes_8002 = kUnbuilt;
const Codec kDirectConnectRes_A016 = kUnbuilt;
const Codec kIPAddrReq_A01A = kUnbuilt;
const Codec kPortReq_A01B = kUnbuilt;
const Codec kSerialNoRes_A01A = kUnbuilt;

}  // namespace velmora
