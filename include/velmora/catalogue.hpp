// The catalogue of the served pairs as types: velmora::Message<Cmd, Type> for
// every (command, type) pair, with its forms, member and the types its block
// holds (void for none). Generated from the message descriptions by
// velmora_cpp_messages; do not edit. Opt-in, beside velmora.hpp.
#ifndef VELMORA_CATALOGUE_HPP
#define VELMORA_CATALOGUE_HPP

#include "messages.hpp"

namespace velmora {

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

// Every pair above, for code that walks them all.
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

#endif  // VELMORA_CATALOGUE_HPP
