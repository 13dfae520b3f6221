#pragma once
// The small forms layer that the windows are written against: places and sizes in twips,
// colours as &H00BBGGRR& values, the designed font names, and the stacking of controls.
//
// Every window writes its layout with the designer's numbers and lets these functions
// turn them into Qt's logical pixels, colours and fonts, so a layout table and the
// constructor that builds it read alike.

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>
#include <QString>

class QWidget;

namespace forms {

// 15 twips to a logical pixel; Qt scales logical pixels for high-density screens.
inline constexpr int TwipsPerPixel = 15;

constexpr int twips(int value)
{
    return value >= 0 ? (value + TwipsPerPixel / 2) / TwipsPerPixel
                      : -((-value + TwipsPerPixel / 2) / TwipsPerPixel);
}
QRect twipsRect(int left, int top, int width, int height);
QSize twipsSize(int width, int height);

// A designer colour: &H00BBGGRR& (blue, green, red bytes), or a system colour &H800000xx&,
// which follows the application's palette.
QColor color(quint32 value);

// Where a system colour lives in a palette; ordinary colours have no role.
bool systemColorRole(quint32 value, QPalette::ColorRole *role);

// A designed font by its Windows name; the substitutes below make it render on Linux.
QFont font(const QString &family, qreal pointSize, bool bold = false, bool italic = false,
           bool underline = false);

// Designed family -> installed family with Cyrillic letters (same metrics for Times New Roman).
struct FontSubstitute {
    const char *designed;
    const char *installed;
};
extern const FontSubstitute FontSubstitutes[9];
void registerFontSubstitutes();

// Colours of a control: set a palette role, by designer colour (system colours included).
void setColor(QWidget *widget, QPalette::ColorRole role, quint32 value);
// A control that paints its back colour (labels with a background, frames, buttons).
void setBackColor(QWidget *widget, quint32 value);
void setForeColor(QWidget *widget, quint32 value);

// Controls lie in three layers, as the designer draws them: labels, shapes, lines and
// pictures at the bottom; the window's drawing surface above them; buttons, text boxes,
// lists and frames on top. Within a layer the order of creation holds. Applies to the
// children of `container` and, recursively, inside frames.
void stackControls(QWidget *container);

// Marks a widget as belonging to the bottom layer or as the drawing surface.
enum class Layer { Bottom, Drawing, Top };
void setLayer(QWidget *widget, Layer layer);
Layer layerOf(const QWidget *widget);

// Places a window's inner area of `size` in the middle of the primary screen's free area, kept
// within it so that the title bar never goes above the screen's top edge.
void centreOnScreen(QWidget *window, QSize size);

// "group(index)": the object name of an element of an indexed group.
QString indexedName(const QString &group, int index);

} // namespace forms
