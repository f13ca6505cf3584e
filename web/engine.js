/*
 * engine.js: the velmora engine (the library, the descriptions and the
 * inspector's layer compiled to WebAssembly) behind a few synchronous calls.
 * Every rule lives in the C++ sources the native program is built from; this
 * file only moves bytes and text in and out of the module.
 *
 * Loading. A plain script (no ES module): in a page or a Web Worker
 * `importScripts('engine.js')` (or a <script> tag) defines `loadEngine`; under
 * node `const {loadEngine} = require('./engine.js')`. The module itself is
 * velmora-engine.js beside this file (one file, the wasm inside it), loaded by
 * loadEngine; `loadEngine({module: factory})` takes an already loaded factory,
 * `wasmBinary: Uint8Array` the module's wasm (then nothing is fetched).
 * The page itself carries the module, engine.js and worker.js inline and
 * starts its worker from them (web/bundle.js), since chromium loads no worker
 * script from file://; elsewhere a <script> tag of velmora-engine.js before
 * engine.js does.
 *
 *   const engine = await loadEngine();
 *
 * Once loaded every method is synchronous and every result is a plain object
 * (structured-clone and JSON safe; byte results are Uint8Array).
 *
 * engine.version() -> "1.0.0"   the library's version (the package version the program reports);
 * engine.versionText() -> the whole of `velmora --version`.
 *
 * engine.inspect(bytes: Uint8Array | string, options) ->
 *   { format: "json" | "hex-plain" | "framed" | "raw" | "empty",
 *     total: n,              // messages found in the input
 *     truncated: bool,       // more than options.limit (default 2000): only the first `limit` are in messages
 *     messages: [Message],
 *     errors: [Error] }      // everything wrong with the input, in input order
 *   options: { showPassword: false, limit: 2000, name: "input" }
 *   The format is told by the engine: text whose first non-blank character
 *   is "{" is JSON documents (read as velmora decode reads them); other text
 *   (no control characters but blanks) is hex paragraphs (velmora encode
 *   --hex, which says where such text stops being hex); bytes are binary
 *   (velmora encode: framed when it starts like a framed stream, else one
 *   raw block).
 *
 *   Message = {
 *     index: 0-based,
 *     at: { line, block, offset },   // line: first line of the document or hex
 *                                    // paragraph (1-based; null for binary),
 *                                    // block: 1-based block number of a framed
 *                                    // stream (null otherwise), offset: byte
 *                                    // offset of the message in the input
 *     source: text,                  // the document as given (JSON input), else the JSON text the block reads as
 *     ok: bool,                      // false: refused (decode is null)
 *     refusal: null | { status: 8, statusName: "StatusBadDocument", reason: "..." },
 *     decode: the object `velmora decode --format json` prints for it:
 *       { file, line, cmd: "0x1003", type: "request", member, size,
 *         header: { Version, Type, Cmd, SeqNo, Name, Pwd, ... },
 *         records: [ { name, offset, fields: [ { key, offset, width, kind, value, copy?, hex? } ] } ] }
 *       (field offsets count from the start of the block, header included)
 *     units: {}                      // units by key, once the descriptions give units (they give none yet)
 *     hex: "00 01 ..."               // the block, bytes space separated, "**" for masked bytes
 *     size: n,                       // bytes of the block
 *     slots: [ { path, key, group, offset, width, kind, record, header: bool, masked: bool } ]
 *                                    // one per field, offset order; path as `velmora decode --format hex`
 *                                    // labels it ("Header.SeqNo", "RealPlayReq[1].Channel"); record is the
 *                                    // offset of the record it belongs to
 *     lint: [ { path, what, before, after, text } ]   // text: the `velmora lint` line after "FILE:LINE: "
 *     notes: [text]                  // what velmora decode noted of it beside the result ("the block
 *                                    // holds the header alone; velmora lint says what the document lacks")
 *     json: text                     // the canonical JSON text of the block (Serialize), "" when refused
 *   }
 *   Error = { line, column, offset, what, example }
 *     line/column 1-based (null when not known), offset: byte offset in the
 *     input (null when not known); what: the program's words; example: an
 *     example of the expected input (a JSON document of the message's command
 *     when one is known, else a short sample of the detected format).
 *
 * engine.encode(jsonText, options) ->
 *   { ok, json, hex, bytes: Uint8Array, status, statusName, reason, lint: [finding], message: Message | null, errors }
 *   The edited document through the engine: read (Deserialize) and written
 *   back (Serialize); `json` is the canonical text, `hex` and `bytes` the new
 *   block, `message` the whole inspection of it (as inspect gives it).
 *   Refused: ok false, reason in the program's words, json/hex "" and bytes empty.
 *   A value the reader takes but changes (a number beyond its field's range is
 *   narrowed or replaced, as velmora lint reports) is ok with the change in
 *   `lint` (the same findings as message.lint): show them beside the value.
 *
 * engine.reference(query) -> [Command]
 *   The `velmora list --format json` commands whose code, member name, struct
 *   name or any field key matches `query` (a code as "0x1003", "1003" or
 *   "4099"; otherwise a case-insensitive part of a name or key; "" gives all).
 *   Command = { cmd: "0x1003", code, Serialize: {request, response, notification},
 *               Deserialize: {...}, cells: [ { type, sides, form, member, struct?, tables: [
 *                 { title, size, packed, rows: [ { offset, width, type, key, reserved?, readOnly?, variable? } ], rule? } ],
 *               rules: [text], example?: text } ] }
 *   (exactly the program's JSON; offset/width null where a part follows a variable one)
 *
 * engine.filter({cmd: [words], type: [words], seq: [words]}) ->
 *   { ok: true, cmd: [codes], type: [0..2], seq: [numbers], notes: [text] }
 *   | { ok: false, why: text, notes }
 *   The words of a filter read as `velmora decode --cmd/--type/--seq` reads
 *   them (a command by code, 0x1003, 1003 or 4099, or by member name); `why`
 *   names the word it cannot read, in the program's words.
 *
 * engine.stats(bytes, onProgress?, options?) -> the object `velmora stats --format json` prints:
 *   { documents, decoded, refused, commands: [ {cmd, request, response, notification} ],
 *     refusals: [ {status, code, count} ], answered, unanswered: [ {file, line, cmd, SeqNo} ],
 *     withoutRequest: [...] , format, errors: [Error] }
 *   For hex or binary input the program counts the documents velmora encode
 *   makes of the blocks; each block encode refuses counts as a refused
 *   document too (under its status, or "not a message" with code 0).
 *   onProgress(doneBytes, totalBytes) is called while the input is read;
 *   options: { name: "capture" } (the file name the places in the answer carry).
 *
 * engine.convert(bytes, to, options) -> { ok, data: string | Uint8Array, mime, extension, errors: [Error] }
 *   to: "json" (JSON lines, one document a line), "hex" (hex paragraphs as
 *   `velmora decode --format hex-plain` writes them), "raw" (binary: one block
 *   as it is, several framed by their length, as `velmora decode --format raw`).
 *   "decoded" (the text of `velmora decode --format json`, one line a message).
 *   options: { showPassword: false, name: "input" } (masked hex cannot be encoded
 *   again; name: what the errors call the input).
 */
