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

// 0x1000 notification: the device describes itself (model, channels, alarm ports, disks)
template <> struct Message<0x1000, MessageNotification> {
    static constexpr int32_t cmd = 0x1000, type = MessageNotification;
    static constexpr messages::Form write = messages::Form::Single, read = messages::Form::Single;
    static constexpr const char* member = "";
    using Record = DeviceInfo_1000; using Prefix = void; using Layout = void;
};
// 0x1001 notification: the device reports the state of its channels
template <> struct Message<0x1001, MessageNotification> {
    static constexpr int32_t cmd = 0x1001, type = MessageNotification;
    static constexpr messages::Form write = messages::Form::Single, read = messages::Form::Single;
    static constexpr const char* member = "";
    using Record = ChanStatus_1001; using Prefix = void; using Layout = void;
};
// 0x1002 request: log in with the header's Name and Pwd; the answer gives the rights per channel
template <> struct Message<0x1002, MessageRequest> {
    static constexpr int32_t cmd = 0x1002, type = MessageRequest;
    static constexpr messages::Form write = messages::Form::HeaderOnly, read = messages::Form::HeaderOnly;
    static constexpr const char* member = "";
    using Record = void; using Prefix = void; using Layout = void;
};
// 0x1002 response: log in with the header's Name and Pwd; the answer gives the rights per channel
template <> struct Message<0x1002, MessageResponse> {
    static constexpr int32_t cmd = 0x1002, type = MessageResponse;
    static constexpr messages::Form write = messages::Form::Single, read = messages::Form::Single;
    static constexpr const char* member = "";
    using Record = LoginRes_1002; using Prefix = void; using Layout = void;
};
// 0x1003 request RealPlayReq: start a live stream of a channel
template <> struct Message<0x1003, MessageRequest> {
    static constexpr int32_t cmd = 0x1003, type = MessageRequest;
    static constexpr messages::Form write = messages::Form::Array, read = messages::Form::Array;
    static constexpr const char* member = "RealPlayReq";
    using Record = RealPlayReq_1003; using Prefix = void; using Layout = void;
};
// 0x1003 response RealPlayRes: start a live stream of a channel
template <> struct Message<0x1003, MessageResponse> {
    static constexpr int32_t cmd = 0x1003, type = MessageResponse;
    static constexpr messages::Form write = messages::Form::Array, read = messages::Form::Array;
    static constexpr const char* member = "RealPlayRes";
    using Record = RealPlayRes_1003; using Prefix = void; using Layout = void;
};
// 0x1004 request StopRealPlayReq: stop a live stream
template <> struct Message<0x1004, MessageRequest> {
    static constexpr int32_t cmd = 0x1004, type = MessageRequest;
    static constexpr messages::Form write = messages::Form::Array, read = messages::Form::Array;
    static constexpr const char* member = "StopRealPlayReq";
    using Record = RealPlayReq_1003; using Prefix = void; using Layout = void;
};
// 0x1004 response StopRealPlayRes: stop a live stream
template <> struct Message<0x1004, MessageResponse> {
    static constexpr int32_t cmd = 0x1004, type = MessageResponse;
    static constexpr messages::Form write = messages::Form::Array, read = messages::Form::Array;
    static constexpr const char* member = "StopRealPlayRes";
    using Record = RealPlayRes_1003; using Prefix = void; using Layout = void;
};
// 0x1005 request CtrlRealPlayReq: control a running live stream
template <> struct Message<0x1005, MessageRequest> {
    static constexpr int32_t cmd = 0x1005, type = MessageRequest;
    static constexpr messages::Form write = messages::Form::Array, read = messages::Form::Array;
    static constexpr const char* member = "CtrlRealPlayReq";
    using Record = CtrlRealPlayReq_1005; using Prefix = void; using Layout = void;
};
// 0x1005 response CtrlRealPlayRes: control a running live stream
template <> struct Message<0x1005, MessageResponse> {
    static constexpr int32_t cmd = 0x1005, type = MessageResponse;
    static constexpr messages::Form write = messages::Form::Array, read = messages::Form::Array;
    static constexpr const char* member = "CtrlRealPlayRes";
    using Record = CtrlRealPlayRes_1005; using Prefix = void; using Layout = void;
};
// 0x1008 request ReplayReq: start playback of recordings over a span of time
template <> struct Message<0x1008, MessageRequest> {
    static constexpr int32_t cmd = 0x1008, type = MessageRequest;
    static constexpr messages::Form write = messages::Form::Array, read = messages::Form::Array;
    static constexpr const char* member = "ReplayReq";
    using Record = ReplayReq_1008; using Prefix = void; using Layout = void;
};
// 0x1008 response ReplayRes: start playback of recordings over a span of time
template <> struct Message<0x1008, MessageResponse> {
    static constexpr int32_t cmd = 0x1008, type = MessageResponse;
    static constexpr messages::Form write = messages::Form::Array, read = messages::Form::Array;
    static constexpr const char* member = "ReplayRes";
    using Record = ReplayRes_1008; using Prefix = RePlayIdPrefix_1008; using Layout = void;
};
// 0x1009 request StopRealPlayReq: stop a playback
template <> struct Message<0x1009, MessageRequest> {
    static constexpr int32_t cmd = 0x1009, type = MessageRequest;
    static constexpr messages::Form write = messages::Form::Array, read = messages::Form::Array;
    static constexpr const char* member = "StopRealPlayReq";
    using Record = StopRealPlayReq_1009; using Prefix = void; using Layout = void;
};
// 0x1009 response StopReplayRes: stop a playback
template <> struct Message<0x1009, MessageResponse> {
    static constexpr int32_t cmd = 0x1009, type = MessageResponse;
    static constexpr messages::Form write = messages::Form::Array, read = messages::Form::Array;
    static constexpr const char* member = "StopReplayRes";
    using Record = StopReplayRes_1009; using Prefix = void; using Layout = void;
};
// 0x100A request CtrlReplayReq: control a running playback
template <> struct Message<0x100A, MessageRequest> {
    static constexpr int32_t cmd = 0x100A, type = MessageRequest;
    static constexpr messages::Form write = messages::Form::Array, read = messages::Form::Array;
    static constexpr const char* member = "CtrlReplayReq";
    using Record = CtrlReplayReq_100A; using Prefix = RePlayIdPrefix_1008; using Layout = void;
};
// 0x100A response CtrlReplayRes: control a running playback
template <> struct Message<0x100A, MessageResponse> {
    static constexpr int32_t cmd = 0x100A, type = MessageResponse;
    static constexpr messages::Form write = messages::Form::Array, read = messages::Form::Array;
    static constexpr const char* member = "CtrlReplayRes";
    using Record = CtrlReplayRes_100A; using Prefix = RePlayIdPrefix_1008; using Layout = void;
};
// 0x100B request AlarmReq: an alarm request and its answer
template <> struct Message<0x100B, MessageRequest> {
    static constexpr int32_t cmd = 0x100B, type = MessageRequest;
    static constexpr messages::Form write = messages::Form::Array, read = messages::Form::Array;
    static constexpr const char* member = "AlarmReq";
    using Record = AlarmReq_100B; using Prefix = void; using Layout = void;
};
// 0x100B response AlarmRes: an alarm request and its answer
template <> struct Message<0x100B, MessageResponse> {
    static constexpr int32_t cmd = 0x100B, type = MessageResponse;
    static constexpr messages::Form write = messages::Form::Array, read = messages::Form::Array;
    static constexpr const char* member = "AlarmRes";
    using Record = AlarmRes_100B; using Prefix = void; using Layout = void;
};
// 0x100C request AlarmReq: an alarm request and its answer, as 0x100B
template <> struct Message<0x100C, MessageRequest> {
    static constexpr int32_t cmd = 0x100C, type = MessageRequest;
    static constexpr messages::Form write = messages::Form::Array, read = messages::Form::Array;
    static constexpr const char* member = "AlarmReq";
    using Record = AlarmReq_100B; using Prefix = void; using Layout = void;
};
// 0x100C response AlarmRes: an alarm request and its answer, as 0x100B
template <> struct Message<0x100C, MessageResponse> {
    static constexpr int32_t cmd = 0x100C, type = MessageResponse;
    static constexpr messages::Form write = messages::Form::Array, read = messages::Form::Array;
    static constexpr const char* member = "AlarmRes";
    using Record = AlarmRes_100B; using Prefix = void; using Layout = void;
};
// 0x100D notification AlarmNotify: an alarm the device sends on its own
template <> struct Message<0x100D, MessageNotification> {
    static constexpr int32_t cmd = 0x100D, type = MessageNotification;
    static constexpr messages::Form write = messages::Form::Array, read = messages::Form::Array;
    static constexpr const char* member = "AlarmNotify";
    using Record = AlarmNotify_100D; using Prefix = void; using Layout = void;
};
// 0x100E request CtrlPTZReq: steer the pan, tilt and zoom of a channel's camera
template <> struct Message<0x100E, MessageRequest> {
    static constexpr int32_t cmd = 0x100E, type = MessageRequest;
    static constexpr messages::Form write = messages::Form::Array, read = messages::Form::Array;
    static constexpr const char* member = "CtrlPTZReq";
    using Record = CtrlPTZReq_100E; using Prefix = void; using Layout = void;
};
// 0x100E response CtrlPTZReq: steer the pan, tilt and zoom of a channel's camera
template <> struct Message<0x100E, MessageResponse> {
    static constexpr int32_t cmd = 0x100E, type = MessageResponse;
    static constexpr messages::Form write = messages::Form::Array, read = messages::Form::Array;
    static constexpr const char* member = "CtrlPTZReq";
    using Record = CtrlPTZResult_100E; using Prefix = void; using Layout = void;
};
// 0x100F request FindFileReq: search the recordings of a channel by type and time span
template <> struct Message<0x100F, MessageRequest> {
    static constexpr int32_t cmd = 0x100F, type = MessageRequest;
    static constexpr messages::Form write = messages::Form::Array, read = messages::Form::Array;
    static constexpr const char* member = "FindFileReq";
    using Record = FindFileReq_100F; using Prefix = void; using Layout = void;
};
// 0x100F response FindFileRes: search the recordings of a channel by type and time span
template <> struct Message<0x100F, MessageResponse> {
    static constexpr int32_t cmd = 0x100F, type = MessageResponse;
    static constexpr messages::Form write = messages::Form::Array, read = messages::Form::Array;
    static constexpr const char* member = "FindFileRes";
    using Record = FindFileRes_100F; using Prefix = void; using Layout = void;
};
// 0x1010 request TalkReq: two-way audio (talk) with a channel
template <> struct Message<0x1010, MessageRequest> {
    static constexpr int32_t cmd = 0x1010, type = MessageRequest;
    static constexpr messages::Form write = messages::Form::Array, read = messages::Form::Array;
    static constexpr const char* member = "TalkReq";
    using Record = TalkReq_1010; using Prefix = void; using Layout = void;
};
// 0x1010 response TalkRes: two-way audio (talk) with a channel
template <> struct Message<0x1010, MessageResponse> {
    static constexpr int32_t cmd = 0x1010, type = MessageResponse;
    static constexpr messages::Form write = messages::Form::Array, read = messages::Form::Array;
    static constexpr const char* member = "TalkRes";
    using Record = TalkRes_1010; using Prefix = void; using Layout = void;
};
// 0x1011 request TalkReq: two-way audio (talk) with a channel, as 0x1010
template <> struct Message<0x1011, MessageRequest> {
    static constexpr int32_t cmd = 0x1011, type = MessageRequest;
    static constexpr messages::Form write = messages::Form::Array, read = messages::Form::Array;
    static constexpr const char* member = "TalkReq";
    using Record = TalkReq_1010; using Prefix = void; using Layout = void;
};
// 0x1011 response TalkRes: two-way audio (talk) with a channel, as 0x1010
template <> struct Message<0x1011, MessageResponse> {
    static constexpr int32_t cmd = 0x1011, type = MessageResponse;
    static constexpr messages::Form write = messages::Form::Array, read = messages::Form::Array;
    static constexpr const char* member = "TalkRes";
    using Record = TalkRes_1010; using Prefix = void; using Layout = void;
};
// 0x1014 request CurisePTZReq: a cruise-route command (presets with speed and dwell time)
template <> struct Message<0x1014, MessageRequest> {
    static constexpr int32_t cmd = 0x1014, type = MessageRequest;
    static constexpr messages::Form write = messages::Form::Packed, read = messages::Form::Packed;
    static constexpr const char* member = "CurisePTZReq";
    using Record = void; using Prefix = void; using Layout = packed::CurisePTZReq_1014;
};
// 0x1014 response CurisePTZRes: a cruise-route command (presets with speed and dwell time)
template <> struct Message<0x1014, MessageResponse> {
    static constexpr int32_t cmd = 0x1014, type = MessageResponse;
    static constexpr messages::Form write = messages::Form::Object, read = messages::Form::Object;
    static constexpr const char* member = "CurisePTZRes";
    using Record = CurisePTZRes_1014; using Prefix = void; using Layout = void;
};
// 0x1015 request QueryCuriseReq: ask for the points of a cruise route
template <> struct Message<0x1015, MessageRequest> {
    static constexpr int32_t cmd = 0x1015, type = MessageRequest;
    static constexpr messages::Form write = messages::Form::Packed, read = messages::Form::Packed;
    static constexpr const char* member = "QueryCuriseReq";
    using Record = void; using Prefix = void; using Layout = packed::QueryCuriseReq_1015;
};
// 0x1015 response QueryCuriseRes: ask for the points of a cruise route
template <> struct Message<0x1015, MessageResponse> {
    static constexpr int32_t cmd = 0x1015, type = MessageResponse;
    static constexpr messages::Form write = messages::Form::Object, read = messages::Form::Object;
    static constexpr const char* member = "QueryCuriseRes";
    using Record = QueryCuriseRes_1015; using Prefix = void; using Layout = void;
};
// 0x1016 request TrackPTZReq: a PTZ track command
template <> struct Message<0x1016, MessageRequest> {
    static constexpr int32_t cmd = 0x1016, type = MessageRequest;
    static constexpr messages::Form write = messages::Form::Packed, read = messages::Form::Packed;
    static constexpr const char* member = "TrackPTZReq";
    using Record = void; using Prefix = void; using Layout = packed::TrackPTZReq_1016;
};
// 0x1016 response TrackPTZRes: a PTZ track command
template <> struct Message<0x1016, MessageResponse> {
    static constexpr int32_t cmd = 0x1016, type = MessageResponse;
    static constexpr messages::Form write = messages::Form::Object, read = messages::Form::Object;
    static constexpr const char* member = "TrackPTZRes";
    using Record = TrackPTZRes_1016; using Prefix = void; using Layout = void;
};
// 0x1017 request TranPTZReq: raw PTZ data, opaque bytes
template <> struct Message<0x1017, MessageRequest> {
    static constexpr int32_t cmd = 0x1017, type = MessageRequest;
    static constexpr messages::Form write = messages::Form::Packed, read = messages::Form::Packed;
    static constexpr const char* member = "TranPTZReq";
    using Record = void; using Prefix = void; using Layout = packed::TranPTZReq_1017;
};
// 0x1017 response TrackPTZRes: raw PTZ data, opaque bytes
template <> struct Message<0x1017, MessageResponse> {
    static constexpr int32_t cmd = 0x1017, type = MessageResponse;
    static constexpr messages::Form write = messages::Form::Object, read = messages::Form::Object;
    static constexpr const char* member = "TrackPTZRes";
    using Record = TranPTZRes_1017; using Prefix = void; using Layout = void;
};
// 0x8000 request: ask the device to describe itself
template <> struct Message<0x8000, MessageRequest> {
    static constexpr int32_t cmd = 0x8000, type = MessageRequest;
    static constexpr messages::Form write = messages::Form::EmptyParameter, read = messages::Form::Reserved;
    static constexpr const char* member = "";
    using Record = void; using Prefix = void; using Layout = void;
};
// 0x8000 response: ask the device to describe itself
template <> struct Message<0x8000, MessageResponse> {
    static constexpr int32_t cmd = 0x8000, type = MessageResponse;
    static constexpr messages::Form write = messages::Form::Single, read = messages::Form::Single;
    static constexpr const char* member = "";
    using Record = DeviceInfoRes_8000; using Prefix = void; using Layout = void;
};
// 0x8001 request: a request without parameters, answered by a result code
template <> struct Message<0x8001, MessageRequest> {
    static constexpr int32_t cmd = 0x8001, type = MessageRequest;
    static constexpr messages::Form write = messages::Form::EmptyParameter, read = messages::Form::Reserved;
    static constexpr const char* member = "";
    using Record = void; using Prefix = void; using Layout = void;
};
// 0x8001 response: a request without parameters, answered by a result code
template <> struct Message<0x8001, MessageResponse> {
    static constexpr int32_t cmd = 0x8001, type = MessageResponse;
    static constexpr messages::Form write = messages::Form::Single, read = messages::Form::Single;
    static constexpr const char* member = "";
    using Record = ResultOnly_8001; using Prefix = void; using Layout = void;
};
// 0x8001 notification: a request without parameters, answered by a result code
template <> struct Message<0x8001, MessageNotification> {
    static constexpr int32_t cmd = 0x8001, type = MessageNotification;
    static constexpr messages::Form write = messages::Form::EmptyParameter, read = messages::Form::Reserved;
    static constexpr const char* member = "";
    using Record = void; using Prefix = void; using Layout = void;
};
// 0x8002 request: compare the time of the two ends
template <> struct Message<0x8002, MessageRequest> {
    static constexpr int32_t cmd = 0x8002, type = MessageRequest;
    static constexpr messages::Form write = messages::Form::Single, read = messages::Form::Single;
    static constexpr const char* member = "";
    using Record = TimeCheckReq_8002; using Prefix = void; using Layout = void;
};
// 0x8002 response: compare the time of the two ends
template <> struct Message<0x8002, MessageResponse> {
    static constexpr int32_t cmd = 0x8002, type = MessageResponse;
    static constexpr messages::Form write = messages::Form::Single, read = messages::Form::Single;
    static constexpr const char* member = "";
    using Record = TimeCheckRes_8002; using Prefix = void; using Layout = void;
};
// 0x8003 request RealPlayReq: start a live stream of a channel
template <> struct Message<0x8003, MessageRequest> {
    static constexpr int32_t cmd = 0x8003, type = MessageRequest;
    static constexpr messages::Form write = messages::Form::Array, read = messages::Form::Array;
    static constexpr const char* member = "RealPlayReq";
    using Record = RealPlayReq_8003; using Prefix = void; using Layout = void;
};
// 0x8003 response RealPlayRes: start a live stream of a channel
template <> struct Message<0x8003, MessageResponse> {
    static constexpr int32_t cmd = 0x8003, type = MessageResponse;
    static constexpr messages::Form write = messages::Form::Array, read = messages::Form::Array;
    static constexpr const char* member = "RealPlayRes";
    using Record = RealPlayRes_8003; using Prefix = UuidPrefix_8003; using Layout = void;
};
// 0x8004 request StopRealPlayReq: stop live view by its Uuid
template <> struct Message<0x8004, MessageRequest> {
    static constexpr int32_t cmd = 0x8004, type = MessageRequest;
    static constexpr messages::Form write = messages::Form::Array, read = messages::Form::Array;
    static constexpr const char* member = "StopRealPlayReq";
    using Record = StopRealPlayReq_8004; using Prefix = void; using Layout = void;
};
// 0x8004 response StopRealPlayRes: stop live view by its Uuid
template <> struct Message<0x8004, MessageResponse> {
    static constexpr int32_t cmd = 0x8004, type = MessageResponse;
    static constexpr messages::Form write = messages::Form::Array, read = messages::Form::Array;
    static constexpr const char* member = "StopRealPlayRes";
    using Record = StopRealPlayRes_8004; using Prefix = void; using Layout = void;
};
// 0x8004 notification StopRealPlayReq: stop live view by its Uuid
template <> struct Message<0x8004, MessageNotification> {
    static constexpr int32_t cmd = 0x8004, type = MessageNotification;
    static constexpr messages::Form write = messages::Form::Array, read = messages::Form::Array;
    static constexpr const char* member = "StopRealPlayReq";
    using Record = StopRealPlayReq_8004; using Prefix = void; using Layout = void;
};
// 0x8005 request CtrlRealPlayReq: control a running live stream
template <> struct Message<0x8005, MessageRequest> {
    static constexpr int32_t cmd = 0x8005, type = MessageRequest;
    static constexpr messages::Form write = messages::Form::Array, read = messages::Form::Array;
    static constexpr const char* member = "CtrlRealPlayReq";
    using Record = CtrlRealPlayReq_8005; using Prefix = UuidPrefix_8003; using Layout = void;
};
// 0x8005 response CtrlRealPlayRes: control a running live stream
template <> struct Message<0x8005, MessageResponse> {
    static constexpr int32_t cmd = 0x8005, type = MessageResponse;
    static constexpr messages::Form write = messages::Form::Array, read = messages::Form::Array;
    static constexpr const char* member = "CtrlRealPlayRes";
    using Record = CtrlRealPlayRes_8005; using Prefix = UuidPrefix_8003; using Layout = void;
};
// 0x8005 notification CtrlRealPlayReq: control a running live stream
template <> struct Message<0x8005, MessageNotification> {
    static constexpr int32_t cmd = 0x8005, type = MessageNotification;
    static constexpr messages::Form write = messages::Form::Array, read = messages::Form::Array;
    static constexpr const char* member = "CtrlRealPlayReq";
    using Record = CtrlRealPlayReq_8005; using Prefix = UuidPrefix_8003; using Layout = void;
};
// 0x8008 request ReplayReq: start playback of recordings over a span of time
template <> struct Message<0x8008, MessageRequest> {
    static constexpr int32_t cmd = 0x8008, type = MessageRequest;
    static constexpr messages::Form write = messages::Form::Array, read = messages::Form::Array;
    static constexpr const char* member = "ReplayReq";
    using Record = ReplayReq_1008; using Prefix = UuidPrefix_8003; using Layout = void;
};
// 0x8008 response ReplayRes: start playback of recordings over a span of time
template <> struct Message<0x8008, MessageResponse> {
    static constexpr int32_t cmd = 0x8008, type = MessageResponse;
    static constexpr messages::Form write = messages::Form::Array, read = messages::Form::Array;
    static constexpr const char* member = "ReplayRes";
    using Record = ReplayRes_1008; using Prefix = UuidPrefix_8003; using Layout = void;
};
// 0x8009 request StopRealPlayReq: stop a playback
template <> struct Message<0x8009, MessageRequest> {
    static constexpr int32_t cmd = 0x8009, type = MessageRequest;
    static constexpr messages::Form write = messages::Form::Array, read = messages::Form::Array;
    static constexpr const char* member = "StopRealPlayReq";
    using Record = StopRealPlayReq_8004; using Prefix = void; using Layout = void;
};
// 0x8009 response StopReplayRes: stop a playback
template <> struct Message<0x8009, MessageResponse> {
    static constexpr int32_t cmd = 0x8009, type = MessageResponse;
    static constexpr messages::Form write = messages::Form::Array, read = messages::Form::Array;
    static constexpr const char* member = "StopReplayRes";
    using Record = StopRealPlayRes_8004; using Prefix = void; using Layout = void;
};
// 0x8009 notification StopRealPlayReq: stop a playback
template <> struct Message<0x8009, MessageNotification> {
    static constexpr int32_t cmd = 0x8009, type = MessageNotification;
    static constexpr messages::Form write = messages::Form::Array, read = messages::Form::Array;
    static constexpr const char* member = "StopRealPlayReq";
    using Record = StopRealPlayReq_8004; using Prefix = void; using Layout = void;
};
// 0x800A request CtrlReplayReq: control a running playback
template <> struct Message<0x800A, MessageRequest> {
    static constexpr int32_t cmd = 0x800A, type = MessageRequest;
    static constexpr messages::Form write = messages::Form::Array, read = messages::Form::Array;
    static constexpr const char* member = "CtrlReplayReq";
    using Record = CtrlReplayReq_100A; using Prefix = UuidPrefix_8003; using Layout = void;
};
// 0x800A response CtrlReplayRes: control a running playback
template <> struct Message<0x800A, MessageResponse> {
    static constexpr int32_t cmd = 0x800A, type = MessageResponse;
    static constexpr messages::Form write = messages::Form::Array, read = messages::Form::Array;
    static constexpr const char* member = "CtrlReplayRes";
    using Record = CtrlReplayRes_100A; using Prefix = UuidPrefix_8003; using Layout = void;
};
// 0x800A notification CtrlReplayReq: control a running playback
template <> struct Message<0x800A, MessageNotification> {
    static constexpr int32_t cmd = 0x800A, type = MessageNotification;
    static constexpr messages::Form write = messages::Form::Array, read = messages::Form::Array;
    static constexpr const char* member = "CtrlReplayReq";
    using Record = CtrlReplayReq_100A; using Prefix = UuidPrefix_8003; using Layout = void;
};
// 0x800B request AlarmReq: an alarm request and its answer, as 0x100B
template <> struct Message<0x800B, MessageRequest> {
    static constexpr int32_t cmd = 0x800B, type = MessageRequest;
    static constexpr messages::Form write = messages::Form::Array, read = messages::Form::Array;
    static constexpr const char* member = "AlarmReq";
    using Record = AlarmReq_100B; using Prefix = void; using Layout = void;
};
// 0x800B response AlarmRes: an alarm request and its answer, as 0x100B
template <> struct Message<0x800B, MessageResponse> {
    static constexpr int32_t cmd = 0x800B, type = MessageResponse;
    static constexpr messages::Form write = messages::Form::Array, read = messages::Form::Array;
    static constexpr const char* member = "AlarmRes";
    using Record = AlarmRes_100B; using Prefix = void; using Layout = void;
};
// 0x800C request AlarmReq: an alarm request and its answer, as 0x100B
template <> struct Message<0x800C, MessageRequest> {
    static constexpr int32_t cmd = 0x800C, type = MessageRequest;
    static constexpr messages::Form write = messages::Form::Array, read = messages::Form::Array;
    static constexpr const char* member = "AlarmReq";
    using Record = AlarmReq_100B; using Prefix = void; using Layout = void;
};
// 0x800C response AlarmRes: an alarm request and its answer, as 0x100B
template <> struct Message<0x800C, MessageResponse> {
    static constexpr int32_t cmd = 0x800C, type = MessageResponse;
    static constexpr messages::Form write = messages::Form::Array, read = messages::Form::Array;
    static constexpr const char* member = "AlarmRes";
    using Record = AlarmRes_100B; using Prefix = void; using Layout = void;
};
// 0x800D notification AlarmNotify: an alarm the device sends on its own, as 0x100D
template <> struct Message<0x800D, MessageNotification> {
    static constexpr int32_t cmd = 0x800D, type = MessageNotification;
    static constexpr messages::Form write = messages::Form::Array, read = messages::Form::Array;
    static constexpr const char* member = "AlarmNotify";
    using Record = AlarmNotify_100D; using Prefix = void; using Layout = void;
};
// 0x800E request CtrlPTZReq: steer the pan, tilt and zoom of a channel's camera, as 0x100E
template <> struct Message<0x800E, MessageRequest> {
    static constexpr int32_t cmd = 0x800E, type = MessageRequest;
    static constexpr messages::Form write = messages::Form::Array, read = messages::Form::Array;
    static constexpr const char* member = "CtrlPTZReq";
    using Record = CtrlPTZReq_100E; using Prefix = void; using Layout = void;
};
// 0x800E response CtrlPTZReq: steer the pan, tilt and zoom of a channel's camera, as 0x100E
template <> struct Message<0x800E, MessageResponse> {
    static constexpr int32_t cmd = 0x800E, type = MessageResponse;
    static constexpr messages::Form write = messages::Form::Array, read = messages::Form::Array;
    static constexpr const char* member = "CtrlPTZReq";
    using Record = CtrlPTZResult_100E; using Prefix = void; using Layout = void;
};
// 0x800F request FindFileReq: search the recordings of a channel, as 0x100F
template <> struct Message<0x800F, MessageRequest> {
    static constexpr int32_t cmd = 0x800F, type = MessageRequest;
    static constexpr messages::Form write = messages::Form::Array, read = messages::Form::Array;
    static constexpr const char* member = "FindFileReq";
    using Record = FindFileReq_100F; using Prefix = void; using Layout = void;
};
// 0x800F response FindFileRes: search the recordings of a channel, as 0x100F
template <> struct Message<0x800F, MessageResponse> {
    static constexpr int32_t cmd = 0x800F, type = MessageResponse;
    static constexpr messages::Form write = messages::Form::Array, read = messages::Form::Array;
    static constexpr const char* member = "FindFileRes";
    using Record = FindFileRes_100F; using Prefix = void; using Layout = void;
};
// 0x8010 request TalkReq: two-way audio (talk) with a channel, as 0x1010
template <> struct Message<0x8010, MessageRequest> {
    static constexpr int32_t cmd = 0x8010, type = MessageRequest;
    static constexpr messages::Form write = messages::Form::Array, read = messages::Form::Array;
    static constexpr const char* member = "TalkReq";
    using Record = TalkReq_1010; using Prefix = void; using Layout = void;
};
// 0x8010 response TalkRes: two-way audio (talk) with a channel, as 0x1010
template <> struct Message<0x8010, MessageResponse> {
    static constexpr int32_t cmd = 0x8010, type = MessageResponse;
    static constexpr messages::Form write = messages::Form::Array, read = messages::Form::Array;
    static constexpr const char* member = "TalkRes";
    using Record = TalkRes_1010; using Prefix = void; using Layout = void;
};
// 0x8011 request TalkReq: two-way audio (talk) with a channel, as 0x1010
template <> struct Message<0x8011, MessageRequest> {
    static constexpr int32_t cmd = 0x8011, type = MessageRequest;
    static constexpr messages::Form write = messages::Form::Array, read = messages::Form::Array;
    static constexpr const char* member = "TalkReq";
    using Record = TalkReq_1010; using Prefix = void; using Layout = void;
};
// 0x8011 response TalkRes: two-way audio (talk) with a channel, as 0x1010
template <> struct Message<0x8011, MessageResponse> {
    static constexpr int32_t cmd = 0x8011, type = MessageResponse;
    static constexpr messages::Form write = messages::Form::Array, read = messages::Form::Array;
    static constexpr const char* member = "TalkRes";
    using Record = TalkRes_1010; using Prefix = void; using Layout = void;
};
// 0x8011 notification TalkReq: two-way audio (talk) with a channel, as 0x1010
template <> struct Message<0x8011, MessageNotification> {
    static constexpr int32_t cmd = 0x8011, type = MessageNotification;
    static constexpr messages::Form write = messages::Form::Array, read = messages::Form::Array;
    static constexpr const char* member = "TalkReq";
    using Record = TalkReq_1010; using Prefix = void; using Layout = void;
};
// 0x8014 request: a request without parameters, answered by a Uuid
template <> struct Message<0x8014, MessageRequest> {
    static constexpr int32_t cmd = 0x8014, type = MessageRequest;
    static constexpr messages::Form write = messages::Form::EmptyParameter, read = messages::Form::Reserved;
    static constexpr const char* member = "";
    using Record = void; using Prefix = void; using Layout = void;
};
// 0x8014 response: a request without parameters, answered by a Uuid
template <> struct Message<0x8014, MessageResponse> {
    static constexpr int32_t cmd = 0x8014, type = MessageResponse;
    static constexpr messages::Form write = messages::Form::Single, read = messages::Form::Single;
    static constexpr const char* member = "";
    using Record = UuidRes_8014; using Prefix = void; using Layout = void;
};
// 0x8015 request StopRealPlayReq: stop the live streams named by channel and stream type
template <> struct Message<0x8015, MessageRequest> {
    static constexpr int32_t cmd = 0x8015, type = MessageRequest;
    static constexpr messages::Form write = messages::Form::Array, read = messages::Form::Array;
    static constexpr const char* member = "StopRealPlayReq";
    using Record = StopRealPlayReq_8015; using Prefix = UuidPrefix_8003; using Layout = void;
};
// 0x8015 response StopRealPlayRes: stop the live streams named by channel and stream type
template <> struct Message<0x8015, MessageResponse> {
    static constexpr int32_t cmd = 0x8015, type = MessageResponse;
    static constexpr messages::Form write = messages::Form::Array, read = messages::Form::Array;
    static constexpr const char* member = "StopRealPlayRes";
    using Record = StopRealPlayRes_8015; using Prefix = UuidPrefix_8003; using Layout = void;
};
// 0x8015 notification StopRealPlayReq: stop the live streams named by channel and stream type
template <> struct Message<0x8015, MessageNotification> {
    static constexpr int32_t cmd = 0x8015, type = MessageNotification;
    static constexpr messages::Form write = messages::Form::Array, read = messages::Form::Array;
    static constexpr const char* member = "StopRealPlayReq";
    using Record = StopRealPlayReq_8015; using Prefix = UuidPrefix_8003; using Layout = void;
};
// 0x8016 request TranControlReq: the transparent control channel: opaque control data
template <> struct Message<0x8016, MessageRequest> {
    static constexpr int32_t cmd = 0x8016, type = MessageRequest;
    static constexpr messages::Form write = messages::Form::Packed, read = messages::Form::Packed;
    static constexpr const char* member = "TranControlReq";
    using Record = void; using Prefix = void; using Layout = packed::TranControlReq_8016;
};
// 0x8016 response TranControlRes: the transparent control channel: opaque control data
template <> struct Message<0x8016, MessageResponse> {
    static constexpr int32_t cmd = 0x8016, type = MessageResponse;
    static constexpr messages::Form write = messages::Form::Packed, read = messages::Form::Packed;
    static constexpr const char* member = "TranControlRes";
    using Record = void; using Prefix = void; using Layout = packed::TranControlRes_8016;
};
// 0x8016 notification TranControlReq: the transparent control channel: opaque control data
template <> struct Message<0x8016, MessageNotification> {
    static constexpr int32_t cmd = 0x8016, type = MessageNotification;
    static constexpr messages::Form write = messages::Form::Packed, read = messages::Form::Packed;
    static constexpr const char* member = "TranControlReq";
    using Record = void; using Prefix = void; using Layout = packed::TranControlReq_8016;
};
// 0xA000 request: ask the device to describe itself
template <> struct Message<0xA000, MessageRequest> {
    static constexpr int32_t cmd = 0xA000, type = MessageRequest;
    static constexpr messages::Form write = messages::Form::EmptyParameter, read = messages::Form::Reserved;
    static constexpr const char* member = "";
    using Record = void; using Prefix = void; using Layout = void;
};
// 0xA000 response: ask the device to describe itself
template <> struct Message<0xA000, MessageResponse> {
    static constexpr int32_t cmd = 0xA000, type = MessageResponse;
    static constexpr messages::Form write = messages::Form::Single, read = messages::Form::Single;
    static constexpr const char* member = "";
    using Record = DeviceInfoRes_A000; using Prefix = void; using Layout = void;
};
// 0xA001 request: a request without parameters, answered by a result code
template <> struct Message<0xA001, MessageRequest> {
    static constexpr int32_t cmd = 0xA001, type = MessageRequest;
    static constexpr messages::Form write = messages::Form::EmptyParameter, read = messages::Form::Reserved;
    static constexpr const char* member = "";
    using Record = void; using Prefix = void; using Layout = void;
};
// 0xA001 response: a request without parameters, answered by a result code
template <> struct Message<0xA001, MessageResponse> {
    static constexpr int32_t cmd = 0xA001, type = MessageResponse;
    static constexpr messages::Form write = messages::Form::Single, read = messages::Form::Single;
    static constexpr const char* member = "";
    using Record = ResultOnly_8001; using Prefix = void; using Layout = void;
};
// 0xA001 notification: a request without parameters, answered by a result code
template <> struct Message<0xA001, MessageNotification> {
    static constexpr int32_t cmd = 0xA001, type = MessageNotification;
    static constexpr messages::Form write = messages::Form::EmptyParameter, read = messages::Form::Reserved;
    static constexpr const char* member = "";
    using Record = void; using Prefix = void; using Layout = void;
};
// 0xA002 request RealPlayReq: start a live stream of a channel
template <> struct Message<0xA002, MessageRequest> {
    static constexpr int32_t cmd = 0xA002, type = MessageRequest;
    static constexpr messages::Form write = messages::Form::Array, read = messages::Form::Array;
    static constexpr const char* member = "RealPlayReq";
    using Record = RealPlayReq_A002; using Prefix = void; using Layout = void;
};
// 0xA002 response RealPlayRes: start a live stream of a channel
template <> struct Message<0xA002, MessageResponse> {
    static constexpr int32_t cmd = 0xA002, type = MessageResponse;
    static constexpr messages::Form write = messages::Form::Array, read = messages::Form::Array;
    static constexpr const char* member = "RealPlayRes";
    using Record = RealPlayRes_A002; using Prefix = void; using Layout = void;
};
// 0xA003 request StopRealPlayReq: stop a live stream
template <> struct Message<0xA003, MessageRequest> {
    static constexpr int32_t cmd = 0xA003, type = MessageRequest;
    static constexpr messages::Form write = messages::Form::Array, read = messages::Form::Array;
    static constexpr const char* member = "StopRealPlayReq";
    using Record = StopRealPlayReq_A003; using Prefix = void; using Layout = void;
};
// 0xA003 response StopRealPlayRes: stop a live stream
template <> struct Message<0xA003, MessageResponse> {
    static constexpr int32_t cmd = 0xA003, type = MessageResponse;
    static constexpr messages::Form write = messages::Form::Array, read = messages::Form::Array;
    static constexpr const char* member = "StopRealPlayRes";
    using Record = RealPlayRes_A002; using Prefix = void; using Layout = void;
};
// 0xA004 request CtrlRealPlayReq: control a running live stream
template <> struct Message<0xA004, MessageRequest> {
    static constexpr int32_t cmd = 0xA004, type = MessageRequest;
    static constexpr messages::Form write = messages::Form::Array, read = messages::Form::Array;
    static constexpr const char* member = "CtrlRealPlayReq";
    using Record = CtrlRealPlayReq_1005; using Prefix = void; using Layout = void;
};
// 0xA004 response CtrlRealPlayRes: control a running live stream
template <> struct Message<0xA004, MessageResponse> {
    static constexpr int32_t cmd = 0xA004, type = MessageResponse;
    static constexpr messages::Form write = messages::Form::Array, read = messages::Form::Array;
    static constexpr const char* member = "CtrlRealPlayRes";
    using Record = RealPlayRes_A002; using Prefix = void; using Layout = void;
};
// 0xA007 request ReplayInfos: start playback of the recordings of a list of channels
template <> struct Message<0xA007, MessageRequest> {
    static constexpr int32_t cmd = 0xA007, type = MessageRequest;
    static constexpr messages::Form write = messages::Form::List, read = messages::Form::List;
    static constexpr const char* member = "ReplayInfos";
    using Record = ReplayReq_A007; using Prefix = void; using Layout = void;
};
// 0xA007 response: start playback of the recordings of a list of channels
template <> struct Message<0xA007, MessageResponse> {
    static constexpr int32_t cmd = 0xA007, type = MessageResponse;
    static constexpr messages::Form write = messages::Form::Single, read = messages::Form::Single;
    static constexpr const char* member = "";
    using Record = ReplayRes_A007; using Prefix = void; using Layout = void;
};
// 0xA008 request: stop a playback
template <> struct Message<0xA008, MessageRequest> {
    static constexpr int32_t cmd = 0xA008, type = MessageRequest;
    static constexpr messages::Form write = messages::Form::Single, read = messages::Form::Single;
    static constexpr const char* member = "";
    using Record = StopReplayReq_A008; using Prefix = void; using Layout = void;
};
// 0xA008 response: stop a playback
template <> struct Message<0xA008, MessageResponse> {
    static constexpr int32_t cmd = 0xA008, type = MessageResponse;
    static constexpr messages::Form write = messages::Form::Single, read = messages::Form::Single;
    static constexpr const char* member = "";
    using Record = ResultOnly_8001; using Prefix = void; using Layout = void;
};
// 0xA009 request: control a running playback
template <> struct Message<0xA009, MessageRequest> {
    static constexpr int32_t cmd = 0xA009, type = MessageRequest;
    static constexpr messages::Form write = messages::Form::Single, read = messages::Form::Single;
    static constexpr const char* member = "";
    using Record = CtrlReplayReq_A009; using Prefix = void; using Layout = void;
};
// 0xA009 response: control a running playback
template <> struct Message<0xA009, MessageResponse> {
    static constexpr int32_t cmd = 0xA009, type = MessageResponse;
    static constexpr messages::Form write = messages::Form::Single, read = messages::Form::Single;
    static constexpr const char* member = "";
    using Record = ResultOnly_8001; using Prefix = void; using Layout = void;
};
// 0xA00A request AlarmParam: alarm parameters: alarm types per channel and time span
template <> struct Message<0xA00A, MessageRequest> {
    static constexpr int32_t cmd = 0xA00A, type = MessageRequest;
    static constexpr messages::Form write = messages::Form::List, read = messages::Form::List;
    static constexpr const char* member = "AlarmParam";
    using Record = AlarmParamList_A00A; using Prefix = void; using Layout = void;
};
// 0xA00A response: alarm parameters: alarm types per channel and time span
template <> struct Message<0xA00A, MessageResponse> {
    static constexpr int32_t cmd = 0xA00A, type = MessageResponse;
    static constexpr messages::Form write = messages::Form::Single, read = messages::Form::Single;
    static constexpr const char* member = "";
    using Record = ResultOnly_8001; using Prefix = void; using Layout = void;
};
// 0xA00B request AlarmParam: alarm parameters, as 0xA00A
template <> struct Message<0xA00B, MessageRequest> {
    static constexpr int32_t cmd = 0xA00B, type = MessageRequest;
    static constexpr messages::Form write = messages::Form::List, read = messages::Form::List;
    static constexpr const char* member = "AlarmParam";
    using Record = AlarmParamList_A00A; using Prefix = void; using Layout = void;
};
// 0xA00B response: alarm parameters, as 0xA00A
template <> struct Message<0xA00B, MessageResponse> {
    static constexpr int32_t cmd = 0xA00B, type = MessageResponse;
    static constexpr messages::Form write = messages::Form::Single, read = messages::Form::Single;
    static constexpr const char* member = "";
    using Record = ResultOnly_8001; using Prefix = void; using Layout = void;
};
// 0xA00D request CtrlPTZReq: steer the pan, tilt and zoom of a channel's camera
template <> struct Message<0xA00D, MessageRequest> {
    static constexpr int32_t cmd = 0xA00D, type = MessageRequest;
    static constexpr messages::Form write = messages::Form::Array, read = messages::Form::Array;
    static constexpr const char* member = "CtrlPTZReq";
    using Record = CtrlPTZReq_100E; using Prefix = void; using Layout = void;
};
// 0xA00D response CtrlPTZRes: steer the pan, tilt and zoom of a channel's camera
template <> struct Message<0xA00D, MessageResponse> {
    static constexpr int32_t cmd = 0xA00D, type = MessageResponse;
    static constexpr messages::Form write = messages::Form::Array, read = messages::Form::Array;
    static constexpr const char* member = "CtrlPTZRes";
    using Record = CtrlPTZRes_A00D; using Prefix = void; using Layout = void;
};
// 0xA00D notification CtrlPTZReq: steer the pan, tilt and zoom of a channel's camera
template <> struct Message<0xA00D, MessageNotification> {
    static constexpr int32_t cmd = 0xA00D, type = MessageNotification;
    static constexpr messages::Form write = messages::Form::Array, read = messages::Form::Array;
    static constexpr const char* member = "CtrlPTZReq";
    using Record = CtrlPTZReq_100E; using Prefix = void; using Layout = void;
};
// 0xA00E request FindFileReq: search recordings; the answer comes in numbered packets
template <> struct Message<0xA00E, MessageRequest> {
    static constexpr int32_t cmd = 0xA00E, type = MessageRequest;
    static constexpr messages::Form write = messages::Form::Array, read = messages::Form::Array;
    static constexpr const char* member = "FindFileReq";
    using Record = FindFileReq_A00E; using Prefix = void; using Layout = void;
};
// 0xA00E response FindFileRes: search recordings; the answer comes in numbered packets
template <> struct Message<0xA00E, MessageResponse> {
    static constexpr int32_t cmd = 0xA00E, type = MessageResponse;
    static constexpr messages::Form write = messages::Form::Array, read = messages::Form::Array;
    static constexpr const char* member = "FindFileRes";
    using Record = FindFileRes_A00E; using Prefix = FindFileHead_A00E; using Layout = void;
};
// 0xA00F request TalkReq: two-way audio (talk) with a channel
template <> struct Message<0xA00F, MessageRequest> {
    static constexpr int32_t cmd = 0xA00F, type = MessageRequest;
    static constexpr messages::Form write = messages::Form::Array, read = messages::Form::Array;
    static constexpr const char* member = "TalkReq";
    using Record = TalkReq_1010; using Prefix = void; using Layout = void;
};
// 0xA00F response TalkRes: two-way audio (talk) with a channel
template <> struct Message<0xA00F, MessageResponse> {
    static constexpr int32_t cmd = 0xA00F, type = MessageResponse;
    static constexpr messages::Form write = messages::Form::Array, read = messages::Form::Array;
    static constexpr const char* member = "TalkRes";
    using Record = TalkRes_A00F; using Prefix = void; using Layout = void;
};
// 0xA010 request TalkReq: two-way audio (talk) with a channel, as 0xA00F
template <> struct Message<0xA010, MessageRequest> {
    static constexpr int32_t cmd = 0xA010, type = MessageRequest;
    static constexpr messages::Form write = messages::Form::Array, read = messages::Form::Array;
    static constexpr const char* member = "TalkReq";
    using Record = TalkReq_1010; using Prefix = void; using Layout = void;
};
// 0xA010 response TalkRes: two-way audio (talk) with a channel, as 0xA00F
template <> struct Message<0xA010, MessageResponse> {
    static constexpr int32_t cmd = 0xA010, type = MessageResponse;
    static constexpr messages::Form write = messages::Form::Array, read = messages::Form::Array;
    static constexpr const char* member = "TalkRes";
    using Record = TalkRes_A00F; using Prefix = void; using Layout = void;
};
// 0xA013 request TranControlReq: the transparent control channel: opaque control data
template <> struct Message<0xA013, MessageRequest> {
    static constexpr int32_t cmd = 0xA013, type = MessageRequest;
    static constexpr messages::Form write = messages::Form::Packed, read = messages::Form::Packed;
    static constexpr const char* member = "TranControlReq";
    using Record = void; using Prefix = void; using Layout = packed::TranControlReq_A013;
};
// 0xA013 response TranControlRes: the transparent control channel: opaque control data
template <> struct Message<0xA013, MessageResponse> {
    static constexpr int32_t cmd = 0xA013, type = MessageResponse;
    static constexpr messages::Form write = messages::Form::Packed, read = messages::Form::Packed;
    static constexpr const char* member = "TranControlRes";
    using Record = void; using Prefix = void; using Layout = packed::TranControlRes_A013;
};
// 0xA014 request: a request without parameters
template <> struct Message<0xA014, MessageRequest> {
    static constexpr int32_t cmd = 0xA014, type = MessageRequest;
    static constexpr messages::Form write = messages::Form::EmptyParameter, read = messages::Form::Refused;
    static constexpr const char* member = "";
    using Record = void; using Prefix = void; using Layout = void;
};
// 0xA014 response: a request without parameters
template <> struct Message<0xA014, MessageResponse> {
    static constexpr int32_t cmd = 0xA014, type = MessageResponse;
    static constexpr messages::Form write = messages::Form::Single, read = messages::Form::Refused;
    static constexpr const char* member = "";
    using Record = ResultOnly_8001; using Prefix = void; using Layout = void;
};
// 0xA014 notification: a request without parameters
template <> struct Message<0xA014, MessageNotification> {
    static constexpr int32_t cmd = 0xA014, type = MessageNotification;
    static constexpr messages::Form write = messages::Form::EmptyParameter, read = messages::Form::Refused;
    static constexpr const char* member = "";
    using Record = void; using Prefix = void; using Layout = void;
};
// 0xA015 request: a request without parameters
template <> struct Message<0xA015, MessageRequest> {
    static constexpr int32_t cmd = 0xA015, type = MessageRequest;
    static constexpr messages::Form write = messages::Form::EmptyParameter, read = messages::Form::Refused;
    static constexpr const char* member = "";
    using Record = void; using Prefix = void; using Layout = void;
};
// 0xA015 response: a request without parameters
template <> struct Message<0xA015, MessageResponse> {
    static constexpr int32_t cmd = 0xA015, type = MessageResponse;
    static constexpr messages::Form write = messages::Form::Single, read = messages::Form::Refused;
    static constexpr const char* member = "";
    using Record = ResultOnly_8001; using Prefix = void; using Layout = void;
};
// 0xA015 notification: a request without parameters
template <> struct Message<0xA015, MessageNotification> {
    static constexpr int32_t cmd = 0xA015, type = MessageNotification;
    static constexpr messages::Form write = messages::Form::EmptyParameter, read = messages::Form::Refused;
    static constexpr const char* member = "";
    using Record = void; using Prefix = void; using Layout = void;
};
// 0xA016 request: ask for the data of a direct connection (port, device, user)
template <> struct Message<0xA016, MessageRequest> {
    static constexpr int32_t cmd = 0xA016, type = MessageRequest;
    static constexpr messages::Form write = messages::Form::EmptyParameter, read = messages::Form::Reserved;
    static constexpr const char* member = "";
    using Record = void; using Prefix = void; using Layout = void;
};
// 0xA016 response: ask for the data of a direct connection (port, device, user)
template <> struct Message<0xA016, MessageResponse> {
    static constexpr int32_t cmd = 0xA016, type = MessageResponse;
    static constexpr messages::Form write = messages::Form::Single, read = messages::Form::Single;
    static constexpr const char* member = "";
    using Record = DirectConnectRes_A016; using Prefix = void; using Layout = void;
};
// 0xA017 request TranControlReq: the transparent control channel: opaque control data
template <> struct Message<0xA017, MessageRequest> {
    static constexpr int32_t cmd = 0xA017, type = MessageRequest;
    static constexpr messages::Form write = messages::Form::Packed, read = messages::Form::Packed;
    static constexpr const char* member = "TranControlReq";
    using Record = void; using Prefix = void; using Layout = packed::TranControlReq_A017;
};
// 0xA017 response TranControlRes: the transparent control channel: opaque control data
template <> struct Message<0xA017, MessageResponse> {
    static constexpr int32_t cmd = 0xA017, type = MessageResponse;
    static constexpr messages::Form write = messages::Form::Packed, read = messages::Form::Packed;
    static constexpr const char* member = "TranControlRes";
    using Record = void; using Prefix = void; using Layout = packed::TranControlRes_A017;
};
// 0xA018 request TranControlReq: the transparent control channel: opaque control data
template <> struct Message<0xA018, MessageRequest> {
    static constexpr int32_t cmd = 0xA018, type = MessageRequest;
    static constexpr messages::Form write = messages::Form::Packed, read = messages::Form::Packed;
    static constexpr const char* member = "TranControlReq";
    using Record = void; using Prefix = void; using Layout = packed::TranControlReq_A018;
};
// 0xA018 response TranControlRes: the transparent control channel: opaque control data
template <> struct Message<0xA018, MessageResponse> {
    static constexpr int32_t cmd = 0xA018, type = MessageResponse;
    static constexpr messages::Form write = messages::Form::Packed, read = messages::Form::Packed;
    static constexpr const char* member = "TranControlRes";
    using Record = void; using Prefix = void; using Layout = packed::TranControlRes_A018;
};
// 0xA018 notification TranControlReq: the transparent control channel: opaque control data
template <> struct Message<0xA018, MessageNotification> {
    static constexpr int32_t cmd = 0xA018, type = MessageNotification;
    static constexpr messages::Form write = messages::Form::Packed, read = messages::Form::Packed;
    static constexpr const char* member = "TranControlReq";
    using Record = void; using Prefix = void; using Layout = packed::TranControlReq_A018;
};
// 0xA019 request TranControlReq: the transparent control channel: opaque control data
template <> struct Message<0xA019, MessageRequest> {
    static constexpr int32_t cmd = 0xA019, type = MessageRequest;
    static constexpr messages::Form write = messages::Form::Packed, read = messages::Form::Packed;
    static constexpr const char* member = "TranControlReq";
    using Record = void; using Prefix = void; using Layout = packed::TranControlReq_A019;
};
// 0xA019 response TranControlRes: the transparent control channel: opaque control data
template <> struct Message<0xA019, MessageResponse> {
    static constexpr int32_t cmd = 0xA019, type = MessageResponse;
    static constexpr messages::Form write = messages::Form::Packed, read = messages::Form::Packed;
    static constexpr const char* member = "TranControlRes";
    using Record = void; using Prefix = void; using Layout = packed::TranControlRes_A019;
};
// 0xA01A request: a device serial number with source and destination IP addresses
template <> struct Message<0xA01A, MessageRequest> {
    static constexpr int32_t cmd = 0xA01A, type = MessageRequest;
    static constexpr messages::Form write = messages::Form::Single, read = messages::Form::Single;
    static constexpr const char* member = "";
    using Record = IPAddrReq_A01A; using Prefix = void; using Layout = void;
};
// 0xA01A response: a device serial number with source and destination IP addresses
template <> struct Message<0xA01A, MessageResponse> {
    static constexpr int32_t cmd = 0xA01A, type = MessageResponse;
    static constexpr messages::Form write = messages::Form::Single, read = messages::Form::Single;
    static constexpr const char* member = "";
    using Record = SerialNoRes_A01A; using Prefix = void; using Layout = void;
};
// 0xA01B request: a device serial number with source and destination ports
template <> struct Message<0xA01B, MessageRequest> {
    static constexpr int32_t cmd = 0xA01B, type = MessageRequest;
    static constexpr messages::Form write = messages::Form::Single, read = messages::Form::Single;
    static constexpr const char* member = "";
    using Record = PortReq_A01B; using Prefix = void; using Layout = void;
};
// 0xA01B response: a device serial number with source and destination ports
template <> struct Message<0xA01B, MessageResponse> {
    static constexpr int32_t cmd = 0xA01B, type = MessageResponse;
    static constexpr messages::Form write = messages::Form::Single, read = messages::Form::Single;
    static constexpr const char* member = "";
    using Record = SerialNoRes_A01A; using Prefix = void; using Layout = void;
};
// 0xA01C request: an alarm interval
template <> struct Message<0xA01C, MessageRequest> {
    static constexpr int32_t cmd = 0xA01C, type = MessageRequest;
    static constexpr messages::Form write = messages::Form::Single, read = messages::Form::Single;
    static constexpr const char* member = "";
    using Record = AlarmInterval_A01C; using Prefix = void; using Layout = void;
};
// 0xA01C response: an alarm interval
template <> struct Message<0xA01C, MessageResponse> {
    static constexpr int32_t cmd = 0xA01C, type = MessageResponse;
    static constexpr messages::Form write = messages::Form::Single, read = messages::Form::Single;
    static constexpr const char* member = "";
    using Record = ResultOnly_8001; using Prefix = void; using Layout = void;
};

