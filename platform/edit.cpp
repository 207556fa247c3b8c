// The edit box's rules, the same on every port.
#include "platform/edit.h"

#include <algorithm>

namespace plat {

String Edit::text() const
{
    return text_;
}

void Edit::setText(const String &text)
{
    if (text == text_)
        return;
    text_ = text;
    showText(0);
}

Color Edit::color() const
{
    return color_;
}

void Edit::setColor(Color color)
{
    if (color == color_)
        return;
    color_ = color;
    showColor();
}

bool Edit::readOnly() const
{
    return readOnly_;
}

void Edit::setReadOnly(bool on)
{
    if (on == readOnly_)
        return;
    readOnly_ = on;
    showReadOnly();
}

String Edit::pastedPart(const String &pasted) const
{
    const auto end = std::find_if(pasted.begin(), pasted.end(), isLineBreak);
    return String(pasted.begin(), end);
}

// What follows the caret was there before the edit, at the end of the old
// text; what precedes it and is not the old text's start went in. When the
// old text does not end the same way (a change the box did not report), all
// before the caret counts as new, which still cuts a line break that came in.
void Edit::userEdited(const String &now, std::size_t caret)
{
    caret = std::min(caret, now.size());
    const std::size_t tailLength = now.size() - caret;
    std::size_t start = 0;
    if (text_.size() >= tailLength && text_.compare(text_.size() - tailLength, tailLength, now, caret, tailLength) == 0) {
        const std::size_t oldHead = text_.size() - tailLength;
        const std::size_t most = std::min(oldHead, caret);
        while (start < most && text_[start] == now[start])
            ++start;
    }
    const String inserted = now.substr(start, caret - start);
    const String kept = pastedPart(inserted);
    if (kept.size() == inserted.size()) {
        text_ = now;
        return;
    }
    text_ = now.substr(0, start) + kept + now.substr(caret);
    showText(start + kept.size());
}

} // namespace plat