'use strict';

(function (root) {
  const kDir = '/velmora';

  function parse(text) {
    return JSON.parse(text);
  }

  // The module's calls, with the input written to the module's file system
  // first. `M` is the instantiated module.
  function makeEngine(M) {
    const FS = M.FS;
    // An answer {error} is the module running out of memory: thrown, so that
    // the caller (the page's worker) starts afresh.
    const call = (name, types, args) => {
      const r = parse(M.ccall(name, 'string', types, args));
      if (r && !Array.isArray(r) && typeof r.error === 'string') throw new Error('the engine failed: ' + r.error);
      return r;
    };
    const put = (file, bytes) => FS.writeFile(kDir + '/' + file, bytes);

    // The input as the program reads it, calling onProgress(done, total) as
    // its bytes are read (from the file system's read operation).
    function putWatched(file, bytes, onProgress) {
      put(file, bytes);
      if (typeof onProgress !== 'function') return;
      const node = FS.lookupPath(kDir + '/' + file).node;
      const ops = node.stream_ops;
      const total = bytes.length;
      let next = 0;
      node.stream_ops = Object.assign({}, ops, {
        read(stream, buffer, offset, length, position) {
          const n = ops.read(stream, buffer, offset, length, position);
          if (position + n >= next) {
            next = position + n + Math.max(65536, total / 100);
            onProgress(Math.min(position + n, total), total);
          }
          return n;
        }
      });
    }

    function hexBytes(hex) {
      const digits = (hex || '').replace(/\s+/g, '');
      const out = new Uint8Array(digits.length / 2);
      for (let i = 0; i < out.length; ++i) out[i] = parseInt(digits.substr(2 * i, 2), 16);
      return out;
    }

    // The unmasked bytes go to encode() only.
    function strip(result) {
      for (const m of result.messages || []) delete m.blockHex;
      return result;
    }

    const versionText = M.ccall('velmora_web_version', 'string', [], []);
    const version = (/^velmora (\S+)/.exec(versionText) || [])[1] || '';

    function inspect(bytes, options = {}) {
      put('input', bytes);
      return strip(call('velmora_web_inspect', ['string', 'string', 'number', 'number'],
        ['input', options.name || 'input', options.showPassword ? 1 : 0, options.limit || 2000]));
    }

    function encode(jsonText, options = {}) {
      put('edited.json', jsonText);
      const r = call('velmora_web_inspect', ['string', 'string', 'number', 'number'],
        ['edited.json', options.name || 'edited', options.showPassword ? 1 : 0, 1]);
      const m = r.messages[0];
      // Ok only with the one document and nothing wrong beside it.
      if (!m || !m.ok || r.errors.length) {
        const refusal = m ? m.refusal : null;
        const reason = refusal ? refusal.reason : (r.errors[0] || {}).what || 'no document';
        if (m && m.ok) delete m.blockHex;
        return { ok: false, json: '', hex: '', bytes: new Uint8Array(0), status: refusal ? refusal.status : 0,
          statusName: refusal ? refusal.statusName : '', reason, lint: m ? m.lint : [], message: m ? strip({ messages: [m] }).messages[0] : null,
          errors: r.errors };
      }
      const bytes = hexBytes(m.blockHex);
      delete m.blockHex;
      return { ok: true, json: m.json, hex: m.hex, bytes, status: 0, statusName: 'StatusOk', reason: '', lint: m.lint, message: m,
        errors: r.errors };
    }

    function reference(query) {
      return call('velmora_web_reference', ['string'], [String(query || '')]);
    }

    function stats(bytes, onProgress, options = {}) {
      // The name the program's answer places documents in.
      const name = String(options.name || 'capture').replace(/[^A-Za-z0-9._-]/g, '_').replace(/^[.-]/, '_');
      putWatched(name, bytes, onProgress);
      const r = call('velmora_web_stats', ['string'], [name]);
      if (typeof onProgress === 'function') onProgress(bytes.length, bytes.length);
      return r;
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

    function convert(bytes, to, options = {}) {
      const kind = kinds[to];
      if (!kind) throw new Error('convert: "' + to + '" is none of json, hex, raw, decoded');
      put('input', bytes);
      const output = kDir + '/.converted';
      const r = call('velmora_web_convert', ['string', 'string', 'string', 'number', 'string'],
        ['input', options.name || 'input', to, options.showPassword ? 1 : 0, output]);
      const data = FS.readFile(output);
      return { ok: r.ok, data: kind.text ? new TextDecoder().decode(data) : data, mime: kind.mime,
        extension: kind.extension, format: r.format, errors: r.errors };
    }

    return { version: () => version, versionText: () => versionText, inspect, encode, reference, filter, stats, convert };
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
