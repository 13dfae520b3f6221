#pragma once
// Small helpers shared by the benchmarks in tools/: memory, settling the event queue, medians,
// and silencing the offscreen platform's notes.

#include <QApplication>
#include <QFile>
#include <QList>

#include <algorithm>
#include <cstdio>

namespace bench {

// Resident memory of this process, in KiB.
inline long residentKiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.value(1).toLong() * 4;
}

// Runs the deletions and events that closing windows leaves behind.
inline void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
}

inline double median(QList<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

// Drops the offscreen platform's notes that it cannot raise windows or pass size hints.
inline void quietHandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (message.startsWith(QStringLiteral("This plugin does not support")))
        return;
    if (type != QtDebugMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace bench
