#pragma once
// Shared helpers of the test programs: the program's start-up in the Russian locale, scripted
// answers for the modal boxes, and finding controls by their object names.

#include "common/Boxes.h"

#include <QApplication>
#include <QDialog>
#include <QList>
#include <QScopeGuard>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <functional>

namespace testing {

// Every test program starts as the program does, in Russian.
void prepareTestProgram(QApplication &app);

// One box that the program showed.
struct ShownBox {
    QString text;
    MessageKind kind;
    QString caption;
    bool isPrompt = false;
};

// Answers every box in place of the user while it lives and records what was shown.
// Message boxes take the answers queued in `answers` (Yes for an empty queue of a question,
// else Ok); prompts take `names` (the empty text, as Cancel, when the queue is empty).
class ScriptedBoxes : public ModalResponder
{
public:
    ScriptedBoxes();
    ~ScriptedBoxes() override;

    QList<MessageResult> answers;
    QStringList names;
    QList<ShownBox> shown;
    // Runs while a box is "open", as a user's action in between would.
    std::function<void(const ShownBox &)> onShow;

    MessageResult message(const QString &text, MessageKind kind, const QString &caption) override;
    QString prompt(const QString &prompt, const QString &title) override;

    QStringList texts() const;
};

// The control named `name` inside `window`, or nullptr (with a warning naming it) when there is
// none.
template <class T = QWidget> [[nodiscard]] T *control(QObject *window, const QString &name)
{
    T *found = window->findChild<T *>(name);
    if (!found)
        qWarning("no control named %s", qPrintable(name));
    return found;
}

// Closes the modal box that is still open when it goes out of scope: put it first in the code
// that answers a real box, so that a failed check there ends the box instead of leaving the test
// waiting on it.
[[nodiscard]] inline auto closingOpenBox()
{
    return qScopeGuard([] {
        if (auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            box->done(QDialog::Rejected);
    });
}

// Top-level windows of the class name that are not closed.
QList<QWidget *> openWindows(const char *className);

// Runs `body` in a child process (a fork of this test program, windows and all) and returns the
// child's exit code; -1 when it did not exit normally. For code that ends the program. A body
// that returns or hangs for more than `seconds` ends the child with 101 or 102. The child has no
// worker threads, so it must not paint what Qt would draw with its thread pool (smoothly scaled
// pictures): end the program before such a window is shown.
int exitCodeInChild(const std::function<void()> &body, int seconds = 10);

} // namespace testing

// A QtTest main that starts the program's way (style, fonts, Russian locale, offscreen).
#define LADVENTA_TEST_MAIN(TestObject)                                                             \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                                        \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                               \
        QApplication app(argc, argv);                                                              \
        testing::prepareTestProgram(app);                                                          \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }
