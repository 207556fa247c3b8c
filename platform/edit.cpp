// The edit box's rules, the same on every port.
#include "platform/edit.h"

#include "platform/application.h"
#include "platform/errors.h"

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

namespace {

// A count with its thousands set apart by no-break spaces, as Czech writes
// it: 1 000 002.
String grouped(std::size_t n)
{
    String digits;
    do {
        digits.insert(digits.begin(), char16_t(u'0' + n % 10));
        n /= 10;
    } while (n);
    for (std::size_t at = digits.size(); at > 3;) {
        at -= 3;
        digits.insert(at, 1, u'\u00A0');
    }
    return digits;
}

} // namespace

String pasteRefusedMessage(std::size_t wouldHold)
{
    return u"Vkládaný text se do pole nevejde: pole pojme nejvýše " + grouped(MaxPastedText)
           + u" znaků, s ním by jich mělo " + grouped(wouldHold) + u". Nic nebylo vloženo.";
}

namespace {

// What a box holding `holds` characters would hold after a paste; 0 when it
// takes the paste: a single character (typing) or a result within the
// bound or no longer than before.
std::size_t refusedLength(std::size_t holds, std::size_t kept, std::size_t replaced)
{
    replaced = std::min(replaced, holds);
    const std::size_t wouldHold = holds - replaced + kept;
    if (kept <= 1 || wouldHold <= MaxPastedText || kept <= replaced)
        return 0;
    return wouldHold;
}

void refuse(std::size_t wouldHold)
{
    Application::dispatch([wouldHold] { throw Error(pasteRefusedMessage(wouldHold)); });
}

} // namespace

bool Edit::acceptsPaste(std::size_t kept, std::size_t replaced) const
{
    const std::size_t wouldHold = refusedLength(text_.size(), kept, replaced);
    if (wouldHold)
        refuse(wouldHold);
    return wouldHold == 0;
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
    const std::size_t replaced = text_.size() >= tailLength + start ? text_.size() - tailLength - start
                                                                    : text_.size();
    if (const std::size_t wouldHold = refusedLength(text_.size(), kept.size(), replaced)) {
        // Shown as before first, then told why.
        showText(start);
        refuse(wouldHold);
        return;
    }
    if (kept.size() == inserted.size()) {
        text_ = now;
        return;
    }
    text_ = now.substr(0, start) + kept + now.substr(caret);
    showText(start + kept.size());
}

} // namespace plat
