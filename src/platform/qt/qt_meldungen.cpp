#include "platform/qt/qt_meldungen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSpacerItem>
#include <QVariant>

#include <memory>

namespace dorvala::platform {

namespace {

constexpr const char* kAntwortEigenschaft = "dorvalaAntwort";
// Room the title bar takes besides the title: icon, close button, borders.
constexpr int kTitelleistenRand = 96;

QMessageBox::Icon qtSymbol(Symbol s) {
    switch (s) {
    case Symbol::Keins:
        return QMessageBox::NoIcon;
    case Symbol::Information:
        return QMessageBox::Information;
    case Symbol::Ausrufezeichen:
        return QMessageBox::Warning;
    case Symbol::Kritisch:
        return QMessageBox::Critical;
    case Symbol::Frage:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// The answer that Escape (or the window's close button) gives, if any.
std::optional<Antwort> escapeAntwort(Knoepfe k) {
    switch (k) {
    case Knoepfe::OK:
        return Antwort::OK;
    case Knoepfe::OKAbbrechen:
    case Knoepfe::JaNeinAbbrechen:
    case Knoepfe::WiederholenAbbrechen:
        return Antwort::Abbrechen;
    case Knoepfe::JaNein:
    case Knoepfe::AbbrechenWiederholenIgnorieren:
        return std::nullopt;
    }
    return std::nullopt;
}

// The window the last box stood over. A box that follows another box comes
// before the window manager has made that window active again: without it,
// the second box would stand in the middle of the screen, away from it.
QPointer<QWidget>& letztesEltern() {
    static QPointer<QWidget> fenster;
    return fenster;
}

QWidget* elternFenster() {
    QWidget* w = QApplication::activeModalWidget();
    if (!w) w = QApplication::activeWindow();
    if (!w && letztesEltern() && letztesEltern()->isVisible()) w = letztesEltern();
    if (w) letztesEltern() = w;
    return w;
}

}  // namespace

int titelleistenBreite(const QString& titel) {
    // The window manager draws the title in a bold face of about the
    // program's size, beside the window's icon and close button.
    QFont schrift = QApplication::font();
    schrift.setBold(true);
    schrift.setPointSizeF(schrift.pointSizeF() * 1.15);
    return QFontMetrics(schrift).horizontalAdvance(titel) + kTitelleistenRand;
}

QMessageBox* meldungsBoxErstellen(const Meldung& meldung, QWidget* eltern) {
    auto* box = new QMessageBox(eltern);
    box->setTextFormat(Qt::PlainText);
    box->setWindowTitle(QString::fromStdString(angezeigterTitel(meldung)));
    box->setText(QString::fromStdString(meldung.text));
    box->setIcon(qtSymbol(meldung.symbol));
    box->setWindowModality(Qt::ApplicationModal);

    const auto antworten = knopfAntworten(meldung.knoepfe);
    const Antwort standard = standardAntwort(meldung);
    const auto escape = escapeAntwort(meldung.knoepfe);
    for (std::size_t i = 0; i < antworten.size(); ++i) {
        const Antwort a = antworten[i];
        // One role for all buttons keeps them in the order they were added.
        QPushButton* knopf =
            box->addButton(QString::fromStdString(knopfBeschriftung(meldung, i)), QMessageBox::ActionRole);
        knopf->setProperty(kAntwortEigenschaft, static_cast<int>(a));
        if (a == standard) box->setDefaultButton(knopf);
        if (escape && a == *escape) box->setEscapeButton(knopf);
    }
    // A short text must not make the box narrower than its title, which the
    // title bar would then cut off.
    if (auto* raster = qobject_cast<QGridLayout*>(box->layout())) {
        raster->addItem(new QSpacerItem(titelleistenBreite(box->windowTitle()), 0, QSizePolicy::Minimum),
                        raster->rowCount(), 0, 1, raster->columnCount());
    }
    return box;
}

Antwort meldungsBoxAntwort(const QMessageBox& box, const Meldung& meldung) {
    if (const QAbstractButton* knopf = box.clickedButton()) {
        const QVariant v = knopf->property(kAntwortEigenschaft);
        if (v.isValid()) return static_cast<Antwort>(v.toInt());
    }
    if (auto e = escapeAntwort(meldung.knoepfe)) return *e;
    return standardAntwort(meldung);
}

Antwort QtMeldungen::zeigen(const Meldung& meldung) {
    std::unique_ptr<QMessageBox> box(meldungsBoxErstellen(meldung, elternFenster()));
    box->exec();
    return meldungsBoxAntwort(*box, meldung);
}

void QtMeldungen::piepen() { QApplication::beep(); }

}  // namespace dorvala::platform
