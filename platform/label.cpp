/*
 * Breaks a caption into lines and keeps a label's size, lines and labelled control in step with
 * it. A changed caption or wrap switch runs relayout, which measures through the port, stores the
 * lines, sets the bounds and only then shows them.
 */
#include "platform/label.h"

#include <algorithm>
#include <utility>

namespace plat {

CaptionLayout layoutCaption(const String &caption, bool wordWrap, int width,
                            const std::function<int(const String &)> &textWidth)
{
    if (!wordWrap)
        return {StringList{caption}, textWidth(caption)};
    const StringList words = splitAt(caption, u" ");
    for (const String &word : words)
        width = std::max(width, textWidth(word));
    CaptionLayout layout;
    layout.width = width;
    String line;
    bool first = true;
    for (const String &word : words) {
        String candidate = line;
        if (!first)
            candidate += u' ';
        candidate += word;
        // A line exactly as wide as the limit stays whole: at 10 a character and width 60, "aa bbb
        // cc" gives "aa bbb" (60) and "cc", since all three words need 90.
        if (!first && textWidth(candidate) > width) {
            layout.lines.push_back(line);
            line = word;
        } else {
            line = std::move(candidate);
        }
        first = false;
    }
    layout.lines.push_back(line);
    return layout;
}

String Label::caption() const
{
    return caption_;
}

void Label::setCaption(const String &caption)
{
    if (caption == caption_)
        return;
    caption_ = caption;
    relayout();
    if (focusControl_)
        focusControl_->setAccessibleName(caption_);
    captionChanged();
}

bool Label::wordWrap() const
{
    return wordWrap_;
}

void Label::setWordWrap(bool on)
{
    if (on == wordWrap_)
        return;
    wordWrap_ = on;
    relayout();
}

StringList Label::lines() const
{
    return lines_;
}

void Label::setFocusControl(Control *control)
{
    focusControl_ = control;
    if (control)
        control->setAccessibleName(caption_);
    showFocusControl();
}

void Label::relayout()
{
    // With word wrap the present width goes in and may come out larger, never smaller, so a label
    // widened by a long word stays wide.
    CaptionLayout layout = layoutCaption(caption_, wordWrap_, width(),
                                         [this](const String &text) { return textWidth(text); });
    lines_ = std::move(layout.lines);
    resize(layout.width, shownLineHeight() * static_cast<int>(lines_.size()));
    showLines();
}

} // namespace plat
