#pragma once
// Message boxes on Qt.

#include "platform/ports/meldungen.h"

class QMessageBox;
class QString;
class QWidget;

namespace dorvala::platform {

// The width a window needs so that its title bar shows `titel` whole (the
// title in the title bar's bold face, and room for icon and buttons).
int titelleistenBreite(const QString& titel);

// Builds the box for a message: at least as wide as its title needs; plain text, the title (program title when
// empty), the icon, German buttons left to right, the default button, and
// Escape only where the box has a cancel button (or only one button).
// Each button carries its answer as the property "dorvalaAntwort" (int).
QMessageBox* meldungsBoxErstellen(const Meldung& meldung, QWidget* eltern = nullptr);

// The answer of the button that closed the box (the escape answer, else
// the default answer, when no button was clicked).
Antwort meldungsBoxAntwort(const QMessageBox& box, const Meldung& meldung);

class QtMeldungen : public Meldungen {
public:
    // Shown modally over the active window of the program.
    Antwort zeigen(const Meldung& meldung) override;
    void piepen() override;
};

}  // namespace dorvala::platform
