/*
 * Checks two start-up steps for Qt. The font substitutions must map the common Windows families to
 * the matching Liberation families, both in QFont's substitution table and in the font Qt actually
 * resolves. The German Qt texts must load from the Qt translations folder.
 */
#include "platform/qt/schriften.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFont>
#include <QFontInfo>
#include <QLibraryInfo>

#include <gtest/gtest.h>

#include "qt_test_hilfen.h"

namespace dorvala::platform {
namespace {

TEST(Schriften, WindowsSchriftenWerdenLiberation) {
    installiereSchriftErsetzungen();
    installiereSchriftErsetzungen();  // a second call changes nothing
    const std::pair<const char*, const char*> faelle[] = {
        {"MS Sans Serif", "Liberation Sans"},
        {"Arial", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},
    };
    for (const auto& [windows, liberation] : faelle) {
        // The substitution table is compared ignoring letter case, while the resolved family below
        // must match exactly.
        EXPECT_EQ(QFont::substitute(windows).compare(liberation, Qt::CaseInsensitive), 0) << windows;
        EXPECT_EQ(QFontInfo(QFont(windows, 8)).family(), liberation) << windows;
    }
}

}  // namespace
}  // namespace dorvala::platform

namespace dorvala::platform {
namespace {

TEST(Schriften, DeutscheQtTexteWennInstalliert) {
    const QString datei = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_de.qm");
    // Skipped, not failed, when the German translation file is not installed.
    if (!QFileInfo::exists(datei)) GTEST_SKIP() << "qt6-translations-l10n fehlt";
    EXPECT_TRUE(installiereDeutscheQtTexte(*QCoreApplication::instance()));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "&Open"), QStringLiteral("&Öffnen"));
}

}  // namespace
}  // namespace dorvala::platform
