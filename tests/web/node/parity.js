// The engine in WebAssembly gives the native program's answers: for every
// fixture capture of the program's tests and every example document of
// docs/messages.md (as JSON lines, a framed stream, one raw block and hex
// paragraphs), each message's report is compared field by field with the
// object `velmora decode --format json` prints for it, read or refused; the
// downloads with `decode --format raw|hex-plain|json` and `encode`; the
// summary with `velmora stats --format json` (--binary, --hex); the reference
// with `velmora list --format json`.
//
//   node parity.js BUILD_WEB_DIR NATIVE_VELMORA
'use strict';
const assert = require('assert');
const { spawnSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

const [webDir, native] = process.argv.slice(2).map((p) => path.resolve(p));
const top = path.resolve(__dirname, '../../..');
const { loadEngine } = require(path.resolve(webDir, 'engine.js'));

// The program in a folder of its own, so that names in its answers are plain.
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'velmora-web-parity-'));
function program(args, input) {
  const r = spawnSync(native, args, { cwd: work, input, maxBuffer: 1 << 28 });
  return { status: r.status, out: r.stdout.toString('utf8'), err: r.stderr.toString('utf8'), bytes: r.stdout };
}
const lines = (text) => text.split('\n').filter((l) => l.length);

// Field-by-field equality with the path of the first difference.
function same(a, b, where) {
  if (typeof a !== 'object' || a === null || typeof b !== 'object' || b === null) {
    assert.strictEqual(a, b, where);
    return;
  }
  assert.strictEqual(Array.isArray(a), Array.isArray(b), where);
  const keys = new Set([...Object.keys(a), ...Object.keys(b)]);
  for (const k of keys) same(a[k], b[k], where + '.' + k);
}

// The object decode --format json prints for a message, made of its report:
// the place from the index's row, then the fields (read) or the refusal.
function decoded(index, i, m) {
  const d = { file: index.name, line: m.place.line };
  if (index.rows.column[i]) d.column = index.rows.column[i];
  if (!m.accepted) {
    Object.assign(d, { status: m.status.name, code: m.status.code, reason: m.reason });
    if (m.stop) d.stop = { line: m.stop.line, column: m.stop.column };
    return d;
  }
  Object.assign(d, { cmd: m.cmd, type: m.type, member: m.member, size: m.size, header: {}, records: [] });
  for (const f of m.fields) {
    if (f.header) {
      d.header[f.key] = f.value;
      if ('hex' in f) d.header.hex = f.hex;
      continue;
    }
    const last = d.records[d.records.length - 1];
    if (!last || last.name !== f.recordName || last.offset !== f.record) {
      d.records.push({ name: f.recordName, offset: f.record, fields: [] });
    }
    const g = { key: f.key };
    if (f.copy) g.copy = true;
    Object.assign(g, { offset: f.offset, width: f.size, kind: f.kind, value: f.value });
    if ('hex' in f) g.hex = f.hex;
    d.records[d.records.length - 1].fields.push(g);
  }
  return d;
}

let compared = 0;

// A capture of JSON documents: every message's report against decode's object.
function checkJson(engine, name, content) {
  fs.writeFileSync(path.join(work, name), content);
  const want = lines(program(['decode', '--format', 'json', name]).out).map((l) => JSON.parse(l));
  const index = engine.open(content, { name });
  assert.strictEqual(index.format, 'json', name);
  assert.strictEqual(index.count, want.length, name + ': one report per object of decode');
  for (let i = 0; i < index.count; ++i) {
    const m = engine.message(i);
    same(decoded(index, i, m), want[i], name + ':' + m.place.line);
    assert.strictEqual(index.rows.status[i], m.status.code, name + ': row and report agree on the status');
    assert.strictEqual(index.rows.findings[i], m.findings.length, name + ': row and report count the same findings');
    ++compared;
  }
  // The downloads: the blocks the program writes, and written again.
  const raw = program(['decode', '--format', 'raw', name]);
  if (!raw.bytes.length) return;
  fs.writeFileSync(path.join(work, name + '.bin'), raw.bytes);
  same(lines(engine.convert('json').data), lines(program(['encode', name + '.bin']).out), name + ' convert json');
  assert.ok(Buffer.from(engine.convert('raw').data).equals(raw.bytes), name + ' convert raw');
  assert.strictEqual(engine.convert('hex').data, program(['decode', '--format', 'hex-plain', name]).out, name + ' convert hex');
  assert.strictEqual(engine.convert('decoded').data, program(['decode', '--format', 'json', name]).out,
    name + ' convert decoded');
}

