// The dissector. A TCP stream or an HTTP body carries the protocol's JSON
// documents one after another, with nothing but the braces to say where one
// ends: a document is found by its first bytes ('{' and then "Header"), its
// end by its closing brace, and TCP reassembles one split over segments.
// Each document is converted once, and its tree, Info column, expert items
// and the link between a request and its answer are views of that one
// conversion.
#include "dissect.h"

#include <cstring>
#include <epan/conversation.h>
#include <epan/dissectors/packet-tcp.h>
#include <epan/expert.h>
#include <epan/packet.h>
#include <epan/prefs.h>
#include <epan/proto_data.h>
#include <string>

#include "fields.h"
#include "message.h"

namespace velmora::wireshark {

namespace {

Ids g;  // Wireshark's ids of the protocol's fields, set when it registers them

// Preferences.
gboolean showSecrets = FALSE;
gboolean reassemble = TRUE;
guint maxDocument = 1u << 20;

dissector_handle_t handle;      // TCP, by port and after the heuristic
dissector_handle_t bodyHandle;  // an HTTP body
dissector_handle_t jsonHandle;  // Wireshark's JSON, for bodies that are no document of ours

constexpr guint32 kCounterKey = 0;  // packet-scope: how many messages this frame has shown so far

bool Space(guint8 b) { return b == ' ' || b == '\t' || b == '\r' || b == '\n'; }

// How far a document's first bytes may stand from where its stream goes on:
// white space before '{' and between it and "Header".
constexpr int kLead = 64;

// Whether the bytes at `offset` start a document: '{', then "Header" as its
// first key, white space allowed around the brace (and a byte order mark at
// the very start). Maybe: the bytes end before they tell.
enum class Start : uint8_t { No, Yes, Maybe };

Start StartOf(tvbuff_t* tvb, int offset) {
    const int avail = tvb_captured_length_remaining(tvb, offset);
    if (avail <= 0) return Start::Maybe;
    const int n = avail < 2 * kLead + 8 ? avail : 2 * kLead + 8;
    const guint8* p = tvb_get_ptr(tvb, offset, n);
    int i = 0;
    if (n >= 3 && p[0] == 0xEF && p[1] == 0xBB && p[2] == 0xBF) i = 3;
    while (i < n && i < kLead && Space(p[i])) ++i;
    if (i == n) return i < kLead ? Start::Maybe : Start::No;
    if (p[i] != '{') return Start::No;
    ++i;
    const int keyFrom = i;
    while (i < n && i - keyFrom < kLead && Space(p[i])) ++i;
    static constexpr char kKey[] = "\"Header\"";
    const int have = n - i < int(sizeof kKey - 1) ? n - i : int(sizeof kKey - 1);
    if (memcmp(p + i, kKey, size_t(have)) != 0) return Start::No;
    return have == int(sizeof kKey - 1) ? Start::Yes : i - keyFrom < kLead ? Start::Maybe : Start::No;
}

bool StartsDocument(tvbuff_t* tvb, int offset) { return StartOf(tvb, offset) == Start::Yes; }

// How far the brace count of an open document has come, so that counting
// goes on where it stopped when TCP hands the document over again with one
// more segment (counting it again from its start each time would cost the
// square of its segments).
struct Scan {
    int counted = 0;  // bytes of the document counted
    long depth = 0;
    bool inString = false;
    bool escaped = false;  // the last byte counted was a backslash inside a string
};

// Where a document that starts at `offset` ends (just past its closing
// brace, then any white space that follows it within these bytes), or 0 when
// it does not end within them (`scan` then says how far it came). Braces and
// brackets inside strings do not count.
int DocumentEnd(tvbuff_t* tvb, int offset, int avail, Scan& scan) {
    // Only the bytes not yet counted are looked at: byte i of the document is q[i - from].
    const int from = scan.counted;
    const guint8* q = tvb_get_ptr(tvb, offset + from, avail - from);
    int i = from;
    if (i == 0) {
        while (i < avail && Space(q[i - from])) ++i;
    }
    if (scan.escaped && i < avail) {
        scan.escaped = false;
        ++i;
    }
    for (; i < avail; ++i) {
        const guint8 b = q[i - from];
        if (scan.inString) {
            if (b == '\\') {
                ++i;
            } else if (b == '"') {
                scan.inString = false;
            }
            continue;
        }
        if (b == '"') {
            scan.inString = true;
        } else if (b == '{' || b == '[') {
            ++scan.depth;
        } else if ((b == '}' || b == ']') && --scan.depth <= 0) {
            ++i;
            while (i < avail && Space(q[i - from])) ++i;
            return i;
        }
    }
    scan.escaped = i > avail;  // the byte a backslash takes along is in the next segment
    scan.counted = avail;
    return 0;
}

int DocumentEnd(tvbuff_t* tvb, int offset, int avail) {
    Scan scan;
    return DocumentEnd(tvb, offset, avail, scan);
}

// The bytes at `offset` up to where a document could start again: the next
// '{' that begins a line or follows a closing brace, else the end.
int NotDocumentEnd(tvbuff_t* tvb, int offset, int avail) {
    const guint8* p = tvb_get_ptr(tvb, offset, avail);
    for (int i = 1; i < avail; ++i) {
        if (p[i] == '{' && StartsDocument(tvb, offset + i)) return i;
    }
    return avail;
}

// A request and the frame of its answer.
struct Exchange {
    guint32 request = 0;
    guint32 response = 0;
    nstime_t requestTime{};
};

// A document still open where one direction of a stream was last seen, as
// the first pass leaves it: TCP then never hands it over complete, so the
// second pass shows it, cut off, in the frame that asked for its rest last.
struct Open {
    guint32 port = 0;       // the sending side's
    guint32 frame = 0;      // where the rest was asked for last
    bool open = false;      // and no piece came after
    bool counting = false;  // `scan` is that document's, at the start of the bytes TCP hands over next
    Scan scan;
};

// What the plugin keeps of one conversation.
struct Conversation {
    wmem_map_t* exchanges;  // the requests by command and SeqNo (Exchange)
    Open sides[2];
};

Conversation* ConversationOf(packet_info* pinfo) {
    conversation_t* conv = find_or_create_conversation(pinfo);
    auto* c = static_cast<Conversation*>(conversation_get_proto_data(conv, g.proto));
    if (!c) {
        c = wmem_new0(wmem_file_scope(), Conversation);
        c->exchanges = wmem_map_new(wmem_file_scope(), g_int64_hash, g_int64_equal);
        conversation_add_proto_data(conv, g.proto, c);
    }
    return c;
}

Open* OpenOf(packet_info* pinfo) {
    Open* sides = ConversationOf(pinfo)->sides;
    if (sides[0].port == pinfo->srcport || sides[0].port == 0) {
        sides[0].port = pinfo->srcport;
        return &sides[0];
    }
    sides[1].port = pinfo->srcport;
    return &sides[1];
}

// Asks TCP for the rest of a document, or on the second pass gives the
// bytes at hand when the first found no rest.
guint AskRest(packet_info* pinfo, int avail) {
    Open* o = OpenOf(pinfo);
    if (!PINFO_FD_VISITED(pinfo)) {
        o->frame = pinfo->num;
        o->open = true;
        return 0;
    }
    return o->open && o->frame == pinfo->num ? guint(avail) : 0;
}

// The length of the next piece of the stream: a document with the white
// space around it, or bytes that start none. 0 asks TCP for one more segment.
guint PieceLength(packet_info* pinfo, tvbuff_t* tvb, int offset, void*) {
    const int avail = tvb_captured_length_remaining(tvb, offset);
    const bool more = pinfo->can_desegment && reassemble;
    switch (StartOf(tvb, offset)) {
        case Start::Yes: break;
        case Start::Maybe:
            // Too few bytes to tell yet: the document may go on in the next segment.
            if (more) return AskRest(pinfo, avail);
            [[fallthrough]];
        case Start::No: return guint(NotDocumentEnd(tvb, offset, avail));
    }
    // On the first pass the segments come in order: an open document goes
    // on where its count stopped.
    Open* o = PINFO_FD_VISITED(pinfo) ? nullptr : OpenOf(pinfo);
    Scan fresh;
    Scan& scan = o && o->counting && offset == 0 && o->scan.counted <= avail ? o->scan : fresh;
    const int end = DocumentEnd(tvb, offset, avail, scan);
    if (o) o->counting = false;
    if (end > 0) return guint(end);
    // An open document: more segments, up to the longest document reassembled.
    if (more && guint(avail) < maxDocument) {
        if (o) {
            o->scan = scan;
            o->counting = true;
        }
        return AskRest(pinfo, avail);
    }
    return guint(avail);
}

// The frame's count of messages shown so far, made by the first: on TCP it
// replaces the Info column's text, in an HTTP body it follows HTTP's.
guint* Counter(packet_info* pinfo, bool body) {
    auto* count = static_cast<guint*>(p_get_proto_data(pinfo->pool, pinfo, g.proto, kCounterKey));
    if (!count) {
        count = wmem_new0(pinfo->pool, guint);
        p_add_proto_data(pinfo->pool, pinfo, g.proto, kCounterKey, count);
        if (body) {
            col_append_str(pinfo->cinfo, COL_PROTOCOL, "/VELMORA");
        } else {
            col_set_str(pinfo->cinfo, COL_PROTOCOL, "VELMORA");
            col_clear(pinfo->cinfo, COL_INFO);
        }
    }
    return count;
}

// The Info column: the messages of a frame one after another.
void AddInfo(packet_info* pinfo, const std::string& text) {
    guint* count = Counter(pinfo, false);
    col_append_sep_str(pinfo->cinfo, COL_INFO, *count ? " | " : ", ", text.c_str());
    ++*count;
}

// The index of the next message shown in this frame (per frame, stable from
// one pass to the next).
guint NextIndex(packet_info* pinfo) {
    const auto* count = static_cast<guint*>(p_get_proto_data(pinfo->pool, pinfo, g.proto, kCounterKey));
    return count ? *count : 0;
}

// --- Requests and answers ------------------------------------------------------------

// The exchange a message belongs to, decided on the first pass and kept per
// frame and message (null: an answer that no request came before).
Exchange* Pair(packet_info* pinfo, guint index, const MessageHeader& m) {
    const guint32 key = index + 1;  // 0 is the counter's
    if (PINFO_FD_VISITED(pinfo))
        return static_cast<Exchange*>(p_get_proto_data(wmem_file_scope(), pinfo, g.proto, key));
    auto* id = wmem_new(wmem_file_scope(), gint64);
    *id = gint64(guint64(guint32(m.Cmd)) << 32 | m.SeqNo);
    wmem_map_t* map = ConversationOf(pinfo)->exchanges;
    Exchange* x = nullptr;
    if (m.Type == MessageRequest) {
        x = wmem_new0(wmem_file_scope(), Exchange);
        x->request = pinfo->num;
        x->requestTime = pinfo->abs_ts;
        wmem_map_insert(map, id, x);
    } else if (m.Type == MessageResponse) {
        x = static_cast<Exchange*>(wmem_map_lookup(map, id));
        if (x && !x->response) {
            x->response = pinfo->num;
        } else if (x && x->response != pinfo->num) {
            x = nullptr;  // answered already: this one answers no request seen
        }
    }
    p_add_proto_data(wmem_file_scope(), pinfo, g.proto, key, x);
    return x;
}

void ShowExchange(packet_info* pinfo, proto_tree* tree, proto_item* top, const MessageHeader& m, const Exchange* x) {
    if (m.Type == MessageRequest && x) {
        if (x->response) {
            proto_item_set_generated(proto_tree_add_uint(tree, g.response_in, nullptr, 0, 0, x->response));
        } else if (PINFO_FD_VISITED(pinfo)) {
            // Only once every frame was seen can a missing answer be told.
            expert_add_info(pinfo, top, &g.ei_no_response);
        }
    } else if (m.Type == MessageResponse) {
        if (x) {
            proto_item_set_generated(proto_tree_add_uint(tree, g.request_in, nullptr, 0, 0, x->request));
            nstime_t delta;
            nstime_delta(&delta, &pinfo->abs_ts, &x->requestTime);
            proto_item_set_generated(proto_tree_add_time(tree, g.time, nullptr, 0, 0, &delta));
        } else {
            expert_add_info(pinfo, top, &g.ei_no_request);
        }
    }
}

// --- One document ----------------------------------------------------------------

void ShowDocument(tvbuff_t* tvb, packet_info* pinfo, proto_tree* tree, int offset, int length) {
    // The conversion reads text up to a NUL: the document's bytes, terminated.
    auto* text = static_cast<char*>(wmem_alloc(pinfo->pool, size_t(length) + 1));
    tvb_memcpy(tvb, text, offset, size_t(length));
    text[length] = '\0';
    const inspect::Report r = Inspect(text, size_t(length), showSecrets);
    const std::string line = Line(r);

    proto_item* top = proto_tree_add_protocol_format(tree, g.proto, tvb, offset, length, "Velmora, %s", line.c_str());
    proto_tree* t = proto_item_add_subtree(top, g.ett_message);
    AddInfo(pinfo, line);
    const guint index = NextIndex(pinfo) - 1;
    ShowMessage(g, tvb, pinfo, t, top, offset, r);
    if (r.accepted()) ShowExchange(pinfo, t, top, r.head, Pair(pinfo, index, r.head));
}

void ShowNotDocument(tvbuff_t* tvb, packet_info* pinfo, proto_tree* tree, int offset, int length) {
    proto_item* item = proto_tree_add_item(tree, g.not_document, tvb, offset, length, ENC_NA);
    expert_add_info_format(pinfo, item, &g.ei_not_document, "%d bytes that start no document", length);
    AddInfo(pinfo, "Not a document, " + std::to_string(length) + " bytes");
}

// One piece of the stream, as PieceLength found it.
int DissectPiece(tvbuff_t* tvb, packet_info* pinfo, proto_tree* tree, void*) {
    const int length = int(tvb_captured_length(tvb));
    if (!PINFO_FD_VISITED(pinfo)) {
        Open* o = OpenOf(pinfo);
        o->open = false;
        o->counting = false;
    }
    const guint8* p = tvb_get_ptr(tvb, 0, length);
    int from = 0;
    while (from < length && Space(p[from])) ++from;
    if (from == length) return length;  // white space between documents
    if (StartsDocument(tvb, 0)) {
        int to = length;
        while (to > from && Space(p[to - 1])) --to;
        ShowDocument(tvb, pinfo, tree, from, to - from);
    } else {
        ShowNotDocument(tvb, pinfo, tree, 0, length);
    }
    return length;
}

int DissectStream(tvbuff_t* tvb, packet_info* pinfo, proto_tree* tree, void* data) {
    tcp_dissect_pdus(tvb, pinfo, tree, reassemble, 1, PieceLength, DissectPiece, data);
    return int(tvb_captured_length(tvb));
}

gboolean HeuristicTcp(tvbuff_t* tvb, packet_info* pinfo, proto_tree* tree, void* data) {
    const Start start = StartOf(tvb, 0);
    if (start == Start::Maybe && pinfo->can_desegment && reassemble && tvb_find_guint8(tvb, 0, -1, '{') >= 0) {
        // A segment that ends inside "{ "Header"": judged with the next one.
        pinfo->desegment_offset = 0;
        pinfo->desegment_len = DESEGMENT_ONE_MORE_SEGMENT;
        return TRUE;
    }
    if (start != Start::Yes) return FALSE;
    // The rest of the stream goes to the dissector directly: its next
    // segments need not start a document.
    conversation_set_dissector(find_or_create_conversation(pinfo), handle);
    DissectStream(tvb, pinfo, tree, data);
    return TRUE;
}

// An HTTP body of type application/json: ours when it starts a document,
// Wireshark's JSON dissector's otherwise.
int DissectBody(tvbuff_t* tvb, packet_info* pinfo, proto_tree* tree, void* data) {
    if (!StartsDocument(tvb, 0)) return jsonHandle ? call_dissector_with_data(jsonHandle, tvb, pinfo, tree, data) : 0;
    const int length = int(tvb_captured_length(tvb));
    Counter(pinfo, true);
    for (int offset = 0; offset < length;) {
        const int avail = length - offset;
        int end = StartsDocument(tvb, offset) ? DocumentEnd(tvb, offset, avail) : NotDocumentEnd(tvb, offset, avail);
        if (end <= 0) end = avail;  // a document cut off: refused as it stands
        tvbuff_t* piece = tvb_new_subset_length(tvb, offset, end);
        DissectPiece(piece, pinfo, tree, data);
        offset += end;
    }
    return length;
}

}  // namespace

void RegisterProtocol() {
    const int proto = proto_register_protocol("Velmora device protocol", "VELMORA", "velmora");
    RegisterFields(proto, g);
    handle = register_dissector("velmora", DissectStream, proto);
    bodyHandle = register_dissector("velmora.body", DissectBody, proto);

    module_t* prefs = prefs_register_protocol(proto, nullptr);
    prefs_register_bool_preference(prefs, "show_secrets", "Show passwords",
                                   "Show the header's Pwd as the document writes it, not masked", &showSecrets);
    prefs_register_bool_preference(prefs, "desegment", "Reassemble documents spanning TCP segments",
                                   "Whether a document split over TCP segments is reassembled. To use this, "
                                   "\"Allow subdissectors to reassemble TCP streams\" must be on in the TCP "
                                   "protocol settings.",
                                   &reassemble);
    prefs_register_uint_preference(prefs, "max_document", "Longest document reassembled (bytes)",
                                   "A document still open after this many bytes is shown as it stands, refused", 10,
                                   &maxDocument);
}

void RegisterHandoff() {
    jsonHandle = find_dissector("json");
    // "Decode As" and a port preference; no port is the protocol's own.
    dissector_add_uint_range_with_preference("tcp.port", "", handle);
    heur_dissector_add("tcp", HeuristicTcp, "Velmora over TCP", "velmora_tcp", g.proto, HEURISTIC_ENABLE);
    dissector_add_string("media_type", "application/json", bodyHandle);
}

}  // namespace velmora::wireshark
