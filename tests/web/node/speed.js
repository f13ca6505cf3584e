// A capture of about 10 MB: the engine in WebAssembly under node against the
// native `velmora decode --format json`, side by side in one run: the index
// of every message (open, with and without the findings counted), the
// decoded download (convert "decoded", the same output as the program's),
// 100 000 documents on one line against one a line, and what travels to the
// page (the index's columns and one message's report) against the input's
// size; and the size of the module compressed. A benchmark: it prints the
// times and their ratios and never fails on them (a busy machine would make
// any bound a coin toss); it fails only when the two outputs differ or the
// module is over 1 MiB compressed.
//
//   node speed.js BUILD_WEB_DIR NATIVE_VELMORA [MEGABYTES]
'use strict';
const { spawnSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');

const [webDir, native] = process.argv.slice(2, 4).map((p) => path.resolve(p));
const megabytes = Number(process.argv[4] || 10);
const top = path.resolve(__dirname, '../../..');
const { loadEngine } = require(path.resolve(webDir, 'engine.js'));

// The capture: the reference's examples over and over, as a device's log
// holds many messages of many commands.
const md = fs.readFileSync(path.join(top, 'docs/messages.md'), 'utf8');
const examples = [...md.matchAll(/```json\n([\s\S]*?)\n```/g)].map((m) => m[1].trim()).join('\n') + '\n';
const capture = Buffer.from(examples.repeat(Math.ceil((megabytes << 20) / examples.length)));
const file = path.join(os.tmpdir(), 'velmora-web-speed-' + process.pid + '.json');
fs.writeFileSync(file, capture);

function best(times, run) {
  let fastest = Infinity, result;
  for (let i = 0; i < times; ++i) {
    const t0 = process.hrtime.bigint();
    result = run();
    fastest = Math.min(fastest, Number(process.hrtime.bigint() - t0) / 1e6);
  }
  return { ms: fastest, result };
}

(async () => {
  const t0 = process.hrtime.bigint();
  const engine = await loadEngine();
  const loadMs = Number(process.hrtime.bigint() - t0) / 1e6;
  // Side by side, taking turns, the best of five each: the machine may be
  // busy with other work now and then.
  const nat = { ms: Infinity }, wasm = { ms: Infinity }, index = { ms: Infinity }, bare = { ms: Infinity };
  const lint = { ms: Infinity };
  for (let round = 0; round < 5; ++round) {
    // The native output goes to a file: no pipe to node's side slows it.
    const n = best(1, () => {
      const fd = fs.openSync(file + '.out', 'w');
      spawnSync(native, ['decode', '--format', 'json', file], { stdio: ['ignore', fd, 'ignore'] });
      fs.closeSync(fd);
    });
    // The findings are lint's: the index with them beside the native lint.
    const l = best(1, () => spawnSync(native, ['lint', file], { stdio: 'ignore' }));
    const o = best(1, () => engine.open(capture, { name: file }));
    const w = best(1, () => engine.convert('decoded', { bytes: true }));
    const b = best(1, () => engine.open(capture, { name: file, findings: false }));
    for (const [into, got] of [[nat, n], [wasm, w], [index, o], [bare, b], [lint, l]]) if (got.ms < into.ms) Object.assign(into, got);
  }
  const same = fs.readFileSync(file + '.out').equals(Buffer.from(wasm.result.data));
  // What travels for the page's first view: the index's columns and errors,
  // and one message's whole report (its bytes once).
  const opened = engine.open(capture, { name: file });
  const columns = Object.values(opened.rows).reduce((n, c) => n + c.byteLength, 0);
  const indexBytes = columns + JSON.stringify(Object.assign({}, opened, { rows: null })).length;
  const report = engine.message(0);
  const reportBytes = JSON.stringify(Object.assign({}, report, { bytes: null })).length + report.bytes.length;
  const perMessage = opened.work;
  // The same for the reference's examples once (a capture of every message kind).
  const travels = (input) => {
    const ix = engine.open(input, { name: 'examples.json' });
    const rows = Object.values(ix.rows).reduce((n, c) => n + c.byteLength, 0);
    const m = engine.message(0);
    return rows + JSON.stringify(Object.assign({}, ix, { rows: null })).length +
      JSON.stringify(Object.assign({}, m, { bytes: null })).length + m.bytes.length;
  };
  const once = Buffer.from(examples);
  const onceBytes = travels(once);
  // 100 000 documents on one line against the same one a line.
  const doc = examples.split('\n')[0];
  const apart = Buffer.from((doc + '\n').repeat(100000));
  const together = Buffer.from(doc.repeat(100000) + '\n');
  const oneALine = best(3, () => engine.open(apart, { findings: false }));
  const oneLine = best(3, () => engine.open(together, { findings: false }));
  if (oneLine.result.count !== 100000) throw new Error('one line gave ' + oneLine.result.count + ' documents');
  const module = fs.readFileSync(path.join(webDir, 'velmora-engine.js'));
  const gz = zlib.gzipSync(module, { level: 9 }).length;
  fs.rmSync(file);
  fs.rmSync(file + '.out');
  const ratio = wasm.ms / nat.ms;
  const r = (x) => (x / nat.ms).toFixed(2) + 'x';
  console.log(`speed: ${(capture.length / 1048576).toFixed(1)} MiB capture, ${opened.count} messages`);
  console.log(`speed: native velmora decode --format json ${nat.ms.toFixed(0)} ms; wasm under node: decoded download ${wasm.ms.toFixed(0)} ms (${ratio.toFixed(2)}x); same output: ${same}`);
  console.log(`speed: the index of every message ${index.ms.toFixed(0)} ms (${r(index.ms)}) with the findings counted (native velmora lint ${lint.ms.toFixed(0)} ms: ${(index.ms / lint.ms).toFixed(2)}x), ${bare.ms.toFixed(0)} ms (${r(bare.ms)}) without`);
  console.log(`speed: work for the index: ${perMessage.parses} parses, ${perMessage.deserializes} Deserialize, ${perMessage.serializes} Serialize for ${opened.count} messages`);
  console.log(`speed: what travels: index ${indexBytes} bytes + one report ${reportBytes} bytes = ${((indexBytes + reportBytes) / capture.length).toFixed(2)}x the input`);
  console.log(`speed: what travels for the examples once (${once.length} bytes): ${onceBytes} bytes = ${(onceBytes / once.length).toFixed(2)}x the input`);
  console.log(`speed: 100000 documents on one line ${oneLine.ms.toFixed(0)} ms, one a line ${oneALine.ms.toFixed(0)} ms (${(oneLine.ms / oneALine.ms).toFixed(2)}x)`);
  console.log(`speed: module load ${loadMs.toFixed(0)} ms`);
  console.log(`speed: module ${module.length} bytes, ${gz} gzip -9 (${(gz / 1048576).toFixed(2)} MiB)`);
  if (!same) throw new Error('the engine decoded the capture otherwise than the program');
  if (gz > 1048576) throw new Error('the module is over 1 MiB compressed');
})().catch((e) => {
  console.error('speed: ' + (e.stack || e));
  process.exit(1);
});
