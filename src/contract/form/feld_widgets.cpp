#include "contract/form/feld_widgets.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QScopedValueRollback>
#include <QStyle>
#include <QWheelEvent>
#include <algorithm>
#include <functional>

#include "contract/editing/feld_steuerung.h"
#include "contract/form/form_ansicht.h"
#include "platform/qt/beschriftung_einpassen.h"
#include "platform/qt/knopf.h"
#include "platform/qt/text_anfang.h"

namespace dorvala::contract {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// Labels keep CR LF from the records; the widgets break at LF.
QString beschriftung(const std::string& s) {
    QString t = q(s);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t;
}

// Captions fit their room now and again once the page is complete (a box
// placed later may cover a label's end).
template <typename W>
void beschriftungEinpassen(W* w, std::uint32_t m) {
    if (!(m & (kEigText | kEigGeometrie | kEigSchrift | kEigAusrichtung))) return;
    platform::beschriftungEinpassen(w);
    QMetaObject::invokeMethod(
        w, [w] { platform::beschriftungEinpassen(w); }, Qt::QueuedConnection);
}

Qt::Alignment waagerecht(int ausrichtung) {
    return ausrichtung == kAusrichtungRechts  ? Qt::AlignRight
           : ausrichtung == kAusrichtungMitte ? Qt::AlignHCenter
                                              : Qt::AlignLeft;
}

// The drop-down list of a combo box is at least as wide as its longest
// entry (never narrower than the box itself).
void listenBreiteAnpassen(QComboBox* c) {
    const QFontMetrics fm(c->view()->font());
    int breite = 0;
    for (int i = 0; i < c->count(); ++i) breite = std::max(breite, fm.horizontalAdvance(c->itemText(i)));
    if (breite == 0) {
        c->view()->setMinimumWidth(0);
        return;
    }
    // Room for the entry's margins and a vertical scroll bar.
    const int rand = 4 * fm.averageCharWidth() + c->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    c->view()->setMinimumWidth(breite + rand);
}

// Key codes the field controller knows: Enter, Up, Down (0 for any other key).
int tastenCodeVon(int qtTaste) {
    switch (qtTaste) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return kTasteEnter;
    case Qt::Key_Up:
        return kTasteHoch;
    case Qt::Key_Down:
        return kTasteRunter;
    default:
        return 0;
    }
}

// What a field's widget reports back: its focus and the keys the field
// controller knows, both for element `id`.
struct Melder {
    FormAnsicht& ansicht;
    ElementId id;

    void fokus() const {
        if (ansicht.rueckrufe.fokusErhalten) ansicht.rueckrufe.fokusErhalten(id);
    }
    bool taste(int qtTaste) const {
        const int code = tastenCodeVon(qtTaste);
        return code && ansicht.rueckrufe.taste && ansicht.rueckrufe.taste(id, code);
    }
    void klick() const {
        if (ansicht.rueckrufe.klick) ansicht.rueckrufe.klick(id);
    }
};

// --- Text box -----------------------------------------------------------------

class TextBox : public QLineEdit {
public:
    TextBox(QWidget* eltern, Melder melder) : QLineEdit(eltern), melder_(melder) {}

protected:
    void focusInEvent(QFocusEvent* ereignis) override {
        QLineEdit::focusInEvent(ereignis);
        melder_.fokus();
    }
    void keyPressEvent(QKeyEvent* ereignis) override {
        if (melder_.taste(ereignis->key())) {
            ereignis->accept();
            return;
        }
        QLineEdit::keyPressEvent(ereignis);
    }

private:
    Melder melder_;
};

class TextWidget : public FeldWidget {
public:
    TextWidget(FormAnsicht& ansicht, ElementId id, QWidget* panel)
        : TextWidget(ansicht, id, new TextBox(panel, Melder{ansicht, id})) {}

