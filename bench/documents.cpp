/*
 * Builds the benchmark's input from fixed values, so each run converts the same bytes. Messages()
 * calls the builders in report order; a builder fills record structs and copies them out as raw
 * bytes, or appends packed fields one by one, then adds a header. The push message carries only
 * texts. Builders share no state, and those that need varied data start their own generator from
 * one seed, so reordering messages changes no bytes.
 */
#include "documents.h"

#include <cstring>

namespace vbench {
namespace {

using Bytes = std::vector<uint8_t>;

// The same moment that the time text in Push spells out, read as UTC.
constexpr uint32_t kEpoch = 1715934705;  // a recent UTC time stamp

MessageHeader Header(int32_t cmd, int32_t type) {
    MessageHeader h{};
    h.Version = ProtocolVersion;
    h.Type = type;
    h.Cmd = cmd;
    h.SeqNo = 184467;
    strcpy(h.Name, "operator01");
    strcpy(h.Pwd, "Pa55w0rd!");
    return h;
}

// Copies raw object bytes, padding included, so Record must be trivially copyable. The test keeps
// memcpy away from the null pointer an empty vector may return.
template <typename Record>
Bytes RecordBytes(const std::vector<Record>& records) {
    Bytes b(records.size() * sizeof(Record));
    if (!records.empty()) memcpy(b.data(), records.data(), b.size());
    return b;
}

// A vector argument matches both overloads, but the one above is more specialized, so this call
// does not recurse.
template <typename Record>
Bytes RecordBytes(const Record& record) {
    return RecordBytes(std::vector<Record>{record});
}

// Appends the low width bytes of v, least significant first: Put(b, 256, 2) adds 0, then 1. Higher
// bytes are dropped, and width may be at most 8, the size of v.
void Put(Bytes& b, uint64_t v, size_t width) {
    for (size_t i = 0; i < width; ++i) b.push_back(uint8_t(v >> (8 * i)));
}

// A simple deterministic generator for data bytes.
struct Lcg {
    uint32_t state = 0x2545F491;
    // Unsigned overflow supplies the modulus 2^32. The low bits of such a generator repeat after
    // short periods, so callers use the high ones.
    uint32_t Next() { return state = state * 1664525u + 1013904223u; }
};

Message LiveView(int64_t n) {
    std::vector<RealPlayReq_1003> records(n);  // zero-filled: Reserved stays 0
    for (int64_t i = 0; i < n; ++i) {
        records[i].Channel = uint16_t(1 + i % 256);
        records[i].StreamType = uint16_t(1 + i % 2);
    }
    Message m;
    m.name = "LiveView_1003x" + std::to_string(n);
    m.header = Header(0x1003, MessageRequest);
    m.params = RecordBytes(records);
    m.records = n;
    return m;
}

Message FileSearch(int64_t n) {
    std::vector<FindFileRes_100F> records(n);
    for (int64_t i = 0; i < n; ++i) {
        FindFileRes_100F& r = records[i];
        r.Channel = uint16_t(1 + i % 16);
        r.Type = uint8_t(1 + i % 4);
        // The factor is at most 976, so Size stays between 204471344 and 268435456 and cannot wrap
        // below zero.
        r.Size = uint32_t(268435456 - (i % 977) * 65537);  // files of a few hundred MB
        r.StartTime = uint32_t(kEpoch - 3600 * 24 * 30 + i * 600);
        r.StopTime = r.StartTime + 599;
    }
    Message m;
    m.name = "FileSearch_100Fx" + std::to_string(n);
    m.header = Header(0x100F, MessageResponse);
    m.params = RecordBytes(records);
    m.records = n;
    return m;
}

Message AlarmNotify(int64_t n) {
    std::vector<AlarmNotify_100D> records(n);
    for (int64_t i = 0; i < n; ++i) {
        records[i].AlarmType = uint32_t(1 + i % 8);
        records[i].Param = uint16_t(1 + i % 16);
        records[i].TimeStamp = uint32_t(kEpoch + i * 17);
    }
    Message m;
    m.name = "AlarmNotify_100Dx" + std::to_string(n);
    m.header = Header(0x100D, MessageNotification);
    m.params = RecordBytes(records);
    m.records = n;
    return m;
}

Message Login() {
    LoginRes_1002 r{};
    r.ResultCode = 1;
    strcpy(r.UserName, "operator01");
    strcpy(r.Pwd, "Pa55w0rd!");
    // Entry 0 gets 15, entry 7 gets 2047, then the pattern repeats, so the printed numbers have
    // two to four digits.
    for (int i = 0; i < 256; ++i) r.ChannelRights[i] = (1 << (4 + i % 8)) - 1;  // bit masks
    r.LocalTalkRight = 1;
    r.GetConfigRight = 1;
    r.SetConfigRight = 1;
    Message m;
    m.name = "LoginRes_1002";
    m.header = Header(0x1002, MessageResponse);
    m.params = RecordBytes(r);
    return m;
}

Message DeviceInfo() {
    DeviceInfoRes_8000 r{};
    r.ResultCode = 1;
    strcpy(r.Uuid, "7c9e6679-7425-40de-944b-e07fc1f90ae7");
    strcpy(r.DevName, "Lobby NVR 16");
    strcpy(r.SerialNo, "NV16A2309150042718");
    r.ChanNum = 16;
    r.StartChan = 1;
    r.AlarmInNum = 16;
    r.AlarmOutNum = 4;
    r.DevSupport = 0x0003F7FF;
    r.DeviceType = 2;
    r.DiskNum = 2;
    r.AudioChanNum = 4;
    r.ZeroChanNum = 1;
    r.ZeroStartChan = 33;
    r.SubStreamRec = 1;
    r.LinkModel = 1;
    r.Ability = 0x00001F3A;
    r.NatType = 3;
    Message m;
    m.name = "DeviceInfoRes_8000";
    m.header = Header(0x8000, MessageResponse);
    m.params = RecordBytes(r);
    return m;
}

// Byte-packed: Channel, CuriseCmd, CuriseRoute, CurisePointNum, then the points.
Message Cruise(int points) {
    Bytes b;
    Put(b, 3, 2);
    Put(b, 0, 2);
    Put(b, 2, 2);
    // Must equal the number of 4-byte points appended below, and fits two bytes only up to 65535.
    // With 256 points the block is 8 + 256 * 4 = 1032 bytes.
    Put(b, uint64_t(points), 2);
    for (int i = 0; i < points; ++i) {
        Put(b, uint64_t(1 + i % 255), 1);  // PresetNo
        Put(b, uint64_t(1 + i % 63), 1);   // PresetSpeed
        Put(b, uint64_t(5 + i % 120), 2);  // PresetDwell, seconds
    }
    Message m;
    m.name = "CruiseReq_1014x" + std::to_string(points);
    m.header = Header(0x1014, MessageRequest);
    m.params = b;
    m.records = points;
    return m;
}

// Byte-packed: DataSize, then the data bytes (Base64 in the text).
Message TranControlBinary(uint32_t size) {
    Bytes b;
    Put(b, size, 4);
    Lcg lcg;
    for (uint32_t i = 0; i < size; ++i) b.push_back(uint8_t(lcg.Next() >> 24));
    Message m;
    m.name = "TranControlReq_A018_" + std::to_string(size / 1024) + "KiB";
    m.header = Header(0xA018, MessageRequest);
    m.params = b;
    return m;
}

// Byte-packed: DataSize, then the text and its NUL. Printable characters
// that need no escaping, so the text is copied as it is on both sides.
Message TranControlText(uint32_t size) {
    static const char kAlphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 =;,.:-_/()[]{}<>!?#%&*+";
    Bytes b;
    Put(b, size, 4);
    Lcg lcg;
    // The minus one keeps the literal's own NUL out of the draw. DataSize does not count the
    // closing NUL: 4096 characters give 4 + 4096 + 1 = 4101 bytes.
    for (uint32_t i = 0; i < size; ++i) b.push_back(uint8_t(kAlphabet[(lcg.Next() >> 16) % (sizeof kAlphabet - 1)]));
    b.push_back(0);
    Message m;
    m.name = "TranControlReq_A017_" + std::to_string(size / 1024) + "KiB";
    m.header = Header(0xA017, MessageRequest);
    m.params = b;
    return m;
}

// Device tokens of 64 hexadecimal digits and all eight properties.
Message Push(int tokens) {
    Message m;
    m.name = "PushPayload_" + std::to_string(tokens) + "tokens";
    m.push = true;
    Lcg lcg;
    static const char kHex[] = "0123456789abcdef";
    for (int t = 0; t < tokens; ++t) {
        // Placed before each token but the first, so the list has no empty end; 1000 tokens make
        // 64000 + 999 * 2 = 65998 characters.
        if (t) m.tokens += "&&";
        for (int i = 0; i < 64; ++i) m.tokens += kHex[lcg.Next() >> 28];
    }
    m.message =
        "alert=Motion detected on Lobby entrance&&sound=alarm.caf&&badge=3&&ch=12&&index=4"
        "&&uid=NV16A2309150042718&&type=5&&time=2024-05-17 08:31:45";
    return m;
}

}  // namespace

// Register picks LiveView_1003x16, LoginRes_1002 and TranControlReq_A017_4KiB out of this list by
// name for the thread benchmarks, so those three must stay, with their names unchanged.
std::vector<Message> Messages() {
    std::vector<Message> all;
    for (int64_t n : {1, 16, 1000, 10000, 100000}) all.push_back(LiveView(n));
    for (int64_t n : {16, 10000}) all.push_back(FileSearch(n));
    all.push_back(AlarmNotify(16));
    all.push_back(Login());
    all.push_back(DeviceInfo());
    all.push_back(Cruise(256));
    all.push_back(TranControlBinary(4096));
    all.push_back(TranControlText(4096));
    all.push_back(Push(1000));
    return all;
}

}  // namespace vbench
