// Sources that must not compile (tests/CMakeLists.txt compiles each CASE and
// expects the compiler's refusal).
#include "frame/descriptions.h"

#if CASE == 1
// A codec exists only as a factory made it, its rules checked.
const velmora::Codec kMadeByHand(velmora::Form::Single);
#elif CASE == 2
// Nor can a made one be changed afterwards.
void Change(velmora::Codec& codec) { codec.form = velmora::Form::Refused; }
#elif CASE == 5
// A description that breaks its form's rules: a field beyond its record.
constexpr velmora::Field kFields[] = {{"A", 3, velmora::Kind::U16}};
constexpr velmora::Record kRecord{kFields, 4};
const velmora::Codec kBroken = velmora::SingleCodec(kRecord);
#elif CASE == 6
// A record with hooks that does not say what they do.
bool Write(const velmora::Record&, cJSON*, velmora::ByteView) { return true; }
void Read(const velmora::Record&, const cJSON*, uint8_t*, velmora::Lenient*) {}
constexpr velmora::Field kFields[] = {{"A", 0, velmora::Kind::U16}};
constexpr velmora::Record kRecord{kFields, 4, Write, Read};
const velmora::Codec kBroken = velmora::SingleCodec(kRecord);
#elif CASE == 3
// A tool's translation unit (VELMORA_DESCRIPTIONS_ONLY) reaches the
// descriptions, never the engine's envelope or items.
#include "frame/envelope.h"
#elif CASE == 4
#include "frame/items.h"
#endif
