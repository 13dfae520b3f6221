/*
 * Holds the quiz's answers and texts and judges a typed surname. One number, counted from 1,
 * selects both the surname and the picture, so reordering the table means renumbering the pictures
 * too.
 */
#include "portrait_quiz/Portraits.h"

#include <array>

namespace {

// In the order of the portraits: Russian diplomats of three centuries, several of them also
// writers and poets.
const std::array<QString, PortraitCount> Surnames = {
    QStringLiteral("Кантемир"),  QStringLiteral("Фонвизин"), QStringLiteral("Хемницер"),
    QStringLiteral("Грибоедов"), QStringLiteral("Пушкин"),   QStringLiteral("Тютчев"),
    QStringLiteral("Батюшков"),  QStringLiteral("Горчаков"), QStringLiteral("Гончаров"),
    QStringLiteral("Леонтьев"),  QStringLiteral("Чичерин"),  QStringLiteral("Коллонтай"),
    QStringLiteral("Майский"),   QStringLiteral("Громыко"),  QStringLiteral("Примаков"),
};

} // namespace

// Both verdicts end in a blank because verdictText joins the user's name directly to them;
// VerdictEnding brings its own leading blank.
const QString RightVerdict = QStringLiteral("Верно!Вы умница и хорошо знаете историю России ");
const QString WrongVerdict = QStringLiteral(
    "Не верно! Никогда не забывайте и учите историю, потому что тогда она сама о себе напомнит ");
const QString VerdictEnding = QStringLiteral(" !");
const QString QuizGreeting =
    QStringLiteral(" ! Мы рады приветствовать в нашем проекте''. Приложение представляет собой "
                   "программу  ''Ладвента в лицах''");

QString ExpectedAnswer(int n)
{
    if (n < 1 || n > PortraitCount)
        return QString();
    return Surnames[std::size_t(n - 1)];
}

QString portraitRole(int n)
{
    // The number is padded to two digits but not checked, so 0 would give "portraits/portrait00".
    return QStringLiteral("portraits/portrait%1").arg(n, 2, 10, QLatin1Char('0'));
}

bool isExpectedAnswer(int n, const QString &typed)
{
    // Without the range test, an empty typed text would count as right for portrait 0, as
    // ExpectedAnswer gives empty text there.
    return n >= 1 && n <= PortraitCount && typed == ExpectedAnswer(n);
}

QString verdictText(bool isRight, const QString &userName)
{
    return (isRight ? RightVerdict : WrongVerdict) + userName + VerdictEnding;
}
