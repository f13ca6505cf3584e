/*
 * worker.js: runs the engine off the page's thread. The page starts it from a
 * Blob holding the module, engine.js and this file (a Worker from file:// is
 * refused), sends one job at a time and stops the worker when a job runs past
 * its time limit, so that no input can freeze the page.
 *
 * Page -> worker: { id, op, args }
 *   op: the engine's methods by name (docs/web-answer.md): "open" (bytes,
 *       options), "message" (i, options), "inspectText" (text, options),
 *       "stats" (selection?, {keep}: the summary's lists cut to so many), "convert" (to, options), "reference" (query),
 *       "encode" (jsonText, options). The worker holds the input open() was
 *       given; the page starts a new worker for each input, so that the
 *       memory of the one before goes with the old worker.
 * Worker -> page: { ready, version, schema } once the engine is loaded,
 *   { id, ok: true, result, ms } or { id, ok: false, error }.
 */
'use strict';

(function () {
  let engine = null;
  let failed = null;
  const queue = [];

  // A summary's lists cut to their first `keep` entries, with their whole
  // length beside them (unansweredCount): what the page does not show does
  // not cross to its thread.
  function kept(r, keep) {
    if (!(keep >= 0)) return r;
    for (const k of ['unanswered', 'withoutRequest']) {
      if (Array.isArray(r[k]) && r[k].length > keep) {
        r[k + 'Count'] = r[k].length;
        r[k] = r[k].slice(0, keep);
      }
    }
    return r;
  }

  function run(job) {
    const started = performance.now();
    try {
      const a = job.args || [];
      let result;
      switch (job.op) {
        case 'open': result = engine.open(a[0], a[1] || {}); break;
        case 'message': result = engine.message(a[0], a[1] || {}); break;
        case 'inspectText': result = engine.inspectText(a[0], a[1] || {}); break;
        case 'encode': result = engine.encode(a[0], a[1] || {}); break;
        case 'reference': result = engine.reference(a[0] || ''); break;
        case 'filter': result = engine.filter(a[0] || {}); break;
        case 'stats': result = kept(engine.stats(a[0]), (a[1] || {}).keep); break;
        case 'convert': result = engine.convert(a[0], a[1] || {}); break;
        default: throw new Error('unknown request ' + job.op);
      }
      const ms = performance.now() - started;
      // Bytes and columns travel without a copy.
      const transfer = [];
      if (result && result.bytes instanceof Uint8Array) transfer.push(result.bytes.buffer);
      if (result && result.data instanceof Uint8Array) transfer.push(result.data.buffer);
      if (result && result.message && result.message.bytes instanceof Uint8Array &&
        result.message.bytes.buffer !== (result.bytes && result.bytes.buffer)) transfer.push(result.message.bytes.buffer);
      if (result && result.rows) for (const column of Object.values(result.rows)) transfer.push(column.buffer);
      self.postMessage({ id: job.id, ok: true, result, ms }, transfer);
    } catch (e) {
      self.postMessage({ id: job.id, ok: false, error: String((e && e.message) || e) });
    }
  }

  self.onmessage = (e) => {
    if (failed) {
      self.postMessage({ id: e.data.id, ok: false, error: failed });
    } else if (engine) {
      run(e.data);
    } else {
      queue.push(e.data);
    }
  };

  const factory = self.VELMORA_MODULE_FACTORY;
  Promise.resolve()
    .then(() => self.loadEngine(factory ? { module: factory, wasmBinary: self.VELMORA_WASM_BINARY } : undefined))
    .then((loaded) => {
      engine = loaded;
      self.postMessage({ ready: true, version: engine.version(), schema: engine.schema, stub: !!engine.stub });
      while (queue.length) run(queue.shift());
    })
    .catch((e) => {
      failed = 'the engine did not load: ' + String((e && e.message) || e);
      self.postMessage({ ready: false, error: failed });
      while (queue.length) self.postMessage({ id: queue.shift().id, ok: false, error: failed });
    });
})();
