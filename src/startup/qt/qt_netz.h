#pragma once
// The network services of the start-up on Qt Network: the connection state
// from QNetworkInformation, a synchronous small download with a time limit
// and a size cap, and addresses built with QUrl / QUrlQuery.

#include <QNetworkInformation>

#include <functional>
#include <memory>

#include "startup/core/netz.h"

class QNetworkAccessManager;

namespace dorvala::startup {

class QtNetz : public Netz {
public:
    // The shipped limits: 10 seconds, a few kilobytes.
    static constexpr int kZeitlimitMs = 10000;
    static constexpr qint64 kHoechstGroesse = 8 * 1024;

    QtNetz();
    ~QtNetz() override;

    bool internetVerbunden() override;
    Ergebnis<std::string> holen(const std::string& adresse) override;
    std::string adresseMitAbfrage(std::string_view basis, std::string_view pfad, std::string_view schluessel,
                                  std::string_view wert) const override;

    void setzeZeitlimit(int ms) { zeitlimitMs_ = ms; }
    void setzeHoechstGroesse(qint64 bytes) { hoechstGroesse_ = bytes; }

    // Where the reachability comes from; by default the loaded
    // QNetworkInformation backend (none loaded: unknown).
    using Erreichbarkeit = std::function<QNetworkInformation::Reachability()>;
    void setzeErreichbarkeit(Erreichbarkeit quelle) { erreichbarkeit_ = std::move(quelle); }

    // Every state but "disconnected" counts as connected: with an unknown
    // state the download decides.
    static bool verbundenBei(QNetworkInformation::Reachability r);

private:
    int zeitlimitMs_ = kZeitlimitMs;
    qint64 hoechstGroesse_ = kHoechstGroesse;
    Erreichbarkeit erreichbarkeit_;
    std::unique_ptr<QNetworkAccessManager> manager_;
};

}  // namespace dorvala::startup
