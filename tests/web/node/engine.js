// What the engine's calls promise beyond the program's answers (parity.js
// covers those): every bad input gives an answer that says what is wrong in
// the user's terms, the password stays masked unless asked for, an edit the
// reader refuses carries the reason, every message and error says where it
// is in the input, the index's rows agree with the reports, a reference query
// may have blanks around it, and showPassword reaches every call. The work
// per message is counted: one Deserialize, at most one Serialize and two
// parses (the report's `work`).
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
  const all = (index) => Array.from({ length: index.count }, (_, i) => engine.message(i));

  // Bad input: an answer with a message in it, each time.
  const frame = Buffer.alloc(20);
  frame.writeUInt32LE(200, 0);
  frame.writeUInt32LE(65536, 4);
  const bad = [
    ['binary garbage', Buffer.from(Array.from({ length: 4096 }, (_, i) => (i * 7919) & 255)), 'raw', /message type|bytes/],
    ['100000 nesting levels', '{"Header":' + '['.repeat(100000) + ']'.repeat(100000) + '}', 'json', /nested deeper than the 1000 levels/],
    ['an unclosed document', '{"Header":{"Version":65536', 'json', /ends unfinished/],
    ['a truncated frame', frame, 'framed', /announces 200 bytes and the stream holds 16/],
    ['text that is no hex', 'hello, world\n', 'hex', /not hex text/],
    ['nothing', ' \n\n', 'empty', /no document/],
    ['a stray byte before the first document', 'x\n' + request + '\n', 'json', /not a JSON text/]
  ];
  for (const [what, input, format, said] of bad) {
    const r = engine.open(input);
    assert.strictEqual(r.format, format, what);
    const words = r.errors.map((e) => e.what).join('\n');
    assert.match(words, said, what + ': ' + words);
    assert.ok(r.errors.every((e) => e.example || e.noExample), what + ': every error has an example or says none');
  }
  // Errors speak of the input as the user knows it (line N, block N, the
  // name it was given), never of the engine's own files; a download beside
  // an error is no success.
  const block = (version) => {
    const b = Buffer.alloc(128);
    b.writeInt32LE(version, 0);
    return b;
  };
  const framedOf = (...blocks) => Buffer.concat(blocks.flatMap((b) => [Buffer.from(Uint32Array.of(b.length).buffer), b]));
  const many = Array(2001).fill(request).join('') + '\n';
  for (const [what, input, name, run, unit] of [
    ['2001 documents on one line', many, 'cap.json', () => engine.open(many, { name: 'cap.json' }), 'line'],
    ['a framed input with a refused block, converted', framedOf(block(7), block(7)), 'cap.bin', () => engine.convert('json'), 'block'],
    ['a raw block refused, converted to hex', block(7), 'cap.bin', () => engine.convert('hex'), 'block'],
    ['a JSON line refused, converted', request + '\n{"Header":{}}\n', 'cap.json', () => engine.convert('raw'), 'line']
  ]) {
    engine.open(input, { name });
    const r = run();
    const words = r.errors.map((e) => e.what).join('\n');
    assert.doesNotMatch(words, /\.documents|\.raw|\.converted|\binput\b|message \d|cap\.bin: block/, what + ': ' + words);
    assert.ok(r.errors.every((e) => e.unit === unit && (e.message === null || e.number > 0)), what + ': ' + JSON.stringify(r.errors));
    if (r.count !== undefined) assert.strictEqual(r.count, 2001, what);
    if ('data' in r) assert.strictEqual(r.ok, r.errors.length === 0, what);
  }
  // An answer lists at most 10 000 errors and counts the rest: the rows say
  // which messages are refused.
  const refusedLines = engine.open('{}\n'.repeat(10002));
  assert.deepStrictEqual([refusedLines.errors.length, refusedLines.errorsOmitted, refusedLines.rows.status[10001]],
    [10000, 2, 8]);
  assert.strictEqual(engine.convert('json').errorsOmitted, 2);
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
    const [e] = engine.open(input).errors;
    const shown = exampleOf(e);
    assert.deepStrictEqual(shown && [shown.Cmd, shown.Type], cmd === null ? null : [cmd, type], what + ': ' + e.example);
    if (cmd === null) assert.match(e.noExample, /^there is no example of command 0x/, what);
    assert.strictEqual(engine.message(0).example, e.example, what + ': the report has the same example');
  }
  // The stray byte's line is refused alone, as the program refuses it.
  const stray = engine.open('x' + request + '\n' + request + '\n');
  assert.deepStrictEqual([stray.format, Array.from(stray.rows.status), stray.errors.map((e) => e.line)],
    ['json', [8, 0], [1]]);
  // A text that is no UTF-8 is read; lint names it and the field carries its bytes.
  engine.open(Buffer.from(request.replace('operator', 'op\xffer'), 'latin1'));
  const latin = engine.message(0);
  assert.ok(latin.accepted);
  assert.match(latin.findings.map((f) => f.text).join('\n'), /Header\.Name: not valid UTF-8/);
  assert.strictEqual(latin.fields.find((f) => f.path === 'Header.Name').hex, '6f70ff6572');
  // Two texts that are no UTF-8 keep their bytes apart (one "hex" per field).
  engine.open(Buffer.from(request.replace('operator', 'op\xffer').replace('secret', 'se\xffret'), 'latin1'));
  const both = engine.message(0, { showPassword: true }).fields;
  assert.deepStrictEqual(['Header.Name', 'Header.Pwd'].map((p) => both.find((f) => f.path === p).hex),
    ['6f70ff6572', '7365ff726574']);

  // The password: masked in values and bytes unless asked for.
  engine.open(request);
  const masked = engine.message(0);
  const pwd = masked.fields.find((f) => f.path === 'Header.Pwd');
  assert.deepStrictEqual([pwd.value, pwd.read, pwd.written, pwd.masked, pwd.secret], ['***', '***', '***', true, true]);
  assert.ok(!Buffer.from(masked.bytes).includes('secret'), 'the masked Pwd is not in the bytes');
  const shown = engine.message(0, { showPassword: true });
  assert.strictEqual(shown.fields.find((f) => f.path === 'Header.Pwd').value, 'secret');
  assert.ok(Buffer.from(shown.bytes).includes('secret'));

  // Editing: a value out of its field's range is changed with the finding
  // beside it, tied to its field and its place in the text; a document the
  // reader refuses gives the reason.
  const narrowed = engine.encode(request.replace('"Channel":1', '"Channel":65539'));
  assert.ok(narrowed.ok);
  assert.deepStrictEqual(narrowed.lint.map((f) => [f.kind, f.path, f.words, f.before, f.after]),
    [['NumberChanged', 'Parameter.RealPlayReq[0].Channel', 'narrowed to 16 bits', '65539', '3']]);
  const channel = narrowed.message.fields[narrowed.lint[0].field];
  assert.strictEqual(channel.path, 'Parameter.RealPlayReq[0].Channel');
  const edited = request.replace('"Channel":1', '"Channel":65539');
  assert.strictEqual(edited.slice(channel.valueSpan.begin, channel.valueSpan.end), '65539');
  // Its quick fix: the value the reader takes, written over the value's bytes.
  assert.deepStrictEqual(narrowed.lint[0].fix,
    { part: 'value', begin: channel.valueSpan.begin, end: channel.valueSpan.end, text: '3' });
  assert.strictEqual(narrowed.bytes[96], 3);
  const refused = engine.encode(request.replace('65536', '131072'));
  assert.ok(!refused.ok);
  assert.strictEqual(refused.statusName, 'StatusBadVersion');
  assert.match(refused.reason, /Version 131072 is not the protocol version 65536/);
  assert.strictEqual(refused.bytes.length, 0);
  assert.strictEqual(refused.message.fields.find((f) => f.path === 'Header.Version').value, 131072,
    'a refused document keeps its header as read');

  // Where each message and error is: JSON lines by line and byte offset (a
  // byte order mark first, a blank line, a CRLF, a document over many lines),
  // framed blocks by number and offset, hex paragraphs by line.
  const bytesOf = (text) => Buffer.byteLength(text);
  const pretty = fs.readFileSync(path.join(__dirname, '../../cli/pretty.json'), 'utf8');
  const badVersion = request.replace('65536', '131072');
  const lines = ['\ufeff' + request, '', badVersion + '\r', pretty.trimEnd(), request, badVersion];
  const json = engine.open(lines.join('\n') + '\n');
  assert.strictEqual(json.format, 'json');
  const starts = [];
  for (let i = 0, at = 0; i < lines.length; at += bytesOf(lines[i]) + 1, ++i) starts.push(at);
  const prettyLines = pretty.trimEnd().split('\n').length;
  const wanted = [[1, 3, 0], [3, starts[2], 2], [4, starts[3], 0], [4 + prettyLines, starts[4], 0],
    [5 + prettyLines, starts[5], 2]];
  const rows = json.rows;
  assert.deepStrictEqual(wanted.map((_, i) => [rows.line[i], rows.offset[i], rows.status[i]]), wanted);
  assert.deepStrictEqual(Array.from(rows.number), Array.from(rows.line));
  const reports = all(json);
  assert.strictEqual(reports[0].source, request + '\n', 'the byte order mark is no part of the document');
  assert.deepStrictEqual(json.errors.map((e) => [e.message, e.line, e.offset]), [[1, 3, starts[2]], [4, 5 + prettyLines, starts[5]]]);
  assert.ok(json.errors.every((e) => /^StatusBadVersion \(2\): Version 131072/.test(e.what)), json.errors[0].what);
  // The work per message, as the inspection counts it (Report::work): one
  // Deserialize, at most one Serialize and two parses, with findings or not.
  for (const findings of [true, false]) {
    const index = engine.open(lines.join('\n') + '\n', { findings });
    const n = index.count;
    assert.ok(index.work.deserializes <= n && index.work.serializes <= n && index.work.parses <= 2 * n,
      JSON.stringify([findings, n, index.work]));
    if (!findings) assert.strictEqual(index.work.serializes, 0);
  }
  engine.open(lines.join('\n') + '\n');
  // The rows say of each message what its report says.
  reports.forEach((m, i) => {
    assert.deepStrictEqual([rows.status[i], rows.findings[i], rows.line[i]], [m.status.code, m.findings.length, m.place.line]);
    const seq = m.fields.find((f) => f.path === 'Header.SeqNo');
    assert.strictEqual(rows.seq[i], seq ? seq.value : -1);
  });
  // A field of the pretty document is placed on its own line.
  const prettyText = (lines.join('\n') + '\n');
  for (const f of reports[2].fields.filter((f) => f.present)) {
    const text = Buffer.from(prettyText).subarray(f.valueSpan.begin, f.valueSpan.end).toString();
    assert.strictEqual(f.masked ? '***' : text, f.written, f.path);
    assert.ok(f.valueSpan.line > 4, f.path + ' on line ' + f.valueSpan.line);
  }

  // Two framed blocks, then one of 8 bytes that is no message.
  engine.open(request + '\n' + request.replace('"SeqNo":42', '"SeqNo":43') + '\n');
  const raw = Buffer.from(engine.convert('raw').data);
  const first = raw.readUInt32LE(0);
  const blocks = engine.open(Buffer.concat([raw, Buffer.from([8, 0, 0, 0]), Buffer.alloc(8)]));
  assert.strictEqual(blocks.format, 'framed');
  assert.deepStrictEqual([0, 1, 2].map((i) => [blocks.rows.number[i], blocks.rows.offset[i], blocks.rows.line[i], blocks.rows.status[i]]),
    [[1, 4, 0, 0], [2, 4 + first + 4, 0, 0], [3, raw.length + 4, 0, 4]]);
  assert.deepStrictEqual(blocks.errors.map((e) => [e.unit, e.number, e.offset]), [['block', 3, raw.length + 4]]);
  assert.deepStrictEqual(engine.stats().refusals, [{ status: 'StatusInvalidArgument', code: 4, count: 1 }]);
  assert.deepStrictEqual(engine.stats(Uint32Array.of(0)).documents, 1, 'a selection is summarised alone');
  const third = engine.message(2);
  assert.deepStrictEqual([third.accepted, third.status.name, third.place.unit, third.place.number],
    [false, 'StatusInvalidArgument', 'block', 3]);
  // Bytes that are no message (a frame the stream cuts): the row's -1, stats' "not a message".
  assert.deepStrictEqual(Array.from(engine.open(frame).rows.status), [-1]);
  assert.deepStrictEqual(engine.stats().refusals, [{ status: 'not a message', code: 0, count: 1 }]);
  assert.strictEqual(engine.message(0).status.name, 'not a message');
  engine.open(request);
  const hexText = engine.convert('hex', { showPassword: true }).data;
  const hex = engine.open('# a short message, then a whole one\n\n00 01 02 03\n\n' + hexText);
  assert.strictEqual(hex.format, 'hex');
  assert.deepStrictEqual([Array.from(hex.rows.status), hex.rows.line[0], hex.rows.line[1] > 4], [[4, 0], 3, true]);
  assert.deepStrictEqual(hex.errors.map((e) => [e.unit, e.number, e.line]), [['line', 3, 3]]);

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
  engine.open(request);
  for (const showPassword of [false, true]) {
    const edited = engine.encode(request, { showPassword });
    assert.strictEqual(edited.message.fields.find((f) => f.path === 'Header.Pwd').value, showPassword ? 'secret' : '***', 'encode');
    assert.strictEqual(edited.hex.includes(pwdHex), showPassword, 'encode hex');
    assert.strictEqual(Buffer.from(edited.bytes).includes('secret'), showPassword, 'the edited block');
    // Hex paragraphs are made to be read back (as raw blocks): they carry
    // every byte as given, the Pwd too; the decoded text is for the eye.
    assert.strictEqual(engine.convert('hex', { showPassword }).data.includes(pwdHex), true, 'hex');
    assert.strictEqual(engine.convert('decoded', { showPassword }).data.includes('"Pwd":"secret"'), showPassword,
      'decoded');
  }

  {
    // A finding's quick fix is placed in the input's bytes: written there, the
    // input reads without that finding.
    const given = Buffer.from('\n' + request.replace('"Channel":1', '"channel":"7"').replace('operator', 'opérateur') + '\n');
    engine.open(given);
    const fixes = engine.message(0).findings.filter((f) => f.fix);
    assert.deepStrictEqual(fixes.map((f) => [f.kind, given.subarray(f.fix.begin, f.fix.end).toString(), f.fix.text]),
      [['LetterCase', '"channel"', '"Channel"'], ['IgnoredKind', '"7"', '7']], 'the fixes');
    let fixed = given;
    for (const f of fixes.reverse()) fixed = Buffer.concat([fixed.subarray(0, f.fix.begin), Buffer.from(f.fix.text), fixed.subarray(f.fix.end)]);
    engine.open(fixed);
    assert.deepStrictEqual(engine.message(0).findings.map((f) => f.kind), [], 'the findings after the fixes');
    assert.ok(fixed.toString().includes('"Channel":7') && fixed.toString().includes('opérateur'), 'the rest as written');

    // A refused block: the header as far as it goes, the field where it stops
    // matching its layout, its Cmd in the row.
    const block = Buffer.from(engine.encode(request, { showPassword: true }).bytes);
    const frame = (b) => Buffer.concat([Buffer.from(Uint32Array.of(b.length).buffer), b]);
    const badVersion = Buffer.from(block);
    badVersion.writeInt32LE(3, 0);
    const blocks = engine.open(Buffer.concat([frame(block), frame(block.subarray(0, 14)), frame(badVersion)]));
    assert.deepStrictEqual(Array.from(blocks.rows.cmd), [4099, 4099, 4099], 'the Cmd of every row');
    const cut = engine.message(1);
    assert.deepStrictEqual([cut.status, cut.size, cut.headerBytes, cut.fields.map((f) => f.path), cut.fault],
      [{ code: 4, name: 'StatusInvalidArgument' }, 14, 14, ['Header.Version', 'Header.Type', 'Header.Cmd'],
        { what: 'cut', path: 'Header.SeqNo', offset: 12, size: 4, field: null }], 'a cut block');
    const faulty = engine.message(2);
    assert.deepStrictEqual([faulty.status.name, faulty.fault], ['StatusBadVersion',
      { what: 'faulty', path: 'Header.Version', offset: 0, size: 4, field: 0 }], 'a block of another Version');
    assert.strictEqual(engine.message(0).fault, null, 'a block read');
  }

  // A million requests, each of its own SeqNo, all unanswered: every one is
  // counted and listed (each waiting request once took a few KiB, and the
  // module ran out of memory).
  const million = [];
  for (let i = 0; i < 1000000; ++i) million.push('{"Header":{"Version":65536,"Type":0,"Cmd":4099,"SeqNo":' + i + '}}\n');
  assert.strictEqual(engine.open(million.join(''), { findings: false }).count, 1000000);
  const counted = engine.stats();
  assert.deepStrictEqual([counted.documents, counted.unanswered.length, counted.unanswered[999999].line], [1000000, 1000000, 1000000]);

  console.log('engine: bad input, places, the password, edits, fixes, refused blocks and rows behave');
})().catch((e) => {
  console.error('engine: ' + (e.stack || e));
  process.exit(1);
});
