/*
 * Shows the main frame and turns its menu commands into new windows. The constructor installs the
 * painted workspace, builds the menu and then sizes the frame, in that order because the size
 * depends on the menu bar. Each command runs a handler that calls OpenNewForm with its window
 * class.
 */
#include "shell/frmGames.h"

#include "anagram/frmAnam.h"
#include "calendar/Form1.h"
#include "common/FormWindow.h"
#include "common/Forms.h"
#include "common/Pictures.h"
#include "portrait_quiz/frm2.h"
#include "shell/Form2.h"

#include <QMenuBar>
#include <QPainter>

namespace {

// The workspace: its back colour, and the background picture at its natural size in the
// top-left corner (cut off where the workspace is smaller, back colour where it is larger).
class Workspace : public QWidget
{
public:
    explicit Workspace(QWidget *parent)
        : QWidget(parent)
    {
        setObjectName(QStringLiteral("workspace"));
        // The value holds blue, green and red from the high byte down, so this one has no red.
        forms::setBackColor(this, 0x00808000);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.drawPixmap(0, 0, Pictures::picture(QStringLiteral("ShellBackground")));
    }
};

} // namespace

frmGames::frmGames(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmGames"));
    // Closing the frame destroys it, so a pointer to it is invalid afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Ладвента  в  анаграммах.   Орвесталь"));
    setWindowIcon(Pictures::icon(QStringLiteral("ShellWindowIcon")));
    setCentralWidget(new Workspace(this));
    createMenu();

    const QSize workspace = forms::twipsSize(14955, 7620);
    // The menu bar's height is added so that the workspace itself keeps the designed size. The
    // menu must already be filled, as an empty bar would give another height.
    resize(workspace.width(), workspace.height() + menuBar()->sizeHint().height());
    forms::centreOnScreen(this, size());
}

void frmGames::createMenu()
{
    QMenu *games = menuBar()->addMenu(QStringLiteral("Меню"));
    games->setObjectName(QStringLiteral("mnuGames"));
    // The menu and its action share a name; a search by type, QMenu or QAction, tells them apart.
    games->menuAction()->setObjectName(QStringLiteral("mnuGames"));

    const auto addEntry = [this](QMenu *menu, const char *name, const QString &caption,
                                 void (frmGames::*handler)()) {
        // A null menu puts the command directly on the menu bar, as for itmForm2.
        QAction *action = menu ? menu->addAction(caption) : menuBar()->addAction(caption);
        // Some names contain Cyrillic letters, hence the UTF-8 conversion. Tests find the actions
        // by these names.
        action->setObjectName(QString::fromUtf8(name));
        connect(action, &QAction::triggered, this, handler);
    };
    addEntry(games, "itmт", QStringLiteral("Ладвента в анаграммах"), &frmGames::itmт_Click);
    addEntry(games, "itmФлаги", QStringLiteral("Ладвента в лицах"), &frmGames::itmФлаги_Click);
    addEntry(games, "itmsam", QStringLiteral("Ладвента о себе "), &frmGames::itmsam_Click);
    addEntry(nullptr, "itmForm2", QStringLiteral("Справочная ладвента"), &frmGames::itmForm2_Click);
}

void frmGames::itmForm2_Click()
{
    OpenNewForm<Form2>();
}

void frmGames::itmsam_Click()
{
    OpenNewForm<Form1>();
}

void frmGames::itmт_Click()
{
    OpenNewForm<frmAnam>();
}

void frmGames::itmФлаги_Click()
{
    OpenNewForm<frm2>();
}
