// Decoding a capture of about 10 MB: the engine in WebAssembly under node
// against the native `velmora decode --format json`, side by side in one
// run, and the size of the module compressed. A benchmark: it prints the
// times and their ratio and never fails on them (a busy machine would make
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
  const nat = { ms: Infinity }, wasm = { ms: Infinity };
  for (let round = 0; round < 5; ++round) {
    // The native output goes to a file: no pipe to node's side slows it.
    const n = best(1, () => {
      const fd = fs.openSync(file + '.out', 'w');
      spawnSync(native, ['decode', '--format', 'json', file], { stdio: ['ignore', fd, 'ignore'] });
      fs.closeSync(fd);
    });
    const w = best(1, () => engine.convert(capture, 'decoded'));
    if (n.ms < nat.ms) Object.assign(nat, n);
    if (w.ms < wasm.ms) Object.assign(wasm, w);
  }
  const same = fs.readFileSync(file + '.out', 'utf8') === wasm.result.data.replace(/"file":"input"/g,
    '"file":' + JSON.stringify(file));
  const inspect = best(1, () => engine.inspect(capture, { limit: 2000 }));
  const module = fs.readFileSync(path.join(webDir, 'velmora-engine.js'));
  const gz = zlib.gzipSync(module, { level: 9 }).length;
  fs.rmSync(file);
  fs.rmSync(file + '.out');
  const ratio = wasm.ms / nat.ms;
  console.log(`speed: ${(capture.length / 1048576).toFixed(1)} MiB capture, ${capture.toString().split('\n').length - 1} messages`);
  console.log(`speed: native velmora decode --format json ${nat.ms.toFixed(0)} ms; wasm under node ${wasm.ms.toFixed(0)} ms (${ratio.toFixed(2)}x); same output: ${same}`);
  console.log(`speed: inspect of the first 2000 messages ${inspect.ms.toFixed(0)} ms; module load ${loadMs.toFixed(0)} ms`);
  console.log(`speed: module ${module.length} bytes, ${gz} gzip -9 (${(gz / 1048576).toFixed(2)} MiB)`);
  if (!same) throw new Error('the engine decoded the capture otherwise than the program');
  if (gz > 1048576) throw new Error('the module is over 1 MiB compressed');
})().catch((e) => {
  console.error('speed: ' + (e.stack || e));
  process.exit(1);
});
