#include "platform/raster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>

namespace plat {

namespace {

// Coordinates a wide line is computed with exactly; beyond them it is first
// cut down to the part near the clip.
constexpr std::int64_t Reasonable = 1 << 24;

int sign(std::int64_t v)
{
    return v > 0 ? 1 : v < 0 ? -1 : 0;
}

Rect intersect(const Rect &a, const Rect &b)
{
    const std::int64_t left = std::max(a.left, b.left);
    const std::int64_t top = std::max(a.top, b.top);
    const std::int64_t right = std::min<std::int64_t>(a.right(), b.right());
    const std::int64_t bottom = std::min<std::int64_t>(a.bottom(), b.bottom());
    if (right <= left || bottom <= top)
        return {};
    return Rect{int(left), int(top), int(right - left), int(bottom - top)};
}

bool contains(const Rect &r, std::int64_t x, std::int64_t y)
{
    return x >= r.left && x < r.right() && y >= r.top && y < r.bottom();
}

// Rectangles from x..x2-1 by y..y2-1 in 64 bits, clipped, handed on.
void emit(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, const Rect &clip,
          const PixelRects &out)
{
    x1 = std::max<std::int64_t>(x1, clip.left);
    y1 = std::max<std::int64_t>(y1, clip.top);
    x2 = std::min<std::int64_t>(x2, clip.right());
    y2 = std::min<std::int64_t>(y2, clip.bottom());
    if (x2 > x1 && y2 > y1)
        out(Rect{int(x1), int(y1), int(x2 - x1), int(y2 - y1)});
}

// Pixels handed over one by one, joined into runs along a row or a column.
class Runs {
public:
    explicit Runs(const PixelRects &out) : out_(out) {}
    ~Runs() { flush(); }
    Runs(const Runs &) = delete;
    Runs &operator=(const Runs &) = delete;

    void add(int x, int y)
    {
        if (open_) {
            const bool row = run_.height == 1 && y == run_.top
                             && (x == run_.right() || x == run_.left - 1);
            const bool column = run_.width == 1 && x == run_.left
                                && (y == run_.bottom() || y == run_.top - 1);
            if (row && (run_.width > 1 || !column)) {
                run_.left = std::min(run_.left, x);
                ++run_.width;
                return;
            }
            if (column) {
                run_.top = std::min(run_.top, y);
                ++run_.height;
                return;
            }
            flush();
        }
        run_ = Rect{x, y, 1, 1};
        open_ = true;
    }

    // Rows of one rectangle's width joined into one.
    void addRow(int y, int left, int right)
    {
        if (open_ && run_.left == left && run_.right() == right && y == run_.bottom()) {
            ++run_.height;
            return;
        }
        flush();
        run_ = Rect{left, y, right - left, 1};
        open_ = true;
    }

    void flush()
    {
        if (open_)
            out_(run_);
        open_ = false;
    }

private:
    const PixelRects &out_;
    Rect run_;
    bool open_ = false;
};

// The part of the segment within `box`, as the parameters t0..t1 of
// from + t (to - from); false when none lies inside (Liang and Barsky).
bool clipSegment(double fx, double fy, double tx, double ty, double left, double top, double right,
                 double bottom, double &t0, double &t1)
{
    t0 = 0;
    t1 = 1;
    const double dx = tx - fx;
    const double dy = ty - fy;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {fx - left, right - fx, fy - top, bottom - fy};
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0) {
            if (q[k] < 0)
                return false;
            continue;
        }
        const double r = q[k] / p[k];
        if (p[k] < 0)
            t0 = std::max(t0, r);
        else
            t1 = std::min(t1, r);
    }
    return t0 <= t1;
}

// Brings a far-reaching line down to the part within `margin` of the clip;
// false when nothing of it comes that near.
bool shorten(Point &from, Point &to, const Rect &clip, int margin)
{
    double t0 = 0;
    double t1 = 1;
    if (!clipSegment(from.x, from.y, to.x, to.y, double(clip.left) - margin,
                     double(clip.top) - margin, double(clip.right()) + margin,
                     double(clip.bottom()) + margin, t0, t1))
        return false;
    const double dx = double(to.x) - from.x;
    const double dy = double(to.y) - from.y;
    const Point a{int(std::lround(from.x + t0 * dx)), int(std::lround(from.y + t0 * dy))};
    const Point b{int(std::lround(from.x + t1 * dx)), int(std::lround(from.y + t1 * dy))};
    from = a;
    to = b;
    return true;
}

