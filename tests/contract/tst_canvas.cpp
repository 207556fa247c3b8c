// The image's canvas, pixel by pixel: a 1-pixel line leaves out its end
// point whichever way it runs; a rectangle's pen covers the border of
// x1..x2-1 by y1..y2-1 and the brush its inside, corners in any order; text
// stands with its top-left corner at the point on a box of the brush colour
// as large as textExtent says; textExtent follows the font as it is now.
#include "contract/fixture.h"

#include <doctest/doctest.h>

#include <string>

namespace {

// Draws on an image in a shown window and reads single pixels back, so the drawing rules are held
// to exact coordinates. CanvasFixture first paints the image white; a test then sets the pen,
// brush or font of the shared canvas, draws, and hands its expected pixels to checkPixels, which
// lets the window settle before it reads. Text sizes are held against contract::measure for the
// same font. Rows of a table share one canvas that is not wiped between them, so where they draw
// and in what order matters.
const plat::Color white = plat::rgb(255, 255, 255);
const plat::Color black = plat::rgb(0, 0, 0);
const plat::Color red = plat::rgb(255, 0, 0);
const plat::Color blue = plat::rgb(0, 0, 255);

// The base shows and settles the window before the image is made on its form. Members initialise
// in the order they are declared, so image must stay above canvas, which is a reference taken from
// it.
struct CanvasFixture : contract::WindowFixture {
    CanvasFixture()
    {
        image->setBounds(plat::Rect{10, 10, 178, 156});
        canvas.pen = plat::Pen{black, 1};
        canvas.brush = plat::Brush{white};
        // One pixel larger than the 178 by 156 image on each side: the rectangle covers -1..178 by
        // -1..156, so its black border falls outside and only the white inside, 0..177 by 0..155,
        // lands on the bitmap.
        canvas.rectangle(-1, -1, 179, 157);
    }
    plat::Image *image = new plat::Image(&form);
    plat::Canvas &canvas = image->canvas();
};

// Colours are compared as text so that a failed check prints both as numbers, such as 255,0,0 for
// red.
std::string text(plat::Color c)
{
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

struct Pixel {
    int x, y;
    plat::Color color;
};

void checkPixels(plat::Image &image, const std::vector<Pixel> &pixels)
{
    contract::settle();
    for (const Pixel &p : pixels) {
        CAPTURE(p.x);
        CAPTURE(p.y);
        // CHECK goes on after a wrong pixel where REQUIRE would stop, so one run names every pixel
        // of the list that is off.
        CHECK(text(contract::pixel(image, p.x, p.y)) == text(p.color));
    }
}

} // namespace

TEST_CASE_FIXTURE(CanvasFixture, "canvas: a new bitmap is white")
{
    CHECK(image->hasBitmap());
    checkPixels(*image, {{0, 0, white}, {100, 100, white}, {177, 155, white}});
}

TEST_CASE_FIXTURE(CanvasFixture, "canvas: a 1-pixel line leaves out its end point")
{
    struct Row {
        const char *what;
        plat::Point from, to;
        std::vector<plat::Point> drawn;
        plat::Point left;
    };
    // Each row has a place of its own, since a line that ran over another row's end point would
    // blacken a pixel that must still be white.
    const Row rows[] = {
        {"to the right", {10, 10}, {14, 10}, {{10, 10}, {11, 10}, {12, 10}, {13, 10}}, {14, 10}},
        {"to the left", {34, 10}, {30, 10}, {{34, 10}, {33, 10}, {32, 10}, {31, 10}}, {30, 10}},
        {"down", {50, 10}, {50, 14}, {{50, 10}, {50, 11}, {50, 12}, {50, 13}}, {50, 14}},
        {"up", {60, 14}, {60, 10}, {{60, 14}, {60, 13}, {60, 12}, {60, 11}}, {60, 10}},
        {"diagonal down right",
         {70, 10},
         {74, 14},
         {{70, 10}, {71, 11}, {72, 12}, {73, 13}},
         {74, 14}},
        {"diagonal up left",
         {94, 34},
         {90, 30},
         {{94, 34}, {93, 33}, {92, 32}, {91, 31}},
         {90, 30}},
        {"diagonal up right",
         {100, 34},
         {104, 30},
         {{100, 34}, {101, 33}, {102, 32}, {103, 31}},
         {104, 30}},
        {"a single point draws nothing", {120, 20}, {120, 20}, {}, {120, 20}},
    };
    for (const Row &row : rows) {
        INFO(std::string(row.what));
        canvas.pen = plat::Pen{black, 1};
        canvas.moveTo(row.from.x, row.from.y);
        canvas.lineTo(row.to.x, row.to.y);
        // The pen stands on the end point although that pixel is not drawn.
        CHECK(canvas.penPos() == row.to);
        std::vector<Pixel> expected;
        for (const plat::Point &p : row.drawn)
            expected.push_back({p.x, p.y, black});
        // For the single-point row this is the sole entry, and it shows that nothing was drawn.
        expected.push_back({row.left.x, row.left.y, white});
        checkPixels(*image, expected);
    }
}

TEST_CASE_FIXTURE(CanvasFixture, "canvas: a rectangle's border and inside, corners in any order")
{
    struct Row {
        const char *what;
        int x1, y1, x2, y2;
        int left, top, right, bottom; // the pixels the rectangle covers
    };
    // The far edges are one less than the larger coordinate: x from 20 to 30 covers 20..29, and
    // from 70 to 60 covers 60..69. The last row starts at -5, so its left is the bitmap's edge, 0,
    // and not the rectangle's border.
    const Row rows[] = {
        {"top-left first", 20, 20, 30, 28, 20, 20, 29, 27},
        {"bottom-right first", 70, 48, 60, 40, 60, 40, 69, 47},
        {"top-right first", 110, 20, 100, 28, 100, 20, 109, 27},
        {"partly off the bitmap", -5, 100, 10, 110, 0, 100, 9, 109},
    };
    for (const Row &row : rows) {
        INFO(std::string(row.what));
        canvas.pen = plat::Pen{black, 1};
        canvas.brush = plat::Brush{red};
        canvas.rectangle(row.x1, row.y1, row.x2, row.y2);
        const int midX = (row.left + row.right) / 2;
        const int midY = (row.top + row.bottom) / 2;
        // For the first row the middle is 24, 23. The red pixel diagonally inside the bottom-right
        // corner shows that the pen is 1 pixel wide there; the white ones outside show that
        // nothing spills over.
        checkPixels(*image, {
                                {row.right, row.top, black},
                                {row.right, row.bottom, black},
                                {midX, row.top, black},
                                {midX, row.bottom, black},
                                {row.right, midY, black},
                                {midX, midY, red},
                                {row.right - 1, row.bottom - 1, red},
                                {row.right + 1, midY, white},
                                {midX, row.bottom + 1, white},
                                {midX, row.top - 1, white},
                            });
        // A rectangle cut off at the left has no left border on the bitmap, and there is no pixel
        // at -1 to read.
        if (row.left > 0)
            checkPixels(*image, {{row.left, midY, black}, {row.left - 1, midY, white}});
    }
}

TEST_CASE_FIXTURE(CanvasFixture, "canvas: text on a box of the brush colour at its top-left corner")
{
    canvas.font = plat::Font{};
    canvas.font.color = black;
    canvas.brush = plat::Brush{blue};
    const plat::String text = u"Pole 7";
    const plat::Size size = canvas.textExtent(text);
    CHECK(size == contract::measure(canvas.font, text));
    // A box of almost no size would let the corner pixels below fall together and prove nothing,
    // so the test stops here.
    REQUIRE(size.width > 10);
    REQUIRE(size.height > 5);
    canvas.textOut(40, 60, text);
    checkPixels(*image, {
                            {40, 60, blue},
                            {40 + size.width - 1, 60, blue},
                            {40, 60 + size.height - 1, blue},
                            {40 + size.width - 1, 60 + size.height - 1, blue},
                            {39, 60, white},
                            {40, 59, white},
                            {40 + size.width, 60 + size.height - 1, white},
                            {40 + size.width - 1, 60 + size.height, white},
                        });
    // The glyphs are inked inside the box (smoothed edges need not be the
    // font's colour exactly, but are not the brush's).
    int inked = 0;
    for (int y = 60; y < 60 + size.height; ++y)
        for (int x = 40; x < 40 + size.width; ++x)
            inked += contract::pixel(*image, x, y) != blue;
    CHECK(inked > 0);
}

TEST_CASE_FIXTURE(CanvasFixture, "canvas: the text's size follows the font as it is now")
{
    const plat::String text = u"Grafické znázornění";
    struct Row {
        const char *what;
        plat::String face;
        int pixelSize;
        // A face the system lacks may be replaced by the one before.
        bool sizeChanges;
    };
    // The order of the rows matters: each size is compared with the one before it, the first with
    // a default Size. Going back to 11 after 22 shows that the size shrinks again as well as
    // grows.
    const Row rows[] = {
        {"the default font", u"Tahoma", 11, true},      {"twice the size", u"Tahoma", 22, true},
        {"back to the default", u"Tahoma", 11, true},   {"another face", u"Courier New", 11, false},
        {"that face larger", u"Courier New", 16, true}, {"and smaller", u"Courier New", 8, true},
    };
    plat::Size previous;
    for (const Row &row : rows) {
        INFO(std::string(row.what));
        // The font's members are changed in place and no new font is assigned, so textExtent has
        // to follow a change it is not told of.
        canvas.font.name = row.face;
        canvas.font.pixelSize = row.pixelSize;
        // Measured and drawn, as the chart does, so a kept measure would show.
        const plat::Size size = canvas.textExtent(text);
        canvas.textOut(5, 5, text);
        CHECK(size == contract::measure(canvas.font, text));
        if (row.sizeChanges)
            CHECK(size != previous);
        previous = size;
    }
}

TEST_CASE_FIXTURE(CanvasFixture, "canvas: bold text is measured bold")
{
    const plat::String text = u"Grafické znázornění";
    canvas.font = plat::Font{};
    const plat::Size regular = canvas.textExtent(text);
    // Set after the regular text was measured, so a size kept from that call would fail both
    // checks below.
    canvas.font.bold = true;
    const plat::Size bold = canvas.textExtent(text);
    CHECK(bold == contract::measure(canvas.font, text));
    CHECK(bold.width > regular.width);
}
