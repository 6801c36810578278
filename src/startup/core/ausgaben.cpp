/*
 * Holds the fixed tables of editions and contract types and answers lookups into them. Each lookup
 * scans its table in order and returns a pointer to the matching entry, or nullptr when nothing
 * matches. The returned pointers and references point into static constexpr arrays, whose string
 * views refer to literals, so they stay valid for the whole run. Codes are compared exactly, which
 * is why the start-up form upper-cases CDGRP before asking for its edition. Among the editions,
 * only KLV has its last flag, rixAngeboten, set, so only KLV runs the follow-up.
 */
#include "startup/core/ausgaben.h"

namespace dorvala::startup {

namespace {

// Logo frames of the start-up form at run time (design size, run-time place).
constexpr Rechteck kStartKLV{2250, 210, 2850, 960};
constexpr Rechteck kStartTOR{2760, -60, 1905, 1440};
constexpr Rechteck kStartQEV{2950, 90, 1605, 1275};
constexpr Rechteck kStartMIR{500, 0, 6570, 1200};
constexpr Rechteck kStartDUN{100, 0, 7140, 1125};

// Logo frames of the start and info screen at run time.
constexpr Rechteck kInfoKLV{90, 120, 2850, 960};
constexpr Rechteck kInfoTOR{800, -60, 1905, 1440};
constexpr Rechteck kInfoQEV{900, 90, 1605, 1275};
constexpr Rechteck kInfoMIR{1000, 60, 1425, 1440};
constexpr Rechteck kInfoDUN{50, 60, 7140, 1125};

// The web pages of the editions are placeholders under reserved hosts; the
// real addresses are not known.
constexpr std::array<Ausgabe, 6> kAusgaben{{
    {"KLV", "pdfhlpKLV.pdf", "Der folgende Link führt Sie zur Homepage von Kelvara.", "www.kelvara.example",
     "https://www.kelvara.example/mietvertraege/formulare", "logoKLV.png", kStartKLV, true, "Kelvara", kInfoKLV, false,
     true, true, true},
    {"TOR", "pdfhlpTOR.pdf", "Der folgende Link führt Sie zur Homepage von Solmara.", "www.solmara.example/download",
     "https://www.solmara.example/download", "logoTOR.png", kStartTOR, true, "Solmara", kInfoTOR, true, true, false,
     false},
    {"QEV", "pdfhlpQEV.pdf", "Der folgende Link führt Sie zur Downloadseite von Pelvora.",
     "www.pelvora.example/online-mietvertrag", "https://www.pelvora.example/online-mietvertrag", "logoQEV.png",
     kStartQEV, true, "Pelvora", kInfoQEV, true, true, false, false},
    {"MIR", "pdfhlpMIR.pdf", "Der folgende Link führt Sie zur Downloadseite von Ostrenna.",
     "www.ostrenna.example/vertraege", "https://www.ostrenna.example/vertraege/formulare", "logoMIR.png", kStartMIR,
     false, "Ostrenna", kInfoMIR, true, false, false, false},
    {"DUN", "pdfhlpDUN.pdf", "Der folgende Link führt Sie zur Downloadseite von Dunhalde.",
     "www.dunhalde.example/vertragsformulare", "https://www.dunhalde.example/vertragsformulare", "logoDUN.png",
     kStartDUN, false, "Dunhalde", kInfoDUN, true, true, false, false},
    // Rabeckia shows Solmara's logo, in Solmara's frame.
    {"RAB", "pdfhlpRAB.pdf", "Der folgende Link führt Sie zur Downloadseite von Rabeckia.",
     "www.rabeckia.example/mietvertrag", "https://www.rabeckia.example/mietvertrag", "logoTOR.png", kStartTOR, false,
     "Rabeckia", kInfoTOR, true, true, false, false},
}};

// Each type's index equals its position 0..4. Its code is the mvArt that the factory receives.
constexpr std::array<VertragsTyp, 5> kTypen{{
    {0, "Wohnraum", "WR", "Wohnraum"},
    {1, "Einfamilienhaus", "EFH", "Einfamilienhaus"},
    {2, "Eigentumswohnung", "EW", "Eigentumswohnung"},
    {3, "gewerbliche Räume und Grundstücke", "GEW", "gewerbliche Räume"},
    {4, "Garagen, Einstellplätze, Carports und Stellplätze", "GAR", "Garagen"},
}};

}  // namespace

// The comparison is exact and case-sensitive: "klv" gives nullptr, and so does an empty code.
const Ausgabe* ausgabeFuer(std::string_view code) {
    for (const auto& a : kAusgaben)
        if (a.code == code) return &a;
    return nullptr;
}

// Returns the table itself, so callers see the entries in table order.
const std::array<Ausgabe, 6>& alleAusgaben() { return kAusgaben; }

const std::array<VertragsTyp, 5>& alleVertragsTypen() { return kTypen; }

// Matches the index field rather than the array position, although the two coincide here. For
// example, -1 or 5 gives nullptr.
const VertragsTyp* vertragsTypNachIndex(int index) {
    for (const auto& t : kTypen)
        if (t.index == index) return &t;
    return nullptr;
}

// For example, "EFH" finds the Einfamilienhaus entry. PlatzhalterFabrik uses this lookup to name
// the type in its message.
const VertragsTyp* vertragsTypNachCode(std::string_view code) {
    for (const auto& t : kTypen)
        if (t.code == code) return &t;
    return nullptr;
}

}  // namespace dorvala::startup
