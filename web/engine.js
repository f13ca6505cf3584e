/*
 * engine.js: the velmora engine (the library, the descriptions, the
 * inspection and the program's readers compiled to WebAssembly) behind a few
 * synchronous calls. Every rule lives in the C++ sources the native program
 * is built from; this file only moves bytes and text in and out of the
 * module. The answers are written down in docs/web-answer.md (schema 1).
 *
 * Loading. A plain script (no ES module): in a page or a Web Worker
 * `importScripts('engine.js')` (or a <script> tag) defines `loadEngine`; under
 * node `const {loadEngine} = require('./engine.js')`. The module itself is
 * velmora-engine.js beside this file (one file, the wasm inside it), loaded by
 * loadEngine; `loadEngine({module: factory})` takes an already loaded factory,
 * `wasmBinary: Uint8Array` the module's wasm (then nothing is fetched).
 * The page itself carries the module, engine.js and worker.js inline and
 * starts its worker from them (web/bundle.js), since chromium loads no worker
 * script from file://.
 *
 *   const engine = await loadEngine();
 *   const index = engine.open(bytes, { name: 'capture.json' });
 *   const report = engine.message(0);
 *
 * Once loaded every method is synchronous and every result is a plain object
 * (structured-clone safe; byte results are Uint8Array, the index's columns
 * typed arrays). One engine holds one input at a time: open() replaces it.
 *
 * engine.version() -> "1.0.0"
 * engine.open(bytes: Uint8Array | string, { name, findings = true }) -> Index
 * engine.message(i, { showPassword }) -> Report of message i of the input held
 * engine.inspectText(text, { showPassword }) -> Report of one edited document
 * engine.stats(selection?: Uint32Array) -> `velmora stats --format json`'s object
 * engine.convert(to, { selection, showPassword, bytes }) -> { ok, data, mime, extension, format, errors }
 *   to: "json" | "hex" | "raw" | "decoded"; data: a string for the text forms unless `bytes`, else a Uint8Array
 * engine.reference(query) -> [Command] as `velmora list --format json` gives them
 * engine.filter({cmd: [words], type: [words], seq: [words]}) ->
 *   { ok: true, cmd: [codes], type: [0..2], seq: [numbers], notes: [text] } | { ok: false, why: text, notes }
 *   The words of a filter read as `velmora decode --cmd/--type/--seq` reads
 *   them (a command by code, 0x1003, 1003 or 4099, or by member name); `why`
 *   names the word it cannot read, in the program's words.
 * engine.encode(jsonText, { showPassword }) -> { ok, json, hex, bytes, status, statusName, reason,
 *   lint: [Finding], message: Report | null, errors }   (inspectText, for the edit path)
 */
'use strict';

