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

} // namespace plat
