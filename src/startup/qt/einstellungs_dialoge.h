#pragma once
// The three settings dialogs of the contract forms' menus: landlord data
// ("Benutzer / Vermieter - Daten"), currency ("Allgemeine Einstellungen")
// and distribution list ("Standard-Verteiler"). Each is shown modally; its
// buttons set Cancel and hide it; the caller reads the boxes.

#include <QDialog>
#include <QPointer>

#include <optional>
#include <string>

#include "platform/ports/plattform.h"
#include "startup/core/dienste.h"
#include "startup/core/start_zustand.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace dorvala::platform {
class FokusWaechter;
}

namespace dorvala::startup {

// frmBenutzer: fourteen boxes of [BENUTZER]; the member number (box 9) may
// not be left while it holds a "." or ","; "Abbruch" always closes.
class FrmBenutzer : public QDialog {
    Q_OBJECT

public:
    FrmBenutzer(platform::Plattform& plattform, QWidget* eltern = nullptr);

    bool cancel() const { return cancel_; }
    void werteSetzen(const BenutzerWerte& werte);
    BenutzerWerte werte() const;

    // txtMain(1..14); cmdMain(0) "Abbruch", cmdMain(1) "Speichern".
    QLineEdit* feld(int index) const { return txtMain_[index]; }
    QPushButton* knopf(int index) const { return cmdMain_[index]; }

public slots:
    void reject() override;

private:
    bool mitgliedsNrPruefen();

    platform::Plattform& plattform_;
    bool cancel_ = false;
    QLineEdit* txtMain_[15] = {};
    QPushButton* cmdMain_[2] = {};
    platform::FokusWaechter* waechter_ = nullptr;
};

// The landlord-data dialog as BenutzerDialog, modal over eltern.
class QtBenutzerDialog : public BenutzerDialog {
public:
    QtBenutzerDialog(platform::Plattform& plattform, QWidget* eltern) : plattform_(plattform), eltern_(eltern) {}
    std::optional<BenutzerWerte> bearbeiten(const BenutzerWerte& werte) override;

private:
    platform::Plattform& plattform_;
    QPointer<QWidget> eltern_;
};

// The contract command "&Benutzer-Anschrift".
void benutzerDatenBearbeiten(StartZustand& zustand, platform::Plattform& plattform, QWidget* eltern);

// frmAllgemein: the currency code (at most 3 characters); "Speichern"
// refuses an empty code (or one of blanks only) with a beep.
class FrmAllgemein : public QDialog {
    Q_OBJECT

public:
    FrmAllgemein(platform::Plattform& plattform, QWidget* eltern = nullptr);

    bool cancel() const { return cancel_; }
    QLineEdit* feld() const { return txtMain0_; }
    QPushButton* knopf(int index) const { return cmdMain_[index]; }

public slots:
    void reject() override;

private:
    platform::Plattform& plattform_;
    bool cancel_ = false;
    QLineEdit* txtMain0_ = nullptr;
    QPushButton* cmdMain_[2] = {};
};

// Shows the currency dialog with the current code; the new code after
// "Speichern", nullopt after "Abbrechen".
std::optional<std::string> waehrungBearbeiten(platform::Plattform& plattform, const std::string& waehrung,
                                              QWidget* eltern);

// frmVerteiler: the distribution keys, one per line; a typed ";" is dropped,
// Tab moves the focus (to "Speichern"). "Speichern" refuses a key longer
// than hoechstZeichen characters (what the key combos take) with a note
// naming it, and puts the cursor on its line.
class FrmVerteiler : public QDialog {
    Q_OBJECT

public:
    FrmVerteiler(platform::Plattform& plattform, std::size_t hoechstZeichen, QWidget* eltern = nullptr);

    bool cancel() const { return cancel_; }
    QPlainTextEdit* feld() const { return txtMain0_; }
    QPushButton* knopf(int index) const { return cmdMain_[index]; }

    // Fills the box from a ";" list; the box's text back as a ";" list.
    void listeSetzen(const std::string& liste);
    std::string liste() const;

public slots:
    void reject() override;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    bool schluesselPassen();

    platform::Plattform& plattform_;
    std::size_t hoechstZeichen_;
    bool cancel_ = false;
    QPlainTextEdit* txtMain0_ = nullptr;
    QPushButton* cmdMain_[2] = {};
};

// Shows the distribution-list dialog for the ";" list, whose keys may have at
// most hoechstZeichen characters; the new ";" list after "Speichern",
// nullopt after "Abbruch".
std::optional<std::string> verteilerBearbeiten(platform::Plattform& plattform, const std::string& liste,
                                               std::size_t hoechstZeichen, QWidget* eltern);

}  // namespace dorvala::startup
