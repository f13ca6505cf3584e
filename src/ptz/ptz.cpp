// PTZ control: the request (all series, also the 0xA00D notification) and the
// two response layouts, each an array of records. The 0x100E/0x800E response
// keeps the request's member name; only series 0xA000 answers "CtrlPTZRes".
#include "frame/codecs.h"

namespace velmora {
namespace {

// clang-format off
constexpr Field kCtrlPTZReq[] = {
    VM_FIELD(CtrlPTZReq_100E, Channel, U16),
    VM_FIELD(CtrlPTZReq_100E, Command, U16),
    VM_ARRAY(CtrlPTZReq_100E, Param, I32Array),
};
// clang-format on

// clang-format off
constexpr Field kCtrlPTZResult[] = {
    VM_FIELD(CtrlPTZResult_100E, ResultCode, U16),
    VM_FIELD(CtrlPTZResult_100E, Channel, U16),
    VM_FIELD(CtrlPTZResult_100E, Command, U16),
    VM_ARRAY(CtrlPTZResult_100E, Param, I32Array),
};
// clang-format on

constexpr Field kCtrlPTZRes[] = {
    VM_FIELD(CtrlPTZRes_A00D, ResultCode, U16),
};

constexpr Record kCtrlPTZReqRecord = VM_RECORD(CtrlPTZReq_100E, kCtrlPTZReq);
constexpr Record kCtrlPTZResultRecord = VM_RECORD(CtrlPTZResult_100E, kCtrlPTZResult);
constexpr Record kCtrlPTZResRecord = VM_RECORD(CtrlPTZRes_A00D, kCtrlPTZRes);

}  // namespace

const Codec kCtrlPTZReq_100E = ArrayCodec("CtrlPTZReq", kCtrlPTZReqRecord);
const Codec kCtrlPTZResult_100E = ArrayCodec("CtrlPTZReq", kCtrlPTZResultRecord);
const Codec kCtrlPTZRes_A00D = ArrayCodec("CtrlPTZRes", kCtrlPTZResRecord);

}  // namespace velmora
