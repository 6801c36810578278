#pragma once
// The Qt side of the output ports: PDF through our own writer with Qt's
// text shaping, or QPdfWriter (1440 dpi, A4, fonts embedded, text
// extractable), printing through QPrinter (one job per
// call, whole document or a page range), and the printer dialog
// (QPrintDialog). Every output reports failure.

#include <QPageLayout>
#include <QString>

#include <functional>

#include "print/core/ausgabe.h"
#include "print/qt/qt_metrik.h"

class QWidget;
class QPagedPaintDevice;
class QPainter;

namespace dorvala::druck {

// German texts of the print progress box.
inline constexpr const char* kDruckFortschrittTitel = "Drucken...";
inline constexpr const char* kDruckFortschrittAbbrechen = "Abbrechen";
inline constexpr const char* kDruckFortschrittAufAn = "auf %s an %s";
inline constexpr const char* kDruckFortschrittSeite = "Drucke Seite %d von";

// The page layout of a document: A4 portrait (or the document's own size),
// no margins.
QPageLayout seitenLayout(const Dokument& dok);

// Draws the pages von..bis (from 1) of the document onto a paged device whose
// painter is already begun; used by PDF and printer alike. vorSeite (when
// set) is asked before each page and may cancel. false when the device
// refuses a new page or the output was cancelled.
bool seitenAusgeben(QPainter& p, QPagedPaintDevice& geraet, const Dokument& dok, const QtMetrik& metrik, int von,
                    int bis, const std::function<bool(int)>& vorSeite = {});

// The zlib level of the streams the own PDF writer compresses: as fast as
// level 1 on the filled residential contract, with a smaller file.
inline constexpr int kPdfKompressionsStufe = 3;

class QtPdfZiel final : public PdfZiel {
public:
    // kompressionsStufe: the zlib level of the own writer's streams (-1:
    // zlib's default); Qt's writer keeps its own.
    explicit QtPdfZiel(const QtMetrik& metrik, int kompressionsStufe = kPdfKompressionsStufe)
        : metrik_(metrik), kompressionsStufe_(kompressionsStufe) {}
    Erfolg pdfSchreiben(const Dokument& dok, const std::filesystem::path& pfad) override;

    // The PDF as bytes (empty on failure).
    QByteArray pdfBytes(const Dokument& dok, std::string* fehler = nullptr) const;

    // false: every document goes through QPdfWriter (else only a document
    // that the own writer, print/core/pdf_schreiber.h, cannot write exactly).
    void setzeEigenerSchreiber(bool ja) { eigenerSchreiber_ = ja; }

private:
    const QtMetrik& metrik_;
    int kompressionsStufe_;
    bool eigenerSchreiber_ = true;
};

class QtDruckZiel final : public DruckZiel {
public:
    explicit QtDruckZiel(const QtMetrik& metrik) : metrik_(metrik) {}

    // With a file name every job goes into that PDF file through QPrinter
    // instead of to the printer (the printer name is then not checked).
    void setzeAusgabeDatei(const QString& datei) { ausgabeDatei_ = datei; }
    // Shows the progress box (with "Abbrechen") over the given window.
    void setzeFortschritt(bool anzeigen, QWidget* eltern = nullptr) {
        fortschritt_ = anzeigen;
        eltern_ = eltern;
    }

    std::vector<std::string> druckerListe() const override;
    std::string standardDrucker() const override;
    bool druckerBekannt(const std::string& name) const override;
    Erfolg drucken(const Dokument& dok, const DruckAuftrag& auftrag) override;

private:
    const QtMetrik& metrik_;
    QString ausgabeDatei_;
    bool fortschritt_ = false;
    QWidget* eltern_ = nullptr;
};

class QtDruckerDialog final : public DruckerDialog {
public:
    explicit QtDruckerDialog(QWidget* eltern = nullptr) : eltern_(eltern) {}
    std::string oeffnen(const std::string& drucker) override;

private:
    QWidget* eltern_;
};

}  // namespace dorvala::druck
