// The rooms the width check before printing gives each value are the blanks
// of the shipped page texts: for every text place of every type, the room of
// its print-field record is the place's width, and a record whose room is
// wider than its Breite ends where its blank ends.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "core/file_io.h"
#include "platz_datei.h"
#include "print/core/druckfeld_tabellen.h"
#include "print/core/ueberlauf.h"

namespace dorvala::vertragstexte {
namespace {

const std::filesystem::path kQuelle = DORVALA_SOURCE_DIR;

TEST(PlatzBreite, EveryTextPlaceIsTheRoomOfItsRecord) {
    for (std::string_view typ : {"WR", "EFH", "EW", "GEW", "GAR"}) {
        SCOPED_TRACE(std::string(typ));
        const auto roh = dateiLesen(kQuelle / "tools/vertragstexte/quellen" / std::string(typ) / "plaetze.txt");
        ASSERT_TRUE(roh);
        const std::vector<Feldplatz> plaetze = plaetzeLesen(*roh);
        int geprueft = 0;
        for (const Feldplatz& p : plaetze) {
            if (p.kreuz) continue;
            // Records of the place's field on its page; a field printed twice
            // on a page has a place for each record.
            bool passend = false;
            std::string gesehen;
            for (const auto& e : druck::eingebauteDruckfelder(typ)) {
                if (e.satz.empty()) continue;
                const druck::DruckFeld d = druck::DruckFeld::lesen(e.satz);
                if (d.feldname != p.name || d.seite != p.seite || d.art() != druck::DruckFeldArt::Text) continue;
                const double platz = druck::platzBreite(typ, d);
                // Where the room ends on the page (the renderer's arithmetic).
                const double ende = d.links * 1.08 - 50 + d.breite;
                gesehen += " " + std::to_string(platz) + "/" + std::to_string(ende);
                if (std::abs(platz - p.breite) <= 1.0 && std::abs(ende - (p.x + p.breite)) <= 1.5) passend = true;
            }
            EXPECT_TRUE(passend) << p.name << " Seite " << p.seite << ": Lücke " << p.breite << " bis "
                                 << p.x + p.breite << ", Sätze" << gesehen;
            ++geprueft;
        }
        EXPECT_GT(geprueft, 20);
    }
}

}  // namespace
}  // namespace dorvala::vertragstexte
