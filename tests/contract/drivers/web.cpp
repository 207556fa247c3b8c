// The contract driver on the browser port, in headless Chromium: clicks,
// keys and drags are the browser's own trusted input, sent by the harness
// (tests/web/contract.mjs) through the page function stpoleDriver while the
// suite waits (Asyncify); time passes in the page's own event loop.
#include "contract/driver.h"

#include "platform/fonts.h"
#include "platform/web/web.h"

#include <emscripten.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <chrono>

namespace contract {

namespace {

// clang-format off
EM_ASYNC_JS(void, drv_frames, (), {
    await new Promise(function (resolve) { setTimeout(resolve, 0); });
    await new Promise(function (resolve) {
        // The first callback runs just before a paint and the second before the next one, so by
        // then the pending changes have been laid out and painted once.
        requestAnimationFrame(function () { requestAnimationFrame(resolve); });
    });
});
// Control number 12 goes to the harness as 'stpole-12'. The strings are read out of the program's
// memory before the wait begins, and the C++ caller stays suspended until the harness is done.
EM_ASYNC_JS(void, drv_input, (const char *what, int element, const char16_t *p, int n), {
    await window.stpoleDriver(UTF8ToString(what), 'stpole-' + element, StPole.str(p, n));
});
// Focus set by script, without a click, so none of the control's click handling runs before the
// keys come.
EM_JS(void, drv_focus, (int id), { StPole.els[id].focus(); });
// For a paste event made by script the browser inserts nothing by itself, so the text gets in only
// through a paste listener of the page. The event bubbles and can be cancelled, as a real one can.
EM_JS(void, drv_paste, (int id, const char16_t *p, int n), {
    const el = StPole.els[id];
    el.focus();
    const data = new DataTransfer();
    data.setData('text/plain', StPole.str(p, n));
    el.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true }));
});
// With nothing selected this is the caret; with a selection it is where the selection starts.
EM_JS(int, drv_caret, (int id), { return StPole.els[id].selectionStart; });
// Finds the first character whose right edge lies beyond the scrolled-off part. With characters 10
// wide and 25 scrolled away, the prefixes measure 10, 20 and 30; the third is the first past 25,
// so the answer is index 2.
EM_JS(int, drv_first_shown, (int id), {
    const el = StPole.els[id];
    if (el.scrollLeft <= 0)
        return 0;
    const ctx = StPole.context(getComputedStyle(el).font);
    for (let i = 1; i <= el.value.length; ++i)
        if (ctx.measureText(el.value.slice(0, i)).width > el.scrollLeft)
            return i - 1;
    return el.value.length;
});
// StPole.give() hands over a block on the program's heap, which taken() must read and free exactly
// once. The same goes for the other functions here that return a pointer.
EM_JS(void *, drv_memo_text, (int id), { return StPole.give(StPole.els[id].value); });
// The clipboard is emptied before the keys go out, so a copy that doesn't happen can't return
// older text. Line ends of carriage return and line feed become single line feeds.
EM_ASYNC_JS(void *, drv_copy_all, (int id), {
    StPole.els[id].focus();
    await navigator.clipboard.writeText(String());
    await window.stpoleDriver('copy-all', 'stpole-' + id, String());
    const crlf = String.fromCharCode(13, 10);
    return StPole.give((await navigator.clipboard.readText()).split(crlf).join(String.fromCharCode(10)));
});
// The name the page gives a screen reader: the element's aria-label (on an
// image, its canvas's).
EM_JS(void *, drv_accessible_name, (int id), {
    const el = StPole.els[id];
    return StPole.give((el.stSurface && el.stKind === 7 ? el.stSurface : el).getAttribute('aria-label') || '');
});
// Packs the three colours into one number and drops the alpha: 255, 128, 0 becomes 0xFF8000.
// pixel() takes it apart again. The coordinates are those of the canvas's own pixels.
EM_JS(int, drv_pixel, (int id, int x, int y), {
    const d = StPole.els[id].stSurface.getContext('2d').getImageData(x, y, 1, 1).data;
    return (d[0] << 16) | (d[1] << 8) | d[2];
});
EM_JS(int, drv_text_width, (const char16_t *f, int fn, int px, int bold, const char16_t *p, int n), {
    const font = StPole.cssFont(StPole.str(f, fn), px, bold);
    return Math.round(StPole.context(font).measureText(StPole.str(p, n)).width);
});
// Uses the height of the font's box, not of the measured glyphs, so the sample text has no
// influence on the result.
EM_JS(int, drv_text_height, (const char16_t *f, int fn, int px, int bold), {
    const m = StPole.context(StPole.cssFont(StPole.str(f, fn), px, bold)).measureText('Hg');
    return Math.round(m.fontBoundingBoxAscent + m.fontBoundingBoxDescent);
});
// The page's folder: its address without query and fragment, up to its
// last slash, as read.
EM_JS(void *, drv_page_folder, (), { return StPole.give(decodeURI(new URL('.', location.href).href)); });
EM_JS(int, drv_open_boxes, (), { return document.querySelectorAll('dialog.stpole-box[open]').length; });
// Takes the last open box in document order as the top one. Part 0 is the title, other values the
// text. At least one box must be open, which the caller checks with drv_open_boxes().
EM_JS(void *, drv_top_box, (int part), {
    const boxes = document.querySelectorAll('dialog.stpole-box[open]');
    const box = boxes[boxes.length - 1];
    return StPole.give(box.querySelector(part === 0 ? '.stpole-box-title' : '.stpole-box-text').textContent);
});
EM_ASYNC_JS(void *, drv_copy_top_box, (), {
    await window.stpoleDriver('copy-box', String(), String());
    return StPole.give(await navigator.clipboard.readText());
});
// The click's handlers have run by the time this returns. The caller still settles before it
// counts the open boxes again.
EM_JS(void, drv_close_top_box, (), {
    const boxes = document.querySelectorAll('dialog.stpole-box[open]');
    boxes[boxes.length - 1].querySelector('.stpole-box-ok').click();
});
// clang-format on

