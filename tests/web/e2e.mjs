// The page the way a pupil meets it, in headless Chromium (Debian's)
// driven by puppeteer-core: the desktop's end-to-end scenarios on the
// single page from file:// and on the served page over http.
//
// node --test e2e.mjs, with STPOLE_WEB_DIST naming build-web/dist (made by
// packaging/web/build.sh) and STPOLE_DATA the data folder.
//
// What a pupil sees is read where the page shows it: an element's value and
// place, a canvas's pixels, what Ctrl+C put on the clipboard. The expected
// values are written out here from the lesson's design and the desktop's
// scenarios (tests/e2e/stpole_e2e.py), not taken from the program.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { execFileSync } from 'node:child_process';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { clipboardPage, launch } from './browser.mjs';

const dist = process.env.STPOLE_WEB_DIST;
const dataDir = process.env.STPOLE_DATA;
const single = path.join(dist, 'stpole.html');
const served = path.join(dist, 'served');

const WindowTitle = 'Statické pole proměnných';
const BoxTitle = 'stpole';
const Blue = [0, 0, 255];
const BarColour = [155, 0, 0];
const ChartBackground = [255, 255, 225];
const ValueBoxColour = 'rgb(255, 255, 205)';
const GroupTop = 260;

// The learner's layout of the desktop build (client coordinates, as the Qt
// build shows it offscreen and the desktop scenarios measure it): left,
// top, width, height.
const Layout = {
  Button1: [715, 8, 75, 25],
  TrackBar1: [56, 35, 150, 33],
  TrackBar2: [56, 65, 150, 33],
  Edit1: [221, 37, 37, 21],
  Edit2: [221, 64, 37, 21],
  Memo1: [300, 35, 490, 209],
  Memo2: [8, 109, 281, 132],
  Image1: [9, 390, 178, 156],
  Button24: [8, GroupTop + 5, 180, 25],
  Button25: [8, GroupTop + 45, 180, 25],
  Button26: [8, GroupTop + 85, 180, 25],
  GroupBox4: [202, GroupTop, 81, 297],
  GroupBox2: [350, GroupTop, 81, 297],
  GroupBox1: [450, GroupTop, 81, 297],
  GroupBox3: [550, GroupTop, 81, 297],
  GroupBox5: [700, GroupTop, 81, 297],
  Edit14: [202 + 8, GroupTop + 143, 62, 21],
  Edit15: [700 + 6, GroupTop + 143, 62, 21],
};
for (let k = 0; k <= 10; ++k) {
  Layout[`Button${k + 2}`] = [350 + 6, GroupTop + 25 + 24 * k, 69, 19];
  Layout[`Edit${k + 3}`] = [450 + 16, GroupTop + 24 + 24 * k, 49, 21];
  Layout[`Button${k + 13}`] = [550 + 6, GroupTop + 25 + 24 * k, 69, 19];
}
// Labels size themselves to the font: their top-left corner is the rule.
const LabelPlaces = { Label1: [50, 10], Label4: [300, 10], Label2: [16, 35], Label3: [16, 65] };

function declaration(lower, upper) {
  return ['var', `  Pole:array[${lower}..${upper}] of integer;`];
}

function writeListing(lower, upper, k) {
  return [...declaration(lower, upper), ' ', `Procedure TForm1.Button${k + 1}Click(Sender: TObject);`,
    'begin', `  Pole[${k}] := StrToInt(Form1.Edit1.Text);`, 'end;'];
}

// What Ctrl+C on the box copies: the classic message box's frame.
function boxCopy(message) {
  const rule = '---------------------------\n';
  return `${rule}${BoxTitle}\n${rule}${message}\n${rule}OK   \n${rule}`;
}

