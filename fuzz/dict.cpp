// Prints the libFuzzer dictionary of the documents: every JSON key that the
// record tables name (members, record fields, prefixes, the pieces of the
// packed layouts), the served command codes in decimal and the protocol
// version. Read from the dispatch table, so it follows the tables by itself.
#include <cstdio>
#include <set>
#include <string>

#include "frame/dispatch.h"
#include "ptz/packed.h"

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

void AddCodec(Keys& keys, const Codec* codec) {
    if (!codec || codec == &kUnsupported) return;
    Add(keys, codec->member);
    AddRecord(keys, codec->record);
    if (codec->prefix) AddRecord(keys, &codec->prefix->record);
    if (codec->write != WritePacked) return;
    const PackedForm& form = *static_cast<const PackedForm*>(codec->extra);
    Add(keys, form.member);
    for (PackedList list : form.variants) {
        for (const Packed& p : list) {
            Add(keys, p.key);
            AddRecord(keys, p.element);
        }
    }
}

}  // namespace

int main() {
    // The envelope, the header, and the one key that hand-written element
    // writers add outside the tables.
    Keys keys;
    for (const char* key : {"Header", "Parameter", "ZeroParam"}) Add(keys, key);
    AddRecord(keys, &kHeaderRecord);
    std::set<int32_t> commands;
    for (const Route& r : Routes()) {
        for (int type = 0; type < 3; ++type) {
            AddCodec(keys, r.serialize[type]);
            AddCodec(keys, r.deserialize[type]);
            if (r.deserialize[type] && r.deserialize[type] != &kUnsupported) commands.insert(r.cmd);
        }
    }
    for (const std::string& k : keys) printf("\"\\\"%s\\\":\"\n", k.c_str());
    for (int32_t cmd : commands) printf("\"%d\"\n", int(cmd));
    printf("\"%d\"\n", int(ProtocolVersion));
    return 0;
}
