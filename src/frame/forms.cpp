// The generic forms: the routines that turn a codec's description and a
// call into a document or a block.
#include "frame/forms.h"

#include <algorithm>
#include <cstring>

#include "frame/packed.h"

namespace velmora {

// Turns a call's parameter bytes into a JSON document, and a JSON parameter into a binary block,
// guided by the tables a Codec points to. Write and Read switch on the form and pass the call to
// that form's routine. A writer begins a Document, adds keys under doc.param and closes it with
// End, Finish or Fail. A reader looks up the members it needs, works out the size, gets a block
// from NewBlock, fills it from kHeaderSize on and passes it to Deliver. When a needed member is
// absent, the reader records a cause and delivers the header alone.
const Codec kUnsupported = RefusedCodec();
const Codec kHeaderOnly = HeaderOnlyCodec();
const Codec kEmptyParameter = EmptyParameterCodec();
const Codec kReserved32 = ReservedCodec(32);
const Codec kReserved36 = ReservedCodec(36);
const Codec kReserved64 = ReservedCodec(64);
const Codec kReserved128 = ReservedCodec(128);

// The routines of each form. The dispatch calls them only for a form that
// has the side (Writes, Reads); the remaining cases answer as a refusal.
int32_t Write(const Codec& codec, const WriteCall& call) {
    switch (codec.form) {
        case Form::HeaderOnly: return WriteHeaderOnly(codec, call);
        case Form::EmptyParameter: return WriteEmptyParameter(codec, call);
        case Form::Single: return WriteSingle(codec, call);
        case Form::Array: return WriteArray(codec, call);
        case Form::Object: return WriteObject(codec, call);
        case Form::List: return WriteList(codec, call);
        case Form::Packed: return WritePacked(codec, call);
        case Form::Refused:
        case Form::Reserved: break;
    }
    // The switch has no default label, so a Form value without a case of its own also ends here.
    return StatusUnsupported;
}

int32_t Read(const Codec& codec, const ReadCall& call) {
    switch (codec.form) {
        case Form::HeaderOnly: return ReadHeaderOnly(codec, call);
        case Form::Reserved: return ReadReserved(codec, call);
        case Form::Single: return ReadSingle(codec, call);
        case Form::Array: return ReadArray(codec, call);
        case Form::Object: return ReadObject(codec, call);
        case Form::List: return ReadList(codec, call);
        case Form::Packed: return ReadPacked(codec, call);
        case Form::Refused:
        case Form::EmptyParameter: break;
    }
    return StatusUnsupported;
}

// --- The generic forms --------------------------------------------------------

int32_t WriteHeaderOnly(const Codec&, const WriteCall& call) {
    Document doc;
    // The false is the one difference from WriteEmptyParameter; neither routine adds anything to
    // doc.param.
    if (int32_t status = doc.Begin(call, false)) return status;
    return doc.Finish(call);
}

int32_t WriteEmptyParameter(const Codec&, const WriteCall& call) {
    Document doc;
    if (int32_t status = doc.Begin(call)) return status;
    return doc.Finish(call);
}

int32_t WriteSingle(const Codec& codec, const WriteCall& call) {
    Document doc;
    if (int32_t status = doc.Begin(call)) return status;
    return doc.End(call, doc.Fields(doc.param, *codec.record, call.params));
}

int32_t WriteArray(const Codec& codec, const WriteCall& call) {
    Document doc;
    if (int32_t status = doc.Begin(call)) return status;
    const Record& record = *codec.record;
    const Prefix* prefix = codec.prefix;
    const size_t skip = prefix ? prefix->record.size : 0;
    if (prefix && prefix->needsRecord && call.params.size < skip + record.size) {
        Because(call, Cause::TooFewBytes, "fewer bytes than the prefix and one record");
        return doc.Fail(call, StatusFailed);
    }
    // Bytes short of the prefix read by the short-bytes rule; records are
    // only those that lie wholly after it.
    if (prefix && !WriteRecord(prefix->record, doc.param, call.params)) return doc.Fail(call);
    return doc.End(call, doc.Records(doc.param, codec.member, record, call.params.From(skip),
                                     ArrayRecords(codec, call.params.size)));
}

int32_t ReadHeaderOnly(const Codec&, const ReadCall& call) {
    uint8_t* block = NewBlock(call, kHeaderSize);
    return block ? Deliver(call, block, kHeaderSize) : StatusNoMemory;
}

int32_t HeaderAlone(const Codec& codec, const ReadCall& call, const char* key, const char* object) {
    // The cause is recorded first; the status returned is then that of the plain header-only path,
    // so an absent member does not pick a status of its own.
    Because(call, Cause::Absent, kAbsent, key, object);
    return ReadHeaderOnly(codec, call);
}

int32_t ReadReserved(const Codec& codec, const ReadCall& call) {
    const size_t size = kHeaderSize + codec.reserved;
    // The block is taken at full size even when there is no parameter; what shrinks then is the
    // size passed to Deliver. For kReserved36 that is kHeaderSize + 36 with a parameter and
    // kHeaderSize without one. No member of the parameter is read.
    uint8_t* block = NewBlock(call, size);
    if (!block) return StatusNoMemory;
    if (!call.parameter) Because(call, Cause::Absent, kAbsent);
    return Deliver(call, block, call.parameter ? size : kHeaderSize);
}

int32_t ReadSingle(const Codec& codec, const ReadCall& call) {
    const size_t size = kHeaderSize + codec.record->size;
    uint8_t* block = NewBlock(call, size);
    if (!block) return StatusNoMemory;
    if (!call.parameter) {
        Because(call, Cause::Absent, kAbsent);
        return Deliver(call, block, kHeaderSize);
    }
    ReadRecord(*codec.record, call.parameter, block + kHeaderSize, NoteOf(call));
    return Deliver(call, block, size);
}

int32_t ReadArray(const Codec& codec, const ReadCall& call) {
    const Record& record = *codec.record;
    const Prefix* prefix = codec.prefix;
    const cJSON* array = Member(call.parameter, codec.member);
    // The array is looked for before the prefix key, so when both are absent the cause names the
    // array.
    if (!array) return HeaderAlone(codec, call, codec.member);
    Lenient* note = NoteOf(call);
    if (note) NoteArray(note, array, codec.member);
    // The prefix's keys sit beside the array in the parameter, not inside it, and the one that may
    // be required is its first field.
    if (prefix && prefix->keyRequired && !Member(call.parameter, prefix->record.fields[0].key)) {
        return HeaderAlone(codec, call, prefix->record.fields[0].key);
    }
    const size_t skip = prefix ? prefix->record.size : 0;
    // The count sets the block size. The test below divides instead of multiplying, so it cannot
    // overflow: with 100 bytes left for records of 24, 100 / 24 is 4, so 4 items give 96 bytes and
    // 5 items give SIZE_MAX. It needs a record size above zero. An empty array leaves the header
    // and the prefix.
    const size_t n = CountItems(array);
    // A count whose block could not be represented asks for more than NewBlock gives.
    const size_t size =
        n > (kMaxBlock - kHeaderSize - skip) / record.size ? SIZE_MAX : kHeaderSize + skip + n * record.size;
    uint8_t* block = NewBlock(call, size);
    if (!block) return StatusNoMemory;
    if (prefix) {
        // The fill has to come before ReadRecord, or it would wipe out the values read from the
        // document.
        if (prefix->absentIsAllOnes) memset(block + kHeaderSize, 0xFF, skip);
        ReadRecord(prefix->record, call.parameter, block + kHeaderSize, note);
    }
    ReadRecords(array, record, block + kHeaderSize + skip, n, note);
    return Deliver(call, block, size);
}

// --- Counted lists and member objects -------------------------------------------

namespace {

// A record's keys, then its counted list, into `object`, the last item of
// the document.
bool WriteWithList(Document& doc, const Codec& codec, cJSON* object, ByteView bytes) {
    if (!WriteRecord(*codec.record, object, bytes)) return false;
    const List* list = codec.list;
    return !list || doc.Records(object, list->key, *list->element, bytes.From(list->at), Listed(*list, bytes));
}

// Fills a record and its counted list from `object`.
void ReadWithList(const Codec& codec, const cJSON* object, const cJSON* entries, uint8_t* record, Lenient* note) {
    // The record is filled first because the Given case takes its count from the bytes this call
    // stores.
    ReadRecord(*codec.record, object, record, note);
    const List* list = codec.list;
    if (!list) return;
    if (note && entries) NoteArray(note, entries, list->key);
    uint8_t* first = record + list->at;
    // A view of the record, not a copy, so Listed sees whatever has been stored in the record by
    // the time it is called.
    const ByteView filled{record, codec.record->size};
    switch (list->count) {
        case Count::Given: ReadRecords(entries, *list->element, first, Listed(*list, filled), note); break;
        // The count stored is the number ReadRecords returns, with the list's capacity as its
        // bound. It replaces whatever ReadRecord left at countAt.
        case Count::Filled:
            Store(record + list->countAt, uint32_t(ReadRecords(entries, *list->element, first, list->capacity, note)),
                  2);
            break;
        case Count::Elements:
            // The count is stored before Listed is called, since Listed looks at these bytes. It
            // keeps 16 bits: 65537 entries are stored as 1.
            Store(record + list->countAt, uint32_t(CountItems(entries) & 0xFFFF), 2);
            ReadRecords(entries, *list->element, first, Listed(*list, filled), note);
            break;
    }
}

}  // namespace

int32_t WriteObject(const Codec& codec, const WriteCall& call) {
    Document doc;
    if (int32_t status = doc.Begin(call)) return status;
    cJSON* object = cJSON_CreateObject();
    if (!AddItem(doc.param, codec.member, object)) return doc.Fail(call);
    return doc.End(call, WriteWithList(doc, codec, object, call.params));
}

int32_t ReadObject(const Codec& codec, const ReadCall& call) {
    const cJSON* object = Member(call.parameter, codec.member);
    // The second key is tried when the first is absent; if both are, the cause names codec.member.
    if (!object && codec.alsoRead) object = Member(call.parameter, codec.alsoRead);
    if (!object) return HeaderAlone(codec, call, codec.member);
    // Nothing is added for a list: its elements are stored at list->at within the record, so the
    // record's size has to cover them.
    const size_t size = kHeaderSize + codec.record->size;
    uint8_t* block = NewBlock(call, size);
    if (!block) return StatusNoMemory;
    Lenient* note = NoteOf(call);
    // A member of another kind is noted but still read. The note takes the key from the item
    // itself, as either of the two keys may have matched.
    if (note && KindOf(object) != cJSON_Object) Note(note, Leniency::Shape, object, object->string, cJSON_Object);
    ReadWithList(codec, object, codec.list ? Member(object, codec.list->key) : nullptr, block + kHeaderSize, note);
    return Deliver(call, block, size);
}

int32_t WriteList(const Codec& codec, const WriteCall& call) {
    Document doc;
    if (int32_t status = doc.Begin(call)) return status;
    return doc.End(call, WriteWithList(doc, codec, doc.param, call.params));
}

int32_t ReadList(const Codec& codec, const ReadCall& call) {
    const cJSON* entries = Member(call.parameter, codec.list->key);
    // Member gives null for a null parameter, so the lookup above may come first. This test
    // precedes the next one so that a missing parameter gives the header alone even when
    // absentIsEmpty is set.
    if (!call.parameter) return HeaderAlone(codec, call, nullptr);
    if (!entries && !codec.list->absentIsEmpty) return HeaderAlone(codec, call, codec.list->key);
    const size_t size = kHeaderSize + codec.record->size;
    uint8_t* block = NewBlock(call, size);
    if (!block) return StatusNoMemory;
    // With absentIsEmpty, entries may be null here; the record's other fields are still read from
    // the parameter.
    ReadWithList(codec, call.parameter, entries, block + kHeaderSize, NoteOf(call));
    return Deliver(call, block, size);
}

}  // namespace velmora