// The pixel nearest to num / den (den > 0); of two as near, the one with
// the smaller coordinate, as Windows' lines take it whichever way they run.
std::int64_t nearest(__int128 num, std::int64_t den)
{
    const __int128 n = 2 * num - den;
    const __int128 d = 2 * __int128(den);
    __int128 q = n / d;
    if (n % d != 0 && n > 0)
        ++q;
    return std::int64_t(q);
}

// One pixel per step along the longer axis, the nearest to the true line
// across it; the end point is left out. Only the steps within the clip are
// taken, so a line of any length costs no more than the clip is wide.
void thinLine(Point from, Point to, const Rect &clip, const PixelRects &out)
{
    const std::int64_t dx = std::int64_t(to.x) - from.x;
    const std::int64_t dy = std::int64_t(to.y) - from.y;
    if (dx == 0 && dy == 0)
        return;
    if (dx == 0 || dy == 0) {
        const std::int64_t lastX = std::int64_t(to.x) - sign(dx);
        const std::int64_t lastY = std::int64_t(to.y) - sign(dy);
        emit(std::min<std::int64_t>(from.x, lastX), std::min<std::int64_t>(from.y, lastY),
             std::max<std::int64_t>(from.x, lastX) + 1, std::max<std::int64_t>(from.y, lastY) + 1,
             clip, out);
        return;
    }
    const bool xMajor = std::abs(dx) >= std::abs(dy);
    const std::int64_t length = xMajor ? std::abs(dx) : std::abs(dy);
    const std::int64_t start = xMajor ? from.x : from.y;
    const int step = sign(xMajor ? dx : dy);
    const std::int64_t minorStart = xMajor ? from.y : from.x;
    const std::int64_t minorDelta = xMajor ? dy : dx;
    const std::int64_t low = xMajor ? clip.left : clip.top;
    const std::int64_t high = (xMajor ? clip.right() : clip.bottom()) - 1;
    // The steps n with start + step * n within low..high.
    std::int64_t first = step > 0 ? low - start : start - high;
    std::int64_t last = step > 0 ? high - start : start - low;
    first = std::max<std::int64_t>(first, 0);
    last = std::min<std::int64_t>(last, length - 1);
    Runs runs(out);
    for (std::int64_t n = first; n <= last; ++n) {
        const std::int64_t major = start + step * n;
        const std::int64_t minor = nearest(__int128(minorStart) * length + __int128(n) * minorDelta,
                                           length);
        const std::int64_t x = xMajor ? major : minor;
        const std::int64_t y = xMajor ? minor : major;
        if (contains(clip, x, y))
            runs.add(int(x), int(y));
    }
}

// The band of a wide line: the pixel centres whose projection falls on the
// segment and whose distance from it is below width / 2, or equal on its
// upper side (the left one of an upright band), so that an even width
// covers width rows, one more above the line than below it.
class Band {
public:
    Band(Point a, Point b, int width) : width_(width)
    {
        // Running rightwards, or straight up: the upper side is then the
        // one where d > 0.
        if (a.x > b.x || (a.x == b.x && a.y < b.y))
            std::swap(a, b);
        a_ = a;
        ex_ = std::int64_t(b.x) - a.x;
        ey_ = std::int64_t(b.y) - a.y;
        length2_ = ex_ * ex_ + ey_ * ey_;
    }

    bool inside(std::int64_t px, std::int64_t py) const
    {
        const std::int64_t qx = px - a_.x;
        const std::int64_t qy = py - a_.y;
        const std::int64_t t = qx * ex_ + qy * ey_;
        if (t < 0 || t > length2_)
            return false;
        const std::int64_t d = qx * ey_ - qy * ex_;
        const __int128 lhs = __int128(4) * d * d;
        const __int128 rhs = __int128(width_) * width_ * length2_;
        return lhs < rhs || (lhs == rhs && d > 0);
    }

