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
    // At least the classic 13 pixels of the 8-point window font: Wine's
    // Tahoma reports 12, which would make accented capitals touch the line
    // above and shrink the labels' design height.
    int lineHeight() const
    {
        constexpr int ClassicLineHeight = 13;
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc_, &metrics);
        return std::max(unscaled(metrics.tmHeight), ClassicLineHeight);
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

    // Without word wrap one line as wide as the caption; with it the width
    // stays, widened to the widest word that would not fit, and lines break
    // at spaces.
    void adjustBounds()
    {
        const Measure measure;
        int width = measure.width(caption);
        lines = StringList{caption};
        if (wordWrap) {
            const StringList words = splitAt(caption, u" ");
            width = bounds.width;
            for (const String &word : words)
                width = std::max(width, measure.width(word));
            lines.clear();
            String line;
            bool first = true;
            for (const String &word : words) {
                const String candidate = first ? word : line + u' ' + word;
                if (!first && measure.width(candidate) > width) {
                    lines.push_back(line);
                    line = word;
                } else {
                    line = candidate;
                }
                first = false;
            }
            lines.push_back(line);
        }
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
