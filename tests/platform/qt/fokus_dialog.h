/*
 * Test fixture in which every focus change checked by FokusWaechter is recorded in pruefungen as a
 * (left, target) pair. The guard's answer comes from pruefung when that is set, otherwise from
 * erlauben, so a test can allow or refuse moves and then check which ones were asked. abbrechen is
 * exempted, so moving to it does not go through the check.
 */
#pragma once
// A small dialog with two fields, OK and Abbrechen under a focus guard,
// shown and active, with the focus in the first field.

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <functional>
#include <utility>
#include <vector>

#include "platform/qt/fokus_waechter.h"

namespace dorvala::platform::testhilfe {

class FokusDialog : public QDialog {
public:
    QLineEdit* feld1 = new QLineEdit(this);
    QLineEdit* feld2 = new QLineEdit(this);
    QPushButton* ok = new QPushButton(QStringLiteral("OK"), this);
    QPushButton* abbrechen = new QPushButton(QStringLiteral("Abbrechen"), this);
    FokusWaechter* waechter = nullptr;

    bool erlauben = true;
    std::function<bool(QWidget*, QWidget*)> pruefung;  // replaces `erlauben` when set
    std::vector<std::pair<QWidget*, QWidget*>> pruefungen;

    FokusDialog() {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(20, 20, 20, 20);
        for (QWidget* w : std::initializer_list<QWidget*>{feld1, feld2, ok, abbrechen}) layout->addWidget(w);
        // With autoDefault off, a focused button does not become the dialog default, so Enter in a
        // field does not click it.
        ok->setAutoDefault(false);
        abbrechen->setAutoDefault(false);
        waechter = new FokusWaechter(this, [this](QWidget* verlassen, QWidget* ziel) {
            pruefungen.emplace_back(verlassen, ziel);
            return pruefung ? pruefung(verlassen, ziel) : erlauben;
        });
        FokusWaechter::ohnePruefung(abbrechen);
        resize(300, 200);
        show();
        QApplication::setActiveWindow(this);
        // The result of the wait is ignored; the constructor then sets the focus in feld1 either
        // way.
        [[maybe_unused]] bool aktiv = QTest::qWaitForWindowActive(this);
        feld1->setFocus();
    }
};

}  // namespace dorvala::platform::testhilfe
