/*
 * Paints a push button normally when its caption fits; otherwise it draws a captionless frame and
 * then the caption over it, wrapped and centred.
 */
#include "platform/commandbutton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace plat {

void CommandButton::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const QString caption = opt.text;
    const QRect inner = rect().adjusted(4, 2, -4, -2);
    // '&' marks the access key and takes no width, so it is removed before the text is measured.
    if (fontMetrics().horizontalAdvance(QString(caption).remove('&')) <= inner.width()) {
        p.drawControl(QStyle::CE_PushButton, opt);
        return;
    }
    opt.text.clear();
    p.drawControl(QStyle::CE_PushButton, opt);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    p.drawText(inner, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, caption);
}

}  // namespace plat
