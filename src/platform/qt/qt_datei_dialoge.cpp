/*
 * Sets up Qt's file dialog for the open and save ports. dateiDialogEinrichten applies the title,
 * the modes, the name filters, the default suffix, the start folder and the file name from the
 * settings. It installs a proxy model that shows sizes, types and dates the German way, then
 * widens the dialog by measuring its columns and side bar. zeigen builds the dialog over the
 * active modal widget (else the active window) and runs it modally. It returns the first selected
 * file as a path, or nullopt when the dialog is cancelled or the selection is empty.
 */
#include "platform/qt/qt_datei_dialoge.h"

#include <QApplication>
#include <QDateTime>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLayout>
#include <QListView>
#include <QLocale>
#include <QSplitter>
#include <QStyle>
#include <QTreeView>

#include <algorithm>

#include "platform/qt/qt_dienste.h"

namespace dorvala::platform {

namespace {

// The file list shows sizes, types and modification dates the German way.
// The list's own model formats them by the machine's locale (which may be
// any) and names types by descriptions that are mostly English.
class DeutscheDateiListe : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    // Only the display role is rewritten, and only when the source is a QFileSystemModel; every
    // other role passes through unchanged. A file "brief.pdf" shows "PDF-Datei", a file without a
    // suffix shows "Datei".
    QVariant data(const QModelIndex& index, int rolle) const override {
        const auto* dateien = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (rolle != Qt::DisplayRole || !dateien || !index.isValid()) return QIdentityProxyModel::data(index, rolle);
        const QModelIndex quelle = mapToSource(index);
        switch (index.column()) {
        case kGroesse:
            // Folders keep the source model's text in the size column: the break falls through to
            // the base call below.
            if (dateien->isDir(quelle)) break;
            // The sizes use binary units such as KiB and MiB, which are the samples
            // breiteEinrichten measures this column by.
            return QLocale(QLocale::German, QLocale::Germany).formattedDataSize(dateien->size(quelle));
        case kTyp: {
            if (dateien->isDir(quelle)) return QStringLiteral("Ordner");
            const QString endung = dateien->fileInfo(quelle).suffix();
            return endung.isEmpty() ? QStringLiteral("Datei") : endung.toUpper() + QStringLiteral("-Datei");
        }
        case kGeaendert: {
            const QDateTime zeit = dateien->lastModified(quelle);
            // An invalid modification time leaves the source model's own text.
            if (!zeit.isValid()) break;
            return zeit.toString(QStringLiteral("dd.MM.yyyy HH:mm"));
        }
        default:
            break;
        }
        return QIdentityProxyModel::data(index, rolle);
    }

private:
    // Columns of the file list.
    static constexpr int kGroesse = 1;
    static constexpr int kTyp = 2;
    static constexpr int kGeaendert = 3;
};

// Width of a column of the file list: its head and the widest of the
// texts it shows (with the cell's padding and the head's sort mark).
int spaltenBreite(const QTreeView& liste, int spalte, const QStringList& muster) {
    const QFontMetrics fm(liste.font());
    const QFontMetrics kopfFm(liste.header()->font());
    // The padding is two average character widths plus the focus frame's margin on both sides; the
    // head also gets room for the sort mark.
    const int rand = 2 * fm.averageCharWidth() + 2 * liste.style()->pixelMetric(QStyle::PM_FocusFrameHMargin);
    const QString kopf = liste.model() ? liste.model()->headerData(spalte, Qt::Horizontal).toString() : QString();
    int breite = kopfFm.horizontalAdvance(kopf) + rand + liste.style()->pixelMetric(QStyle::PM_HeaderMarkSize);
    // The column is as wide as the widest sample, and never narrower than its head.
    for (const QString& m : muster) breite = std::max(breite, fm.horizontalAdvance(m) + rand);
    return breite;
}

// The dialog opens wide enough for its side bar and every column of the
// file list: sizes, types and dates show whole, names have room.
void breiteEinrichten(QFileDialog& dialog) {
    // The list and the side bar are found by their object names; without a list the dialog keeps
    // its size.
    auto* liste = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!liste) return;
    QHeaderView* kopf = liste->header();
    const QFontMetrics fm(liste->font());
    // The samples are 32 'n' for names, the longest size texts, common type names and the date
    // pattern.
    const int breiten[] = {
        spaltenBreite(*liste, 0, {QString(32, QLatin1Char('n'))}),
        spaltenBreite(*liste, 1, {QStringLiteral("999,99 KiB"), QStringLiteral("999,99 MiB")}),
        spaltenBreite(*liste, 2, {QStringLiteral("Ordner"), QStringLiteral("JPEG-Datei"), QStringLiteral("PDF-Datei")}),
        spaltenBreite(*liste, 3, {QStringLiteral("00.00.0000 00:00")}),
    };
    // The start width covers the frame on both sides, a vertical scroll bar and 4 pixels of slack.
    int listenBreite = 2 * liste->frameWidth() + liste->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4;
    // At most four columns are sized, and fewer when the header has fewer sections.
    for (int i = 0; i < 4 && i < kopf->count(); ++i) {
        kopf->resizeSection(i, breiten[i]);
        listenBreite += breiten[i];
    }
    int seitenBreite = 0;
    if (auto* seite = dialog.findChild<QListView*>(QStringLiteral("sidebar"))) {
        // The side bar gets its widest entry, but at least the width of 14 'n', plus frame, scroll
        // bar and slack.
        seitenBreite = std::max(seite->sizeHintForColumn(0), fm.horizontalAdvance(QString(14, QLatin1Char('n')))) +
                       2 * seite->frameWidth() + seite->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4;
        if (auto* teiler = dialog.findChild<QSplitter*>(QStringLiteral("splitter")))
            teiler->setSizes({seitenBreite, listenBreite});
        // The handle's width is added after setSizes, so the splitter only shares out the two
        // panes.
        seitenBreite += 8;  // the splitter's handle
    }
    const QMargins rand = dialog.layout() ? dialog.layout()->contentsMargins() : QMargins();
    const int breite = seitenBreite + listenBreite + rand.left() + rand.right() + 8;
    // The dialog only grows: a size that is already larger stays, and the height is at least 24
    // text lines.
    dialog.resize(std::max(dialog.width(), breite), std::max(dialog.height(), fm.height() * 24));
}

}  // namespace

