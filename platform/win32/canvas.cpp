// Drawing with GDI. GDI's own rules are the ones the lesson's figures are
// drawn by: a line leaves out its end point, a rectangle's outline and fill
// leave out its right and bottom edge, text-out fills its cell box with the
// background colour.
#include "platform/win32/win32.h"

#include <algorithm>
#include <cmath>

namespace plat::win32 {

namespace {

// GDI objects selected for one drawing and put back afterwards.
class Selected {
public:
    Selected(HDC dc, HGDIOBJ object, bool owned)
        : dc_(dc), object_(object), old_(SelectObject(dc, object)), owned_(owned)
    {
    }
    ~Selected()
    {
        SelectObject(dc_, old_);
        if (owned_)
            DeleteObject(object_);
    }
    Selected(const Selected &) = delete;
    Selected &operator=(const Selected &) = delete;

private:
    HDC dc_;
    HGDIOBJ object_;
    HGDIOBJ old_;
    bool owned_;
};

int scaledPenWidth(int width)
{
    return std::max(1, static_cast<int>(std::lround(std::max(width, 1) * scale())));
}

// A line's pen is centred on it; a rectangle's lies inside its bounds, so
// that at any scale the outline covers what one pixel covers at 96 dots per
// inch (the two are the same for a pen 1 pixel wide there).
HPEN createPen(const Pen &pen, bool insideFrame)
{
    return CreatePen(insideFrame ? PS_INSIDEFRAME : PS_SOLID, scaledPenWidth(pen.width),
                     colorRef(pen.color));
}

// Where a rectangle's far-off corner may be moved without changing what
// shows: just outside the surface, beyond the widest outline.
std::int64_t clipCoordinate(std::int64_t value, int extent, int penWidth)
{
    const std::int64_t margin = 2 * std::int64_t(penWidth) + 2;
    return std::clamp<std::int64_t>(value, -margin, std::int64_t(extent) + margin);
}

int toPixels(std::int64_t logical)
{
    return static_cast<int>(std::lround(static_cast<double>(logical) * scale()));
}

} // namespace

void GdiCanvas::lineTo(int x, int y)
{
    const Point from = penPos_;
    penPos_ = Point{x, y};
    HDC dc = begin();
    if (!dc)
        return;
    {
        Selected pen(dc, createPen(this->pen, false), true);
        MoveToEx(dc, toPixels(from.x), toPixels(from.y), nullptr);
        LineTo(dc, toPixels(x), toPixels(y));
    }
    const int reach = scaledPenWidth(this->pen.width);
    RECT touched{std::min(toPixels(from.x), toPixels(x)) - reach,
                 std::min(toPixels(from.y), toPixels(y)) - reach,
                 std::max(toPixels(from.x), toPixels(x)) + reach + 1,
                 std::max(toPixels(from.y), toPixels(y)) + reach + 1};
    done(dc, touched);
}

void GdiCanvas::rectangle(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2)
{
    const Size size = surfaceSize();
    const int width = std::max(pen.width, 1);
    const std::int64_t left = clipCoordinate(std::min(x1, x2), size.width, width);
    const std::int64_t right = clipCoordinate(std::max(x1, x2), size.width, width);
    const std::int64_t top = clipCoordinate(std::min(y1, y2), size.height, width);
    const std::int64_t bottom = clipCoordinate(std::max(y1, y2), size.height, width);
    HDC dc = begin();
    if (!dc)
        return;
    RECT touched{toPixels(left), toPixels(top), toPixels(right), toPixels(bottom)};
    {
        Selected pen(dc, createPen(this->pen, true), true);
        Selected brush(dc, CreateSolidBrush(colorRef(this->brush.color)), true);
        Rectangle(dc, touched.left, touched.top, touched.right, touched.bottom);
    }
    done(dc, touched);
}

void GdiCanvas::textOut(int x, int y, const String &text)
{
    HDC dc = begin();
    if (!dc)
        return;
    const std::wstring w = wide(text);
    SIZE extent{};
    {
        Selected selected(dc, win32::font(font.name, font.pixelSize, font.bold), false);
        SetBkMode(dc, OPAQUE);
        SetBkColor(dc, colorRef(brush.color));
        SetTextColor(dc, colorRef(font.color));
        SetTextAlign(dc, TA_LEFT | TA_TOP | TA_NOUPDATECP);
        TextOutW(dc, toPixels(x), toPixels(y), w.data(), static_cast<int>(w.size()));
        GetTextExtentPoint32W(dc, w.data(), static_cast<int>(w.size()), &extent);
    }
    RECT touched{toPixels(x), toPixels(y), toPixels(x) + extent.cx, toPixels(y) + extent.cy};
    done(dc, touched);
}

Size GdiCanvas::textExtent(const String &text)
{
    HDC dc = GetDC(nullptr);
    const std::wstring w = wide(text);
    SIZE extent{};
    {
        Selected selected(dc, win32::font(font.name, font.pixelSize, font.bold), false);
        GetTextExtentPoint32W(dc, w.data(), static_cast<int>(w.size()), &extent);
    }
    ReleaseDC(nullptr, dc);
    return Size{unscaled(extent.cx), unscaled(extent.cy)};
}

} // namespace plat::win32
