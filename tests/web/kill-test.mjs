// A killed browser loses at most 10 s of play. Chromium runs with a profile folder of
// its own that outlives it, on a game in its middle (seven runners earning); each round
// starts it, plays for a random while (visible, or hidden and then killed 0.5-2 s later,
// sometimes frozen too, as a phone does to a background page), notes the money the game
// holds, kills the whole browser with SIGKILL, and the next start tells what it loaded.
// The loss of each kill, in coins and in seconds of the game's income, is printed.
// Usage: node kill-test.mjs URL [KILLS] [REPORT.json]
import { spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { chromium } from 'playwright-core';
import { browserPath, interactive } from './phone.mjs';

const [url, killsArg = '30', report] = process.argv.slice(2);
const kills = Number(killsArg);
const seed = readFileSync(new URL('../../tests/web/midgame-copy.txt', import.meta.url), 'utf8');
const profile = mkdtempSync(path.join(os.tmpdir(), 'dino-kill-'));
const GOAL_SECONDS = 10;
const failures = [];
const fail = (what) => { failures.push(what); console.error('FAIL: ' + what); };
const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

// The browser in a process group of its own, so that the kill takes every process.
async function start() {
  const args = ['--headless=new', `--user-data-dir=${profile}`, '--remote-debugging-port=0',
                '--disable-gpu', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync', '--autoplay-policy=no-user-gesture-required',
                'about:blank'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const child = spawn(browserPath(), args, { detached: true, stdio: ['ignore', 'ignore', 'pipe'] });
  const ws = await new Promise((resolve, reject) => {
    let text = '';
    child.stderr.on('data', (d) => {
      text += d;
      const m = /DevTools listening on (ws:\/\/\S+)/.exec(text);
      if (m) resolve(m[1]);
    });
    child.on('exit', () => reject(new Error('chromium ended: ' + text.slice(-500))));
  });
  child.stderr.resume();
  const browser = await chromium.connectOverCDP(ws);
  const context = browser.contexts()[0];
  const page = context.pages()[0] || await context.newPage();
  return { child, browser, page };
}

async function kill({ child }) {
  const ended = new Promise((done) => child.on('exit', done));
  process.kill(-child.pid, 'SIGKILL');
  await ended;
}

// The money of the saved game the start read: the newest copy that the page's store
// read, its primary slot.
async function loadedMoney(page) {
  const copies = await page.evaluate(() => [DinoStore.readAtStart(0), DinoStore.readAtStart(1)]);
  let best = null, generation = -1n;
  for (const text of copies) {
    const m = text && /^dinolaps-preferences 1 (\d+) /.exec(text);
    if (m && BigInt(m[1]) > generation) { generation = BigInt(m[1]); best = text; }
  }
  if (!best) return null;
  const doc = JSON.parse(best.slice(best.indexOf('\n') + 1));
  const game = JSON.parse(doc.IsLoadBackupData ? doc.GameSave2 : doc.GameSave1);
  return { money: BigInt(game.SceneDatas['1'].Money), perSecond: Number(game.SceneDatas['1'].MoneyPer) };
}

const money = (page) => page.evaluate(() => Module.ccall('dino_web_money', 'string', [], [])).then(BigInt);

async function hide(page) {
  await page.evaluate(() => {
    Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  });
}

// The first start: the stored copy of a game in its middle, where the page of an older
// version kept it (localStorage); the store moves it into IndexedDB.
{
  const b = await start();
  await b.page.goto(new URL('seed', url).href).catch(() => {});
  await b.page.evaluate((text) => localStorage.setItem('dinolaps.prefs.0', text), seed);
  await b.page.goto(url);
  await interactive(b.page);
  await sleep(1500);
  await b.page.evaluate(() => DinoStore.idle());
  await kill(b);
}

const rounds = [];
const latencies = [];  // ms from a save's write to its transaction's end
const hideSaves = [];  // ms from hiding the page to its save's end (as the test sees it)
let held = null;  // the money the game held just before the last kill
for (let round = 0; round <= kills; ++round) {
  const b = await start();
  await b.page.goto(url);
  await interactive(b.page);
  const loaded = await loadedMoney(b.page);
  if (!loaded) { fail(`round ${round}: the start found no saved game`); await kill(b); break; }
  if (held !== null) {
    // A save that landed between the note and the kill may hold a little more.
    const lost = held.money > loaded.money ? held.money - loaded.money : 0n;
    const seconds = loaded.perSecond > 0 ? Number(lost) / loaded.perSecond : 0;
    rounds.push({ how: held.how, lost: Number(lost), seconds });
    console.log(`kill ${round}: ${held.how}, lost ${lost} coins (${seconds.toFixed(2)} s of income)`);
  }
  if (round === kills) { await kill(b); break; }
  // Visible, killed at a random moment; or hidden, killed 0.5-2 s after; or hidden and
  // frozen by the browser, killed as soon.
  const how = ['visible', 'hidden', 'frozen'][round % 3];
  await sleep(1000 + Math.random() * (kills > 12 ? 14000 : 2000));
  let at;
  latencies.push(...await b.page.evaluate(() => DinoStore.latencies()));
  if (how === 'visible') {
    at = await money(b.page);
  } else {
    const hidden = Date.now();
    await hide(b.page);
    at = await money(b.page);
    if (how === 'hidden') {
      await b.page.evaluate(() => DinoStore.idle());
      hideSaves.push(Date.now() - hidden);
    }
    if (how === 'frozen') {
      const cdp = await b.page.context().newCDPSession(b.page);
      await cdp.send('Page.setWebLifecycleState', { state: 'frozen' });
    }
    await sleep(500 + Math.random() * 1500);
  }
  held = { money: at, how };
  await kill(b);
}
rmSync(profile, { recursive: true, force: true });

const median = (xs) => { const s = [...xs].sort((a, b) => a - b); return s.length ? s[Math.floor(s.length / 2)] : 0; };
for (const how of ['visible', 'hidden', 'frozen', 'all']) {
  const some = rounds.filter((r) => how === 'all' || r.how === how);
  if (!some.length) continue;
  console.log(`${how}: ${some.length} kills, coins lost median ${median(some.map((r) => r.lost))} ` +
              `max ${Math.max(...some.map((r) => r.lost))}; seconds of income median ` +
              `${median(some.map((r) => r.seconds)).toFixed(2)} max ${Math.max(...some.map((r) => r.seconds)).toFixed(2)}`);
}
const ms = (xs) => `median ${median(xs).toFixed(1)} ms, max ${Math.max(...xs).toFixed(1)} ms over ${xs.length}`;
if (latencies.length) console.log(`save latency (write to durable commit): ${ms(latencies)}`);
if (hideSaves.length) console.log(`hidden to saved (through the test's calls): ${ms(hideSaves)}`);
for (const r of rounds) if (r.seconds > GOAL_SECONDS) fail(`a kill (${r.how}) lost ${r.seconds.toFixed(2)} s of play`);
// The hide save normally lands within a few hundred milliseconds, before the kill; on
// a loaded machine a kill 0.5 s after hiding may come first, which the goal allows.
for (const r of rounds) if (r.how !== 'visible' && r.lost > 0) console.log(`note: a kill after hiding lost ${r.lost} coins`);
if (rounds.length < kills) fail(`only ${rounds.length} of ${kills} kills were read back`);
if (report) writeFileSync(report, JSON.stringify(rounds, null, 1));
process.exit(failures.length ? 1 : 0);
