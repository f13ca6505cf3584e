// What the engine's calls promise beyond the program's answers (parity.js
// covers those): every bad input gives an answer that says what is wrong,
// the password stays masked unless asked for, an edit the reader refuses
// carries the reason, and stats reports its progress.
//
//   node engine.js BUILD_WEB_DIR
'use strict';
const assert = require('assert');
const path = require('path');

const { loadEngine } = require(path.resolve(process.argv[2], 'engine.js'));
const request = '{"Header":{"Version":65536,"Type":0,"Cmd":4099,"SeqNo":42,"Name":"operator","Pwd":"secret"},' +
  '"Parameter":{"RealPlayReq":[{"Channel":1,"StreamType":0}]}}';

(async () => {
  const engine = await loadEngine();

  // Bad input: an answer with a message in it, each time.
  const frame = Buffer.alloc(20);
  frame.writeUInt32LE(200, 0);
  frame.writeUInt32LE(65536, 4);
  const bad = [
    ['binary garbage', Buffer.from(Array.from({ length: 4096 }, (_, i) => (i * 7919) & 255)), 'raw', /message type|bytes/],
    ['100000 nesting levels', '{"Header":' + '['.repeat(100000) + ']'.repeat(100000) + '}', 'json', /not a JSON text/],
    ['an unclosed document', '{"Header":{"Version":65536', 'json', /ends unfinished/],
    ['a truncated frame', frame, 'framed', /announces 200 bytes and the stream holds 16/],
    ['text that is no hex', 'hello, world\n', 'hex-plain', /not hex text/],
    ['nothing', ' \n\n', 'empty', /no document/]
  ];
  for (const [what, input, format, said] of bad) {
    const r = engine.inspect(input);
    assert.strictEqual(r.format, format, what);
    const words = r.errors.map((e) => e.what).join('\n');
    assert.match(words, said, what + ': ' + words);
    assert.ok(r.errors.every((e) => e.example), what + ': every error has an example');
  }
  // A text that is no UTF-8 is read; lint names it and decode shows its bytes.
  const latin = engine.inspect(Buffer.from(request.replace('operator', 'op\xffer'), 'latin1'));
  assert.ok(latin.messages[0].ok);
  assert.match(latin.messages[0].lint.map((f) => f.text).join('\n'), /Header\.Name: not valid UTF-8/);
  assert.strictEqual(latin.messages[0].decode.header.hex, '6f70ff6572');

  // The password: masked in values, bytes and slots unless asked for.
  const masked = engine.inspect(request).messages[0];
  assert.strictEqual(masked.decode.header.Pwd, '***');
  const pwd = masked.slots.find((s) => s.path === 'Header.Pwd');
  assert.ok(pwd.masked);
  assert.strictEqual(masked.hex.split(' ').slice(pwd.offset, pwd.offset + pwd.width).join(''), '**'.repeat(pwd.width));
  const shown = engine.inspect(request, { showPassword: true }).messages[0];
  assert.strictEqual(shown.decode.header.Pwd, 'secret');
  assert.ok(!shown.slots.find((s) => s.path === 'Header.Pwd').masked);

  // Editing: a value out of its field's range is changed with the finding
  // beside it; a document the reader refuses gives the reason.
  const narrowed = engine.encode(request.replace('"Channel":1', '"Channel":65539'));
  assert.ok(narrowed.ok);
  assert.deepStrictEqual(narrowed.lint.map((f) => [f.path, f.what, f.before, f.after]),
    [['Parameter.RealPlayReq[0].Channel', 'narrowed to 16 bits', '65539', '3']]);
  assert.strictEqual(narrowed.bytes[96], 3);
  const refused = engine.encode(request.replace('65536', '131072'));
  assert.ok(!refused.ok);
  assert.strictEqual(refused.statusName, 'StatusBadVersion');
  assert.match(refused.reason, /Version 131072 is not the protocol version 65536/);
  assert.strictEqual(refused.bytes.length, 0);

  // Progress while stats reads a capture, up to its whole size.
  const capture = Buffer.from((request + '\n').repeat(20000));
  const seen = [];
  const stats = engine.stats(capture, (done, total) => seen.push([done, total]));
  assert.strictEqual(stats.documents, 20000);
  assert.ok(seen.length > 10, 'progress reported ' + seen.length + ' times');
  assert.ok(seen.every(([d, t], i) => t === capture.length && d <= t && (!i || d >= seen[i - 1][0])));
  assert.deepStrictEqual(seen[seen.length - 1], [capture.length, capture.length]);
  // Blocks that are no message count as refused documents.
  const framed = engine.stats(frame);
  assert.deepStrictEqual([framed.documents, framed.refused, framed.refusals], [1, 1,
    [{ status: 'not a message', code: 0, count: 1 }]]);

  console.log('engine: bad input, the password, edits and progress behave');
})().catch((e) => {
  console.error('engine: ' + (e.stack || e));
  process.exit(1);
});
