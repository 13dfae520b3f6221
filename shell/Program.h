#pragma once
// Start-up: main() is prepareProgram(), startProgram() and app.exec(); so is every GUI test.

class QApplication;
class frmGames;

// Names the application, sets its version and icon, loads Qt's own translation for the
// user's locale, registers the font substitutes, and sets the style and default font.
void prepareProgram(QApplication &app);

// Creates and shows the main frame window; nothing else opens by itself.
frmGames *startProgram();
