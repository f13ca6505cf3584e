// velmora._tools: what the velmora program reads, for Python: the program's
// own input readers (the document reader of JSON captures, hex paragraphs,
// framed blocks) and the engine's reasons. Built on the tools' pieces, which
// hold the engine itself, as the program does.
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <string>
#include <vector>

#include "cli.h"
#include "describe.h"
#include "frame/dispatch.h"
#include "frame/reason.h"
#include "velmora.hpp"

namespace py = pybind11;

namespace {

using namespace velmora;

// The line and column of byte `at` of a document that starts on `line`.
std::pair<uint64_t, uint64_t> LineColumn(const std::string& text, size_t at, uint64_t line) {
    uint64_t column = 1;
    for (size_t i = 0; i < at && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return {line, column};
}

// One message of a capture as the frame shows it.
struct Row {
    std::string file;
    uint64_t line = 0;
    uint64_t column = 0;
    uint64_t block = 0;  // a framed stream's block number, else 0
    int32_t status = StatusOk;
    std::string reason;
    bool hasHeader = false;
    bool judged = false;  // only Version, Type and Cmd are known: as the dispatch judged them
    MessageHeader header{};
    size_t records = 0;
    const char* record = nullptr;  // the struct names of the C++ interface
    const char* prefix = nullptr;
    size_t at = 0, prefixAt = 0;
    std::string bytes;  // the decoded block, when asked for
};

// What a block holds, as visit() of the C++ interface finds it.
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
    void operator()(const Span<P>& p, const Span<T>& r) const {
        (*this)(r);
        if (!p.empty()) {
            row.prefix = messages::FieldsOf<P>::name;
            row.prefixAt = size_t(reinterpret_cast<const unsigned char*>(p.data()) - base);
        }
    }
    template <class L>
    void operator()(const PackedView<L>&) const {}
    void operator()() const {}
};

void Accept(Row& row, void* raw, int32_t size, bool keep) {
    Block block = Block::adopt(raw, size_t(size));
    row.hasHeader = true;
    row.header = block.header();
    (void)visit(block, Typer{row, block.bytes().data()});
    if (keep) row.bytes.assign(reinterpret_cast<const char*>(block.bytes().data()), block.size());
}

// A JSON document from `at`.
void ReadDocument(Row& row, const std::string& text, const cli::Place& at, bool keep) {
    row.file = at.file;
    row.line = at.line;
    row.column = at.column;
    int32_t size = 0;
    Reason why;
    cli::Block block = cli::DeserializeText(text, &size, &row.status, &why);
    if (!block) {
        row.reason = cli::ExplainRead(row.status, text, at.line, why);
        // The dispatch's refusal says what it judged the header to hold.
        if (why.cause == Cause::Verdict) {
            row.hasHeader = row.judged = true;
            row.header.Version = why.version;
            row.header.Type = why.type;
            row.header.Cmd = why.cmd;
        }
        return;
    }
    Accept(row, block.release(), size, keep);
}

// A binary message: the header and its parameters, written by the engine
// and read back, so the frame shows what the library makes of it.
void ReadBinary(Row& row, const std::string& message, bool keep) {
    if (message.size() < sizeof(MessageHeader)) {
        row.status = StatusInvalidArgument;
        row.reason =
            std::to_string(message.size()) + " bytes; a message is the 96-byte MessageHeader and its parameters";
        return;
    }
    row.hasHeader = true;
    std::memcpy(&row.header, message.data(), sizeof row.header);
    const size_t params = message.size() - sizeof(MessageHeader);
    std::string bytes(message);  // aligned copy the engine reads through its bounded loads
    const auto* p = reinterpret_cast<const uint8_t*>(bytes.data());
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
    Accept(row, block.release(), size, keep);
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
    // A text field as the engine writes it: up to its NUL.
    template <size_t N>
    py::object Field(const char (&f)[N]) {
        return Get(f, strnlen(f, N));
    }

private:
    std::map<std::string, py::object> made_;
};

// The member of "Parameter" a pair stands under ("" for none), as the program names it.
const char* MemberOf(int32_t cmd, int32_t type) {
    const Codec* c = describe::Find(cmd, type, describe::Side::Read);
    if (!c) c = describe::Find(cmd, type, describe::Side::Write);
    return c ? describe::MemberName(*c) : "";
}

// The rows as columns: numbers in arrays, texts in lists, a mask where a
// value is unknown.
py::dict Columns(const std::vector<Row>& rows, bool secrets, bool keep) {
    const auto n = static_cast<py::ssize_t>(rows.size());
    auto ints = [n] { return py::array_t<int64_t>(n); };
    auto flags = [n] { return py::array_t<bool>(n); };
    py::array_t<int64_t> line = ints(), column = ints(), block = ints(), status = ints(), cmd = ints(), type = ints(),
                         seq = ints(), version = ints(), records = ints();
    py::array_t<bool> has = flags(), whole = flags();
    py::list file(n), reason(n), statusName(n), name(n), typeName(n), user(n), pwd(n), recordType(n), bytes(n), at(n);
    Texts texts;
    const py::object none = py::none();
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        const auto k = static_cast<py::ssize_t>(i);
        const MessageHeader& h = r.header;
        line.mutable_at(k) = int64_t(r.line);
        column.mutable_at(k) = int64_t(r.column);
        block.mutable_at(k) = int64_t(r.block);
        status.mutable_at(k) = r.status;
        cmd.mutable_at(k) = h.Cmd;
        type.mutable_at(k) = h.Type;
        seq.mutable_at(k) = h.SeqNo;
        version.mutable_at(k) = h.Version;
        records.mutable_at(k) = int64_t(r.records);
        has.mutable_at(k) = r.hasHeader;
        whole.mutable_at(k) = r.hasHeader && !r.judged;
        file[i] = texts.Get(r.file);
        reason[i] = texts.Get(r.reason);
        statusName[i] = texts.Get(cli::StatusName(r.status).substr(6));  // "BadDocument" of "StatusBadDocument"
        name[i] = r.hasHeader ? texts.Get(std::string(MemberOf(h.Cmd, h.Type))) : none;
        typeName[i] = r.hasHeader ? texts.Get(std::string(describe::TypeName(h.Type))) : none;
        user[i] = r.hasHeader && !r.judged ? texts.Field(h.Name) : none;
        if (r.hasHeader && !r.judged) {
            pwd[i] = secrets || !h.Pwd[0] ? texts.Field(h.Pwd) : texts.Get(std::string("***"));
        } else {
            pwd[i] = none;
        }
        recordType[i] = r.record ? texts.Get(std::string(r.record)) : none;
        bytes[i] = keep && !r.bytes.empty() ? py::object(py::bytes(r.bytes)) : none;
        at[i] = py::int_(r.at);
    }
    py::dict out;
    out["file"] = file;
    out["line"] = line;
    out["column"] = column;
    out["block"] = block;
    out["status"] = status;
    out["status_name"] = statusName;
    out["reason"] = reason;
    out["Cmd"] = cmd;
    out["name"] = name;
    out["Type"] = type;
    out["type_name"] = typeName;
    out["SeqNo"] = seq;
    out["Version"] = version;
    out["Name"] = user;
    out["Pwd"] = pwd;
    out["records"] = records;
    out["record_type"] = recordType;
    out["has_header"] = has;
    out["whole_header"] = whole;
    if (keep) {
        out["block_bytes"] = bytes;
        out["record_at"] = at;
    }
    return out;
}

