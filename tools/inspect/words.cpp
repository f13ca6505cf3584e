// The words of findings, after their kind and particulars.
#include "words.h"

#include <cjson/cJSON.h>
#include <cstdio>

namespace velmora::inspect {

namespace {

// Only exactly 1 takes the singular, so zero reads "0 items".
std::string Count(uint64_t n) { return std::to_string(n) + (n == 1 ? " item" : " items"); }

// The mask keeps the low 8 bits, so the text is four characters, as "0x0A" for 10, and fits the
// buffer with its terminator.
std::string Hex2(uint64_t c) {
    char s[8];
    snprintf(s, sizeof s, "0x%02X", unsigned(c & 0xFF));
    return s;
}

std::string N(uint64_t n) { return std::to_string(n); }

}  // namespace

// The kinds' words are velmora/words.hpp's, by the JSON library's type bits.
static_assert(cJSON_False == 1 && cJSON_True == 2 && cJSON_NULL == 4 && cJSON_Number == 8 && cJSON_String == 16 &&
              cJSON_Array == 32 && cJSON_Object == 64);

// The number goes on unchanged, which is right only while the bits asserted above hold; other bits
// in the JSON library stop the build there.
const char* JsonKindWords(int kind) { return words::JsonKind(kind); }

// Only Value uses the text and only Items the count; the other states are fixed words, whatever
// those two hold.
std::string ShownWords(const Shown& s) {
    switch (s.what) {
        case Shown::What::Value: return s.text;
        case Shown::What::Absent: return "absent";
        case Shown::What::NotRead: return "not read";
        case Shown::What::HeaderAlone: return "header alone";
        case Shown::What::Items: return Count(s.count);
    }
    // Reached only when `what` holds a number that is none of the enumerators above.
    return s.text;
}

// The numbers a and b and the name mean something different from case to case, so the code that
// fills a finding of some kind and its case here must change together. The path is not part of the
// words.
std::string FindingWords(const Finding& f) {
    // Worked out before the switch, so for kinds that don't use it too. Being a std::string, it
    // lets the cases below join literals to it with +.
    const std::string given = JsonKindWords(f.given);
    switch (f.kind) {
        case FindingKind::Absent: return "absent, read as zero";
        case FindingKind::ParameterAbsent: return "absent, the block holds the header alone";
        case FindingKind::NeededAbsent: return "absent, without it the block holds the header alone";
        case FindingKind::LetterCase: return "key matched only by letter case";
        case FindingKind::Duplicate: return "ignored: a second member of this key (the first one is read)";
        case FindingKind::UnknownKey:
            // An empty name means there is no key to suggest, and the question is left out.
            return "ignored: unknown key" + (f.name.empty() ? std::string() : " (did you mean \"" + f.name + "\"?)");
        case FindingKind::IgnoredHeaderAlone: return "ignored: the block holds the header alone";
        case FindingKind::IgnoredByForm: return "ignored: not read in this form of the record";
        case FindingKind::WrongShape: return given + " where the reader takes " + (f.a ? "an array" : "an object");
        case FindingKind::IgnoredKind:
            // Here a says who takes the value: 1 the part, 2 the reader, any other number the
            // field. A string with a = 2 and the name "an object" gives "ignored: a string where
            // the reader takes an object".
            return "ignored: " + given + " where the " +
                   (f.a == 1   ? "part"
                    : f.a == 2 ? "reader"
                               : "field") +
                   " takes " + f.name;
        case FindingKind::KindForArray: return given + " where the field takes " + f.name;
        case FindingKind::BooleanAsNumber: return "a boolean where the field takes " + f.name + ", read as a number";
        case FindingKind::Replaced: return "out of range for the reader, replaced";
        // Here a is a set of bits: 1 for a lost fraction, 2 for narrowing, 4 for a negative
        // number. With a = 3 and b = 16 the words are "fraction truncated, narrowed to 16 bits".
        // Bit 4 wins over bit 2, so a = 6 speaks of the negative number alone. With none of these
        // bits set the words are empty.
        case FindingKind::NumberChanged: {
            std::string what;
            if (f.a & 1) what = "fraction truncated";
            if (f.a & 6) {
                if (!what.empty()) what += ", ";
                what += f.a & 4 ? "negative, kept modulo 2^32" : "narrowed to " + N(f.b) + " bits";
            }
            return what;
        }
        case FindingKind::Changed: return "changed by reading";
        case FindingKind::TextCut: return "text cut at the field width of " + N(f.a) + " bytes";
        case FindingKind::DataCut: return "cut at its length field: " + N(f.a) + " of " + N(f.b) + " bytes read";
        case FindingKind::NotRead: return "not read";
        case FindingKind::BeyondEntries: return "beyond the field's " + N(f.a) + " entries, not read";
        // a counts the items left out, not the total: a = 1 and b = 8 give "1 item beyond a limit
        // of 8, not read".
        case FindingKind::ItemsBeyond: return Count(f.a) + " beyond a limit of " + N(f.b) + ", not read";
        case FindingKind::ItemsAbsent: return Count(f.a) + " absent, read as zero";
        // Here b is a JSON kind, not a quantity.
        case FindingKind::ReadAs: return given + " read as " + JsonKindWords(int(f.b));
        case FindingKind::NotVersion: return "not the protocol version " + N(f.a);
        case FindingKind::NotMessageType: return "not a message type (0 request, 1 response, 2 notification)";
        case FindingKind::Base64Padding:
            return "padding '=' at character " + N(f.a) + " where the data goes on or the groups do not end";
        case FindingKind::Base64UrlSafe:
            // b holds the character and a its position. The std::string must come first: a char
            // added to a bare literal would move its pointer instead of joining the text.
            return std::string("the URL-safe alphabet ('") + char(f.b) + "' at character " + N(f.a) +
                   "): the reader takes '+' and '/' only, and reads this as another byte";
        case FindingKind::Base64Alphabet:
            // Visible ASCII is quoted as it stands; a space, a control character, 127 and anything
            // above are shown in hex, so a space reads 0x20.
            return "a character outside the Base64 alphabet (" +
                   (f.b > ' ' && f.b < 127 ? std::string("'") + char(f.b) + "'" : Hex2(f.b)) + " at character " +
                   N(f.a) + ")";
        // One character holds 6 bits, less than a byte: 9 characters make groups of 4, 4 and 1,
        // and the last yields nothing.
        case FindingKind::Base64Group:
            return "not a whole number of 4-character groups: the last group has 1 character, which carries no byte";
        case FindingKind::NotUtf8:
            // The name serves as a flag here: exactly "cut" means the text ends inside the
            // character, and anything else, empty included, means the byte can't start one.
            return "not valid UTF-8: byte " + Hex2(f.b) + " at " + N(f.a) +
                   (f.name == "cut" ? " starts a character that the text cuts" : " starts no character");
        case FindingKind::CutInCharacter:
            return "cut inside a character: the block keeps " + N(f.a) + " of its " + N(f.b) + " bytes";
        case FindingKind::LengthPromise: {
            std::string what = "promises " + N(f.a) + " bytes and \"" + f.name + "\" carries " + N(f.b) +
                               (f.base64 ? " (decoded)" : "");
            if (f.more) {
                what += "; the parts after it stand " + N(f.a - f.b) +
                        " bytes off for a reader of the block that goes by " + f.lengthKey;
            }
            return what;
        }
        // The web page's report doesn't use these words: WriteReport takes them from FindingText
        // for this kind and leaves before and after empty.
        case FindingKind::NoWriteBack: return "the block read does not write back";
    }
    return "changed by reading";
}

// These names go out as data, in the "kind" member of the web page's answer, so changing one
// changes what its readers match on, while the wording in FindingWords can change without touching
// them.
const char* FindingKindName(FindingKind kind) {
    switch (kind) {
        case FindingKind::Absent: return "Absent";
        case FindingKind::ParameterAbsent: return "ParameterAbsent";
        case FindingKind::NeededAbsent: return "NeededAbsent";
        case FindingKind::LetterCase: return "LetterCase";
        case FindingKind::Duplicate: return "Duplicate";
        case FindingKind::UnknownKey: return "UnknownKey";
        case FindingKind::IgnoredHeaderAlone: return "IgnoredHeaderAlone";
        case FindingKind::IgnoredByForm: return "IgnoredByForm";
        case FindingKind::WrongShape: return "WrongShape";
        case FindingKind::IgnoredKind: return "IgnoredKind";
        case FindingKind::KindForArray: return "KindForArray";
        case FindingKind::BooleanAsNumber: return "BooleanAsNumber";
        case FindingKind::Replaced: return "Replaced";
        case FindingKind::NumberChanged: return "NumberChanged";
        case FindingKind::Changed: return "Changed";
        case FindingKind::TextCut: return "TextCut";
        case FindingKind::DataCut: return "DataCut";
        case FindingKind::NotRead: return "NotRead";
        case FindingKind::BeyondEntries: return "BeyondEntries";
        case FindingKind::ItemsBeyond: return "ItemsBeyond";
        case FindingKind::ItemsAbsent: return "ItemsAbsent";
        case FindingKind::ReadAs: return "ReadAs";
        case FindingKind::NotVersion: return "NotVersion";
        case FindingKind::NotMessageType: return "NotMessageType";
        case FindingKind::Base64Padding: return "Base64Padding";
        case FindingKind::Base64UrlSafe: return "Base64UrlSafe";
        case FindingKind::Base64Alphabet: return "Base64Alphabet";
        case FindingKind::Base64Group: return "Base64Group";
        case FindingKind::NotUtf8: return "NotUtf8";
        case FindingKind::CutInCharacter: return "CutInCharacter";
        case FindingKind::LengthPromise: return "LengthPromise";
        case FindingKind::NoWriteBack: return "NoWriteBack";
    }
    // The same fallback as in FindingWords, so that a number outside the enumerators gets a name
    // and words that agree.
    return "Changed";
}

}  // namespace velmora::inspect
