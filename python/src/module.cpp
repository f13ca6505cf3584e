// velmora._velmora: the conversions of the C++ interface (velmora.hpp) for
// Python, on the shared library. Every conversion runs with the GIL
// released; a decoded block stays one buffer, which Python's arrays view
// through the buffer protocol, read-only.
#include <chrono>
#include <cstddef>
#include <cstring>
#include <optional>
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "velmora.hpp"

namespace py = pybind11;

namespace {

using velmora::Status;

// A refusal, raised in Python as the velmora.Error of its status.
struct Refused {
    int32_t status;
    std::string reason;
};

template <class T>
T Take(velmora::Result<T>&& r) {
    if (!r) throw Refused{static_cast<int32_t>(r.status()), r.reason()};
    return std::move(r).value();
}

// Bytes Python holds, read without the GIL while the caller keeps the
// object alive.
struct Bytes {
    const char* data = nullptr;
    size_t size = 0;
};

// A str as UTF-8, or any contiguous buffer; both stay valid while `holder` does.
Bytes BytesOf(const py::handle& text, py::object& holder, py::buffer_info& info) {
    if (PyUnicode_Check(text.ptr())) {
        Py_ssize_t n = 0;
        const char* s = PyUnicode_AsUTF8AndSize(text.ptr(), &n);
        if (!s) throw py::error_already_set();
        holder = py::reinterpret_borrow<py::object>(text);
        return {s, static_cast<size_t>(n)};
    }
    if (PyBytes_Check(text.ptr())) {
        holder = py::reinterpret_borrow<py::object>(text);
        return {PyBytes_AS_STRING(text.ptr()), static_cast<size_t>(PyBytes_GET_SIZE(text.ptr()))};
    }
    if (!PyObject_CheckBuffer(text.ptr())) throw py::type_error("expected str, bytes or a buffer");
    info = py::reinterpret_borrow<py::buffer>(text).request();
    if (info.ndim > 1 && info.strides.back() != info.itemsize) throw py::value_error("the buffer is not contiguous");
    return {static_cast<const char*>(info.ptr), static_cast<size_t>(info.size * info.itemsize)};
}

// A decoded block, which Python arrays view (buffer protocol, read-only).
struct PyBlock {
    velmora::Block block;
};

// Where the typed parts of a block lie, as visit() finds them.
struct Typed {
    const char* record = nullptr;
    size_t at = 0;
    size_t count = 0;
    const char* prefix = nullptr;
    size_t prefixAt = 0;
    const char* layout = nullptr;
};

struct Typer {
    const unsigned char* base;
    Typed& typed;
    template <class T>
    size_t Offset(const velmora::Span<T>& s) const {
        return s.empty() ? 0 : static_cast<size_t>(reinterpret_cast<const unsigned char*>(s.data()) - base);
    }
    template <class T>
    void operator()(const velmora::Span<T>& records) const {
        typed.record = velmora::messages::FieldsOf<T>::name;
        typed.at = Offset(records);
        typed.count = records.size();
    }
    template <class P, class T>
    void operator()(const velmora::Span<P>& prefix, const velmora::Span<T>& records) const {
        (*this)(records);
        if (!prefix.empty()) {
            typed.prefix = velmora::messages::FieldsOf<P>::name;
            typed.prefixAt = Offset(prefix);
        }
    }
    template <class L>
    void operator()(const velmora::PackedView<L>&) const {
        typed.layout = L::name;
    }
    void operator()() const {}
};

// The dtypes of velmora.dtypes by struct name, handed over once when that
// module is imported (register_dtypes).
py::dict& Dtypes() {
    static auto* dtypes = new py::dict();  // lives as long as the interpreter; never freed at exit
    return *dtypes;
}

// `count` objects of the struct `name` at `at` in the block: an array on
// the block's own bytes, read-only, holding the block.
py::object View(const py::object& owner, const unsigned char* base, const char* name, size_t at, size_t count) {
    if (!name) return py::none();
    // By the address of the name: the C++ interface's names are constants.
    static auto* byAddress = new std::unordered_map<const char*, py::dtype>();
    auto it = byAddress->find(name);
    if (it == byAddress->end()) it = byAddress->emplace(name, py::reinterpret_borrow<py::dtype>(Dtypes()[name])).first;
    const py::dtype& dt = it->second;
    // NumPy's own constructor, without the writeable flag (py::array sets it,
    // and allocates the shape it is given).
    const Py_intptr_t shape = static_cast<Py_intptr_t>(count), stride = static_cast<Py_intptr_t>(dt.itemsize());
    auto& api = py::detail::npy_api::get();
    py::object a = py::reinterpret_steal<py::object>(
        api.PyArray_NewFromDescr_(api.PyArray_Type_, dt.inc_ref().ptr(), 1, &shape, &stride,
                                  const_cast<unsigned char*>(count ? base + at : base), 0, nullptr));
    if (!a) throw py::error_already_set();
    if (api.PyArray_SetBaseObject_(a.ptr(), owner.inc_ref().ptr()) != 0) throw py::error_already_set();
    return a;
}

py::tuple Decode(const py::handle& text) {
    py::object holder;
    py::buffer_info info;
    const Bytes b = BytesOf(text, holder, info);
    PyBlock block;
    Typed typed;
    std::optional<Refused> refused;
    {
        py::gil_scoped_release free;
        // Deserialize reads up to the NUL: one inside is refused, as the C++
        // interface refuses it; str and bytes end in a NUL of their own.
        const bool terminated = !info.ptr;
        velmora::Result<velmora::Block> r = terminated && !std::memchr(b.data, 0, b.size)
                                                ? velmora::deserialize(b.data)
                                                : velmora::deserialize(std::string_view(b.data, b.size));
        if (r) {
            block.block = std::move(r).value();
            const velmora::Result<velmora::Visited> v =
                velmora::visit(block.block, Typer{block.block.bytes().data(), typed});
            if (!v) refused = Refused{static_cast<int32_t>(v.status()), v.reason()};
        } else {
            refused = Refused{static_cast<int32_t>(r.status()), r.reason()};
        }
    }
    if (refused) throw *refused;
    const unsigned char* base = block.block.bytes().data();
    py::object owner = py::cast(std::move(block));
    py::object records = View(owner, base, typed.record, typed.at, typed.count);
    py::object prefix = View(owner, base, typed.prefix, typed.prefixAt, 1);
    py::object layout = typed.layout ? py::object(py::str(typed.layout)) : py::object(py::none());
    return py::make_tuple(std::move(owner), std::move(records), std::move(prefix), std::move(layout));
}

MessageHeader HeaderOf(const py::handle& header) {
    py::object holder;
    py::buffer_info info;
    const Bytes b = BytesOf(header, holder, info);
    if (b.size != sizeof(MessageHeader)) {
        throw py::value_error("a header is " + std::to_string(sizeof(MessageHeader)) + " bytes, not " +
                              std::to_string(b.size));
    }
    MessageHeader h;
    std::memcpy(&h, b.data, sizeof h);
    return h;
}

py::str TextOf(const velmora::Text& t) { return py::str(t.c_str(), t.size()); }

py::str SerializeBytes(const py::handle& header, const py::object& parameters) {
    const MessageHeader h = HeaderOf(header);
    py::object holder;
    py::buffer_info info;
    const Bytes b = parameters.is_none() ? Bytes{} : BytesOf(parameters, holder, info);
    std::optional<velmora::Result<velmora::Text>> r;
    {
        py::gil_scoped_release free;
        r.emplace(b.size ? velmora::serialize(h, b.data, b.size) : velmora::serialize(h));
    }
    return TextOf(Take(std::move(*r)));
}

// Calls f(tag) with the type T of `list` whose struct is `name`; false when none is.
template <class F, class... T>
bool ByName(std::string_view name, F&& f, velmora::messages::TypeList<T...>) {
    bool found = false;
    (void)((!found && name == velmora::messages::FieldsOf<T>::name ? (f(static_cast<T*>(nullptr)), found = true)
                                                                   : false) ||
           ...);
    return found;
}

// The objects of a buffer as T: in place when aligned, else copied.
template <class T>
velmora::Span<T> Objects(const Bytes& b, std::vector<T>& copy) {
    const size_t n = b.size / sizeof(T);
    if (reinterpret_cast<uintptr_t>(b.data) % alignof(T) == 0)
        return velmora::Span<T>(reinterpret_cast<const T*>(b.data), n);
    copy.resize(n);
    if (n) std::memcpy(copy.data(), b.data, n * sizeof(T));
    return velmora::Span<T>(copy.data(), n);
}

// Records of the struct `record` (and a prefix of the struct `prefix`), with
// the C++ interface's checks of the pair before Serialize is called.
py::str SerializeRecords(const py::handle& header, const std::string& record, const py::handle& records,
                         const py::object& prefixName, const py::object& prefix) {
    const MessageHeader h = HeaderOf(header);
    py::object holder, prefixHolder;
    py::buffer_info info, prefixInfo;
    const Bytes rb = BytesOf(records, holder, info);
    const bool hasPrefix = !prefixName.is_none();
    const std::string pname = hasPrefix ? prefixName.cast<std::string>() : std::string();
    const Bytes pb = hasPrefix ? BytesOf(prefix, prefixHolder, prefixInfo) : Bytes{};
    std::optional<velmora::Result<velmora::Text>> r;
    bool known = true;
    {
        py::gil_scoped_release free;
        known = ByName(
            record,
            [&](auto* tag) {
                using T = std::remove_pointer_t<decltype(tag)>;
                if (rb.size % sizeof(T)) {
                    known = false;
                    return;
                }
                std::vector<T> copy;
                const velmora::Span<T> span = Objects(rb, copy);
                if (!hasPrefix) {
                    r.emplace(velmora::serialize(h, span));
                    return;
                }
                known = ByName(
                    pname,
                    [&](auto* ptag) {
                        using P = std::remove_pointer_t<decltype(ptag)>;
                        if (pb.size != sizeof(P)) {
                            known = false;
                            return;
                        }
                        P p;
                        std::memcpy(&p, pb.data, sizeof p);
                        r.emplace(velmora::serialize(h, p, span));
                    },
                    velmora::messages::PrefixTypes{});
            },
            velmora::messages::RecordTypes{});
    }
    if (!known || !r) throw py::value_error("the records or the prefix are no whole structs of their type");
    return TextOf(Take(std::move(*r)));
}

py::bytes Header(int32_t cmd, int32_t type, uint32_t seq, const std::string& name, const std::string& pwd) {
    const MessageHeader h = Take(velmora::header(cmd, type, seq).name(name).pwd(pwd).build());
    return py::bytes(reinterpret_cast<const char*>(&h), sizeof h);
}

py::str PushPayload(const std::string& tokens, const std::string& message) {
    std::optional<velmora::Result<velmora::Text>> r;
    {
        py::gil_scoped_release free;
        r.emplace(velmora::push_payload(tokens, message));
    }
    return TextOf(Take(std::move(*r)));
}

py::str BadTokens(const std::string& reply) {
    std::optional<velmora::Result<velmora::Text>> r;
    {
        py::gil_scoped_release free;
        r.emplace(velmora::bad_tokens(reply));
    }
    return TextOf(Take(std::move(*r)));
}

// The size and the offset of every field of every struct, as the compiler
// lays out the C structs: what the generated dtypes are checked against.
struct LayoutOf {
    py::dict& out;
    template <class T>
    void Add() const {
        T r{};
        const auto* base = reinterpret_cast<const unsigned char*>(&r);
        py::dict fields;
        auto at = [&](const void* p) { return static_cast<size_t>(static_cast<const unsigned char*>(p) - base); };
        auto field = [&](const char* key, const auto& value) {
            using V = std::decay_t<decltype(value)>;
            if constexpr (std::is_arithmetic_v<V>) {
                fields[key] = py::make_tuple(at(&value), sizeof(V));
            } else {
                using E = std::remove_cv_t<std::remove_pointer_t<decltype(value.data())>>;
                fields[key] = py::make_tuple(at(value.data()), sizeof(E));
                if constexpr (velmora::messages::FieldsOf<E>::known) Add<E>();  // a list's entries
            }
        };
        velmora::for_each_field(r, field);
        out[velmora::messages::FieldsOf<T>::name] = py::make_tuple(sizeof(T), fields);
    }
    template <class... T>
    void All(velmora::messages::TypeList<T...>) const {
        (Add<T>(), ...);
    }
};

// A refusal as the velmora.Error of its status, set as Python's error.
void SetRefused(const Refused& r) {
    const py::object e = py::module_::import("velmora._errors").attr("from_status")(r.status, r.reason);
    PyErr_SetObject(reinterpret_cast<PyObject*>(Py_TYPE(e.ptr())), e.ptr());
}

// deserialize as a plain CPython function of one argument: the hot call
// skips pybind11's argument dispatch.
PyObject* DeserializeCall(PyObject*, PyObject* text) noexcept {
    try {
        return Decode(text).release().ptr();
    } catch (const Refused& r) {
        SetRefused(r);
    } catch (py::error_already_set& e) {
        e.restore();
    } catch (const py::builtin_exception& e) {
        e.set_error();
    } catch (const std::bad_alloc&) {
        PyErr_NoMemory();
    } catch (const std::exception& e) {
        PyErr_SetString(PyExc_RuntimeError, e.what());
    }
    return nullptr;
}

PyMethodDef kDeserialize = {"deserialize", DeserializeCall, METH_O,
                            "deserialize(text) -> (block, records, prefix, layout)"};

}  // namespace

