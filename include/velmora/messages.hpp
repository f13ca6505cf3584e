// What a decoded block holds after its header, for every served (command,
// type) pair, and the fields of every struct of the messages. Generated from
// the message descriptions by velmora_cpp_messages; do not edit. Included by
// velmora/views.hpp.
#ifndef VELMORA_MESSAGES_HPP
#define VELMORA_MESSAGES_HPP

#include "model.hpp"

namespace velmora {
namespace messages {

// Record types: the pairs whose parameters are records of the type.
template <> struct RecordOf<DeviceInfo_1000> {
    static constexpr bool known = true;
    static constexpr const char* name = "DeviceInfo_1000";
    static constexpr Use uses[] = {
        {0x1000, 2, Side::Both, 0, false},  // notification
    };
};
template <> struct RecordOf<ChanStatus_1001> {
    static constexpr bool known = true;
    static constexpr const char* name = "ChanStatus_1001";
    static constexpr Use uses[] = {
        {0x1001, 2, Side::Both, 0, false},  // notification
    };
};
template <> struct RecordOf<LoginRes_1002> {
    static constexpr bool known = true;
    static constexpr const char* name = "LoginRes_1002";
    static constexpr Use uses[] = {
        {0x1002, 1, Side::Both, 0, false},  // response
    };
};
template <> struct RecordOf<RealPlayReq_1003> {
    static constexpr bool known = true;
    static constexpr const char* name = "RealPlayReq_1003";
    static constexpr Use uses[] = {
        {0x1003, 0, Side::Both, 0, true},  // request
        {0x1004, 0, Side::Both, 0, true},  // request
    };
};
template <> struct RecordOf<RealPlayRes_1003> {
    static constexpr bool known = true;
    static constexpr const char* name = "RealPlayRes_1003";
    static constexpr Use uses[] = {
        {0x1003, 1, Side::Both, 0, true},  // response
        {0x1004, 1, Side::Both, 0, true},  // response
    };
};
template <> struct RecordOf<CtrlRealPlayReq_1005> {
    static constexpr bool known = true;
    static constexpr const char* name = "CtrlRealPlayReq_1005";
    static constexpr Use uses[] = {
        {0x1005, 0, Side::Both, 0, true},  // request
        {0xA004, 0, Side::Both, 0, true},  // request
    };
};
template <> struct RecordOf<CtrlRealPlayRes_1005> {
    static constexpr bool known = true;
    static constexpr const char* name = "CtrlRealPlayRes_1005";
    static constexpr Use uses[] = {
        {0x1005, 1, Side::Both, 0, true},  // response
    };
};
template <> struct RecordOf<ReplayReq_1008> {
    static constexpr bool known = true;
    static constexpr const char* name = "ReplayReq_1008";
    static constexpr Use uses[] = {
        {0x1008, 0, Side::Both, 0, true},  // request
        {0x8008, 0, Side::Both, 80, true},  // request
    };
};
template <> struct RecordOf<ReplayRes_1008> {
    static constexpr bool known = true;
    static constexpr const char* name = "ReplayRes_1008";
    static constexpr Use uses[] = {
        {0x1008, 1, Side::Both, 4, true},  // response
        {0x8008, 1, Side::Both, 80, true},  // response
    };
};
template <> struct RecordOf<StopRealPlayReq_1009> {
    static constexpr bool known = true;
    static constexpr const char* name = "StopRealPlayReq_1009";
    static constexpr Use uses[] = {
        {0x1009, 0, Side::Both, 0, true},  // request
    };
};
template <> struct RecordOf<StopReplayRes_1009> {
    static constexpr bool known = true;
    static constexpr const char* name = "StopReplayRes_1009";
    static constexpr Use uses[] = {
        {0x1009, 1, Side::Both, 0, true},  // response
    };
};
template <> struct RecordOf<CtrlReplayReq_100A> {
    static constexpr bool known = true;
    static constexpr const char* name = "CtrlReplayReq_100A";
    static constexpr Use uses[] = {
        {0x100A, 0, Side::Both, 4, true},  // request
        {0x800A, 0, Side::Both, 80, true},  // request
        {0x800A, 2, Side::Both, 80, true},  // notification
    };
};
template <> struct RecordOf<CtrlReplayRes_100A> {
    static constexpr bool known = true;
    static constexpr const char* name = "CtrlReplayRes_100A";
    static constexpr Use uses[] = {
        {0x100A, 1, Side::Both, 4, true},  // response
        {0x800A, 1, Side::Both, 80, true},  // response
    };
};
template <> struct RecordOf<AlarmReq_100B> {
    static constexpr bool known = true;
    static constexpr const char* name = "AlarmReq_100B";
    static constexpr Use uses[] = {
        {0x100B, 0, Side::Both, 0, true},  // request
        {0x100C, 0, Side::Both, 0, true},  // request
        {0x800B, 0, Side::Both, 0, true},  // request
        {0x800C, 0, Side::Both, 0, true},  // request
    };
};
template <> struct RecordOf<AlarmRes_100B> {
    static constexpr bool known = true;
    static constexpr const char* name = "AlarmRes_100B";
    static constexpr Use uses[] = {
        {0x100B, 1, Side::Both, 0, true},  // response
        {0x100C, 1, Side::Both, 0, true},  // response
        {0x800B, 1, Side::Both, 0, true},  // response
        {0x800C, 1, Side::Both, 0, true},  // response
    };
};
template <> struct RecordOf<AlarmNotify_100D> {
    static constexpr bool known = true;
    static constexpr const char* name = "AlarmNotify_100D";
    static constexpr Use uses[] = {
        {0x100D, 2, Side::Both, 0, true},  // notification
        {0x800D, 2, Side::Both, 0, true},  // notification
    };
};
template <> struct RecordOf<CtrlPTZReq_100E> {
    static constexpr bool known = true;
    static constexpr const char* name = "CtrlPTZReq_100E";
    static constexpr Use uses[] = {
        {0x100E, 0, Side::Both, 0, true},  // request
        {0x800E, 0, Side::Both, 0, true},  // request
        {0xA00D, 0, Side::Both, 0, true},  // request
        {0xA00D, 2, Side::Both, 0, true},  // notification
    };
};
template <> struct RecordOf<CtrlPTZResult_100E> {
    static constexpr bool known = true;
    static constexpr const char* name = "CtrlPTZResult_100E";
    static constexpr Use uses[] = {
        {0x100E, 1, Side::Both, 0, true},  // response
        {0x800E, 1, Side::Both, 0, true},  // response
    };
};
template <> struct RecordOf<FindFileReq_100F> {
    static constexpr bool known = true;
    static constexpr const char* name = "FindFileReq_100F";
    static constexpr Use uses[] = {
        {0x100F, 0, Side::Both, 0, true},  // request
        {0x800F, 0, Side::Both, 0, true},  // request
    };
};
template <> struct RecordOf<FindFileRes_100F> {
    static constexpr bool known = true;
    static constexpr const char* name = "FindFileRes_100F";
    static constexpr Use uses[] = {
        {0x100F, 1, Side::Both, 0, true},  // response
        {0x800F, 1, Side::Both, 0, true},  // response
    };
};
template <> struct RecordOf<TalkReq_1010> {
    static constexpr bool known = true;
    static constexpr const char* name = "TalkReq_1010";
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
    static constexpr const char* name = "TalkRes_1010";
    static constexpr Use uses[] = {
        {0x1010, 1, Side::Both, 0, true},  // response
        {0x1011, 1, Side::Both, 0, true},  // response
        {0x8010, 1, Side::Both, 0, true},  // response
        {0x8011, 1, Side::Both, 0, true},  // response
    };
};
template <> struct RecordOf<CurisePTZRes_1014> {
    static constexpr bool known = true;
    static constexpr const char* name = "CurisePTZRes_1014";
    static constexpr Use uses[] = {
        {0x1014, 1, Side::Both, 0, false},  // response
    };
};
template <> struct RecordOf<QueryCuriseRes_1015> {
    static constexpr bool known = true;
    static constexpr const char* name = "QueryCuriseRes_1015";
    static constexpr Use uses[] = {
        {0x1015, 1, Side::Both, 0, false},  // response
    };
};
template <> struct RecordOf<TrackPTZRes_1016> {
    static constexpr bool known = true;
    static constexpr const char* name = "TrackPTZRes_1016";
    static constexpr Use uses[] = {
        {0x1016, 1, Side::Both, 0, false},  // response
    };
};
template <> struct RecordOf<TranPTZRes_1017> {
    static constexpr bool known = true;
    static constexpr const char* name = "TranPTZRes_1017";
    static constexpr Use uses[] = {
        {0x1017, 1, Side::Both, 0, false},  // response
    };
};
template <> struct RecordOf<DeviceInfoRes_8000> {
    static constexpr bool known = true;
    static constexpr const char* name = "DeviceInfoRes_8000";
    static constexpr Use uses[] = {
        {0x8000, 1, Side::Both, 0, false},  // response
    };
};
template <> struct RecordOf<ResultOnly_8001> {
    static constexpr bool known = true;
    static constexpr const char* name = "ResultOnly_8001";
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
    static constexpr const char* name = "TimeCheckReq_8002";
    static constexpr Use uses[] = {
        {0x8002, 0, Side::Both, 0, false},  // request
    };
};
template <> struct RecordOf<TimeCheckRes_8002> {
    static constexpr bool known = true;
    static constexpr const char* name = "TimeCheckRes_8002";
    static constexpr Use uses[] = {
        {0x8002, 1, Side::Both, 0, false},  // response
    };
};
template <> struct RecordOf<RealPlayReq_8003> {
    static constexpr bool known = true;
    static constexpr const char* name = "RealPlayReq_8003";
    static constexpr Use uses[] = {
        {0x8003, 0, Side::Both, 0, true},  // request
    };
};
template <> struct RecordOf<RealPlayRes_8003> {
    static constexpr bool known = true;
    static constexpr const char* name = "RealPlayRes_8003";
    static constexpr Use uses[] = {
        {0x8003, 1, Side::Both, 80, true},  // response
    };
};
template <> struct RecordOf<StopRealPlayReq_8004> {
    static constexpr bool known = true;
    static constexpr const char* name = "StopRealPlayReq_8004";
    static constexpr Use uses[] = {
        {0x8004, 0, Side::Both, 0, true},  // request
        {0x8004, 2, Side::Both, 0, true},  // notification
        {0x8009, 0, Side::Both, 0, true},  // request
        {0x8009, 2, Side::Both, 0, true},  // notification
    };
};
template <> struct RecordOf<StopRealPlayRes_8004> {
    static constexpr bool known = true;
    static constexpr const char* name = "StopRealPlayRes_8004";
    static constexpr Use uses[] = {
        {0x8004, 1, Side::Both, 0, true},  // response
        {0x8009, 1, Side::Both, 0, true},  // response
    };
};
template <> struct RecordOf<CtrlRealPlayReq_8005> {
    static constexpr bool known = true;
    static constexpr const char* name = "CtrlRealPlayReq_8005";
    static constexpr Use uses[] = {
        {0x8005, 0, Side::Both, 80, true},  // request
        {0x8005, 2, Side::Both, 80, true},  // notification
    };
};
template <> struct RecordOf<CtrlRealPlayRes_8005> {
    static constexpr bool known = true;
    static constexpr const char* name = "CtrlRealPlayRes_8005";
    static constexpr Use uses[] = {
        {0x8005, 1, Side::Both, 80, true},  // response
    };
};
template <> struct RecordOf<UuidRes_8014> {
    static constexpr bool known = true;
    static constexpr const char* name = "UuidRes_8014";
    static constexpr Use uses[] = {
        {0x8014, 1, Side::Both, 0, false},  // response
    };
};
template <> struct RecordOf<StopRealPlayReq_8015> {
    static constexpr bool known = true;
    static constexpr const char* name = "StopRealPlayReq_8015";
    static constexpr Use uses[] = {
        {0x8015, 0, Side::Both, 80, true},  // request
        {0x8015, 2, Side::Both, 80, true},  // notification
    };
};
template <> struct RecordOf<StopRealPlayRes_8015> {
    static constexpr bool known = true;
    static constexpr const char* name = "StopRealPlayRes_8015";
    static constexpr Use uses[] = {
        {0x8015, 1, Side::Both, 80, true},  // response
    };
};
template <> struct RecordOf<DeviceInfoRes_A000> {
    static constexpr bool known = true;
    static constexpr const char* name = "DeviceInfoRes_A000";
    static constexpr Use uses[] = {
        {0xA000, 1, Side::Both, 0, false},  // response
    };
};
template <> struct RecordOf<RealPlayReq_A002> {
    static constexpr bool known = true;
    static constexpr const char* name = "RealPlayReq_A002";
    static constexpr Use uses[] = {
        {0xA002, 0, Side::Both, 0, true},  // request
    };
};
template <> struct RecordOf<RealPlayRes_A002> {
    static constexpr bool known = true;
    static constexpr const char* name = "RealPlayRes_A002";
    static constexpr Use uses[] = {
        {0xA002, 1, Side::Both, 0, true},  // response
        {0xA003, 1, Side::Both, 0, true},  // response
        {0xA004, 1, Side::Both, 0, true},  // response
    };
};
template <> struct RecordOf<StopRealPlayReq_A003> {
    static constexpr bool known = true;
    static constexpr const char* name = "StopRealPlayReq_A003";
    static constexpr Use uses[] = {
        {0xA003, 0, Side::Both, 0, true},  // request
    };
};
template <> struct RecordOf<ReplayReq_A007> {
    static constexpr bool known = true;
    static constexpr const char* name = "ReplayReq_A007";
    static constexpr Use uses[] = {
        {0xA007, 0, Side::Both, 0, false},  // request
    };
};
template <> struct RecordOf<ReplayRes_A007> {
    static constexpr bool known = true;
    static constexpr const char* name = "ReplayRes_A007";
    static constexpr Use uses[] = {
        {0xA007, 1, Side::Both, 0, false},  // response
    };
};
template <> struct RecordOf<StopReplayReq_A008> {
    static constexpr bool known = true;
    static constexpr const char* name = "StopReplayReq_A008";
    static constexpr Use uses[] = {
        {0xA008, 0, Side::Both, 0, false},  // request
    };
};
template <> struct RecordOf<CtrlReplayReq_A009> {
    static constexpr bool known = true;
    static constexpr const char* name = "CtrlReplayReq_A009";
    static constexpr Use uses[] = {
        {0xA009, 0, Side::Both, 0, false},  // request
    };
};
template <> struct RecordOf<AlarmParamList_A00A> {
    static constexpr bool known = true;
    static constexpr const char* name = "AlarmParamList_A00A";
    static constexpr Use uses[] = {
        {0xA00A, 0, Side::Both, 0, false},  // request
        {0xA00B, 0, Side::Both, 0, false},  // request
    };
};
template <> struct RecordOf<CtrlPTZRes_A00D> {
    static constexpr bool known = true;
    static constexpr const char* name = "CtrlPTZRes_A00D";
    static constexpr Use uses[] = {
        {0xA00D, 1, Side::Both, 0, true},  // response
    };
};
template <> struct RecordOf<FindFileReq_A00E> {
    static constexpr bool known = true;
    static constexpr const char* name = "FindFileReq_A00E";
    static constexpr Use uses[] = {
        {0xA00E, 0, Side::Both, 0, true},  // request
    };
};
template <> struct RecordOf<FindFileRes_A00E> {
    static constexpr bool known = true;
    static constexpr const char* name = "FindFileRes_A00E";
    static constexpr Use uses[] = {
        {0xA00E, 1, Side::Both, 8, true},  // response
    };
};
template <> struct RecordOf<TalkRes_A00F> {
    static constexpr bool known = true;
    static constexpr const char* name = "TalkRes_A00F";
    static constexpr Use uses[] = {
        {0xA00F, 1, Side::Both, 0, true},  // response
        {0xA010, 1, Side::Both, 0, true},  // response
    };
};
template <> struct RecordOf<DirectConnectRes_A016> {
    static constexpr bool known = true;
    static constexpr const char* name = "DirectConnectRes_A016";
    static constexpr Use uses[] = {
        {0xA016, 1, Side::Both, 0, false},  // response
    };
};
template <> struct RecordOf<IPAddrReq_A01A> {
    static constexpr bool known = true;
    static constexpr const char* name = "IPAddrReq_A01A";
    static constexpr Use uses[] = {
        {0xA01A, 0, Side::Both, 0, false},  // request
    };
};
template <> struct RecordOf<SerialNoRes_A01A> {
    static constexpr bool known = true;
    static constexpr const char* name = "SerialNoRes_A01A";
    static constexpr Use uses[] = {
        {0xA01A, 1, Side::Both, 0, false},  // response
        {0xA01B, 1, Side::Both, 0, false},  // response
    };
};
template <> struct RecordOf<PortReq_A01B> {
    static constexpr bool known = true;
    static constexpr const char* name = "PortReq_A01B";
    static constexpr Use uses[] = {
        {0xA01B, 0, Side::Both, 0, false},  // request
    };
};
template <> struct RecordOf<AlarmInterval_A01C> {
    static constexpr bool known = true;
    static constexpr const char* name = "AlarmInterval_A01C";
    static constexpr Use uses[] = {
        {0xA01C, 0, Side::Both, 0, false},  // request
    };
};

// Prefix types: the pairs whose records follow one of the type.
template <> struct PrefixOf<RePlayIdPrefix_1008> {
    static constexpr bool known = true;
    static constexpr const char* name = "RePlayIdPrefix_1008";
    static constexpr Use uses[] = {
        {0x1008, 1, Side::Both, 0, false},  // response
        {0x100A, 0, Side::Both, 0, false},  // request
        {0x100A, 1, Side::Both, 0, false},  // response
    };
};
template <> struct PrefixOf<UuidPrefix_8003> {
    static constexpr bool known = true;
    static constexpr const char* name = "UuidPrefix_8003";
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
    static constexpr const char* name = "FindFileHead_A00E";
    static constexpr Use uses[] = {
        {0xA00E, 1, Side::Both, 0, false},  // response
    };
};

// The fields of each struct in the document's order, as for_each_field walks them.
template <> struct FieldsOf<MessageHeader> {
    static constexpr bool known = true;
    static constexpr const char* name = "MessageHeader";
    template <class F>
    static void each(const MessageHeader& r, F& f) {
        f("Version", r.Version);
        f("Type", r.Type);
        f("Cmd", r.Cmd);
        f("SeqNo", r.SeqNo);
        f("Name", detail::TextField(r.Name));
        f("Pwd", detail::TextField(r.Pwd));
    }
};
template <> struct FieldsOf<DeviceInfo_1000> {
    static constexpr bool known = true;
    static constexpr const char* name = "DeviceInfo_1000";
    template <class F>
    static void each(const DeviceInfo_1000& r, F& f) {
        f("WorkModel", r.WorkModel);
        f("DevName", detail::TextField(r.DevName));
        f("SerialNo", detail::TextField(r.SerialNo));
        f("AlarmInNum", r.AlarmInNum);
        f("AlarmOutNum", r.AlarmOutNum);
        f("DiskNum", r.DiskNum);
        f("DeviceType", r.DeviceType);
        f("ChanNum", r.ChanNum);
        f("StartChan", r.StartChan);
        f("AudioChanNum", r.AudioChanNum);
        f("ZeroChanNum", r.ZeroChanNum);
        f("DevSupport", r.DevSupport);
    }
};
template <> struct FieldsOf<ChanStatus_1001> {
    static constexpr bool known = true;
    static constexpr const char* name = "ChanStatus_1001";
    template <class F>
    static void each(const ChanStatus_1001& r, F& f) {
        f("ChanStatus", detail::ArrayField(r.ChanStatus));
    }
};
template <> struct FieldsOf<LoginRes_1002> {
    static constexpr bool known = true;
    static constexpr const char* name = "LoginRes_1002";
    template <class F>
    static void each(const LoginRes_1002& r, F& f) {
        f("ResultCode", r.ResultCode);
        f("UserName", detail::TextField(r.UserName));
        f("Pwd", detail::TextField(r.Pwd));
        f("ChannelRights", detail::ArrayField(r.ChannelRights));
        f("LocalTalkRight", r.LocalTalkRight);
        f("GetConfigRight", r.GetConfigRight);
        f("SetConfigRight", r.SetConfigRight);
    }
};
template <> struct FieldsOf<RealPlayReq_1003> {
    static constexpr bool known = true;
    static constexpr const char* name = "RealPlayReq_1003";
    template <class F>
    static void each(const RealPlayReq_1003& r, F& f) {
        f("Channel", r.Channel);
        f("StreamType", r.StreamType);
    }
};
template <> struct FieldsOf<RealPlayRes_1003> {
    static constexpr bool known = true;
    static constexpr const char* name = "RealPlayRes_1003";
    template <class F>
    static void each(const RealPlayRes_1003& r, F& f) {
        f("ResultCode", r.ResultCode);
        f("Channel", r.Channel);
        f("StreamType", r.StreamType);
    }
};
template <> struct FieldsOf<CtrlRealPlayReq_1005> {
    static constexpr bool known = true;
    static constexpr const char* name = "CtrlRealPlayReq_1005";
    template <class F>
    static void each(const CtrlRealPlayReq_1005& r, F& f) {
        f("Command", r.Command);
        f("Param", detail::ArrayField(r.Param));
    }
};
template <> struct FieldsOf<CtrlRealPlayRes_1005> {
    static constexpr bool known = true;
    static constexpr const char* name = "CtrlRealPlayRes_1005";
    template <class F>
    static void each(const CtrlRealPlayRes_1005& r, F& f) {
        f("ResultCode", r.ResultCode);
        f("Command", r.Command);
        f("Param", detail::ArrayField(r.Param));
    }
};
template <> struct FieldsOf<ReplayReq_1008> {
    static constexpr bool known = true;
    static constexpr const char* name = "ReplayReq_1008";
    template <class F>
    static void each(const ReplayReq_1008& r, F& f) {
        f("Channel", r.Channel);
        f("StreamType", r.StreamType);
        f("Mode", r.Mode);
        f("StartTime", r.StartTime);
        f("StopTime", r.StopTime);
    }
};
template <> struct FieldsOf<ReplayRes_1008> {
    static constexpr bool known = true;
    static constexpr const char* name = "ReplayRes_1008";
    template <class F>
    static void each(const ReplayRes_1008& r, F& f) {
        f("ResultCode", r.ResultCode);
        f("Channel", r.Channel);
        f("StreamType", r.StreamType);
        f("Mode", r.Mode);
        f("StartTime", r.StartTime);
        f("StopTime", r.StopTime);
    }
};
template <> struct FieldsOf<RePlayIdPrefix_1008> {
    static constexpr bool known = true;
    static constexpr const char* name = "RePlayIdPrefix_1008";
    template <class F>
    static void each(const RePlayIdPrefix_1008& r, F& f) {
        f("RePlayId", r.RePlayId);
    }
};
template <> struct FieldsOf<StopRealPlayReq_1009> {
    static constexpr bool known = true;
    static constexpr const char* name = "StopRealPlayReq_1009";
    template <class F>
    static void each(const StopRealPlayReq_1009& r, F& f) {
        f("RePlayId", r.RePlayId);
    }
};
template <> struct FieldsOf<StopReplayRes_1009> {
    static constexpr bool known = true;
    static constexpr const char* name = "StopReplayRes_1009";
    template <class F>
    static void each(const StopReplayRes_1009& r, F& f) {
        f("ResultCode", r.ResultCode);
        f("RePlayId", r.RePlayId);
    }
};
template <> struct FieldsOf<CtrlReplayReq_100A> {
    static constexpr bool known = true;
    static constexpr const char* name = "CtrlReplayReq_100A";
    template <class F>
    static void each(const CtrlReplayReq_100A& r, F& f) {
        f("Command", r.Command);
        f("InParam", detail::ArrayField(r.InParam));
    }
};
template <> struct FieldsOf<CtrlReplayRes_100A> {
    static constexpr bool known = true;
    static constexpr const char* name = "CtrlReplayRes_100A";
    template <class F>
    static void each(const CtrlReplayRes_100A& r, F& f) {
        f("ResultCode", r.ResultCode);
        f("Command", r.Command);
        f("InParam", detail::ArrayField(r.InParam));
        f("OutParam", detail::ArrayField(r.OutParam));
    }
};
template <> struct FieldsOf<AlarmReq_100B> {
    static constexpr bool known = true;
    static constexpr const char* name = "AlarmReq_100B";
    template <class F>
    static void each(const AlarmReq_100B& r, F& f) {
        f("AlarmType", r.AlarmType);
        f("Param", r.Param);
    }
};
template <> struct FieldsOf<AlarmRes_100B> {
    static constexpr bool known = true;
    static constexpr const char* name = "AlarmRes_100B";
    template <class F>
    static void each(const AlarmRes_100B& r, F& f) {
        f("ResultCode", r.ResultCode);
        f("AlarmType", r.AlarmType);
        f("Param", r.Param);
    }
};
template <> struct FieldsOf<AlarmNotify_100D> {
    static constexpr bool known = true;
    static constexpr const char* name = "AlarmNotify_100D";
    template <class F>
    static void each(const AlarmNotify_100D& r, F& f) {
        f("AlarmType", r.AlarmType);
        f("Param", r.Param);
        f("TimeStamp", r.TimeStamp);
    }
};
template <> struct FieldsOf<CtrlPTZReq_100E> {
    static constexpr bool known = true;
    static constexpr const char* name = "CtrlPTZReq_100E";
    template <class F>
    static void each(const CtrlPTZReq_100E& r, F& f) {
        f("Channel", r.Channel);
        f("Command", r.Command);
        f("Param", detail::ArrayField(r.Param));
    }
};
template <> struct FieldsOf<CtrlPTZResult_100E> {
    static constexpr bool known = true;
    static constexpr const char* name = "CtrlPTZResult_100E";
    template <class F>
    static void each(const CtrlPTZResult_100E& r, F& f) {
        f("ResultCode", r.ResultCode);
        f("Channel", r.Channel);
        f("Command", r.Command);
        f("Param", detail::ArrayField(r.Param));
    }
};
template <> struct FieldsOf<FindFileReq_100F> {
    static constexpr bool known = true;
    static constexpr const char* name = "FindFileReq_100F";
    template <class F>
    static void each(const FindFileReq_100F& r, F& f) {
        f("Channel", r.Channel);
        f("Type", r.Type);
        f("StartTime", r.StartTime);
        f("StopTime", r.StopTime);
    }
};
template <> struct FieldsOf<FindFileRes_100F> {
    static constexpr bool known = true;
    static constexpr const char* name = "FindFileRes_100F";
    template <class F>
    static void each(const FindFileRes_100F& r, F& f) {
        f("Channel", r.Channel);
        f("Type", r.Type);
        f("Size", r.Size);
        f("StartTime", r.StartTime);
        f("StopTime", r.StopTime);
    }
};
template <> struct FieldsOf<TalkReq_1010> {
    static constexpr bool known = true;
    static constexpr const char* name = "TalkReq_1010";
    template <class F>
    static void each(const TalkReq_1010& r, F& f) {
        f("Channel", r.Channel);
        f("EncodeType", r.EncodeType);
        f("TrackID", r.TrackID);
        f("BitWidth", r.BitWidth);
        f("SampleRate", r.SampleRate);
    }
};
template <> struct FieldsOf<TalkRes_1010> {
    static constexpr bool known = true;
    static constexpr const char* name = "TalkRes_1010";
    template <class F>
    static void each(const TalkRes_1010& r, F& f) {
        f("ResultCode", r.ResultCode);
        f("Channel", r.Channel);
    }
};
template <> struct FieldsOf<CurisePoint> {
    static constexpr bool known = true;
    static constexpr const char* name = "CurisePoint";
    template <class F>
    static void each(const CurisePoint& r, F& f) {
        f("PresetNo", r.PresetNo);
        f("PresetSpeed", r.PresetSpeed);
        f("PresetDwell", r.PresetDwell);
    }
};
template <> struct FieldsOf<CurisePTZRes_1014> {
    static constexpr bool known = true;
    static constexpr const char* name = "CurisePTZRes_1014";
    template <class F>
    static void each(const CurisePTZRes_1014& r, F& f) {
        f("ResultCode", r.ResultCode);
        f("Channel", r.Channel);
        f("CuriseCmd", r.CuriseCmd);
        f("CuriseRoute", r.CuriseRoute);
    }
};
template <> struct FieldsOf<QueryCuriseRes_1015> {
    static constexpr bool known = true;
    static constexpr const char* name = "QueryCuriseRes_1015";
    template <class F>
    static void each(const QueryCuriseRes_1015& r, F& f) {
        f("ResultCode", r.ResultCode);
        f("Channel", r.Channel);
        f("CuriseCmd", r.CuriseCmd);
        f("CuriseRoute", r.CuriseRoute);
        f("CurisePointNum", r.CurisePointNum);
        f("CurisePointInfo", detail::ListField(r.CurisePointInfo, r.CurisePointNum));
    }
};
template <> struct FieldsOf<TrackPTZRes_1016> {
    static constexpr bool known = true;
    static constexpr const char* name = "TrackPTZRes_1016";
    template <class F>
    static void each(const TrackPTZRes_1016& r, F& f) {
        f("ResultCode", r.ResultCode);
        f("Channel", r.Channel);
        f("TrackCmd", r.TrackCmd);
        f("TrackNo", r.TrackNo);
    }
};
template <> struct FieldsOf<TranPTZRes_1017> {
    static constexpr bool known = true;
    static constexpr const char* name = "TranPTZRes_1017";
    template <class F>
    static void each(const TranPTZRes_1017& r, F& f) {
        f("ResultCode", r.ResultCode);
        f("Channel", r.Channel);
    }
};
template <> struct FieldsOf<DeviceInfoRes_8000> {
    static constexpr bool known = true;
    static constexpr const char* name = "DeviceInfoRes_8000";
    template <class F>
    static void each(const DeviceInfoRes_8000& r, F& f) {
        f("ResultCode", r.ResultCode);
        f("Uuid", detail::TextField(r.Uuid));
        f("DevName", detail::TextField(r.DevName));
        f("SerialNo", detail::TextField(r.SerialNo));
        f("ChanNum", r.ChanNum);
        f("StartChan", r.StartChan);
        f("AlarmInNum", r.AlarmInNum);
        f("AlarmOutNum", r.AlarmOutNum);
        f("DevSupport", r.DevSupport);
        f("DeviceType", r.DeviceType);
        f("DiskNum", r.DiskNum);
        f("AudioChanNum", r.AudioChanNum);
        f("ZeroChanNum", r.ZeroChanNum);
        f("ZeroStartChan", r.ZeroStartChan);
        f("SubStreamRec", r.SubStreamRec);
        f("LinkModel", r.LinkModel);
        f("Ability", r.Ability);
        f("NatType", r.NatType);
    }
};
template <> struct FieldsOf<ResultOnly_8001> {
    static constexpr bool known = true;
    static constexpr const char* name = "ResultOnly_8001";
    template <class F>
    static void each(const ResultOnly_8001& r, F& f) {
        f("ResultCode", r.ResultCode);
    }
};
template <> struct FieldsOf<TimeCheckReq_8002> {
    static constexpr bool known = true;
    static constexpr const char* name = "TimeCheckReq_8002";
    template <class F>
    static void each(const TimeCheckReq_8002& r, F& f) {
        f("CurrentTime", detail::TextField(r.CurrentTime));
        f("TimeInterval", r.TimeInterval);
        f("CheckTime", r.CheckTime);
    }
};
template <> struct FieldsOf<TimeCheckRes_8002> {
    static constexpr bool known = true;
    static constexpr const char* name = "TimeCheckRes_8002";
    template <class F>
    static void each(const TimeCheckRes_8002& r, F& f) {
        f("ResultCode", r.ResultCode);
        f("CurrentTime", detail::TextField(r.CurrentTime));
        f("TimeInterval", r.TimeInterval);
    }
};
template <> struct FieldsOf<RealPlayReq_8003> {
    static constexpr bool known = true;
    static constexpr const char* name = "RealPlayReq_8003";
    template <class F>
    static void each(const RealPlayReq_8003& r, F& f) {
        f("Channel", r.Channel);
        f("StreamType", r.StreamType);
        f("ZeroParam", detail::ArrayField(r.ZeroParam));
    }
};
template <> struct FieldsOf<RealPlayRes_8003> {
    static constexpr bool known = true;
    static constexpr const char* name = "RealPlayRes_8003";
    template <class F>
    static void each(const RealPlayRes_8003& r, F& f) {
        f("ResultCode", r.ResultCode);
        f("Channel", r.Channel);
        f("StreamType", r.StreamType);
    }
};
template <> struct FieldsOf<UuidPrefix_8003> {
    static constexpr bool known = true;
    static constexpr const char* name = "UuidPrefix_8003";
    template <class F>
    static void each(const UuidPrefix_8003& r, F& f) {
        f("Uuid", detail::TextField(r.Uuid));
    }
};
template <> struct FieldsOf<StopRealPlayReq_8004> {
    static constexpr bool known = true;
    static constexpr const char* name = "StopRealPlayReq_8004";
    template <class F>
    static void each(const StopRealPlayReq_8004& r, F& f) {
        f("Uuid", detail::TextField(r.Uuid));
    }
};
template <> struct FieldsOf<StopRealPlayRes_8004> {
    static constexpr bool known = true;
    static constexpr const char* name = "StopRealPlayRes_8004";
    template <class F>
    static void each(const StopRealPlayRes_8004& r, F& f) {
        f("ResultCode", r.ResultCode);
        f("Uuid", detail::TextField(r.Uuid));
    }
};
template <> struct FieldsOf<CtrlRealPlayReq_8005> {
    static constexpr bool known = true;
    static constexpr const char* name = "CtrlRealPlayReq_8005";
    template <class F>
    static void each(const CtrlRealPlayReq_8005& r, F& f) {
        f("Command", r.Command);
        f("Param", detail::ArrayField(r.Param));
    }
};
template <> struct FieldsOf<CtrlRealPlayRes_8005> {
    static constexpr bool known = true;
    static constexpr const char* name = "CtrlRealPlayRes_8005";
    template <class F>
    static void each(const CtrlRealPlayRes_8005& r, F& f) {
        f("ResultCode", r.ResultCode);
        f("Command", r.Command);
        f("Param", detail::ArrayField(r.Param));
    }
};
template <> struct FieldsOf<UuidRes_8014> {
    static constexpr bool known = true;
    static constexpr const char* name = "UuidRes_8014";
    template <class F>
    static void each(const UuidRes_8014& r, F& f) {
        f("ResultCode", r.ResultCode);
        f("Uuid", detail::TextField(r.Uuid));
    }
};
template <> struct FieldsOf<StopRealPlayReq_8015> {
    static constexpr bool known = true;
    static constexpr const char* name = "StopRealPlayReq_8015";
    template <class F>
    static void each(const StopRealPlayReq_8015& r, F& f) {
        f("Channel", r.Channel);
        f("StreamType", r.StreamType);
    }
};
template <> struct FieldsOf<StopRealPlayRes_8015> {
    static constexpr bool known = true;
    static constexpr const char* name = "StopRealPlayRes_8015";
    template <class F>
    static void each(const StopRealPlayRes_8015& r, F& f) {
        f("ResultCode", r.ResultCode);
        f("Channel", r.Channel);
        f("StreamType", r.StreamType);
    }
};
template <> struct FieldsOf<DeviceInfoRes_A000> {
    static constexpr bool known = true;
    static constexpr const char* name = "DeviceInfoRes_A000";
    template <class F>
    static void each(const DeviceInfoRes_A000& r, F& f) {
        f("ResultCode", r.ResultCode);
        f("DevName", detail::TextField(r.DevName));
        f("SerialNo", detail::TextField(r.SerialNo));
        f("ChanNum", r.ChanNum);
        f("StartChan", r.StartChan);
        f("AlarmInNum", r.AlarmInNum);
        f("AlarmOutNum", r.AlarmOutNum);
        f("DeviceType", r.DeviceType);
        f("DiskNum", r.DiskNum);
        f("AudioChanNum", r.AudioChanNum);
        f("ZeroChanNum", r.ZeroChanNum);
        f("ZeroStartChan", r.ZeroStartChan);
        f("SubStreamRec", r.SubStreamRec);
        f("LinkModel", r.LinkModel);
        f("NatType", r.NatType);
        f("Ability", r.Ability);
        f("FaceChannels", detail::ArrayField(r.FaceChannels));
        f("Version", r.Version);
        f("BuildDate", r.BuildDate);
        f("Upgrade", r.Upgrade);
    }
};
template <> struct FieldsOf<RealPlayReq_A002> {
    static constexpr bool known = true;
    static constexpr const char* name = "RealPlayReq_A002";
    template <class F>
    static void each(const RealPlayReq_A002& r, F& f) {
        f("Channel", r.Channel);
        f("StreamType", r.StreamType);
        f("SmartModel", r.SmartModel);
        f("ZeroParam", detail::ArrayField(r.ZeroParam));
    }
};
template <> struct FieldsOf<RealPlayRes_A002> {
    static constexpr bool known = true;
    static constexpr const char* name = "RealPlayRes_A002";
    template <class F>
    static void each(const RealPlayRes_A002& r, F& f) {
        f("ResultCode", r.ResultCode);
    }
};
template <> struct FieldsOf<StopRealPlayReq_A003> {
    static constexpr bool known = true;
    static constexpr const char* name = "StopRealPlayReq_A003";
    template <class F>
    static void each(const StopRealPlayReq_A003& r, F& f) {
        f("Channel", r.Channel);
        f("StreamType", r.StreamType);
    }
};
template <> struct FieldsOf<ReplayReq_A007> {
    static constexpr bool known = true;
    static constexpr const char* name = "ReplayReq_A007";
    template <class F>
    static void each(const ReplayReq_A007& r, F& f) {
        f("Mode", r.Mode);
        f("StartTime", r.StartTime);
        f("StopTime", r.StopTime);
        f("InfoCount", r.InfoCount);
        f("ReplayInfos", detail::ListField(r.ReplayInfos, r.InfoCount));
    }
};
template <> struct FieldsOf<ReplayInfo_A007> {
    static constexpr bool known = true;
    static constexpr const char* name = "ReplayInfo_A007";
    template <class F>
    static void each(const ReplayInfo_A007& r, F& f) {
        f("Channel", r.Channel);
        f("StreamType", r.StreamType);
    }
};
template <> struct FieldsOf<ReplayRes_A007> {
    static constexpr bool known = true;
    static constexpr const char* name = "ReplayRes_A007";
    template <class F>
    static void each(const ReplayRes_A007& r, F& f) {
        f("ResultCode", r.ResultCode);
        f("RePlayId", r.RePlayId);
    }
};
template <> struct FieldsOf<StopReplayReq_A008> {
    static constexpr bool known = true;
    static constexpr const char* name = "StopReplayReq_A008";
    template <class F>
    static void each(const StopReplayReq_A008& r, F& f) {
        f("RePlayId", r.RePlayId);
    }
};
template <> struct FieldsOf<CtrlReplayReq_A009> {
    static constexpr bool known = true;
    static constexpr const char* name = "CtrlReplayReq_A009";
    template <class F>
    static void each(const CtrlReplayReq_A009& r, F& f) {
        f("RePlayId", r.RePlayId);
        f("Command", r.Command);
        f("InParam", detail::ArrayField(r.InParam));
    }
};
template <> struct FieldsOf<AlarmParamList_A00A> {
    static constexpr bool known = true;
    static constexpr const char* name = "AlarmParamList_A00A";
    template <class F>
    static void each(const AlarmParamList_A00A& r, F& f) {
        f("AlarmParamCount", r.AlarmParamCount);
        f("AlarmParam", detail::ListField(r.AlarmParam, r.AlarmParamCount));
    }
};
template <> struct FieldsOf<AlarmParam_A00A> {
    static constexpr bool known = true;
    static constexpr const char* name = "AlarmParam_A00A";
    template <class F>
    static void each(const AlarmParam_A00A& r, F& f) {
        f("AlarmType", r.AlarmType);
        f("Channel", r.Channel);
        f("StartTime", r.StartTime);
        f("StopTime", r.StopTime);
    }
};
template <> struct FieldsOf<CtrlPTZRes_A00D> {
    static constexpr bool known = true;
    static constexpr const char* name = "CtrlPTZRes_A00D";
    template <class F>
    static void each(const CtrlPTZRes_A00D& r, F& f) {
        f("ResultCode", r.ResultCode);
    }
};
template <> struct FieldsOf<FindFileReq_A00E> {
    static constexpr bool known = true;
    static constexpr const char* name = "FindFileReq_A00E";
    template <class F>
    static void each(const FindFileReq_A00E& r, F& f) {
        f("Channel", r.Channel);
        f("Type", r.Type);
        f("StartTime", r.StartTime);
        f("StopTime", r.StopTime);
        f("TypeEx", r.TypeEx);
    }
};
template <> struct FieldsOf<FindFileRes_A00E> {
    static constexpr bool known = true;
    static constexpr const char* name = "FindFileRes_A00E";
    template <class F>
    static void each(const FindFileRes_A00E& r, F& f) {
        f("Channel", r.Channel);
        f("Type", r.Type);
        f("StartTime", r.StartTime);
        f("StopTime", r.StopTime);
        f("Size", r.Size);
    }
};
template <> struct FieldsOf<FindFileHead_A00E> {
    static constexpr bool known = true;
    static constexpr const char* name = "FindFileHead_A00E";
    template <class F>
    static void each(const FindFileHead_A00E& r, F& f) {
        f("Count", r.Count);
        f("PacketCnt", r.PacketCnt);
        f("PacketNo", r.PacketNo);
        f("PacketFlag", r.PacketFlag);
    }
};
template <> struct FieldsOf<TalkRes_A00F> {
    static constexpr bool known = true;
    static constexpr const char* name = "TalkRes_A00F";
    template <class F>
    static void each(const TalkRes_A00F& r, F& f) {
        f("ResultCode", r.ResultCode);
    }
};
template <> struct FieldsOf<DirectConnectRes_A016> {
    static constexpr bool known = true;
    static constexpr const char* name = "DirectConnectRes_A016";
    template <class F>
    static void each(const DirectConnectRes_A016& r, F& f) {
        f("ResultCode", r.ResultCode);
        f("DirectPort", r.DirectPort);
        f("DeviceType", r.DeviceType);
        f("ChanNum", r.ChanNum);
        f("Uuid", detail::TextField(r.Uuid));
        f("UserName", detail::TextField(r.UserName));
        f("Pwd", detail::TextField(r.Pwd));
    }
};
template <> struct FieldsOf<IPAddrReq_A01A> {
    static constexpr bool known = true;
    static constexpr const char* name = "IPAddrReq_A01A";
    template <class F>
    static void each(const IPAddrReq_A01A& r, F& f) {
        f("SerialNo", detail::TextField(r.SerialNo));
        f("SrcIPAddr", detail::TextField(r.SrcIPAddr));
        f("DestIPAddr", detail::TextField(r.DestIPAddr));
    }
};
template <> struct FieldsOf<SerialNoRes_A01A> {
    static constexpr bool known = true;
    static constexpr const char* name = "SerialNoRes_A01A";
    template <class F>
    static void each(const SerialNoRes_A01A& r, F& f) {
        f("ResultCode", r.ResultCode);
        f("SerialNo", detail::TextField(r.SerialNo));
    }
};
template <> struct FieldsOf<PortReq_A01B> {
    static constexpr bool known = true;
    static constexpr const char* name = "PortReq_A01B";
    template <class F>
    static void each(const PortReq_A01B& r, F& f) {
        f("SerialNo", detail::TextField(r.SerialNo));
        f("SrcPort", r.SrcPort);
        f("DestPort", r.DestPort);
    }
};
template <> struct FieldsOf<AlarmInterval_A01C> {
    static constexpr bool known = true;
    static constexpr const char* name = "AlarmInterval_A01C";
    template <class F>
    static void each(const AlarmInterval_A01C& r, F& f) {
        f("AlarmIntervalTime", r.AlarmIntervalTime);
        f("AlarmParam", detail::ArrayField(r.AlarmParam));
    }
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
    static constexpr const char* name = "CurisePTZReq_1014";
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
    static constexpr const char* name = "QueryCuriseReq_1015";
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
    static constexpr const char* name = "TrackPTZReq_1016";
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
    static constexpr const char* name = "TranPTZReq_1017";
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
    static constexpr const char* name = "TranControlReq_8016";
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
    static constexpr const char* name = "TranControlRes_8016";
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
    static constexpr const char* name = "TranControlReq_A013";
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
    static constexpr const char* name = "TranControlRes_A013";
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
    static constexpr const char* name = "TranControlReq_A017";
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
    static constexpr const char* name = "TranControlRes_A017";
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
    static constexpr const char* name = "TranControlReq_A018";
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
    static constexpr const char* name = "TranControlRes_A018";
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
    static constexpr const char* name = "TranControlReq_A019";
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
    static constexpr const char* name = "TranControlRes_A019";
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

namespace messages {

// Every served pair: its forms on each side (Form::None where that side does
// not serve it) and the structs or layout its block holds.
inline constexpr Pair kPairs[] = {
    {0x1000, 2, Form::Single, Form::Single, "DeviceInfo_1000", nullptr, nullptr, ""},
    {0x1001, 2, Form::Single, Form::Single, "ChanStatus_1001", nullptr, nullptr, ""},
    {0x1002, 0, Form::HeaderOnly, Form::HeaderOnly, nullptr, nullptr, nullptr, ""},
    {0x1002, 1, Form::Single, Form::Single, "LoginRes_1002", nullptr, nullptr, ""},
    {0x1003, 0, Form::Array, Form::Array, "RealPlayReq_1003", nullptr, nullptr, "RealPlayReq"},
    {0x1003, 1, Form::Array, Form::Array, "RealPlayRes_1003", nullptr, nullptr, "RealPlayRes"},
    {0x1004, 0, Form::Array, Form::Array, "RealPlayReq_1003", nullptr, nullptr, "StopRealPlayReq"},
    {0x1004, 1, Form::Array, Form::Array, "RealPlayRes_1003", nullptr, nullptr, "StopRealPlayRes"},
    {0x1005, 0, Form::Array, Form::Array, "CtrlRealPlayReq_1005", nullptr, nullptr, "CtrlRealPlayReq"},
    {0x1005, 1, Form::Array, Form::Array, "CtrlRealPlayRes_1005", nullptr, nullptr, "CtrlRealPlayRes"},
    {0x1008, 0, Form::Array, Form::Array, "ReplayReq_1008", nullptr, nullptr, "ReplayReq"},
    {0x1008, 1, Form::Array, Form::Array, "ReplayRes_1008", "RePlayIdPrefix_1008", nullptr, "ReplayRes"},
    {0x1009, 0, Form::Array, Form::Array, "StopRealPlayReq_1009", nullptr, nullptr, "StopRealPlayReq"},
    {0x1009, 1, Form::Array, Form::Array, "StopReplayRes_1009", nullptr, nullptr, "StopReplayRes"},
    {0x100A, 0, Form::Array, Form::Array, "CtrlReplayReq_100A", "RePlayIdPrefix_1008", nullptr, "CtrlReplayReq"},
    {0x100A, 1, Form::Array, Form::Array, "CtrlReplayRes_100A", "RePlayIdPrefix_1008", nullptr, "CtrlReplayRes"},
    {0x100B, 0, Form::Array, Form::Array, "AlarmReq_100B", nullptr, nullptr, "AlarmReq"},
    {0x100B, 1, Form::Array, Form::Array, "AlarmRes_100B", nullptr, nullptr, "AlarmRes"},
    {0x100C, 0, Form::Array, Form::Array, "AlarmReq_100B", nullptr, nullptr, "AlarmReq"},
    {0x100C, 1, Form::Array, Form::Array, "AlarmRes_100B", nullptr, nullptr, "AlarmRes"},
    {0x100D, 2, Form::Array, Form::Array, "AlarmNotify_100D", nullptr, nullptr, "AlarmNotify"},
    {0x100E, 0, Form::Array, Form::Array, "CtrlPTZReq_100E", nullptr, nullptr, "CtrlPTZReq"},
    {0x100E, 1, Form::Array, Form::Array, "CtrlPTZResult_100E", nullptr, nullptr, "CtrlPTZReq"},
    {0x100F, 0, Form::Array, Form::Array, "FindFileReq_100F", nullptr, nullptr, "FindFileReq"},
    {0x100F, 1, Form::Array, Form::Array, "FindFileRes_100F", nullptr, nullptr, "FindFileRes"},
    {0x1010, 0, Form::Array, Form::Array, "TalkReq_1010", nullptr, nullptr, "TalkReq"},
    {0x1010, 1, Form::Array, Form::Array, "TalkRes_1010", nullptr, nullptr, "TalkRes"},
    {0x1011, 0, Form::Array, Form::Array, "TalkReq_1010", nullptr, nullptr, "TalkReq"},
    {0x1011, 1, Form::Array, Form::Array, "TalkRes_1010", nullptr, nullptr, "TalkRes"},
    {0x1014, 0, Form::Packed, Form::Packed, nullptr, nullptr, "CurisePTZReq_1014", "CurisePTZReq"},
    {0x1014, 1, Form::Object, Form::Object, "CurisePTZRes_1014", nullptr, nullptr, "CurisePTZRes"},
    {0x1015, 0, Form::Packed, Form::Packed, nullptr, nullptr, "QueryCuriseReq_1015", "QueryCuriseReq"},
    {0x1015, 1, Form::Object, Form::Object, "QueryCuriseRes_1015", nullptr, nullptr, "QueryCuriseRes"},
    {0x1016, 0, Form::Packed, Form::Packed, nullptr, nullptr, "TrackPTZReq_1016", "TrackPTZReq"},
    {0x1016, 1, Form::Object, Form::Object, "TrackPTZRes_1016", nullptr, nullptr, "TrackPTZRes"},
    {0x1017, 0, Form::Packed, Form::Packed, nullptr, nullptr, "TranPTZReq_1017", "TranPTZReq"},
    {0x1017, 1, Form::Object, Form::Object, "TranPTZRes_1017", nullptr, nullptr, "TrackPTZRes"},
    {0x8000, 0, Form::EmptyParameter, Form::Reserved, nullptr, nullptr, nullptr, ""},
    {0x8000, 1, Form::Single, Form::Single, "DeviceInfoRes_8000", nullptr, nullptr, ""},
    {0x8001, 0, Form::EmptyParameter, Form::Reserved, nullptr, nullptr, nullptr, ""},
    {0x8001, 1, Form::Single, Form::Single, "ResultOnly_8001", nullptr, nullptr, ""},
    {0x8001, 2, Form::EmptyParameter, Form::Reserved, nullptr, nullptr, nullptr, ""},
    {0x8002, 0, Form::Single, Form::Single, "TimeCheckReq_8002", nullptr, nullptr, ""},
    {0x8002, 1, Form::Single, Form::Single, "TimeCheckRes_8002", nullptr, nullptr, ""},
    {0x8003, 0, Form::Array, Form::Array, "RealPlayReq_8003", nullptr, nullptr, "RealPlayReq"},
    {0x8003, 1, Form::Array, Form::Array, "RealPlayRes_8003", "UuidPrefix_8003", nullptr, "RealPlayRes"},
    {0x8004, 0, Form::Array, Form::Array, "StopRealPlayReq_8004", nullptr, nullptr, "StopRealPlayReq"},
    {0x8004, 1, Form::Array, Form::Array, "StopRealPlayRes_8004", nullptr, nullptr, "StopRealPlayRes"},
    {0x8004, 2, Form::Array, Form::Array, "StopRealPlayReq_8004", nullptr, nullptr, "StopRealPlayReq"},
    {0x8005, 0, Form::Array, Form::Array, "CtrlRealPlayReq_8005", "UuidPrefix_8003", nullptr, "CtrlRealPlayReq"},
    {0x8005, 1, Form::Array, Form::Array, "CtrlRealPlayRes_8005", "UuidPrefix_8003", nullptr, "CtrlRealPlayRes"},
    {0x8005, 2, Form::Array, Form::Array, "CtrlRealPlayReq_8005", "UuidPrefix_8003", nullptr, "CtrlRealPlayReq"},
    {0x8008, 0, Form::Array, Form::Array, "ReplayReq_1008", "UuidPrefix_8003", nullptr, "ReplayReq"},
    {0x8008, 1, Form::Array, Form::Array, "ReplayRes_1008", "UuidPrefix_8003", nullptr, "ReplayRes"},
    {0x8009, 0, Form::Array, Form::Array, "StopRealPlayReq_8004", nullptr, nullptr, "StopRealPlayReq"},
    {0x8009, 1, Form::Array, Form::Array, "StopRealPlayRes_8004", nullptr, nullptr, "StopReplayRes"},
    {0x8009, 2, Form::Array, Form::Array, "StopRealPlayReq_8004", nullptr, nullptr, "StopRealPlayReq"},
    {0x800A, 0, Form::Array, Form::Array, "CtrlReplayReq_100A", "UuidPrefix_8003", nullptr, "CtrlReplayReq"},
    {0x800A, 1, Form::Array, Form::Array, "CtrlReplayRes_100A", "UuidPrefix_8003", nullptr, "CtrlReplayRes"},
    {0x800A, 2, Form::Array, Form::Array, "CtrlReplayReq_100A", "UuidPrefix_8003", nullptr, "CtrlReplayReq"},
    {0x800B, 0, Form::Array, Form::Array, "AlarmReq_100B", nullptr, nullptr, "AlarmReq"},
    {0x800B, 1, Form::Array, Form::Array, "AlarmRes_100B", nullptr, nullptr, "AlarmRes"},
    {0x800C, 0, Form::Array, Form::Array, "AlarmReq_100B", nullptr, nullptr, "AlarmReq"},
    {0x800C, 1, Form::Array, Form::Array, "AlarmRes_100B", nullptr, nullptr, "AlarmRes"},
    {0x800D, 2, Form::Array, Form::Array, "AlarmNotify_100D", nullptr, nullptr, "AlarmNotify"},
    {0x800E, 0, Form::Array, Form::Array, "CtrlPTZReq_100E", nullptr, nullptr, "CtrlPTZReq"},
    {0x800E, 1, Form::Array, Form::Array, "CtrlPTZResult_100E", nullptr, nullptr, "CtrlPTZReq"},
    {0x800F, 0, Form::Array, Form::Array, "FindFileReq_100F", nullptr, nullptr, "FindFileReq"},
    {0x800F, 1, Form::Array, Form::Array, "FindFileRes_100F", nullptr, nullptr, "FindFileRes"},
    {0x8010, 0, Form::Array, Form::Array, "TalkReq_1010", nullptr, nullptr, "TalkReq"},
    {0x8010, 1, Form::Array, Form::Array, "TalkRes_1010", nullptr, nullptr, "TalkRes"},
    {0x8011, 0, Form::Array, Form::Array, "TalkReq_1010", nullptr, nullptr, "TalkReq"},
    {0x8011, 1, Form::Array, Form::Array, "TalkRes_1010", nullptr, nullptr, "TalkRes"},
    {0x8011, 2, Form::Array, Form::Array, "TalkReq_1010", nullptr, nullptr, "TalkReq"},
    {0x8014, 0, Form::EmptyParameter, Form::Reserved, nullptr, nullptr, nullptr, ""},
    {0x8014, 1, Form::Single, Form::Single, "UuidRes_8014", nullptr, nullptr, ""},
    {0x8015, 0, Form::Array, Form::Array, "StopRealPlayReq_8015", "UuidPrefix_8003", nullptr, "StopRealPlayReq"},
    {0x8015, 1, Form::Array, Form::Array, "StopRealPlayRes_8015", "UuidPrefix_8003", nullptr, "StopRealPlayRes"},
    {0x8015, 2, Form::Array, Form::Array, "StopRealPlayReq_8015", "UuidPrefix_8003", nullptr, "StopRealPlayReq"},
    {0x8016, 0, Form::Packed, Form::Packed, nullptr, nullptr, "TranControlReq_8016", "TranControlReq"},
    {0x8016, 1, Form::Packed, Form::Packed, nullptr, nullptr, "TranControlRes_8016", "TranControlRes"},
    {0x8016, 2, Form::Packed, Form::Packed, nullptr, nullptr, "TranControlReq_8016", "TranControlReq"},
    {0xA000, 0, Form::EmptyParameter, Form::Reserved, nullptr, nullptr, nullptr, ""},
    {0xA000, 1, Form::Single, Form::Single, "DeviceInfoRes_A000", nullptr, nullptr, ""},
    {0xA001, 0, Form::EmptyParameter, Form::Reserved, nullptr, nullptr, nullptr, ""},
    {0xA001, 1, Form::Single, Form::Single, "ResultOnly_8001", nullptr, nullptr, ""},
    {0xA001, 2, Form::EmptyParameter, Form::Reserved, nullptr, nullptr, nullptr, ""},
    {0xA002, 0, Form::Array, Form::Array, "RealPlayReq_A002", nullptr, nullptr, "RealPlayReq"},
    {0xA002, 1, Form::Array, Form::Array, "RealPlayRes_A002", nullptr, nullptr, "RealPlayRes"},
    {0xA003, 0, Form::Array, Form::Array, "StopRealPlayReq_A003", nullptr, nullptr, "StopRealPlayReq"},
    {0xA003, 1, Form::Array, Form::Array, "RealPlayRes_A002", nullptr, nullptr, "StopRealPlayRes"},
    {0xA004, 0, Form::Array, Form::Array, "CtrlRealPlayReq_1005", nullptr, nullptr, "CtrlRealPlayReq"},
    {0xA004, 1, Form::Array, Form::Array, "RealPlayRes_A002", nullptr, nullptr, "CtrlRealPlayRes"},
    {0xA007, 0, Form::List, Form::List, "ReplayReq_A007", nullptr, nullptr, "ReplayInfos"},
    {0xA007, 1, Form::Single, Form::Single, "ReplayRes_A007", nullptr, nullptr, ""},
    {0xA008, 0, Form::Single, Form::Single, "StopReplayReq_A008", nullptr, nullptr, ""},
    {0xA008, 1, Form::Single, Form::Single, "ResultOnly_8001", nullptr, nullptr, ""},
    {0xA009, 0, Form::Single, Form::Single, "CtrlReplayReq_A009", nullptr, nullptr, ""},
    {0xA009, 1, Form::Single, Form::Single, "ResultOnly_8001", nullptr, nullptr, ""},
    {0xA00A, 0, Form::List, Form::List, "AlarmParamList_A00A", nullptr, nullptr, "AlarmParam"},
    {0xA00A, 1, Form::Single, Form::Single, "ResultOnly_8001", nullptr, nullptr, ""},
    {0xA00B, 0, Form::List, Form::List, "AlarmParamList_A00A", nullptr, nullptr, "AlarmParam"},
    {0xA00B, 1, Form::Single, Form::Single, "ResultOnly_8001", nullptr, nullptr, ""},
    {0xA00D, 0, Form::Array, Form::Array, "CtrlPTZReq_100E", nullptr, nullptr, "CtrlPTZReq"},
    {0xA00D, 1, Form::Array, Form::Array, "CtrlPTZRes_A00D", nullptr, nullptr, "CtrlPTZRes"},
    {0xA00D, 2, Form::Array, Form::Array, "CtrlPTZReq_100E", nullptr, nullptr, "CtrlPTZReq"},
    {0xA00E, 0, Form::Array, Form::Array, "FindFileReq_A00E", nullptr, nullptr, "FindFileReq"},
    {0xA00E, 1, Form::Array, Form::Array, "FindFileRes_A00E", "FindFileHead_A00E", nullptr, "FindFileRes"},
    {0xA00F, 0, Form::Array, Form::Array, "TalkReq_1010", nullptr, nullptr, "TalkReq"},
    {0xA00F, 1, Form::Array, Form::Array, "TalkRes_A00F", nullptr, nullptr, "TalkRes"},
    {0xA010, 0, Form::Array, Form::Array, "TalkReq_1010", nullptr, nullptr, "TalkReq"},
    {0xA010, 1, Form::Array, Form::Array, "TalkRes_A00F", nullptr, nullptr, "TalkRes"},
    {0xA013, 0, Form::Packed, Form::Packed, nullptr, nullptr, "TranControlReq_A013", "TranControlReq"},
    {0xA013, 1, Form::Packed, Form::Packed, nullptr, nullptr, "TranControlRes_A013", "TranControlRes"},
    {0xA014, 0, Form::EmptyParameter, Form::None, nullptr, nullptr, nullptr, ""},
    {0xA014, 1, Form::Single, Form::None, "ResultOnly_8001", nullptr, nullptr, ""},
    {0xA014, 2, Form::EmptyParameter, Form::None, nullptr, nullptr, nullptr, ""},
    {0xA015, 0, Form::EmptyParameter, Form::None, nullptr, nullptr, nullptr, ""},
    {0xA015, 1, Form::Single, Form::None, "ResultOnly_8001", nullptr, nullptr, ""},
    {0xA015, 2, Form::EmptyParameter, Form::None, nullptr, nullptr, nullptr, ""},
    {0xA016, 0, Form::EmptyParameter, Form::Reserved, nullptr, nullptr, nullptr, ""},
    {0xA016, 1, Form::Single, Form::Single, "DirectConnectRes_A016", nullptr, nullptr, ""},
    {0xA017, 0, Form::Packed, Form::Packed, nullptr, nullptr, "TranControlReq_A017", "TranControlReq"},
    {0xA017, 1, Form::Packed, Form::Packed, nullptr, nullptr, "TranControlRes_A017", "TranControlRes"},
    {0xA018, 0, Form::Packed, Form::Packed, nullptr, nullptr, "TranControlReq_A018", "TranControlReq"},
    {0xA018, 1, Form::Packed, Form::Packed, nullptr, nullptr, "TranControlRes_A018", "TranControlRes"},
    {0xA018, 2, Form::Packed, Form::Packed, nullptr, nullptr, "TranControlReq_A018", "TranControlReq"},
    {0xA019, 0, Form::Packed, Form::Packed, nullptr, nullptr, "TranControlReq_A019", "TranControlReq"},
    {0xA019, 1, Form::Packed, Form::Packed, nullptr, nullptr, "TranControlRes_A019", "TranControlRes"},
    {0xA01A, 0, Form::Single, Form::Single, "IPAddrReq_A01A", nullptr, nullptr, ""},
    {0xA01A, 1, Form::Single, Form::Single, "SerialNoRes_A01A", nullptr, nullptr, ""},
    {0xA01B, 0, Form::Single, Form::Single, "PortReq_A01B", nullptr, nullptr, ""},
    {0xA01B, 1, Form::Single, Form::Single, "SerialNoRes_A01A", nullptr, nullptr, ""},
    {0xA01C, 0, Form::Single, Form::Single, "AlarmInterval_A01C", nullptr, nullptr, ""},
    {0xA01C, 1, Form::Single, Form::Single, "ResultOnly_8001", nullptr, nullptr, ""},
};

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

}  // namespace messages
}  // namespace velmora

#endif  // VELMORA_MESSAGES_HPP
