// A plugin built with hidden visibility, as CMake's CXX_VISIBILITY_PRESET
// hidden builds it: the error codes it returns compare equal to the
// statuses in the program that loads it (plugin_main.cpp).
#include "velmora.hpp"

__attribute__((visibility("default"))) std::error_code PluginError() { return velmora::deserialize("[").error(); }
__attribute__((visibility("default"))) const std::error_category* PluginCategory() { return &velmora::category(); }