(function (root) {
  const schema = 1;
  // The index's columns: their number in the module and their typed array.
  const columns = [
    ['offset', Float64Array], ['length', Uint32Array], ['line', Uint32Array], ['column', Uint32Array],
    ['number', Uint32Array], ['cmd', Int32Array], ['type', Int8Array], ['seq', Float64Array],
    ['status', Int32Array], ['findings', Uint32Array]
  ];

  function makeEngine(M) {
    // An answer {error} is the module running out of memory: thrown, so that
    // the caller (the page's worker) starts afresh.
    const parse = (text) => {
      const r = JSON.parse(text);
      if (r && !Array.isArray(r) && typeof r.error === 'string') throw new Error('the engine failed: ' + r.error);
      return r;
    };
    const text = (ptr) => M.UTF8ToString(ptr);
    const encoder = new TextEncoder();
    const bytesOf = (input) => (typeof input === 'string' ? encoder.encode(input) : input);
    // The heap may grow (and move) in any call: its views are taken afresh.
    const copyIn = (ptr, bytes) => new Uint8Array(M.HEAPU8.buffer, ptr, bytes.length).set(bytes);
    const copyOut = (ptr, n) => new Uint8Array(M.HEAPU8.buffer, ptr, n).slice();

    const version = text(M._velmora_web_version());

    function open(input, options = {}) {
      const bytes = bytesOf(input);
      const ptr = M._velmora_web_input(bytes.length);
      if (!ptr && bytes.length) throw new Error('the engine failed: no room for ' + bytes.length + ' bytes');
      copyIn(ptr, bytes);
      const index = parse(text(M.ccall('velmora_web_open', 'number', ['string', 'number'],
        [String(options.name || 'input'), options.findings === false ? 0 : 1])));
      const rows = {};
      columns.forEach(([name, Type], which) => {
        const at = M._velmora_web_column(which);
        rows[name] = index.count && at ? new Type(M.HEAPU8.buffer, at, index.count).slice() : new Type(0);
      });
      index.rows = rows;
      return index;
    }

    function withBytes(report) {
      report.bytes = copyOut(M._velmora_web_bytes(), M._velmora_web_bytes_size());
      return report;
    }

    function message(i, options = {}) {
      return withBytes(parse(text(M._velmora_web_message(i >>> 0, options.showPassword ? 1 : 0))));
    }

    function inspectText(input, options = {}) {
      const bytes = bytesOf(input);
      const ptr = M._velmora_web_text(bytes.length);
      if (!ptr && bytes.length) throw new Error('the engine failed: no room for ' + bytes.length + ' bytes');
      copyIn(ptr, bytes);
      return withBytes(parse(text(M._velmora_web_inspect_text(options.showPassword ? 1 : 0))));
    }

    function select(selection) {
      if (selection == null) {
        M._velmora_web_selection(0xFFFFFFFF);
        return;
      }
      const list = selection instanceof Uint32Array ? selection : Uint32Array.from(selection);
      const ptr = M._velmora_web_selection(list.length);
      if (!ptr && list.length) throw new Error('the engine failed: no room for a selection of ' + list.length);
      new Uint32Array(M.HEAPU8.buffer, ptr, list.length).set(list);
    }

    function stats(selection) {
      select(selection);
      return parse(text(M._velmora_web_stats()));
    }

    function filter(words = {}) {
      const list = (k) => (Array.isArray(words[k]) ? words[k] : []).map(String).join(',');
      return call('velmora_web_filter', ['string', 'string', 'string'], [list('cmd'), list('type'), list('seq')]);
    }

    const kinds = {
      json: { mime: 'application/x-ndjson', extension: 'jsonl', text: true },
      hex: { mime: 'text/plain', extension: 'hex', text: true },
      raw: { mime: 'application/octet-stream', extension: 'bin', text: false },
      decoded: { mime: 'application/x-ndjson', extension: 'decoded.jsonl', text: true }
    };

    function convert(to, options = {}) {
      const kind = kinds[to];
      if (!kind) throw new Error('convert: "' + to + '" is none of json, hex, raw, decoded');
      select(options.selection);
      const r = parse(text(M.ccall('velmora_web_convert', 'number', ['string', 'number'],
        [to, options.showPassword ? 1 : 0])));
      const data = copyOut(M._velmora_web_output(), M._velmora_web_output_size());
      // A text as a string, unless asked for its bytes (what a download takes).
      const asText = kind.text && !options.bytes;
      return { ok: r.ok, data: asText ? new TextDecoder().decode(data) : data, mime: kind.mime,
        extension: kind.extension, format: r.format, errors: r.errors, errorsOmitted: r.errorsOmitted };
    }

    function filter(words = {}) {
      const list = (k) => (Array.isArray(words[k]) ? words[k] : []).map(String).join(',');
      return parse(text(M.ccall('velmora_web_filter', 'number', ['string', 'string', 'string'],
        [list('cmd'), list('type'), list('seq')])));
    }

    function reference(query) {
      return parse(text(M.ccall('velmora_web_reference', 'number', ['string'], [String(query || '')])));
    }

    // The edit path: one document through the inspection. Ok only when it
    // is read and written back.
    function encode(jsonText, options = {}) {
      const m = inspectText(jsonText, options);
      const ok = m.accepted && m.canonical !== '';
      const masked = new Set();
      for (const f of m.fields) if (f.masked) for (let o = f.offset; o < f.offset + f.size; ++o) masked.add(o);
      const hex = Array.from(m.bytes, (b, o) => (masked.has(o) ? '**' : b.toString(16).padStart(2, '0'))).join(' ');
      const errors = ok ? [] : [{ message: null, unit: 'line', number: 1, line: m.stop ? m.stop.line : 1,
        column: m.stop ? m.stop.column : null, offset: null,
        what: m.accepted ? 'the block read does not write back' : m.status.name + ' (' + m.status.code + '): ' + m.reason,
        example: m.example, noExample: m.noExample }];
      return { ok, json: ok ? m.canonical : '', hex: ok ? hex : '', bytes: ok ? m.bytes : new Uint8Array(0),
        status: m.status.code, statusName: m.status.name, reason: m.reason, lint: m.findings, message: m, errors };
    }

    return { schema, version: () => version, open, message, inspectText, stats, convert, reference, filter, encode };
  }

  // The module's factory: given, already loaded (a <script> or importScripts
  // of velmora-engine.js), or loaded here.
  function factoryOf(options) {
    if (options.module) return options.module;
    if (root.VelmoraModule) return root.VelmoraModule;
    if (typeof module === 'object' && module.exports && typeof require === 'function') {
      return require(require('path').join(__dirname, 'velmora-engine.js'));
    }
    if (typeof importScripts === 'function') {
      importScripts(options.moduleUrl || 'velmora-engine.js');
      return root.VelmoraModule;
    }
    throw new Error('velmora-engine.js is not loaded: add <script src="velmora-engine.js"> before engine.js');
  }

  async function loadEngine(options = {}) {
    const factory = factoryOf(options);
    // Given the wasm's bytes the module fetches nothing.
    const given = options.wasmBinary ? { wasmBinary: options.wasmBinary } : {};
    const M = await factory(Object.assign({ print: () => {}, printErr: () => {} }, given));
    return makeEngine(M);
  }

  if (typeof module === 'object' && module.exports) module.exports = { loadEngine };
  root.loadEngine = loadEngine;
})(typeof self !== 'undefined' ? self : typeof globalThis !== 'undefined' ? globalThis : this);
