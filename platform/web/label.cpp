// A <label> over its parent's surface, laid out by the core's caption rule
// with the page's own text measure.
#include "platform/web/bridge.h"
#include "platform/web/web.h"

#include "platform/fonts.h"
#include "platform/label.h"

namespace plat {

namespace {

struct LabelImpl : Control::Impl {
    explicit LabelImpl(Control *owner) : Impl(owner, LabelKind) {}
    String caption;
    bool wordWrap = false;
    // Starts as one empty line, not as an empty list.
    StringList lines{String()};
    // Not owned. setCaption() calls through it, so the control must still exist then, or have been
    // unlinked with setFocusControl(nullptr).
    Control *focusControl = nullptr;

    void adjustBounds()
    {
        const Font font = windowFont();
        // The layout measures with the same font that gives the line height below, so width and
        // height agree.
        CaptionLayout layout = layoutCaption(caption, wordWrap, bounds.width,
                                             [&font](const String &text) {
                                                 return web::pageText().advance(font, text);
                                             });
        lines = std::move(layout.lines);
        // The page gets the broken lines as one string: "one" and "two" become "one", a line feed
        // and "two", with none after the last.
        String shown;
        for (std::size_t n = 0; n < lines.size(); ++n) {
            if (n)
                shown += u'\n';
            shown += lines[n];
        }
        web::page::setCaption(element, shown);
        bounds.width = layout.width;
        bounds.height = web::pageText().metrics(font).height * static_cast<int>(lines.size());
        web::page::setBounds(element, bounds);
    }
};

LabelImpl *label(const Label *control)
{
    return static_cast<LabelImpl *>(control->impl());
}

} // namespace

Label::Label(Container *parent) : Control(parent)
{
    attach(std::make_unique<LabelImpl>(this));
    // Even an empty label is laid out at once; it must follow attach(), since label() reads the
    // attached Impl.
    label(this)->adjustBounds();
}

Label::~Label() = default;

String Label::caption() const
{
    return label(this)->caption;
}

void Label::setCaption(const String &caption)
{
    LabelImpl *l = label(this);
    // An equal caption needs neither a new layout nor a new accessible name.
    if (caption == l->caption)
        return;
    // The caption has to be stored first, because adjustBounds() lays out the stored one.
    l->caption = caption;
    l->adjustBounds();
    if (l->focusControl)
        l->focusControl->setAccessibleName(caption);
}

bool Label::wordWrap() const
{
    return label(this)->wordWrap;
}

void Label::setWordWrap(bool on)
{
    LabelImpl *l = label(this);
    if (on == l->wordWrap)
        return;
    l->wordWrap = on;
    l->adjustBounds();
}

StringList Label::lines() const
{
    return label(this)->lines;
}

void Label::setFocusControl(Control *control)
{
    LabelImpl *l = label(this);
    l->focusControl = control;
    // Element number 0 tells the page that the label names no control.
    web::page::labelFor(l->element, control ? control->impl()->element : 0);
    // The present caption is handed over now; setCaption() passes on just the later changes.
    if (control)
        control->setAccessibleName(l->caption);
}

} // namespace plat
