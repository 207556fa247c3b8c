// The controls without a window of their own: labels and the picture box are
// painted on their parent's surface, beneath every windowed control, in the
// order they were made.
#include "platform/win32/win32.h"

#include "platform/fonts.h"
#include "platform/image.h"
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

struct ImageImpl;

// Image1's canvas draws on the picture's bitmap; what it touched is then
// shown again on the parent's surface.
class ImageCanvas : public GdiCanvas {
public:
    explicit ImageCanvas(ImageImpl *image);

protected:
    HDC begin() override;
    void done(HDC dc, const RECT &touched) override;
    Size surfaceSize() const override;

private:
    ImageImpl *image_;
};

// A bitmap selected into a memory device context.
struct Surface {
    HDC memory = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ previous = nullptr;
    Size pixels;

    // White until something is drawn.
    static Surface make(Size pixels)
    {
        Surface s;
        s.pixels = Size{std::max(1, pixels.width), std::max(1, pixels.height)};
        HDC screen = GetDC(nullptr);
        s.memory = CreateCompatibleDC(screen);
        s.bitmap = CreateCompatibleBitmap(screen, s.pixels.width, s.pixels.height);
        ReleaseDC(nullptr, screen);
        s.previous = SelectObject(s.memory, s.bitmap);
        RECT all{0, 0, s.pixels.width, s.pixels.height};
        FillRect(s.memory, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        return s;
    }

    void release()
    {
        if (!memory)
            return;
        SelectObject(memory, previous);
        DeleteObject(bitmap);
        DeleteDC(memory);
        memory = nullptr;
        bitmap = nullptr;
    }
};

struct ImageImpl : Control::Impl {
    explicit ImageImpl(Control *owner) : Impl(owner), canvas(this)
    {
        canvas.font.color = fromColorRef(GetSysColor(COLOR_WINDOWTEXT));
    }
    ~ImageImpl() override { bitmap.release(); }

    ImageCanvas canvas;
    String description;
    Surface bitmap;
    Size size; // logical

    // The bitmap comes into being at the first drawing, at the box's size.
    HDC surface()
    {
        if (!bitmap.memory) {
            size = Size{bounds.width, bounds.height};
            bitmap = Surface::make(Size{scaled(size.width), scaled(size.height)});
        }
        return bitmap.memory;
    }

    void paint(HDC dc, double) override
    {
        if (!bitmap.memory)
            return;
        BitBlt(dc, scaled(bounds.left), scaled(bounds.top),
               std::min(bitmap.pixels.width, scaled(bounds.width)),
               std::min(bitmap.pixels.height, scaled(bounds.height)), bitmap.memory, 0, 0, SRCCOPY);
    }

    // The picture keeps what was drawn; at a new scale it is enlarged or
    // reduced until the next drawing renews it.
    void rescale() override
    {
        if (!bitmap.memory)
            return;
        Surface old = bitmap;
        bitmap = Surface::make(Size{scaled(size.width), scaled(size.height)});
        SetStretchBltMode(bitmap.memory, HALFTONE);
        StretchBlt(bitmap.memory, 0, 0, bitmap.pixels.width, bitmap.pixels.height, old.memory, 0, 0,
                   old.pixels.width, old.pixels.height, SRCCOPY);
        old.release();
        invalidateArea();
    }
};

ImageCanvas::ImageCanvas(ImageImpl *image) : image_(image) {}

HDC ImageCanvas::begin()
{
    return image_->surface();
}

void ImageCanvas::done(HDC, const RECT &touched)
{
    Container *parent = image_->control->parent();
    HWND host = parent ? parent->impl()->childParent() : nullptr;
    if (!host || !image_->visible)
        return;
    RECT shown{std::max(touched.left, 0L), std::max(touched.top, 0L),
               std::min(touched.right, static_cast<LONG>(image_->bitmap.pixels.width)),
               std::min(touched.bottom, static_cast<LONG>(image_->bitmap.pixels.height))};
    if (shown.left >= shown.right || shown.top >= shown.bottom)
        return;
    OffsetRect(&shown, scaled(image_->bounds.left), scaled(image_->bounds.top));
    InvalidateRect(host, &shown, FALSE);
}

Size ImageCanvas::surfaceSize() const
{
    return image_->bitmap.memory ? image_->size : Size{image_->bounds.width, image_->bounds.height};
}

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

Image::Image(Container *parent) : Control(parent)
{
    attach(std::make_unique<ImageImpl>(this));
}

Image::~Image() = default;

Canvas &Image::canvas()
{
    return static_cast<ImageImpl *>(impl())->canvas;
}

bool Image::hasBitmap() const
{
    return static_cast<ImageImpl *>(impl())->bitmap.memory != nullptr;
}

String Image::description() const
{
    return static_cast<ImageImpl *>(impl())->description;
}

void Image::setDescription(const String &text)
{
    static_cast<ImageImpl *>(impl())->description = text;
}

} // namespace plat
