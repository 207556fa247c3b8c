// Runs the contract suite's page (tst_contract_web.html) in headless
// Chromium and plays the user for its driver (tests/contract/drivers/web.cpp):
// the page asks through stpoleDriver, and the input comes as the browser's
// own trusted events. Prints the suite's output; exits with its exit code.
//
// node contract.mjs PAGE [doctest options...]
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { clipboardPage, launch } from './browser.mjs';

const [pagePath, ...options] = process.argv.slice(2);
// The suite runs for minutes inside one wait.
const browser = await launch({ protocolTimeout: 900000 });
let code = 1;
try {
  const { page } = await clipboardPage(browser, { width: 1000, height: 800 });
  // doctest's last line tells the outcome, should the exit code not reach
  // the harness.
  let status = null;
  let finished;
  const done = new Promise((resolve) => { finished = resolve; });
  page.on('console', (message) => {
    const text = message.text();
    console.log(text);
    const outcome = /\[doctest\].*Status:.*(SUCCESS|FAILURE)/.exec(text);
    if (outcome) {
      status = outcome[1] === 'SUCCESS' ? 0 : 1;
      finished();
    }
  });
  page.on('pageerror', (error) => console.log(`page error: ${error.message}`));

  // Where the thumb of a range input stands for a position: its track is
  // the content box less one thumb, the thumb 16 pixels wide.
  const Thumb = 16;
  async function thumbAt(id, position) {
    return page.$eval(`#${id}`, (el, position, thumb) => {
      const r = el.getBoundingClientRect();
      const style = getComputedStyle(el);
      const left = r.left + parseFloat(style.paddingLeft) + parseFloat(style.borderLeftWidth);
      const width = el.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
      const min = +el.min, max = +el.max;
      const share = max === min ? 0 : (position - min) / (max - min);
      return [left + thumb / 2 + share * (width - thumb), r.top + r.height / 2];
    }, position, Thumb);
  }

  await page.exposeFunction('stpoleDriver', async (what, id, text) => {
    const keyboard = page.keyboard;
    if (what === 'click') {
      await (await page.$(`#${id}`)).click();
    } else if (what === 'press') {
      const keys = text.split('+');
      for (const key of keys.slice(0, -1))
        await keyboard.down(key);
      await keyboard.press(keys[keys.length - 1]);
      for (const key of keys.slice(0, -1).reverse())
        await keyboard.up(key);
    } else if (what === 'hold') {
      const [key, repeats] = text.split(',');
      // A second key-down of a key already down is the keyboard's repeat.
      for (let n = 0; n <= +repeats; ++n)
        await keyboard.down(key);
      await keyboard.up(key);
    } else if (what === 'type') {
      for (const c of text)
        await keyboard.sendCharacter(c);
    } else if (what === 'drag') {
      const value = await page.$eval(`#${id}`, (el) => +el.value);
      let [x, y] = await thumbAt(id, value);
      await page.mouse.move(x, y);
      await page.mouse.down();
      for (const position of text.split(',').filter((s) => s !== '').map(Number)) {
        const [toX] = await thumbAt(id, position);
        for (let step = 1; step <= 4; ++step)
          await page.mouse.move(x + (toX - x) * step / 4, y);
        x = toX;
      }
      await page.mouse.up();
    } else if (what === 'rest') {
      const r = await page.$eval(`#${id}`, (el) => {
        const b = el.getBoundingClientRect();
        return [b.left + b.width / 2, b.top + b.height / 2];
      });
      await page.mouse.move(0, 0);
      await page.mouse.move(r[0], r[1]);
    } else if (what === 'copy-all') {
      await keyboard.down('Control');
      await keyboard.press('KeyA', { commands: ['SelectAll'] });
      await keyboard.press('KeyC', { commands: ['Copy'] });
      await keyboard.up('Control');
      await new Promise((resolve) => setTimeout(resolve, 50));
    } else if (what === 'copy-box') {
      await keyboard.down('Control');
      await keyboard.press('c');
      await keyboard.up('Control');
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
  });

  const url = pathToFileURL(path.resolve(pagePath));
  if (options.length)
    url.search = '?' + options.map(encodeURIComponent).join('&');
  await page.goto(url.href);
  await done;
  code = await page.evaluate(() => window.stpoleExitCode).catch(() => undefined) ?? status;
} finally {
  await browser.close();
}
process.exit(code);