// A data file's lines as a memo shows them (UTF-8 with its mark here).
function fileLines(file) {
  let text = fs.readFileSync(file, 'utf8');
  if (text.startsWith('\uFEFF'))
    text = text.slice(1);
  return text.replace(/\r\n/g, '\n').replace(/\r/g, '\n').split('\n');
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

let browser;
let server;
let serverRoot;
let baseUrl;

before(async () => {
  browser = await launch();
  serverRoot = fs.mkdtempSync(path.join(os.tmpdir(), 'stpole-served-'));
  server = http.createServer((request, answer) => {
    const name = decodeURIComponent(new URL(request.url, 'http://x').pathname).replace(/^\/+/, '') || 'index.html';
    const file = path.join(serverRoot, path.normalize(name));
    if (!file.startsWith(serverRoot) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      answer.writeHead(404).end();
      return;
    }
    const types = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm' };
    answer.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'text/plain' });
    answer.end(fs.readFileSync(file));
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  baseUrl = `http://127.0.0.1:${server.address().port}/`;
});

after(async () => {
  await browser?.close();
  await new Promise((resolve) => server ? server.close(resolve) : resolve());
  fs.rmSync(serverRoot, { recursive: true, force: true });
});

// Opens a page and waits until the program has set the window up (or shown
// its error box first).
// `answer`, when given, answers the page's requests for the named files
// the way a failing server or network would.
async function open(url, { dpr = 1, offline = false, answer = {}, onNewDocument = null } = {}) {
  const { context, page } = await clipboardPage(browser, { dpr });
  if (onNewDocument)
    await page.evaluateOnNewDocument(onNewDocument);
  page.errors = [];
  page.on('pageerror', (e) => page.errors.push(e.message));
  if (offline)
    await page.setOfflineMode(true);
  if (Object.keys(answer).length > 0) {
    await page.setRequestInterception(true);
    page.on('request', (request) => {
      const how = answer[path.basename(new URL(request.url()).pathname)];
      if (how === 'network')
        request.abort('failed');
      else if (how)
        request.respond({ status: how, contentType: 'text/plain', body: 'Refused' });
      else
        request.continue();
    });
  }
  await page.goto(url);
  await page.waitForFunction(() =>
    document.querySelector('.stpole-window:not([hidden])') || document.querySelector('dialog[open]'),
  { timeout: 15000 });
  page.context = context;
  return page;
}

async function close(page) {
  await page.context.close();
}

const byName = (name) => `[data-name="${name}"]`;

async function value(page, name) {
  return page.$eval(byName(name), (el) => el.value);
}

async function lines(page, name) {
  return page.$eval(byName(name), (el) => el.value.split('\n'));
}

async function shown(page, name) {
  return page.$eval(byName(name), (el) => el.getClientRects().length > 0);
}

// The client-area place of a control, as the page lays it out.
async function place(page, name) {
  return page.$eval(byName(name), (el) => {
    const client = document.querySelector('.stpole-client').getBoundingClientRect();
    const r = el.getBoundingClientRect();
    return [r.left - client.left, r.top - client.top, r.width, r.height].map(Math.round);
  });
}

// The pixels of a canvas, once what was drawn has reached it: the window's
// surface (client coordinates) or a picture box's, RGBA row by row.
async function region(page, x, y, w, h, name = null) {
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
  return page.evaluate((x, y, w, h, name) => {
    const canvas = name ? document.querySelector(`[data-name="${name}"] canvas`)
      : document.querySelector('.stpole-surface');
    return Array.from(canvas.getContext('2d').getImageData(x, y, w, h).data);
  }, x, y, w, h, name);
}

async function pixel(page, x, y, name = null) {
  return (await region(page, x, y, 1, 1, name)).slice(0, 3);
}

// What the screen shows of a CSS-pixel area of the page: device pixels,
// RGBA row by row, with the size of the picture.
async function screenPixels(page, x, y, w, h) {
  const png = await page.screenshot({ clip: { x, y, width: w, height: h }, encoding: 'base64' });
  return page.evaluate(async (png) => {
    const picture = new Image();
    picture.src = `data:image/png;base64,${png}`;
    await picture.decode();
    const canvas = document.createElement('canvas');
    canvas.width = picture.width;
    canvas.height = picture.height;
    const context = canvas.getContext('2d');
    context.drawImage(picture, 0, 0);
    return { width: canvas.width, height: canvas.height,
      data: Array.from(context.getImageData(0, 0, canvas.width, canvas.height).data) };
  }, png);
}

function holds(pixels, [r, g, b]) {
  for (let i = 0; i < pixels.length; i += 4)
    if (pixels[i] === r && pixels[i + 1] === g && pixels[i + 2] === b)
      return true;
  return false;
}

// Types over what Edit14 holds, as a pupil does.
async function setInput(page, text) {
  await page.$eval(byName('Edit14'), (el) => { el.focus(); el.select(); });
  if (text === '')
    await page.keyboard.press('Delete');
  else
    await page.keyboard.type(text);
}

// A paste as the clipboard hands it to the focused box.
async function paste(page, name, text) {
  await page.focus(byName(name));
  await page.$eval(byName(name), (el, text) => {
    const data = new DataTransfer();
    data.setData('text/plain', text);
    el.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true }));
  }, text);
}

async function boxOpen(page) {
  return page.evaluate(() => !!document.querySelector('dialog[open]'));
}

