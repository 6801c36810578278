#pragma once
// Fonts: the classic Windows faces the forms and templates name are drawn
// with the metric-compatible Liberation faces.

class QCoreApplication;

namespace dorvala::platform {

// "MS Sans Serif" and "Arial" -> "Liberation Sans", "Times New Roman" ->
// "Liberation Serif", "Courier New" -> "Liberation Mono". Call once at
// start, after the QApplication exists; further calls do nothing.
void installiereSchriftErsetzungen();

// Qt's own windows in German: sets German (Germany) as the default locale
// of Qt's widgets and loads Qt's own German texts (buttons, labels, column
// heads and context menus of the standard dialogs and widgets) when they
// are installed. False when the texts were not found (the locale is set
// all the same).
bool installiereDeutscheQtTexte(QCoreApplication& app);

}  // namespace dorvala::platform
