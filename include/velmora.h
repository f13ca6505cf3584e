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

/* Records are little-endian and these structs are filled in host order, so
 * a big-endian host would misread every field (Version 65536 as 256). */
#if (defined(__BYTE_ORDER__) && defined(__ORDER_BIG_ENDIAN__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__) || \
    defined(__BIG_ENDIAN__)
#error "velmora supports little-endian hosts only: its records are little-endian by definition"
#endif

/* The six functions are the library's only exports. On Windows they are
 * exported from velmora.dll when it is built (VELMORA_BUILDING) and imported
 * from it by its users; a program that links the library's code statically
 * defines VELMORA_STATIC. Elsewhere the library is built with hidden
 * visibility and these are made visible. */
#if defined(_WIN32) || defined(__CYGWIN__)
#if defined(VELMORA_STATIC)
#define VELMORA_API
#elif defined(VELMORA_BUILDING)
#define VELMORA_API __declspec(dllexport)
#else
#define VELMORA_API __declspec(dllimport)
#endif
#elif defined(VELMORA_BUILDING) && defined(__GNUC__)
#define VELMORA_API __attribute__((visibility("default")))
#else
#define VELMORA_API
#endif

/* A status a caller must look at: the conversions either succeed with their
 * whole result or return nothing. (FreeMemory's status only reports a null
 * pointer, and GetVersion has none.) */
#if defined(__GNUC__) || defined(__clang__)
#define VELMORA_MUST_CHECK __attribute__((warn_unused_result))
#else
#define VELMORA_MUST_CHECK
#endif

/* Compile-time layout checks that work in C99 and C++. */
#ifdef __cplusplus
#define VELMORA_CHECK(cond, name) static_assert(cond, #name)
#else
#define VELMORA_CHECK(cond, name) typedef char velmora_check_##name[(cond) ? 1 : -1]
#endif
#define VELMORA_SIZE(type, size) VELMORA_CHECK(sizeof(type) == (size), size_##type)
#define VELMORA_AT(type, field, off) VELMORA_CHECK(offsetof(type, field) == (off), at_##type##_##field)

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
 * header-only document, whatever the header holds.
 * On a refusal: nothing is written for StatusInvalidArgument, a type outside
 * 0..2, StatusUnsupported or StatusBadVersion; a writer's StatusFailed and
 * StatusNoMemory set *outLen to 0 (and *outText to NULL when the text could
 * not be printed, or for the 0x8016 pairs, which clear both first). */
VELMORA_MUST_CHECK VELMORA_API int32_t Serialize(const MessageHeader* header, const void* params, int32_t paramsLen,
                                                 char** outText, int32_t* outLen);

/* JSON text (read up to its NUL; textLen must be positive) -> a block holding
 * a MessageHeader followed by the command's records.
 * On a refusal: nothing is written for StatusInvalidArgument; every other
 * refusal sets *outSize to 0, and StatusNoMemory for the block sets *outBlock
 * to NULL. */
VELMORA_MUST_CHECK VELMORA_API int32_t Deserialize(const char* text, int32_t textLen, void** outBlock,
                                                   int32_t* outSize);

/* Push-alarm payload from "&&"-separated tokens and key=value segments.
 * *outLen does not count the final NUL.
 * On a refusal: nothing is written for StatusInvalidArgument; StatusFailed
 * and StatusNoMemory set *outLen to 0 (and *outText to NULL when the text
 * could not be printed). */
VELMORA_MUST_CHECK VELMORA_API int32_t AlarmRequestSerialize(const char* tokens, int32_t tokensLen, const char* message,
                                                             int32_t messageLen, char** outText, int32_t* outLen);

/* The push service's reply -> its "badtokens" joined with "&&". A reply
 * without string tokens succeeds with *outLen 0 and no text (*outText is not
 * written).
 * On a refusal: nothing is written for StatusInvalidArgument; every other
 * refusal sets *outLen to 0 and leaves *outText alone. */
VELMORA_MUST_CHECK VELMORA_API int32_t AlarmResponseDeserialize(const char* text, int32_t textLen, char** outText,
                                                                int32_t* outLen);

/* Releases any buffer returned by the functions above (StatusInvalidArgument
 * for NULL). */
VELMORA_API int32_t FreeMemory(void* buffer);

/* Stores the library version (0x14080612) and its revision (0x00070303);
 * writes nothing when either pointer is NULL. */
VELMORA_API void GetVersion(uint32_t* version, uint32_t* revision);

/* ---------------------------------------------------------------------------
 * Message envelope
 * ------------------------------------------------------------------------- */

