#pragma once
// The quiz's fifteen portraits and the texts it judges with, without widgets: which surname
// each portrait expects, the picture role of each portrait, and the verdict line.

#include <QString>

// Portraits are numbered 1 to PortraitCount; 0 stands for "none picked yet".
inline constexpr int PortraitCount = 15;

// The surname that portrait n shows, a capital first letter and the rest in small letters;
// the empty text for a number outside 1 to PortraitCount.
QString ExpectedAnswer(int n);

// The picture role of portrait n: "portraits/portrait01" ... "portraits/portrait15".
QString portraitRole(int n);

// Whether `typed` names portrait n. The comparison is exact: nothing is trimmed or folded, so
// case, blanks, ё against е and Latin look-alikes of Cyrillic letters all count.
bool isExpectedAnswer(int n, const QString &typed);

// The verdict of a check: the right or the wrong verdict, then the user's name as given, then
// " !".
QString verdictText(bool isRight, const QString &userName);

// The texts of the quiz, each exactly as the window shows it.
extern const QString RightVerdict;
extern const QString WrongVerdict;
extern const QString VerdictEnding;
// What the greeting adds after the user's name.
extern const QString QuizGreeting;
