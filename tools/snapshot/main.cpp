// Writes a PNG of each window of the program (and of a few states) with QWidget::grab(),
// under the offscreen platform, so the windows can be looked at without a display.
//
//   snapshot [output-folder] [name-filter]

#include "snapshot/Snapshots.h"

#include "shell/Program.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsEmpty("LANG") || qgetenv("LANG").startsWith("C"))
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    prepareProgram(app);
    app.setQuitOnLastWindowClosed(false);

    const QStringList args = app.arguments();
    const QString folder = args.value(1, QStringLiteral("snapshots"));
    const QString filter = args.value(2);
    QDir().mkpath(folder);
    int written = 0;
    for (const Snapshot &shot : snapshots()) {
        if (!filter.isEmpty() && !shot.name.contains(filter))
            continue;
        QWidget *window = shot.open();
        if (!window)
            continue;
        QApplication::processEvents();
        const QString path = folder + u'/' + shot.name + QStringLiteral(".png");
        if (window->grab().save(path)) {
            std::printf("%s\n", qPrintable(path));
            ++written;
        }
        window->close();
        QApplication::processEvents();
    }
    return written > 0 ? 0 : 1;
}
