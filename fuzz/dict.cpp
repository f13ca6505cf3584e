// Prints the libFuzzer dictionary of the documents: every JSON key that the
// descriptions name (members, record fields, prefixes, counted lists, the
// pieces of the packed layouts), the served command codes in decimal and the
// protocol version. Walks the served cells, so it follows the tables by itself.
#include <cstdio>
#include <set>
#include <string>

#include "describe.h"

using namespace velmora;

namespace {

using Keys = std::set<std::string>;

void Add(Keys& keys, const char* key) {
    if (key) keys.insert(key);
}

void AddRecord(Keys& keys, const Record* record) {
    if (!record) return;
    for (const Field& f : record->fields) Add(keys, f.key);
}

void AddCodec(Keys& keys, const Codec& codec) {
    Add(keys, codec.member);
    Add(keys, codec.alsoRead);
    AddRecord(keys, codec.record);
    if (codec.prefix) AddRecord(keys, &codec.prefix->record);
    if (codec.list) {
        Add(keys, codec.list->key);
        AddRecord(keys, codec.list->element);
    }
    if (!codec.packed) return;
    for (PackedList list : codec.packed->variants) {
        for (const PackedPart& p : list) {
            Add(keys, p.key);
            AddRecord(keys, p.element);
        }
    }
}

}  // namespace

int main() {
    Keys keys;
    for (const char* key : {"Header", "Parameter"}) Add(keys, key);
    AddRecord(keys, &kHeaderRecord);
    std::set<int32_t> commands;
    for (const describe::Cell& c : describe::Cells()) {
        AddCodec(keys, *c.codec);
        if (c.side == describe::Side::Read) commands.insert(c.cmd);
    }
    for (const std::string& k : keys) printf("\"\\\"%s\\\":\"\n", k.c_str());
    for (int32_t cmd : commands) printf("\"%d\"\n", int(cmd));
    printf("\"%d\"\n", int(ProtocolVersion));
    return 0;
}
