#include "common/Forms.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVariant>
#include <QWidget>

#include <iterator>

namespace forms {

namespace {
constexpr const char *LayerProperty = "ladventaLayer";
}

QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

QSize twipsSize(int width, int height)
{
    return QSize(twips(width), twips(height));
}

bool systemColorRole(quint32 value, QPalette::ColorRole *role)
{
    if ((value & 0xFF000000u) != 0x80000000u)
        return false;
    // The Windows system colours by their index, and the palette role that plays each part.
    static const QPalette::ColorRole roles[] = {
        QPalette::Button,          // 0x00 scroll bar
        QPalette::Dark,            // 0x01 desktop
        QPalette::Highlight,       // 0x02 active title bar
        QPalette::Mid,             // 0x03 inactive title bar
        QPalette::Window,          // 0x04 menu
        QPalette::Base,            // 0x05 window background
        QPalette::Shadow,          // 0x06 window frame
        QPalette::WindowText,      // 0x07 menu text
        QPalette::Text,            // 0x08 window text
        QPalette::HighlightedText, // 0x09 title bar text
        QPalette::Midlight,        // 0x0A active border
        QPalette::Midlight,        // 0x0B inactive border
        QPalette::Mid,             // 0x0C application workspace
        QPalette::Highlight,       // 0x0D highlight
        QPalette::HighlightedText, // 0x0E highlighted text
        QPalette::Button,          // 0x0F button face
        QPalette::Dark,            // 0x10 button shadow
        QPalette::PlaceholderText, // 0x11 grey text
        QPalette::ButtonText,      // 0x12 button text
        QPalette::PlaceholderText, // 0x13 inactive title bar text
        QPalette::Light,           // 0x14 3D highlight
        QPalette::Shadow,          // 0x15 3D dark shadow
        QPalette::Midlight,        // 0x16 3D light
        QPalette::ToolTipText,     // 0x17 tool tip text
        QPalette::ToolTipBase,     // 0x18 tool tip background
    };
    const quint32 index = value & 0xFFu;
    const QPalette::ColorRole r = index < std::size(roles) ? roles[index] : QPalette::Window;
    if (role)
        *role = r;
    return true;
}

QColor color(quint32 value)
{
    QPalette::ColorRole role;
    if (systemColorRole(value, &role))
        return QApplication::palette().color(QPalette::Active, role);
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

QFont font(const QString &family, qreal pointSize, bool bold, bool italic, bool underline)
{
    QFont f(family);
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    return f;
}

const FontSubstitute FontSubstitutes[9] = {
    {"Times New Roman", "Liberation Serif"},
    {"MS Sans Serif", "Liberation Sans"},
    {"Century Gothic", "URW Gothic"},
    {"Century", "C059"},
    {"Segoe Script", "Z003"},
    {"Segoe Print", "Steve"},
    {"Segoe UI Semibold", "Open Sans Semibold"},
    {"MS PGothic", "VL PGothic"},
    {"Tw Cen MT Condensed", "PT Sans Narrow"},
};

void registerFontSubstitutes()
{
    for (const FontSubstitute &s : FontSubstitutes)
        QFont::insertSubstitution(QString::fromUtf8(s.designed), QString::fromUtf8(s.installed));
}

void setColor(QWidget *widget, QPalette::ColorRole role, quint32 value)
{
    QPalette palette = widget->palette();
    QPalette::ColorRole systemRole;
    if (systemColorRole(value, &systemRole)) {
        // A system colour follows the application's palette in every colour group.
        const QPalette app = QApplication::palette();
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            palette.setColor(group, role, app.color(group, systemRole));
    } else {
        palette.setColor(role, color(value));
    }
    widget->setPalette(palette);
}

void setBackColor(QWidget *widget, quint32 value)
{
    QPalette::ColorRole role = widget->backgroundRole();
    setColor(widget, role, value);
    if (qobject_cast<QAbstractButton *>(widget))
        setColor(widget, QPalette::Button, value);
    widget->setAutoFillBackground(true);
}

void setForeColor(QWidget *widget, quint32 value)
{
    setColor(widget, widget->foregroundRole(), value);
    if (qobject_cast<QAbstractButton *>(widget))
        setColor(widget, QPalette::ButtonText, value);
}

void setLayer(QWidget *widget, Layer layer)
{
    widget->setProperty(LayerProperty, int(layer));
}

Layer layerOf(const QWidget *widget)
{
    const QVariant v = widget->property(LayerProperty);
    if (v.isValid())
        return Layer(v.toInt());
    if (qobject_cast<const QLabel *>(widget))
        return Layer::Bottom;
    return Layer::Top;
}

void stackControls(QWidget *container)
{
    QList<QWidget *> layers[3];
    for (QObject *child : container->children()) {
        auto *w = qobject_cast<QWidget *>(child);
        if (!w || w->isWindow())
            continue;
        layers[int(layerOf(w))].append(w);
        if (qobject_cast<QGroupBox *>(w) || w->metaObject() == &QFrame::staticMetaObject)
            stackControls(w);
    }
    for (const auto &layer : layers)
        for (QWidget *w : layer)
            w->raise();
}

void centreOnScreen(QWidget *window, QSize size)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect free = screen->availableGeometry();
    QRect place(QPoint(0, 0), size);
    place.moveCenter(free.center());
    place.moveTopLeft(QPoint(qMax(place.left(), free.left()), qMax(place.top(), free.top())));
    window->setGeometry(place);
}

QString indexedName(const QString &group, int index)
{
    return group + u'(' + QString::number(index) + u')';
}

} // namespace forms
