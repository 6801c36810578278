#pragma once
// What the print service says about a queue and about the job just handed
// to it. Qt passes a job to CUPS and reports success whether or not the
// queue took it; these two questions close that gap.

#include <optional>
#include <string>

namespace dorvala::druck {

// A German message when the queue of that name exists but takes no jobs at
// the moment (for example after cupsreject); nullopt when it takes them or
// the service cannot say. Asked right before a job, its answer is also the
// service's last answer until the job is handed over.
std::optional<std::string> warteschlangeNimmtNichtAn(const std::string& drucker);

// Right after a job was handed over on this thread: the service's refusal
// as a German message when its answer to the job was an error, nullopt when
// it took the job.
std::optional<std::string> druckdienstFehler(const std::string& drucker);

}  // namespace dorvala::druck
