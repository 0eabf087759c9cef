// One game per device: the tab that plays holds a Web Lock while it does, and only the
// holder reads or writes the saved game. Another tab shows a notice with "Play here",
// which asks the holder to save and stop (it then shows the same notice) and takes the
// lock once the holder has let go. Where the browser has no Web Locks, the tabs call
// the roll over a BroadcastChannel (or storage events) instead.
'use strict';
window.DinoTabs = (function () {
  const NAME = 'dinolaps-game', TAKE = 'dinolaps.take';
  const text = (id) => (window.DinoTexts ? DinoTexts.text(id) : id);

  // Messages between this site's tabs.
  const listeners = [];
  let channel = null;
  try { channel = new BroadcastChannel(NAME); } catch (e) { channel = null; }
  if (channel) channel.onmessage = (e) => listeners.forEach((f) => f(e.data));
  else window.addEventListener('storage', (e) => {
    if (e.key === NAME + '.message' && e.newValue) listeners.forEach((f) => f(JSON.parse(e.newValue).m));
  });
  function send(m) {
    if (channel) channel.postMessage(m);
    else try { localStorage.setItem(NAME + '.message', JSON.stringify({ m: m, at: Math.random() })); } catch (e) {}
  }

  const STEAL_MS = 5000;
  let letGo = null;  // releases this tab's hold
  let owned = false;
  let lost = () => {};

  function notice(onPlayHere) {
    let box = document.getElementById('dino-tab');
    if (!box) {
      box = document.createElement('div');
      box.id = 'dino-tab';
      box.setAttribute('role', 'dialog');
      box.style.cssText = 'position:fixed;inset:0;z-index:10;display:flex;flex-direction:column;' +
        'align-items:center;justify-content:center;gap:1em;padding:2em;box-sizing:border-box;' +
        'background:#000;color:#eee;font:18px/1.5 sans-serif;text-align:center';
      const title = document.createElement('div');
      title.className = 'title';
      title.style.cssText = 'font-size:22px;font-weight:bold';
      const info = document.createElement('div');
      info.className = 'info';
      const button = document.createElement('button');
      button.type = 'button';
      button.style.cssText = 'min-width:160px;min-height:48px;padding:0 1.5em;font:bold 20px sans-serif;' +
        'border:0;border-radius:24px;background:#eb783c;color:#fff';
      box.append(title, info, button);
      document.body.appendChild(box);
    }
    box.querySelector('.title').textContent = text('Web_OtherTab');
    box.querySelector('.info').textContent = text('Web_OtherTab_Info');
    const button = box.querySelector('button');
    button.textContent = text('Web_PlayHere');
    button.disabled = false;
    button.onclick = () => { button.disabled = true; onPlayHere(); };
    box.hidden = false;
  }

  // Resolves true once this tab holds the game; with ifFree, false at once when another
  // does. options: a signal to give up waiting, or steal.
  function hold(ifFree, options = {}) {
    if (navigator.locks) {
      return new Promise((resolve) => {
        navigator.locks.request(NAME, ifFree ? { ifAvailable: true } : options, (lock) => {
          if (!lock) return resolve(false);
          resolve(true);
          return new Promise((release) => { letGo = release; });
        }).catch((e) => {
          // Stolen by a tab that waited for this one in vain (it was frozen), or no
          // longer waited for.
          if (owned) lost();
          resolve(false);
        });
      });
    }
    // The roll call: a holder answers "here" within a moment; one taken over says "gone".
    return new Promise((resolve) => {
      let answered = false;
      const heard = (m) => { if (m === 'here') answered = true; if (m === 'gone' && !ifFree) finish(); };
      listeners.push(heard);
      const finish = () => {
        listeners.splice(listeners.indexOf(heard), 1);
        clearTimeout(timer);
        letGo = () => send('gone');
        resolve(true);
      };
      const timer = setTimeout(() => {
        if (!answered) return finish();
        listeners.splice(listeners.indexOf(heard), 1);
        resolve(false);
      }, ifFree ? 300 : 3000);
      if (ifFree) send('who');
    });
  }

  // Resolves once this tab may load the game. stop(lost) is the game's: when another
  // tab asks for the game it saves, stops and resolves after its last write; when the
  // game was taken without asking (lost true) it stops without writing anything.
  async function own(stop) {
    let taking = false;
    try { taking = sessionStorage.getItem(TAKE) === '1'; sessionStorage.removeItem(TAKE); } catch (e) {}
    if (taking || !(await hold(true))) {
      if (!taking) await new Promise((resolve) => notice(resolve));
      const waiting = new AbortController();
      const held = hold(false, { signal: waiting.signal });
      send('take');
      const answered = await Promise.race([held, new Promise((r) => setTimeout(() => r(false), STEAL_MS))]);
      // A holder that does not let go (a frozen background page) loses the game
      // without saving again: it stops writing the moment it wakes (lost below).
      if (!answered && navigator.locks) {
        waiting.abort();
        await hold(false, { steal: true });
      }
    }
    owned = true;
    lost = () => {
      owned = false;
      letGo = null;
      stop(true);
      showStopped();
    };
    const box = document.getElementById('dino-tab');
    if (box) box.hidden = true;
    listeners.push(async (m) => {
      if (m === 'who' && owned) send('here');
      if (m !== 'take' || !owned) return;
      owned = false;
      try { await stop(false); } finally {
        if (letGo) letGo();
        letGo = null;
        showStopped();
      }
    });
  }

  // The page has a stopped game in it: playing here again starts it afresh.
  function showStopped() {
    notice(() => {
      try { sessionStorage.setItem(TAKE, '1'); } catch (e) {}
      location.reload();
    });
  }

  return { own: own };
})();
