// The Qt menu bar, toolbar, hint window and key preview of a contract form.

#include "contract/form/werkzeuge_qt.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QScreen>
#include <QTextDocument>
#include <QToolBar>

#include <algorithm>
#include <functional>

#include "contract/commands/vzhk_menue.h"
#include "platform/ports/einheiten.h"
#include "platform/qt/qt_einheiten.h"

namespace dorvala::contract {

namespace {

// Converts by the view's explicit length, so the text needs no terminating null and may hold
// embedded nulls.
QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Captions are shown as they are: an "&" is no mnemonic. `zugriff`: the
// position of the access letter (Alt+letter), -1 for none.
QString beschriftungText(std::string_view text, int zugriff = -1) {
    QString s = qs(text);
    // Worked example: "A&B" with zugriff 0 becomes "\x01A&B", then "\x01A&&B", then "&A&&B", which
    // Qt shows as "A&B" with A as the access letter. A position outside the text marks nothing.
    if (zugriff >= 0 && zugriff < s.size()) s.insert(zugriff, QChar(0x01));
    s.replace(QLatin1Char('&'), QStringLiteral("&&"));
    s.replace(QChar(0x01), QLatin1Char('&'));
    return s;
}

}  // namespace

// Returns, for each title, the index of its access letter or -1. Example: "Datei", "Drucken",
// "Daten ansehen": the first pass gives Datei 0. The second gives Drucken 1 ('r') and "Daten
// ansehen" 6 ('a' after the blank).
std::vector<int> zugriffsStellen(const std::vector<QString>& titel) {
    std::vector<int> stellen(titel.size(), -1);
    QString vergeben;
    // A letter or digit counts as free only if its lower-case form is not yet taken, so the choice
    // ignores case.
    const auto frei = [&vergeben](QChar c) { return c.isLetterOrNumber() && !vergeben.contains(c.toLower()); };
    const auto nehmen = [&](std::size_t i, int stelle) {
        stellen[i] = stelle;
        // The lower-case form is stored, so 'D' and 'd' block each other.
        vergeben += titel[i].at(stelle).toLower();
    };
    // First the initials, in order, then for the rest the first free
    // initial of a later word, else the first free letter.
    for (std::size_t i = 0; i < titel.size(); ++i)
        if (!titel[i].isEmpty() && frei(titel[i].at(0))) nehmen(i, 0);
    // Titles are served in order, so an earlier title gets first pick of the letters left after
    // the initials.
    for (std::size_t i = 0; i < titel.size(); ++i) {
        if (stellen[i] >= 0) continue;
        const QString& t = titel[i];
        // Starts at 1 because a word initial needs the character before it to be a blank. Both
        // loops stop as soon as a position is taken.
        for (int k = 1; k < t.size() && stellen[i] < 0; ++k)
            if (t.at(k - 1).isSpace() && frei(t.at(k))) nehmen(i, k);
        for (int k = 0; k < t.size() && stellen[i] < 0; ++k)
            if (frei(t.at(k))) nehmen(i, k);
    }
    // Empty titles, and titles whose letters are all taken, keep -1.
    return stellen;
}

namespace {

// --- Pictures ---------------------------------------------------------------

constexpr int kBildGroesse = 24;

void seiteMalen(QPainter& p, const QRectF& r) {
    // The dog-ear is 30% of the width: for the 14-pixel-wide page of kWzNeu, a 4.2-pixel fold.
    const qreal knick = r.width() * 0.3;
    QPainterPath pfad;
    pfad.moveTo(r.left(), r.top());
    pfad.lineTo(r.right() - knick, r.top());
    pfad.lineTo(r.right(), r.top() + knick);
    pfad.lineTo(r.right(), r.bottom());
    pfad.lineTo(r.left(), r.bottom());
    pfad.closeSubpath();
    p.setPen(QPen(QColor(70, 70, 70), 1.2));
    p.setBrush(Qt::white);
    p.drawPath(pfad);
    // These two lines draw the inner edges of the folded corner over the outline.
    p.drawLine(QPointF(r.right() - knick, r.top()), QPointF(r.right() - knick, r.top() + knick));
    p.drawLine(QPointF(r.right() - knick, r.top() + knick), QPointF(r.right(), r.top() + knick));
}

// Draws in fixed coordinates of the 24-pixel picture, not in a given rectangle.
void druckerMalen(QPainter& p) {
    p.setPen(QPen(QColor(60, 60, 60), 1.2));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(7, 3, 10, 7));  // paper coming in
    p.setBrush(QColor(150, 150, 160));
    p.drawRoundedRect(QRectF(3, 9, 18, 9), 2, 2);  // body
    p.setBrush(Qt::white);
    p.drawRect(QRectF(7, 15, 10, 6));  // paper coming out
    p.setPen(QPen(QColor(120, 120, 120), 1));
    p.drawLine(QPointF(9, 17.5), QPointF(15, 17.5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 170, 40));
    p.drawEllipse(QPointF(18, 11.5), 1.2, 1.2);  // lamp
}

QPixmap bildMalen(std::string_view name) {
    QPixmap pix(kBildGroesse, kBildGroesse);
    // Transparent fill, so only the drawn shapes show on the toolbar's background.
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    if (name == kWzNeu) {
        seiteMalen(p, QRectF(5, 2, 14, 19));
        p.setPen(QPen(QColor(230, 170, 0), 1.6));
        p.drawLine(QPointF(16, 15), QPointF(22, 21));
        p.drawLine(QPointF(22, 15), QPointF(16, 21));
        p.drawLine(QPointF(19, 14), QPointF(19, 22));
    } else if (name == kWzOeffnen) {
        p.setPen(QPen(QColor(150, 110, 20), 1.2));
        p.setBrush(QColor(240, 200, 80));
        QPainterPath hinten;
        hinten.moveTo(2, 6);
        hinten.lineTo(9, 6);
        hinten.lineTo(11, 8);
        hinten.lineTo(20, 8);
        hinten.lineTo(20, 20);
        hinten.lineTo(2, 20);
        hinten.closeSubpath();
        p.drawPath(hinten);
        p.setBrush(QColor(250, 220, 120));
        QPainterPath vorne;
        vorne.moveTo(5, 11);
        vorne.lineTo(23, 11);
        vorne.lineTo(20, 20);
        vorne.lineTo(2, 20);
        vorne.closeSubpath();
        p.drawPath(vorne);
    } else if (name == kWzSichern) {
        p.setPen(QPen(QColor(20, 40, 100), 1.2));
        p.setBrush(QColor(50, 90, 180));
        p.drawRoundedRect(QRectF(3, 3, 18, 18), 1.5, 1.5);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(6, 3, 12, 7));  // label
        p.setBrush(QColor(200, 200, 210));
        p.drawRect(QRectF(7, 14, 10, 7));  // shutter
        p.setBrush(QColor(50, 90, 180));
        p.drawRect(QRectF(13, 15, 2, 5));
    } else if (name == kWzDruck) {
        druckerMalen(p);
    } else if (name == kWzDruckerEinr) {
        druckerMalen(p);
        p.setPen(QPen(QColor(30, 30, 30), 1));
        p.setBrush(QColor(255, 210, 60));
        QPolygonF haken{QPointF(14, 1), QPointF(23, 1), QPointF(18.5, 7)};
        p.drawPolygon(haken);  // a choice to make
    } else if (name == kWzEnde) {
        p.setPen(QPen(QColor(120, 20, 20), 1.2));
        p.setBrush(QColor(200, 40, 40));
        p.drawRoundedRect(QRectF(3, 3, 18, 18), 3, 3);
        p.setPen(QPen(Qt::white, 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(8, 8), QPointF(16, 16));
        p.drawLine(QPointF(16, 8), QPointF(8, 16));
    } else {
        // The painter is ended before returning, so the pixmap is not left with an active painter.
        // Unknown names give a null pixmap.
        p.end();
        return {};
    }
    p.end();
    return pix;
}

// --- The hint window ----------------------------------------------------------

// Closes the hint as soon as the pointer moves over its text.
class HinweisSchliesser : public QObject {
public:
    // Parented to the object it watches, so it is deleted with that label.
    HinweisSchliesser(QObject* parent, std::function<void()> schliessen)
        : QObject(parent), schliessen_(std::move(schliessen)) {}
    bool eventFilter(QObject* ziel, QEvent* ereignis) override {
        // Any pointer move closes the hint and is swallowed. The label has mouse tracking on, so
        // moves arrive without a pressed button.
        if (ereignis->type() == QEvent::MouseMove) {
            schliessen_();
            return true;
        }
        return QObject::eventFilter(ziel, ereignis);
    }

private:
    std::function<void()> schliessen_;
};

}  // namespace

