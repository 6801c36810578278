#pragma once
// Fonts: the classic Windows faces the forms and templates name are drawn
// with the metric-compatible Liberation faces.

class QCoreApplication;

namespace dorvala::platform {

// "MS Sans Serif" and "Arial" -> "Liberation Sans", "Times New Roman" ->
// "Liberation Serif", "Courier New" -> "Liberation Mono". Call once at
// start, after the QApplication exists; further calls do nothing.
void installiereSchriftErsetzungen();

// Loads Qt's own German texts (buttons and labels of the standard dialogs)
// when they are installed. False when none were found.
bool installiereDeutscheQtTexte(QCoreApplication& app);

}  // namespace dorvala::platform
