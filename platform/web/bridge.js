// The page's half of the browser port: makes the elements the C++ half asks
// for, shows what it hands over and reports what the user does through the
// exported stpole_* functions. Linked with --pre-js, so it shares the
// module's scope (HEAPU8, _malloc, addRunDependency).
var StPole = (function () {
  'use strict';

  // Where the start's time goes, for bench/web/bench.mjs: the script's
  // start, the wasm compiled, fonts and texts ready (main runs), the
  // window first shown.
  function mark(name) {
    if (typeof performance !== 'undefined' && performance.mark && !performance.getEntriesByName(name).length)
      performance.mark(name);
  }
  mark('stpole-script');

  // Element numbers; 0 stands for the page itself.
  const els = [null];
  // The window's title line above its client area.
  const TitleHeight = 22;
  // The hint timing is the core's, handed over with each hint.
  let HintDelay = 0;
  let HintShown = 0;
  const faces = {
    'Tahoma': '"StPole Tahoma", Tahoma, sans-serif',
    'Courier New': '"StPole Courier", "Courier New", monospace',
  };

  function page() {
    return document.getElementById('stpole-page') || document.body;
  }

  // UTF-16 units straight from the heap, in slices that fromCharCode takes;
  // a short string unit by unit, cheaper than making a slice of the heap.
  function str(ptr, len) {
    const first = ptr >> 1;
    let s = '';
    if (len <= 32) {
      for (let i = 0; i < len; ++i)
        s += String.fromCharCode(HEAPU16[first + i]);
      return s;
    }
    for (let at = 0; at < len; at += 8192)
      s += String.fromCharCode.apply(null, HEAPU16.subarray(first + at, first + Math.min(len, at + 8192)));
    return s;
  }

  // A string handed to C++: its length, then its units, in memory C++ frees.
  function give(s) {
    const p = _malloc(4 + 2 * s.length);
    HEAPU32[p >> 2] = s.length;
    const first = (p + 4) >> 1;
    for (let i = 0; i < s.length; ++i)
      HEAPU16[first + i] = s.charCodeAt(i);
    return p;
  }

  function giveBytes(bytes) {
    const p = _malloc(4 + bytes.length);
    HEAPU32[p >> 2] = bytes.length;
    HEAPU8.set(bytes, p + 4);
    return p;
  }

  function cssFont(face, px, bold) {
    return (bold ? 'bold ' : '') + px + 'px ' + (faces[face] || ('"' + face + '", sans-serif'));
  }

  // Setting a context's font parses the CSS text each time, which added up
  // to a good part of the start: the font is set only when it changes.
  let measurer = null;
  let measurerFont = '';
  function context(font) {
    if (!measurer)
      measurer = document.createElement('canvas').getContext('2d', { willReadFrequently: true });
    if (font !== measurerFont) {
      measurer.font = font;
      measurerFont = font;
    }
    return measurer;
  }

  // Hints: one tooltip for the page, shown at the pointer.
  let tip = null;
  let tipTimer = 0;
  function hideTip() {
    clearTimeout(tipTimer);
    tipTimer = 0;
    if (tip)
      tip.hidden = true;
  }
  function armTip(el, event) {
    hideTip();
    if (!el.stHintOn || !el.stHint)
      return;
    const x = event.clientX, y = event.clientY;
    tipTimer = setTimeout(function () {
      if (!tip) {
        tip = document.createElement('div');
        tip.className = 'stpole-hint';
        tip.setAttribute('role', 'tooltip');
        document.body.appendChild(tip);
      }
      tip.textContent = el.stHint;
      tip.style.left = (x + window.scrollX) + 'px';
      tip.style.top = (y + window.scrollY + 20) + 'px';
      tip.hidden = false;
      tipTimer = setTimeout(hideTip, HintShown);
    }, HintDelay);
  }

  // A track bar reports every step and where it ends: the key or the
  // pointer that moved it let go.
  function reportTrack(el) {
    showDone(el);
    Module._stpole_scroll(el.stOwner, +el.value);
  }
  const TrackSteps = { ArrowLeft: -1, ArrowDown: -1, ArrowRight: 1, ArrowUp: 1, PageDown: -2, PageUp: 2 };
  function trackKey(el, e) {
    const min = +el.min, max = +el.max, now = +el.value;
    let next;
    if (e.key in TrackSteps)
      next = now + TrackSteps[e.key];
    else if (e.key === 'Home')
      next = min;
    else if (e.key === 'End')
      next = max;
    else
      return;
    e.preventDefault();
    el.value = String(Math.min(max, Math.max(min, next)));
    el.stKeyScrolling = true;
    reportTrack(el);
  }
  const pressedTracks = new Set();
  function releaseTracks() {
    for (const el of pressedTracks)
      reportTrack(el);
    pressedTracks.clear();
  }

  // Of pasted or dropped text the box keeps what the C++ half says (up to
  // its first line break); inserting it reports the edit like any other.
  function insertOneLine(el, text) {
    if (el.readOnly || el.disabled)
      return;
    const p = give(text);
    const end = Module._stpole_pasted_part(el.stOwner, p, el.selectionEnd - el.selectionStart);
    _free(p);
    if (end < 0)
      return;
    const part = text.slice(0, end);
    if (!document.execCommand('insertText', false, part))
      el.setRangeText(part, el.selectionStart, el.selectionEnd, 'end');
  }

  // Enter goes to the button's own rule, not the page's activation.
  function buttonEnter(el, e, down) {
    if (e.key !== 'Enter' || e.ctrlKey || e.altKey || e.metaKey || e.shiftKey)
      return;
    e.preventDefault();
    Module._stpole_enter(el.stOwner, down, down && e.repeat ? 1 : 0);
  }

  // The controls' events are listened to once, where the page's controls
  // are, and handed to the control they happened in: making a control
  // adds no listener of its own.
  function controlOf(node) {
    for (; node && node.nodeType === 1; node = node.parentNode) {
      if (node.stKind !== undefined && node.stKind !== 0)
        return node;
    }
    return null;
  }
  const controlEvents = {
    click: function (el) {
      if (el.stKind === 1)
        Module._stpole_click(el.stOwner);
    },
    keydown: function (el, e) {
      if (el.stKind === 1)
        buttonEnter(el, e, 1);
      else if (el.stKind === 6)
        trackKey(el, e);
    },
    keyup: function (el, e) {
      if (el.stKind === 1) {
        buttonEnter(el, e, 0);
      } else if (el.stKind === 6 && el.stKeyScrolling) {
        el.stKeyScrolling = false;
        reportTrack(el);
      }
    },
    input: function (el) {
      if (el.stKind === 2) {
        const p = give(el.value);
        Module._stpole_edited(el.stOwner, p, el.selectionEnd);
        _free(p);
      } else if (el.stKind === 4) {
        Module._stpole_memo_edited(el.stOwner);
      } else if (el.stKind === 6) {
        reportTrack(el);
      }
    },
    paste: function (el, e) {
      if (el.stKind !== 2)
        return;
      e.preventDefault();
      insertOneLine(el, e.clipboardData.getData('text/plain'));
    },
    drop: function (el, e) {
      if (el.stKind !== 2)
        return;
      e.preventDefault();
      el.focus();
      insertOneLine(el, e.dataTransfer.getData('text/plain'));
    },
    copy: function (el, e) {
      if (el.stKind !== 4)
        return;
      const p = Module._stpole_memo_copy(el.stOwner, el.selectionStart, el.selectionEnd);
      if (!p)
        return;
      e.clipboardData.setData('text/plain', str(p + 4, HEAPU32[p >> 2]));
      _free(p);
      e.preventDefault();
    },
    pointerdown: function (el) {
      if (el.stKind === 6)
        pressedTracks.add(el);
    },
    // A control's hint: armed when the pointer comes into it (the
    // innermost control it is in), gone when it leaves or presses.
    mouseover: function (el, e) {
      if (!el.contains(e.relatedTarget))
        armTip(el, e);
    },
    mouseout: function (el, e) {
      if (!el.contains(e.relatedTarget))
        hideTip();
    },
    mousedown: function () {
      hideTip();
    },
  };
  let listening = false;
  function listen(root) {
    if (listening)
      return;
    listening = true;
    for (const type in controlEvents) {
      root.addEventListener(type, function (e) {
        const el = controlOf(e.target);
        if (el)
          controlEvents[type](el, e);
      });
    }
    window.addEventListener('pointerup', releaseTracks);
    window.addEventListener('pointercancel', releaseTracks);
  }

  function create(kind, owner, parent) {
    let el;
    const id = els.length;
    switch (kind) {
      case 0: { // the window: a title line over the client area
        const win = document.createElement('div');
        win.className = 'stpole-window';
        win.hidden = true;
        const title = document.createElement('div');
        title.className = 'stpole-title';
        title.style.height = TitleHeight + 'px';
        el = document.createElement('div');
        el.className = 'stpole-client';
        el.setAttribute('role', 'application');
        const surface = document.createElement('canvas');
        surface.className = 'stpole-surface';
        surface.setAttribute('aria-hidden', 'true');
        el.appendChild(surface);
        win.appendChild(title);
        win.appendChild(el);
        win.addEventListener('keydown', function (e) { reportTab(owner, e); });
        page().appendChild(win);
        el.stWin = win;
        el.stTitle = title;
        el.stSurface = surface;
        el.stOwner = owner;
        el.stKind = kind;
        el.id = 'stpole-' + id;
        els.push(el);
        return id;
      }
      case 1:
        el = document.createElement('button');
        el.type = 'button';
        break;
      case 2:
        el = document.createElement('input');
        el.type = 'text';
        el.spellcheck = false;
        el.autocomplete = 'off';
        break;
      case 3:
        el = document.createElement('label');
        break;
      case 4:
        el = document.createElement('textarea');
        el.spellcheck = false;
        el.style.overflowY = 'hidden';
        break;
      case 5: {
        el = document.createElement('fieldset');
        const legend = document.createElement('legend');
        el.appendChild(legend);
        el.stLegend = legend;
        break;
      }
      case 6:
        el = document.createElement('input');
        el.type = 'range';
        el.step = '1';
        break;
      case 7: {
        el = document.createElement('div');
        const picture = document.createElement('canvas');
        picture.setAttribute('role', 'img');
        el.appendChild(picture);
        const live = document.createElement('div');
        live.className = 'stpole-live';
        live.setAttribute('aria-live', 'polite');
        el.appendChild(live);
        el.stSurface = picture;
        el.stLive = live;
        break;
      }
    }
    el.stKind = kind;
    el.stOwner = owner;
    el.id = 'stpole-' + id;
    el.classList.add('stpole-control');
    listen(page());
    (parent ? els[parent] : page()).appendChild(el);
    els.push(el);
    return id;
  }

  function destroy(id) {
    const el = els[id];
    if (!el)
      return;
    cancelPresent(id);
    // A bar gone while the pointer holds it reports no end.
    pressedTracks.delete(el);
    (el.stWin || el).remove();
    els[id] = null;
  }

  function setBounds(id, l, t, w, h) {
    const el = els[id];
    if (el.stKind === 0) {
      el.stWin.style.width = w + 'px';
      el.style.width = w + 'px';
      el.style.height = h + 'px';
      return;
    }
    el.style.left = l + 'px';
    el.style.top = t + 'px';
    el.style.width = w + 'px';
    el.style.height = h + 'px';
  }

  // Tab and Shift+Tab go to the window's own rule, not the page's order;
  // a window where nothing takes the focus lets the page have the key.
  function reportTab(owner, e) {
    if (e.key !== 'Tab' || e.ctrlKey || e.altKey || e.metaKey)
      return;
    if (Module._stpole_tab(owner, e.shiftKey ? 0 : 1))
      e.preventDefault();
  }

  // The focus as Tab gives it: a one-line box selects its whole text.
  function keyboardFocus(id) {
    const el = els[id];
    el.focus({ preventScroll: true });
    if (el.stKind === 2)
      el.select();
  }

  // A window shown while an error box is open comes after the box, as on
  // the desktop, where the box holds up the code that shows the window.
  function openBoxes() {
    return document.querySelectorAll('dialog.stpole-box[open]').length;
  }
  function showWaitingWindows() {
    for (const el of els) {
      if (el && el.stKind === 0 && el.stWaiting) {
        el.stWaiting = false;
        el.stWin.hidden = false;
        if (!el.contains(document.activeElement))
          Module._stpole_tab(el.stOwner, 1);
      }
    }
  }

  function setVisible(id, on) {
    const el = els[id];
    if (el.stKind === 0) {
      el.stWaiting = on && openBoxes() > 0;
      el.stWin.hidden = !on || el.stWaiting;
      if (!el.stWin.hidden)
        mark('stpole-window');
    } else
      el.style.display = on ? '' : 'none';
  }

  function setEnabled(id, on) {
    const el = els[id];
    if ('disabled' in el && el.stKind !== 3)
      el.disabled = !on;
    else
      el.setAttribute('aria-disabled', on ? 'false' : 'true');
    el.classList.toggle('stpole-disabled', !on);
  }

  function setCaption(id, text) {
    const el = els[id];
    if (el.stKind === 0) {
      el.stTitle.textContent = text;
      document.title = text;
    } else if (el.stKind === 5) {
      el.stLegend.textContent = text;
    } else {
      el.textContent = text;
    }
  }

  function setValue(id, text, caret) {
    const el = els[id];
    el.value = text;
    if (el.stKind !== 2)
      return;
    el.setSelectionRange(caret, caret);
    // A box in a window not yet shown has no scrolling to set, and asking
    // for it would lay the page out for every box the window's making
    // fills in.
    const win = el.closest('.stpole-window');
    if (win && win.hidden)
      return;
    if (caret === 0) {
      el.scrollLeft = 0;
    } else {
      // Brings the caret into sight: the box scrolls to it as it would
      // after a keystroke.
      const style = getComputedStyle(el);
      const before = context(style.font).measureText(text.slice(0, caret)).width;
      const room = el.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
      if (before < el.scrollLeft || before > el.scrollLeft + room)
        el.scrollLeft = Math.max(0, before - room);
    }
  }

  function setLabel(id, name) {
    const el = els[id];
    (el.stKind === 7 ? el.stSurface : el).setAttribute('aria-label', name);
  }

  function setDescription(id, text) {
    const el = els[id];
    el.stSurface.setAttribute('aria-label', text);
    el.stLive.textContent = text;
  }

  // Hands C++ the glyphs of a text as coverage: how much of each pixel of
  // a w x h box the text covers, its baseline starting at (x, y).
  function glyphs(font, text, buf, w, h, x, y) {
    if (w <= 0 || h <= 0)
      return;
    const scratch = context(font);
    const canvas = scratch.canvas;
    if (canvas.width < w || canvas.height < h) {
      canvas.width = Math.max(canvas.width, w);
      canvas.height = Math.max(canvas.height, h);
      // A canvas that changes size resets its context's font.
      scratch.font = font;
    }
    scratch.clearRect(0, 0, w, h);
    scratch.fillStyle = '#000';
    scratch.textBaseline = 'alphabetic';
    scratch.fillText(text, x, y);
    const pixels = scratch.getImageData(0, 0, w, h).data;
    for (let i = 0, n = w * h; i < n; ++i)
      HEAPU8[buf + i] = pixels[4 * i + 3];
  }

  // What a task drew is copied to the page when the task ends, before the
  // browser's next frame: all drawings of one task in one copy, and no
  // animation frame asked for each.
  const pending = new Set();
  function schedulePresent(id, surface) {
    els[id].stSurfacePtr = surface;
    if (pending.has(id))
      return;
    pending.add(id);
    queueMicrotask(function () {
      if (pending.delete(id) && els[id])
        Module._stpole_present(els[id].stSurfacePtr);
    });
  }
  function cancelPresent(id) {
    pending.delete(id);
  }

  // Above one device pixel to the CSS pixel, a canvas's backing store is
  // scaled by the ratio: the raster's pixels are copied as blocks of device
  // pixels, and its texts drawn again by the browser at the device's
  // resolution, so they stay sharp. The texts and the drawings over them
  // are kept in the order they were drawn: where a later line or rectangle
  // covers part of a text, that part is copied from the raster again after
  // the text, so the text stays sharp where it shows and covered where it
  // does not. What a later drawing covers whole is forgotten.
  const MaxDrawings = 4096;
  function intersects(a, b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
  }
  function inside(a, b) {
    return a.x >= b.x && a.y >= b.y && a.x + a.w <= b.x + b.w && a.y + a.h <= b.y + b.h;
  }
  function keep(el, drawing) {
    el.stDrawings = (el.stDrawings || []).filter(function (d) { return !inside(d, drawing); });
    if (el.stDrawings.length >= MaxDrawings)
      el.stDrawings.shift();
    el.stDrawings.push(drawing);
  }
  function covered(id, x, y, w, h) {
    const el = els[id];
    const area = { x: x, y: y, w: w, h: h };
    // Over no text, a drawing needs nothing more than the raster's copy.
    if ((el.stDrawings || []).some(function (d) { return d.text !== undefined && intersects(d, area); }))
      keep(el, area);
    else if (el.stDrawings)
      el.stDrawings = el.stDrawings.filter(function (d) { return !inside(d, area); });
  }
  function noteText(id, text) {
    keep(els[id], text);
  }
  function forgetTexts(id) {
    els[id].stDrawings = [];
  }

  // Copies the raster's pixels of an area as blocks of device pixels.
  function copyScaled(target, plain, scale, x, y, w, h) {
    const x0 = Math.floor(x * scale), y0 = Math.floor(y * scale);
    const x1 = Math.ceil((x + w) * scale), y1 = Math.ceil((y + h) * scale);
    target.drawImage(plain, x0 / scale, y0 / scale, (x1 - x0) / scale, (y1 - y0) / scale,
                     x0, y0, x1 - x0, y1 - y0);
    return [x0, y0, x1, y1];
  }

  // Sizes a surface's canvas for a rw x rh picture at the screen's ratio;
  // true when it had another size, and so lost what it showed.
  function sizeSurface(el, rw, rh) {
    const canvas = el.stSurface;
    const scale = window.devicePixelRatio || 1;
    const bw = Math.ceil(rw * scale), bh = Math.ceil(rh * scale);
    if (canvas.width === bw && canvas.height === bh)
      return false;
    canvas.width = bw;
    canvas.height = bh;
    canvas.style.width = rw + 'px';
    canvas.style.height = rh + 'px';
    return true;
  }

  // Above one device pixel to the CSS pixel, the raster's plain copy the
  // scaled canvas takes its blocks from.
  function plainCopy(el, rw, rh) {
    if (!el.stPlain || el.stPlain.width !== rw || el.stPlain.height !== rh) {
      el.stPlain = document.createElement('canvas');
      el.stPlain.width = rw;
      el.stPlain.height = rh;
    }
    return el.stPlain;
  }

  // A picture in one colour. Until something is drawn on it the canvas
  // holds nothing and shows the colour as its CSS background: the same
  // pixels on the screen, without a canvas's worth of pixels to make and
  // hand to the compositor before the first frame. The first copy into
  // it fills it for real.
  function fill(id, rw, rh, color) {
    const el = els[id];
    if (rw <= 0 || rh <= 0)
      return;
    const canvas = el.stSurface;
    if (!sizeSurface(el, rw, rh) && el.stPainted)
      canvas.getContext('2d').clearRect(0, 0, canvas.width, canvas.height);
    el.stPainted = false;
    el.stFill = color;
    canvas.style.backgroundColor = color;
  }

  function paintFill(el, rw, rh) {
    const canvas = el.stSurface;
    const target = canvas.getContext('2d');
    target.fillStyle = el.stFill;
    target.fillRect(0, 0, canvas.width, canvas.height);
    if ((window.devicePixelRatio || 1) !== 1) {
      const plain = plainCopy(el, rw, rh).getContext('2d');
      plain.fillStyle = el.stFill;
      plain.fillRect(0, 0, rw, rh);
    }
  }

  function present(id, pixels, rw, rh, x, y, w, h) {
    const el = els[id];
    const scale = window.devicePixelRatio || 1;
    if (sizeSurface(el, rw, rh)) {
      x = 0;
      y = 0;
      w = rw;
      h = rh;
    }
    if (w <= 0 || h <= 0 || rw <= 0 || rh <= 0)
      return;
    if (!el.stPainted) {
      if (el.stFill && (x > 0 || y > 0 || w < rw || h < rh))
        paintFill(el, rw, rh);
      el.stPainted = true;
    }
    // The raster's pixels seen in place; the view is kept while the
    // raster and the memory under it stay, the banner copying a few of
    // them ten times a second.
    let data = el.stPixels;
    if (!data || el.stPixelsAt !== pixels || data.data.buffer !== HEAPU8.buffer || data.width !== rw || data.height !== rh) {
      data = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pixels, rw * rh * 4), rw, rh);
      el.stPixels = data;
      el.stPixelsAt = pixels;
    }
    const target = el.stSurface.getContext('2d');
    if (scale === 1) {
      target.putImageData(data, 0, 0, x, y, w, h);
      return;
    }
    plainCopy(el, rw, rh).getContext('2d').putImageData(data, 0, 0, x, y, w, h);
    target.imageSmoothingEnabled = false;
    const [x0, y0, x1, y1] = copyScaled(target, el.stPlain, scale, x, y, w, h);
    const area = { x: x, y: y, w: w, h: h };
    target.save();
    target.beginPath();
    target.rect(x0, y0, x1 - x0, y1 - y0);
    target.clip();
    target.textBaseline = 'alphabetic';
    for (const d of el.stDrawings || []) {
      if (!intersects(d, area))
        continue;
      if (d.text === undefined) {
        copyScaled(target, el.stPlain, scale, d.x, d.y, d.w, d.h);
        continue;
      }
      target.fillStyle = d.back;
      target.fillRect(Math.round(d.x * scale), Math.round(d.y * scale), Math.round(d.w * scale), Math.round(d.h * scale));
      target.fillStyle = d.color;
      target.font = cssFont(d.face, d.px * scale, d.bold);
      target.fillText(d.text, d.x * scale, (d.y + d.ascent) * scale);
    }
    target.restore();
  }

  // A new ratio (another screen, the page zoomed) draws every canvas again.
  function watchRatio() {
    const query = matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)');
    query.addEventListener('change', function () {
      for (const el of els)
        if (el && el.stSurfacePtr)
          Module._stpole_repaint(el.stSurfacePtr);
      watchRatio();
    }, { once: true });
  }
  if (typeof matchMedia === 'function')
    watchRatio();

  // How far along its range the bar stands, for the filled part of its
  // groove.
  function showDone(el) {
    const min = +el.min, max = +el.max;
    el.style.setProperty('--stpole-done', max > min ? String((+el.value - min) / (max - min)) : '0');
  }

  function showState(id, min, max, pos) {
    const el = els[id];
    el.min = String(min);
    el.max = String(max);
    el.value = String(pos);
    showDone(el);
  }

  // A range input has no ticks: each of the core's marks is a one-pixel
  // column of the bar's background, so it scales with the page.
  function showTicks(id, marks, n) {
    const el = els[id];
    const images = [], places = [], sizes = [];
    for (let i = 0; i < n; ++i) {
      const at = (marks >> 2) + 3 * i;
      images.push('linear-gradient(var(--stpole-tick), var(--stpole-tick))');
      places.push(HEAP32[at] + 'px ' + HEAP32[at + 1] + 'px');
      sizes.push('1px ' + HEAP32[at + 2] + 'px');
    }
    const key = places.join(',') + ';' + sizes.join(',');
    if (el.stTicks === key)
      return;
    el.stTicks = key;
    el.style.backgroundImage = images.join(',') || 'none';
    el.style.backgroundPosition = places.join(',');
    el.style.backgroundSize = sizes.join(',');
  }

  function labelFor(label, control) {
    const el = els[label];
    const target = control ? els[control] : null;
    if (target && /^(INPUT|TEXTAREA|BUTTON)$/.test(target.tagName))
      el.htmlFor = target.id;
    else
      el.removeAttribute('for');
  }

  function tabOrder(ptr, n) {
    for (let i = 0; i < n; ++i) {
      const el = els[HEAP32[(ptr >> 2) + i]];
      if (el)
        el.tabIndex = i + 1;
    }
  }

  // The error box: stop icon, the program's title, the text as given and
  // one OK button; Ctrl+C copies `copied`.
  function errorBox(title, shown, copied) {
    const before = document.activeElement;
    const box = document.createElement('dialog');
    box.className = 'stpole-box';
    const head = document.createElement('div');
    head.className = 'stpole-box-title';
    head.id = 'stpole-box-title-' + Date.now() + '-' + Math.random().toString(36).slice(2);
    head.textContent = title;
    const body = document.createElement('div');
    body.className = 'stpole-box-body';
    const icon = document.createElement('div');
    icon.className = 'stpole-box-icon';
    icon.setAttribute('aria-hidden', 'true');
    const text = document.createElement('p');
    text.className = 'stpole-box-text';
    text.id = head.id + '-text';
    text.textContent = shown;
    body.appendChild(icon);
    body.appendChild(text);
    const ok = document.createElement('button');
    ok.type = 'button';
    ok.textContent = 'OK';
    ok.className = 'stpole-box-ok';
    box.appendChild(head);
    box.appendChild(body);
    box.appendChild(ok);
    box.setAttribute('role', 'alertdialog');
    box.setAttribute('aria-labelledby', head.id);
    box.setAttribute('aria-describedby', text.id);
    box.stCopied = copied;
    const copy = function () {
      if (navigator.clipboard)
        navigator.clipboard.writeText(copied).catch(function () {});
    };
    box.addEventListener('copy', function (e) {
      e.clipboardData.setData('text/plain', copied);
      e.preventDefault();
    });
    // Closing gives the focus back at once, not in the task the dialog's
    // close event comes in: by then the user may have gone on elsewhere.
    let closed = false;
    const finish = function () {
      if (closed)
        return;
      closed = true;
      if (box.open)
        box.close();
      box.remove();
      if (before && before.isConnected && before.focus)
        before.focus({ preventScroll: true });
      if (!openBoxes())
        showWaitingWindows();
    };
    box.addEventListener('keydown', function (e) {
      if ((e.ctrlKey || e.metaKey) && (e.key === 'c' || e.key === 'C' || e.key === 'Insert')) {
        e.preventDefault();
        copy();
      } else if (e.key === 'Enter') {
        e.preventDefault();
        finish();
      }
    });
    ok.addEventListener('click', finish);
    box.addEventListener('cancel', function (e) {
      e.preventDefault();
      finish();
    });
    box.addEventListener('close', finish);
    document.body.appendChild(box);
    box.showModal();
    ok.focus();
  }

  // The two data files: over http(s) the ones beside the page, where there
  // are; else the blocks the page holds.
  const files = {};
  const DataNames = ['StPoleInstr.txt', 'StPoleNapoveda1.txt'];
  const MaxBytes = 8 * 1024 * 1024;

  // What a text block cannot hold ("</script", "<!--") carries one more
  // backslash after its "<"; reading takes it away again.
  function unescapeBlock(text) {
    return text.replace(/<\\(\\*)(\/script|!--)/gi, '<$1$2');
  }
  function blockText(name) {
    const block = document.getElementById(name);
    if (!block)
      return null;
    let text = block.textContent;
    if (text.startsWith('\n'))
      text = text.slice(1);
    if (text.endsWith('\n'))
      text = text.slice(0, -1);
    return unescapeBlock(text);
  }
  function fromBlock(name) {
    const text = blockText(name);
    if (text === null)
      return;
    // Marked as UTF-8, so the program's decoding reads it as written.
    files[name] = new TextEncoder().encode('\uFEFF' + text);
  }
  // What a fetch that did not bring a file says about it: only a file that
  // is not there (404) leaves the page its own text; a refusal or a failure
  // is told as the desktop tells a file it cannot read.
  const Refused = 1, Unreadable = 2;
  const failures = {};
  async function fromServer(name) {
    let answer;
    try {
      answer = await fetch(name, { cache: 'no-store' });
    } catch (e) {
      failures[name] = Unreadable;
      return;
    }
    if (answer.status === 404) {
      fromBlock(name);
      return;
    }
    if (!answer.ok) {
      failures[name] = answer.status === 401 || answer.status === 403 ? Refused : Unreadable;
      return;
    }
    try {
      const bytes = new Uint8Array(await answer.arrayBuffer());
      // One byte past the limit is enough to tell the file is too large.
      files[name] = bytes.length > MaxBytes ? bytes.subarray(0, MaxBytes + 1) : bytes;
    } catch (e) {
      failures[name] = Unreadable;
    }
  }
  async function loadData() {
    const served = location.protocol === 'http:' || location.protocol === 'https:';
    for (const name of DataNames) {
      if (served)
        await fromServer(name);
      else
        fromBlock(name);
    }
  }
  function file(name) {
    const bytes = files[name];
    return bytes ? giveBytes(bytes) : 0;
  }
  // 0 for a file that is not there, else Refused or Unreadable.
  function fileFailure(name) {
    return failures[name] || 0;
  }
  function folder() {
    const href = decodeURI(location.href.split(/[?#]/)[0]);
    return href.slice(0, href.lastIndexOf('/') + 1);
  }

  async function loadFonts() {
    if (!document.fonts)
      return;
    try {
      await Promise.all([document.fonts.load('11px "StPole Tahoma"'),
                         document.fonts.load('11px "StPole Courier"')]);
    } catch (e) {
      // A font that fails to load leaves the fallback faces in use.
    }
  }

  function hintTiming(delay, shown) {
    HintDelay = delay;
    HintShown = shown;
  }

  return {
    hintTiming: hintTiming, str: str, give: give, create: create, destroy: destroy, setBounds: setBounds,
    setVisible: setVisible, setEnabled: setEnabled, setCaption: setCaption, setValue: setValue,
    setLabel: setLabel, setDescription: setDescription, glyphs: glyphs, cssFont: cssFont,
    context: context, schedulePresent: schedulePresent, cancelPresent: cancelPresent,
    present: present, fill: fill, noteText: noteText, covered: covered, forgetTexts: forgetTexts,
    mark: mark, showState: showState, showTicks: showTicks, labelFor: labelFor, tabOrder: tabOrder,
    keyboardFocus: keyboardFocus,
    errorBox: errorBox, file: file, fileFailure: fileFailure, folder: folder, loadData: loadData, loadFonts: loadFonts,
    unescapeBlock: unescapeBlock, els: els, TitleHeight: TitleHeight,
  };
})();

// The single page compiles its wasm from a base64 block in its head while
// the rest of the page is read (page.py); the module is instantiated here,
// at once rather than in another task.
if (typeof StPoleCompiled !== 'undefined') {
  Module['instantiateWasm'] = function (imports, receive) {
    StPoleCompiled.then(function (module) {
      const instance = new WebAssembly.Instance(module, imports);
      StPole.mark('stpole-wasm');
      receive(instance, module);
    }).catch(function (e) {
      err('The program could not start: ' + e);
      abort(e);
    });
    return {};
  };
}

// The fonts and the texts load from the script's start, while the wasm
// compiles: the program runs once all three are there.
var StPoleReady = Promise.all([StPole.loadFonts(), StPole.loadData()]);
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  addRunDependency('stpole-page');
  StPoleReady.then(function () {
    StPole.mark('stpole-main');
    removeRunDependency('stpole-page');
  });
});