// Every message of one input: JSON documents through the program's
// document reader, or hex paragraphs and framed blocks as encode cuts them.
// `content` is the whole input; `name` is what places call it.
py::dict Read(const py::bytes& data, const std::string& name, bool secrets, bool keep) {
    char* raw = nullptr;
    py::ssize_t length = 0;
    if (PyBytes_AsStringAndSize(data.ptr(), &raw, &length) != 0) throw py::error_already_set();
    const std::string_view bytes(raw, size_t(length));
    std::vector<Row> rows;
    {
        py::gil_scoped_release free;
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
                    ReadDocument(rows.back(), text, at, keep);
                }
                fclose(in);
            }
        } else if (first != std::string::npos) {
            const std::string content(bytes);
            const bool framed = cli::Framed(content);
            std::vector<cli::InputMessage> pieces = framed ? cli::FramePieces(content) : cli::HexPieces(content);
            for (const cli::InputMessage& piece : pieces) {
                rows.emplace_back();
                Row& row = rows.back();
                row.file = name;
                (framed ? row.block : row.line) = piece.line;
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

// (status, reason, line, column, offset) of one document: the engine's
// reason of a refusal and, for text that is no JSON, where the parser stopped.
py::tuple Explain(const py::object& text) {
    const std::string t =
        py::isinstance<py::str>(text) ? text.cast<std::string>() : std::string(text.cast<py::bytes>());
    int32_t status = StatusOk, size = 0;
    Reason why;
    std::string reason;
    uint64_t line = 0, column = 0;
    int64_t offset = -1;
    {
        py::gil_scoped_release free;
        const cli::Block block = cli::DeserializeText(t, &size, &status, &why);
        if (!block) {
            reason = cli::ExplainRead(status, t, 1, why);
            if (why.cause == Cause::NotJson) {
                offset = int64_t(why.at);
                std::tie(line, column) = LineColumn(t, why.at, 1);
            }
        }
    }
    return py::make_tuple(status, reason, line, column, offset);
}

}  // namespace

PYBIND11_MODULE(_tools, m) {
    m.doc() = "The velmora program's input readers and the engine's reasons, for Python.";
    m.def("read", &Read, py::arg("content"), py::arg("name"), py::arg("show_secrets") = false,
          py::arg("keep_blocks") = false);
    m.def("explain", &Explain, py::arg("text"));
}
