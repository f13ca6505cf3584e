/*
 * edits.js: edits made in the user's own text. A report places each key and
 * value of a document in the input as a byte range; an edit replaces exactly
 * those bytes and keeps every other byte as the user wrote it (an unknown key
 * stays, no member the user never wrote appears but the one edited). The
 * page then reads the new input again, so the findings are those of the new
 * text. Pure functions over bytes and reports: no page, no engine.
 *
 * A plain script: in the page it defines `VelmoraEdits`; under node
 * `const edits = require('./edits.js')`.
 *
 *   edits.fieldEdit(report, i, typed) -> { begin, end, text } | { error }
 *     the edit that gives field i of a report (report.fields[i]) the value
 *     typed in its cell: its value's bytes replaced; a field the document
 *     leaves out is put after the last member of its record that it writes.
 *   edits.fixEdit(finding) -> { begin, end, text } | null   a finding's quick fix
 *   edits.apply(bytes, edit) -> Uint8Array                  the input with the edit
 *   edits.valueText(kind, typed) -> JSON text               a typed value as the document carries it
 *   edits.text(bytes, offset, length) -> string             a message's text as the input holds it
 *   edits.shownText(bytes, base, masks) -> string           a message's text with its secrets as "***"
 *   edits.textEdit(bytes, base, masks, edited) -> edit|null the edit of the input that the shown text's
 *                                                           edit stands for (a value left "***" stays)
 */
'use strict';

