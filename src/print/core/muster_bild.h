#pragma once
// The sample picture of the test print: the shipped "bmus.crq" of the
// program folder (base64) decoded into the work folder as "muster.jpg".
//
// It is decoded once per run and work folder: a later test print or sample
// PDF finds the picture there and uses it as it is. It is decoded anew only
// when the shipped file or the decoded one changed or is gone since it was
// written. Like the decoded page templates it is a scratch file, replaced in
// one step but not flushed to disk (after a power cut it may be empty; the
// next run decodes it again).

#include <filesystem>

namespace dorvala::druck {

// "muster.jpg".
inline constexpr const char* kMusterBildName = "muster.jpg";

// The decoded sample picture in the work folder, decoded first where needed.
// Failures throw LaufzeitFehler with the classic text and the file and
// reason in brackets: 53 "bmus.crq" missing, 62 it is empty, 70/75 it
// cannot be read or the picture cannot be written. A picture that cannot be
// written because the disk is full (or the quota used up) throws 61 with
// the writer's text alone ("Die Datei … kann nicht geschrieben werden: Der
// Datenträger ist voll.").
std::filesystem::path musterBildBereitstellen(const std::filesystem::path& programmOrdner,
                                              const std::filesystem::path& arbeitsOrdner);

}  // namespace dorvala::druck
