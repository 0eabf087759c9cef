// The phone's screen around the game: the safe area the game keeps its bars in (clear
// of a notch and the home bar), and a notice over the game while a phone is held on its
// side, where the portrait game would be a narrow column of tiny buttons.
'use strict';
(function () {
  // No game was set going (its script did not arrive): the page shows why instead.
  if (!window.Module) return;
  const canvas = document.getElementById('game');

  // The insets as the browser gives them; --dino-safe-* set on the page replace them
  // (the page's test simulates a notch so).
  const probe = document.createElement('div');
  probe.style.cssText = 'position:fixed;left:0;top:0;width:0;height:0;visibility:hidden;' +
    'pointer-events:none;box-sizing:content-box;' +
    'padding:var(--dino-safe-top,env(safe-area-inset-top,0px)) ' +
    'var(--dino-safe-right,env(safe-area-inset-right,0px)) ' +
    'var(--dino-safe-bottom,env(safe-area-inset-bottom,0px)) ' +
    'var(--dino-safe-left,env(safe-area-inset-left,0px))';
  document.body.appendChild(probe);

  // What the insets cover of the canvas (a canvas with bars beside it may be clear of
  // them), in CSS pixels with the canvas's height on the page: the game takes them to
  // its own pixels, whose number it sets after this has run.
  function measure() {
    const style = getComputedStyle(probe);
    const box = canvas.getBoundingClientRect();
    if (box.width <= 0 || box.height <= 0) return;
    const cover = (inset, edge) => Math.max(0, (parseFloat(inset) || 0) - edge);
    Module.dinoSafeArea = {
      insets: [
        cover(style.paddingLeft, box.left),
        cover(style.paddingTop, box.top),
        cover(style.paddingRight, window.innerWidth - box.right),
        cover(style.paddingBottom, window.innerHeight - box.bottom),
      ],
      height: box.height,
    };
  }
  window.addEventListener('resize', measure);
  if (window.ResizeObserver) new ResizeObserver(measure).observe(probe, { box: 'border-box' });
  measure();

  // A phone on its side: wider than tall, short, and touched by a finger. A desktop
  // window of that shape keeps the game (bars beside it).
  const sideways = window.matchMedia(
    '(orientation: landscape) and (max-height: 599px) and (pointer: coarse)');
  const notice = document.createElement('div');
  notice.id = 'upright';
  notice.hidden = true;
  notice.style.cssText = 'position:fixed;inset:0;z-index:10;display:flex;flex-direction:column;' +
    'align-items:center;justify-content:center;gap:20px;padding:24px;box-sizing:border-box;' +
    'background:#1d4d2b;color:#fff8e0;font:bold 22px/1.4 sans-serif;text-align:center;' +
    'touch-action:none;-webkit-user-select:none;user-select:none';
  // A phone turning a quarter upright.
  notice.innerHTML = '<svg width="96" height="96" viewBox="0 0 96 96" aria-hidden="true">' +
    '<rect x="30" y="14" width="36" height="66" rx="7" fill="none" stroke="#fff8e0" ' +
    'stroke-width="5"/><circle cx="48" cy="70" r="3.5" fill="#fff8e0"/>' +
    '<path d="M14 44 A34 34 0 0 1 30 20" fill="none" stroke="#f6b13c" stroke-width="5" ' +
    'stroke-linecap="round"/><path d="M22 16 L31 19 L28 28" fill="none" stroke="#f6b13c" ' +
    'stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/></svg><p></p>';
  document.body.appendChild(notice);
  const words = notice.querySelector('p');
  words.style.margin = '0';
  notice.addEventListener('pointerdown', (e) => e.preventDefault());

  let retry = null;
  // The text in the player's language: the game's own choice once it runs, the
  // browser's before.
  function say() {
    let text = '';
    try {
      if (Module.dinoRuntimeAt) text = Module.ccall('dino_web_text', 'string', ['string'], ['Web_TurnUpright']);
    } catch (err) {
      text = '';
    }
    if (!text && window.DinoTexts) text = DinoTexts.text('Web_TurnUpright');
    words.textContent = text;
    clearTimeout(retry);
    if (!text && !notice.hidden) retry = setTimeout(say, 500);
  }
  function turned() {
    const on = sideways.matches;
    notice.hidden = !on;
    notice.style.display = on ? 'flex' : 'none';
    // The game takes no touch or key behind the notice; it runs on.
    Module.dinoInputHeld = on;
    if (on) say();
    measure();
  }
  if (sideways.addEventListener) sideways.addEventListener('change', turned);
  else sideways.addListener(turned);
  turned();
})();
