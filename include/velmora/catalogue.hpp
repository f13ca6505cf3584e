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

// One row a pair: command, type, forms written and read, member, then the
// record, prefix and packed layout its block holds; its name and purpose after.
#define VELMORA_MESSAGE(Cmd, Type, Written, Read, Member, RecordType, PrefixType, LayoutType)         \
    template <>                                                                                       \
    struct Message<Cmd, Type> {                                                                       \
        static constexpr int32_t cmd = Cmd, type = Type;                                              \
        static constexpr messages::Form write = messages::Form::Written, read = messages::Form::Read; \
        static constexpr const char* member = Member;                                                 \
        using Record = RecordType;                                                                    \
        using Prefix = PrefixType;                                                                    \
        using Layout = LayoutType;                                                                    \
    };

VELMORA_MESSAGE(0x1000, MessageNotification, Single, Single, "", DeviceInfo_1000, void, void)  // 0x1000 notification: the device describes itself (model, channels, alarm ports, disks)
VELMORA_MESSAGE(0x1001, MessageNotification, Single, Single, "", ChanStatus_1001, void, void)  // 0x1001 notification: the device reports the state of its channels
VELMORA_MESSAGE(0x1002, MessageRequest, HeaderOnly, HeaderOnly, "", void, void, void)  // 0x1002 request: log in with the header's Name and Pwd; the answer gives the rights per channel
VELMORA_MESSAGE(0x1002, MessageResponse, Single, Single, "", LoginRes_1002, void, void)  // 0x1002 response: log in with the header's Name and Pwd; the answer gives the rights per channel
VELMORA_MESSAGE(0x1003, MessageRequest, Array, Array, "RealPlayReq", RealPlayReq_1003, void, void)  // 0x1003 request RealPlayReq: start a live stream of a channel
VELMORA_MESSAGE(0x1003, MessageResponse, Array, Array, "RealPlayRes", RealPlayRes_1003, void, void)  // 0x1003 response RealPlayRes: start a live stream of a channel
VELMORA_MESSAGE(0x1004, MessageRequest, Array, Array, "StopRealPlayReq", RealPlayReq_1003, void, void)  // 0x1004 request StopRealPlayReq: stop a live stream
VELMORA_MESSAGE(0x1004, MessageResponse, Array, Array, "StopRealPlayRes", RealPlayRes_1003, void, void)  // 0x1004 response StopRealPlayRes: stop a live stream
VELMORA_MESSAGE(0x1005, MessageRequest, Array, Array, "CtrlRealPlayReq", CtrlRealPlayReq_1005, void, void)  // 0x1005 request CtrlRealPlayReq: control a running live stream
VELMORA_MESSAGE(0x1005, MessageResponse, Array, Array, "CtrlRealPlayRes", CtrlRealPlayRes_1005, void, void)  // 0x1005 response CtrlRealPlayRes: control a running live stream
VELMORA_MESSAGE(0x1008, MessageRequest, Array, Array, "ReplayReq", ReplayReq_1008, void, void)  // 0x1008 request ReplayReq: start playback of recordings over a span of time
VELMORA_MESSAGE(0x1008, MessageResponse, Array, Array, "ReplayRes", ReplayRes_1008, RePlayIdPrefix_1008, void)  // 0x1008 response ReplayRes: start playback of recordings over a span of time
VELMORA_MESSAGE(0x1009, MessageRequest, Array, Array, "StopRealPlayReq", StopRealPlayReq_1009, void, void)  // 0x1009 request StopRealPlayReq: stop a playback
VELMORA_MESSAGE(0x1009, MessageResponse, Array, Array, "StopReplayRes", StopReplayRes_1009, void, void)  // 0x1009 response StopReplayRes: stop a playback
VELMORA_MESSAGE(0x100A, MessageRequest, Array, Array, "CtrlReplayReq", CtrlReplayReq_100A, RePlayIdPrefix_1008, void)  // 0x100A request CtrlReplayReq: control a running playback
VELMORA_MESSAGE(0x100A, MessageResponse, Array, Array, "CtrlReplayRes", CtrlReplayRes_100A, RePlayIdPrefix_1008, void)  // 0x100A response CtrlReplayRes: control a running playback
VELMORA_MESSAGE(0x100B, MessageRequest, Array, Array, "AlarmReq", AlarmReq_100B, void, void)  // 0x100B request AlarmReq: an alarm request and its answer
VELMORA_MESSAGE(0x100B, MessageResponse, Array, Array, "AlarmRes", AlarmRes_100B, void, void)  // 0x100B response AlarmRes: an alarm request and its answer
VELMORA_MESSAGE(0x100C, MessageRequest, Array, Array, "AlarmReq", AlarmReq_100B, void, void)  // 0x100C request AlarmReq: an alarm request and its answer, as 0x100B
VELMORA_MESSAGE(0x100C, MessageResponse, Array, Array, "AlarmRes", AlarmRes_100B, void, void)  // 0x100C response AlarmRes: an alarm request and its answer, as 0x100B
VELMORA_MESSAGE(0x100D, MessageNotification, Array, Array, "AlarmNotify", AlarmNotify_100D, void, void)  // 0x100D notification AlarmNotify: an alarm the device sends on its own
VELMORA_MESSAGE(0x100E, MessageRequest, Array, Array, "CtrlPTZReq", CtrlPTZReq_100E, void, void)  // 0x100E request CtrlPTZReq: steer the pan, tilt and zoom of a channel's camera
VELMORA_MESSAGE(0x100E, MessageResponse, Array, Array, "CtrlPTZReq", CtrlPTZResult_100E, void, void)  // 0x100E response CtrlPTZReq: steer the pan, tilt and zoom of a channel's camera
VELMORA_MESSAGE(0x100F, MessageRequest, Array, Array, "FindFileReq", FindFileReq_100F, void, void)  // 0x100F request FindFileReq: search the recordings of a channel by type and time span
VELMORA_MESSAGE(0x100F, MessageResponse, Array, Array, "FindFileRes", FindFileRes_100F, void, void)  // 0x100F response FindFileRes: search the recordings of a channel by type and time span
VELMORA_MESSAGE(0x1010, MessageRequest, Array, Array, "TalkReq", TalkReq_1010, void, void)  // 0x1010 request TalkReq: two-way audio (talk) with a channel
VELMORA_MESSAGE(0x1010, MessageResponse, Array, Array, "TalkRes", TalkRes_1010, void, void)  // 0x1010 response TalkRes: two-way audio (talk) with a channel
VELMORA_MESSAGE(0x1011, MessageRequest, Array, Array, "TalkReq", TalkReq_1010, void, void)  // 0x1011 request TalkReq: two-way audio (talk) with a channel, as 0x1010
VELMORA_MESSAGE(0x1011, MessageResponse, Array, Array, "TalkRes", TalkRes_1010, void, void)  // 0x1011 response TalkRes: two-way audio (talk) with a channel, as 0x1010
VELMORA_MESSAGE(0x1014, MessageRequest, Packed, Packed, "CurisePTZReq", void, void, packed::CurisePTZReq_1014)  // 0x1014 request CurisePTZReq: a cruise-route command (presets with speed and dwell time)
VELMORA_MESSAGE(0x1014, MessageResponse, Object, Object, "CurisePTZRes", CurisePTZRes_1014, void, void)  // 0x1014 response CurisePTZRes: a cruise-route command (presets with speed and dwell time)
VELMORA_MESSAGE(0x1015, MessageRequest, Packed, Packed, "QueryCuriseReq", void, void, packed::QueryCuriseReq_1015)  // 0x1015 request QueryCuriseReq: ask for the points of a cruise route
VELMORA_MESSAGE(0x1015, MessageResponse, Object, Object, "QueryCuriseRes", QueryCuriseRes_1015, void, void)  // 0x1015 response QueryCuriseRes: ask for the points of a cruise route
VELMORA_MESSAGE(0x1016, MessageRequest, Packed, Packed, "TrackPTZReq", void, void, packed::TrackPTZReq_1016)  // 0x1016 request TrackPTZReq: a PTZ track command
VELMORA_MESSAGE(0x1016, MessageResponse, Object, Object, "TrackPTZRes", TrackPTZRes_1016, void, void)  // 0x1016 response TrackPTZRes: a PTZ track command
VELMORA_MESSAGE(0x1017, MessageRequest, Packed, Packed, "TranPTZReq", void, void, packed::TranPTZReq_1017)  // 0x1017 request TranPTZReq: raw PTZ data, opaque bytes
VELMORA_MESSAGE(0x1017, MessageResponse, Object, Object, "TrackPTZRes", TranPTZRes_1017, void, void)  // 0x1017 response TrackPTZRes: raw PTZ data, opaque bytes
VELMORA_MESSAGE(0x8000, MessageRequest, EmptyParameter, Reserved, "", void, void, void)  // 0x8000 request: ask the device to describe itself
VELMORA_MESSAGE(0x8000, MessageResponse, Single, Single, "", DeviceInfoRes_8000, void, void)  // 0x8000 response: ask the device to describe itself
VELMORA_MESSAGE(0x8001, MessageRequest, EmptyParameter, Reserved, "", void, void, void)  // 0x8001 request: a request without parameters, answered by a result code
VELMORA_MESSAGE(0x8001, MessageResponse, Single, Single, "", ResultOnly_8001, void, void)  // 0x8001 response: a request without parameters, answered by a result code
VELMORA_MESSAGE(0x8001, MessageNotification, EmptyParameter, Reserved, "", void, void, void)  // 0x8001 notification: a request without parameters, answered by a result code
VELMORA_MESSAGE(0x8002, MessageRequest, Single, Single, "", TimeCheckReq_8002, void, void)  // 0x8002 request: compare the time of the two ends
VELMORA_MESSAGE(0x8002, MessageResponse, Single, Single, "", TimeCheckRes_8002, void, void)  // 0x8002 response: compare the time of the two ends
VELMORA_MESSAGE(0x8003, MessageRequest, Array, Array, "RealPlayReq", RealPlayReq_8003, void, void)  // 0x8003 request RealPlayReq: start a live stream of a channel
VELMORA_MESSAGE(0x8003, MessageResponse, Array, Array, "RealPlayRes", RealPlayRes_8003, UuidPrefix_8003, void)  // 0x8003 response RealPlayRes: start a live stream of a channel
VELMORA_MESSAGE(0x8004, MessageRequest, Array, Array, "StopRealPlayReq", StopRealPlayReq_8004, void, void)  // 0x8004 request StopRealPlayReq: stop live view by its Uuid
VELMORA_MESSAGE(0x8004, MessageResponse, Array, Array, "StopRealPlayRes", StopRealPlayRes_8004, void, void)  // 0x8004 response StopRealPlayRes: stop live view by its Uuid
VELMORA_MESSAGE(0x8004, MessageNotification, Array, Array, "StopRealPlayReq", StopRealPlayReq_8004, void, void)  // 0x8004 notification StopRealPlayReq: stop live view by its Uuid
VELMORA_MESSAGE(0x8005, MessageRequest, Array, Array, "CtrlRealPlayReq", CtrlRealPlayReq_8005, UuidPrefix_8003, void)  // 0x8005 request CtrlRealPlayReq: control a running live stream
VELMORA_MESSAGE(0x8005, MessageResponse, Array, Array, "CtrlRealPlayRes", CtrlRealPlayRes_8005, UuidPrefix_8003, void)  // 0x8005 response CtrlRealPlayRes: control a running live stream
VELMORA_MESSAGE(0x8005, MessageNotification, Array, Array, "CtrlRealPlayReq", CtrlRealPlayReq_8005, UuidPrefix_8003, void)  // 0x8005 notification CtrlRealPlayReq: control a running live stream
VELMORA_MESSAGE(0x8008, MessageRequest, Array, Array, "ReplayReq", ReplayReq_1008, UuidPrefix_8003, void)  // 0x8008 request ReplayReq: start playback of recordings over a span of time
VELMORA_MESSAGE(0x8008, MessageResponse, Array, Array, "ReplayRes", ReplayRes_1008, UuidPrefix_8003, void)  // 0x8008 response ReplayRes: start playback of recordings over a span of time
VELMORA_MESSAGE(0x8009, MessageRequest, Array, Array, "StopRealPlayReq", StopRealPlayReq_8004, void, void)  // 0x8009 request StopRealPlayReq: stop a playback
VELMORA_MESSAGE(0x8009, MessageResponse, Array, Array, "StopReplayRes", StopRealPlayRes_8004, void, void)  // 0x8009 response StopReplayRes: stop a playback
VELMORA_MESSAGE(0x8009, MessageNotification, Array, Array, "StopRealPlayReq", StopRealPlayReq_8004, void, void)  // 0x8009 notification StopRealPlayReq: stop a playback
VELMORA_MESSAGE(0x800A, MessageRequest, Array, Array, "CtrlReplayReq", CtrlReplayReq_100A, UuidPrefix_8003, void)  // 0x800A request CtrlReplayReq: control a running playback
VELMORA_MESSAGE(0x800A, MessageResponse, Array, Array, "CtrlReplayRes", CtrlReplayRes_100A, UuidPrefix_8003, void)  // 0x800A response CtrlReplayRes: control a running playback
VELMORA_MESSAGE(0x800A, MessageNotification, Array, Array, "CtrlReplayReq", CtrlReplayReq_100A, UuidPrefix_8003, void)  // 0x800A notification CtrlReplayReq: control a running playback
VELMORA_MESSAGE(0x800B, MessageRequest, Array, Array, "AlarmReq", AlarmReq_100B, void, void)  // 0x800B request AlarmReq: an alarm request and its answer, as 0x100B
VELMORA_MESSAGE(0x800B, MessageResponse, Array, Array, "AlarmRes", AlarmRes_100B, void, void)  // 0x800B response AlarmRes: an alarm request and its answer, as 0x100B
VELMORA_MESSAGE(0x800C, MessageRequest, Array, Array, "AlarmReq", AlarmReq_100B, void, void)  // 0x800C request AlarmReq: an alarm request and its answer, as 0x100B
VELMORA_MESSAGE(0x800C, MessageResponse, Array, Array, "AlarmRes", AlarmRes_100B, void, void)  // 0x800C response AlarmRes: an alarm request and its answer, as 0x100B
VELMORA_MESSAGE(0x800D, MessageNotification, Array, Array, "AlarmNotify", AlarmNotify_100D, void, void)  // 0x800D notification AlarmNotify: an alarm the device sends on its own, as 0x100D
VELMORA_MESSAGE(0x800E, MessageRequest, Array, Array, "CtrlPTZReq", CtrlPTZReq_100E, void, void)  // 0x800E request CtrlPTZReq: steer the pan, tilt and zoom of a channel's camera, as 0x100E
VELMORA_MESSAGE(0x800E, MessageResponse, Array, Array, "CtrlPTZReq", CtrlPTZResult_100E, void, void)  // 0x800E response CtrlPTZReq: steer the pan, tilt and zoom of a channel's camera, as 0x100E
VELMORA_MESSAGE(0x800F, MessageRequest, Array, Array, "FindFileReq", FindFileReq_100F, void, void)  // 0x800F request FindFileReq: search the recordings of a channel, as 0x100F
VELMORA_MESSAGE(0x800F, MessageResponse, Array, Array, "FindFileRes", FindFileRes_100F, void, void)  // 0x800F response FindFileRes: search the recordings of a channel, as 0x100F
VELMORA_MESSAGE(0x8010, MessageRequest, Array, Array, "TalkReq", TalkReq_1010, void, void)  // 0x8010 request TalkReq: two-way audio (talk) with a channel, as 0x1010
VELMORA_MESSAGE(0x8010, MessageResponse, Array, Array, "TalkRes", TalkRes_1010, void, void)  // 0x8010 response TalkRes: two-way audio (talk) with a channel, as 0x1010
VELMORA_MESSAGE(0x8011, MessageRequest, Array, Array, "TalkReq", TalkReq_1010, void, void)  // 0x8011 request TalkReq: two-way audio (talk) with a channel, as 0x1010
VELMORA_MESSAGE(0x8011, MessageResponse, Array, Array, "TalkRes", TalkRes_1010, void, void)  // 0x8011 response TalkRes: two-way audio (talk) with a channel, as 0x1010
VELMORA_MESSAGE(0x8011, MessageNotification, Array, Array, "TalkReq", TalkReq_1010, void, void)  // 0x8011 notification TalkReq: two-way audio (talk) with a channel, as 0x1010
VELMORA_MESSAGE(0x8014, MessageRequest, EmptyParameter, Reserved, "", void, void, void)  // 0x8014 request: a request without parameters, answered by a Uuid
VELMORA_MESSAGE(0x8014, MessageResponse, Single, Single, "", UuidRes_8014, void, void)  // 0x8014 response: a request without parameters, answered by a Uuid
VELMORA_MESSAGE(0x8015, MessageRequest, Array, Array, "StopRealPlayReq", StopRealPlayReq_8015, UuidPrefix_8003, void)  // 0x8015 request StopRealPlayReq: stop the live streams named by channel and stream type
VELMORA_MESSAGE(0x8015, MessageResponse, Array, Array, "StopRealPlayRes", StopRealPlayRes_8015, UuidPrefix_8003, void)  // 0x8015 response StopRealPlayRes: stop the live streams named by channel and stream type
VELMORA_MESSAGE(0x8015, MessageNotification, Array, Array, "StopRealPlayReq", StopRealPlayReq_8015, UuidPrefix_8003, void)  // 0x8015 notification StopRealPlayReq: stop the live streams named by channel and stream type
VELMORA_MESSAGE(0x8016, MessageRequest, Packed, Packed, "TranControlReq", void, void, packed::TranControlReq_8016)  // 0x8016 request TranControlReq: the transparent control channel: opaque control data
VELMORA_MESSAGE(0x8016, MessageResponse, Packed, Packed, "TranControlRes", void, void, packed::TranControlRes_8016)  // 0x8016 response TranControlRes: the transparent control channel: opaque control data
VELMORA_MESSAGE(0x8016, MessageNotification, Packed, Packed, "TranControlReq", void, void, packed::TranControlReq_8016)  // 0x8016 notification TranControlReq: the transparent control channel: opaque control data
VELMORA_MESSAGE(0xA000, MessageRequest, EmptyParameter, Reserved, "", void, void, void)  // 0xA000 request: ask the device to describe itself
VELMORA_MESSAGE(0xA000, MessageResponse, Single, Single, "", DeviceInfoRes_A000, void, void)  // 0xA000 response: ask the device to describe itself
VELMORA_MESSAGE(0xA001, MessageRequest, EmptyParameter, Reserved, "", void, void, void)  // 0xA001 request: a request without parameters, answered by a result code
VELMORA_MESSAGE(0xA001, MessageResponse, Single, Single, "", ResultOnly_8001, void, void)  // 0xA001 response: a request without parameters, answered by a result code
VELMORA_MESSAGE(0xA001, MessageNotification, EmptyParameter, Reserved, "", void, void, void)  // 0xA001 notification: a request without parameters, answered by a result code
VELMORA_MESSAGE(0xA002, MessageRequest, Array, Array, "RealPlayReq", RealPlayReq_A002, void, void)  // 0xA002 request RealPlayReq: start a live stream of a channel
VELMORA_MESSAGE(0xA002, MessageResponse, Array, Array, "RealPlayRes", RealPlayRes_A002, void, void)  // 0xA002 response RealPlayRes: start a live stream of a channel
VELMORA_MESSAGE(0xA003, MessageRequest, Array, Array, "StopRealPlayReq", StopRealPlayReq_A003, void, void)  // 0xA003 request StopRealPlayReq: stop a live stream
VELMORA_MESSAGE(0xA003, MessageResponse, Array, Array, "StopRealPlayRes", RealPlayRes_A002, void, void)  // 0xA003 response StopRealPlayRes: stop a live stream
VELMORA_MESSAGE(0xA004, MessageRequest, Array, Array, "CtrlRealPlayReq", CtrlRealPlayReq_1005, void, void)  // 0xA004 request CtrlRealPlayReq: control a running live stream
VELMORA_MESSAGE(0xA004, MessageResponse, Array, Array, "CtrlRealPlayRes", RealPlayRes_A002, void, void)  // 0xA004 response CtrlRealPlayRes: control a running live stream
VELMORA_MESSAGE(0xA007, MessageRequest, List, List, "ReplayInfos", ReplayReq_A007, void, void)  // 0xA007 request ReplayInfos: start playback of the recordings of a list of channels
VELMORA_MESSAGE(0xA007, MessageResponse, Single, Single, "", ReplayRes_A007, void, void)  // 0xA007 response: start playback of the recordings of a list of channels
VELMORA_MESSAGE(0xA008, MessageRequest, Single, Single, "", StopReplayReq_A008, void, void)  // 0xA008 request: stop a playback
VELMORA_MESSAGE(0xA008, MessageResponse, Single, Single, "", ResultOnly_8001, void, void)  // 0xA008 response: stop a playback
VELMORA_MESSAGE(0xA009, MessageRequest, Single, Single, "", CtrlReplayReq_A009, void, void)  // 0xA009 request: control a running playback
VELMORA_MESSAGE(0xA009, MessageResponse, Single, Single, "", ResultOnly_8001, void, void)  // 0xA009 response: control a running playback
VELMORA_MESSAGE(0xA00A, MessageRequest, List, List, "AlarmParam", AlarmParamList_A00A, void, void)  // 0xA00A request AlarmParam: alarm parameters: alarm types per channel and time span
VELMORA_MESSAGE(0xA00A, MessageResponse, Single, Single, "", ResultOnly_8001, void, void)  // 0xA00A response: alarm parameters: alarm types per channel and time span
VELMORA_MESSAGE(0xA00B, MessageRequest, List, List, "AlarmParam", AlarmParamList_A00A, void, void)  // 0xA00B request AlarmParam: alarm parameters, as 0xA00A
VELMORA_MESSAGE(0xA00B, MessageResponse, Single, Single, "", ResultOnly_8001, void, void)  // 0xA00B response: alarm parameters, as 0xA00A
VELMORA_MESSAGE(0xA00D, MessageRequest, Array, Array, "CtrlPTZReq", CtrlPTZReq_100E, void, void)  // 0xA00D request CtrlPTZReq: steer the pan, tilt and zoom of a channel's camera
VELMORA_MESSAGE(0xA00D, MessageResponse, Array, Array, "CtrlPTZRes", CtrlPTZRes_A00D, void, void)  // 0xA00D response CtrlPTZRes: steer the pan, tilt and zoom of a channel's camera
VELMORA_MESSAGE(0xA00D, MessageNotification, Array, Array, "CtrlPTZReq", CtrlPTZReq_100E, void, void)  // 0xA00D notification CtrlPTZReq: steer the pan, tilt and zoom of a channel's camera
VELMORA_MESSAGE(0xA00E, MessageRequest, Array, Array, "FindFileReq", FindFileReq_A00E, void, void)  // 0xA00E request FindFileReq: search recordings; the answer comes in numbered packets
VELMORA_MESSAGE(0xA00E, MessageResponse, Array, Array, "FindFileRes", FindFileRes_A00E, FindFileHead_A00E, void)  // 0xA00E response FindFileRes: search recordings; the answer comes in numbered packets
VELMORA_MESSAGE(0xA00F, MessageRequest, Array, Array, "TalkReq", TalkReq_1010, void, void)  // 0xA00F request TalkReq: two-way audio (talk) with a channel
VELMORA_MESSAGE(0xA00F, MessageResponse, Array, Array, "TalkRes", TalkRes_A00F, void, void)  // 0xA00F response TalkRes: two-way audio (talk) with a channel
VELMORA_MESSAGE(0xA010, MessageRequest, Array, Array, "TalkReq", TalkReq_1010, void, void)  // 0xA010 request TalkReq: two-way audio (talk) with a channel, as 0xA00F
VELMORA_MESSAGE(0xA010, MessageResponse, Array, Array, "TalkRes", TalkRes_A00F, void, void)  // 0xA010 response TalkRes: two-way audio (talk) with a channel, as 0xA00F
VELMORA_MESSAGE(0xA013, MessageRequest, Packed, Packed, "TranControlReq", void, void, packed::TranControlReq_A013)  // 0xA013 request TranControlReq: the transparent control channel: opaque control data
VELMORA_MESSAGE(0xA013, MessageResponse, Packed, Packed, "TranControlRes", void, void, packed::TranControlRes_A013)  // 0xA013 response TranControlRes: the transparent control channel: opaque control data
VELMORA_MESSAGE(0xA014, MessageRequest, EmptyParameter, Refused, "", void, void, void)  // 0xA014 request: a request without parameters
VELMORA_MESSAGE(0xA014, MessageResponse, Single, Refused, "", ResultOnly_8001, void, void)  // 0xA014 response: a request without parameters
VELMORA_MESSAGE(0xA014, MessageNotification, EmptyParameter, Refused, "", void, void, void)  // 0xA014 notification: a request without parameters
VELMORA_MESSAGE(0xA015, MessageRequest, EmptyParameter, Refused, "", void, void, void)  // 0xA015 request: a request without parameters
VELMORA_MESSAGE(0xA015, MessageResponse, Single, Refused, "", ResultOnly_8001, void, void)  // 0xA015 response: a request without parameters
VELMORA_MESSAGE(0xA015, MessageNotification, EmptyParameter, Refused, "", void, void, void)  // 0xA015 notification: a request without parameters
VELMORA_MESSAGE(0xA016, MessageRequest, EmptyParameter, Reserved, "", void, void, void)  // 0xA016 request: ask for the data of a direct connection (port, device, user)
VELMORA_MESSAGE(0xA016, MessageResponse, Single, Single, "", DirectConnectRes_A016, void, void)  // 0xA016 response: ask for the data of a direct connection (port, device, user)
VELMORA_MESSAGE(0xA017, MessageRequest, Packed, Packed, "TranControlReq", void, void, packed::TranControlReq_A017)  // 0xA017 request TranControlReq: the transparent control channel: opaque control data
VELMORA_MESSAGE(0xA017, MessageResponse, Packed, Packed, "TranControlRes", void, void, packed::TranControlRes_A017)  // 0xA017 response TranControlRes: the transparent control channel: opaque control data
VELMORA_MESSAGE(0xA018, MessageRequest, Packed, Packed, "TranControlReq", void, void, packed::TranControlReq_A018)  // 0xA018 request TranControlReq: the transparent control channel: opaque control data
VELMORA_MESSAGE(0xA018, MessageResponse, Packed, Packed, "TranControlRes", void, void, packed::TranControlRes_A018)  // 0xA018 response TranControlRes: the transparent control channel: opaque control data
VELMORA_MESSAGE(0xA018, MessageNotification, Packed, Packed, "TranControlReq", void, void, packed::TranControlReq_A018)  // 0xA018 notification TranControlReq: the transparent control channel: opaque control data
VELMORA_MESSAGE(0xA019, MessageRequest, Packed, Packed, "TranControlReq", void, void, packed::TranControlReq_A019)  // 0xA019 request TranControlReq: the transparent control channel: opaque control data
VELMORA_MESSAGE(0xA019, MessageResponse, Packed, Packed, "TranControlRes", void, void, packed::TranControlRes_A019)  // 0xA019 response TranControlRes: the transparent control channel: opaque control data
VELMORA_MESSAGE(0xA01A, MessageRequest, Single, Single, "", IPAddrReq_A01A, void, void)  // 0xA01A request: a device serial number with source and destination IP addresses
VELMORA_MESSAGE(0xA01A, MessageResponse, Single, Single, "", SerialNoRes_A01A, void, void)  // 0xA01A response: a device serial number with source and destination IP addresses
VELMORA_MESSAGE(0xA01B, MessageRequest, Single, Single, "", PortReq_A01B, void, void)  // 0xA01B request: a device serial number with source and destination ports
VELMORA_MESSAGE(0xA01B, MessageResponse, Single, Single, "", SerialNoRes_A01A, void, void)  // 0xA01B response: a device serial number with source and destination ports
VELMORA_MESSAGE(0xA01C, MessageRequest, Single, Single, "", AlarmInterval_A01C, void, void)  // 0xA01C request: an alarm interval
VELMORA_MESSAGE(0xA01C, MessageResponse, Single, Single, "", ResultOnly_8001, void, void)  // 0xA01C response: an alarm interval

#undef VELMORA_MESSAGE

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
