#pragma once
// The six editions and the five contract types as the start-up form and the
// start and info screen use them.

#include <array>
#include <string_view>

namespace dorvala::startup {

// A place on a form in twips: left, top, width, height.
struct Rechteck {
    int links = 0;
    int oben = 0;
    int breite = 0;
    int hoehe = 0;

    friend bool operator==(const Rechteck&, const Rechteck&) = default;
};

// One edition (association) of the program.
struct Ausgabe {
    std::string_view code;            // "KLV", "TOR", ...
    std::string_view hilfePdf;        // "pdfhlpKLV.pdf"
    std::string_view linkEinleitung;  // start-up form: introduction to the link
    std::string_view linkText;        // start-up form: the link as shown
    std::string_view linkZiel;        // the page a click on the link opens
    std::string_view logoDatei;       // picture in the folder "bilder" of the program folder

    // Start-up form: the logo frame at run time; the separator line below
    // the logo.
    Rechteck logoStart;
    bool linieStart;

    // Start and info screen: the association's name, the logo frame at run
    // time, the telephone label, the upper separator line, and whether the
    // three title lines move to the right (left 3700).
    std::string_view name;
    Rechteck logoInfo;
    bool telefonInfo;
    bool linieInfo;
    bool titelRechts;

    // Whether the rent-register follow-up runs at start.
    bool rixAngeboten;
};

// The edition of an upper-case code; nullptr for any other text.
const Ausgabe* ausgabeFuer(std::string_view code);

// All six, in the order KLV, TOR, QEV, MIR, DUN, RAB.
const std::array<Ausgabe, 6>& alleAusgaben();

// One contract type, by the index of its button on the start-up form.
struct VertragsTyp {
    int index;                      // cmdMain index 0..4
    std::string_view beschriftung;  // button caption on the start-up form
    std::string_view code;          // mvArt
    std::string_view kurzName;      // line on the start and info screen
};

const std::array<VertragsTyp, 5>& alleVertragsTypen();
// nullptr for an index outside 0..4 / an unknown code.
const VertragsTyp* vertragsTypNachIndex(int index);
const VertragsTyp* vertragsTypNachCode(std::string_view code);

// The host of the version files and of the rent-register pages when
// [PARAM] WEBSERVER of Benutzer.txt is empty.
inline constexpr std::string_view kStandardWebServer = "https://service.kelvara.example";

// Paths on that host.
inline constexpr std::string_view kVersionsPfadAnfang = "/ferlux/version";
inline constexpr std::string_view kRixSeitenPfad = "/ferlux/rixform.php";

}  // namespace dorvala::startup
