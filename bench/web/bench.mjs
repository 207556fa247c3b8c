// The page against a floor, side by side in one run of headless Chromium:
//
// - load: from navigation to the first frame showing the window (the frame's
//   animation callback, and the end of that frame's rendering on the main
//   thread), and to interactive (the window set up, its first control
//   focused), for the single page and for the floor: the same page's DOM
//   once set up (the same controls, fonts and texts) with its scripts taken
//   out, so no wasm. The watch that notices the window is armed before the
//   document starts, in both, so neither waits for the driver's round trip;
//   then once more armed by the driver after the document's load, as the
//   earlier figures were taken (a frame may pass unseen, which flatters
//   the page: the floor is ready before the driver looks);
// - idle CPU for SECONDS_IDLE seconds left alone (the banner every 100 ms,
//   the chart every second) against the floor changing the same pixels: a
//   banner character every 100 ms, the chart's title every second. One page
//   at a time, the page and the floor taking turns, first one then the
//   other, so a neighbour's load falls on both; the figures are the CPU time
//   of the page's renderer process (all its threads) with the GPU process,
//   and of the renderer's main thread alone;
// - memory: JS heap and wasm memory after 10^3 and after 10^5 timer ticks
//   (the page's own interval callbacks, run back to back), after a garbage
//   collection.
//
// node bench/web/bench.mjs DIST [OTHER_DIST...]   (DIST: build-web/dist;
// REPEATS=15 load rounds, IDLE_ROUNDS=5, SECONDS_IDLE=10). Other pages (an
// older build's dist, say) are measured in the same rounds against the same
// floor, for a before and after in one run. Prints medians and ratios; it is
// a benchmark, never a test.
//
// Figures are in docs/web.md.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { launch } from '../../tests/web/browser.mjs';

const dists = process.argv.slice(2).length ? process.argv.slice(2) : ['build-web/dist'];
const repeats = Number(process.env.REPEATS || 15);
const idleRounds = Number(process.env.IDLE_ROUNDS || 5);
const idleSeconds = Number(process.env.SECONDS_IDLE || 10);
const pages = dists.map((dist) => ({ name: dist, url: pathToFileURL(path.resolve(dist, 'stpole.html')).href }));

const median = (xs) => {
  const sorted = [...xs].sort((a, b) => a - b);
  const mid = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
};
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const load = () => os.loadavg().map((l) => l.toFixed(2)).join(' ');

const browser = await launch();
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'stpole-bench-'));
const browserSession = await browser.target().createCDPSession();

async function fresh() {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 840, height: 680 });
  return { context, page };
}

