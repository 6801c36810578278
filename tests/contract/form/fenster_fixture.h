#pragma once
// A contract window on a temporary program folder with the shipped files of
// its type, the platform doubles and a recording dispatcher.

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QTest>

#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "contract/form/tab_streifen.h"
#include "contract/form/vertragsformular.h"
#include "contract/form_logic/programm_ordner.h"
#include "platform/ports/testing/test_plattform.h"

namespace dorvala::contract::testfenster {

// Lets events run until the condition holds (at most about two seconds).
inline bool warten(const std::function<bool()>& bedingung) {
    for (int i = 0; i < 400 && !bedingung(); ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (!bedingung()) QTest::qWait(5);
    }
    return bedingung();
}

struct FensterUmgebung {
    testlogik::ProgrammOrdner ordner;
    platform::testing::TestPlattform tp;
    startup::StartZustand start;
    VertragsZustand vertrag;
    QPointer<Vertragsformular> form;
    std::vector<std::string> befehle;
    std::string typ;
    std::string kommandozeile;

    explicit FensterUmgebung(std::string typCode = "WR", std::string kommandozeile_ = {},
                             std::initializer_list<std::string_view> benutzer = {"[BENUTZER]",
                                                                                 "Zwischenspeicherung=-1"})
        : typ(std::move(typCode)), kommandozeile(std::move(kommandozeile_)) {
        ordner.benutzer(benutzer);
        ordner.typAusDist(typ);
        testlogik::okBoxenBeantworten(tp.meldungen);
        start.programmOrdner = ordner.pfad();
        start.benutzerDatei = ordner.benutzerDatei();
        start.ovGruppe = "KLV";
        start.programmStand = "Stand 02/16";
        start.hilfePdf = "pdfhlpKLV.pdf";
        start.mkVermieterZeile1 = "Hanna Beispiel";
        start.mkVermieterZeile2 = "Lindenweg 3, 12345 Musterstadt";
        start.zahlungAn = start.mkVermieterZeile1;
        start.vermieterBankname = "Musterbank";
        start.vermieterIBAN = "DE02100200300000004711";
        start.vermieterBIC = "MUSTDEBBXXX";
        start.mvArt = typ;
    }
    ~FensterUmgebung() {
        delete form.data();
        // Windows that closed during the test (deleted on close) refer to this
        // environment's state: they go with it, not in a later test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Creates, loads and shows the window and waits for its first activation.
    // Null when a failed load closed (and deleted) the form meanwhile.
    Vertragsformular* starten() {
        form = new Vertragsformular(start, vertrag, tp.plattform, typ, kommandozeile);
        form->setAttribute(Qt::WA_DeleteOnClose);
        form->logik().setzeVerteiler([this](std::string_view b) { befehle.emplace_back(b); });
        form->laden();
        form->show();
        form->activateWindow();
        // A failed load closes (and deletes) the form at its first activation.
        warten([this] { return !form || (QApplication::activeWindow() == form && form->aktivierungen() >= 1); });
        return form.data();
    }

    // As starten(), for a load that must succeed: a form that is gone is an
    // error of the test, never a reference to nothing.
    Vertragsformular& oeffnen() {
        Vertragsformular* f = starten();
        if (!f) throw std::runtime_error("the contract window closed itself while opening");
        return *f;
    }

    QWidget* feld(ControlKind art, int index) const { return form->feldWidget({art, index}); }
};

// The text box and the combo box of a field number.
inline QLineEdit* zeile(FensterUmgebung& u, int index) {
    return qobject_cast<QLineEdit*>(u.feld(ControlKind::TextBox, index));
}
inline QComboBox* combo(FensterUmgebung& u, int index) {
    return qobject_cast<QComboBox*>(u.feld(ControlKind::ComboBox, index));
}

// Shows the page that holds a widget by clicking its tab.
inline void seiteZeigen(FensterUmgebung& u, QWidget* w) {
    Vertragsformular& f = *u.form;
    for (int i = 0; i < f.panelAnzahl(); ++i) {
        if (!f.panel(i)->isAncestorOf(w) || f.panel(i)->isVisible()) continue;
        TabStreifen* leiste = f.tabFeld();
        QTest::mouseClick(leiste, Qt::LeftButton, {}, leiste->reiterRechteck(i).center());
    }
    ASSERT_TRUE(warten([w] { return w->isVisible(); }));
}

}  // namespace dorvala::contract::testfenster