    // The columns of row py inside the band, as left..right-1.
    bool row(std::int64_t py, std::int64_t minX, std::int64_t maxX, std::int64_t &left,
             std::int64_t &right) const
    {
        // The real interval first, then its ends settled by the exact test.
        const double qy = double(py - a_.y);
        double lo = double(minX);
        double hi = double(maxX);
        const double length = std::sqrt(double(length2_));
        const double reach = width_ * length / 2;
        // t = (px - ax) ex + qy ey within 0..length2
        if (ex_ != 0) {
            const double t0 = (0 - qy * double(ey_)) / double(ex_) + double(a_.x);
            const double t1 = (double(length2_) - qy * double(ey_)) / double(ex_) + double(a_.x);
            lo = std::max(lo, std::min(t0, t1));
            hi = std::min(hi, std::max(t0, t1));
        }
        // d = (px - ax) ey - qy ex within -reach..reach
        if (ey_ != 0) {
            const double d0 = (-reach + qy * double(ex_)) / double(ey_) + double(a_.x);
            const double d1 = (reach + qy * double(ex_)) / double(ey_) + double(a_.x);
            lo = std::max(lo, std::min(d0, d1));
            hi = std::min(hi, std::max(d0, d1));
        }
        if (!(lo <= hi + 2))
            return false;
        std::int64_t l = std::max<std::int64_t>(minX, std::int64_t(std::floor(lo)) - 1);
        std::int64_t r = std::min<std::int64_t>(maxX, std::int64_t(std::ceil(hi)) + 1);
        while (l <= r && !inside(l, py))
            ++l;
        while (r >= l && !inside(r, py))
            --r;
        if (l > r)
            return false;
        while (l > minX && inside(l - 1, py))
            --l;
        while (r < maxX && inside(r + 1, py))
            ++r;
        left = l;
        right = r + 1;
        return true;
    }

private:
    Point a_;
    std::int64_t ex_ = 0;
    std::int64_t ey_ = 0;
    std::int64_t length2_ = 0;
    int width_ = 0;
};

void band(Point from, Point to, int width, const Rect &clip, const PixelRects &out)
{
    if (from == to || clip.width <= 0 || clip.height <= 0)
        return;
    const auto far = [](Point p) {
        return std::abs(std::int64_t(p.x)) > Reasonable || std::abs(std::int64_t(p.y)) > Reasonable;
    };
    if (far(from) || far(to)) {
        if (!shorten(from, to, clip, width + 2) || from == to)
            return;
    }
    if (from.x == to.x || from.y == to.y) {
        // Level or upright: the band is one rectangle, as Band would find
        // it row by row (on a tie, the row above or the column to the left).
        const std::int64_t before = width / 2;
        if (from.y == to.y)
            emit(std::min(from.x, to.x), std::int64_t(from.y) - before,
                 std::int64_t(std::max(from.x, to.x)) + 1, std::int64_t(from.y) - before + width,
                 clip, out);
        else
            emit(std::int64_t(from.x) - before, std::min(from.y, to.y),
                 std::int64_t(from.x) - before + width, std::int64_t(std::max(from.y, to.y)) + 1,
                 clip, out);
        return;
    }
    const Band b(from, to, width);
    const std::int64_t reach = width / 2 + 1;
    const std::int64_t top = std::max<std::int64_t>(clip.top, std::min(from.y, to.y) - reach);
    const std::int64_t bottom = std::min<std::int64_t>(clip.bottom() - 1,
                                                       std::max(from.y, to.y) + reach);
    const std::int64_t minX = std::max<std::int64_t>(clip.left, std::min(from.x, to.x) - reach);
    const std::int64_t maxX = std::min<std::int64_t>(clip.right() - 1,
                                                     std::max(from.x, to.x) + reach);
    if (minX > maxX)
        return;
    Runs runs(out);
    for (std::int64_t y = top; y <= bottom; ++y) {
        std::int64_t left = 0;
        std::int64_t right = 0;
        if (b.row(y, minX, maxX, left, right))
            runs.addRow(int(y), int(left), int(right));
        else
            runs.flush();
    }
}

// Every pixel whose centre lies within width / 2 of the centre.
void roundEnd(Point centre, int width, const Rect &clip, const PixelRects &out)
{
    const std::int64_t reach = width / 2;
    const std::int64_t w2 = std::int64_t(width) * width;
    Runs runs(out);
    for (std::int64_t dy = -reach; dy <= reach; ++dy) {
        std::int64_t dx = reach;
        while (dx > 0 && 4 * (dx * dx + dy * dy) > w2)
            --dx;
        const std::int64_t y = centre.y + dy;
        const std::int64_t left = std::max<std::int64_t>(centre.x - dx, clip.left);
        const std::int64_t right = std::min<std::int64_t>(centre.x + dx + 1, clip.right());
        if (y < clip.top || y >= clip.bottom() || right <= left) {
            runs.flush();
            continue;
        }
        runs.addRow(int(y), int(left), int(right));
    }
}

