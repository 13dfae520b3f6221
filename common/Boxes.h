#pragma once
// The program's modal boxes: message boxes of three kinds and the text prompt, both modal
// for the whole program, and the helpers built on them (the name prompt and the greeting).
//
// Every box goes through showMessage() and askText(). Tests may put a scripted responder in
// place of the real boxes with setModalResponder().

#include <QString>

inline const QString ApplicationTitle = QStringLiteral("Ладвента!");

enum class MessageKind {
    PlainMessage,  // OK; no icon; closed by OK, Enter, Esc or the close box
    InfoMessage,   // OK and the information icon; closed like PlainMessage
    YesNoQuestion, // Yes (default) and No, the question icon; closed by Yes or No only
};

enum class MessageResult { Ok, Yes, No };

// Answers the boxes in place of the user; the real boxes answer when none is installed.
class ModalResponder
{
public:
    virtual ~ModalResponder() = default;
    virtual MessageResult message(const QString &text, MessageKind kind,
                                  const QString &caption) = 0;
    // The text given, or the empty text for Cancel.
    virtual QString prompt(const QString &prompt, const QString &title) = 0;
};

// Installs `responder` (not owned) in place of the real boxes; nullptr restores them.
void setModalResponder(ModalResponder *responder);

// Shows a modal box; returns when it is closed. Yes or No for a YesNoQuestion, else Ok.
MessageResult showMessage(const QString &text, MessageKind kind,
                          const QString &caption = ApplicationTitle);

// Shows the modal text prompt with an empty field: the text as typed on OK or Enter, the
// empty text on Cancel, Esc or the close box.
QString askText(const QString &prompt, const QString &title);

// The name prompt: title "Имя", prompt "Введите своё имя".
QString AskUserName();

// "Здравствуйте " + userName + windowText, with ApplicationTitle as caption.
void GreetUser(const QString &userName, const QString &windowText, MessageKind kind);
QString greetingText(const QString &userName, const QString &windowText);
