// A label has no window of its own: it is painted on its parent's surface,
// beneath every windowed control, in the order the controls were made.
#include "platform/win32/win32.h"

#include "platform/fonts.h"
#include "platform/label.h"

#include <algorithm>

namespace plat::win32 {

namespace {

// Widths and the line height in logical pixels, measured in the window font.
class Measure {
public:
    Measure() : dc_(GetDC(nullptr)), old_(SelectObject(dc_, windowFont())) {}
    ~Measure()
    {
        SelectObject(dc_, old_);
        ReleaseDC(nullptr, dc_);
    }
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
    String caption;
    bool wordWrap = false;
    StringList lines{String()};
    // The control this label names; its accessible name follows the caption.
    Control *focusControl = nullptr;

    void adjustBounds()
    {
        const Measure measure;
        CaptionLayout layout = layoutCaption(
            caption, wordWrap, bounds.width,
            [&measure](const String &text) { return measure.width(text); });
        lines = std::move(layout.lines);
        const int width = layout.width;
        invalidateArea();
        bounds.width = width;
        bounds.height = measure.lineHeight() * static_cast<int>(lines.size());
        applyBounds();
        invalidateArea();
    }

    void paint(HDC dc, double) override
    {
        const Measure measure;
        const int lineHeight = scaled(measure.lineHeight());
        HGDIOBJ old = SelectObject(dc, windowFont());
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
        SetTextAlign(dc, TA_LEFT | TA_TOP | TA_NOUPDATECP);
        for (std::size_t n = 0; n < lines.size(); ++n) {
            const std::wstring w = wide(lines[n]);
            TextOutW(dc, scaled(bounds.left), scaled(bounds.top) + lineHeight * static_cast<int>(n),
                     w.data(), static_cast<int>(w.size()));
        }
        SelectObject(dc, old);
    }

    void rescale() override { adjustBounds(); }
};

} // namespace

} // namespace plat::win32

namespace plat {

using namespace win32;

Label::Label(Container *parent) : Control(parent)
{
    auto impl = std::make_unique<LabelImpl>(this);
    LabelImpl *label = impl.get();
    attach(std::move(impl));
    label->adjustBounds();
}

Label::~Label() = default;

String Label::caption() const
{
    return static_cast<LabelImpl *>(impl())->caption;
}

void Label::setCaption(const String &caption)
{
    auto *label = static_cast<LabelImpl *>(impl());
    if (caption == label->caption)
        return;
    label->caption = caption;
    label->adjustBounds();
    surfaceChanged(label, EVENT_OBJECT_NAMECHANGE);
    if (label->focusControl)
        label->focusControl->setAccessibleName(caption);
}

bool Label::wordWrap() const
{
    return static_cast<LabelImpl *>(impl())->wordWrap;
}

void Label::setWordWrap(bool on)
{
    auto *label = static_cast<LabelImpl *>(impl());
    if (on == label->wordWrap)
        return;
    label->wordWrap = on;
    label->adjustBounds();
}

StringList Label::lines() const
{
    return static_cast<LabelImpl *>(impl())->lines;
}

void Label::setFocusControl(Control *control)
{
    auto *label = static_cast<LabelImpl *>(impl());
    label->focusControl = control;
    if (control)
        control->setAccessibleName(label->caption);
}

} // namespace plat
