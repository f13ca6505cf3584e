/*
 * app.js: the inspector page. Every answer comes from the engine running in
 * a Web Worker (worker.js); this file only draws them. Texts that come from a
 * document (names, values, reasons, examples) are inserted as text nodes,
 * never as markup.
 */
'use strict';

(function () {
  const $ = (id) => document.getElementById(id);

  // An element with attributes and children; strings become text nodes.
  function el(tag, attrs, ...children) {
    const e = document.createElement(tag);
    if (attrs) {
      for (const [k, v] of Object.entries(attrs)) {
        if (v === undefined || v === null || v === false) continue;
        if (k === 'class') e.className = v;
        else if (k === 'text') e.textContent = v;
        else if (k.startsWith('on')) e.addEventListener(k.slice(2), v);
        else if (k in e && typeof v !== 'string') e[k] = v;
        else e.setAttribute(k, v === true ? '' : String(v));
      }
    }
    for (const c of children.flat()) {
      if (c === null || c === undefined || c === false) continue;
      e.append(c instanceof Node ? c : document.createTextNode(String(c)));
    }
    return e;
  }
  const clear = (e) => { e.replaceChildren(); return e; };

  const EXAMPLE = [
    '{"Header":{"Version":65536,"Type":0,"Cmd":4099,"SeqNo":42,"Name":"operator","Pwd":"secret"},"Parameter":{"RealPlayReq":[{"Channel":1,"StreamType":0},{"Channel":2,"StreamType":1}]}}',
    '{"Header":{"Version":65536,"Type":1,"Cmd":4099,"SeqNo":42,"Name":"operator"},"Parameter":{"RealPlayRes":[{"ResultCode":70000,"channel":1,"StreamType":0.5,"Bitrate":4096}]}}',
    '{"Header":{"Version":65536,"Type":0,"Cmd":4100,"SeqNo":43,"Name":"operator","Pwd":"secret"},"Parameter":{"StopRealPlayReq":[{"Channel":1}]}}',
    '{"Header":{"Version":65536,"Type":2,"Cmd":4097,"SeqNo":44,"Name":"","Pwd":""},"Parameter":{"ChanStatus":[1,0,1,1]}}',
    '{"Header":{"Version":131072,"Type":0,"Cmd":4099,"SeqNo":45}}',
  ].join('\n') + '\n';

  const TEXT_LIMIT = 512 * 1024; // a larger file is inspected without being shown in the text box
  const ROW_LIMIT = 500; // records drawn at first; more on request
  const HEX_LIMIT = 16384; // bytes of a block drawn at first

  // --- the worker ---------------------------------------------------------------
  // One job at a time; a job that runs past its limit stops the worker, which is
  // started again for the next job. The worker holds the input it opened
  // (docs/web-answer.md); each new input gets a new worker, so that the memory
  // of the one before goes with the old one, and a worker started again after
  // a stop is given the input once more before a job that reads it.

  const Engine = {
    worker: null,
    ready: null,
    version: '',
    stub: false,
    queue: [],
    current: null,
    nextId: 1,
    opened: null, // the arguments of the last open
    holds: false, // whether the worker holds that input

    start() {
      const source = self.VELMORA_WORKER_SOURCE;
      if (typeof source !== 'string') {
        this.ready = Promise.reject(new Error('this page has no engine: open the built page (build/web/index.html)'));
        this.ready.catch(() => {});
        return;
      }
      const url = URL.createObjectURL(new Blob([source], { type: 'text/javascript' }));
      const worker = new Worker(url);
      URL.revokeObjectURL(url);
      this.worker = worker;
      this.holds = false;
      this.ready = new Promise((resolve, reject) => {
        worker.onmessage = (e) => {
          const m = e.data;
          if ('ready' in m) {
            if (m.ready) {
              this.version = m.version;
              this.stub = m.stub;
              resolve();
            } else {
              reject(new Error(m.error));
            }
            return;
          }
          this.answer(m);
        };
        worker.onerror = (e) => {
          e.preventDefault();
          const what = 'the engine stopped: ' + (e.message || 'an error in the worker');
          reject(new Error(what));
          const job = this.current;
          this.restart();
          if (job) this.finish(job, null, new Error(what));
        };
      });
      this.ready.catch(() => {});
    },

    restart() {
      if (this.worker) this.worker.terminate();
      this.worker = null;
      this.start();
    },

    // A new worker for a new input: the jobs of the input before (running or
    // queued) are superseded; the others (the reference, a filter's words)
    // run on the new worker.
    renew() {
      const superseded = () => Object.assign(new Error('superseded'), { superseded: true });
      const ofInput = (q) => q.op === 'open' || READS_INPUT.has(q.op);
      for (const q of this.queue) if (ofInput(q)) q.reject(superseded());
      this.queue = this.queue.filter((q) => !ofInput(q));
      const job = this.current;
      this.opened = null;
      this.current = null;
      if (job) clearTimeout(job.timer);
      this.restart();
      if (job && ofInput(job)) job.reject(superseded());
      else if (job) this.queue.unshift(job);
      busy(this.queue.length > 0);
    },

    // op, args; options: { limit (ms), onProgress, transfer, tag }. A job with
    // a tag replaces a queued job of the same tag (a newer input supersedes).
    call(op, args, options = {}) {
      return new Promise((resolve, reject) => {
        const job = { id: this.nextId++, op, args, options, resolve, reject };
        if (options.tag) {
          this.queue = this.queue.filter((q) => {
            if (q.options.tag !== options.tag) return true;
            q.reject(Object.assign(new Error('superseded'), { superseded: true }));
            return false;
          });
        }
        this.queue.push(job);
        this.pump();
      });
    },

    pump() {
      if (this.current || !this.queue.length) return;
      const job = this.queue.shift();
      this.current = job;
      busy(true);
      this.ready.then(() => {
        if (this.current !== job) return;
        const limit = job.options.limit || 20000;
        job.timer = setTimeout(() => this.stop('stopped after ' + (limit >= 1000 ? Math.round(limit / 1000) + ' s' : limit + ' ms') +
          ': the input takes too long (the engine was restarted)'), limit);
        if (job.op === 'open') {
          this.opened = job.args;
          this.holds = true;
        } else if (READS_INPUT.has(job.op) && this.opened && !this.holds) {
          this.worker.postMessage({ id: 0, op: 'open', args: this.opened });
          this.holds = true;
        }
        this.worker.postMessage({ id: job.id, op: job.op, args: job.args }, job.options.transfer || []);
      }, (e) => this.finish(job, null, e));
    },

    answer(m) {
      const job = this.current;
      if (!job || job.id !== m.id) return;
      if (m.progress) {
        if (job.options.onProgress) job.options.onProgress(m.progress[0], m.progress[1]);
        return;
      }
      if (m.ok) {
        this.finish(job, Object.assign(m.result || {}, { workerMs: m.ms }));
      } else {
        // The engine threw (out of memory, say): its state is not to be
        // trusted, so the next job gets a new worker.
        this.restart();
        this.finish(job, null, new Error(m.error));
      }
    },

    finish(job, result, error) {
      clearTimeout(job.timer);
      if (this.current === job) this.current = null;
      if (error) job.reject(error);
      else job.resolve(result);
      busy(!!this.current || this.queue.length > 0);
      this.pump();
    },

    // Stops the running job (the Stop button, or its time limit).
    stop(what) {
      const job = this.current;
      this.restart();
      if (job) this.finish(job, null, new Error(what));
    },
  };

  // The jobs that read the input the worker holds.
  const READS_INPUT = new Set(['message', 'stats', 'convert']);

  function busy(on) {
    $('stop').hidden = !on;
  }

  // Time allowed for a job over `size` bytes.
  const limitFor = (size) => state.limitMs || Math.min(300000, 20000 + Math.ceil(size / 1e6) * 1500);

  // --- state ---------------------------------------------------------------------

  const state = {
    bytes: new Uint8Array(0), // the input as given to the engine
    name: 'pasted', // what the input is called: the file's name, or "pasted" for the text box
    fromText: true,
    result: null, // the index of the input (engine.open's answer) and the reports fetched (messages)
    generation: 0, // inspections drawn so far
    index: 0, // the message shown
    selected: null, // slot index selected in the shown message
    changed: null, // byte offsets changed by the last edit
    narrow: false,
    firstRender: null,
    timings: {},
    limitMs: 0, // when set, the time limit of every job (the tests set it)
    copied: null, // the text of the last Copy
    rows: null, // the index's columns of the input: cmd, type, seq, status, findings, number
    count: 0, // messages in the input
    unit: 'line', // what the list calls a message's place: line, block
    order: null, // the messages the filter shows, by index (null: all)
    criteria: null, // the filter read
    filterNotes: '',
    names: new Map(), // member name by cmd * 4 + type
    list: null,
  };
  self.VELMORA_PAGE = state; // read by the browser tests

  const encoder = new TextEncoder();

  function say(text) {
    $('live').textContent = text;
  }

  function status(text) {
    $('status').textContent = text;
  }

  // --- errors ---------------------------------------------------------------------

  function where(e) {
    const parts = [];
    if (e.unit === 'block' && e.number != null) parts.push('block ' + e.number);
    if (e.line != null) parts.push('line ' + e.line);
    if (e.column != null) parts.push('column ' + e.column);
    // A line and column place text; a byte offset places binary input alone.
    if (e.offset != null && e.line == null && e.unit !== 'block') parts.push('byte ' + e.offset);
    return parts.join(', ');
  }

  // The errors listed, and how many more the engine left out of its answer.
  function showErrors(errors, omitted = 0) {
    const list = clear($('error-list'));
    $('no-errors').hidden = errors.length > 0;
    errors.slice(0, 200).forEach((e) => {
      const place = where(e);
      const item = el('li', { class: 'error' },
        el('p', null, place ? el('strong', null, place + ': ') : null, e.what || String(e)));
      if (place && state.fromText && e.line != null) {
        item.append(el('button', { type: 'button', class: 'small', onclick: () => goTo(e) }, 'Show in the input'));
      }
      const own = errorMessage(e);
      if (own !== null) {
        item.append(' ', el('button', { type: 'button', class: 'small', onclick: () => openMessage(own) }, 'Open message ' + (own + 1)));
      }
      if (e.example) {
        item.append(el('p', { class: 'muted' }, 'Expected input, for example:'),
          el('pre', { class: 'example', tabindex: '0' }, e.example));
      } else if (e.noExample) {
        item.append(el('p', { class: 'muted' }, 'No example: ' + e.noExample + '.'));
      }
      list.append(item);
    });
    const more = Math.max(0, errors.length - 200) + omitted;
    if (more) list.append(el('li', null, more + ' more errors not shown'));
  }

  function addError(what) {
    $('no-errors').hidden = true;
    $('error-list').append(el('li', { class: 'error' }, el('p', null, what)));
  }

  // The message an error is about, as the engine names it.
  function errorMessage(e) {
    return typeof e.message === 'number' ? e.message : null;
  }

  // A message opened from elsewhere in the page (an error, a summary row):
  // shown, and the list moved to it.
  function openMessage(i) {
    showMessage(i);
    $('messages').scrollIntoView({ block: 'start' });
    if (list) list.box.focus({ preventScroll: true });
  }

  // Puts the caret of the text box at an error's line and column.
  function goTo(e) {
    const box = $('input');
    const lines = box.value.split('\n');
    let at = 0;
    for (let i = 0; i < e.line - 1 && i < lines.length; ++i) at += lines[i].length + 1;
    at += Math.max(0, (e.column || 1) - 1);
    box.focus();
    box.setSelectionRange(at, Math.min(box.value.length, at + 1));
  }

  // --- input ---------------------------------------------------------------------

  let typingTimer = 0;

  function fromTextBox() {
    state.bytes = encoder.encode($('input').value);
    state.name = 'pasted';
    state.fromText = true;
  }

  async function fromFile(file) {
    let buffer;
    try {
      buffer = new Uint8Array(await file.arrayBuffer());
    } catch (e) {
      showErrors([{ what: 'cannot read ' + file.name + ': ' + e.message }]);
      return;
    }
    state.bytes = buffer;
    state.name = file.name;
    let text = null;
    if (buffer.length <= TEXT_LIMIT && !buffer.includes(0)) {
      try {
        text = new TextDecoder('utf-8', { fatal: true }).decode(buffer);
      } catch (e) {
        text = null;
      }
    }
    state.fromText = text !== null;
    $('input').value = text !== null ? text : '';
    $('input').placeholder = text !== null ? '' : file.name + ': ' + buffer.length + ' bytes, not shown as text';
    inspect();
  }

  // Reports fetched with the index: a pasted capture is whole at once, a
  // larger one fetches each report when it is shown.
  const REPORTS_AHEAD = 64;

  // The page's reading of a report: its bytes as the pane shows them, a
  // masked field's as "**".
  function pageMessage(m) {
    const masked = new Uint8Array(m.bytes.length);
    for (const f of m.fields) if (f.masked) masked.fill(1, f.offset, f.offset + f.size);
    m.hex = Array.from(m.bytes, (b, o) => (masked[o] ? '**' : b.toString(16).padStart(2, '0'))).join(' ');
    return m;
  }

  async function fetchReport(i, showPassword) {
    return pageMessage(await Engine.call('message', [i, { showPassword }], { limit: 20000 }));
  }

  async function inspect() {
    const bytes = state.bytes;
    const started = performance.now();
    status('Reading ' + bytes.length + ' bytes…');
    const show = $('show-pwd').checked;
    let index;
    const messages = [];
    try {
      Engine.renew();
      index = await Engine.call('open', [bytes, { name: state.name, findings: bytes.length <= QUICK_OPEN }],
        { limit: limitFor(bytes.length), tag: 'inspect' });
      for (let i = 0; i < Math.min(index.count, REPORTS_AHEAD); ++i) messages.push(await fetchReport(i, show));
    } catch (e) {
      if (e.superseded) return;
      state.result = null;
      state.generation += 1;
      showErrors([{ what: e.message }]);
      status('Not read: ' + e.message);
      drawMessages();
      return;
    }
    state.timings.inspect = { bytes: bytes.length, workerMs: index.workerMs, pageMs: performance.now() - started };
    state.result = Object.assign(index, { total: index.count, messages, show });
    state.generation += 1;
    state.index = Math.min(state.index, Math.max(0, index.count - 1));
    state.selected = null;
    state.changed = null;
    const result = state.result;
    showErrors(result.errors || [], result.errorsOmitted || 0);
    const refused = result.rows.status.filter((s) => s !== 0).length;
    status(plural(result.total, 'message') + ' in ' + formatName(result.format, result.forms) +
      (refused ? ', ' + refused + ' refused' : '') +
      ((result.errors || []).length ? ', ' + plural(result.errors.length + (result.errorsOmitted || 0), 'error') : '') +
      ' (' + Math.round(index.workerMs) + ' ms)');
    drawMessages();
    if (state.firstRender === null) {
      state.firstRender = performance.now();
      $('version').textContent = Engine.version + (Engine.stub ? ' (stub engine)' : '');
    }
    summarise();
    if (!index.findingsCounted && index.format === 'json') countFindings(result, bytes);
  }

  // A JSON input larger than this is opened first without its findings, so
  // that its list and first message show at once (the findings take two
  // thirds of the reading); a second reading counts them.
  const QUICK_OPEN = 4 * 1024 * 1024;

  async function countFindings(result, bytes) {
    let again;
    try {
      again = await Engine.call('open', [bytes, { name: state.name }], { limit: limitFor(bytes.length), tag: 'findings' });
    } catch (e) {
      return;
    }
    if (state.result !== result || again.count !== result.count) return;
    result.rows.findings = again.rows.findings;
    result.findingsCounted = true;
    if (state.criteria && state.criteria.findings) {
      state.order = VelmoraFilter.select(result.rows, result.count, state.criteria);
      drawList();
      summarise();
    } else {
      list.redraw();
    }
    if (state.findingsAsked) step('finding', state.findingsAsked);
    state.findingsAsked = 0;
  }

  // Whether the findings of the input are still being counted.
  const counting = () => !!state.result && !state.result.findingsCounted && state.result.format === 'json';

  function plural(n, word) {
    return n + ' ' + word + (n === 1 ? '' : 's');
  }

  function formatName(f, forms) {
    const name = { json: 'JSON documents', hex: 'hex paragraphs', framed: 'a framed stream', raw: 'one raw block',
      empty: 'an empty input' }[f] || f;
    // Text is read paragraph by paragraph in the form each is written in.
    forms = forms || [];
    return forms.length && (forms.length > 1 || forms[0] !== 'hex') ? name + ' (' + forms.join(', ') + ')' : name;
  }

  // --- messages -------------------------------------------------------------------

  function drawMessages() {
    const r = state.result;
    $('format').textContent = r ? 'Read as ' + formatName(r.format, r.forms) + '.' : '';
    drawList();
    drawDetail();
  }

  // --- the message list and its filter (list.js, filter.js) ----------------------
  // The list shows the messages the filter lets through (state.order, null
  // for all) by position; each label is made from the index's columns, so
  // that a capture of any size lists every message.

  const TYPES = ['request', 'response', 'notification'];
  let list = null;

  // The index columns of an answer (docs/web-answer.md).
  function indexOf(r) {
    if (!r) return { count: 0, rows: null };
    return { count: r.count, rows: r.rows, unit: r.unit, members: r.members };
  }

  // The message at a list position, and the position of a message (-1 when
  // the filter hides it).
  function messageAt(pos) {
    return state.order ? state.order[pos] : pos;
  }
  function positionOf(i) {
    if (!state.order) return i < state.count ? i : -1;
    let lo = 0;
    let hi = state.order.length;
    while (lo < hi) {
      const mid = (lo + hi) >> 1;
      if (state.order[mid] < i) lo = mid + 1;
      else hi = mid;
    }
    return lo < state.order.length && state.order[lo] === i ? lo : -1;
  }
  const shownCount = () => (state.order ? state.order.length : state.count);

  // "line 12" or "block 3": where a message is, as the list names it.
  function placeOf(i) {
    const n = state.rows ? state.rows.number[i] : 0;
    return n ? state.unit + ' ' + n : '';
  }

  function labelAt(pos) {
    const i = messageAt(pos);
    const rows = state.rows;
    const cmd = rows.cmd[i];
    const type = rows.type[i];
    const parts = [(i + 1) + '.', placeOf(i)];
    parts.push(cmd >= 0 ? VelmoraFilter.hex(cmd) : 'Cmd ?');
    if (type >= 0) parts.push(TYPES[type]);
    const name = cmd >= 0 && type >= 0 ? state.names.get(cmd * 4 + type) : null;
    if (name) parts.push(name);
    parts.push('SeqNo=' + (rows.seq[i] >= 0 ? rows.seq[i] : '?'));
    const refused = rows.status[i] !== 0;
    if (refused) parts.push('refused');
    if (rows.findings[i]) parts.push(plural(rows.findings[i], 'finding'));
    return { text: parts.filter(Boolean).join(' '), className: refused ? 'refused' : rows.findings[i] ? 'findings' : '' };
  }

  function makeList() {
    list = new VelmoraList($('message-list'), {
      labelledBy: 'message-list-label',
      idPrefix: 'message',
      rowHeight: 22,
      label: labelAt,
      onPick: (pos) => showMessage(messageAt(pos)),
      find: (query, from) => VelmoraFilter.find(query, state.rows, state.order, from, state.names),
    });
    list.box.id = 'message-box';
    state.list = list;
    state.show = showMessage; // the tests open messages through it
  }

  // The list of the answer drawn, the message shown picked in it.
  function drawList() {
    const { count, rows, unit, members } = indexOf(state.result);
    if (rows !== state.rows) {
      state.rows = rows;
      // The index names the members of the commands it holds.
      for (const m of members || []) if (m.type >= 0 && m.member) state.names.set(m.cmd * 4 + m.type, m.member);
      state.count = count;
      state.unit = unit || 'line';
      state.order = state.criteria && rows ? VelmoraFilter.select(rows, count, state.criteria) : null;
    }
    if (!rows) {
      state.count = 0;
      state.order = null;
    }
    let pos = state.rows ? positionOf(state.index) : -1;
    if (pos < 0 && shownCount()) {
      pos = 0;
      state.index = messageAt(0);
    }
    // On a phone a label takes two lines rather than being cut.
    list.rowHeight = state.narrow ? 40 : 22;
    list.reset(state.rows ? shownCount() : 0, pos);
    // As tall as its rows up to a screenful: 10 rows, 6 on a phone.
    const room = state.narrow ? 6 : 10;
    list.box.style.height = (Math.max(2, Math.min(room, shownCount())) * list.rowHeight + 2) + 'px';
    shownSaid();
  }

  function shownSaid() {
    const total = state.count;
    const shown = shownCount();
    $('filter-said').textContent = !state.rows ? '' : state.order
      ? shown + ' of ' + plural(total, 'message') + ' shown' + (state.filterNotes ? ' (' + state.filterNotes + ')' : '') +
        (state.criteria.findings && counting() ? ' (the findings are being counted)' : '') + '.'
      : 'All ' + plural(total, 'message') + ' shown.';
    $('filter-said').classList.remove('refusal');
    $('filter').removeAttribute('aria-invalid');
  }

  // A message picked in the list, an error or a summary row: shown, and
  // picked in the list when the filter shows it.
  function showMessage(i) {
    if (!state.rows || i < 0 || i >= state.count) return;
    state.index = i;
    state.selected = null;
    state.changed = null;
    const pos = positionOf(i);
    if (pos >= 0) list.pick(pos);
    else status('Message ' + (i + 1) + ' is not among those the filter shows; it is shown below.');
    drawDetail();
  }

  // The next (step 1) or previous (-1) refused message or message with
  // findings among those shown.
  function step(what, dir) {
    if (!state.rows || !shownCount()) return;
    if (what === 'finding' && counting()) {
      // Taken up when the count ends.
      state.findingsAsked = dir;
      status('The findings are being counted; the next message with findings is shown once they are.');
      return;
    }
    const from = positionOf(state.index);
    const pos = VelmoraFilter.next(state.rows, state.order, from < 0 ? (dir > 0 ? -1 : 0) : from, dir, what);
    const words = what === 'finding' ? 'message with findings' : 'refused message';
    if (pos < 0) {
      status('No ' + words + (state.order ? ' among those shown.' : '.'));
      say('No ' + words + '.');
      return;
    }
    showMessage(messageAt(pos));
    const said = (dir > 0 ? 'Next ' : 'Previous ') + words + ': ' + labelAt(pos).text;
    status(said);
    say(said);
  }

  let filterTimer = 0;
  let filterAsked = 0;

  // The filter's text read: its words by the program's rules (the engine),
  // then the messages it selects. A filter that cannot be read says why and
  // leaves the list as it was.
  async function applyFilter() {
    const asked = ++filterAsked;
    const text = $('filter').value;
    const criteria = VelmoraFilter.parse(text);
    if (criteria.why) return filterWrong(criteria.why);
    let read = { ok: true, cmd: [], type: [], seq: [], notes: [] };
    const w = criteria.words;
    if (w.cmd.length || w.type.length || w.seq.length) {
      try {
        read = await Engine.call('filter', [w], { tag: 'filter' });
      } catch (e) {
        if (e.superseded) return;
        return filterWrong(e.message);
      }
    }
    if (asked !== filterAsked) return;
    if (!read.ok) return filterWrong(read.why);
    state.criteria = criteria.empty ? null : { cmd: read.cmd, type: read.type, seq: read.seq, refused: criteria.refused, findings: criteria.findings };
    state.filterNotes = (read.notes || []).join('; ');
    state.order = state.criteria && state.rows ? VelmoraFilter.select(state.rows, state.count, state.criteria) : null;
    drawList();
    const pos = positionOf(state.index);
    if (pos >= 0) list.pick(pos);
    drawDetail();
    summarise();
  }

  function filterWrong(why) {
    const said = $('filter-said');
    said.textContent = 'Not applied: ' + why + '.';
    said.classList.add('refusal');
    $('filter').setAttribute('aria-invalid', 'true');
  }

  // Member names by command and type, for the labels and type-ahead.
  async function loadNames() {
    let all;
    try {
      all = await Engine.call('reference', ['']);
    } catch (e) {
      return;
    }
    const names = new Map();
    for (const c of Array.isArray(all) ? all : all.commands || []) {
      for (const cell of c.cells || []) {
        const t = TYPES.indexOf(cell.type);
        if (t >= 0 && cell.member && !names.has(c.code * 4 + t)) names.set(c.code * 4 + t, cell.member);
      }
    }
    state.names = names;
    if (list) list.redraw();
  }

  // The table's view of a message: fields by offset, joined to their slot.
  function model(m) {
    const slots = m.fields.map((f) => Object.assign({ width: f.size }, f));
    const owner = new Int32Array(m.size || 0).fill(-1);
    slots.forEach((s, i) => {
      for (let o = s.offset; o < s.offset + s.width && o < owner.length; ++o) owner[o] = i;
    });
    const values = new Map(); // slot index -> { value, field }
    slots.forEach((s, i) => values.set(i, { value: s.value, field: s }));
    return { slots, owner, values, cells: new Map(), bytes: [], chars: [] };
  }

  let view = null; // the model of the message drawn

  function drawDetail() {
    const detail = clear($('detail'));
    const r = state.result;
    if (!r || !r.total) {
      detail.append(el('p', { class: 'muted' }, r ? 'No message in the input.' : ''));
      view = null;
      return;
    }
    const index = state.index;
    const m = r.messages[index];
    if (!m) {
      // Its report is fetched now, and drawn when it comes.
      view = null;
      detail.append(el('p', { class: 'muted' }, 'Reading message ' + (index + 1) + '…'));
      fetchReport(index, r.show).then((got) => {
        r.messages[index] = got;
        if (state.result === r && state.index === index) drawDetail();
      }, (e) => {
        if (!e.superseded && state.result === r && state.index === index) {
          clear(detail).append(el('p', { class: 'refusal' }, 'Not read: ' + e.message));
        }
      });
      return;
    }
    hovered = null;  // an index into the slots of the view drawn before
    view = model(m);
    view.message = m;
    const at = m.place;
    const place = [at.unit === 'block' ? 'block ' + at.number : null, at.line != null ? 'line ' + at.line : null,
      at.unit === 'block' ? 'byte ' + at.offset : null].filter(Boolean).join(', ');
    detail.append(el('h3', null, 'Message ' + (index + 1) + (m.cmd ? ': ' + [m.cmd, m.member, m.type].filter(Boolean).join(' ') : ''),
      el('span', { class: 'muted' }, ' (' + place + ', ' + plural(m.size || 0, 'byte') + ')')));

    if (!m.accepted) {
      detail.append(el('div', { class: 'refusal', role: 'note' },
        el('strong', null, 'Refused: '), statusWords(m.status) + ': ', m.reason));
      if (m.fault) detail.append(faultNote(m));
    }
    if (m.notes.length) {
      detail.append(el('ul', { class: 'notes' }, m.notes.map((n) => el('li', null, n))));
    }
    const findings = placeFindings(m);
    if (m.findings.length) {
      detail.append(el('div', { class: 'lint-box' },
        el('h4', null, 'Lint: ' + plural(m.findings.length, 'finding')),
        el('ul', null, m.findings.map((f, i) => el('li', null,
          findings.target[i] !== null
            ? el('button', { type: 'button', class: 'link', onclick: () => selectSlot(findings.target[i], true) }, f.text)
            : el('span', null, f.text), fixButton(m, f))))));
    }
    if (m.fields.length) {
      detail.append(headerTable(m, findings));
      detail.append(recordTables(m, findings));
    }
    detail.append(valueBox());
    if (m.size) detail.append(hexView(m));
    detail.append(jsonBox(m));
    tieFindings(detail);
  }

  // A screen reader hears a cell's findings with the cell: each finding drawn
  // beside a field's input describes it, and marks its value as questioned.
  function tieFindings(root) {
    let n = 0;
    for (const input of root.querySelectorAll('td input.cell')) {
      const notes = [...input.parentElement.querySelectorAll('.finding')];
      if (!notes.length) continue;
      for (const f of notes) f.id = f.id || 'finding-' + ++n;
      input.setAttribute('aria-describedby', notes.map((f) => f.id).join(' '));
      input.setAttribute('aria-invalid', 'true');
    }
  }

  // Where each finding is drawn: at its field, at the record it lies in, under
  // the header, or below the tables, as the report ties it.
  function placeFindings(m) {
    const target = [];
    const atSlot = new Map(); // field -> [finding]
    const atGroup = new Map(); // record offset -> [finding]
    const header = [];
    const push = (map, key, f) => {
      if (!map.has(key)) map.set(key, []);
      map.get(key).push(f);
    };
    for (const f of m.findings) {
      target.push(f.field);
      if (f.field !== null) push(atSlot, f.field, f);
      else if (f.record !== null) push(atGroup, f.record, f);
      else if (f.path === 'Header' || f.path.startsWith('Header.')) header.push(f);
      else push(atGroup, null, f);
    }
    return { target, atSlot, atGroup, header };
  }

  function note(f) {
    return el('span', { class: 'finding' }, f.text.replace(/^[^:]*:\s*/, ''));
  }

  function fieldInput(i, value, name) {
    const s = view.slots[i];
    const text = value === undefined ? '' : typeof value === 'string' ? value : JSON.stringify(value);
    const input = el('input', {
      type: 'text', class: 'cell', value: text, spellcheck: 'false', autocomplete: 'off',
      'aria-label': name + ' (bytes ' + range(s) + ')', 'data-slot': String(i),
      readOnly: s.masked,
    });
    input.dataset.original = text;
    input.addEventListener('focus', () => selectSlot(i, false));
    input.addEventListener('keydown', (e) => {
      if (e.key === 'Enter') { e.preventDefault(); edit(i, input); }
      if (e.key === 'Escape') { input.value = input.dataset.original; input.removeAttribute('aria-invalid'); }
    });
    input.addEventListener('change', () => edit(i, input));
    view.cells.set(i, input);
    return input;
  }

  // A field's tint goes by its name (the path's last element, without an
  // index), so that Channel looks the same in every record and message: an
  // FNV-1a hash of the name, its start value chosen so that the header's six
  // fields get six tints.
  function tint(name) {
    let h = 2166136261 ^ 84;
    for (const ch of String(name)) h = Math.imul(h ^ ch.codePointAt(0), 16777619);
    h ^= h >>> 15;
    return 'c' + ((h >>> 0) % 8);
  }

  function slotTint(i) {
    const s = view.slots[i];
    return tint(s.key == null ? s.recordName : s.key);
  }

  function range(s) {
    return s.width > 1 ? s.offset + '–' + (s.offset + s.width - 1) : String(s.offset);
  }

  function headerTable(m, findings) {
    const rows = [];
    view.slots.forEach((s, i) => {
      if (!s.header) return;
      const v = view.values.get(i);
      const cell = el('td', { class: slotTint(i) + (findings.atSlot.has(i) ? ' linted' : '') }, fieldInput(i, v ? v.value : undefined, s.path),
        (findings.atSlot.get(i) || []).map(note));
      cell.dataset.slot = String(i);
      rows.push(el('tr', null, el('th', { scope: 'row' }, s.key + unit(m, s.key)), cell,
        el('td', { class: 'range' }, range(s)), el('td', { class: 'kind' }, s.kind)));
    });
    const box = el('div', { class: 'table-box' }, el('table', { class: 'fields' },
      el('caption', null, 'Header'),
      el('thead', null, el('tr', null, el('th', { scope: 'col' }, 'Field'), el('th', { scope: 'col' }, 'Value'),
        el('th', { scope: 'col' }, 'Bytes'), el('th', { scope: 'col' }, 'Kind'))),
      el('tbody', null, rows)));
    if (findings.header.length) box.append(el('ul', { class: 'findings' }, findings.header.map((f) => el('li', null, f.text))));
    return box;
  }

  function unit(m, key) {
    const u = m.units && key != null ? m.units[key] : null;
    return u ? ' (' + u + ')' : '';
  }

  // One table per member: a row per record, a column per field key.
  function recordTables(m, findings) {
    const wrap = el('div', { class: 'records' });
    const groups = new Map(); // member -> [{ group, offset, slots }]
    for (const [i, s] of view.slots.entries()) {
      if (s.header) continue;
      const member = s.member || m.member || 'Parameter';
      if (!groups.has(member)) groups.set(member, []);
      const list = groups.get(member);
      let row = list.length ? list[list.length - 1] : null;
      if (!row || row.name !== s.recordName || row.offset !== s.record) {
        row = { name: s.recordName, entry: s.entry, offset: s.record, slots: [] };
        list.push(row);
      }
      row.slots.push(i);
    }
    if (!groups.size) {
      wrap.append(el('p', { class: 'muted' }, m.accepted ? 'No records.' : ''));
    }
    for (const [member, rows] of groups) {
      const keys = [];
      for (const row of rows) {
        for (const i of row.slots) {
          const k = view.slots[i].key == null ? '(value)' : view.slots[i].key;
          if (!keys.includes(k)) keys.push(k);
        }
      }
      const body = el('tbody');
      const drawRows = (from, to) => {
        for (const row of rows.slice(from, to)) {
          const end = recordEnd(row, m);
          const tr = el('tr', null, el('th', { scope: 'row' }, row.entry !== null ? String(row.entry) : row.name),
            el('td', { class: 'range' }, row.offset + '–' + end));
          for (const k of keys) {
            const i = row.slots.find((j) => (view.slots[j].key == null ? '(value)' : view.slots[j].key) === k);
            if (i === undefined) {
              tr.append(el('td', { class: 'none' }, '—'));
              continue;
            }
            const v = view.values.get(i);
            const td = el('td', { class: slotTint(i) + (findings.atSlot.has(i) ? ' linted' : '') },
              fieldInput(i, v ? v.value : undefined, view.slots[i].path), (findings.atSlot.get(i) || []).map(note));
            td.dataset.slot = String(i);
            tr.append(td);
          }
          body.append(tr);
          for (const f of findings.atGroup.get(row.offset) || []) {
            body.append(el('tr', { class: 'finding-row' }, el('td', { colspan: String(keys.length + 2) }, el('span', { class: 'finding' }, f.text))));
          }
        }
      };
      drawRows(0, ROW_LIMIT);
      const table = el('table', { class: 'fields records-table' },
        el('caption', null, member + ': ' + plural(rows.length, 'record')),
        el('thead', null, el('tr', null, el('th', { scope: 'col' }, '#'), el('th', { scope: 'col' }, 'Bytes'),
          keys.map((k) => el('th', { scope: 'col' }, k + unit(m, k))))),
        body);
      const box = el('div', { class: 'table-box' }, table);
      if (rows.length > ROW_LIMIT) {
        const more = el('button', { type: 'button', class: 'small', onclick: () => { more.remove(); drawRows(ROW_LIMIT, rows.length); } },
          'Show the other ' + (rows.length - ROW_LIMIT) + ' records');
        box.append(more);
      }
      wrap.append(box);
    }
    const rest = [...findings.atGroup.entries()].filter(([g]) => ![...groups.values()].flat().some((r) => r.offset === g));
    if (rest.length) wrap.append(el('ul', { class: 'findings' }, rest.flatMap(([, fs]) => fs.map((f) => el('li', null, f.text)))));
    return wrap;
  }

  // The last byte of a record: the byte before the next record, else before
  // the end of the block.
  function recordEnd(row, m) {
    let next = m.size || 0;
    for (const s of view.slots) if (!s.header && s.record > row.offset && s.record < next) next = s.record;
    const fields = Math.max(...row.slots.map((i) => view.slots[i].offset + view.slots[i].width));
    return Math.max(fields, next) - 1;
  }

  // --- the selected field ----------------------------------------------------------

  function valueBox() {
    const out = el('output', { id: 'value', class: 'value' });
    return el('div', { class: 'value-box', id: 'value-box' },
      el('span', { id: 'value-path', class: 'value-path' }, 'Point at a field or a byte'),
      out,
      el('button', { type: 'button', id: 'copy-value', class: 'small', onclick: () => copyValue(out.textContent) }, 'Copy value'),
      el('button', { type: 'button', id: 'copy-field-hex', class: 'small', onclick: () => copyField(false) }, 'Copy bytes'),
      el('button', { type: 'button', id: 'copy-field-c', class: 'small', onclick: () => copyField(true) }, 'Copy as C array'));
  }

  // The selected field's bytes, as hex ("65 00") or as a C array
  // ("{0x65, 0x00}"). A masked field's bytes are not in the page to copy.
  async function copyField(asC) {
    const s = view && state.selected !== null ? view.slots[state.selected] : null;
    if (!s) {
      status('Select a field first: its bytes are what is copied.');
      return;
    }
    const given = await clearMessage(view.message);
    const hex = Array.from(given.bytes.subarray(s.offset, s.offset + s.width), (b) => b.toString(16).padStart(2, '0'));
    if (asC) copy('{' + hex.map((t) => '0x' + t).join(', ') + '}', 'the bytes of ' + s.path + ' as a C array');
    else copy(hex.join(' '), 'the bytes of ' + s.path);
  }

  function showValue(i) {
    const s = view.slots[i];
    const v = view.values.get(i);
    $('value-path').textContent = s.path + ' · bytes ' + range(s) + ' (' + plural(s.width, 'byte') + ', ' + s.kind + ')';
    $('value').textContent = v === undefined ? '' : typeof v.value === 'string' ? v.value : JSON.stringify(v.value);
    // A text that is no UTF-8 reads with U+FFFD; its bytes say what it holds.
    if (v && v.field && v.field.hex) $('value-path').textContent += ' · bytes ' + v.field.hex;
    if (v && v.field && v.field.copy) $('value-path').textContent += ' · a copy the writer fills in';
  }

  function light(i, cls, on) {
    if (!view || i === null || i === undefined || i < 0) return;
    const s = view.slots[i];
    for (let o = s.offset; o < s.offset + s.width; ++o) {
      const b = view.bytes[o];
      if (b) b.classList.toggle(cls, on);
      const c = view.chars[o];
      if (c) c.classList.toggle(cls, on);
    }
    const cell = view.cells.get(i);
    if (cell && cell.parentElement) cell.parentElement.classList.toggle(cls, on);
  }

  let hovered = null;
  function hover(i) {
    if (hovered === i) return;
    light(hovered, 'lit', false);
    hovered = i;
    light(hovered, 'lit', true);
    if (i !== null && i >= 0) showValue(i);
    else if (state.selected !== null) showValue(state.selected);
  }

  function selectSlot(i, focus) {
    if (!view) return;
    light(state.selected, 'sel', false);
    state.selected = i;
    light(i, 'sel', true);
    showValue(i);
    const cell = view.cells.get(i);
    if (focus && cell) cell.focus();
    const b = view.bytes[view.slots[i].offset];
    if (b && b.scrollIntoView && focus) b.scrollIntoView({ block: 'nearest' });
  }

  // --- hex ---------------------------------------------------------------------------

  // A byte as the ASCII column shows it: printable ASCII as itself, a masked
  // byte as '*', anything else as '.'.
  function asciiOf(token) {
    if (token === '**') return '*';
    const v = parseInt(token, 16);
    return v >= 0x20 && v < 0x7f ? String.fromCharCode(v) : '.';
  }

  function hexView(m) {
    const bytes = String(m.hex || '').split(/\s+/).filter(Boolean);
    const perRow = state.narrow ? 8 : 16;
    const grid = el('div', { class: 'hex', tabindex: '0', role: 'group',
      'aria-label': 'The block as hex: arrow keys move along the bytes, Enter edits the field' });
    const body = el('div', { class: 'hex-body' });
    grid.append(body);
    let cursor = -1;
    const drawRows = (from, to) => {
      for (let row = from; row < to; row += perRow) {
        const line = el('div', { class: 'hex-row' }, el('span', { class: 'off' }, String(row).padStart(5, ' ')));
        const cells = el('span', { class: 'hex-bytes' });
        const chars = el('span', { class: 'hex-ascii', 'aria-hidden': 'true' });
        const names = el('span', { class: 'hex-names' });
        let lastSlot = -2;
        for (let o = row; o < Math.min(row + perRow, to); ++o) {
          const i = o < view.owner.length ? view.owner[o] : -1;
          const look = (i >= 0 ? slotTint(i) : 'r') + (state.changed && state.changed.has(o) ? ' chg' : '') +
            (inFault(m, o) ? ' fault' : '');
          const b = el('span', { class: 'b ' + look + (o % perRow === perRow / 2 ? ' mid' : '') }, bytes[o] || '');
          const c = el('span', { class: 'a ' + look + (o % perRow === perRow / 2 ? ' mid' : '') }, asciiOf(bytes[o]));
          b.dataset.o = String(o);
          c.dataset.o = String(o);
          if (i >= 0) b.title = view.slots[i].path;
          view.bytes[o] = b;
          view.chars[o] = c;
          cells.append(b);
          chars.append(c);
          if (i >= 0 && i !== lastSlot && (o === view.slots[i].offset || o === row)) {
            names.append(el('span', { class: 'name ' + slotTint(i) }, (view.slots[i].key == null ? view.slots[i].path : view.slots[i].key) +
              (inFault(m, o) ? ' (refused)' : '')));
          }
          if (m.fault && i < 0 && inFault(m, o) && (o === m.fault.offset || o === row)) {
            names.append(el('span', { class: 'name fault' }, faultLabel(m.fault)));
          }
          lastSlot = i;
        }
        line.append(cells, chars, names);
        body.append(line);
      }
    };
    const shown = Math.min(bytes.length, HEX_LIMIT);
    drawRows(0, shown);
    grid.addEventListener('mouseover', (e) => {
      const o = e.target.dataset && e.target.dataset.o;
      if (o !== undefined) hover(view.owner[Number(o)] ?? -1);
    });
    grid.addEventListener('mouseleave', () => hover(null));
    grid.addEventListener('click', (e) => {
      const o = e.target.dataset && e.target.dataset.o;
      if (o === undefined) return;
      const i = view.owner[Number(o)];
      if (i >= 0) selectSlot(i, false);
    });
    grid.addEventListener('keydown', (e) => {
      const step = { ArrowRight: 1, ArrowLeft: -1, ArrowDown: perRow, ArrowUp: -perRow }[e.key];
      if (step) {
        e.preventDefault();
        if (cursor >= 0 && view.bytes[cursor]) view.bytes[cursor].classList.remove('cursor');
        cursor = Math.max(0, Math.min(shown - 1, (cursor < 0 ? 0 : cursor + step)));
        view.bytes[cursor].classList.add('cursor');
        view.bytes[cursor].scrollIntoView({ block: 'nearest' });
        const i = view.owner[cursor];
        hover(i >= 0 ? i : null);
      } else if (e.key === 'Enter' && cursor >= 0 && view.owner[cursor] >= 0) {
        e.preventDefault();
        selectSlot(view.owner[cursor], true);
      }
    });
    const box = el('div', { class: 'hex-box' },
      el('div', { class: 'box-head' }, el('h4', null, 'Bytes' + (m.hex && m.hex.includes('**') ? ' (Pwd masked)' : '')),
        el('button', { type: 'button', class: 'small', onclick: () => copyHex(m) }, 'Copy hex')),
      grid);
    if (bytes.length > shown) {
      const more = el('button', { type: 'button', class: 'small', onclick: () => { more.remove(); drawRows(shown, bytes.length); } },
        'Show all ' + bytes.length + ' bytes');
      box.append(more);
    }
    return box;
  }

  // --- JSON text and editing ----------------------------------------------------------

  function jsonBox(m) {
    const area = el('textarea', { id: 'json-text', spellcheck: 'false', rows: '4', autocomplete: 'off' });
    const own = ownText(m);
    area.value = own ? VelmoraEdits.shownText(own.bytes, own.base, own.masks) : shownJson(m) || m.source || '';
    const encodeBox = () => {
      if (own && view && view.message === m) return encodeOwn(area.value);
      return encode(view ? unmasked(area.value, view.message) : area.value, null);
    };
    return el('div', { class: 'json-box' },
      el('div', { class: 'box-head' },
        el('label', { for: 'json-text' }, own ? 'JSON text as the input has it (edit it: the input changes)' : 'JSON text (edit it and encode it again)'),
        el('span', null,
          el('button', { type: 'button', class: 'small', onclick: () => copyJson(m, area.value) }, 'Copy JSON'),
          ' ',
          el('button', { type: 'button', class: 'small', onclick: encodeBox }, 'Encode the JSON text'))),
      area,
      el('p', { class: 'secrecy muted' }, SECRECY_COPY),
      el('div', { id: 'edit-result', role: 'status', 'aria-live': 'polite' }));
  }

  // A typed value as the document should carry it: text for text fields, else
  // the JSON value it reads as (a number, an array), else the text itself so
  // that the engine says why it refuses it.
  function typed(s, text) {
    if (s.kind === 'text' || /^char/.test(s.kind) || s.kind === 'bytes') return text;
    try {
      return JSON.parse(text);
    } catch (e) {
      return text;
    }
  }

  // The place of the member a slot path names ("Header.SeqNo",
  // "Parameter.RealPlayReq[1].Channel") in a document: its container and key,
  // or null when the document has no such member. `create` allows a missing
  // last key (a field the document left out).
  function place(doc, path, create) {
    const parts = [];
    String(path).replace(/\[(\d+)\]|([^.[\]]+)/g, (_, index, name) => { parts.push(index !== undefined ? Number(index) : name); return ''; });
    let node = doc;
    if (parts[0] !== 'Header' && parts[0] !== 'Parameter' && doc && typeof doc.Parameter === 'object') node = doc.Parameter;
    let at = null;
    for (let n = 0; n < parts.length; ++n) {
      const p = parts[n];
      if (at) node = at.node[at.key];
      if (typeof p === 'number') {
        if (Array.isArray(node)) {
          if (p >= node.length) return null;
          at = { node, key: p };
        } else if (p !== 0) {
          return null;
        }
        continue;
      }
      if (node === null || typeof node !== 'object' || Array.isArray(node)) return null;
      let key = p in node ? p : Object.keys(node).find((k) => k.toLowerCase() === p.toLowerCase());
      if (key === undefined) {
        if (!create || n !== parts.length - 1) return null;
        key = p;
      }
      at = { node, key };
    }
    return at;
  }

  // The JSON text as shown: masked fields (the Pwd) read "***" unless asked for.
  const MASK = '***';
  function shownJson(m) {
    const masked = m.fields.filter((s) => s.masked);
    if (!m.canonical || !masked.length) return m.canonical || '';
    try {
      const doc = JSON.parse(m.canonical);
      for (const s of masked) {
        const at = place(doc, s.path, false);
        if (at) at.node[at.key] = MASK;
      }
      return JSON.stringify(doc);
    } catch (e) {
      return m.canonical;
    }
  }

  // The edited text with the masked fields' own values back in place of "***".
  function unmasked(text, m) {
    const masked = m.fields.filter((s) => s.masked);
    if (!masked.length || !m.canonical) return text;
    try {
      const doc = JSON.parse(text);
      const real = JSON.parse(m.canonical);
      for (const s of masked) {
        const at = place(doc, s.path, false);
        const from = place(real, s.path, false);
        if (at && from && at.node[at.key] === MASK) at.node[at.key] = from.node[from.key];
      }
      return JSON.stringify(doc);
    } catch (e) {
      return text; // the engine says what is wrong with it
    }
  }

  async function edit(i, input) {
    // Enter encodes, and the browser then fires change for the same value.
    if (input.value === input.dataset.original || input.value === input.dataset.sent || !view) return;
    input.dataset.sent = input.value;
    const m = view.message;
    if (ownText(m)) return editOwn(i, input);
    const s = view.slots[i];
    let doc;
    try {
      doc = JSON.parse(m.canonical || m.source);
    } catch (e) {
      editResult({ ok: false, reason: 'this message has no JSON text to edit' });
      return;
    }
    const at = place(doc, s.path, true);
    if (at) at.node[at.key] = typed(s, input.value);
    else {
      editResult({ ok: false, reason: s.path + ' is not a member of the JSON text: edit the text below' });
      return;
    }
    const ok = await encode(JSON.stringify(doc), s.path);
    if (!ok) {
      const cell = view && view.cells.get(i);
      if (cell) {
        cell.value = input.value;
        cell.setAttribute('aria-invalid', 'true');
        cell.focus();
      }
    }
  }

  // Encodes a document through the engine; shows the new text and bytes, or why
  // it was refused. True when encoded.
  async function encode(text, path) {
    let r;
    try {
      r = await Engine.call('encode', [text, { showPassword: $('show-pwd').checked }], { limit: limitFor(text.length) });
    } catch (e) {
      r = { ok: false, reason: e.message };
    }
    if (!r.ok) {
      editResult(r, path);
      return false;
    }
    const old = view ? String(view.message.hex || '').split(/\s+/) : [];
    const now = String(r.hex || '').split(/\s+/);
    const changed = new Set();
    for (let o = 0; o < Math.max(old.length, now.length); ++o) if (old[o] !== now[o]) changed.add(o);
    if (r.message && state.result && view) {
      // The edited message in the list's place of the one it was made from.
      const m = Object.assign(pageMessage(r.message), { index: state.index, place: view.message.place, sentText: text });
      state.result.messages[state.index] = m;
      const keep = state.selected;
      drawDetail();
      state.changed = changed;
      for (const o of changed) {
        if (view.bytes[o]) view.bytes[o].classList.add('chg');
        if (view.chars[o]) view.chars[o].classList.add('chg');
      }
      if (keep !== null && view.slots[keep]) {
        selectSlot(keep, false);
        const cell = view.cells.get(keep);
        if (cell) cell.focus();
      }
    }
    $('json-text').value = r.message ? shownJson(r.message) : r.json;
    editResult(r, path, changed.size);
    return true;
  }

  function editResult(r, path, changed) {
    const box = $('edit-result');
    if (!box) return;
    clear(box);
    if (!r.ok) {
      box.className = 'refusal';
      box.append(el('strong', null, (path ? path + ': ' : '') + 'refused: '),
        (r.statusName ? r.statusName + (r.status != null ? ' (' + r.status + ')' : '') + ': ' : ''), r.reason || 'refused');
      return;
    }
    box.className = 'encoded';
    box.append(...[el('p', null, el('strong', null, 'Encoded again' + (path ? ' after editing ' + path : '') + ': '),
      plural(r.bytes ? r.bytes.length : 0, 'byte') + ', ' + plural(changed || 0, 'byte') + ' changed (underlined in the hex).'),
    r.lint && r.lint.length
      ? el('div', { class: 'lint-box' }, el('p', null, 'The reader changed what was given:'), el('ul', null, r.lint.map((f) => el('li', null, f.text))))
      : null,
    el('p', { class: 'muted' }, 'JSON text:'), el('pre', { class: 'encoded-json' }, r.message ? shownJson(r.message) : r.json),
    el('p', { class: 'muted' }, 'Bytes:'), el('pre', { class: 'encoded-hex' }, r.hex)].filter(Boolean));
  }

  // --- edits in the user's own text (web/edits.js) ---------------------------------------
  // A JSON document is edited where the user wrote it: a cell, a finding's
  // quick fix or the JSON box changes those bytes of the input and no other,
  // and the input is read again, so the findings are those of the new text.
  // Binary input holds no text of the user's: its edits go through the
  // canonical text (encode, above).

  const SECRECY_COPY = 'Copy carries the values as the input holds them, the Pwd included: "Show Pwd" changes the screen only.';

  // The message's own text in the input: its bytes, the offset they start
  // at, and the ranges of the values the screen masks. Null for a block.
  function ownText(m) {
    const r = state.result;
    if (!m || !r || r.format !== 'json' || m.input !== 'json' || m.index == null || !state.rows) return null;
    const base = state.rows.offset[m.index];
    let length = state.rows.length[m.index];
    if (!(base + length <= state.bytes.length)) return null;
    // The document's text without the line break that ends its line.
    if (length && state.bytes[base + length - 1] === 0x0a) length -= length > 1 && state.bytes[base + length - 2] === 0x0d ? 2 : 1;
    const masks = m.fields.filter((f) => f.masked && f.valueSpan).map((f) => f.valueSpan);
    return { bytes: state.bytes.subarray(base, base + length), base, masks };
  }

  function statusWords(st) {
    return st.code ? st.name + ' (' + st.code + ')' : st.name || 'refused';
  }

  // The line and column of an input byte (columns in characters, as the reports count them).
  function lineColumn(bytes, at) {
    let line = 1;
    let start = 0;
    for (let o = 0; o < at; ++o) if (bytes[o] === 0x0a) { line += 1; start = o + 1; }
    return 'line ' + line + ', column ' + ([...new TextDecoder().decode(bytes.subarray(start, at))].length + 1);
  }

  // The input with an edit, read again; the message stays in view, its
  // changed bytes underlined, and the answer says what changed.
  async function editInput(edit, path, slot) {
    const before = view.message;
    const index = state.index;
    const where = lineColumn(state.bytes, edit.begin);
    const was = new TextDecoder().decode(state.bytes.subarray(edit.begin, edit.end));
    state.bytes = VelmoraEdits.apply(state.bytes, edit);
    if (state.fromText) $('input').value = new TextDecoder().decode(state.bytes);
    await inspect();
    const r = state.result;
    if (!r || state.index !== index) return false;
    if (!r.messages[index]) {
      r.messages[index] = await fetchReport(index, r.show);
      drawDetail();
    }
    const m = r.messages[index];
    if (!view || view.message !== m) return m.accepted;
    const changed = new Set();
    for (let o = 0; o < Math.max(before.bytes.length, m.bytes.length); ++o) if (before.bytes[o] !== m.bytes[o]) changed.add(o);
    state.changed = changed;
    for (const o of changed) {
      if (view.bytes[o]) view.bytes[o].classList.add('chg');
      if (view.chars[o]) view.chars[o].classList.add('chg');
    }
    // The field edited, by its path (a fix names the member as the document spells it: by its index).
    let k = slot != null ? view.slots.findIndex((s) => s.path === path) : -1;
    if (k < 0 && slot != null && view.slots[slot]) k = slot;
    if (k >= 0) {
      selectSlot(k, false);
      const cell = view.cells.get(k);
      if (cell) {
        if (!m.accepted) cell.setAttribute('aria-invalid', 'true');
        cell.focus();
      }
    }
    const box = $('edit-result');
    if (!box) return m.accepted;
    clear(box);
    const wrote = 'wrote ' + edit.text + (edit.begin === edit.end ? '' : ' over ' + was) + ' at ' + where + ' of the input';
    if (!m.accepted) {
      box.className = 'refusal';
      box.append(el('strong', null, (path ? path + ': ' : '') + 'refused: '), statusWords(m.status) + ': ', m.reason,
        el('p', null, 'The input changed: ' + wrote + '.'));
      return false;
    }
    box.className = 'encoded';
    box.append(el('p', null, el('strong', null, 'Written into the input' + (path ? ' after editing ' + path : '') + ': '),
      wrote + '; the block has ' + plural(m.size, 'byte') + ', ' + plural(changed.size, 'byte') + ' changed (underlined in the hex).'));
    if (m.findings.length) {
      box.append(el('div', { class: 'lint-box' }, el('p', null, 'What the reader makes of the new text:'),
        el('ul', null, m.findings.map((f) => el('li', null, f.text)))));
    }
    const own = ownText(m);
    box.append(el('p', { class: 'muted' }, 'JSON text:'),
      el('pre', { class: 'encoded-json' }, own ? VelmoraEdits.shownText(own.bytes, own.base, own.masks) : ''),
      el('p', { class: 'muted' }, 'Bytes:'), el('pre', { class: 'encoded-hex' }, m.hex));
    return true;
  }

  async function editOwn(i, input) {
    const path = view.slots[i].path;
    const e = VelmoraEdits.fieldEdit(view.message, i, input.value);
    if (e.error) {
      editResult({ ok: false, reason: e.error }, path);
      input.setAttribute('aria-invalid', 'true');
      return false;
    }
    return editInput(e, path, i);
  }

  // The JSON box's text as an edit of the input: the one range it changed.
  async function encodeOwn(text) {
    const own = ownText(view.message);
    const e = VelmoraEdits.textEdit(own.bytes, own.base, own.masks, text);
    if (!e) {
      editResult({ ok: false, reason: 'the text is as the input has it: nothing to write' });
      return false;
    }
    return editInput(e, null, null);
  }

  // A finding's quick fix, where it has one (the inspection gives it).
  function fixButton(m, f) {
    if (!f.fix || !ownText(m)) return null;
    return el('button', {
      type: 'button', class: 'small fix', 'data-path': f.path, 'aria-label': 'Fix ' + f.path + ': write ' + f.fix.text,
      onclick: () => { if (view && view.message === m) editInput(VelmoraEdits.fixEdit(f), f.path, f.field); },
    }, 'Fix: ' + f.fix.text);
  }

  // The message as the input holds it, the values the screen masks in
  // clear: what Copy carries.
  async function clearMessage(m) {
    if (!m.fields.some((f) => f.masked)) return m;
    if (!m.clear) {
      const r = m.sentText != null
        ? (await Engine.call('encode', [m.sentText, { showPassword: true }], { limit: 20000 })).message
        : await Engine.call('message', [m.index, { showPassword: true }], { limit: 20000 });
      m.clear = r || m;
    }
    return m.clear;
  }

  async function copyHex(m) {
    const given = await clearMessage(m);
    copy(Array.from(given.bytes, (b) => b.toString(16).padStart(2, '0')).join(' '), 'the hex');
  }

  async function copyJson(m, shown) {
    const own = ownText(m);
    copy(own ? new TextDecoder().decode(own.bytes) : unmasked(shown, m), 'the JSON text');
  }

  async function copyValue(shown) {
    const i = state.selected;
    const s = view && i !== null ? view.slots[i] : null;
    if (!s || !s.masked) return copy(shown, 'the value');
    const given = await clearMessage(view.message);
    const f = given.fields[i];
    copy(f && typeof f.value === 'string' ? f.value : JSON.stringify(f ? f.value : ''), 'the value of ' + s.path);
  }

  // --- a refused block, byte by byte ---------------------------------------------------
  // The report says where the block stops matching its layout: the field its
  // end cuts, or the header field the engine refuses; the hex marks its bytes.

  function inFault(m, o) {
    return !!m.fault && o >= m.fault.offset && o < m.fault.offset + m.fault.size;
  }

  function faultLabel(f) {
    return f.path.replace(/^Header\./, '') + (f.what === 'cut' ? ' (cut)' : ' (refused)');
  }

  function faultNote(m) {
    const f = m.fault;
    const bytes = f.size > 1 ? f.offset + '–' + (f.offset + f.size - 1) : String(f.offset);
    const held = m.size > f.offset ? ', ' + (m.size - f.offset) + ' of the field\'s ' + f.size : '';
    const words = f.what === 'cut'
      ? 'The block ends ' + (m.size > f.offset ? 'inside ' : 'before ') + f.path + ' (bytes ' + bytes + ' of its layout): it holds ' +
        plural(m.size, 'byte') + held + '; ' + (m.headerBytes < 96 ? 'the header is decoded as far as it goes.' : 'the header is whole.')
      : f.path + ' (bytes ' + bytes + ') is the field the engine refuses.';
    return el('p', { class: 'fault-note' }, words);
  }

  // --- copy and download ------------------------------------------------------------

  async function copy(text, what) {
    state.copied = text; // what the last Copy put on the clipboard, for the tests
    try {
      await navigator.clipboard.writeText(text);
    } catch (e) {
      const area = el('textarea', { class: 'visually-hidden' });
      area.value = text;
      document.body.append(area);
      area.select();
      document.execCommand('copy');
      area.remove();
    }
    say('Copied ' + what + '.');
    status('Copied ' + what + '.');
  }

  // The converted input as a file. Downloads hold the Pwd as the input does
  // (a masked block could not be read back); what the engine noted while
  // converting is shown beside the input.
  async function download(to) {
    const bytes = state.bytes;
    const started = performance.now();
    let r;
    try {
      r = await Engine.call('convert', [to, { showPassword: true, bytes: true, selection: state.order }], { limit: limitFor(bytes.length) });
    } catch (e) {
      showErrors([{ what: 'no ' + to + ' download: ' + e.message }]);
      return;
    }
    state.timings.convert = { to, bytes: bytes.length, workerMs: r.workerMs, pageMs: performance.now() - started };
    const size = r.data ? r.data.length : 0;
    if (r.errors && r.errors.length) showErrors(r.errors, r.errorsOmitted || 0);
    if (!size) {
      if (!r.errors || !r.errors.length) showErrors([{ what: 'the input gives nothing to write as ' + to }]);
      status('No download: nothing to write.');
      return;
    }
    const base = state.name.replace(/\.[^.]*$/, '') || 'capture';
    const file = base + '.' + (r.extension || to);
    const blob = new Blob([r.data], { type: r.mime || 'application/octet-stream' });
    const url = URL.createObjectURL(blob);
    const a = el('a', { href: url, download: file });
    document.body.append(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(url), 10000);
    state.lastDownload = { file, size: blob.size, mime: blob.type };
    status('Downloaded ' + file + ' (' + plural(blob.size, 'byte') +
      (state.order ? ', the ' + state.order.length + ' of ' + plural(state.count, 'message') + ' the filter shows' : '') + ').');
  }

  // --- summary ----------------------------------------------------------------------

  // The summary of the input the worker holds, by stats' own rule.
  async function summarise() {
    const bar = $('progress');
    bar.value = 0;
    $('progress-text').textContent = '';
    const started = performance.now();
    const bytes = state.bytes.length;
    let r;
    try {
      r = await Engine.call('stats', [state.order, { keep: SUMMARY_ROWS }], { limit: limitFor(bytes), tag: 'stats' });
    } catch (e) {
      if (e.superseded) return;
      clear($('summary-body')).append(el('p', { class: 'refusal' }, 'No summary: ' + e.message));
      $('progress-text').textContent = '';
      return;
    }
    state.timings.stats = { bytes, workerMs: r.workerMs, pageMs: performance.now() - started };
    bar.max = 1;
    bar.value = 1;
    $('progress-text').textContent = 'done (' + Math.round(r.workerMs) + ' ms)';
    drawSummary(r);
  }

  // Rows of each list of the summary that travel from the worker (a capture
  // of requests alone lists every one of them unanswered).
  const SUMMARY_ROWS = 500;

  function simpleTable(caption, heads, rows) {
    return el('div', { class: 'table-box' }, el('table', { class: 'fields' }, el('caption', null, caption),
      el('thead', null, el('tr', null, heads.map((h) => el('th', { scope: 'col' }, h)))),
      el('tbody', null, rows.map((r) => el('tr', null, r.map((c) => el('td', null, c instanceof Node ? c : c == null ? '' : String(c))))))));
  }

  // The message of a summary row's place, by its line or block number.
  function messageNumbered(n) {
    const rows = state.rows;
    if (!rows || !(n > 0)) return -1;
    let lo = 0;
    let hi = state.count;
    while (lo < hi) {
      const mid = (lo + hi) >> 1;
      if (rows.number[mid] < n) lo = mid + 1;
      else hi = mid;
    }
    return lo < state.count && rows.number[lo] === n ? lo : -1;
  }

  // A summary row's "At": the message's place as the list names it, a button
  // that opens the message.
  function summaryPlace(x) {
    const n = x.block != null ? x.block : x.paragraph != null ? x.paragraph : x.line;
    if (n == null) return '';
    const text = state.unit + ' ' + n;
    const i = messageNumbered(n);
    return i < 0 ? text : el('button', { type: 'button', class: 'link', onclick: () => openMessage(i) }, text);
  }

  // A command of the summary: a button that filters the list by it.
  function summaryCommand(cmd) {
    return el('button', { type: 'button', class: 'link', title: 'Show only ' + cmd, onclick: () => filterBy('--cmd ' + cmd) }, cmd);
  }

  function filterBy(text) {
    $('filter').value = text;
    applyFilter();
    $('messages').scrollIntoView({ block: 'start' });
  }

  // A status of the summary's refusals: a button that opens its first message.
  function summaryStatus(x) {
    const rows = state.rows;
    let i = -1;
    if (rows) for (let k = 0; k < state.count && i < 0; ++k) if (rows.status[k] === x.code) i = k;
    return i < 0 ? x.status : el('button', { type: 'button', class: 'link', onclick: () => openMessage(i) }, x.status);
  }

  const firstOf = (r, k) => (r[k + 'Count'] != null ? ' (the first ' + r[k].length + ' of ' + r[k + 'Count'] + ')' : '');

  function drawSummary(r) {
    const body = clear($('summary-body'));
    const many = (k) => (r[k + 'Count'] != null ? r[k + 'Count'] : (r[k] || []).length);
    body.append(el('p', null, (state.order ? 'Of the ' + plural(state.order.length, 'message') + ' the filter shows (' +
      state.count + ' in all), ' : '') + plural(r.documents || 0, 'message') + ': ' + (r.decoded || 0) + ' decoded, ' + (r.refused || 0) +
      ' refused; ' + plural(r.answered || 0, 'request') + ' answered, ' + many('unanswered') + ' unanswered, ' +
      many('withoutRequest') + ' responses without a request.'));
    const grid = el('div', { class: 'summary-grid' });
    grid.append(simpleTable('Per command and type', ['Cmd', 'request', 'response', 'notification'],
      (r.commands || []).map((c) => [summaryCommand(c.cmd), c.request, c.response, c.notification])));
    if ((r.refusals || []).length) {
      grid.append(simpleTable('Refusals', ['Status', 'Code', 'Count'], r.refusals.map((x) => [summaryStatus(x), x.code, x.count])));
    }
    if ((r.unanswered || []).length) {
      grid.append(simpleTable('Unanswered requests' + firstOf(r, 'unanswered'), ['At', 'Cmd', 'SeqNo'], r.unanswered.map((x) => [summaryPlace(x), x.cmd, x.SeqNo])));
    }
    if ((r.withoutRequest || []).length) {
      grid.append(simpleTable('Responses without a request' + firstOf(r, 'withoutRequest'), ['At', 'Cmd', 'SeqNo'], r.withoutRequest.map((x) => [summaryPlace(x), x.cmd, x.SeqNo])));
    }
    body.append(grid);
  }

  // --- reference --------------------------------------------------------------------

  let refTimer = 0;
  async function reference() {
    const query = $('ref-query').value.trim();
    let list;
    try {
      list = await Engine.call('reference', [query], { tag: 'reference' });
    } catch (e) {
      if (e.superseded) return;
      $('ref-count').textContent = 'The reference is not available: ' + e.message;
      return;
    }
    if (!Array.isArray(list)) list = list.commands || [];
    $('ref-count').textContent = plural(list.length, 'command') + (query ? ' match "' + query + '"' : '') + '.';
    const results = clear($('ref-results'));
    const open = list.length <= 3 && query !== '';
    for (const c of list.slice(0, 400)) results.append(commandEntry(c, open));
  }

  // A reference example becomes the input, inspected, its message in view.
  function openExample(text) {
    const box = $('input');
    box.value = text;
    box.placeholder = '';
    clearTimeout(typingTimer);
    fromTextBox();
    state.index = 0;
    inspect();
    $('messages').focus();
    $('messages').scrollIntoView({ block: 'start' });
  }

  function sides(c, dir) {
    const s = c[dir] || {};
    return Object.entries(s).map(([k, v]) => k + ': ' + v).join('; ');
  }

  function commandEntry(c, open) {
    const names = [...new Set((c.cells || []).map((x) => x.member).filter(Boolean))].join(', ');
    const details = el('details', { class: 'command', open },
      el('summary', null, el('strong', null, c.cmd), ' ' + (c.code != null ? '(' + c.code + ') ' : '') + names,
        c.purpose ? el('span', { class: 'purpose' }, ': ' + c.purpose) : null));
    // The cells are drawn when the entry is first opened: the whole list has
    // a hundred commands.
    const fill = () => {
      if (details.dataset.filled) return;
      details.dataset.filled = '1';
      details.append(el('p', { class: 'muted' }, 'Serialize: ' + sides(c, 'Serialize')),
        el('p', { class: 'muted' }, 'Deserialize: ' + sides(c, 'Deserialize')));
      for (const cell of c.cells || []) {
        const box = el('div', { class: 'cell-box' }, el('h3', null, [cell.type, cell.sides, cell.form].filter(Boolean).join(' · ') +
          (cell.member ? ': member "' + cell.member + '"' : '') + (cell.struct ? ' (' + cell.struct + ')' : '')));
        for (const t of cell.tables || []) box.append(layout(t));
        if (cell.rules && cell.rules.length) box.append(el('ul', { class: 'rules' }, cell.rules.map((r) => el('li', null, r))));
        if (cell.example) {
          const text = typeof cell.example === 'string' ? cell.example : JSON.stringify(cell.example);
          const what = c.cmd + ' ' + cell.type;
          box.append(el('div', { class: 'box-head' }, el('p', { class: 'muted' }, 'Example:'),
            el('span', { class: 'controls' },
              el('button', { type: 'button', class: 'small', 'aria-label': 'Copy the example of ' + what, onclick: () => copy(text, 'the example') }, 'Copy'),
              el('button', { type: 'button', class: 'small', 'aria-label': 'Open the example of ' + what + ' in the inspector', onclick: () => openExample(text) },
                'Open in the inspector'))),
            el('pre', { class: 'example', tabindex: '0' }, text));
        }
        details.append(box);
      }
    };
    if (open) fill();
    details.addEventListener('toggle', () => { if (details.open) fill(); });
    return details;
  }

  // A layout drawn as bytes, 16 to a line (8 on a narrow screen): each field
  // spans its bytes, wrapping onto the next line; whole lines of one long
  // field are drawn as one line; parts after a variable one follow dashed.
  function layout(t) {
    const title = t.title || '';
    const box = el('div', { class: 'layout' }, el('p', null, el('strong', null, title),
      t.size != null && !/bytes/.test(title) ? ' (' + plural(t.size, 'byte') + ')' : '', t.packed ? ' packed' : ''));
    const cols = state.narrow ? 8 : 16;
    const strip = el('div', { class: 'strip', role: 'img', 'aria-label': (title || 'layout') + ' drawn as bytes' });
    strip.style.gridTemplateColumns = 'repeat(' + cols + ', minmax(0, 1fr))';
    let line = 1;
    let col = 0;
    const piece = (r, n, span, extra) => {
      const name = r.reserved ? '(reserved)' : (r.key || '');
      const part = el('span', {
        class: 'part ' + (r.reserved ? 'r' : tint(r.key || '')) + (r.width == null ? ' var' : ''),
        title: (r.offset != null ? 'offset ' + r.offset + ', ' : '') + (r.width != null ? plural(r.width, 'byte') : 'variable') +
          ', ' + (r.type || '') + ' ' + name,
      }, el('span', { class: 'part-name' }, name), el('span', { class: 'part-off' }, extra));
      part.style.gridRow = String(line);
      part.style.gridColumn = (col + 1) + ' / span ' + span;
      strip.append(part);
    };
    (t.rows || []).forEach((r, n) => {
      if (r.offset == null || r.width == null) {
        if (col + 4 > cols) { line += 1; col = 0; }
        piece(r, n, 4, r.variable ? 'variable' : '…');
        col += 4;
        return;
      }
      let at = r.offset;
      let left = r.width;
      while (left > 0) {
        if (col === 0 && left >= 2 * cols) {
          const whole = Math.floor(left / cols) * cols;
          piece(r, n, cols, at + ' … ' + (at + whole - 1) + ' (' + plural(whole, 'byte') + ')');
          at += whole;
          left -= whole;
          line += 1;
          continue;
        }
        const take = Math.min(left, cols - col);
        piece(r, n, take, at === r.offset ? at + ' +' + r.width : '…');
        at += take;
        left -= take;
        col += take;
        if (col === cols) { line += 1; col = 0; }
      }
    });
    box.append(strip);
    if (t.rule) box.append(el('p', { class: 'muted' }, t.rule));
    const rows = (t.rows || []).map((r) => [r.offset == null ? '…' : r.offset, r.width == null ? '…' : r.width, r.type || '',
      r.reserved ? '(reserved)' : (r.key || '') + (r.readOnly ? ' (read only)' : '') + (r.variable ? ' (variable)' : '')]);
    const table = simpleTable('Layout of ' + (t.title || 'the table'), ['Offset', 'Width', 'Type', 'Key'], rows);
    table.classList.add('layout-table');
    box.append(table);
    return box;
  }

  // --- wiring -------------------------------------------------------------------------

  function layoutChanged() {
    const narrow = window.matchMedia('(max-width: 700px)').matches;
    if (narrow === state.narrow) return;
    state.narrow = narrow;
    if (state.result) drawMessages();
    reference();
  }

  function init() {
    state.narrow = window.matchMedia('(max-width: 700px)').matches;
    window.matchMedia('(max-width: 700px)').addEventListener('change', layoutChanged);
    Engine.start();
    Engine.ready.then(() => {
      $('version').textContent = Engine.version + (Engine.stub ? ' (stub engine)' : '');
    }, (e) => {
      addError(e.message);
      status('The engine is not available.');
    });

    const box = $('input');
    box.addEventListener('input', () => {
      clearTimeout(typingTimer);
      typingTimer = setTimeout(() => { fromTextBox(); inspect(); }, 300);
    });
    box.addEventListener('keydown', (e) => {
      if (e.key === 'Enter' && (e.ctrlKey || e.metaKey)) { e.preventDefault(); clearTimeout(typingTimer); fromTextBox(); inspect(); }
    });
    $('inspect').addEventListener('click', () => { clearTimeout(typingTimer); if (state.fromText) fromTextBox(); inspect(); });
    $('example').addEventListener('click', () => { box.value = EXAMPLE; box.placeholder = ''; fromTextBox(); state.index = 0; inspect(); });
    $('file').addEventListener('change', (e) => {
      const f = e.target.files && e.target.files[0];
      e.target.value = ''; // the same file opened again is read again
      if (f) { state.index = 0; fromFile(f); }
    });
    $('show-pwd').addEventListener('change', () => { if (state.fromText) fromTextBox(); inspect(); });
    $('stop').addEventListener('click', () => Engine.stop('stopped: the engine was restarted'));
    makeList();
    loadNames();
    $('filter').addEventListener('input', () => { clearTimeout(filterTimer); filterTimer = setTimeout(applyFilter, 250); });
    $('filter').addEventListener('keydown', (e) => { if (e.key === 'Enter') { clearTimeout(filterTimer); applyFilter(); } });
    $('next-error').addEventListener('click', () => step('error', 1));
    $('previous-error').addEventListener('click', () => step('error', -1));
    $('next-finding').addEventListener('click', () => step('finding', 1));
    $('previous-finding').addEventListener('click', () => step('finding', -1));
    // F8 and F7 (with Shift: backwards) step through errors and findings
    // from anywhere in the page.
    document.addEventListener('keydown', (e) => {
      if ((e.key !== 'F8' && e.key !== 'F7') || e.altKey || e.ctrlKey || e.metaKey) return;
      e.preventDefault();
      step(e.key === 'F8' ? 'error' : 'finding', e.shiftKey ? -1 : 1);
    });
    for (const b of document.querySelectorAll('[data-convert]')) b.addEventListener('click', () => download(b.dataset.convert));
    $('ref-query').addEventListener('input', () => { clearTimeout(refTimer); refTimer = setTimeout(reference, 200); });

    // A file dropped anywhere on the page is the input.
    document.addEventListener('dragover', (e) => { e.preventDefault(); document.body.classList.add('dragging'); });
    document.addEventListener('dragleave', (e) => { if (!e.relatedTarget) document.body.classList.remove('dragging'); });
    document.addEventListener('drop', (e) => {
      e.preventDefault();
      document.body.classList.remove('dragging');
      const f = e.dataTransfer && e.dataTransfer.files && e.dataTransfer.files[0];
      if (f) { state.index = 0; fromFile(f); }
    });
    // Pointing at a field's cell lights its bytes.
    $('detail').addEventListener('mouseover', (e) => {
      const td = e.target.closest && e.target.closest('td[data-slot]');
      if (td) hover(Number(td.dataset.slot));
      else if (!e.target.closest('.hex')) hover(null);
    });
    $('detail').addEventListener('mouseleave', () => hover(null));
    window.addEventListener('error', (e) => addError('the page failed: ' + e.message));
    window.addEventListener('unhandledrejection', (e) => addError('the page failed: ' + ((e.reason && e.reason.message) || e.reason)));

    box.value = EXAMPLE;
    fromTextBox();
    inspect();
    reference();
  }

  init();
})();
