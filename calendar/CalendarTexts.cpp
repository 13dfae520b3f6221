/*
 * Serves long texts from the program's resources by number. The first request for a valid text
 * loads the whole set into one shared object, and later requests copy from it. Numbers outside a
 * set give an empty text without touching the store.
 */
#include "calendar/CalendarTexts.h"

#include <QFile>

#include <array>

namespace CalendarTexts {

namespace {

QString readText(const QString &name)
{
    QFile file(QStringLiteral(":/texts/") + name + QStringLiteral(".txt"));
    // A text that cannot be opened costs a warning and stays empty, so the other texts still load.
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("missing built-in text %s", qPrintable(name));
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

struct Texts {
    std::array<QString, 9> descriptions;
    QString about;
    std::array<QString, 5> annotations;
};

const Texts &texts()
{
    // Initialised on the first call only, so a text that failed to load is not tried again.
    static const Texts loaded = [] {
        Texts t;
        for (int i = 0; i < 9; ++i)
            t.descriptions[i] = readText(QStringLiteral("description%1").arg(i + 1));
        t.about = readText(QStringLiteral("about"));
        for (int i = 0; i < 5; ++i)
            t.annotations[i] = readText(QStringLiteral("annotation%1").arg(i + 1));
        return t;
    }();
    return loaded;
}

} // namespace

QString digitDescription(int digit)
{
    if (digit < 1 || digit > 9)
        return {};
    // Digits count from 1 and the array from 0, so digit 9 is element 8.
    return texts().descriptions[digit - 1];
}

QString aboutText()
{
    return texts().about;
}

QString annotationText(int box)
{
    if (box < 1 || box > 5)
        return {};
    return texts().annotations[box - 1];
}

QList<AnnotationBox> annotationBoxes(const QString &userName)
{
    QList<AnnotationBox> boxes{
        {AnnotationGreeting + userName + annotationText(1), MessageKind::InfoMessage}};
    for (int box = 2; box <= 5; ++box)
        boxes.append({annotationText(box), MessageKind::PlainMessage});
    return boxes;
}

} // namespace CalendarTexts