// The floor: the page's DOM once the window is set up, no script, and a
// small one that changes the same pixels as the banner and the chart.
async function makeFloor(url) {
  const { context, page } = await fresh();
  await page.goto(url);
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

// Milliseconds from navigation to the window's first frame (its animation
// callback, then the end of its rendering: a message posted from the
// callback arrives once the frame's style, layout, paint and commit are
// done) and to the first control holding the focus, then the page's own
// marks (bridge.js) and the end of the HTML's parsing, where there are.
// With `early` false the watch is armed as it used to be, by the driver
// once the document has loaded, so a frame may pass before it looks: the
// figures of earlier runs, kept for comparing with them.
async function loadOnce(url, early = true) {
  const { context, page } = await fresh();
  const watch = () => {
    window.stpoleLoad = new Promise((resolve) => {
      let frame = null;
      const check = () => {
        const shown = document.querySelector('.stpole-window:not([hidden])');
        if (shown && frame === null)
          frame = performance.now();
        if (shown && document.activeElement && document.activeElement.tabIndex === 1) {
          const interactive = performance.now();
          const channel = new MessageChannel();
          channel.port1.onmessage = () => {
            const at = (name) => performance.getEntriesByName(name)[0]?.startTime ?? NaN;
            resolve([frame, interactive, performance.now(),
              performance.getEntriesByType('navigation')[0].domInteractive,
              ...['stpole-script', 'stpole-wasm', 'stpole-main', 'stpole-window'].map(at)]);
          };
          channel.port2.postMessage(0);
        } else
          requestAnimationFrame(check);
      };
      requestAnimationFrame(check);
    });
  };
  if (early)
    await page.evaluateOnNewDocument(watch);
  await page.goto(url, { waitUntil: 'domcontentloaded' });
  if (!early)
    await page.evaluate(watch);
  const times = await page.evaluate(() => window.stpoleLoad);
  await context.close();
  return times;
}

async function processes() {
  return (await browserSession.send('SystemInfo.getProcessInfo')).processInfo;
}

// Nanoseconds on a CPU of all threads of a process (the scheduler's own
// count, finer than the clock ticks of /proc/PID/stat).
function cpuNs(pid) {
  let sum = 0;
  let threads = [];
  try {
    threads = fs.readdirSync(`/proc/${pid}/task`);
  } catch (e) {
    return 0;
  }
  for (const tid of threads) {
    try {
      sum += Number(fs.readFileSync(`/proc/${pid}/task/${tid}/schedstat`, 'utf8').split(' ')[0]);
    } catch (e) {
      // A thread that ended meanwhile.
    }
  }
  return sum;
}

// CPU milliseconds in SECONDS_IDLE seconds left alone: the page's renderer
// process (the renderers that came with its context) with the GPU process,
// and the renderer's main thread alone (the DevTools' task duration).
async function idleOnce(url) {
  const before = new Set((await processes()).filter((p) => p.type === 'renderer').map((p) => p.id));
  const { context, page } = await fresh();
  await page.goto(url);
  await page.waitForSelector('.stpole-window:not([hidden])');
  await sleep(2000);
  const now = await processes();
  const ours = now.filter((p) => p.type === 'renderer' && !before.has(p.id)).map((p) => p.id);
  const gpu = now.filter((p) => p.type === 'GPU').map((p) => p.id);
  const cdp = await page.createCDPSession();
  await cdp.send('Performance.enable');
  const task = async () => (await cdp.send('Performance.getMetrics')).metrics
    .find((m) => m.name === 'TaskDuration').value;
  const total = () => [...ours, ...gpu].reduce((sum, pid) => sum + cpuNs(pid), 0);
  const mainBefore = await task();
  const totalBefore = total();
  await sleep(idleSeconds * 1000);
  const totalSpent = (total() - totalBefore) / 1e6;
  const mainSpent = ((await task()) - mainBefore) * 1000;
  await context.close();
  return [totalSpent, mainSpent];
}

// JS heap and wasm memory after `ticks` runs of each of the page's interval
// callbacks (the banner, the chart), collected first.
async function memory(url, ticks) {
  const { context, page } = await fresh();
  await page.evaluateOnNewDocument(() => {
    const own = window.setInterval;
    window.stpoleIntervals = [];
    window.setInterval = function (callback, ms, ...rest) {
      window.stpoleIntervals.push(callback);
      return own.call(window, callback, ms, ...rest);
    };
  });
  await page.goto(url);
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

// Each round runs every subject once, the order turned by one each round.
async function rounds(count, subjects, measure) {
  const results = new Map(subjects.map((s) => [s.name, []]));
  for (let r = 0; r < count; ++r) {
    for (let k = 0; k < subjects.length; ++k) {
      const s = subjects[(r + k) % subjects.length];
      results.get(s.name).push(await measure(s.url));
    }
  }
  return results;
}

try {
  console.log(`load average at the start: ${load()}`);
  const floor = { name: 'floor', url: await makeFloor(pages[0].url) };
  const subjects = [...pages, floor];

  const loads = await rounds(repeats, subjects, loadOnce);
  const column = (name, k) => median(loads.get(name).map((t) => t[k]));
  // The ratio of medians, and the median of each round's own ratio (a
  // neighbour's load that comes and goes falls on both sides of a round).
  const roundRatio = (name, k) => median(loads.get(name).map((t, r) => t[k] / loads.get('floor')[r][k]));
  for (const [k, what] of [[0, 'first frame'], [2, 'first frame rendered'], [1, 'interactive']]) {
    const f = column('floor', k);
    console.log(`load to ${what}: floor ${f.toFixed(1)} ms; ` +
      pages.map((p) => `${p.name} ${column(p.name, k).toFixed(1)} ms, ratio ${(column(p.name, k) / f).toFixed(2)} ` +
        `(per round ${roundRatio(p.name, k).toFixed(2)})`).join('; '));
  }
  for (const p of pages) {
    const phase = (k) => column(p.name, k).toFixed(1);
    const span = (from, to) => median(loads.get(p.name).map((t) => t[to] - t[from])).toFixed(1);
    console.log(`${p.name}: the start (medians, ms from navigation): script ${phase(4)}, wasm ready ${phase(5)}, ` +
      `fonts and texts ready ${phase(6)}, window shown ${phase(7)}, HTML parsed ${phase(3)}, first frame ${phase(0)}, ` +
      `rendered ${phase(2)}; the floor's HTML parsed ${column('floor', 3).toFixed(1)}`);
    console.log(`${p.name}: the start's spans (medians, ms): wasm decoded and compiled ${span(4, 5)}, ` +
      `then waiting for fonts and texts ${span(5, 6)}, the program until the window shows ${span(6, 7)}, ` +
      `then the first frame ${span(7, 0)}, its rendering ${span(0, 2)}`);
  }

  const late = await rounds(repeats, subjects, (url) => loadOnce(url, false));
  const lateColumn = (name, k) => median(late.get(name).map((t) => t[k]));
  for (const [k, what] of [[0, 'first frame'], [1, 'interactive']]) {
    const f = lateColumn('floor', k);
    console.log(`load to ${what}, watched from the document's load (as before): floor ${f.toFixed(1)} ms; ` +
      pages.map((p) => `${p.name} ${lateColumn(p.name, k).toFixed(1)} ms, ratio ${(lateColumn(p.name, k) / f).toFixed(2)}`).join('; '));
  }

  const idles = await rounds(idleRounds, subjects, idleOnce);
  const spent = (name, k) => median(idles.get(name).map((t) => t[k]));
  for (const [k, what] of [[0, 'renderer and GPU processes'], [1, 'renderer main thread']]) {
    const f = spent('floor', k);
    console.log(`idle CPU in ${idleSeconds} s (${what}, median of ${idleRounds}): floor ${f.toFixed(0)} ms; ` +
      pages.map((p) => `${p.name} ${spent(p.name, k).toFixed(0)} ms, ratio ${(spent(p.name, k) / f).toFixed(2)}`).join('; '));
  }
  for (const p of pages) {
    const ratios = idles.get(p.name).map((t, r) => t[0] / idles.get('floor')[r][0]);
    console.log(`${p.name}: idle ratio per round (processes): ${ratios.map((x) => x.toFixed(2)).join(' ')}`);
  }

  for (const p of pages) {
    const few = await memory(p.url, 1000);
    const many = await memory(p.url, 100000);
    console.log(`${p.name}: after 10^3 ticks JS heap ${few[0]} B, wasm ${few[1]} B; after 10^5 ticks JS heap ${many[0]} B, wasm ${many[1]} B; ` +
      `ratios JS heap ${(many[0] / few[0]).toFixed(3)}, wasm ${(many[1] / few[1]).toFixed(3)}`);
  }
  console.log(`load average at the end: ${load()}`);
} finally {
  await browser.close();
  fs.rmSync(work, { recursive: true, force: true });
}
