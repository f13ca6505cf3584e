// The place of every item of a parsed document in its text. cJSON keeps no
// positions, so the text is walked once beside the tree it gave: the tree
// says what comes next (members and entries in their order), the text only
// where it stands. The text was accepted by the same parser, so the walk
// needs no checks of the grammar; it stops, without places for the rest,
// wherever the text is not what the tree says.
#include <algorithm>
#include <cjson/cJSON.h>
#include <functional>

#include "inspect.h"

namespace velmora::inspect {

namespace {

// Line and column of offsets met in increasing order.
class Cursor {
public:
    Cursor(const char* text, const Source& source)
        : text_(text), base_(source.offset), line_(source.line), column_(source.column) {}

    Span To(size_t offset) {
        for (; at_ < offset; ++at_) {
            const auto c = static_cast<unsigned char>(text_[at_]);
            if (c == '\n') {
                ++line_;
                column_ = 1;
            } else if ((c & 0xC0) != 0x80) {
                ++column_;  // a continuation byte belongs to the character before it
            }
        }
        return Span{line_, column_, base_ + offset, base_ + offset};
    }

private:
    const char* text_;
    uint64_t base_;
    size_t at_ = 0;
    uint64_t line_, column_;
};

// Where cJSON starts reading: after a UTF-8 byte order mark.
size_t Start(const char* text, size_t length) {
    return length >= 3 && static_cast<unsigned char>(text[0]) == 0xEF && static_cast<unsigned char>(text[1]) == 0xBB &&
                   static_cast<unsigned char>(text[2]) == 0xBF
               ? 3
               : 0;
}

}  // namespace

Places::Places(const char* text, size_t length, const cJSON* root, const Source& source)
    : text_(text), length_(length), source_(source) {
    Cursor cursor(text, source);
    size_t pos = Start(text, length);
    auto skip = [&] {
        while (pos < length && static_cast<unsigned char>(text[pos]) <= 32) ++pos;
    };
    // Past a string that starts at pos; false when none does.
    auto string = [&]() -> bool {
        if (pos >= length || text[pos] != '"') return false;
        for (++pos; pos < length && text[pos] != '"'; ++pos) {
            if (text[pos] == '\\') ++pos;
        }
        if (pos >= length) return false;
        ++pos;
        return true;
    };
    auto scalar = [&]() -> bool {
        if (text[pos] == '"') return string();
        const size_t from = pos;
        while (pos<length&& static_cast<unsigned char>(text[pos])> 32 && text[pos] != ',' && text[pos] != ']' &&
               text[pos] != '}')
            ++pos;
        return pos > from;
    };
    struct Frame {
        const cJSON* item;
        const cJSON* next;  // the next child to place
        ItemPlace place;
    };
    std::vector<Frame> stack;
    // Places the value of `item` at pos (white space skipped); a container is
    // opened and placed when it closes.
    auto value = [&](const cJSON* item, Span key) -> bool {
        skip();
        if (pos >= length || !item) return false;
        ItemPlace place{key, cursor.To(pos)};
        if (text[pos] == '{' || text[pos] == '[') {
            ++pos;
            stack.push_back({item, item->child, place});
            return true;
        }
        if (!scalar()) return false;
        place.value.end = source.offset + pos;
        entries_.push_back({item, place});
        return true;
    };
    bool going = value(root, Span{});
    while (going && !stack.empty()) {
        Frame& top = stack.back();
        skip();
        if (pos < length && text[pos] == ',') {
            ++pos;
            skip();
        }
        if (!top.next) {
            if (pos >= length || (text[pos] != '}' && text[pos] != ']')) break;
            ++pos;
            ItemPlace place = top.place;
            place.value.end = source.offset + pos;
            entries_.push_back({top.item, place});
            stack.pop_back();
            continue;
        }
        const cJSON* child = top.next;
        top.next = child->next;
        Span key;
        if (cJSON_IsObject(top.item)) {
            key = cursor.To(pos);
            if (!string()) break;
            key.end = source.offset + pos;
            skip();
            if (pos >= length || text[pos] != ':') break;
            ++pos;
        }
        going = value(child, key);
    }
    std::sort(entries_.begin(), entries_.end(),
              [](const Entry& x, const Entry& y) { return std::less<>()(x.item, y.item); });
}

const ItemPlace* Places::Find(const cJSON* item) const {
    const auto it = std::lower_bound(entries_.begin(), entries_.end(), item,
                                     [](const Entry& e, const cJSON* i) { return std::less<>()(e.item, i); });
    return it != entries_.end() && it->item == item ? &it->place : nullptr;
}

Span Places::At(size_t offset) const { return SpanAt(text_, std::min(offset, length_), source_); }

Span SpanAt(const char* text, size_t offset, const Source& source) {
    Cursor cursor(text, source);
    Span at = cursor.To(offset);
    at.end = at.begin + 1;
    return at;
}

}  // namespace velmora::inspect
