// The page's message list and filter (web/list.js, web/filter.js) under node,
// over index columns as the engine gives them: the filter's words and what
// it selects, type-ahead, next error and finding, and a list of a million
// rows of which only those in view exist, moved through by its keys.
//
//   node list.js
'use strict';
const assert = require('assert');
const path = require('path');

const web = path.resolve(__dirname, '../../../web');
const F = require(path.join(web, 'filter.js'));

// --- an index of eight messages ------------------------------------------------------
// cmd, type, seq, status, findings per message; -1 where the engine could not
// read the value (no header).
const table = [
  [0x1003, 0, 42, 0, 0],
  [0x1003, 1, 42, 0, 2],
  [0x1004, 0, 43, 0, 0],
  [0x1001, 2, 44, 0, 0],
  [0x1003, 0, 45, 11, 0],
  [-1, -1, -1, 8, 0],
  [0x1004, 1, 1003, 0, 1],
  [0x9019, 0, 7, 3, 0],
];
const rows = {
  cmd: Int32Array.from(table, (r) => r[0]),
  type: Int8Array.from(table, (r) => r[1]),
  seq: Float64Array.from(table, (r) => r[2]),
  status: Int32Array.from(table, (r) => r[3]),
  findings: Uint32Array.from(table, (r) => r[4]),
};
const names = new Map([[0x1003 * 4, 'RealPlayReq'], [0x1003 * 4 + 1, 'RealPlayRes'], [0x1004 * 4, 'StopRealPlayReq'],
  [0x1004 * 4 + 1, 'StopRealPlayRes'], [0x1001 * 4 + 2, 'ChanStatus']]);

// The text as typed, and the words it hands the engine.
for (const [text, words, refused, findings] of [
  ['', { cmd: [], type: [], seq: [] }, false, false],
  ['--cmd 0x1003,1004 --type request', { cmd: ['0x1003', '1004'], type: ['request'], seq: [] }, false, false],
  ['cmd=RealPlayReq cmd:4100 SeqNo=42 --seq=43', { cmd: ['RealPlayReq', '4100'], type: [], seq: ['42', '43'] }, false, false],
  ['  refused   with findings ', { cmd: [], type: [], seq: [] }, true, true],
  ['--refused type 1', { cmd: [], type: ['1'], seq: [] }, true, false],
]) {
  const criteria = F.parse(text);
  assert.deepStrictEqual(criteria.words, words, text);
  assert.strictEqual(criteria.refused, refused, text);
  assert.strictEqual(criteria.findings, findings, text);
  assert.strictEqual(criteria.empty, text.trim() === '', text);
}
for (const [text, why] of [
  ['0x1003', /"0x1003" is not understood: the filter takes --cmd/],
  ['--cmd', /--cmd needs a value/],
  ['--cmd --type request', /--cmd needs a value/],
  ['seq=', /--seq needs a value/],
  ['cmd=,', /--cmd needs a value/],
  ['colour=red', /"colour=red" is not understood/],
]) {
  assert.match(F.parse(text).why || '', why, text);
}

// What the criteria select; a message whose value is unknown passes a list, as
// the program shows a refused document it cannot filter.
const picked = (criteria) => {
  const s = F.select(rows, table.length, criteria);
  return s === null ? null : [...s];
};
for (const [criteria, want] of [
  [{}, null],
  [{ cmd: [0x1003] }, [0, 1, 4, 5]],
  [{ cmd: [0x1003], type: [0] }, [0, 4, 5]],
  [{ seq: [42, 1003] }, [0, 1, 5, 6]],
  [{ refused: true }, [4, 5, 7]],
  [{ findings: true }, [1, 6]],
  [{ cmd: [0x1004], findings: true }, [6]],
  [{ cmd: [0x1003], refused: true, findings: true }, []],
]) {
  assert.deepStrictEqual(picked(criteria), want, JSON.stringify(criteria));
}

// Type-ahead by Cmd code, name and SeqNo, from a position on and wrapping;
// over the shown messages alone when a filter is set.
for (const [query, from, want] of [
  ['0x1003', 0, 0], ['0x1003', 2, 4], ['1003', 1, 1], ['0x10', 7, 0], ['0X9019', 0, 7],
  ['realplayres', 0, 1], ['Stop', 0, 2], ['stoprealplayres', 3, 6], ['chan', 0, 3],
  ['45', 0, 4], ['SeqNo=7', 0, 7], ['seqno=4', 5, 0], ['1003', 5, 6], ['0x2000', 0, -1], ['', 0, -1],
]) {
  assert.strictEqual(F.find(query, rows, null, from, names), want, query + ' from ' + from);
}
const shown = Uint32Array.of(2, 3, 6);
assert.strictEqual(F.find('0x1004', rows, shown, 1, names), 2, 'type-ahead in the shown order gives a position');
assert.strictEqual(F.find('0x1003', rows, shown, 0, names), -1, 'type-ahead finds no message the filter hides');

// Next and previous error (refused) and finding, wrapping.
for (const [from, step, what, want] of [
  [0, 1, 'error', 4], [4, 1, 'error', 5], [7, 1, 'error', 4], [4, -1, 'error', 7],
  [1, 1, 'finding', 6], [6, 1, 'finding', 1], [0, -1, 'finding', 6],
]) {
  assert.strictEqual(F.next(rows, null, from, step, what), want, what + ' ' + step + ' from ' + from);
}
assert.strictEqual(F.next(rows, Uint32Array.of(0, 2), 0, 1, 'error'), -1, 'no error among the shown');