// Brings a coordinate to at most one pixel beyond the clip's span, so that
// edges beyond it stay beyond it.
std::int64_t clampTo(std::int64_t v, int low, int high)
{
    return std::clamp<std::int64_t>(v, std::int64_t(low) - 1, std::int64_t(high) + 1);
}

std::uint8_t mix(int over, int under, int coverage)
{
    return std::uint8_t((over * coverage + under * (255 - coverage) + 127) / 255);
}

} // namespace

void lineBandRects(Point from, Point to, int width, const Rect &clip, const PixelRects &out)
{
    band(from, to, std::max(width, 1), clip, out);
}

void lineEndRects(Point from, Point to, int width, const Rect &clip, const PixelRects &out)
{
    width = std::max(width, 1);
    roundEnd(from, width, clip, out);
    roundEnd(to, width, clip, out);
}

void lineRects(Point from, Point to, int width, const Rect &clip, const PixelRects &out)
{
    if (width <= 1) {
        thinLine(from, to, clip, out);
        return;
    }
    lineBandRects(from, to, width, clip, out);
    lineEndRects(from, to, width, clip, out);
}

Rect lineBounds(Point from, Point to, int width)
{
    const auto box = [](std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
        constexpr std::int64_t lo = std::numeric_limits<int>::min();
        constexpr std::int64_t hi = std::numeric_limits<int>::max();
        x1 = std::clamp(x1, lo, hi);
        y1 = std::clamp(y1, lo, hi);
        x2 = std::clamp(x2, lo, hi);
        y2 = std::clamp(y2, lo, hi);
        return Rect{int(x1), int(y1), int(std::min(x2 - x1, hi)), int(std::min(y2 - y1, hi))};
    };
    const std::int64_t left = std::min(from.x, to.x);
    const std::int64_t right = std::max(from.x, to.x);
    const std::int64_t top = std::min(from.y, to.y);
    const std::int64_t bottom = std::max(from.y, to.y);
    if (width > 1)
        return box(left - width, top - width, right + width + 1, bottom + width + 1);
    const std::int64_t dx = std::int64_t(to.x) - from.x;
    const std::int64_t dy = std::int64_t(to.y) - from.y;
    if (dx == 0 && dy == 0)
        return {};
    if (dx == 0 || dy == 0) {
        // The end point is left out.
        const std::int64_t lastX = to.x - sign(dx);
        const std::int64_t lastY = to.y - sign(dy);
        return box(std::min<std::int64_t>(from.x, lastX), std::min<std::int64_t>(from.y, lastY),
                   std::max<std::int64_t>(from.x, lastX) + 1,
                   std::max<std::int64_t>(from.y, lastY) + 1);
    }
    return box(left - 1, top - 1, right + 2, bottom + 2);
}

RectangleParts rectangleParts(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                              const Rect &clip)
{
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    RectangleParts parts;
    if (x2 <= x1 || y2 <= y1)
        return parts;
    const std::int64_t left = clampTo(x1, clip.left, clip.right());
    const std::int64_t right = clampTo(x2, clip.left, clip.right()); // exclusive
    const std::int64_t top = clampTo(y1, clip.top, clip.bottom());
    const std::int64_t bottom = clampTo(y2, clip.top, clip.bottom()); // exclusive
    if (right <= left || bottom <= top)
        return parts;
    const Rect outer{int(left), int(top), int(right - left), int(bottom - top)};
    parts.outline = outer;
    if (outer.width > 2 && outer.height > 2)
        parts.inside = Rect{outer.left + 1, outer.top + 1, outer.width - 2, outer.height - 2};
    parts.area = outer;
    return parts;
}

TextPlace placeText(int x, int y, int advance, int ascent, int height)
{
    return TextPlace{Rect{x, y, advance, height}, Point{x, y + ascent}};
}

