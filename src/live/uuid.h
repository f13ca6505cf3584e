// The Uuid records shared by live view and playback of series 0x8000: the
// 80-byte prefix ahead of the records, and the stop-by-Uuid records.
#pragma once

#include "frame/forms.h"

namespace velmora {

inline constexpr Field kUuidPrefixFields[] = {
    VM_TEXT(UuidPrefix_8003, Uuid),
};
inline constexpr Record kUuidPrefixRecord = VM_RECORD(UuidPrefix_8003, kUuidPrefixFields);

// "Uuid" ahead of the records. The reader looks the array member up first; a
// missing "Uuid" leaves the prefix zero and the records are read all the same.
inline constexpr Prefix kUuidPrefix{.record = kUuidPrefixRecord};
// The same, but a document without "Uuid" yields the header alone.
inline constexpr Prefix kUuidPrefixKeyRequired{.record = kUuidPrefixRecord, .keyRequired = true};

inline constexpr Field kStopRealPlayReq8004Fields[] = {
    VM_TEXT(StopRealPlayReq_8004, Uuid),
};
inline constexpr Record kStopRealPlayReq8004Record = VM_RECORD(StopRealPlayReq_8004, kStopRealPlayReq8004Fields);

// clang-format off
inline constexpr Field kStopRealPlayRes8004Fields[] = {
    VM_FIELD(StopRealPlayRes_8004, ResultCode, U16),
    VM_TEXT(StopRealPlayRes_8004, Uuid),
};
// clang-format on
inline constexpr Record kStopRealPlayRes8004Record = VM_RECORD(StopRealPlayRes_8004, kStopRealPlayRes8004Fields);

}  // namespace velmora
