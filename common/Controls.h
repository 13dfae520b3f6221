#pragma once
// The controls of the forms layer that Qt has no exact counterpart for: painted shapes,
// lines and image boxes, check boxes drawn as buttons (with the designer's Click), the
// push-button use of such a box, drop-down combo boxes with a Click, and indexed groups.

#include "common/Forms.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMap>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>

#include <functional>

namespace forms {

// A shape painted inside its rectangle. Circles and squares use the smaller side, centred.
class Shape : public QWidget
{
    Q_OBJECT
public:
    enum class Kind { Rectangle, Square, Oval, Circle, RoundedRectangle, RoundedSquare };

    explicit Shape(Kind kind, QWidget *parent = nullptr);

    void setBorder(quint32 colorValue, int widthPixels = 1, Qt::PenStyle style = Qt::SolidLine);
    void setNoBorder();
    void setFill(quint32 colorValue); // solid fill
    QColor fillColor() const { return m_fill; }
    QColor borderColor() const { return m_border; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Kind m_kind;
    QColor m_border = Qt::black;
    int m_borderWidth = 1;
    Qt::PenStyle m_borderStyle = Qt::SolidLine;
    bool m_hasBorder = true;
    bool m_filled = false;
    QColor m_fill;
};

// A straight line between two points given in the parent's twips.
class Line : public QWidget
{
    Q_OBJECT
public:
    Line(int x1, int y1, int x2, int y2, quint32 colorValue, QWidget *parent = nullptr);
    QColor color() const { return m_color; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPoint m_from;
    QPoint m_to;
    QColor m_color;
};

// An image box: its picture at its natural size in the top-left corner, or stretched to fill
// the box (the picture's proportions are not kept). It can hold a picture while hidden.
class ImageBox : public QWidget
{
    Q_OBJECT
public:
    explicit ImageBox(QWidget *parent = nullptr);

    void setPicture(const QPixmap &picture);
    const QPixmap &picture() const { return m_picture; }
    void setStretch(bool stretch);
    bool stretches() const { return m_stretch; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_picture;
    bool m_stretch = false;
};

// A command button drawn in the graphical style: its face in exactly its back colour, its
// caption wrapped at blanks onto centred lines (common/ButtonStyle.h).
class CommandButton : public QPushButton
{
    Q_OBJECT
public:
    explicit CommandButton(const QString &caption, QWidget *parent = nullptr);
};

// A check box drawn as a button (in the graphical style, as CommandButton): released (raised) or
// pressed (sunken). Its Click is raised by a press of the user and by every change of the pressed
// state made by code, at once and nested inside the code that made the change.
class CheckButton : public QPushButton
{
    Q_OBJECT
public:
    explicit CheckButton(const QString &caption, QWidget *parent = nullptr);

    bool isPressed() const { return isChecked(); }
    void setPressed(bool pressed) { setChecked(pressed); }

signals:
    // Emitted when the pressed state changes, by the user or by code.
    void Click();
};

// A check box drawn as a button that is used as a push button: each press runs its action
// once, after the box has been released again, and the box shows released from then on.
class PushCheckBox : public CheckButton
{
    Q_OBJECT
public:
    explicit PushCheckBox(const QString &caption, QWidget *parent = nullptr);

signals:
    // Emitted once for each press, after the box is released.
    void pushed();

private:
    void onClick();
};

// A single-line text box. It takes text of any length (Qt's default limit would cut a paste at
// 32,767 characters, possibly inside a letter).
class TextBox : public QLineEdit
{
    Q_OBJECT
public:
    explicit TextBox(QWidget *parent = nullptr);
    explicit TextBox(const QString &text, QWidget *parent = nullptr);
};

// A drop-down combo box with an edit field. Its Click is raised when the user chooses an
// entry from the list and when code selects an entry by its position.
class ComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit ComboBox(QWidget *parent = nullptr);

    // Selects the entry at `position`, shows its text in the edit field and raises Click.
    void selectPosition(int position);
    // The position of the selected entry, -1 when the edit field holds a text of its own.
    int position() const
    {
        return currentIndex() >= 0 && currentText() == itemText(currentIndex()) ? currentIndex()
                                                                                : -1;
    }
    // The text of the edit field.
    QString text() const { return currentText(); }
    void setText(const QString &text);

signals:
    void Click();
};

// Several controls of one kind under one name, told apart by an index that each keeps from
// the design. Elements are named "group(index)".
template <class Control> class IndexedControls
{
public:
    explicit IndexedControls(QString name = {})
        : m_name(std::move(name))
    {}

    const QString &name() const { return m_name; }

    Control *add(int index, Control *control)
    {
        control->setObjectName(indexedName(m_name, index));
        m_elements.insert(index, control);
        return control;
    }
    Control *operator()(int index) const { return m_elements.value(index); }
    bool contains(int index) const { return m_elements.contains(index); }
    QList<int> indices() const { return m_elements.keys(); }
    qsizetype size() const { return m_elements.size(); }

    // One handler for an event of every element; it receives the element's index.
    template <class Signal>
    void connectEach(Signal signal, QObject *context, std::function<void(int)> handler) const
    {
        for (auto it = m_elements.cbegin(); it != m_elements.cend(); ++it) {
            const int index = it.key();
            QObject::connect(it.value(), signal, context, [handler, index] { handler(index); });
        }
    }

private:
    QString m_name;
    QMap<int, Control *> m_elements;
};

} // namespace forms
