// velmora._tools: what the velmora program reads and reports, for Python:
// the program's own input readers (the document reader of JSON captures, hex
// paragraphs, framed blocks), the inspection's reports (tools/inspect) and
// the engine's reasons in the program's words. Built on the tools' pieces,
// which hold the engine itself, as the program does.
#include <cjson/cJSON.h>
#include <cstdio>
#include <cstring>
#include <map>
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <string>
#include <vector>

#include "cli.h"
#include "describe.h"
#include "frame/dispatch.h"
#include "frame/reason.h"
#include "inspect/inspect.h"
#include "inspect/lint.h"
#include "inspect/words.h"
#include "velmora.hpp"

namespace py = pybind11;

namespace {

using namespace velmora;

// One message of a capture as the frame shows it.
struct Row {
    inspect::Source source;
    bool json = true;
    int32_t status = StatusOk;
    std::string reason;
    inspect::Span error;  // where the parser stopped
    bool header = false;  // `head` holds the header
    MessageHeader head{};
    size_t records = 0;
    const char* record = nullptr;  // the struct names of the C++ interface
    size_t at = 0;
    std::string bytes;  // the decoded block, when asked for
};

// What a decoded block holds, as visit() of the C++ interface finds it.
struct Typer {
    Row& row;
    const unsigned char* base;
    template <class T>
    void operator()(const Span<T>& r) const {
        row.record = messages::FieldsOf<T>::name;
        row.records = r.size();
        row.at = r.empty() ? 0 : size_t(reinterpret_cast<const unsigned char*>(r.data()) - base);
    }
    template <class P, class T>
    void operator()(const Span<P>&, const Span<T>& r) const {
        (*this)(r);
    }
    template <class L>
    void operator()(const PackedView<L>&) const {}
    void operator()() const {}
};

// A block the engine read: its header and records.
void Accept(Row& row, cli::Block&& read, int32_t size, bool keep) {
    const Block block = Block::adopt(read.release(), size_t(size));
    row.header = true;
    row.head = block.header();
    (void)visit(block, Typer{row, block.bytes().data()});
    if (keep) row.bytes.assign(reinterpret_cast<const char*>(block.bytes().data()), block.size());
}

// A JSON document of a capture, as the program's decode reads it; a refused
// one is inspected (without findings, places or canonical text) for its
// header as the engine's header reader takes it and where the parser stopped.
void ReadDocument(Row& row, inspect::Inspector& inspector, const std::string& text, const cli::Place& at, bool keep) {
    row.source = cli::SourceOf(at);
    int32_t size = 0;
    Reason why;
    cli::Block block = cli::DeserializeText(text, &size, &row.status, &why);
    if (block) return Accept(row, std::move(block), size, keep);
    row.reason = cli::ExplainRead(row.status, text, at.line, why);
    const inspect::Report report = inspector.Text(text.c_str(), text.size(), row.source);
    row.error = report.error;
    row.header = report.header;
    row.head = report.head;
}

// A binary message: written by the engine and its text read back, so the
// frame shows what the library makes of it.
void ReadBinary(Row& row, const std::string& message, bool keep) {
    row.json = false;
    if (message.size() < sizeof(MessageHeader)) {
        row.status = StatusInvalidArgument;
        row.reason =
            std::to_string(message.size()) + " bytes; a message is the 96-byte MessageHeader and its parameters";
        return;
    }
    row.header = true;
    std::memcpy(&row.head, message.data(), sizeof row.head);
    const auto* p = reinterpret_cast<const uint8_t*>(message.data());
    const size_t params = message.size() - sizeof(MessageHeader);
    char* text = nullptr;
    int32_t len = 0;
    Reason why;
    row.status = SerializeMessage(p, params ? p + sizeof(MessageHeader) : nullptr, params, &text, &len, &why);
    if (row.status != StatusOk) {
        row.reason = cli::ExplainWrite(row.status, p, why);
        return;
    }
    const std::string document(text, size_t(len - 1));
    FreeMemory(text);
    int32_t size = 0;
    Reason back;
    cli::Block block = cli::DeserializeText(document, &size, &row.status, &back);
    if (!block) {
        row.reason = cli::ExplainRead(row.status, document, 1, back);
        return;
    }
    Accept(row, std::move(block), size, keep);
}

// The same Python text for the same bytes: a capture repeats its names.
class Texts {
public:
    py::object Get(const char* s, size_t n) {
        auto [it, added] = made_.try_emplace(std::string(s, n));
        if (added) {
            PyObject* o = PyUnicode_DecodeUTF8(s, static_cast<py::ssize_t>(n), "replace");
            if (!o) throw py::error_already_set();
            it->second = py::reinterpret_steal<py::object>(o);
        }
        return it->second;
    }
    py::object Get(const std::string& s) { return Get(s.data(), s.size()); }
    py::object Get(const char* s) { return Get(s, strlen(s)); }

private:
    std::map<std::string, py::object> made_;
};

// The member of "Parameter" a pair stands under ("" for none), as the program names it.
const char* MemberOf(int32_t cmd, int32_t type) {
    const Codec* c = describe::Find(cmd, type, describe::Side::Read);
    if (!c) c = describe::Find(cmd, type, describe::Side::Write);
    return c ? describe::MemberName(*c) : "";
}

// The rows as columns: numbers in arrays, texts in lists; `has_header` says
// where the header fields are known. The header's columns are its fields, as
// the descriptions name them; a secret shows "***" unless `secrets`.
py::dict Columns(const std::vector<Row>& rows, bool secrets, bool keep) {
    const auto n = static_cast<py::ssize_t>(rows.size());
    auto ints = [n] { return py::array_t<int64_t>(n); };
    py::array_t<int64_t> line = ints(), column = ints(), block = ints(), status = ints(), stopLine = ints(),
                         stopColumn = ints(), records = ints();
    py::array_t<bool> has(n);
    py::list file(n), reason(n), statusName(n), name(n), typeName(n), recordType(n), bytes(n), at(n);
    const std::span<const Field> header = kHeaderRecord.fields;
    std::vector<py::object> headerColumns;
    for (const Field& f : header) {
        headerColumns.push_back(f.kind == Kind::Text ? py::object(py::list(n)) : py::object(ints()));
    }
    Texts texts;
    const py::object none = py::none();
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        const MessageHeader& h = r.head;
        const auto k = static_cast<py::ssize_t>(i);
        line.mutable_at(k) = int64_t(r.source.line);  // hex text by its line; 0 for a framed block
        column.mutable_at(k) = r.json ? int64_t(r.source.column) : 0;
        block.mutable_at(k) = r.json ? 0 : int64_t(r.source.number);
        status.mutable_at(k) = r.status;
        stopLine.mutable_at(k) = int64_t(r.error.line);
        stopColumn.mutable_at(k) = int64_t(r.error.column);
        records.mutable_at(k) = int64_t(r.records);
        has.mutable_at(k) = r.header;
        file[i] = texts.Get(r.source.file);
        reason[i] = texts.Get(r.reason);
        statusName[i] = texts.Get(cli::StatusName(r.status).substr(6));  // "BadDocument" of "StatusBadDocument"
        name[i] = r.header ? texts.Get(MemberOf(h.Cmd, h.Type)) : none;
        typeName[i] = r.header ? texts.Get(describe::TypeName(h.Type)) : none;
        recordType[i] = r.record ? texts.Get(r.record) : none;
        bytes[i] = keep && !r.bytes.empty() ? py::object(py::bytes(r.bytes)) : none;
        at[i] = py::int_(r.at);
        const auto* image = reinterpret_cast<const unsigned char*>(&h);
        for (size_t c = 0; c < header.size(); ++c) {
            const Field& f = header[c];
            if (f.kind == Kind::Text) {
                const char* value = reinterpret_cast<const char*>(image + f.offset);
                const size_t length = strnlen(value, f.count);
                py::list values = py::reinterpret_borrow<py::list>(headerColumns[c]);
                values[i] = !r.header                                                  ? none
                            : secrets || !length || !inspect::lint::IsSecretKey(f.key) ? texts.Get(value, length)
                                                                                       : texts.Get("***");
            } else {
                int64_t v = 0;
                std::memcpy(&v, image + f.offset, f.Width());  // little-endian, as the block holds it
                if (f.kind == Kind::I32 && v >= int64_t(1) << 31) v -= int64_t(1) << 32;
                py::reinterpret_borrow<py::array_t<int64_t>>(headerColumns[c]).mutable_at(k) = v;
            }
        }
    }
    py::dict out;
    out["file"] = file;
    out["line"] = line;
    out["column"] = column;
    out["block"] = block;
    out["status"] = status;
    out["status_name"] = statusName;
    out["reason"] = reason;
    out["stop_line"] = stopLine;
    out["stop_column"] = stopColumn;
    out["name"] = name;
    out["type_name"] = typeName;
    for (size_t c = 0; c < header.size(); ++c) out[header[c].key] = headerColumns[c];
    out["records"] = records;
    out["record_type"] = recordType;
    out["has_header"] = has;
    if (keep) {
        out["block_bytes"] = bytes;
        out["record_at"] = at;
    }
    return out;
}

