#include "common/EndProgram.h"

#include <QApplication>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

void EndProgram()
{
    // Hide every window first so that they vanish together, then leave at once: no close
    // event, no handler and no pending work of any window runs after this point.
    for (QWidget *window : QApplication::topLevelWidgets())
        window->hide();
    QApplication::sync();
    std::fflush(nullptr);
    std::_Exit(0);
}
