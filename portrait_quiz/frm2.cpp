/*
 * Builds one portrait quiz window and runs its pick, check and name steps. The constructor sets
 * the window's look and fixed size, and createControls adds the controls in groups, then the
 * pointers and the tab order, which both need the controls to exist. Check1_Click stores the pick
 * in PortraitNo; Check2_Click compares the typed text with that portrait and writes the verdict;
 * Check3_Click replaces the name that later verdicts carry. This state lives in the window object,
 * so windows do not affect one another; the pointer alone is shared by them.
 */
#include "portrait_quiz/frm2.h"

#include "common/Boxes.h"
#include "common/Forms.h"
#include "common/Pictures.h"
#include "common/Random.h"
#include "portrait_quiz/Portraits.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

using namespace forms;

namespace {

// The icon-shaped pointer over the window's own surface: a small square within a square, in
// black with a white rim so that it shows on the green as on the pictures.
const QCursor &quizPointer()
{
    // Built on the first call and then reused by later windows. That call needs the GUI
    // application to exist, because a pixmap cannot be made without it.
    static const QCursor pointer = [] {
        const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
        // The pixmap is sized in device pixels and then told its ratio, so the drawing below stays
        // in 32 by 32 units. At a ratio of 2 it holds 64 by 64 pixels.
        QPixmap pixmap(QSize(32, 32) * ratio);
        pixmap.setDevicePixelRatio(ratio);
        // A new pixmap has undefined contents, so it is cleared first; what the squares leave
        // uncovered stays transparent.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        const auto square = [&painter](QRect box) {
            // The white box is one unit larger on each side and the black box then covers all but
            // that rim: a 20-unit square at 6 gets white from 5 to 26.
            painter.fillRect(box.adjusted(-1, -1, 1, 1), Qt::white);
            painter.fillRect(box, Qt::black);
        };
        square(QRect(6, 6, 20, 20));
        // Hollows the black square, which spans 6 to 25, by whitening 8 to 23. A black ring two
        // units wide remains around the small inner square.
        painter.fillRect(QRect(8, 8, 16, 16), Qt::white);
        square(QRect(13, 13, 6, 6));
        // Painting must end before the pixmap is handed to the cursor, since the painter itself
        // lives until the lambda returns.
        painter.end();
        // The hot spot is the common centre of both squares: 6 + 10 and 13 + 3 both give 16.
        return QCursor(pixmap, 16, 16);
    }();
    return pointer;
}

QLabel *createLabel(QWidget *parent, const QString &name, const QString &caption, QRect place)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setTextFormat(Qt::PlainText); // a name is shown as typed, never as markup
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    return label;
}

ImageBox *createPicture(QWidget *parent, const QString &name, const QPixmap &picture, QRect place)
{
    auto *image = new ImageBox(parent);
    image->setObjectName(name);
    image->setGeometry(place);
    image->setStretch(true);
    image->setPicture(picture);
    return image;
}

Shape *createShape(QWidget *parent, Shape::Kind kind, quint32 fill, quint32 border, QRect place)
{
    auto *shape = new Shape(kind, parent);
    shape->setGeometry(place);
    shape->setFill(fill);
    shape->setBorder(border);
    return shape;
}

PushCheckBox *createButton(QWidget *parent, const QString &name, const QString &caption,
                           QRect place, quint32 back, quint32 text)
{
    auto *button = new PushCheckBox(caption, parent);
    button->setObjectName(name);
    button->setGeometry(place);
    setBackColor(button, back);
    setForeColor(button, text);
    return button;
}

} // namespace

