"""The generated dtypes against the C structs, and the stubs against the module."""

import ast
import inspect
import os

import numpy as np

import velmora
from velmora import dtypes
from velmora._layouts import STRUCTS

PACKAGE = os.path.dirname(velmora.__file__)


def test_every_dtype_has_the_size_and_offsets_of_its_struct():
    compiled = velmora._velmora.struct_layouts()
    # Every struct: the header, the record, prefix and list-entry types of the C++ interface.
    assert set(compiled) == set(STRUCTS) and "MessageHeader" in compiled
    for name, (size, fields) in compiled.items():
        dt = dtypes.by_name(name)
        assert dt.itemsize == size, name
        assert set(dt.names) == set(fields), name
        for key, (offset, entry) in fields.items():
            sub, at = dt.fields[key][:2]
            assert at == offset, f"{name}.{key}"
            base = sub.subdtype[0] if sub.subdtype else sub
            assert base.itemsize == entry or base.kind == "S", f"{name}.{key}"


def test_dtypes_module_and_its_stub_name_the_same_structs():
    stub = ast.parse(open(os.path.join(PACKAGE, "dtypes.pyi")).read())
    declared = {n.target.id for n in stub.body if isinstance(n, ast.AnnAssign)}
    assert declared == set(STRUCTS)
    assert all(isinstance(getattr(dtypes, n), np.dtype) for n in declared)
    assert dtypes.RealPlayReq_1003.names == ("Channel", "StreamType")


def _literals(tree, name):
    for node in tree.body:
        if isinstance(node, ast.Assign) and node.targets[0].id == name:
            return {e.value for e in node.value.slice.elts}
    raise AssertionError(name)


def test_field_names_of_the_stub_are_every_dtype_field():
    fields = _literals(ast.parse(open(os.path.join(PACKAGE, "_fields.pyi")).read()), "FieldName")
    assert fields == {key for dt_name in STRUCTS for key in dtypes.by_name(dt_name).names}


def test_stub_signatures_match_the_module():
    stub = ast.parse(open(os.path.join(PACKAGE, "__init__.pyi")).read())
    functions = {n.name: n for n in stub.body if isinstance(n, ast.FunctionDef)}
    classes = {n.name: n for n in stub.body if isinstance(n, ast.ClassDef)}
    constants = {n.target.id for n in stub.body if isinstance(n, ast.AnnAssign)} - {"__all__"}
    assert constants == {"REQUEST", "RESPONSE", "NOTIFICATION"}
    assert all(isinstance(getattr(velmora, c), int) for c in constants)
    public = set(velmora.__all__) - {"dtypes"} - constants
    assert public <= set(functions) | set(classes), public - set(functions) - set(classes)
    for name, node in functions.items():
        real = inspect.signature(getattr(velmora, name))
        args = node.args
        stubbed = [a.arg for a in args.args]
        assert stubbed == list(real.parameters), name
        with_default = stubbed[len(stubbed) - len(args.defaults):]
        assert with_default == [p for p, v in real.parameters.items() if v.default is not inspect.Parameter.empty], name
    for name in classes:
        if name in public:
            assert inspect.isclass(getattr(velmora, name)), name
    for name in ("Error", "BadDocument", "Unsupported", "BadVersion", "NoMemory", "InvalidArgument", "Failed"):
        assert issubclass(getattr(velmora, name), velmora.Error)
    members = {n.name if isinstance(n, ast.FunctionDef) else n.target.id
               for n in classes["Message"].body if isinstance(n, (ast.FunctionDef, ast.AnnAssign))}
    assert members == {m for m in dir(velmora.Message) if not m.startswith("_")}


def test_stubbed_report_classes_have_the_dataclass_fields():
    import dataclasses

    stub = ast.parse(open(os.path.join(PACKAGE, "__init__.pyi")).read())
    for node in stub.body:
        if isinstance(node, ast.ClassDef) and node.name in ("Report", "Field", "Finding", "Shown", "Span"):
            stubbed = [n.target.id for n in node.body if isinstance(n, ast.AnnAssign)]
            assert stubbed == [f.name for f in dataclasses.fields(getattr(velmora, node.name))], node.name