(function (root) {
  const encoder = new TextEncoder();
  const decoder = new TextDecoder();

  // Kinds whose value is a JSON string: texts and data (Base64, hex).
  const TEXT_KIND = /^(char|text|url|base64|bytes|data)/i;

  // A typed value as the document should carry it: a text field's value is
  // the text, quoted; any other is the JSON value typed (a number, an array),
  // or, when the typed text reads as no JSON value, that text quoted, so that
  // the engine says why it refuses it.
  function valueText(kind, typed) {
    const s = String(typed);
    if (TEXT_KIND.test(String(kind || ''))) return JSON.stringify(s);
    const t = s.trim();
    try {
      JSON.parse(t);
      return t;
    } catch (e) {
      return JSON.stringify(s);
    }
  }

  // An edit's range must lie in the input, begin before end.
  function checked(bytes, edit) {
    const { begin, end } = edit;
    if (!Number.isInteger(begin) || !Number.isInteger(end) || begin < 0 || end < begin || end > bytes.length) {
      throw new RangeError('the edit ' + begin + '..' + end + ' lies outside the input of ' + bytes.length + ' bytes');
    }
    return edit;
  }

  // The input with bytes begin..end replaced by the UTF-8 of the edit's text.
  function apply(bytes, edit) {
    const { begin, end, text } = checked(bytes, edit);
    const put = encoder.encode(String(text));
    const out = new Uint8Array(bytes.length - (end - begin) + put.length);
    out.set(bytes.subarray(0, begin), 0);
    out.set(put, begin);
    out.set(bytes.subarray(end), begin + put.length);
    return out;
  }

  // The record a field belongs to: its path without the last key.
  const groupOf = (path) => String(path).replace(/\.[^.[\]]*$/, '');

  function fieldEdit(report, i, typed) {
    const fields = (report && report.fields) || [];
    const f = fields[i];
    if (!f) return { error: 'no such field' };
    const value = valueText(f.kind, typed);
    if (f.valueSpan) return { begin: f.valueSpan.begin, end: f.valueSpan.end, text: value };
    // Left out by the document: after the last member of its record it writes.
    const group = groupOf(f.path);
    let after = null;
    for (const g of fields) {
      if (g !== f && g.valueSpan && groupOf(g.path) === group && (!after || g.valueSpan.end > after.valueSpan.end)) after = g;
    }
    if (!after || f.key == null) {
      return { error: f.path + ' is not in the text, nor any member of its record: write it in the text' };
    }
    const end = after.valueSpan.end;
    return { begin: end, end, text: ',' + JSON.stringify(String(f.key)) + ':' + value };
  }

  function fixEdit(finding) {
    const fix = finding && finding.fix;
    return fix && Number.isInteger(fix.begin) ? { begin: fix.begin, end: fix.end, text: fix.text } : null;
  }

  function text(bytes, offset, length) {
    return decoder.decode(bytes.subarray(offset, offset + length));
  }

  // --- a message's text as the screen shows it --------------------------------------
  // The text of a message (its bytes, from input offset `base`) with the
  // values of `masks` (input ranges: the secrets' values) shown as "***".
  // Pieces map the shown text back to the input: each is a run of the shown
  // text (UTF-16 positions from..to) and the input bytes it stands for.

  const MASK = '"***"';

  function pieces(bytes, base, masks) {
    const out = [];
    let at = 0; // in bytes of the message
    let shown = 0;
    const add = (from, to, mask) => {
      const t = mask ? MASK : decoder.decode(bytes.subarray(from, to));
      out.push({ from: shown, to: shown + t.length, begin: base + from, end: base + to, mask, text: t });
      shown += t.length;
    };
    const sorted = (masks || []).map((m) => ({ begin: m.begin - base, end: m.end - base }))
      .filter((m) => m.begin >= 0 && m.end <= bytes.length && m.begin < m.end).sort((x, y) => x.begin - y.begin);
    for (const m of sorted) {
      if (m.begin < at) continue;
      if (m.begin > at) add(at, m.begin, false);
      add(m.begin, m.end, true);
      at = m.end;
    }
    if (at < bytes.length || !out.length) add(at, bytes.length, false);
    return out;
  }

  function shownText(bytes, base, masks) {
    return pieces(bytes, base, masks).map((p) => p.text).join('');
  }

  // The input byte that position `i` of the shown text stands at; inside a
  // mask, its start (`after` false) or end.
  function byteAt(list, i, after) {
    for (const p of list) {
      if (i > p.to || (i === p.to && p !== list[list.length - 1])) continue;
      if (p.mask) return i === p.from ? p.begin : i === p.to || after ? p.end : p.begin;
      return p.begin + encoder.encode(p.text.slice(0, i - p.from)).length;
    }
    return list.length ? list[list.length - 1].end : 0;
  }

  // The edit of the input that turns the shown text of a message into
  // `edited`: the one range where the two differ, mapped back to the input's
  // bytes; a change that touches a masked value replaces it whole, and a
  // value left as "***" keeps the input's own. Null when nothing changed.
  function textEdit(bytes, base, masks, edited) {
    const list = pieces(bytes, base, masks);
    const shown = list.map((p) => p.text).join('');
    if (shown === edited) return null;
    let head = 0;
    const most = Math.min(shown.length, edited.length);
    while (head < most && shown[head] === edited[head]) ++head;
    let tail = 0;
    while (tail < most - head && shown[shown.length - 1 - tail] === edited[edited.length - 1 - tail]) ++tail;
    // Never inside a surrogate pair, nor inside a mask.
    const low = (t, k) => k > 0 && k < t.length && /[\udc00-\udfff]/.test(t[k]);
    while (head > 0 && (low(shown, head) || low(edited, head))) --head;
    while (tail > 0 && (low(shown, shown.length - tail) || low(edited, edited.length - tail))) --tail;
    let from = head;
    let to = shown.length - tail;
    for (const p of list) {
      if (!p.mask) continue;
      if (from > p.from && from < p.to) from = p.from;
      if (to > p.from && to < p.to) to = p.to;
    }
    let text = edited.slice(from, edited.length - (shown.length - to));
    // A text written again whole (reformatted, say) still shows the masks it
    // spans as "***": each is the input's own value again, when as many are left.
    const spanned = list.filter((p) => p.mask && p.from >= from && p.to <= to);
    const left = text.split(MASK);
    if (spanned.length && left.length - 1 === spanned.length) {
      const own = spanned.map((p) => decoder.decode(bytes.subarray(p.begin - base, p.end - base)));
      text = left.map((part, k) => (k ? own[k - 1] : '') + part).join('');
    }
    return { begin: byteAt(list, from, false), end: byteAt(list, to, true), text };
  }

  const api = { valueText, apply, fieldEdit, fixEdit, text, shownText, textEdit };
  if (typeof module === 'object' && module.exports) module.exports = api;
  root.VelmoraEdits = api;
})(typeof self !== 'undefined' ? self : typeof globalThis !== 'undefined' ? globalThis : this);
