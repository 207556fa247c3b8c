/*
 * Keeps a picture box in memory: a canvas that gets its surface only once something is drawn, and
 * the last description with a count of its hand-overs. Image's methods reach both through the
 * control's impl, and the functions in plat::null read the description and count back.
 */
#include "platform/null/null.h"

#include "platform/image.h"

namespace plat {

namespace {

// The bitmap comes into being at the first drawing, at the box's size then.
class ImageCanvas : public null::MemoryCanvas {
public:
    explicit ImageCanvas(Control::Impl *box) : box_(box) {}
    void lineTo(int x, int y) override
    {
        create();
        MemoryCanvas::lineTo(x, y);
    }
    void rectangle(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) override
    {
        create();
        MemoryCanvas::rectangle(x1, y1, x2, y2);
    }
    void textOut(int x, int y, const String &text) override
    {
        create();
        MemoryCanvas::textOut(x, y, text);
    }

private:
    void create()
    {
        // Once drawn() is true the control's size is no longer read, so resizing it later does not
        // change the surface here.
        if (!drawn())
            ensureSize(Size{box_->control->width(), box_->control->height()});
    }
    Control::Impl *box_;
};

struct ImageImpl : Control::Impl {
    // The canvas keeps only this pointer; the control's size is read at drawing time.
    explicit ImageImpl(Control *owner) : Impl(owner), canvas(this) {}
    ImageCanvas canvas;
    // What a screen reader was last handed, and how often.
    String description;
    int announcements = 0;
};

ImageImpl *image(const Image *control)
{
    // The cast holds because Image's constructor attaches an ImageImpl.
    return static_cast<ImageImpl *>(control->impl());
}

} // namespace

Image::Image(Container *parent) : Control(parent)
{
    attach(std::make_unique<ImageImpl>(this));
}

Image::~Image() = default;

Canvas &Image::canvas()
{
    return image(this)->canvas;
}

bool Image::hasBitmap() const
{
    return image(this)->canvas.drawn();
}

void Image::showDescription()
{
    ImageImpl *box = image(this);
    box->description = description_;
    // Counts every call, even one that brings the same text again.
    ++box->announcements;
}

} // namespace plat

namespace plat::null {

String accessibleDescription(const Image &image)
{
    return static_cast<ImageImpl *>(image.impl())->description;
}

int descriptionAnnouncements(const Image &image)
{
    return static_cast<ImageImpl *>(image.impl())->announcements;
}

} // namespace plat::null
