#pragma once
// Running-copy test with a lock file in the user's own runtime folder
// (never a fixed path that other users could write to). The first copy
// holds the lock as long as it runs; later copies see it taken.

#include <QLockFile>
#include <QString>

#include <memory>

#include "startup/core/dienste.h"

namespace dorvala::startup {

class QtLaufendeKopie : public LaufendeKopie {
public:
    // ordner: where the lock file lies; empty: the user's runtime folder
    // (QStandardPaths::RuntimeLocation), else the temporary folder with the
    // user's id in the file name.
    explicit QtLaufendeKopie(QString ordner = {});
    ~QtLaufendeKopie() override;

    // True when another live process holds the lock. The first call takes
    // the lock when it is free and keeps it until this object ends.
    bool laeuftBereits() override;

    QString sperrDatei() const { return pfad_; }

private:
    QString pfad_;
    std::unique_ptr<QLockFile> sperre_;
    bool geprueft_ = false;
    bool laeuft_ = false;
};

}  // namespace dorvala::startup
