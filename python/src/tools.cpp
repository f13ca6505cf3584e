// velmora._tools: what the velmora program reads, for Python: the program's
// own input readers (the document reader of JSON captures, hex paragraphs,
// framed blocks) and the engine's reasons. Built on the tools' pieces, which
// hold the engine itself, as the program does.
#include <pybind11/pybind11.h>

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "cli.h"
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
    std::string record, prefix;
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
        row.reason = std::to_string(message.size()) + " bytes; a message is the 96-byte MessageHeader and its parameters";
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

py::tuple RowTuple(const Row& r) {
    py::object header = r.hasHeader ? py::object(py::bytes(reinterpret_cast<const char*>(&r.header), sizeof r.header))
                                    : py::object(py::none());
    py::object bytes = r.bytes.empty() ? py::object(py::none()) : py::object(py::bytes(r.bytes));
    auto name = [](const std::string& s) { return s.empty() ? py::object(py::none()) : py::object(py::str(s)); };
    return py::make_tuple(r.file, r.line, r.column, r.block, r.status, r.reason, header, r.records, name(r.record),
                          r.at, name(r.prefix), r.prefixAt, bytes, r.judged);
}

// Every message of one input: JSON documents through the program's
// document reader, or hex paragraphs and framed blocks as encode cuts them.
// `content` is the whole input; `name` is what places call it.
py::list Read(const py::bytes& data, const std::string& name, bool keep) {
    std::string content = data;
    std::vector<Row> rows;
    {
        py::gil_scoped_release free;
        const size_t first = content.find_first_not_of(" \t\r\n");
        const bool json = first != std::string::npos && content[first] == '{';
        if (json) {
            FILE* in = fmemopen(content.data(), content.size(), "rb");
            if (in) {
                cli::DocumentReader reader(in, name.c_str(), true, content.size());
                std::string text;
                cli::Place at{};
                while (reader.Next(text, at)) {
                    rows.emplace_back();
                    ReadDocument(rows.back(), text, at, keep);
                }
                fclose(in);
            }
        } else if (first != std::string::npos) {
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
    py::list out;
    for (const Row& r : rows) out.append(RowTuple(r));
    return out;
}

// (status, reason, line, column, offset) of one document: the engine's
// reason of a refusal and, for text that is no JSON, where the parser stopped.
py::tuple Explain(const py::object& text) {
    const std::string t = py::isinstance<py::str>(text) ? text.cast<std::string>() : std::string(text.cast<py::bytes>());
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
    m.def("read", &Read, py::arg("content"), py::arg("name"), py::arg("keep_blocks") = false);
    m.def("explain", &Explain, py::arg("text"));
}
