/*
 * filter.js: which messages the page shows, over the columns of the engine's
 * index (one entry per message: cmd, type, seq, status, findings; -1 where a
 * value is not known).
 *
 *   VelmoraFilter.parse(text) -> { words: {cmd, type, seq}, refused, findings, empty } | { why }
 *     The filter as typed: the program's options (--cmd 0x1003,RealPlayReq
 *     --type request --seq 42, also written cmd=..., type:..., repeated or
 *     comma-separated) and the page's two more, "refused" and "findings"
 *     ("with findings"). The words of --cmd, --type and --seq are read by the
 *     engine (engine.filter), by the program's own rules.
 *   VelmoraFilter.select(rows, count, criteria) -> Uint32Array of message indices, or null for all
 *     criteria: { cmd: [codes], type: [0..2], seq: [numbers], refused, findings }.
 *     A message passes when every list given holds its value, as with
 *     `velmora decode --cmd`: one whose value is not known (-1: no header to
 *     read it from) passes, since it cannot be told apart.
 *   VelmoraFilter.find(query, rows, order, from, names) -> position or -1
 *     The list's type-ahead: the first position from `from` on (wrapping)
 *     whose message's Cmd ("0x1003", "1003"), name ("RealPlayReq") or SeqNo
 *     ("42", "SeqNo=42") starts with the query, letter case aside.
 *     names: Map of cmd * 4 + type -> member name.
 *   VelmoraFilter.next(rows, order, from, step, what) -> position or -1
 *     The next (step 1) or previous (step -1) position after `from`, wrapping,
 *     whose message is refused (what "error") or has findings ("finding").
 *
 * order: a Uint32Array of message indices (the shown ones), or null for all
 * `rows.cmd.length` messages in input order.
 */
'use strict';

(function (root) {
  const KEYS = { cmd: 'cmd', type: 'type', seq: 'seq', seqno: 'seq' };
  const FLAGS = { refused: 'refused', findings: 'findings', finding: 'findings' };
  const GRAMMAR = 'the filter takes --cmd, --type and --seq (as velmora decode does; also written cmd=…), ' +
    '"refused" and "findings"';

  function parse(text) {
    const criteria = { words: { cmd: [], type: [], seq: [] }, refused: false, findings: false, empty: true };
    const tokens = String(text || '').trim().split(/\s+/).filter(Boolean);
    for (let i = 0; i < tokens.length; ++i) {
      const token = tokens[i];
      const bare = token.replace(/^--?/, '').toLowerCase();
      if (bare === 'with' && i + 1 < tokens.length && FLAGS[tokens[i + 1].replace(/^--?/, '').toLowerCase()]) continue;
      if (FLAGS[bare]) {
        criteria[FLAGS[bare]] = true;
        criteria.empty = false;
        continue;
      }
      const m = /^(?:--?)?([a-z]+)(?:([=:])(.*))?$/i.exec(token);
      const key = m && KEYS[m[1].toLowerCase()];
      if (!key) return { why: '"' + token + '" is not understood: ' + GRAMMAR };
      // A key alone takes the next word as its value, as an option does.
      const value = m[2] ? m[3] : /^-/.test(tokens[i + 1] || '-') ? '' : tokens[++i];
      const name = '--' + key;
      const words = value.split(',').filter(Boolean);
      if (!words.length) return { why: name + ' needs a value' };
      criteria.words[key].push(...words);
      criteria.empty = false;
    }
    return criteria;
  }

  function select(rows, count, criteria) {
    const holds = (list) => (list && list.length ? new Set(list) : null);
    const cmds = holds(criteria.cmd);
    const types = holds(criteria.type);
    const seqs = holds(criteria.seq);
    const refused = !!criteria.refused;
    const findings = !!criteria.findings;
    if (!cmds && !types && !seqs && !refused && !findings) return null;
    const out = new Uint32Array(count);
    let n = 0;
    for (let i = 0; i < count; ++i) {
      if (cmds && rows.cmd[i] !== -1 && !cmds.has(rows.cmd[i])) continue;
      if (types && rows.type[i] !== -1 && !types.has(rows.type[i])) continue;
      if (seqs && rows.seq[i] !== -1 && !seqs.has(rows.seq[i])) continue;
      if (refused && rows.status[i] === 0) continue;
      if (findings && rows.findings[i] === 0) continue;
      out[n++] = i;
    }
    return out.slice(0, n);
  }

  const hex = (code) => '0x' + (code >>> 0).toString(16).padStart(4, '0');

  function find(query, rows, order, from, names) {
    let q = String(query || '').trim().toLowerCase();
    if (!q) return -1;
    const seqOnly = /^seqno=/.test(q);
    if (seqOnly) q = q.slice(6);
    const digits = /^\d+$/.test(q);
    const byCmd = new Map(); // cmd * 4 + type + 1 -> whether its code or name matches
    const cmdMatches = (cmd, type) => {
      const key = cmd * 4 + type + 1;
      let hit = byCmd.get(key);
      if (hit === undefined) {
        const code = hex(cmd);
        const name = names && names.get(cmd * 4 + type);
        hit = cmd >= 0 && (code.startsWith(q) || code.slice(2).startsWith(q) ||
          (!!name && name.toLowerCase().startsWith(q)));
        byCmd.set(key, hit);
      }
      return hit;
    };
    const total = order ? order.length : rows.cmd.length;
    for (let k = 0; k < total; ++k) {
      const pos = (from + k) % total;
      const i = order ? order[pos] : pos;
      if (!seqOnly && cmdMatches(rows.cmd[i], rows.type[i])) return pos;
      if ((digits || (seqOnly && q === '')) && rows.seq[i] >= 0 && String(rows.seq[i]).startsWith(q)) return pos;
    }
    return -1;
  }

  function next(rows, order, from, step, what) {
    const total = order ? order.length : rows.cmd.length;
    const column = what === 'finding' ? rows.findings : rows.status;
    for (let k = 1; k <= total; ++k) {
      const pos = (((from + step * k) % total) + total) % total;
      if (column[order ? order[pos] : pos] !== 0) return pos;
    }
    return -1;
  }

  const api = { parse, select, find, next, hex };
  if (typeof module === 'object' && module.exports) module.exports = api;
  root.VelmoraFilter = api;
})(typeof self !== 'undefined' ? self : globalThis);
