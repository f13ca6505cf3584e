// The benchmark's messages through the C++ interface (velmora.hpp), timed
// against the C calls on the same message.
#pragma once

#include <memory>
#include <string>

#include "documents.h"

namespace vbench {

// One message's typed conversions: serialize from its records (or its packed
// builder, or the push texts), and deserialize followed by the typed view of
// what the block holds.
class Typed {
public:
    virtual ~Typed() = default;
    virtual void Serialize() const = 0;
    virtual void Deserialize() const = 0;
    // The typed serialize's text, to check it against the C call's.
    virtual std::string Text() const = 0;
};

// Null for a message whose pair has no record type or packed layout.
std::unique_ptr<Typed> MakeTyped(const Message& m, const std::string& text);

}  // namespace vbench
