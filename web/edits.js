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

  const api = { valueText, apply, fieldEdit, fixEdit, text };
  if (typeof module === 'object' && module.exports) module.exports = api;
  root.VelmoraEdits = api;
})(typeof self !== 'undefined' ? self : typeof globalThis !== 'undefined' ? globalThis : this);
