/*
 * list.js: a list box of any length in which only the rows in view exist in
 * the page. It knows positions (0 .. count - 1), not messages: the page
 * gives each position's label and is told which position is picked.
 *
 *   const list = new VelmoraList(host, { label, onPick, find, name, rowHeight });
 *     label(pos) -> { text, className }   the row at a position
 *     onPick(pos)                          a position was picked (keys, pointer, type-ahead)
 *     find(query, from) -> pos | -1        type-ahead: the first match from `from` on
 *     name: the list box's accessible name
 *   list.reset(count, pos)   new content, `pos` picked (-1: none)
 *   list.pick(pos)           picks a position and brings it into view (no onPick)
 *   list.redraw()            draws the rows in view again (labels changed)
 *   list.picked, list.count, list.box (the element that takes the focus)
 *
 * The box is a listbox whose picked row is its aria-activedescendant; each
 * row is an option that says its place in the whole list (aria-posinset of
 * aria-setsize), so that a screen reader hears "12 of 1000000". Keys: up,
 * down, Page Up, Page Down, Home, End; letters and digits are type-ahead.
 * Past a few million pixels the scroll bar stands for the rows in proportion
 * (browsers cap an element's height).
 */
'use strict';

(function (root) {
  const MAX_SPACE = 4000000; // pixels of scroll height at most
  const TYPE_PAUSE = 800; // ms after which typing starts a new search

  class VelmoraList {
    constructor(host, options) {
      this.options = options;
      this.rowHeight = options.rowHeight || 22;
      this.count = 0;
      this.picked = -1;
      this.first = 0; // the first row drawn
      this.typed = '';
      this.typedAt = 0;
      this.prefix = (options.idPrefix || 'row') + '-';
      const doc = host.ownerDocument;
      this.box = doc.createElement('div');
      this.box.className = 'vlist';
      this.box.tabIndex = 0;
      this.box.setAttribute('role', 'listbox');
      if (options.name) this.box.setAttribute('aria-label', options.name);
      if (options.labelledBy) this.box.setAttribute('aria-labelledby', options.labelledBy);
      this.space = doc.createElement('div');
      this.space.className = 'vlist-space';
      this.space.setAttribute('role', 'presentation');
      this.box.append(this.space);
      host.append(this.box);
      this.written = -1; // the scrollTop set by the list itself, in the scaled mode,
      this.writtenFirst = 0; // and the first row it drew there
      this.box.addEventListener('scroll', () => this.scrolled());
      this.box.addEventListener('keydown', (e) => this.key(e));
      this.box.addEventListener('click', (e) => {
        const row = e.target.closest && e.target.closest('[data-pos]');
        if (!row) return;
        this.box.focus({ preventScroll: true });
        this.choose(Number(row.dataset.pos));
      });
      if (root.ResizeObserver) new root.ResizeObserver(() => this.redraw()).observe(this.box);
    }

    // Rows in the view, whole ones.
    inView() {
      return Math.max(1, Math.floor((this.box.clientHeight || this.rowHeight * 8) / this.rowHeight));
    }

    scaled() {
      return this.count * this.rowHeight > MAX_SPACE;
    }

    reset(count, pos) {
      this.count = count;
      this.picked = pos >= 0 && pos < count ? pos : -1;
      this.space.style.height = Math.min(count * this.rowHeight, MAX_SPACE) + 'px';
      this.first = 0;
      this.box.scrollTop = 0;
      this.written = -1;
      if (this.picked >= 0) this.show(this.picked);
      this.redraw();
    }

    // The first row for a scroll position, and the other way round.
    firstAt(top) {
      if (!this.scaled()) return Math.floor(top / this.rowHeight);
      const room = Math.max(1, MAX_SPACE - this.box.clientHeight);
      return Math.round((top / room) * Math.max(0, this.count - this.inView()));
    }

    scrolled() {
      // Where the list scrolled itself, the first row is the one it chose
      // (the proportion gives one a row or so away).
      if (this.scaled() && Math.abs(this.box.scrollTop - this.written) < 1) this.first = this.writtenFirst;
      else this.first = Math.max(0, Math.min(this.firstAt(this.box.scrollTop), Math.max(0, this.count - 1)));
      this.redraw();
    }

    // Brings `pos` into view, moving as little as it can.
    show(pos) {
      const n = this.inView();
      let first = this.scaled() ? this.first : Math.floor(this.box.scrollTop / this.rowHeight);
      if (pos < first) first = pos;
      else if (pos >= first + n) first = pos - n + 1;
      else if (!this.scaled()) return;
      this.first = Math.max(0, first);
      if (this.scaled()) {
        const room = Math.max(1, MAX_SPACE - this.box.clientHeight);
        const top = (this.first / Math.max(1, this.count - n)) * room;
        this.box.scrollTop = top;
        this.written = this.box.scrollTop;
        this.writtenFirst = this.first;
      } else if (pos * this.rowHeight < this.box.scrollTop) {
        this.box.scrollTop = pos * this.rowHeight;
      } else {
        this.box.scrollTop = (pos + 1) * this.rowHeight - this.box.clientHeight;
      }
    }

    pick(pos) {
      if (pos < 0 || pos >= this.count) return;
      this.picked = pos;
      this.show(pos);
      this.redraw();
    }

    choose(pos) {
      if (pos < 0 || pos >= this.count) return;
      const changed = pos !== this.picked;
      this.pick(pos);
      if (changed && this.options.onPick) this.options.onPick(pos);
    }

    redraw() {
      const doc = this.box.ownerDocument;
      const h = this.rowHeight;
      const scaled = this.scaled();
      const first = scaled ? this.first : Math.floor(this.box.scrollTop / h);
      const last = Math.min(this.count, first + this.inView() + 2);
      const rows = [];
      for (let pos = first; pos < last; ++pos) {
        const { text, className } = this.options.label(pos);
        const row = doc.createElement('div');
        row.id = this.prefix + pos;
        row.className = 'vlist-row' + (className ? ' ' + className : '') + (pos === this.picked ? ' picked' : '');
        row.setAttribute('role', 'option');
        row.setAttribute('aria-selected', pos === this.picked ? 'true' : 'false');
        row.setAttribute('aria-setsize', String(this.count));
        row.setAttribute('aria-posinset', String(pos + 1));
        row.dataset.pos = String(pos);
        row.title = text;
        row.textContent = text;
        row.style.top = (scaled ? this.box.scrollTop + (pos - first) * h : pos * h) + 'px';
        row.style.height = h + 'px';
        rows.push(row);
      }
      this.space.replaceChildren(...rows);
      // The picked row is the active one while it is drawn.
      if (this.picked >= first && this.picked < last) this.box.setAttribute('aria-activedescendant', this.prefix + this.picked);
      else this.box.removeAttribute('aria-activedescendant');
    }

    key(e) {
      if (e.altKey || e.ctrlKey || e.metaKey) return;
      const n = this.inView();
      const at = this.picked < 0 ? -1 : this.picked;
      const to = {
        ArrowDown: at + 1, ArrowUp: at < 0 ? 0 : at - 1, PageDown: Math.max(0, at) + n - 1, PageUp: at - n + 1,
        Home: 0, End: this.count - 1,
      }[e.key];
      if (to !== undefined) {
        e.preventDefault();
        if (this.count) this.choose(Math.max(0, Math.min(this.count - 1, to)));
        return;
      }
      if (e.key.length === 1 && /\S/.test(e.key) && this.options.find) {
        e.preventDefault();
        const now = e.timeStamp || Date.now();
        // Typing on within the pause extends the search from the row picked;
        // a new search starts after it.
        const fresh = now - this.typedAt > TYPE_PAUSE;
        this.typed = fresh ? e.key : this.typed + e.key;
        this.typedAt = now;
        const from = at < 0 ? 0 : fresh ? at + 1 : at;
        const pos = this.options.find(this.typed, this.count ? from % this.count : 0);
        if (pos >= 0) this.choose(pos);
      }
    }
  }

  if (typeof module === 'object' && module.exports) module.exports = { VelmoraList };
  root.VelmoraList = VelmoraList;
})(typeof self !== 'undefined' ? self : globalThis);