    void anwenden(const FormElement& e, std::uint32_t m) override {
        if (m & kEigText) {
            if (box_->text() != q(e.text)) box_->setText(q(e.text));
        }
        if (m & kEigMaxLaenge) {
            // A lock never cuts the text it is set on (the box counts UTF-16
            // units, the model characters).
            box_->setMaxLength(e.maxLaenge > 0 ? std::max(e.maxLaenge, static_cast<int>(box_->text().size())) : 32767);
        }
        if (m & kEigAusrichtung) box_->setAlignment(waagerecht(e.ausrichtung) | Qt::AlignVCenter);
    }
    bool eingabeFeld() const override { return true; }

private:
    TextWidget(FormAnsicht& ansicht, ElementId id, TextBox* box) : FeldWidget(box), box_(box) {
        QObject::connect(box, &QLineEdit::textChanged, &ansicht, [&ansicht, id](const QString& text) {
            ansicht.benutzerEingabe(
                id, [&] { ansicht.model().setzeText(id, text.toStdString()); }, ansicht.rueckrufe.textGeaendert);
        });
        box->installEventFilter(&ansicht);  // double click, in layout mode
        platform::anfangZeigen(box);
    }
    TextBox* box_;
};

// --- Combo box ----------------------------------------------------------------

class ComboBox : public QComboBox {
public:
    ComboBox(QWidget* eltern, Melder melder) : QComboBox(eltern), melder_(melder) {
        // `activated` comes for an entry taken from the open list (mouse or
        // Enter) and for PageUp/PageDown in the closed box: a key chosen from
        // the list. It also comes when the edit line is finished (the focus
        // leaves, opening the list included, or Enter reaches the box) while
        // its text equals an entry, typed or completed by the box: that key
        // was typed and takes the path of every typed text.
        QObject::connect(this, &QComboBox::activated, &melder_.ansicht, [this](int) {
            if (!zeileEndet_) melder_.klick();
        });
    }

    void showPopup() override {
        FormAnsicht& a = melder_.ansicht;
        if (a.rueckrufe.aufklappen && a.rueckrufe.aufklappen(melder_.id)) return;
        QComboBox::showPopup();
    }

protected:
    // The wheel scrolls the page: it must not pick a key (and note it) in a
    // combo the pointer passes over.
    void wheelEvent(QWheelEvent* ereignis) override { ereignis->ignore(); }
    void focusInEvent(QFocusEvent* ereignis) override {
        QComboBox::focusInEvent(ereignis);
        melder_.fokus();
    }
    void focusOutEvent(QFocusEvent* ereignis) override {
        const QScopedValueRollback<bool> endet(zeileEndet_, true);
        QComboBox::focusOutEvent(ereignis);
    }
    void keyPressEvent(QKeyEvent* ereignis) override {
        if (melder_.taste(ereignis->key())) {
            ereignis->accept();
            return;
        }
        const bool enter = ereignis->key() == Qt::Key_Return || ereignis->key() == Qt::Key_Enter;
        const QScopedValueRollback<bool> endet(zeileEndet_, zeileEndet_ || enter);
        QComboBox::keyPressEvent(ereignis);
    }

private:
    Melder melder_;
    // Set while the edit line is being finished (see the constructor).
    bool zeileEndet_ = false;
};

class ComboWidget : public FeldWidget {
public:
    ComboWidget(FormAnsicht& ansicht, ElementId id, QWidget* panel)
        : ComboWidget(ansicht, id, new ComboBox(panel, Melder{ansicht, id})) {}

    void anwenden(const FormElement& e, std::uint32_t m) override {
        if (m & kEigText) {
            if (box_->currentText() != q(e.text)) box_->setEditText(q(e.text));
        }
        if (m & kEigEintraege) {
            const QString text = box_->currentText();
            box_->clear();
            for (const std::string& s : e.eintraege) box_->addItem(q(s));
            box_->setEditText(text);
        }
        if (m & (kEigEintraege | kEigSchrift)) listenBreiteAnpassen(box_);
    }
    bool eingabeFeld() const override { return true; }

private:
    ComboWidget(FormAnsicht& ansicht, ElementId id, ComboBox* box) : FeldWidget(box), box_(box) {
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        platform::anfangZeigen(box);
        QObject::connect(box, &QComboBox::currentTextChanged, &ansicht, [&ansicht, id](const QString& text) {
            ansicht.benutzerEingabe(
                id, [&] { ansicht.model().setzeText(id, text.toStdString()); }, ansicht.rueckrufe.textGeaendert);
        });
    }
    ComboBox* box_;
};

// --- Check box ----------------------------------------------------------------