PYBIND11_MODULE(_velmora, m) {
    m.doc() = "The conversions of velmora for Python (the C++ interface over libvelmora).";
    py::register_exception_translator([](std::exception_ptr p) {
        try {
            if (p) std::rethrow_exception(p);
        } catch (const Refused& r) {
            SetRefused(r);
        }
    });
    py::class_<PyBlock>(m, "Block", py::buffer_protocol(), "A decoded block: its bytes, read-only.")
        .def_buffer([](PyBlock& b) {
            const velmora::Span<unsigned char> bytes = b.block.bytes();
            return py::buffer_info(const_cast<unsigned char*>(bytes.data()), 1, "B", 1,
                                   {static_cast<py::ssize_t>(bytes.size())}, {1}, true);
        })
        .def("__len__", [](const PyBlock& b) { return b.block.size(); });
    m.add_object("deserialize", py::reinterpret_steal<py::object>(
                                    PyCFunction_NewEx(&kDeserialize, nullptr, m.attr("__name__").ptr())));
    m.def(
        "register_dtypes", [](const py::dict& dtypes) { Dtypes() = dtypes; }, py::arg("dtypes"));  // once, at import
    m.def("serialize_bytes", &SerializeBytes, py::arg("header"), py::arg("parameters"));
    m.def("serialize_records", &SerializeRecords, py::arg("header"), py::arg("record"), py::arg("records"),
          py::arg("prefix_name"), py::arg("prefix"));
    m.def("header", &Header, py::arg("cmd"), py::arg("type"), py::arg("seq"), py::arg("name"), py::arg("pwd"));
    m.def("push_payload", &PushPayload, py::arg("tokens"), py::arg("message"));
    m.def("bad_tokens", &BadTokens, py::arg("reply"));
    m.def("version", [] {
        const velmora::Version v = velmora::version();
        return py::make_tuple(v.version, v.revision, v.text());
    });
    m.def("struct_layouts", [] {
        py::dict out;
        const LayoutOf l{out};
        l.Add<MessageHeader>();
        l.All(velmora::messages::RecordTypes{});
        l.All(velmora::messages::PrefixTypes{});
        return out;
    });
    // For the benchmark: the C Deserialize of `text` timed in this process,
    // seconds per call over `repeat` calls.
    m.def("time_deserialize", [](const std::string& text, int repeat) {
        py::gil_scoped_release free;
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < repeat; ++i) {
            void* block = nullptr;
            int32_t size = 0;
            if (Deserialize(text.c_str(), velmora::detail::TextLength(text.size()), &block, &size) == StatusOk) {
                FreeMemory(block);
            }
        }
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / repeat;
    });
    py::dict statuses;
    for (Status s : {Status::Failed, Status::BadVersion, Status::Unsupported, Status::InvalidArgument, Status::NoMemory,
                     Status::BadDocument}) {
        statuses[py::str(std::string(velmora::name(s)).substr(6))] = static_cast<int32_t>(s);
    }
    m.attr("STATUSES") = statuses;
    m.attr("REQUEST") = static_cast<int32_t>(MessageRequest);
    m.attr("RESPONSE") = static_cast<int32_t>(MessageResponse);
    m.attr("NOTIFICATION") = static_cast<int32_t>(MessageNotification);
}
