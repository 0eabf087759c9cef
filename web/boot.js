// Starts the game on the page: checks what the browser must have, picks the canvas's
// size (a height bucket whose pictures were made when the page was built), loads the
// game's files and the game, and keeps the canvas fitted to the screen.
'use strict';
(function () {
  const message = document.getElementById('message');
  const canvas = document.getElementById('game');

  const page = window.dinoPage;
  page.started();

  function say(text) {
    if (page.failed()) return;  // what failed to load stays on screen
    message.textContent = text;
    message.hidden = false;
  }

  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    say('Dino Laps needs a browser that runs WebAssembly. Please open this page in a current ' +
        'version of Chrome, Safari, Firefox or Edge.');
    return;
  }
  if (!window.dinoLoader) {
    page.fail('program', 'loader.js did not run');
    return;
  }
  // Storage turned off still lets the game run (it says that progress is not saved);
  // a browser with no storage at all cannot keep a game.
  let hasStorage = false;
  try { hasStorage = 'localStorage' in window; } catch (err) { hasStorage = true; }
  if (!hasStorage) {
    say(DinoTexts.text('Web_NoStorage'));
    return;
  }

  // The pictures exist for these canvas heights; the largest one the screen shows at
  // its own pixels is taken, so that the game is sharp and draws no more than it shows.
  const heights = (document.documentElement.dataset.heights || '960,1440,1920')
    .split(',').map(Number).sort((a, b) => a - b);
  const ratio = window.devicePixelRatio || 1;
  // A phone started on its side is measured upright, as it will be played.
  const sideways = window.matchMedia(
    '(orientation: landscape) and (max-height: 599px) and (pointer: coarse)').matches;
  const screenW = sideways ? window.innerHeight : window.innerWidth;
  const screenH = sideways ? window.innerWidth : window.innerHeight;
  let height = heights[0];
  for (const h of heights) if (h <= screenH * ratio + 1) height = h;
  // Portrait: as narrow as the screen, but never wider than 9:16 (bars beside it then).
  const aspect = Math.min(Math.max(screenW / screenH, 0.4), 9 / 16);
  const width = Math.round(height * aspect);

  function fit() {
    const scale = Math.min(window.innerWidth / width, window.innerHeight / height);
    canvas.style.width = width * scale + 'px';
    canvas.style.height = height * scale + 'px';
  }
  window.addEventListener('resize', fit);
  fit();

  // The game's log: its warnings and errors (some are expected diagnostics, such as an
  // asset looked up before it was cached) are the console's warnings, keeping their
  // level in the text; console errors are the page's own failures.
  function line(text) {
    if (/\] \[(warning|error|critical)\] /.test(text)) console.warn(text);
    else console.log(text);
  }

  // The saved game is read while the files download: once this tab owns the game
  // (web/tabs.js) and the page's store has read its copies (web/store.js).
  const stored = DinoTabs.own(function (lost) {
    if (lost) DinoStore.abandon();
    if (Module._dino_web_stop) Module._dino_web_stop();
    return DinoStore.stop();
  }).then(DinoStore.open);

  window.Module = {
    canvas: canvas,
    preRun: [function () {
      Module.addRunDependency('dino-store');
      stored.then(function (store) {
        // A newer version's game is never opened by this one.
        if (store.newer) {
          Module.monitorRunDependencies = function () {};
          return say(DinoTexts.text('Web_NewerSave'));
        }
        Module.removeRunDependency('dino-store');
      });
    }],
    dinoField: { width: width, height: height },
    print: line,
    printErr: line,
    onAbort: function (what) { say('Dino Laps stopped: ' + what + '. Reload the page to go on.'); },
    onRuntimeInitialized: function () {
      Module.dinoRuntimeAt = performance.now();
      if (!page.failed()) message.hidden = true;
    },
    dinoClosed: function () { say('Dino Laps has closed. Reload the page to play again.'); },
    monitorRunDependencies: function (left) {
      if (left > 0) say('Loading Dino Laps…');
    },
  };

  // Downloaded side by side; the scripts run in this order, each package's script taking
  // its data, and the game starts when all are in.
  const pictures = 'rasters-' + height + '.data';
  window.dinoLoader.start(Module, [
    { name: 'assets.data', what: 'data', kind: 'package' },
    { name: pictures, what: 'pictures', kind: 'package' },
    { name: 'dinolaps.wasm', what: 'program', kind: 'wasm' },
    { name: 'assets.data.js', what: 'data', kind: 'script' },
    { name: pictures + '.js', what: 'pictures', kind: 'script' },
    { name: 'dinolaps.js', what: 'program', kind: 'script' },
  ]);
  Module.dinoOnInteractive = () => window.dinoLoader.keepOffline(height);
})();
