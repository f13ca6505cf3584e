// One document as the plugin shows it: the inspection's report of it, and
// the tree, Info line and expert items made from that report alone.
#pragma once

#include <epan/packet.h>
#include <string>

#include "fields.h"
#include "inspect/inspect.h"

namespace velmora::wireshark {

// The inspection of the document `text` (NUL-terminated, `length` bytes
// before the NUL), with the linter's findings and the places of its fields.
inspect::Report Inspect(const char* text, size_t length, bool showSecrets);

// The inspector's list line: "0x1003 RealPlayReq request SeqNo=42", and for
// a refused document its status and reason.
std::string Line(const inspect::Report& r);

// Adds the message's items under `tree`, the document standing at `offset`
// of `tvb`; the decoded block becomes a data source of its own. Findings are
// warnings on their fields, a refusal an error on `top`.
void ShowMessage(Ids& ids, tvbuff_t* tvb, packet_info* pinfo, proto_tree* tree, proto_item* top, int offset,
                 const inspect::Report& r);

}  // namespace velmora::wireshark