// Every message of one input: JSON documents through the program's
// document reader, or hex paragraphs and framed blocks as encode cuts them;
// each inspected. `data` is the whole input, `name` what places call it.
py::dict Read(const py::bytes& data, const std::string& name, bool secrets, bool keep) {
    char* raw = nullptr;
    py::ssize_t length = 0;
    if (PyBytes_AsStringAndSize(data.ptr(), &raw, &length) != 0) throw py::error_already_set();
    const std::string_view bytes(raw, size_t(length));
    std::vector<Row> rows;
    {
        py::gil_scoped_release free;
        inspect::Options options;
        options.showSecrets = secrets;
        options.findings = options.places = options.canonical = false;
        inspect::Inspector refused(options);
        const size_t first = bytes.find_first_not_of(" \t\r\n");
        const bool json = first != std::string::npos && bytes[first] == '{';
        if (json) {
            // The bytes object is immutable and held by the caller: read in place.
            FILE* in = fmemopen(raw, bytes.size(), "rb");
            if (in) {
                cli::DocumentReader reader(in, name.c_str(), true, bytes.size());
                std::string text;
                cli::Place at{};
                while (reader.Next(text, at)) {
                    rows.emplace_back();
                    ReadDocument(rows.back(), refused, text, at, keep);
                }
                fclose(in);
            }
        } else if (first != std::string::npos) {
            const std::string content(bytes);
            const bool framed = cli::Framed(content);
            const std::vector<cli::InputMessage> pieces = framed ? cli::FramePieces(content) : cli::HexPieces(content);
            for (const cli::InputMessage& piece : pieces) {
                rows.emplace_back();
                Row& row = rows.back();
                row.json = false;
                row.source.file = name;
                row.source.line = framed ? 0 : piece.line;
                row.source.number = framed ? piece.line : 0;
                if (!piece.error.empty()) {
                    row.status = StatusBadDocument;
                    row.reason = piece.error;
                    continue;
                }
                ReadBinary(row, piece.bytes, keep);
            }
        }
    }
    return Columns(rows, secrets, keep);
}

