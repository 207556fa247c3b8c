/*
 * Draws lines, rectangles, fills and glyph coverage on small pictures and compares the result
 * pixel by pixel with a hand-drawn one. picture() turns a raster into text and rows() builds the
 * expected text in the same layout, so one string comparison covers drawn and untouched pixels
 * alike. Most cases are tables whose rows each get a fresh raster, with INFO naming the row in a
 * failure. The canvas case puts a fake text renderer behind RasterCanvas, so that text placement
 * can be checked without a real font.
 */
#include "platform/raster.h"

#include <doctest/doctest.h>

#include <climits>
#include <new>
#include <string>
#include <vector>

// The drawing rules on a plain picture. Every expected picture below was
// drawn by hand from the rule it names: '#' is the pen's colour, 'o' the
// brush's, '.' the background.

namespace {

using plat::Point;
using plat::Raster;

// These three colours must stay different from one another, because picture() tells pixels apart
// by exact colour alone.
const plat::Color Paper = plat::rgb(255, 255, 255);
const plat::Color Ink = plat::rgb(0, 0, 0);
const plat::Color Fill = plat::rgb(0, 160, 0);

// The picture as rows of characters, for comparing with a drawn one and
// for a readable failure.
std::string picture(const Raster &r)
{
    std::string out;
    for (int y = 0; y < r.height(); ++y) {
        for (int x = 0; x < r.width(); ++x) {
            const plat::Color c = r.pixel(x, y);
            // A colour outside the three becomes '?', which no expected picture contains, so a
            // pixel that was only partly blended fails the comparison instead of passing for ink
            // or paper.
            out += c == Paper ? '.' : c == Ink ? '#' : c == Fill ? 'o' : '?';
        }
        out += '\n';
    }
    return out;
}

// Ends each row with a newline, the last one too, exactly as picture() does: {".#", ".."} gives
// ".#\n..\n". A missing final newline would make every comparison fail.
std::string rows(std::initializer_list<const char *> lines)
{
    std::string out;
    for (const char *line : lines)
        (out += line) += '\n';
    return out;
}

// One line to draw and the whole picture it must leave. The width is handed to Raster::line as it
// stands, so a row may also use 0.
struct LineRow {
    const char *name;
    Point from;
    Point to;
    int width;
    std::string expected; // 8 × 8
};

// Draws each row on its own 8 × 8 raster, so no pixels carry over from the row before. CHECK lets
// the loop go on after a mismatch, so one run reports every row that differs.
void checkLines(std::initializer_list<LineRow> table)
{
    for (const LineRow &row : table) {
        INFO(row.name);
        Raster r(8, 8, Paper);
        r.line(row.from, row.to, row.width, Ink);
        CHECK(picture(r) == row.expected);
    }
}

} // namespace

