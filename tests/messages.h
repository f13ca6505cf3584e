// One realistic message of every family, as the caller's records: the
// multi-threaded stress test converts them, and the fuzzers' seed corpus is
// made from them (fuzz/seeds.cpp). Needs nothing but the public header.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "header.h"
#include "velmora.h"

namespace vt {

// Builds a fixed list of sample messages, each a command, a message type and the raw parameter
// bytes a caller would pass to Serialize. Messages() fills zeroed records field by field and joins
// them with Of, or writes layouts without a struct byte by byte with Le and Chars. Its add lambda
// then appends the result to the list. Records are copied as they lie in memory, so their numbers
// have the host's byte order, while Le writes little-endian on any host.
struct Message {
    const char* name;
    int32_t cmd;
    int32_t type;
    std::vector<uint8_t> params;
};

namespace messages {

using Bytes = std::vector<uint8_t>;

// Clears padding as well as fields, which matters because Append later copies the whole object,
// padding included. T must be a plain record that may be filled by memset.
template <class T>
T Zeroed() {
    T t;
    memset(&t, 0, sizeof t);
    return t;
}
// Copies the object's own bytes, so T must be trivially copyable and hold its data inline; a
// pointer member would put an address into the message.
template <class T>
void Append(Bytes& b, const T& value) {
    const uint8_t* p = reinterpret_cast<const uint8_t*>(&value);
    b.insert(b.end(), p, p + sizeof value);
}
// The comma fold runs left to right, so records land in argument order with nothing between them.
// A prefix or head must therefore be the first argument.
template <class... T>
Bytes Of(const T&... values) {
    Bytes b;
    (Append(b, values), ...);
    return b;
}
// Low byte first: Le(b, 300, 2) appends 0x2C, 0x01. Bits above `width` bytes are dropped, and
// `width` must not exceed 4, since shifting a 32-bit value by 32 is undefined.
inline void Le(Bytes& b, uint32_t v, int width) {
    for (int i = 0; i < width; ++i) b.push_back(uint8_t(v >> (8 * i)));
}
// Adds neither a length nor a terminator; the caller writes whichever the layout needs.
inline void Chars(Bytes& b, const std::string& s) { b.insert(b.end(), s.begin(), s.end()); }
// Writes at most N - 1 characters and never touches the last byte, so the field ends in a zero
// only because Zeroed cleared it first. Longer text is cut.
template <size_t N>
void Set(char (&field)[N], const char* text) {
    strncpy(field, text, N - 1);
}

inline UuidPrefix_8003 Uuid(const char* text) {
    auto u = Zeroed<UuidPrefix_8003>();
    Set(u.Uuid, text);
    return u;
}

}  // namespace messages

inline std::vector<Message> Messages() {
    using namespace messages;
    // The order counts: digest.cpp hashes the results in sequence, so adding, moving or editing a
    // message changes the digest it prints.
    std::vector<Message> out;
    // Takes `params` by value, so the temporary from Of is moved into the list, while a named
    // buffer such as `route` is copied once.
    const auto add = [&](const char* name, int32_t cmd, int32_t type, Bytes params) {
        out.push_back(Message{name, cmd, type, std::move(params)});
    };

    {  // Device information, three series.
        auto d = Zeroed<DeviceInfo_1000>();
        d.WorkModel = 1;
        Set(d.SerialNo, "DS-7608NI-K2-0820");
        Set(d.DevName, "Lobby recorder");
        d.AlarmInNum = 4, d.AlarmOutNum = 1, d.DiskNum = 2, d.DeviceType = 3;
        d.ChanNum = 8, d.StartChan = 1, d.AudioChanNum = 1, d.ZeroChanNum = 1, d.DevSupport = 0x8000001F;
        add("device_info_1000", 0x1000, MessageNotification, Of(d));

        auto r = Zeroed<DeviceInfoRes_8000>();
        Set(r.Uuid, "5f2c9e1a-77b0-4c1e-9d51-0a6e3b2f4c11");
        Set(r.DevName, "Gate camera");
        Set(r.SerialNo, "IPC-2231-77");
        r.ChanNum = 1, r.StartChan = 1, r.AlarmInNum = 1, r.DevSupport = 0x0F, r.DeviceType = 2;
        r.SubStreamRec = 1, r.LinkModel = 2, r.Ability = 0xFFFFFFF0u, r.NatType = 3;
        add("device_info_8000", 0x8000, MessageResponse, Of(r));

        auto a = Zeroed<DeviceInfoRes_A000>();
        Set(a.DevName, "Warehouse NVR");
        Set(a.SerialNo, "NVR-16-0042");
        a.ChanNum = 16, a.StartChan = 1, a.AlarmInNum = 8, a.AlarmOutNum = 2, a.DiskNum = 4;
        a.Ability = 0x00010203, a.FaceChannels[0] = 1, a.FaceChannels[1] = 5, a.FaceChannels[3] = -1;
        a.Version = 0x04010002, a.BuildDate = 20240131, a.Upgrade = 1;
        add("device_info_a000", 0xA000, MessageResponse, Of(a));
    }
    {  // Login, channel status, time check.
        auto l = Zeroed<LoginRes_1002>();
        Set(l.UserName, "operator");
        Set(l.Pwd, "s3cret!");
        // Gives 0, 1, 2, 0, 1, 2, 0, 1, so neighbours always differ and an element shifted by one
        // shows.
        for (int i = 0; i < 8; ++i) l.ChannelRights[i] = i % 3;
        l.LocalTalkRight = 1, l.GetConfigRight = 1;
        add("login_1002", 0x1002, MessageResponse, Of(l));

        auto c = Zeroed<ChanStatus_1001>();
        c.ChanStatus[0] = 1, c.ChanStatus[2] = 2, c.ChanStatus[255] = -1;
        add("chan_status_1001", 0x1001, MessageNotification, Of(c));

        auto t = Zeroed<TimeCheckReq_8002>();
        Set(t.CurrentTime, "2024-05-17 08:30:00");
        t.TimeInterval = 3600, t.CheckTime = 1;
        add("time_check_8002", 0x8002, MessageRequest, Of(t));
    }
    {  // Live view, series 0x1000, 0x8000 and 0xA000.
        // Two records back to back with no count field; only the size of the parameter bytes tells
        // how many there are.
        auto a = Zeroed<RealPlayReq_1003>(), b = Zeroed<RealPlayReq_1003>();
        a.Channel = 1, b.Channel = 2, b.StreamType = 1;
        add("live_1003", 0x1003, MessageRequest, Of(a, b));

        auto c = Zeroed<CtrlRealPlayReq_1005>();
        c.Command = 3, c.Param[0] = 25, c.Param[1] = -1;
        add("live_ctrl_1005", 0x1005, MessageRequest, Of(c));

        auto r = Zeroed<RealPlayRes_8003>();
        r.Channel = 3, r.StreamType = 1;
        add("live_8003", 0x8003, MessageResponse, Of(Uuid("c0ffee00-1111-2222-3333-444455556666"), r));

        auto z = Zeroed<RealPlayReq_8003>();
        // The zero between 9 and 200 is a value in the middle of the array, not its end.
        z.Channel = ZeroParamChannel, z.StreamType = 3, z.ZeroParam[0] = 9, z.ZeroParam[1] = 0, z.ZeroParam[2] = 200;
        add("live_8003_zero_param", 0x8003, MessageRequest, Of(z));

        auto k = Zeroed<CtrlRealPlayReq_8005>();
        // The shift binds before the or, giving 0x00020007: 2 in the upper half, 7 in the lower.
        // Param[0] holds 3 in its low byte and 4 in the next.
        k.Command = 2u << 16 | 7, k.Param[0] = 0x0403;  // a ZeroParam control of two values
        add("live_ctrl_8005", 0x8005, MessageRequest, Of(Uuid("c0ffee00-1111-2222-3333-444455556666"), k));

        auto s = Zeroed<StopRealPlayReq_8004>();
        Set(s.Uuid, "c0ffee00-1111-2222-3333-444455556666");
        add("live_stop_8004", 0x8004, MessageNotification, Of(s));

        auto x = Zeroed<RealPlayReq_A002>(), y = Zeroed<RealPlayReq_A002>();
        x.Channel = 5, x.StreamType = 1, x.SmartModel = 2;
        y.Channel = ZeroParamChannel, y.StreamType = 2, y.ZeroParam[0] = 4, y.ZeroParam[1] = 8;
        add("live_a002", 0xA002, MessageRequest, Of(x, y));
    }
    {  // Talk.
        auto t = Zeroed<TalkReq_1010>();
        t.Channel = 1, t.EncodeType = 2, t.TrackID = 1, t.BitWidth = 16, t.SampleRate = 8000;
        add("talk_1010", 0x1010, MessageRequest, Of(t));
        auto r = Zeroed<TalkRes_A00F>();
        r.ResultCode = 7;
        add("talk_a00f", 0xA00F, MessageResponse, Of(r));
    }
    {  // Playback, series 0x1000, 0x8000 and 0xA000.
        auto id = Zeroed<RePlayIdPrefix_1008>();
        // Four different bytes, so a swapped byte order cannot go unnoticed.
        id.RePlayId = 0x01020304;
        auto r = Zeroed<ReplayRes_1008>();
        r.Channel = 2, r.Mode = 1, r.StartTime = 1715930000, r.StopTime = 1715933600;
        add("playback_1008", 0x1008, MessageResponse, Of(id, r));

        auto q = Zeroed<ReplayReq_1008>();
        // 4000000000 is above 2147483647; handled as a signed 32-bit number it would become
        // -294967296.
        q.Channel = 4, q.StreamType = 1, q.StartTime = 1715930000, q.StopTime = 4000000000u;
        add("playback_8008", 0x8008, MessageRequest, Of(Uuid("d00dfeed-aaaa-bbbb-cccc-ddddeeeeffff"), q));

        auto c = Zeroed<CtrlReplayReq_100A>();
        c.Command = 5, c.InParam[0] = 2;
        add("playback_ctrl_800a", 0x800A, MessageNotification, Of(Uuid("d00dfeed-aaaa-bbbb-cccc-ddddeeeeffff"), c));

        auto a = Zeroed<ReplayReq_A007>();
        // InfoCount must agree with the entries filled below. Of copies the whole record, so
        // unused entries travel as zeros.
        a.Mode = 1, a.InfoCount = 2, a.StartTime = 1715930000, a.StopTime = 1715933600;
        a.ReplayInfos[0].Channel = 1, a.ReplayInfos[1].Channel = 9, a.ReplayInfos[1].StreamType = 1;
        add("playback_a007", 0xA007, MessageRequest, Of(a));
    }
    {  // Alarms.
        auto n = Zeroed<AlarmNotify_100D>();
        n.AlarmType = 3, n.Param = 2, n.TimeStamp = 1715930123;
        add("alarm_notify_100d", 0x100D, MessageNotification, Of(n));

        auto l = Zeroed<AlarmParamList_A00A>();
        l.AlarmParamCount = 2;
        // Initialized by position, so reordering the members of AlarmParam_A00A would silently
        // change what these numbers mean.
        l.AlarmParam[0] = AlarmParam_A00A{1, 3, {0, 0}, 1715900000, 1715990000};
        l.AlarmParam[1] = AlarmParam_A00A{4, 7, {0, 0}, 0, 86399};
        add("alarm_params_a00a", 0xA00A, MessageRequest, Of(l));

        auto i = Zeroed<AlarmInterval_A01C>();
        i.AlarmIntervalTime = 30, i.AlarmParam[0] = 1, i.AlarmParam[7] = 4000000000u;
        add("alarm_interval_a01c", 0xA01C, MessageRequest, Of(i));
    }
    {  // PTZ, cruise and raw PTZ data.
        auto p = Zeroed<CtrlPTZReq_100E>();
        p.Channel = 1, p.Command = 21, p.Param[0] = 4, p.Param[1] = -4;
        add("ptz_100e", 0x100E, MessageRequest, Of(p));

        Bytes route;
        // Four 16-bit numbers, 8 bytes; the last must equal the number of points the loop below
        // appends.
        for (uint32_t v : {1u, 0u, 2u, 3u}) Le(route, v, 2);  // channel, command 0, route 2, three points
        for (uint32_t point = 1; point <= 3; ++point) {
            // Each point takes 4 bytes: point 2 becomes 02 2A 14 00, from 2, 42 and 20. The whole
            // route is 8 + 12 = 20 bytes.
            Le(route, point, 1), Le(route, 40 + point, 1), Le(route, 10 * point, 2);
        }
        add("cruise_1014", 0x1014, MessageRequest, route);

        Bytes raw;
        // The 5 is the length of the data that follows and must change with it.
        Le(raw, 1, 2), Le(raw, 5, 2);
        for (uint8_t b : Bytes{0xFF, 0x01, 0x00, 0x20, 0x3F}) raw.push_back(b);
        add("tran_ptz_1017", 0x1017, MessageRequest, raw);
    }
    {  // Transparent channel: text and Base64.
        Bytes text;
        // 13 counts the characters of the text including its newline, but not the zero byte pushed
        // after it.
        Le(text, 13, 2);
        Chars(text, "{\"led\":\"on\"}\n");
        text.push_back(0);
        add("tran_control_a013", 0xA013, MessageRequest, text);

        Bytes data;
        // A 4-byte length, then six bytes that include a zero and values above 0x7F, so they
        // cannot be handled as a C string.
        Le(data, 6, 4);
        for (uint8_t b : Bytes{0x00, 0x10, 0x80, 0xFE, 0x7F, 0x0A}) data.push_back(b);
        add("tran_control_a018", 0xA018, MessageNotification, data);

        Bytes url;
        // 20 is the length of the URL, and the 3 after it that of "xyz". Neither has a terminator,
        // so a wrong length would misplace everything behind it.
        Le(url, 1, 4), Le(url, 20, 4);
        Chars(url, "http://localhost/cgi");
        Le(url, 3, 4);
        Chars(url, "xyz");
        add("tran_control_a019", 0xA019, MessageRequest, url);

        Bytes res;
        // The 4 measures "ok\r\n", where each escape is one byte.
        Le(res, 0, 2), Le(res, 9, 2), Le(res, 4, 4);
        Chars(res, "ok\r\n");
        add("tran_control_8016", 0x8016, MessageResponse, res);
    }
    {  // File search.
        auto q = Zeroed<FindFileReq_100F>();
        q.Channel = 3, q.Type = 0xFF, q.StartTime = 1715900000, q.StopTime = 1715990000;
        add("find_file_100f", 0x100F, MessageRequest, Of(q));

        auto h = Zeroed<FindFileHead_A00E>();
        // Count must match the two records passed after the head in Of(h, f, g).
        h.Count = 2, h.PacketCnt = 3, h.PacketNo = 1, h.PacketFlag = 1;
        auto f = Zeroed<FindFileRes_A00E>(), g = Zeroed<FindFileRes_A00E>();
        f.Channel = 1, f.TypeLow = 2, f.Type = 2, f.StartTime = 1715900000, f.StopTime = 1715903600, f.Size = 1u << 30;
        g.Channel = 1, g.TypeLow = 4, g.Type = 4, g.StartTime = 1715903600, g.StopTime = 1715907200, g.Size = 12345;
        add("find_file_a00e", 0xA00E, MessageResponse, Of(h, f, g));
    }
    return out;
}

}  // namespace vt
