#pragma once
// The start and info screen: while a contract form loads it stands on the
// screen as the start screen (modeless, hourglass); the contract command
// "Info" opens it as the info box (modal, "Schließen").

#include <QDialog>

#include <memory>
#include <string>

#include "startup/core/start_info.h"
#include "startup/core/start_zustand.h"

class QLabel;
class QPushButton;

namespace dorvala::startup {

class FrmStartInfo : public QDialog {
    Q_OBJECT

public:
    // vertragsNrText: the contract form number text of the type's parameter
    // file; showInfo: info-box mode; mvVersion: the contract text's stand
    // shown after "Mietvertrag-" (the info command passes the contract's
    // "0.0 Text MV-Stand").
    FrmStartInfo(const StartZustand& zustand, const std::string& vertragsNrText, bool showInfo,
                 const std::string& mvVersion = {}, QWidget* eltern = nullptr);

    const StartInfoInhalt& inhalt() const { return inhalt_; }
    QLabel* feld(int index) const { return lblFeld_[index]; }
    QPushButton* schliessenKnopf() const { return command1_; }

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    StartInfoInhalt inhalt_;
    QLabel* lblFeld_[7] = {};
    QPushButton* command1_ = nullptr;
};

// The start screen of a contract form's load: shown modeless and painted at
// once; it goes when the returned object ends.
std::unique_ptr<FrmStartInfo> startBildschirmZeigen(const StartZustand& zustand, const std::string& vertragsNrText);

// The info box of the contract command "Info", modal over eltern.
void infoZeigen(const StartZustand& zustand, const std::string& vertragsNrText, const std::string& mvVersion,
                QWidget* eltern);

}  // namespace dorvala::startup
