#pragma once
// The program's built-in pictures, told apart by role ("ShellBackground", "AppIcon", ...).
// Each is rendered once (at build time where it can be) and shared by every window.

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace Pictures {

// The picture at its natural size (the SVG's own width and height, in logical pixels).
// Roles may name a sub-folder: "portraits/portrait01". Pixmaps and icons share their data, so
// copies cost nothing.
QPixmap picture(const QString &role);

// The picture rendered as a square icon image of `size` logical pixels.
QPixmap iconImage(const QString &role, int size);

// The icon with its eleven images from 16 to 256 pixels.
QIcon icon(const QString &role);

} // namespace Pictures
