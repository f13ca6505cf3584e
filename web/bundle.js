#!/usr/bin/env node
/*
 * bundle.js OUTDIR [--module FILE] [--factory NAME]
 *
 * Writes OUTDIR/index.html: the page in one file that works opened from disk.
 * The style sheet and the page's scripts (edits.js, filter.js, list.js,
 * app.js, as one script) go inline; the worker's source (the module,
 * engine.js and worker.js, in that order) goes inline as a string from which
 * the page starts the worker through a Blob, since Chromium refuses a Worker
 * script, or importScripts, from a file:// URL. The module defaults to
 * OUTDIR/velmora-engine.js; without it the page runs engine.js's stub.
 *
 * The page gets a Content-Security-Policy naming its inline scripts by hash:
 * no request can leave it (connect-src 'none', no remote image, font or frame)
 * and no markup a document carries could run script even if it reached the page.
 */
'use strict';

const fs = require('fs');
const path = require('path');
const crypto = require('crypto');

function fail(text) {
  process.stderr.write('bundle.js: ' + text + '\n');
  process.exit(2);
}

const args = process.argv.slice(2);
let out = null;
let modulePath = null;
let factory = null;
for (let i = 0; i < args.length; ++i) {
  if (args[i] === '--module') modulePath = args[++i];
  else if (args[i] === '--factory') factory = args[++i];
  else if (!out) out = args[i];
  else fail('unexpected argument ' + args[i]);
}
if (!out) fail('usage: bundle.js OUTDIR [--module FILE] [--factory NAME]');

const here = __dirname;
const read = (name) => fs.readFileSync(path.join(here, name), 'utf8');

modulePath = modulePath || path.join(out, 'velmora-engine.js');
let moduleSource = '';
if (fs.existsSync(modulePath)) {
  moduleSource = fs.readFileSync(modulePath, 'utf8');
  if (!factory) {
    const m = /(?:^|\n)\s*var\s+([A-Za-z_$][\w$]*)\s*=/.exec(moduleSource);
    if (!m) fail('cannot find the factory name in ' + modulePath + ' (give --factory NAME)');
    factory = m[1];
  }
} else {
  process.stderr.write('bundle.js: no ' + modulePath + ': the page runs the stub engine\n');
}

// The module holds its wasm as a data: URL, which it would fetch first; the
// page's policy refuses that fetch (a console error on every load). The bytes
// go to the worker apart, decoded there and handed to the module, which then
// fetches nothing; the URL is left empty so that the wasm is carried once.
let wasmSource = '';
if (moduleSource) {
  const uri = /(["'])data:application\/octet-stream;base64,([A-Za-z0-9+/=]+)\1/.exec(moduleSource);
  if (!uri) fail('cannot find the wasm data: URL in ' + modulePath);
  moduleSource = moduleSource.replace(uri[0], () => uri[1] + 'data:application/octet-stream;base64,' + uri[1]);
  wasmSource = 'self.VELMORA_WASM_BINARY = Uint8Array.from(atob(' + JSON.stringify(uri[2]) +
    '), (c) => c.charCodeAt(0));\n';
}

// The module runs first; it may test for `module`/`exports` (node) and must
// not find them, hence the function scope with both undefined.
const workerSource = [
  moduleSource
    ? wasmSource + '(function (module, exports) {\n' + moduleSource + '\n;self.VELMORA_MODULE_FACTORY = ' + factory +
      ';\n})(undefined, undefined);\n'
    : '',
  read('engine.js'),
  read('worker.js'),
].join('\n');

function inline(text, closing, what) {
  if (text.toLowerCase().includes(closing)) fail(what + ' contains "' + closing + '"');
  return text;
}
const sha = (text) => "'sha256-" + crypto.createHash('sha256').update(text, 'utf8').digest('base64') + "'";

const style = inline(read('style.css'), '</style', 'style.css');
const app = inline(['edits.js', 'filter.js', 'list.js', 'app.js'].map(read).join('\n'), '</script', 'the page\'s scripts');
// JSON text is a JavaScript string literal; "<" escaped so that nothing in it
// closes the script element.
const carrier = 'self.VELMORA_WORKER_SOURCE = ' + JSON.stringify(workerSource).replace(/</g, '\\u003c') +
  ';\nself.VELMORA_BUILD = ' + JSON.stringify({ stub: !moduleSource }) + ';\n';

const policy = [
  "default-src 'none'",
  'script-src ' + sha(carrier) + ' ' + sha(app) + " 'wasm-unsafe-eval'",
  'worker-src blob:',
  'style-src ' + sha(style),
  'img-src data: blob:',
  "connect-src 'none'",
  "font-src 'none'",
  "frame-src 'none'",
  "form-action 'none'",
  "base-uri 'none'",
].join('; ');

let page = read('index.html');
const replace = (from, to) => {
  if (!page.includes(from)) fail('index.html lacks ' + from);
  page = page.replace(from, () => to);
};
replace('<link rel="stylesheet" href="style.css">', '<style>' + style + '</style>');
replace('<script src="worker-source.js"></script>', '<script>' + carrier + '</script>');
replace('<script src="edits.js"></script>\n<script src="filter.js"></script>\n<script src="list.js"></script>\n<script src="app.js"></script>',
  '<script>' + app + '</script>');
replace('<meta name="velmora-policy">', '<meta http-equiv="Content-Security-Policy" content="' + policy + '">');

fs.mkdirSync(out, { recursive: true });
fs.writeFileSync(path.join(out, 'index.html'), page);
process.stdout.write('bundle.js: wrote ' + path.join(out, 'index.html') + ' (' + page.length + ' bytes' +
  (moduleSource ? ', module factory ' + factory : ', stub engine') + ')\n');
