/*
 * Asks CUPS about a named queue just before a job, and about the job just handed over, and turns a
 * refusal into a German message. Both functions return nullopt when there is nothing to report.
 */
#include "print/qt/cups_warteschlange.h"

#include <cups/cups.h>

#include <cstring>

namespace dorvala::druck {

std::optional<std::string> warteschlangeNimmtNichtAn(const std::string& drucker) {
    cups_dest_t* ziel = cupsGetNamedDest(CUPS_HTTP_DEFAULT, drucker.c_str(), nullptr);
    if (ziel == nullptr) return std::nullopt;
    const char* nimmtAn = cupsGetOption("printer-is-accepting-jobs", ziel->num_options, ziel->options);
    const bool abgelehnt = nimmtAn != nullptr && std::strcmp(nimmtAn, "false") == 0;
    cupsFreeDests(1, ziel);
    if (!abgelehnt) return std::nullopt;
    return "Der Drucker " + drucker + " nimmt zurzeit keine Druckaufträge an.";
}

std::optional<std::string> druckdienstFehler(const std::string& drucker) {
    const ipp_status_t status = cupsLastError();
    // Statuses up to the last successful IPP code count as accepted; anything above is an error.
    if (status <= IPP_STATUS_OK_EVENTS_COMPLETE) return std::nullopt;
    const char* grund = cupsLastErrorString();
    std::string text = "Der Druckdienst hat den Auftrag für " + drucker + " nicht angenommen";
    if (grund != nullptr && *grund != '\0') text += std::string(" (") + grund + ")";
    return text + ".";
}

}  // namespace dorvala::druck
