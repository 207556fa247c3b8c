// The page against a floor, side by side in one run of headless Chromium:
//
// - load: from navigation to the first frame showing the window, and to
//   interactive (the window set up, its first control focused), for the
//   single page and for the floor: the same page's DOM once set up (the
//   same controls, fonts and texts) with its scripts taken out, so no wasm;
// - idle CPU for SECONDS_IDLE seconds left alone (the banner every 100 ms,
//   the chart every second) against the floor changing the same pixels: a
//   banner character every 100 ms, the chart's title every second;
// - memory: JS heap and wasm memory after 10^3 and after 10^5 timer ticks
//   (the page's own interval callbacks, run back to back), after a garbage
//   collection.
//
// node bench/web/bench.mjs DIST   (DIST: build-web/dist; REPEATS=5,
// SECONDS_IDLE=10). Prints each figure, then the ratios; it is a benchmark,
// never a test.
//
// December 2026, 2 cores shared with other work, REPEATS=5, SECONDS_IDLE=10:
// load to interactive 623 ms against 315 ms (1.98); idle CPU 235 ms against
// 242 ms in 10 s (0.97); after 10^3 and 10^5 ticks JS heap 1.20 and 1.22 MB
// (1.017), wasm memory 16 MiB both (1.000).
// With the wasm as a base64 block decoded by the browser and the fonts
// loading while it compiles, on the same 2 cores under a load average of
// 12 (REPEATS=7, three runs): load to interactive 593, 647, 651 ms against
// 333, 384, 355 ms (1.78, 1.68, 1.83; the page with the wasm inside its
// script gave 2.40 in one run under a like load); the start's marks,
// medians of the first run: script 187 ms, wasm ready 236, fonts and texts
// 244, window shown 366, first frame 593 (the floor's HTML parsed at 185):
// what is left is the program's own start and the first frame's layout.
// Idle CPU 1.19, 1.23, 1.54 (the floor's own figure moved from 154 to 384
// ms between runs); JS heap 10^5 / 10^3 ticks 1.010 to 1.015, wasm memory
// 1.000.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { launch } from '../../tests/web/browser.mjs';

const dist = process.argv[2] || 'build-web/dist';
const repeats = Number(process.env.REPEATS || 5);
const idleSeconds = Number(process.env.SECONDS_IDLE || 10);
const single = pathToFileURL(path.resolve(dist, 'stpole.html')).href;

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

const browser = await launch();
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'stpole-bench-'));

async function fresh() {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 840, height: 680 });
  return { context, page };
}

// The floor: the page's DOM once the window is set up, no script, and a
// small one that changes the same pixels as the banner and the chart.
async function makeFloor() {
  const { context, page } = await fresh();
  await page.goto(single);
  await page.waitForSelector('.stpole-window:not([hidden])');
  await sleep(300);
  let html = await page.evaluate(() => {
    const copy = document.documentElement.cloneNode(true);
    for (const s of copy.querySelectorAll('script:not([type="text/plain"])'))
      s.remove();
    return '<!doctype html>\n' + copy.outerHTML;
  });
  await context.close();
  const changes = `<script>
    const surface = document.querySelector('.stpole-surface');
    const chart = document.querySelector('[data-name="Image1"] canvas');
    surface.width = 800; surface.height = 578; chart.width = 178; chart.height = 156;
    const s = surface.getContext('2d'), c = chart.getContext('2d');
    c.fillStyle = '#ffffe1'; c.fillRect(0, 0, 178, 156);
    let n = 0;
    setInterval(() => {
      n = n % 20 + 1;
      s.fillStyle = '#fff'; s.fillRect(n * 8, 549, 8, 13);
      s.fillStyle = '#800'; s.font = '11px "StPole Courier"'; s.fillText('Statické pole (2026)'[n - 1], n * 8, 560);
    }, 100);
    setInterval(() => {
      c.fillStyle = '#fff'; c.fillRect(12, 3, 160, 11);
      c.fillStyle = '#00f'; c.font = '11px "StPole Tahoma"'; c.fillText('Grafické znázornění obsahu pole', 12, 12);
    }, 1000);
    document.querySelector('[tabindex="1"]')?.focus();
  </script>`;
  html = html.replace('</body>', changes + '</body>');
  const file = path.join(work, 'floor.html');
  fs.writeFileSync(file, html);
  return pathToFileURL(file).href;
}

