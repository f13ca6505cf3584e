/*
 * velmora: converts the messages of a video-surveillance device protocol
 * between fixed-layout binary records and JSON text.
 *
 * Every call is a pure conversion from caller memory into a new buffer that
 * the caller releases with FreeMemory. Records are little-endian with natural
 * alignment; every record size includes its trailing reserved bytes.
 */
#ifndef VELMORA_H
#define VELMORA_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(VELMORA_BUILDING) && defined(__GNUC__)
#define VELMORA_API __attribute__((visibility("default")))
#else
#define VELMORA_API
#endif

/* Compile-time layout checks that work in C99 and C++. */
#ifdef __cplusplus
#define VELMORA_CHECK(cond, name) static_assert(cond, #name)
#else
#define VELMORA_CHECK(cond, name) typedef char velmora_check_##name[(cond) ? 1 : -1]
#endif
#define VELMORA_SIZE(type, size) VELMORA_CHECK(sizeof(type) == (size), size_##type)
#define VELMORA_AT(type, field, off) \
    VELMORA_CHECK(offsetof(type, field) == (off), at_##type##_##field)

/* Status codes. 5 and 7 are never returned. */
enum {
    StatusOk = 0,
    StatusFailed = 1,
    StatusBadVersion = 2,
    StatusUnsupported = 3,
    StatusInvalidArgument = 4,
    StatusNoMemory = 6,
    StatusBadDocument = 8
};

/* The only header Version the dispatch serves. */
enum { ProtocolVersion = 0x00010000 };

/* Message types (MessageHeader.Type). */
enum { MessageRequest = 0, MessageResponse = 1, MessageNotification = 2 };

/* ---------------------------------------------------------------------------
 * Exported functions
 * ------------------------------------------------------------------------- */

typedef struct MessageHeader MessageHeader;

/* Header + parameter records -> JSON text. *outLen counts the final NUL.
 * Without parameter bytes (params null or paramsLen <= 0) the result is the
 * header-only document, whatever the header holds. */
VELMORA_API int32_t Serialize(const MessageHeader *header, const void *params, int32_t paramsLen,
                              char **outText, int32_t *outLen);

/* JSON text (read up to its NUL; textLen must be positive) -> a block holding
 * a MessageHeader followed by the command's records. */
VELMORA_API int32_t Deserialize(const char *text, int32_t textLen, void **outBlock,
                                int32_t *outSize);

/* Push-alarm payload from "&&"-separated tokens and key=value segments.
 * *outLen does not count the final NUL. */
VELMORA_API int32_t AlarmRequestSerialize(const char *tokens, int32_t tokensLen,
                                          const char *message, int32_t messageLen,
                                          char **outText, int32_t *outLen);

/* The push service's reply -> its "badtokens" joined with "&&". */
VELMORA_API int32_t AlarmResponseDeserialize(const char *text, int32_t textLen, char **outText,
                                             int32_t *outLen);

/* Releases any buffer returned by the functions above. */
VELMORA_API int32_t FreeMemory(void *buffer);

/* Stores the library version (0x14080612) and its revision (0x00070303). */
VELMORA_API void GetVersion(uint32_t *version, uint32_t *revision);

/* ---------------------------------------------------------------------------
 * Message envelope
 * ------------------------------------------------------------------------- */

/* The 96-byte header at the start of every binary message. */
struct MessageHeader {
    int32_t Version;   /* ProtocolVersion */
    int32_t Type;      /* MessageRequest, MessageResponse or MessageNotification */
    int32_t Cmd;       /* command code */
    uint32_t SeqNo;    /* carried through unchanged */
    char Name[32];     /* user name, NUL-terminated */
    char Pwd[16];      /* password, NUL-terminated */
    uint8_t Reserved[32]; /* never written to JSON; zero in every decoded block */
};
VELMORA_SIZE(MessageHeader, 96);
VELMORA_AT(MessageHeader, Version, 0);
VELMORA_AT(MessageHeader, Type, 4);
VELMORA_AT(MessageHeader, Cmd, 8);
VELMORA_AT(MessageHeader, SeqNo, 12);
VELMORA_AT(MessageHeader, Name, 16);
VELMORA_AT(MessageHeader, Pwd, 48);
VELMORA_AT(MessageHeader, Reserved, 64);

/* ---------------------------------------------------------------------------
 * Device information
 * ------------------------------------------------------------------------- */

/* 0x1000 notification. */
typedef struct DeviceInfo_1000 {
    int32_t WorkModel;
    char SerialNo[48];
    uint8_t AlarmInNum;
    uint8_t AlarmOutNum;
    uint8_t DiskNum;
    uint8_t DeviceType;
    uint16_t ChanNum;
    uint16_t StartChan;
    uint16_t AudioChanNum;
    uint16_t ZeroChanNum;
    uint32_t DevSupport;
    char DevName[32];
} DeviceInfo_1000;
VELMORA_SIZE(DeviceInfo_1000, 100);
VELMORA_AT(DeviceInfo_1000, WorkModel, 0);
VELMORA_AT(DeviceInfo_1000, SerialNo, 4);
VELMORA_AT(DeviceInfo_1000, AlarmInNum, 52);
VELMORA_AT(DeviceInfo_1000, AlarmOutNum, 53);
VELMORA_AT(DeviceInfo_1000, DiskNum, 54);
VELMORA_AT(DeviceInfo_1000, DeviceType, 55);
VELMORA_AT(DeviceInfo_1000, ChanNum, 56);
VELMORA_AT(DeviceInfo_1000, StartChan, 58);
VELMORA_AT(DeviceInfo_1000, AudioChanNum, 60);
VELMORA_AT(DeviceInfo_1000, ZeroChanNum, 62);
VELMORA_AT(DeviceInfo_1000, DevSupport, 64);
VELMORA_AT(DeviceInfo_1000, DevName, 68);

/* 0x8000 response. */
typedef struct DeviceInfoRes_8000 {
    uint16_t ResultCode;
    uint8_t Reserved1[2];
    char Uuid[48];
    char DevName[32];
    char SerialNo[48];
    uint16_t ChanNum;
    uint16_t StartChan;
    uint16_t AlarmInNum;
    uint16_t AlarmOutNum;
    uint32_t DevSupport;
    uint8_t DeviceType;
    uint8_t DiskNum;
    uint8_t AudioChanNum;
    uint8_t ZeroChanNum;
    uint8_t ZeroStartChan;
    uint8_t SubStreamRec;
    uint8_t LinkModel;
    uint8_t Reserved2[1];
    uint32_t Ability;
    uint8_t NatType;
    uint8_t Reserved3[63];
} DeviceInfoRes_8000;
VELMORA_SIZE(DeviceInfoRes_8000, 220);
VELMORA_AT(DeviceInfoRes_8000, ResultCode, 0);
VELMORA_AT(DeviceInfoRes_8000, Uuid, 4);
VELMORA_AT(DeviceInfoRes_8000, DevName, 52);
VELMORA_AT(DeviceInfoRes_8000, SerialNo, 84);
VELMORA_AT(DeviceInfoRes_8000, ChanNum, 132);
VELMORA_AT(DeviceInfoRes_8000, StartChan, 134);
VELMORA_AT(DeviceInfoRes_8000, AlarmInNum, 136);
VELMORA_AT(DeviceInfoRes_8000, AlarmOutNum, 138);
VELMORA_AT(DeviceInfoRes_8000, DevSupport, 140);
VELMORA_AT(DeviceInfoRes_8000, DeviceType, 144);
VELMORA_AT(DeviceInfoRes_8000, DiskNum, 145);
VELMORA_AT(DeviceInfoRes_8000, AudioChanNum, 146);
VELMORA_AT(DeviceInfoRes_8000, ZeroChanNum, 147);
VELMORA_AT(DeviceInfoRes_8000, ZeroStartChan, 148);
VELMORA_AT(DeviceInfoRes_8000, SubStreamRec, 149);
VELMORA_AT(DeviceInfoRes_8000, LinkModel, 150);
VELMORA_AT(DeviceInfoRes_8000, Ability, 152);
VELMORA_AT(DeviceInfoRes_8000, NatType, 156);
VELMORA_AT(DeviceInfoRes_8000, Reserved3, 157);

/* 0xA000 response. */
typedef struct DeviceInfoRes_A000 {
    uint16_t ResultCode;
    uint8_t Reserved1[2];
    char DevName[32];
    char SerialNo[48];
    uint16_t ChanNum;
    uint16_t StartChan;
    uint16_t AlarmInNum;
    uint16_t AlarmOutNum;
    uint8_t DeviceType;
    uint8_t DiskNum;
    uint8_t AudioChanNum;
    uint8_t ZeroChanNum;
    uint8_t ZeroStartChan;
    uint8_t SubStreamRec;
    uint8_t LinkModel;
    uint8_t NatType;
    uint32_t Ability;
    int32_t FaceChannels[4];
    uint32_t Version; /* device-defined, not the header's Version */
    uint32_t BuildDate;
    uint8_t Upgrade;
    uint8_t Reserved2[39];
} DeviceInfoRes_A000;
VELMORA_SIZE(DeviceInfoRes_A000, 168);
VELMORA_AT(DeviceInfoRes_A000, ResultCode, 0);
VELMORA_AT(DeviceInfoRes_A000, DevName, 4);
VELMORA_AT(DeviceInfoRes_A000, SerialNo, 36);
VELMORA_AT(DeviceInfoRes_A000, ChanNum, 84);
VELMORA_AT(DeviceInfoRes_A000, StartChan, 86);
VELMORA_AT(DeviceInfoRes_A000, AlarmInNum, 88);
VELMORA_AT(DeviceInfoRes_A000, AlarmOutNum, 90);
VELMORA_AT(DeviceInfoRes_A000, DeviceType, 92);
VELMORA_AT(DeviceInfoRes_A000, DiskNum, 93);
VELMORA_AT(DeviceInfoRes_A000, AudioChanNum, 94);
VELMORA_AT(DeviceInfoRes_A000, ZeroChanNum, 95);
VELMORA_AT(DeviceInfoRes_A000, ZeroStartChan, 96);
VELMORA_AT(DeviceInfoRes_A000, SubStreamRec, 97);
VELMORA_AT(DeviceInfoRes_A000, LinkModel, 98);
VELMORA_AT(DeviceInfoRes_A000, NatType, 99);
VELMORA_AT(DeviceInfoRes_A000, Ability, 100);
VELMORA_AT(DeviceInfoRes_A000, FaceChannels, 104);
VELMORA_AT(DeviceInfoRes_A000, Version, 120);
VELMORA_AT(DeviceInfoRes_A000, BuildDate, 124);
VELMORA_AT(DeviceInfoRes_A000, Upgrade, 128);

/* ---------------------------------------------------------------------------
 * Login, channel status and acknowledgements
 * ------------------------------------------------------------------------- */

/* The ResultCode-only acknowledgement, the response of many commands. */
typedef struct ResultOnly_8001 {
    uint16_t ResultCode;
    uint8_t Reserved[2];
} ResultOnly_8001;
VELMORA_SIZE(ResultOnly_8001, 4);
VELMORA_AT(ResultOnly_8001, ResultCode, 0);

/* 0x1002 response: the user's rights per channel. */
typedef struct LoginRes_1002 {
    uint16_t ResultCode;
    uint8_t Reserved1[2];
    char UserName[32];
    char Pwd[16];
    int32_t ChannelRights[256];
    uint8_t LocalTalkRight;
    uint8_t GetConfigRight;
    uint8_t SetConfigRight;
    uint8_t Reserved2[13];
} LoginRes_1002;
VELMORA_SIZE(LoginRes_1002, 1092);
VELMORA_AT(LoginRes_1002, ResultCode, 0);
VELMORA_AT(LoginRes_1002, UserName, 4);
VELMORA_AT(LoginRes_1002, Pwd, 36);
VELMORA_AT(LoginRes_1002, ChannelRights, 52);
VELMORA_AT(LoginRes_1002, LocalTalkRight, 1076);
VELMORA_AT(LoginRes_1002, GetConfigRight, 1077);
VELMORA_AT(LoginRes_1002, SetConfigRight, 1078);
VELMORA_AT(LoginRes_1002, Reserved2, 1079);

/* 0x1001 notification: one status value per channel. */
typedef struct ChanStatus_1001 {
    int32_t ChanStatus[256];
    uint8_t Reserved[128];
} ChanStatus_1001;
VELMORA_SIZE(ChanStatus_1001, 1152);
VELMORA_AT(ChanStatus_1001, ChanStatus, 0);
VELMORA_AT(ChanStatus_1001, Reserved, 1024);

/* 0x8014 response. */
typedef struct UuidRes_8014 {
    uint16_t ResultCode;
    uint8_t Reserved[2];
    char Uuid[48];
} UuidRes_8014;
VELMORA_SIZE(UuidRes_8014, 52);
VELMORA_AT(UuidRes_8014, ResultCode, 0);
VELMORA_AT(UuidRes_8014, Uuid, 4);

/* ---------------------------------------------------------------------------
 * Time check and direct connection
 * ------------------------------------------------------------------------- */

/* ---------------------------------------------------------------------------
 * Live view and talk
 * ------------------------------------------------------------------------- */

/* The 80-byte Uuid area ahead of the records of several series-0x8000
 * messages (live view and playback). */
typedef struct UuidPrefix_8003 {
    char Uuid[48];
    uint8_t Reserved[32];
} UuidPrefix_8003;
VELMORA_SIZE(UuidPrefix_8003, 80);
VELMORA_AT(UuidPrefix_8003, Uuid, 0);
VELMORA_AT(UuidPrefix_8003, Reserved, 48);

/* Stop by Uuid: 0x8004 request and notification, 0x8009 request and notification. */
typedef struct StopRealPlayReq_8004 {
    char Uuid[48];
    uint8_t Reserved[32];
} StopRealPlayReq_8004;
VELMORA_SIZE(StopRealPlayReq_8004, 80);
VELMORA_AT(StopRealPlayReq_8004, Uuid, 0);

/* 0x8004 response (and the 0x8009 response, under "StopReplayRes"). */
typedef struct StopRealPlayRes_8004 {
    uint16_t ResultCode;
    uint8_t Reserved1[2];
    char Uuid[48];
    uint8_t Reserved2[32];
} StopRealPlayRes_8004;
VELMORA_SIZE(StopRealPlayRes_8004, 84);
VELMORA_AT(StopRealPlayRes_8004, ResultCode, 0);
VELMORA_AT(StopRealPlayRes_8004, Uuid, 4);
VELMORA_AT(StopRealPlayRes_8004, Reserved2, 52);

/* Live-view start request, series 0x1000 ("RealPlayReq"); also the 0x1004
 * stop request ("StopRealPlayReq"). */
typedef struct RealPlayReq_1003 {
    uint16_t Channel;
    uint16_t StreamType;
    uint8_t Reserved[16];
} RealPlayReq_1003;
VELMORA_SIZE(RealPlayReq_1003, 20);
VELMORA_AT(RealPlayReq_1003, Channel, 0);
VELMORA_AT(RealPlayReq_1003, StreamType, 2);
VELMORA_AT(RealPlayReq_1003, Reserved, 4);
typedef RealPlayReq_1003 StopRealPlayReq_1004;

/* Live-view start response, series 0x1000 ("RealPlayRes"); also the 0x1004
 * stop response ("StopRealPlayRes"). */
typedef struct RealPlayRes_1003 {
    uint16_t ResultCode;
    uint8_t Reserved[2];
    uint16_t Channel;
    uint16_t StreamType;
} RealPlayRes_1003;
VELMORA_SIZE(RealPlayRes_1003, 8);
VELMORA_AT(RealPlayRes_1003, ResultCode, 0);
VELMORA_AT(RealPlayRes_1003, Channel, 4);
VELMORA_AT(RealPlayRes_1003, StreamType, 6);
typedef RealPlayRes_1003 StopRealPlayRes_1004;

/* Live-view control request: 0x1005 and 0xA004 ("CtrlRealPlayReq"). */
typedef struct CtrlRealPlayReq_1005 {
    uint32_t Command;
    int32_t Param[4];
} CtrlRealPlayReq_1005;
VELMORA_SIZE(CtrlRealPlayReq_1005, 20);
VELMORA_AT(CtrlRealPlayReq_1005, Command, 0);
VELMORA_AT(CtrlRealPlayReq_1005, Param, 4);

/* Live-view control response, 0x1005 ("CtrlRealPlayRes"). */
typedef struct CtrlRealPlayRes_1005 {
    uint16_t ResultCode;
    uint8_t Reserved[2];
    uint32_t Command;
    int32_t Param[4];
} CtrlRealPlayRes_1005;
VELMORA_SIZE(CtrlRealPlayRes_1005, 24);
VELMORA_AT(CtrlRealPlayRes_1005, ResultCode, 0);
VELMORA_AT(CtrlRealPlayRes_1005, Command, 4);
VELMORA_AT(CtrlRealPlayRes_1005, Param, 8);

/* The channel number that turns a start request into its "ZeroParam" form:
 * the field StreamType then holds the number of valid ZeroParam bytes, and
 * "ZeroParam" replaces the request's other keys. */
enum { ZeroParamChannel = 0xFFFF };

/* Live-view start request, 0x8003 ("RealPlayReq"). ZeroParam is used only
 * when Channel is ZeroParamChannel; it is zero otherwise in a decoded block. */
typedef struct RealPlayReq_8003 {
    uint16_t Channel;
    uint16_t StreamType; /* the ZeroParam count when Channel is ZeroParamChannel */
    uint8_t ZeroParam[16];
} RealPlayReq_8003;
VELMORA_SIZE(RealPlayReq_8003, 20);
VELMORA_AT(RealPlayReq_8003, Channel, 0);
VELMORA_AT(RealPlayReq_8003, StreamType, 2);
VELMORA_AT(RealPlayReq_8003, ZeroParam, 4);

/* Live-view start response, 0x8003 ("RealPlayRes"), after a UuidPrefix_8003. */
typedef struct RealPlayRes_8003 {
    uint16_t ResultCode;
    uint8_t Reserved1[2];
    uint16_t Channel;
    uint16_t StreamType;
    uint8_t Reserved2[32];
} RealPlayRes_8003;
VELMORA_SIZE(RealPlayRes_8003, 40);
VELMORA_AT(RealPlayRes_8003, ResultCode, 0);
VELMORA_AT(RealPlayRes_8003, Channel, 4);
VELMORA_AT(RealPlayRes_8003, StreamType, 6);
VELMORA_AT(RealPlayRes_8003, Reserved2, 8);

/* Live-view control, 0x8005 ("CtrlRealPlayReq" in the request and the
 * notification), after a UuidPrefix_8003. The low 16 bits of Command are the
 * control code. For the codes 6, 7 and 8 the 16 bytes of Param are a list of
 * byte values ("ZeroParam") and the high 16 bits of Command their count. */
typedef struct CtrlRealPlayReq_8005 {
    uint32_t Command;
    int32_t Param[4];
} CtrlRealPlayReq_8005;
VELMORA_SIZE(CtrlRealPlayReq_8005, 20);
VELMORA_AT(CtrlRealPlayReq_8005, Command, 0);
VELMORA_AT(CtrlRealPlayReq_8005, Param, 4);

/* Live-view control response, 0x8005 ("CtrlRealPlayRes"), after a
 * UuidPrefix_8003; Command and Param as in CtrlRealPlayReq_8005. */
typedef struct CtrlRealPlayRes_8005 {
    uint16_t ResultCode;
    uint8_t Reserved[2];
    uint32_t Command;
    int32_t Param[4];
} CtrlRealPlayRes_8005;
VELMORA_SIZE(CtrlRealPlayRes_8005, 24);
VELMORA_AT(CtrlRealPlayRes_8005, ResultCode, 0);
VELMORA_AT(CtrlRealPlayRes_8005, Command, 4);
VELMORA_AT(CtrlRealPlayRes_8005, Param, 8);

/* Stop by channel, 0x8015 request and notification ("StopRealPlayReq"),
 * after a UuidPrefix_8003. */
typedef struct StopRealPlayReq_8015 {
    uint16_t Channel;
    uint16_t StreamType;
} StopRealPlayReq_8015;
VELMORA_SIZE(StopRealPlayReq_8015, 4);
VELMORA_AT(StopRealPlayReq_8015, Channel, 0);
VELMORA_AT(StopRealPlayReq_8015, StreamType, 2);

/* Stop by channel, 0x8015 response ("StopRealPlayRes"), after a UuidPrefix_8003. */
typedef struct StopRealPlayRes_8015 {
    uint16_t ResultCode;
    uint8_t Reserved[2];
    uint16_t Channel;
    uint16_t StreamType;
} StopRealPlayRes_8015;
VELMORA_SIZE(StopRealPlayRes_8015, 8);
VELMORA_AT(StopRealPlayRes_8015, ResultCode, 0);
VELMORA_AT(StopRealPlayRes_8015, Channel, 4);
VELMORA_AT(StopRealPlayRes_8015, StreamType, 6);

/* Live-view start request, 0xA002 ("RealPlayReq"). When Channel is
 * ZeroParamChannel, StreamType holds the ZeroParam count and SmartModel is
 * unused; ZeroParam is zero otherwise in a decoded block. */
typedef struct RealPlayReq_A002 {
    uint16_t Channel;
    uint16_t StreamType; /* the ZeroParam count when Channel is ZeroParamChannel */
    uint8_t SmartModel;
    uint8_t ZeroParam[15];
} RealPlayReq_A002;
VELMORA_SIZE(RealPlayReq_A002, 20);
VELMORA_AT(RealPlayReq_A002, Channel, 0);
VELMORA_AT(RealPlayReq_A002, StreamType, 2);
VELMORA_AT(RealPlayReq_A002, SmartModel, 4);
VELMORA_AT(RealPlayReq_A002, ZeroParam, 5);

/* Live-view stop request, 0xA003 ("StopRealPlayReq"). */
typedef struct StopRealPlayReq_A003 {
    uint16_t Channel;
    uint16_t StreamType;
} StopRealPlayReq_A003;
VELMORA_SIZE(StopRealPlayReq_A003, 4);
VELMORA_AT(StopRealPlayReq_A003, Channel, 0);
VELMORA_AT(StopRealPlayReq_A003, StreamType, 2);

/* The three live-view responses of series 0xA000 ("RealPlayRes",
 * "StopRealPlayRes", "CtrlRealPlayRes"). */
typedef struct RealPlayRes_A002 {
    uint16_t ResultCode;
    uint8_t Reserved[2];
} RealPlayRes_A002;
VELMORA_SIZE(RealPlayRes_A002, 4);
VELMORA_AT(RealPlayRes_A002, ResultCode, 0);
typedef RealPlayRes_A002 StopRealPlayRes_A003;
typedef RealPlayRes_A002 CtrlRealPlayRes_A004;

/* Talk request ("TalkReq"): 0x1010, 0x1011, 0x8010, 0x8011 (also the 0x8011
 * notification), 0xA00F and 0xA010. */
typedef struct TalkReq_1010 {
    uint16_t Channel;
    uint8_t EncodeType;
    uint8_t TrackID;
    uint8_t BitWidth;
    uint8_t Reserved[3];
    uint32_t SampleRate;
} TalkReq_1010;
VELMORA_SIZE(TalkReq_1010, 12);
VELMORA_AT(TalkReq_1010, Channel, 0);
VELMORA_AT(TalkReq_1010, EncodeType, 2);
VELMORA_AT(TalkReq_1010, TrackID, 3);
VELMORA_AT(TalkReq_1010, BitWidth, 4);
VELMORA_AT(TalkReq_1010, Reserved, 5);
VELMORA_AT(TalkReq_1010, SampleRate, 8);

/* Talk response ("TalkRes") of 0x1010, 0x1011, 0x8010 and 0x8011. */
typedef struct TalkRes_1010 {
    uint16_t ResultCode;
    uint8_t Reserved1[2];
    uint16_t Channel;
    uint8_t Reserved2[14];
} TalkRes_1010;
VELMORA_SIZE(TalkRes_1010, 20);
VELMORA_AT(TalkRes_1010, ResultCode, 0);
VELMORA_AT(TalkRes_1010, Channel, 4);
VELMORA_AT(TalkRes_1010, Reserved2, 6);

/* Talk response ("TalkRes") of 0xA00F and 0xA010. */
typedef struct TalkRes_A00F {
    uint16_t ResultCode;
    uint8_t Reserved[2];
} TalkRes_A00F;
VELMORA_SIZE(TalkRes_A00F, 4);
VELMORA_AT(TalkRes_A00F, ResultCode, 0);

/* ---------------------------------------------------------------------------
 * Playback
 * ------------------------------------------------------------------------- */

/* ---------------------------------------------------------------------------
 * Alarms
 * ------------------------------------------------------------------------- */

/* ---------------------------------------------------------------------------
 * PTZ, cruise, track and the transparent control channel
 * ------------------------------------------------------------------------- */

/* ---------------------------------------------------------------------------
 * Record file search
 * ------------------------------------------------------------------------- */

#ifdef __cplusplus
}
#endif

#endif /* VELMORA_H */
