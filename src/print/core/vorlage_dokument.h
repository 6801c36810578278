#pragma once
// The document builders: a whole printed contract from its page templates,
// one surface page per template page, with an empty page 2 for double-sided
// printing.
//
// Both builders start a new document on the surface, reset the reader's
// running state (position, paragraph text, font cache) and end the document
// when every template page has been read. A missing template page is
// reported and leaves the document open without its end (the pages built so
// far stay). The surface's end-of-page handler, when its owner has set one,
// runs at every page break and at the end.
//
// The builders show nothing: the result holds every message of the build
// (the page reader's too) in the order they arose, and the context's log
// holds them from the moment they arise (it is emptied when a build starts),
// so that an end-of-page handler can show the ones before its page first.

#include "print/core/surface.h"
#include "print/core/vorlage.h"

namespace dorvala::druck {

// The contract document. ok when the document was ended. Template pages
// that spill onto extra pages are noticed once the document holds more
// pages than it should at its end: one message, the remaining templates are
// skipped, the document is ended (and counts as built).
[[nodiscard]] VorlagenErgebnis ladeMVVorlage(Druckflaeche& flaeche, VorlagenKontext& kx);

// The test document: the shipped sample picture "bmus.crq" of the program
// folder, decoded into the work folder as "muster.jpg" (once per run, see
// muster_bild.h), is drawn over the whole of every template page, behind
// its lines (not on the empty duplex page). ok when the document was ended;
// not ok on every failure.
[[nodiscard]] VorlagenErgebnis ladeTestVorlage(Druckflaeche& flaeche, VorlagenKontext& kx);

}  // namespace dorvala::druck