plat::String taken(void *handed)
{
    // The block starts with a four-byte count of UTF-16 units, and the units follow without a
    // terminator. "Hi" is a count of 2 and four bytes of text. Copying bytes avoids any demand on
    // the block's alignment.
    std::uint32_t count = 0;
    std::memcpy(&count, handed, sizeof count);
    plat::String s(count, u'\0');
    std::memcpy(s.data(), static_cast<char *>(handed) + 4, count * sizeof(char16_t));
    // Ownership ends here, so a handed pointer must not be used again or passed in twice.
    std::free(handed);
    return s;
}

int element(const plat::Control &control)
{
    // The number under which the page keeps the control's element: the key into StPole.els and the
    // tail of the element's id.
    return control.impl()->element;
}

void input(const char *what, const plat::Control &control, const plat::String &text = {})
{
    drv_input(what, element(control), text.data(), static_cast<int>(text.size()));
}

// The names are plain ASCII, so press() and hold() can widen them to UTF-16 one character at a
// time.
const char *keyName(Key key)
{
    switch (key) {
    case Key::Enter:
        return "Enter";
    case Key::Space:
        return "Space";
    case Key::Tab:
        return "Tab";
    case Key::ShiftTab:
        return "Shift+Tab";
    case Key::Left:
        return "ArrowLeft";
    case Key::Right:
        return "ArrowRight";
    case Key::Up:
        return "ArrowUp";
    case Key::Down:
        return "ArrowDown";
    case Key::PageUp:
        return "PageUp";
    case Key::PageDown:
        return "PageDown";
    case Key::Home:
        return "Home";
    case Key::End:
        return "End";
    }
    return "";
}

} // namespace

const char *portName()
{
    return "web";
}

bool readsMachineFiles()
{
    return false;
}

plat::String fileFolder()
{
    return taken(drv_page_folder());
}

void start(int &argc, char **argv)
{
    static int count = argc;
    // Made by the first call and kept for as long as the page lives; later calls change nothing.
    static plat::Application *application = nullptr;
    if (!application)
        application = new plat::Application(count, argv);
}

void settle()
{
    drv_frames();
}

void advance(int ms)
{
    // Gives control back to the browser for the interval, so the page's timers and events run. The
    // frames awaited afterwards come on top, so the call lasts somewhat longer than asked.
    emscripten_sleep(static_cast<unsigned>(ms));
    settle();
}

std::int64_t clockMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void click(plat::Control &control)
{
    input("click", control);
    settle();
}

void press(plat::Control &control, Key key)
{
    drv_focus(element(control));
    const char *name = keyName(key);
    const plat::String keyText(name, name + std::strlen(name));
    input("press", control, keyText);
    settle();
}

void hold(plat::Control &control, Key key, int repeats)
{
    drv_focus(element(control));
    // The key and the count travel as one text, such as "ArrowLeft,3" for three repeats.
    const std::string what = std::string(keyName(key)) + ',' + std::to_string(repeats);
    input("hold", control, plat::String(what.begin(), what.end()));
    settle();
}

void type(plat::Edit &edit, const plat::String &text)
{
    drv_focus(element(edit));
    input("type", edit, text);
    settle();
}

