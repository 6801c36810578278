/*
 * Serves canned HTTP replies on a local port. The constructor starts listening and connects each
 * new socket's readyRead to lesen. lesen buffers the bytes per socket until the header block ends.
 * It then looks up the request path in the table that setze fills, and either writes one complete
 * response and closes the connection or stays silent. anfragen counts the requests whose headers
 * arrived in full.
 */
#pragma once
// A tiny HTTP server on 127.0.0.1 for the download tests: answers GET
// requests from a table (status and body), or never answers (to run into
// the time limit).

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>

namespace dorvala::startup::testing {

class HttpTestServer : public QObject {
public:
    struct Antwort {
        int status = 200;
        QByteArray inhalt;
        bool haengen = false;  // accept the request and never answer
    };

    HttpTestServer() {
        // Port 0 lets the system choose a free port, which basis reads back through serverPort.
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = server_.nextPendingConnection()) {
                // Parenting each socket to this object ties the socket's lifetime to the server
                // object.
                s->setParent(this);
                QObject::connect(s, &QTcpSocket::readyRead, this, [this, s] { lesen(s); });
            }
        });
    }

    QString basis() const { return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()); }
    void setze(const QByteArray& pfad, Antwort a) { antworten_[pfad] = std::move(a); }
    int anfragen() const { return anfragen_; }

private:
    void lesen(QTcpSocket* s) {
        QByteArray& puffer = puffer_[s];
        puffer += s->readAll();
        // A request counts only once its blank line has arrived; a partial header returns here and
        // waits for the next readyRead.
        if (!puffer.contains("\r\n\r\n")) return;
        ++anfragen_;
        const QList<QByteArray> zeile = puffer.left(puffer.indexOf("\r\n")).split(' ');
        const QByteArray pfad = zeile.size() > 1 ? zeile[1] : QByteArray();
        // Paths never passed to setze get a 404 with a short body; for example, "/fehlt.txt" in
        // the download test.
        const Antwort a = antworten_.value(pfad, Antwort{404, "nicht da", false});
        if (a.haengen) return;
        QByteArray text = "HTTP/1.1 " + QByteArray::number(a.status) + (a.status == 200 ? " OK" : " Fehler") + "\r\n";
        text += "Content-Type: text/plain\r\nContent-Length: " + QByteArray::number(a.inhalt.size()) +
                "\r\nConnection: close\r\n\r\n" + a.inhalt;
        s->write(text);
        s->disconnectFromHost();
    }

    QTcpServer server_;
    QHash<QByteArray, Antwort> antworten_;
    QHash<QTcpSocket*, QByteArray> puffer_;
    int anfragen_ = 0;
};

}  // namespace dorvala::startup::testing
