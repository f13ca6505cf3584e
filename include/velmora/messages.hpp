// What a decoded block holds after its header, for every served (command,
// type) pair, and the fields of every struct of the messages. Generated from
// the message descriptions by velmora_cpp_messages; do not edit. Included by
// velmora/views.hpp.
#ifndef VELMORA_MESSAGES_HPP
#define VELMORA_MESSAGES_HPP

#include "model.hpp"

namespace velmora {
namespace messages {

// One row a record or prefix type: the type, then its uses (the pairs that
// hold it, the sides, the bytes ahead of it and whether an array follows).
#define VELMORA_USES(Of, T, ...)                     \
    template <>                                      \
    struct Of<T> {                                   \
        static constexpr bool known = true;          \
        static constexpr const char* name = #T;      \
        static constexpr Use uses[] = {__VA_ARGS__}; \
    };

// Record types: the pairs whose parameters are records of the type.
VELMORA_USES(RecordOf, DeviceInfo_1000, Use::Of(0x1000, MessageNotification))
VELMORA_USES(RecordOf, ChanStatus_1001, Use::Of(0x1001, MessageNotification))
VELMORA_USES(RecordOf, LoginRes_1002, Use::Of(0x1002, MessageResponse))
VELMORA_USES(RecordOf, RealPlayReq_1003, Use::Of(0x1003, MessageRequest).Array(), Use::Of(0x1004, MessageRequest).Array())
VELMORA_USES(RecordOf, RealPlayRes_1003, Use::Of(0x1003, MessageResponse).Array(), Use::Of(0x1004, MessageResponse).Array())
VELMORA_USES(RecordOf, CtrlRealPlayReq_1005, Use::Of(0x1005, MessageRequest).Array(), Use::Of(0xA004, MessageRequest).Array())
VELMORA_USES(RecordOf, CtrlRealPlayRes_1005, Use::Of(0x1005, MessageResponse).Array())
VELMORA_USES(RecordOf, ReplayReq_1008, Use::Of(0x1008, MessageRequest).Array(), Use::Of(0x8008, MessageRequest).After(80).Array())
VELMORA_USES(RecordOf, ReplayRes_1008, Use::Of(0x1008, MessageResponse).After(4).Array(), Use::Of(0x8008, MessageResponse).After(80).Array())
VELMORA_USES(RecordOf, StopRealPlayReq_1009, Use::Of(0x1009, MessageRequest).Array())
VELMORA_USES(RecordOf, StopReplayRes_1009, Use::Of(0x1009, MessageResponse).Array())
VELMORA_USES(RecordOf, CtrlReplayReq_100A, Use::Of(0x100A, MessageRequest).After(4).Array(), Use::Of(0x800A, MessageRequest).After(80).Array(), Use::Of(0x800A, MessageNotification).After(80).Array())
VELMORA_USES(RecordOf, CtrlReplayRes_100A, Use::Of(0x100A, MessageResponse).After(4).Array(), Use::Of(0x800A, MessageResponse).After(80).Array())
VELMORA_USES(RecordOf, AlarmReq_100B, Use::Of(0x100B, MessageRequest).Array(), Use::Of(0x100C, MessageRequest).Array(), Use::Of(0x800B, MessageRequest).Array(), Use::Of(0x800C, MessageRequest).Array())
VELMORA_USES(RecordOf, AlarmRes_100B, Use::Of(0x100B, MessageResponse).Array(), Use::Of(0x100C, MessageResponse).Array(), Use::Of(0x800B, MessageResponse).Array(), Use::Of(0x800C, MessageResponse).Array())
VELMORA_USES(RecordOf, AlarmNotify_100D, Use::Of(0x100D, MessageNotification).Array(), Use::Of(0x800D, MessageNotification).Array())
VELMORA_USES(RecordOf, CtrlPTZReq_100E, Use::Of(0x100E, MessageRequest).Array(), Use::Of(0x800E, MessageRequest).Array(), Use::Of(0xA00D, MessageRequest).Array(), Use::Of(0xA00D, MessageNotification).Array())
VELMORA_USES(RecordOf, CtrlPTZResult_100E, Use::Of(0x100E, MessageResponse).Array(), Use::Of(0x800E, MessageResponse).Array())
VELMORA_USES(RecordOf, FindFileReq_100F, Use::Of(0x100F, MessageRequest).Array(), Use::Of(0x800F, MessageRequest).Array())
VELMORA_USES(RecordOf, FindFileRes_100F, Use::Of(0x100F, MessageResponse).Array(), Use::Of(0x800F, MessageResponse).Array())
VELMORA_USES(RecordOf, TalkReq_1010, Use::Of(0x1010, MessageRequest).Array(), Use::Of(0x1011, MessageRequest).Array(), Use::Of(0x8010, MessageRequest).Array(), Use::Of(0x8011, MessageRequest).Array(), Use::Of(0x8011, MessageNotification).Array(), Use::Of(0xA00F, MessageRequest).Array(), Use::Of(0xA010, MessageRequest).Array())
VELMORA_USES(RecordOf, TalkRes_1010, Use::Of(0x1010, MessageResponse).Array(), Use::Of(0x1011, MessageResponse).Array(), Use::Of(0x8010, MessageResponse).Array(), Use::Of(0x8011, MessageResponse).Array())
VELMORA_USES(RecordOf, CurisePTZRes_1014, Use::Of(0x1014, MessageResponse))
VELMORA_USES(RecordOf, QueryCuriseRes_1015, Use::Of(0x1015, MessageResponse))
VELMORA_USES(RecordOf, TrackPTZRes_1016, Use::Of(0x1016, MessageResponse))
VELMORA_USES(RecordOf, TranPTZRes_1017, Use::Of(0x1017, MessageResponse))
VELMORA_USES(RecordOf, DeviceInfoRes_8000, Use::Of(0x8000, MessageResponse))
VELMORA_USES(RecordOf, ResultOnly_8001, Use::Of(0x8001, MessageResponse), Use::Of(0xA001, MessageResponse), Use::Of(0xA008, MessageResponse), Use::Of(0xA009, MessageResponse), Use::Of(0xA00A, MessageResponse), Use::Of(0xA00B, MessageResponse), Use::Of(0xA014, MessageResponse).Only(Sides::Write), Use::Of(0xA015, MessageResponse).Only(Sides::Write), Use::Of(0xA01C, MessageResponse))
VELMORA_USES(RecordOf, TimeCheckReq_8002, Use::Of(0x8002, MessageRequest))
VELMORA_USES(RecordOf, TimeCheckRes_8002, Use::Of(0x8002, MessageResponse))
VELMORA_USES(RecordOf, RealPlayReq_8003, Use::Of(0x8003, MessageRequest).Array())
VELMORA_USES(RecordOf, RealPlayRes_8003, Use::Of(0x8003, MessageResponse).After(80).Array())
VELMORA_USES(RecordOf, StopRealPlayReq_8004, Use::Of(0x8004, MessageRequest).Array(), Use::Of(0x8004, MessageNotification).Array(), Use::Of(0x8009, MessageRequest).Array(), Use::Of(0x8009, MessageNotification).Array())
VELMORA_USES(RecordOf, StopRealPlayRes_8004, Use::Of(0x8004, MessageResponse).Array(), Use::Of(0x8009, MessageResponse).Array())
VELMORA_USES(RecordOf, CtrlRealPlayReq_8005, Use::Of(0x8005, MessageRequest).After(80).Array(), Use::Of(0x8005, MessageNotification).After(80).Array())
VELMORA_USES(RecordOf, CtrlRealPlayRes_8005, Use::Of(0x8005, MessageResponse).After(80).Array())
VELMORA_USES(RecordOf, UuidRes_8014, Use::Of(0x8014, MessageResponse))
VELMORA_USES(RecordOf, StopRealPlayReq_8015, Use::Of(0x8015, MessageRequest).After(80).Array(), Use::Of(0x8015, MessageNotification).After(80).Array())
VELMORA_USES(RecordOf, StopRealPlayRes_8015, Use::Of(0x8015, MessageResponse).After(80).Array())
VELMORA_USES(RecordOf, DeviceInfoRes_A000, Use::Of(0xA000, MessageResponse))
VELMORA_USES(RecordOf, RealPlayReq_A002, Use::Of(0xA002, MessageRequest).Array())
VELMORA_USES(RecordOf, RealPlayRes_A002, Use::Of(0xA002, MessageResponse).Array(), Use::Of(0xA003, MessageResponse).Array(), Use::Of(0xA004, MessageResponse).Array())
VELMORA_USES(RecordOf, StopRealPlayReq_A003, Use::Of(0xA003, MessageRequest).Array())
VELMORA_USES(RecordOf, ReplayReq_A007, Use::Of(0xA007, MessageRequest))
VELMORA_USES(RecordOf, ReplayRes_A007, Use::Of(0xA007, MessageResponse))
VELMORA_USES(RecordOf, StopReplayReq_A008, Use::Of(0xA008, MessageRequest))
VELMORA_USES(RecordOf, CtrlReplayReq_A009, Use::Of(0xA009, MessageRequest))
VELMORA_USES(RecordOf, AlarmParamList_A00A, Use::Of(0xA00A, MessageRequest), Use::Of(0xA00B, MessageRequest))
VELMORA_USES(RecordOf, CtrlPTZRes_A00D, Use::Of(0xA00D, MessageResponse).Array())
VELMORA_USES(RecordOf, FindFileReq_A00E, Use::Of(0xA00E, MessageRequest).Array())
VELMORA_USES(RecordOf, FindFileRes_A00E, Use::Of(0xA00E, MessageResponse).After(8).Array())
VELMORA_USES(RecordOf, TalkRes_A00F, Use::Of(0xA00F, MessageResponse).Array(), Use::Of(0xA010, MessageResponse).Array())
VELMORA_USES(RecordOf, DirectConnectRes_A016, Use::Of(0xA016, MessageResponse))
VELMORA_USES(RecordOf, IPAddrReq_A01A, Use::Of(0xA01A, MessageRequest))
VELMORA_USES(RecordOf, SerialNoRes_A01A, Use::Of(0xA01A, MessageResponse), Use::Of(0xA01B, MessageResponse))
VELMORA_USES(RecordOf, PortReq_A01B, Use::Of(0xA01B, MessageRequest))
VELMORA_USES(RecordOf, AlarmInterval_A01C, Use::Of(0xA01C, MessageRequest))

// Prefix types: the pairs whose records follow one of the type.
VELMORA_USES(PrefixOf, RePlayIdPrefix_1008, Use::Of(0x1008, MessageResponse), Use::Of(0x100A, MessageRequest), Use::Of(0x100A, MessageResponse))
VELMORA_USES(PrefixOf, UuidPrefix_8003, Use::Of(0x8003, MessageResponse), Use::Of(0x8005, MessageRequest), Use::Of(0x8005, MessageResponse), Use::Of(0x8005, MessageNotification), Use::Of(0x8008, MessageRequest), Use::Of(0x8008, MessageResponse), Use::Of(0x800A, MessageRequest), Use::Of(0x800A, MessageResponse), Use::Of(0x800A, MessageNotification), Use::Of(0x8015, MessageRequest), Use::Of(0x8015, MessageResponse), Use::Of(0x8015, MessageNotification))
VELMORA_USES(PrefixOf, FindFileHead_A00E, Use::Of(0xA00E, MessageResponse))

#undef VELMORA_USES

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
    // The fields that hold a secret, which printing masks.
    static constexpr bool secret(std::string_view key) noexcept { return key == "Pwd"; }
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
    // The copies the reader fills beside the fields (not walked by for_each_field).
    template <class F>
    static void copies(const FindFileRes_A00E& r, F& f) {
        f("Type", detail::FieldAt<uint8_t>(r, 2));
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
using messages::Sides;
using messages::TextKey;
using messages::Use;
using messages::Variant;

// CurisePTZReq_1014: the parameters of CurisePTZReq, byte-packed
struct CurisePTZReq_1014 {
    static constexpr const char* name = "CurisePTZReq_1014";
    static constexpr const char* member = "CurisePTZReq";
    static constexpr int select = 1;
    static constexpr uint8_t keys = 9;
    static constexpr const char* names[] = {"Channel", "CuriseCmd", "CuriseRoute", "CurisePointNum", "CurisePointInfo", "CurisePointNo", "PresetNo", "PresetSpeed", "PresetDwell"};
    static constexpr Part parts[] = {
        Part::Of(0, Piece::Number).Width(2),  // Channel
        Part::Of(1, Piece::Number).Width(2),  // CuriseCmd
        Part::Of(2, Piece::Number).Width(2),  // CuriseRoute
        Part::Of(3, Piece::Number).Width(2),  // CurisePointNum
        Part::Of(4, Piece::Records).LengthFrom(3).Holds(256, 4),  // CurisePointInfo
        Part::Of(0, Piece::Number).Width(2),  // Channel
        Part::Of(1, Piece::Number).Width(2),  // CuriseCmd
        Part::Of(2, Piece::Number).Width(2),  // CuriseRoute
        Part::Of(0, Piece::Number).Width(2),  // Channel
        Part::Of(1, Piece::Number).Width(2),  // CuriseCmd
        Part::Of(2, Piece::Number).Width(2),  // CuriseRoute
        Part::Of(0, Piece::Number).Width(2),  // Channel
        Part::Of(1, Piece::Number).Width(2),  // CuriseCmd
        Part::Of(2, Piece::Number).Width(2),  // CuriseRoute
        Part::Of(0, Piece::Number).Width(2),  // Channel
        Part::Of(1, Piece::Number).Width(2),  // CuriseCmd
        Part::Of(2, Piece::Number).Width(2),  // CuriseRoute
        Part::Of(5, Piece::Number).Width(2),  // CurisePointNo
        Part::Of(6, Piece::Number).Width(1),  // PresetNo
        Part::Of(7, Piece::Number).Width(1),  // PresetSpeed
        Part::Of(8, Piece::Number).Width(2),  // PresetDwell
        Part::Of(0, Piece::Number).Width(2),  // Channel
        Part::Of(1, Piece::Number).Width(2),  // CuriseCmd
        Part::Of(2, Piece::Number).Width(2),  // CuriseRoute
        Part::Of(5, Piece::Number).Width(2),  // CurisePointNo
        Part::Of(0, Piece::Number).Width(2),  // Channel
        Part::Of(1, Piece::Number).Width(2),  // CuriseCmd
    };
    static constexpr Variant variants[] = {
        Variant::Of(0).Count(5),
        Variant::Of(5).Count(3),
        Variant::Of(8).Count(3),
        Variant::Of(11).Count(3),
        Variant::Of(14).Count(7),
        Variant::Of(21).Count(4),
        Variant::Of(25).Count(2),
    };
    static constexpr Use uses[] = {
        Use::Of(0x1014, MessageRequest),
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
    template <class V, class F>
    static void records(const V& view, F&& f) {
        f("CurisePointInfo", view.get(CurisePointInfo));
    }
};

// QueryCuriseReq_1015: the parameters of QueryCuriseReq, byte-packed
struct QueryCuriseReq_1015 {
    static constexpr const char* name = "QueryCuriseReq_1015";
    static constexpr const char* member = "QueryCuriseReq";
    static constexpr int select = -1;
    static constexpr uint8_t keys = 2;
    static constexpr const char* names[] = {"Channel", "CuriseRoute"};
    static constexpr Part parts[] = {
        Part::Of(0, Piece::Number).Width(2),  // Channel
        Part::Of(1, Piece::Number).Width(2),  // CuriseRoute
    };
    static constexpr Variant variants[] = {
        Variant::Of(0).Count(2),
    };
    static constexpr Use uses[] = {
        Use::Of(0x1015, MessageRequest),
    };
    static constexpr NumberKey<QueryCuriseReq_1015> Channel{0};
    static constexpr NumberKey<QueryCuriseReq_1015> CuriseRoute{1};
    template <class V, class F>
    static void records(const V& view, F&& f) {
        (void)view;
        (void)f;
    }
};

// TrackPTZReq_1016: the parameters of TrackPTZReq, byte-packed
struct TrackPTZReq_1016 {
    static constexpr const char* name = "TrackPTZReq_1016";
    static constexpr const char* member = "TrackPTZReq";
    static constexpr int select = -1;
    static constexpr uint8_t keys = 3;
    static constexpr const char* names[] = {"Channel", "TrackCmd", "TrackNo"};
    static constexpr Part parts[] = {
        Part::Of(0, Piece::Number).Width(2),  // Channel
        Part::Of(1, Piece::Number).Width(2),  // TrackCmd
        Part::Of(2, Piece::Number).Width(2),  // TrackNo
    };
    static constexpr Variant variants[] = {
        Variant::Of(0).Count(3),
    };
    static constexpr Use uses[] = {
        Use::Of(0x1016, MessageRequest),
    };
    static constexpr NumberKey<TrackPTZReq_1016> Channel{0};
    static constexpr NumberKey<TrackPTZReq_1016> TrackCmd{1};
    static constexpr NumberKey<TrackPTZReq_1016> TrackNo{2};
    template <class V, class F>
    static void records(const V& view, F&& f) {
        (void)view;
        (void)f;
    }
};

// TranPTZReq_1017: the parameters of TranPTZReq, byte-packed
struct TranPTZReq_1017 {
    static constexpr const char* name = "TranPTZReq_1017";
    static constexpr const char* member = "TranPTZReq";
    static constexpr int select = -1;
    static constexpr uint8_t keys = 3;
    static constexpr const char* names[] = {"Channel", "DataSize", "TranData"};
    static constexpr Part parts[] = {
        Part::Of(0, Piece::Number).Width(2),  // Channel
        Part::Of(1, Piece::Number).Width(2),  // DataSize
        Part::Of(2, Piece::Base64Always).LengthFrom(1),  // TranData
    };
    static constexpr Variant variants[] = {
        Variant::Of(0).Count(3),
    };
    static constexpr Use uses[] = {
        Use::Of(0x1017, MessageRequest),
    };
    static constexpr NumberKey<TranPTZReq_1017> Channel{0};
    static constexpr LengthKey<TranPTZReq_1017> DataSize{1};
    static constexpr BytesKey<TranPTZReq_1017> TranData{2};
    template <class V, class F>
    static void records(const V& view, F&& f) {
        (void)view;
        (void)f;
    }
};

// TranControlReq_8016: the parameters of TranControlReq, byte-packed
struct TranControlReq_8016 {
    static constexpr const char* name = "TranControlReq_8016";
    static constexpr const char* member = "TranControlReq";
    static constexpr int select = -1;
    static constexpr uint8_t keys = 3;
    static constexpr const char* names[] = {"TranControlId", "DataSize", "DataBuffer"};
    static constexpr Part parts[] = {
        Part::Of(0, Piece::Number).Width(2),  // TranControlId
        Part::Of(1, Piece::Number).Width(4),  // DataSize
        Part::Of(2, Piece::Base64).LengthFrom(1),  // DataBuffer
    };
    static constexpr Variant variants[] = {
        Variant::Of(0).Count(3),
    };
    static constexpr Use uses[] = {
        Use::Of(0x8016, MessageRequest),
        Use::Of(0x8016, MessageNotification),
    };
    static constexpr NumberKey<TranControlReq_8016> TranControlId{0};
    static constexpr LengthKey<TranControlReq_8016> DataSize{1};
    static constexpr BytesKey<TranControlReq_8016> DataBuffer{2};
    template <class V, class F>
    static void records(const V& view, F&& f) {
        (void)view;
        (void)f;
    }
};

// TranControlRes_8016: the parameters of TranControlRes, byte-packed
struct TranControlRes_8016 {
    static constexpr const char* name = "TranControlRes_8016";
    static constexpr const char* member = "TranControlRes";
    static constexpr int select = -1;
    static constexpr uint8_t keys = 4;
    static constexpr const char* names[] = {"ResultCode", "TranControlId", "DataSize", "DataBuffer"};
    static constexpr Part parts[] = {
        Part::Of(0, Piece::Number).Width(2),  // ResultCode
        Part::Of(1, Piece::Number).Width(2),  // TranControlId
        Part::Of(2, Piece::Number).Width(4),  // DataSize
        Part::Of(3, Piece::Base64).LengthFrom(2),  // DataBuffer
    };
    static constexpr Variant variants[] = {
        Variant::Of(0).Count(4),
    };
    static constexpr Use uses[] = {
        Use::Of(0x8016, MessageResponse),
    };
    static constexpr NumberKey<TranControlRes_8016> ResultCode{0};
    static constexpr NumberKey<TranControlRes_8016> TranControlId{1};
    static constexpr LengthKey<TranControlRes_8016> DataSize{2};
    static constexpr BytesKey<TranControlRes_8016> DataBuffer{3};
    template <class V, class F>
    static void records(const V& view, F&& f) {
        (void)view;
        (void)f;
    }
};

// TranControlReq_A013: the parameters of TranControlReq, byte-packed
struct TranControlReq_A013 {
    static constexpr const char* name = "TranControlReq_A013";
    static constexpr const char* member = "TranControlReq";
    static constexpr int select = -1;
    static constexpr uint8_t keys = 2;
    static constexpr const char* names[] = {"DataSize", "BinaryData"};
    static constexpr Part parts[] = {
        Part::Of(0, Piece::Number).Width(2),  // DataSize
        Part::Of(1, Piece::Text).LengthFrom(0),  // BinaryData
    };
    static constexpr Variant variants[] = {
        Variant::Of(0).Count(2),
    };
    static constexpr Use uses[] = {
        Use::Of(0xA013, MessageRequest),
    };
    static constexpr LengthKey<TranControlReq_A013> DataSize{0};
    static constexpr TextKey<TranControlReq_A013> BinaryData{1};
    template <class V, class F>
    static void records(const V& view, F&& f) {
        (void)view;
        (void)f;
    }
};

// TranControlRes_A013: the parameters of TranControlRes, byte-packed
struct TranControlRes_A013 {
    static constexpr const char* name = "TranControlRes_A013";
    static constexpr const char* member = "TranControlRes";
    static constexpr int select = -1;
    static constexpr uint8_t keys = 3;
    static constexpr const char* names[] = {"ResultCode", "DataSize", "BinaryData"};
    static constexpr Part parts[] = {
        Part::Of(0, Piece::Number).Width(2),  // ResultCode
        Part::Of(1, Piece::Number).Width(2),  // DataSize
        Part::Of(2, Piece::Text).LengthFrom(1),  // BinaryData
    };
    static constexpr Variant variants[] = {
        Variant::Of(0).Count(3),
    };
    static constexpr Use uses[] = {
        Use::Of(0xA013, MessageResponse),
    };
    static constexpr NumberKey<TranControlRes_A013> ResultCode{0};
    static constexpr LengthKey<TranControlRes_A013> DataSize{1};
    static constexpr TextKey<TranControlRes_A013> BinaryData{2};
    template <class V, class F>
    static void records(const V& view, F&& f) {
        (void)view;
        (void)f;
    }
};

// TranControlReq_A017: the parameters of TranControlReq, byte-packed
struct TranControlReq_A017 {
    static constexpr const char* name = "TranControlReq_A017";
    static constexpr const char* member = "TranControlReq";
    static constexpr int select = -1;
    static constexpr uint8_t keys = 2;
    static constexpr const char* names[] = {"DataSize", "BinaryData"};
    static constexpr Part parts[] = {
        Part::Of(0, Piece::Number).Width(4),  // DataSize
        Part::Of(1, Piece::Text).LengthFrom(0),  // BinaryData
    };
    static constexpr Variant variants[] = {
        Variant::Of(0).Count(2),
    };
    static constexpr Use uses[] = {
        Use::Of(0xA017, MessageRequest),
    };
    static constexpr LengthKey<TranControlReq_A017> DataSize{0};
    static constexpr TextKey<TranControlReq_A017> BinaryData{1};
    template <class V, class F>
    static void records(const V& view, F&& f) {
        (void)view;
        (void)f;
    }
};

// TranControlRes_A017: the parameters of TranControlRes, byte-packed
struct TranControlRes_A017 {
    static constexpr const char* name = "TranControlRes_A017";
    static constexpr const char* member = "TranControlRes";
    static constexpr int select = -1;
    static constexpr uint8_t keys = 3;
    static constexpr const char* names[] = {"ResultCode", "DataSize", "BinaryData"};
    static constexpr Part parts[] = {
        Part::Of(0, Piece::Number).Width(2),  // ResultCode
        Part::Of(1, Piece::Number).Width(4),  // DataSize
        Part::Of(2, Piece::Text).LengthFrom(1),  // BinaryData
    };
    static constexpr Variant variants[] = {
        Variant::Of(0).Count(3),
    };
    static constexpr Use uses[] = {
        Use::Of(0xA017, MessageResponse),
    };
    static constexpr NumberKey<TranControlRes_A017> ResultCode{0};
    static constexpr LengthKey<TranControlRes_A017> DataSize{1};
    static constexpr TextKey<TranControlRes_A017> BinaryData{2};
    template <class V, class F>
    static void records(const V& view, F&& f) {
        (void)view;
        (void)f;
    }
};

// TranControlReq_A018: the parameters of TranControlReq, byte-packed
struct TranControlReq_A018 {
    static constexpr const char* name = "TranControlReq_A018";
    static constexpr const char* member = "TranControlReq";
    static constexpr int select = -1;
    static constexpr uint8_t keys = 2;
    static constexpr const char* names[] = {"DataSize", "BinaryData"};
    static constexpr Part parts[] = {
        Part::Of(0, Piece::Number).Width(4),  // DataSize
        Part::Of(1, Piece::Base64).LengthFrom(0),  // BinaryData
    };
    static constexpr Variant variants[] = {
        Variant::Of(0).Count(2),
    };
    static constexpr Use uses[] = {
        Use::Of(0xA018, MessageRequest),
        Use::Of(0xA018, MessageNotification),
    };
    static constexpr LengthKey<TranControlReq_A018> DataSize{0};
    static constexpr BytesKey<TranControlReq_A018> BinaryData{1};
    template <class V, class F>
    static void records(const V& view, F&& f) {
        (void)view;
        (void)f;
    }
};

// TranControlRes_A018: the parameters of TranControlRes, byte-packed
struct TranControlRes_A018 {
    static constexpr const char* name = "TranControlRes_A018";
    static constexpr const char* member = "TranControlRes";
    static constexpr int select = -1;
    static constexpr uint8_t keys = 3;
    static constexpr const char* names[] = {"ResultCode", "DataSize", "BinaryData"};
    static constexpr Part parts[] = {
        Part::Of(0, Piece::Number).Width(2),  // ResultCode
        Part::Of(1, Piece::Number).Width(4),  // DataSize
        Part::Of(2, Piece::Base64).LengthFrom(1),  // BinaryData
    };
    static constexpr Variant variants[] = {
        Variant::Of(0).Count(3),
    };
    static constexpr Use uses[] = {
        Use::Of(0xA018, MessageResponse),
    };
    static constexpr NumberKey<TranControlRes_A018> ResultCode{0};
    static constexpr LengthKey<TranControlRes_A018> DataSize{1};
    static constexpr BytesKey<TranControlRes_A018> BinaryData{2};
    template <class V, class F>
    static void records(const V& view, F&& f) {
        (void)view;
        (void)f;
    }
};

// TranControlReq_A019: the parameters of TranControlReq, byte-packed
struct TranControlReq_A019 {
    static constexpr const char* name = "TranControlReq_A019";
    static constexpr const char* member = "TranControlReq";
    static constexpr int select = -1;
    static constexpr uint8_t keys = 5;
    static constexpr const char* names[] = {"Opt", "UrlSize", "UrlData", "DataSize", "BinaryData"};
    static constexpr Part parts[] = {
        Part::Of(0, Piece::Number).Width(4),  // Opt
        Part::Of(1, Piece::Number).Width(4),  // UrlSize
        Part::Of(2, Piece::Url).LengthFrom(1),  // UrlData
        Part::Of(3, Piece::Number).Width(4),  // DataSize
        Part::Of(4, Piece::Base64).LengthFrom(3),  // BinaryData
    };
    static constexpr Variant variants[] = {
        Variant::Of(0).Count(5),
    };
    static constexpr Use uses[] = {
        Use::Of(0xA019, MessageRequest),
    };
    static constexpr NumberKey<TranControlReq_A019> Opt{0};
    static constexpr LengthKey<TranControlReq_A019> UrlSize{1};
    static constexpr TextKey<TranControlReq_A019> UrlData{2};
    static constexpr LengthKey<TranControlReq_A019> DataSize{3};
    static constexpr BytesKey<TranControlReq_A019> BinaryData{4};
    template <class V, class F>
    static void records(const V& view, F&& f) {
        (void)view;
        (void)f;
    }
};

// TranControlRes_A019: the parameters of TranControlRes, byte-packed
struct TranControlRes_A019 {
    static constexpr const char* name = "TranControlRes_A019";
    static constexpr const char* member = "TranControlRes";
    static constexpr int select = -1;
    static constexpr uint8_t keys = 3;
    static constexpr const char* names[] = {"ResultCode", "DataSize", "BinaryData"};
    static constexpr Part parts[] = {
        Part::Of(0, Piece::Number).Width(2),  // ResultCode
        Part::Of(1, Piece::Number).Width(2),  // DataSize
        Part::Of(2, Piece::Base64).LengthFrom(1),  // BinaryData
    };
    static constexpr Variant variants[] = {
        Variant::Of(0).Count(3),
    };
    static constexpr Use uses[] = {
        Use::Of(0xA019, MessageResponse),
    };
    static constexpr NumberKey<TranControlRes_A019> ResultCode{0};
    static constexpr LengthKey<TranControlRes_A019> DataSize{1};
    static constexpr BytesKey<TranControlRes_A019> BinaryData{2};
    template <class V, class F>
    static void records(const V& view, F&& f) {
        (void)view;
        (void)f;
    }
};

}  // namespace packed

namespace messages {

// Every served pair, with its name and purpose: its forms on each side
// (Form::Refused where that side does not serve it), the structs or layout
// its block holds and the member the reader finds them under.
//   {cmd, type, written as, read as, record struct, prefix struct, packed layout, member}
inline constexpr Pair kPairs[] = {
    // 0x1000 notification: the device describes itself (model, channels, alarm ports, disks)
    {0x1000, MessageNotification, Form::Single, Form::Single, "DeviceInfo_1000", kNoPrefix, kNoLayout, kNoMember},
    // 0x1001 notification: the device reports the state of its channels
    {0x1001, MessageNotification, Form::Single, Form::Single, "ChanStatus_1001", kNoPrefix, kNoLayout, kNoMember},
    // 0x1002 request: log in with the header's Name and Pwd; the answer gives the rights per channel
    {0x1002, MessageRequest, Form::HeaderOnly, Form::HeaderOnly, kNoRecord, kNoPrefix, kNoLayout, kNoMember},
    // 0x1002 response: log in with the header's Name and Pwd; the answer gives the rights per channel
    {0x1002, MessageResponse, Form::Single, Form::Single, "LoginRes_1002", kNoPrefix, kNoLayout, kNoMember},
    // 0x1003 request RealPlayReq: start a live stream of a channel
    {0x1003, MessageRequest, Form::Array, Form::Array, "RealPlayReq_1003", kNoPrefix, kNoLayout, "RealPlayReq"},
    // 0x1003 response RealPlayRes: start a live stream of a channel
    {0x1003, MessageResponse, Form::Array, Form::Array, "RealPlayRes_1003", kNoPrefix, kNoLayout, "RealPlayRes"},
    // 0x1004 request StopRealPlayReq: stop a live stream
    {0x1004, MessageRequest, Form::Array, Form::Array, "RealPlayReq_1003", kNoPrefix, kNoLayout, "StopRealPlayReq"},
    // 0x1004 response StopRealPlayRes: stop a live stream
    {0x1004, MessageResponse, Form::Array, Form::Array, "RealPlayRes_1003", kNoPrefix, kNoLayout, "StopRealPlayRes"},
    // 0x1005 request CtrlRealPlayReq: control a running live stream
    {0x1005, MessageRequest, Form::Array, Form::Array, "CtrlRealPlayReq_1005", kNoPrefix, kNoLayout, "CtrlRealPlayReq"},
    // 0x1005 response CtrlRealPlayRes: control a running live stream
    {0x1005, MessageResponse, Form::Array, Form::Array, "CtrlRealPlayRes_1005", kNoPrefix, kNoLayout, "CtrlRealPlayRes"},
    // 0x1008 request ReplayReq: start playback of recordings over a span of time
    {0x1008, MessageRequest, Form::Array, Form::Array, "ReplayReq_1008", kNoPrefix, kNoLayout, "ReplayReq"},
    // 0x1008 response ReplayRes: start playback of recordings over a span of time
    {0x1008, MessageResponse, Form::Array, Form::Array, "ReplayRes_1008", "RePlayIdPrefix_1008", kNoLayout, "ReplayRes"},
    // 0x1009 request StopRealPlayReq: stop a playback
    {0x1009, MessageRequest, Form::Array, Form::Array, "StopRealPlayReq_1009", kNoPrefix, kNoLayout, "StopRealPlayReq"},
    // 0x1009 response StopReplayRes: stop a playback
    {0x1009, MessageResponse, Form::Array, Form::Array, "StopReplayRes_1009", kNoPrefix, kNoLayout, "StopReplayRes"},
    // 0x100A request CtrlReplayReq: control a running playback
    {0x100A, MessageRequest, Form::Array, Form::Array, "CtrlReplayReq_100A", "RePlayIdPrefix_1008", kNoLayout, "CtrlReplayReq"},
    // 0x100A response CtrlReplayRes: control a running playback
    {0x100A, MessageResponse, Form::Array, Form::Array, "CtrlReplayRes_100A", "RePlayIdPrefix_1008", kNoLayout, "CtrlReplayRes"},
    // 0x100B request AlarmReq: an alarm request and its answer
    {0x100B, MessageRequest, Form::Array, Form::Array, "AlarmReq_100B", kNoPrefix, kNoLayout, "AlarmReq"},
    // 0x100B response AlarmRes: an alarm request and its answer
    {0x100B, MessageResponse, Form::Array, Form::Array, "AlarmRes_100B", kNoPrefix, kNoLayout, "AlarmRes"},
    // 0x100C request AlarmReq: an alarm request and its answer, as 0x100B
    {0x100C, MessageRequest, Form::Array, Form::Array, "AlarmReq_100B", kNoPrefix, kNoLayout, "AlarmReq"},
    // 0x100C response AlarmRes: an alarm request and its answer, as 0x100B
    {0x100C, MessageResponse, Form::Array, Form::Array, "AlarmRes_100B", kNoPrefix, kNoLayout, "AlarmRes"},
    // 0x100D notification AlarmNotify: an alarm the device sends on its own
    {0x100D, MessageNotification, Form::Array, Form::Array, "AlarmNotify_100D", kNoPrefix, kNoLayout, "AlarmNotify"},
    // 0x100E request CtrlPTZReq: steer the pan, tilt and zoom of a channel's camera
    {0x100E, MessageRequest, Form::Array, Form::Array, "CtrlPTZReq_100E", kNoPrefix, kNoLayout, "CtrlPTZReq"},
    // 0x100E response CtrlPTZReq: steer the pan, tilt and zoom of a channel's camera
    {0x100E, MessageResponse, Form::Array, Form::Array, "CtrlPTZResult_100E", kNoPrefix, kNoLayout, "CtrlPTZReq"},
    // 0x100F request FindFileReq: search the recordings of a channel by type and time span
    {0x100F, MessageRequest, Form::Array, Form::Array, "FindFileReq_100F", kNoPrefix, kNoLayout, "FindFileReq"},
    // 0x100F response FindFileRes: search the recordings of a channel by type and time span
    {0x100F, MessageResponse, Form::Array, Form::Array, "FindFileRes_100F", kNoPrefix, kNoLayout, "FindFileRes"},
    // 0x1010 request TalkReq: two-way audio (talk) with a channel
    {0x1010, MessageRequest, Form::Array, Form::Array, "TalkReq_1010", kNoPrefix, kNoLayout, "TalkReq"},
    // 0x1010 response TalkRes: two-way audio (talk) with a channel
    {0x1010, MessageResponse, Form::Array, Form::Array, "TalkRes_1010", kNoPrefix, kNoLayout, "TalkRes"},
    // 0x1011 request TalkReq: two-way audio (talk) with a channel, as 0x1010
    {0x1011, MessageRequest, Form::Array, Form::Array, "TalkReq_1010", kNoPrefix, kNoLayout, "TalkReq"},
    // 0x1011 response TalkRes: two-way audio (talk) with a channel, as 0x1010
    {0x1011, MessageResponse, Form::Array, Form::Array, "TalkRes_1010", kNoPrefix, kNoLayout, "TalkRes"},
    // 0x1014 request CurisePTZReq: a cruise-route command (presets with speed and dwell time)
    {0x1014, MessageRequest, Form::Packed, Form::Packed, kNoRecord, kNoPrefix, "CurisePTZReq_1014", "CurisePTZReq"},
    // 0x1014 response CurisePTZRes: a cruise-route command (presets with speed and dwell time)
    {0x1014, MessageResponse, Form::Object, Form::Object, "CurisePTZRes_1014", kNoPrefix, kNoLayout, "CurisePTZRes"},
    // 0x1015 request QueryCuriseReq: ask for the points of a cruise route
    {0x1015, MessageRequest, Form::Packed, Form::Packed, kNoRecord, kNoPrefix, "QueryCuriseReq_1015", "QueryCuriseReq"},
    // 0x1015 response QueryCuriseRes: ask for the points of a cruise route
    {0x1015, MessageResponse, Form::Object, Form::Object, "QueryCuriseRes_1015", kNoPrefix, kNoLayout, "QueryCuriseRes"},
    // 0x1016 request TrackPTZReq: a PTZ track command
    {0x1016, MessageRequest, Form::Packed, Form::Packed, kNoRecord, kNoPrefix, "TrackPTZReq_1016", "TrackPTZReq"},
    // 0x1016 response TrackPTZRes: a PTZ track command
    {0x1016, MessageResponse, Form::Object, Form::Object, "TrackPTZRes_1016", kNoPrefix, kNoLayout, "TrackPTZRes"},
    // 0x1017 request TranPTZReq: raw PTZ data, opaque bytes
    {0x1017, MessageRequest, Form::Packed, Form::Packed, kNoRecord, kNoPrefix, "TranPTZReq_1017", "TranPTZReq"},
    // 0x1017 response TrackPTZRes: raw PTZ data, opaque bytes
    {0x1017, MessageResponse, Form::Object, Form::Object, "TranPTZRes_1017", kNoPrefix, kNoLayout, "TrackPTZRes"},
    // 0x8000 request: ask the device to describe itself
    {0x8000, MessageRequest, Form::EmptyParameter, Form::Reserved, kNoRecord, kNoPrefix, kNoLayout, kNoMember},
    // 0x8000 response: ask the device to describe itself
    {0x8000, MessageResponse, Form::Single, Form::Single, "DeviceInfoRes_8000", kNoPrefix, kNoLayout, kNoMember},
    // 0x8001 request: a request without parameters, answered by a result code
    {0x8001, MessageRequest, Form::EmptyParameter, Form::Reserved, kNoRecord, kNoPrefix, kNoLayout, kNoMember},
    // 0x8001 response: a request without parameters, answered by a result code
    {0x8001, MessageResponse, Form::Single, Form::Single, "ResultOnly_8001", kNoPrefix, kNoLayout, kNoMember},
    // 0x8001 notification: a request without parameters, answered by a result code
    {0x8001, MessageNotification, Form::EmptyParameter, Form::Reserved, kNoRecord, kNoPrefix, kNoLayout, kNoMember},
    // 0x8002 request: compare the time of the two ends
    {0x8002, MessageRequest, Form::Single, Form::Single, "TimeCheckReq_8002", kNoPrefix, kNoLayout, kNoMember},
    // 0x8002 response: compare the time of the two ends
    {0x8002, MessageResponse, Form::Single, Form::Single, "TimeCheckRes_8002", kNoPrefix, kNoLayout, kNoMember},
    // 0x8003 request RealPlayReq: start a live stream of a channel
    {0x8003, MessageRequest, Form::Array, Form::Array, "RealPlayReq_8003", kNoPrefix, kNoLayout, "RealPlayReq"},
    // 0x8003 response RealPlayRes: start a live stream of a channel
    {0x8003, MessageResponse, Form::Array, Form::Array, "RealPlayRes_8003", "UuidPrefix_8003", kNoLayout, "RealPlayRes"},
    // 0x8004 request StopRealPlayReq: stop live view by its Uuid
    {0x8004, MessageRequest, Form::Array, Form::Array, "StopRealPlayReq_8004", kNoPrefix, kNoLayout, "StopRealPlayReq"},
    // 0x8004 response StopRealPlayRes: stop live view by its Uuid
    {0x8004, MessageResponse, Form::Array, Form::Array, "StopRealPlayRes_8004", kNoPrefix, kNoLayout, "StopRealPlayRes"},
    // 0x8004 notification StopRealPlayReq: stop live view by its Uuid
    {0x8004, MessageNotification, Form::Array, Form::Array, "StopRealPlayReq_8004", kNoPrefix, kNoLayout, "StopRealPlayReq"},
    // 0x8005 request CtrlRealPlayReq: control a running live stream
    {0x8005, MessageRequest, Form::Array, Form::Array, "CtrlRealPlayReq_8005", "UuidPrefix_8003", kNoLayout, "CtrlRealPlayReq"},
    // 0x8005 response CtrlRealPlayRes: control a running live stream
    {0x8005, MessageResponse, Form::Array, Form::Array, "CtrlRealPlayRes_8005", "UuidPrefix_8003", kNoLayout, "CtrlRealPlayRes"},
    // 0x8005 notification CtrlRealPlayReq: control a running live stream
    {0x8005, MessageNotification, Form::Array, Form::Array, "CtrlRealPlayReq_8005", "UuidPrefix_8003", kNoLayout, "CtrlRealPlayReq"},
    // 0x8008 request ReplayReq: start playback of recordings over a span of time
    {0x8008, MessageRequest, Form::Array, Form::Array, "ReplayReq_1008", "UuidPrefix_8003", kNoLayout, "ReplayReq"},
    // 0x8008 response ReplayRes: start playback of recordings over a span of time
    {0x8008, MessageResponse, Form::Array, Form::Array, "ReplayRes_1008", "UuidPrefix_8003", kNoLayout, "ReplayRes"},
    // 0x8009 request StopRealPlayReq: stop a playback
    {0x8009, MessageRequest, Form::Array, Form::Array, "StopRealPlayReq_8004", kNoPrefix, kNoLayout, "StopRealPlayReq"},
    // 0x8009 response StopReplayRes: stop a playback
    {0x8009, MessageResponse, Form::Array, Form::Array, "StopRealPlayRes_8004", kNoPrefix, kNoLayout, "StopReplayRes"},
    // 0x8009 notification StopRealPlayReq: stop a playback
    {0x8009, MessageNotification, Form::Array, Form::Array, "StopRealPlayReq_8004", kNoPrefix, kNoLayout, "StopRealPlayReq"},
    // 0x800A request CtrlReplayReq: control a running playback
    {0x800A, MessageRequest, Form::Array, Form::Array, "CtrlReplayReq_100A", "UuidPrefix_8003", kNoLayout, "CtrlReplayReq"},
    // 0x800A response CtrlReplayRes: control a running playback
    {0x800A, MessageResponse, Form::Array, Form::Array, "CtrlReplayRes_100A", "UuidPrefix_8003", kNoLayout, "CtrlReplayRes"},
    // 0x800A notification CtrlReplayReq: control a running playback
    {0x800A, MessageNotification, Form::Array, Form::Array, "CtrlReplayReq_100A", "UuidPrefix_8003", kNoLayout, "CtrlReplayReq"},
    // 0x800B request AlarmReq: an alarm request and its answer, as 0x100B
    {0x800B, MessageRequest, Form::Array, Form::Array, "AlarmReq_100B", kNoPrefix, kNoLayout, "AlarmReq"},
    // 0x800B response AlarmRes: an alarm request and its answer, as 0x100B
    {0x800B, MessageResponse, Form::Array, Form::Array, "AlarmRes_100B", kNoPrefix, kNoLayout, "AlarmRes"},
    // 0x800C request AlarmReq: an alarm request and its answer, as 0x100B
    {0x800C, MessageRequest, Form::Array, Form::Array, "AlarmReq_100B", kNoPrefix, kNoLayout, "AlarmReq"},
    // 0x800C response AlarmRes: an alarm request and its answer, as 0x100B
    {0x800C, MessageResponse, Form::Array, Form::Array, "AlarmRes_100B", kNoPrefix, kNoLayout, "AlarmRes"},
    // 0x800D notification AlarmNotify: an alarm the device sends on its own, as 0x100D
    {0x800D, MessageNotification, Form::Array, Form::Array, "AlarmNotify_100D", kNoPrefix, kNoLayout, "AlarmNotify"},
    // 0x800E request CtrlPTZReq: steer the pan, tilt and zoom of a channel's camera, as 0x100E
    {0x800E, MessageRequest, Form::Array, Form::Array, "CtrlPTZReq_100E", kNoPrefix, kNoLayout, "CtrlPTZReq"},
    // 0x800E response CtrlPTZReq: steer the pan, tilt and zoom of a channel's camera, as 0x100E
    {0x800E, MessageResponse, Form::Array, Form::Array, "CtrlPTZResult_100E", kNoPrefix, kNoLayout, "CtrlPTZReq"},
    // 0x800F request FindFileReq: search the recordings of a channel, as 0x100F
    {0x800F, MessageRequest, Form::Array, Form::Array, "FindFileReq_100F", kNoPrefix, kNoLayout, "FindFileReq"},
    // 0x800F response FindFileRes: search the recordings of a channel, as 0x100F
    {0x800F, MessageResponse, Form::Array, Form::Array, "FindFileRes_100F", kNoPrefix, kNoLayout, "FindFileRes"},
    // 0x8010 request TalkReq: two-way audio (talk) with a channel, as 0x1010
    {0x8010, MessageRequest, Form::Array, Form::Array, "TalkReq_1010", kNoPrefix, kNoLayout, "TalkReq"},
    // 0x8010 response TalkRes: two-way audio (talk) with a channel, as 0x1010
    {0x8010, MessageResponse, Form::Array, Form::Array, "TalkRes_1010", kNoPrefix, kNoLayout, "TalkRes"},
    // 0x8011 request TalkReq: two-way audio (talk) with a channel, as 0x1010
    {0x8011, MessageRequest, Form::Array, Form::Array, "TalkReq_1010", kNoPrefix, kNoLayout, "TalkReq"},
    // 0x8011 response TalkRes: two-way audio (talk) with a channel, as 0x1010
    {0x8011, MessageResponse, Form::Array, Form::Array, "TalkRes_1010", kNoPrefix, kNoLayout, "TalkRes"},
    // 0x8011 notification TalkReq: two-way audio (talk) with a channel, as 0x1010
    {0x8011, MessageNotification, Form::Array, Form::Array, "TalkReq_1010", kNoPrefix, kNoLayout, "TalkReq"},
    // 0x8014 request: a request without parameters, answered by a Uuid
    {0x8014, MessageRequest, Form::EmptyParameter, Form::Reserved, kNoRecord, kNoPrefix, kNoLayout, kNoMember},
    // 0x8014 response: a request without parameters, answered by a Uuid
    {0x8014, MessageResponse, Form::Single, Form::Single, "UuidRes_8014", kNoPrefix, kNoLayout, kNoMember},
    // 0x8015 request StopRealPlayReq: stop the live streams named by channel and stream type
    {0x8015, MessageRequest, Form::Array, Form::Array, "StopRealPlayReq_8015", "UuidPrefix_8003", kNoLayout, "StopRealPlayReq"},
    // 0x8015 response StopRealPlayRes: stop the live streams named by channel and stream type
    {0x8015, MessageResponse, Form::Array, Form::Array, "StopRealPlayRes_8015", "UuidPrefix_8003", kNoLayout, "StopRealPlayRes"},
    // 0x8015 notification StopRealPlayReq: stop the live streams named by channel and stream type
    {0x8015, MessageNotification, Form::Array, Form::Array, "StopRealPlayReq_8015", "UuidPrefix_8003", kNoLayout, "StopRealPlayReq"},
    // 0x8016 request TranControlReq: the transparent control channel: opaque control data
    {0x8016, MessageRequest, Form::Packed, Form::Packed, kNoRecord, kNoPrefix, "TranControlReq_8016", "TranControlReq"},
    // 0x8016 response TranControlRes: the transparent control channel: opaque control data
    {0x8016, MessageResponse, Form::Packed, Form::Packed, kNoRecord, kNoPrefix, "TranControlRes_8016", "TranControlRes"},
    // 0x8016 notification TranControlReq: the transparent control channel: opaque control data
    {0x8016, MessageNotification, Form::Packed, Form::Packed, kNoRecord, kNoPrefix, "TranControlReq_8016", "TranControlReq"},
    // 0xA000 request: ask the device to describe itself
    {0xA000, MessageRequest, Form::EmptyParameter, Form::Reserved, kNoRecord, kNoPrefix, kNoLayout, kNoMember},
    // 0xA000 response: ask the device to describe itself
    {0xA000, MessageResponse, Form::Single, Form::Single, "DeviceInfoRes_A000", kNoPrefix, kNoLayout, kNoMember},
    // 0xA001 request: a request without parameters, answered by a result code
    {0xA001, MessageRequest, Form::EmptyParameter, Form::Reserved, kNoRecord, kNoPrefix, kNoLayout, kNoMember},
    // 0xA001 response: a request without parameters, answered by a result code
    {0xA001, MessageResponse, Form::Single, Form::Single, "ResultOnly_8001", kNoPrefix, kNoLayout, kNoMember},
    // 0xA001 notification: a request without parameters, answered by a result code
    {0xA001, MessageNotification, Form::EmptyParameter, Form::Reserved, kNoRecord, kNoPrefix, kNoLayout, kNoMember},
    // 0xA002 request RealPlayReq: start a live stream of a channel
    {0xA002, MessageRequest, Form::Array, Form::Array, "RealPlayReq_A002", kNoPrefix, kNoLayout, "RealPlayReq"},
    // 0xA002 response RealPlayRes: start a live stream of a channel
    {0xA002, MessageResponse, Form::Array, Form::Array, "RealPlayRes_A002", kNoPrefix, kNoLayout, "RealPlayRes"},
    // 0xA003 request StopRealPlayReq: stop a live stream
    {0xA003, MessageRequest, Form::Array, Form::Array, "StopRealPlayReq_A003", kNoPrefix, kNoLayout, "StopRealPlayReq"},
    // 0xA003 response StopRealPlayRes: stop a live stream
    {0xA003, MessageResponse, Form::Array, Form::Array, "RealPlayRes_A002", kNoPrefix, kNoLayout, "StopRealPlayRes"},
    // 0xA004 request CtrlRealPlayReq: control a running live stream
    {0xA004, MessageRequest, Form::Array, Form::Array, "CtrlRealPlayReq_1005", kNoPrefix, kNoLayout, "CtrlRealPlayReq"},
    // 0xA004 response CtrlRealPlayRes: control a running live stream
    {0xA004, MessageResponse, Form::Array, Form::Array, "RealPlayRes_A002", kNoPrefix, kNoLayout, "CtrlRealPlayRes"},
    // 0xA007 request ReplayInfos: start playback of the recordings of a list of channels
    {0xA007, MessageRequest, Form::List, Form::List, "ReplayReq_A007", kNoPrefix, kNoLayout, "ReplayInfos"},
    // 0xA007 response: start playback of the recordings of a list of channels
    {0xA007, MessageResponse, Form::Single, Form::Single, "ReplayRes_A007", kNoPrefix, kNoLayout, kNoMember},
    // 0xA008 request: stop a playback
    {0xA008, MessageRequest, Form::Single, Form::Single, "StopReplayReq_A008", kNoPrefix, kNoLayout, kNoMember},
    // 0xA008 response: stop a playback
    {0xA008, MessageResponse, Form::Single, Form::Single, "ResultOnly_8001", kNoPrefix, kNoLayout, kNoMember},
    // 0xA009 request: control a running playback
    {0xA009, MessageRequest, Form::Single, Form::Single, "CtrlReplayReq_A009", kNoPrefix, kNoLayout, kNoMember},
    // 0xA009 response: control a running playback
    {0xA009, MessageResponse, Form::Single, Form::Single, "ResultOnly_8001", kNoPrefix, kNoLayout, kNoMember},
    // 0xA00A request AlarmParam: alarm parameters: alarm types per channel and time span
    {0xA00A, MessageRequest, Form::List, Form::List, "AlarmParamList_A00A", kNoPrefix, kNoLayout, "AlarmParam"},
    // 0xA00A response: alarm parameters: alarm types per channel and time span
    {0xA00A, MessageResponse, Form::Single, Form::Single, "ResultOnly_8001", kNoPrefix, kNoLayout, kNoMember},
    // 0xA00B request AlarmParam: alarm parameters, as 0xA00A
    {0xA00B, MessageRequest, Form::List, Form::List, "AlarmParamList_A00A", kNoPrefix, kNoLayout, "AlarmParam"},
    // 0xA00B response: alarm parameters, as 0xA00A
    {0xA00B, MessageResponse, Form::Single, Form::Single, "ResultOnly_8001", kNoPrefix, kNoLayout, kNoMember},
    // 0xA00D request CtrlPTZReq: steer the pan, tilt and zoom of a channel's camera
    {0xA00D, MessageRequest, Form::Array, Form::Array, "CtrlPTZReq_100E", kNoPrefix, kNoLayout, "CtrlPTZReq"},
    // 0xA00D response CtrlPTZRes: steer the pan, tilt and zoom of a channel's camera
    {0xA00D, MessageResponse, Form::Array, Form::Array, "CtrlPTZRes_A00D", kNoPrefix, kNoLayout, "CtrlPTZRes"},
    // 0xA00D notification CtrlPTZReq: steer the pan, tilt and zoom of a channel's camera
    {0xA00D, MessageNotification, Form::Array, Form::Array, "CtrlPTZReq_100E", kNoPrefix, kNoLayout, "CtrlPTZReq"},
    // 0xA00E request FindFileReq: search recordings; the answer comes in numbered packets
    {0xA00E, MessageRequest, Form::Array, Form::Array, "FindFileReq_A00E", kNoPrefix, kNoLayout, "FindFileReq"},
    // 0xA00E response FindFileRes: search recordings; the answer comes in numbered packets
    {0xA00E, MessageResponse, Form::Array, Form::Array, "FindFileRes_A00E", "FindFileHead_A00E", kNoLayout, "FindFileRes"},
    // 0xA00F request TalkReq: two-way audio (talk) with a channel
    {0xA00F, MessageRequest, Form::Array, Form::Array, "TalkReq_1010", kNoPrefix, kNoLayout, "TalkReq"},
    // 0xA00F response TalkRes: two-way audio (talk) with a channel
    {0xA00F, MessageResponse, Form::Array, Form::Array, "TalkRes_A00F", kNoPrefix, kNoLayout, "TalkRes"},
    // 0xA010 request TalkReq: two-way audio (talk) with a channel, as 0xA00F
    {0xA010, MessageRequest, Form::Array, Form::Array, "TalkReq_1010", kNoPrefix, kNoLayout, "TalkReq"},
    // 0xA010 response TalkRes: two-way audio (talk) with a channel, as 0xA00F
    {0xA010, MessageResponse, Form::Array, Form::Array, "TalkRes_A00F", kNoPrefix, kNoLayout, "TalkRes"},
    // 0xA013 request TranControlReq: the transparent control channel: opaque control data
    {0xA013, MessageRequest, Form::Packed, Form::Packed, kNoRecord, kNoPrefix, "TranControlReq_A013", "TranControlReq"},
    // 0xA013 response TranControlRes: the transparent control channel: opaque control data
    {0xA013, MessageResponse, Form::Packed, Form::Packed, kNoRecord, kNoPrefix, "TranControlRes_A013", "TranControlRes"},
    // 0xA014 request: a request without parameters
    {0xA014, MessageRequest, Form::EmptyParameter, Form::Refused, kNoRecord, kNoPrefix, kNoLayout, kNoMember},
    // 0xA014 response: a request without parameters
    {0xA014, MessageResponse, Form::Single, Form::Refused, "ResultOnly_8001", kNoPrefix, kNoLayout, kNoMember},
    // 0xA014 notification: a request without parameters
    {0xA014, MessageNotification, Form::EmptyParameter, Form::Refused, kNoRecord, kNoPrefix, kNoLayout, kNoMember},
    // 0xA015 request: a request without parameters
    {0xA015, MessageRequest, Form::EmptyParameter, Form::Refused, kNoRecord, kNoPrefix, kNoLayout, kNoMember},
    // 0xA015 response: a request without parameters
    {0xA015, MessageResponse, Form::Single, Form::Refused, "ResultOnly_8001", kNoPrefix, kNoLayout, kNoMember},
    // 0xA015 notification: a request without parameters
    {0xA015, MessageNotification, Form::EmptyParameter, Form::Refused, kNoRecord, kNoPrefix, kNoLayout, kNoMember},
    // 0xA016 request: ask for the data of a direct connection (port, device, user)
    {0xA016, MessageRequest, Form::EmptyParameter, Form::Reserved, kNoRecord, kNoPrefix, kNoLayout, kNoMember},
    // 0xA016 response: ask for the data of a direct connection (port, device, user)
    {0xA016, MessageResponse, Form::Single, Form::Single, "DirectConnectRes_A016", kNoPrefix, kNoLayout, kNoMember},
    // 0xA017 request TranControlReq: the transparent control channel: opaque control data
    {0xA017, MessageRequest, Form::Packed, Form::Packed, kNoRecord, kNoPrefix, "TranControlReq_A017", "TranControlReq"},
    // 0xA017 response TranControlRes: the transparent control channel: opaque control data
    {0xA017, MessageResponse, Form::Packed, Form::Packed, kNoRecord, kNoPrefix, "TranControlRes_A017", "TranControlRes"},
    // 0xA018 request TranControlReq: the transparent control channel: opaque control data
    {0xA018, MessageRequest, Form::Packed, Form::Packed, kNoRecord, kNoPrefix, "TranControlReq_A018", "TranControlReq"},
    // 0xA018 response TranControlRes: the transparent control channel: opaque control data
    {0xA018, MessageResponse, Form::Packed, Form::Packed, kNoRecord, kNoPrefix, "TranControlRes_A018", "TranControlRes"},
    // 0xA018 notification TranControlReq: the transparent control channel: opaque control data
    {0xA018, MessageNotification, Form::Packed, Form::Packed, kNoRecord, kNoPrefix, "TranControlReq_A018", "TranControlReq"},
    // 0xA019 request TranControlReq: the transparent control channel: opaque control data
    {0xA019, MessageRequest, Form::Packed, Form::Packed, kNoRecord, kNoPrefix, "TranControlReq_A019", "TranControlReq"},
    // 0xA019 response TranControlRes: the transparent control channel: opaque control data
    {0xA019, MessageResponse, Form::Packed, Form::Packed, kNoRecord, kNoPrefix, "TranControlRes_A019", "TranControlRes"},
    // 0xA01A request: a device serial number with source and destination IP addresses
    {0xA01A, MessageRequest, Form::Single, Form::Single, "IPAddrReq_A01A", kNoPrefix, kNoLayout, kNoMember},
    // 0xA01A response: a device serial number with source and destination IP addresses
    {0xA01A, MessageResponse, Form::Single, Form::Single, "SerialNoRes_A01A", kNoPrefix, kNoLayout, kNoMember},
    // 0xA01B request: a device serial number with source and destination ports
    {0xA01B, MessageRequest, Form::Single, Form::Single, "PortReq_A01B", kNoPrefix, kNoLayout, kNoMember},
    // 0xA01B response: a device serial number with source and destination ports
    {0xA01B, MessageResponse, Form::Single, Form::Single, "SerialNoRes_A01A", kNoPrefix, kNoLayout, kNoMember},
    // 0xA01C request: an alarm interval
    {0xA01C, MessageRequest, Form::Single, Form::Single, "AlarmInterval_A01C", kNoPrefix, kNoLayout, kNoMember},
    // 0xA01C response: an alarm interval
    {0xA01C, MessageResponse, Form::Single, Form::Single, "ResultOnly_8001", kNoPrefix, kNoLayout, kNoMember},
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