Raster::Raster(int width, int height, Color fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0))
{
    const std::size_t limit = pixels_.max_size() / 4;
    if (height_ > 0 && std::size_t(width_) > limit / std::size_t(height_))
        throw std::bad_alloc();
    // Built row by row from one filled row: zeroing the whole picture first
    // and then filling it pixel by pixel cost a large window tens of
    // milliseconds in a browser, whose first run of the code is unoptimised.
    const std::size_t rowBytes = std::size_t(width_) * 4;
    std::vector<std::uint8_t> row(rowBytes);
    for (std::size_t at = 0; at < rowBytes; at += 4) {
        row[at] = fill.r;
        row[at + 1] = fill.g;
        row[at + 2] = fill.b;
        row[at + 3] = 255;
    }
    // From plain pointers the rows go in as block copies.
    pixels_.reserve(rowBytes * std::size_t(height_));
    for (int y = 0; y < height_; ++y)
        pixels_.insert(pixels_.end(), row.data(), row.data() + rowBytes);
}

Color Raster::pixel(int x, int y) const
{
    if (!contains(bounds(), x, y))
        return Color{};
    const std::uint8_t *p = &pixels_[(std::size_t(y) * width_ + x) * 4];
    return Color{p[0], p[1], p[2]};
}

std::uint8_t Raster::alpha(int x, int y) const
{
    if (!contains(bounds(), x, y))
        return 0;
    return pixels_[(std::size_t(y) * width_ + x) * 4 + 3];
}

void Raster::fill(const Rect &area, Color color)
{
    const Rect r = intersect(area, bounds());
    if (r.width <= 0 || r.height <= 0)
        return;
    // The first row pixel by pixel, the others copied from it.
    std::uint8_t *first = &pixels_[(std::size_t(r.top) * width_ + r.left) * 4];
    for (std::uint8_t *p = first; p < first + std::size_t(r.width) * 4; p += 4) {
        p[0] = color.r;
        p[1] = color.g;
        p[2] = color.b;
        p[3] = 255;
    }
    for (int y = r.top + 1; y < r.bottom(); ++y)
        std::memcpy(&pixels_[(std::size_t(y) * width_ + r.left) * 4], first,
                    std::size_t(r.width) * 4);
}

void Raster::line(Point from, Point to, int width, Color color)
{
    lineRects(from, to, width, bounds(), [&](const Rect &r) { fill(r, color); });
}

void Raster::rectangle(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                       const Pen &pen, const Brush &brush)
{
    const RectangleParts parts = rectangleParts(x1, y1, x2, y2, bounds());
    fill(parts.outline, pen.color);
    fill(parts.inside, brush.color);
}

void Raster::blend(int x, int y, int w, int h, const std::uint8_t *coverage, int stride,
                   Color color)
{
    const Rect r = intersect(Rect{x, y, std::max(w, 0), std::max(h, 0)}, bounds());
    for (int py = r.top; py < r.bottom(); ++py) {
        const std::uint8_t *c = coverage + std::size_t(py - y) * stride + (r.left - x);
        std::uint8_t *p = &pixels_[(std::size_t(py) * width_ + r.left) * 4];
        for (int px = 0; px < r.width; ++px, p += 4, ++c) {
            const int a = *c;
            if (a == 0)
                continue;
            // Straight alpha: the colour over what lies beneath, weighted by
            // how opaque each is.
            const int under = p[3] * (255 - a) / 255;
            const int total = a + under;
            p[0] = mix(color.r, p[0], total ? a * 255 / total : 255);
            p[1] = mix(color.g, p[1], total ? a * 255 / total : 255);
            p[2] = mix(color.b, p[2], total ? a * 255 / total : 255);
            p[3] = std::uint8_t(total);
        }
    }
}

RasterCanvas::RasterCanvas(TextRenderer &text, Raster raster)
    : text_(text), raster_(std::move(raster))
{
}

void RasterCanvas::lineTo(int x, int y)
{
    const Point from = penPos_;
    penPos_ = Point{x, y};
    raster_.line(from, penPos_, pen.width, pen.color);
}

void RasterCanvas::rectangle(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2)
{
    raster_.rectangle(x1, y1, x2, y2, pen, brush);
}

void RasterCanvas::textOut(int x, int y, const String &text)
{
    const TextRenderer::Metrics m = text_.metrics(font);
    const TextPlace place = placeText(x, y, text_.advance(font, text), m.ascent, m.height);
    raster_.fill(place.box, brush.color);
    text_.drawGlyphs(raster_, place.baseline, font, text);
    penPos_ = Point{place.box.right(), y};
}

Size RasterCanvas::textExtent(const String &text)
{
    return Size{text_.advance(font, text), text_.metrics(font).height};
}

} // namespace plat
