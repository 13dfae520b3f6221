#include "anagram/AnagramGame.h"

#include "common/Letters.h"
#include "common/Random.h"

bool AnagramGame::fits(const QString &word)
{
    return Letters::count(word) <= LetterBoxCount;
}

void AnagramGame::deal(const QString &word)
{
    HiddenWord = word;
    // The word is split into letters once: splitting what is left after each draw could join
    // two letters that were apart in the word (a jamo, a joiner) into one.
    RestLetters = Letters::split(HiddenWord);
    WordLength = int(qMin<qsizetype>(RestLetters.size(), LetterBoxCount));
    RestCount = WordLength;
    Reseed();
    for (PickIndex = 1; PickIndex <= WordLength; ++PickIndex) {
        PickPos = RandomPick(RestCount);
        ShuffledLetters[PickIndex] = RestLetters.at(PickPos - 1);
        RestLetters = RemoveLetter(RestLetters, PickPos);
        RestCount = RestCount - 1;
    }
}

QStringList AnagramGame::RemoveLetter(const QStringList &letters, int position)
{
    if (position < 1 || position > letters.size())
        return letters;
    return letters.mid(0, position - 1) + letters.mid(position);
}

QString AnagramGame::rightVerdict(const QString &userName)
{
    return QStringLiteral("Молодец,    ") + userName + QStringLiteral("  угадали слово!!!");
}

QString AnagramGame::wrongVerdict(const QString &userName)
{
    return QStringLiteral("Не совсем  то , что нужно   ") + userName +
           QStringLiteral("     пробуйте  ещё раз!!!");
}

QString AnagramGame::tooLongWordMessage()
{
    return QStringLiteral("Загаданное слово может содержать не больше 15 букв. "
                          "Введите слово покороче.");
}
