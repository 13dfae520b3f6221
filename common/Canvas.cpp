/*
 * Keeps a window's drawing as a list of marks and replays it on each repaint. The drawing calls
 * turn coordinates into pixels at once, so a later change of scale or size moves nothing already
 * drawn. They hand the mark to add(), which widens the area to refresh and starts a short timer;
 * after it fires, paintEvent() walks the list in drawing order, so later marks cover earlier ones.
 * Text marks point by index into a second list, so the two lists must grow and be cleared
 * together.
 */
#include "common/Canvas.h"

#include "common/Forms.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace forms {

Canvas::Canvas(QWidget *parent)
    : QWidget(parent)
{
    setLayer(this, Layer::Drawing);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    m_font = font();
    m_frame.setSingleShot(true);
    m_frame.setInterval(16);
    connect(&m_frame, &QTimer::timeout, this, &Canvas::repaintDrawnSince);
}

void Canvas::setScale(QPointF topLeft, QPointF bottomRight)
{
    m_userScale = true;
    m_scaleTopLeft = topLeft;
    m_scaleBottomRight = bottomRight;
}

QRectF Canvas::scaleRect() const
{
    // The corners are subtracted without sorting them, so an upward axis gives a negative height,
    // which toPixels() relies on: with corners (0, 100) and (200, 0) on a surface 400 pixels high,
    // y = 25 becomes (25 - 100) * 400 / -100 = 300.
    if (m_userScale)
        return QRectF(m_scaleTopLeft.x(), m_scaleTopLeft.y(),
                      m_scaleBottomRight.x() - m_scaleTopLeft.x(),
                      m_scaleBottomRight.y() - m_scaleTopLeft.y());
    return QRectF(0, 0, qreal(width()) * TwipsPerPixel, qreal(height()) * TwipsPerPixel);
}

QPointF Canvas::toPixels(QPointF point) const
{
    const QRectF scale = scaleRect();
    // An axis without extent maps to 0 instead of dividing by zero.
    const qreal x = scale.width() != 0 ? (point.x() - scale.left()) * width() / scale.width() : 0;
    const qreal y = scale.height() != 0 ? (point.y() - scale.top()) * height() / scale.height() : 0;
    return QPointF(x, y);
}

void Canvas::setFontName(const QString &family)
{
    const qreal size = m_font.pointSizeF();
    m_font = forms::font(family, size, m_font.bold(), m_font.italic(), m_font.underline());
}

void Canvas::setFontSize(qreal points)
{
    m_font.setPointSizeF(points);
}

void Canvas::line(QPointF from, QPointF to)
{
    const QPointF a = toPixels(from);
    const QPointF b = toPixels(to);
    add({Mark::Kind::Line, m_color.rgba(), a, b, -1}, QRectF(a, b).normalized());
    m_current = to;
}

void Canvas::point(QPointF at)
{
    const QPointF p = toPixels(at);
    add({Mark::Kind::Point, m_color.rgba(), p, p, -1}, QRectF(p, p));
    m_current = at;
}

void Canvas::print(const QString &text)
{
    const QFontMetricsF metrics(m_font, this);
    const QPointF topLeft = toPixels(m_current);
    const QRectF box(topLeft, QSizeF(metrics.horizontalAdvance(text), metrics.height()));
    m_texts.append({text, m_font, box, metrics.ascent()});
    add({Mark::Kind::Text, m_color.rgba(), topLeft, topLeft, int(m_texts.size() - 1)}, box);

    const QRectF scale = scaleRect();
    m_current.setX(scale.left());
    // One line height turned into scale units; on an upward axis it is negative and still moves
    // down the screen, as 16 pixels of 400 on a span of -100 give -4.
    if (height() > 0)
        m_current.setY(m_current.y() + metrics.height() * scale.height() / height());
}

void Canvas::clear()
{
    m_marks.clear();
    m_texts.clear();
    m_current = QPointF(0, 0);
    m_drawnSince = QRect();
    m_frame.stop();
    update();
}

void Canvas::add(const Mark &mark, const QRectF &box)
{
    m_marks.append(mark);
    // A point's box has no area and a level line's no height; the margin gives them some, 3 by 3
    // pixels for a point at whole coordinates.
    m_drawnSince |= box.toAlignedRect().adjusted(-1, -1, 2, 2);
    // A running timer is left alone: restarting it for every mark would put off the repaint for as
    // long as steady drawing goes on.
    if (!m_frame.isActive())
        m_frame.start();
}

void Canvas::repaintDrawnSince()
{
    update(m_drawnSince);
    m_drawnSince = QRect();
}

QStringList Canvas::printedTexts() const
{
    QStringList result;
    result.reserve(m_texts.size());
    for (const PrintedText &text : m_texts)
        result.append(text.text);
    return result;
}

qsizetype Canvas::count(Mark::Kind kind) const
{
    return std::count_if(m_marks.cbegin(), m_marks.cend(),
                         [kind](const Mark &mark) { return mark.kind == kind; });
}

qsizetype Canvas::bytesHeld() const
{
    qsizetype bytes = m_marks.capacity() * qsizetype(sizeof(Mark)) +
                      m_texts.capacity() * qsizetype(sizeof(PrintedText));
    for (const PrintedText &text : m_texts)
        bytes += text.text.capacity() * qsizetype(sizeof(QChar));
    return bytes;
}

void Canvas::paintEvent(QPaintEvent *event)
{
    if (m_marks.isEmpty())
        return;
    const QRectF dirty = QRectF(event->rect()).adjusted(-2, -2, 2, 2);
    QPainter painter(this);
    QRgb penColor = 0;
    bool hasPen = false;
    const auto usePen = [&](QRgb color) {
        if (!hasPen || color != penColor) {
            painter.setPen(QPen(QColor::fromRgba(color), 0));
            penColor = color;
            hasPen = true;
        }
    };
    for (const Mark &mark : m_marks) {
        switch (mark.kind) {
        case Mark::Kind::Line:
            // QRectF::intersects() is false for a rectangle without width or height, so level and
            // upright lines would vanish without this margin.
            if (!dirty.intersects(QRectF(mark.from, mark.to).normalized().adjusted(-1, -1, 1, 1)))
                continue;
            usePen(mark.color);
            if (mark.from == mark.to)
                painter.drawPoint(mark.from);
            else
                painter.drawLine(mark.from, mark.to);
            break;
        case Mark::Kind::Point:
            if (!dirty.contains(mark.from))
                continue;
            usePen(mark.color);
            painter.drawPoint(mark.from);
            break;
        case Mark::Kind::Text: {
            const PrintedText &text = m_texts.at(mark.text);
            if (!dirty.intersects(text.box))
                continue;
            usePen(mark.color);
            painter.setFont(text.font);
            // drawText() takes the base line, hence the ascent.
            painter.drawText(QPointF(text.box.left(), text.box.top() + text.ascent), text.text);
            break;
        }
        }
    }
}

} // namespace forms