// The pixels run from the start up to, but not including, the end: {1, 2} to {6, 2} covers x = 1
// to 5, and the same segment drawn backwards covers x = 6 to 2. Joined segments therefore meet
// without painting the shared point twice, and a line of no length paints nothing.
TEST_CASE("a thin line leaves out its end point, whichever way it runs")
{
    // Without a tie, rounding decides: from {1, 1} to {6, 3} the true y at x = 2, 3, 4, 5 is 1.4,
    // 1.8, 2.2, 2.6, which gives rows 1, 2, 2, 3. With a tie the smaller coordinate wins: from {1,
    // 1} to {5, 3} y is 1.5 at x = 2 and 2.5 at x = 4, giving rows 1 and 2. The reversed line must
    // choose the same rows there, so the rule cannot depend on the direction of stepping.
    checkLines({
        {"right",
         {1, 2},
         {6, 2},
         1,
         rows({"........", "........", ".#####..", "........", "........", "........", "........",
               "........"})},
        {"left",
         {6, 2},
         {1, 2},
         1,
         rows({"........", "........", "..#####.", "........", "........", "........", "........",
               "........"})},
        {"down",
         {3, 1},
         {3, 5},
         1,
         rows({"........", "...#....", "...#....", "...#....", "...#....", "........", "........",
               "........"})},
        {"up",
         {3, 5},
         {3, 1},
         1,
         rows({"........", "........", "...#....", "...#....", "...#....", "...#....", "........",
               "........"})},
        // Shallow and steep ones in each octant, none with a tie: in each
        // column (row) the pixel nearest the true line.
        {"shallow right-down",
         {1, 1},
         {6, 3},
         1,
         rows({"........", ".##.....", "...##...", ".....#..", "........", "........", "........",
               "........"})},
        {"shallow left-up",
         {6, 3},
         {1, 1},
         1,
         rows({"........", "..#.....", "...##...", ".....##.", "........", "........", "........",
               "........"})},
        {"steep down-right",
         {2, 1},
         {4, 6},
         1,
         rows({"........", "..#.....", "..#.....", "...#....", "...#....", "....#...", "........",
               "........"})},
        {"steep up-left",
         {4, 6},
         {2, 1},
         1,
         rows({"........", "........", "..#.....", "...#....", "...#....", "....#...", "....#...",
               "........"})},
        {"shallow right-up",
         {1, 5},
         {6, 3},
         1,
         rows({"........", "........", "........", ".....#..", "...##...", ".##.....", "........",
               "........"})},
        {"steep down-left",
         {5, 1},
         {3, 6},
         1,
         rows({"........", ".....#..", ".....#..", "....#...", "....#...", "...#....", "........",
               "........"})},
        // Where the true line passes midway between two pixels, the one
        // with the smaller coordinate, whichever way the line runs.
        {"tie, shallow right-down",
         {1, 1},
         {5, 3},
         1,
         rows({"........", ".##.....", "...##...", "........", "........", "........", "........",
               "........"})},
        {"tie, shallow left-up",
         {5, 3},
         {1, 1},
         1,
         rows({"........", "..#.....", "...##...", ".....#..", "........", "........", "........",
               "........"})},
        {"tie, steep down-right",
         {2, 1},
         {3, 5},
         1,
         rows({"........", "..#.....", "..#.....", "..#.....", "...#....", "........", "........",
               "........"})},
        {"tie, steep up-left",
         {3, 5},
         {2, 1},
         1,
         rows({"........", "........", "..#.....", "..#.....", "...#....", "...#....", "........",
               "........"})},
        {"diagonal",
         {1, 1},
         {5, 5},
         1,
         rows({"........", ".#......", "..#.....", "...#....", "....#...", "........", "........",
               "........"})},
        {"no length",
         {3, 3},
         {3, 3},
         1,
         rows({"........", "........", "........", "........", "........", "........", "........",
               "........"})},
        {"a pen of width 0 draws as 1",
         {1, 2},
         {4, 2},
         0,
         rows({"........", "........", ".###....", "........", "........", "........", "........",
               "........"})},
    });
}

