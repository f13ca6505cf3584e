// The engine in WebAssembly gives the native program's answers: for every
// fixture capture of the program's tests and every example document of
// docs/messages.md, what inspect() decodes, lints and encodes is compared
// field by field with `velmora decode --format json`, `velmora lint` and
// `velmora encode` of the native build.
//
//   node parity.js BUILD_WEB_DIR NATIVE_VELMORA
'use strict';
const assert = require('assert');
const { execFileSync, spawnSync } = require('child_process');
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

// "velmora: CMD: NAME:LINE: what" -> {line: what}; a line without the
// prefix continues the one before.
// A place inside a document over many lines (LINE:COLUMN) counts as the
// document's, the last of `starts` at or before it.
function placed(err, command, name, starts = []) {
  const by = new Map();
  let last = null;
  for (const l of err.split('\n')) {
    const m = new RegExp('^velmora: ' + command + ': ' + name.replace(/\./g, '\\.') + ':(\\d+)(?::(\\d+))?: (.*)$').exec(l);
    if (m && m[2] && !starts.includes(Number(m[1])) && starts.some((s) => s <= Number(m[1]))) {
      last = starts.filter((s) => s <= Number(m[1])).pop();
      by.set(last, m[3]);
    } else if (m && !m[2]) {
      last = Number(m[1]);
      by.set(last, m[3]);
    } else if (last !== null && l && !l.startsWith('velmora: ')) {
      by.set(last, by.get(last) + '\n' + l);
    }
  }
  return by;
}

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

let compared = 0;

// A capture of JSON documents: decode, lint and encode message by message.
function checkJson(engine, name, content) {
  fs.writeFileSync(path.join(work, name), content);
  const decoded = program(['decode', '--format', 'json', name]);
  const linted = program(['lint', name]);
  const r = engine.inspect(content, { name });
  assert.strictEqual(r.format, 'json', name);
  // Two documents may start on one line: answers of a line are taken in order.
  const byLine = new Map();
  for (const d of lines(decoded.out).map((l) => JSON.parse(l))) {
    if (d.status) continue;  // a refused document's object: its refusal is compared below
    if (!byLine.has(d.line)) byLine.set(d.line, []);
    byLine.get(d.line).push(d);
  }
  const said = placed(decoded.err, 'decode', name, r.messages.map((m) => m.at.line));
  const refusals = new Map([...said].filter(([, what]) => what.startsWith('Status')));
  const findings = new Map();
  // In a document over many lines a finding names its own line and column:
  // it belongs to the document that line lies in.
  const starts = r.messages.map((m) => m.at.line).sort((a, b) => a - b);
  for (const l of lines(linted.out)) {
    const m = /^[^:]+:(\d+)(?::(\d+))?: (.*)$/.exec(l);
    let line = Number(m[1]);
    if (m[2] && !starts.includes(line)) line = starts.filter((s) => s <= line).pop();
    if (!findings.has(line)) findings.set(line, []);
    findings.get(line).push(m[3]);
  }
  const okLines = [];
  for (const m of r.messages) {
    const where = name + ':' + m.at.line;
    if (m.ok) {
      same(m.decode, byLine.get(m.at.line).shift(), where + ' decode');
      same(m.notes, said.has(m.at.line) && !refusals.has(m.at.line) ? [said.get(m.at.line)] : [], where + ' notes');
      said.delete(m.at.line);
      okLines.push(m);
    } else {
      const refusal = refusals.get(m.at.line);
      assert.ok(refusal, where + ': the program did not refuse it');
      assert.strictEqual(m.refusal.statusName + ' (' + m.refusal.status + '): ' + m.refusal.reason, refusal, where);
    }
    // The program's findings are by line: those of every document of the line.
    const ofLine = r.messages.filter((o) => o.at.line === m.at.line);
    if (ofLine[0] === m) {
      same(ofLine.flatMap((o) => o.lint.map((f) => f.text)), findings.get(m.at.line) || [], where + ' lint');
      findings.delete(m.at.line);
    }
    ++compared;
  }
  assert.ok([...byLine.values()].every((left) => !left.length), name + ': as many decoded');
  assert.strictEqual(r.messages.length - okLines.length, refusals.size, name + ': as many refused');
  // Encoded again: the blocks the program writes, back through velmora encode.
  if (okLines.length) {
    const raw = program(['decode', '--format', 'raw', name]);
    fs.writeFileSync(path.join(work, name + '.bin'), raw.bytes);
    const encoded = program(['encode', name + '.bin']);
    // A block read that does not write back has no text (lint says why).
    same(okLines.map((m) => m.json).filter((j) => j), lines(encoded.out), name + ' encode');
    same(lines(engine.convert(content, 'json').data), lines(encoded.out), name + ' convert json');
    assert.ok(Buffer.from(engine.convert(content, 'raw').data).equals(raw.bytes), name + ' convert raw');
    const hex = program(['decode', '--format', 'hex-plain', name]).out;
    assert.strictEqual(engine.convert(content, 'hex').data, hex.replace(new RegExp(name.replace(/\./g, '\\.'), 'g'), 'input'),
      name + ' convert hex');
  }
  // Each document edited through encode() gives the same text again.
  for (const m of okLines.filter((m) => m.json)) {
    const e = engine.encode(m.json);
    assert.ok(e.ok, name + ':' + m.at.line + ' encode ok');
    assert.strictEqual(e.json, m.json, name + ':' + m.at.line + ' encode json');
  }
}