// For example, {"Texte", "*.txt; *.*"} becomes "Texte (*.txt *)", and an entry without any pattern
// gets "*".
QStringList qtNamensFilter(const std::vector<DateiFilter>& filter) {
    QStringList namen;
    for (const auto& f : filter) {
        QStringList muster;
        // SkipEmptyParts drops the pieces between ";;". A piece of blanks only survives the split
        // and is dropped once trimmed.
        for (QString m : QString::fromStdString(f.muster).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            m = m.trimmed();
            if (m.isEmpty()) continue;
            // On this system "*.*" would only match names with a point.
            muster << (m == QLatin1String("*.*") ? QStringLiteral("*") : m);
        }
        if (muster.isEmpty()) muster << QStringLiteral("*");
        namen << QString::fromStdString(f.beschreibung) + QStringLiteral(" (") + muster.join(QLatin1Char(' ')) +
                     QLatin1Char(')');
    }
    return namen;
}

void dateiDialogEinrichten(QFileDialog& dialog, const DateiDialogEinstellungen& e, bool speichern) {
    QString titel = QString::fromStdString(e.titel);
    // An empty title falls back to "Speichern unter" for saving and "Öffnen" for opening.
    if (titel.isEmpty()) titel = speichern ? QStringLiteral("Speichern unter") : QStringLiteral("Öffnen");
    dialog.setWindowTitle(titel);
    dialog.setAcceptMode(speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Only an open dialog with mussExistieren restricts the choice to existing files.
    dialog.setFileMode(speichern || !e.mussExistieren ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The overwrite question is asked only when saving and only when the settings ask for it.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !(speichern && e.ueberschreibenFragen));
    dialog.setOption(QFileDialog::HideNameFilterDetails, true);
    dialog.setProxyModel(new DeutscheDateiListe(&dialog));

    const QStringList filter = qtNamensFilter(e.filter);
    if (!filter.isEmpty()) {
        dialog.setNameFilters(filter);
        // A preselection that is out of range is ignored, and the dialog keeps its own choice.
        if (e.filterVorauswahl >= 0 && e.filterVorauswahl < filter.size())
            dialog.selectNameFilter(filter.at(e.filterVorauswahl));
    }

    // Every leading point is stripped, so ".pdf" and "..pdf" both give "pdf".
    QString endung = QString::fromStdString(e.standardEndung);
    while (endung.startsWith(QLatin1Char('.'))) endung.remove(0, 1);
    dialog.setDefaultSuffix(endung);

    if (!e.startOrdner.empty()) dialog.setDirectory(pfadZuQString(e.startOrdner));
    if (!e.dateiName.empty()) dialog.selectFile(QString::fromStdString(e.dateiName));
    // This runs last, after the proxy is set, because the column heads are read from the list's
    // model.
    breiteEinrichten(dialog);
}

std::optional<std::filesystem::path> QtDateiDialoge::speichern(const DateiDialogEinstellungen& e) {
    return zeigen(e, true);
}

std::optional<std::filesystem::path> QtDateiDialoge::oeffnen(const DateiDialogEinstellungen& e) {
    return zeigen(e, false);
}

std::optional<std::filesystem::path> QtDateiDialoge::zeigen(const DateiDialogEinstellungen& e, bool speichern) {
    QWidget* eltern = QApplication::activeModalWidget();
    if (!eltern) eltern = QApplication::activeWindow();
    QFileDialog dialog(eltern);
    dateiDialogEinrichten(dialog, e, speichern);
    // Cancelling or closing the dialog gives nullopt.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList gewaehlt = dialog.selectedFiles();
    // Only the first selected file counts; a blank name gives nullopt.
    if (gewaehlt.isEmpty() || gewaehlt.first().trimmed().isEmpty()) return std::nullopt;
    return qstringZuPfad(gewaehlt.first());
}

}  // namespace dorvala::platform