class CheckBox : public QCheckBox {
public:
    CheckBox(QWidget* eltern, Melder melder) : QCheckBox(eltern), melder_(melder) {}

protected:
    // Of the keys the controller knows, a check box hands on Enter only.
    void keyPressEvent(QKeyEvent* ereignis) override {
        if (tastenCodeVon(ereignis->key()) == kTasteEnter && melder_.taste(ereignis->key())) {
            ereignis->accept();
            return;
        }
        QCheckBox::keyPressEvent(ereignis);
    }

private:
    Melder melder_;
};

class HakenWidget : public FeldWidget {
public:
    HakenWidget(FormAnsicht& ansicht, ElementId id, QWidget* panel)
        : HakenWidget(ansicht, id, new CheckBox(panel, Melder{ansicht, id})) {}

    void anwenden(const FormElement& e, std::uint32_t m) override {
        if (m & kEigText) box_->setText(beschriftung(e.text));
        if (m & kEigAngehakt) box_->setChecked(e.angehakt);
    }
    void zumSchluss(std::uint32_t m) override { beschriftungEinpassen(box_, m); }

private:
    HakenWidget(FormAnsicht& ansicht, ElementId id, CheckBox* box) : FeldWidget(box), box_(box) {
        QObject::connect(box, &QCheckBox::toggled, &ansicht, [&ansicht, id](bool an) {
            ansicht.benutzerEingabe(
                id, [&] { ansicht.model().setzeAngehakt(id, an); }, ansicht.rueckrufe.angehaktGeaendert);
        });
        QObject::connect(box, &QCheckBox::clicked, &ansicht, [&ansicht, id]() {
            if (ansicht.rueckrufe.klick) ansicht.rueckrufe.klick(id);
        });
    }
    CheckBox* box_;
};

// --- Labels -------------------------------------------------------------------

class LabelWidget : public FeldWidget {
public:
    // `meldet`: a label of the label array reports presses and double
    // clicks; a plain label (a caption of its own) does not, so a double
    // click in layout mode opens no property dialog.
    LabelWidget(FormAnsicht& ansicht, QWidget* panel, bool meldet) : LabelWidget(new QLabel(panel)) {
        if (meldet) label_->installEventFilter(&ansicht);
    }

    void anwenden(const FormElement& e, std::uint32_t m) override {
        if (m & kEigText) label_->setText(beschriftung(e.text));
        if (m & kEigAusrichtung) label_->setAlignment(waagerecht(e.ausrichtung) | Qt::AlignTop);
    }
    void zumSchluss(std::uint32_t m) override { beschriftungEinpassen(label_, m); }

private:
    explicit LabelWidget(QLabel* label) : FeldWidget(label), label_(label) {
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    QLabel* label_;
};

// --- Block button -------------------------------------------------------------

class KnopfWidget : public FeldWidget {
public:
    KnopfWidget(FormAnsicht& ansicht, ElementId id, QWidget* panel) : KnopfWidget(new platform::Knopf(panel)) {
        QObject::connect(knopf_, &QPushButton::clicked, &ansicht, [&ansicht, id]() {
            if (ansicht.rueckrufe.klick) ansicht.rueckrufe.klick(id);
        });
    }

    void anwenden(const FormElement& e, std::uint32_t m) override {
        if (m & kEigText) knopf_->setText(beschriftung(e.text));
    }

private:
    explicit KnopfWidget(platform::Knopf* knopf) : FeldWidget(knopf), knopf_(knopf) {}
    platform::Knopf* knopf_;
};

}  // namespace

std::unique_ptr<FeldWidget> feldWidgetBauen(FormAnsicht& ansicht, ElementId id, ControlKind art, QWidget* panel) {
    switch (art) {
    case ControlKind::TextBox:
        return std::make_unique<TextWidget>(ansicht, id, panel);
    case ControlKind::ComboBox:
        return std::make_unique<ComboWidget>(ansicht, id, panel);
    case ControlKind::CheckBox:
        return std::make_unique<HakenWidget>(ansicht, id, panel);
    case ControlKind::Label:
        return std::make_unique<LabelWidget>(ansicht, panel, true);
    case ControlKind::PlainLabel:
        return std::make_unique<LabelWidget>(ansicht, panel, false);
    case ControlKind::BlockButton:
        return std::make_unique<KnopfWidget>(ansicht, id, panel);
    case ControlKind::Line:
        return nullptr;
    }
    return nullptr;
}

}  // namespace dorvala::contract
