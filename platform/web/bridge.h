#pragma once

// The calls into the page's half (bridge.js), one per thing the C++ half
// asks of it. Elements go by their number; strings as UTF-16 units.
#include "platform/trackbar.h"
#include "platform/types.h"

#include <cstdint>
#include <string>
#include <vector>

namespace plat::web::page {

int create(int kind, const void *owner, int parent);
// The height of the title line the page draws above a window's client area.
int titleHeight();
void destroy(int element);
void setBounds(int element, const Rect &bounds);
void setVisible(int element, bool on);
void setEnabled(int element, bool on);
void focus(int element);
void keyboardFocus(int element);
bool focused(int element);
void setHint(int element, const String &text, bool on);
void setLabel(int element, const String &name);
void setName(int element, const String &name);
void setCaption(int element, const String &text);
// A box's text with the caret at `caret`: at 0 the text shows from its
// first character, else scrolled so that the caret is in sight.
void setValue(int element, const String &text, int caret = 0);
String value(int element);
void setBackground(int element, Color color);
void setReadOnly(int element, bool on);
void setScrollBar(int element, bool on);
void setDescription(int element, const String &text);
void labelFor(int label, int control);
void showState(int element, int min, int max, int position);
// The ticks of a track bar, drawn below its native bar.
void showTicks(int element, const std::vector<TickMark> &marks);
void tabOrder(const int *elements, int count);
void errorBox(const String &title, const String &shown, const String &copied);

// Text in a CSS font: its advance, its ascent and height, its glyphs as
// coverage of a w x h box with the baseline starting at (x, y).
int measure(const Font &font, const String &text);
void fontMetrics(const Font &font, int *ascent, int *height);
void glyphs(const Font &font, const String &text, std::uint8_t *coverage, int w, int h, int x,
            int y);

void schedulePresent(int element, const void *surface);
void cancelPresent(int element);
// What a drawing covered, and a text drawn in its box on `back`: the page
// draws texts again at the screen's resolution where that is finer.
void covered(int element, const Rect &area);
void forgetTexts(int element);
void noteText(int element, const Rect &box, int ascent, const Font &font, Color back,
              const String &text);
void present(int element, const std::uint8_t *pixels, int width, int height, const Rect &area);
// The canvas, sized for a width x height picture, showing one colour
// all over.
void fill(int element, int width, int height, Color color);

int startInterval(const void *timer, int ms);
void stopInterval(int handle);

} // namespace plat::web::page
