// The canvases: the core raster shown in a <canvas>, text measured and its
// glyphs drawn by the page in the bundled fonts.
#include "platform/web/bridge.h"
#include "platform/web/web.h"

#include "platform/fonts.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <vector>

namespace plat::web {

namespace {

Rect unite(const Rect &a, const Rect &b)
{
    if (a.width <= 0 || a.height <= 0)
        return b;
    if (b.width <= 0 || b.height <= 0)
        return a;
    const int left = std::min(a.left, b.left);
    const int top = std::min(a.top, b.top);
    return Rect{left, top, std::max(a.right(), b.right()) - left,
                std::max(a.bottom(), b.bottom()) - top};
}

Rect clipped(const Rect &a, const Rect &clip)
{
    const int left = std::max(a.left, clip.left);
    const int top = std::max(a.top, clip.top);
    const int right = std::min(a.right(), clip.right());
    const int bottom = std::min(a.bottom(), clip.bottom());
    if (right <= left || bottom <= top)
        return Rect{};
    return Rect{left, top, right - left, bottom - top};
}

// Glyphs may reach past their box (italic overhang, accents): the area
// copied to the page takes a margin around it.
constexpr int GlyphMargin = 3;

} // namespace

TextRenderer::Metrics PageText::metrics(const Font &font)
{
    static std::map<std::tuple<String, int, bool>, Metrics> known;
    const auto key = std::make_tuple(font.name, font.pixelSize, font.bold);
    const auto found = known.find(key);
    if (found != known.end())
        return found->second;
    int ascent = 0;
    int height = 0;
    page::fontMetrics(font, &ascent, &height);
    const Metrics m{ascent, lineHeight(font.pixelSize, height)};
    known.emplace(key, m);
    return m;
}

int PageText::advance(const Font &font, const String &text)
{
    return page::measure(font, text);
}

void PageText::drawGlyphs(Raster &raster, Point baseline, const Font &font, const String &text)
{
    if (text.empty())
        return;
    const Metrics m = metrics(font);
    const int w = advance(font, text) + 2 * GlyphMargin;
    const int h = m.height + 2 * GlyphMargin;
    // Only the part that lands on the picture is worth asking for.
    const Rect box = clipped(Rect{baseline.x - GlyphMargin, baseline.y - m.ascent - GlyphMargin, w, h},
                             raster.bounds());
    if (box.width <= 0 || box.height <= 0)
        return;
    std::vector<std::uint8_t> coverage(std::size_t(box.width) * std::size_t(box.height));
    page::glyphs(font, text, coverage.data(), box.width, box.height, baseline.x - box.left,
                 baseline.y - box.top);
    raster.blend(box.left, box.top, box.width, box.height, coverage.data(), box.width, font.color);
}

PageText &pageText()
{
    static PageText text;
    return text;
}

SurfaceCanvas::SurfaceCanvas(int element) : RasterCanvas(pageText()), element_(element) {}

SurfaceCanvas::~SurfaceCanvas()
{
    page::cancelPresent(element_);
}

void SurfaceCanvas::lineTo(int x, int y)
{
    if (!ready()) {
        penPos_ = Point{x, y};
        return;
    }
    const Point from = penPos_;
    RasterCanvas::lineTo(x, y);
    const Rect area = lineBounds(from, Point{x, y}, pen.width);
    page::covered(element_, area);
    touched(area);
}

void SurfaceCanvas::rectangle(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2)
{
    if (!ready())
        return;
    RasterCanvas::rectangle(x1, y1, x2, y2);
    const Rect area = rectangleParts(x1, y1, x2, y2, raster().bounds()).area;
    page::covered(element_, area);
    touched(area);
}

void SurfaceCanvas::textOut(int x, int y, const String &text)
{
    if (!ready()) {
        penPos_ = Point{x + textExtent(text).width, y};
        return;
    }
    RasterCanvas::textOut(x, y, text);
    const Size box = textExtent(text);
    page::noteText(element_, Rect{x, y, box.width, box.height}, pageText().metrics(font).ascent,
                   font, brush.color, text);
    touched(Rect{x - GlyphMargin, y - GlyphMargin, box.width + 2 * GlyphMargin,
                 box.height + 2 * GlyphMargin});
}

void SurfaceCanvas::reset(Size size, Color fill)
{
    raster() = Raster(size.width, size.height, fill);
    page::forgetTexts(element_);
    touched(raster().bounds());
}

void SurfaceCanvas::touched(const Rect &area)
{
    dirty_ = unite(dirty_, clipped(area, raster().bounds()));
    if (raster().width() > 0 && !scheduled_) {
        scheduled_ = true;
        page::schedulePresent(element_, this);
    }
}

void SurfaceCanvas::repaint()
{
    touched(raster().bounds());
}

void SurfaceCanvas::present()
{
    scheduled_ = false;
    const Raster &r = raster();
    page::present(element_, r.pixels().data(), r.width(), r.height(), dirty_);
    dirty_ = Rect{};
}

} // namespace plat::web
