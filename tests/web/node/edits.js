// Edits in the user's own text (web/edits.js): an edit replaces exactly the
// bytes a report places, counted in bytes of the input (never in the page's
// UTF-16 characters), and keeps every other byte as written.
//
//   node edits.js
'use strict';
const assert = require('assert');
const path = require('path');

const edits = require(path.resolve(__dirname, '../../../web/edits.js'));
const enc = new TextEncoder();
const dec = new TextDecoder();

// A capture of two documents: non-ASCII and CRLF before the edited values,
// an unknown key the edits must keep. Spans are found the way a report
// gives them: byte offsets of the input.
const first = '{"Header":{"Version":65536,"Type":0,"Cmd":4099,"Name":"été €"},\r\n"Parameter":' +
  '{"RealPlayReq":[{"Channel":1,"Extra":"kept","StreamType":0}]}}';
const second = '{"Header":{"Version":65536,"Type":0,"Cmd":4100},"Parameter":{"StopRealPlayReq":[{}]}}';
const input = enc.encode(first + '\n' + second + '\n');
const at = (needle, from = 0) => {
  const i = Buffer.from(input).indexOf(Buffer.from(needle), from);
  assert.ok(i >= 0, needle);
  return { begin: i, end: i + Buffer.byteLength(needle) };
};
const valueSpan = (key, value, from) => {
  const k = at('"' + key + '":' + value, from);
  return { begin: k.end - Buffer.byteLength(value), end: k.end };
};
const report = {
  fields: [
    { path: 'Header.Name', key: 'Name', kind: 'char[32]', valueSpan: valueSpan('Name', '"été €"') },
    { path: 'Parameter.RealPlayReq[0].Channel', key: 'Channel', kind: 'uint16', valueSpan: valueSpan('Channel', '1') },
    { path: 'Parameter.RealPlayReq[0].StreamType', key: 'StreamType', kind: 'uint16', valueSpan: valueSpan('StreamType', '0') },
    { path: 'Parameter.RealPlayReq[0].Mode', key: 'Mode', kind: 'uint16', valueSpan: null },
    { path: 'Header.SeqNo', key: 'SeqNo', kind: 'uint32', valueSpan: null },
  ],
};
const stop = { fields: [{ path: 'Parameter.StopRealPlayReq[0].Channel', key: 'Channel', kind: 'uint16', valueSpan: null }] };

// Each edit: what the input reads after it, as a replacement of the original.
const cases = [
  ['a number, after non-ASCII and CRLF', 1, '7', '"Channel":1', '"Channel":7'],
  ['blanks around a number', 1, ' 12 ', '"Channel":1', '"Channel":12'],
  ['a text with quotes, markup and non-ASCII', 0, 'a"b\\<i>ü', '"Name":"été €"', '"Name":"a\\"b\\\\<i>ü"'],
  ['a number field given no number: the engine says why', 1, 'two', '"Channel":1', '"Channel":"two"'],
  ['an array', 1, '[1, 2]', '"Channel":1', '"Channel":[1, 2]'],
  ['left out: after the last member of its record', 3, '5', '"StreamType":0', '"StreamType":0,"Mode":5'],
  ['left out of the header', 4, '9', '"Name":"été €"', '"Name":"été €","SeqNo":9'],
];
for (const [what, field, typed, before, after] of cases) {
  const edit = edits.fieldEdit(report, field, typed);
  assert.ok(!edit.error, what + ': ' + edit.error);
  const out = dec.decode(edits.apply(input, edit));
  assert.strictEqual(out, dec.decode(input).replace(before, after), what);
  // Nothing else changed: the unknown key, the CRLF, the other document.
  assert.ok(out.includes('"Extra":"kept"') && out.includes('},\r\n"Parameter"') && out.endsWith(second + '\n'), what);
}

// A field the document does not write, in a record that writes nothing: no guess.
assert.match(edits.fieldEdit(stop, 0, '3').error, /not in the text/);
assert.match(edits.fieldEdit(report, 9, '3').error, /no such field/);

// A finding's fix is applied as given; no fix, no edit.
const fix = { kind: 'LetterCase', fix: { ...at('"Extra"'), text: '"EXTRA"' } };
assert.strictEqual(dec.decode(edits.apply(input, edits.fixEdit(fix))), dec.decode(input).replace('"Extra"', '"EXTRA"'));
assert.strictEqual(edits.fixEdit({ kind: 'UnknownKey', fix: null }), null);

// A range outside the input is refused, not clamped.
for (const bad of [{ begin: -1, end: 2 }, { begin: 5, end: 4 }, { begin: 0, end: input.length + 1 }, { begin: 0.5, end: 1 }]) {
  assert.throws(() => edits.apply(input, { ...bad, text: 'x' }), RangeError, JSON.stringify(bad));
}

// A message's text as the input holds it, by its byte offset and length.
const off = Buffer.byteLength(first) + 1;
assert.strictEqual(edits.text(input, off, Buffer.byteLength(second)), second);
assert.strictEqual(edits.text(input, 0, Buffer.byteLength(first)), first);

// The text as the screen shows it (the Pwd "***") edited: the edit lands in
// the input's own bytes, and a masked value left as shown keeps its own.
const doc = '{"Header":{"Name":"é😀","Pwd":"sëcret"},"Parameter":{}}';
const held = enc.encode('\n' + doc + '\n');
const find = (bytes, needle) => {
  const i = Buffer.from(bytes).indexOf(Buffer.from(needle));
  return { begin: i, end: i + Buffer.byteLength(needle) };
};
const base = 1;
const masks = [find(held, '"sëcret"')];
const own = held.subarray(base, base + Buffer.byteLength(doc));
const shown = edits.shownText(own, base, masks);
assert.strictEqual(shown, doc.replace('"sëcret"', '"***"'));
const textCases = [
  ['a value beside the mask', shown.replace('"Name"', '"NAME"'), doc.replace('"Name"', '"NAME"')],
  ['the masked member\'s key', shown.replace('"Pwd"', '"pwd"'), doc.replace('"Pwd"', '"pwd"')],
  ['a blank just before the mask', shown.replace(':"***"', ': "***"'), doc.replace(':"sëcret"', ': "sëcret"')],
  ['a new Pwd typed over the mask', shown.replace('"***"', '"other"'), doc.replace('"sëcret"', '"other"')],
  ['one half of a surrogate pair', shown.replace('😀', '😃'), doc.replace('😀', '😃')],
  ['a member added at the end', shown.replace('{}}', '{"X":1}}'), doc.replace('{}}', '{"X":1}}')],
  ['the whole text written again', JSON.stringify(JSON.parse(shown), null, 1), JSON.stringify(JSON.parse(doc), null, 1)],
];
for (const [what, edited, expected] of textCases) {
  const edit = edits.textEdit(own, base, masks, edited);
  assert.strictEqual(dec.decode(edits.apply(held, edit)), '\n' + expected + '\n', what);
}
assert.strictEqual(edits.textEdit(own, base, masks, shown), null);

console.log('edits.js: ' + (cases.length + textCases.length + 8) + ' checks of edits in the user\'s text pass');
