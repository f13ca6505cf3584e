"""Property: a random record array of every served pair survives serialize ->
deserialize, and both steps give what the C functions give for the same bytes
(a pair written and never read: serialize alone)."""

import numpy as np
import pytest
from hypothesis import HealthCheck, given, settings
from hypothesis import strategies as st
from hypothesis.extra import numpy as hnp

import velmora
from conftest import c_deserialize, c_serialize
from velmora import dtypes
from velmora._layouts import COUNTS, PAIRS, RULES

WRITTEN = sorted(k for k, v in PAIRS.items() if v[1] and v[4])
TEXT = st.text(st.characters(min_codepoint=1, max_codepoint=0x2FFF, blacklist_categories=("Cs",)))


def values(dt: np.dtype, name: str):
    """A strategy of dicts for one struct: numbers over their whole range,
    texts that fit; a counted list holds as many entries as its count says
    (up to its capacity), the rest zero, as the reader leaves them."""
    fields = {}
    count = COUNTS.get(name)
    for key in dt.names:
        sub = dt.fields[key][0]
        base, shape = sub.subdtype if sub.subdtype else (sub, ())
        if base.names:
            one = values(base, dtypes.name_of(base))
            if count and key == count[1]:
                continue
            fields[key] = st.lists(one, min_size=shape[0], max_size=shape[0]) if shape else one
        elif base.kind == "S":
            one = TEXT.filter(lambda s, w=base.itemsize: len(s.encode()) < w)
            fields[key] = st.lists(one, min_size=shape[0], max_size=shape[0]) if shape else one
        else:
            fields[key] = hnp.arrays(base, shape) if shape else hnp.from_dtype(base)
    plain = st.fixed_dictionaries(fields)
    if not count:
        return plain
    entry = dt.fields[count[1]][0].subdtype[0]

    def with_list(n):
        return st.tuples(plain, st.lists(values(entry, dtypes.name_of(entry)), min_size=n, max_size=n)).map(
            lambda d: {**d[0], count[0]: n, count[1]: d[1]})

    return st.one_of(st.integers(0, 3), st.just(count[2])).flatmap(with_list)


def same_fields(a: np.ndarray, b: np.ndarray) -> bool:
    return len(a) == len(b) and all(a[k].tobytes() == b[k].tobytes() for k in a.dtype.names)


@pytest.mark.parametrize("pair", WRITTEN, ids=[f"0x{c:04X}-{t}" for c, t in WRITTEN])
@settings(max_examples=10, deadline=None, suppress_health_check=[HealthCheck.too_slow, HealthCheck.data_too_large])
@given(data=st.data())
def test_records_survive_a_round_trip(pair, data, clib):
    _, record, prefix, _, _, read = PAIRS[pair]
    dt = dtypes.by_name(record)
    items = data.draw(st.lists(values(dt, record), min_size=1, max_size=3))
    records = velmora.records_array(dt, items)
    pre = velmora.records_array(prefix, [data.draw(values(dtypes.by_name(prefix), prefix))]) if prefix else None
    h = velmora.header(*pair, seq=data.draw(st.integers(0, 2**32 - 1)), name="op")
    try:
        text = velmora.serialize(h, records, pre)
    except velmora.InvalidArgument as e:  # a pair of one record
        assert "holds one" in e.reason
        records = records[:1]
        text = velmora.serialize(h, records, pre)
    params = (pre.tobytes() if prefix else b"") + records.tobytes()
    assert c_serialize(clib, h.tobytes(), params) == (0, text)
    if not read:  # written, never read: the library refuses its document
        with pytest.raises(velmora.Unsupported):
            velmora.deserialize(text)
        return

    msg = velmora.deserialize(text)
    assert c_deserialize(clib, text) == (0, bytes(msg.bytes))
    if prefix:
        assert same_fields(msg.prefix, pre)
    if record in RULES:
        # Its keys depend on its values: what the first round gives stays.
        again = velmora.deserialize(velmora.serialize(msg))
        assert bytes(again.bytes) == bytes(msg.bytes), RULES[record]
    else:
        assert same_fields(msg.records, records)