QIcon werkzeugBild(std::string_view name) {
    // A name without a picture gives a null icon, which shows no image.
    const QPixmap pix = bildMalen(name);
    return pix.isNull() ? QIcon() : QIcon(pix);
}

// --- WerkzeugeQt ----------------------------------------------------------------

WerkzeugeQt::WerkzeugeQt(WerkzeugLeiste& leiste, Befehlssteuerung& steuerung, QMainWindow* fenster)
    : QObject(fenster), leiste_(&leiste), steuerung_(steuerung), fenster_(fenster) {
    setObjectName(QStringLiteral("tBar"));
    // The bars are built before the observer is registered, so a change notice always finds the
    // actions it updates.
    aufbauen();
    leiste_->beobachterAnmelden(this);
    // The window's Show event is watched to apply the visibilities once the bars are laid out (see
    // eventFilter).
    if (fenster_) fenster_->installEventFilter(this);
}

WerkzeugeQt::~WerkzeugeQt() {
    // leiste_ is null after leisteEntfernt, and the model is then not touched.
    if (leiste_) leiste_->beobachterAbmelden(this);
    // The hint window is created without a parent, so it is not deleted with the main window. The
    // QPointer yields null if it is already gone.
    delete hinweis_.data();
}

void WerkzeugeQt::aufbauen() {
    const auto& baender = leiste_->baender();
    // One slot per band, so band index b addresses menues_ and aktionen_ directly. Bands that are
    // not drop-downs keep a null menu.
    menues_.assign(baender.size(), nullptr);
    aktionen_.assign(baender.size(), {});

    menueLeiste_ = new QMenuBar(fenster_);
    menueLeiste_->setObjectName(qs(kBandMenue));
    werkzeugLeiste_ = new QToolBar(QStringLiteral("ToolBar"), fenster_);
    werkzeugLeiste_->setObjectName(qs(kBandToolBar));
    werkzeugLeiste_->setMovable(false);
    werkzeugLeiste_->setFloatable(false);
    werkzeugLeiste_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    werkzeugLeiste_->setIconSize(QSize(kBildGroesse, kBildGroesse));
    // Hiding the toggle action keeps the toolbar's context menu from offering to hide it.
    werkzeugLeiste_->toggleViewAction()->setVisible(false);  // the bar cannot be switched off
    // Without a window the bars are built but not installed anywhere.
    if (fenster_) {
        fenster_->setMenuBar(menueLeiste_);
        fenster_->addToolBar(Qt::TopToolBarArea, werkzeugLeiste_);
    }

    // The headings of the menu bar open by Alt and a letter of theirs.
    for (std::size_t b = 0; b < baender.size(); ++b) {
        if (baender[b].art != BandArt::Menueleiste) continue;
        // If several bands are menu bars, the last one's index and access letters are kept.
        menueBand_ = static_cast<int>(b);
        std::vector<QString> titel;
        for (const Werkzeug& w : baender[b].eintraege) titel.push_back(qs(w.beschriftung));
        zugriff_ = zugriffsStellen(titel);
    }

    // Every drop-down band gets its menu, whether a heading opens it or not.
    for (std::size_t b = 0; b < baender.size(); ++b) {
        if (baender[b].art != BandArt::Menue) continue;
        auto* menue = new QMenu(beschriftungText(baender[b].beschriftung), menueLeiste_);
        menue->setObjectName(qs(baender[b].name));
        menue->setToolTipsVisible(true);
        menue->setSeparatorsCollapsible(false);
        menues_[b] = menue;
        for (std::size_t e = 0; e < baender[b].eintraege.size(); ++e) {
            // Entries are appended in their model order, so aktionen_[b][e] is the action of entry
            // e.
            aktionen_[b].push_back(aktionErzeugen({static_cast<int>(b), e}, menue));
        }
    }
    // Then the menu bar (its headings take the menus) and the toolbar.
    for (std::size_t b = 0; b < baender.size(); ++b) {
        QWidget* ziel = nullptr;
        if (baender[b].art == BandArt::Menueleiste)
            ziel = menueLeiste_;
        else if (baender[b].art == BandArt::Werkzeugleiste)
            ziel = werkzeugLeiste_;
        else
            continue;
        for (std::size_t e = 0; e < baender[b].eintraege.size(); ++e) {
            aktionen_[b].push_back(aktionErzeugen({static_cast<int>(b), e}, ziel));
        }
    }
}

