#include "contract/form/form_ansicht.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>

#include "platform/qt/beschriftung_einpassen.h"
#include "platform/qt/knopf.h"
#include "platform/qt/qt_einheiten.h"

namespace dorvala::contract {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// Captions fit their room now and again once the page is complete (a box
// placed later may cover a label's end).
void beschriftungEinpassen(QWidget* w) {
    auto einpassen = [w] {
        if (auto* l = qobject_cast<QLabel*>(w))
            platform::beschriftungEinpassen(l);
        else if (auto* c = qobject_cast<QCheckBox*>(w))
            platform::beschriftungEinpassen(c);
    };
    einpassen();
    QMetaObject::invokeMethod(w, einpassen, Qt::QueuedConnection);
}

// A field the user is not in shows the start of a text longer than the
// field (a write puts the cursor, and with it the view, at the end).
void anfangZeigen(QLineEdit* zeile) {
    if (zeile && !zeile->hasFocus()) zeile->setCursorPosition(0);
}

// Labels keep CR LF from the records; the widgets break at LF.
QString beschriftung(const std::string& s) {
    QString t = q(s);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t;
}

QColor farbe(const Farbe& f) { return QColor(f.rot, f.gruen, f.blau); }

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

// Guard that marks changes made by the view itself.
struct Sperre {
    bool& flag;
    bool alt;
    explicit Sperre(bool& f) : flag(f), alt(f) { flag = true; }
    ~Sperre() { flag = alt; }
};

// Key codes the field controller knows: Enter, Up, Down (0 for any other key).
int tastenCodeVon(int qtTaste) {
    switch (qtTaste) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Down:
        return 40;
    default:
        return 0;
    }
}

// A text box that reports its focus and its keys to the view.
class TextFeld : public QLineEdit {
public:
    TextFeld(QWidget* eltern, std::function<void()> fokus, std::function<bool(int)> taste)
        : QLineEdit(eltern), fokus_(std::move(fokus)), taste_(std::move(taste)) {}

protected:
    void focusInEvent(QFocusEvent* ereignis) override {
        QLineEdit::focusInEvent(ereignis);
        fokus_();
    }
    void keyPressEvent(QKeyEvent* ereignis) override {
        if (const int code = tastenCodeVon(ereignis->key()); code && taste_(code)) {
            ereignis->accept();
            return;
        }
        QLineEdit::keyPressEvent(ereignis);
    }

private:
    std::function<void()> fokus_;
    std::function<bool(int)> taste_;
};

// A combo box that reports its focus, its keys and its drop-down.
class ComboFeld : public QComboBox {
public:
    ComboFeld(QWidget* eltern, std::function<void()> fokus, std::function<bool(int)> taste,
              std::function<bool()> aufklappen)
        : QComboBox(eltern), fokus_(std::move(fokus)), taste_(std::move(taste)), aufklappen_(std::move(aufklappen)) {}

    void showPopup() override {
        if (aufklappen_()) return;
        QComboBox::showPopup();
    }

protected:
    // The wheel scrolls the page: it must not pick a key (and note it) in a
    // combo the pointer passes over.
    void wheelEvent(QWheelEvent* ereignis) override { ereignis->ignore(); }
    void focusInEvent(QFocusEvent* ereignis) override {
        QComboBox::focusInEvent(ereignis);
        fokus_();
    }
    void keyPressEvent(QKeyEvent* ereignis) override {
        if (const int code = tastenCodeVon(ereignis->key()); code && taste_(code)) {
            ereignis->accept();
            return;
        }
        QComboBox::keyPressEvent(ereignis);
    }

private:
    std::function<void()> fokus_;
    std::function<bool(int)> taste_;
    std::function<bool()> aufklappen_;
};

// A check box that reports its keys.
class HakenFeld : public QCheckBox {
public:
    HakenFeld(QWidget* eltern, std::function<bool(int)> taste) : QCheckBox(eltern), taste_(std::move(taste)) {}

protected:
    void keyPressEvent(QKeyEvent* ereignis) override {
        if (const int code = tastenCodeVon(ereignis->key()); code && taste_(code)) {
            ereignis->accept();
            return;
        }
        QCheckBox::keyPressEvent(ereignis);
    }

private:
    std::function<bool(int)> taste_;
};

}  // namespace

