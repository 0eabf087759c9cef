// One game per device, in one browser (Japanese): the first tab plays; a second tab says
// the game is open in another tab and loads nothing until "Play here", which makes the
// first tab save and stop (it then shows the same notice) and this one load the game
// with the first tab's purchase in it; and back again; a frozen tab that cannot answer
// loses the game after a few seconds and writes nothing when it wakes; and the same
// without Web Locks.
// Usage: node tabs-test.mjs URL
import { field, interactive, launch, phoneContext } from './phone.mjs';

const [url] = process.argv.slice(2);
const failures = [];
const fail = (what) => { failures.push(what); console.error('FAIL: ' + what); };
const expect = (ok, what) => { if (!ok) fail(what); };

const browser = await launch(['--autoplay-policy=no-user-gesture-required']);
const context = await phoneContext(browser, { locale: 'ja-JP' });
const errors = [];
async function open() {
  const page = await context.newPage();
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  page.on('pageerror', (e) => errors.push('page error: ' + e.message));
  await page.goto(url);
  return page;
}
const money = (page) => page.evaluate(() => Module.ccall('dino_web_money', 'string', [], []));
const notice = (page) => page.evaluate(() => {
  const box = document.getElementById('dino-tab');
  return box && !box.hidden ? box.innerText : '';
});
const started = (page) => page.evaluate(() => !!(window.Module && Module.dinoInteractiveAt));
async function tapBuy(page) {
  const box = await page.locator('#game').boundingBox();
  await page.touchscreen.tap(box.x + 370 * box.width / field.width, box.y + 1395 * box.height / field.height);
}

const a = await open();
await interactive(a);
await a.waitForTimeout(1500);
await tapBuy(a);
await a.waitForTimeout(1200);
const bought = await money(a);
expect(bought !== '2000', `the first tab's purchase did not change the money (${bought})`);
expect(await notice(a) === '', 'the first tab shows the notice');

const b = await open();
await b.waitForSelector('#dino-tab', { timeout: 20000 });
await b.waitForTimeout(2000);
const said = await notice(b);
expect(said.includes('Dino Laps は別のタブで開いています'), 'the second tab says: ' + said);
expect(said.includes('ここで遊ぶ'), 'the second tab has no "Play here": ' + said);
expect(!(await started(b)), 'the second tab started the game while the first one plays');

// Play here: the first tab saves and stops, the second loads its game.
await b.getByRole('button').click();
await interactive(b);
expect(await money(b) === bought, `the second tab loaded ${await money(b)}, the first tab held ${bought}`);
await a.waitForFunction(() => { const box = document.getElementById('dino-tab'); return box && !box.hidden; });
expect((await notice(a)).includes('ここで遊ぶ'), 'the first tab, stopped, has no "Play here"');
const stopped = await a.evaluate(() => DinoStore.write(0, 'from the stopped tab'));
expect(!stopped, 'the stopped tab could still write');

// And back: the first tab's Play here reloads it, the second stops.
await tapBuy(b);
await b.waitForTimeout(1200);
const boughtInB = await money(b);
await a.getByRole('button').click();
await a.waitForLoadState();
await interactive(a);
expect(await money(a) === boughtInB, `the first tab loaded ${await money(a)}, the second held ${boughtInB}`);
await b.waitForFunction(() => { const box = document.getElementById('dino-tab'); return box && !box.hidden; });

// The tab that plays is frozen in the background and cannot answer: after a few seconds
// the other takes the game anyway, and the frozen one, woken, writes nothing more.
const frozen = await context.newCDPSession(a);
await frozen.send('Page.setWebLifecycleState', { state: 'frozen' });
await b.getByRole('button').click();
await b.waitForLoadState();
await interactive(b);
await tapBuy(b);
await b.waitForTimeout(1500);
await b.evaluate(() => DinoStore.idle());
await frozen.send('Page.setWebLifecycleState', { state: 'active' });
await a.waitForFunction(() => { const box = document.getElementById('dino-tab'); return box && !box.hidden; },
                        null, { timeout: 10000 }).catch(() => fail('the woken tab shows no notice'));
expect(!(await a.evaluate(() => DinoStore.write(0, 'from the woken tab'))), 'the woken tab could still write');
await a.evaluate(() => document.dispatchEvent(new Event('visibilitychange')));
await a.waitForTimeout(500);
const inB = await money(b);
const c = await open();
await c.waitForSelector('#dino-tab', { timeout: 20000 });
await c.getByRole('button').click();
await interactive(c);
expect(await money(c) === inB, `after the woken tab, the game has ${await money(c)}, the playing tab held ${inB}`);

// A browser without Web Locks: the tabs call the roll over a BroadcastChannel.
{
  const old = await phoneContext(browser, { locale: 'en-US' });
  await old.addInitScript(() => { delete Navigator.prototype.locks; });
  const first = await old.newPage();
  await first.goto(url);
  await interactive(first);
  const second = await old.newPage();
  await second.goto(url);
  await second.waitForSelector('#dino-tab', { timeout: 20000 });
  const words = await notice(second);
  expect(words.includes('Dino Laps is open in another tab') && words.includes('Play here'),
         'without Web Locks the second tab says: ' + words);
  expect(!(await started(second)), 'without Web Locks the second tab started the game');
  await second.getByRole('button').click();
  await interactive(second);
  await first.waitForFunction(() => { const box = document.getElementById('dino-tab'); return box && !box.hidden; });
  await old.close();
}

for (const e of errors) fail('console: ' + e);
await browser.close();
console.log(failures.length ? `tabs: ${failures.length} failed` : 'tabs: all passed');
process.exit(failures.length ? 1 : 0);