// Unlike a thin line, a wide one covers its end point and reaches past it by half the width. At 3
// wide, {2, 3} to {5, 3} fills x = 1 to 6, and a line of no length still leaves a dot.
TEST_CASE("a wide line is centred on its path and has round ends")
{
    // An end takes the pixel centres within half the width. For width 3 a corner of the 3 × 3 box
    // is about 1.41 away, inside 1.5, so the end is square; for width 2 the same corner is beyond
    // 1, which leaves a cross; for width 5 the box corners are about 2.83 away, beyond 2.5. In the
    // slanting row the distance of (3,2) is |3·1 − 4·2| / 5 = 1 exactly, so that row fixes what
    // happens on the very edge of the band.
    checkLines({
        // The band three rows high, and a 3 × 3 end around each end point.
        {"3 wide, right",
         {2, 3},
         {5, 3},
         3,
         rows({"........", "........", ".######.", ".######.", ".######.", "........", "........",
               "........"})},
        {"3 wide, up",
         {3, 6},
         {3, 2},
         3,
         rows({"........", "..###...", "..###...", "..###...", "..###...", "..###...", "..###...",
               "..###..."})},
        // An even width: the band one row more above the line than below
        // (one column more to the left); the ends the pixels within 1 of
        // the end point, a cross.
        {"2 wide, right",
         {2, 3},
         {5, 3},
         2,
         rows({"........", "........", "..####..", ".######.", "..#..#..", "........", "........",
               "........"})},
        {"2 wide, down",
         {3, 1},
         {3, 4},
         2,
         rows({"...#....", "..###...", "..##....", "..##....", "..###...", "...#....", "........",
               "........"})},
        // Slanting 3 across and 4 down, so some centres lie exactly 1 from
        // the line: (3,2) above it is in, (2,4) below it is not.
        {"2 wide, slanting",
         {1, 1},
         {4, 5},
         2,
         rows({".#......", "###.....", ".###....", "..##....", "...##...", "...###..", "....#...",
               "........"})},
        // Along the diagonal: the centres less than 1.5 from it, between the
        // two perpendiculars through the end points, and the two 3 × 3 ends.
        {"3 wide, diagonal",
         {2, 2},
         {5, 5},
         3,
         rows({"........", ".###....", ".####...", ".#####..", "..#####.", "...####.", "....###.",
               "........"})},
        {"3 wide, no length",
         {3, 3},
         {3, 3},
         3,
         rows({"........", "........", "..###...", "..###...", "..###...", "........", "........",
               "........"})},
        // Width 5: the end takes the centres within 2.5, a disc that
        // leaves out the corners of its 5 × 5 box.
        {"5 wide, no length",
         {3, 3},
         {3, 3},
         5,
         rows({"........", "..###...", ".#####..", ".#####..", ".#####..", "..###...", "........",
               "........"})},
    });
}

// The coordinates span the whole int range, so a difference such as INT_MAX − INT_MIN = 4294967295
// does not fit in an int. Stepping through every pixel of such a line would take billions of
// steps, so the work has to depend on the visible part.
TEST_CASE("lines far beyond the picture draw their visible part at once")
{
    struct Row {
        const char *name;
        int width;
    };
    for (const Row row : {Row{"thin", 1}, Row{"3 wide", 3}}) {
        INFO(row.name);
        Raster r(8, 8, Paper);
        // Both differences are equal, so the path is the exact diagonal and passes through (k, k)
        // for every visible k.
        r.line({INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}, row.width, Ink);
        // Only the diagonal and two far corners are checked, because these hold for both widths;
        // the 3 wide line also covers pixels beside the diagonal.
        for (int k = 0; k < 8; ++k)
            CHECK(r.pixel(k, k) == Ink);
        CHECK(r.pixel(0, 7) == Paper);
        CHECK(r.pixel(7, 0) == Paper);
    }
    // A horizontal line across the whole range must fill its row from edge to edge. The end point
    // it leaves out lies far outside the picture.
    Raster r(8, 8, Paper);
    r.line({INT_MIN, 3}, {INT_MAX, 3}, 1, Ink);
    CHECK(picture(r)
          == rows({"........", "........", "........", "########", "........", "........",
                   "........", "........"}));
}

