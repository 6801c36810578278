/*
 * Builds the widgets of a form model and keeps them in step with it. The constructor makes one
 * SeitenPanel per page, then each element's widget through feldWidgetBauen (lines are drawn by
 * their panel instead), sets the tab order, sizes the pages and only then registers as observer.
 * Model notifications run anwenden under the ausModell_ guard, so the signals that widgets emit
 * while being set are not taken as user input. Page resizes after a change are gathered through a
 * zero-delay timer, and user input reaches the model through benutzerEingabe.
 */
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

#include "platform/qt/beschriftung_einpassen.h"
#include "platform/qt/knopf.h"
#include "platform/qt/qt_einheiten.h"

namespace dorvala::contract {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

QColor farbe(const Farbe& f) { return QColor(f.rot, f.gruen, f.blau); }

// Guard that marks changes made by the view itself.
struct Sperre {
    bool& flag;
    bool alt;
    // Keeps the previous value and restores it, so an inner guard never clears an outer one still
    // in force.
    explicit Sperre(bool& f) : flag(f), alt(f) { flag = true; }
    ~Sperre() { flag = alt; }
};

}  // namespace

QFont formSchrift(double punkte) {
    QFont f(QString::fromUtf8(kDefaultFontName.data(), static_cast<qsizetype>(kDefaultFontName.size())));
    f.setPointSizeF(punkte);
    return f;
}

void SeitenPanel::linieHinzufuegen(double x1, double y1, double x2, double y2) {
    linien_.push_back({x1, y1, x2, y2});
    // Schedules a repaint so the new line shows.
    update();
}

void SeitenPanel::paintEvent(QPaintEvent* ereignis) {
    // The base paints first; the lines go on top in the palette's text colour, one pixel wide,
    // each end converted from twips.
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
        // Lets eventFilter see mouse presses and double clicks on the page itself.
        s->installEventFilter(this);
        seiten_.push_back(s);
    }
    felder_.reserve(model_.anzahl());
    // Panels must exist first, since widgetBauen picks the panel by the element's page.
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
    // At 15 twips per pixel, a rightmost edge at 3000 twips gives 200 + 4 = 204 pixels.
    return QSize(platform::twipsZuPixel(rechts) + kRand, platform::twipsZuPixel(unten) + kRand);
}

void FormAnsicht::seitenGroessenAnpassen() {
    // Cleared first, so a timer still pending finds nothing to do after a direct call.
    groessenVorgemerkt_ = false;
    for (int i = 0; i < seitenAnzahl(); ++i) {
        const QSize bedarf = seitenBedarf(i);
        if (seite(i)->size() != bedarf) seite(i)->resize(bedarf);
    }
}

void FormAnsicht::seitenGroessenVormerken() {
    if (groessenVorgemerkt_) return;
    groessenVorgemerkt_ = true;
    // The timer is bound to this, so it is dropped if the view is destroyed first; several changes
    // in one pass cause one resize.
    QTimer::singleShot(0, this, [this] {
        if (groessenVorgemerkt_) seitenGroessenAnpassen();
    });
}

FormAnsicht::~FormAnsicht() { model_.beobachterAbmelden(this); }

QWidget* FormAnsicht::widget(ElementId id) const {
    // Entries stay null for lines, and widget() turns null once Qt has deleted the widget.
    return id < felder_.size() && felder_[id] ? felder_[id]->widget() : nullptr;
}

ElementId FormAnsicht::elementVon(const QWidget* w) const {
    // anzahl() is the "no element" answer; the search is linear over all fields.
    if (!w) return model_.anzahl();
    for (ElementId id = 0; id < felder_.size(); ++id)
        if (widget(id) == w) return id;
    return model_.anzahl();
}

void FormAnsicht::benutzerEingabe(ElementId id, const std::function<void()>& insModell,
                                  const std::function<void(ElementId)>& melden) {
    // A change the view itself makes is no input.
    if (ausModell_) return;
    {
        // The model's notification calls anwenden, whose widget signals come back here and stop at
        // the check above.
        Sperre s(ausModell_);
        insModell();
    }
    // Outside the guard: the handler may write fields and let pending input
    // run, which must reach the model as well.
    if (melden) melden(id);
}

