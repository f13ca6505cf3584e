// Why a conversion refused a call or read a document the way it did, as the
// engine records it for a tool that asks: a kind to test, the words to show,
// the key concerned, and what reading took leniently. The exported
// functions do not ask (a null `why`), so they pay nothing for it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "frame/record.h"
#include "velmora/words.hpp"  // the words a reason's text and every view's refusals are said in

namespace velmora {

// What the dispatch decides for one message, in the order of its checks:
// the type, the command, the cell, the Version, then the side.
enum class Verdict : uint8_t {
    Served,      // the cell's codec writes or reads the message
    BadType,     // the message type is not 0, 1 or 2
    NoCommand,   // no row holds the command code
    NotListed,   // the row does not list the pair: refused whatever the Version
    BadVersion,  // a listed pair with a Version that is not the protocol's
    Refused,     // a listed pair refused, or one without a routine on this side
};

// The kind of a reason; tools test it, never the words.
enum class Cause : uint8_t {
    None,         // nothing to say: the call gave its whole result
    NotJson,      // the text is no JSON: `at` is where the parser stopped
    Verdict,      // the dispatch refused: `verdict`, judged on `version`, `type` and `cmd`
    Absent,       // a member the reader needs is absent: the block holds the header alone
    NotAString,   // a data part the reader needs is not a string: the header alone
    TooFewBytes,  // the writer needs more parameter bytes than the call gives
    TooLarge,     // the block would be larger than the 32-bit sizes can say
};

struct Reason {
    Cause cause = Cause::None;
    const char* text = nullptr;    // a few words for it (those of velmora/words.hpp where it has them)
    const char* object = nullptr;  // the member object of "Parameter" holding `key`, if any
    const char* key = nullptr;     // null: "Parameter" itself (or no key)
    Verdict verdict = Verdict::Served;
    int32_t version = 0, type = 0, cmd = 0;  // the header as the dispatch judged it
    size_t at = 0;                           // NotJson: the offset of the first byte the parser refused
    Lenient lenient;                         // what reading took leniently, refused or not
};

}  // namespace velmora
