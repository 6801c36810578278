#pragma once
// Runs a command-line tool (pdftoppm, pdffonts, …) for a test and returns
// what it wrote to stdout; its exit code goes to *code where given. It
// waits at most a minute for the tool.

#include <QProcess>
#include <QString>
#include <QStringList>

namespace dorvala::testing {

inline QString werkzeugLauf(const QString& programm, const QStringList& argumente, int* code = nullptr) {
    QProcess p;
    p.start(programm, argumente);
    p.waitForFinished(60000);
    if (code) *code = p.exitCode();
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace dorvala::testing
