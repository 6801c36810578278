// Field names shared by several contract types: a name the types have in
// common must be spelled the same in each of them, since stored contracts
// and print layouts are keyed by it. Runs over whichever type forms exist.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "contract/types/form_def.h"
#include "form_invariants.h"

namespace dorvala::contract {
namespace {

using namespace invariants;

// Type codes that allFields walks in this order, each looked up with formFuerTyp and its result
// dereferenced straight away, so every code here must name an existing form.
constexpr std::string_view kTypes[] = {"WR", "EFH", "EW", "GEW", "GAR"};

// One input field of one form, as collected by allFields; the three tests group these records by
// type, by spelling skeleton, or by kind and TYP.
struct Field {
    std::string_view type;
    ControlKind kind;
    int typ;  // TYP of the tag, 0 for check boxes
    std::string name;
};

// Every named input field of every form.
std::vector<Field> allFields() {
    // Duplicates are kept: a name that occurs twice in one form gives two records, which the later
    // tests collapse into sets.
    std::vector<Field> out;
    for (std::string_view t : kTypes) {
        const FormDef* f = formFuerTyp(t);
        for (const ControlDef& c : f->controls) {
            // Only input kinds count, so labels and other display controls never take part in any
            // of the checks below.
            if (!isInput(c.kind)) continue;
            const std::string name = fieldName(c);
            // Controls whose fieldName is empty have no stored key and are left out; TYP is read
            // from the same control's tags.
            if (!name.empty()) out.push_back({t, c.kind, tagNumber(c, "TYP"), name});
        }
    }
    return out;
}

// Splits a blank-separated type list into a set, e.g. "WR EFH EW" gives WR (0..2), EFH (3..6) and
// EW (7..9). The views point into list, so list must outlive the set; kShared's literals do.
std::set<std::string_view> typesIn(std::string_view list) {
    std::set<std::string_view> out;
    std::size_t start = 0;
    while (start < list.size()) {
        std::size_t end = list.find(' ', start);
        // The last word has no blank after it, so the end of the string closes it.
        if (end == std::string_view::npos) end = list.size();
        out.insert(list.substr(start, end - start));
        // Stepping past the blank; two blanks in a row would insert an empty type, and a trailing
        // blank ends the loop without one.
        start = end + 1;
    }
    return out;
}

// The names the type forms have in common, with the types that carry them.
struct SharedNames {
    // Blank-separated type codes, parsed by typesIn; every name in the group must exist in each of
    // them.
    std::string_view types;
    std::vector<std::string_view> names;
};

// Each group lists names that must be present in all of its types. Nothing here requires a name to
// be absent from types outside its group, so a name may appear in more types than listed.
const SharedNames kShared[] = {
    {"WR EFH EW GEW GAR",
     {
         "0.0 Dateiname Archiv",
         "0.0 Text MV-Copyright",
         "0.0 Text MV-Stand",
         "0.0 Text Vermieter/Mieter",
         "0.0 Vermieter Zeile 1",
         "0.0 Vermieter Zeile 2",
     }},
    {"WR EFH EW GAR",
     {
         "0.0 Mieter 1 Beruf",
         "0.0 Mieter 1 Geburtsdatum",
         "0.0 Mieter 1 Geburtsort",
         "0.0 Mieter 1 Name",
         "0.0 Mieter 1 Wohnhaft",
         "0.0 Mieter 2 Beruf",
         "0.0 Mieter 2 Geburtsdatum",
         "0.0 Mieter 2 Geburtsort",
         "0.0 Mieter 2 Name",
         "0.0 Mieter 2 Wohnhaft",
         "2.1 Mietvertrag Beginn",
         "2.2 Laufzeit unbest.Zeit",
         "2.3 Zeitmietvertrag",
     }},
    {"WR EFH EW",
     {
         "0.0 Mieter 3 Beruf",
         "0.0 Mieter 3 Geburtsdatum",
         "0.0 Mieter 3 Geburtsort",
         "0.0 Mieter 3 Name",
         "0.0 Mieter 3 Wohnhaft",
         "1.0 Wohnhaus",
         "1.1 Bad",
         "1.1 Balkon",
         "1.1 Benutzung Wohnung",
         "1.1 Benutzung gewerblich",
         "1.1 Bodenraum",
         "1.1 Diele",
         "1.1 Garten",
         "1.1 Gartenfläche",
         "1.1 Keller",
         "1.1 Küche",
         "1.1 Mansarde",
         "1.1 WC",
         "1.1 Wohnfläche",
         "1.1 Zimmer",
         "1.1 ca. m2 Garten",
         "1.2 Mitvermietung Zeile 1",
         "1.2 Mitvermietung Zeile 2",
         "10.4 Mieter",
         "10.4 Vermieter",
         "2.3 Zeitmietvertrag Dauer",
         "2.3 Zeitmietvertrag Ende",
         "2.3 Zeitmietvertrag Ende 1 Zeile 1",
         "2.3 Zeitmietvertrag Ende 1 Zeile 2",
         "2.3 Zeitmietvertrag Ende 2 Zeile 2",
         "2.3 Zeitmietvertrag Ende 2 zeile 1",
         "2.3 Zeitmietvertrag Ende 3 Zeile 1",
         "2.3nachtr. Anzahl Monate Verzicht",
         "2.3nachtr. Laufzeit unbest.Zeit",
         "3.1.2 Kündigung Monate",
         "4.1 Kaltmiete",
         "4.1 Kaltmiete (Worte)",
         "4.1 davon Gewerbe",
         "4.1 davon Stellplatz",
         "4.1 davon Wohnraum",
         "4.2 Gesamtmiete",
         "4.2 Sonstige Betriebskosten Text",
         "4.2 Sonstige Betriebskosten Text2",
         "4.2 Sonstige Betriebskosten Text3",
         "4.2 Sonstige Betriebskosten Text4",
         "4.2 Sonstige Betriebskosten Text5",
         "4.2 Summe Betriebskosten Manuell Betrag",
         "4.2 Summe Heizkosten Manuell Betrag",
         "4.2 Summe Vz Heizkosten",
         "4.2.0 Pauschale",
         "4.2.0 Vorauszahlung",
         "4.2.0 Vz oder Pauschale Text",
         "4.3 BIC",
         "4.3 IBAN",
         "5.1 Staffelmiete ab 1",
         "5.1 Staffelmiete ab 2",
         "5.1 Staffelmiete ab 3",
         "5.1 Staffelmiete ab 4",
         "5.1 Staffelmiete ab 5",
         "5.1 Staffelmiete ab 6",
         "5.1 Staffelmiete ab 7",
         "5.1 Staffelmiete ab 8",
         "5.1 Staffelmiete ab 9",
         "5.1 Staffelmiete auf 1",
         "5.1 Staffelmiete auf 2",
         "5.1 Staffelmiete auf 3",
         "5.1 Staffelmiete auf 4",
         "5.1 Staffelmiete auf 5",
         "5.1 Staffelmiete auf 6",
         "5.1 Staffelmiete auf 8",
         "5.1 Staffelmiete auf 9",
         "5.1 Staffelmiete um 1",
         "5.1 Staffelmiete um 2",
         "5.1 Staffelmiete um 3",
         "5.1 Staffelmiete um 4",
         "5.1 Staffelmiete um 5",
         "5.1 Staffelmiete um 6",
         "5.1 Staffelmiete um 7",
         "5.1 Staffelmiete um 8",
         "5.1 Staffelmiete von 1",
         "5.1 Staffelmiete von 2",
         "5.1 Staffelmiete von 3",
         "5.1 Staffelmiete von 4",
         "5.1 Staffelmiete von 5",
         "5.1 Staffelmiete von 6",
         "5.1 Staffelmiete von 7",
         "5.1 Staffelmiete von 8",
         "5.1 Staffelmiete von 9",
         "5.1 Staffelmieteauf 7",
         "5.1 Staffelmieteum 9",
         "5.1.2 Staffelmiete",
         "5.1.3 Wertsicherungsklausel",
         "6.1 BIC",
         "6.1 IBAN",
         "6.1 Zahlung 1",
         "6.1 Zahlung 1 Bankleitzahl",
         "6.1 Zahlung 1 Bankname",
         "6.1 Zahlung 1 Kontonummer",
         "6.1 Zahlung 1 Name",
         "6.2 Zahlung 2",
     }},
    {"EFH EW",
     {
         "1.1 Loggia",
         "1.1 Terrasse",
         "1.1 Umfang Zeile 1",
         "1.1 Umfang Zeile 2",
         "1.1 Wintergarten",
     }},
    {"GEW GAR",
     {
         "1.1 Grundstück",
     }},
    {"WR EFH",
     {
         "4.2 Summe Vorauszahlungen",
     }},
    {"WR EW",
     {
         "1.0 Geschoß",
         "1.1 sonstige Flächen",
         "1.3 Mitbenutzung Einrichtungen",
         "1.4 Boden",
         "1.4 Briefkasten",
         "1.4 Einzel",
         "1.4 Fahrstuhl",
         "1.4 Hauseingang",
         "1.4 Keller",
         "1.4 Nebeneingang",
         "1.4 Wohnungseingang",
         "1.4 Zentral",
         "1.4 Zimmer",
         "24.1 Zustand Auswahl",
         "24.1 Zustand Zeile 1",
         "24.1 Zustand Zeile 2",
         "24.1 Zustand Zeile 3",
         "24.2 Zustand Auswahl",
         "24.2 Zustand Datum",
         "24.3.1 Vermieter Zeile 1",
         "24.3.1 Vermieter Zeile 2",
         "24.3.1 Vermieter Zeile 3",
         "24.3.2 Mieter Zeile 1",
         "24.3.2 Mieter Zeile 2",
         "24.3.2 Mieter Zeile 3",
         "25 Vereinbarungen Zeile 1",
         "25 Vereinbarungen Zeile 10",
         "25 Vereinbarungen Zeile 11",
         "25 Vereinbarungen Zeile 12",
         "25 Vereinbarungen Zeile 13",
         "25 Vereinbarungen Zeile 14",
         "25 Vereinbarungen Zeile 15",
         "25 Vereinbarungen Zeile 16",
         "25 Vereinbarungen Zeile 17",
         "25 Vereinbarungen Zeile 18",
         "25 Vereinbarungen Zeile 2",
         "25 Vereinbarungen Zeile 3",
         "25 Vereinbarungen Zeile 4",
         "25 Vereinbarungen Zeile 5",
         "25 Vereinbarungen Zeile 6",
         "25 Vereinbarungen Zeile 7",
         "25 Vereinbarungen Zeile 8",
         "25 Vereinbarungen Zeile 9",
         "27 Vertragskosten",
         "4.2 Abweichende Regelung",
         "4.2 Abweichende Regelung2",
         "4.2 Abweichende Regelung3",
         "4.2.1 Wasserversorgung Verteiler",
         "4.2.10 Müllabfuhr Verteiler",
         "4.2.11 Gebäudereinigung Verteiler",
         "4.2.12 Gartenpflege Verteiler",
         "4.2.13 Schornsteinreinigung Verteiler",
         "4.2.14 Sach u Haftpflichtver. Verteiler",
         "4.2.15 Hauswart Verteiler",
         "4.2.16 Gemeinschaftsantenne Verteiler",
         "4.2.17 Wäschepflege Verteiler",
         "4.2.18 Abgasmessung Verteiler",
         "4.2.19 Sonstige Betriebskosten Verteiler",
         "4.2.2.1 Warmwasserkosten Verteiler",
         "4.2.2.2 Wartung d.Warmwasserb. Verteiler",
         "4.2.2.3 UntersTrinkwVerordnung Verteiler",
         "4.2.3 Fahrstuhl Verteiler",
         "4.2.4.1 Entwässerung Verteiler",
         "4.2.4.2 Niederschlagswasser Verteiler",
         "4.2.5 Beleuchtung Verteiler",
         "4.2.6 Grundsteuer Verteiler",
         "4.2.7.1 Zentralheizung Verteiler",
         "4.2.7.2 Etagenheizung Verteiler",
         "4.2.8 Straßenreinigung Verteiler",
         "4.2.9 Fußwegreinigung Verteiler",
         "4.3 Bankkontonummer",
         "4.3 Bankleitzahl",
         "4.3 Bankname",
         "4.3 Zahlung An",
         "4.4 Kautionsbetrag",
     }},
};

TEST(CrossType, SharedNamesAreSpelledTheSameInEachType) {
    const std::vector<Field> fields = allFields();
    std::map<std::string_view, std::set<std::string>> namesOf;
    // Sets of exact spellings per type; lookups below must compare full names, not skeletons.
    for (const Field& f : fields) namesOf[f.type].insert(f.name);
    // Stops at once if the first type yields no fields, instead of reporting every listed name as
    // missing.
    ASSERT_FALSE(namesOf["WR"].empty());

    Violations v;
    for (const SharedNames& group : kShared)
        for (std::string_view type : typesIn(group.types)) {
            for (std::string_view name : group.names)
                if (!namesOf[type].count(std::string(name))) v.add(type, ": no field named \"", name, "\"");
        }
    // All missing names are gathered first and reported together, rather than the test stopping at
    // the first one.
    EXPECT_TRUE(v.result());
}

// Lower case without blanks and points: two names that meet here but are
// not the same text are one name misspelt.
std::string skeleton(std::string_view name) {
    // Runs on the folded text, so the removal of blanks and points comes after case folding;
    // hyphens and every other character stay.
    std::string out;
    for (char ch : folded(name))
        if (ch != ' ' && ch != '.') out += ch;
    return out;
}

TEST(CrossType, NoNameIsANearMissOfAnotherTypesName) {
    // Three levels: skeleton, then each exact spelling that reduces to it, then the types using
    // that spelling.
    std::map<std::string, std::map<std::string, std::set<std::string_view>>> bySkeleton;
    for (const Field& f : allFields()) bySkeleton[skeleton(f.name)][f.name].insert(f.type);
    Violations v;
    for (const auto& [key, spellings] : bySkeleton) {
        // One spelling per skeleton means every type agrees on the text, so there is nothing to
        // report.
        if (spellings.size() < 2) continue;
        std::set<std::string_view> types;
        for (const auto& [name, ts] : spellings) types.insert(ts.begin(), ts.end());
        // E.g. "5.1 Staffelmieteum 9" used in one type and "5.1 Staffelmiete um 9" in another meet
        // on one skeleton across two types and are reported.
        if (types.size() < 2) continue;  // within one type, namesUnique decides
        std::string line;
        for (const auto& [name, ts] : spellings) {
            line += " \"" + name + "\" (";
            for (std::string_view t : ts) line += std::string(t) + " ";
            // Each type set is non-empty, so the line always ends with a blank here, which becomes
            // the closing parenthesis, giving ' "name" (WR EFH)'.
            line.back() = ')';
        }
        v.add("spelt differently:", line);
    }
    EXPECT_TRUE(v.result());
}

TEST(CrossType, SharedNamesKeepTheirKindAndValueType) {
    // Keyed by exact name, then by the pair of control kind (as int) and TYP, then by the types
    // using that pair.
    std::map<std::string, std::map<std::pair<int, int>, std::set<std::string_view>>> byName;
    for (const Field& f : allFields()) byName[f.name][{static_cast<int>(f.kind), f.typ}].insert(f.type);
    Violations v;
    for (const auto& [name, variants] : byName) {
        // Unlike the skeleton test, this one reports a name with two kind/TYP pairs even when both
        // come from the same type.
        if (variants.size() < 2) continue;
        std::string line;
        for (const auto& [kindTyp, ts] : variants) {
            // Each variant is written as ' <arrayName> TYP <n> in <types>;', so the message shows
            // which types disagree and how.
            line += " " + std::string(arrayName(static_cast<ControlKind>(kindTyp.first))) + " TYP " +
                    std::to_string(kindTyp.second) + " in";
            for (std::string_view t : ts) line += " " + std::string(t);
            line += ";";
        }
        v.add("\"", name, "\":", line);
    }
    EXPECT_TRUE(v.result());
}

// The checks above must catch what they are there for.
TEST(CrossType, SkeletonJoinsNearMisses) {
    // Blanks are dropped, so a missing blank between two words still meets the correctly spaced
    // name.
    EXPECT_EQ(skeleton("5.1 Staffelmiete um 9"), skeleton("5.1 Staffelmieteum 9"));
    EXPECT_EQ(skeleton("0.0 Mieter 1 Name"), skeleton("0.0 mieter 1 name"));
    // A trailing point in the section number is removed as well.
    EXPECT_EQ(skeleton("4.1 Kaltmiete"), skeleton("4.1. Kaltmiete"));
    // Case folding must cover non-ASCII letters for this pair to meet.
    EXPECT_EQ(skeleton("1.1 Gartenfläche"), skeleton("1.1 GARTENFLÄCHE"));
    // The hyphen survives and the words are in another order, so these two must stay apart.
    EXPECT_NE(skeleton("4.2 Summe Vz Heizkosten"), skeleton("5.5 Summe Heizkosten-VZ"));
    // The group lists in kShared depend on typesIn splitting at single blanks.
    EXPECT_EQ(typesIn("WR EFH EW"), (std::set<std::string_view>{"WR", "EFH", "EW"}));
}

}  // namespace
}  // namespace dorvala::contract