QAction* WerkzeugeQt::aktionErzeugen(WerkzeugOrt ort, QWidget* ziel) {
    const Werkzeug& w = leiste_->werkzeug(ort);
    QAction* aktion = nullptr;

    if (ziel == menueLeiste_) {
        // A heading: the action of the menu it opens (a click only opens it).
        const auto unter = w.unterBand.empty() ? std::nullopt : leiste_->bandIndex(w.unterBand);
        QMenu* menue = unter ? menues_[static_cast<std::size_t>(*unter)].data() : nullptr;
        if (menue) {
            // The menu's own action serves as the heading, so text, state and visibility set on it
            // apply to the menu's title.
            aktion = menue->menuAction();
            menueLeiste_->addMenu(menue);
            const std::string name = w.name;
            // Every heading connects both signals; hinweisZeigen and hinweisSchliessen ignore
            // every tool but the hint's own.
            connect(menue, &QMenu::aboutToShow, this, [this, name] { hinweisZeigen(name); });
            connect(menue, &QMenu::aboutToHide, this, [this, name] { hinweisSchliessen(name); });
            if (betrifftHinweis(name)) {
                // Its list's geometry is known only once it shows, and while it
                // is open it holds the mouse: both are seen here.
                hinweisMenue_ = menue;
                // The filter sees the list's Show, Move, Resize and MouseMove events; see
                // eventFilter.
                menue->installEventFilter(this);
            }
        } else {
            // A heading with no menu fires its command like any other entry.
            aktion = new QAction(menueLeiste_);
            menueLeiste_->addAction(aktion);
            connect(aktion, &QAction::triggered, this, [this, ort] { ausgeloest(ort); });
        }
    } else {
        // The separator goes before the entry. The menu bar takes none, since it is neither a
        // QMenu nor a QToolBar.
        if (w.trennerDavor) {
            if (auto* m = qobject_cast<QMenu*>(ziel))
                m->addSeparator();
            else if (auto* t = qobject_cast<QToolBar*>(ziel))
                t->addSeparator();
        }
        aktion = new QAction(ziel);
        // An empty-captioned kWzLinie entry becomes a separator itself.
        if (w.name == kWzLinie && w.beschriftung.empty()) aktion->setSeparator(true);
        if (w.bild) aktion->setIcon(werkzeugBild(w.name));
        ziel->addAction(aktion);
        connect(aktion, &QAction::triggered, this, [this, ort] { ausgeloest(ort); });
    }
    aktion->setObjectName(qs(w.name));
    // NoRole keeps Qt from moving entries into a platform application menu by their text.
    aktion->setMenuRole(QAction::NoRole);
    aktion->setIconVisibleInMenu(true);
    // The first sync sets visibility too; later syncs may defer it (sichtbarkeitWartet).
    aktionAbgleichen(aktion, ort, true);
    return aktion;
}

