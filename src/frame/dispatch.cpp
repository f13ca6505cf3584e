// The command dispatch: one row per command code, one cell per message type
// and side, naming the codec that writes or reads that message.
#include "frame/dispatch.h"

#include <algorithm>
#include <iterator>

#include "frame/codecs.h"
#include "frame/envelope.h"
#include "frame/packed.h"

namespace velmora {

namespace {

// Cell shorthands: refused, not listed, and the generic forms.
constexpr const Codec* U = &kUnsupported;
// A null cell and a U cell part ways in Decide. Null stops at NotListed before the Version is
// looked at, while U is a real codec and gets as far as the Version test. With a wrong Version, a
// request of 0xA005 (N) therefore answers StatusUnsupported, and one of 0x1006 (U) answers
// StatusBadVersion.
constexpr const Codec* N = nullptr;
constexpr const Codec* HO = &kHeaderOnly;
// EP stands only in Serialize cells. Where the same pair is listed for reading, the opposite cell
// holds one of the reserved codecs below, so the two sides of such a pair differ on purpose: a
// 0x8000 request is written through EP and read through R36.
constexpr const Codec* EP = &kEmptyParameter;
constexpr const Codec* RC = &kResultOnly;
constexpr const Codec* R32 = &kReserved32;
constexpr const Codec* R36 = &kReserved36;
constexpr const Codec* R64 = &kReserved64;
constexpr const Codec* R128 = &kReserved128;

// Sorted by command code. Columns: Serialize {request, response,
// notification}, then Deserialize {request, response, notification}.
// clang-format off
constexpr Route kRoutes[] = {
    {0x1000, {U, U, &kDeviceInfo_1000}, {U, U, &kDeviceInfo_1000}},
    {0x1001, {U, U, &kChanStatus_1001}, {U, U, &kChanStatus_1001}},
    {0x1002, {HO, &kLoginRes_1002, U}, {HO, &kLoginRes_1002, U}},
    {0x1003, {&kRealPlayReq_1003, &kRealPlayRes_1003, U}, {&kRealPlayReq_1003, &kRealPlayRes_1003, U}},
    {0x1004, {&kStopRealPlayReq_1004, &kStopRealPlayRes_1004, U}, {&kStopRealPlayReq_1004, &kStopRealPlayRes_1004, U}},
    {0x1005, {&kCtrlRealPlayReq_1005, &kCtrlRealPlayRes_1005, U}, {&kCtrlRealPlayReq_1005, &kCtrlRealPlayRes_1005, U}},
    {0x1006, {U, U, U}, {U, U, U}},
    {0x1007, {U, U, U}, {U, U, U}},
    {0x1008, {&kReplayReq_1008, &kReplayRes_1008, U}, {&kReplayReq_1008, &kReplayRes_1008, U}},
    {0x1009, {&kStopRealPlayReq_1009, &kStopReplayRes_1009, U}, {&kStopRealPlayReq_1009, &kStopReplayRes_1009, U}},
    {0x100A, {&kCtrlReplayReq_100A, &kCtrlReplayRes_100A, U}, {&kCtrlReplayReq_100A, &kCtrlReplayRes_100A, U}},
    {0x100B, {&kAlarmReq_100B, &kAlarmRes_100B, U}, {&kAlarmReq_100B, &kAlarmRes_100B, U}},
    {0x100C, {&kAlarmReq_100B, &kAlarmRes_100B, U}, {&kAlarmReq_100B, &kAlarmRes_100B, U}},
    {0x100D, {N, N, &kAlarmNotify_100D}, {N, N, &kAlarmNotify_100D}},
    {0x100E, {&kCtrlPTZReq_100E, &kCtrlPTZResult_100E, U}, {&kCtrlPTZReq_100E, &kCtrlPTZResult_100E, U}},
    {0x100F, {&kFindFileReq_100F, &kFindFileRes_100F, U}, {&kFindFileReq_100F, &kFindFileRes_100F, U}},
    {0x1010, {&kTalkReq_1010, &kTalkRes_1010, U}, {&kTalkReq_1010, &kTalkRes_1010, U}},
    {0x1011, {&kTalkReq_1010, &kTalkRes_1010, U}, {&kTalkReq_1010, &kTalkRes_1010, U}},
    {0x1012, {U, U, U}, {U, U, U}},
    {0x1013, {U, U, U}, {U, U, U}},
    {0x1014, {&kCurisePTZReq_1014, &kCurisePTZRes_1014, U}, {&kCurisePTZReq_1014, &kCurisePTZRes_1014, U}},
    {0x1015, {&kQueryCuriseReq_1015, &kQueryCuriseRes_1015, U}, {&kQueryCuriseReq_1015, &kQueryCuriseRes_1015, U}},
    {0x1016, {&kTrackPTZReq_1016, &kTrackPTZRes_1016, U}, {&kTrackPTZReq_1016, &kTrackPTZRes_1016, U}},
    {0x1017, {&kTranPTZReq_1017, &kTranPTZRes_1017, U}, {&kTranPTZReq_1017, &kTranPTZRes_1017, U}},

    {0x8000, {EP, &kDeviceInfoRes_8000, U}, {R36, &kDeviceInfoRes_8000, U}},
    {0x8001, {EP, RC, EP}, {R128, RC, R128}},
    {0x8002, {&kTimeCheckReq_8002, &kTimeCheckRes_8002, U}, {&kTimeCheckReq_8002, &kTimeCheckRes_8002, U}},
    {0x8003, {&kRealPlayReq_8003, &kRealPlayRes_8003, U}, {&kRealPlayReq_8003, &kRealPlayRes_8003, U}},
    {0x8004, {&kStopRealPlayReq_8004, &kStopRealPlayRes_8004, &kStopRealPlayReq_8004},
             {&kStopRealPlayReq_8004, &kStopRealPlayRes_8004, &kStopRealPlayReq_8004}},
    {0x8005, {&kCtrlRealPlayReq_8005, &kCtrlRealPlayRes_8005, &kCtrlRealPlayReq_8005},
             {&kCtrlRealPlayReq_8005, &kCtrlRealPlayRes_8005, &kCtrlRealPlayReq_8005}},
    {0x8006, {U, U, U}, {U, U, U}},
    {0x8007, {U, U, U}, {U, U, U}},
    {0x8008, {&kReplayReq_8008, &kReplayRes_8008, U}, {&kReplayReq_8008, &kReplayRes_8008, U}},
    // The stop request and notification are the 0x8004 stop request, both ways.
    {0x8009, {&kStopRealPlayReq_8004, &kStopReplayRes_8009, &kStopRealPlayReq_8004},
             {&kStopRealPlayReq_8004, &kStopReplayRes_8009, &kStopRealPlayReq_8004}},
    {0x800A, {&kCtrlReplayReq_800A, &kCtrlReplayRes_800A, &kCtrlReplayReq_800A},
             {&kCtrlReplayReq_800A, &kCtrlReplayRes_800A, &kCtrlReplayReq_800A}},
    // The series-0x8000 alarm readers count as readers of their own, but they
    // read exactly what the 0x100B and 0x100D readers read.
    {0x800B, {&kAlarmReq_100B, &kAlarmRes_100B, U}, {&kAlarmReq_100B, &kAlarmRes_100B, U}},
    {0x800C, {&kAlarmReq_100B, &kAlarmRes_100B, U}, {&kAlarmReq_100B, &kAlarmRes_100B, U}},
    {0x800D, {N, N, &kAlarmNotify_100D}, {N, N, &kAlarmNotify_100D}},
    {0x800E, {&kCtrlPTZReq_100E, &kCtrlPTZResult_100E, U}, {&kCtrlPTZReq_100E, &kCtrlPTZResult_100E, U}},
    {0x800F, {&kFindFileReq_100F, &kFindFileRes_100F, U}, {&kFindFileReq_100F, &kFindFileRes_100F, U}},
    {0x8010, {&kTalkReq_1010, &kTalkRes_1010, U}, {&kTalkReq_1010, &kTalkRes_1010, U}},
    {0x8011, {&kTalkReq_1010, &kTalkRes_1010, &kTalkReq_1010}, {&kTalkReq_1010, &kTalkRes_1010, &kTalkReq_1010}},
    {0x8012, {N, N, N}, {N, N, N}},
    {0x8013, {N, N, N}, {N, N, N}},
    {0x8014, {EP, &kUuidRes_8014, U}, {R32, &kUuidRes_8014, U}},
    {0x8015, {&kStopRealPlayReq_8015, &kStopRealPlayRes_8015, &kStopRealPlayReq_8015},
             {&kStopRealPlayReq_8015, &kStopRealPlayRes_8015, &kStopRealPlayReq_8015}},
    {0x8016, {&kTranControlReq_8016, &kTranControlRes_8016, &kTranControlReq_8016},
             {&kTranControlReq_8016, &kTranControlRes_8016, &kTranControlReq_8016}},

    // Known to the writer side only, and refused there.
    {0x9000, {U, U, U}, {N, N, N}},
    {0x9001, {U, U, U}, {N, N, N}},
    {0x9002, {U, U, U}, {N, N, N}},
    {0x9003, {U, U, U}, {N, N, N}},
    {0x9004, {U, U, U}, {N, N, N}},
    {0x9005, {U, U, U}, {N, N, N}},

    {0xA000, {EP, &kDeviceInfoRes_A000, N}, {R36, &kDeviceInfoRes_A000, N}},
    // The notification is written with an empty "Parameter" and read as 36 reserved bytes.
    {0xA001, {EP, RC, EP}, {R128, RC, R36}},
    {0xA002, {&kRealPlayReq_A002, &kRealPlayRes_A002, N}, {&kRealPlayReq_A002, &kRealPlayRes_A002, N}},
    {0xA003, {&kStopRealPlayReq_A003, &kStopRealPlayRes_A003, N}, {&kStopRealPlayReq_A003, &kStopRealPlayRes_A003, N}},
    // The request is the 0x1005 control request; the response is its own.
    {0xA004, {&kCtrlRealPlayReq_1005, &kCtrlRealPlayRes_A004, N}, {&kCtrlRealPlayReq_1005, &kCtrlRealPlayRes_A004, N}},
    {0xA005, {N, N, N}, {N, N, N}},
    {0xA006, {N, N, N}, {N, N, N}},
    {0xA007, {&kReplayReq_A007, &kReplayRes_A007, N}, {&kReplayReq_A007, &kReplayRes_A007, N}},
    {0xA008, {&kStopReplayReq_A008, RC, N}, {&kStopReplayReq_A008, RC, N}},
    {0xA009, {&kCtrlReplayReq_A009, RC, N}, {&kCtrlReplayReq_A009, RC, N}},
    {0xA00A, {&kAlarmParamList_A00A, RC, N}, {&kAlarmParamList_A00A, RC, N}},
    {0xA00B, {&kAlarmParamList_A00A, RC, N}, {&kAlarmParamList_A00A, RC, N}},
    {0xA00C, {N, N, N}, {N, N, N}},
    {0xA00D, {&kCtrlPTZReq_100E, &kCtrlPTZRes_A00D, &kCtrlPTZReq_100E}, {&kCtrlPTZReq_100E, &kCtrlPTZRes_A00D, &kCtrlPTZReq_100E}},
    {0xA00E, {&kFindFileReq_A00E, &kFindFileRes_A00E, N}, {&kFindFileReq_A00E, &kFindFileRes_A00E, N}},
    {0xA00F, {&kTalkReq_1010, &kTalkRes_A00F, N}, {&kTalkReq_1010, &kTalkRes_A00F, N}},
    {0xA010, {&kTalkReq_1010, &kTalkRes_A00F, N}, {&kTalkReq_1010, &kTalkRes_A00F, N}},
    {0xA011, {N, N, N}, {N, N, N}},
    {0xA012, {N, N, N}, {N, N, N}},
    {0xA013, {&kTranControlReq_A013, &kTranControlRes_A013, N}, {&kTranControlReq_A013, &kTranControlRes_A013, N}},
    // Written, but not listed for reading.
    {0xA014, {EP, RC, EP}, {N, N, N}},
    {0xA015, {EP, RC, EP}, {N, N, N}},
    {0xA016, {EP, &kDirectConnectRes_A016, N}, {R64, &kDirectConnectRes_A016, N}},
    {0xA017, {&kTranControlReq_A017, &kTranControlRes_A017, U}, {&kTranControlReq_A017, &kTranControlRes_A017, N}},
    {0xA018, {&kTranControlReq_A018, &kTranControlRes_A018, &kTranControlReq_A018},
             {&kTranControlReq_A018, &kTranControlRes_A018, &kTranControlReq_A018}},
    {0xA019, {&kTranControlReq_A019, &kTranControlRes_A019, N}, {&kTranControlReq_A019, &kTranControlRes_A019, N}},
    {0xA01A, {&kIPAddrReq_A01A, &kSerialNoRes_A01A, N}, {&kIPAddrReq_A01A, &kSerialNoRes_A01A, N}},
    {0xA01B, {&kPortReq_A01B, &kSerialNoRes_A01A, N}, {&kPortReq_A01B, &kSerialNoRes_A01A, N}},
    {0xA01C, {&kAlarmInterval_A01C, RC, N}, {&kAlarmInterval_A01C, RC, N}},
};
// clang-format on

constexpr bool Sorted() {
    // Starts at 1 because each row is compared with the one before it.
    for (size_t i = 1; i < std::size(kRoutes); ++i) {
        // Equal codes fail as well as descending ones, so a command has one row at most. A second
        // 0x1001 row would stop the build instead of being hidden behind the first.
        if (kRoutes[i - 1].cmd >= kRoutes[i].cmd) return false;
    }
    return true;
}
// Checked while compiling: a row added out of place would make the binary search in FindRoute miss
// commands that are in the table.
static_assert(Sorted(), "the dispatch table is searched by command code");

}  // namespace

// The span views the constant table itself, so it and pointers to its rows stay valid for the
// whole run and nobody frees them.
std::span<const Route> Routes() { return kRoutes; }

// Returns a pointer into the table, or null when no row has exactly this code. Any int32_t may be
// passed, negative values included.
const Route* FindRoute(int32_t cmd) {
    const Route* end = std::end(kRoutes);
    // Finds the first row whose code is not below cmd, which need not be a match: 0x1018 lands on
    // the 0x8000 row, and 0xA01D lands on end.
    const Route* it =
        std::lower_bound(std::begin(kRoutes), end, cmd, [](const Route& r, int32_t c) { return r.cmd < c; });
    // The test against end comes first because end must not be dereferenced. The comparison of
    // codes then turns a near miss such as 0x1018 into null.
    return it != end && it->cmd == cmd ? it : nullptr;
}

// The checks run in a fixed order and the first that fails names the verdict, so reordering them
// changes the status callers see. An unknown command with a wrong Version is NoCommand, not
// BadVersion. The view must cover a whole MessageHeader, as the three values are read at their
// offsets in it.
Decision Decide(ByteView header, Side side) {
    const int32_t version = header.I32(offsetof(MessageHeader, Version));
    const int32_t type = header.I32(offsetof(MessageHeader, Type));
    const int32_t cmd = header.I32(offsetof(MessageHeader, Cmd));
    // Type indexes the three-cell arrays below, so both bounds are tested before any cell is read.
    // It is signed, hence the test for negative values.
    if (type < 0 || type > 2) return {Verdict::BadType, nullptr};
    const Route* route = FindRoute(cmd);
    if (!route) return {Verdict::NoCommand, nullptr};
    // The side can change the outcome for the same header: a 0xA014 response finds RC in the
    // Serialize cells but null in the Deserialize cells, so it can be written and is NotListed for
    // reading.
    const Codec* codec = side == Side::Write ? route->serialize[type] : route->deserialize[type];
    // Must precede the last test, which dereferences the codec.
    if (!codec) return {Verdict::NotListed, nullptr};
    // From here on the decision carries the codec even when it refuses, so a caller can still see
    // which cell was chosen.
    if (version != ProtocolVersion) return {Verdict::BadVersion, codec};
    if (!(side == Side::Write ? Writes(*codec) : Reads(*codec))) return {Verdict::Refused, codec};
    return {Verdict::Served, codec};
}

namespace {

// What each verdict answers on each side, and its words, in the order of
// the enum.
struct VerdictRow {
    int32_t write, read;
    const char* text;
};
// The verdict's numeric value is the row index. Only the bad type row answers differently on the
// two sides.
constexpr VerdictRow kVerdicts[] = {
    {StatusOk, StatusOk, "served"},
    {StatusFailed, StatusUnsupported, "the message type is not 0, 1 or 2"},
    {StatusUnsupported, StatusUnsupported, "no such command"},
    {StatusUnsupported, StatusUnsupported, "the pair is not listed"},
    {StatusBadVersion, StatusBadVersion, "the Version is not the protocol version"},
    {StatusUnsupported, StatusUnsupported, "the pair is refused on this side"},
};
// This compares the count and relies on Refused being the last enumerator. It does not notice two
// swapped rows, so a new verdict needs its row at the matching position.
static_assert(std::size(kVerdicts) == size_t(Verdict::Refused) + 1, "one row for each verdict");

}  // namespace

// The verdict is used as an index without a range check, so it must be one of the enumerators.
int32_t StatusOf(Verdict verdict, Side side) {
    const VerdictRow& row = kVerdicts[size_t(verdict)];
    return side == Side::Write ? row.write : row.read;
}

// The texts are string literals, so Refuse can store the pointer in a Reason without copying or
// freeing.
const char* VerdictText(Verdict verdict) { return kVerdicts[size_t(verdict)].text; }

namespace {

// A refusal of the dispatch, with the header values it judged.
void Refuse(Reason* why, Verdict verdict, ByteView header) {
    // Callers that want no explanation pass null, and the status alone reports the refusal.
    if (!why) return;
    // Only the fields set here change. Notes that ReadHeader left in the lenient part before the
    // dispatch are kept.
    why->cause = Cause::Verdict;
    why->text = VerdictText(verdict);
    why->verdict = verdict;
    why->version = header.I32(offsetof(MessageHeader, Version));
    why->type = header.I32(offsetof(MessageHeader, Type));
    why->cmd = header.I32(offsetof(MessageHeader, Cmd));
}

}  // namespace

int32_t DispatchWrite(const WriteCall& call) {
    const Decision d = Decide(call.header, Side::Write);
    // A refusal returns before any codec runs, leaving outText and outLen as the caller had them.
    if (d.verdict != Verdict::Served) {
        Refuse(call.why, d.verdict, call.header);
        return StatusOf(d.verdict, Side::Write);
    }
    // Served is reached only past the null test in Decide, so the codec can be dereferenced.
    return Write(*d.codec, call);
}

int32_t DispatchRead(const ReadCall& call) {
    // headerImage is a bare pointer, so its length is supplied here: it must point to kHeaderSize
    // readable bytes.
    const ByteView header{call.headerImage, kHeaderSize};
    const Decision d = Decide(header, Side::Read);
    if (d.verdict != Verdict::Served) {
        Refuse(call.why, d.verdict, header);
        return StatusOf(d.verdict, Side::Read);
    }
    return Read(*d.codec, call);
}

int32_t SerializeMessage(const WriteCall& call) {
    // Without parameter bytes the header alone is written, whatever it holds.
    if (call.params.size == 0) return WriteHeaderOnly(kHeaderOnly, call);
    // Reached with at least one parameter byte, so only then are Type, Cmd and Version judged. A
    // header with Type 7 is written when params is empty, but answers StatusFailed once there is a
    // byte.
    return DispatchWrite(call);
}

int32_t SerializeMessage(const uint8_t* header, const uint8_t* params, size_t paramsLen, char** outText,
                         int32_t* outLen, Reason* why) {
    // A null params forces the size to 0 whatever paramsLen says, which leads to the header-only
    // path and not to a read through null.
    return SerializeMessage(
        WriteCall{ByteView{header, kHeaderSize}, ByteView{params, params ? paramsLen : 0}, outText, outLen, why});
}

namespace {

// Reads a parsed document: its "Header" into the image, then the dispatch.
int32_t ReadDocument(const cJSON* header, const cJSON* parameter, void** outBlock, int32_t* outSize, Reason* why) {
    if (!header) {
        if (why) {
            why->cause = Cause::Absent;
            why->text = kAbsent;
            why->key = "Header";
        }
        return StatusBadDocument;
    }
    uint8_t image[kHeaderSize] = {};
    ReadHeader(header, image, why ? &why->lenient : nullptr);
    if (why && why->lenient.count) why->lenient.header = true;  // the header is read first
    return DispatchRead(ReadCall{parameter, image, outBlock, outSize, why});
}

}  // namespace

int32_t DeserializeMessage(const char* text, void** outBlock, int32_t* outSize, Reason* why) {
    const Parsed doc = ParseDocument(text, why ? &why->at : nullptr);
    if (!doc.root) {
        if (why) {
            why->cause = Cause::NotJson;
            why->text = words::kNotJson;
        }
        return StatusBadDocument;
    }
    return ReadDocument(doc.header, doc.parameter, outBlock, outSize, why);
}

Tree ParseText(const char* text, size_t* stop) { return std::move(ParseDocument(text, stop).root); }

int32_t DeserializeTree(const cJSON* root, void** outBlock, int32_t* outSize, Reason* why) {
    *outSize = 0;
    const cJSON* header = nullptr;
    const cJSON* parameter = nullptr;
    RootMembers(root, &header, &parameter);
    return ReadDocument(header, parameter, outBlock, outSize, why);
}

}  // namespace velmora
