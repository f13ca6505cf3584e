// The "ZeroParam" list: up to 16 byte values that some live-view records send
// in place of their usual keys, chosen by a value of the record itself.
#pragma once

#include <string_view>

#include "frame/forms.h"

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
        if (!Append(list, CreateInteger(bytes.U8(i)))) return false;
    }
    return true;
}

// Reads a "ZeroParam" list: the low 8 bits of its first items into the
// `width` bytes at `out`, never more. Returns the item count limited to 16,
// or -1 when there is no list; lenient reads go to `note`, when given.
inline int32_t ReadZeroParam(const cJSON* list, uint8_t* out, uint32_t width, Lenient* note) {
    if (!list) return -1;
    if (note) NoteArray(note, list, "ZeroParam");
    uint32_t n = 0;
    const cJSON* item = nullptr;
    cJSON_ArrayForEach(item, list) {
        if (n == kZeroParamMax) {
            Note(note, Leniency::Beyond, list, "ZeroParam");
            break;
        }
        if (n < width) out[n] = static_cast<uint8_t>(IntView(item));
        if (note) NoteNumber(note, Kind::U8, item, "ZeroParam");
        ++n;
    }
    return static_cast<int32_t>(n);
}

// Start requests: Channel 0xFFFF replaces the keys after "Channel" by
// "ZeroParam", and the uint16 after Channel holds the count. The layout is
// "Channel", the `plain` keys, then the "ZeroParam" bytes at offset `bytes`,
// which run to the end of the record.
struct ChannelLayout {
    std::span<const Field> plain;  // the keys after "Channel" otherwise
    uint32_t bytes;
};

inline constexpr const char* kChannelRule =
    "when Channel is 65535, \"ZeroParam\" (as many byte values as StreamType says, at most 16) replaces the "
    "keys after \"Channel\", and StreamType holds the count";

inline constexpr uint32_t kChannelAt = 0;  // offset of Channel
inline constexpr uint32_t kCountAt = 2;    // offset of StreamType / the count

[[nodiscard]] inline bool WriteChannelLayout(const ChannelLayout& keys, cJSON* object, ByteView record) {
    const uint16_t channel = record.U16(kChannelAt);
    if (!AddNumber(object, "Channel", channel)) return false;
    if (channel == ZeroParamChannel) return AddZeroParam(object, record.From(keys.bytes), record.U16(kCountAt));
    return WriteFields(keys.plain, object, record);
}

// One walk finds "Channel", the plain keys and "ZeroParam" of the layout.
inline void ReadChannelLayout(const ChannelLayout& keys, const Record& layout, const cJSON* object, uint8_t* record,
                              Lenient* note) {
    const std::span<const Field> fields = layout.fields;
    const cJSON* found[kMaxFields];
    FindMembers(fields, object, found);
    ReadFound(fields.first(1), found, record, note);
    if (ByteView{record, layout.size}.U16(kChannelAt) == ZeroParamChannel) {
        const int32_t count =
            ReadZeroParam(found[fields.size() - 1], record + keys.bytes, layout.size - keys.bytes, note);
        if (count > 0) Store(record + kCountAt, static_cast<uint32_t>(count), 2);
    } else {
        ReadFound(keys.plain, found + (keys.plain.data() - fields.data()), record, note);
    }
}

// The layouts of the start requests: "Channel" first, "ZeroParam" last, and
// few enough keys for one walk.
constexpr bool IsChannelLayout(std::span<const Field> fields) {
    return fields.size() <= kMaxFields && fields.size() >= 2 && std::string_view(fields.front().key) == "Channel" &&
           std::string_view(fields.back().key) == "ZeroParam";
}

}  // namespace velmora
