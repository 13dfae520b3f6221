/*
 * Runs the program under test control: same start-up, scripted modal boxes, and a child process
 * for code that ends the program. While a ScriptedBoxes object lives it is the modal responder,
 * logging each box in shown and answering from its queues.
 */
#include "support/TestSupport.h"

#include "shell/Program.h"

#include <QLocale>
#include <QTimer>

#include <sys/wait.h>
#include <unistd.h>

namespace testing {

void prepareTestProgram(QApplication &app)
{
    // Must precede prepareProgram, which loads Qt's translation for the default locale.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    prepareProgram(app);
    // Otherwise closing a test's last window would ask the test program to quit.
    app.setQuitOnLastWindowClosed(false);
}

ScriptedBoxes::ScriptedBoxes()
{
    setModalResponder(this);
}

ScriptedBoxes::~ScriptedBoxes()
{
    // Sets no responder rather than an earlier one, so these objects must not be nested.
    setModalResponder(nullptr);
}

MessageResult ScriptedBoxes::message(const QString &text, MessageKind kind, const QString &caption)
{
    shown.append({text, kind, caption, false});
    // Runs after logging and before an answer is taken, so it may still queue one.
    if (onShow)
        onShow(shown.last());
    if (!answers.isEmpty())
        return answers.takeFirst();
    return kind == MessageKind::YesNoQuestion ? MessageResult::Yes : MessageResult::Ok;
}

QString ScriptedBoxes::prompt(const QString &prompt, const QString &title)
{
    shown.append({prompt, MessageKind::PlainMessage, title, true});
    if (onShow)
        onShow(shown.last());
    return names.isEmpty() ? QString() : names.takeFirst();
}

QStringList ScriptedBoxes::texts() const
{
    QStringList result;
    for (const ShownBox &box : shown)
        result.append(box.text);
    return result;
}

QList<QWidget *> openWindows(const char *className)
{
    QList<QWidget *> result;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->inherits(className) && w->isVisible())
            result.append(w);
    return result;
}

int exitCodeInChild(const std::function<void()> &body, int seconds)
{
    const pid_t child = fork();
    if (child == 0) {
        // Fires only while body runs an event loop.
        QTimer::singleShot(seconds * 1000, qApp, [] { _exit(102); });
        body();
        // _exit skips the exit handlers and static destructors copied from the parent.
        _exit(101);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

} // namespace testing