bool WerkzeugeQt::sichtbarkeitWartet(WerkzeugOrt ort) const {
    // Once the window shows, an entry of the menu bar or the toolbar that is
    // shown or hidden keeps its place until the bar's layout is recomputed;
    // the drop-down menus show every change the next time they open.
    if (!fenster_ || !fenster_->isVisible() || ort.inBibliothek()) return false;
    // True only for menu-bar and toolbar entries. Their visibility is applied by
    // layoutNeuBerechnet or the window's Show.
    return leiste_->baender()[static_cast<std::size_t>(ort.band)].art != BandArt::Menue;
}

void WerkzeugeQt::aktionAbgleichen(QAction* aktion, WerkzeugOrt ort, bool sichtbarkeit) {
    const Werkzeug& w = leiste_->werkzeug(ort);
    // Only headings of the menu-bar band get an access letter. The bound check guards against
    // entries added after zugriffsStellen ran.
    const bool ueberschrift = !ort.inBibliothek() && ort.band == menueBand_ && ort.eintrag < zugriff_.size();
    aktion->setText(beschriftungText(w.beschriftung, ueberschrift ? zugriff_[ort.eintrag] : -1));
    // A tip may carry outside text (the printer's name): never read as markup.
    const QString tipp = qs(w.tipp);
    // Text that Qt would take as rich text is escaped, so tags appear literally.
    aktion->setToolTip(Qt::mightBeRichText(tipp) ? Qt::convertFromPlainText(tipp, Qt::WhiteSpacePre) : tipp);
    aktion->setEnabled(w.aktiv);
    if (sichtbarkeit) aktion->setVisible(w.sichtbar);
    aktion->setCheckable(w.abhakbar);
    if (aktion->isChecked() != w.angehakt) {
        // setChecked does nothing on a non-checkable action, so an entry marked angehakt is made
        // checkable first.
        if (!aktion->isCheckable() && w.angehakt) aktion->setCheckable(true);
        aktion->setChecked(w.angehakt);
    }
}

