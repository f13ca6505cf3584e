// Device information: the 0x1000 notification and the 0x8000 and 0xA000
// responses, each one record whose keys stand directly in "Parameter".
// The parameterless 0x8000/0xA000 requests are generic forms of the dispatch.
#include "frame/codecs.h"

namespace velmora {
namespace {

// clang-format off
constexpr Field kDeviceInfo1000[] = {
    VM_FIELD(DeviceInfo_1000, WorkModel, I32),
    VM_TEXT(DeviceInfo_1000, DevName),
    VM_TEXT(DeviceInfo_1000, SerialNo),
    VM_FIELD(DeviceInfo_1000, AlarmInNum, U8),
    VM_FIELD(DeviceInfo_1000, AlarmOutNum, U8),
    VM_FIELD(DeviceInfo_1000, DiskNum, U8),
    VM_FIELD(DeviceInfo_1000, DeviceType, U8),
    VM_FIELD(DeviceInfo_1000, ChanNum, U16),
    VM_FIELD(DeviceInfo_1000, StartChan, U16),
    VM_FIELD(DeviceInfo_1000, AudioChanNum, U16),
    VM_FIELD(DeviceInfo_1000, ZeroChanNum, U16),
    VM_FIELD(DeviceInfo_1000, DevSupport, U32),
};
// clang-format on

// clang-format off
constexpr Field kDeviceInfoRes8000[] = {
    VM_FIELD(DeviceInfoRes_8000, ResultCode, U16),
    VM_TEXT(DeviceInfoRes_8000, Uuid),
    VM_TEXT(DeviceInfoRes_8000, DevName),
    VM_TEXT(DeviceInfoRes_8000, SerialNo),
    VM_FIELD(DeviceInfoRes_8000, ChanNum, U16),
    VM_FIELD(DeviceInfoRes_8000, StartChan, U16),
    VM_FIELD(DeviceInfoRes_8000, AlarmInNum, U16),
    VM_FIELD(DeviceInfoRes_8000, AlarmOutNum, U16),
    VM_FIELD(DeviceInfoRes_8000, DevSupport, U32),
    VM_FIELD(DeviceInfoRes_8000, DeviceType, U8),
    VM_FIELD(DeviceInfoRes_8000, DiskNum, U8),
    VM_FIELD(DeviceInfoRes_8000, AudioChanNum, U8),
    VM_FIELD(DeviceInfoRes_8000, ZeroChanNum, U8),
    VM_FIELD(DeviceInfoRes_8000, ZeroStartChan, U8),
    VM_FIELD(DeviceInfoRes_8000, SubStreamRec, U8),
    VM_FIELD(DeviceInfoRes_8000, LinkModel, U8),
    VM_FIELD(DeviceInfoRes_8000, Ability, U32),
    VM_FIELD(DeviceInfoRes_8000, NatType, U8),
};
// clang-format on

// clang-format off
constexpr Field kDeviceInfoResA000[] = {
    VM_FIELD(DeviceInfoRes_A000, ResultCode, U16),
    VM_TEXT(DeviceInfoRes_A000, DevName),
    VM_TEXT(DeviceInfoRes_A000, SerialNo),
    VM_FIELD(DeviceInfoRes_A000, ChanNum, U16),
    VM_FIELD(DeviceInfoRes_A000, StartChan, U16),
    VM_FIELD(DeviceInfoRes_A000, AlarmInNum, U16),
    VM_FIELD(DeviceInfoRes_A000, AlarmOutNum, U16),
    VM_FIELD(DeviceInfoRes_A000, DeviceType, U8),
    VM_FIELD(DeviceInfoRes_A000, DiskNum, U8),
    VM_FIELD(DeviceInfoRes_A000, AudioChanNum, U8),
    VM_FIELD(DeviceInfoRes_A000, ZeroChanNum, U8),
    VM_FIELD(DeviceInfoRes_A000, ZeroStartChan, U8),
    VM_FIELD(DeviceInfoRes_A000, SubStreamRec, U8),
    VM_FIELD(DeviceInfoRes_A000, LinkModel, U8),
    VM_FIELD(DeviceInfoRes_A000, NatType, U8),
    VM_FIELD(DeviceInfoRes_A000, Ability, U32),
    VM_ARRAY(DeviceInfoRes_A000, FaceChannels, I32Array),
    VM_FIELD(DeviceInfoRes_A000, Version, U32),
    VM_FIELD(DeviceInfoRes_A000, BuildDate, U32),
    VM_FIELD(DeviceInfoRes_A000, Upgrade, U8),
};
// clang-format on

constexpr Record kDeviceInfo1000Record = VM_RECORD(DeviceInfo_1000, kDeviceInfo1000);
// Same information as the 0x1000 notification, but not the same widths: AlarmInNum and AlarmOutNum
// are U16 here and U8 there, while AudioChanNum and ZeroChanNum are U8 here and U16 there. Each
// message therefore needs its own field table and record.
constexpr Record kDeviceInfoRes8000Record = VM_RECORD(DeviceInfoRes_8000, kDeviceInfoRes8000);
// Unlike the 0x8000 response, this one has no Uuid or DevSupport and adds FaceChannels, Version,
// BuildDate and Upgrade, so neither table can stand in for the other.
constexpr Record kDeviceInfoResA000Record = VM_RECORD(DeviceInfoRes_A000, kDeviceInfoResA000);

}  // namespace

// The codec keeps the address of its record, not a copy, so the record has to be a namespace-scope
// constant that lives as long as the codec. The extern declaration in frame/codecs.h gives this
// const external linkage; without it the name would be local to this source file.
const Codec kDeviceInfo_1000 = SingleCodec(kDeviceInfo1000Record);
// SingleCodec runs at compile time and checks every field against the record size: a U16 placed at
// size - 1 would end at size + 1, and the build would stop there.
const Codec kDeviceInfoRes_8000 = SingleCodec(kDeviceInfoRes8000Record);
// A Single codec carries no List, so FaceChannels is handled as an ordinary field of the record,
// with no count field to bound its entries.
const Codec kDeviceInfoRes_A000 = SingleCodec(kDeviceInfoResA000Record);

}  // namespace velmora
