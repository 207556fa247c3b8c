// The C++ ends of the calls into bridge.js.
#include "platform/web/bridge.h"
#include "platform/web/web.h"

#include <emscripten.h>

#include <cstdlib>
#include <cstring>

namespace {

// clang-format off
EM_JS(int, st_create, (int kind, const void *owner, int parent), {
    return StPole.create(kind, owner, parent);
});
EM_JS(int, st_title_height, (), { return StPole.TitleHeight; });
EM_JS(void, st_destroy, (int id), { StPole.destroy(id); });
EM_JS(void, st_bounds, (int id, int l, int t, int w, int h), { StPole.setBounds(id, l, t, w, h); });
// A C++ bool reaches the script as the number 0 or 1; `!!` makes it a real boolean for the page's
// code.
EM_JS(void, st_visible, (int id, int on), { StPole.setVisible(id, !!on); });
EM_JS(void, st_enabled, (int id, int on), { StPole.setEnabled(id, !!on); });
// Without preventScroll the browser would scroll the page to bring the focused element into view.
EM_JS(void, st_focus, (int id), { StPole.els[id].focus({ preventScroll: true }); });
EM_JS(void, st_keyboard_focus, (int id), { StPole.keyboardFocus(id); });
EM_JS(int, st_focused, (int id), { return document.activeElement === StPole.els[id] ? 1 : 0; });
// The text and its switch stay on the element, but the two times go to hintTiming without an
// element number, so they are not kept per control here.
EM_JS(void, st_hint, (int id, const char16_t *p, int n, int on, int delay, int shown), {
    const el = StPole.els[id];
    el.stHint = StPole.str(p, n);
    el.stHintOn = !!on;
    StPole.hintTiming(delay, shown);
});
EM_JS(void, st_label, (int id, const char16_t *p, int n), { StPole.setLabel(id, StPole.str(p, n)); });
// An element that has an stWin carries its name there, the others on themselves.
EM_JS(void, st_name, (int id, const char16_t *p, int n), {
    const el = StPole.els[id];
    (el.stWin || el).dataset.name = StPole.str(p, n);
});
EM_JS(void, st_caption, (int id, const char16_t *p, int n), { StPole.setCaption(id, StPole.str(p, n)); });
EM_JS(void, st_set_value, (int id, const char16_t *p, int n, int caret), { StPole.setValue(id, StPole.str(p, n), caret); });
// The result is a block in the C++ heap that now belongs to the caller; `take` copies it and frees
// it.
EM_JS(void *, st_value, (int id), { return StPole.give(StPole.els[id].value); });
EM_JS(void, st_background, (int id, int r, int g, int b), {
    StPole.els[id].style.backgroundColor = 'rgb(' + r + ',' + g + ',' + b + ')';
});
EM_JS(void, st_read_only, (int id, int on), { StPole.els[id].readOnly = !!on; });
// 'scroll' keeps the bar in view even when the text fits; 'hidden' shows none.
EM_JS(void, st_scroll_bar, (int id, int on), { StPole.els[id].style.overflowY = on ? 'scroll' : 'hidden'; });
EM_JS(void, st_description, (int id, const char16_t *p, int n), { StPole.setDescription(id, StPole.str(p, n)); });
EM_JS(void, st_label_for, (int label, int control), { StPole.labelFor(label, control); });
EM_JS(void, st_show_state, (int id, int min, int max, int pos), { StPole.showState(id, min, max, pos); });
// `n` counts marks, not ints: `marks` points to 3 * n ints, in the order x, top, length.
EM_JS(void, st_show_ticks, (int id, const int *marks, int n), { StPole.showTicks(id, marks, n); });
EM_JS(void, st_tab_order, (const int *ids, int n), { StPole.tabOrder(ids, n); });
EM_JS(void, st_error_box, (const char16_t *t, int tn, const char16_t *s, int sn, const char16_t *c, int cn), {
    StPole.errorBox(StPole.str(t, tn), StPole.str(s, sn), StPole.str(c, cn));
});
// measureText gives a fractional width; the C++ side lays text out in whole pixels.
EM_JS(int, st_measure, (const char16_t *f, int fn, int px, int bold, const char16_t *p, int n), {
    const font = StPole.cssFont(StPole.str(f, fn), px, bold);
    return Math.round(StPole.context(font).measureText(StPole.str(p, n)).width);
});
// `out` is a byte address and HEAP32 is indexed in 4-byte ints, hence the shift: address 1024 is
// index 256. The height is the rounded sum, not the sum of rounded parts: an ascent of 10.4 and a
// descent of 2.4 give 10 and 13. The font's bounding box is used, so the height does not hang on
// which letters are measured.
EM_JS(void, st_metrics, (const char16_t *f, int fn, int px, int bold, int *out), {
    const font = StPole.cssFont(StPole.str(f, fn), px, bold);
    const m = StPole.context(font).measureText('Hg');
    HEAP32[out >> 2] = Math.round(m.fontBoundingBoxAscent);
    HEAP32[(out >> 2) + 1] = Math.round(m.fontBoundingBoxAscent + m.fontBoundingBoxDescent);
});
EM_JS(void, st_glyphs, (const char16_t *f, int fn, int px, int bold, const char16_t *p, int n,
                        void *buf, int w, int h, int x, int y), {
    StPole.glyphs(StPole.cssFont(StPole.str(f, fn), px, bold), StPole.str(p, n), buf, w, h, x, y);
});
EM_JS(void, st_schedule_present, (int id, const void *surface), { StPole.schedulePresent(id, surface); });
EM_JS(void, st_cancel_present, (int id), { StPole.cancelPresent(id); });
EM_JS(void, st_covered, (int id, int x, int y, int w, int h), { StPole.covered(id, x, y, w, h); });
EM_JS(void, st_forget_texts, (int id), { StPole.forgetTexts(id); });
// The colours arrive as one int each, red in bits 16 to 23, green in 8 to 15, blue in 0 to 7, as
// `noteText` packs them; `css` takes them apart again.
EM_JS(void, st_note_text, (int id, int x, int y, int w, int h, int ascent, const char16_t *f, int fn,
                           int px, int bold, int color, int back, const char16_t *p, int n), {
    const css = function (c) { return 'rgb(' + (c >> 16 & 255) + ',' + (c >> 8 & 255) + ',' + (c & 255) + ')'; };
    StPole.noteText(id, { x: x, y: y, w: w, h: h, ascent: ascent, face: StPole.str(f, fn), px: px,
                          bold: !!bold, color: css(color), back: css(back), text: StPole.str(p, n) });
});
EM_JS(void, st_present, (int id, const void *pixels, int rw, int rh, int x, int y, int w, int h), {
    StPole.present(id, pixels, rw, rh, x, y, w, h);
});
EM_JS(void, st_fill, (int id, int rw, int rh, int r, int g, int b), {
    StPole.fill(id, rw, rh, 'rgb(' + r + ',' + g + ',' + b + ')');
});
// The interval keeps the bare address and passes it to stpole_tick each time, so the timer object
// must outlive the interval: stop it before the object goes.
EM_JS(int, st_start_interval, (const void *timer, int ms), {
    return setInterval(function () { Module._stpole_tick(timer); }, ms);
});
EM_JS(void, st_stop_interval, (int handle), { clearInterval(handle); });
// clang-format on

int length(const plat::String &s)
{
    // Counts UTF-16 units, not characters: one outside the basic plane counts as 2, which is what
    // the script needs to read the right stretch of memory.
    return static_cast<int>(s.size());
}

// A string bridge.js handed over, taken over.
plat::String take(void *p)
{
    // The copy must be made before the block is freed, and `p` must come from malloc. Call this
    // once for a block; `handed` alone leaves it allocated.
    plat::String s = plat::web::handed(p);
    std::free(p);
    return s;
}

} // namespace

