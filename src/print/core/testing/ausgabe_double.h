#pragma once
// Recording doubles of the output ports for tests: they keep every job,
// PDF and dialog call, and can be told to fail.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "print/core/ausgabe.h"

namespace dorvala::druck::testing {

class DruckZielDouble final : public DruckZiel {
public:
    struct Auftrag {
        DruckAuftrag auftrag;
        Dokument dokument;  // the document as it was at the call
    };

    std::vector<std::string> drucker{"Testdrucker"};
    std::string standard = "Testdrucker";
    bool scheitern = false;  // every job fails with fehlerText
    // When set: the jobs after this many taken ones fail with fehlerText.
    std::optional<std::size_t> scheiternNach;
    std::string fehlerText = "Der Drucker meldet einen Fehler.";
    std::vector<Auftrag> auftraege;

    std::vector<std::string> druckerListe() const override { return drucker; }
    std::string standardDrucker() const override { return standard; }
    bool druckerBekannt(const std::string& name) const override {
        for (const auto& d : drucker) {
            if (d == name) return true;
        }
        return false;
    }
    Erfolg drucken(const Dokument& dok, const DruckAuftrag& a) override {
        if (scheitern || (scheiternNach && auftraege.size() >= *scheiternNach)) return Fehler(fehlerText);
        if (!druckerBekannt(a.drucker)) return Fehler(druckerNichtVerfuegbarText(a.drucker, !drucker.empty()));
        if (auto bereich = bereichPruefen(dok, a); !bereich) return bereich;
        auftraege.push_back({a, dok});
        return {};
    }
};

class PdfZielDouble final : public PdfZiel {
public:
    struct Datei {
        std::filesystem::path pfad;
        Dokument dokument;
    };

    bool scheitern = false;
    std::string fehlerText = "Die PDF-Datei konnte nicht geschrieben werden.";
    std::vector<Datei> dateien;

    Erfolg pdfSchreiben(const Dokument& dok, const std::filesystem::path& pfad) override {
        if (scheitern) return Fehler(fehlerText);
        dateien.push_back({pfad, dok});
        return {};
    }
};

class DruckerDialogDouble final : public DruckerDialog {
public:
    // The name the dialog "reports" afterwards; empty: the name given.
    std::string antwort;
    std::vector<std::string> aufrufe;

    std::string oeffnen(const std::string& d) override {
        aufrufe.push_back(d);
        return antwort.empty() ? d : antwort;
    }
};

}  // namespace dorvala::druck::testing
