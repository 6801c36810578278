/*
 * Checks the lock file of QtLaufendeKopie. A second instance on the same folder sees the first as
 * running until the first is destroyed. A lock left behind by an ended process is taken over. The
 * default lock sits in a folder closed to group and others, or, in the shared temp folder, carries
 * the user id in its name.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QSysInfo>
#include <QTemporaryDir>

#include "startup/qt/qt_laufende_kopie.h"

#include <sys/wait.h>
#include <unistd.h>

namespace dorvala::startup {
namespace {

TEST(QtLaufendeKopie, SecondCopySeesTheLockUntilTheFirstEnds) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    auto erste = std::make_unique<QtLaufendeKopie>(ordner.path());
    EXPECT_FALSE(erste->laeuftBereits());
    EXPECT_FALSE(erste->laeuftBereits());  // asked again: the same answer
    QtLaufendeKopie zweite(ordner.path());
    EXPECT_TRUE(zweite.laeuftBereits());
    erste.reset();
    QtLaufendeKopie dritte(ordner.path());
    EXPECT_FALSE(dritte.laeuftBereits());
}

TEST(QtLaufendeKopie, StaleLockOfAGoneProcessIsTakenOver) {
    QTemporaryDir ordner;
    QFile datei(QDir(ordner.path()).filePath("dorvala.lock"));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    // The id of a process that has just ended.
    const pid_t kind = ::fork();
    if (kind == 0) ::_exit(0);
    ::waitpid(kind, nullptr, 0);
    // Three newline-terminated lines: the ended child's id, the name, and this machine's host
    // name.
    datei.write(QByteArray::number(kind) + "\ndorvala\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    datei.close();
    QtLaufendeKopie kopie(ordner.path());
    EXPECT_FALSE(kopie.laeuftBereits());
}

TEST(QtLaufendeKopie, DefaultLockLiesInAFolderOnlyTheUserCanWrite) {
    QtLaufendeKopie kopie;
    const QFileInfo ordner(QFileInfo(kopie.sperrDatei()).absolutePath());
    // A runtime-named folder, or any folder other than the temp folder, must deny write access to
    // group and others. Only in the temp folder itself is the uid in the file name checked
    // instead.
    if (ordner.fileName().startsWith("runtime") || ordner.absoluteFilePath() != QDir::tempPath()) {
        EXPECT_FALSE(ordner.permission(QFile::WriteOther));
        EXPECT_FALSE(ordner.permission(QFile::WriteGroup));
    } else {
        EXPECT_TRUE(QFileInfo(kopie.sperrDatei()).fileName().contains(QString::number(::getuid())));
    }
}

}  // namespace
}  // namespace dorvala::startup