namespace plat::web {

// The block is a 32-bit count of UTF-16 units followed by the units, with no terminator needed: a
// count of 3 means 6 bytes from offset 4. The text is copied out and the block stays the caller's.
String handed(const void *p)
{
    std::uint32_t count = 0;
    std::memcpy(&count, p, sizeof count);
    String s(count, u'\0');
    std::memcpy(s.data(), static_cast<const char *>(p) + sizeof count, count * sizeof(char16_t));
    return s;
}

} // namespace plat::web

namespace plat::web::page {

int create(int kind, const void *owner, int parent)
{
    return st_create(kind, owner, parent);
}

int titleHeight()
{
    return st_title_height();
}

void destroy(int element)
{
    st_destroy(element);
}

void setBounds(int element, const Rect &b)
{
    st_bounds(element, b.left, b.top, b.width, b.height);
}

void setVisible(int element, bool on)
{
    st_visible(element, on);
}

void setEnabled(int element, bool on)
{
    st_enabled(element, on);
}

void focus(int element)
{
    st_focus(element);
}

void keyboardFocus(int element)
{
    st_keyboard_focus(element);
}

bool focused(int element)
{
    return st_focused(element) != 0;
}

void setHint(int element, const String &text, bool on)
{
    // The times are constants of Control and travel with every hint, so no separate call has to
    // set them first.
    st_hint(element, text.data(), length(text), on, Control::HintDelayMs, Control::HintShownMs);
}

void setLabel(int element, const String &name)
{
    st_label(element, name.data(), length(name));
}

void setName(int element, const String &name)
{
    st_name(element, name.data(), length(name));
}

void setCaption(int element, const String &text)
{
    st_caption(element, text.data(), length(text));
}

void setValue(int element, const String &text, int caret)
{
    st_set_value(element, text.data(), length(text), caret);
}

String value(int element)
{
    // `take` frees the block the script allocated; using `handed` here would leak one at each
    // read.
    return take(st_value(element));
}

void setBackground(int element, Color c)
{
    st_background(element, c.r, c.g, c.b);
}

void setReadOnly(int element, bool on)
{
    st_read_only(element, on);
}

void setScrollBar(int element, bool on)
{
    st_scroll_bar(element, on);
}

void setDescription(int element, const String &text)
{
    st_description(element, text.data(), length(text));
}

void labelFor(int label, int control)
{
    st_label_for(label, control);
}

void showState(int element, int min, int max, int position)
{
    st_show_state(element, min, max, position);
}

void showTicks(int element, const std::vector<TickMark> &marks)
{
    // Two marks {7, 20, 4} and {107, 20, 4} go over as 7, 20, 4, 107, 20, 4 with a count of 2. The
    // array dies when this function returns, so the page has to read it during the call.
    std::vector<int> flat;
    flat.reserve(marks.size() * 3);
    for (const TickMark &m : marks)
        flat.insert(flat.end(), {m.x, m.top, m.length});
    st_show_ticks(element, flat.data(), static_cast<int>(marks.size()));
}

void tabOrder(const int *elements, int count)
{
    st_tab_order(elements, count);
}

void errorBox(const String &title, const String &shown, const String &copied)
{
    // `shown` and `copied` differ: showErrorBox builds the first from the message and the second
    // from title and message together.
    st_error_box(title.data(), length(title), shown.data(), length(shown), copied.data(),
                 length(copied));
}

int measure(const Font &font, const String &text)
{
    return st_measure(font.name.data(), length(font.name), font.pixelSize, font.bold, text.data(),
                      length(text));
}

void fontMetrics(const Font &font, int *ascent, int *height)
{
    // The script fills this array before st_metrics returns: ascent first, then full height. Both
    // pointers are written unconditionally, so neither may be null.
    int out[2] = {0, 0};
    st_metrics(font.name.data(), length(font.name), font.pixelSize, font.bold, out);
    *ascent = out[0];
    *height = out[1];
}

void glyphs(const Font &font, const String &text, std::uint8_t *coverage, int w, int h, int x,
            int y)
{
    // `coverage` must have room for w * h bytes, one per pixel. The baseline may start outside the
    // box: for text cut off at the picture's left edge, drawGlyphs passes a negative x.
    st_glyphs(font.name.data(), length(font.name), font.pixelSize, font.bold, text.data(),
              length(text), coverage, w, h, x, y);
}

void schedulePresent(int element, const void *surface)
{
    // The page gets the surface's bare address, so a surface must call cancelPresent before it
    // goes, as SurfaceCanvas does in its destructor.
    st_schedule_present(element, surface);
}

void cancelPresent(int element)
{
    st_cancel_present(element);
}

void covered(int element, const Rect &area)
{
    st_covered(element, area.left, area.top, area.width, area.height);
}

void forgetTexts(int element)
{
    st_forget_texts(element);
}

void noteText(int element, const Rect &box, int ascent, const Font &font, Color back,
              const String &text)
{
    // Packs as 0xRRGGBB, the layout st_note_text unpacks: red 255, green 128, blue 0 becomes
    // 0xFF8000. The text's own colour comes from the font.
    const auto packed = [](Color c) { return (c.r << 16) | (c.g << 8) | c.b; };
    st_note_text(element, box.left, box.top, box.width, box.height, ascent, font.name.data(),
                 length(font.name), font.pixelSize, font.bold, packed(font.color), packed(back),
                 text.data(), length(text));
}

void present(int element, const std::uint8_t *pixels, int width, int height, const Rect &area)
{
    // `pixels` is the start of the whole width x height picture, not of `area`; the area only says
    // which part is to be copied.
    st_present(element, pixels, width, height, area.left, area.top, area.width, area.height);
}

void fill(int element, int width, int height, Color color)
{
    st_fill(element, width, height, color.r, color.g, color.b);
}

int startInterval(const void *timer, int ms)
{
    // The number returned is the browser's interval handle; keep it, since stopInterval needs it
    // to end the ticks.
    return st_start_interval(timer, ms);
}

void stopInterval(int handle)
{
    st_stop_interval(handle);
}

} // namespace plat::web::page