// Hex paragraphs or binary messages: each block's report against decode's
// object of the document encode makes of it; refusals as encode words them.
function checkBinary(engine, name, content, format) {
  fs.writeFileSync(path.join(work, name), content);
  const encoded = program(format === 'hex' ? ['encode', '--hex', name] : ['encode', name]);
  fs.writeFileSync(path.join(work, name + '.json'), encoded.out);
  const want = lines(program(['decode', '--format', 'json', name + '.json']).out).map((l) => JSON.parse(l));
  const said = lines(encoded.err).map((l) => l.replace(/^velmora: encode: /, ''));
  const index = engine.open(content, { name });
  assert.strictEqual(index.format, format, name + ' format ' + index.format);
  let read = 0, refused = 0;
  for (let i = 0; i < index.count; ++i) {
    const m = engine.message(i);
    if (m.accepted) {
      const d = decoded(index, i, m);
      const w = want[read++];
      for (const o of [d, w]) for (const k of ['file', 'line', 'column']) delete o[k];
      // A block is described as its writer takes it: a reserved area the
      // reader fills is no field of the writer's (the bytes are the block's all the same).
      w.records = w.records.filter((r) => r.name !== '(reserved)');
      same(d, w, name + ': block ' + (i + 1));
    } else {
      const status = m.status.code ? m.status.name + ' (' + m.status.code + '): ' : '';
      assert.ok(said[refused++].endsWith(': ' + status + m.reason), name + ': ' + said[refused - 1]);
    }
    ++compared;
  }
  assert.deepStrictEqual([read, refused], [want.length, said.length], name + ': as many read and refused');
  // The summary counts refused blocks by stats' own rule.
  const stats = engine.stats();
  same(stats, JSON.parse(program(['stats', '--format', 'json', format === 'hex' ? '--hex' : '--binary', name]).out),
    name + ' stats');
}

(async () => {
  const engine = await loadEngine();
  const fixtures = path.join(top, 'tests/cli');
  for (const f of fs.readdirSync(fixtures).sort()) {
    const content = fs.readFileSync(path.join(fixtures, f));
    if (f.endsWith('.json')) {
      if (content.toString().trim() === '') {
        // No document: the program's words.
        fs.writeFileSync(path.join(work, f), content);
        const r = engine.open(content, { name: f });
        same([r.format, r.count, r.errors.map((e) => e.what)],
          ['empty', 0, lines(program(['decode', f]).err).map((l) => l.replace('velmora: decode: ', ''))], f);
        continue;
      }
      checkJson(engine, f, content);
    } else if (f.endsWith('.hex')) {
      checkBinary(engine, f, content, 'hex');
    }
  }
  // Every example of the reference, one capture of them all, and the same
  // messages as a framed stream (with a block that is no message and one
  // the writer refuses), one raw block and hex paragraphs.
  const md = fs.readFileSync(path.join(top, 'docs/messages.md'), 'utf8');
  const examples = [...md.matchAll(/```json\n([\s\S]*?)\n```/g)].map((m) => m[1].trim());
  assert.ok(examples.length > 100, 'examples found: ' + examples.length);
  const capture = examples.join('\n') + '\n';
  checkJson(engine, 'messages.json', capture);
  same(engine.stats(), JSON.parse(program(['stats', '--format', 'json', 'messages.json']).out), 'stats');
  const framed = program(['decode', '--format', 'raw', 'messages.json']).bytes;
  const frame = (b) => Buffer.concat([Buffer.from(Uint32Array.of(b.length).buffer), b]);
  const badVersion = Buffer.alloc(128);
  badVersion.writeInt32LE(65535, 0);
  checkBinary(engine, 'messages.bin', Buffer.concat([framed, frame(Buffer.alloc(8)), frame(badVersion)]), 'framed');
  checkBinary(engine, 'one.bin', program(['decode', '--format', 'raw'], examples[0]).bytes, 'raw');
  const hexText = program(['decode', '--format', 'hex-plain', '--show-secrets', 'messages.json']).out;
  checkBinary(engine, 'messages.hex', hexText + '\n00 01 02\n', 'hex');

  // The reference: velmora list --format json, whole and searched.
  const list = JSON.parse(program(['list', '--format', 'json']).out);
  const all = Array.isArray(list) ? list : list.commands;
  same(engine.reference(''), all, 'reference');
  same(engine.reference('0x1003').map((c) => c.cmd), ['0x1003'], 'reference by code');
  same(engine.reference('4099').map((c) => c.cmd), ['0x1003'], 'reference by decimal code');
  assert.ok(engine.reference('realplayreq').some((c) => c.cmd === '0x1003'), 'reference by member name');
  assert.strictEqual(engine.version(), /^velmora (\S+)/.exec(program(['--version']).out)[1], 'version');

  fs.rmSync(work, { recursive: true, force: true });
  console.log('parity: ' + compared + ' messages give the native program\'s answers');
})().catch((e) => {
  console.error('parity: ' + (e.stack || e));
  process.exit(1);
});
