#pragma once
// Text measuring with real fonts: QFont at a 1440-dpi reference (one pixel
// = one twip), hinting off, so that widths do not depend on the screen and
// the preview, the printer and the PDF lay out the same lines. "Arial",
// "Times New Roman", "Courier New" and "MS Sans Serif" reach the Liberation
// fonts through the font substitutions installed at start-up.

#include <QFont>
#include <QImage>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>

#include "print/core/text_metrics.h"

namespace dorvala::druck {

class QtMetrik final : public TextMetrics {
public:
    QtMetrik();
    ~QtMetrik() override;

    double breite(std::string_view text, const Schrift& schrift) const override;
    ZeilenMass zeilenMass(const Schrift& schrift) const override;

    // The font at the reference (point size as given, at least 1 point).
    static QFont referenzSchrift(const Schrift& schrift);
    // The font for drawing in twip coordinates on a device with the given
    // logical dpi (the painter scaled by dpi / 1440): its point size is
    // chosen so that it covers as many twips as at the reference.
    static QFont zeichenSchrift(const Schrift& schrift, double geraeteDpi);

private:
    struct Eintrag;
    using Schluessel = std::tuple<std::string, double, bool, bool, bool>;

    Eintrag& eintrag(const Schrift& schrift) const;

    QImage referenz_;
    mutable std::map<Schluessel, std::unique_ptr<Eintrag>> cache_;
};

}  // namespace dorvala::druck
