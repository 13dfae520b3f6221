#include "common/Pictures.h"

#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QResource>
#include <QSvgRenderer>

#include <cstring>

namespace Pictures {

namespace {

QString pathOf(const QString &role)
{
    return QStringLiteral(":/pictures/") + role + QStringLiteral(".svg");
}

// The picture rendered during the build at its natural size (see tools/render.cpp), or a null
// pixmap when the build made none.
QPixmap loadRendered(const QString &role)
{
    const QResource resource(QStringLiteral(":/pictures/") + role + QStringLiteral(".pix"));
    if (!resource.isValid())
        return QPixmap();
    auto *data = new QByteArray(resource.uncompressedData());
    quint32 header[3] = {};
    if (data->size() < qsizetype(sizeof header)) {
        delete data;
        return QPixmap();
    }
    std::memcpy(header, data->constData(), sizeof header);
    const int width = int(header[1]);
    const int height = int(header[2]);
    const bool opaque = header[0] == 0x3056444Cu; // drawn without blending
    if ((header[0] != 0x3156444Cu && !opaque) ||
        data->size() != qsizetype(sizeof header) + qsizetype(width) * height * 4) {
        delete data;
        return QPixmap();
    }
    QImage image(
        reinterpret_cast<uchar *>(data->data()) + sizeof header, width, height, width * 4,
        opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied,
        [](void *bytes) { delete static_cast<QByteArray *>(bytes); }, data);
    return QPixmap::fromImage(std::move(image));
}

qreal pixelRatio()
{
    return qApp ? qApp->devicePixelRatio() : 1.0;
}

QPixmap render(const QString &role, QSize logicalSize)
{
    QSvgRenderer renderer(pathOf(role));
    if (!renderer.isValid())
        return QPixmap();
    if (!logicalSize.isValid())
        logicalSize = renderer.defaultSize();
    const qreal ratio = pixelRatio();
    QPixmap pixmap(logicalSize * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(logicalSize)));
    return pixmap;
}

} // namespace

namespace {

// The program's pictures, rendered once; emptied when the application ends, so that no pixmap
// outlives it.
struct Caches {
    QHash<QString, QPixmap> pictures;
    QHash<QString, QPixmap> iconImages;
    QHash<QString, QIcon> icons;
};

Caches &caches()
{
    static Caches *instance = [] {
        auto *made = new Caches;
        qAddPostRoutine([] {
            Caches &c = caches();
            c.pictures.clear();
            c.iconImages.clear();
            c.icons.clear();
        });
        return made;
    }();
    return *instance;
}

} // namespace

QPixmap picture(const QString &role)
{
    QHash<QString, QPixmap> &cache = caches().pictures;
    auto it = cache.find(role);
    if (it == cache.end()) {
        // The build renders every picture at one pixel per logical pixel; a denser screen gets
        // it rendered anew at its own density, so that it stays sharp.
        QPixmap loaded = qFuzzyCompare(pixelRatio(), 1.0) ? loadRendered(role) : QPixmap();
        it = cache.insert(role, loaded.isNull() ? render(role, QSize()) : loaded);
    }
    return *it;
}

QPixmap iconImage(const QString &role, int size)
{
    QHash<QString, QPixmap> &cache = caches().iconImages;
    const QString key = role + u'@' + QString::number(size);
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.insert(key, render(role, QSize(size, size)));
    return *it;
}

QIcon icon(const QString &role)
{
    QHash<QString, QIcon> &cache = caches().icons;
    auto it = cache.find(role);
    if (it == cache.end()) {
        // Qt's SVG icon engine renders each image when it is first asked for.
        QIcon built;
        for (int size : {16, 20, 24, 32, 40, 48, 64, 72, 96, 128, 256})
            built.addFile(pathOf(role), QSize(size, size));
        it = cache.insert(role, built);
    }
    return *it;
}

} // namespace Pictures
