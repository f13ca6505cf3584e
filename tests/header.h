// The header of a test message, as a caller fills it. Needs nothing but the
// public header, so that the tools of the tests (seeds, digest) share it.
#pragma once

#include <cstdint>
#include <cstring>

#include "velmora.h"

namespace vt {

inline MessageHeader Header(int32_t cmd, int32_t type, uint32_t seq = 1, int32_t version = ProtocolVersion) {
    MessageHeader h;
    memset(&h, 0, sizeof h);
    h.Version = version;
    h.Type = type;
    h.Cmd = cmd;
    h.SeqNo = seq;
    return h;
}

}  // namespace vt
