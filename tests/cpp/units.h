// What the units of the multi-unit programs hand each other: the owning
// types by reference and by value across C++17 and C++20, and results
// across units with and without exceptions.
#pragma once

#include <cstddef>
#include <string>

#include "velmora.hpp"

// mix17.cpp, built as C++17.
velmora::Result<velmora::Block> Decode17(const std::string& doc);
std::size_t Channels17(const velmora::Block& block);
velmora::Block Pass17(velmora::Block block);
velmora::Text Encode17(int channels);
// The C++17 view of a block's records, which a C++20 unit converts to std::span.
velmora::cpp17::Span<RealPlayReq_1003> View17(const velmora::Block& block);

// eh_off.cpp, built without exceptions: decodes through Result::value() and
// the other members that fail differently in the two modes.
int ChannelOff(const std::string& doc);
