// Login (0x1002), channel status (0x1001), the 0x8014 response and the
// ResultCode-only acknowledgement that many commands answer with. All are
// single records whose keys stand directly in "Parameter"; the login request
// and the parameterless requests are generic forms of the dispatch.
#include "frame/codecs.h"

namespace velmora {
namespace {

constexpr Field kResultOnlyFields[] = {
    VM_FIELD(ResultOnly_8001, ResultCode, U16),
};

// clang-format off
constexpr Field kLoginRes[] = {
    VM_FIELD(LoginRes_1002, ResultCode, U16),
    VM_TEXT(LoginRes_1002, UserName),
    VM_TEXT(LoginRes_1002, Pwd),
    VM_ARRAY(LoginRes_1002, ChannelRights, I32Array),
    VM_FIELD(LoginRes_1002, LocalTalkRight, U8),
    VM_FIELD(LoginRes_1002, GetConfigRight, U8),
    VM_FIELD(LoginRes_1002, SetConfigRight, U8),
};
// clang-format on

constexpr Field kChanStatus[] = {
    VM_ARRAY(ChanStatus_1001, ChanStatus, I32Array),
};

// clang-format off
constexpr Field kUuidRes[] = {
    VM_FIELD(UuidRes_8014, ResultCode, U16),
    VM_TEXT(UuidRes_8014, Uuid),
};
// clang-format on

constexpr Record kResultOnlyRecord = VM_RECORD(ResultOnly_8001, kResultOnlyFields);
constexpr Record kLoginResRecord = VM_RECORD(LoginRes_1002, kLoginRes);
constexpr Record kChanStatusRecord = VM_RECORD(ChanStatus_1001, kChanStatus);
constexpr Record kUuidResRecord = VM_RECORD(UuidRes_8014, kUuidRes);

}  // namespace

const Codec kResultOnly = SingleCodec(kResultOnlyRecord);
const Codec kLoginRes_1002 = SingleCodec(kLoginResRecord);
const Codec kChanStatus_1001 = SingleCodec(kChanStatusRecord);
const Codec kUuidRes_8014 = SingleCodec(kUuidResRecord);

}  // namespace velmora
