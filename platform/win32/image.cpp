// The picture box has no window of its own: its bitmap is painted on its
// parent's surface, beneath every windowed control.
#include "platform/win32/win32.h"

#include "platform/image.h"

#include <algorithm>

namespace plat::win32 {

namespace {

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
    Surface bitmap;
    Size size; // logical

    // The bitmap comes into being at the first drawing, at the box's size.
    HDC surface()
    {
        if (!bitmap.memory) {
            size = Size{control->bounds().width, control->bounds().height};
            bitmap = Surface::make(Size{scaled(size.width), scaled(size.height)});
        }
        return bitmap.memory;
    }

    void paint(HDC dc, double) override
    {
        if (!bitmap.memory)
            return;
        BitBlt(dc, scaled(control->bounds().left), scaled(control->bounds().top),
               std::min(bitmap.pixels.width, scaled(control->bounds().width)),
               std::min(bitmap.pixels.height, scaled(control->bounds().height)), bitmap.memory, 0,
               0, SRCCOPY);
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
    if (!host || !image_->control->visible())
        return;
    RECT shown{std::max(touched.left, 0L), std::max(touched.top, 0L),
               std::min(touched.right, static_cast<LONG>(image_->bitmap.pixels.width)),
               std::min(touched.bottom, static_cast<LONG>(image_->bitmap.pixels.height))};
    if (shown.left >= shown.right || shown.top >= shown.bottom)
        return;
    OffsetRect(&shown, scaled(image_->control->bounds().left),
               scaled(image_->control->bounds().top));
    invalidate(host, &shown, false);
}

Size ImageCanvas::surfaceSize() const
{
    return image_->bitmap.memory
               ? image_->size
               : Size{image_->control->bounds().width, image_->control->bounds().height};
}

} // namespace

} // namespace plat::win32

namespace plat {

using namespace win32;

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

// A screen reader hears the new description through the window's
// accessible object, which reads it from the core.
void Image::showDescription()
{
    surfaceChanged(impl(), EVENT_OBJECT_DESCRIPTIONCHANGE);
}

} // namespace plat