QMenu* WerkzeugeQt::menue(std::string_view band) const {
    // Null when the model is gone, the band is unknown, or the band has no drop-down menu.
    if (!leiste_) return nullptr;
    const auto b = leiste_->bandIndex(band);
    return b ? menues_[static_cast<std::size_t>(*b)].data() : nullptr;
}

QAction* WerkzeugeQt::aktion(WerkzeugOrt ort) const {
    // Library entries have no action here; an out-of-range band gives null.
    if (ort.inBibliothek() || static_cast<std::size_t>(ort.band) >= aktionen_.size()) return nullptr;
    const auto& liste = aktionen_[static_cast<std::size_t>(ort.band)];
    // A deleted action yields null through its QPointer.
    return ort.eintrag < liste.size() ? liste[ort.eintrag].data() : nullptr;
}

QAction* WerkzeugeQt::aktion(std::string_view band, std::string_view name) const {
    if (!leiste_) return nullptr;
    const auto ort = leiste_->eintrag(band, name);
    return ort ? aktion(*ort) : nullptr;
}

void WerkzeugeQt::ausgeloest(WerkzeugOrt ort) {
    if (!leiste_) return;
    // Guards against the command deleting this object along with the form.
    const QPointer<WerkzeugeQt> selbst(this);
    steuerung_.werkzeugKlick(ort);
    if (!selbst || !leiste_) return;  // the command closed the form
    // A checkable action has switched itself before it fired; the model's
    // check mark is the one that counts.
    if (QAction* a = aktion(ort)) aktionAbgleichen(a, ort, !sichtbarkeitWartet(ort));
}