// Milliseconds from navigation to the window's first frame and to the
// first control holding the focus, then the page's own marks (bridge.js)
// and the end of the HTML's parsing, where there are.
async function load(url) {
  const { context, page } = await fresh();
  await page.goto(url, { waitUntil: 'domcontentloaded' });
  const times = await page.evaluate(() => new Promise((resolve) => {
    let frame = null;
    const check = () => {
      const shown = document.querySelector('.stpole-window:not([hidden])');
      if (shown && frame === null)
        frame = performance.now();
      if (shown && document.activeElement && document.activeElement.tabIndex === 1) {
        const at = (name) => performance.getEntriesByName(name)[0]?.startTime ?? NaN;
        resolve([frame, performance.now(), performance.getEntriesByType('navigation')[0].domInteractive,
          ...['stpole-script', 'stpole-wasm', 'stpole-main', 'stpole-window'].map(at)]);
      } else
        requestAnimationFrame(check);
    };
    requestAnimationFrame(check);
  }));
  await context.close();
  return times;
}

// CPU seconds the page's renderer spent in SECONDS_IDLE seconds left alone.
async function idle(url) {
  const { context, page } = await fresh();
  await page.goto(url);
  await page.waitForSelector('.stpole-window:not([hidden])');
  await sleep(2000);
  const cdp = await page.createCDPSession();
  await cdp.send('Performance.enable');
  const task = async () => (await cdp.send('Performance.getMetrics')).metrics
    .find((m) => m.name === 'TaskDuration').value;
  const before = await task();
  await sleep(idleSeconds * 1000);
  const spent = (await task()) - before;
  await context.close();
  return spent;
}

// JS heap and wasm memory after `ticks` runs of each of the page's interval
// callbacks (the banner, the chart), collected first.
async function memory(ticks) {
  const { context, page } = await fresh();
  await page.evaluateOnNewDocument(() => {
    const own = window.setInterval;
    window.stpoleIntervals = [];
    window.setInterval = function (callback, ms, ...rest) {
      window.stpoleIntervals.push(callback);
      return own.call(window, callback, ms, ...rest);
    };
  });
  await page.goto(single);
  await page.waitForSelector('.stpole-window:not([hidden])');
  await page.evaluate((ticks) => {
    for (let n = 0; n < ticks; ++n)
      for (const callback of window.stpoleIntervals)
        callback();
  }, ticks);
  await sleep(300);
  const cdp = await page.createCDPSession();
  await cdp.send('HeapProfiler.collectGarbage');
  const heap = (await cdp.send('Runtime.getHeapUsage')).usedSize;
  const wasm = await page.evaluate(() => (typeof wasmMemory !== 'undefined' ? wasmMemory.buffer.byteLength : HEAP8.length));
  await context.close();
  return [heap, wasm];
}

try {
  const floor = await makeFloor();
  const loads = { page: [], floor: [] };
  for (let n = 0; n < repeats; ++n) {
    loads.page.push(await load(single));
    loads.floor.push(await load(floor));
  }
  const firstFrame = (which) => median(loads[which].map((t) => t[0]));
  const interactive = (which) => median(loads[which].map((t) => t[1]));
  console.log(`load to first frame: page ${firstFrame('page').toFixed(1)} ms, floor ${firstFrame('floor').toFixed(1)} ms, ratio ${(firstFrame('page') / firstFrame('floor')).toFixed(2)}`);
  console.log(`load to interactive: page ${interactive('page').toFixed(1)} ms, floor ${interactive('floor').toFixed(1)} ms, ratio ${(interactive('page') / interactive('floor')).toFixed(2)}`);
  const phase = (k) => median(loads.page.map((t) => t[k])).toFixed(1);
  console.log(`the page's start (medians, ms from navigation): script ${phase(3)}, wasm ready ${phase(4)}, ` +
    `fonts and texts ready ${phase(5)}, window shown ${phase(6)}, HTML parsed ${phase(2)}; ` +
    `the floor's HTML parsed ${median(loads.floor.map((t) => t[2])).toFixed(1)}`);

  const [pageCpu, floorCpu] = await Promise.all([idle(single), idle(floor)]);
  console.log(`idle CPU in ${idleSeconds} s: page ${(pageCpu * 1000).toFixed(0)} ms, floor ${(floorCpu * 1000).toFixed(0)} ms, ratio ${(pageCpu / floorCpu).toFixed(2)}`);

  const few = await memory(1000);
  const many = await memory(100000);
  console.log(`after 10^3 ticks: JS heap ${few[0]} B, wasm ${few[1]} B`);
  console.log(`after 10^5 ticks: JS heap ${many[0]} B, wasm ${many[1]} B`);
  console.log(`ratios 10^5 / 10^3: JS heap ${(many[0] / few[0]).toFixed(3)}, wasm ${(many[1] / few[1]).toFixed(3)}`);
} finally {
  await browser.close();
  fs.rmSync(work, { recursive: true, force: true });
}
