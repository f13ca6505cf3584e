// The engine's enums that the C++ interface needs, with the engine's values.
// Generated from the engine's own by velmora_cpp_messages; do not edit.
#ifndef VELMORA_ENUMS_HPP
#define VELMORA_ENUMS_HPP

#include <cstdint>

namespace velmora {
namespace messages {

// How a pair's parameters stand in the document, on one side (velmora list names them).
enum class Form : uint8_t { Refused = 0, HeaderOnly = 1, EmptyParameter = 2, Reserved = 3, Single = 4, Array = 5, Object = 6, List = 7, Packed = 8 };

// The kinds of part of a byte-packed layout.
enum class Piece : uint8_t { Number = 0, Text = 1, Base64 = 2, Base64Always = 3, Url = 4, Records = 5 };

// The sides that serve a pair, a set of the engine's sides (Serialize, Deserialize).
enum class Sides : uint8_t { Write = 1u << 0, Read = 1u << 1, Both = Write | Read };

}  // namespace messages
}  // namespace velmora

#endif  // VELMORA_ENUMS_HPP