/* The 96-byte header at the start of every binary message. */
struct MessageHeader {
    int32_t Version;      /* ProtocolVersion */
    int32_t Type;         /* MessageRequest, MessageResponse or MessageNotification */
    int32_t Cmd;          /* command code */
    uint32_t SeqNo;       /* carried through unchanged */
    char Name[32];        /* user name, NUL-terminated */
    char Pwd[16];         /* password, NUL-terminated */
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

/* 0x8002 request. */
typedef struct TimeCheckReq_8002 {
    char CurrentTime[32];
    uint16_t TimeInterval;
    uint8_t CheckTime;
    uint8_t Reserved[13];
} TimeCheckReq_8002;
VELMORA_SIZE(TimeCheckReq_8002, 48);
VELMORA_AT(TimeCheckReq_8002, CurrentTime, 0);
VELMORA_AT(TimeCheckReq_8002, TimeInterval, 32);
VELMORA_AT(TimeCheckReq_8002, CheckTime, 34);
VELMORA_AT(TimeCheckReq_8002, Reserved, 35);

/* 0x8002 response. */
typedef struct TimeCheckRes_8002 {
    uint16_t ResultCode;
    uint8_t Reserved1[2];
    char CurrentTime[32];
    uint16_t TimeInterval;
    uint8_t Reserved2[14];
} TimeCheckRes_8002;
VELMORA_SIZE(TimeCheckRes_8002, 52);
VELMORA_AT(TimeCheckRes_8002, ResultCode, 0);
VELMORA_AT(TimeCheckRes_8002, CurrentTime, 4);
VELMORA_AT(TimeCheckRes_8002, TimeInterval, 36);
VELMORA_AT(TimeCheckRes_8002, Reserved2, 38);

/* 0xA016 response: the data of a direct connection. The request has no
 * parameters (64 reserved bytes when read). */
typedef struct DirectConnectRes_A016 {
    uint16_t ResultCode;
    uint8_t Reserved1[2];
    uint16_t DirectPort;
    uint16_t DeviceType;
    uint16_t ChanNum;
    uint8_t Reserved2[38];
    char Uuid[64];
    char UserName[64];
    char Pwd[64];
} DirectConnectRes_A016;
VELMORA_SIZE(DirectConnectRes_A016, 240);
VELMORA_AT(DirectConnectRes_A016, ResultCode, 0);
VELMORA_AT(DirectConnectRes_A016, DirectPort, 4);
VELMORA_AT(DirectConnectRes_A016, DeviceType, 6);
VELMORA_AT(DirectConnectRes_A016, ChanNum, 8);
VELMORA_AT(DirectConnectRes_A016, Reserved2, 10);
VELMORA_AT(DirectConnectRes_A016, Uuid, 48);
VELMORA_AT(DirectConnectRes_A016, UserName, 112);
VELMORA_AT(DirectConnectRes_A016, Pwd, 176);

/* 0xA01A request: a serial number with source and destination addresses. */
typedef struct IPAddrReq_A01A {
    char SerialNo[48];
    char SrcIPAddr[40];
    char DestIPAddr[40];
    uint8_t Reserved[64];
} IPAddrReq_A01A;
VELMORA_SIZE(IPAddrReq_A01A, 192);
VELMORA_AT(IPAddrReq_A01A, SerialNo, 0);
VELMORA_AT(IPAddrReq_A01A, SrcIPAddr, 48);
VELMORA_AT(IPAddrReq_A01A, DestIPAddr, 88);
VELMORA_AT(IPAddrReq_A01A, Reserved, 128);

/* 0xA01B request: a serial number with source and destination ports. */
typedef struct PortReq_A01B {
    char SerialNo[48];
    uint16_t SrcPort;
    uint16_t DestPort;
    uint8_t Reserved[64];
} PortReq_A01B;
VELMORA_SIZE(PortReq_A01B, 116);
VELMORA_AT(PortReq_A01B, SerialNo, 0);
VELMORA_AT(PortReq_A01B, SrcPort, 48);
VELMORA_AT(PortReq_A01B, DestPort, 50);
VELMORA_AT(PortReq_A01B, Reserved, 52);

/* 0xA01A and 0xA01B response. */
typedef struct SerialNoRes_A01A {
    uint16_t ResultCode;
    uint8_t Reserved1[2];
    char SerialNo[48];
    uint8_t Reserved2[16];
} SerialNoRes_A01A;
VELMORA_SIZE(SerialNoRes_A01A, 68);
VELMORA_AT(SerialNoRes_A01A, ResultCode, 0);
VELMORA_AT(SerialNoRes_A01A, SerialNo, 4);
VELMORA_AT(SerialNoRes_A01A, Reserved2, 52);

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

/* The playback id ahead of the records of the 0x1008 response and of both
 * 0x100A forms; the records follow it without a gap. */
typedef struct RePlayIdPrefix_1008 {
    uint32_t RePlayId;
} RePlayIdPrefix_1008;
VELMORA_SIZE(RePlayIdPrefix_1008, 4);
VELMORA_AT(RePlayIdPrefix_1008, RePlayId, 0);

/* Playback start request: 0x1008 request, and the 0x8008 request after its
 * UuidPrefix_8003. */
typedef struct ReplayReq_1008 {
    uint16_t Channel;
    uint16_t StreamType;
    uint16_t Mode;
    uint8_t Reserved[2];
    uint32_t StartTime;
    uint32_t StopTime;
} ReplayReq_1008;
VELMORA_SIZE(ReplayReq_1008, 16);
VELMORA_AT(ReplayReq_1008, Channel, 0);
VELMORA_AT(ReplayReq_1008, StreamType, 2);
VELMORA_AT(ReplayReq_1008, Mode, 4);
VELMORA_AT(ReplayReq_1008, Reserved, 6);
VELMORA_AT(ReplayReq_1008, StartTime, 8);
VELMORA_AT(ReplayReq_1008, StopTime, 12);

/* Playback start response, one per requested playback: 0x1008 response after
 * its RePlayIdPrefix_1008, 0x8008 response after its UuidPrefix_8003. */
typedef struct ReplayRes_1008 {
    uint16_t ResultCode;
    uint8_t Reserved1[2];
    uint16_t Channel;
    uint16_t StreamType;
    uint16_t Mode;
    uint8_t Reserved2[2];
    uint32_t StartTime;
    uint32_t StopTime;
} ReplayRes_1008;
VELMORA_SIZE(ReplayRes_1008, 20);
VELMORA_AT(ReplayRes_1008, ResultCode, 0);
VELMORA_AT(ReplayRes_1008, Reserved1, 2);
VELMORA_AT(ReplayRes_1008, Channel, 4);
VELMORA_AT(ReplayRes_1008, StreamType, 6);
VELMORA_AT(ReplayRes_1008, Mode, 8);
VELMORA_AT(ReplayRes_1008, Reserved2, 10);
VELMORA_AT(ReplayRes_1008, StartTime, 12);
VELMORA_AT(ReplayRes_1008, StopTime, 16);

/* 0x1009 request (JSON member "StopRealPlayReq"). */
typedef struct StopRealPlayReq_1009 {
    uint32_t RePlayId;
    uint8_t Reserved[4];
} StopRealPlayReq_1009;
VELMORA_SIZE(StopRealPlayReq_1009, 8);
VELMORA_AT(StopRealPlayReq_1009, RePlayId, 0);
VELMORA_AT(StopRealPlayReq_1009, Reserved, 4);

/* 0x1009 response. */
typedef struct StopReplayRes_1009 {
    uint16_t ResultCode;
    uint8_t Reserved[2];
    uint32_t RePlayId;
} StopReplayRes_1009;
VELMORA_SIZE(StopReplayRes_1009, 8);
VELMORA_AT(StopReplayRes_1009, ResultCode, 0);
VELMORA_AT(StopReplayRes_1009, Reserved, 2);
VELMORA_AT(StopReplayRes_1009, RePlayId, 4);

/* Playback control request: 0x100A request, 0x800A request and notification. */
typedef struct CtrlReplayReq_100A {
    uint32_t Command;
    int32_t InParam[4];
} CtrlReplayReq_100A;
VELMORA_SIZE(CtrlReplayReq_100A, 20);
VELMORA_AT(CtrlReplayReq_100A, Command, 0);
VELMORA_AT(CtrlReplayReq_100A, InParam, 4);

/* Playback control response: 0x100A and 0x800A responses. */
typedef struct CtrlReplayRes_100A {
    uint16_t ResultCode;
    uint8_t Reserved[2];
    uint32_t Command;
    int32_t InParam[4];
    int32_t OutParam[4];
} CtrlReplayRes_100A;
VELMORA_SIZE(CtrlReplayRes_100A, 40);
VELMORA_AT(CtrlReplayRes_100A, ResultCode, 0);
VELMORA_AT(CtrlReplayRes_100A, Reserved, 2);
VELMORA_AT(CtrlReplayRes_100A, Command, 4);
VELMORA_AT(CtrlReplayRes_100A, InParam, 8);
VELMORA_AT(CtrlReplayRes_100A, OutParam, 24);

/* One channel of the 0xA007 start request. */
typedef struct ReplayInfo_A007 {
    uint16_t Channel;
    uint16_t StreamType;
    uint8_t Reserved[4];
} ReplayInfo_A007;
VELMORA_SIZE(ReplayInfo_A007, 8);
VELMORA_AT(ReplayInfo_A007, Channel, 0);
VELMORA_AT(ReplayInfo_A007, StreamType, 2);
VELMORA_AT(ReplayInfo_A007, Reserved, 4);

/* 0xA007 request. InfoCount (not a JSON key) is the number of valid entries
 * of ReplayInfos: the writer emits at most 36, the reader fills at most 36
 * and stores the number it filled. */
typedef struct ReplayReq_A007 {
    uint8_t Mode;
    uint8_t Reserved[1];
    uint16_t InfoCount;
    uint32_t StartTime;
    uint32_t StopTime;
    ReplayInfo_A007 ReplayInfos[36];
} ReplayReq_A007;
VELMORA_SIZE(ReplayReq_A007, 300);
VELMORA_AT(ReplayReq_A007, Mode, 0);
VELMORA_AT(ReplayReq_A007, Reserved, 1);
VELMORA_AT(ReplayReq_A007, InfoCount, 2);
VELMORA_AT(ReplayReq_A007, StartTime, 4);
VELMORA_AT(ReplayReq_A007, StopTime, 8);
VELMORA_AT(ReplayReq_A007, ReplayInfos, 12);

/* 0xA007 response. */
typedef struct ReplayRes_A007 {
    uint16_t ResultCode;
    uint8_t Reserved[2];
    uint32_t RePlayId;
} ReplayRes_A007;
VELMORA_SIZE(ReplayRes_A007, 8);
VELMORA_AT(ReplayRes_A007, ResultCode, 0);
VELMORA_AT(ReplayRes_A007, Reserved, 2);
VELMORA_AT(ReplayRes_A007, RePlayId, 4);

/* 0xA008 request. */
typedef struct StopReplayReq_A008 {
    uint32_t RePlayId;
    uint8_t Reserved[16];
} StopReplayReq_A008;
VELMORA_SIZE(StopReplayReq_A008, 20);
VELMORA_AT(StopReplayReq_A008, RePlayId, 0);
VELMORA_AT(StopReplayReq_A008, Reserved, 4);

/* 0xA009 request. */
typedef struct CtrlReplayReq_A009 {
    uint32_t RePlayId;
    uint32_t Command;
    int32_t InParam[4];
    uint8_t Reserved[16];
} CtrlReplayReq_A009;
VELMORA_SIZE(CtrlReplayReq_A009, 40);
VELMORA_AT(CtrlReplayReq_A009, RePlayId, 0);
VELMORA_AT(CtrlReplayReq_A009, Command, 4);
VELMORA_AT(CtrlReplayReq_A009, InParam, 8);
VELMORA_AT(CtrlReplayReq_A009, Reserved, 24);

/* ---------------------------------------------------------------------------
 * Alarms
 * ------------------------------------------------------------------------- */

/* Alarm request: 0x100B, 0x100C, 0x800B and 0x800C, under "AlarmReq". */
typedef struct AlarmReq_100B {
    uint32_t AlarmType;
    uint16_t Param;
    uint8_t Reserved[14];
} AlarmReq_100B;
VELMORA_SIZE(AlarmReq_100B, 20);
VELMORA_AT(AlarmReq_100B, AlarmType, 0);
VELMORA_AT(AlarmReq_100B, Param, 4);
VELMORA_AT(AlarmReq_100B, Reserved, 6);

/* Alarm response: 0x100B, 0x100C, 0x800B and 0x800C, under "AlarmRes". */
typedef struct AlarmRes_100B {
    uint16_t ResultCode;
    uint8_t Reserved1[2];
    uint32_t AlarmType;
    uint16_t Param;
    uint8_t Reserved2[14];
} AlarmRes_100B;
VELMORA_SIZE(AlarmRes_100B, 24);
VELMORA_AT(AlarmRes_100B, ResultCode, 0);
VELMORA_AT(AlarmRes_100B, Reserved1, 2);
VELMORA_AT(AlarmRes_100B, AlarmType, 4);
VELMORA_AT(AlarmRes_100B, Param, 8);
VELMORA_AT(AlarmRes_100B, Reserved2, 10);

/* Alarm notification: 0x100D and 0x800D, under "AlarmNotify". */
typedef struct AlarmNotify_100D {
    uint32_t AlarmType;
    uint16_t Param;
    uint8_t Reserved[2];
    uint32_t TimeStamp;
} AlarmNotify_100D;
VELMORA_SIZE(AlarmNotify_100D, 12);
VELMORA_AT(AlarmNotify_100D, AlarmType, 0);
VELMORA_AT(AlarmNotify_100D, Param, 4);
VELMORA_AT(AlarmNotify_100D, Reserved, 6);
VELMORA_AT(AlarmNotify_100D, TimeStamp, 8);

/* One entry of the alarm parameter list. */
typedef struct AlarmParam_A00A {
    uint32_t AlarmType;
    uint16_t Channel;
    uint8_t Reserved[2];
    uint32_t StartTime;
    uint32_t StopTime;
} AlarmParam_A00A;
VELMORA_SIZE(AlarmParam_A00A, 16);
VELMORA_AT(AlarmParam_A00A, AlarmType, 0);
VELMORA_AT(AlarmParam_A00A, Channel, 4);
VELMORA_AT(AlarmParam_A00A, Reserved, 6);
VELMORA_AT(AlarmParam_A00A, StartTime, 8);
VELMORA_AT(AlarmParam_A00A, StopTime, 12);

/* 0xA00A and 0xA00B request: one list is the whole parameter area. The
 * writer prints the first min(AlarmParamCount, 64) entries; the reader stores
 * the element count modulo 65536 and fills at most 64 entries. */
enum { AlarmParamMax = 64 };
typedef struct AlarmParamList_A00A {
    uint16_t AlarmParamCount; /* entries in use; not in the JSON text */
    uint8_t Reserved1[2];
    AlarmParam_A00A AlarmParam[AlarmParamMax];
    uint8_t Reserved2[16];
} AlarmParamList_A00A;
VELMORA_SIZE(AlarmParamList_A00A, 1044);
VELMORA_AT(AlarmParamList_A00A, AlarmParamCount, 0);
VELMORA_AT(AlarmParamList_A00A, Reserved1, 2);
VELMORA_AT(AlarmParamList_A00A, AlarmParam, 4);
VELMORA_AT(AlarmParamList_A00A, Reserved2, 1028);

/* 0xA01C request. "AlarmParam" items read as the double truncated to 64
 * bits, low 32 bits kept (-1 gives 0xFFFFFFFF). */
typedef struct AlarmInterval_A01C {
    uint32_t AlarmParam[8];
    uint32_t AlarmIntervalTime;
    uint8_t Reserved[128];
} AlarmInterval_A01C;
VELMORA_SIZE(AlarmInterval_A01C, 164);
VELMORA_AT(AlarmInterval_A01C, AlarmParam, 0);
VELMORA_AT(AlarmInterval_A01C, AlarmIntervalTime, 32);
VELMORA_AT(AlarmInterval_A01C, Reserved, 36);

/* ---------------------------------------------------------------------------
 * PTZ, cruise, track and the transparent control channel
 * ------------------------------------------------------------------------- */

/* PTZ control request and notification, every series (0x100E, 0x800E, 0xA00D). */
typedef struct CtrlPTZReq_100E {
    uint16_t Channel;
    uint16_t Command; /* PTZ command code */
    int32_t Param[4]; /* the command's four parameters */
    uint8_t Reserved[8];
} CtrlPTZReq_100E;
VELMORA_SIZE(CtrlPTZReq_100E, 28);
VELMORA_AT(CtrlPTZReq_100E, Channel, 0);
VELMORA_AT(CtrlPTZReq_100E, Command, 2);
VELMORA_AT(CtrlPTZReq_100E, Param, 4);
VELMORA_AT(CtrlPTZReq_100E, Reserved, 20);

/* PTZ control response of 0x100E and 0x800E (member "CtrlPTZReq", like the request). */
typedef struct CtrlPTZResult_100E {
    uint16_t ResultCode;
    uint8_t Reserved[2];
    uint16_t Channel;
    uint16_t Command;
    int32_t Param[4];
} CtrlPTZResult_100E;
VELMORA_SIZE(CtrlPTZResult_100E, 24);
VELMORA_AT(CtrlPTZResult_100E, ResultCode, 0);
VELMORA_AT(CtrlPTZResult_100E, Reserved, 2);
VELMORA_AT(CtrlPTZResult_100E, Channel, 4);
VELMORA_AT(CtrlPTZResult_100E, Command, 6);
VELMORA_AT(CtrlPTZResult_100E, Param, 8);

/* PTZ control response of 0xA00D (member "CtrlPTZRes"). */
typedef struct CtrlPTZRes_A00D {
    uint16_t ResultCode;
    uint8_t Reserved[2];
} CtrlPTZRes_A00D;
VELMORA_SIZE(CtrlPTZRes_A00D, 4);
VELMORA_AT(CtrlPTZRes_A00D, ResultCode, 0);

/* A cruise point: a preset, the speed towards it and the dwell time there. */
typedef struct CurisePoint {
    uint8_t PresetNo;
    uint8_t PresetSpeed;
    uint16_t PresetDwell;
} CurisePoint;
VELMORA_SIZE(CurisePoint, 4);
VELMORA_AT(CurisePoint, PresetNo, 0);
VELMORA_AT(CurisePoint, PresetSpeed, 1);
VELMORA_AT(CurisePoint, PresetDwell, 2);

/* The requests 0x1014 to 0x1017 are byte-packed: their fields follow one
 * another without gaps and the parameter bytes end after the last one.
 *
 * 0x1014 request with CuriseCmd 0: a whole route. The parameter bytes hold
 * CurisePointNum points (at most 256) after CurisePointNum; a decoded block
 * holds the whole 256-point area, the points beyond CurisePointNum zero. */
typedef struct CurisePTZReq_1014 {
    uint16_t Channel;
    uint16_t CuriseCmd;
    uint16_t CuriseRoute;
    uint16_t CurisePointNum;
    CurisePoint CurisePointInfo[256];
} CurisePTZReq_1014;
VELMORA_SIZE(CurisePTZReq_1014, 1032);
VELMORA_AT(CurisePTZReq_1014, Channel, 0);
VELMORA_AT(CurisePTZReq_1014, CuriseCmd, 2);
VELMORA_AT(CurisePTZReq_1014, CuriseRoute, 4);
VELMORA_AT(CurisePTZReq_1014, CurisePointNum, 6);
VELMORA_AT(CurisePTZReq_1014, CurisePointInfo, 8);

/* 0x1014 request with CuriseCmd 1 to 5: CuriseCmd 1, 2 and 3 carry the first
 * 6 bytes (a route), 5 the first 8 (a point of a route), 4 all 12 (a point
 * with its preset). CuriseCmd 6 and above carry Channel and CuriseCmd only. */
typedef struct CurisePointReq_1014 {
    uint16_t Channel;
    uint16_t CuriseCmd;
    uint16_t CuriseRoute;
    uint16_t CurisePointNo;
    uint8_t PresetNo;
    uint8_t PresetSpeed;
    uint16_t PresetDwell;
} CurisePointReq_1014;
VELMORA_SIZE(CurisePointReq_1014, 12);
VELMORA_AT(CurisePointReq_1014, Channel, 0);
VELMORA_AT(CurisePointReq_1014, CuriseCmd, 2);
VELMORA_AT(CurisePointReq_1014, CuriseRoute, 4);
VELMORA_AT(CurisePointReq_1014, CurisePointNo, 6);
VELMORA_AT(CurisePointReq_1014, PresetNo, 8);
VELMORA_AT(CurisePointReq_1014, PresetSpeed, 9);
VELMORA_AT(CurisePointReq_1014, PresetDwell, 10);

/* 0x1014 response. */
typedef struct CurisePTZRes_1014 {
    uint16_t ResultCode;
    uint8_t Reserved1[2];
    uint16_t Channel;
    uint16_t CuriseCmd;
    uint16_t CuriseRoute;
    uint8_t Reserved2[2];
} CurisePTZRes_1014;
VELMORA_SIZE(CurisePTZRes_1014, 12);
VELMORA_AT(CurisePTZRes_1014, ResultCode, 0);
VELMORA_AT(CurisePTZRes_1014, Channel, 4);
VELMORA_AT(CurisePTZRes_1014, CuriseCmd, 6);
VELMORA_AT(CurisePTZRes_1014, CuriseRoute, 8);
VELMORA_AT(CurisePTZRes_1014, Reserved2, 10);

/* 0x1015 request: the route to query. */
typedef struct QueryCuriseReq_1015 {
    uint16_t Channel;
    uint16_t CuriseRoute;
} QueryCuriseReq_1015;
VELMORA_SIZE(QueryCuriseReq_1015, 4);
VELMORA_AT(QueryCuriseReq_1015, Channel, 0);
VELMORA_AT(QueryCuriseReq_1015, CuriseRoute, 2);

/* 0x1015 response: the first min(CurisePointNum, 256) points are valid. */
typedef struct QueryCuriseRes_1015 {
    uint16_t ResultCode;
    uint8_t Reserved[2];
    uint16_t Channel;
    uint16_t CuriseCmd;
    uint16_t CuriseRoute;
    uint16_t CurisePointNum;
    CurisePoint CurisePointInfo[256];
} QueryCuriseRes_1015;
VELMORA_SIZE(QueryCuriseRes_1015, 1036);
VELMORA_AT(QueryCuriseRes_1015, ResultCode, 0);
VELMORA_AT(QueryCuriseRes_1015, Channel, 4);
VELMORA_AT(QueryCuriseRes_1015, CuriseCmd, 6);
VELMORA_AT(QueryCuriseRes_1015, CuriseRoute, 8);
VELMORA_AT(QueryCuriseRes_1015, CurisePointNum, 10);
VELMORA_AT(QueryCuriseRes_1015, CurisePointInfo, 12);

/* 0x1016 request. */
typedef struct TrackPTZReq_1016 {
    uint16_t Channel;
    uint16_t TrackCmd;
    uint16_t TrackNo;
} TrackPTZReq_1016;
VELMORA_SIZE(TrackPTZReq_1016, 6);
VELMORA_AT(TrackPTZReq_1016, Channel, 0);
VELMORA_AT(TrackPTZReq_1016, TrackCmd, 2);
VELMORA_AT(TrackPTZReq_1016, TrackNo, 4);

/* 0x1016 response. */
typedef struct TrackPTZRes_1016 {
    uint16_t ResultCode;
    uint8_t Reserved1[2];
    uint16_t Channel;
    uint16_t TrackCmd;
    uint16_t TrackNo;
    uint8_t Reserved2[2];
} TrackPTZRes_1016;
VELMORA_SIZE(TrackPTZRes_1016, 12);
VELMORA_AT(TrackPTZRes_1016, ResultCode, 0);
VELMORA_AT(TrackPTZRes_1016, Channel, 4);
VELMORA_AT(TrackPTZRes_1016, TrackCmd, 6);
VELMORA_AT(TrackPTZRes_1016, TrackNo, 8);
VELMORA_AT(TrackPTZRes_1016, Reserved2, 10);

/* 0x1017 request: the fixed head, followed by DataSize bytes of raw PTZ data
 * ("TranData", Base64 in the text). */
typedef struct TranPTZReq_1017 {
    uint16_t Channel;
    uint16_t DataSize;
} TranPTZReq_1017;
VELMORA_SIZE(TranPTZReq_1017, 4);
VELMORA_AT(TranPTZReq_1017, Channel, 0);
VELMORA_AT(TranPTZReq_1017, DataSize, 2);

/* 0x1017 response (member "TrackPTZRes"). */
typedef struct TranPTZRes_1017 {
    uint16_t ResultCode;
    uint8_t Reserved1[2];
    uint16_t Channel;
    uint8_t Reserved2[2];
} TranPTZRes_1017;
VELMORA_SIZE(TranPTZRes_1017, 8);
VELMORA_AT(TranPTZRes_1017, ResultCode, 0);
VELMORA_AT(TranPTZRes_1017, Channel, 4);
VELMORA_AT(TranPTZRes_1017, Reserved2, 6);

/* The transparent control channel (0xA013, 0xA017, 0xA018, 0xA019, 0x8016)
 * uses byte-packed layouts: little-endian unsigned fields one after another
 * without alignment, then DataSize bytes of data. The offsets below count
 * from the start of the parameter bytes; a decoded block has the same layout
 * after its 96-byte header, with the data bytes the document carried.
 * 0xA013 and 0xA017 carry the data as text, the others as Base64. */
enum {
    /* 0xA013 request: uint16 DataSize, then NUL-terminated text. */
    TranControlReq_A013_DataSize = 0,
    TranControlReq_A013_BinaryData = 2,
    /* 0xA017 request: uint32 DataSize, then NUL-terminated text. */
    TranControlReq_A017_DataSize = 0,
    TranControlReq_A017_BinaryData = 4,
    /* 0xA018 request and notification: uint32 DataSize, then the data. */
    TranControlReq_A018_DataSize = 0,
    TranControlReq_A018_BinaryData = 4,
    /* 0xA019 request: uint32 Opt, uint32 UrlSize, UrlSize bytes of URL text
     * (no NUL of its own), then uint32 DataSize and the data. */
    TranControlReq_A019_Opt = 0,
    TranControlReq_A019_UrlSize = 4,
    TranControlReq_A019_UrlData = 8,
    /* 0xA013 response: uint16 ResultCode, uint16 DataSize, then text. */
    TranControlRes_A013_ResultCode = 0,
    TranControlRes_A013_DataSize = 2,
    TranControlRes_A013_BinaryData = 4,
    /* 0xA017 response: uint16 ResultCode, uint32 DataSize (unaligned), then text. */
    TranControlRes_A017_ResultCode = 0,
    TranControlRes_A017_DataSize = 2,
    TranControlRes_A017_BinaryData = 6,
    /* 0xA018 response: uint16 ResultCode, uint32 DataSize (unaligned), then the data. */
    TranControlRes_A018_ResultCode = 0,
    TranControlRes_A018_DataSize = 2,
    TranControlRes_A018_BinaryData = 6,
    /* 0xA019 response: uint16 ResultCode, uint16 DataSize, then the data. */
    TranControlRes_A019_ResultCode = 0,
    TranControlRes_A019_DataSize = 2,
    TranControlRes_A019_BinaryData = 4,
    /* 0x8016 request and notification: uint16 TranControlId, uint32 DataSize
     * (unaligned), then the data. */
    TranControlReq_8016_TranControlId = 0,
    TranControlReq_8016_DataSize = 2,
    TranControlReq_8016_DataBuffer = 6,
    /* 0x8016 response: uint16 ResultCode, uint16 TranControlId, uint32
     * DataSize, then the data. */
    TranControlRes_8016_ResultCode = 0,
    TranControlRes_8016_TranControlId = 2,
    TranControlRes_8016_DataSize = 4,
    TranControlRes_8016_DataBuffer = 8
};

/* ---------------------------------------------------------------------------
 * Record file search
 * ------------------------------------------------------------------------- */

/* 0x100F and 0x800F request: one search by channel, type and time span. */
typedef struct FindFileReq_100F {
    uint16_t Channel;
    uint8_t Reserved[2];
    uint32_t Type;
    uint32_t StartTime;
    uint32_t StopTime;
} FindFileReq_100F;
VELMORA_SIZE(FindFileReq_100F, 16);
VELMORA_AT(FindFileReq_100F, Channel, 0);
VELMORA_AT(FindFileReq_100F, Reserved, 2);
VELMORA_AT(FindFileReq_100F, Type, 4);
VELMORA_AT(FindFileReq_100F, StartTime, 8);
VELMORA_AT(FindFileReq_100F, StopTime, 12);

/* 0x100F and 0x800F response: one found file. */
typedef struct FindFileRes_100F {
    uint16_t Channel;
    uint8_t Type;
    uint8_t Reserved1[1];
    uint32_t Size;
    uint32_t StartTime;
    uint32_t StopTime;
    uint8_t Reserved2[8];
} FindFileRes_100F;
VELMORA_SIZE(FindFileRes_100F, 24);
VELMORA_AT(FindFileRes_100F, Channel, 0);
VELMORA_AT(FindFileRes_100F, Type, 2);
VELMORA_AT(FindFileRes_100F, Size, 4);
VELMORA_AT(FindFileRes_100F, StartTime, 8);
VELMORA_AT(FindFileRes_100F, StopTime, 12);
VELMORA_AT(FindFileRes_100F, Reserved2, 16);

/* 0xA00E request. */
typedef struct FindFileReq_A00E {
    uint16_t Channel;
    uint8_t Type;
    uint8_t Reserved[1];
    uint32_t StartTime;
    uint32_t StopTime;
    uint32_t TypeEx;
} FindFileReq_A00E;
VELMORA_SIZE(FindFileReq_A00E, 16);
VELMORA_AT(FindFileReq_A00E, Channel, 0);
VELMORA_AT(FindFileReq_A00E, Type, 2);
VELMORA_AT(FindFileReq_A00E, StartTime, 4);
VELMORA_AT(FindFileReq_A00E, StopTime, 8);
VELMORA_AT(FindFileReq_A00E, TypeEx, 12);

/* 0xA00E response: the packet head, once per message, followed by
 * FindFileRes_A00E records (in a decoded block: head at 96, records at 104). */
typedef struct FindFileHead_A00E {
    uint16_t Count;
    uint16_t PacketCnt;
    uint16_t PacketNo;
    uint8_t PacketFlag;
    uint8_t Reserved[1];
} FindFileHead_A00E;
VELMORA_SIZE(FindFileHead_A00E, 8);
VELMORA_AT(FindFileHead_A00E, Count, 0);
VELMORA_AT(FindFileHead_A00E, PacketCnt, 2);
VELMORA_AT(FindFileHead_A00E, PacketNo, 4);
VELMORA_AT(FindFileHead_A00E, PacketFlag, 6);
VELMORA_AT(FindFileHead_A00E, Reserved, 7);

/* One found file of the 0xA00E response. When read, "Type" is stored twice:
 * whole in Type and its low 8 bits in TypeLow; only Type is written. */
typedef struct FindFileRes_A00E {
    uint16_t Channel;
    uint8_t TypeLow;
    uint8_t Reserved1[1];
    uint32_t StartTime;
    uint32_t StopTime;
    uint32_t Size;
    uint32_t Type;
    uint8_t Reserved2[12];
} FindFileRes_A00E;
VELMORA_SIZE(FindFileRes_A00E, 32);
VELMORA_AT(FindFileRes_A00E, Channel, 0);
VELMORA_AT(FindFileRes_A00E, TypeLow, 2);
VELMORA_AT(FindFileRes_A00E, StartTime, 4);
VELMORA_AT(FindFileRes_A00E, StopTime, 8);
VELMORA_AT(FindFileRes_A00E, Size, 12);
VELMORA_AT(FindFileRes_A00E, Type, 16);
VELMORA_AT(FindFileRes_A00E, Reserved2, 20);

#ifdef __cplusplus
}
#endif

#endif /* VELMORA_H */