// The box's text as Ctrl+C copies it; null when no box is open.
async function copyBox(page) {
  if (!await boxOpen(page))
    return null;
  await page.evaluate(() => navigator.clipboard.writeText(''));
  await page.keyboard.down('Control');
  await page.keyboard.press('c');
  await page.keyboard.up('Control');
  await sleep(100);
  return page.evaluate(() => navigator.clipboard.readText());
}

async function waitFor(check, ms = 4000) {
  const end = Date.now() + ms;
  for (;;) {
    const got = await check();
    if (got || Date.now() > end)
      return got;
    await sleep(50);
  }
}

function servePage(files) {
  for (const name of fs.readdirSync(serverRoot))
    fs.rmSync(path.join(serverRoot, name), { recursive: true, force: true });
  for (const name of ['index.html', 'index.js', 'index.wasm'])
    fs.copyFileSync(path.join(served, name), path.join(serverRoot, name));
  for (const [name, bytes] of Object.entries(files))
    fs.writeFileSync(path.join(serverRoot, name), bytes);
  return baseUrl;
}

// A copy of the single page with its text blocks changed as a teacher's
// editor would, in a folder of its own.
function editedPage(edit) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'stpole-page-'));
  const file = path.join(folder, 'stpole.html');
  fs.writeFileSync(file, edit(fs.readFileSync(single, 'utf8')));
  return { url: pathToFileURL(file).href, folder };
}

function replaceBlock(html, id, text) {
  const open = `<script type="text/plain" id="${id}">\n`;
  const from = html.indexOf(open);
  assert.ok(from >= 0, `the page holds the block ${id}`);
  const to = html.indexOf('\n</script>', from + open.length);
  return html.slice(0, from + open.length) + text + html.slice(to);
}