// --- Reports as Python objects ------------------------------------------------------

// Text for Python: the engine's words and values hold the user's bytes, which
// need not be UTF-8 (a byte that is none becomes U+FFFD).
py::str Str(std::string_view s) {
    PyObject* o = PyUnicode_DecodeUTF8(s.data(), static_cast<py::ssize_t>(s.size()), "replace");
    if (!o) throw py::error_already_set();
    return py::reinterpret_steal<py::str>(o);
}

py::object SpanOf(const inspect::Span& s) {
    if (!s.known()) return py::none();
    return py::module_::import("velmora._inspect").attr("Span")(s.line, s.column, s.begin, s.end);
}

const char* FindingName(inspect::FindingKind k) {
    using K = inspect::FindingKind;
    switch (k) {
        case K::Absent: return "Absent";
        case K::ParameterAbsent: return "ParameterAbsent";
        case K::NeededAbsent: return "NeededAbsent";
        case K::LetterCase: return "LetterCase";
        case K::Duplicate: return "Duplicate";
        case K::UnknownKey: return "UnknownKey";
        case K::IgnoredHeaderAlone: return "IgnoredHeaderAlone";
        case K::IgnoredByForm: return "IgnoredByForm";
        case K::WrongShape: return "WrongShape";
        case K::IgnoredKind: return "IgnoredKind";
        case K::KindForArray: return "KindForArray";
        case K::BooleanAsNumber: return "BooleanAsNumber";
        case K::Replaced: return "Replaced";
        case K::NumberChanged: return "NumberChanged";
        case K::Changed: return "Changed";
        case K::TextCut: return "TextCut";
        case K::DataCut: return "DataCut";
        case K::NotRead: return "NotRead";
        case K::BeyondEntries: return "BeyondEntries";
        case K::ItemsBeyond: return "ItemsBeyond";
        case K::ItemsAbsent: return "ItemsAbsent";
        case K::ReadAs: return "ReadAs";
        case K::NotVersion: return "NotVersion";
        case K::NotMessageType: return "NotMessageType";
        case K::Base64Padding: return "Base64Padding";
        case K::Base64UrlSafe: return "Base64UrlSafe";
        case K::Base64Alphabet: return "Base64Alphabet";
        case K::Base64Group: return "Base64Group";
        case K::NotUtf8: return "NotUtf8";
        case K::CutInCharacter: return "CutInCharacter";
        case K::LengthPromise: return "LengthPromise";
        case K::NoWriteBack: return "NoWriteBack";
    }
    return "?";
}

const char* ShownName(inspect::Shown::What w) {
    using W = inspect::Shown::What;
    switch (w) {
        case W::Value: return "value";
        case W::Absent: return "absent";
        case W::NotRead: return "not read";
        case W::HeaderAlone: return "header alone";
        case W::Items: return "items";
    }
    return "?";
}

py::object ShownOf(const py::module_& m, const inspect::Shown& s) {
    return m.attr("Shown")(ShownName(s.what),
                           s.what == inspect::Shown::What::Value ? py::object(Str(s.text)) : py::object(py::none()),
                           s.count, Str(inspect::ShownWords(s)));
}

