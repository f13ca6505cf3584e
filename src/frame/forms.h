// The generic routines of each form, which turn a codec's description and a
// call into a document or a block. The codecs themselves are tables in the
// family files (frame/descriptions.h describes them).
#pragma once

#include <cstddef>
#include <cstdint>

#include "frame/descriptions.h"
#include "frame/envelope.h"

namespace velmora {

// The routine of the codec's form; only for a form that has one.
[[nodiscard]] int32_t Write(const Codec& codec, const WriteCall& call);
[[nodiscard]] int32_t Read(const Codec& codec, const ReadCall& call);

// --- The generic forms --------------------------------------------------------

[[nodiscard]] int32_t WriteHeaderOnly(const Codec&, const WriteCall&);
[[nodiscard]] int32_t WriteEmptyParameter(const Codec&, const WriteCall&);
[[nodiscard]] int32_t WriteSingle(const Codec&, const WriteCall&);
[[nodiscard]] int32_t WriteArray(const Codec&, const WriteCall&);
[[nodiscard]] int32_t WriteObject(const Codec&, const WriteCall&);
[[nodiscard]] int32_t WriteList(const Codec&, const WriteCall&);

[[nodiscard]] int32_t ReadHeaderOnly(const Codec&, const ReadCall&);
// The reason a reader gives when a member it needs is absent.
inline constexpr const char kAbsent[] = "absent";
// The header alone, because `key` (inside the member `object`, when given;
// null: "Parameter" itself) is absent.
[[nodiscard]] int32_t HeaderAlone(const Codec& codec, const ReadCall& call, const char* key,
                                  const char* object = nullptr);
[[nodiscard]] int32_t ReadReserved(const Codec&, const ReadCall&);
[[nodiscard]] int32_t ReadSingle(const Codec&, const ReadCall&);
[[nodiscard]] int32_t ReadArray(const Codec&, const ReadCall&);
[[nodiscard]] int32_t ReadObject(const Codec&, const ReadCall&);
[[nodiscard]] int32_t ReadList(const Codec&, const ReadCall&);

}  // namespace velmora
