#pragma once
// Open and save dialogs on Qt.

#include <QStringList>

#include "platform/ports/datei_dialoge.h"

class QFileDialog;

namespace dorvala::platform {

// The name filters QFileDialog gets for the entries: the description as
// the user reads it, the patterns behind it ("*.*" becomes "*", ";"
// separates patterns). The dialog hides the appended patterns.
QStringList qtNamensFilter(const std::vector<DateiFilter>& filter);

// Sets a dialog up as the settings say; speichern chooses save or open. The
// dialog opens wide enough for its side bar and all columns of its list.
void dateiDialogEinrichten(QFileDialog& dialog, const DateiDialogEinstellungen& e, bool speichern);

class QtDateiDialoge : public DateiDialoge {
public:
    std::optional<std::filesystem::path> speichern(const DateiDialogEinstellungen& e) override;
    std::optional<std::filesystem::path> oeffnen(const DateiDialogEinstellungen& e) override;

private:
    std::optional<std::filesystem::path> zeigen(const DateiDialogEinstellungen& e, bool speichern);
};

}  // namespace dorvala::platform
