// The linter's checks, inside the inspection: what reading did to a
// document (lint.cpp compares it with the document its block writes back)
// and what is wrong with the document itself. Findings are data; each is
// handed over with the member of the document it concerns (null when none),
// so the inspection ties it to its field and its place.
#pragma once

#include <functional>
#include <vector>

#include "inspect.h"

namespace velmora::inspect::lint {

using Sink = std::function<void(Finding&&, const cJSON* given)>;

// Of a document read into a block: `root` the reader's tree of keys (describe::DocumentNode), `before` the document,
// `after` the document the block writes back, `blockSize` the block's size and `why` the reason of the conversion.
void Accepted(const describe::Node& root, const Codec& codec, const cJSON* before, cJSON* after, size_t blockSize,
              const Reason& why, bool showSecrets, const Sink& sink);
// Of a refused document: its header members as the engine's header reader takes them.
void Refused(const cJSON* root, bool showSecrets, const Sink& sink);

// Whether a member's key names a secret.
bool IsSecretKey(const char* key);

}  // namespace velmora::inspect::lint
