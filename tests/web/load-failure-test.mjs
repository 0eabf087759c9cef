// A file of the page that does not arrive (refused, or silent) ends the start with a
// message in the player's language naming what is missing and a Retry button; with
// the file back, Retry starts the game. Usage: node load-failure-test.mjs URL
// (DINO_ROOT: the source tree, for the game's texts)
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { interactive, launch, phoneContext } from './phone.mjs';

const [url] = process.argv.slice(2);
const texts = JSON.parse(readFileSync(path.join(process.env.DINO_ROOT,
                                                'assets/tables/LocalizationTable.json'), 'utf8'));
const failures = [];
const fail = (what) => { failures.push(what); console.error('FAIL: ' + what); };

// file, what the message must name, how it fails, the browser's language and the
// game's language for it
const cases = [
  ['boot.js', 'WebLoad_Program', 'refused', 'en-US', 'EN'],
  ['boot.js', 'WebLoad_Program', 'silent', 'ja-JP', 'JP'],
  ['loader.js', 'WebLoad_Program', 'refused', 'zh-TW', 'ZH_TW'],
  ['dinolaps.wasm', 'WebLoad_Program', 'refused', 'zh-CN', 'ZH_CH'],
  ['dinolaps.wasm', 'WebLoad_Program', 'silent', 'en-GB', 'EN'],
  ['dinolaps.js', 'WebLoad_Program', 'refused', 'en-US', 'EN'],
  ['rasters-1920.data', 'WebLoad_Pictures', 'refused', 'en-US', 'EN'],
  ['rasters-1920.data', 'WebLoad_Pictures', 'silent', 'zh-Hans-HK', 'ZH_CH'],
  ['assets.data', 'WebLoad_Data', 'refused', 'ja', 'JP'],
  ['assets.data.js', 'WebLoad_Data', 'silent', 'fr-FR', 'EN'],
];

const browser = await launch();
for (const [file, what, how, locale, lang] of cases) {
  const name = `${file} ${how} (${locale})`;
  // The page's own first visit: no service worker between the page and the network.
  const context = await phoneContext(browser, { locale, serviceWorkers: 'block' });
  await context.addInitScript(() => { window.dinoStallSeconds = 2; });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  let blocked = true;
  const held = [];
  // The file as asked for, plain or gzipped.
  await page.route((u) => u.pathname.endsWith('/' + file) || u.pathname.endsWith(`/${file}.gz`), (route) => {
    if (!blocked) return route.continue();
    if (how === 'refused') return route.abort('connectionrefused');
    held.push(route);  // never answered while blocked
  });
  await page.goto(url, { waitUntil: 'commit' });  // a held script holds the page's load
  const retry = page.locator('#retry');
  try {
    await retry.waitFor({ state: 'visible', timeout: 15000 });
  } catch (e) {
    fail(`${name}: no Retry; the page says "${await page.locator('#message').textContent()}"`);
    await context.close();
    continue;
  }
  const said = await page.locator('#message').textContent();
  for (const id of ['WebLoad_Title', what, 'WebLoad_Retry'])
    if (!said.includes(texts[id][lang])) fail(`${name}: the message lacks ${id} in ${lang}: "${said}"`);
  blocked = false;
  for (const r of held) r.abort().catch(() => {});
  await retry.click({ noWaitAfter: true });
  try {
    await interactive(page);
  } catch (e) {
    fail(`${name}: after Retry the game did not start`);
  }
  for (const e of errors) fail(`${name}: page error: ${e}`);
  await context.close();
}
await browser.close();
console.log(failures.length ? `load failure test: ${failures.length} failure(s)` :
                              `load failure test: ${cases.length} cases passed`);
process.exit(failures.length ? 1 : 0);
