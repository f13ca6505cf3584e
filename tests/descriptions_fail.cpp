// Sources that must not compile (tests/CMakeLists.txt compiles each CASE and
// expects the compiler's refusal).
#include "frame/descriptions.h"

#if CASE == 1
// A codec exists only as a factory made it, its rules checked.
const velmora::Codec kMadeByHand(velmora::Form::Single);
#elif CASE == 2
// Nor can a made one be changed afterwards.
void Change(velmora::Codec& codec) { codec.form = velmora::Form::Refused; }
#elif CASE == 3
// A tool's translation unit (VELMORA_DESCRIPTIONS_ONLY) reaches the
// descriptions, never the engine's envelope or items.
#include "frame/envelope.h"
#elif CASE == 4
#include "frame/items.h"
#endif
