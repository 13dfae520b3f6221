/*
 * Gives the controls their painting and their Click. Shape and ImageBox keep their look in fields
 * that the setters change before asking for a repaint, and paintEvent() draws from those fields
 * alone. The check boxes and the combo box pass Qt's own signals on as Click, which runs inside
 * the change that raised it, so a handler that changes the same control can be entered again
 * before it returns.
 */
#include "common/Controls.h"

#include "common/ButtonStyle.h"
#include "common/Forms.h"

#include <QPaintEvent>
#include <QPainter>

#include <limits>

namespace forms {

Shape::Shape(Kind kind, QWidget *parent)
    : QWidget(parent)
    , m_kind(kind)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setLayer(this, Layer::Bottom);
}

void Shape::setBorder(quint32 colorValue, int widthPixels, Qt::PenStyle style)
{
    m_border = color(colorValue);
    m_borderWidth = widthPixels;
    m_borderStyle = style;
    m_hasBorder = true;
    update();
}

void Shape::setNoBorder()
{
    m_hasBorder = false;
    update();
}

void Shape::setFill(quint32 colorValue)
{
    m_fill = color(colorValue);
    m_filled = true;
    update();
}

void Shape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QRectF box = rect();
    if (m_kind == Kind::Square || m_kind == Kind::Circle || m_kind == Kind::RoundedSquare) {
        // A box of 100 by 60 gives a side of 60, running from x = 20 to 80.
        const qreal side = qMin(box.width(), box.height());
        box = QRectF(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
    }
    // The pen is centred on the outline, so without this inset half the border would fall outside
    // the widget and be cut off.
    const qreal inset = m_hasBorder ? m_borderWidth / 2.0 : 0.0;
    box.adjust(inset, inset, -inset, -inset);
    if (m_hasBorder) {
        QPen pen(m_border, m_borderWidth, m_borderStyle);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
    } else {
        painter.setPen(Qt::NoPen);
    }
    painter.setBrush(m_filled ? QBrush(m_fill) : QBrush(Qt::NoBrush));
    switch (m_kind) {
    case Kind::Rectangle:
    case Kind::Square:
        painter.drawRect(box);
        break;
    case Kind::Oval:
    case Kind::Circle:
        painter.drawEllipse(box);
        break;
    case Kind::RoundedRectangle:
    case Kind::RoundedSquare: {
        const qreal radius = qMin(box.width(), box.height()) / 6.0;
        painter.drawRoundedRect(box, radius, radius);
        break;
    }
    }
}

Line::Line(int x1, int y1, int x2, int y2, quint32 colorValue, QWidget *parent)
    : QWidget(parent)
    , m_color(forms::color(colorValue))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setLayer(this, Layer::Bottom);
    const QPoint a(twips(x1), twips(y1));
    const QPoint b(twips(x2), twips(y2));
    const QRect bounds = QRect(a, b).normalized().adjusted(0, 0, 1, 1);
    setGeometry(bounds);
    m_from = a - bounds.topLeft();
    m_to = b - bounds.topLeft();
}

void Line::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QPen(m_color, 1));
    painter.drawLine(m_from, m_to);
}

ImageBox::ImageBox(QWidget *parent)
    : QWidget(parent)
{
    setLayer(this, Layer::Bottom);
}

void ImageBox::setPicture(const QPixmap &picture)
{
    m_picture = picture;
    update();
}

void ImageBox::setStretch(bool stretch)
{
    m_stretch = stretch;
    update();
}

void ImageBox::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    if (m_stretch) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(rect(), m_picture);
    } else {
        painter.drawPixmap(0, 0, m_picture);
    }
}

CommandButton::CommandButton(const QString &caption, QWidget *parent)
    : QPushButton(caption, parent)
{
    // In a QDialog, push buttons are auto-default unless told otherwise, and Enter could press
    // this one.
    setAutoDefault(false);
    drawAsGraphicalButton(this);
}

CheckButton::CheckButton(const QString &caption, QWidget *parent)
    : QPushButton(caption, parent)
{
    setCheckable(true);
    setAutoDefault(false);
    drawAsGraphicalButton(this);
    // A user's press and a change from code both come through toggled, and at once.
    connect(this, &QPushButton::toggled, this, &CheckButton::Click);
}

PushCheckBox::PushCheckBox(const QString &caption, QWidget *parent)
    : CheckButton(caption, parent)
{
    connect(this, &CheckButton::Click, this, &PushCheckBox::onClick);
}

// One press runs this twice. The outer run finds the box pressed and releases it, the nested run
// returns at the check, and then the outer run emits pushed(), so the action runs once. Handlers
// attached to Click itself hear it twice.
void PushCheckBox::onClick()
{
    if (!isPressed())
        return;
    setPressed(false); // raises Click once more, nested; that run finds the box released
    emit pushed();
}

TextBox::TextBox(QWidget *parent)
    : TextBox(QString(), parent)
{}

TextBox::TextBox(const QString &text, QWidget *parent)
    : QLineEdit(text, parent)
{
    setMaxLength(std::numeric_limits<int>::max());
}

ComboBox::ComboBox(QWidget *parent)
    : QComboBox(parent)
{
    // Must come before the calls below: until the box is editable, lineEdit() returns null.
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // The edit field keeps what the user types, whole and as typed: no completion, no limit.
    setCompleter(nullptr);
    lineEdit()->setMaxLength(std::numeric_limits<int>::max());
    setMaxVisibleItems(12);
    // activated is emitted for the user's choices only, so selectPosition() has to raise Click
    // itself.
    connect(this, &QComboBox::activated, this, &ComboBox::Click);
}

void ComboBox::selectPosition(int position)
{
    setCurrentIndex(position);
    // setCurrentIndex() changes nothing when the entry is already current, so a text typed over it
    // is put back here. Click follows even for a position outside the list.
    if (position >= 0 && position < count())
        setEditText(itemText(position));
    emit Click();
}

// The current index stays where it was and no Click is raised; position() notices the difference
// by comparing texts.
void ComboBox::setText(const QString &text)
{
    setEditText(text);
}

} // namespace forms