void SeitenPanel::linieHinzufuegen(double x1, double y1, double x2, double y2) {
    linien_.push_back({x1, y1, x2, y2});
    update();
}

void SeitenPanel::paintEvent(QPaintEvent* ereignis) {
    QWidget::paintEvent(ereignis);
    if (linien_.empty()) return;
    QPainter p(this);
    p.setPen(QPen(palette().color(QPalette::WindowText), 1));
    for (const Linie& l : linien_)
        p.drawLine(platform::twipsZuPixel(l.x1), platform::twipsZuPixel(l.y1), platform::twipsZuPixel(l.x2),
                   platform::twipsZuPixel(l.y2));
}

FormAnsicht::FormAnsicht(FormModel& model, QWidget* eltern) : QObject(eltern), model_(model) {
    for (int i = 0; i < model_.seitenAnzahl(); ++i) {
        auto* s = new SeitenPanel(eltern);
        s->setObjectName(QStringLiteral("pnlSeite%1").arg(i));
        s->installEventFilter(this);
        seiten_.push_back(s);
    }
    widgets_.reserve(model_.anzahl());
    for (ElementId id = 0; id < model_.anzahl(); ++id) widgetBauen(id);
    tabFolgeAnwenden();
    seitenGroessenAnpassen();
    model_.beobachterAnmelden(this);
}

QSize FormAnsicht::seitenBedarf(int nr) const {
    constexpr int kRand = 4;  // pixels right and below the last control
    float rechts = 0;
    float unten = 0;
    for (ElementId id = 0; id < model_.anzahl(); ++id) {
        const FormElement& e = model_.element(id);
        if (e.seite != nr || !e.sichtbar) continue;
        // A line's rectangle may run backwards from its start.
        rechts = std::max({rechts, e.links, e.links + e.breite});
        unten = std::max({unten, e.oben, e.oben + e.hoehe});
    }
    return QSize(platform::twipsZuPixel(rechts) + kRand, platform::twipsZuPixel(unten) + kRand);
}

void FormAnsicht::seitenGroessenAnpassen() {
    groessenVorgemerkt_ = false;
    for (int i = 0; i < seitenAnzahl(); ++i) {
        const QSize bedarf = seitenBedarf(i);
        if (seite(i)->size() != bedarf) seite(i)->resize(bedarf);
    }
}

void FormAnsicht::seitenGroessenVormerken() {
    if (groessenVorgemerkt_) return;
    groessenVorgemerkt_ = true;
    QTimer::singleShot(0, this, [this] {
        if (groessenVorgemerkt_) seitenGroessenAnpassen();
    });
}

FormAnsicht::~FormAnsicht() { model_.beobachterAbmelden(this); }

QWidget* FormAnsicht::widget(ElementId id) const { return id < widgets_.size() ? widgets_[id].data() : nullptr; }

ElementId FormAnsicht::elementVon(const QWidget* w) const {
    for (ElementId id = 0; id < widgets_.size(); ++id)
        if (widgets_[id] == w) return id;
    return model_.anzahl();
}

