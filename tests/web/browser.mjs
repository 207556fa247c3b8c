// Debian's Chromium, headless, as the web tests use it.
import puppeteer from 'puppeteer-core';

export async function launch(options = {}) {
  return puppeteer.launch({
    executablePath: process.env.STPOLE_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage'],
    ...options,
  });
}

// A page in a context of its own whose clipboard the page may read and
// write, file:// too (which has no origin to name): a test reads what
// Ctrl+C put there.
export async function clipboardPage(browser, { width = 840, height = 680, dpr = 1 } = {}) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const cdp = await page.createCDPSession();
  await cdp.send('Browser.grantPermissions', {
    permissions: ['clipboardReadWrite', 'clipboardSanitizedWrite'],
    browserContextId: context.id,
  });
  await page.setViewport({ width, height, deviceScaleFactor: dpr });
  return { context, page };
}