void FormAnsicht::widgetBauen(ElementId id) {
    const FormElement& e = model_.element(id);
    // Grows the list for elements created later; ids of lines keep empty entries.
    if (felder_.size() <= id) felder_.resize(id + 1);
    // An out-of-range page is clamped: page 5 of 3 pages lands on panel 2. Without pages the panel
    // is null.
    const int nr = std::clamp(e.seite, 0, std::max(0, seitenAnzahl() - 1));
    SeitenPanel* panel = seiten_.empty() ? nullptr : seiten_[static_cast<std::size_t>(nr)];

    if (e.art == ControlKind::Line) {
        if (panel) panel->linieHinzufuegen(e.links, e.oben, e.links + e.breite, e.oben + e.hoehe);
        return;
    }
    felder_[id] = feldWidgetBauen(*this, id, e.art, panel);
    if (!felder_[id]) return;
    // Plain labels are numbered in build order; other kinds take their key from kind and index.
    felder_[id]->widget()->setObjectName(e.art == ControlKind::PlainLabel
                                             ? QStringLiteral("Label%1").arg(++plainLabels_)
                                             : q(elementSchluessel(e.art, e.index)));
    // All bits set, so a new widget gets every property.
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
            // Reparenting hides a widget in Qt, so visibility must be applied again.
            m |= kEigSichtbar;
        }
    }
    // What only this kind shows (text, list, check mark, length lock,
    // alignment), then what every kind shares.
    felder_[id]->anwenden(e, m);
    if (m & kEigAktiv) w->setEnabled(e.aktiv);
    if (m & kEigGeometrie) w->setGeometry(platform::twipsRechteck(e.links, e.oben, e.breite, e.hoehe));
    if (m & kEigSchrift) {
        QFont f = w->font();
        // An empty family or a size of zero or less keeps the widget's current one.
        if (!e.schriftart.empty()) f.setFamily(q(e.schriftart));
        if (e.schriftgrad > 0) f.setPointSizeF(e.schriftgrad);
        f.setBold(e.fett);
        f.setItalic(e.kursiv);
        f.setUnderline(e.unterstrichen);
        w->setFont(f);
    }
    if (m & kEigFarbe) {
        // Starts from the parent's palette, so colours the design leaves unset follow the page.
        QPalette p = w->parentWidget() ? w->parentWidget()->palette() : QPalette();
        const bool eingabe = felder_[id]->eingabeFeld();
        if (e.vordergrund) {
            p.setColor(QPalette::Text, farbe(*e.vordergrund));
            p.setColor(QPalette::WindowText, farbe(*e.vordergrund));
            p.setColor(QPalette::ButtonText, farbe(*e.vordergrund));
        }
        if (e.hintergrund) {
            // Input fields colour only their text area; other kinds fill their whole face, hence
            // autoFillBackground below only for them.
            p.setColor(eingabe ? QPalette::Base : QPalette::Window, farbe(*e.hintergrund));
            p.setColor(QPalette::Button, farbe(*e.hintergrund));
        }
        w->setAutoFillBackground(e.hintergrund.has_value() && !eingabe);
        w->setPalette(p);
    }
    // Each raise puts the widget on top, so the order of calls decides the stacking.
    if (m & kEigEbene) w->raise();
    if (m & kEigSichtbar) w->setHidden(!e.sichtbar);
    felder_[id]->zumSchluss(m);
}

void FormAnsicht::elementGeaendert(const FormModel&, ElementId id, std::uint32_t eigenschaften) {
    anwenden(id, eigenschaften);
    // Only these properties can change what a page needs.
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
        // Widgets that take no focus are skipped, so their neighbours link directly: for A, a
        // label, B, the order is A then B.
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
        // A panel or other unknown widget maps to anzahl() and is ignored.
        const ElementId id = elementVon(qobject_cast<QWidget*>(objekt));
        if (id < model_.anzahl()) rueckrufe.doppelklick(id);
    }
    // Events are never consumed here; they continue to their target.
    return QObject::eventFilter(objekt, ereignis);
}

}  // namespace dorvala::contract