describe('the single page from file://, with no network', () => {
  let page;
  before(async () => { page = await open(pathToFileURL(single).href, { offline: true }); });
  after(async () => { await close(page); });

  test('title and title line', async () => {
    assert.equal(await page.title(), WindowTitle);
    assert.equal(await page.$eval('.stpole-title', (el) => el.textContent), WindowTitle);
  });

  test('an 800 x 600 window: the client area under the title line', async () => {
    const outer = await page.$eval('.stpole-window', (el) => [el.offsetWidth, el.offsetHeight]);
    assert.deepEqual(outer, [800, 600]);
  });

  test('every control at its design place', async () => {
    for (const [name, expected] of Object.entries(Layout))
      assert.deepEqual(await place(page, name), expected, name);
    for (const [name, [left, top]] of Object.entries(LabelPlaces))
      assert.deepEqual((await place(page, name)).slice(0, 2), [left, top], name);
  });

  test('the start: declaration, instructions, value boxes, chart', async () => {
    assert.deepEqual(await lines(page, 'Memo1'), declaration(0, 10));
    assert.deepEqual(await lines(page, 'Memo2'), fileLines(path.join(dataDir, 'StPoleInstr.txt')));
    assert.equal(await page.$eval(byName('Edit3'), (el) => getComputedStyle(el).backgroundColor), ValueBoxColour);
    assert.deepEqual(await pixel(page, 160, 80, 'Image1'), ChartBackground);
    assert.deepEqual(await pixel(page, 176, 154, 'Image1'), ChartBackground);
    assert.deepEqual(page.errors, []);
  });

  test('the blue figure a second after the start', async () => {
    assert.ok(await waitFor(async () => holds(await region(page, 305, 290, 10, 30), Blue)));
  });

  test('a write: value box, bar and listing', async () => {
    await setInput(page, '123');
    await page.click(byName('Button5'));
    assert.equal(await value(page, 'Edit6'), '123');
    assert.deepEqual(await lines(page, 'Memo1'), writeListing(0, 10, 3));
    const bar = (k, h) => pixel(page, 14 * k + 16, 140 - h, 'Image1');
    assert.deepEqual(await bar(3, 120), BarColour);
    assert.deepEqual(await bar(3, 2), BarColour);
    // Above the bar: the chart, or the title's box once Timer2 drew it.
    assert.notDeepEqual(await bar(3, 125), BarColour);
    assert.deepEqual(await bar(2, 60), ChartBackground);
    // Timer2 puts the blue chart title back within a second.
    assert.ok(await waitFor(async () => holds(await region(page, 12, 3, 160, 11, 'Image1'), Blue)));
  });

  test('the banner types its line', async () => {
    await sleep(2600);
    const cell = await region(page, 160, 549, 8, 13);
    let dark = false;
    for (let i = 0; i < cell.length; i += 4)
      dark ||= cell[i + 1] === cell[i + 2] && cell[i + 1] < 128;
    assert.ok(dark, "the banner's last character is drawn");
  });

  test('a rejected write: the box, its text through Ctrl+C, nothing changed', async () => {
    const chartBefore = await region(page, 0, 20, 178, 136, 'Image1');
    const memoBefore = await lines(page, 'Memo1');
    await setInput(page, 'abc');
    await page.click(byName('Button2'));
    assert.equal(await copyBox(page), boxCopy("''abc'' is not a valid integer value."));
    const boxText = await page.$eval('dialog[open] .stpole-box-text', (el) => el.textContent);
    assert.equal(boxText, "''abc'' is not a valid integer value.");
    await page.keyboard.press('Enter');
    assert.equal(await boxOpen(page), false);
    assert.equal(await value(page, 'Edit3'), '0');
    assert.deepEqual(await lines(page, 'Memo1'), memoBefore);
    assert.equal(await value(page, 'Edit14'), 'abc');
    assert.deepEqual(await region(page, 0, 20, 178, 136, 'Image1'), chartBefore);
  });

  test('Esc closes the box too', async () => {
    await setInput(page, 'x');
    await page.click(byName('Button2'));
    assert.equal(await boxOpen(page), true);
    await page.keyboard.press('Escape');
    assert.equal(await boxOpen(page), false);
  });

  test('closing the box gives the focus back at once', async () => {
    await setInput(page, 'x');
    await page.click(byName('Button2'));
    assert.equal(await boxOpen(page), true);
    // Whatever the learner does next, right after the box closes, keeps
    // its focus.
    const focused = await page.evaluate(async (edit) => {
      document.querySelector('dialog[open] .stpole-box-ok').click();
      document.querySelector(edit).focus();
      await new Promise((resolve) => setTimeout(resolve, 100));
      return document.activeElement.dataset.name;
    }, byName('Edit14'));
    assert.equal(focused, 'Edit14');
    assert.equal(await boxOpen(page), false);
  });

  test('the range by keyboard: echo boxes, declaration, hidden rows', async () => {
    await page.focus(byName('TrackBar2'));
    for (const key of ['ArrowLeft', 'ArrowLeft', 'ArrowLeft'])
      await page.keyboard.press(key);
    assert.equal(await value(page, 'Edit2'), '7');
    assert.deepEqual(await lines(page, 'Memo1'), declaration(0, 7));
    assert.equal(await shown(page, 'Button9'), true, 'write button 7');
    assert.equal(await shown(page, 'Button10'), false, 'write button 8');
    assert.equal(await shown(page, 'Edit10'), true, 'value box 7');
    assert.equal(await shown(page, 'Edit11'), false, 'value box 8');

    await page.focus(byName('TrackBar1'));
    for (const key of ['ArrowRight', 'ArrowUp', 'PageUp'])
      await page.keyboard.press(key);
    assert.equal(await value(page, 'Edit1'), '4');
    assert.deepEqual(await lines(page, 'Memo1'), declaration(4, 7));
    assert.equal(await shown(page, 'Edit6'), false, 'value box 3');
    assert.equal(await shown(page, 'Edit7'), true, 'value box 4');
    assert.deepEqual(await pixel(page, 14 * 3 + 16, 80, 'Image1'), ChartBackground, 'bar 3 left the chart');

    await page.keyboard.press('End');
    assert.equal(await value(page, 'Edit1'), '10');
    assert.equal(await value(page, 'Edit2'), '10', 'U follows L');
    const boxes = [];
    for (let k = 0; k <= 10; ++k)
      boxes.push(await shown(page, `Edit${k + 3}`));
    assert.deepEqual(boxes, boxes.map((_, k) => k === 10));
    await page.keyboard.press('Home');
    assert.deepEqual(await lines(page, 'Memo1'), declaration(0, 10));
    await page.keyboard.press('PageDown');
    assert.equal(await value(page, 'Edit1'), '0', 'PageDown stops at the minimum');
    assert.equal(await value(page, 'Edit6'), '123', 'cell 3 kept its value outside the range');
  });

  test('a reverse', async () => {
    await page.click(byName('Button26'));
    assert.equal(await value(page, 'Edit10'), '123');
    assert.equal(await value(page, 'Edit6'), '0');
    const bar = (k, h) => pixel(page, 14 * k + 16, 140 - h, 'Image1');
    assert.deepEqual(await bar(7, 120), BarColour);
    assert.deepEqual(await bar(3, 60), ChartBackground);
  });

  test('help', async () => {
    await page.click(byName('Button1'));
    assert.deepEqual(await lines(page, 'Memo1'), fileLines(path.join(dataDir, 'StPoleNapoveda1.txt')));
  });

  test('Enter and Space press the focused button', async () => {
    for (const [key, text, k] of [['Enter', '45', 1], ['Space', '46', 2]]) {
      await setInput(page, text);
      await page.focus(byName(`Button${k + 2}`));
      await page.keyboard.press(key);
      assert.equal(await value(page, `Edit${k + 3}`), text, key);
    }
  });

  test('hints after 500 ms', async () => {
    const [x, y] = await page.$eval(byName('Label2'), (el) => {
      const r = el.getBoundingClientRect();
      return [r.left + 5, r.top + 5];
    });
    await page.mouse.move(x, y);
    await sleep(200);
    assert.equal(await page.evaluate(() => !!document.querySelector('.stpole-hint:not([hidden])')), false);
    await sleep(600);
    assert.equal(await page.$eval('.stpole-hint', (el) => el.hidden ? null : el.textContent),
      'Index prvního prvku pole.');
    await page.mouse.move(1, 1);
  });

  test('accessible names: track bars, memos, chart', async () => {
    const snapshot = await page.accessibility.snapshot({ interestingOnly: true });
    const all = [];
    const walk = (node) => { all.push(node); (node.children || []).forEach(walk); };
    walk(snapshot);
    const named = (role, name) => all.some((n) => n.role === role && n.name === name);
    assert.ok(named('slider', 'Počátek index'));
    assert.ok(named('slider', 'Konec index'));
    assert.ok(named('textbox', 'Aktuální fragment programu:'), 'Memo1 named by its heading');
    assert.ok(named('textbox', 'Návod'));
    assert.ok(named('button', 'Nápověda'));
    const chart = all.find((n) => n.role === 'img' || n.role === 'image');
    assert.ok(chart && chart.name.length > 0, 'the chart is an image with a description');
  });
});

