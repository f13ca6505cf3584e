// A plugin built with hidden visibility, as CMake's CXX_VISIBILITY_PRESET
// hidden builds it: the error codes it returns compare equal to the
// statuses in the program that loads it (plugin_main.cpp).
#include "velmora.hpp"

extern "C" __attribute__((visibility("default"))) std::error_code velmora_plugin_error() {
    return velmora::deserialize("[").error();
}
extern "C" __attribute__((visibility("default"))) const std::error_category* velmora_plugin_category() {
    return &velmora::category();
}
