// The plugin's filter fields, made from the descriptions when Wireshark
// registers the protocol: the header's fields (velmora.cmd, velmora.seqno,
// ...), the status and reason of a conversion, and one field for every key a
// reader takes (velmora.RealPlayReq.Channel, velmora.ResultCode, ...).
#pragma once

#include <cstdint>
#include <epan/expert.h>
#include <string>
#include <string_view>
#include <vector>

#include "describe.h"

namespace velmora::wireshark {

// A field's Wireshark type, as the descriptions' kinds give it.
enum class FieldType : uint8_t { U8, U16, U32, I32, I64, Text, Bytes };

// One filter field as the descriptions make it.
struct FieldSpec {
    std::string abbrev;  // "velmora.RealPlayReq.Channel"
    std::string name;    // "Channel"
    std::string blurb;   // where it stands: "Parameter.RealPlayReq[].Channel of 0x1003 request, ..."
    FieldType type;
};

// The filter name of a path a report gives ("Parameter.RealPlayReq[1].Channel"
// or "Header.SeqNo"): the indices dropped, header keys in lower case under
// "velmora.", the keys of "Parameter" under "velmora." as they are written.
std::string Abbrev(std::string_view path);

// Every field a reader of the descriptions takes, each abbreviation once, in
// the order of the commands; where two cells hold a key of different kinds
// the field takes a type that holds both.
std::vector<FieldSpec> RecordFields();

// The name of a command as the descriptions give it: the members its
// messages stand under ("RealPlayReq/RealPlayRes"), else the records' struct
// names without their code; empty for a code no cell serves.
std::string CommandName(const Route& route);

// The ids Wireshark gave the fields, once registered.
struct Ids {
    int proto = -1;
    int cmd = -1, type = -1, seqno = -1, version = -1, name = -1, pwd = -1;
    int status = -1, reason = -1;
    int response_in = -1, request_in = -1, time = -1;
    int not_document = -1;
    int block = -1, slot = -1;
    int ett_message = -1, ett_header = -1, ett_parameter = -1, ett_object = -1, ett_block = -1;
    expert_field ei_refused = EI_INIT, ei_lint = EI_INIT, ei_no_response = EI_INIT, ei_no_request = EI_INIT,
                 ei_not_document = EI_INIT;
};

// Registers the fields and subtrees with the protocol `proto`.
void RegisterFields(int proto, Ids& ids);

// The id of the field of a path, or -1 when none is registered for it.
int FieldId(std::string_view path);

}  // namespace velmora::wireshark