describe('hostile typed text', () => {
  let page;
  before(async () => {
    page = await open(pathToFileURL(single).href);
    // Timer1's first tick renews Edit14: type after it.
    await waitFor(async () => holds(await region(page, 305, 290, 10, 30), Blue));
  });
  after(async () => { await close(page); });

  const cases = [
    ['markup', '<img src=x onerror=alert(1)><b>5</b>'],
    ['a right-to-left override', '12\u202Eabc'],
    ['Hebrew', 'שלום'],
  ];
  for (const [what, typed] of cases) {
    test(what, async () => {
      await setInput(page, typed);
      await page.click(byName('Button2'));
      const message = `''${typed}'' is not a valid integer value.`;
      assert.equal(await copyBox(page), boxCopy(message));
      const box = await page.$eval('dialog[open] .stpole-box-text', (el) => [el.textContent, el.children.length]);
      assert.equal(box[1], 0, 'no markup made it into the box');
      assert.ok(box[0].startsWith("''"), 'the program\'s words stay first');
      assert.ok(box[0].endsWith("'' is not a valid integer value."));
      await page.keyboard.press('Enter');
      assert.equal(await value(page, 'Edit14'), typed);
      assert.equal(await value(page, 'Edit3'), '0');
    });
  }

  test('a paste keeps its first line', async () => {
    for (const [pasted, kept] of [['12\n34', '12'], ['7\r\n8', '7'], ['9\u2028x', '9'], ['56', '56']]) {
      await setInput(page, '');
      await paste(page, 'Edit14', pasted);
      assert.equal(await value(page, 'Edit14'), kept, JSON.stringify(pasted));
    }
  });

  test('a paste over 50 000 characters is refused whole', async () => {
    await setInput(page, '7');
    await paste(page, 'Edit14', '1'.repeat(60000));
    assert.equal(await boxOpen(page), true, 'the user is told');
    await page.keyboard.press('Enter');
    assert.equal(await value(page, 'Edit14'), '7');
  });

  test('a 40 000-character paste: held whole, shown shortened', async () => {
    const long = '9'.repeat(20000) + 'x'.repeat(20000);
    await setInput(page, '');
    await paste(page, 'Edit14', long);
    assert.equal((await value(page, 'Edit14')).length, 40000);
    await page.click(byName('Button2'));
    assert.equal(await copyBox(page), boxCopy(`''${long}'' is not a valid integer value.`));
    const shownText = await page.$eval('dialog[open] .stpole-box-text', (el) => el.textContent);
    assert.ok(shownText.length < 500, `the box shows ${shownText.length} characters`);
    assert.ok(shownText.includes('\u2026'));
    await page.keyboard.press('Enter');
    assert.deepEqual(page.errors, []);
  });
});

