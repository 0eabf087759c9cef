// The browser version played in headless Chromium at a phone's size: the page starts,
// the tutorial's first two purchases and the merge are done by touch, a screenshot is
// taken, the page is reloaded and the saved game must come back; a newer version's copy
// stops the page, and damaged copies are offered as a download before a new game.
// Nothing may reach the console as an error. Usage: node page-test.mjs URL OUT_DIR
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { field, interactive, launch, phoneContext } from './phone.mjs';

const [url, outDir] = process.argv.slice(2);
mkdirSync(outDir, { recursive: true });

// Positions below are the canvas's pixels.
// The buy button and the first places, where the game lays them out on this canvas.
const spots = { buy: [370, 1395], place1: [554, 1075], place2: [333, 779], share: [444, 1248] };

const failures = [];
const fail = (what) => { failures.push(what); console.error('FAIL: ' + what); };

const browser = await launch(['--autoplay-policy=no-user-gesture-required']);
const context = await phoneContext(browser, { locale: 'en-US' });
const page = await context.newPage();
// The game's own error lines come as warnings; those it logs by design (an asset looked
// up before the cache had it, the tutorial's state at load and each tip done) are expected.
const expected = [/ is NOT EXIST!!!/, /\[error\] TutorialStep = /, /\[error\] FeatureTip = /,
                  /\[error\] TouchTip\(/];
const errors = [];
page.on('console', (m) => {
  if (m.type() === 'error') errors.push(m.text());
  if (m.type() === 'warning' && /\] \[(error|critical)\] /.test(m.text()) &&
      !expected.some((e) => e.test(m.text())))
    errors.push(m.text());
  if (process.env.DINO_VERBOSE) console.log('page: ' + m.text());
});
page.on('pageerror', (e) => errors.push('page error: ' + e.message));
const cdp = await context.newCDPSession(page);

// Canvas pixels to the page's CSS pixels.
async function toPage([x, y]) {
  const box = await page.locator('#game').boundingBox();
  return [box.x + x * box.width / field.width, box.y + y * box.height / field.height];
}
async function tap(spot) {
  const [x, y] = await toPage(spot);
  await page.touchscreen.tap(x, y);
}
async function drag(from, to, steps = 12) {
  const [x0, y0] = await toPage(from);
  const [x1, y1] = await toPage(to);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: x0, y: y0 }] });
  for (let i = 1; i <= steps; ++i) {
    const t = i / steps;
    await cdp.send('Input.dispatchTouchEvent',
                   { type: 'touchMove', touchPoints: [{ x: x0 + (x1 - x0) * t, y: y0 + (y1 - y0) * t }] });
    await page.waitForTimeout(30);
  }
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}
// The saved game as the page keeps it, read the way the game reads it.
async function savedGame() {
  return page.evaluate(() => window.Module.ccall('dino_web_saved_game', 'string', [], []));
}
// As when the player leaves the page: the game saves at once.
async function hide() {
  await page.evaluate(() => {
    Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  });
}

const started = Date.now();
await page.goto(url);
const firstStart = await interactive(page);
const size = await page.evaluate(() => performance.getEntriesByType('resource')
  .reduce((sum, r) => sum + (r.transferSize || r.encodedBodySize || 0), 0));
console.log(`interactive after ${firstStart.toFixed(3)} s (page time), ` +
            `${(size / 1e6).toFixed(2)} MB downloaded in ${(Date.now() - started) / 1000} s`);
await page.waitForTimeout(1500);
await page.screenshot({ path: path.join(outDir, 'start.png') });
await tap(spots.buy);
await page.waitForTimeout(1200);
await tap(spots.buy);
await page.waitForTimeout(1500);
await drag(spots.place2, spots.place1);
await page.waitForTimeout(1500);
await page.screenshot({ path: path.join(outDir, 'tutorial-merged.png') });

// The new dinosaur's card is shared as a download of its picture.
const download = page.waitForEvent('download', { timeout: 10000 }).catch(() => null);
await tap(spots.share);
const shared = await download;
if (!shared) fail('sharing offered no download');
else if (!/\.png$/.test(shared.suggestedFilename())) fail('the shared file is not a PNG: ' + shared.suggestedFilename());
else await shared.saveAs(path.join(outDir, 'shared-' + shared.suggestedFilename()));
await page.waitForTimeout(1000);

