// What a decoded block holds after its header, for every served (command,
// type) pair. Generated from the message descriptions by velmora_cpp_messages;
// do not edit. Included by velmora.hpp.
#ifndef VELMORA_MESSAGES_HPP
#define VELMORA_MESSAGES_HPP

#ifndef VELMORA_HPP
#error "include velmora.hpp, not velmora/messages.hpp"
#endif

namespace velmora {
namespace messages {

// Record types: the pairs whose parameters are records of the type.
template <> struct RecordOf<DeviceInfo_1000> {
    static constexpr bool known = true;
    static constexpr Use uses[] = {
        {0x1000, 2, Side::Both, 0, false},  // notification
    };
};
template <> struct RecordOf<ChanStatus_1001> {
    static constexpr bool known = true;
    static constexpr Use uses[] = {
        {0x1001, 2, Side::Both, 0, false},  // notification
    };
};
template <> struct RecordOf<LoginRes_1002> {
    static constexpr bool known = true;
    static constexpr Use uses[] = {
        {0x1002, 1, Side::Both, 0, false},  // response
    };
};
template <> struct RecordOf<RealPlayReq_1003> {
    static constexpr bool known = true;
    static constexpr Use uses[] = {
        {0x1003, 0, Side::Both, 0, true},  // request
        {0x1004, 0, Side::Both, 0, true},  // request
    };
};
template <> struct RecordOf<RealPlayRes_1003> {
    static constexpr bool known = true;
    static constexpr Use uses[] = {
        {0x1003, 1, Side::Both, 0, true},  // response
        {0x1004, 1, Side::Both, 0, true},  // response
    };
};
template <> struct RecordOf<CtrlRealPlayReq_1005> {
    static constexpr bool known = true;
    static constexpr Use uses[] = {
        {0x1005, 0, Side::Both, 0, true},  // request
        {0xA004, 0, Side::Both, 0, true},  // request
    };
};
template <> struct RecordOf<CtrlRealPlayRes_1005> {
    static constexpr bool known = true;
    static constexpr Use uses[] = {
        {0x1005, 1, Side::Both, 0, true},  // response
    };
};
template <> struct RecordOf<ReplayReq_1008> {
    static constexpr bool known = true;
    static constexpr Use uses[] = {
        {0x1008, 0, Side::Both, 0, true},  // request
        {0x8008, 0, Side::Both, 80, true},  // request
    };
};
template <> struct RecordOf<ReplayRes_1008> {
    static constexpr bool known = true;
    static constexpr Use uses[] = {
        {0x1008, 1, Side::Both, 4, true},  // response
        {0x8008, 1, Side::Both, 80, true},  // response
    };
};
template <> struct RecordOf<StopRealPlayReq_1009> {
    static constexpr bool known = true;
    static constexpr Use uses[] = {
        {0x1009, 0, Side::Both, 0, true},  // request
    };
};
template <> struct RecordOf<StopReplayRes_1009> {
    static constexpr bool known = true;
    static constexpr Use uses[] = {
        {0x1009, 1, Side::Both, 0, true},  // response
    };
};
template <> struct RecordOf<CtrlReplayReq_100A> {
    static constexpr bool known = true;
    static constexpr Use uses[] = {
        {0x100A, 0, Side::Both, 4, true},  // request
        {0x800A, 0, Side::Both, 80, true},  // request
        {0x800A, 2, Side::Both, 80, true},  // notification
    };
};
template <> struct RecordOf<CtrlReplayRes_100A> {
    static constexpr bool known = true;
    static constexpr Use uses[] = {
        {0x100A, 1, Side::Both, 4, true},  // response
        {0x800A, 1, Side::Both, 80, true},  // response
    };
};
template <> struct RecordOf<AlarmReq_100B> {
    static constexpr bool known = true;
    static constexpr Use uses[] = {
        {0x100B, 0, Side::Both, 0, true},  // request
        {0x100C, 0, Side::Both, 0, true},  // request
        {0x800B, 0, Side::Both, 0, true},  // request
        {0x800C, 0, Side::Both, 0, true},  // request
    };
};
template <> struct RecordOf<AlarmRes_100B> {
    static constexpr bool known = true;
    static constexpr Use uses[] = {
        {0x100B, 1, Side::Both, 0, true},  // response
        {0x100C, 1, Side::Both, 0, true},  // response
        {0x800B, 1, Side::Both, 0, true},  // response
        {0x800C, 1, Side::Both, 0, true},  // response
    };
};
template <> struct RecordOf<AlarmNotify_100D> {
    static constexpr bool known = true;
    static constexpr Use uses[] = {
        {0x100D, 2, Side::Both, 0, true},  // notification
        {0x800D, 2, Side::Both, 0, true},  // notification
    };
};
template <> struct RecordOf<CtrlPTZReq_100E> {
    static constexpr bool known = true;
    static constexpr Use uses[] = {
        {0x100E, 0, Side::Both, 0, true},  // request
        {0x800E, 0, Side::Both, 0, true},  // request
        {0xA00D, 0, Side::Both, 0, true},  // request
        {0xA00D, 2, Side::Both, 0, true},  // notification
    };
};
template <> struct RecordOf<CtrlPTZResult_100E> {
    static constexpr bool known = true;
    static constexpr Use uses[] = {
        {0x100E, 1, Side::Both, 0, true},  // response
        {0x800E, 1, Side::Both, 0, true},  // response
    };
};
template <> struct RecordOf<FindFileReq_100F> {
    static constexpr bool known = true;
    static constexpr Use uses[] = {
        {0x100F, 0, Side::Both, 0, true},  // request
        {0x800F, 0, Side::Both, 0, true},  // request
    };
};
template <> struct RecordOf<FindFileRes_100F> {
    static constexpr bool known = true;
    static constexpr Use uses[] = {
        {0x100F, 1, Side::Both, 0, true},  // response
        {0x800F, 1, Side::Both, 0, true},  // response
    };
};
template <> struct RecordOf<TalkReq_1010> {
    static constexpr bool known = true;
    static constexpr Use uses[] = {
        {0x1010, 0, Side::Both, 0, true},  // request
        {0x1011, 0, Side::Both, 0, true},  // request
        {0x8010, 0, Side::Both, 0, true},  // request
        {0x8011, 0, Side::Both, 0, true},  // request
        {0x8011, 2, Side::Both, 0, true},  // notification
        {0xA00F, 0, Side::Both, 0, true},  // request
        {0xA010, 0, Side::Both, 0, true},  // request
    };
};
template <> struct RecordOf<TalkRes_1010> {
    static constexpr bool known = true;
    static constexpr Use uses[] = {
        {0x1010, 1, Side::Both, 0, true},  // response
        {0x1011, 1, Side::Both, 0, true},  // response
        {0x8010, 1, Side::Both, 0, true},  // response
        {0x8011, 1, Side::Both, 0, true},  // response
    };
};
template <> struct RecordOf<CurisePTZRes_1014> {
    static constexpr bool known = true;
    static constexpr Use uses[] = {
        {0x1014, 1, Side::Both, 0, false},  // response
    };
};
template <> struct RecordOf<QueryCuriseRes_1015> {
    static constexpr bool known = true;
    static constexpr Use uses[] = {
        {0x1015, 1, Side::Both, 0, false},  // response
    };
};
template <> struct RecordOf<TrackPTZRes_1016> {
    static constexpr bool known = true;
    static constexpr Use uses[] = {
        {0x1016, 1, Side::Both, 0, false},  // response
    };
};
template <> struct RecordOf<TranPTZRes_1017> {
    static constexpr bool known = true;
    static constexpr Use uses[] = {
        {0x1017, 1, Side::Both, 0, false},  // response
    };
};
template <> struct RecordOf<DeviceInfoRes_8000> {
    static constexpr bool known = true;
    static constexpr Use uses[] = {
        {0x8000, 1, Side::Both, 0, false},  // response
    };
};
template <> struct RecordOf<ResultOnly_8001> {
    static constexpr bool known = true;
    static constexpr Use uses[] = {
        {0x8001, 1, Side::Both, 0, false},  // response
        {0xA001, 1, Side::Both, 0, false},  // response
        {0xA008, 1, Side::Both, 0, false},  // response
        {0xA009, 1, Side::Both, 0, false},  // response
        {0xA00A, 1, Side::Both, 0, false},  // response
        {0xA00B, 1, Side::Both, 0, false},  // response
        {0xA014, 1, Side::Write, 0, false},  // response
        {0xA015, 1, Side::Write, 0, false},  // response
        {0xA01C, 1, Side::Both, 0, false},  // response
    };
};
template <> struct RecordOf<TimeCheckReq_8002> {
    static constexpr bool known = true;
    static constexpr Use uses[] = {
        {0x8002, 0, Side::Both, 0, false},  // request
    };
};
template <> struct RecordOf<TimeCheckRes_8002> {
    static constexpr bool known = true;
    static constexpr Use uses[] = {
        {0x8002, 1, Side::Both, 0, false},  // response
    };
};
template <> struct RecordOf<RealPlayReq_8003> {
    static constexpr bool known = true;
    static constexpr Use uses[] = {
        {0x8003, 0, Side::Both, 0, true},  // request
    };
};
template <> struct RecordOf<RealPlayRes_8003> {
    static constexpr bool known = true;
    static constexpr Use uses[] = {
        {0x8003, 1, Side::Both, 80, true},  // response
    };
};
template <> struct RecordOf<StopRealPlayReq_8004> {
    static constexpr bool known = true;
    static constexpr Use uses[] = {
        {0x8004, 0, Side::Both, 0, true},  // request
        {0x8004, 2, Side::Both, 0, true},  // notification
        {0x8009, 0, Side::Both, 0, true},  // request
        {0x8009, 2, Side::Both, 0, true},  // notification
    };
};
template <> struct RecordOf<StopRealPlayRes_8004> {
    static constexpr bool known = true;
    static constexpr Use uses[] = {
        {0x8004, 1, Side::Both, 0, true},  // response
        {0x8009, 1, Side::Both, 0, true},  // response
    };
};
template <> struct RecordOf<CtrlRealPlayReq_8005> {
    static constexpr bool known = true;
    static constexpr Use uses[] = {
        {0x8005, 0, Side::Both, 80, true},  // request
        {0x8005, 2, Side::Both, 80, true},  // notification
    };
};
template <> struct RecordOf<CtrlRealPlayRes_8005> {
    static constexpr bool known = true;
    static constexpr Use uses[] = {
        {0x8005, 1, Side::Both, 80, true},  // response
    };
};
template <> struct RecordOf<UuidRes_8014> {
    static constexpr bool known = true;
    static constexpr Use uses[] = {
        {0x8014, 1, Side::Both, 0, false},  // response
    };
};
template <> struct RecordOf<StopRealPlayReq_8015> {
    static constexpr bool known = true;
    static constexpr Use uses[] = {
        {0x8015, 0, Side::Both, 80, true},  // request
        {0x8015, 2, Side::Both, 80, true},  // notification
    };
};
template <> struct RecordOf<StopRealPlayRes_8015> {
    static constexpr bool known = true;
    static constexpr Use uses[] = {
        {0x8015, 1, Side::Both, 80, true},  // response
    };
};
template <> struct RecordOf<DeviceInfoRes_A000> {
    static constexpr bool known = true;
    static constexpr Use uses[] = {
        {0xA000, 1, Side::Both, 0, false},  // response
    };
};
template <> struct RecordOf<RealPlayReq_A002> {
    static constexpr bool known = true;
    static constexpr Use uses[] = {
        {0xA002, 0, Side::Both, 0, true},  // request
    };
};
template <> struct RecordOf<RealPlayRes_A002> {
    static constexpr bool known = true;
    static constexpr Use uses[] = {
        {0xA002, 1, Side::Both, 0, true},  // response
        {0xA003, 1, Side::Both, 0, true},  // response
        {0xA004, 1, Side::Both, 0, true},  // response
    };
};
template <> struct RecordOf<StopRealPlayReq_A003> {
    static constexpr bool known = true;
    static constexpr Use uses[] = {
        {0xA003, 0, Side::Both, 0, true},  // request
    };
};
template <> struct RecordOf<ReplayReq_A007> {
    static constexpr bool known = true;
    static constexpr Use uses[] = {
        {0xA007, 0, Side::Both, 0, false},  // request
    };
};
template <> struct RecordOf<ReplayRes_A007> {
    static constexpr bool known = true;
    static constexpr Use uses[] = {
        {0xA007, 1, Side::Both, 0, false},  // response
    };
};
template <> struct RecordOf<StopReplayReq_A008> {
    static constexpr bool known = true;
    static constexpr Use uses[] = {
        {0xA008, 0, Side::Both, 0, false},  // request
    };
};
template <> struct RecordOf<CtrlReplayReq_A009> {
    static constexpr bool known = true;
    static constexpr Use uses[] = {
        {0xA009, 0, Side::Both, 0, false},  // request
    };
};
template <> struct RecordOf<AlarmParamList_A00A> {
    static constexpr bool known = true;
    static constexpr Use uses[] = {
        {0xA00A, 0, Side::Both, 0, false},  // request
        {0xA00B, 0, Side::Both, 0, false},  // request
    };
};
template <> struct RecordOf<CtrlPTZRes_A00D> {
    static constexpr bool known = true;
    static constexpr Use uses[] = {
        {0xA00D, 1, Side::Both, 0, true},  // response
    };
};
template <> struct RecordOf<FindFileReq_A00E> {
    static constexpr bool known = true;
    static constexpr Use uses[] = {
        {0xA00E, 0, Side::Both, 0, true},  // request
    };
};
template <> struct RecordOf<FindFileRes_A00E> {
    static constexpr bool known = true;
    static constexpr Use uses[] = {
        {0xA00E, 1, Side::Both, 8, true},  // response
    };
};
template <> struct RecordOf<TalkRes_A00F> {
    static constexpr bool known = true;
    static constexpr Use uses[] = {
        {0xA00F, 1, Side::Both, 0, true},  // response
        {0xA010, 1, Side::Both, 0, true},  // response
    };
};
template <> struct RecordOf<DirectConnectRes_A016> {
    static constexpr bool known = true;
    static constexpr Use uses[] = {
        {0xA016, 1, Side::Both, 0, false},  // response
    };
};
template <> struct RecordOf<IPAddrReq_A01A> {
    static constexpr bool known = true;
    static constexpr Use uses[] = {
        {0xA01A, 0, Side::Both, 0, false},  // request
    };
};
template <> struct RecordOf<SerialNoRes_A01A> {
    static constexpr bool known = true;
    static constexpr Use uses[] = {
        {0xA01A, 1, Side::Both, 0, false},  // response
        {0xA01B, 1, Side::Both, 0, false},  // response
    };
};
template <> struct RecordOf<PortReq_A01B> {
    static constexpr bool known = true;
    static constexpr Use uses[] = {
        {0xA01B, 0, Side::Both, 0, false},  // request
    };
};
template <> struct RecordOf<AlarmInterval_A01C> {
    static constexpr bool known = true;
    static constexpr Use uses[] = {
        {0xA01C, 0, Side::Both, 0, false},  // request
    };
};

// Prefix types: the pairs whose records follow one of the type.
template <> struct PrefixOf<RePlayIdPrefix_1008> {
    static constexpr bool known = true;
    static constexpr Use uses[] = {
        {0x1008, 1, Side::Both, 0, false},  // response
        {0x100A, 0, Side::Both, 0, false},  // request
        {0x100A, 1, Side::Both, 0, false},  // response
    };
};
template <> struct PrefixOf<UuidPrefix_8003> {
    static constexpr bool known = true;
    static constexpr Use uses[] = {
        {0x8003, 1, Side::Both, 0, false},  // response
        {0x8005, 0, Side::Both, 0, false},  // request
        {0x8005, 1, Side::Both, 0, false},  // response
        {0x8005, 2, Side::Both, 0, false},  // notification
        {0x8008, 0, Side::Both, 0, false},  // request
        {0x8008, 1, Side::Both, 0, false},  // response
        {0x800A, 0, Side::Both, 0, false},  // request
        {0x800A, 1, Side::Both, 0, false},  // response
        {0x800A, 2, Side::Both, 0, false},  // notification
        {0x8015, 0, Side::Both, 0, false},  // request
        {0x8015, 1, Side::Both, 0, false},  // response
        {0x8015, 2, Side::Both, 0, false},  // notification
    };
};
template <> struct PrefixOf<FindFileHead_A00E> {
    static constexpr bool known = true;
    static constexpr Use uses[] = {
        {0xA00E, 1, Side::Both, 0, false},  // response
    };
};

}  // namespace messages

// Byte-packed layouts: their parts in order, for each variant, and the keys
// that name them in the views and builders of velmora.hpp.
namespace packed {

using messages::BytesKey;
using messages::LengthKey;
using messages::NumberKey;
using messages::Part;
using messages::Piece;
using messages::RecordsKey;
using messages::Side;
using messages::TextKey;
using messages::Use;
using messages::Variant;

struct CurisePTZReq_1014 {
    static constexpr const char* member = "CurisePTZReq";
    static constexpr int select = 1;
    static constexpr uint8_t keys = 9;
    static constexpr const char* names[] = {"Channel", "CuriseCmd", "CuriseRoute", "CurisePointNum", "CurisePointInfo", "CurisePointNo", "PresetNo", "PresetSpeed", "PresetDwell"};
    static constexpr Part parts[] = {
        {0, Piece::Number, 2, -1, 0, 0},  // Channel
        {1, Piece::Number, 2, -1, 0, 0},  // CuriseCmd
        {2, Piece::Number, 2, -1, 0, 0},  // CuriseRoute
        {3, Piece::Number, 2, -1, 0, 0},  // CurisePointNum
        {4, Piece::Records, 0, 3, 256, 4},  // CurisePointInfo
        {0, Piece::Number, 2, -1, 0, 0},  // Channel
        {1, Piece::Number, 2, -1, 0, 0},  // CuriseCmd
        {2, Piece::Number, 2, -1, 0, 0},  // CuriseRoute
        {0, Piece::Number, 2, -1, 0, 0},  // Channel
        {1, Piece::Number, 2, -1, 0, 0},  // CuriseCmd
        {2, Piece::Number, 2, -1, 0, 0},  // CuriseRoute
        {0, Piece::Number, 2, -1, 0, 0},  // Channel
        {1, Piece::Number, 2, -1, 0, 0},  // CuriseCmd
        {2, Piece::Number, 2, -1, 0, 0},  // CuriseRoute
        {0, Piece::Number, 2, -1, 0, 0},  // Channel
        {1, Piece::Number, 2, -1, 0, 0},  // CuriseCmd
        {2, Piece::Number, 2, -1, 0, 0},  // CuriseRoute
        {5, Piece::Number, 2, -1, 0, 0},  // CurisePointNo
        {6, Piece::Number, 1, -1, 0, 0},  // PresetNo
        {7, Piece::Number, 1, -1, 0, 0},  // PresetSpeed
        {8, Piece::Number, 2, -1, 0, 0},  // PresetDwell
        {0, Piece::Number, 2, -1, 0, 0},  // Channel
        {1, Piece::Number, 2, -1, 0, 0},  // CuriseCmd
        {2, Piece::Number, 2, -1, 0, 0},  // CuriseRoute
        {5, Piece::Number, 2, -1, 0, 0},  // CurisePointNo
        {0, Piece::Number, 2, -1, 0, 0},  // Channel
        {1, Piece::Number, 2, -1, 0, 0},  // CuriseCmd
    };
    static constexpr Variant variants[] = {
        {0, 5},
        {5, 3},
        {8, 3},
        {11, 3},
        {14, 7},
        {21, 4},
        {25, 2},
    };
    static constexpr Use uses[] = {
        {0x1014, 0, Side::Both, 0, false},  // request
    };
    static constexpr NumberKey<CurisePTZReq_1014> Channel{0};
    static constexpr NumberKey<CurisePTZReq_1014> CuriseCmd{1};
    static constexpr NumberKey<CurisePTZReq_1014> CuriseRoute{2};
    static constexpr LengthKey<CurisePTZReq_1014> CurisePointNum{3};
    static constexpr RecordsKey<CurisePTZReq_1014, CurisePoint> CurisePointInfo{4};
    static constexpr NumberKey<CurisePTZReq_1014> CurisePointNo{5};
    static constexpr NumberKey<CurisePTZReq_1014> PresetNo{6};
    static constexpr NumberKey<CurisePTZReq_1014> PresetSpeed{7};
    static constexpr NumberKey<CurisePTZReq_1014> PresetDwell{8};
};

struct QueryCuriseReq_1015 {
    static constexpr const char* member = "QueryCuriseReq";
    static constexpr int select = -1;
    static constexpr uint8_t keys = 2;
    static constexpr const char* names[] = {"Channel", "CuriseRoute"};
    static constexpr Part parts[] = {
        {0, Piece::Number, 2, -1, 0, 0},  // Channel
        {1, Piece::Number, 2, -1, 0, 0},  // CuriseRoute
    };
    static constexpr Variant variants[] = {
        {0, 2},
    };
    static constexpr Use uses[] = {
        {0x1015, 0, Side::Both, 0, false},  // request
    };
    static constexpr NumberKey<QueryCuriseReq_1015> Channel{0};
    static constexpr NumberKey<QueryCuriseReq_1015> CuriseRoute{1};
};

struct TrackPTZReq_1016 {
    static constexpr const char* member = "TrackPTZReq";
    static constexpr int select = -1;
    static constexpr uint8_t keys = 3;
    static constexpr const char* names[] = {"Channel", "TrackCmd", "TrackNo"};
    static constexpr Part parts[] = {
        {0, Piece::Number, 2, -1, 0, 0},  // Channel
        {1, Piece::Number, 2, -1, 0, 0},  // TrackCmd
        {2, Piece::Number, 2, -1, 0, 0},  // TrackNo
    };
    static constexpr Variant variants[] = {
        {0, 3},
    };
    static constexpr Use uses[] = {
        {0x1016, 0, Side::Both, 0, false},  // request
    };
    static constexpr NumberKey<TrackPTZReq_1016> Channel{0};
    static constexpr NumberKey<TrackPTZReq_1016> TrackCmd{1};
    static constexpr NumberKey<TrackPTZReq_1016> TrackNo{2};
};

struct TranPTZReq_1017 {
    static constexpr const char* member = "TranPTZReq";
    static constexpr int select = -1;
    static constexpr uint8_t keys = 3;
    static constexpr const char* names[] = {"Channel", "DataSize", "TranData"};
    static constexpr Part parts[] = {
        {0, Piece::Number, 2, -1, 0, 0},  // Channel
        {1, Piece::Number, 2, -1, 0, 0},  // DataSize
        {2, Piece::Base64, 0, 1, 0, 0},  // TranData
    };
    static constexpr Variant variants[] = {
        {0, 3},
    };
    static constexpr Use uses[] = {
        {0x1017, 0, Side::Both, 0, false},  // request
    };
    static constexpr NumberKey<TranPTZReq_1017> Channel{0};
    static constexpr LengthKey<TranPTZReq_1017> DataSize{1};
    static constexpr BytesKey<TranPTZReq_1017> TranData{2};
};

struct TranControlReq_8016 {
    static constexpr const char* member = "TranControlReq";
    static constexpr int select = -1;
    static constexpr uint8_t keys = 3;
    static constexpr const char* names[] = {"TranControlId", "DataSize", "DataBuffer"};
    static constexpr Part parts[] = {
        {0, Piece::Number, 2, -1, 0, 0},  // TranControlId
        {1, Piece::Number, 4, -1, 0, 0},  // DataSize
        {2, Piece::Base64, 0, 1, 0, 0},  // DataBuffer
    };
    static constexpr Variant variants[] = {
        {0, 3},
    };
    static constexpr Use uses[] = {
        {0x8016, 0, Side::Both, 0, false},  // request
        {0x8016, 2, Side::Both, 0, false},  // notification
    };
    static constexpr NumberKey<TranControlReq_8016> TranControlId{0};
    static constexpr LengthKey<TranControlReq_8016> DataSize{1};
    static constexpr BytesKey<TranControlReq_8016> DataBuffer{2};
};

struct TranControlRes_8016 {
    static constexpr const char* member = "TranControlRes";
    static constexpr int select = -1;
    static constexpr uint8_t keys = 4;
    static constexpr const char* names[] = {"ResultCode", "TranControlId", "DataSize", "DataBuffer"};
    static constexpr Part parts[] = {
        {0, Piece::Number, 2, -1, 0, 0},  // ResultCode
        {1, Piece::Number, 2, -1, 0, 0},  // TranControlId
        {2, Piece::Number, 4, -1, 0, 0},  // DataSize
        {3, Piece::Base64, 0, 2, 0, 0},  // DataBuffer
    };
    static constexpr Variant variants[] = {
        {0, 4},
    };
    static constexpr Use uses[] = {
        {0x8016, 1, Side::Both, 0, false},  // response
    };
    static constexpr NumberKey<TranControlRes_8016> ResultCode{0};
    static constexpr NumberKey<TranControlRes_8016> TranControlId{1};
    static constexpr LengthKey<TranControlRes_8016> DataSize{2};
    static constexpr BytesKey<TranControlRes_8016> DataBuffer{3};
};

struct TranControlReq_A013 {
    static constexpr const char* member = "TranControlReq";
    static constexpr int select = -1;
    static constexpr uint8_t keys = 2;
    static constexpr const char* names[] = {"DataSize", "BinaryData"};
    static constexpr Part parts[] = {
        {0, Piece::Number, 2, -1, 0, 0},  // DataSize
        {1, Piece::Text, 0, 0, 0, 0},  // BinaryData
    };
    static constexpr Variant variants[] = {
        {0, 2},
    };
    static constexpr Use uses[] = {
        {0xA013, 0, Side::Both, 0, false},  // request
    };
    static constexpr LengthKey<TranControlReq_A013> DataSize{0};
    static constexpr TextKey<TranControlReq_A013> BinaryData{1};
};

struct TranControlRes_A013 {
    static constexpr const char* member = "TranControlRes";
    static constexpr int select = -1;
    static constexpr uint8_t keys = 3;
    static constexpr const char* names[] = {"ResultCode", "DataSize", "BinaryData"};
    static constexpr Part parts[] = {
        {0, Piece::Number, 2, -1, 0, 0},  // ResultCode
        {1, Piece::Number, 2, -1, 0, 0},  // DataSize
        {2, Piece::Text, 0, 1, 0, 0},  // BinaryData
    };
    static constexpr Variant variants[] = {
        {0, 3},
    };
    static constexpr Use uses[] = {
        {0xA013, 1, Side::Both, 0, false},  // response
    };
    static constexpr NumberKey<TranControlRes_A013> ResultCode{0};
    static constexpr LengthKey<TranControlRes_A013> DataSize{1};
    static constexpr TextKey<TranControlRes_A013> BinaryData{2};
};

struct TranControlReq_A017 {
    static constexpr const char* member = "TranControlReq";
    static constexpr int select = -1;
    static constexpr uint8_t keys = 2;
    static constexpr const char* names[] = {"DataSize", "BinaryData"};
    static constexpr Part parts[] = {
        {0, Piece::Number, 4, -1, 0, 0},  // DataSize
        {1, Piece::Text, 0, 0, 0, 0},  // BinaryData
    };
    static constexpr Variant variants[] = {
        {0, 2},
    };
    static constexpr Use uses[] = {
        {0xA017, 0, Side::Both, 0, false},  // request
    };
    static constexpr LengthKey<TranControlReq_A017> DataSize{0};
    static constexpr TextKey<TranControlReq_A017> BinaryData{1};
};

struct TranControlRes_A017 {
    static constexpr const char* member = "TranControlRes";
    static constexpr int select = -1;
    static constexpr uint8_t keys = 3;
    static constexpr const char* names[] = {"ResultCode", "DataSize", "BinaryData"};
    static constexpr Part parts[] = {
        {0, Piece::Number, 2, -1, 0, 0},  // ResultCode
        {1, Piece::Number, 4, -1, 0, 0},  // DataSize
        {2, Piece::Text, 0, 1, 0, 0},  // BinaryData
    };
    static constexpr Variant variants[] = {
        {0, 3},
    };
    static constexpr Use uses[] = {
        {0xA017, 1, Side::Both, 0, false},  // response
    };
    static constexpr NumberKey<TranControlRes_A017> ResultCode{0};
    static constexpr LengthKey<TranControlRes_A017> DataSize{1};
    static constexpr TextKey<TranControlRes_A017> BinaryData{2};
};

struct TranControlReq_A018 {
    static constexpr const char* member = "TranControlReq";
    static constexpr int select = -1;
    static constexpr uint8_t keys = 2;
    static constexpr const char* names[] = {"DataSize", "BinaryData"};
    static constexpr Part parts[] = {
        {0, Piece::Number, 4, -1, 0, 0},  // DataSize
        {1, Piece::Base64, 0, 0, 0, 0},  // BinaryData
    };
    static constexpr Variant variants[] = {
        {0, 2},
    };
    static constexpr Use uses[] = {
        {0xA018, 0, Side::Both, 0, false},  // request
        {0xA018, 2, Side::Both, 0, false},  // notification
    };
    static constexpr LengthKey<TranControlReq_A018> DataSize{0};
    static constexpr BytesKey<TranControlReq_A018> BinaryData{1};
};

struct TranControlRes_A018 {
    static constexpr const char* member = "TranControlRes";
    static constexpr int select = -1;
    static constexpr uint8_t keys = 3;
    static constexpr const char* names[] = {"ResultCode", "DataSize", "BinaryData"};
    static constexpr Part parts[] = {
        {0, Piece::Number, 2, -1, 0, 0},  // ResultCode
        {1, Piece::Number, 4, -1, 0, 0},  // DataSize
        {2, Piece::Base64, 0, 1, 0, 0},  // BinaryData
    };
    static constexpr Variant variants[] = {
        {0, 3},
    };
    static constexpr Use uses[] = {
        {0xA018, 1, Side::Both, 0, false},  // response
    };
    static constexpr NumberKey<TranControlRes_A018> ResultCode{0};
    static constexpr LengthKey<TranControlRes_A018> DataSize{1};
    static constexpr BytesKey<TranControlRes_A018> BinaryData{2};
};

struct TranControlReq_A019 {
    static constexpr const char* member = "TranControlReq";
    static constexpr int select = -1;
    static constexpr uint8_t keys = 5;
    static constexpr const char* names[] = {"Opt", "UrlSize", "UrlData", "DataSize", "BinaryData"};
    static constexpr Part parts[] = {
        {0, Piece::Number, 4, -1, 0, 0},  // Opt
        {1, Piece::Number, 4, -1, 0, 0},  // UrlSize
        {2, Piece::Url, 0, 1, 0, 0},  // UrlData
        {3, Piece::Number, 4, -1, 0, 0},  // DataSize
        {4, Piece::Base64, 0, 3, 0, 0},  // BinaryData
    };
    static constexpr Variant variants[] = {
        {0, 5},
    };
    static constexpr Use uses[] = {
        {0xA019, 0, Side::Both, 0, false},  // request
    };
    static constexpr NumberKey<TranControlReq_A019> Opt{0};
    static constexpr LengthKey<TranControlReq_A019> UrlSize{1};
    static constexpr TextKey<TranControlReq_A019> UrlData{2};
    static constexpr LengthKey<TranControlReq_A019> DataSize{3};
    static constexpr BytesKey<TranControlReq_A019> BinaryData{4};
};

struct TranControlRes_A019 {
    static constexpr const char* member = "TranControlRes";
    static constexpr int select = -1;
    static constexpr uint8_t keys = 3;
    static constexpr const char* names[] = {"ResultCode", "DataSize", "BinaryData"};
    static constexpr Part parts[] = {
        {0, Piece::Number, 2, -1, 0, 0},  // ResultCode
        {1, Piece::Number, 2, -1, 0, 0},  // DataSize
        {2, Piece::Base64, 0, 1, 0, 0},  // BinaryData
    };
    static constexpr Variant variants[] = {
        {0, 3},
    };
    static constexpr Use uses[] = {
        {0xA019, 1, Side::Both, 0, false},  // response
    };
    static constexpr NumberKey<TranControlRes_A019> ResultCode{0};
    static constexpr LengthKey<TranControlRes_A019> DataSize{1};
    static constexpr BytesKey<TranControlRes_A019> BinaryData{2};
};

}  // namespace packed

// Every served pair: its forms on each side (Form::None where that side does
// not serve it), its member, and the types its block holds (void for none).
template <int32_t Cmd, int32_t Type>
struct Message;

template <>
struct Message<0x1000, 2> {  // notification
    static constexpr int32_t cmd = 0x1000;
    static constexpr int32_t type = 2;
    static constexpr messages::Form write = messages::Form::Single;
    static constexpr messages::Form read = messages::Form::Single;
    static constexpr const char* member = "";
    using Record = DeviceInfo_1000;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0x1001, 2> {  // notification
    static constexpr int32_t cmd = 0x1001;
    static constexpr int32_t type = 2;
    static constexpr messages::Form write = messages::Form::Single;
    static constexpr messages::Form read = messages::Form::Single;
    static constexpr const char* member = "";
    using Record = ChanStatus_1001;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0x1002, 0> {  // request
    static constexpr int32_t cmd = 0x1002;
    static constexpr int32_t type = 0;
    static constexpr messages::Form write = messages::Form::HeaderOnly;
    static constexpr messages::Form read = messages::Form::HeaderOnly;
    static constexpr const char* member = "";
    using Record = void;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0x1002, 1> {  // response
    static constexpr int32_t cmd = 0x1002;
    static constexpr int32_t type = 1;
    static constexpr messages::Form write = messages::Form::Single;
    static constexpr messages::Form read = messages::Form::Single;
    static constexpr const char* member = "";
    using Record = LoginRes_1002;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0x1003, 0> {  // request
    static constexpr int32_t cmd = 0x1003;
    static constexpr int32_t type = 0;
    static constexpr messages::Form write = messages::Form::Array;
    static constexpr messages::Form read = messages::Form::Array;
    static constexpr const char* member = "RealPlayReq";
    using Record = RealPlayReq_1003;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0x1003, 1> {  // response
    static constexpr int32_t cmd = 0x1003;
    static constexpr int32_t type = 1;
    static constexpr messages::Form write = messages::Form::Array;
    static constexpr messages::Form read = messages::Form::Array;
    static constexpr const char* member = "RealPlayRes";
    using Record = RealPlayRes_1003;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0x1004, 0> {  // request
    static constexpr int32_t cmd = 0x1004;
    static constexpr int32_t type = 0;
    static constexpr messages::Form write = messages::Form::Array;
    static constexpr messages::Form read = messages::Form::Array;
    static constexpr const char* member = "StopRealPlayReq";
    using Record = RealPlayReq_1003;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0x1004, 1> {  // response
    static constexpr int32_t cmd = 0x1004;
    static constexpr int32_t type = 1;
    static constexpr messages::Form write = messages::Form::Array;
    static constexpr messages::Form read = messages::Form::Array;
    static constexpr const char* member = "StopRealPlayRes";
    using Record = RealPlayRes_1003;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0x1005, 0> {  // request
    static constexpr int32_t cmd = 0x1005;
    static constexpr int32_t type = 0;
    static constexpr messages::Form write = messages::Form::Array;
    static constexpr messages::Form read = messages::Form::Array;
    static constexpr const char* member = "CtrlRealPlayReq";
    using Record = CtrlRealPlayReq_1005;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0x1005, 1> {  // response
    static constexpr int32_t cmd = 0x1005;
    static constexpr int32_t type = 1;
    static constexpr messages::Form write = messages::Form::Array;
    static constexpr messages::Form read = messages::Form::Array;
    static constexpr const char* member = "CtrlRealPlayRes";
    using Record = CtrlRealPlayRes_1005;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0x1008, 0> {  // request
    static constexpr int32_t cmd = 0x1008;
    static constexpr int32_t type = 0;
    static constexpr messages::Form write = messages::Form::Array;
    static constexpr messages::Form read = messages::Form::Array;
    static constexpr const char* member = "ReplayReq";
    using Record = ReplayReq_1008;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0x1008, 1> {  // response
    static constexpr int32_t cmd = 0x1008;
    static constexpr int32_t type = 1;
    static constexpr messages::Form write = messages::Form::Array;
    static constexpr messages::Form read = messages::Form::Array;
    static constexpr const char* member = "ReplayRes";
    using Record = ReplayRes_1008;
    using Prefix = RePlayIdPrefix_1008;
    using Layout = void;
};
template <>
struct Message<0x1009, 0> {  // request
    static constexpr int32_t cmd = 0x1009;
    static constexpr int32_t type = 0;
    static constexpr messages::Form write = messages::Form::Array;
    static constexpr messages::Form read = messages::Form::Array;
    static constexpr const char* member = "StopRealPlayReq";
    using Record = StopRealPlayReq_1009;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0x1009, 1> {  // response
    static constexpr int32_t cmd = 0x1009;
    static constexpr int32_t type = 1;
    static constexpr messages::Form write = messages::Form::Array;
    static constexpr messages::Form read = messages::Form::Array;
    static constexpr const char* member = "StopReplayRes";
    using Record = StopReplayRes_1009;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0x100A, 0> {  // request
    static constexpr int32_t cmd = 0x100A;
    static constexpr int32_t type = 0;
    static constexpr messages::Form write = messages::Form::Array;
    static constexpr messages::Form read = messages::Form::Array;
    static constexpr const char* member = "CtrlReplayReq";
    using Record = CtrlReplayReq_100A;
    using Prefix = RePlayIdPrefix_1008;
    using Layout = void;
};
template <>
struct Message<0x100A, 1> {  // response
    static constexpr int32_t cmd = 0x100A;
    static constexpr int32_t type = 1;
    static constexpr messages::Form write = messages::Form::Array;
    static constexpr messages::Form read = messages::Form::Array;
    static constexpr const char* member = "CtrlReplayRes";
    using Record = CtrlReplayRes_100A;
    using Prefix = RePlayIdPrefix_1008;
    using Layout = void;
};
template <>
struct Message<0x100B, 0> {  // request
    static constexpr int32_t cmd = 0x100B;
    static constexpr int32_t type = 0;
    static constexpr messages::Form write = messages::Form::Array;
    static constexpr messages::Form read = messages::Form::Array;
    static constexpr const char* member = "AlarmReq";
    using Record = AlarmReq_100B;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0x100B, 1> {  // response
    static constexpr int32_t cmd = 0x100B;
    static constexpr int32_t type = 1;
    static constexpr messages::Form write = messages::Form::Array;
    static constexpr messages::Form read = messages::Form::Array;
    static constexpr const char* member = "AlarmRes";
    using Record = AlarmRes_100B;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0x100C, 0> {  // request
    static constexpr int32_t cmd = 0x100C;
    static constexpr int32_t type = 0;
    static constexpr messages::Form write = messages::Form::Array;
    static constexpr messages::Form read = messages::Form::Array;
    static constexpr const char* member = "AlarmReq";
    using Record = AlarmReq_100B;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0x100C, 1> {  // response
    static constexpr int32_t cmd = 0x100C;
    static constexpr int32_t type = 1;
    static constexpr messages::Form write = messages::Form::Array;
    static constexpr messages::Form read = messages::Form::Array;
    static constexpr const char* member = "AlarmRes";
    using Record = AlarmRes_100B;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0x100D, 2> {  // notification
    static constexpr int32_t cmd = 0x100D;
    static constexpr int32_t type = 2;
    static constexpr messages::Form write = messages::Form::Array;
    static constexpr messages::Form read = messages::Form::Array;
    static constexpr const char* member = "AlarmNotify";
    using Record = AlarmNotify_100D;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0x100E, 0> {  // request
    static constexpr int32_t cmd = 0x100E;
    static constexpr int32_t type = 0;
    static constexpr messages::Form write = messages::Form::Array;
    static constexpr messages::Form read = messages::Form::Array;
    static constexpr const char* member = "CtrlPTZReq";
    using Record = CtrlPTZReq_100E;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0x100E, 1> {  // response
    static constexpr int32_t cmd = 0x100E;
    static constexpr int32_t type = 1;
    static constexpr messages::Form write = messages::Form::Array;
    static constexpr messages::Form read = messages::Form::Array;
    static constexpr const char* member = "CtrlPTZReq";
    using Record = CtrlPTZResult_100E;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0x100F, 0> {  // request
    static constexpr int32_t cmd = 0x100F;
    static constexpr int32_t type = 0;
    static constexpr messages::Form write = messages::Form::Array;
    static constexpr messages::Form read = messages::Form::Array;
    static constexpr const char* member = "FindFileReq";
    using Record = FindFileReq_100F;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0x100F, 1> {  // response
    static constexpr int32_t cmd = 0x100F;
    static constexpr int32_t type = 1;
    static constexpr messages::Form write = messages::Form::Array;
    static constexpr messages::Form read = messages::Form::Array;
    static constexpr const char* member = "FindFileRes";
    using Record = FindFileRes_100F;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0x1010, 0> {  // request
    static constexpr int32_t cmd = 0x1010;
    static constexpr int32_t type = 0;
    static constexpr messages::Form write = messages::Form::Array;
    static constexpr messages::Form read = messages::Form::Array;
    static constexpr const char* member = "TalkReq";
    using Record = TalkReq_1010;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0x1010, 1> {  // response
    static constexpr int32_t cmd = 0x1010;
    static constexpr int32_t type = 1;
    static constexpr messages::Form write = messages::Form::Array;
    static constexpr messages::Form read = messages::Form::Array;
    static constexpr const char* member = "TalkRes";
    using Record = TalkRes_1010;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0x1011, 0> {  // request
    static constexpr int32_t cmd = 0x1011;
    static constexpr int32_t type = 0;
    static constexpr messages::Form write = messages::Form::Array;
    static constexpr messages::Form read = messages::Form::Array;
    static constexpr const char* member = "TalkReq";
    using Record = TalkReq_1010;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0x1011, 1> {  // response
    static constexpr int32_t cmd = 0x1011;
    static constexpr int32_t type = 1;
    static constexpr messages::Form write = messages::Form::Array;
    static constexpr messages::Form read = messages::Form::Array;
    static constexpr const char* member = "TalkRes";
    using Record = TalkRes_1010;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0x1014, 0> {  // request
    static constexpr int32_t cmd = 0x1014;
    static constexpr int32_t type = 0;
    static constexpr messages::Form write = messages::Form::Packed;
    static constexpr messages::Form read = messages::Form::Packed;
    static constexpr const char* member = "CurisePTZReq";
    using Record = void;
    using Prefix = void;
    using Layout = packed::CurisePTZReq_1014;
};
template <>
struct Message<0x1014, 1> {  // response
    static constexpr int32_t cmd = 0x1014;
    static constexpr int32_t type = 1;
    static constexpr messages::Form write = messages::Form::Object;
    static constexpr messages::Form read = messages::Form::Object;
    static constexpr const char* member = "CurisePTZRes";
    using Record = CurisePTZRes_1014;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0x1015, 0> {  // request
    static constexpr int32_t cmd = 0x1015;
    static constexpr int32_t type = 0;
    static constexpr messages::Form write = messages::Form::Packed;
    static constexpr messages::Form read = messages::Form::Packed;
    static constexpr const char* member = "QueryCuriseReq";
    using Record = void;
    using Prefix = void;
    using Layout = packed::QueryCuriseReq_1015;
};
template <>
struct Message<0x1015, 1> {  // response
    static constexpr int32_t cmd = 0x1015;
    static constexpr int32_t type = 1;
    static constexpr messages::Form write = messages::Form::Object;
    static constexpr messages::Form read = messages::Form::Object;
    static constexpr const char* member = "QueryCuriseRes";
    using Record = QueryCuriseRes_1015;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0x1016, 0> {  // request
    static constexpr int32_t cmd = 0x1016;
    static constexpr int32_t type = 0;
    static constexpr messages::Form write = messages::Form::Packed;
    static constexpr messages::Form read = messages::Form::Packed;
    static constexpr const char* member = "TrackPTZReq";
    using Record = void;
    using Prefix = void;
    using Layout = packed::TrackPTZReq_1016;
};
template <>
struct Message<0x1016, 1> {  // response
    static constexpr int32_t cmd = 0x1016;
    static constexpr int32_t type = 1;
    static constexpr messages::Form write = messages::Form::Object;
    static constexpr messages::Form read = messages::Form::Object;
    static constexpr const char* member = "TrackPTZRes";
    using Record = TrackPTZRes_1016;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0x1017, 0> {  // request
    static constexpr int32_t cmd = 0x1017;
    static constexpr int32_t type = 0;
    static constexpr messages::Form write = messages::Form::Packed;
    static constexpr messages::Form read = messages::Form::Packed;
    static constexpr const char* member = "TranPTZReq";
    using Record = void;
    using Prefix = void;
    using Layout = packed::TranPTZReq_1017;
};
template <>
struct Message<0x1017, 1> {  // response
    static constexpr int32_t cmd = 0x1017;
    static constexpr int32_t type = 1;
    static constexpr messages::Form write = messages::Form::Object;
    static constexpr messages::Form read = messages::Form::Object;
    static constexpr const char* member = "TrackPTZRes";
    using Record = TranPTZRes_1017;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0x8000, 0> {  // request
    static constexpr int32_t cmd = 0x8000;
    static constexpr int32_t type = 0;
    static constexpr messages::Form write = messages::Form::EmptyParameter;
    static constexpr messages::Form read = messages::Form::Reserved;
    static constexpr const char* member = "";
    using Record = void;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0x8000, 1> {  // response
    static constexpr int32_t cmd = 0x8000;
    static constexpr int32_t type = 1;
    static constexpr messages::Form write = messages::Form::Single;
    static constexpr messages::Form read = messages::Form::Single;
    static constexpr const char* member = "";
    using Record = DeviceInfoRes_8000;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0x8001, 0> {  // request
    static constexpr int32_t cmd = 0x8001;
    static constexpr int32_t type = 0;
    static constexpr messages::Form write = messages::Form::EmptyParameter;
    static constexpr messages::Form read = messages::Form::Reserved;
    static constexpr const char* member = "";
    using Record = void;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0x8001, 1> {  // response
    static constexpr int32_t cmd = 0x8001;
    static constexpr int32_t type = 1;
    static constexpr messages::Form write = messages::Form::Single;
    static constexpr messages::Form read = messages::Form::Single;
    static constexpr const char* member = "";
    using Record = ResultOnly_8001;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0x8001, 2> {  // notification
    static constexpr int32_t cmd = 0x8001;
    static constexpr int32_t type = 2;
    static constexpr messages::Form write = messages::Form::EmptyParameter;
    static constexpr messages::Form read = messages::Form::Reserved;
    static constexpr const char* member = "";
    using Record = void;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0x8002, 0> {  // request
    static constexpr int32_t cmd = 0x8002;
    static constexpr int32_t type = 0;
    static constexpr messages::Form write = messages::Form::Single;
    static constexpr messages::Form read = messages::Form::Single;
    static constexpr const char* member = "";
    using Record = TimeCheckReq_8002;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0x8002, 1> {  // response
    static constexpr int32_t cmd = 0x8002;
    static constexpr int32_t type = 1;
    static constexpr messages::Form write = messages::Form::Single;
    static constexpr messages::Form read = messages::Form::Single;
    static constexpr const char* member = "";
    using Record = TimeCheckRes_8002;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0x8003, 0> {  // request
    static constexpr int32_t cmd = 0x8003;
    static constexpr int32_t type = 0;
    static constexpr messages::Form write = messages::Form::Array;
    static constexpr messages::Form read = messages::Form::Array;
    static constexpr const char* member = "RealPlayReq";
    using Record = RealPlayReq_8003;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0x8003, 1> {  // response
    static constexpr int32_t cmd = 0x8003;
    static constexpr int32_t type = 1;
    static constexpr messages::Form write = messages::Form::Array;
    static constexpr messages::Form read = messages::Form::Array;
    static constexpr const char* member = "RealPlayRes";
    using Record = RealPlayRes_8003;
    using Prefix = UuidPrefix_8003;
    using Layout = void;
};
template <>
struct Message<0x8004, 0> {  // request
    static constexpr int32_t cmd = 0x8004;
    static constexpr int32_t type = 0;
    static constexpr messages::Form write = messages::Form::Array;
    static constexpr messages::Form read = messages::Form::Array;
    static constexpr const char* member = "StopRealPlayReq";
    using Record = StopRealPlayReq_8004;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0x8004, 1> {  // response
    static constexpr int32_t cmd = 0x8004;
    static constexpr int32_t type = 1;
    static constexpr messages::Form write = messages::Form::Array;
    static constexpr messages::Form read = messages::Form::Array;
    static constexpr const char* member = "StopRealPlayRes";
    using Record = StopRealPlayRes_8004;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0x8004, 2> {  // notification
    static constexpr int32_t cmd = 0x8004;
    static constexpr int32_t type = 2;
    static constexpr messages::Form write = messages::Form::Array;
    static constexpr messages::Form read = messages::Form::Array;
    static constexpr const char* member = "StopRealPlayReq";
    using Record = StopRealPlayReq_8004;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0x8005, 0> {  // request
    static constexpr int32_t cmd = 0x8005;
    static constexpr int32_t type = 0;
    static constexpr messages::Form write = messages::Form::Array;
    static constexpr messages::Form read = messages::Form::Array;
    static constexpr const char* member = "CtrlRealPlayReq";
    using Record = CtrlRealPlayReq_8005;
    using Prefix = UuidPrefix_8003;
    using Layout = void;
};
template <>
struct Message<0x8005, 1> {  // response
    static constexpr int32_t cmd = 0x8005;
    static constexpr int32_t type = 1;
    static constexpr messages::Form write = messages::Form::Array;
    static constexpr messages::Form read = messages::Form::Array;
    static constexpr const char* member = "CtrlRealPlayRes";
    using Record = CtrlRealPlayRes_8005;
    using Prefix = UuidPrefix_8003;
    using Layout = void;
};
template <>
struct Message<0x8005, 2> {  // notification
    static constexpr int32_t cmd = 0x8005;
    static constexpr int32_t type = 2;
    static constexpr messages::Form write = messages::Form::Array;
    static constexpr messages::Form read = messages::Form::Array;
    static constexpr const char* member = "CtrlRealPlayReq";
    using Record = CtrlRealPlayReq_8005;
    using Prefix = UuidPrefix_8003;
    using Layout = void;
};
template <>
struct Message<0x8008, 0> {  // request
    static constexpr int32_t cmd = 0x8008;
    static constexpr int32_t type = 0;
    static constexpr messages::Form write = messages::Form::Array;
    static constexpr messages::Form read = messages::Form::Array;
    static constexpr const char* member = "ReplayReq";
    using Record = ReplayReq_1008;
    using Prefix = UuidPrefix_8003;
    using Layout = void;
};
template <>
struct Message<0x8008, 1> {  // response
    static constexpr int32_t cmd = 0x8008;
    static constexpr int32_t type = 1;
    static constexpr messages::Form write = messages::Form::Array;
    static constexpr messages::Form read = messages::Form::Array;
    static constexpr const char* member = "ReplayRes";
    using Record = ReplayRes_1008;
    using Prefix = UuidPrefix_8003;
    using Layout = void;
};
template <>
struct Message<0x8009, 0> {  // request
    static constexpr int32_t cmd = 0x8009;
    static constexpr int32_t type = 0;
    static constexpr messages::Form write = messages::Form::Array;
    static constexpr messages::Form read = messages::Form::Array;
    static constexpr const char* member = "StopRealPlayReq";
    using Record = StopRealPlayReq_8004;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0x8009, 1> {  // response
    static constexpr int32_t cmd = 0x8009;
    static constexpr int32_t type = 1;
    static constexpr messages::Form write = messages::Form::Array;
    static constexpr messages::Form read = messages::Form::Array;
    static constexpr const char* member = "StopReplayRes";
    using Record = StopRealPlayRes_8004;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0x8009, 2> {  // notification
    static constexpr int32_t cmd = 0x8009;
    static constexpr int32_t type = 2;
    static constexpr messages::Form write = messages::Form::Array;
    static constexpr messages::Form read = messages::Form::Array;
    static constexpr const char* member = "StopRealPlayReq";
    using Record = StopRealPlayReq_8004;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0x800A, 0> {  // request
    static constexpr int32_t cmd = 0x800A;
    static constexpr int32_t type = 0;
    static constexpr messages::Form write = messages::Form::Array;
    static constexpr messages::Form read = messages::Form::Array;
    static constexpr const char* member = "CtrlReplayReq";
    using Record = CtrlReplayReq_100A;
    using Prefix = UuidPrefix_8003;
    using Layout = void;
};
template <>
struct Message<0x800A, 1> {  // response
    static constexpr int32_t cmd = 0x800A;
    static constexpr int32_t type = 1;
    static constexpr messages::Form write = messages::Form::Array;
    static constexpr messages::Form read = messages::Form::Array;
    static constexpr const char* member = "CtrlReplayRes";
    using Record = CtrlReplayRes_100A;
    using Prefix = UuidPrefix_8003;
    using Layout = void;
};
template <>
struct Message<0x800A, 2> {  // notification
    static constexpr int32_t cmd = 0x800A;
    static constexpr int32_t type = 2;
    static constexpr messages::Form write = messages::Form::Array;
    static constexpr messages::Form read = messages::Form::Array;
    static constexpr const char* member = "CtrlReplayReq";
    using Record = CtrlReplayReq_100A;
    using Prefix = UuidPrefix_8003;
    using Layout = void;
};
template <>
struct Message<0x800B, 0> {  // request
    static constexpr int32_t cmd = 0x800B;
    static constexpr int32_t type = 0;
    static constexpr messages::Form write = messages::Form::Array;
    static constexpr messages::Form read = messages::Form::Array;
    static constexpr const char* member = "AlarmReq";
    using Record = AlarmReq_100B;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0x800B, 1> {  // response
    static constexpr int32_t cmd = 0x800B;
    static constexpr int32_t type = 1;
    static constexpr messages::Form write = messages::Form::Array;
    static constexpr messages::Form read = messages::Form::Array;
    static constexpr const char* member = "AlarmRes";
    using Record = AlarmRes_100B;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0x800C, 0> {  // request
    static constexpr int32_t cmd = 0x800C;
    static constexpr int32_t type = 0;
    static constexpr messages::Form write = messages::Form::Array;
    static constexpr messages::Form read = messages::Form::Array;
    static constexpr const char* member = "AlarmReq";
    using Record = AlarmReq_100B;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0x800C, 1> {  // response
    static constexpr int32_t cmd = 0x800C;
    static constexpr int32_t type = 1;
    static constexpr messages::Form write = messages::Form::Array;
    static constexpr messages::Form read = messages::Form::Array;
    static constexpr const char* member = "AlarmRes";
    using Record = AlarmRes_100B;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0x800D, 2> {  // notification
    static constexpr int32_t cmd = 0x800D;
    static constexpr int32_t type = 2;
    static constexpr messages::Form write = messages::Form::Array;
    static constexpr messages::Form read = messages::Form::Array;
    static constexpr const char* member = "AlarmNotify";
    using Record = AlarmNotify_100D;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0x800E, 0> {  // request
    static constexpr int32_t cmd = 0x800E;
    static constexpr int32_t type = 0;
    static constexpr messages::Form write = messages::Form::Array;
    static constexpr messages::Form read = messages::Form::Array;
    static constexpr const char* member = "CtrlPTZReq";
    using Record = CtrlPTZReq_100E;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0x800E, 1> {  // response
    static constexpr int32_t cmd = 0x800E;
    static constexpr int32_t type = 1;
    static constexpr messages::Form write = messages::Form::Array;
    static constexpr messages::Form read = messages::Form::Array;
    static constexpr const char* member = "CtrlPTZReq";
    using Record = CtrlPTZResult_100E;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0x800F, 0> {  // request
    static constexpr int32_t cmd = 0x800F;
    static constexpr int32_t type = 0;
    static constexpr messages::Form write = messages::Form::Array;
    static constexpr messages::Form read = messages::Form::Array;
    static constexpr const char* member = "FindFileReq";
    using Record = FindFileReq_100F;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0x800F, 1> {  // response
    static constexpr int32_t cmd = 0x800F;
    static constexpr int32_t type = 1;
    static constexpr messages::Form write = messages::Form::Array;
    static constexpr messages::Form read = messages::Form::Array;
    static constexpr const char* member = "FindFileRes";
    using Record = FindFileRes_100F;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0x8010, 0> {  // request
    static constexpr int32_t cmd = 0x8010;
    static constexpr int32_t type = 0;
    static constexpr messages::Form write = messages::Form::Array;
    static constexpr messages::Form read = messages::Form::Array;
    static constexpr const char* member = "TalkReq";
    using Record = TalkReq_1010;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0x8010, 1> {  // response
    static constexpr int32_t cmd = 0x8010;
    static constexpr int32_t type = 1;
    static constexpr messages::Form write = messages::Form::Array;
    static constexpr messages::Form read = messages::Form::Array;
    static constexpr const char* member = "TalkRes";
    using Record = TalkRes_1010;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0x8011, 0> {  // request
    static constexpr int32_t cmd = 0x8011;
    static constexpr int32_t type = 0;
    static constexpr messages::Form write = messages::Form::Array;
    static constexpr messages::Form read = messages::Form::Array;
    static constexpr const char* member = "TalkReq";
    using Record = TalkReq_1010;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0x8011, 1> {  // response
    static constexpr int32_t cmd = 0x8011;
    static constexpr int32_t type = 1;
    static constexpr messages::Form write = messages::Form::Array;
    static constexpr messages::Form read = messages::Form::Array;
    static constexpr const char* member = "TalkRes";
    using Record = TalkRes_1010;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0x8011, 2> {  // notification
    static constexpr int32_t cmd = 0x8011;
    static constexpr int32_t type = 2;
    static constexpr messages::Form write = messages::Form::Array;
    static constexpr messages::Form read = messages::Form::Array;
    static constexpr const char* member = "TalkReq";
    using Record = TalkReq_1010;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0x8014, 0> {  // request
    static constexpr int32_t cmd = 0x8014;
    static constexpr int32_t type = 0;
    static constexpr messages::Form write = messages::Form::EmptyParameter;
    static constexpr messages::Form read = messages::Form::Reserved;
    static constexpr const char* member = "";
    using Record = void;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0x8014, 1> {  // response
    static constexpr int32_t cmd = 0x8014;
    static constexpr int32_t type = 1;
    static constexpr messages::Form write = messages::Form::Single;
    static constexpr messages::Form read = messages::Form::Single;
    static constexpr const char* member = "";
    using Record = UuidRes_8014;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0x8015, 0> {  // request
    static constexpr int32_t cmd = 0x8015;
    static constexpr int32_t type = 0;
    static constexpr messages::Form write = messages::Form::Array;
    static constexpr messages::Form read = messages::Form::Array;
    static constexpr const char* member = "StopRealPlayReq";
    using Record = StopRealPlayReq_8015;
    using Prefix = UuidPrefix_8003;
    using Layout = void;
};
template <>
struct Message<0x8015, 1> {  // response
    static constexpr int32_t cmd = 0x8015;
    static constexpr int32_t type = 1;
    static constexpr messages::Form write = messages::Form::Array;
    static constexpr messages::Form read = messages::Form::Array;
    static constexpr const char* member = "StopRealPlayRes";
    using Record = StopRealPlayRes_8015;
    using Prefix = UuidPrefix_8003;
    using Layout = void;
};
template <>
struct Message<0x8015, 2> {  // notification
    static constexpr int32_t cmd = 0x8015;
    static constexpr int32_t type = 2;
    static constexpr messages::Form write = messages::Form::Array;
    static constexpr messages::Form read = messages::Form::Array;
    static constexpr const char* member = "StopRealPlayReq";
    using Record = StopRealPlayReq_8015;
    using Prefix = UuidPrefix_8003;
    using Layout = void;
};
template <>
struct Message<0x8016, 0> {  // request
    static constexpr int32_t cmd = 0x8016;
    static constexpr int32_t type = 0;
    static constexpr messages::Form write = messages::Form::Packed;
    static constexpr messages::Form read = messages::Form::Packed;
    static constexpr const char* member = "TranControlReq";
    using Record = void;
    using Prefix = void;
    using Layout = packed::TranControlReq_8016;
};
template <>
struct Message<0x8016, 1> {  // response
    static constexpr int32_t cmd = 0x8016;
    static constexpr int32_t type = 1;
    static constexpr messages::Form write = messages::Form::Packed;
    static constexpr messages::Form read = messages::Form::Packed;
    static constexpr const char* member = "TranControlRes";
    using Record = void;
    using Prefix = void;
    using Layout = packed::TranControlRes_8016;
};
template <>
struct Message<0x8016, 2> {  // notification
    static constexpr int32_t cmd = 0x8016;
    static constexpr int32_t type = 2;
    static constexpr messages::Form write = messages::Form::Packed;
    static constexpr messages::Form read = messages::Form::Packed;
    static constexpr const char* member = "TranControlReq";
    using Record = void;
    using Prefix = void;
    using Layout = packed::TranControlReq_8016;
};
template <>
struct Message<0xA000, 0> {  // request
    static constexpr int32_t cmd = 0xA000;
    static constexpr int32_t type = 0;
    static constexpr messages::Form write = messages::Form::EmptyParameter;
    static constexpr messages::Form read = messages::Form::Reserved;
    static constexpr const char* member = "";
    using Record = void;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0xA000, 1> {  // response
    static constexpr int32_t cmd = 0xA000;
    static constexpr int32_t type = 1;
    static constexpr messages::Form write = messages::Form::Single;
    static constexpr messages::Form read = messages::Form::Single;
    static constexpr const char* member = "";
    using Record = DeviceInfoRes_A000;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0xA001, 0> {  // request
    static constexpr int32_t cmd = 0xA001;
    static constexpr int32_t type = 0;
    static constexpr messages::Form write = messages::Form::EmptyParameter;
    static constexpr messages::Form read = messages::Form::Reserved;
    static constexpr const char* member = "";
    using Record = void;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0xA001, 1> {  // response
    static constexpr int32_t cmd = 0xA001;
    static constexpr int32_t type = 1;
    static constexpr messages::Form write = messages::Form::Single;
    static constexpr messages::Form read = messages::Form::Single;
    static constexpr const char* member = "";
    using Record = ResultOnly_8001;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0xA001, 2> {  // notification
    static constexpr int32_t cmd = 0xA001;
    static constexpr int32_t type = 2;
    static constexpr messages::Form write = messages::Form::EmptyParameter;
    static constexpr messages::Form read = messages::Form::Reserved;
    static constexpr const char* member = "";
    using Record = void;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0xA002, 0> {  // request
    static constexpr int32_t cmd = 0xA002;
    static constexpr int32_t type = 0;
    static constexpr messages::Form write = messages::Form::Array;
    static constexpr messages::Form read = messages::Form::Array;
    static constexpr const char* member = "RealPlayReq";
    using Record = RealPlayReq_A002;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0xA002, 1> {  // response
    static constexpr int32_t cmd = 0xA002;
    static constexpr int32_t type = 1;
    static constexpr messages::Form write = messages::Form::Array;
    static constexpr messages::Form read = messages::Form::Array;
    static constexpr const char* member = "RealPlayRes";
    using Record = RealPlayRes_A002;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0xA003, 0> {  // request
    static constexpr int32_t cmd = 0xA003;
    static constexpr int32_t type = 0;
    static constexpr messages::Form write = messages::Form::Array;
    static constexpr messages::Form read = messages::Form::Array;
    static constexpr const char* member = "StopRealPlayReq";
    using Record = StopRealPlayReq_A003;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0xA003, 1> {  // response
    static constexpr int32_t cmd = 0xA003;
    static constexpr int32_t type = 1;
    static constexpr messages::Form write = messages::Form::Array;
    static constexpr messages::Form read = messages::Form::Array;
    static constexpr const char* member = "StopRealPlayRes";
    using Record = RealPlayRes_A002;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0xA004, 0> {  // request
    static constexpr int32_t cmd = 0xA004;
    static constexpr int32_t type = 0;
    static constexpr messages::Form write = messages::Form::Array;
    static constexpr messages::Form read = messages::Form::Array;
    static constexpr const char* member = "CtrlRealPlayReq";
    using Record = CtrlRealPlayReq_1005;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0xA004, 1> {  // response
    static constexpr int32_t cmd = 0xA004;
    static constexpr int32_t type = 1;
    static constexpr messages::Form write = messages::Form::Array;
    static constexpr messages::Form read = messages::Form::Array;
    static constexpr const char* member = "CtrlRealPlayRes";
    using Record = RealPlayRes_A002;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0xA007, 0> {  // request
    static constexpr int32_t cmd = 0xA007;
    static constexpr int32_t type = 0;
    static constexpr messages::Form write = messages::Form::List;
    static constexpr messages::Form read = messages::Form::List;
    static constexpr const char* member = "ReplayInfos";
    using Record = ReplayReq_A007;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0xA007, 1> {  // response
    static constexpr int32_t cmd = 0xA007;
    static constexpr int32_t type = 1;
    static constexpr messages::Form write = messages::Form::Single;
    static constexpr messages::Form read = messages::Form::Single;
    static constexpr const char* member = "";
    using Record = ReplayRes_A007;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0xA008, 0> {  // request
    static constexpr int32_t cmd = 0xA008;
    static constexpr int32_t type = 0;
    static constexpr messages::Form write = messages::Form::Single;
    static constexpr messages::Form read = messages::Form::Single;
    static constexpr const char* member = "";
    using Record = StopReplayReq_A008;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0xA008, 1> {  // response
    static constexpr int32_t cmd = 0xA008;
    static constexpr int32_t type = 1;
    static constexpr messages::Form write = messages::Form::Single;
    static constexpr messages::Form read = messages::Form::Single;
    static constexpr const char* member = "";
    using Record = ResultOnly_8001;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0xA009, 0> {  // request
    static constexpr int32_t cmd = 0xA009;
    static constexpr int32_t type = 0;
    static constexpr messages::Form write = messages::Form::Single;
    static constexpr messages::Form read = messages::Form::Single;
    static constexpr const char* member = "";
    using Record = CtrlReplayReq_A009;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0xA009, 1> {  // response
    static constexpr int32_t cmd = 0xA009;
    static constexpr int32_t type = 1;
    static constexpr messages::Form write = messages::Form::Single;
    static constexpr messages::Form read = messages::Form::Single;
    static constexpr const char* member = "";
    using Record = ResultOnly_8001;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0xA00A, 0> {  // request
    static constexpr int32_t cmd = 0xA00A;
    static constexpr int32_t type = 0;
    static constexpr messages::Form write = messages::Form::List;
    static constexpr messages::Form read = messages::Form::List;
    static constexpr const char* member = "AlarmParam";
    using Record = AlarmParamList_A00A;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0xA00A, 1> {  // response
    static constexpr int32_t cmd = 0xA00A;
    static constexpr int32_t type = 1;
    static constexpr messages::Form write = messages::Form::Single;
    static constexpr messages::Form read = messages::Form::Single;
    static constexpr const char* member = "";
    using Record = ResultOnly_8001;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0xA00B, 0> {  // request
    static constexpr int32_t cmd = 0xA00B;
    static constexpr int32_t type = 0;
    static constexpr messages::Form write = messages::Form::List;
    static constexpr messages::Form read = messages::Form::List;
    static constexpr const char* member = "AlarmParam";
    using Record = AlarmParamList_A00A;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0xA00B, 1> {  // response
    static constexpr int32_t cmd = 0xA00B;
    static constexpr int32_t type = 1;
    static constexpr messages::Form write = messages::Form::Single;
    static constexpr messages::Form read = messages::Form::Single;
    static constexpr const char* member = "";
    using Record = ResultOnly_8001;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0xA00D, 0> {  // request
    static constexpr int32_t cmd = 0xA00D;
    static constexpr int32_t type = 0;
    static constexpr messages::Form write = messages::Form::Array;
    static constexpr messages::Form read = messages::Form::Array;
    static constexpr const char* member = "CtrlPTZReq";
    using Record = CtrlPTZReq_100E;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0xA00D, 1> {  // response
    static constexpr int32_t cmd = 0xA00D;
    static constexpr int32_t type = 1;
    static constexpr messages::Form write = messages::Form::Array;
    static constexpr messages::Form read = messages::Form::Array;
    static constexpr const char* member = "CtrlPTZRes";
    using Record = CtrlPTZRes_A00D;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0xA00D, 2> {  // notification
    static constexpr int32_t cmd = 0xA00D;
    static constexpr int32_t type = 2;
    static constexpr messages::Form write = messages::Form::Array;
    static constexpr messages::Form read = messages::Form::Array;
    static constexpr const char* member = "CtrlPTZReq";
    using Record = CtrlPTZReq_100E;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0xA00E, 0> {  // request
    static constexpr int32_t cmd = 0xA00E;
    static constexpr int32_t type = 0;
    static constexpr messages::Form write = messages::Form::Array;
    static constexpr messages::Form read = messages::Form::Array;
    static constexpr const char* member = "FindFileReq";
    using Record = FindFileReq_A00E;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0xA00E, 1> {  // response
    static constexpr int32_t cmd = 0xA00E;
    static constexpr int32_t type = 1;
    static constexpr messages::Form write = messages::Form::Array;
    static constexpr messages::Form read = messages::Form::Array;
    static constexpr const char* member = "FindFileRes";
    using Record = FindFileRes_A00E;
    using Prefix = FindFileHead_A00E;
    using Layout = void;
};
template <>
struct Message<0xA00F, 0> {  // request
    static constexpr int32_t cmd = 0xA00F;
    static constexpr int32_t type = 0;
    static constexpr messages::Form write = messages::Form::Array;
    static constexpr messages::Form read = messages::Form::Array;
    static constexpr const char* member = "TalkReq";
    using Record = TalkReq_1010;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0xA00F, 1> {  // response
    static constexpr int32_t cmd = 0xA00F;
    static constexpr int32_t type = 1;
    static constexpr messages::Form write = messages::Form::Array;
    static constexpr messages::Form read = messages::Form::Array;
    static constexpr const char* member = "TalkRes";
    using Record = TalkRes_A00F;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0xA010, 0> {  // request
    static constexpr int32_t cmd = 0xA010;
    static constexpr int32_t type = 0;
    static constexpr messages::Form write = messages::Form::Array;
    static constexpr messages::Form read = messages::Form::Array;
    static constexpr const char* member = "TalkReq";
    using Record = TalkReq_1010;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0xA010, 1> {  // response
    static constexpr int32_t cmd = 0xA010;
    static constexpr int32_t type = 1;
    static constexpr messages::Form write = messages::Form::Array;
    static constexpr messages::Form read = messages::Form::Array;
    static constexpr const char* member = "TalkRes";
    using Record = TalkRes_A00F;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0xA013, 0> {  // request
    static constexpr int32_t cmd = 0xA013;
    static constexpr int32_t type = 0;
    static constexpr messages::Form write = messages::Form::Packed;
    static constexpr messages::Form read = messages::Form::Packed;
    static constexpr const char* member = "TranControlReq";
    using Record = void;
    using Prefix = void;
    using Layout = packed::TranControlReq_A013;
};
template <>
struct Message<0xA013, 1> {  // response
    static constexpr int32_t cmd = 0xA013;
    static constexpr int32_t type = 1;
    static constexpr messages::Form write = messages::Form::Packed;
    static constexpr messages::Form read = messages::Form::Packed;
    static constexpr const char* member = "TranControlRes";
    using Record = void;
    using Prefix = void;
    using Layout = packed::TranControlRes_A013;
};
template <>
struct Message<0xA014, 0> {  // request
    static constexpr int32_t cmd = 0xA014;
    static constexpr int32_t type = 0;
    static constexpr messages::Form write = messages::Form::EmptyParameter;
    static constexpr messages::Form read = messages::Form::None;
    static constexpr const char* member = "";
    using Record = void;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0xA014, 1> {  // response
    static constexpr int32_t cmd = 0xA014;
    static constexpr int32_t type = 1;
    static constexpr messages::Form write = messages::Form::Single;
    static constexpr messages::Form read = messages::Form::None;
    static constexpr const char* member = "";
    using Record = ResultOnly_8001;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0xA014, 2> {  // notification
    static constexpr int32_t cmd = 0xA014;
    static constexpr int32_t type = 2;
    static constexpr messages::Form write = messages::Form::EmptyParameter;
    static constexpr messages::Form read = messages::Form::None;
    static constexpr const char* member = "";
    using Record = void;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0xA015, 0> {  // request
    static constexpr int32_t cmd = 0xA015;
    static constexpr int32_t type = 0;
    static constexpr messages::Form write = messages::Form::EmptyParameter;
    static constexpr messages::Form read = messages::Form::None;
    static constexpr const char* member = "";
    using Record = void;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0xA015, 1> {  // response
    static constexpr int32_t cmd = 0xA015;
    static constexpr int32_t type = 1;
    static constexpr messages::Form write = messages::Form::Single;
    static constexpr messages::Form read = messages::Form::None;
    static constexpr const char* member = "";
    using Record = ResultOnly_8001;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0xA015, 2> {  // notification
    static constexpr int32_t cmd = 0xA015;
    static constexpr int32_t type = 2;
    static constexpr messages::Form write = messages::Form::EmptyParameter;
    static constexpr messages::Form read = messages::Form::None;
    static constexpr const char* member = "";
    using Record = void;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0xA016, 0> {  // request
    static constexpr int32_t cmd = 0xA016;
    static constexpr int32_t type = 0;
    static constexpr messages::Form write = messages::Form::EmptyParameter;
    static constexpr messages::Form read = messages::Form::Reserved;
    static constexpr const char* member = "";
    using Record = void;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0xA016, 1> {  // response
    static constexpr int32_t cmd = 0xA016;
    static constexpr int32_t type = 1;
    static constexpr messages::Form write = messages::Form::Single;
    static constexpr messages::Form read = messages::Form::Single;
    static constexpr const char* member = "";
    using Record = DirectConnectRes_A016;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0xA017, 0> {  // request
    static constexpr int32_t cmd = 0xA017;
    static constexpr int32_t type = 0;
    static constexpr messages::Form write = messages::Form::Packed;
    static constexpr messages::Form read = messages::Form::Packed;
    static constexpr const char* member = "TranControlReq";
    using Record = void;
    using Prefix = void;
    using Layout = packed::TranControlReq_A017;
};
template <>
struct Message<0xA017, 1> {  // response
    static constexpr int32_t cmd = 0xA017;
    static constexpr int32_t type = 1;
    static constexpr messages::Form write = messages::Form::Packed;
    static constexpr messages::Form read = messages::Form::Packed;
    static constexpr const char* member = "TranControlRes";
    using Record = void;
    using Prefix = void;
    using Layout = packed::TranControlRes_A017;
};
template <>
struct Message<0xA018, 0> {  // request
    static constexpr int32_t cmd = 0xA018;
    static constexpr int32_t type = 0;
    static constexpr messages::Form write = messages::Form::Packed;
    static constexpr messages::Form read = messages::Form::Packed;
    static constexpr const char* member = "TranControlReq";
    using Record = void;
    using Prefix = void;
    using Layout = packed::TranControlReq_A018;
};
template <>
struct Message<0xA018, 1> {  // response
    static constexpr int32_t cmd = 0xA018;
    static constexpr int32_t type = 1;
    static constexpr messages::Form write = messages::Form::Packed;
    static constexpr messages::Form read = messages::Form::Packed;
    static constexpr const char* member = "TranControlRes";
    using Record = void;
    using Prefix = void;
    using Layout = packed::TranControlRes_A018;
};
template <>
struct Message<0xA018, 2> {  // notification
    static constexpr int32_t cmd = 0xA018;
    static constexpr int32_t type = 2;
    static constexpr messages::Form write = messages::Form::Packed;
    static constexpr messages::Form read = messages::Form::Packed;
    static constexpr const char* member = "TranControlReq";
    using Record = void;
    using Prefix = void;
    using Layout = packed::TranControlReq_A018;
};
template <>
struct Message<0xA019, 0> {  // request
    static constexpr int32_t cmd = 0xA019;
    static constexpr int32_t type = 0;
    static constexpr messages::Form write = messages::Form::Packed;
    static constexpr messages::Form read = messages::Form::Packed;
    static constexpr const char* member = "TranControlReq";
    using Record = void;
    using Prefix = void;
    using Layout = packed::TranControlReq_A019;
};
template <>
struct Message<0xA019, 1> {  // response
    static constexpr int32_t cmd = 0xA019;
    static constexpr int32_t type = 1;
    static constexpr messages::Form write = messages::Form::Packed;
    static constexpr messages::Form read = messages::Form::Packed;
    static constexpr const char* member = "TranControlRes";
    using Record = void;
    using Prefix = void;
    using Layout = packed::TranControlRes_A019;
};
template <>
struct Message<0xA01A, 0> {  // request
    static constexpr int32_t cmd = 0xA01A;
    static constexpr int32_t type = 0;
    static constexpr messages::Form write = messages::Form::Single;
    static constexpr messages::Form read = messages::Form::Single;
    static constexpr const char* member = "";
    using Record = IPAddrReq_A01A;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0xA01A, 1> {  // response
    static constexpr int32_t cmd = 0xA01A;
    static constexpr int32_t type = 1;
    static constexpr messages::Form write = messages::Form::Single;
    static constexpr messages::Form read = messages::Form::Single;
    static constexpr const char* member = "";
    using Record = SerialNoRes_A01A;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0xA01B, 0> {  // request
    static constexpr int32_t cmd = 0xA01B;
    static constexpr int32_t type = 0;
    static constexpr messages::Form write = messages::Form::Single;
    static constexpr messages::Form read = messages::Form::Single;
    static constexpr const char* member = "";
    using Record = PortReq_A01B;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0xA01B, 1> {  // response
    static constexpr int32_t cmd = 0xA01B;
    static constexpr int32_t type = 1;
    static constexpr messages::Form write = messages::Form::Single;
    static constexpr messages::Form read = messages::Form::Single;
    static constexpr const char* member = "";
    using Record = SerialNoRes_A01A;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0xA01C, 0> {  // request
    static constexpr int32_t cmd = 0xA01C;
    static constexpr int32_t type = 0;
    static constexpr messages::Form write = messages::Form::Single;
    static constexpr messages::Form read = messages::Form::Single;
    static constexpr const char* member = "";
    using Record = AlarmInterval_A01C;
    using Prefix = void;
    using Layout = void;
};
template <>
struct Message<0xA01C, 1> {  // response
    static constexpr int32_t cmd = 0xA01C;
    static constexpr int32_t type = 1;
    static constexpr messages::Form write = messages::Form::Single;
    static constexpr messages::Form read = messages::Form::Single;
    static constexpr const char* member = "";
    using Record = ResultOnly_8001;
    using Prefix = void;
    using Layout = void;
};

namespace messages {

// Every type above, for code that walks them all.
using RecordTypes = TypeList<
    DeviceInfo_1000,
    ChanStatus_1001,
    LoginRes_1002,
    RealPlayReq_1003,
    RealPlayRes_1003,
    CtrlRealPlayReq_1005,
    CtrlRealPlayRes_1005,
    ReplayReq_1008,
    ReplayRes_1008,
    StopRealPlayReq_1009,
    StopReplayRes_1009,
    CtrlReplayReq_100A,
    CtrlReplayRes_100A,
    AlarmReq_100B,
    AlarmRes_100B,
    AlarmNotify_100D,
    CtrlPTZReq_100E,
    CtrlPTZResult_100E,
    FindFileReq_100F,
    FindFileRes_100F,
    TalkReq_1010,
    TalkRes_1010,
    CurisePTZRes_1014,
    QueryCuriseRes_1015,
    TrackPTZRes_1016,
    TranPTZRes_1017,
    DeviceInfoRes_8000,
    ResultOnly_8001,
    TimeCheckReq_8002,
    TimeCheckRes_8002,
    RealPlayReq_8003,
    RealPlayRes_8003,
    StopRealPlayReq_8004,
    StopRealPlayRes_8004,
    CtrlRealPlayReq_8005,
    CtrlRealPlayRes_8005,
    UuidRes_8014,
    StopRealPlayReq_8015,
    StopRealPlayRes_8015,
    DeviceInfoRes_A000,
    RealPlayReq_A002,
    RealPlayRes_A002,
    StopRealPlayReq_A003,
    ReplayReq_A007,
    ReplayRes_A007,
    StopReplayReq_A008,
    CtrlReplayReq_A009,
    AlarmParamList_A00A,
    CtrlPTZRes_A00D,
    FindFileReq_A00E,
    FindFileRes_A00E,
    TalkRes_A00F,
    DirectConnectRes_A016,
    IPAddrReq_A01A,
    SerialNoRes_A01A,
    PortReq_A01B,
    AlarmInterval_A01C>;
using PrefixTypes = TypeList<
    RePlayIdPrefix_1008,
    UuidPrefix_8003,
    FindFileHead_A00E>;
using PackedLayouts = TypeList<
    packed::CurisePTZReq_1014,
    packed::QueryCuriseReq_1015,
    packed::TrackPTZReq_1016,
    packed::TranPTZReq_1017,
    packed::TranControlReq_8016,
    packed::TranControlRes_8016,
    packed::TranControlReq_A013,
    packed::TranControlRes_A013,
    packed::TranControlReq_A017,
    packed::TranControlRes_A017,
    packed::TranControlReq_A018,
    packed::TranControlRes_A018,
    packed::TranControlReq_A019,
    packed::TranControlRes_A019>;
using Messages = TypeList<
    Message<0x1000, 2>,
    Message<0x1001, 2>,
    Message<0x1002, 0>,
    Message<0x1002, 1>,
    Message<0x1003, 0>,
    Message<0x1003, 1>,
    Message<0x1004, 0>,
    Message<0x1004, 1>,
    Message<0x1005, 0>,
    Message<0x1005, 1>,
    Message<0x1008, 0>,
    Message<0x1008, 1>,
    Message<0x1009, 0>,
    Message<0x1009, 1>,
    Message<0x100A, 0>,
    Message<0x100A, 1>,
    Message<0x100B, 0>,
    Message<0x100B, 1>,
    Message<0x100C, 0>,
    Message<0x100C, 1>,
    Message<0x100D, 2>,
    Message<0x100E, 0>,
    Message<0x100E, 1>,
    Message<0x100F, 0>,
    Message<0x100F, 1>,
    Message<0x1010, 0>,
    Message<0x1010, 1>,
    Message<0x1011, 0>,
    Message<0x1011, 1>,
    Message<0x1014, 0>,
    Message<0x1014, 1>,
    Message<0x1015, 0>,
    Message<0x1015, 1>,
    Message<0x1016, 0>,
    Message<0x1016, 1>,
    Message<0x1017, 0>,
    Message<0x1017, 1>,
    Message<0x8000, 0>,
    Message<0x8000, 1>,
    Message<0x8001, 0>,
    Message<0x8001, 1>,
    Message<0x8001, 2>,
    Message<0x8002, 0>,
    Message<0x8002, 1>,
    Message<0x8003, 0>,
    Message<0x8003, 1>,
    Message<0x8004, 0>,
    Message<0x8004, 1>,
    Message<0x8004, 2>,
    Message<0x8005, 0>,
    Message<0x8005, 1>,
    Message<0x8005, 2>,
    Message<0x8008, 0>,
    Message<0x8008, 1>,
    Message<0x8009, 0>,
    Message<0x8009, 1>,
    Message<0x8009, 2>,
    Message<0x800A, 0>,
    Message<0x800A, 1>,
    Message<0x800A, 2>,
    Message<0x800B, 0>,
    Message<0x800B, 1>,
    Message<0x800C, 0>,
    Message<0x800C, 1>,
    Message<0x800D, 2>,
    Message<0x800E, 0>,
    Message<0x800E, 1>,
    Message<0x800F, 0>,
    Message<0x800F, 1>,
    Message<0x8010, 0>,
    Message<0x8010, 1>,
    Message<0x8011, 0>,
    Message<0x8011, 1>,
    Message<0x8011, 2>,
    Message<0x8014, 0>,
    Message<0x8014, 1>,
    Message<0x8015, 0>,
    Message<0x8015, 1>,
    Message<0x8015, 2>,
    Message<0x8016, 0>,
    Message<0x8016, 1>,
    Message<0x8016, 2>,
    Message<0xA000, 0>,
    Message<0xA000, 1>,
    Message<0xA001, 0>,
    Message<0xA001, 1>,
    Message<0xA001, 2>,
    Message<0xA002, 0>,
    Message<0xA002, 1>,
    Message<0xA003, 0>,
    Message<0xA003, 1>,
    Message<0xA004, 0>,
    Message<0xA004, 1>,
    Message<0xA007, 0>,
    Message<0xA007, 1>,
    Message<0xA008, 0>,
    Message<0xA008, 1>,
    Message<0xA009, 0>,
    Message<0xA009, 1>,
    Message<0xA00A, 0>,
    Message<0xA00A, 1>,
    Message<0xA00B, 0>,
    Message<0xA00B, 1>,
    Message<0xA00D, 0>,
    Message<0xA00D, 1>,
    Message<0xA00D, 2>,
    Message<0xA00E, 0>,
    Message<0xA00E, 1>,
    Message<0xA00F, 0>,
    Message<0xA00F, 1>,
    Message<0xA010, 0>,
    Message<0xA010, 1>,
    Message<0xA013, 0>,
    Message<0xA013, 1>,
    Message<0xA014, 0>,
    Message<0xA014, 1>,
    Message<0xA014, 2>,
    Message<0xA015, 0>,
    Message<0xA015, 1>,
    Message<0xA015, 2>,
    Message<0xA016, 0>,
    Message<0xA016, 1>,
    Message<0xA017, 0>,
    Message<0xA017, 1>,
    Message<0xA018, 0>,
    Message<0xA018, 1>,
    Message<0xA018, 2>,
    Message<0xA019, 0>,
    Message<0xA019, 1>,
    Message<0xA01A, 0>,
    Message<0xA01A, 1>,
    Message<0xA01B, 0>,
    Message<0xA01B, 1>,
    Message<0xA01C, 0>,
    Message<0xA01C, 1>>;

}  // namespace messages
}  // namespace velmora

#endif  // VELMORA_MESSAGES_HPP
