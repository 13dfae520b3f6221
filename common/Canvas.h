#pragma once
// The drawing surface of a window: what the window's code draws and prints on the window
// itself. It lies above the window's labels, shapes and pictures and under its buttons, text
// boxes, lists and frames (the drawing layer of stackControls), lets every mouse event through
// to what lies beneath, and keeps what was drawn, so that every repaint shows it again until it
// is erased. New marks show at the next frame (within 16 ms); a grab shows them at once.
//
// Coordinates are those of the present scale: twips from the top-left corner (the default), or
// a user scale set by the coordinates of the top-left and bottom-right corners. Each line, point
// or text is placed when it is drawn, by the scale and the surface's size at that moment.

#include <QColor>
#include <QFont>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QStringList>
#include <QTimer>
#include <QWidget>

namespace forms {

class Canvas : public QWidget
{
    Q_OBJECT
    // The texts printed since the last erase, in the order they were printed.
    Q_PROPERTY(QStringList printedTexts READ printedTexts)

public:
    // One thing drawn, in logical pixels of the surface.
    struct Mark {
        enum class Kind : quint8 { Line, Point, Text };
        Kind kind;
        QRgb color;
        QPointF from; // a line's start, the point, or a text's top-left corner
        QPointF to;   // a line's end (the point itself for points and texts)
        int text;     // for a text: its index into texts(); else -1
    };
    struct PrintedText {
        QString text;
        QFont font;
        QRectF box;   // where it stands, in logical pixels: its advance and line height
        qreal ascent; // from the top of the box to the base line
    };

    explicit Canvas(QWidget *parent = nullptr);

    // A user scale: `topLeft` and `bottomRight` are the coordinates of the surface's corners.
    void setScale(QPointF topLeft, QPointF bottomRight);
    bool hasUserScale() const { return m_userScale; }
    // A point of the present scale in logical pixels of the surface.
    QPointF toPixels(QPointF point) const;

    QColor foreColor() const { return m_color; }
    void setForeColor(const QColor &color) { m_color = color; }

    // The font of printed text (a designed name, as forms::font takes it).
    QFont drawingFont() const { return m_font; }
    void setDrawingFont(const QFont &font) { m_font = font; }
    void setFontName(const QString &family);
    void setFontSize(qreal points);

    // The current position, in the present scale.
    double currentX() const { return m_current.x(); }
    double currentY() const { return m_current.y(); }
    void setCurrentX(double x) { m_current.setX(x); }
    void setCurrentY(double y) { m_current.setY(y); }

    // A solid line one pixel wide in the current colour; the current position moves to `to`.
    void line(QPointF from, QPointF to);
    // A line from the current position to `to`.
    void lineTo(QPointF to) { line(m_current, to); }
    // One pixel in the current colour; the current position moves there.
    void point(QPointF at);
    // The text in the current colour and font, its top-left corner at the current position,
    // without a background. The current position moves to the start of the next line: the
    // scale's left edge, one line of the font further down.
    void print(const QString &text);
    // Erases everything drawn; the current position goes to (0, 0) of the present scale.
    // The scale, the colour and the font stay.
    void clear();

    QStringList printedTexts() const;
    const QList<Mark> &marks() const { return m_marks; }
    const QList<PrintedText> &texts() const { return m_texts; }
    qsizetype count(Mark::Kind kind) const;
    // The memory that the kept drawing holds, in bytes (its lists and texts).
    qsizetype bytesHeld() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void add(const Mark &mark, const QRectF &box);
    void repaintDrawnSince();
    // The present scale: the coordinates of the left and top edges, and the width and height
    // of the surface in scale units (negative where an axis runs up or to the left).
    QRectF scaleRect() const;

    bool m_userScale = false;
    QPointF m_scaleTopLeft;
    QPointF m_scaleBottomRight;
    QColor m_color = Qt::black;
    QFont m_font;
    QPointF m_current;
    QList<Mark> m_marks;
    QList<PrintedText> m_texts;
    // What was drawn since the last repaint: new marks are shown at most once a frame, so a
    // long drawing that lets pending events run after every line does not repaint every time.
    QRect m_drawnSince;
    QTimer m_frame;
};

} // namespace forms
