#include "platform/label.h"

#include "platform/fonts.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace plat {

Label::Label(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    adjustBounds();
}

void Label::setCaption(const QString &caption)
{
    if (caption == caption_)
        return;
    caption_ = caption;
    adjustBounds();
}

void Label::setWordWrap(bool on)
{
    if (on == wordWrap_)
        return;
    wordWrap_ = on;
    adjustBounds();
}

int Label::lineHeight() const
{
    return plat::lineHeight(font());
}

void Label::adjustBounds()
{
    const QFontMetrics fm(font());
    int width = fm.horizontalAdvance(caption_);
    lines_ = QStringList{caption_};
    if (wordWrap_) {
        const QStringList words = caption_.split(QLatin1Char(' '));
        width = this->width();
        for (const QString &word : words)
            width = std::max(width, fm.horizontalAdvance(word));
        lines_.clear();
        QString line;
        for (const QString &word : words) {
            const QString candidate = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            if (!line.isEmpty() && fm.horizontalAdvance(candidate) > width) {
                lines_ << line;
                line = word;
            } else {
                line = candidate;
            }
        }
        lines_ << line;
    }
    resize(width, lineHeight() * int(lines_.size()));
    update();
}

void Label::paintEvent(QPaintEvent *)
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

void Label::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        adjustBounds();
    QWidget::changeEvent(event);
}

} // namespace plat
