#include "common/ButtonStyle.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTextLayout>

namespace {

// The caption as shown: "&&" is an ampersand and a single "&" marks no letter of its own.
QString shownCaption(const QString &caption)
{
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i;
        shown += caption[i];
    }
    return shown;
}

// The caption wrapped at its blanks, each line centred, the block centred in `area`. Lines are
// spaced by the size of the font rather than by its line height: a substitute font may reserve
// three times its size for a line, which would push a second line out of the button.
void drawCaption(QPainter *painter, const QRectF &area, const QString &caption, const QFont &font,
                 const QColor &color)
{
    QTextLayout layout(shownCaption(caption), font, painter->device());
    layout.setTextOption(QTextOption(Qt::AlignLeft)); // word wrap; each line placed below
    QList<QTextLine> lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(area.width());
        lines.append(line);
    }
    layout.endLayout();

    const QFontMetricsF metrics(font, painter->device());
    const qreal size = QFontInfo(font).pixelSize();
    const qreal ascent = qMin(metrics.ascent(), size * 1.05);
    const qreal pitch = ascent + qMin(metrics.descent(), size * 0.3);
    qreal baseline = area.center().y() - lines.size() * pitch / 2 + ascent;
    for (QTextLine &line : lines) {
        const qreal left = area.left() + (area.width() - line.naturalTextWidth()) / 2;
        line.setPosition(QPointF(left, baseline - line.ascent()));
        baseline += pitch;
    }
    painter->save();
    painter->setPen(color);
    layout.draw(painter, QPointF());
    painter->restore();
}

// The face: exactly the back colour, a darker outline, and a light edge along the top of a
// raised face (a shadow along the top of a pressed one).
void drawFace(QPainter *painter, const QStyleOption *option)
{
    const QColor face = option->palette.color(QPalette::Button);
    const bool pressed = option->state & (QStyle::State_Sunken | QStyle::State_On);
    const QRectF box = QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(face.darker(pressed ? 220 : 170));
    painter->setBrush(pressed ? face.darker(112) : face);
    painter->drawRoundedRect(box, 2, 2);
    painter->setPen(pressed ? QColor(0, 0, 0, 60) : QColor(255, 255, 255, 100));
    painter->drawLine(QPointF(box.left() + 2, box.top() + 1),
                      QPointF(box.right() - 2, box.top() + 1));
    painter->restore();
}

class GraphicalButtonStyle : public QProxyStyle
{
public:
    explicit GraphicalButtonStyle(QStyle *base)
        : QProxyStyle(base)
    {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        if (element == PE_PanelButtonCommand) {
            drawFace(painter, option);
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
        if (element == CE_PushButtonLabel && button) {
            const QPalette::ColorGroup group =
                button->state & State_Enabled ? QPalette::Normal : QPalette::Disabled;
            drawCaption(painter, button->rect, button->text,
                        widget ? widget->font() : painter->font(),
                        button->palette.color(group, QPalette::ButtonText));
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

// Built on a fresh copy of the program's own style, which a proxy cannot share.
QStyle *sharedStyle()
{
    static QStyle *style = [] {
        const QStyle *program = QApplication::style();
        if (const auto *proxy = qobject_cast<const QProxyStyle *>(program))
            program = proxy->baseStyle();
        QStyle *base = QStyleFactory::create(program->name());
        if (!base)
            base = QStyleFactory::create(QStringLiteral("Fusion"));
        auto *built = new GraphicalButtonStyle(base);
        built->setParent(qApp); // ends with the program
        return built;
    }();
    return style;
}

} // namespace

namespace forms {

void drawAsGraphicalButton(QAbstractButton *button)
{
    button->setStyle(sharedStyle());
}

} // namespace forms
