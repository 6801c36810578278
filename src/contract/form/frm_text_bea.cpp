#include "contract/form/frm_text_bea.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextLayout>

#include "contract/editing/text_bloecke.h"
#include "contract/form_logic/formular_logik.h"
#include "platform/qt/knopf.h"
#include "platform/qt/qt_einheiten.h"

namespace dorvala::contract {

FrmTextBea::FrmTextBea(const std::vector<std::string>& zeilen, int maxZeilen, int zeichen,
                       platform::Meldungen* meldungen, QWidget* eltern, BlockZeilenbreite breite)
    : QDialog(eltern), meldungen_(meldungen), maxZeilen_(maxZeilen), breite_(std::move(breite)) {
    setObjectName(QStringLiteral("frmTextBea"));
    setWindowTitle(QString::fromUtf8(kBlockTitel.data(), static_cast<qsizetype>(kBlockTitel.size())));
    setModal(true);
    resize(platform::twipsGroesse(8655, 6645));
    // The buttons were laid out for this font.
    QFont dialogSchrift(QStringLiteral("MS Sans Serif"));
    dialogSchrift.setPointSizeF(8.25);
    setFont(dialogSchrift);

    txtTB_ = new QTextEdit(this);
    txtTB_->setObjectName(QStringLiteral("txtTB"));
    txtTB_->setAcceptRichText(false);
    txtTB_->setTabChangesFocus(true);
    txtTB_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtTB_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont schrift(QStringLiteral("MS Sans Serif"));
    schrift.setPointSizeF(8.25);
    schrift.setBold(false);
    txtTB_->setFont(schrift);
    txtTB_->setGeometry(platform::twipsRechteck(150, 150, blockBreiteTwips(zeichen), 5925));
    const int rand = 2 * txtTB_->frameWidth() + txtTB_->verticalScrollBar()->sizeHint().width() +
                     2 * static_cast<int>(txtTB_->document()->documentMargin());
    txtTB_->setLineWrapMode(QTextEdit::FixedPixelWidth);
    if (mitBreite()) {
        // The text in the font of the printed measure, wrapped at the printed
        // width as the screen draws that font (a little wider than print
        // does: the width in that proportion, a pixel more for rounding); the
        // box, and the dialog with it, as wide as that needs.
        QFont mass(QString::fromUtf8(kBreitenSchrift.data(), static_cast<qsizetype>(kBreitenSchrift.size())));
        mass.setPointSizeF(kBreitenSchriftGrad);
        txtTB_->setFont(mass);
        const QString probe = QStringLiteral("Der Mieter darf die Mietsache nur zu Wohnzwecken nutzen, 1234567890.");
        const double gedruckt = breite_.mass(probe.toStdString()) / platform::kTwipsProPixel;
        const double gezeigt = QFontMetricsF(mass).horizontalAdvance(probe);
        const double verhaeltnis = gedruckt > 0 ? std::max(1.0, gezeigt / gedruckt) : 1.0;
        const int umbruch = static_cast<int>(platform::twipsZuPixel(breite_.grenze) * verhaeltnis) + 1;
        txtTB_->setLineWrapColumnOrWidth(umbruch);
        if (txtTB_->width() < umbruch + rand) {
            const int mehr = umbruch + rand - txtTB_->width();
            txtTB_->resize(txtTB_->width() + mehr, txtTB_->height());
            resize(width() + mehr, height());
        }
    } else {
        // The box wraps at a fixed width: the text area of the box.
        txtTB_->setLineWrapColumnOrWidth(std::max(20, txtTB_->width() - rand));
    }
    txtTB_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    txtTB_->setPlainText(QString::fromStdString(blockText(zeilen)));

    cmdOK_ = new platform::Knopf(QStringLiteral("OK"), this);
    cmdOK_->setObjectName(QStringLiteral("cmdOK"));
    QFont fett = cmdOK_->font();
    fett.setBold(true);
    cmdOK_->setFont(fett);
    cmdOK_->setGeometry(platform::twipsRechteck(3120, 6210, 1755, 345));
    cmdOK_->setAutoDefault(false);
    cmdAbbruch_ = new platform::Knopf(QStringLiteral("Abbrechen"), this);
    cmdAbbruch_->setObjectName(QStringLiteral("cmdAbbruch"));
    cmdAbbruch_->setGeometry(platform::twipsRechteck(6810, 6210, 1005, 345));
    cmdAbbruch_->setAutoDefault(false);
    platform::alsAbbruchKnopf(cmdAbbruch_);
    connect(cmdOK_, &QPushButton::clicked, this, &FrmTextBea::ok);
    connect(cmdAbbruch_, &QPushButton::clicked, this, &QDialog::reject);
    setTabOrder(txtTB_, cmdOK_);
    setTabOrder(cmdOK_, cmdAbbruch_);
    txtTB_->setFocus();
}

bool FrmTextBea::mitBreite() const { return breite_.grenze > 0 && breite_.mass; }

std::vector<std::string> FrmTextBea::anzeigeZeilen() const {
    if (mitBreite()) return blockZeilen(txtTB_->toPlainText().toStdString(), breite_.grenze, breite_.mass);
    QTextDocument* doc = txtTB_->document();
    // Lays the whole text out at the wrap width, so the lines are those shown.
    doc->documentLayout()->documentSize();
    std::vector<std::string> zeilen;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        const QString text = b.text();
        const QTextLayout* layout = b.layout();
        const int n = layout ? layout->lineCount() : 0;
        if (n == 0) {
            zeilen.push_back(text.toStdString());
            continue;
        }
        for (int k = 0; k < n; ++k) {
            const QTextLine zeile = layout->lineAt(k);
            QString t = text.mid(zeile.textStart(), zeile.textLength());
            // A line wrapped by the box ends in the blank it broke at.
            if (k + 1 < n)
                while (!t.isEmpty() && t.back().isSpace()) t.chop(1);
            zeilen.push_back(t.toStdString());
        }
    }
    if (zeilen.empty()) zeilen.emplace_back();
    return zeilen;
}

void FrmTextBea::ok() {
    std::vector<std::string> zeilen = anzeigeZeilen();
    if (static_cast<int>(zeilen.size()) > maxZeilen_) {
        if (meldungen_) meldungen_->melden(zuVieleZeilenText(maxZeilen_), std::string(kBlockTitel));
        txtTB_->moveCursor(QTextCursor::End);
        txtTB_->setFocus();
        return;
    }
    ergebnis_ = std::move(zeilen);
    accept();
}

void FrmTextBea::keyPressEvent(QKeyEvent* ereignis) {
    // The dialog has no default button: an Enter that no button took does
    // nothing (in the box it has already started a new line).
    if (ereignis->key() == Qt::Key_Return || ereignis->key() == Qt::Key_Enter) {
        ereignis->accept();
        return;
    }
    QDialog::keyPressEvent(ereignis);
}

std::optional<std::vector<std::string>> QtBlockEditor::bearbeiten(const std::vector<std::string>& zeilen, int maxZeilen,
                                                                  int zeichen, const BlockZeilenbreite& breite) {
    FrmTextBea dialog(zeilen, maxZeilen, zeichen, meldungen_, eltern_, breite);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.ergebnis();
}

}  // namespace dorvala::contract
