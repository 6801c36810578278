#include "contract/form/tab_streifen.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionTab>
#include <QStyleOptionTabWidgetFrame>

#include <algorithm>

namespace dorvala::contract {

namespace {
constexpr int kRahmen = 2;      // pixels of the frame around the client area
constexpr int kReiterRand = 8;  // least blank left and right of a caption
constexpr int kReiterHoeheRand = 8;
constexpr int kAussenRand = 2;  // blank left and right of the rows

// +1 / -1 for the page-switch keys, 0 for every other key.
int seitenSchritt(const QKeyEvent* taste) {
    const Qt::KeyboardModifiers m = taste->modifiers();
    if (!(m & Qt::ControlModifier) || (m & Qt::AltModifier)) return 0;
    switch (taste->key()) {
    case Qt::Key_Tab:
        return (m & Qt::ShiftModifier) ? -1 : 1;
    case Qt::Key_Backtab:
        return -1;
    case Qt::Key_PageDown:
        return (m & Qt::ShiftModifier) ? 0 : 1;
    case Qt::Key_PageUp:
        return (m & Qt::ShiftModifier) ? 0 : -1;
    default:
        return 0;
    }
}
}  // namespace

TabStreifen::TabStreifen(QWidget* eltern) : QWidget(eltern) {
    setObjectName(QStringLiteral("TabFeld"));
    setFocusPolicy(Qt::NoFocus);
    if (auto* app = QCoreApplication::instance()) app->installEventFilter(this);
}

TabStreifen::~TabStreifen() {
    if (auto* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

void TabStreifen::reiterHinzufuegen(const QString& text) {
    texte_.push_back(text);
    if (aktuell_ < 0) aktuell_ = 0;
    update();
}

QString TabStreifen::reiterText(int index) const {
    return index >= 0 && index < anzahl() ? texte_[static_cast<std::size_t>(index)] : QString();
}

void TabStreifen::setzeAktuell(int index) {
    if (index < 0 || index >= anzahl() || index == aktuell_) return;
    aktuell_ = index;
    update();
}

int TabStreifen::reiterHoehe() const { return fontMetrics().height() + kReiterHoeheRand; }

int TabStreifen::reiterRand() const {
    // The style draws a caption inside the tab less its padding and cuts
    // what does not fit there: a tab is at least that much wider.
    QStyleOptionTab opt;
    opt.initFrom(this);
    opt.shape = QTabBar::RoundedNorth;
    return std::max(2 * kReiterRand, style()->pixelMetric(QStyle::PM_TabBarTabHSpace, &opt, this));
}

TabStreifen::Anordnung TabStreifen::anordnen(int breite) const {
    Anordnung a;
    a.rechtecke.resize(texte_.size());
    if (texte_.empty()) return a;
    const QFontMetrics fm = fontMetrics();
    const int rand = reiterRand();
    const int platz = std::max(1, breite - 2 * kAussenRand);
    // Rows filled from the left; a tab wider than the strip gets a row of its own.
    std::vector<std::vector<int>> reihen(1);
    std::vector<int> breiten(texte_.size());
    int belegt = 0;
    for (std::size_t i = 0; i < texte_.size(); ++i) {
        breiten[i] = fm.horizontalAdvance(texte_[i]) + rand;
        if (!reihen.back().empty() && belegt + breiten[i] > platz) {
            reihen.emplace_back();
            belegt = 0;
        }
        reihen.back().push_back(static_cast<int>(i));
        belegt += breiten[i];
    }
    // With several rows, every row is stretched to the whole width (the spare
    // room shared out over its tabs), so that the rows stack as even blocks.
    if (reihen.size() > 1) {
        for (auto& reihe : reihen) {
            int summe = 0;
            for (int i : reihe) summe += breiten[static_cast<std::size_t>(i)];
            int rest = std::max(0, platz - summe);
            for (std::size_t k = 0; k < reihe.size(); ++k) {
                const int plus = rest / static_cast<int>(reihe.size() - k);
                breiten[static_cast<std::size_t>(reihe[k])] += plus;
                rest -= plus;
            }
        }
    }
    // The row of the selected tab stands last, next to the client area.
    std::size_t gewaehlteReihe = 0;
    for (std::size_t r = 0; r < reihen.size(); ++r)
        if (std::find(reihen[r].begin(), reihen[r].end(), aktuell_) != reihen[r].end()) gewaehlteReihe = r;
    std::vector<std::size_t> folge;
    for (std::size_t r = 0; r < reihen.size(); ++r)
        if (r != gewaehlteReihe) folge.push_back(r);
    folge.push_back(gewaehlteReihe);

    const int h = reiterHoehe();
    for (std::size_t zeile = 0; zeile < folge.size(); ++zeile) {
        int x = kAussenRand;
        for (int i : reihen[folge[zeile]]) {
            const int b = breiten[static_cast<std::size_t>(i)];
            a.rechtecke[static_cast<std::size_t>(i)] = QRect(x, static_cast<int>(zeile) * h, b, h);
            x += b;
        }
    }
    a.reihen = static_cast<int>(reihen.size());
    a.hoehe = a.reihen * h;
    return a;
}

QRect TabStreifen::reiterRechteck(int index) const {
    if (index < 0 || index >= anzahl()) return {};
    return anordnen(width()).rechtecke[static_cast<std::size_t>(index)];
}

int TabStreifen::reihen() const { return anordnen(width()).reihen; }

QRect TabStreifen::clientRechteck() const {
    const int oben = anordnen(width()).hoehe;
    return QRect(kRahmen, oben + kRahmen, std::max(0, width() - 2 * kRahmen),
                 std::max(0, height() - oben - 2 * kRahmen));
}

void TabStreifen::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const Anordnung a = anordnen(width());
    QStyleOptionTabWidgetFrame rahmen;
    rahmen.initFrom(this);
    rahmen.rect = QRect(0, a.hoehe, width(), std::max(0, height() - a.hoehe));
    rahmen.shape = QTabBar::RoundedNorth;
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &rahmen, &p, this);
    // The selected tab last, so that it stands in front of its neighbours.
    std::vector<int> folge;
    for (int i = 0; i < anzahl(); ++i)
        if (i != aktuell_) folge.push_back(i);
    if (aktuell_ >= 0) folge.push_back(aktuell_);
    for (int i : folge) {
        QStyleOptionTab opt;
        opt.initFrom(this);
        opt.shape = QTabBar::RoundedNorth;
        opt.rect = a.rechtecke[static_cast<std::size_t>(i)];
        opt.text = texte_[static_cast<std::size_t>(i)];
        opt.position = QStyleOptionTab::Middle;
        if (i == aktuell_)
            opt.state |= QStyle::State_Selected;
        else
            opt.state &= ~QStyle::State_Selected;
        style()->drawControl(QStyle::CE_TabBarTab, &opt, &p, this);
    }
}

bool TabStreifen::klicken(int index) {
    if (index < 0 || index >= anzahl()) return false;
    if (klickErlaubt && !klickErlaubt(index)) return false;
    setzeAktuell(index);
    update();
    if (klick) klick();
    return true;
}

bool TabStreifen::wechseln(int schritt) {
    if (anzahl() == 0 || schritt == 0) return false;
    const int n = anzahl();
    const int ziel = ((std::max(aktuell_, 0) + schritt) % n + n) % n;
    return klicken(ziel);
}

void TabStreifen::mousePressEvent(QMouseEvent* ereignis) {
    if (ereignis->button() != Qt::LeftButton) return;
    const QPoint pos = ereignis->position().toPoint();
    const Anordnung a = anordnen(width());
    for (int i = 0; i < anzahl(); ++i) {
        if (a.rechtecke[static_cast<std::size_t>(i)].contains(pos)) {
            klicken(i);
            return;
        }
    }
}

bool TabStreifen::eventFilter(QObject* objekt, QEvent* ereignis) {
    const auto typ = ereignis->type();
    if (typ != QEvent::KeyPress && typ != QEvent::ShortcutOverride) return false;
    auto* widget = qobject_cast<QWidget*>(objekt);
    if (!widget || widget->window() != window() || !isVisible()) return false;
    const int schritt = seitenSchritt(static_cast<QKeyEvent*>(ereignis));
    if (schritt == 0) return false;
    if (typ == QEvent::ShortcutOverride) {
        // No shortcut and no field may take the key: it comes here as a key press.
        ereignis->accept();
        return true;
    }
    // Only the widget that has the key handles it (the filter sees it once
    // per widget it passes).
    if (widget != QApplication::focusWidget() && QApplication::focusWidget()) return false;
    wechseln(schritt);
    return true;
}

}  // namespace dorvala::contract