void paste(plat::Edit &edit, const plat::String &text)
{
    drv_paste(element(edit), text.data(), static_cast<int>(text.size()));
    settle();
}

int caret(plat::Edit &edit)
{
    return drv_caret(element(edit));
}

int firstShownChar(plat::Edit &edit)
{
    return drv_first_shown(element(edit));
}

void drag(plat::TrackBar &bar, const std::vector<int> &through)
{
    plat::String positions;
    // Stops 10 and 40 become "10,40,", with a comma after each one. No stops give an empty text.
    // The harness gets positions, not pixels.
    for (const int position : through)
        positions += plat::toString(position) + u",";
    input("drag", bar, positions);
    settle();
}

plat::String shownText(plat::Memo &memo)
{
    return taken(drv_memo_text(element(memo)));
}

plat::String copiedText(plat::Memo &memo)
{
    // Lets the page catch up with changes to the memo before everything in it is selected and
    // copied.
    settle();
    return taken(drv_copy_all(element(memo)));
}

plat::String accessibleName(plat::Control &control)
{
    return taken(drv_accessible_name(element(control)));
}

std::vector<ErrorBoxSeen> errorBoxesDuring(const std::function<void()> &action)
{
    plat::Application::setReporter({});
    // Opening a box does not hold up the action here, so several can be open by the time it
    // returns. They are all read afterwards.
    action();
    settle();
    // The boxes lie one over the other, the last opened on top: each is
    // read and closed from the top down.
    std::vector<ErrorBoxSeen> seen;
    while (drv_open_boxes() > 0) {
        // The braces guarantee evaluation from left to right: title, text, then the copy. All
        // three need the box still open.
        ErrorBoxSeen box{taken(drv_top_box(0)), taken(drv_top_box(1)), taken(drv_copy_top_box())};
        drv_close_top_box();
        // Put in front because the reading runs backwards: boxes A, B, C are read as C, B, A and
        // end up as A, B, C, the order they were opened in.
        seen.insert(seen.begin(), box);
        settle();
    }
    return seen;
}

plat::Color pixel(plat::Image &image, int x, int y)
{
    settle();
    const int c = drv_pixel(element(image), x, y);
    // The reverse of the packing in drv_pixel(): 0xFF8000 gives 255, 128 and 0.
    return plat::rgb((c >> 16) & 255, (c >> 8) & 255, c & 255);
}

plat::Size measure(const plat::Font &font, const plat::String &text)
{
    const int width = drv_text_width(font.name.data(), static_cast<int>(font.name.size()),
                                    font.pixelSize, font.bold, text.data(),
                                    static_cast<int>(text.size()));
    const int height = drv_text_height(font.name.data(), static_cast<int>(font.name.size()),
                                      font.pixelSize, font.bold);
    // The browser's font height passes through plat::lineHeight() together with the pixel size, so
    // the result is the port's line height and not the raw measurement.
    return plat::Size{width, plat::lineHeight(font.pixelSize, height)};
}

int windowTextWidth(const plat::String &text)
{
    return measure(plat::windowFont(), text).width;
}

} // namespace contract

namespace contract {

namespace {

// clang-format off
EM_JS(void *, drv_shown_hint, (), {
    const tip = document.querySelector('.stpole-hint');
    return StPole.give(tip && !tip.hidden ? tip.textContent : String());
});
// Reads the text of the live region attached to the image's element, where a screen reader hears
// the description.
EM_JS(void *, drv_live_text, (int id), { return StPole.give(StPole.els[id].stLive.textContent); });
// What the page's live region announces: every change of its content,
// counted from the first question on.
EM_JS(int, drv_live_changes, (int id), {
    const el = StPole.els[id];
    if (!el.stLiveChanges) {
        // The first call starts the observer and returns 0, so a test asks once before the change
        // it wants counted. Records arrive after the running script has given way, so settle()
        // belongs between the change and the next question.
        el.stLiveChanges = { count: 0 };
        new MutationObserver(function (records) { el.stLiveChanges.count += records.length; })
            .observe(el.stLive, { childList: true, characterData: true, subtree: true });
    }
    return el.stLiveChanges.count;
});
// clang-format on

} // namespace

void rest(plat::Control &control)
{
    // The harness moves the pointer. A hint that appears after a delay needs advance() before
    // shownHint().
    input("rest", control);
    settle();
}

plat::String shownHint()
{
    // A hint that is in the page but hidden counts as none and gives an empty text.
    return taken(drv_shown_hint());
}

plat::String accessibleDescription(plat::Image &image)
{
    return taken(drv_live_text(element(image)));
}

int descriptionAnnouncements(plat::Image &image)
{
    return drv_live_changes(element(image));
}

} // namespace contract
