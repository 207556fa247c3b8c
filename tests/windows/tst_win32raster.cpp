// The same drawings with the Win32 port's GDI canvas, on a bitmap in memory,
// and with the core's raster canvas, compared pixel for pixel: the Windows
// build shows GDI's pixels and every other build the raster's, so where the
// two part the builds differ. Text on the raster uses GDI's own glyphs, so
// only where the glyphs go is compared, not how a font looks.
#include "drawing/barchart.h"
#include "drawing/dataflow.h"
#include "platform/raster.h"
#include "platform/win32/win32.h"

#include <doctest/doctest.h>

#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using plat::Color;

// A top-down 32-bit bitmap selected into a memory device context.
class Dib {
public:
    Dib(int width, int height, Color fill) : width_(width), height_(height)
    {
        BITMAPINFO info{};
        // The compared canvases and pixel() count y from the top, so the height goes in negative;
        // a positive one would store the bottom row first. At 32 bits a pixel a row needs no
        // padding, which lets pixel() step by width_ alone.
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        dc_ = CreateCompatibleDC(nullptr);
        bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, reinterpret_cast<void **>(&bits_),
                                   nullptr, 0);
        REQUIRE(bitmap_ != nullptr);
        // The context's stock bitmap is kept so that the destructor can put it back.
        old_ = SelectObject(dc_, bitmap_);
        // The bitmap stores a pixel as 0x00RRGGBB, the reverse of GDI's own COLORREF. The paper
        // 255, 255, 225 becomes 0x00FFFFE1.
        const DWORD value = (DWORD(fill.r) << 16) | (DWORD(fill.g) << 8) | fill.b;
        for (int n = 0; n < width * height; ++n)
            bits_[n] = value;
    }
    ~Dib()
    {
        // The order matters: a bitmap cannot be properly deleted while it is selected, and the
        // context has to exist until it is deselected.
        SelectObject(dc_, old_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    // A copy would free the same context and bitmap a second time.
    Dib(const Dib &) = delete;
    Dib &operator=(const Dib &) = delete;

    HDC dc() const { return dc_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // The coordinates are not checked, so callers keep 0 <= x < width and 0 <= y < height. The top
    // byte of the stored value is ignored, as it holds no colour.
    Color pixel(int x, int y) const
    {
        // GDI may queue drawing calls; without the flush the memory read below could still lack
        // the latest ones.
        GdiFlush();
        const DWORD v = bits_[y * width_ + x];
        return plat::rgb((v >> 16) & 0xff, (v >> 8) & 0xff, v & 0xff);
    }

private:
    int width_;
    int height_;
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ old_ = nullptr;
    DWORD *bits_ = nullptr;
};

class DibCanvas : public plat::win32::GdiCanvas {
public:
    explicit DibCanvas(Dib &dib) : dib_(dib) {}

protected:
    HDC begin() override { return dib_.dc(); }
    // Nothing to release after a drawing call: the context belongs to the Dib and stays open until
    // that is destroyed.
    void done(HDC, const RECT &) override {}
    plat::Size surfaceSize() const override { return plat::Size{dib_.width(), dib_.height()}; }

private:
    // Only a reference, so the Dib has to outlive the canvas; compare() declares it first for
    // that.
    Dib &dib_;
};

// GDI's glyphs as coverage: drawn black on white, each pixel's darkness.
class GdiGlyphs : public plat::TextRenderer {
public:
    Metrics metrics(const plat::Font &font) override
    {
        Selected s(font);
        TEXTMETRICW m{};
        GetTextMetricsW(s.dc, &m);
        return Metrics{int(m.tmAscent), int(m.tmHeight)};
    }
    int advance(const plat::Font &font, const plat::String &text) override
    {
        Selected s(font);
        const std::wstring w(text.begin(), text.end());
        SIZE size{};
        GetTextExtentPoint32W(s.dc, w.data(), int(w.size()), &size);
        return int(size.cx);
    }
    // Draws the text on a scratch bitmap with a margin of one font height on each side, so that
    // strokes reaching outside the text's box are not cut off, then blends it in the font's
    // colour. With height 13, ascent 11, advance 40 and the baseline at (100, 50), the scratch is
    // 66 by 39 with its baseline at row 24, and it lands at (87, 26), which puts row 24 back on
    // 50.
    void drawGlyphs(plat::Raster &raster, plat::Point baseline, const plat::Font &font,
                    const plat::String &text) override
    {
        const Metrics m = metrics(font);
        const int margin = m.height;
        const int width = advance(font, text) + 2 * margin;
        const int height = 3 * m.height;
        Dib scratch(width, height, plat::rgb(255, 255, 255));
        HGDIOBJ old = SelectObject(scratch.dc(), plat::win32::font(font.name, font.pixelSize));
        SetBkMode(scratch.dc(), TRANSPARENT);
        SetTextColor(scratch.dc(), RGB(0, 0, 0));
        // With baseline alignment the y given to TextOutW is the baseline itself, which is why the
        // ascent is added there and taken off again when blending.
        SetTextAlign(scratch.dc(), TA_LEFT | TA_BASELINE | TA_NOUPDATECP);
        const std::wstring w(text.begin(), text.end());
        TextOutW(scratch.dc(), margin, margin + m.ascent, w.data(), int(w.size()));
        // The font is deselected before the scratch bitmap's destructor deletes the context.
        SelectObject(scratch.dc(), old);
        // White paper gives 0, full ink 255 and a grey of 200 gives 55. Only green is read, so
        // smoothing that colours the edges counts by that one channel.
        std::vector<std::uint8_t> coverage(std::size_t(width) * height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                coverage[std::size_t(y) * width + x] = std::uint8_t(255 - scratch.pixel(x, y).g);
        raster.blend(baseline.x - margin, baseline.y - margin - m.ascent, width, height,
                     coverage.data(), width, font.color);
    }

private:
    // Holds the screen's context with the font selected for as long as a measurement takes, and
    // hands both back on every way out of the scope.
    struct Selected {
        explicit Selected(const plat::Font &font)
            : dc(GetDC(nullptr)),
              old(SelectObject(dc, plat::win32::font(font.name, font.pixelSize)))
        {
        }
        ~Selected()
        {
            SelectObject(dc, old);
            ReleaseDC(nullptr, dc);
        }
        // Must stay declared before old: members are initialised in this order, and old is
        // obtained by selecting into dc.
        HDC dc;
        HGDIOBJ old;
    };
};

using Drawing = std::function<void(plat::Canvas &)>;

struct Difference {
    // Counts all differing pixels, including those left out of the text in first.
    int count = 0;
    // Differing pixels with a raster pixel of another colour beside them:
    // where the two draw an edge a pixel apart.
    int onEdges = 0;
    std::string first; // the first few differing pixels
};

// Draws on both canvases, starting from the same pen, brush and font.
Difference compare(int width, int height, Color paper, const Drawing &draw)
{
    Dib dib(width, height, paper);
    DibCanvas gdi(dib);
    GdiGlyphs glyphs;
    plat::RasterCanvas raster(glyphs, plat::Raster(width, height, paper));
    // The drawing runs once on each canvas, so it must not carry anything over from the first run
    // to the second. Setting pen, brush and font here undoes nothing on the other canvas but gives
    // both the same start.
    for (plat::Canvas *c :
         {static_cast<plat::Canvas *>(&gdi), static_cast<plat::Canvas *>(&raster)}) {
        c->pen = plat::Pen{plat::rgb(0, 0, 0), 1};
        c->brush = plat::Brush{plat::rgb(255, 255, 255)};
        c->font = plat::Font{u"Tahoma", 11, plat::rgb(0, 0, 0), false};
        draw(*c);
    }
    const plat::Raster &r = raster.raster();
    // Looks at the four direct neighbours, not the diagonal ones, and only in the raster's
    // picture. Neighbours outside the bitmap are skipped, so the border itself does not count as
    // an edge. A stray GDI pixel in the middle of a flat area is therefore no edge.
    const auto onEdge = [&](int x, int y) {
        const Color here = r.pixel(x, y);
        for (const auto &[nx, ny] : {std::pair{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}})
            if (nx >= 0 && ny >= 0 && nx < width && ny < height && r.pixel(nx, ny) != here)
                return true;
        return false;
    };
    Difference d;
    std::ostringstream first;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Color g = dib.pixel(x, y);
            const Color c = r.pixel(x, y);
            if (g == c)
                continue;
            // Adds 1 or 0, so onEdges equals count exactly when each difference lies on an edge.
            d.onEdges += onEdge(x, y);
            // The first twelve are described, for counts 0 to 11; counting goes on after that.
            if (d.count++ < 12)
                first << " (" << x << "," << y << ") gdi " << int(g.r) << "/" << int(g.g) << "/"
                      << int(g.b) << " raster " << int(c.r) << "/" << int(c.g) << "/" << int(c.b);
        }
    d.first = first.str();
    return d;
}

// Same: every pixel alike. Edges: GDI's wide pen and the raster's part
// only along the edges of the shape (see the report printed).
enum class Expect { Same, Edges };

struct Row {
    std::string name;
    Drawing draw;
    Expect expect = Expect::Same;
};

void checkAll(const std::vector<Row> &rows, int width, int height, Color paper)
{
    // Pixels are compared at equal coordinates with no conversion, so the GDI side has to run at
    // scale 1.
    plat::win32::setScale(1.0);
    for (const Row &row : rows) {
        INFO(row.name);
        const Difference d = compare(width, height, paper, row.draw);
        INFO("differing pixels:", d.first);
        if (row.expect == Expect::Same) {
            CHECK(d.count == 0);
        } else {
            // Also holds when nothing differs, both being 0. A difference away from an edge fails
            // the row, however few there are.
            CHECK(d.onEdges == d.count);
            if (d.count != 0)
                MESSAGE(row.name, ": ", d.count, " edge pixels differ");
        }
    }
}

Drawing line(plat::Point from, plat::Point to, int width)
{
    // Captures by value, because the returned function is called long after the arguments are
    // gone.
    return [=](plat::Canvas &c) {
        c.pen = plat::Pen{plat::rgb(0, 0, 255), width};
        c.moveTo(from.x, from.y);
        c.lineTo(to.x, to.y);
    };
}

} // namespace

TEST_CASE("lines in every direction, 1 to 3 pixels wide")
{
    // From the centre to points all round: along the axes, the diagonals,
    // and a shallow and a steep line in every octant.
    const plat::Point centre{24, 24};
    // Offsets from the centre are 16 and 0, 16 and 16, 16 and 5, or 13 and 7, with each sign and
    // order, so a rounding rule that favours one direction shows up.
    const plat::Point ends[] = {{40, 24}, {40, 29}, {40, 40}, {29, 40}, {24, 40}, {19, 40},
                                {8, 40},  {8, 29},  {8, 24},  {8, 19},  {8, 8},   {19, 8},
                                {24, 8},  {29, 8},  {40, 8},  {40, 19}, {37, 31}, {31, 37},
                                {11, 31}, {17, 37}, {11, 17}, {17, 11}, {37, 17}, {31, 11}};
    std::vector<Row> rows;
    for (int width : {1, 2, 3})
        for (const plat::Point end : ends) {
            std::ostringstream name;
            name << "width " << width << " to (" << end.x << "," << end.y << ")";
            rows.push_back(
                {name.str(), line(centre, end, width), width == 1 ? Expect::Same : Expect::Edges});
        }
    // Lines passing midway between two pixels at every other step.
    for (const plat::Point end : {plat::Point{30, 27},
                                  {18, 27},
                                  {30, 21},
                                  {18, 21},
                                  {27, 30},
                                  {21, 30},
                                  {27, 18},
                                  {21, 18}}) {
        // To (30, 27) the line goes 6 across and 3 down, so after one step y is 24.5, as near to
        // row 24 as to 25. Both canvases must round such ties alike in each octant.
        std::ostringstream name;
        name << "ties, to (" << end.x << "," << end.y << ")";
        rows.push_back({name.str(), line(centre, end, 1)});
    }
    rows.push_back({"no length, width 1", line(centre, centre, 1)});
    rows.push_back({"no length, width 3", line(centre, centre, 3), Expect::Edges});
    // The line is y = x + 10, so it should cross the bitmap from (0, 10) to (37, 47). It tests
    // that long lines keep their exact course when most of their length lies outside.
    rows.push_back({"far beyond the bitmap", line({-100000, -99990}, {100000, 100010}, 1)});
    checkAll(rows, 48, 48, plat::rgb(255, 255, 255));
}

TEST_CASE("rectangles with pen and brush")
{
    // The corners are 64-bit because some rows below pass values that do not fit the 32-bit
    // coordinates GDI takes.
    const auto rectangle = [](std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                              int penWidth) {
        return [=](plat::Canvas &c) {
            c.pen = plat::Pen{plat::rgb(0, 0, 0), penWidth};
            c.brush = plat::Brush{plat::rgb(155, 0, 0)};
            c.rectangle(x1, y1, x2, y2);
        };
    };
    // The paper differs from the pen, the brush and the default white brush, so a missing or
    // misplaced fill changes pixels. GDI draws a pen of width 0 one pixel wide, and the last row
    // holds the raster to the same.
    checkAll({{"corners in order", rectangle(3, 4, 20, 15, 1)},
              {"corners swapped", rectangle(20, 15, 3, 4, 1)},
              {"one corner above", rectangle(3, 15, 20, 4, 1)},
              {"two pixels wide", rectangle(5, 5, 7, 20, 1)},
              {"one pixel high", rectangle(5, 5, 20, 6, 1)},
              {"no height", rectangle(5, 9, 20, 9, 1)},
              {"a bar below the baseline, far down", rectangle(14, 20, 19, 2'000'000'000'000LL, 1)},
              {"wider than the bitmap both ways",
               rectangle(-5'000'000'000LL, 6, 5'000'000'000LL, 12, 1)},
              {"pen 0 wide", rectangle(3, 4, 20, 15, 0)}},
             32, 24, plat::rgb(255, 255, 225));
}

TEST_CASE("the chart and the data-flow figure")
{
    model::Cells cells{};
    const std::int32_t values[] = {0, 5, -3, 120, 139, 140, 141, -20, 1000, -1000, 7};
    // Reads one value for each cell, so the list above must be at least as long as model::Cells.
    for (std::size_t k = 0; k < cells.size(); ++k)
        cells[k] = values[k];
    const auto chart = [&](int L, int U, bool titled) {
        return [=](plat::Canvas &c) {
            // Passed by reference to the drawing, so it is made afresh in each call; a shared one
            // could start the second canvas from the value the first left.
            std::int32_t i = 0;
            drawing::drawBarChart(c, plat::Size{178, 156}, L, U, cells, i);
            if (titled)
                drawing::drawChartTitle(c);
        };
    };
    // The bitmap has the size passed to drawBarChart. The last row gives a lower bound above the
    // upper one, where both canvases must still agree.
    checkAll({{"cells 0..10", chart(0, 10, false)},
              {"cells 3..5 with the title", chart(3, 5, true)},
              {"an empty range", chart(4, 3, false)}},
             178, 156, plat::rgb(255, 255, 255));

    const auto figure = [](int width) {
        return [=](plat::Canvas &c) {
            c.pen = plat::Pen{plat::rgb(0, 0, 255), width};
            std::int32_t i = 0;
            drawing::drawDataFlowFigure(c, drawing::FigureGeometry{260, 19, 350, 202, 700}, i);
        };
    };
    // The one-pixel figure has to match exactly; the three-pixel one may part along its edges, as
    // the wide lines do.
    checkAll({{"the figure, 1-pixel pen", figure(1)},
              {"the figure, blue 3-pixel pen", figure(3), Expect::Edges}},
             800, 600, plat::rgb(236, 233, 216));
}
