#pragma once
// The calendar window's built-in long texts: the nine digit descriptions, the about text and
// the five annotation texts (resources/texts/, UTF-8), read once per program.

#include "common/Boxes.h"

#include <QList>
#include <QString>

namespace CalendarTexts {

// Opens the first annotation box, followed by the user's name and annotation text 1.
inline const QString AnnotationGreeting = QStringLiteral("        Уважаемый гость ");

// The description of `digit` (1 to 9), for GreetUser(UserName, …, InfoMessage); it opens with
// " !". The empty text for any other digit.
QString digitDescription(int digit);

// The about text, for GreetUser(UserName, …, InfoMessage) after the name prompt.
QString aboutText();

// Annotation text `box` (1 to 5) alone; the empty text for any other box.
QString annotationText(int box);

// One box of the annotation.
struct AnnotationBox {
    QString text;
    MessageKind kind;
};

// The five annotation boxes in their order, each to be shown with ApplicationTitle when the one
// before is closed: an InfoMessage AnnotationGreeting + userName + annotation text 1, then
// PlainMessages of annotation texts 2 to 5 alone.
QList<AnnotationBox> annotationBoxes(const QString &userName);

} // namespace CalendarTexts
