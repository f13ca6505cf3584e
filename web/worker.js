/*
 * worker.js: runs the engine off the page's thread. The page starts it from a
 * Blob holding the module, engine.js and this file (a Worker from file:// is
 * refused), sends one job at a time and stops the worker when a job runs past
 * its time limit, so that no input can freeze the page.
 *
 * Page -> worker: { id, op, args }
 *   op: "inspect" (bytes, options), "encode" (jsonText), "reference" (query),
 *       "stats" (bytes), "convert" (bytes, to, options)
 * Worker -> page: { ready, version, stub } once the engine is loaded,
 *   { id, progress: [done, total] } while a summary runs,
 *   { id, ok: true, result, ms } or { id, ok: false, error }.
 */
'use strict';

(function () {
  let engine = null;
  let failed = null;
  const queue = [];

  function run(job) {
    const started = performance.now();
    try {
      const a = job.args || [];
      let result;
      switch (job.op) {
        case 'inspect': result = engine.inspect(a[0], a[1] || {}); break;
        case 'encode': result = engine.encode(a[0], a[1] || {}); break;
        case 'reference': result = engine.reference(a[0] || ''); break;
        case 'filter': result = engine.filter(a[0] || {}); break;
        case 'stats': {
          let last = 0;
          result = engine.stats(a[0], (done, total) => {
            const now = performance.now();
            if (now - last > 50 || done === total) {
              last = now;
              self.postMessage({ id: job.id, progress: [done, total] });
            }
          });
          break;
        }
        case 'convert': result = engine.convert(a[0], a[1], a[2] || {}); break;
        default: throw new Error('unknown request ' + job.op);
      }
      const ms = performance.now() - started;
      const transfer = [];
      if (result && result.bytes instanceof Uint8Array) transfer.push(result.bytes.buffer);
      if (result && result.data instanceof Uint8Array) transfer.push(result.data.buffer);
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
      self.postMessage({ ready: true, version: engine.version(), stub: !!engine.stub });
      while (queue.length) run(queue.shift());
    })
    .catch((e) => {
      failed = 'the engine did not load: ' + String((e && e.message) || e);
      self.postMessage({ ready: false, error: failed });
      while (queue.length) self.postMessage({ id: queue.shift().id, ok: false, error: failed });
    });
})();
