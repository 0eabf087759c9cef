// Processor time of all the browser's processes while a new game is left alone on a
// phone-sized page: SECONDS of measuring after the game has been playable for 5 s.
// Usage: node idle-cpu.mjs URL [SECONDS]
import { mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { interactive, launchPhone } from './phone.mjs';

const [url, secondsText] = process.argv.slice(2);
const seconds = Number(secondsText || 30);
const dir = mkdtempSync(path.join(os.tmpdir(), 'dino-idle-'));
const context = await launchPhone(dir, { serviceWorkers: 'block' });
const page = context.pages()[0] || await context.newPage();
await page.goto(url);
await interactive(page);
await page.waitForTimeout(5000);

// The browser is the process whose command line names this profile; the rest descend from it.
function processes() {
  const parent = new Map(), ticks = new Map();
  let top = 0;
  for (const pid of readdirSync('/proc').filter((p) => /^\d+$/.test(p))) {
    try {
      const stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      parent.set(pid, fields[1]);
      ticks.set(pid, Number(fields[11]) + Number(fields[12]));
      if (!top && readFileSync(`/proc/${pid}/cmdline`, 'utf8').includes(`--user-data-dir=${dir}`) &&
          !readFileSync(`/proc/${pid}/cmdline`, 'utf8').includes('--type='))
        top = pid;
    } catch (e) {}
  }
  const mine = (pid) => { for (let p = pid; p && p !== '0'; p = parent.get(p)) if (p === top) return true; return false; };
  let total = 0;
  for (const [pid, t] of ticks) if (mine(pid)) total += t;
  return total;
}
const hz = 100;  // the kernel's clock ticks a second (USER_HZ)
const t0 = processes(), w0 = Date.now();
await page.waitForTimeout(seconds * 1000);
const t1 = processes(), w1 = Date.now();
await context.close();
rmSync(dir, { recursive: true, force: true });
console.log(`idle: ${((t1 - t0) / hz / ((w1 - w0) / 1000) * 100).toFixed(1)} % of a core for all ` +
            `browser processes over ${seconds} s (a new game left alone)`);
