// Record file search: the 0x100F request and response (also serving 0x800F)
// and the 0xA00E request and response. All are arrays of records; the 0xA00E
// response carries an 8-byte packet head whose keys stand directly in
// "Parameter" ahead of "FindFileRes".
#include "frame/codecs.h"

namespace velmora {
namespace {

// clang-format off
constexpr Field kFindFileReq100F[] = {
    VM_FIELD(FindFileReq_100F, Channel, U16),
    VM_FIELD(FindFileReq_100F, Type, U32),
    VM_FIELD(FindFileReq_100F, StartTime, U32),
    VM_FIELD(FindFileReq_100F, StopTime, U32),
};
// clang-format on

// clang-format off
constexpr Field kFindFileRes100F[] = {
    VM_FIELD(FindFileRes_100F, Channel, U16),
    VM_FIELD(FindFileRes_100F, Type, U8),
    VM_FIELD(FindFileRes_100F, Size, U32),
    VM_FIELD(FindFileRes_100F, StartTime, U32),
    VM_FIELD(FindFileRes_100F, StopTime, U32),
};
// clang-format on

// clang-format off
constexpr Field kFindFileReqA00E[] = {
    VM_FIELD(FindFileReq_A00E, Channel, U16),
    VM_FIELD(FindFileReq_A00E, Type, U8),
    VM_FIELD(FindFileReq_A00E, StartTime, U32),
    VM_FIELD(FindFileReq_A00E, StopTime, U32),
    VM_FIELD(FindFileReq_A00E, TypeEx, U32),
};
// clang-format on

// clang-format off
constexpr Field kFindFileHeadA00E[] = {
    VM_FIELD(FindFileHead_A00E, Count, U16),
    VM_FIELD(FindFileHead_A00E, PacketCnt, U16),
    VM_FIELD(FindFileHead_A00E, PacketNo, U16),
    VM_FIELD(FindFileHead_A00E, PacketFlag, U8),
};
// clang-format on

// The record keeps a second copy of "Type" in the uint8 TypeLow, read like
// every uint8 field (the low 8 bits of the integer view) and never written.
// clang-format off
constexpr Field kFindFileResA00E[] = {
    VM_FIELD(FindFileRes_A00E, Channel, U16),
    VM_FIELD(FindFileRes_A00E, Type, U32),
    VM_FIELD(FindFileRes_A00E, StartTime, U32),
    VM_FIELD(FindFileRes_A00E, StopTime, U32),
    VM_FIELD(FindFileRes_A00E, Size, U32),
    ReadOnly(VM_FIELD(FindFileRes_A00E, TypeLow, U8), "Type"),
};
// clang-format on

constexpr Record kFindFileReq100FRecord = VM_RECORD(FindFileReq_100F, kFindFileReq100F);
constexpr Record kFindFileRes100FRecord = VM_RECORD(FindFileRes_100F, kFindFileRes100F);
constexpr Record kFindFileReqA00ERecord = VM_RECORD(FindFileReq_A00E, kFindFileReqA00E);
constexpr Record kFindFileResA00ERecord = VM_RECORD(FindFileRes_A00E, kFindFileResA00E);

// Bytes short of the head read by the short-bytes rule and give no records.
constexpr Prefix kFindFileHeadPrefix{.record = VM_RECORD(FindFileHead_A00E, kFindFileHeadA00E)};

}  // namespace

const Codec kFindFileReq_100F = ArrayCodec("FindFileReq", kFindFileReq100FRecord);
const Codec kFindFileRes_100F = ArrayCodec("FindFileRes", kFindFileRes100FRecord);
const Codec kFindFileReq_A00E = ArrayCodec("FindFileReq", kFindFileReqA00ERecord);
const Codec kFindFileRes_A00E = ArrayCodec("FindFileRes", kFindFileResA00ERecord, kFindFileHeadPrefix);

}  // namespace velmora
