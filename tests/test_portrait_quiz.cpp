// The portrait quiz window: its layout, the pick, the check and its verdicts, the name prompt,
// and the fifteen portraits with their surnames.

#include "common/Clock.h"
#include "common/Controls.h"
#include "common/FormWindow.h"
#include "common/Pictures.h"
#include "common/Random.h"
#include "portrait_quiz/Portraits.h"
#include "portrait_quiz/frm2.h"
#include "shell/Program.h"
#include "shell/frmGames.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSet>

using forms::ImageBox;
using forms::PushCheckBox;
using testing::control;
using testing::ScriptedBoxes;

namespace {

// Opens real quiz windows, works them by mouse, keys and clipboard, and reads the outcome from
// controls found by object name. The helpers build on each other: pick fixes the random draw and
// presses Check1, check fills txtOtv, presses Check2 and returns the verdict, and shownPortrait
// runs check over all surnames to learn which portrait a window holds. The random source, the
// pinned clock and open windows outlive a single test, so cleanup resets them. Tests that press
// Check3 create their ScriptedBoxes first, because that press asks for a name.
const QString Right = u"Верно!Вы умница и хорошо знаете историю России "_qs;
// Both verdicts end in a blank; the window adds the user's name and then " !". Without a name the
// two blanks therefore stand side by side.
const QString Wrong =
    u"Не верно! Никогда не забывайте и учите историю, потому что тогда она сама о себе напомнит "_qs;

// Returns once the window is exposed or the wait runs out; the result of the wait is ignored. The
// caller does not delete the window: cleanup closes it.
frm2 *openQuiz()
{
    frm2 *quiz = OpenNewForm<frm2>();
    (void)QTest::qWaitForWindowExposed(quiz);
    return quiz;
}

// One press of a PushCheckBox with the mouse, as a user gives it.
void press(QWidget *quiz, const QString &name)
{
    auto *box = control<PushCheckBox>(quiz, name);
    QTest::mouseClick(box, Qt::LeftButton);
    // A failed check in a helper leaves only the helper. The failure is recorded, but the calling
    // test goes on.
    QVERIFY2(!box->isPressed(), qPrintable(name)); // each press leaves the box released
}

// A pick whose generator draws portrait n.
void pick(QWidget *quiz, int n)
{
    // Gives the middle of the nth of fifteen equal slices between 0 and 1: for n = 3 that is 2.5 /
    // 15 = 0.1667. The middle keeps clear of the slice borders, where rounding could tip the draw
    // to a neighbour.
    setRandomSourceForTesting([n] { return (n - 0.5) / PortraitCount; });
    press(quiz, u"Check1"_qs);
    // An empty function takes the fixed draw away again, so that later presses of Check1 are not
    // bound to portrait n.
    setRandomSourceForTesting({});
}

// Types `text` into the answer box key by key, as a user does.
void type(QWidget *quiz, const QString &text)
{
    // Nothing is cleared first: the keys add to what the box holds, so callers type into a box
    // that a pick has just emptied.
    auto *box = control<QLineEdit>(quiz, u"txtOtv"_qs);
    box->setFocus();
    for (const QChar ch : text) {
        // Cyrillic letters need no key code of their own here; the box takes the character from
        // the event's text. One QChar is sent at a time, which suits letters that take a single
        // UTF-16 unit, as those of the surnames do.
        QTest::sendKeyEvent(QTest::Press, box, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, box, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

// Sets the answer in one go instead of typing it, and replaces any earlier one. The verdict
// returned is the one standing after the press of Check2.
QString check(QWidget *quiz, const QString &answer)
{
    control<QLineEdit>(quiz, u"txtOtv"_qs)->setText(answer);
    press(quiz, u"Check2"_qs);
    return control<QLabel>(quiz, u"lblRezult"_qs)->text();
}

QString answerBox(QWidget *quiz)
{
    return control<QLineEdit>(quiz, u"txtOtv"_qs)->text();
}

QString verdict(QWidget *quiz)
{
    return control<QLabel>(quiz, u"lblRezult"_qs)->text();
}

// The pixmap still belongs to the box. Callers read its cache key or test it for null at once and
// do not keep the reference.
const QPixmap &shownPicture(QWidget *quiz)
{
    return control<ImageBox>(quiz, u"imgRnd"_qs)->picture();
}

// The portrait on show, told by the one surname that the window judges right; 0 for none.
// Leaves the answer and the verdict changed.
int shownPortrait(QWidget *quiz)
{
    // The loop does not stop at the first hit: a second surname judged right turns the result into
    // -1, which matches no portrait and so fails the caller's comparison. startsWith is used
    // because the name and " !" follow the verdict.
    int found = 0;
    for (int n = 1; n <= PortraitCount; ++n)
        if (check(quiz, ExpectedAnswer(n)).startsWith(Right))
            found = found == 0 ? n : -1;
    return found;
}

// Texts that differ from a surname in one way a user may slip: none of them is the surname.
QList<QPair<QString, QString>> nearMisses(const QString &surname)
{
    QList<QPair<QString, QString>> misses = {
        {u"small letters"_qs, surname.toLower()},
        {u"capital letters"_qs, surname.toUpper()},
        {u"blank before"_qs, u' ' + surname},
        {u"blank after"_qs, surname + u' '},
        {u"blank inside"_qs, surname.left(2) + u' ' + surname.mid(2)},
        {u"one letter less"_qs, surname.chopped(1)},
    };
    if (surname.contains(u'ё'))
        misses.append({u"е for ё"_qs, QString(surname).replace(u'ё', u'е')});
    // All letters е are changed together, so Кантемир becomes Кантёмир.
    if (surname.contains(u'е'))
        misses.append({u"ё for е"_qs, QString(surname).replace(u'е', u'ё')});
    // Latin letters that look like Cyrillic ones.
    const QString cyrillic = u"аеорсухКМТХНВСРАЕО"_qs;
    // Position by position the twin of the string above: the letter found at index `at` there is
    // replaced by the one at the same index here. Both must keep the same length and order.
    const QString latin = u"aeopcyxKMTXHBCPAEO"_qs;
    // Swaps the first letter that has a Latin twin and stops. In Пушкин the П has none, so the у
    // becomes a Latin y; the text looks unchanged but differs in one code point.
    for (qsizetype i = 0; i < surname.size(); ++i) {
        const qsizetype at = cyrillic.indexOf(surname.at(i));
        if (at >= 0) {
            QString lookAlike = surname;
            lookAlike[i] = latin.at(at);
            misses.append({u"Latin look-alike"_qs, lookAlike});
            break;
        }
    }
    return misses;
}

} // namespace

// Each test opens its own windows and leaves closing them to cleanup, so a test that stops at a
// failed check leaves nothing open for the next.
class TestPortraitQuiz : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        // Repeated here although pick does it too, so that no fixed draw outlives a test, however
        // it ended.
        setRandomSourceForTesting({});
        Clock::unpin();
        // Closes only windows that delete themselves on closing; other top-level widgets stay as
        // they are.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isWindow() && w->testAttribute(Qt::WA_DeleteOnClose))
                w->close();
        // Closing merely posts the deletion. Carrying it out now keeps old windows from turning up
        // when the next test searches for open ones.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void eachMenuChoiceOpensAFreshQuizWindow()
    {
        frmGames *frame = startProgram();
        // The action carries the name itmФлаги, yet triggering it opens an frm2 window, as the
        // count of open windows shows.
        QAction *entry = frame->findChild<QAction *>(u"itmФлаги"_qs);
        QVERIFY(entry);
        entry->trigger();
        const QList<QWidget *> before = testing::openWindows("frm2");
        QCOMPARE(before.size(), 1);
        // Gives the first window a portrait, an answer and a verdict, so that anything shared
        // between windows would show up in the fresh one.
        pick(before[0], 3);
        check(before[0], u"Хемницер"_qs);
        entry->trigger();
        QList<QWidget *> quizzes = testing::openWindows("frm2");
        QCOMPARE(quizzes.size(), 2);
        // The order of the list is not relied on: with the old window taken out, the new one is
        // what remains.
        quizzes.removeOne(before[0]);
        // value(0) gives a null pointer for an empty list, where an index would abort; the check
        // below then reports it.
        QWidget *fresh = quizzes.value(0);
        QVERIFY(fresh);
        // Focus belongs to the active window, so asking for the focus widget earlier could name
        // one of another window.
        QVERIFY(QTest::qWaitForWindowActive(fresh));
        QCOMPARE(QApplication::focusWidget(), control<QLineEdit>(fresh, u"txtOtv"_qs));
        QVERIFY(answerBox(fresh).isEmpty());
        QVERIFY(verdict(fresh).isEmpty());
        QCOMPARE(shownPortrait(fresh), 0); // no portrait yet: every surname is judged wrong
    }

    void windowHasItsCaptionBorderColoursAndFonts()
    {
        frm2 *quiz = openQuiz();
        QCOMPARE(quiz->objectName(), u"frm2"_qs);
        QCOMPARE(quiz->windowTitle(), u"Ладвента в лицах"_qs);
        QVERIFY(!quiz->windowIcon().isNull());
        QCOMPARE(quiz->size(), QSize(889, 565));
        // Equal minimum and maximum mean that the user cannot resize the window.
        QCOMPARE(quiz->minimumSize(), quiz->maximumSize());
        QVERIFY(!(quiz->windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(quiz->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(quiz->windowFlags() & Qt::WindowCloseButtonHint);
        // Centred where it fits on the screen, else kept at the screen's left or top edge.
        const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
        const QRect place = quiz->geometry();
        // One pixel of slack allows for integer centres: a width of 889 has its centre 444 pixels
        // from the left edge.
        if (place.width() <= free.width())
            QVERIFY(qAbs(place.center().x() - free.center().x()) <= 1);
        else
            QVERIFY(qAbs(place.left() - free.left()) <= 8); // the platform may add its frame
        // The top gets more slack than the side, 32 against 8, as geometry() leaves out the frame
        // and a title bar sits above it.
        if (place.height() <= free.height())
            QVERIFY(qAbs(place.center().y() - free.center().y()) <= 1);
        else
            QVERIFY(qAbs(place.top() - free.top()) <= 32);
        QCOMPARE(quiz->palette().color(QPalette::Window), QColor(0, 255, 0));
        // The palette only says which colour is meant; the grabbed pixel, taken in the lower left
        // corner clear of all controls, shows that it is painted.
        QCOMPARE(quiz->grab().toImage().pixelColor(5, 540), QColor(0, 255, 0));

        QCOMPARE(quiz->font().family(), u"MS Sans Serif"_qs);
        QCOMPARE(quiz->font().pointSizeF(), 8.25);
        QVERIFY(quiz->font().bold());
        // font() names the family that was asked for, QFontInfo the one really used. The text is
        // drawn with Liberation Sans in place of MS Sans Serif.
        QVERIFY(QFontInfo(quiz->font()).family().startsWith(u"Liberation Sans"_qs));
        auto *check1 = control<PushCheckBox>(quiz, u"Check1"_qs);
        auto *check2 = control<PushCheckBox>(quiz, u"Check2"_qs);
        auto *check3 = control<PushCheckBox>(quiz, u"Check3"_qs);
        auto *answer = control<QLineEdit>(quiz, u"txtOtv"_qs);
        auto *label1 = control<QLabel>(quiz, u"Label1"_qs);
        auto *result = control<QLabel>(quiz, u"lblRezult"_qs);
        // Equality with the window's font shows that these controls follow it, while Check2 and
        // the captions have fonts of their own.
        QCOMPARE(check1->font(), quiz->font());
        QCOMPARE(check3->font(), quiz->font());
        QCOMPARE(result->font(), quiz->font());
        QCOMPARE(check2->font().family(), u"Century"_qs);
        QCOMPARE(check2->font().pointSizeF(), 9.75);
        QVERIFY(check2->font().bold());
        QVERIFY(!answer->font().bold());
        QCOMPARE(label1->font().pointSizeF(), 9.75);
        QCOMPARE(control<QLabel>(quiz, u"Label2"_qs)->font(), label1->font());

        QCOMPARE(check1->text(), u"Выбери картинку"_qs);
        QCOMPARE(check2->text(), u"Проверь себя"_qs);
        QCOMPARE(check3->text(), u"Регистрация"_qs);
        QCOMPARE(label1->text(), u"Введите фамилию"_qs);
        QCOMPARE(control<QLabel>(quiz, u"Label2"_qs)->text(), u"Результат"_qs);
        QCOMPARE(check3->toolTip(), u"Зарегистрируйтесь в нашем проекте."_qs);
        QCOMPARE(answer->toolTip(), u"Введите фамилию  с заглавной буквы"_qs);
        QCOMPARE(answer->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QVERIFY(!check1->isPressed() && !check2->isPressed() && !check3->isPressed());

        QCOMPARE(check1->palette().color(QPalette::Button), QColor(255, 255, 128));
        QCOMPARE(check1->palette().color(QPalette::ButtonText), QColor(0, 0, 255));
        QCOMPARE(check2->palette().color(QPalette::Button), QColor(0, 0, 255));
        QCOMPARE(check3->palette().color(QPalette::Button), QColor(255, 128, 0));
        QCOMPARE(check3->palette().color(QPalette::ButtonText), QColor(255, 255, 255));
        QCOMPARE(label1->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        // Label1 lets the green of the window show through, whereas the verdict label fills its
        // own background.
        QVERIFY(!label1->autoFillBackground());
        QVERIFY(result->autoFillBackground());
        // This colour is compared with the application's palette instead of a fixed value, because
        // it follows the system colours.
        QCOMPARE(result->palette().color(QPalette::Window),
                 QApplication::palette().color(QPalette::HighlightedText));
        QCOMPARE(result->palette().color(QPalette::WindowText), QColor(0, 0, 192));
        for (QLabel *label : {label1, result, control<QLabel>(quiz, u"Label2"_qs)}) {
            QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
            QVERIFY(label->wordWrap());
        }
        QCOMPARE(control<forms::Shape>(quiz, u"Shape1(1)"_qs)->fillColor(), QColor(0, 0, 255));
        QCOMPARE(control<forms::Shape>(quiz, u"Shape3"_qs)->fillColor(), QColor(255, 128, 0));
        QCOMPARE(control<forms::Shape>(quiz, u"Shape3"_qs)->borderColor(), QColor(Qt::white));
        QCOMPARE(control<forms::Shape>(quiz, u"Shape2"_qs)->borderColor(),
                 QApplication::palette().color(QPalette::Text));
    }

    void controlsStandWhereTheDesignPutsThem_data()
    {
        // Places are given in twips, 1/1440 of an inch. At 96 dots to the inch 15 twips make a
        // pixel, so Check1's left edge of 1320 falls on pixel 88.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("twipsPlace");
        // The control's name serves both as the row's name and as data. The QRect merely carries
        // four numbers in twips and is no pixel rectangle.
        const auto row = [](const char *name, int left, int top, int width, int height) {
            QTest::newRow(name) << QString::fromUtf8(name) << QRect(left, top, width, height);
        };
        row("Check1", 1320, 240, 2295, 735);
        row("Check2", 8760, 7440, 1575, 735);
        row("Check3", 1440, 7440, 1455, 735);
        row("txtOtv", 840, 6240, 3015, 615);
        row("Label1", 1080, 6960, 2295, 975);
        row("lblRezult", 7680, 6240, 3375, 615);
        row("Label2", 8520, 6960, 1815, 495);
        row("imgRnd", 480, 1560, 3615, 4095);
        row("Image1", 4200, 840, 9060, 5055);
        row("Image2", 0, 120, 1080, 960);
        row("Image3", 5040, 6120, 1560, 1200);
        row("Shape1(1)", 1200, 120, 2535, 975);
        row("Shape2", 8280, 7320, 2535, 975);
        row("Shape3", 960, 7320, 2415, 975);
    }

    void controlsStandWhereTheDesignPutsThem()
    {
        QFETCH(QString, name);
        QFETCH(QRect, twipsPlace);
        frm2 *quiz = openQuiz();
        QWidget *widget = control(quiz, name);
        QVERIFY(widget);
        // The expected place goes through the same conversion as the forms use, so rounding from
        // twips to pixels cannot cause a difference by itself.
        QCOMPARE(widget->geometry(), forms::twipsRect(twipsPlace.x(), twipsPlace.y(),
                                                      twipsPlace.width(), twipsPlace.height()));
        QVERIFY(widget->isVisible());
    }

    void buttonsLieOverTheirShapesAndFocusRunsFromTheAnswer()
    {
        frm2 *quiz = openQuiz();
        for (const char *name : {"Check1", "Check2", "Check3"}) {
            QWidget *button = control(quiz, QString::fromUtf8(name));
            // childAt returns the topmost child at a point. The centre of each button also lies
            // within its shape, so getting the button back proves that it is on top.
            QCOMPARE(quiz->childAt(button->geometry().center()), button);
        }
        // Check1 starts 120 twips right of and below the shape's corner, about 8 pixels, so a
        // point 4 pixels in hits the shape's area but not the button.
        QCOMPARE(quiz->childAt(forms::twipsRect(1200, 120, 2535, 975).topLeft() + QPoint(4, 4)),
                 nullptr); // the margin of Shape1(1) is the window's own surface
        QVERIFY(control<ImageBox>(quiz, u"imgRnd"_qs)->stretches());
        QVERIFY(control<ImageBox>(quiz, u"Image1"_qs)->stretches());

        QVERIFY(QTest::qWaitForWindowActive(quiz));
        QStringList order{QApplication::focusWidget()->objectName()};
        // Three presses of Tab reach the buttons and the fourth must come back to the answer box,
        // which closes the circle.
        for (int i = 0; i < 4; ++i) {
            // The key goes to whichever widget has the focus at that moment, so each step starts
            // where the last one ended.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            order << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(order, QStringList({u"txtOtv"_qs, u"Check1"_qs, u"Check2"_qs, u"Check3"_qs,
                                     u"txtOtv"_qs}));
    }

    void windowSurfaceTakesTheIconPointerAndWindowedControlsKeepTheirOwn()
    {
        frm2 *quiz = openQuiz();
        QCOMPARE(quiz->cursor().shape(), Qt::BitmapCursor);
        const QImage pointer = quiz->cursor().pixmap().toImage();
        QVERIFY(!pointer.isNull());
        // The hot spot is in logical pixels but the image is addressed in device pixels, hence the
        // factor: at a ratio of 2, hot spot 8 is image pixel 16.
        const QPoint hot = quiz->cursor().hotSpot() * pointer.devicePixelRatio();
        QCOMPARE(pointer.pixelColor(hot), QColor(Qt::black)); // the small square
        QCOMPARE(pointer.pixelColor(hot + QPoint(5, 0) * pointer.devicePixelRatio()),
                 QColor(Qt::white)); // between the squares
        QCOMPARE(pointer.pixelColor(0, 0).alpha(), 0);
        // What is painted on the window's surface shows the window's pointer: labels, pictures
        // (the empty portrait box included, where the green shows) and shapes.
        const qint64 iconPointer = quiz->cursor().pixmap().cacheKey();
        for (const char *name : {"Label1", "lblRezult", "Label2", "imgRnd", "Image1", "Image2",
                                 "Image3", "Shape1(1)", "Shape2", "Shape3"}) {
            const QCursor shown = control(quiz, QString::fromUtf8(name))->cursor();
            QVERIFY2(shown.shape() == Qt::BitmapCursor && shown.pixmap().cacheKey() == iconPointer,
                     name);
        }
        // A child without a cursor of its own takes its parent's, so the buttons must set the
        // arrow themselves to be free of the icon pointer.
        for (const char *name : {"Check1", "Check2", "Check3"})
            QCOMPARE(control(quiz, QString::fromUtf8(name))->cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(control(quiz, u"txtOtv"_qs)->cursor().shape(), Qt::IBeamCursor);
    }

    void eachPortraitIsJudgedByItsExactSurname_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("surname");
        QTest::addColumn<QSize>("size");
        // The surnames and pixel sizes are written out here, apart from the program's own table,
        // so a swapped name or picture shows up as a difference. The order is the portrait number,
        // starting at 1.
        const QList<QPair<QString, QSize>> portraits = {
            {u"Кантемир"_qs, {235, 296}}, {u"Фонвизин"_qs, {218, 298}},
            {u"Хемницер"_qs, {233, 235}}, {u"Грибоедов"_qs, {200, 240}},
            {u"Пушкин"_qs, {379, 510}},   {u"Тютчев"_qs, {310, 394}},
            {u"Батюшков"_qs, {307, 400}}, {u"Горчаков"_qs, {530, 715}},
            {u"Гончаров"_qs, {395, 517}}, {u"Леонтьев"_qs, {520, 567}},
            {u"Чичерин"_qs, {586, 611}},  {u"Коллонтай"_qs, {212, 300}},
            {u"Майский"_qs, {297, 412}},  {u"Громыко"_qs, {385, 518}},
            {u"Примаков"_qs, {551, 614}},
        };
        for (int n = 1; n <= int(portraits.size()); ++n)
            QTest::addRow("%02d %s", n, qPrintable(portraits[n - 1].first))
                << n << portraits[n - 1].first << portraits[n - 1].second;
    }

    void eachPortraitIsJudgedByItsExactSurname()
    {
        QFETCH(int, n);
        QFETCH(QString, surname);
        QFETCH(QSize, size);
        QCOMPARE(ExpectedAnswer(n), surname);
        // The number is padded to two digits: portrait 3 has the role portraits/portrait03.
        QCOMPARE(portraitRole(n),
                 QStringLiteral("portraits/portrait%1").arg(n, 2, 10, QLatin1Char('0')));

        frm2 *quiz = openQuiz();
        // Each portrait sits in a hidden box of the window, named by the portrait's number.
        auto *holder = control<ImageBox>(quiz, forms::indexedName(u"img"_qs, n));
        QVERIFY(holder && holder->isHidden());
        // The holder keeps the program's one copy of the portrait, and a pick shows that copy.
        const QPixmap shared = Pictures::picture(portraitRole(n));
        QVERIFY(!shared.isNull());
        QCOMPARE(holder->picture().cacheKey(), shared.cacheKey());
        QCOMPARE(shared.size(), size);
        // Goes before the typing because a pick also empties the answer box.
        pick(quiz, n);
        QCOMPARE(shownPicture(quiz).cacheKey(), shared.cacheKey());

        type(quiz, surname);
        QCOMPARE(answerBox(quiz), surname);
        press(quiz, u"Check2"_qs);
        // No name has been given in this window, so " !" follows the verdict directly.
        QCOMPARE(verdict(quiz), Right + u" !"_qs);
        QCOMPARE(answerBox(quiz), surname); // the answer stays for another try

        // Each slip is checked with the right portrait on show, so the spelling alone makes the
        // verdict wrong. The kind of slip goes into the failure message, since a Latin look-alike
        // cannot be told by eye.
        for (const auto &[slip, text] : nearMisses(surname))
            QVERIFY2(check(quiz, text) == Wrong + u" !"_qs, qPrintable(slip + u": "_qs + text));
        QCOMPARE(check(quiz, QString()), Wrong + u" !"_qs);
        QCOMPARE(check(quiz, surname), Right + u" !"_qs); // judged afresh at every check
        QCOMPARE(shownPicture(quiz).cacheKey(), shared.cacheKey());
    }

    void aCheckBeforeAnyPickGivesTheWrongVerdictAndNoPortrait()
    {
        frm2 *quiz = openQuiz();
        ScriptedBoxes boxes;
        // One name is queued for the one press of Check3. It lets the checks below show that the
        // name is added to the verdict even while no portrait is chosen.
        boxes.names << u"Оля"_qs;
        press(quiz, u"Check3"_qs);
        for (int n = 1; n <= PortraitCount; ++n)
            QCOMPARE(check(quiz, ExpectedAnswer(n)), Wrong + u"Оля !"_qs);
        // An empty answer must be wrong as well: having no portrait must not act like a surname
        // that is the empty text.
        QCOMPARE(check(quiz, QString()), Wrong + u"Оля !"_qs);
        QVERIFY(shownPicture(quiz).isNull());
        QCOMPARE(
            quiz->grab().toImage().pixelColor(forms::twipsRect(480, 1560, 3615, 4095).center()),
            QColor(0, 255, 0)); // the green shows where the portrait will stand
    }

    void namePromptGreetsAndAnEmptyNameLeavesTwoBlanks_data()
    {
        // Cancel and an empty name are separate rows with the same result, an empty name in the
        // greeting and in the verdict.
        QTest::addColumn<QStringList>("names"); // answers to the prompt; none is Cancel
        QTest::addColumn<QString>("shownName");
        QTest::newRow("cancelled") << QStringList() << QString();
        QTest::newRow("empty name given") << QStringList({QString()}) << QString();
        QTest::newRow("blanks kept") << QStringList({u"  Аня "_qs}) << u"  Аня "_qs;
        QTest::newRow("markup shown as typed")
            << QStringList({u"<b>Ян</b> & Co"_qs}) << u"<b>Ян</b> & Co"_qs;
        QTest::newRow("any script")
            << QStringList({u"Zoë 李 \U0001F600 й"_qs}) << u"Zoë 李 \U0001F600 й"_qs;
    }

    void namePromptGreetsAndAnEmptyNameLeavesTwoBlanks()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, shownName);
        frm2 *quiz = openQuiz();
        ScriptedBoxes boxes;
        // The first press of Check3 uses up "раньше", the second takes the row's name or, with
        // none left, is cancelled. The earlier name must be gone in either case.
        boxes.names = QStringList({u"раньше"_qs}) + names;
        press(quiz, u"Check3"_qs); // a name given earlier is replaced, also by a cancel
        // Forgets the boxes of the first press, so the count of two below covers the second press
        // alone: the prompt, then the greeting.
        boxes.shown.clear();
        press(quiz, u"Check3"_qs);

        QCOMPARE(boxes.shown.size(), 2);
        QVERIFY(boxes.shown[0].isPrompt);
        QCOMPARE(boxes.shown[0].text, u"Введите своё имя"_qs);
        QCOMPARE(boxes.shown[0].caption, u"Имя"_qs);
        QVERIFY(!boxes.shown[1].isPrompt);
        QCOMPARE(boxes.shown[1].kind, MessageKind::PlainMessage);
        QCOMPARE(boxes.shown[1].caption, u"Ладвента!"_qs);
        QCOMPARE(boxes.shown[1].text,
                 u"Здравствуйте "_qs + shownName +
                     u" ! Мы рады приветствовать в нашем проекте''. Приложение представляет "
                     u"собой программу  ''Ладвента в лицах''"_qs);

        pick(quiz, 5);
        QCOMPARE(check(quiz, u"Пушкин"_qs), Right + shownName + u" !"_qs);
        QCOMPARE(check(quiz, u"пушкин"_qs), Wrong + shownName + u" !"_qs);
        // As plain text a name such as <b>Ян</b> appears with its tags; with automatic format
        // detection the label could render it as bold.
        QCOMPARE(control<QLabel>(quiz, u"lblRezult"_qs)->textFormat(), Qt::PlainText);
        // With no name the blank that ends the verdict meets the one before the exclamation mark,
        // so two blanks must stand there.
        if (shownName.isEmpty())
            QVERIFY(verdict(quiz).endsWith(u"напомнит  !"_qs));
    }

    void aPickEmptiesTheAnswerAndTheVerdictEvenForTheSamePortrait()
    {
        frm2 *quiz = openQuiz();
        pick(quiz, 9);
        check(quiz, u"Гончаров"_qs);
        QVERIFY(!verdict(quiz).isEmpty());
        // Kept to show that the second pick draws the same portrait: the answer and verdict are
        // then emptied by the pick itself, not by a change of picture.
        const qint64 shown = shownPicture(quiz).cacheKey();
        pick(quiz, 9);
        QVERIFY(answerBox(quiz).isEmpty());
        QVERIFY(verdict(quiz).isEmpty());
        QCOMPARE(shownPicture(quiz).cacheKey(), shown);
        pick(quiz, 14);
        QVERIFY(answerBox(quiz).isEmpty() && verdict(quiz).isEmpty());
        // The surname that was right for portrait 9 must now fail, which shows that the judged
        // portrait changes along with the picture.
        QCOMPARE(check(quiz, u"Гончаров"_qs), Wrong + u" !"_qs);
        QCOMPARE(check(quiz, u"Громыко"_qs), Right + u" !"_qs);
    }

    void aNameGivenAfterAVerdictShowsAtTheNextCheckOnly()
    {
        frm2 *quiz = openQuiz();
        ScriptedBoxes boxes;
        boxes.names << u"Пётр"_qs;
        pick(quiz, 1);
        QCOMPARE(check(quiz, u"Кантемир"_qs), Right + u" !"_qs);
        // Giving a name neither judges the answer again nor rewrites the verdict already on show.
        press(quiz, u"Check3"_qs);
        QCOMPARE(verdict(quiz), Right + u" !"_qs);
        QCOMPARE(answerBox(quiz), u"Кантемир"_qs);
        // Check2 is pressed directly, without setting the answer again, so the answer left in the
        // box is what gets judged with the new name.
        press(quiz, u"Check2"_qs);
        QCOMPARE(verdict(quiz), Right + u"Пётр !"_qs);
    }

    void twoWindowsKeepTheirOwnPortraitAnswerVerdictAndName()
    {
        frm2 *first = openQuiz();
        frm2 *second = openQuiz();
        ScriptedBoxes boxes;
        boxes.names << u"Первый"_qs;
        press(first, u"Check3"_qs);
        pick(first, 2);
        pick(second, 12);
        check(first, u"Фонвизин"_qs);
        // The surname belongs to the first window's portrait. If the windows shared their
        // portrait, this one would wrongly call it right.
        control<QLineEdit>(second, u"txtOtv"_qs)->setText(u"Фонвизин"_qs);
        press(second, u"Check2"_qs);
        QCOMPARE(verdict(first), Right + u"Первый !"_qs);
        QCOMPARE(verdict(second), Wrong + u" !"_qs);
        QCOMPARE(check(second, u"Коллонтай"_qs), Right + u" !"_qs);
        QCOMPARE(answerBox(first), u"Фонвизин"_qs);
        QCOMPARE(verdict(first), Right + u"Первый !"_qs);
        // A pick empties the answer and the verdict of its own window; those of the first window
        // must survive it.
        pick(second, 12);
        QCOMPARE(answerBox(first), u"Фонвизин"_qs);
        QCOMPARE(verdict(first), Right + u"Первый !"_qs);
        // Stands last because shownPortrait overwrites the answer and the verdict that the lines
        // above compare.
        QCOMPARE(shownPortrait(first), 2);
    }

    void everyPickDrawsOneOfTheFifteenAfreshFromTheTimeOfDay()
    {
        frm2 *quiz = openQuiz();
        const QDateTime start(QDate(2024, 3, 1), QTime(0, 0));
        QSet<int> seen;
        for (int i = 0; i < 300; ++i) {
            // Steps of 287 seconds spread 300 moments over a single day: the last is 299 * 287 =
            // 85813 seconds, or 23:50:13. The i % 1000 milliseconds vary the fraction of the
            // second too.
            Clock::pin(start.addMSecs(i * 287'000 + i % 1000));
            // Presses Check1 directly instead of calling pick, so that the draw comes from the
            // program's own generator and the pinned clock.
            press(quiz, u"Check1"_qs);
            // Has to be checked before shownPortrait, which fills both fields again.
            QVERIFY(answerBox(quiz).isEmpty() && verdict(quiz).isEmpty());
            const int n = shownPortrait(quiz);
            QVERIFY2(n >= 1 && n <= PortraitCount, qPrintable(QString::number(n)));
            seen.insert(n);
        }
        QCOMPARE(seen.size(), PortraitCount);

        // The same moment of the day seeds the same draw, whatever was drawn in between.
        for (int minute : {0, 61, 600, 1439}) {
            Clock::pin(start.addSecs(minute * 60 + 17));
            press(quiz, u"Check1"_qs);
            const int first = shownPortrait(quiz);
            // These draws move the generator on. If a press carried on from there instead of
            // seeding afresh, the second portrait could differ from the first.
            for (int i = 0; i < 7; ++i)
                RandomPick(PortraitCount);
            press(quiz, u"Check1"_qs);
            QCOMPARE(shownPortrait(quiz), first);
        }
    }

    void anyPastedAnswerIsTakenWholeAndKeptAsPasted_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("right");
        QTest::newRow("the surname") << u"Майский"_qs << true;
        // A QLineEdit holds 32767 characters unless told otherwise, so this text stays whole only
        // if the box's limit has been raised. It ends in the right surname, yet must be judged
        // wrong.
        QTest::newRow("very long") << QString(100'000, u'ж') + u"Майский"_qs << false;
        // й written as и and a combining breve looks the same but is not the same text.
        QTest::newRow("combining mark and a flag") << u"Маи\u0306ский 🇷🇺"_qs << false;
        QTest::newRow("right to left") << u"מאיסקי Майский مايسكي"_qs << false;
        QTest::newRow("markup") << u"<b>Майский</b> &amp; <img src=x>"_qs << false;
        QTest::newRow("emoji sequence") << u"👩\u200D👩\u200D👧 Майский"_qs << false;
        QTest::newRow("line break and tab") << u"Майский\nМайский\t"_qs << false;
    }

    void anyPastedAnswerIsTakenWholeAndKeptAsPasted()
    {
        QFETCH(QString, answer);
        QFETCH(bool, right);
        frm2 *quiz = openQuiz();
        // Portrait 13 is Майский, the surname found in these rows, so the wrong verdicts come from
        // the text around it or from the way it is encoded.
        pick(quiz, 13);
        auto *box = control<QLineEdit>(quiz, u"txtOtv"_qs);
        QGuiApplication::clipboard()->setText(answer);
        box->setFocus();
        // Pasting by key takes the path of a user's paste; setText would bypass it.
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(answerBox(quiz), answer); // nothing cut off, folded or turned into markup
        press(quiz, u"Check2"_qs);
        QCOMPARE(verdict(quiz), (right ? Right : Wrong) + u" !"_qs);
        QVERIFY(!quiz->grab().isNull()); // the box paints whatever it holds
        // Compared once more, because neither the check nor the painting may alter the answer.
        QCOMPARE(answerBox(quiz), answer);
    }
};

LADVENTA_TEST_MAIN(TestPortraitQuiz)
#include "test_portrait_quiz.moc"
