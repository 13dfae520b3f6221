/*
 * Starts a window in two steps: the constructor only sets attributes, and loadForm later calls the
 * virtual steps, which could not reach the derived class from inside a constructor.
 */
#include "common/FormWindow.h"

#include "common/Forms.h"

FormWindow::FormWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setAttribute(Qt::WA_DeleteOnClose);
}

void FormWindow::loadForm()
{
    createControls();
    forms::stackControls(this);
    Load();
}

void FormWindow::setFixedClientSize(QSize size, bool withMinMax)
{
    // CustomizeWindowHint switches off the default title bar hints, so just the ones named here
    // appear.
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (withMinMax)
        flags |= Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;
    setWindowFlags(flags);
    setFixedSize(size);
}
