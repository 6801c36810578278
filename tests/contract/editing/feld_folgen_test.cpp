// The follow-up data of every type names fields its form has.

#include <gtest/gtest.h>

#include "contract/field_model/form_model.h"
#include "contract/types/form_def.h"
#include "contract/types/typ_daten.h"

namespace dorvala::contract {
namespace {

TEST(FeldFolgen, NennenNurFelderDesFormulars) {
    for (const TypDaten& t : alleTypDaten()) {
        // Each failure carries the type's code.
        SCOPED_TRACE(std::string(t.code));
        const FormModel model(t.form());
        auto textFeld = [&](int i) { return model.finden(ControlKind::TextBox, i).has_value(); };
        // Each type must have a sum formula.
        EXPECT_NE(t.folgen.formel, SummenFormel::Keine);
        for (const WorteFeld& w : t.folgen.worte) {
            EXPECT_TRUE(textFeld(w.betrag)) << w.betrag;
            EXPECT_TRUE(textFeld(w.worte)) << w.worte;
        }
        for (int i : t.folgen.summenFelder) EXPECT_TRUE(textFeld(i)) << i;
        // With staffelmiete set, text boxes 501 to 509, 511 to 519 and 521 to 529 must exist.
        if (t.folgen.staffelmiete)
            for (int k = 1; k <= 9; ++k) {
                EXPECT_TRUE(textFeld(500 + k));
                EXPECT_TRUE(textFeld(510 + k));
                EXPECT_TRUE(textFeld(520 + k));
            }
    }
}

TEST(FeldFolgen, BetragsGrenzen) {
    struct {
        const char* typ;
        int index;
        double grenze;
    } faelle[] = {{"WR", 426, 99999},  {"WR", 300, 999999},  {"EFH", 424, 99999},  {"EW", 426, 99999},
                  {"GEW", 401, 99999}, {"GEW", 501, 999999}, {"GAR", 202, 999999}, {"GAR", 450, 999999}};
    // Each case pins the limit betragsGrenze gives for one field index, e.g. 99999 for WR field
    // 426 and 999999 for WR field 300; typDaten must know every code listed, since its result is
    // dereferenced.
    for (const auto& f : faelle) EXPECT_EQ(typDaten(f.typ)->folgen.betragsGrenze(f.index), f.grenze) << f.typ;
}

}  // namespace
}  // namespace dorvala::contract