frm2::frm2(QWidget *parent)
    : FormWindow(parent)
{
    setObjectName(QStringLiteral("frm2"));
    setWindowTitle(QStringLiteral("Ладвента в лицах"));
    setWindowIcon(Pictures::icon(QStringLiteral("QuizWindowIcon")));
    setBackColor(this, 0x0000FF00);
    // Child widgets inherit this bold font unless they set their own, as txtOtv, Label1, Label2
    // and Check2 do; lblRezult relies on it.
    setFont(forms::font(QStringLiteral("MS Sans Serif"), 8.25, true));
    setFixedClientSize(twipsSize(13335, 8475), false);
    // Reads size(), so the fixed size has to be set before this line.
    forms::centreOnScreen(this, size());
}

// The four create steps come first: setPointers walks the children that exist when it runs, so a
// control added after it would get no arrow.
void frm2::createControls()
{
    createDecorations();
    createPortraits();
    createAnswerAndVerdict();
    createButtons();
    setPointers();
    // These calls chain the controls, each placing its second widget right after its first. They
    // must stay in chain order, or a later call would pull apart a link already made.
    setTabOrder(txtOtv, Check1);
    setTabOrder(Check1, Check2);
    setTabOrder(Check2, Check3);
    txtOtv->setFocus();
}

void frm2::createDecorations()
{
    Image1 = createPicture(this, QStringLiteral("Image1"),
                           Pictures::picture(QStringLiteral("QuizBanner")),
                           twipsRect(4200, 840, 9060, 5055));
    // The icons are drawn at about the size of their boxes, then stretched to them.
    const QRect camera = twipsRect(0, 120, 1080, 960);
    // The icon is asked for at the longer side of its box, here the width of 1080 twips against a
    // height of 960. Computer below works the same way, with 1560 against 1200.
    Image2 = createPicture(
        this, QStringLiteral("Image2"),
        Pictures::iconImage(QStringLiteral("CameraIcon"), qMax(camera.width(), camera.height())),
        camera);
    const QRect computer = twipsRect(5040, 6120, 1560, 1200);
    Image3 = createPicture(this, QStringLiteral("Image3"),
                           Pictures::iconImage(QStringLiteral("ComputerIcon"),
                                               qMax(computer.width(), computer.height())),
                           computer);

    // The shapes lie beneath the buttons that they frame (see stackControls).
    Shape1.add(1, createShape(this, Shape::Kind::RoundedRectangle, 0x00FF0000, 0x80000008,
                              twipsRect(1200, 120, 2535, 975)));
    Shape2 = createShape(this, Shape::Kind::Oval, 0x00FF0000, 0x80000008,
                         twipsRect(8280, 7320, 2535, 975));
    Shape2->setObjectName(QStringLiteral("Shape2"));
    Shape3 = createShape(this, Shape::Kind::Oval, 0x000080FF, 0x00FFFFFF,
                         twipsRect(960, 7320, 2415, 975));
    Shape3->setObjectName(QStringLiteral("Shape3"));
}

void frm2::createPortraits()
{
    // Starts with a null pixmap, so no portrait is on show until Check1_Click copies one in.
    imgRnd =
        createPicture(this, QStringLiteral("imgRnd"), QPixmap(), twipsRect(480, 1560, 3615, 4095));
    // Holder numbers run from 1 to PortraitCount, the same range as PortraitNo, so a pick serves
    // directly as the index.
    for (int n = 1; n <= PortraitCount; ++n) {
        auto *holder = img.add(n, new ImageBox(this));
        holder->setPicture(Pictures::picture(portraitRole(n)));
        // Hidden explicitly, because a child that is not would appear together with its window.
        // The holders get no geometry, as their pictures are all that is used.
        holder->hide();
    }
}