void FormAnsicht::widgetBauen(ElementId id) {
    const FormElement& e = model_.element(id);
    if (widgets_.size() <= id) widgets_.resize(id + 1);
    const int nr = std::clamp(e.seite, 0, std::max(0, seitenAnzahl() - 1));
    SeitenPanel* panel = seiten_.empty() ? nullptr : seiten_[static_cast<std::size_t>(nr)];

    QWidget* w = nullptr;
    const QString name = e.art == ControlKind::PlainLabel ? QStringLiteral("Label%1").arg(++plainLabels_)
                                                          : QString::fromStdString(elementSchluessel(e.art, e.index));
    switch (e.art) {
    case ControlKind::TextBox: {
        auto* t = new TextFeld(
            panel,
            [this, id] {
                if (rueckrufe.fokusErhalten) rueckrufe.fokusErhalten(id);
            },
            [this, id](int code) { return rueckrufe.taste ? rueckrufe.taste(id, code) : false; });
        connect(t, &QLineEdit::textChanged, this, [this, id](const QString& text) {
            if (ausModell_) return;
            {
                Sperre s(ausModell_);
                model_.setzeText(id, text.toStdString());
            }
            // Outside the guard: the handler may write fields and let
            // pending input run, which must reach the model as well.
            if (rueckrufe.textGeaendert) rueckrufe.textGeaendert(id);
        });
        t->installEventFilter(this);
        w = t;
        break;
    }
    case ControlKind::ComboBox: {
        auto* c = new ComboFeld(
            panel,
            [this, id] {
                if (rueckrufe.fokusErhalten) rueckrufe.fokusErhalten(id);
            },
            [this, id](int code) { return rueckrufe.taste ? rueckrufe.taste(id, code) : false; },
            [this, id] { return rueckrufe.aufklappen ? rueckrufe.aufklappen(id) : false; });
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        connect(c, &QComboBox::currentTextChanged, this, [this, id](const QString& text) {
            if (ausModell_) return;
            Sperre s(ausModell_);
            model_.setzeText(id, text.toStdString());
            if (rueckrufe.textGeaendert) rueckrufe.textGeaendert(id);
        });
        // A key chosen from the list (after the text changed).
        connect(c, &QComboBox::activated, this, [this, id](int) {
            if (rueckrufe.klick) rueckrufe.klick(id);
        });
        w = c;
        break;
    }
    case ControlKind::CheckBox: {
        auto* c = new HakenFeld(
            panel, [this, id](int code) { return code == 13 && rueckrufe.taste ? rueckrufe.taste(id, code) : false; });
        connect(c, &QCheckBox::toggled, this, [this, id](bool an) {
            if (ausModell_) return;
            Sperre s(ausModell_);
            model_.setzeAngehakt(id, an);
            if (rueckrufe.angehaktGeaendert) rueckrufe.angehaktGeaendert(id);
        });
        connect(c, &QCheckBox::clicked, this, [this, id]() {
            if (rueckrufe.klick) rueckrufe.klick(id);
        });
        w = c;
        break;
    }
    case ControlKind::Label: {
        auto* l = new QLabel(panel);
        l->setTextFormat(Qt::PlainText);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        l->installEventFilter(this);
        w = l;
        break;
    }
    case ControlKind::PlainLabel: {
        // A caption of its own: no event filter, so a double click in layout
        // mode opens no property dialog.
        auto* l = new QLabel(panel);
        l->setTextFormat(Qt::PlainText);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        w = l;
        break;
    }
    case ControlKind::BlockButton: {
        auto* b = new platform::Knopf(panel);
        connect(b, &QPushButton::clicked, this, [this, id]() {
            if (rueckrufe.klick) rueckrufe.klick(id);
        });
        w = b;
        break;
    }
    case ControlKind::Line:
        if (panel) panel->linieHinzufuegen(e.links, e.oben, e.links + e.breite, e.oben + e.hoehe);
        return;
    }
    w->setObjectName(name);
    widgets_[id] = w;
    anwenden(id, ~std::uint32_t{0});
}

