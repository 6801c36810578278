/*
 * Puts the contract document out through Qt. seitenLayout and seitenAusgeben are shared by the PDF
 * target and the printer target, and SeitenMaler paints each page in twips after a scale
 * transformation. QtPdfZiel builds the PDF in memory, with the program's own writer when
 * eigenerSchreiber_ is set and otherwise through QPdfWriter, and pdfSchreiben writes it to a file
 * with owner-only rights. QtDruckZiel checks the page range and the printer and paints to a
 * QPrinter, or to a PDF file when ausgabeDatei_ is set. It can show a progress box with cancel and
 * checks the print service after Qt has handed the job over.
 */
#include "print/qt/qt_ausgabe.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressDialog>

#include <cmath>
#include <memory>

#include "core/file_io.h"
#include "core/pfade.h"
#include "platform/qt/dialog_eltern.h"
#include "print/core/pdf_schreiber.h"
#include "print/qt/cups_warteschlange.h"
#include "print/qt/qt_pdf_port.h"
#include "print/qt/seiten_maler.h"

namespace dorvala::druck {

namespace {

// A null fehler means the caller wants no reason, and the text is dropped.
void setzeFehler(std::string* fehler, std::string text) {
    if (fehler) *fehler = std::move(text);
}

// Sizes within 30 twips of A4 in both directions count as A4, so a page a few twips off still gets
// the named A4 size.
bool istA4(const Dokument& dok) {
    return std::fabs(dok.breite - kA4BreiteTwips) < 30 && std::fabs(dok.hoehe - kA4HoeheTwips) < 30;
}

}  // namespace

QPageLayout seitenLayout(const Dokument& dok) {
    // Other sizes become a custom size in inches, 1440 twips each: 12240 by 15840 twips gives 8.5
    // by 11 inches. The margins are zero.
    const QPageSize groesse = istA4(dok) ? QPageSize(QPageSize::A4)
                                         : QPageSize(QSizeF(dok.breite / 1440.0, dok.hoehe / 1440.0), QPageSize::Inch);
    return QPageLayout(groesse, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Point);
}

// Paints pages von to bis, counted from 1, both included. vorSeite runs before each page, and
// false stops the loop. newPage is called before every page but the first, since the device starts
// on one. save and restore keep one page's twips transformation from adding to the next. Returns
// false on a stop or a failed newPage.
bool seitenAusgeben(QPainter& p, QPagedPaintDevice& geraet, const Dokument& dok, const QtMetrik& metrik, int von,
                    int bis, const std::function<bool(int)>& vorSeite) {
    SeitenMaler maler(metrik);
    const double dpi = geraet.logicalDpiY();
    for (int s = von; s <= bis; ++s) {
        if (vorSeite && !vorSeite(s)) return false;
        if (s > von && !geraet.newPage()) return false;
        p.save();
        SeitenMaler::twipsTransformation(p, dpi);
        maler.zeichnen(p, dok, s, dpi);
        p.restore();
    }
    return true;
}

QByteArray QtPdfZiel::pdfBytes(const Dokument& dok, std::string* fehler) const {
    // The empty array returned here is what pdfSchreiben takes as failure.
    if (dok.seiten.empty()) {
        setzeFehler(fehler, "Das Dokument hat keine Seiten.");
        return {};
    }
    if (eigenerSchreiber_) {
        // Our own writer; a document with a part it cannot write exactly
        // goes the way through QPdfWriter below.
        QtPdfPort port(metrik_);
        PdfEinstellungen e;
        // A negative level stands for zlib's default and is given to the own writer as 6.
        e.stufe = kompressionsStufe_ < 0 ? 6 : kompressionsStufe_;
        // The creation time is taken in UTC, in the form D:yyyyMMddHHmmssZ.
        e.erstellt = QDateTime::currentDateTimeUtc().toString(QStringLiteral("'D:'yyyyMMddHHmmss'Z'")).toStdString();
        const auto bytes = pdfErzeugen(dok, port, e);
        // On success the bytes are returned at once; on failure the reason goes only to the log,
        // and the QPdfWriter path below runs.
        if (bytes) return QByteArray(bytes->data(), static_cast<qsizetype>(bytes->size()));
        qWarning().noquote() << QStringLiteral(
                                    "PDF: der eigene Schreiber kann das Dokument nicht genau schreiben (%1); "
                                    "es geht durch Qts PDF-Schreiber.")
                                    .arg(QString::fromStdString(bytes.fehler().text));
    }
    QByteArray daten;
    // Room for a typical contract up front: the writer adds small pieces.
    daten.reserve(static_cast<qsizetype>(64 * 1024 * (dok.seiten.size() + 1)));
    QBuffer puffer(&daten);
    if (!puffer.open(QIODevice::WriteOnly)) {
        setzeFehler(fehler, "Die PDF-Datei kann nicht erzeugt werden.");
        return {};
    }
    bool ok = true;
    {
        QPdfWriter writer(&puffer);
        // 1440 per inch makes one device unit one twip; seitenAusgeben reads this back through
        // logicalDpiY.
        writer.setResolution(1440);
        writer.setPageLayout(seitenLayout(dok));
        writer.setCreator(QStringLiteral("Dorvala"));
        writer.setTitle(QStringLiteral("Mietvertrag"));
        QPainter p;
        if (!p.begin(&writer)) {
            setzeFehler(fehler, "Die PDF-Datei kann nicht erzeugt werden.");
            return {};
        }
        ok = seitenAusgeben(p, writer, dok, metrik_, 1, static_cast<int>(dok.seiten.size()));
        // p.end() runs even after a failed page, and either failure makes ok false.
        ok = p.end() && ok;
    }
    puffer.close();
    // An empty buffer also counts as failure, so callers can test isEmpty alone.
    if (!ok || daten.isEmpty()) {
        setzeFehler(fehler, "Die PDF-Datei kann nicht erzeugt werden.");
        return {};
    }
    return daten;
}

Erfolg QtPdfZiel::pdfSchreiben(const Dokument& dok, const std::filesystem::path& pfad) {
    std::string grund;
    // pdfBytes sets grund on each path that returns an empty array.
    const QByteArray daten = pdfBytes(dok, &grund);
    if (daten.isEmpty()) return Fehler(grund);
    // The contract holds the tenant's data: readable by its owner only.
    if (auto geschrieben = dateiAtomarSchreiben(
            pfad, std::string_view(daten.constData(), static_cast<std::size_t>(daten.size())), kPrivateDateiRechte);
        !geschrieben) {
        return Fehler("Die PDF-Datei " + pfad.string() + " konnte nicht geschrieben werden. " +
                      geschrieben.fehler().text);
    }
    return {};
}

std::vector<std::string> QtDruckZiel::druckerListe() const {
    std::vector<std::string> namen;
    for (const QString& n : QPrinterInfo::availablePrinterNames()) namen.push_back(n.toStdString());
    return namen;
}

std::string QtDruckZiel::standardDrucker() const { return QPrinterInfo::defaultPrinterName().toStdString(); }

bool QtDruckZiel::druckerBekannt(const std::string& name) const {
    // An empty name counts as unknown; any other name must equal an installed printer's name
    // exactly, case included.
    if (name.empty()) return false;
    for (const QString& n : QPrinterInfo::availablePrinterNames()) {
        if (n.toStdString() == name) return true;
    }
    return false;
}

Erfolg QtDruckZiel::drucken(const Dokument& dok, const DruckAuftrag& auftrag) {
    // A failure from bereichPruefen is passed on unchanged. After it, 0 means the first page for
    // vonSeite and the last for bisSeite: 0 and 0 on a 3-page document print pages 1 to 3.
    if (auto bereich = bereichPruefen(dok, auftrag); !bereich) return bereich;
    const int von = auftrag.vonSeite == 0 ? 1 : auftrag.vonSeite;
    const int bis = auftrag.bisSeite == 0 ? static_cast<int>(dok.seiten.size()) : auftrag.bisSeite;

    QPrinter drucker(QPrinter::HighResolution);
    // With no output file, the named printer must be installed, valid for QPrinter and accepted by
    // its queue; the second argument to the message tells whether any printer exists. With an
    // output file, a PDF file is written instead.
    if (ausgabeDatei_.isEmpty()) {
        if (!druckerBekannt(auftrag.drucker)) {
            return Fehler(druckerNichtVerfuegbarText(auftrag.drucker, !druckerListe().empty()));
        }
        drucker.setPrinterName(QString::fromStdString(auftrag.drucker));
        if (!drucker.isValid()) {
            return Fehler(druckerNichtVerfuegbarText(auftrag.drucker, !druckerListe().empty()));
        }
        if (auto abgelehnt = warteschlangeNimmtNichtAn(auftrag.drucker)) {
            return Fehler(*abgelehnt);
        }
    } else {
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(ausgabeDatei_);
    }
    // Full page with the document's zero-margin layout, so the origin is the paper's corner.
    drucker.setFullPage(true);
    drucker.setPageLayout(seitenLayout(dok));
    drucker.setDocName(
        QString::fromStdString(auftrag.titel.empty() ? std::string(kDruckAuftragStandardTitel) : auftrag.titel));

    QPainter p;
    if (!p.begin(&drucker)) {
        return Fehler("Der Druckauftrag für " + auftrag.drucker + " konnte nicht gestartet werden.");
    }

    std::unique_ptr<QProgressDialog> box;
    // The box is window-modal over eltern_, appears at once because of the zero minimum duration,
    // and has one step per page.
    if (fortschritt_) {
        box = std::make_unique<QProgressDialog>(eltern_);
        box->setWindowTitle(QString::fromUtf8(kDruckFortschrittTitel));
        box->setCancelButtonText(QString::fromUtf8(kDruckFortschrittAbbrechen));
        box->setRange(0, bis - von + 1);
        box->setMinimumDuration(0);
        box->setWindowModality(Qt::WindowModal);
    }
    // "auf <printer> an <where it goes>"
    QString aufAn = QString::fromUtf8(kDruckFortschrittAufAn);
    // The two %s of the text become %1 and %2 in turn, so arg fills in the printer name first and
    // then the output file or Qt's printer name.
    aufAn.replace(aufAn.indexOf(QStringLiteral("%s")), 2, QStringLiteral("%1"));
    aufAn.replace(aufAn.indexOf(QStringLiteral("%s")), 2, QStringLiteral("%2"));
    aufAn = aufAn.arg(QString::fromStdString(auftrag.drucker),
                      drucker.outputFileName().isEmpty() ? drucker.printerName() : drucker.outputFileName());
    // Runs before each page. It updates the label and value and processes events so the box
    // repaints and its cancel button can be clicked; it stops once the box is cancelled, and
    // without a box it goes on. Example: for pages 2 to 4, page 3 sets the value 1 in the range 0
    // to 3.
    auto vorSeite = [&](int seite) {
        if (!box) return true;
        box->setLabelText(
            QString::fromUtf8(kDruckFortschrittSeite).replace(QStringLiteral("%d"), QString::number(seite)) +
            QLatin1Char(' ') + QString::number(bis) + QLatin1Char('\n') + aufAn);
        box->setValue(seite - von);
        QCoreApplication::processEvents();
        return !box->wasCanceled();
    };

    const bool ok = seitenAusgeben(p, drucker, dok, metrik_, von, bis, vorSeite);
    // A cancel or a failed page aborts the job; the message tells a cancel apart from a failure.
    if (!ok) {
        drucker.abort();
        p.end();
        return Fehler(box && box->wasCanceled() ? std::string("Der Druck wurde abgebrochen.")
                                                : "Der Druck auf " + auftrag.drucker + " ist fehlgeschlagen.");
    }
    // The job also fails if ending the painter fails or the printer reports its error state.
    if (!p.end() || drucker.printerState() == QPrinter::Error) {
        return Fehler("Der Druck auf " + auftrag.drucker + " ist fehlgeschlagen.");
    }
    // Qt hands the job to the print service and does not look at the
    // answer; a queue that refused it must not count as printed.
    if (ausgabeDatei_.isEmpty()) {
        if (auto abgelehnt = druckdienstFehler(auftrag.drucker)) {
            return Fehler(*abgelehnt);
        }
    }
    return {};
}

std::string QtDruckerDialog::oeffnen(const std::string& name) {
    // The dialog starts on the given printer, or on Qt's choice when the name is empty. The exec()
    // result is not looked at: the name the QPrinter holds afterwards is returned either way.
    QPrinter drucker(QPrinter::HighResolution);
    if (!name.empty()) drucker.setPrinterName(QString::fromStdString(name));
    QPrintDialog dialog(&drucker, platform::dialogEltern(eltern_));
    dialog.exec();
    return drucker.printerName().toStdString();
}

}  // namespace dorvala::druck
