// Talk: one request record for every talk command of the three series, and
// a response whose layout the command code chooses (series 0xA000 answers
// with the result code alone).
#include "frame/codecs.h"

namespace velmora {
namespace {

// clang-format off
constexpr Field kTalkReq[] = {
    VM_FIELD(TalkReq_1010, Channel, U16),
    VM_FIELD(TalkReq_1010, EncodeType, U8),
    VM_FIELD(TalkReq_1010, TrackID, U8),
    VM_FIELD(TalkReq_1010, BitWidth, U8),
    VM_FIELD(TalkReq_1010, SampleRate, U32),
};
// clang-format on
constexpr Field kTalkRes1010[] = {
    VM_FIELD(TalkRes_1010, ResultCode, U16),
    VM_FIELD(TalkRes_1010, Channel, U16),
};
constexpr Field kTalkResA00F[] = {
    VM_FIELD(TalkRes_A00F, ResultCode, U16),
};

constexpr Record kTalkReqRecord = VM_RECORD(TalkReq_1010, kTalkReq);
constexpr Record kTalkRes1010Record = VM_RECORD(TalkRes_1010, kTalkRes1010);
constexpr Record kTalkResA00FRecord = VM_RECORD(TalkRes_A00F, kTalkResA00F);

}  // namespace

const Codec kTalkReq_1010 = ArrayCodec("TalkReq", kTalkReqRecord);
const Codec kTalkRes_1010 = ArrayCodec("TalkRes", kTalkRes1010Record);
const Codec kTalkRes_A00F = ArrayCodec("TalkRes", kTalkResA00FRecord);

}  // namespace velmora
