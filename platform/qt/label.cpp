#include "platform/qt/label.h"

#include "platform/qt/access.h"
#include "platform/qt/control.h"
#include "platform/qt/convert.h"
#include "platform/qt/fonts.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace plat::qt {

namespace {

// Qt would show a plain widget as a nameless filler; a screen reader must
// hear the caption, and which control it names.
class LabelAccessible : public QAccessibleWidget {
public:
    explicit LabelAccessible(LabelWidget *label) : QAccessibleWidget(label, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return label()->caption();
        return QAccessibleWidget::text(t);
    }

    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        auto rels = QAccessibleWidget::relations(match);
        if ((match & QAccessible::Labelled) && label()->focusControl())
            rels.append({QAccessible::queryAccessibleInterface(label()->focusControl()),
                         QAccessible::Labelled});
        return rels;
    }

private:
    LabelWidget *label() const { return static_cast<LabelWidget *>(widget()); }
};

QAccessibleInterface *labelAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String(LabelWidget::staticMetaObject.className()))
        return new LabelAccessible(static_cast<LabelWidget *>(object));
    return nullptr;
}

} // namespace

LabelWidget::LabelWidget(QWidget *parent) : QWidget(parent)
{
    [[maybe_unused]] static const bool accessible = [] {
        QAccessible::installFactory(labelAccessible);
        return true;
    }();
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    adjustBounds();
}

void LabelWidget::setCaption(const QString &caption)
{
    if (caption == caption_)
        return;
    caption_ = caption;
    adjustBounds();
    if (focusControl_)
        focusControl_->setAccessibleName(caption_);
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void LabelWidget::setFocusControl(QWidget *control)
{
    focusControl_ = control;
    if (control)
        control->setAccessibleName(caption_);
}

void LabelWidget::setWordWrap(bool on)
{
    if (on == wordWrap_)
        return;
    wordWrap_ = on;
    adjustBounds();
}

int LabelWidget::lineHeight() const
{
    return qt::lineHeight(font());
}

void LabelWidget::adjustBounds()
{
    const QFontMetrics fm(font());
    CaptionLayout layout = layoutCaption(
        fromQ(caption_), wordWrap_, this->width(),
        [&fm](const String &text) { return fm.horizontalAdvance(toQ(text)); });
    lines_ = toQ(layout.lines);
    const int width = layout.width;
    resize(width, lineHeight() * int(lines_.size()));
    update();
}

void LabelWidget::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setFont(font());
    p.setPen(palette().color(QPalette::WindowText));
    const QFontMetrics fm(font());
    const int h = lineHeight();
    // Glyphs sit at the bottom of their line box, above the descent.
    const int baseline = h - fm.descent();
    for (int n = 0; n < lines_.size(); ++n)
        p.drawText(0, n * h + baseline, lines_[n]);
}

void LabelWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        adjustBounds();
    QWidget::changeEvent(event);
}

} // namespace plat::qt

namespace plat {

Label::Label(Container *parent) : Control(parent)
{
    attach(std::make_unique<Impl>(new qt::LabelWidget(qt::parentWidget(parent))));
}

Label::~Label() = default;

String Label::caption() const
{
    return qt::fromQ(qt::widget(this)->caption());
}

void Label::setCaption(const String &caption)
{
    qt::widget(this)->setCaption(qt::toQ(caption));
}

bool Label::wordWrap() const
{
    return qt::widget(this)->wordWrap();
}

void Label::setWordWrap(bool on)
{
    qt::widget(this)->setWordWrap(on);
}

StringList Label::lines() const
{
    return qt::fromQ(qt::widget(this)->lines());
}

void Label::setFocusControl(Control *control)
{
    qt::widget(this)->setFocusControl(control ? qt::widget(control) : nullptr);
}

} // namespace plat
