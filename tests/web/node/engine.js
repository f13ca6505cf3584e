// What the engine's calls promise beyond the program's answers (parity.js
// covers those): every bad input gives an answer that says what is wrong,
// the password stays masked unless asked for, an edit the reader refuses
// carries the reason, stats reports its progress, every message and error
// says where it is in the input, a reference query may have blanks around
// it, and showPassword reaches every call.
//
//   node engine.js BUILD_WEB_DIR
'use strict';
const assert = require('assert');
const fs = require('fs');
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
    ['100000 nesting levels', '{"Header":' + '['.repeat(100000) + ']'.repeat(100000) + '}', 'json', /nested deeper than the 1000 levels/],
    ['an unclosed document', '{"Header":{"Version":65536', 'json', /ends unfinished/],
    ['a truncated frame', frame, 'framed', /announces 200 bytes and the stream holds 16/],
    ['text that is no hex', 'hello, world\n', 'hex-plain', /not hex text/],
    ['nothing', ' \n\n', 'empty', /no document/],
    ['a stray byte before the first document', 'x\n' + request + '\n', 'json', /not a JSON text/]
  ];
  for (const [what, input, format, said] of bad) {
    const r = engine.inspect(input);
    assert.strictEqual(r.format, format, what);
    const words = r.errors.map((e) => e.what).join('\n');
    assert.match(words, said, what + ': ' + words);
    assert.ok(r.errors.every((e) => e.example || e.noExample), what + ': every error has an example or says none');
  }
  // Errors speak of the input as the user knows it, never of the engine's own
  // files, and an encode beside an error is no success.
  const block = (version) => {
    const b = Buffer.alloc(128);
    b.writeInt32LE(version, 0);
    return b;
  };
  const framedOf = (...blocks) => Buffer.concat(blocks.flatMap((b) => [Buffer.from(Uint32Array.of(b.length).buffer), b]));
  const many = Array(2001).fill(request).join('') + '\n';
  for (const [what, run] of [
    ['2001 documents on one line', () => engine.inspect(many, { name: 'cap.json' })],
    ['a framed input with a refused block, converted', () => engine.convert(framedOf(block(7), block(7)), 'json', { name: 'cap.bin' })],
    ['a raw block refused, converted to hex', () => engine.convert(block(7), 'hex', { name: 'cap.bin' })],
    ['a JSON line refused, converted', () => engine.convert(request + '\n{"Header":{}}\n', 'raw', { name: 'cap.json' })]
  ]) {
    const r = run();
    const words = r.errors.map((e) => e.what).join('\n');
    assert.doesNotMatch(words, /\.documents|\.raw|\.converted|\binput\b/, what + ': ' + words);
    if (r.messages) assert.strictEqual(r.messages.length, 2000, what);
    if ('data' in r) assert.strictEqual(r.ok, r.errors.length === 0, what);
  }
  const twice = engine.encode(request + request);
  assert.deepStrictEqual([twice.ok, twice.errors.length > 0 || twice.message !== null], [twice.errors.length === 0, true]);

  // The example beside a refused message is of its own command and type, or
  // said to be none; JSON and binary input alike.
  const header = (cmd, type, version = 1) => '{"Header":{"Version":' + version + ',"Type":' + type + ',"Cmd":' + cmd + ',"SeqNo":1},"Parameter":{}}';
  const refusedBlock = (cmd, type) => {
    const b = Buffer.alloc(128);
    b.writeInt32LE(65535, 0);  // no protocol version (nor a frame length): refused
    b.writeInt32LE(type, 4);
    b.writeInt32LE(cmd, 8);
    return b;
  };
  const exampleOf = (e) => {
    if (!e.example) return null;
    if (e.example.startsWith('{')) return JSON.parse(e.example).Header;
    const bytes = Buffer.from(e.example.replace(/^#.*$/m, '').replace(/\s+/g, ''), 'hex');
    return { Type: bytes.readInt32LE(4), Cmd: bytes.readInt32LE(8) };
  };
  for (const [what, input, cmd, type] of [
    ['a response', header(4099, 1), 4099, 1],
    ['a notification no reader serves', header(4099, 2, 65536), null, null],
    ['an unknown command', header(9999, 0, 65536), null, null],
    ['a block of a response', refusedBlock(4099, 1), 4099, 1],
    ['a block of an unknown command', refusedBlock(9999, 0), null, null]
  ]) {
    const [e] = engine.inspect(input).errors;
    const shown = exampleOf(e);
    assert.deepStrictEqual(shown && [shown.Cmd, shown.Type], cmd === null ? null : [cmd, type], what + ': ' + e.example);
    if (cmd === null) assert.match(e.noExample, /^there is no example of command 0x/, what);
  }
  // The stray byte's line is refused alone, as the program refuses it.
  const stray = engine.inspect('x' + request + '\n' + request + '\n');
  assert.deepStrictEqual([stray.format, stray.messages.map((m) => m.ok), stray.errors.map((e) => e.line)],
    ['json', [false, true], [1]]);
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

  // Where each message and error is: JSON lines by line and byte offset (a
  // byte order mark first, a blank line, a CRLF, a document over many lines),
  // framed blocks by number and offset, hex paragraphs by line.
  const bytesOf = (text) => Buffer.byteLength(text);
  const pretty = fs.readFileSync(path.join(__dirname, '../../cli/pretty.json'), 'utf8');
  const badVersion = request.replace('65536', '131072');
  const lines = ['\ufeff' + request, '', badVersion + '\r', pretty.trimEnd(), request, badVersion];
  const json = engine.inspect(lines.join('\n') + '\n');
  assert.strictEqual(json.format, 'json');
  const starts = [];
  for (let i = 0, at = 0; i < lines.length; at += bytesOf(lines[i]) + 1, ++i) starts.push(at);
  const prettyLines = pretty.trimEnd().split('\n').length;
  const wanted = [[1, 0, true], [3, starts[2], false], [4, starts[3], true], [4 + prettyLines, starts[4], true],
    [5 + prettyLines, starts[5], false]];
  assert.deepStrictEqual(json.messages.map((m) => [m.at.line, m.at.offset, m.ok]), wanted);
  assert.ok(json.messages.every((m) => m.at.block === null));
  assert.strictEqual(json.messages[0].source, request + '\n', 'the byte order mark is no part of the document');
  assert.deepStrictEqual(json.errors.map((e) => [e.line, e.offset]), [[3, starts[2]], [5 + prettyLines, starts[5]]]);
  assert.ok(json.errors.every((e) => /^StatusBadVersion \(2\): Version 131072/.test(e.what)), json.errors[0].what);

  // Two framed blocks, then one of 8 bytes that is no message.
  const raw = Buffer.from(engine.convert(request + '\n' + request.replace('"SeqNo":42', '"SeqNo":43') + '\n', 'raw').data);
  const first = raw.readUInt32LE(0);
  const framedTwo = Buffer.concat([raw, Buffer.from([8, 0, 0, 0]), Buffer.alloc(8)]);
  const blocks = engine.inspect(framedTwo);
  assert.strictEqual(blocks.format, 'framed');
  assert.deepStrictEqual(blocks.messages.map((m) => [m.at.block, m.at.offset, m.at.line, m.ok]),
    [[1, 4, null, true], [2, 4 + first + 4, null, true], [3, raw.length + 4, null, false]]);
  assert.deepStrictEqual(blocks.errors.map((e) => e.offset), [raw.length + 4]);
  const hex = engine.inspect('# a short message, then a whole one\n\n00 01 02 03\n\n' +
    engine.convert(request, 'hex', { showPassword: true }).data);
  assert.strictEqual(hex.format, 'hex-plain');
  assert.ok(!hex.messages[0].ok && hex.messages[1].ok);
  assert.ok(hex.messages.every((m) => m.at.offset === null && m.at.block === null));
  assert.strictEqual(hex.errors.length, 1);
  assert.strictEqual(hex.messages[0].at.line, 3);
  assert.ok(hex.messages[1].at.line > 4);
  assert.strictEqual(hex.errors[0].line, 3);

  // A reference query is found with blanks around it.
  for (const query of ['0x1003', 'StreamType', 'realplayreq']) {
    const plain = engine.reference(query).map((c) => c.cmd);
    assert.ok(plain.length, query);
    for (const padded of [' ' + query, query + ' ', '\t' + query + '\n']) {
      assert.deepStrictEqual(engine.reference(padded).map((c) => c.cmd), plain, JSON.stringify(padded));
    }
  }

  // The filter's words read by the program's rules: codes both ways, member
  // names in any letter case, types by name or number; a wrong word is named.
  const chosen = engine.filter({ cmd: ['0x1003', '1004', 'realplayres', '4099'], type: ['request', '2'], seq: ['42'] });
  assert.deepStrictEqual([chosen.ok, chosen.cmd, chosen.type, chosen.seq],
    [true, [0x1003, 0x1004, 0x1003, 0x1003], [0, 2], [42]]);
  for (const [words, why] of [
    [{ cmd: ['0x4099'] }, /^--cmd 0x4099 is not a command code or member name/],
    [{ cmd: ['RealPlay'] }, /^--cmd RealPlay is not a command code or member name/],
    [{ type: ['reply'] }, /^--type reply is not request, response, notification, 0, 1 or 2$/],
    [{ seq: ['4294967296'] }, /^--seq 4294967296 is not a SeqNo/],
  ]) {
    const r = engine.filter(words);
    assert.strictEqual(r.ok, false, JSON.stringify(words));
    assert.match(r.why, why);
  }

  // showPassword reaches every call: the Pwd in values, bytes, the edited
  // block and the decoded form, masked unless asked for.
  const pwdHex = Buffer.from('secret').toString('hex').match(/../g).join(' ');
  for (const showPassword of [false, true]) {
    const edited = engine.encode(request, { showPassword });
    assert.strictEqual(edited.message.decode.header.Pwd, showPassword ? 'secret' : '***', 'encode');
    assert.strictEqual(edited.message.hex.includes(pwdHex), showPassword, 'encode hex');
    assert.strictEqual(Buffer.from(edited.bytes).includes('secret'), true, 'the block itself holds the Pwd');
    const read = engine.inspect(request, { showPassword }).messages[0];
    assert.strictEqual(read.hex.includes(pwdHex), showPassword, 'inspect hex');
    // Hex paragraphs are made to be read back (as raw blocks): they carry
    // every byte as given, the Pwd too; the decoded text is for the eye.
    assert.strictEqual(engine.convert(request, 'hex', { showPassword }).data.includes(pwdHex), true, 'hex');
    assert.strictEqual(engine.convert(request, 'decoded', { showPassword }).data.includes('"Pwd":"secret"'), showPassword,
      'decoded');
  }

  console.log('engine: bad input, the password, edits and progress behave');
})().catch((e) => {
  console.error('engine: ' + (e.stack || e));
  process.exit(1);
});