// Hex paragraphs or binary messages: what encode (--hex) makes of them.
function checkBinary(engine, name, content, hex) {
  fs.writeFileSync(path.join(work, name), content);
  const encoded = program(hex ? ['encode', '--hex', name] : ['encode', name]);
  const r = engine.inspect(content, { name });
  assert.strictEqual(r.format === 'hex-plain', hex, name + ' format ' + r.format);
  const docs = lines(encoded.out);
  same(r.messages.filter((m) => m.ok).map((m) => m.json), docs, name + ' encode');
  const said = lines(encoded.err).map((l) => l.replace(/^velmora: encode: /, ''));
  const refused = r.messages.filter((m) => !m.ok);
  assert.strictEqual(refused.length, said.length, name + ': as many refused');
  refused.forEach((m, i) => {
    const status = m.refusal.statusName ? m.refusal.statusName + ' (' + m.refusal.status + '): ' : '';
    assert.ok(said[i].endsWith(': ' + status + m.refusal.reason), name + ': ' + said[i]);
  });
  compared += r.messages.length;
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
        const r = engine.inspect(content, { name: f });
        same([r.format, r.total, r.errors.map((e) => e.what)],
          ['empty', 0, lines(program(['decode', f]).err).map((l) => l.replace('velmora: decode: ', ''))],
          f);
        continue;
      }
      checkJson(engine, f, content);
    } else if (f.endsWith('.hex')) {
      checkBinary(engine, f, content, true);
    }
  }
  // Every example of the reference, one capture of them all, and the same
  // messages as a framed stream and one raw block.
  const md = fs.readFileSync(path.join(top, 'docs/messages.md'), 'utf8');
  const examples = [...md.matchAll(/```json\n([\s\S]*?)\n```/g)].map((m) => m[1].trim());
  assert.ok(examples.length > 100, 'examples found: ' + examples.length);
  const capture = examples.join('\n') + '\n';
  checkJson(engine, 'messages.json', capture);
  fs.writeFileSync(path.join(work, 'messages.json'), capture);
  const framed = program(['decode', '--format', 'raw', 'messages.json']).bytes;
  checkBinary(engine, 'messages.bin', framed, false);
  assert.strictEqual(engine.inspect(framed).format, 'framed');
  const single = program(['decode', '--format', 'raw'], examples[0]).bytes;
  checkBinary(engine, 'one.bin', single, false);
  assert.strictEqual(engine.inspect(single).format, 'raw');
  const hexText = program(['decode', '--format', 'hex-plain', '--show-secrets', 'messages.json']).out;
  checkBinary(engine, 'messages.hex', hexText, true);

  // Counting: velmora stats on the same capture.
  const stats = engine.stats(capture, null, { name: 'messages.json' });
  const nativeStats = JSON.parse(program(['stats', '--format', 'json', 'messages.json']).out);
  delete stats.format;
  delete stats.errors;
  same(stats, nativeStats, 'stats');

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
