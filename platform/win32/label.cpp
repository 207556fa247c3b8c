// A label has no window of its own: it is painted on its parent's surface,
// beneath every windowed control, in the order the controls were made.
#include "platform/win32/win32.h"

#include "platform/fonts.h"
#include "platform/label.h"

namespace plat::win32 {

namespace {

// One memory device context for all measuring, made once: the screen's
// was fetched and released for every caption, a round trip to the Wine
// server each time.
HDC measuringContext()
{
    static const HDC dc = CreateCompatibleDC(nullptr);
    return dc;
}

// Widths and the line height in logical pixels, measured in the window font.
class Measure {
public:
    Measure() : dc_(measuringContext()), old_(SelectObject(dc_, windowFont())) {}
    ~Measure() { SelectObject(dc_, old_); }
    Measure(const Measure &) = delete;
    Measure &operator=(const Measure &) = delete;

    int width(const String &text) const
    {
        const std::wstring w = wide(text);
        SIZE size{};
        GetTextExtentPoint32W(dc_, w.data(), static_cast<int>(w.size()), &size);
        return unscaled(size.cx);
    }
    int lineHeight() const
    {
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc_, &metrics);
        return plat::lineHeight(plat::windowFont().pixelSize, unscaled(metrics.tmHeight));
    }

private:
    HDC dc_;
    HGDIOBJ old_;
};

struct LabelImpl : Control::Impl {
    using Impl::Impl;

    void paint(HDC dc, double) override
    {
        const Measure measure;
        const int lineHeight = scaled(measure.lineHeight());
        const StringList lines = static_cast<Label *>(control)->lines();
        HGDIOBJ old = SelectObject(dc, windowFont());
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
        SetTextAlign(dc, TA_LEFT | TA_TOP | TA_NOUPDATECP);
        for (std::size_t n = 0; n < lines.size(); ++n) {
            const std::wstring w = wide(lines[n]);
            TextOutW(dc, scaled(control->bounds().left),
                     scaled(control->bounds().top) + lineHeight * static_cast<int>(n), w.data(),
                     static_cast<int>(w.size()));
        }
        SelectObject(dc, old);
    }

    void rescale() override { static_cast<Label *>(control)->relayout(); }
};

} // namespace

} // namespace plat::win32

namespace plat {

using namespace win32;

Label::Label(Container *parent) : Control(parent)
{
    attach(std::make_unique<LabelImpl>(this));
    relayout();
}

Label::~Label() = default;

int Label::textWidth(const String &text) const
{
    return Measure().width(text);
}

int Label::shownLineHeight() const
{
    return Measure().lineHeight();
}

// The lines are painted with the parent's surface.
void Label::showLines()
{
    impl()->invalidateArea();
}

// The label is painted, so the window's accessible object tells a screen
// reader that its name changed.
void Label::captionChanged()
{
    surfaceChanged(impl(), EVENT_OBJECT_NAMECHANGE);
}

// The system reads the name the core gave the labelled control.
void Label::showFocusControl() {}

} // namespace plat
