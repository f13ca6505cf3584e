// Example messages made by the codecs themselves: parameter bytes with every
// field set, and the document Serialize prints for them.
#include <algorithm>
#include <cstring>

#include "describe.h"

namespace velmora::describe {

namespace {

// Distinct, non-zero values for the fields of an example, in the field's width.
struct Values {
    // Shared by numbers and texts across one whole example, so adding or reordering a field shifts
    // every value drawn after it.
    uint32_t next = 1;

    uint32_t Number(uint32_t width) {
        const uint32_t n = next++;
        // The offsets keep small values off zero and the modulo keeps one-byte values between 10
        // and 209. The first draw gives 11, 101 or 100001 for widths 1, 2 and 4; one-byte values
        // start repeating after 200 draws.
        return width == 1 ? 10 + n % 200 : width == 2 ? 100 + n : 100000 + n;
    }
    void Fill(const Record& record, uint8_t* at) {
        for (const Field& f : record.fields) {
            // Skipped fields keep the zero of the caller's buffer and use up no number.
            if (f.readOnly) continue;
            uint8_t* p = at + f.offset;
            switch (f.kind) {
                case Kind::U8:
                case Kind::U16:
                case Kind::U32: Store(p, Number(f.Width()), f.Width()); break;
                // Signed fields get negative values, so a first draw is stored as -100001 and
                // shows whether the sign survives.
                case Kind::I32: Store(p, uint32_t(-int32_t(Number(4))), 4); break;
                case Kind::Text: {
                    // A key "Name" drawn when the counter is 3 gives "Name-3"; longer texts are
                    // cut to count - 1 bytes.
                    const std::string text = std::string(f.key) + "-" + std::to_string(next++);
                    // The record is zeroed: the last byte of the field stays its NUL.
                    // NOLINTNEXTLINE(bugprone-not-null-terminated-result)
                    memcpy(p, text.data(), std::min<size_t>(text.size(), f.count - 1));
                    break;
                }
                case Kind::I32Array:
                    for (uint32_t k = 0; k < f.count; ++k) Store(p + size_t{4} * k, uint32_t(-int32_t(Number(4))), 4);
                    break;
                case Kind::U32Array:
                    for (uint32_t k = 0; k < f.count; ++k) Store(p + size_t{4} * k, Number(4), 4);
                    break;
                case Kind::Bytes:
                    for (uint32_t k = 0; k < f.count; ++k) p[k] = uint8_t(1 + k);
                    break;
            }
        }
    }
    // A record with its counted list of two entries.
    void FillWithList(const Record& record, const List* list, uint8_t* at) {
        Fill(record, at);
        if (!list) return;
        // The count goes in after Fill, so it wins if the record also describes those two bytes as
        // a field. The entries must lie within the record's own size, because ExampleParams
        // allocates no more than that.
        Store(at + list->countAt, 2, 2);
        for (uint32_t i = 0; i < 2; ++i) Fill(*list->element, at + list->at + size_t(i) * list->element->size);
    }
};

constexpr uint32_t kExampleEntries = 2;
constexpr char kExampleText[] = "text-data";
constexpr char kExampleUrl[] = "a/b/c";
constexpr uint32_t kExampleData = 6;

// The length a packed variable part takes in an example.
uint32_t ExampleLength(const PackedPart& part) {
    // Records yields a number of entries, the other variable pieces a number of bytes. These must
    // match what ExamplePacked appends: 9 for the text and 5 for the URL, without their NULs.
    switch (part.piece) {
        case Piece::Text: return sizeof kExampleText - 1;
        case Piece::Url: return sizeof kExampleUrl - 1;
        case Piece::Base64:
        case Piece::Base64Always: return kExampleData;
        case Piece::Records: return kExampleEntries;
        case Piece::Number: return 0;
    }
    return 0;
}

Bytes ExamplePacked(const PackedLayout& layout, Values& values) {
    // Only the first variant is built, so the selecting number below has to be 0 to match it.
    const PackedList parts = layout.variants[0];
    Bytes out;
    for (size_t i = 0; i < parts.size(); ++i) {
        const PackedPart& p = parts[i];
        if (p.piece == Piece::Number) {
            uint32_t value = values.Number(p.width);
            if (layout.select == int(i)) value = 0;  // the first variant
            // A length field comes before its part, so the search looks ahead. If part 3 is a Text
            // whose lengthFrom is 2, number 2 becomes 9 instead of the drawn value.
            for (size_t j = i + 1; j < parts.size(); ++j) {
                if (parts[j].lengthFrom == int(i)) value = ExampleLength(parts[j]);
            }
            // Growing may move the buffer, so the address is taken afterwards, counting back from
            // the new end.
            out.resize(out.size() + p.width);
            Store(out.data() + out.size() - p.width, value, p.width);
            continue;
        }
        switch (p.piece) {
            case Piece::Text: out.insert(out.end(), kExampleText, kExampleText + sizeof kExampleText - 1); break;
            case Piece::Url: out.insert(out.end(), kExampleUrl, kExampleUrl + sizeof kExampleUrl - 1); break;
            case Piece::Base64:
            case Piece::Base64Always:
                for (uint32_t k = 0; k < kExampleData; ++k) out.push_back(uint8_t(0xA0 + k));
                break;
            case Piece::Records: {
                // Starts zeroed, which Fill needs for text terminators and skipped fields.
                Bytes entries(size_t{kExampleEntries} * p.element->size);
                for (uint32_t k = 0; k < kExampleEntries; ++k)
                    values.Fill(*p.element, &entries[size_t(k) * p.element->size]);
                out.insert(out.end(), entries.begin(), entries.end());
                break;
            }
            case Piece::Number: break;
        }
    }
    return out;
}

}  // namespace

MessageHeader ExampleHeader(int32_t cmd, int32_t type) {
    MessageHeader h;
    // Clears every field not set below and supplies the NULs after Name and Pwd, whose copies
    // leave them out.
    memset(&h, 0, sizeof h);
    h.Version = ProtocolVersion;
    h.Type = type;
    h.Cmd = cmd;
    h.SeqNo = 7;
    memcpy(h.Name, "operator", 8);
    memcpy(h.Pwd, "secret", 6);
    return h;
}

Bytes ExampleParams(const Codec& codec) {
    Values values;
    switch (codec.form) {
        case Form::HeaderOnly:
        case Form::EmptyParameter: return Bytes{1, 2, 3, 4};  // ignored, but present
        case Form::Refused:
        case Form::Reserved: return Bytes();
        case Form::Single:
        case Form::Object:
        case Form::List: {
            Bytes out(codec.record->size);
            values.FillWithList(*codec.record, codec.list, out.data());
            return out;
        }
        case Form::Array: {
            // An optional prefix record comes before the entries. With a 4-byte prefix and 20-byte
            // records the block has 44 bytes, and the entries start at 4 and 24.
            const uint32_t skip = codec.prefix ? codec.prefix->record.size : 0;
            Bytes out(skip + kExampleEntries * codec.record->size);
            if (codec.prefix) values.Fill(codec.prefix->record, out.data());
            for (uint32_t i = 0; i < kExampleEntries; ++i)
                values.Fill(*codec.record, &out[skip + i * codec.record->size]);
            return out;
        }
        case Form::Packed: return ExamplePacked(*codec.packed, values);
    }
    return Bytes();
}

std::string ExampleDocument(int32_t cmd, int32_t type) {
    const MessageHeader h = ExampleHeader(cmd, type);
    const Codec* writer = Find(cmd, type, Side::Write);
    const Bytes params = writer ? ExampleParams(*writer) : Bytes();
    char* text = nullptr;
    int32_t len = 0;
    // A pair without a writer still goes through Serialize, with null parameters and size 0. Any
    // status but StatusOk gives an empty string.
    if (Serialize(&h, params.empty() ? nullptr : params.data(), int32_t(params.size()), &text, &len) != StatusOk) {
        return std::string();
    }
    // The text must be copied before FreeMemory releases the buffer.
    std::string doc(text);
    FreeMemory(text);
    // Inserts before the last character, relying on it being the closing brace with a member ahead
    // of it: {"Header":{...}} becomes {"Header":{...},"Parameter":{}}.
    if (!writer) doc.insert(doc.size() - 1, ",\"Parameter\":{}");
    return doc;
}

}  // namespace velmora::describe
