// The phone's screen around the game, in headless Chromium: a simulated notch and home
// bar (the page's --dino-safe-* in place of the browser's insets) keep the bars clear;
// every button measured from the page is 44x44 CSS pixels or more on the main screen,
// the new dinosaur's popup and the quit popup; Escape and the browser's back button
// open the quit popup and a second Back closes it; Quit goes back to the page before,
// and without one there is no Quit; a phone on its side gets the notice in the
// player's language and the game takes no touch behind it, upright again it plays on.
// Usage: node screen-test.mjs URL OUT_DIR
import { mkdirSync } from 'node:fs';
import path from 'node:path';
import { field, interactive, launch, phone, phoneContext } from './phone.mjs';

const [url, outDir] = process.argv.slice(2);
mkdirSync(outDir, { recursive: true });

const failures = [];
const fail = (what) => { failures.push(what); console.error('FAIL: ' + what); };
const check = (ok, what) => { if (!ok) fail(what); };

// An iPhone's insets in portrait, CSS pixels.
const notch = { top: 47, bottom: 34, left: 0, right: 0 };
const Finger = 44;
const Smallest = 11;  // CSS pixels of text

// The browser's stored copy of a game at level 10, past the tutorial, with nine kinds
// found, three dinosaurs on the board and one running, closed three hours ago (as the
// game writes it).
function midGame() {
  const hoursAgo = new Date(Date.now() - 3 * 3600 * 1000).toISOString();
  const place = (id) => ({ DinosaurID: id, BoxType: 0, IsRun: false,
                           DinosaurRunSaveState: { Pos: { x: 0, y: 0 }, Angle: { x: 0, y: 0, z: 0 }, State: 0 } });
  const kinds = Array.from({ length: 9 }, (_, i) => 'Dinosaur1_' + (i + 1));
  const game = JSON.stringify({
    AppVersion: '0.1.0', CloseAppTime: hoursAgo, TutorialStep: 0, FeatureTip: 130543, FeatureDeco: 5,
    SceneDatas: { 1: {
      Money: '100000000', MoneyPer: '0', Level: 10, Exp: 0, LeaveStageTime: hoursAgo,
      SpeedUpEndTime: hoursAgo, Profit5XEndTime: hoursAgo, DinosaurHave: kinds, MaxDinosaur: 'Dinosaur1_9',
      PlaceState: { 0: place('Dinosaur1_9'), 1: place('Dinosaur1_5'), 2: place('Dinosaur1_3'),
                    3: { ...place('Dinosaur1_8'), IsRun: true,
                         DinosaurRunSaveState: { Pos: { x: 4.4, y: 0 }, Angle: { x: 0, y: 0, z: 0 }, State: 1 } } },
      DinosaurBuyStates: {},
    } },
  });
  const payload = JSON.stringify({ GameSave1: game, GameSave2: game, IsLoadBackupData: 0 });
  let h = 0xcbf29ce484222325n;
  for (const b of Buffer.from(payload, 'ascii')) h = ((h ^ BigInt(b)) * 0x100000001b3n) & 0xffffffffffffffffn;
  return `dinolaps-preferences 1 1 ${payload.length} ${h.toString(16).padStart(16, '0')}\n${payload}`;
}

const browser = await launch(['--autoplay-policy=no-user-gesture-required']);

async function open(options = {}) {
  const context = await phoneContext(browser, { locale: options.locale || 'en-US' });
  if (options.stored) {
    await context.addInitScript((text) => {
      if (location.protocol !== 'http:' || sessionStorage.getItem('seeded')) return;
      localStorage.setItem('dinolaps.prefs.0', text);
      sessionStorage.setItem('seeded', '1');
    }, options.stored);
  }
  if (options.insets) {
    await context.addInitScript((i) => {
      const set = () => {
        for (const side of ['top', 'bottom', 'left', 'right'])
          document.documentElement.style.setProperty('--dino-safe-' + side, i[side] + 'px');
      };
      if (document.documentElement) set();
      else document.addEventListener('readystatechange', set, { once: true });
    }, options.insets);
  }
  let page = await context.newPage();
  const watch = (p) => {
    p.on('pageerror', (e) => fail('page error: ' + e.message));
    p.on('console', (m) => {
      if (m.type() === 'error' && !/favicon/.test(m.location().url)) fail('console: ' + m.text());
    });
  };
  if (options.before) {
    watch(page);
    await page.goto(new URL(options.before, url).href);
    await page.goto(url);
  } else {
    // A tab opened at the game: its first page (Playwright's own pages start on a blank
    // one, which would be a page to go back to).
    const opener = page;
    [page] = await Promise.all([context.waitForEvent('page'),
                                opener.evaluate((u) => { window.open(u); }, url)]);
    watch(page);
    await opener.close();
  }
  await interactive(page);
  await page.waitForTimeout(1500);
  return { context, page };
}

