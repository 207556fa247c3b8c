#pragma once

#include "platform/canvas.h"
#include "platform/control.h"

namespace plat {

// A picture box backed by a bitmap. The bitmap comes into being at the first
// drawing, at the box's size at that moment, and keeps what is drawn on it;
// the box shows it unscaled from its top-left corner.
class Image : public Control {
public:
    explicit Image(Container *parent);
    ~Image() override;

    Canvas &canvas();
    bool hasBitmap() const;

    // What the picture shows, in words, for a screen reader. The chart is
    // redrawn every second: an unchanged description is not announced again.
    String description() const;
    void setDescription(const String &text);

private:
    // The port half: hands description_ to the screen reader.
    void showDescription();

    String description_;
};

} // namespace plat
