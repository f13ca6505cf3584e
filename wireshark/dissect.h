// The dissector: finding the protocol's documents in TCP streams and HTTP
// bodies, and showing each as the inspection reads it.
#pragma once

namespace velmora::wireshark {

void RegisterProtocol();
void RegisterHandoff();

}  // namespace velmora::wireshark