// What the game reports, in CSS pixels of the page.
async function ui(page) {
  const report = JSON.parse(await page.evaluate(() => window.Module.ccall('dino_web_ui', 'string', [], [])));
  const box = await page.locator('#game').boundingBox();
  const k = box.width / report.screen[0];
  const css = (r) => ({ ...r, x: box.x + r.x * k, y: box.y + r.y * k, w: r.w * k, h: r.h * k, px: r.px * k,
                        picture: r.box && { w: r.box[2] * k, h: r.box[3] * k } });
  return { targets: report.targets.map(css), texts: report.texts.map(css) };
}
const find = (report, name) => report.targets.find((t) => t.path.endsWith(name));
async function tapTarget(page, name) {
  const t = find(await ui(page), name);
  if (!t) { fail('nothing to tap called ' + name); return; }
  await page.touchscreen.tap(t.x + t.w / 2, t.y + t.h / 2);
}
async function tapCanvas(page, [x, y]) {
  const box = await page.locator('#game').boundingBox();
  await page.touchscreen.tap(box.x + x * box.width / field.width, box.y + y * box.height / field.height);
}
// Every target a finger can reach now is finger-sized (the sizes are printed), and no
// text is smaller than a phone's smallest readable size.
async function fingerSized(page, where) {
  const report = await ui(page);
  const shown = report.targets.filter((t) => !t.cut);
  check(shown.length > 0, where + ': nothing to press');
  for (const t of shown) {
    console.log(`  ${where}: ${t.path} ${t.picture.w.toFixed(1)}x${t.picture.h.toFixed(1)} picture, ` +
                `${t.w.toFixed(1)}x${t.h.toFixed(1)} target`);
    check(t.w >= Finger && t.h >= Finger, `${where}: ${t.path} is ${t.w.toFixed(1)}x${t.h.toFixed(1)} CSS px`);
  }
  // And every text shown is drawn at a readable size.
  for (const t of report.texts)
    check(t.px >= Smallest, `${where}: text below ${Smallest} px: ${t.path} "${t.text}" ${t.px.toFixed(1)}`);
  return report;
}
// The phone's own parts drawn over the page for the pictures: the camera's island in the
// top inset (the left one on its side) and the home bar in the bottom one.
async function drawPhone(page, sideways) {
  await page.evaluate((sideways) => {
    document.querySelectorAll('.test-phone').forEach((e) => e.remove());
    const part = (css) => {
      const e = document.createElement('div');
      e.className = 'test-phone';
      e.style.cssText = 'position:fixed;z-index:99;pointer-events:none;background:#000;' + css;
      document.body.appendChild(e);
    };
    if (sideways) {
      part('left:11px;top:50%;width:36px;height:124px;margin-top:-62px;border-radius:18px');
      part('left:50%;bottom:8px;width:200px;height:5px;margin-left:-100px;border-radius:3px;background:#fff');
    } else {
      part('top:11px;left:50%;width:124px;height:36px;margin-left:-62px;border-radius:18px');
      part('bottom:8px;left:50%;width:134px;height:5px;margin-left:-67px;border-radius:3px;background:#fff');
    }
  }, sideways);
}
const quitOpen = async (page) => !!find(await ui(page), 'PopupQuit/Group/ButtonClose');

