// The "ZeroParam" list: up to 16 byte values that some live-view records send
// in place of their usual keys, chosen by a value of the record itself.
#pragma once

#include "frame/envelope.h"

namespace velmora {

inline constexpr uint32_t kZeroParamMax = 16;

// Adds "ZeroParam" with `count` values, at most 16: the bytes of `bytes` in
// order, 0 for a value that has no byte in the view.
// False when the list or one of its numbers cannot be created.
[[nodiscard]] inline bool AddZeroParam(cJSON* object, ByteView bytes, uint32_t count) {
    if (count > kZeroParamMax) count = kZeroParamMax;
    cJSON* list = cJSON_CreateArray();
    if (!AddItem(object, "ZeroParam", list)) return false;
    for (uint32_t i = 0; i < count; ++i) {
        if (!Append(list, cJSON_CreateNumber(bytes.U8(i)))) return false;
    }
    return true;
}

// Reads "ZeroParam" of `object`: the low 8 bits of its first items into the
// `width` bytes at `out`, never more. Returns the item count limited to 16,
// or -1 when the key is absent.
inline int32_t ReadZeroParam(const cJSON* object, uint8_t* out, uint32_t width) {
    const cJSON* list = Member(object, "ZeroParam");
    if (!list) return -1;
    uint32_t n = 0;
    const cJSON* item = nullptr;
    cJSON_ArrayForEach(item, list) {
        if (n == kZeroParamMax) break;
        if (n < width) out[n] = static_cast<uint8_t>(IntView(item));
        ++n;
    }
    return static_cast<int32_t>(n);
}

// Start requests: Channel 0xFFFF replaces the keys after "Channel" by
// "ZeroParam", and the uint16 after Channel holds the count. `bytes` is the
// offset of the ZeroParam bytes, which run to the end of the record.
struct ChannelForm {
    std::span<const Field> plain;  // the keys after "Channel" otherwise
    uint32_t bytes;
};

inline constexpr const char* kChannelFormRule =
    "when Channel is 65535, \"ZeroParam\" (as many byte values as StreamType says, at most 16) replaces the "
    "keys after \"Channel\", and StreamType holds the count";

inline constexpr uint32_t kFormChannel = 0;  // offset of Channel
inline constexpr uint32_t kFormCount = 2;    // offset of StreamType / the count

[[nodiscard]] inline bool WriteChannelForm(const ChannelForm& form, cJSON* object, ByteView record) {
    const uint16_t channel = record.U16(kFormChannel);
    if (!AddNumber(object, "Channel", channel)) return false;
    if (channel == ZeroParamChannel) return AddZeroParam(object, record.From(form.bytes), record.U16(kFormCount));
    return WriteFields(form.plain, object, record);
}

inline void ReadChannelForm(const ChannelForm& form, const Record& layout, const cJSON* object,
                            uint8_t* record) {
    if (const cJSON* channel = Member(object, "Channel")) {
        Store(record + kFormChannel, static_cast<uint32_t>(IntView(channel)), 2);
    }
    if (ByteView{record, layout.size}.U16(kFormChannel) == ZeroParamChannel) {
        const int32_t count = ReadZeroParam(object, record + form.bytes, layout.size - form.bytes);
        if (count > 0) Store(record + kFormCount, static_cast<uint32_t>(count), 2);
    } else {
        ReadFields(form.plain, object, record);
    }
}

}  // namespace velmora
