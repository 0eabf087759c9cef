// The saved game's storage on the page. The game keeps its store in memory and hands
// every write here; the two copies it alternates between live in IndexedDB, each write
// one transaction, committed at once and durable (flushed to disk before it counts as
// done) where the browser lets the page ask. localStorage, which Chromium writes to disk
// only some time later, is the fallback where IndexedDB cannot be opened. The copies are
// read before the game starts; copies an older version left in localStorage move over
// once, and stay there until IndexedDB has them.
'use strict';
window.DinoStore = (function () {
  const NAME = 'dinolaps', TABLE = 'copies', OLD_KEY = 'dinolaps.prefs.', SLOTS = 2;
  // The header line of a copy: "dinolaps-preferences <layout> <generation> ...".
  const HEADER = /^dinolaps-preferences (\d+) (\d+) /;
  const LAYOUT = 1;
  const RETRY_MS = 5000;

  let kind = 'none';       // 'indexeddb', 'localstorage' or 'none'
  let db = null;
  let copies = [];         // what the start read, by slot
  let newer = false;       // a copy of a newer layout: nothing may be written over it
  const latest = [];       // the last text written to each slot
  const pending = new Map(); // slot -> text no transaction has taken yet
  let running = 0;         // transactions started and not yet ended
  let failure = '';        // why the last write failed; '' once one landed
  let stopped = false;     // handed to another tab: nothing more is written
  let retry = 0;
  let waiters = [];
  const latencies = [];    // ms from a write to its transaction's end, the last 200

  const log = (text) => console.warn('dinolaps store: ' + text);

  function request(r) {
    return new Promise(function (resolve, reject) {
      r.onsuccess = function () { resolve(r.result); };
      r.onerror = function () { reject(r.error); };
    });
  }

  function openDatabase() {
    return new Promise(function (resolve, reject) {
      const r = indexedDB.open(NAME, 1);
      r.onupgradeneeded = function () { r.result.createObjectStore(TABLE); };
      r.onsuccess = function () {
        const opened = r.result;
        // Another page of a newer version upgrading, or the player clearing the site's
        // data: let go, and open again at the next write.
        opened.onversionchange = function () { opened.close(); if (db === opened) db = null; };
        opened.onclose = function () { if (db === opened) db = null; };
        resolve(opened);
      };
      r.onerror = function () { reject(r.error); };
      r.onblocked = function () { log('waiting for another page to close the database'); };
    });
  }

  function transaction(mode) {
    // Browsers without the durability option ignore it.
    return db.transaction(TABLE, mode, { durability: 'strict' });
  }

  function done(tx) {
    return new Promise(function (resolve, reject) {
      tx.oncomplete = resolve;
      tx.onabort = tx.onerror = function () { reject(tx.error || new Error('aborted')); };
    });
  }

  async function readAll() {
    const tx = db.transaction(TABLE, 'readonly');
    const table = tx.objectStore(TABLE);
    const read = [];
    for (let slot = 0; slot < SLOTS; ++slot) read.push(await request(table.get(slot)));
    return read.map(function (t) { return typeof t === 'string' ? t : null; });
  }

  function oldCopies() {
    const read = [];
    for (let slot = 0; slot < SLOTS; ++slot) read.push(localStorage.getItem(OLD_KEY + slot));
    return read;
  }

  function removeOldCopies() {
    for (let slot = 0; slot < SLOTS; ++slot) localStorage.removeItem(OLD_KEY + slot);
  }

  // Copies in localStorage and none in IndexedDB: an earlier version's game. They are
  // written over verbatim (damaged ones too: the game decides what a copy is worth),
  // read back, and only then removed.
  async function migrate(stored) {
    let old;
    try { old = oldCopies(); } catch (e) { return stored; }
    if (old.every(function (t) { return t === null; })) return stored;
    const same = old.every(function (t, slot) { return t === stored[slot]; });
    if (stored.some(function (t) { return t !== null; }) && !same) {
      log('copies in localStorage are kept beside newer ones in IndexedDB');
      return stored;
    }
    if (!same) {
      const tx = transaction('readwrite');
      old.forEach(function (t, slot) { if (t !== null) tx.objectStore(TABLE).put(t, slot); });
      if (tx.commit) tx.commit();
      await done(tx);
      const back = await readAll();
      if (!old.every(function (t, slot) { return t === back[slot]; }))
        throw new Error('the moved copies did not read back');
      log('moved the saved game from localStorage to IndexedDB');
      stored = back;
    }
    removeOldCopies();
    return stored;
  }

  function layoutOf(text) {
    const m = text && HEADER.exec(text);
    return m ? Number(m[1]) : 0;
  }

  // Reads the copies; the game may start once this has resolved.
  async function open() {
    try {
      db = await openDatabase();
      copies = await migrate(await readAll());
      kind = 'indexeddb';
    } catch (e) {
      log('IndexedDB cannot be used (' + (e && e.name ? e.name : e) + '); using localStorage');
      db = null;
      try {
        copies = oldCopies();
        kind = 'localstorage';
      } catch (e2) {
        log('localStorage cannot be used either (' + (e2 && e2.name ? e2.name : e2) + ')');
        copies = [];
        kind = 'none';
      }
    }
    newer = copies.some(function (t) { return layoutOf(t) > LAYOUT; });
    copies.forEach(function (t, slot) { latest[slot] = t; });
    return { kind: kind, newer: newer };
  }

  function settle() {
    if (running > 0 || pending.size > 0) return;
    const w = waiters;
    waiters = [];
    w.forEach(function (resolve) { resolve(); });
  }

  function fail(reason) {
    failure = reason;
    log('a save was refused: ' + reason + '; the last saved copy stays');
    clearTimeout(retry);
    retry = setTimeout(function () { retry = 0; start(); }, RETRY_MS);
  }

  async function reopen() {
    try {
      db = await openDatabase();
      // A database emptied under the game gets both copies again.
      latest.forEach(function (t, slot) { if (t != null && !pending.has(slot)) pending.set(slot, t); });
      start();
    } catch (e) {
      fail(e && e.name ? e.name : String(e));
      settle();
    }
  }

  // Hands every waiting write to one new transaction. Transactions on the same table
  // run in the order they were made, so a new one may start while another runs.
  function start() {
    if (aside) return;
    if (pending.size === 0 || stopped) return settle();
    if (!db) {
      if (running === 0) { running++; reopen().finally(function () { running--; settle(); }); }
      return;
    }
    const batch = new Map(pending);
    pending.clear();
    const began = performance.now();
    let tx;
    try {
      tx = transaction('readwrite');
      batch.forEach(function (text, slot) { tx.objectStore(TABLE).put(text, slot); });
      if (tx.commit) tx.commit();
    } catch (e) {
      // The connection was closed under us (the site's data cleared): open it again.
      batch.forEach(function (text, slot) { if (!pending.has(slot)) pending.set(slot, text); });
      db = null;
      return start();
    }
    running++;
    done(tx).then(function () {
      failure = '';
      latencies.push(performance.now() - began);
      if (latencies.length > 200) latencies.shift();
    }, function (e) {
      batch.forEach(function (text, slot) { if (!pending.has(slot)) pending.set(slot, text); });
      fail(e && e.name ? e.name : String(e));
    }).finally(function () {
      running--;
      if (!failure && pending.size > 0) start();
      settle();
    });
  }

  // Both copies as they are now, for a start over copies the game cannot read: kept in
  // a record of their own that no write of the game touches, and offered to the player
  // as a download; the slots are emptied in the same transaction, so a store opened
  // again starts a new game. Writes wait until that has landed; if it cannot, nothing
  // changed on disk and they are refused. The download's name, or '' when nothing
  // could be kept.
  let aside = null;
  function setAside(tag) {
    if (stopped || newer || kind === 'none') return '';
    const name = 'dinolaps-damaged-' + tag + '.json';
    const text = JSON.stringify({ game: 'Dino Laps', kept: tag, copies: latest.slice(0, SLOTS) });
    const key = 'damaged-' + tag + '-' + Date.now();
    try {
      if (kind === 'localstorage') {
        localStorage.setItem(OLD_KEY + key, text);
        removeOldCopies();
      } else {
        const tx = transaction('readwrite');
        const table = tx.objectStore(TABLE);
        table.put(text, key);
        for (let slot = 0; slot < SLOTS; ++slot) table.delete(slot);
        if (tx.commit) tx.commit();
        aside = done(tx).then(function () { aside = null; start(); }, function (e) {
          fail('the damaged copies could not be kept (' + (e && e.name ? e.name : e) + ')');
          stopped = true;
        });
      }
    } catch (e) {
      log('the damaged copies could not be kept: ' + (e && e.name ? e.name : e));
      return '';
    }
    latest.length = 0;
    const url = URL.createObjectURL(new Blob([text], { type: 'application/json' }));
    const a = document.createElement('a');
    a.href = url;
    a.download = name;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(function () { URL.revokeObjectURL(url); }, 60000);
    return name;
  }

  // True when the write was taken: stored (localStorage), or queued (IndexedDB), whose
  // outcome failing() tells later.
  function write(slot, text) {
    if (stopped || newer) return false;
    if (kind === 'localstorage') {
      try {
        localStorage.setItem(OLD_KEY + slot, text);
        failure = '';
        return true;
      } catch (e) {
        failure = e && e.name ? e.name : String(e);
        log('localStorage refused a save: ' + failure);
        return false;
      }
    }
    if (kind !== 'indexeddb') return false;
    latest[slot] = text;
    pending.set(slot, text);
    // One at a time while playing: writes made meanwhile are joined into the next.
    if (running === 0 && !failure) start();
    return true;
  }

  return {
    open: open,
    write: write,
    setAside: setAside,
    // A slot as the page holds it: what the start read, or the last text written since
    // (a store opened again, as after an import, reads what was saved last; null: empty).
    copy: function (slot) { return latest[slot] == null ? null : latest[slot]; },
    // What the start read from a slot, whatever was written since (the kill test asks).
    readAtStart: function (slot) { return copies[slot] == null ? null : copies[slot]; },
    kind: function () { return kind; },
    newer: function () { return newer; },
    failing: function () { return failure; },
    // The page is being hidden or closed: waiting writes start now, not after the one
    // that runs.
    flush: function () { if (pending.size > 0) start(); },
    // Resolves once every write handed over so far has ended.
    idle: function () { return new Promise(function (resolve) { waiters.push(resolve); settle(); }); },
    // Another tab takes the game over: after the last write nothing more is written.
    // A write the browser keeps refusing is not waited for past a few seconds: it
    // would not land in this tab anyway, and the other tab reads the last copy that did.
    stop: async function () {
      if (pending.size > 0) start();
      const idle = new Promise(function (resolve) { waiters.push(resolve); settle(); });
      await Promise.race([idle, new Promise(function (resolve) { setTimeout(resolve, 3000); })]);
      stopped = true;
      clearTimeout(retry);
      if (db) db.close();
      db = null;
    },
    // The game was taken by another tab without asking: nothing waiting is written.
    abandon: function () {
      stopped = true;
      pending.clear();
      clearTimeout(retry);
    },
    latencies: function () { return latencies.slice(); },
  };
})();
