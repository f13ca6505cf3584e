// What Wireshark 4.0 looks for in an epan plugin: its version, the release
// it was built for, and the call that registers the protocol.
#include <epan/proto.h>
#include <ws_version.h>

#include "dissect.h"

extern "C" {

// Declared extern first: a const object of C++ would otherwise stay inside the plugin.
WS_DLL_PUBLIC const gchar plugin_version[];
WS_DLL_PUBLIC const int plugin_want_major;
WS_DLL_PUBLIC const int plugin_want_minor;
WS_DLL_PUBLIC void plugin_register(void);

const gchar plugin_version[] = VELMORA_PLUGIN_VERSION;
const int plugin_want_major = WIRESHARK_VERSION_MAJOR;
const int plugin_want_minor = WIRESHARK_VERSION_MINOR;

void plugin_register(void) {
    static const proto_plugin plugin = {velmora::wireshark::RegisterProtocol, velmora::wireshark::RegisterHandoff};
    proto_register_plugin(&plugin);
}

}  // extern "C"