// Observer call for one changed entry; only the matching action is updated.
void WerkzeugeQt::werkzeugGeaendert(const WerkzeugLeiste&, WerkzeugOrt ort) {
    if (QAction* a = aktion(ort)) aktionAbgleichen(a, ort, !sichtbarkeitWartet(ort));
}

// The model's layout pass is where deferred visibilities of the bars take effect.
void WerkzeugeQt::layoutNeuBerechnet(const WerkzeugLeiste&) { sichtbarkeitenUebernehmen(); }

void WerkzeugeQt::sichtbarkeitenUebernehmen() {
    if (!leiste_) return;
    for (std::size_t b = 0; b < aktionen_.size(); ++b) {
        for (std::size_t e = 0; e < aktionen_[b].size(); ++e) {
            const WerkzeugOrt ort{static_cast<int>(b), e};
            // Every action gets its model visibility, drop-down entries included.
            if (QAction* a = aktionen_[b][e].data()) a->setVisible(leiste_->werkzeug(ort).sichtbar);
        }
    }
}

bool WerkzeugeQt::eventFilter(QObject* ziel, QEvent* ereignis) {
    // The window's first showing lays the bars out with every state they hold.
    if (ziel == fenster_ && ereignis->type() == QEvent::Show) sichtbarkeitenUebernehmen();
    // The hint events count only while the hint exists.
    if (ziel == hinweisMenue_ && hinweis_) {
        switch (ereignis->type()) {
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::Resize:
            // The list now stands where it is seen: the hint goes beside it.
            hinweisPlatzieren();
            hinweis_->raise();
            break;
        case QEvent::MouseMove:
            // The open list holds the mouse, so the hint's text never sees the
            // pointer; its position is checked here instead. The list still
            // gets the move.
            if (zeigerUeberHinweisText(static_cast<QMouseEvent*>(ereignis)->globalPosition().toPoint()))
                hinweisSchliessen(kWzVzHeizk);
            break;
        default:
            break;
        }
    }
    // The event is never consumed, so the window and menu handle it as usual.
    return QObject::eventFilter(ziel, ereignis);
}

// After this, the observer calls that check leiste_ return at once.
void WerkzeugeQt::leisteEntfernt(const WerkzeugLeiste&) { leiste_ = nullptr; }

void WerkzeugeQt::eintragHinzugefuegt(const WerkzeugLeiste&, WerkzeugOrt ort) {
    // Library entries get no action.
    if (ort.inBibliothek()) return;
    const auto b = static_cast<std::size_t>(ort.band);
    if (b >= aktionen_.size()) return;
    QWidget* ziel = nullptr;
    switch (leiste_->baender()[b].art) {
    case BandArt::Menue:
        ziel = menues_[b].data();
        break;
    case BandArt::Werkzeugleiste:
        ziel = werkzeugLeiste_;
        break;
    case BandArt::Menueleiste:
        ziel = menueLeiste_;
        break;
    }
    if (!ziel) return;
    auto& liste = aktionen_[b];
    // Example: with 3 actions and a new entry at 5, the list is padded with nulls at 3 and 4, and
    // the action lands at 5.
    if (liste.size() < ort.eintrag) liste.resize(ort.eintrag);
    liste.push_back(aktionErzeugen(ort, ziel));
}

// --- The hint window of GEW -------------------------------------------------------

QPoint hinweisNebenListe(const QRect& liste, const QSize& groesse, const QRect& bildschirm) {
    // Free pixels between the list's right edge and the screen's right edge; linksFrei is the same
    // on the left.
    const int rechtsFrei = bildschirm.x() + bildschirm.width() - (liste.x() + liste.width());
    const int linksFrei = liste.x() - bildschirm.x();
    // Right if the hint fits there, or if it fits on neither side and the right has at least as
    // much room. Example: screen 0–1920, list at 1500, 200 wide, hint 300 wide: rechtsFrei 220,
    // linksFrei 1500, so left, x = 1200.
    const bool rechts = rechtsFrei >= groesse.width() || (linksFrei < groesse.width() && rechtsFrei >= linksFrei);
    int x = rechts ? liste.x() + liste.width() : liste.x() - groesse.width();
    int y = liste.y();
    // Inside the screen; where the hint is larger than the screen, its top
    // left corner stays visible.
    x = std::max(std::min(x, bildschirm.x() + bildschirm.width() - groesse.width()), bildschirm.x());
    y = std::max(std::min(y, bildschirm.y() + bildschirm.height() - groesse.height()), bildschirm.y());
    return {x, y};
}