// Portrait with the notch: the bars are clear of it, the buttons finger-sized.
let notchedLevel = null;
{
  const { context, page } = await open({ insets: notch });
  const report = await fingerSized(page, 'main screen');
  const bars = report.texts.filter((t) => /^Canvas(Top|Bottom)/.test(t.path));
  check(bars.length > 0, 'no text of the bars was found');
  for (const t of bars) {
    console.log(`  main screen: ${t.path} "${t.text}" from ${t.y.toFixed(1)} to ${(t.y + t.h).toFixed(1)}`);
    check(t.y >= notch.top - 0.5 && t.y + t.h <= phone.height - notch.bottom + 0.5,
          `${t.path} is under the notch or the home bar: y ${t.y.toFixed(1)} to ${(t.y + t.h).toFixed(1)}`);
  }
  notchedLevel = report.texts.find((t) => t.path.endsWith('Level/TextLevel'));
  await drawPhone(page, false);
  await page.screenshot({ path: path.join(outDir, 'portrait-notch.png') });

  // The tutorial's two purchases and the merge bring the new dinosaur's popup.
  const cdp = await context.newCDPSession(page);
  await tapCanvas(page, [370, 1395]);
  await page.waitForTimeout(1200);
  await tapCanvas(page, [370, 1395]);
  await page.waitForTimeout(1500);
  const box = await page.locator('#game').boundingBox();
  const at = ([x, y]) => ({ x: box.x + x * box.width / field.width, y: box.y + y * box.height / field.height });
  const from = at([333, 779]), to = at([554, 1075]);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [from] });
  for (let i = 1; i <= 12; ++i) {
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove',
      touchPoints: [{ x: from.x + (to.x - from.x) * i / 12, y: from.y + (to.y - from.y) * i / 12 }] });
    await page.waitForTimeout(30);
  }
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await page.waitForTimeout(2000);
  await page.screenshot({ path: path.join(outDir, 'portrait-notch-new-dinosaur.png') });
  const card = await fingerSized(page, 'new dinosaur');
  check(!!find(card, 'ButtonShare'), 'the new dinosaur popup has no share button');
  await context.close();
}

// Opened on its own: Back (Escape, then the browser's button) asks, the second Back
// closes; there is no page to go back to, so no Quit.
{
  const { context, page } = await open();
  // The top bar moved down by the whole notch, no less.
  const level = (await ui(page)).texts.find((t) => t.path.endsWith('Level/TextLevel'));
  check(level && notchedLevel && Math.abs(notchedLevel.y - level.y - notch.top) < 1,
        `the level moved ${notchedLevel && level ? (notchedLevel.y - level.y).toFixed(1) : '?'} px for a notch of ${notch.top}`);
  await page.keyboard.press('Escape');
  await page.waitForTimeout(800);
  check(await quitOpen(page), 'Escape did not open the quit popup');
  const report = await fingerSized(page, 'quit popup');
  check(!find(report, 'ButtonQuit'), 'a page opened on its own offers Quit');
  await page.screenshot({ path: path.join(outDir, 'quit-no-previous-page.png') });
  await page.keyboard.press('Escape');
  await page.waitForTimeout(800);
  check(!(await quitOpen(page)), 'a second Escape did not close the quit popup');

  await page.evaluate(() => history.back());
  await page.waitForTimeout(800);
  check(await quitOpen(page), 'the browser\'s back button did not open the quit popup');
  await page.evaluate(() => history.back());
  await page.waitForTimeout(800);
  check(!(await quitOpen(page)), 'a second back did not close the quit popup');
  check(page.url() === url, 'the page left: ' + page.url());
  await context.close();
}

// Opened from another page: Quit goes back to it.
{
  const { context, page } = await open({ before: 'icon.svg' });
  await page.keyboard.press('Escape');
  await page.waitForTimeout(800);
  const report = await fingerSized(page, 'quit popup with Quit');
  check(!!find(report, 'ButtonQuit'), 'no Quit though a page came before');
  const left = page.waitForURL(/icon\.svg$/, { timeout: 10000 }).then(() => true, () => false);
  await tapTarget(page, 'PopupQuit/Group/ButtonQuit');
  check(await left, 'Quit did not go back to the page before: ' + page.url());
  await context.close();
}

