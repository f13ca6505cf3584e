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
 * loadEngine; `loadEngine({module: factory})` takes an already loaded factory.
 *
 *   const engine = await loadEngine();
 *
 * Once loaded every method is synchronous and every result is a plain object
 * (structured-clone and JSON safe; byte results are Uint8Array).
 *
 * engine.version() -> "0.9.0"   the library's version text (VersionString()).
 *
 * engine.inspect(bytes: Uint8Array | string, options) ->
 *   { format: "json" | "hex-plain" | "framed" | "raw" | "empty",
 *     total: n,              // messages found in the input
 *     truncated: bool,       // more than options.limit (default 2000): only the first `limit` are in messages
 *     messages: [Message],
 *     errors: [Error] }      // everything wrong with the input, in input order
 *   options: { showPassword: false, limit: 2000, name: "input" }
 *   The format is detected as the program reads its inputs: text whose first
 *   non-blank character is "{" is JSON documents (velmora decode); text of hex
 *   digits, blanks and "#" comment lines is hex paragraphs (velmora encode
 *   --hex); anything else is binary, framed when it starts like a framed
 *   stream, else one raw block (velmora encode).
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
 *     units: { "<key>": "ms" ... }   // units the descriptions give for keys of this message ({} when none)
 *     hex: "00 01 ..."               // the block, bytes space separated, "**" for masked bytes
 *     size: n,                       // bytes of the block
 *     slots: [ { path, key, group, offset, width, kind, record, header: bool, masked: bool } ]
 *                                    // one per field, offset order; path as `velmora decode --format hex`
 *                                    // labels it ("Header.SeqNo", "RealPlayReq[1].Channel"); record is the
 *                                    // offset of the record it belongs to
 *     lint: [ { path, what, before, after, text } ]   // text: the `velmora lint` line after "FILE:LINE: "
 *     json: text                     // the canonical JSON text of the block (Serialize), "" when refused
 *   }
 *   Error = { line, column, offset, what, example }
 *     line/column 1-based (null when not known), offset: byte offset in the
 *     input (null when not known); what: the program's words; example: an
 *     example of the expected input (a JSON document of the message's command
 *     when one is known, else a short sample of the detected format).
 *
 * engine.encode(jsonText, options) ->
 *   { ok, json, hex, bytes: Uint8Array, status, statusName, reason, message: Message | null }
 *   The edited document through the engine: read (Deserialize) and written
 *   back (Serialize); `json` is the canonical text, `hex` and `bytes` the new
 *   block, `message` the whole inspection of it (as inspect gives it).
 *   Refused: ok false, reason in the program's words, json/hex "" and bytes empty.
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
 * engine.stats(bytes, onProgress?) -> the object `velmora stats --format json` prints:
 *   { documents, decoded, refused, commands: [ {cmd, request, response, notification} ],
 *     refusals: [ {status, code, count} ], answered, unanswered: [ {file, line, cmd, SeqNo} ],
 *     withoutRequest: [...] , format, errors: [Error] }
 *   onProgress(doneBytes, totalBytes) is called while the input is read.
 *
 * engine.convert(bytes, to, options) -> { ok, data: string | Uint8Array, mime, extension, errors: [Error] }
 *   to: "json" (JSON lines, one document a line), "hex" (hex paragraphs as
 *   `velmora decode --format hex-plain` writes them), "raw" (binary: one block
 *   as it is, several framed by their length, as `velmora decode --format raw`).
 *   options: { showPassword: false } (masked hex cannot be encoded again).
 */
'use strict';

(function (root) {
  // Until the module is built this stub answers with fixed data in the shapes
  // above, so that the page can be written against them.
  function stubEngine() {
    const sampleMessage = {
      index: 0,
      at: { line: 1, block: null, offset: 0 },
      source: '{"Version":1,"Type":0,"Cmd":4099,"SeqNo":42,"Name":"admin","Pwd":"secret","Parameter":{}}',
      ok: true,
      refusal: null,
      decode: {
        file: 'input', line: 1, cmd: '0x1003', type: 'request', member: 'RealPlayReq', size: 100,
        header: { Version: 1, Type: 0, Cmd: 4099, SeqNo: 42, Name: 'admin', Pwd: '***' },
        records: [{ name: 'RealPlayReq[0]', offset: 96, fields: [
          { key: 'Channel', offset: 96, width: 4, kind: 'int32', value: 1 }] }]
      },
      units: {},
      hex: Array.from({ length: 100 }, () => '00').join(' '),
      size: 100,
      slots: [
        { path: 'Header.Version', key: 'Version', group: 'Header', offset: 0, width: 4, kind: 'int32', record: 0, header: true, masked: false },
        { path: 'RealPlayReq[0].Channel', key: 'Channel', group: 'RealPlayReq[0]', offset: 96, width: 4, kind: 'int32', record: 96, header: false, masked: false }],
      lint: [],
      json: '{"Version":1}'
    };
    return {
      stub: true,
      version: () => '0.0.0-stub',
      inspect: () => ({ format: 'json', total: 1, truncated: false, messages: [sampleMessage], errors: [] }),
      encode: (text) => ({ ok: true, json: text, hex: sampleMessage.hex, bytes: new Uint8Array(100), status: 0,
        statusName: 'StatusOk', reason: '', message: sampleMessage }),
      reference: () => [],
      stats: () => ({ documents: 1, decoded: 1, refused: 0, commands: [{ cmd: '0x1003', request: 1, response: 0, notification: 0 }],
        refusals: [], answered: 0, unanswered: [], withoutRequest: [], format: 'json', errors: [] }),
      convert: () => ({ ok: true, data: '', mime: 'text/plain', extension: 'jsonl', errors: [] })
    };
  }

  async function loadEngine() {
    return stubEngine();
  }

  if (typeof module === 'object' && module.exports) module.exports = { loadEngine };
  root.loadEngine = loadEngine;
})(typeof self !== 'undefined' ? self : typeof globalThis !== 'undefined' ? globalThis : this);