describe('an older browser', () => {
  test('the single page starts without Uint8Array.fromBase64', async () => {
    const page = await open(pathToFileURL(single).href, {
      offline: true,
      onNewDocument: () => { delete Uint8Array.fromBase64; },
    });
    try {
      assert.equal(await page.evaluate(() => typeof Uint8Array.fromBase64), 'undefined');
      assert.deepEqual(await lines(page, 'Memo1'), declaration(0, 10));
      assert.deepEqual(page.errors, []);
    } finally {
      await close(page);
    }
  });
});

describe('a failed start', () => {
  test('the box before the window, then the design layout', async () => {
    const { url, folder } = editedPage((html) =>
      html.replace('id="StPoleInstr.txt"', 'id="StPoleInstr.missing"'));
    const page = await open(url);
    try {
      assert.equal(await boxOpen(page), true);
      assert.equal(await page.$eval('.stpole-window', (el) => el.hidden), true, 'the window waits for the box');
      const copied = await page.$eval('dialog[open]', (el) => el.stCopied);
      const where = pathToFileURL(folder).href + '/StPoleInstr.txt';
      assert.equal(copied.split('\n')[3], `Cannot open file "${where}". No such file or directory.`);
      await page.keyboard.press('Enter');
      await page.waitForSelector('.stpole-window:not([hidden])');
      assert.deepEqual(await lines(page, 'Memo1'), ['Memo1']);
      assert.deepEqual(await lines(page, 'Memo2'), ['Memo2']);
      assert.equal(await value(page, 'Edit3'), 'Edit3');
      assert.equal(await page.$eval(byName('Memo2'), (el) => getComputedStyle(el).backgroundColor),
        'rgb(225, 255, 255)');
    } finally {
      await close(page);
      fs.rmSync(folder, { recursive: true, force: true });
    }
  });
});

