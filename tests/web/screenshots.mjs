// Pictures of the browser version in headless Chromium at a phone's size, for people
// to look at: a game in its middle (stored copy given by seed-prefs.py) as it opens,
// its board, and the shop, or a new game without one. DINO_LOCALE sets the browser's
// language (en-US). Usage: node screenshots.mjs URL OUT_DIR [STORED_COPY_FILE]
import { readFileSync, mkdirSync } from 'node:fs';
import path from 'node:path';
import { field, interactive, launch, phoneContext } from './phone.mjs';

const [url, outDir, copyFile] = process.argv.slice(2);
mkdirSync(outDir, { recursive: true });
const stored = copyFile ? readFileSync(copyFile, 'utf8') : null;

const taps = JSON.parse(process.env.DINO_TAPS || '[]');  // [[name, x, y, wait ms], ...]

const browser = await launch();
const context = await phoneContext(browser, { locale: process.env.DINO_LOCALE || 'en-US' });
await context.addInitScript((text) => {
  if (text !== null && !sessionStorage.getItem('seeded')) {
    localStorage.setItem('dinolaps.prefs.0', text);
    sessionStorage.setItem('seeded', '1');
  }
}, stored);
const page = await context.newPage();
page.on('console', (m) => { if (m.type() === 'error') console.log('console error: ' + m.text()); });
await page.goto(url);
await interactive(page);
await page.waitForTimeout(2500);
await page.screenshot({ path: path.join(outDir, 'opened.png') });
for (const [name, x, y, wait] of taps) {
  const box = await page.locator('#game').boundingBox();
  await page.touchscreen.tap(box.x + x * box.width / field.width, box.y + y * box.height / field.height);
  await page.waitForTimeout(wait || 1500);
  await page.screenshot({ path: path.join(outDir, name + '.png') });
}
await browser.close();