await hide();
await page.waitForTimeout(300);
const before = await savedGame();
writeFileSync(path.join(outDir, 'saved-before-reload.json'), before || '');
const tips = (text) => { try { return JSON.parse(text).FeatureTip; } catch (e) { return undefined; } };
if (!before) fail('no saved game after the merge');

await page.reload();
await interactive(page);
await page.waitForTimeout(1500);
await page.screenshot({ path: path.join(outDir, 'after-reload.png') });
await hide();
await page.waitForTimeout(300);
const after = await savedGame();
writeFileSync(path.join(outDir, 'saved-after-reload.json'), after || '');
if (tips(before) === undefined) fail('the saved game has no tutorial progress');
if (tips(after) !== tips(before)) fail(`the tutorial progress did not come back: ${tips(before)} then ${tips(after)}`);
// ClickBuy1st, ClickBuy2nd and DragToMerge1 are the first three tips.
if ((tips(before) & 7) !== 7) fail(`the purchases and the merge were not saved: ${tips(before)}`);

for (const e of errors) fail('console: ' + e);

// A stored copy of a newer version: the page says so and starts no game over it.
const newerCopy = 'dinolaps-preferences 2 7 2 0000000000000000\n{}';
const later = await phoneContext(browser, { locale: 'en-US' });
await later.addInitScript((text) => {
  if (!sessionStorage.getItem('seeded')) localStorage.setItem('dinolaps.prefs.0', text);
  sessionStorage.setItem('seeded', '1');
}, newerCopy);
const laterPage = await later.newPage();
await laterPage.goto(url);
await laterPage.waitForFunction(() => /newer version/.test(document.getElementById('message').textContent),
                                null, { timeout: 20000 }).catch(() => {});
const laterSaid = await laterPage.locator('#message').textContent();
if (!/saved by a newer version of Dino Laps/.test(laterSaid)) fail('a newer copy, and the page said: ' + laterSaid);
if (await laterPage.evaluate(() => !!(window.Module && Module.dinoInteractiveAt))) fail('a newer copy, and the game started');
if (await laterPage.evaluate(() => DinoStore.copy(0)) !== newerCopy) fail('the newer copy was changed');
await later.close();

// Both stored copies damaged: the error screen's "Start a new game" first offers them
// as a download named with the date, then "Play" (the same button) starts a new game.
const damaged = await phoneContext(browser, { locale: 'en-US' });
await damaged.addInitScript(() => {
  if (!sessionStorage.getItem('seeded')) {
    localStorage.setItem('dinolaps.prefs.0', 'damaged zero');
    localStorage.setItem('dinolaps.prefs.1', 'damaged one');
  }
  sessionStorage.setItem('seeded', '1');
});
const damagedPage = await damaged.newPage();
await damagedPage.goto(url);
await damagedPage.waitForTimeout(4000);
const newGame = [267, 1164];
const offered = damagedPage.waitForEvent('download', { timeout: 10000 }).catch(() => null);
const box = await damagedPage.locator('#game').boundingBox();
const at = [box.x + newGame[0] * box.width / field.width, box.y + newGame[1] * box.height / field.height];
await damagedPage.touchscreen.tap(...at);
const kept = await offered;
if (!kept) fail('damaged copies: "Start a new game" offered no download');
else {
  if (!/^dinolaps-damaged-\d{4}-\d{2}-\d{2}\.json$/.test(kept.suggestedFilename()))
    fail('damaged copies: the download is named ' + kept.suggestedFilename());
  const file = JSON.parse(readFileSync(await kept.path(), 'utf8'));
  if (file.copies[0] !== 'damaged zero' || file.copies[1] !== 'damaged one')
    fail('damaged copies: the download holds ' + JSON.stringify(file.copies));
}
await damagedPage.waitForTimeout(1000);
await damagedPage.screenshot({ path: path.join(outDir, 'damaged-copies-kept.png') });
await damagedPage.touchscreen.tap(...at);
await interactive(damagedPage).catch(() => fail('damaged copies: no new game after "Play"'));
await damaged.close();

// A browser without WebAssembly is told so on a plain page.
const oldBrowser = await browser.newContext();
await oldBrowser.addInitScript(() => { delete window.WebAssembly; });
const oldPage = await oldBrowser.newPage();
await oldPage.goto(url);
const said = await oldPage.locator('#message').textContent();
if (!/needs a browser that runs WebAssembly/.test(said)) fail('no WebAssembly, and the page said: ' + said);
await oldBrowser.close();
await browser.close();
process.exit(failures.length ? 1 : 0);