describe('data files', () => {
  test('an edited page shows the text as written', async () => {
    const text = 'Řádek s </script> a <b>značkami</b> & <!-- poznámkou -->\nŽluťoučký kůň <\\/script>\n';
    // In the block, "</script" and "<!--" carry one more backslash.
    const block = text.replace(/<(\\*)(\/script|!--)/gi, '<\\$1$2');
    const { url, folder } = editedPage((html) => replaceBlock(html, 'StPoleInstr.txt', block));
    const page = await open(url);
    try {
      assert.deepEqual(await lines(page, 'Memo2'), text.split('\n'));
    } finally {
      await close(page);
      fs.rmSync(folder, { recursive: true, force: true });
    }
  });

  test('a page made from a teacher\'s own files (build.sh --data)', async () => {
    const build = path.dirname(dist);
    const teacher = fs.mkdtempSync(path.join(os.tmpdir(), 'stpole-teacher-'));
    // Windows-1250 without a mark, holding what a text block cannot hold as
    // it is; the help in UTF-8 with markup.
    const instructions = Buffer.concat([Buffer.from('a </script> b <!-- c\r\n'), Buffer.from([0x9e, 0x6c, 0x75, 0x9d, 0x6f, 0x75, 0xe8, 0x6b, 0xfd])]);
    fs.writeFileSync(path.join(teacher, 'StPoleInstr.txt'), instructions);
    fs.writeFileSync(path.join(teacher, 'StPoleNapoveda1.txt'), '<b>Nápověda</b> <\\/script>');
    const made = path.join(teacher, 'stpole.html');
    try {
      execFileSync('/usr/bin/python3', [path.resolve('../../packaging/web/page.py'), 'data',
        '--page', path.join(build, 'page-single', 'stpole.template.html'), '--out', made,
        '--data', teacher, '--decoder', path.join(build, 'packaging', 'web', 'stpole_decode.js'),
        '--node', process.execPath]);
      const page = await open(pathToFileURL(made).href);
      try {
        assert.deepEqual(await lines(page, 'Memo2'), ['a </script> b <!-- c', 'žluťoučký']);
        await page.click(byName('Button1'));
        assert.deepEqual(await lines(page, 'Memo1'), ['<b>Nápověda</b> <\\/script>']);
      } finally {
        await close(page);
      }
    } finally {
      fs.rmSync(teacher, { recursive: true, force: true });
    }
  });

  test('the served page takes the teacher files beside it', async () => {
    // Windows-1250 without a mark, as a Czech editor saves it; the help as
    // UTF-16 LE with its mark.
    const instructions = Buffer.from([0x50, 0xf8, 0xed, 0x6c, 0x69, 0x9a, 0x0d, 0x0a, 0x9e, 0x6c, 0x75, 0x9d, 0x6f, 0x75, 0xe8, 0x6b, 0xfd]);
    const help = Buffer.concat([Buffer.from([0xff, 0xfe]), Buffer.from('Nápověda učitele', 'utf16le')]);
    const page = await open(servePage({ 'StPoleInstr.txt': instructions, 'StPoleNapoveda1.txt': help }));
    try {
      assert.deepEqual(await lines(page, 'Memo2'), ['Příliš', 'žluťoučký']);
      await page.click(byName('Button1'));
      assert.deepEqual(await lines(page, 'Memo1'), ['Nápověda učitele']);
    } finally {
      await close(page);
    }
  });

  test('the served page falls back to its own texts', async () => {
    const page = await open(servePage({}));
    try {
      assert.deepEqual(await lines(page, 'Memo2'), fileLines(path.join(dataDir, 'StPoleInstr.txt')));
    } finally {
      await close(page);
    }
  });

  // A teacher file the server refuses or cannot hand over is not the
  // page's own text: the start fails as on a desktop whose file cannot be
  // read. Only a file that is not there (404) leaves the page its text.
  const failing = [
    ['403 Forbidden', 403, 'Permission denied'],
    ['401 Unauthorized', 401, 'Permission denied'],
    ['500 Internal Server Error', 500, 'I/O error'],
    ['503 Service Unavailable', 503, 'I/O error'],
    ['a network failure', 'network', 'I/O error'],
  ];
  for (const [what, how, reason] of failing) {
    test(`the instructions behind ${what}: the error box, then the design layout`, async () => {
      const name = 'StPoleInstr.txt';
      const page = await open(servePage({}), { answer: { [name]: how } });
      try {
        assert.equal(await boxOpen(page), true, 'the failure is told');
        assert.equal(await page.$eval('.stpole-window', (el) => el.hidden), true, 'the window waits for the box');
        const copied = await page.$eval('dialog[open]', (el) => el.stCopied);
        assert.equal(copied.split('\n')[3], `Cannot open file "${baseUrl}${name}". ${reason}.`);
        await page.keyboard.press('Enter');
        await page.waitForSelector('.stpole-window:not([hidden])');
        assert.deepEqual(await lines(page, 'Memo2'), ['Memo2']);
      } finally {
        await close(page);
      }
    });
  }

  for (const [what, how, reason] of [['500', 500, 'I/O error'], ['a network failure', 'network', 'I/O error']]) {
    test(`the help behind ${what}: the error box when it is asked for`, async () => {
      const name = 'StPoleNapoveda1.txt';
      const page = await open(servePage({}), { answer: { [name]: how } });
      try {
        assert.equal(await boxOpen(page), false, 'the start needs no help');
        await page.click(byName('Button1'));
        const copied = await page.$eval('dialog[open]', (el) => el.stCopied);
        assert.equal(copied.split('\n')[3], `Cannot open file "${baseUrl}${name}". ${reason}.`);
        await page.keyboard.press('Enter');
        assert.notDeepEqual(await lines(page, 'Memo1'), fileLines(path.join(dataDir, name)),
          'the page\'s own help does not stand in');
      } finally {
        await close(page);
      }
    });
  }

  test('a teacher file that is not there (404) leaves the page its own text', async () => {
    const page = await open(servePage({}), { answer: { 'StPoleInstr.txt': 404 } });
    try {
      assert.equal(await boxOpen(page), false);
      assert.deepEqual(await lines(page, 'Memo2'), fileLines(path.join(dataDir, 'StPoleInstr.txt')));
    } finally {
      await close(page);
    }
  });

  test('a teacher file over the size limit is refused with the desktop text', async () => {
    const page = await open(servePage({ 'StPoleInstr.txt': Buffer.alloc(8 * 1024 * 1024 + 1, 0x41) }));
    try {
      const copied = await page.$eval('dialog[open]', (el) => el.stCopied);
      assert.equal(copied.split('\n')[3], `Cannot open file "${baseUrl}StPoleInstr.txt". File too large.`);
    } finally {
      await close(page);
    }
  });
});

