/*
 * Sets up what all windows share and then opens the main frame. prepareProgram has to run first,
 * with the QApplication already made, so that the windows are created under the final style, font
 * and icon. The frame that startProgram returns deletes itself on closing, so callers must not
 * delete it or use it after that.
 */
#include "shell/Program.h"

#include "common/Boxes.h"
#include "common/Forms.h"
#include "common/Pictures.h"
#include "shell/frmGames.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTranslator>

namespace {

// Masked text boxes show "*" for every character, at once.
class ProgramStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_LineEdit_PasswordCharacter)
            return u'*';
        if (hint == SH_LineEdit_PasswordMaskDelay)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

void loadQtTranslation(QApplication &app)
{
    // Installing does not transfer ownership, so the application is made the parent; a translator
    // that fails to load is deleted at once.
    auto *translator = new QTranslator(&app);
    // QLocale() is the default locale, so a caller that wants another language must set it before
    // prepareProgram.
    if (translator->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace

void prepareProgram(QApplication &app)
{
    QApplication::setApplicationName(QStringLiteral("Ladventa"));
    QApplication::setApplicationDisplayName(ApplicationTitle);
    QApplication::setApplicationVersion(QStringLiteral("1.00"));
    QApplication::setOrganizationName(QStringLiteral("Ladventa"));
    QApplication::setDesktopFileName(QStringLiteral("Ladventa"));
    loadQtTranslation(app);
    forms::registerFontSubstitutes();
    // The application takes ownership of the style, and the proxy takes ownership of the Fusion
    // style inside it.
    QApplication::setStyle(new ProgramStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
    QApplication::setFont(forms::font(QStringLiteral("MS Sans Serif"), 8.25));
    QApplication::setWindowIcon(Pictures::icon(QStringLiteral("AppIcon")));
}

frmGames *startProgram()
{
    auto *frame = new frmGames;
    frame->show();
    return frame;
}