// A report as velmora._inspect's objects; `text` is the document (for the
// words of a refusal), empty for a block.
py::object ReportOf(const inspect::Report& r, const std::string& text) {
    const py::module_ m = py::module_::import("velmora._inspect");
    py::list fields;
    for (const inspect::FieldReport& f : r.fields) {
        const Field described{f.slot.path.c_str(), f.slot.offset, f.slot.kind, f.slot.count};
        fields.append(m.attr("Field")(f.slot.path, f.slot.offset, f.slot.width,
                                      f.slot.data ? std::string("data") : describe::KindName(described), Str(f.read),
                                      f.present ? py::object(Str(f.written)) : py::object(py::none()), f.secret,
                                      SpanOf(f.key), SpanOf(f.value)));
    }
    py::list findings;
    for (const inspect::Finding& f : r.findings) {
        findings.append(m.attr("Finding")(
            FindingName(f.kind), Str(f.path), f.field >= 0 ? py::object(py::int_(f.field)) : py::object(py::none()),
            SpanOf(f.place), ShownOf(m, f.before), ShownOf(m, f.after), Str(inspect::FindingWords(f)),
            f.fix.known() ? m.attr("Fix")(SpanOf(f.fix.span), Str(f.fix.text)) : py::object(py::none())));
    }
    std::string reason;
    if (!r.accepted()) {
        reason = r.input == inspect::Input::Json ? cli::ExplainRead(r.status, text, r.source.line, r.why)
                 : r.block.size() >= sizeof(MessageHeader)
                     ? cli::ExplainWrite(r.status, r.block.data(), r.why)
                     : "a message is the 96-byte MessageHeader and its parameters";
    }
    const py::object header = r.header ? py::object(py::bytes(reinterpret_cast<const char*>(&r.head), sizeof r.head))
                                       : py::object(py::none());
    // The canonical text as Serialize hands it over, its NUL not part of the text.
    std::string_view written = r.canonical;
    if (!written.empty() && written.back() == '\0') written.remove_suffix(1);
    const py::object canonical =
        r.canonicalStatus == StatusOk && !written.empty() ? py::object(Str(written)) : py::object(py::none());
    return m.attr("Report")(
        m.attr("Place")(Str(r.source.file), r.source.line, r.source.column, r.source.offset, r.source.number),
        r.input == inspect::Input::Json ? "json" : "block", r.status, Str(reason), Str(cli::LenientHint(r.why)),
        SpanOf(r.error), py::bytes(reinterpret_cast<const char*>(r.block.data()), r.block.size()), header,
        r.codec ? py::object(py::str(describe::MemberName(*r.codec))) : py::object(py::none()), fields, findings,
        canonical, r.canonicalStatus, r.headerBytes,
        r.fault.what == inspect::Fault::What::None
            ? py::object(py::none())
            : m.attr("Fault")(r.fault.what == inspect::Fault::What::Cut ? "cut" : "faulty", r.fault.slot.path,
                              r.fault.slot.offset, r.fault.slot.width,
                              r.fault.field >= 0 ? py::object(py::int_(r.fault.field)) : py::object(py::none())));
}

// The report of one message: a JSON document (str, bytes that start with "{"
// after blanks, or any bytes with `text`), or else a binary block.
py::object Inspect(const py::object& given, bool secrets, bool text) {
    const bool isText = py::isinstance<py::str>(given);
    const std::string t = isText ? given.cast<std::string>() : std::string(given.cast<py::bytes>());
    const size_t first = t.find_first_not_of(" \t\r\n");
    const bool json = isText || text || (first != std::string::npos && t[first] == '{');
    inspect::Report r;
    {
        py::gil_scoped_release free;
        inspect::Options options;
        options.showSecrets = secrets;
        inspect::Source source;
        source.file = "<text>";
        r = json ? inspect::InspectText(t.c_str(), t.size(), source, options)
                 : inspect::InspectBlock(reinterpret_cast<const uint8_t*>(t.data()), t.size(), source, options);
    }
    return ReportOf(r, json ? t : std::string());
}

}  // namespace

PYBIND11_MODULE(_tools, m) {
    m.doc() = "The velmora program's readers and the inspection's reports, for Python.";
    // The reader's own notes (text after a document, a line too long to hold)
    // go to standard error as the program's do, named for the reader.
    cli::SetCommand("read_capture");
    m.def("read", &Read, py::arg("content"), py::arg("name"), py::arg("show_secrets") = false,
          py::arg("keep_blocks") = false);
    m.def(
        "is_secret", [](const std::string& key) { return inspect::lint::IsSecretKey(key.c_str()); }, py::arg("key"));
    m.def("inspect", &Inspect, py::arg("message"), py::arg("show_secrets") = false, py::arg("text") = false);
}
