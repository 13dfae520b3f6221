#include "common/Forms.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QVariant>
#include <QWidget>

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
    QPalette::ColorRole r = QPalette::Window;
    switch (value & 0xFFu) {
    case 0x05:
        r = QPalette::Base;
        break; // window background
    case 0x08:
        r = QPalette::Text;
        break; // window text
    case 0x0D:
        r = QPalette::Highlight;
        break; // highlight
    case 0x0E:
        r = QPalette::HighlightedText;
        break; // highlighted text
    case 0x0F:
        r = QPalette::Button;
        break; // button face
    case 0x10:
        r = QPalette::Mid;
        break; // button shadow
    case 0x11:
        r = QPalette::PlaceholderText;
        break; // grey text
    case 0x12:
        r = QPalette::ButtonText;
        break; // button text
    case 0x14:
        r = QPalette::Light;
        break; // 3D highlight
    case 0x15:
        r = QPalette::Dark;
        break; // 3D dark shadow
    case 0x17:
        r = QPalette::ToolTipBase;
        break; // tool tip background
    case 0x18:
        r = QPalette::ToolTipText;
        break; // tool tip text
    case 0x0C:
        r = QPalette::Window;
        break; // application workspace
    case 0x01:
        r = QPalette::Dark;
        break; // desktop
    case 0x0A:
    case 0x0B:
        r = QPalette::Midlight;
        break; // active and inactive borders
    case 0x06:
        r = QPalette::Shadow;
        break; // window frame
    case 0x07:
        r = QPalette::WindowText;
        break;
    default:
        r = QPalette::Window;
        break;
    }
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

QString indexedName(const QString &group, int index)
{
    return group + u'(' + QString::number(index) + u')';
}

} // namespace forms
