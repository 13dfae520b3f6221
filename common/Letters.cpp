#include "common/Letters.h"

#include <QTextBoundaryFinder>

namespace Letters {

QStringList split(const QString &text)
{
    QStringList letters;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    while (finder.toNextBoundary() != -1) {
        const qsizetype end = finder.position();
        if (end > start)
            letters.append(text.mid(start, end - start));
        start = end;
    }
    return letters;
}

qsizetype count(const QString &text)
{
    qsizetype n = 0;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype last = 0;
    while (finder.toNextBoundary() != -1) {
        if (finder.position() > last)
            ++n;
        last = finder.position();
    }
    return n;
}

QString at(const QString &text, qsizetype position)
{
    const QStringList letters = split(text);
    if (position < 1 || position > letters.size())
        return QString();
    return letters.at(position - 1);
}

} // namespace Letters