void WerkzeugeQt::hinweisZeigen(std::string_view werkzeug) {
    if (!betrifftHinweis(werkzeug)) return;
    // Built once and reused until hinweisSchliessen deletes it. A parentless tool-tip window that
    // shows without taking the focus.
    if (!hinweis_) {
        auto* fenster = new QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint);
        fenster->setObjectName(QStringLiteral("frmToolBarMsg"));
        fenster->setWindowTitle(qs(kHinweisTitel));
        fenster->setAttribute(Qt::WA_ShowWithoutActivating);
        // Fixed size given in twips, converted to pixels.
        fenster->setFixedSize(platform::twipsGroesse(kHinweisBreite, kHinweisHoehe));

        auto* text = new QLabel(fenster);
        text->setObjectName(QStringLiteral("Label1"));
        // Plain text format, so the hint's text is never read as markup.
        text->setTextFormat(Qt::PlainText);
        text->setText(qs(kHinweisText));
        text->setWordWrap(true);
        text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        text->setGeometry(
            platform::twipsRechteck(kHinweisTextLinks, kHinweisTextOben, kHinweisTextBreite, kHinweisTextHoehe));
        QFont schrift(QStringLiteral("MS Sans Serif"));
        schrift.setPointSizeF(9.75);
        text->setFont(schrift);
        QPalette farben = text->palette();
        farben.setColor(QPalette::Window, Qt::white);  // the text colour of an active title bar
        farben.setColor(QPalette::WindowText, Qt::black);
        text->setPalette(farben);
        text->setAutoFillBackground(true);
        // Mouse tracking lets moves without a pressed button reach HinweisSchliesser.
        text->setMouseTracking(true);
        text->installEventFilter(new HinweisSchliesser(text, [this] { hinweisSchliessen(kWzVzHeizk); }));
        hinweis_ = fenster;
    }
    // Placed before showing, so it never shows in its old spot.
    hinweisPlatzieren();
    hinweis_->show();
    hinweis_->raise();
}

void WerkzeugeQt::hinweisPlatzieren() {
    if (!hinweis_) return;
    // While the hint's menu list is open, the hint goes beside it; otherwise it sits at a twips
    // offset from the window frame's top-left corner.
    if (hinweisMenue_ && hinweisMenue_->isVisible()) {
        const QRect liste = hinweisMenue_->geometry();
        // The screen under the list's centre, else the menu's own screen.
        QScreen* bildschirm = QGuiApplication::screenAt(liste.center());
        if (!bildschirm) bildschirm = hinweisMenue_->screen();
        const QRect frei = bildschirm ? bildschirm->availableGeometry() : QRect();
        // With no usable screen area, the hint goes one pixel right of the list's top-right
        // corner.
        hinweis_->move(frei.isEmpty() ? liste.topRight() + QPoint(1, 0)
                                      : hinweisNebenListe(liste, hinweis_->size(), frei));
    } else if (fenster_) {
        const QPoint ecke = fenster_->frameGeometry().topLeft();
        hinweis_->move(
            ecke + QPoint(platform::twipsZuPixel(kHinweisAbstandLinks), platform::twipsZuPixel(kHinweisAbstandOben)));
    }
}

