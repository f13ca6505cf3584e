// The served cells of the dispatch and the names tools print for forms, parts and kinds.
#include <string>

#include "describe.h"

namespace velmora::describe {

// Lists and looks up the codecs a message can go through, and turns enum values into fixed display
// strings. Cells walks the routes in the order Routes() yields them, without sorting, while Find
// goes straight to one slot; both accept a codec only if Writes or Reads agrees for that side. The
// name functions keep no state and fall back to a placeholder for values they do not know.
std::vector<Cell> Cells() {
    std::vector<Cell> cells;
    for (const Route& r : Routes()) {
        for (int32_t type = 0; type < 3; ++type) {
            const Codec* w = r.serialize[type];
            const Codec* d = r.deserialize[type];
            if (w && Writes(*w)) cells.push_back({r.cmd, type, Side::Write, w});
            if (d && Reads(*d)) cells.push_back({r.cmd, type, Side::Read, d});
        }
    }
    return cells;
}

const Codec* Find(int32_t cmd, int32_t type, Side side) {
    const Route* r = FindRoute(cmd);
    // The type indexes a three-entry array below, so anything outside 0 to 2 must be turned away
    // first.
    if (!r || type < 0 || type > 2) return nullptr;
    const Codec* c = side == Side::Write ? r->serialize[type] : r->deserialize[type];
    if (!c) return nullptr;
    // A codec in the slot is not enough: one that cannot work in this direction counts as not
    // served.
    return (side == Side::Write ? Writes(*c) : Reads(*c)) ? c : nullptr;
}

const char* Purpose(int32_t cmd) {
    static const struct {
        int32_t cmd;
        const char* purpose;
    } kPurposes[] = {
        {0x1000, "the device describes itself (model, channels, alarm ports, disks)"},
        {0x1001, "the device reports the state of its channels"},
        {0x1002, "log in with the header's Name and Pwd; the answer gives the rights per channel"},
        {0x1003, "start a live stream of a channel"},
        {0x1004, "stop a live stream"},
        {0x1005, "control a running live stream"},
        {0x1008, "start playback of recordings over a span of time"},
        {0x1009, "stop a playback"},
        {0x100A, "control a running playback"},
        {0x100B, "an alarm request and its answer"},
        {0x100C, "an alarm request and its answer, as 0x100B"},
        {0x100D, "an alarm the device sends on its own"},
        {0x100E, "steer the pan, tilt and zoom of a channel's camera"},
        {0x100F, "search the recordings of a channel by type and time span"},
        {0x1010, "two-way audio (talk) with a channel"},
        {0x1011, "two-way audio (talk) with a channel, as 0x1010"},
        {0x1014, "a cruise-route command (presets with speed and dwell time)"},
        {0x1015, "ask for the points of a cruise route"},
        {0x1016, "a PTZ track command"},
        {0x1017, "raw PTZ data, opaque bytes"},
        {0x8000, "ask the device to describe itself"},
        {0x8001, "a request without parameters, answered by a result code"},
        {0x8002, "compare the time of the two ends"},
        {0x8003, "start a live stream of a channel"},
        {0x8004, "stop live view by its Uuid"},
        {0x8005, "control a running live stream"},
        {0x8008, "start playback of recordings over a span of time"},
        {0x8009, "stop a playback"},
        {0x800A, "control a running playback"},
        {0x800B, "an alarm request and its answer, as 0x100B"},
        {0x800C, "an alarm request and its answer, as 0x100B"},
        {0x800D, "an alarm the device sends on its own, as 0x100D"},
        {0x800E, "steer the pan, tilt and zoom of a channel's camera, as 0x100E"},
        {0x800F, "search the recordings of a channel, as 0x100F"},
        {0x8010, "two-way audio (talk) with a channel, as 0x1010"},
        {0x8011, "two-way audio (talk) with a channel, as 0x1010"},
        {0x8014, "a request without parameters, answered by a Uuid"},
        {0x8015, "stop the live streams named by channel and stream type"},
        {0x8016, "the transparent control channel: opaque control data"},
        {0xA000, "ask the device to describe itself"},
        {0xA001, "a request without parameters, answered by a result code"},
        {0xA002, "start a live stream of a channel"},
        {0xA003, "stop a live stream"},
        {0xA004, "control a running live stream"},
        {0xA007, "start playback of the recordings of a list of channels"},
        {0xA008, "stop a playback"},
        {0xA009, "control a running playback"},
        {0xA00A, "alarm parameters: alarm types per channel and time span"},
        {0xA00B, "alarm parameters, as 0xA00A"},
        {0xA00D, "steer the pan, tilt and zoom of a channel's camera"},
        {0xA00E, "search recordings; the answer comes in numbered packets"},
        {0xA00F, "two-way audio (talk) with a channel"},
        {0xA010, "two-way audio (talk) with a channel, as 0xA00F"},
        {0xA013, "the transparent control channel: opaque control data"},
        {0xA014, "a request without parameters"},
        {0xA015, "a request without parameters"},
        {0xA016, "ask for the data of a direct connection (port, device, user)"},
        {0xA017, "the transparent control channel: opaque control data"},
        {0xA018, "the transparent control channel: opaque control data"},
        {0xA019, "the transparent control channel: opaque control data"},
        {0xA01A, "a device serial number with source and destination IP addresses"},
        {0xA01B, "a device serial number with source and destination ports"},
        {0xA01C, "an alarm interval"},
    };
    for (const auto& p : kPurposes) {
        if (p.cmd == cmd) return p.purpose;
    }
    return "";
}

const char* TypeName(int32_t type) {
    static const char* const kNames[] = {"request", "response", "notification"};
    return type >= 0 && type < 3 ? kNames[type] : "unknown";
}

const char* SideName(Side side) { return side == Side::Write ? "Serialize" : "Deserialize"; }

const char* FormName(Form form) {
    switch (form) {
        case Form::Refused: return "unsupported";
        case Form::HeaderOnly: return "header only";
        case Form::EmptyParameter: return "header and empty Parameter";
        case Form::Reserved: return "reserved area";
        case Form::Single: return "single record";
        case Form::Array: return "array of records";
        case Form::Object: return "member object";
        case Form::List: return "record with a counted list";
        case Form::Packed: return "packed layout";
    }
    return "?";
}

const char* PieceName(Piece piece) {
    switch (piece) {
        case Piece::Number: return "number";
        case Piece::Text: return "text";
        case Piece::Base64:
        // Both Base64 pieces print alike, as do Text and Url, so the printed name cannot be mapped
        // back to a piece.
        case Piece::Base64Always: return "Base64 data";
        case Piece::Url: return "text";
        case Piece::Records: return "records";
    }
    return "?";
}

std::string KindName(const Field& f) {
    const std::string n = std::to_string(f.count);
    switch (f.kind) {
        case Kind::U8: return "uint8";
        case Kind::U16: return "uint16";
        case Kind::U32: return "uint32";
        case Kind::I32: return "int32";
        case Kind::Text: return "char[" + n + "]";
        case Kind::I32Array: return "int32[" + n + "]";
        case Kind::U32Array: return "uint32[" + n + "]";
        case Kind::Bytes: return "uint8[" + n + "]";
    }
    return "?";
}

const char* MemberName(const Codec& codec) {
    // A list codec is named by its list's key, even if its member is set.
    if (codec.form == Form::List) return codec.list->key;
    return codec.member ? codec.member : "";
}

}  // namespace velmora::describe
