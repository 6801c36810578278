#pragma once
// Small helpers shared by the start-up forms: controls placed in twips,
// the forms' fonts, plain-text labels, logos and separator lines.

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QString>

#include <filesystem>
#include <string_view>

#include "startup/core/ausgaben.h"

class QLabel;
class QWidget;

namespace dorvala::startup {

QString qtext(std::string_view text);
std::string stdtext(const QString& text);

// The forms' face ("MS Sans Serif", drawn with its substitute) in points.
QFont formularSchrift(double punkte = 8.25, bool fett = false);

// Places a control at left, top, width, height given in twips.
void platzieren(QWidget* w, int links, int oben, int breite, int hoehe);
void platzieren(QWidget* w, const Rechteck& r);

// A label that shows its text as plain text (never as markup).
QLabel* textLabel(QWidget* eltern, const char* name, const Rechteck& r, const QString& text, const QFont& schrift,
                  Qt::Alignment ausrichtung = Qt::AlignLeft | Qt::AlignTop);

// A horizontal separator line from x1 to x2 at y (twips).
QWidget* trennLinie(QWidget* eltern, const char* name, int x1, int y, int x2);

// A picture of the folder "bilder" of the program folder; null when missing.
QPixmap bildLaden(const std::filesystem::path& programmOrdner, std::string_view datei);

// A logo frame: the picture scaled into the frame with its proportions kept.
QLabel* logoLabel(QWidget* eltern, const char* name, const Rechteck& r, const QPixmap& bild);

// The program's own icon (bilder/dorvala.png), or an empty icon.
QPixmap programmSymbol(const std::filesystem::path& programmOrdner);

}  // namespace dorvala::startup
