// Time check and direct connection: the 0x8002 time check, the 0xA016
// direct-connection response and the 0xA01A/0xA01B serial-number messages,
// each one record whose keys stand directly in "Parameter". The
// parameterless 0xA016 request is a generic form of the dispatch.
#include "frame/codecs.h"

namespace velmora {
namespace {

// clang-format off
constexpr Field kTimeCheckReq[] = {
    VM_TEXT(TimeCheckReq_8002, CurrentTime),
    VM_FIELD(TimeCheckReq_8002, TimeInterval, U16),
    VM_FIELD(TimeCheckReq_8002, CheckTime, U8),
};
// clang-format on

// clang-format off
constexpr Field kTimeCheckRes[] = {
    VM_FIELD(TimeCheckRes_8002, ResultCode, U16),
    VM_TEXT(TimeCheckRes_8002, CurrentTime),
    VM_FIELD(TimeCheckRes_8002, TimeInterval, U16),
};
// clang-format on

// clang-format off
constexpr Field kDirectConnectRes[] = {
    VM_FIELD(DirectConnectRes_A016, ResultCode, U16),
    VM_FIELD(DirectConnectRes_A016, DirectPort, U16),
    VM_FIELD(DirectConnectRes_A016, DeviceType, U16),
    VM_FIELD(DirectConnectRes_A016, ChanNum, U16),
    VM_TEXT(DirectConnectRes_A016, Uuid),
    VM_TEXT(DirectConnectRes_A016, UserName),
    VM_TEXT(DirectConnectRes_A016, Pwd),
};
// clang-format on

// clang-format off
constexpr Field kIPAddrReq[] = {
    VM_TEXT(IPAddrReq_A01A, SerialNo),
    VM_TEXT(IPAddrReq_A01A, SrcIPAddr),
    VM_TEXT(IPAddrReq_A01A, DestIPAddr),
};
// clang-format on

// clang-format off
constexpr Field kPortReq[] = {
    VM_TEXT(PortReq_A01B, SerialNo),
    VM_FIELD(PortReq_A01B, SrcPort, U16),
    VM_FIELD(PortReq_A01B, DestPort, U16),
};
// clang-format on

// clang-format off
constexpr Field kSerialNoRes[] = {
    VM_FIELD(SerialNoRes_A01A, ResultCode, U16),
    VM_TEXT(SerialNoRes_A01A, SerialNo),
};
// clang-format on

constexpr Record kTimeCheckReqRecord = VM_RECORD(TimeCheckReq_8002, kTimeCheckReq);
constexpr Record kTimeCheckResRecord = VM_RECORD(TimeCheckRes_8002, kTimeCheckRes);
constexpr Record kDirectConnectResRecord = VM_RECORD(DirectConnectRes_A016, kDirectConnectRes);
constexpr Record kIPAddrReqRecord = VM_RECORD(IPAddrReq_A01A, kIPAddrReq);
constexpr Record kPortReqRecord = VM_RECORD(PortReq_A01B, kPortReq);
constexpr Record kSerialNoResRecord = VM_RECORD(SerialNoRes_A01A, kSerialNoRes);

}  // namespace

const Codec kTimeCheckReq_8002 = SingleCodec(kTimeCheckReqRecord);
const Codec kTimeCheckRes_8002 = SingleCodec(kTimeCheckResRecord);
const Codec kDirectConnectRes_A016 = SingleCodec(kDirectConnectResRecord);
const Codec kIPAddrReq_A01A = SingleCodec(kIPAddrReqRecord);
const Codec kPortReq_A01B = SingleCodec(kPortReqRecord);
const Codec kSerialNoRes_A01A = SingleCodec(kSerialNoResRecord);

}  // namespace velmora