// The corners may come in any order, and the right and bottom edges are left out: 1, 1, 6, 5
// covers columns 1 to 5 and rows 1 to 4. The outline takes the outermost pixels of that area, and
// the brush gets what remains, which is nothing when the shape is two pixels wide.
TEST_CASE("a rectangle: the pen on its border, the brush inside")
{
    struct Row {
        const char *name;
        // 64 bits wide, because the rows go far beyond int, up to INT64_MAX. Clipping must not
        // move the border: in the row that starts at y1 = -3 the top edge is above the picture, so
        // brush colour reaches row 0 and no outline appears there.
        std::int64_t x1, y1, x2, y2;
        int penWidth;
        std::string expected; // 8 × 6
    };
    const Row table[] = {
        // Columns x1..x2-1 and rows y1..y2-1.
        {"corners in order", 1, 1, 6, 5, 1,
         rows({"........", ".#####..", ".#ooo#..", ".#ooo#..", ".#####..", "........"})},
        {"corners swapped", 6, 5, 1, 1, 1,
         rows({"........", ".#####..", ".#ooo#..", ".#ooo#..", ".#####..", "........"})},
        {"two wide: all border", 2, 1, 4, 4, 1,
         rows({"........", "..##....", "..##....", "..##....", "........", "........"})},
        {"no height", 1, 3, 6, 3, 1,
         rows({"........", "........", "........", "........", "........", "........"})},
        {"pen 0 wide: outlined as 1", 1, 1, 6, 5, 0,
         rows({"........", ".#####..", ".#ooo#..", ".#ooo#..", ".#####..", "........"})},
        {"pen 3 wide: still one pixel", 1, 1, 6, 5, 3,
         rows({"........", ".#####..", ".#ooo#..", ".#ooo#..", ".#####..", "........"})},
        // The border beyond the picture stays beyond it.
        {"far wider than the picture", -1'000'000'000'000'000, 2, 1'000'000'000'000'000, 5, 1,
         rows({"........", "........", "########", "oooooooo", "########", "........"})},
        {"reaching out at the right", 5, -3, INT64_MAX, 3, 1,
         rows({".....#oo", ".....#oo", ".....###", "........", "........", "........"})},
        {"wholly outside", 9, 1, 12, 4, 1,
         rows({"........", "........", "........", "........", "........", "........"})},
    };
    for (const Row &row : table) {
        INFO(row.name);
        Raster r(8, 6, Paper);
        r.rectangle(row.x1, row.y1, row.x2, row.y2, plat::Pen{Ink, row.penWidth},
                    plat::Brush{Fill});
        CHECK(picture(r) == row.expected);
    }
}

// The bounds are exact for thin horizontal and vertical lines and roomier for others. The thin
// diagonal's box of x 1 to 4 and y 1 to 3 grows by one pixel on each side to {0, 0, 6, 5}; the 3
// wide line's box grows by 3 to {-1, 0, 10, 7}.
TEST_CASE("the touched area of a line holds every pixel it covers")
{
    struct Row {
        const char *name;
        Point from, to;
        int width;
        plat::Rect expected;
    };
    const Row table[] = {
        {"thin right, end left out", {1, 2}, {6, 2}, 1, {1, 2, 5, 1}},
        {"thin up, end left out", {3, 5}, {3, 1}, 1, {3, 2, 1, 4}},
        {"thin diagonal, a pixel around", {1, 1}, {4, 3}, 1, {0, 0, 6, 5}},
        {"no length", {3, 3}, {3, 3}, 1, {}},
        {"3 wide, the width around", {2, 3}, {5, 3}, 3, {-1, 0, 10, 7}},
    };
    for (const Row &row : table) {
        INFO(row.name);
        CHECK(plat::lineBounds(row.from, row.to, row.width) == row.expected);
        Raster r(16, 16, Paper);
        // Moves the line away from the top left edge, since one expected area starts at x = -1.
        // Shifted by 5, each expected area lies wholly inside the 16 × 16 raster, so a pixel just
        // outside it is still drawn and can be caught.
        const Point shift{5, 5};
        r.line({row.from.x + shift.x, row.from.y + shift.y},
               {row.to.x + shift.x, row.to.y + shift.y}, row.width, Ink);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                if (r.pixel(x, y) != Ink)
                    continue;
                // Back to the row's own coordinates, in which the expected area is given.
                const int bx = x - shift.x;
                const int by = y - shift.y;
                CHECK(bx >= row.expected.left);
                CHECK(bx < row.expected.right());
                CHECK(by >= row.expected.top);
                CHECK(by < row.expected.bottom());
            }
    }
}

