/*
 * Fills a DruckFeldListe with the built-in print-field records for one code. Each loader walks a
 * generated table and adds its entries in table order. DruckFelderLaden_Echtlauf picks the loader
 * through kTypen and turns a LaufzeitFehler into a Fehler that names the loader.
 */
#include "print/core/druckfeld_tabellen.h"

#include "core/fehler.h"

namespace dorvala::druck {

// Defined in the source generated from src/print/druckfelder/*.txt.
namespace tabellen {
std::span<const DruckFeldEintrag> wr();
std::span<const DruckFeldEintrag> efh();
std::span<const DruckFeldEintrag> ew();
std::span<const DruckFeldEintrag> gew();
std::span<const DruckFeldEintrag> gar();
}  // namespace tabellen

namespace {

void laden(std::span<const DruckFeldEintrag> tabelle, DruckFeldListe& pColF) {
    // A key already in the list makes hinzufuegen throw midway, leaving the entries added before
    // it in place.
    for (const auto& e : tabelle) pColF.hinzufuegen(e.schluessel, e.satz);
}

struct TypTabelle {
    std::string_view code;
    void (*laden)(DruckFeldListe&);
    std::string_view prozedur;
};

// Pairs each code with its loader and with the procedure name used in the error text.
constexpr TypTabelle kTypen[] = {
    {"WR", DruckFelderLaden_WR, "DruckFelderLaden_WR"},    {"EFH", DruckFelderLaden_EFH, "DruckFelderLaden_EFH"},
    {"EW", DruckFelderLaden_EW, "DruckFelderLaden_EW"},    {"GEW", DruckFelderLaden_GEW, "DruckFelderLaden_GEW"},
    {"GAR", DruckFelderLaden_GAR, "DruckFelderLaden_GAR"},
};

}  // namespace

std::span<const DruckFeldEintrag> eingebauteDruckfelder(std::string_view mvArt) {
    // Codes compare exactly, letter case included. An unknown code yields an empty span.
    if (mvArt == "WR") return tabellen::wr();
    if (mvArt == "EFH") return tabellen::efh();
    if (mvArt == "EW") return tabellen::ew();
    if (mvArt == "GEW") return tabellen::gew();
    if (mvArt == "GAR") return tabellen::gar();
    return {};
}

void DruckFelderLaden_WR(DruckFeldListe& pColF) { laden(tabellen::wr(), pColF); }
void DruckFelderLaden_EFH(DruckFeldListe& pColF) { laden(tabellen::efh(), pColF); }
void DruckFelderLaden_EW(DruckFeldListe& pColF) { laden(tabellen::ew(), pColF); }
void DruckFelderLaden_GEW(DruckFeldListe& pColF) { laden(tabellen::gew(), pColF); }
void DruckFelderLaden_GAR(DruckFeldListe& pColF) { laden(tabellen::gar(), pColF); }

Erfolg DruckFelderLaden_Echtlauf(std::string_view mvArt, DruckFeldListe& pColF) {
    for (const auto& t : kTypen) {
        if (mvArt != t.code) continue;
        // Only LaufzeitFehler is caught. The message names the procedure, and the caught error's
        // number is passed on.
        try {
            t.laden(pColF);
        } catch (const LaufzeitFehler& f) {
            return Fehler(fehlerZeile("Fehler in frmDorvala beim Laden der Felder (Prozedur: " +
                                          std::string(t.prozedur) + ") Fehler:",
                                      f),
                          f.nummer);
        }
        return {};
    }
    // An unknown code loads nothing and still reports success.
    return {};
}

}  // namespace dorvala::druck