void frm2::createAnswerAndVerdict()
{
    txtOtv = new forms::TextBox(this);
    txtOtv->setObjectName(QStringLiteral("txtOtv"));
    txtOtv->setGeometry(twipsRect(840, 6240, 3015, 615));
    txtOtv->setFont(forms::font(QStringLiteral("MS Sans Serif"), 8.25));
    txtOtv->setAlignment(Qt::AlignCenter);
    txtOtv->setToolTip(QStringLiteral("Введите фамилию  с заглавной буквы"));

    const QFont captionFont = forms::font(QStringLiteral("MS Sans Serif"), 9.75, true);
    Label1 = createLabel(this, QStringLiteral("Label1"), QStringLiteral("Введите фамилию"),
                         twipsRect(1080, 6960, 2295, 975));
    Label1->setFont(captionFont);
    setForeColor(Label1, 0x00FF0000);

    lblRezult =
        createLabel(this, QStringLiteral("lblRezult"), QString(), twipsRect(7680, 6240, 3375, 615));
    setBackColor(lblRezult, 0x8000000E);
    setForeColor(lblRezult, 0x00C00000);

    Label2 = createLabel(this, QStringLiteral("Label2"), QStringLiteral("Результат"),
                         twipsRect(8520, 6960, 1815, 495));
    Label2->setFont(captionFont);
    setForeColor(Label2, 0x00C00000);
}

void frm2::createButtons()
{
    Check1 = createButton(this, QStringLiteral("Check1"), QStringLiteral("Выбери картинку"),
                          twipsRect(1320, 240, 2295, 735), 0x0080FFFF, 0x00FF0000);
    Check2 = createButton(this, QStringLiteral("Check2"), QStringLiteral("Проверь себя"),
                          twipsRect(8760, 7440, 1575, 735), 0x00FF0000, 0x00FFFFFF);
    Check2->setFont(forms::font(QStringLiteral("Century"), 9.75, true));
    Check3 = createButton(this, QStringLiteral("Check3"), QStringLiteral("Регистрация"),
                          twipsRect(1440, 7440, 1455, 735), 0x000080FF, 0x00FFFFFF);
    Check3->setToolTip(QStringLiteral("Зарегистрируйтесь в нашем проекте."));

    connect(Check1, &PushCheckBox::pushed, this, &frm2::Check1_Click);
    connect(Check2, &PushCheckBox::pushed, this, &frm2::Check2_Click);
    connect(Check3, &PushCheckBox::pushed, this, &frm2::Check3_Click);
}

// The window's own surface takes the icon-shaped pointer: the window and what is painted on it,
// the labels, pictures and shapes, which have no pointer of their own and so show the window's.
// The controls that are windows of their own, the buttons and the text box, keep their usual
// pointers (without one of its own a button would take the window's).
void frm2::setPointers()
{
    setCursor(quizPointer());
    // A QLineEdit has already set its own text pointer by now, so the WA_SetCursor test passes
    // txtOtv over.
    for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (layerOf(child) == Layer::Top && !child->testAttribute(Qt::WA_SetCursor))
            child->setCursor(Qt::ArrowCursor);
}

// Clears the previous answer and verdict before a new portrait appears. IsRight keeps its old
// value, which does no harm: PortraitNo is now in range, so the next check sets it again before
// the verdict is written.
void frm2::Check1_Click()
{
    txtOtv->setText(QString());
    lblRezult->setText(QString());
    Reseed();
    // The new number is not compared with the old one, so the same portrait may come up twice
    // running.
    PortraitNo = qint16(RandomPick(PortraitCount));
    imgRnd->setPicture(img(PortraitNo)->picture());
}

void frm2::Check2_Click()
{
    // The text is taken as typed, without trimming; any tolerance for blanks or case would have to
    // be in isExpectedAnswer.
    TypedAnswer = txtOtv->text();
    // Before the first pick nothing is compared, and IsRight is still false.
    if (PortraitNo >= 1 && PortraitNo <= PortraitCount)
        IsRight = isExpectedAnswer(PortraitNo, TypedAnswer);
    lblRezult->setText(verdictText(IsRight, UserName));
}

void frm2::Check3_Click()
{
    // A cancelled prompt also replaces an earlier name, and the empty name is greeted all the
    // same. A verdict already on show is not rewritten.
    UserName = AskUserName();
    GreetUser(UserName, QuizGreeting, MessageKind::PlainMessage);
}
