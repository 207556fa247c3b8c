#include "platform/qt/label.h"

#include "platform/qt/access.h"
#include "platform/qt/control.h"
#include "platform/qt/convert.h"
#include "platform/qt/fonts.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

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

LabelWidget::LabelWidget(Label *owner, QWidget *parent) : QWidget(parent), owner_(owner)
{
    [[maybe_unused]] static const bool accessible = [] {
        QAccessible::installFactory(labelAccessible);
        return true;
    }();
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
}

QString LabelWidget::caption() const
{
    return toQ(owner_->caption());
}

void LabelWidget::setCaption(const QString &caption)
{
    owner_->setCaption(fromQ(caption));
}

int LabelWidget::lineHeight() const
{
    return qt::lineHeight(font());
}

void LabelWidget::showLines(const StringList &lines)
{
    lines_ = toQ(lines);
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

// The Label lays its caption out again in the new font; a font that comes
// while the Label is still being made waits for the Label's own layout.
void LabelWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange && owner_->impl())
        owner_->relayout();
    QWidget::changeEvent(event);
}

} // namespace plat::qt

namespace plat {

Label::Label(Container *parent) : Control(parent)
{
    attach(std::make_unique<Impl>(new qt::LabelWidget(this, qt::parentWidget(parent))));
    relayout();
}

Label::~Label() = default;

int Label::textWidth(const String &text) const
{
    return QFontMetrics(qt::widget(this)->font()).horizontalAdvance(qt::toQ(text));
}

int Label::shownLineHeight() const
{
    return qt::widget(this)->lineHeight();
}

void Label::showLines()
{
    qt::widget(this)->showLines(lines_);
}

void Label::captionChanged()
{
    QAccessibleEvent event(qt::widget(this), QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void Label::showFocusControl()
{
    qt::widget(this)->setFocusControl(focusControl_ ? qt::widget(focusControl_) : nullptr);
}

} // namespace plat