namespace {

// Glyphs as a test sees them: each character 2 wide, the font 4 high with
// an ascent of 3, every glyph one pixel of ink at its baseline.
class FixedText : public plat::TextRenderer {
public:
    Metrics metrics(const plat::Font &) override { return Metrics{3, 4}; }
    int advance(const plat::Font &, const plat::String &text) override
    {
        return 2 * static_cast<int>(text.size());
    }
    // Notes where it was asked to draw, then puts one pixel at the left of each character's cell:
    // three characters from baseline x = 4 leave ink at x = 4, 6 and 8.
    void drawGlyphs(Raster &raster, Point baseline, const plat::Font &font,
                    const plat::String &text) override
    {
        baselines.push_back(baseline);
        // Full coverage, so each glyph pixel takes exactly the font's colour and picture() can
        // recognise it.
        const std::uint8_t ink = 255;
        for (std::size_t n = 0; n < text.size(); ++n)
            raster.blend(baseline.x + 2 * static_cast<int>(n), baseline.y, 1, 1, &ink, 1,
                         font.color);
    }
    // One entry for each drawGlyphs call, in call order, so its size also shows how often the
    // canvas asked for text.
    std::vector<Point> baselines;
};

} // namespace

TEST_CASE("the raster canvas: pen position, shapes and text on the brush's box")
{
    // Declared before the canvas that uses it, so it is destroyed after it. The test reads the
    // recorded baselines from this same object.
    FixedText text;
    plat::RasterCanvas canvas(text, Raster(10, 7, Paper));
    canvas.pen = plat::Pen{Ink, 1};
    canvas.brush = plat::Brush{Fill};
    canvas.font.color = Ink;

    canvas.moveTo(0, 0);
    // Paints x = 0 to 2 and leaves the pen at the end point it did not paint.
    canvas.lineTo(3, 0);
    CHECK(canvas.penPos() == Point{3, 0});
    canvas.textOut(4, 1, u"abc");
    // The box: 6 wide from x = 4, 4 high from y = 1; the glyphs' baseline
    // 3 below its top; the pen moves to the box's right end.
    REQUIRE(text.baselines.size() == 1);
    // The y passed to textOut is the top of the box, so the ascent is added for the renderer: 1 +
    // 3 = 4.
    CHECK(text.baselines[0] == Point{4, 4});
    CHECK(canvas.penPos() == Point{10, 1});
    CHECK(canvas.textExtent(u"abc") == plat::Size{6, 4});
    // Two rows high, so it is all outline. The picture below also fixes the order within textOut:
    // the box is filled before the glyphs are drawn, otherwise the brush would cover their ink.
    canvas.rectangle(0, 5, 3, 7);
    CHECK(picture(canvas.raster())
          == rows({"###.......", "....oooooo", "....oooooo", "....oooooo", "....#o#o#o",
                   "###.......", "###......."}));
}

TEST_CASE("blending glyph coverage onto the picture")
{
    struct Row {
        const char *name;
        std::uint8_t coverage;
        plat::Color expected; // black over white
    };
    const Row table[] = {
        {"none keeps the picture", 0, plat::rgb(255, 255, 255)},
        {"full replaces it", 255, plat::rgb(0, 0, 0)},
        // 255 * 127 / 255 rounded: 127.
        {"about half", 128, plat::rgb(127, 127, 127)},
    };
    for (const Row &row : table) {
        INFO(row.name);
        Raster r(3, 3, Paper);
        // A mask of one byte with a stride of 1. The picture stays opaque whatever the coverage,
        // and the neighbouring pixels stay as they were.
        r.blend(1, 1, 1, 1, &row.coverage, 1, Ink);
        CHECK(r.pixel(1, 1) == row.expected);
        CHECK(r.alpha(1, 1) == 255);
        CHECK(r.pixel(0, 0) == Paper);
    }
    // Partly outside: only the part inside is touched.
    Raster r(2, 2, Paper);
    const std::uint8_t full[4] = {255, 255, 255, 255};
    // The mask covers x = 1 to 2 and y = -1 to 0, so only (1, 0) lies within the 2 × 2 picture.
    r.blend(1, -1, 2, 2, full, 2, Ink);
    CHECK(picture(r) == rows({".#", ".."}));
}

