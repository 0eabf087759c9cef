// What the page scripts share: this machine's Chromium started headless without the
// network and sync it would reach for, a phone's page in it (390x844 CSS pixels at three
// device pixels each, touch), and the wait for the game to become playable.
import { chromium } from 'playwright-core';
import { execFileSync } from 'node:child_process';

export function browserPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try { return execFileSync('sh', ['-c', `command -v ${name}`]).toString().trim(); } catch (e) {}
  }
  throw new Error('no chromium on PATH (set CHROMIUM)');
}

const args = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
              '--disable-component-update', '--disable-sync'];

export function launch(extraArgs = []) {
  return chromium.launch({
    executablePath: browserPath(), headless: true, args: [...args, ...extraArgs],
  });
}

export const phone = { width: 390, height: 844, scale: 3 };
// On this phone the page takes the 1920 bucket: a canvas of 887x1920.
export const field = { width: 887, height: 1920 };

export function phoneContext(browser, options = {}) {
  return browser.newContext({
    viewport: { width: phone.width, height: phone.height }, deviceScaleFactor: phone.scale,
    isMobile: true, hasTouch: true, ...options,
  });
}

// A browser with a profile of its own (in DIR) holding one phone's page: what an
// installed web app needs, since the browser's throwaway contexts count as incognito.
export function launchPhone(dir, options = {}) {
  return chromium.launchPersistentContext(dir, {
    executablePath: browserPath(), headless: true, args,
    viewport: { width: phone.width, height: phone.height }, deviceScaleFactor: phone.scale,
    isMobile: true, hasTouch: true, ...options,
  });
}

// Seconds of the page's clock from navigation to the first playable frame.
export async function interactive(page) {
  await page.waitForFunction(() => window.Module && window.Module.dinoInteractiveAt, null,
                             { timeout: 60000 });
  return page.evaluate(() => window.Module.dinoInteractiveAt / 1000);
}
