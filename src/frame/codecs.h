// Every codec the dispatch table names, grouped by message family. Each one
// is defined in its family's source file.
#pragma once

#include "frame/forms.h"

namespace velmora {

// The generic codecs (kHeaderOnly, kEmptyParameter, kReserved*) are in frame/descriptions.h.

// Device information (device/device_info.cpp).
extern const Codec kDeviceInfo_1000;
extern const Codec kDeviceInfoRes_8000;
extern const Codec kDeviceInfoRes_A000;

// Login, channel status, acknowledgements (device/login_status.cpp).
extern const Codec kChanStatus_1001;
extern const Codec kLoginRes_1002;
extern const Codec kUuidRes_8014;
extern const Codec kResultOnly;  // ResultCode alone: the acknowledgement of eleven cells

// Time check and direct connection (device/connection.cpp).
extern const Codec kTimeCheckReq_8002;
extern const Codec kTimeCheckRes_8002;
extern const Codec kDirectConnectRes_A016;
extern const Codec kIPAddrReq_A01A;
extern const Codec kPortReq_A01B;
extern const Codec kSerialNoRes_A01A;

// Live view, series 0x1000 (live/live_1000.cpp).
extern const Codec kRealPlayReq_1003;
extern const Codec kRealPlayRes_1003;
extern const Codec kStopRealPlayReq_1004;
extern const Codec kStopRealPlayRes_1004;
extern const Codec kCtrlRealPlayReq_1005;
extern const Codec kCtrlRealPlayRes_1005;

// Live view, series 0x8000 (live/live_8000.cpp).
extern const Codec kRealPlayReq_8003;
extern const Codec kRealPlayRes_8003;
extern const Codec kStopRealPlayReq_8004;
extern const Codec kStopRealPlayRes_8004;
extern const Codec kCtrlRealPlayReq_8005;
extern const Codec kCtrlRealPlayRes_8005;
extern const Codec kStopRealPlayReq_8015;
extern const Codec kStopRealPlayRes_8015;

// Live view, series 0xA000 (live/live_a000.cpp).
extern const Codec kRealPlayReq_A002;
extern const Codec kRealPlayRes_A002;
extern const Codec kStopRealPlayReq_A003;
extern const Codec kStopRealPlayRes_A003;
extern const Codec kCtrlRealPlayRes_A004;

// Talk (live/talk.cpp).
extern const Codec kTalkReq_1010;
extern const Codec kTalkRes_1010;
extern const Codec kTalkRes_A00F;

// Playback, series 0x1000 (playback/playback_1000.cpp).
extern const Codec kReplayReq_1008;
extern const Codec kReplayRes_1008;
extern const Codec kStopRealPlayReq_1009;
extern const Codec kStopReplayRes_1009;
extern const Codec kCtrlReplayReq_100A;
extern const Codec kCtrlReplayRes_100A;

// Playback, series 0x8000 (playback/playback_8000.cpp).
extern const Codec kReplayReq_8008;
extern const Codec kReplayRes_8008;
extern const Codec kStopReplayRes_8009;
extern const Codec kCtrlReplayReq_800A;
extern const Codec kCtrlReplayRes_800A;

// Playback, series 0xA000 (playback/playback_a000.cpp).
extern const Codec kReplayReq_A007;
extern const Codec kReplayRes_A007;
extern const Codec kStopReplayReq_A008;
extern const Codec kCtrlReplayReq_A009;

// Alarms (alarm/alarm.cpp).
extern const Codec kAlarmReq_100B;
extern const Codec kAlarmRes_100B;
extern const Codec kAlarmNotify_100D;
extern const Codec kAlarmParamList_A00A;
extern const Codec kAlarmInterval_A01C;

// PTZ control (ptz/ptz.cpp).
extern const Codec kCtrlPTZReq_100E;
extern const Codec kCtrlPTZResult_100E;
extern const Codec kCtrlPTZRes_A00D;

// Cruise, track and raw PTZ (ptz/cruise.cpp).
extern const Codec kCurisePTZReq_1014;
extern const Codec kCurisePTZRes_1014;
extern const Codec kQueryCuriseReq_1015;
extern const Codec kQueryCuriseRes_1015;
extern const Codec kTrackPTZReq_1016;
extern const Codec kTrackPTZRes_1016;
extern const Codec kTranPTZReq_1017;
extern const Codec kTranPTZRes_1017;

// Transparent control channel (ptz/tran_control.cpp).
extern const Codec kTranControlReq_A013;
extern const Codec kTranControlRes_A013;
extern const Codec kTranControlReq_A017;
extern const Codec kTranControlRes_A017;
extern const Codec kTranControlReq_A018;
extern const Codec kTranControlRes_A018;
extern const Codec kTranControlReq_A019;
extern const Codec kTranControlRes_A019;
extern const Codec kTranControlReq_8016;
extern const Codec kTranControlRes_8016;

// Record file search (search/file_search.cpp).
extern const Codec kFindFileReq_100F;
extern const Codec kFindFileRes_100F;
extern const Codec kFindFileReq_A00E;
extern const Codec kFindFileRes_A00E;

}  // namespace velmora