// --- the list, on a small document model --------------------------------------------
// Only what list.js touches: elements with attributes, children, a style,
// a scroll position and listeners.
class Element {
  constructor(tag) {
    this.tagName = tag.toUpperCase();
    this.children = [];
    this.attributes = {};
    this.dataset = {};
    this.style = {};
    this.listeners = {};
    this.scrollTopValue = 0;
    this.clientHeight = 0;
    this.ownerDocument = doc;
  }
  setAttribute(k, v) { this.attributes[k] = String(v); }
  getAttribute(k) { return k in this.attributes ? this.attributes[k] : null; }
  removeAttribute(k) { delete this.attributes[k]; }
  append(...c) { this.children.push(...c); }
  replaceChildren(...c) { this.children = c; }
  addEventListener(type, fn) { (this.listeners[type] = this.listeners[type] || []).push(fn); }
  focus() {}
  get scrollHeight() { return parseFloat(this.children[0] ? this.children[0].style.height : 0) || 0; }
  get scrollTop() { return this.scrollTopValue; }
  set scrollTop(v) {
    this.scrollTopValue = Math.max(0, Math.min(v, this.scrollHeight - this.clientHeight));
    for (const fn of this.listeners.scroll || []) fn({});
  }
}
const doc = { createElement: (tag) => new Element(tag) };

const { VelmoraList } = require(path.join(web, 'list.js'));

function press(list, key) {
  let prevented = false;
  for (const fn of list.box.listeners.keydown) fn({ key, timeStamp: press.clock, preventDefault: () => { prevented = true; } });
  return prevented;
}
press.clock = 0;

const host = new Element('div');
const picks = [];
const million = 1000000;
const list = new VelmoraList(host, {
  name: 'Messages',
  rowHeight: 20,
  label: (pos) => ({ text: (pos + 1) + '. line ' + (pos + 1) + ' 0x1003', className: pos % 7 ? '' : 'refused' }),
  onPick: (pos) => picks.push(pos),
  // type-ahead: the next position whose number starts with the query
  find: (query, from) => {
    for (let k = 0; k < million; ++k) if (String((from + k) % million + 1).startsWith(query)) return (from + k) % million;
    return -1;
  },
});
list.box.clientHeight = 200; // ten rows
list.reset(million, 0);

const drawn = () => list.space.children.map((r) => Number(r.dataset.pos));
const active = () => list.box.getAttribute('aria-activedescendant');
const view = () => {
  const rowsNow = list.space.children;
  assert.ok(rowsNow.length <= 12, 'rows in the page: ' + rowsNow.length);
  for (const r of rowsNow) {
    assert.strictEqual(r.getAttribute('role'), 'option');
    assert.strictEqual(r.getAttribute('aria-setsize'), String(list.count));
    assert.strictEqual(r.getAttribute('aria-posinset'), String(Number(r.dataset.pos) + 1));
  }
  const picked = rowsNow.filter((r) => r.getAttribute('aria-selected') === 'true');
  assert.ok(picked.length <= 1);
  if (picked.length) assert.strictEqual(active(), picked[0].id);
  return drawn();
};

assert.strictEqual(list.box.getAttribute('role'), 'listbox');
assert.ok(list.scaled(), 'a million rows of 20 px are more than the scroll height allows');
assert.deepStrictEqual(view().slice(0, 3), [0, 1, 2]);
assert.strictEqual(active(), 'row-0');
for (const [key, want] of [
  ['ArrowDown', 1], ['ArrowUp', 0], ['ArrowUp', 0], ['PageDown', 9], ['PageDown', 18], ['PageUp', 9],
  ['End', million - 1], ['ArrowDown', million - 1], ['PageUp', million - 10], ['Home', 0],
]) {
  assert.ok(press(list, key), key + ' is taken');
  assert.strictEqual(list.picked, want, key);
  assert.ok(view().includes(want), key + ': row ' + want + ' is not drawn, ' + drawn());
  assert.strictEqual(active(), 'row-' + want, key);
}
assert.deepStrictEqual(picks, [1, 0, 9, 18, 9, million - 1, million - 10, 0], 'each move picked once');
assert.ok(!press(list, 'Tab'), 'Tab is left to the page');

// Typing jumps (digits typed within the pause extend the search); the scroll
// bar moved by hand draws the rows where it stands.
press.clock = 10000;
press(list, '5');
press.clock += 100;
press(list, '0');
press.clock += 100;
press(list, '0');
press.clock += 100;
press(list, '0');
press.clock += 100;
press(list, '1');
assert.strictEqual(list.picked, 50000, 'type-ahead 50001');
assert.ok(view().includes(50000));
press.clock += 2000;
press(list, '7');
assert.strictEqual(list.picked, 69999, 'a new search after the pause, from the next row: 70000');
list.box.scrollTop = list.box.scrollHeight / 2;
const middle = view();
assert.ok(Math.abs(middle[0] - million / 2) < 100, 'half way down the bar shows row ' + middle[0]);
assert.strictEqual(active(), null, 'no active row while the picked one is out of view');
list.box.scrollTop = list.box.scrollHeight;
assert.ok(view().includes(million - 1), 'the end of the bar shows the last row');

// A short list scrolls by the pixel; a picked row follows the keys.
list.reset(30, 29);
assert.ok(!list.scaled());
assert.ok(view().includes(29), 'the picked row is brought into view');
assert.strictEqual(list.box.scrollTop, 30 * 20 - 200);
press(list, 'Home');
assert.strictEqual(list.box.scrollTop, 0);
list.reset(0, 0);
assert.deepStrictEqual(view(), []);
assert.strictEqual(list.picked, -1);
assert.ok(!press(list, 'x') || list.picked === -1);

console.log('list.js: the filter, type-ahead, next error and finding, and a list of a million rows: ok');