// The desktop bar's ticks, read off the Qt build's window (bench_screens at
// scale 1): columns 7, 21, 34, ... 142 of a 150-pixel bar, from 28 pixels
// below its top 3 pixels down, the two end ticks 4. At a higher ratio each
// CSS pixel is a block of device pixels.
const TickColumns = [7, 21, 34, 48, 61, 75, 88, 102, 115, 129, 142];
describe('the track bars\' ticks', () => {
  for (const dpr of [1, 2]) {
    test(`where the desktop draws them, at devicePixelRatio ${dpr}`, async () => {
      const page = await open(pathToFileURL(single).href, { dpr });
      try {
        for (const name of ['TrackBar1', 'TrackBar2']) {
          const [left, top] = Layout[name];
          const client = await page.$eval('.stpole-client', (el) => {
            const r = el.getBoundingClientRect();
            return [r.left, r.top];
          });
          const shot = await screenPixels(page, client[0] + left, client[1] + top + 26, 150, 7);
          const background = [240, 240, 240];
          const marked = (row) => {
            const xs = [];
            for (let x = 0; x < shot.width; ++x) {
              const at = 4 * (row * shot.width + x);
              if (shot.data.slice(at, at + 3).some((v, i) => v !== background[i]))
                xs.push(x);
            }
            return xs;
          };
          const blocks = (columns) => columns.flatMap((x) => Array.from({ length: dpr }, (_, i) => dpr * x + i));
          // Rows 26..32 of the bar: 28..30 hold every tick, 31 the end ticks.
          for (let cssRow = 26; cssRow < 33; ++cssRow) {
            const expected = cssRow >= 28 && cssRow <= 30 ? TickColumns
              : cssRow === 31 ? [TickColumns[0], TickColumns[10]] : [];
            for (let i = 0; i < dpr; ++i)
              assert.deepEqual(marked((cssRow - 26) * dpr + i), blocks(expected), `${name}, row ${cssRow}`);
          }
        }
      } finally {
        await close(page);
      }
    });
  }
});

describe('pixels at devicePixelRatio 2', () => {
  test('the window keeps its CSS size and the chart its pixels', async () => {
    const page = await open(pathToFileURL(single).href, { dpr: 2 });
    try {
      const outer = await page.$eval('.stpole-window', (el) => [el.offsetWidth, el.offsetHeight]);
      assert.deepEqual(outer, [800, 600]);
      assert.deepEqual(await place(page, 'Image1'), Layout.Image1);
      // The backing stores hold device pixels, so text and lines stay sharp.
      await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
      const stores = await page.$$eval('canvas', (all) => all.map((c) => [c.width, c.height]));
      assert.deepEqual(stores, [[1600, 1156], [356, 312]]);
      if (process.env.STPOLE_WEB_SHOTS)
        await page.screenshot({ path: path.join(process.env.STPOLE_WEB_SHOTS, 'dpr2.png') });
    } finally {
      await close(page);
    }
  });

  // A bar below the baseline covers most of its own label (the chart draws
  // the labels first). At ratio 2 a text drawn by the browser at the
  // device's resolution has edge pixels that differ within a 2 x 2 block;
  // a raster glyph copied up never does.
  test('a label partly under a bar stays sharp where it shows; the bar stays on top', async () => {
    const page = await open(pathToFileURL(single).href, { dpr: 2 });
    try {
      await waitFor(async () => holds(await region(page, 610, 580, 20, 60), Blue));
      await setInput(page, '-20');
      await page.click(byName('Button12'));
      assert.equal(await value(page, 'Edit13'), '-20');
      // Label "10" at x 152, its "0" right of the bar (x 154..158).
      const blocksDiffer = (pixels, w, h) => {
        let differ = 0;
        for (let y = 0; y < h; y += 2)
          for (let x = 0; x < w; x += 2) {
            const at = (xx, yy) => pixels.slice(4 * (yy * w + xx), 4 * (yy * w + xx) + 3).join();
            const corner = at(x, y);
            if (at(x + 1, y) !== corner || at(x, y + 1) !== corner || at(x + 1, y + 1) !== corner)
              ++differ;
          }
        return differ;
      };
      const shown = await region(page, 2 * 159, 2 * 140, 2 * 8, 2 * 15, 'Image1');
      assert.ok(blocksDiffer(shown, 16, 30) > 0, 'the visible part of the label is drawn at the device\'s resolution');
      // Inside the bar's outline: x 155..157, y 141..154.
      const bar = await region(page, 2 * 155, 2 * 141, 2 * 3, 2 * 14, 'Image1');
      for (let i = 0; i < bar.length; i += 4)
        assert.deepEqual(bar.slice(i, i + 3), BarColour, 'the bar covers the label');
    } finally {
      await close(page);
    }
  });
});
