#pragma once

// Text, field-list, tag and line-break helpers. Text is UTF-8; "blank" means
// the space character only (TAB, CR and LF are not blanks). Positions and
// field numbers are 1-based where a caller passes them. Absent values are the
// empty text, never an error. Searches are exact (letter case counts).
//
// The number and date helpers are in zahlen.h and datum.h; they come with
// this header.

#include <cstddef>
#include <string>
#include <string_view>

#include "core/datum.h"
#include "core/zahlen.h"

namespace dorvala {

// Leading and trailing blanks removed.
std::string trimmen(std::string_view text);

// A value as text, trimmed; a number in German form (9.75 -> "9,75").
std::string zuText(std::string_view v);
std::string zuText(double v);

// --- Characters (Unicode code points of the UTF-8 text) ---------------------
std::u32string utf8Dekodieren(std::string_view text);  // an invalid byte becomes U+FFFD
std::string utf8Kodieren(std::u32string_view zeichen);
std::size_t zeichenAnzahl(std::string_view text);
// The first / last n characters; the characters from position start (1-based).
std::string zeichenLinks(std::string_view text, std::size_t n);
std::string zeichenRechts(std::string_view text, std::size_t n);
std::string zeichenMitte(std::string_view text, std::size_t start, std::size_t n = std::string_view::npos);

// Letter case of ASCII and of the Windows-1252 letters (Ä/ä, É/é, Œ/œ, …);
// ß stays ß. For comparisons "without regard to letter case".
std::string grossbuchstaben(std::string_view text);
std::string kleinbuchstaben(std::string_view text);
bool gleichOhneGrossKlein(std::string_view a, std::string_view b);

// --- Fields of a separated record (the program passes ";") ------------------
// Field n (n <= 1: the first), not trimmed; the empty text for an empty or
// missing field.
std::string feldHolen(int n, std::string_view trenner, std::string_view text);
// Everything after the (n-1)-th separator, later separators included,
// trimmed; n <= 1: the whole text trimmed; empty when the field is missing.
std::string restAbFeld(int n, std::string_view trenner, std::string_view text);
// The text with field n replaced; separators and other fields unchanged.
// A record with too few fields is first lengthened with empty fields, so the
// stored record is kept and the new field stands at position n.
std::string feldErsetzen(int n, std::string_view trenner, std::string_view text, std::string_view neu);

// --- Tag groups "[KEY:value]" (also "{KEY:value}" when reading) -------------
// schluessel with its colon ("NAME:"). Value of the first "[" group, else of
// the first "{" group; not trimmed; empty when the key is empty, the group is
// missing or not closed.
std::string tagWertHolen(std::string_view schluessel, std::string_view tag);
// The first "[" group of the key gets the value (a group left open is closed
// at the end of the tag); without one, "[" key value "]" is appended.
std::string tagWertSetzen(std::string_view schluessel, std::string_view tag, std::string_view wert);

// --- Replacing ----------------------------------------------------------------
// First occurrence replaced; unchanged for an empty or absent search text.
std::string ersetzenErstes(std::string_view text, std::string_view suche, std::string_view ersatz);
// The first occurrence replaced again and again while the search text still
// occurs in the result (so "aab" with "ab" -> "b" gives "b"). A replacement
// that holds the search text itself replaces each occurrence in the given
// text once. LaufzeitFehler(6) for a runaway replacement beyond 16 MiB.
std::string ersetzenAlle(std::string_view text, std::string_view suche, std::string_view ersatz);
// The text trimmed, then every occurrence of the character `zeichen`
// overwritten by the character `neu` (one character each; only their first
// characters count). Unchanged (but trimmed) when either is empty.
std::string zeichenErsetzen(std::string_view text, std::string_view zeichen, std::string_view neu);

// --- Line breaks in one-line values -----------------------------------------
// Trimmed, then each CR LF -> "||" (a lone CR or LF stays).
std::string umbruchKodieren(std::string_view text);
// Trimmed, then each "||" -> CR LF, scanning from the left ("|||" -> CR LF "|").
std::string umbruchDekodieren(std::string_view text);
// Each CR LF -> two blanks; not trimmed.
std::string umbruchZuLeerzeichen(std::string_view text);

}  // namespace dorvala
