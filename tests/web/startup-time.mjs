// Start to interactive of the browser version in headless Chromium at a phone's size:
// RUNS fresh browser contexts (nothing cached, no saved game), the page's own clock
// from navigation to the first frame the player can play. Usage: node startup-time.mjs URL RUNS
import { interactive, launch, phoneContext } from './phone.mjs';

const [url, runsText] = process.argv.slice(2);
const runs = Number(runsText || 10);
const browser = await launch();
const times = [], ready = [];  // interactive; files loaded and the game compiled
for (let i = 0; i < runs; ++i) {
  const context = await phoneContext(browser);
  const page = await context.newPage();
  await page.goto(url);
  times.push(await interactive(page));
  ready.push(await page.evaluate(() => window.Module.dinoRuntimeAt / 1000));
  await context.close();
}
await browser.close();
const median = (list) => list.slice().sort((a, b) => a - b)[Math.floor(list.length / 2)];
times.sort((a, b) => a - b);
console.log(`start to interactive: median ${median(times).toFixed(3)} s, ` +
            `${times[0].toFixed(3)}-${times[times.length - 1].toFixed(3)} s over ${runs} runs ` +
            `(files loaded and compiled: median ${median(ready).toFixed(3)} s)`);
