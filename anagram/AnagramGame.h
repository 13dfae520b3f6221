#pragma once
// The rules of the anagram game, without widgets: the deal of a hidden word onto the letter
// boxes, the guess built from the pressed boxes, the check and its verdicts.
//
// A letter is what a user sees as one character (a grapheme cluster, see common/Letters.h): a
// letter with a combining accent or an emoji is dealt whole onto one box and counts as one
// letter in every length. The window (frmAnam) owns one AnagramGame and shows its state on the
// fifteen letter boxes and the two text boxes.

#include <QString>
#include <QStringList>

#include <array>

class AnagramGame
{
public:
    // The row has fifteen letter boxes, so a hidden word has at most fifteen letters.
    static constexpr int LetterBoxCount = 15;

    // Whether `word` has few enough letters to be dealt onto the row.
    static bool fits(const QString &word);

    // The deal: takes `word` (which fits) as the hidden word and draws its letters one by one
    // with RandomPick among those not yet dealt, after reseeding the generator once.
    // ShuffledLetters[1..WordLength] receive the letters in the order drawn; the entries beyond
    // WordLength keep what an earlier deal left there. Guess is not touched.
    void deal(const QString &word);

    // The letters of `letters` without the one at `position` (1-based, 1 to its size); the
    // list unchanged for a position outside that range.
    static QStringList RemoveLetter(const QStringList &letters, int position);

    // A press of a letter box: its caption joins the guess.
    void press(const QString &caption) { Guess += caption; }
    void emptyGuess() { Guess.clear(); }

    // The check: the guess and the hidden word hold the same characters in the same order
    // (case counts, nothing is trimmed; two empty texts are equal).
    bool guessIsRight() const { return Guess == HiddenWord; }

    static QString rightVerdict(const QString &userName);
    static QString wrongVerdict(const QString &userName);
    // Shown in place of a deal when the typed word does not fit the row.
    static QString tooLongWordMessage();

    // What the game remembers from one event to the next.
    QString HiddenWord; // the word taken at the last deal, exactly as typed
    QString Guess;      // the captions of the pressed boxes, in the order of the presses
    int WordLength = 0; // letters of HiddenWord, 0 to LetterBoxCount
    // The letter dealt to each box at the last deal; index 1 to 15 (index 0 is never used).
    std::array<QString, LetterBoxCount + 1> ShuffledLetters;

    // Working variables of the deal: each deal sets them before it reads them.
    QStringList RestLetters; // the letters not yet dealt
    int RestCount = 0;       // how many they are
    int PickIndex = 0;       // the box being filled
    int PickPos = 0;         // the drawn 1-based position in RestLetters
};
