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
    if (text.size() > KeptLength)
        return page::measure(font, text);
    Key key{font.name, font.pixelSize, font.bold, text};
    const auto found = widths_.find(key);
    if (found != widths_.end())
        return found->second;
    const int width = page::measure(font, text);
    if (widths_.size() >= KeptWidths)
        widths_.clear();
    widths_.emplace(std::move(key), width);
    return width;
}

void PageText::drawGlyphs(Raster &raster, Point baseline, const Font &font, const String &text)
{
    if (text.empty())
        return;
    const Metrics m = metrics(font);
    const int w = advance(font, text) + 2 * GlyphMargin;
    const int h = m.height + 2 * GlyphMargin;
    const Rect whole{baseline.x - GlyphMargin, baseline.y - m.ascent - GlyphMargin, w, h};
    // Only the part that lands on the picture is worth asking for.
    const Rect box = clipped(whole, raster.bounds());
    if (box.width <= 0 || box.height <= 0)
        return;
    if (text.size() <= KeptLength && std::int64_t(w) * h <= KeptGlyphPixels) {
        // The whole box's glyphs, kept, of which the part on the picture
        // is blended; the colour is not part of them.
        Key key{font.name, font.pixelSize, font.bold, text};
        auto found = glyphs_.find(key);
        if (found == glyphs_.end() || found->second.width != w || found->second.height != h) {
            Glyphs made{w, h, std::vector<std::uint8_t>(std::size_t(w) * std::size_t(h))};
            page::glyphs(font, text, made.coverage.data(), w, h, GlyphMargin,
                         GlyphMargin + m.ascent);
            if (found != glyphs_.end()) {
                glyphBytes_ -= found->second.coverage.size();
                glyphs_.erase(found);
            }
            if (glyphBytes_ + made.coverage.size() > KeptGlyphBytes) {
                glyphs_.clear();
                glyphBytes_ = 0;
            }
            glyphBytes_ += made.coverage.size();
            found = glyphs_.emplace(std::move(key), std::move(made)).first;
        }
        const Glyphs &kept = found->second;
        const std::size_t skip = std::size_t(box.top - whole.top) * std::size_t(w)
                                 + std::size_t(box.left - whole.left);
        raster.blend(box.left, box.top, box.width, box.height, kept.coverage.data() + skip, w,
                     font.color);
        return;
    }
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
    materialize();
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
    materialize();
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
    materialize();
    RasterCanvas::textOut(x, y, text);
    const Size box = textExtent(text);
    page::noteText(element_, Rect{x, y, box.width, box.height}, pageText().metrics(font).ascent,
                   font, brush.color, text);
    touched(Rect{x - GlyphMargin, y - GlyphMargin, box.width + 2 * GlyphMargin,
                 box.height + 2 * GlyphMargin});
}

// A reset costs no pixels: the page shows the colour, and the picture's
// pixels are made at the first drawing after it. The window's
// surface is reset when it is first asked for and again when it is shown,
// and nothing is drawn on it before its first frame.
void SurfaceCanvas::reset(Size size, Color fill)
{
    const Size next{std::max(size.width, 0), std::max(size.height, 0)};
    if (!(plain_ && size_ == next && fill_ == fill))
        current_ = false;
    size_ = next;
    fill_ = fill;
    plain_ = true;
    clear_ = true;
    dirty_ = Rect{};
    page::forgetTexts(element_);
    schedule();
}

// Writing fresh memory for the first time is what costs in a browser: a
// picture of the same size is filled again in place, and an old one of
// another size goes before the new one is made, whose memory it may reuse.
void SurfaceCanvas::materialize()
{
    if (current_)
        return;
    if (raster().width() == size_.width && raster().height() == size_.height) {
        raster().fill(raster().bounds(), fill_);
    } else {
        raster() = Raster();
        raster() = Raster(size_.width, size_.height, fill_);
    }
    current_ = true;
}

void SurfaceCanvas::touched(const Rect &area)
{
    plain_ = false;
    dirty_ = unite(dirty_, clipped(area, Rect{0, 0, size_.width, size_.height}));
    schedule();
}

void SurfaceCanvas::schedule()
{
    if (size_.width > 0 && size_.height > 0 && !scheduled_) {
        scheduled_ = true;
        page::schedulePresent(element_, this);
    }
}

void SurfaceCanvas::repaint()
{
    if (plain_) {
        clear_ = true;
        schedule();
    } else {
        touched(raster().bounds());
    }
}

void SurfaceCanvas::present()
{
    scheduled_ = false;
    const Rect whole{0, 0, size_.width, size_.height};
    // A copy of the whole picture needs no filling first.
    if (clear_ && !(dirty_ == whole))
        page::fill(element_, size_.width, size_.height, fill_);
    clear_ = false;
    if (dirty_.width > 0 && dirty_.height > 0) {
        const Raster &r = raster();
        page::present(element_, r.pixels().data(), r.width(), r.height(), dirty_);
    }
    dirty_ = Rect{};
}

} // namespace plat::web
