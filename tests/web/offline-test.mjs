// The page as an installed web app: Chromium finds it installable, its service worker
// starts the game with the network gone, and a new build is taken only whole, in the
// background, for the next start, never touching the saved game. A build whose files
// do not all match it on the server (half uploaded) is never used.
// Usage: node offline-test.mjs (DINO_ROOT: the source tree; its build/web is served)
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync, appendFileSync } from 'node:fs';
import { execFileSync } from 'node:child_process';
import os from 'node:os';
import path from 'node:path';
import { field, interactive, launchPhone } from './phone.mjs';
import { serve } from './static-server.mjs';

const root = process.env.DINO_ROOT;
const work = mkdtempSync(path.join(os.tmpdir(), 'dino-offline-'));
const failures = [];
const fail = (what) => { failures.push(what); console.error('FAIL: ' + what); };
const check = (ok, what) => { if (!ok) fail(what); };

// Build A is what `make web` made; build B is the same with a changed script, stamped anew.
const buildA = path.join(work, 'a'), buildB = path.join(work, 'b');
cpSync(path.join(root, 'build/web'), buildA, { recursive: true });
cpSync(buildA, buildB, { recursive: true });
appendFileSync(path.join(buildB, 'boot.js'), '// the next build\n');
const heights = /data-heights="([^"]*)"/.exec(readFileSync(path.join(buildA, 'index.html'), 'utf8'))[1];
execFileSync('python3', [path.join(root, 'scripts/web/stamp-page.py'), buildB, '--heights',
                         heights.replace(/,/g, ' '), '--texts',
                         path.join(root, 'assets/tables/LocalizationTable.json'),
                         '--worker', path.join(buildB, 'sw.js')], { stdio: 'inherit' });
const versionOf = (dir) => /data-version="([^"]*)"/.exec(readFileSync(path.join(dir, 'index.html'), 'utf8'))[1];
const [a, b] = [versionOf(buildA), versionOf(buildB)];
check(a && b && a !== b, `the two builds have versions ${a} and ${b}`);

const server = await serve(buildA);
const context = await launchPhone(path.join(work, 'profile'), { locale: 'en-US' });
const page = context.pages()[0] || await context.newPage();
const errors = [];
page.on('pageerror', (e) => errors.push(e.message));
const cdp = await context.newCDPSession(page);

const running = () => page.evaluate(() => window.dinoPage.version);
// What the player made of the game: purchases and tutorial steps (money and times move
// on their own between starts).
const saved = async () => {
  const text = await page.evaluate(() => window.Module.ccall('dino_web_saved_game', 'string', [], []));
  try {
    const game = JSON.parse(text);
    return JSON.stringify([game.FeatureTip, game.SceneDatas['1'].DinosaurBuyStates]);
  } catch (e) {
    return 'no saved game: ' + text;
  }
};
const offline = (on) => cdp.send('Network.emulateNetworkConditions',
                                 { offline: on, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
async function start(what) {
  await page.goto(server.url);
  try {
    await interactive(page);
  } catch (e) {
    fail(`${what}: the game did not start (${await page.locator('#message').textContent()})`);
    return false;
  }
  return true;
}
// The build the service worker serves, once it has taken over.
const active = () => page.evaluate(async () => {
  const meta = await caches.open('dinolaps-builds');
  const current = await meta.match('/current');
  return current ? current.text() : '';
});
async function waitForActive(version) {
  for (let i = 0; i < 200 && (await active()) !== version; ++i) await page.waitForTimeout(100);
  return (await active()) === version;
}

// First visit: the game plays and the worker takes the page over.
await start('first visit');
await page.waitForFunction(() => navigator.serviceWorker.controller, null, { timeout: 30000 });
check(await waitForActive(a), 'the service worker did not keep build A');
const manifest = await cdp.send('Page.getAppManifest');
check(manifest.errors.length === 0, 'manifest errors: ' + JSON.stringify(manifest.errors));
check(/"maskable"/.test(manifest.data || ''), 'the manifest has no maskable icon');
const installable = await cdp.send('Page.getInstallabilityErrors');
check(installable.installabilityErrors.length === 0,
      'not installable: ' + JSON.stringify(installable.installabilityErrors));
// A game to keep: the tutorial's first purchase (the buy button, where this canvas has
// it), saved by hiding the page.
await page.waitForTimeout(1000);
const box = await page.locator('#game').boundingBox();
await page.touchscreen.tap(box.x + 370 * box.width / field.width, box.y + 1395 * box.height / field.height);
await page.waitForTimeout(1000);
await page.evaluate(() => {
  Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
  document.dispatchEvent(new Event('visibilitychange'));
});
await page.waitForTimeout(300);
const game = await saved();
check(/"MoneyTimes":1/.test(game), 'the purchase was not saved: ' + game);

// No network at all: the page, its files and the saved game come from the browser.
await offline(true);
await server.stop();
if (await start('offline start')) {
  check(await running() === a, 'offline, the page is not build A');
  check(await saved() === game, 'offline, the saved game changed');
}

// Build B on the server with one file not yet B's (an upload half done): the worker does
// not take it, and the next start is build A, whole, again.
const data = `rasters-${heights.split(',').pop()}.data.js`;
for (const name of [data, data + '.gz']) {  // as the browser asks for it, plain or gzipped
  writeFileSync(path.join(buildB, name + '.whole'), readFileSync(path.join(buildB, name)));
  appendFileSync(path.join(buildB, name), '\n');
}
server.root = buildB;
await server.start();
await offline(false);
await start('with a half-uploaded build B');
check(await running() === a, 'the first start after B appeared is not build A');
// The browser's attempt at B, to its end.
await page.evaluate(async () => {
  const registration = await navigator.serviceWorker.getRegistration();
  await registration.update().catch(() => {});
  while (registration.installing) await new Promise((r) => setTimeout(r, 100));
});
check(await active() === a, 'a half-uploaded build B was taken');
check(!(await page.evaluate((v) => caches.has('dinolaps-' + v), b)), 'a cache of the broken build B is left');
await start('after the broken update');
check(await running() === a, 'after the broken update, the page is not build A');

// B complete on the server: fetched in the background, used from the start after.
for (const name of [data, data + '.gz'])
  writeFileSync(path.join(buildB, name), readFileSync(path.join(buildB, name + '.whole')));
await start('with build B on the server');
check(await waitForActive(b), 'the service worker did not take build B');
if (await start('the start after B was fetched')) {
  check(await running() === b, 'the start after the update is not build B');
  check(await saved() === game, 'the update changed the saved game');
}
await offline(true);
await server.stop();
if (await start('offline with build B')) check(await running() === b, 'offline, the page is not build B');
const mixed = await page.evaluate(() => performance.getEntriesByType('resource')
  .map((r) => new URL(r.name)).filter((u) => u.searchParams.has('v') &&
    u.searchParams.get('v') !== window.dinoPage.version).map((u) => u.pathname));
check(mixed.length === 0, 'files of another build: ' + mixed.join(', '));

for (const e of errors) fail('page error: ' + e);
await context.close();
rmSync(work, { recursive: true, force: true });
console.log(failures.length ? `offline test: ${failures.length} failure(s)` : 'offline test: passed');
process.exit(failures.length ? 1 : 0);
