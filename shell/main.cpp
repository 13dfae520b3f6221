#include "shell/Program.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace {

// Without any display Qt would abort with a long platform-plugin message; say it plainly.
bool displayAvailable()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty())
        return true;
    return !qgetenv("DISPLAY").isEmpty() || !qgetenv("WAYLAND_DISPLAY").isEmpty();
}

} // namespace

int main(int argc, char *argv[])
{
    if (!displayAvailable()) {
        std::fputs("ladventa: no display found (DISPLAY is not set); to run without a screen, "
                   "use: xvfb-run -a ladventa\n",
                   stderr);
        return EXIT_FAILURE;
    }
    QApplication app(argc, argv);
    prepareProgram(app);
    startProgram();
    return app.exec();
}
