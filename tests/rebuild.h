// The builder of a packed layout filled from a view of the same layout: what
// a C++ caller writes to send back what it read. The typed suite and the
// benchmark both start from it.
#pragma once

#include <cstddef>
#include <type_traits>

#include "velmora.hpp"

namespace vt {

// `known` turns false on a records part other than the cruise route's
// points, which no layout has today; such a part stays unset.
template <class L>
velmora::PackedBuilder<L> Rebuild(const velmora::PackedView<L>& view, bool* known = nullptr) {
    using namespace velmora::messages;
    velmora::PackedBuilder<L> b;
    const Variant var = L::variants[view.variant()];
    for (size_t i = 0; i < var.count; ++i) {
        const Part& p = L::parts[var.first + i];
        // A length part follows from the part it measures.
        bool length = false;
        for (size_t j = 0; j < var.count; ++j) length |= L::parts[var.first + j].length == int(i);
        switch (p.piece) {
            case Piece::Number:
                if (!length) b.set(NumberKey<L>{p.key}, view.get(NumberKey<L>{p.key}));
                break;
            case Piece::Text:
            case Piece::Url: b.set(TextKey<L>{p.key}, view.get(TextKey<L>{p.key})); break;
            case Piece::Base64:
            case Piece::Base64Always: b.set(BytesKey<L>{p.key}, view.get(BytesKey<L>{p.key})); break;
            case Piece::Records:
                if constexpr (std::is_same_v<L, velmora::packed::CurisePTZReq_1014>) {
                    b.set(L::CurisePointInfo, view.get(L::CurisePointInfo));
                } else if (known) {
                    *known = false;
                }
                break;
        }
    }
    return b;
}

}  // namespace vt
