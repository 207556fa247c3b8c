// A box holding a <canvas role=img>, named by the picture's description.
#include "platform/web/bridge.h"
#include "platform/web/web.h"

#include "platform/image.h"

namespace plat {

namespace {

// The bitmap comes into being at the first drawing, at the box's size then.
class ImageSurface : public web::SurfaceCanvas {
public:
    ImageSurface(int element, const Control::Impl &box) : SurfaceCanvas(element), box_(box) {}
    bool created() const { return created_; }

private:
    bool ready() override
    {
        if (!created_) {
            created_ = true;
            reset(Size{box_.control->width(), box_.control->height()}, rgb(255, 255, 255));
        }
        return true;
    }
    const Control::Impl &box_;
    bool created_ = false;
};

struct ImageImpl : Control::Impl {
    explicit ImageImpl(Control *owner) : Impl(owner, ImageKind), surface(element, *this) {}
    ImageSurface surface;
};

ImageImpl *image(const Image *control)
{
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
    return image(this)->surface;
}

bool Image::hasBitmap() const
{
    return image(this)->surface.created();
}

void Image::showDescription()
{
    web::page::setDescription(impl()->element, description());
}

} // namespace plat
