/*
 * Shows the program's modal boxes and hands back the user's answer. Messages and prompts pass
 * through showMessage() and askText(), which turn to the installed responder if there is one and
 * otherwise build a Qt dialog on the stack and block in exec() until it closes. The name prompt
 * and the greeting sit on top of these two, so a responder catches them as well.
 */
#include "common/Boxes.h"

#include <QApplication>
#include <QCloseEvent>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

namespace {

// Not owned: whoever installs a responder must keep it alive until it is replaced or reset with
// nullptr.
ModalResponder *installedResponder = nullptr;

// A Yes/No question closes only by its two buttons: Esc and the close box do nothing.
class QuestionBox : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        // Qt takes a lone No button as the escape button by itself, so without this Esc would
        // answer No.
        if (event->key() == Qt::Key_Escape) {
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent *event) override
    {
        // clickedButton() stays null until a button is pressed, so a close request before an
        // answer is refused.
        if (!clickedButton()) {
            event->ignore();
            return;
        }
        QMessageBox::closeEvent(event);
    }
};

QWidget *boxParent()
{
    // Boxes belong to the window that shows them, so they open over it; none is required.
    return QApplication::activeWindow();
}

MessageResult realMessage(const QString &text, MessageKind kind, const QString &caption)
{
    if (kind == MessageKind::YesNoQuestion) {
        QuestionBox box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No,
                        boxParent());
        box.setWindowModality(Qt::ApplicationModal);
        box.setTextFormat(Qt::PlainText);
        box.setDefaultButton(QMessageBox::Yes);
        // A null escape button only leaves the choice to Qt's own detection; the overrides in
        // QuestionBox are what keep Esc and closing from answering.
        box.setEscapeButton(static_cast<QAbstractButton *>(nullptr));
        box.setWindowFlag(Qt::WindowCloseButtonHint, false);
        box.exec();
        // Anything but a press of Yes counts as No, even exec() ending with no button clicked.
        return box.clickedButton() == box.button(QMessageBox::Yes) ? MessageResult::Yes
                                                                   : MessageResult::No;
    }
    const auto icon =
        kind == MessageKind::InfoMessage ? QMessageBox::Information : QMessageBox::NoIcon;
    QMessageBox box(icon, caption, text, QMessageBox::Ok, boxParent());
    box.setWindowModality(Qt::ApplicationModal);
    box.setTextFormat(Qt::PlainText); // names and texts show as typed, every blank kept
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
    return MessageResult::Ok;
}

QString realPrompt(const QString &prompt, const QString &title)
{
    QInputDialog dialog(boxParent());
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextValue(QString());
    // Callers can't tell Cancel from OK on an empty field: both give an empty text.
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.textValue();
}

} // namespace

void setModalResponder(ModalResponder *responder)
{
    installedResponder = responder;
}

MessageResult showMessage(const QString &text, MessageKind kind, const QString &caption)
{
    if (installedResponder)
        return installedResponder->message(text, kind, caption);
    return realMessage(text, kind, caption);
}

QString askText(const QString &prompt, const QString &title)
{
    if (installedResponder)
        return installedResponder->prompt(prompt, title);
    return realPrompt(prompt, title);
}

QString AskUserName()
{
    return askText(QStringLiteral("Введите своё имя"), QStringLiteral("Имя"));
}

QString greetingText(const QString &userName, const QString &windowText)
{
    // No blank is put after the name, so windowText must begin with its own separator: "Анна" and
    // ", привет" give "Здравствуйте Анна, привет".
    return QStringLiteral("Здравствуйте ") + userName + windowText;
}

void GreetUser(const QString &userName, const QString &windowText, MessageKind kind)
{
    showMessage(greetingText(userName, windowText), kind, ApplicationTitle);
}