void FormAnsicht::anwenden(ElementId id, std::uint32_t m) {
    QWidget* w = widget(id);
    if (!w) return;
    Sperre sperre(ausModell_);
    const FormElement& e = model_.element(id);

    if (m & kEigSeite) {
        const int nr = e.seite;
        if (nr >= 0 && nr < seitenAnzahl() && w->parentWidget() != seiten_[static_cast<std::size_t>(nr)]) {
            w->setParent(seiten_[static_cast<std::size_t>(nr)]);
            m |= kEigSichtbar;
        }
    }
    if (m & kEigText) {
        if (auto* t = qobject_cast<QLineEdit*>(w)) {
            if (t->text() != q(e.text)) t->setText(q(e.text));
            anfangZeigen(t);
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            if (c->currentText() != q(e.text)) c->setEditText(q(e.text));
            anfangZeigen(c->lineEdit());
        } else if (auto* c = qobject_cast<QCheckBox*>(w)) {
            c->setText(beschriftung(e.text));
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            l->setText(beschriftung(e.text));
        } else if (auto* b = qobject_cast<QPushButton*>(w)) {
            b->setText(beschriftung(e.text));
        }
    }
    if (m & kEigEintraege) {
        if (auto* c = qobject_cast<QComboBox*>(w)) {
            const QString text = c->currentText();
            c->clear();
            for (const std::string& s : e.eintraege) c->addItem(q(s));
            c->setEditText(text);
            anfangZeigen(c->lineEdit());
        }
    }
    if (m & kEigAngehakt)
        if (auto* c = qobject_cast<QCheckBox*>(w)) c->setChecked(e.angehakt);
    if (m & (kEigEintraege | kEigSchrift))
        if (auto* c = qobject_cast<QComboBox*>(w)) listenBreiteAnpassen(c);
    if (m & kEigAktiv) w->setEnabled(e.aktiv);
    if (m & kEigGeometrie) w->setGeometry(platform::twipsRechteck(e.links, e.oben, e.breite, e.hoehe));
    if (m & kEigSchrift) {
        QFont f = w->font();
        if (!e.schriftart.empty()) f.setFamily(q(e.schriftart));
        if (e.schriftgrad > 0) f.setPointSizeF(e.schriftgrad);
        f.setBold(e.fett);
        f.setItalic(e.kursiv);
        f.setUnderline(e.unterstrichen);
        w->setFont(f);
    }
    if (m & kEigFarbe) {
        QPalette p = w->parentWidget() ? w->parentWidget()->palette() : QPalette();
        const bool eingabe = qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w);
        if (e.vordergrund) {
            p.setColor(QPalette::Text, farbe(*e.vordergrund));
            p.setColor(QPalette::WindowText, farbe(*e.vordergrund));
            p.setColor(QPalette::ButtonText, farbe(*e.vordergrund));
        }
        if (e.hintergrund) {
            p.setColor(eingabe ? QPalette::Base : QPalette::Window, farbe(*e.hintergrund));
            p.setColor(QPalette::Button, farbe(*e.hintergrund));
        }
        w->setAutoFillBackground(e.hintergrund.has_value() && !eingabe);
        w->setPalette(p);
    }
    if (m & kEigMaxLaenge)
        if (auto* t = qobject_cast<QLineEdit*>(w)) {
            // A lock never cuts the text it is set on (the box counts UTF-16
            // units, the model characters).
            t->setMaxLength(e.maxLaenge > 0 ? std::max(e.maxLaenge, static_cast<int>(t->text().size())) : 32767);
        }
    if (m & kEigAusrichtung) {
        const Qt::Alignment h = e.ausrichtung == kAusrichtungRechts  ? Qt::AlignRight
                                : e.ausrichtung == kAusrichtungMitte ? Qt::AlignHCenter
                                                                     : Qt::AlignLeft;
        if (auto* t = qobject_cast<QLineEdit*>(w))
            t->setAlignment(h | Qt::AlignVCenter);
        else if (auto* l = qobject_cast<QLabel*>(w))
            l->setAlignment(h | Qt::AlignTop);
    }
    if (m & kEigEbene) w->raise();
    if (m & kEigSichtbar) w->setHidden(!e.sichtbar);
    if (m & (kEigText | kEigGeometrie | kEigSchrift | kEigAusrichtung)) beschriftungEinpassen(w);
}

void FormAnsicht::elementGeaendert(const FormModel&, ElementId id, std::uint32_t eigenschaften) {
    anwenden(id, eigenschaften);
    if (eigenschaften & (kEigGeometrie | kEigSichtbar | kEigSeite)) seitenGroessenVormerken();
}

void FormAnsicht::elementErzeugt(const FormModel&, ElementId id) {
    widgetBauen(id);
    seitenGroessenVormerken();
}

void FormAnsicht::tabFolgeGeaendert(const FormModel&) { tabFolgeAnwenden(); }

void FormAnsicht::tabFolgeAnwenden() {
    QWidget* vorher = nullptr;
    for (ElementId id : model_.tabFolge()) {
        QWidget* w = widget(id);
        if (!w || w->focusPolicy() == Qt::NoFocus) continue;
        if (vorher) QWidget::setTabOrder(vorher, w);
        vorher = w;
    }
}

bool FormAnsicht::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (ereignis->type() == QEvent::MouseButtonPress && rueckrufe.kalenderAusblenden &&
        (qobject_cast<SeitenPanel*>(objekt) || qobject_cast<QLabel*>(objekt)))
        rueckrufe.kalenderAusblenden();
    if (ereignis->type() == QEvent::MouseButtonDblClick && rueckrufe.doppelklick) {
        const ElementId id = elementVon(qobject_cast<QWidget*>(objekt));
        if (id < model_.anzahl()) rueckrufe.doppelklick(id);
    }
    return QObject::eventFilter(objekt, ereignis);
}

}  // namespace dorvala::contract
