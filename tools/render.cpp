// Build-time renderer of the program's SVG pictures.
//
//   ladventa_render picture.svg out.pix            the picture at its natural size, as raw pixels
//   ladventa_render picture.svg out.png            the picture at its natural size, as PNG
//   ladventa_render picture.svg outdir size...     square icons: <outdir>/<size>/ladventa.png
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

namespace {

// Whether every pixel is fully opaque.
bool isOpaque(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(row[x]) != 255)
                return false;
    }
    return true;
}

// Raw pixels load without decoding: "LDV1" (or "LDV0" when every pixel is opaque, so the picture
// can be drawn without blending), width and height as 32-bit numbers, then the rows of
// premultiplied ARGB32 pixels, all in the build machine's byte order.
bool saveRaw(const QImage &image, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const quint32 magic = isOpaque(image) ? 0x3056444Cu : 0x3156444Cu;
    const quint32 header[3] = {magic, quint32(image.width()), quint32(image.height())};
    file.write(reinterpret_cast<const char *>(header), sizeof header);
    for (int y = 0; y < image.height(); ++y)
        file.write(reinterpret_cast<const char *>(image.constScanLine(y)), image.width() * 4);
    return file.error() == QFile::NoError;
}

bool renderTo(QSvgRenderer &renderer, QSize size, const QString &path)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (path.endsWith(QStringLiteral(".pix")))
        return saveRaw(image, path);
    return image.save(path, "PNG");
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr,
                     "usage: ladventa_render picture.svg out.pix|out.png | outdir size...\n");
        return 2;
    }
    QSvgRenderer renderer(args.at(1));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "ladventa_render: cannot read %s\n", qPrintable(args.at(1)));
        return 1;
    }
    if (args.size() == 3)
        return renderTo(renderer, renderer.defaultSize(), args.at(2)) ? 0 : 1;
    for (int i = 3; i < args.size(); ++i) {
        const int size = args.at(i).toInt();
        const QString path =
            args.at(2) + u'/' + QString::number(size) + QStringLiteral("/ladventa.png");
        if (!renderTo(renderer, QSize(size, size), path))
            return 1;
    }
    return 0;
}
