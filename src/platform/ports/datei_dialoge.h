#pragma once
// Open and save dialogs for files.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dorvala::platform {

// One entry of the file-type list: what the user reads and the patterns
// (several separated by ";"), e.g. {"Textdateien (*.txt)", "*.txt"}.
struct DateiFilter {
    std::string beschreibung;
    std::string muster;

    friend bool operator==(const DateiFilter&, const DateiFilter&) = default;
};

// Splits the classic "description|pattern|description|pattern" text into
// its entries. A trailing description without pattern is dropped.
std::vector<DateiFilter> filterAusText(std::string_view text);

// What a dialog shows.
struct DateiDialogEinstellungen {
    std::string titel;                  // empty: the dialog's own title
    std::filesystem::path startOrdner;  // empty: the dialog's choice
    std::string dateiName;              // proposed name (may be a full path)
    std::vector<DateiFilter> filter;    // empty: all files
    int filterVorauswahl = 0;           // preselected entry, counted from 0
    std::string standardEndung;         // appended to a name without one ("txt"); empty: none
    bool ueberschreibenFragen = false;  // save: ask before an existing file is taken
    bool mussExistieren = true;         // open: only existing files can be chosen

    friend bool operator==(const DateiDialogEinstellungen&, const DateiDialogEinstellungen&) = default;
};

// Shows the dialogs modally. nullopt: the user cancelled.
class DateiDialoge {
public:
    virtual ~DateiDialoge() = default;

    virtual std::optional<std::filesystem::path> speichern(const DateiDialogEinstellungen& e) = 0;
    virtual std::optional<std::filesystem::path> oeffnen(const DateiDialogEinstellungen& e) = 0;
};

// A dialog as a form keeps it: what is set for one showing stays for the
// next, and after a choice the file name holds the chosen full path.
class DateiDialog {
public:
    DateiDialogEinstellungen einstellungen;

    std::optional<std::filesystem::path> speichernZeigen(DateiDialoge& dialoge) {
        return merken(dialoge.speichern(einstellungen));
    }
    std::optional<std::filesystem::path> oeffnenZeigen(DateiDialoge& dialoge) {
        return merken(dialoge.oeffnen(einstellungen));
    }

private:
    std::optional<std::filesystem::path> merken(std::optional<std::filesystem::path> pfad) {
        if (pfad) einstellungen.dateiName = pfad->string();
        return pfad;
    }
};

}  // namespace dorvala::platform