// Each pixel is checked on its own, inside and outside the area, so a fill that strays over an
// edge or into the next row is caught at its exact position.
TEST_CASE("a new picture and a fill: every pixel of the area, opaque, nothing else")
{
    struct Row {
        const char *name;
        int width, height;
        plat::Rect area;
    };
    const Row table[] = {
        {"inside", 7, 5, {1, 1, 3, 2}},
        {"the whole picture", 7, 5, {0, 0, 7, 5}},
        {"one column", 7, 5, {6, 0, 1, 5}},
        {"one row", 7, 5, {0, 4, 7, 1}},
        {"over the top left corner", 7, 5, {-3, -2, 5, 4}},
        {"over the bottom right corner", 7, 5, {5, 3, 10, 10}},
        {"wholly outside", 7, 5, {8, 1, 3, 3}},
        {"no width", 7, 5, {2, 2, 0, 3}},
        {"a negative size", 7, 5, {4, 4, -2, -2}},
        {"a picture one pixel wide", 1, 6, {0, 2, 1, 3}},
        {"an empty picture", 0, 0, {0, 0, 3, 3}},
    };
    // Three unequal channel values, none of them found in Fill, so mixed-up channels or a
    // half-written pixel can show.
    const plat::Color background = plat::rgb(12, 34, 56);
    for (const Row &row : table) {
        INFO(row.name);
        Raster r(row.width, row.height, background);
        r.fill(row.area, Fill);
        // Four bytes for each pixel. The width is converted first, so the product is worked out in
        // size_t.
        REQUIRE(r.pixels().size() == std::size_t(row.width) * row.height * 4);
        for (int y = 0; y < row.height; ++y) {
            for (int x = 0; x < row.width; ++x) {
                INFO("pixel " << x << ", " << y);
                // Worked out from the plain numbers of the row, not from the raster's own
                // clipping. {-3, -2, 5, 4} leaves columns 0 to 1 and rows 0 to 1; a negative size
                // such as {4, 4, -2, -2} asks for x >= 4 and x < 2, so no pixel qualifies.
                const bool inArea = x >= row.area.left && x < row.area.left + row.area.width
                                    && y >= row.area.top && y < row.area.top + row.area.height;
                CHECK(r.pixel(x, y) == (inArea ? Fill : background));
                CHECK(r.alpha(x, y) == 255);
            }
        }
    }
}

TEST_CASE("picture sizes")
{
    // A negative width counts as 0, and the picture then holds no bytes at all, even though its
    // height is positive.
    CHECK(Raster(-5, 3).width() == 0);
    CHECK(Raster(-5, 3).pixels().empty());
    CHECK(Raster(3, 2).pixels().size() == 3 * 2 * 4);
    // Column 3 is one past the last. Reading outside the picture gives the default colour and an
    // alpha of 0, where pixels inside have 255.
    CHECK(Raster(3, 2).pixel(3, 0) == plat::Color{});
    CHECK(Raster(3, 2).alpha(-1, 0) == 0);
    // The byte count, INT_MAX × INT_MAX × 4, is just under 2^64. In 32-bit arithmetic it would
    // wrap to 4 and a tiny buffer would pass for a huge picture, so the constructor has to throw
    // instead.
    CHECK_THROWS_AS(Raster(INT_MAX, INT_MAX), std::bad_alloc);
}