// A game in its middle: the welcome back, then each popup its buttons open, measured
// and closed by Back.
{
  const { context, page } = await open({ insets: notch, stored: midGame() });
  await drawPhone(page, false);
  await page.screenshot({ path: path.join(outDir, 'portrait-notch-welcome-back.png') });
  const welcome = find(await ui(page), 'PopupOffline/Group/ButtonGet');
  check(!!welcome, 'no welcome back after three hours away');
  if (welcome) {
    await fingerSized(page, 'welcome back');
    await tapTarget(page, 'PopupOffline/Group/ButtonGet');
    await page.waitForTimeout(1500);
  }
  await page.screenshot({ path: path.join(outDir, 'portrait-notch-mid-game.png') });
  await fingerSized(page, 'main screen, mid game');
  const tour = [
    ['options', 'CanvasTopRight/ButtonOption', []],
    ['export', 'CanvasTopRight/ButtonOption', ['ButtonExport']],
    ['import', 'CanvasTopRight/ButtonOption', ['ButtonImport']],
    ['shop', 'CanvasBottom/ButtonShop', []],
    ['album', 'CanvasBottomRight/ButtonAlbum', []],
    ['share', 'CanvasBottomRight/ButtonAlbum', ['ElementAlbum/ButtonShare']],
    ['speed-up', 'CanvasBottomLeft/ButtonSpeedUp', []],
  ];
  for (const [name, button, then] of tour) {
    await tapTarget(page, button);
    await page.waitForTimeout(1200);
    for (const next of then) {
      await tapTarget(page, next);
      await page.waitForTimeout(1200);
    }
    await page.screenshot({ path: path.join(outDir, 'popup-' + name + '.png') });
    const report = await fingerSized(page, name);
    check(!report.targets.some((t) => t.path.startsWith('Canvas')), name + ': the main screen is not covered');
    for (let i = 0; i <= then.length; ++i) {
      await page.keyboard.press('Escape');
      await page.waitForTimeout(900);
    }
    check(!!find(await ui(page), 'CanvasTopRight/ButtonOption'), name + ': Back did not come back to the main screen');
  }
  await context.close();
}

// On its side: the notice in the player's language covers the game, which takes no
// touch; upright again, the game is back and plays.
{
  const { context, page } = await open({ insets: notch, locale: 'ja-JP' });
  await page.setViewportSize({ width: phone.height, height: phone.width });
  await page.evaluate((i) => {
    const s = document.documentElement.style;
    s.setProperty('--dino-safe-top', '0px');
    s.setProperty('--dino-safe-bottom', i.bottom + 'px');
    s.setProperty('--dino-safe-left', i.top + 'px');
    s.setProperty('--dino-safe-right', i.top + 'px');
  }, { top: 47, bottom: 21 });
  await drawPhone(page, true);
  await page.waitForTimeout(800);
  const notice = page.locator('#upright');
  check(await notice.isVisible(), 'no notice on a phone on its side');
  const said = (await notice.textContent()).trim();
  check(/スマホ/.test(said), 'the notice is not in Japanese: ' + said);
  await page.screenshot({ path: path.join(outDir, 'landscape-notch.png') });
  // A tap where the buy button is, and the Back key: neither reaches the game.
  await tapCanvas(page, [370, 1395]);
  await page.keyboard.press('Escape');
  await page.waitForTimeout(1500);
  await page.setViewportSize({ width: phone.width, height: phone.height });
  await page.waitForTimeout(800);
  check(!(await notice.isVisible()), 'the notice stays upright');
  check(!(await quitOpen(page)), 'Back behind the notice reached the game');
  await page.evaluate((i) => {
    const s = document.documentElement.style;
    s.setProperty('--dino-safe-top', i.top + 'px');
    s.setProperty('--dino-safe-bottom', i.bottom + 'px');
    s.setProperty('--dino-safe-left', '0px');
    s.setProperty('--dino-safe-right', '0px');
  }, notch);
  await drawPhone(page, false);
  await page.waitForTimeout(500);
  const after = await page.evaluate(() => window.Module.ccall('dino_web_saved_game', 'string', [], []));
  // The first purchase of the tutorial is saved at once with its tip.
  const bought = (t) => { try { return (JSON.parse(t).FeatureTip & 1) === 1; } catch (e) { return false; } };
  check(!bought(after), 'a tap behind the notice reached the game');
  await page.screenshot({ path: path.join(outDir, 'portrait-again.png') });
  await tapTarget(page, 'CanvasBottom/ButtonBuyLvMin');
  await page.waitForTimeout(1500);
  await page.evaluate(() => { Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
                              document.dispatchEvent(new Event('visibilitychange')); });
  await page.waitForTimeout(300);
  const played = await page.evaluate(() => window.Module.ccall('dino_web_saved_game', 'string', [], []));
  check(bought(played), 'upright again, the buy button did not take the tap');
  await context.close();
}

await browser.close();
if (failures.length) console.error(`${failures.length} failures`);
process.exit(failures.length ? 1 : 0);