bool WerkzeugeQt::zeigerUeberHinweisText(const QPoint& global) const {
    if (!hinweis_ || !hinweis_->isVisible()) return false;
    // The label is found by the object name given in hinweisZeigen; its origin is mapped to global
    // coordinates to compare with the pointer.
    const auto* text = hinweis_->findChild<QLabel*>(QStringLiteral("Label1"));
    return text && QRect(text->mapToGlobal(QPoint(0, 0)), text->size()).contains(global);
}

void WerkzeugeQt::hinweisSchliessen(std::string_view werkzeug) {
    if (!betrifftHinweis(werkzeug) || !hinweis_) return;
    QWidget* fenster = hinweis_.data();
    // The pointer is cleared first, so a nested call during hide returns at the check above.
    hinweis_ = nullptr;
    fenster->hide();
    fenster->deleteLater();  // may be inside one of its own events
}

// --- Key preview ---------------------------------------------------------------------

int tastenCodeAusQt(int qtTaste) {
    // Relies on Qt's F1–F12 key codes being consecutive. Every other key maps to 0.
    if (qtTaste >= Qt::Key_F1 && qtTaste <= Qt::Key_F12) return kTasteF1 + (qtTaste - Qt::Key_F1);
    return 0;
}

int umschaltAusQt(Qt::KeyboardModifiers modifiers) {
    // Only Shift, Ctrl and Alt are mapped; other modifiers are dropped.
    int bits = kUmschaltKeine;
    if (modifiers & Qt::ShiftModifier) bits |= kUmschaltShift;
    if (modifiers & Qt::ControlModifier) bits |= kUmschaltStrg;
    if (modifiers & Qt::AltModifier) bits |= kUmschaltAlt;
    return bits;
}

FunktionsTastenFilter::FunktionsTastenFilter(QWidget* fenster, Befehlssteuerung& steuerung)
    : QObject(fenster), fenster_(fenster), steuerung_(steuerung) {
    setObjectName(QStringLiteral("FunktionsTasten"));
    // An application-wide filter sees keys before the focused widget does. It is parented to the
    // window, so it ends with it.
    if (auto* app = QCoreApplication::instance()) app->installEventFilter(this);
}

FunktionsTastenFilter::~FunktionsTastenFilter() {
    // The destructor undoes the installation, so the application never calls a deleted filter.
    if (auto* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

bool FunktionsTastenFilter::eventFilter(QObject* ziel, QEvent* ereignis) {
    const auto typ = ereignis->type();
    if (typ != QEvent::KeyPress && typ != QEvent::ShortcutOverride) return false;
    auto* widget = qobject_cast<QWidget*>(ziel);
    // Only keys aimed at a widget inside this window; once the window is gone, nothing is taken.
    if (!widget || !fenster_ || widget->window() != fenster_.data()) return false;
    auto* taste = static_cast<QKeyEvent*>(ereignis);
    const int code = tastenCodeAusQt(taste->key());
    if (code == 0) return false;
    const int umschalt = umschaltAusQt(taste->modifiers());
    // Alt+F4 is left to the window's normal closing.
    if (code == kTasteF4 && (umschalt & kUmschaltAlt)) return false;
    if (typ == QEvent::ShortcutOverride) {
        // No shortcut of the window may take the key: it comes here as a key press.
        ereignis->accept();
        return true;
    }
    // Only a bare F10; Shift+F10 and the like go on to formTaste.
    if (code == kTasteF10 && umschalt == kUmschaltKeine) {
        // F10 opens the menus, as on the platform users come from.
        if (auto* hauptfenster = qobject_cast<QMainWindow*>(fenster_.data()))
            if (QMenuBar* leiste = hauptfenster->menuBar())
                for (QAction* a : leiste->actions())
                    if (a->isVisible() && a->isEnabled() && a->menu()) {
                        // Activates the first visible, enabled heading that has a menu.
                        leiste->setActiveAction(a);
                        break;
                    }
        // F10 is consumed even when no heading could be activated.
        return true;
    }
    // The command may close the form and with it this filter.
    return steuerung_.formTaste(code, umschalt);
}

}  // namespace dorvala::contract