namespace messages {

// Every pair above, for code that walks them all.
using Messages = TypeList<
    Message<0x1000, MessageNotification>,
    Message<0x1001, MessageNotification>,
    Message<0x1002, MessageRequest>,
    Message<0x1002, MessageResponse>,
    Message<0x1003, MessageRequest>,
    Message<0x1003, MessageResponse>,
    Message<0x1004, MessageRequest>,
    Message<0x1004, MessageResponse>,
    Message<0x1005, MessageRequest>,
    Message<0x1005, MessageResponse>,
    Message<0x1008, MessageRequest>,
    Message<0x1008, MessageResponse>,
    Message<0x1009, MessageRequest>,
    Message<0x1009, MessageResponse>,
    Message<0x100A, MessageRequest>,
    Message<0x100A, MessageResponse>,
    Message<0x100B, MessageRequest>,
    Message<0x100B, MessageResponse>,
    Message<0x100C, MessageRequest>,
    Message<0x100C, MessageResponse>,
    Message<0x100D, MessageNotification>,
    Message<0x100E, MessageRequest>,
    Message<0x100E, MessageResponse>,
    Message<0x100F, MessageRequest>,
    Message<0x100F, MessageResponse>,
    Message<0x1010, MessageRequest>,
    Message<0x1010, MessageResponse>,
    Message<0x1011, MessageRequest>,
    Message<0x1011, MessageResponse>,
    Message<0x1014, MessageRequest>,
    Message<0x1014, MessageResponse>,
    Message<0x1015, MessageRequest>,
    Message<0x1015, MessageResponse>,
    Message<0x1016, MessageRequest>,
    Message<0x1016, MessageResponse>,
    Message<0x1017, MessageRequest>,
    Message<0x1017, MessageResponse>,
    Message<0x8000, MessageRequest>,
    Message<0x8000, MessageResponse>,
    Message<0x8001, MessageRequest>,
    Message<0x8001, MessageResponse>,
    Message<0x8001, MessageNotification>,
    Message<0x8002, MessageRequest>,
    Message<0x8002, MessageResponse>,
    Message<0x8003, MessageRequest>,
    Message<0x8003, MessageResponse>,
    Message<0x8004, MessageRequest>,
    Message<0x8004, MessageResponse>,
    Message<0x8004, MessageNotification>,
    Message<0x8005, MessageRequest>,
    Message<0x8005, MessageResponse>,
    Message<0x8005, MessageNotification>,
    Message<0x8008, MessageRequest>,
    Message<0x8008, MessageResponse>,
    Message<0x8009, MessageRequest>,
    Message<0x8009, MessageResponse>,
    Message<0x8009, MessageNotification>,
    Message<0x800A, MessageRequest>,
    Message<0x800A, MessageResponse>,
    Message<0x800A, MessageNotification>,
    Message<0x800B, MessageRequest>,
    Message<0x800B, MessageResponse>,
    Message<0x800C, MessageRequest>,
    Message<0x800C, MessageResponse>,
    Message<0x800D, MessageNotification>,
    Message<0x800E, MessageRequest>,
    Message<0x800E, MessageResponse>,
    Message<0x800F, MessageRequest>,
    Message<0x800F, MessageResponse>,
    Message<0x8010, MessageRequest>,
    Message<0x8010, MessageResponse>,
    Message<0x8011, MessageRequest>,
    Message<0x8011, MessageResponse>,
    Message<0x8011, MessageNotification>,
    Message<0x8014, MessageRequest>,
    Message<0x8014, MessageResponse>,
    Message<0x8015, MessageRequest>,
    Message<0x8015, MessageResponse>,
    Message<0x8015, MessageNotification>,
    Message<0x8016, MessageRequest>,
    Message<0x8016, MessageResponse>,
    Message<0x8016, MessageNotification>,
    Message<0xA000, MessageRequest>,
    Message<0xA000, MessageResponse>,
    Message<0xA001, MessageRequest>,
    Message<0xA001, MessageResponse>,
    Message<0xA001, MessageNotification>,
    Message<0xA002, MessageRequest>,
    Message<0xA002, MessageResponse>,
    Message<0xA003, MessageRequest>,
    Message<0xA003, MessageResponse>,
    Message<0xA004, MessageRequest>,
    Message<0xA004, MessageResponse>,
    Message<0xA007, MessageRequest>,
    Message<0xA007, MessageResponse>,
    Message<0xA008, MessageRequest>,
    Message<0xA008, MessageResponse>,
    Message<0xA009, MessageRequest>,
    Message<0xA009, MessageResponse>,
    Message<0xA00A, MessageRequest>,
    Message<0xA00A, MessageResponse>,
    Message<0xA00B, MessageRequest>,
    Message<0xA00B, MessageResponse>,
    Message<0xA00D, MessageRequest>,
    Message<0xA00D, MessageResponse>,
    Message<0xA00D, MessageNotification>,
    Message<0xA00E, MessageRequest>,
    Message<0xA00E, MessageResponse>,
    Message<0xA00F, MessageRequest>,
    Message<0xA00F, MessageResponse>,
    Message<0xA010, MessageRequest>,
    Message<0xA010, MessageResponse>,
    Message<0xA013, MessageRequest>,
    Message<0xA013, MessageResponse>,
    Message<0xA014, MessageRequest>,
    Message<0xA014, MessageResponse>,
    Message<0xA014, MessageNotification>,
    Message<0xA015, MessageRequest>,
    Message<0xA015, MessageResponse>,
    Message<0xA015, MessageNotification>,
    Message<0xA016, MessageRequest>,
    Message<0xA016, MessageResponse>,
    Message<0xA017, MessageRequest>,
    Message<0xA017, MessageResponse>,
    Message<0xA018, MessageRequest>,
    Message<0xA018, MessageResponse>,
    Message<0xA018, MessageNotification>,
    Message<0xA019, MessageRequest>,
    Message<0xA019, MessageResponse>,
    Message<0xA01A, MessageRequest>,
    Message<0xA01A, MessageResponse>,
    Message<0xA01B, MessageRequest>,
    Message<0xA01B, MessageResponse>,
    Message<0xA01C, MessageRequest>,
    Message<0xA01C, MessageResponse>>;

}  // namespace messages
}  // namespace velmora

#endif  // VELMORA_CATALOGUE_HPP
