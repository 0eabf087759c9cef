// Start to interactive of the browser version in headless Chromium at a phone's size:
// RUNS fresh browser contexts (nothing cached, no saved game), the page's own clock
// from navigation to the first frame the player can play, and the bytes downloaded
// before then. THROTTLE slows the processor that many times (DevTools' CPU throttling).
// Usage: node startup-time.mjs URL RUNS [THROTTLE]
import { interactive, launch, phoneContext } from './phone.mjs';

const [url, runsText, throttleText] = process.argv.slice(2);
const runs = Number(runsText || 10);
const throttle = Number(throttleText || 1);
const browser = await launch();
const times = [], ready = [], before = [], all = [];
for (let i = 0; i < runs; ++i) {
  const context = await phoneContext(browser, { serviceWorkers: 'block' });
  const page = await context.newPage();
  if (throttle > 1) {
    const cdp = await context.newCDPSession(page);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: throttle });
  }
  await page.goto(url);
  const at = await interactive(page);
  times.push(at);
  ready.push(await page.evaluate(() => window.Module.dinoRuntimeAt / 1000));
  const bytes = (until) => page.evaluate((t) => performance.getEntriesByType('resource')
    .concat(performance.getEntriesByType('navigation'))
    .filter((r) => r.responseEnd <= t * 1000)
    .reduce((sum, r) => sum + (r.encodedBodySize || 0), 0), until);
  before.push(await bytes(at));
  await page.waitForTimeout(3000);
  all.push(await bytes(1e9));
  await context.close();
}
await browser.close();
const median = (list) => list.slice().sort((a, b) => a - b)[Math.floor(list.length / 2)];
const mb = (n) => (n / 1e6).toFixed(2) + ' MB';
times.sort((a, b) => a - b);
console.log(`start to interactive${throttle > 1 ? ` at ${throttle}x CPU throttle` : ''}: ` +
            `median ${median(times).toFixed(3)} s, ` +
            `${times[0].toFixed(3)}-${times[times.length - 1].toFixed(3)} s over ${runs} runs ` +
            `(files loaded and compiled: median ${median(ready).toFixed(3)} s); ` +
            `downloaded ${mb(median(before))} before interactive, ${mb(median(all))} in all`);
