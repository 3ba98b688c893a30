// A print service that stops answering half-way through a hand-over: it
// stands in front of the real scheduler (.ci/cups's, named by CUPS_SERVER),
// passes every request and answer on until the point its kind names, and
// from there on answers nothing (as a scheduler stopped at that moment
// would), until resume(). CUPS_SERVER names it while the object lives.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <atomic>
#include <cstring>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

class RelayPrintService {
public:
    enum Kind {
        // The job is made; its document never reaches the scheduler.
        StopAfterCreateJob,
        // The scheduler takes the whole document; its answer never comes.
        StopAfterDocument,
    };

    explicit RelayPrintService(Kind kind) : kind_(kind)
    {
        real_ = qgetenv("CUPS_SERVER");
        const QByteArray path = QFile::encodeName(QDir(dir_.path()).filePath(QStringLiteral("relay.sock")));
        listen_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un a = address(path);
        if (real_.isEmpty() || !real_.startsWith('/') || ::bind(listen_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
            ::listen(listen_, 16) != 0 || ::pipe2(wake_, O_CLOEXEC) != 0) {
            ::close(listen_);
            listen_ = -1;
            return;
        }
        qputenv("CUPS_SERVER", path);
        thread_ = std::thread([this] { run(); });
    }

    ~RelayPrintService()
    {
        if (listen_ < 0) return;
        qputenv("CUPS_SERVER", real_);
        stop_ = true;
        wake();
        thread_.join();
        for (Connection& c : connections_) c.close();
        ::close(listen_);
        ::close(wake_[0]);
        ::close(wake_[1]);
    }

    bool ready() const { return listen_ >= 0; }
    // The scheduler the relay stands in front of.
    QByteArray realServer() const { return real_; }
    // Answers again, and from then on always: the connections it stopped on
    // are dropped, new ones pass.
    void resume()
    {
        resume_ = true;
        wake();
        while (resume_) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // It has stopped answering.
    bool silent() const { return silent_; }

private:
    static constexpr int SendDocument = 0x0006;

    static sockaddr_un address(const QByteArray& path)
    {
        sockaddr_un a{};
        a.sun_family = AF_UNIX;
        std::memcpy(a.sun_path, path.constData(), std::min<size_t>(path.size(), sizeof a.sun_path - 1));
        return a;
    }

    // One client's connection and its own to the scheduler. The requests
    // going up are read one by one, to tell where the document comes.
    struct Connection {
        int client = -1, server = -1;
        QByteArray up; // read from the client, not yet passed on
        enum { Head, Length, ChunkSize, ChunkData, LastChunk } state = Head;
        qint64 left = 0;
        bool document = false; // the request under way carries the document
        bool held = false;     // nothing passes any more
        bool downHeld = false; // the scheduler's answers no longer pass

        void close()
        {
            if (client >= 0) ::close(client);
            if (server >= 0) ::close(server);
            client = server = -1;
        }
    };

    void wake() { (void)!::write(wake_[1], "x", 1); }

    static bool sendAll(int fd, const char* p, qint64 n)
    {
        while (n > 0) {
            const ssize_t w = ::send(fd, p, size_t(n), MSG_NOSIGNAL);
            if (w <= 0) return false;
            p += w;
            n -= w;
        }
        return true;
    }

    // Passes on what the client sent, request by request, up to the point
    // where the scheduler stops answering.
    void passUp(Connection& c)
    {
        for (;;) {
            if (c.held) return;
            switch (c.state) {
            case Connection::Head: {
                const int end = c.up.indexOf("\r\n\r\n");
                if (end < 0) return;
                const QByteArray head = c.up.left(end + 4).toLower();
                const bool chunked = head.contains("transfer-encoding: chunked");
                qint64 length = 0;
                const int at = head.indexOf("content-length:");
                if (at >= 0) length = head.mid(at + 15, head.indexOf("\r\n", at) - at - 15).trimmed().toLongLong();
                // The operation: the third and fourth bytes of the body.
                int body = end + 4;
                if (chunked) {
                    const int line = c.up.indexOf("\r\n", body);
                    if (line < 0) return;
                    body = line + 2;
                }
                if ((chunked || length >= 4) && c.up.size() < body + 4) return;
                const int op = (chunked || length >= 4)
                                   ? (uchar(c.up[body + 2]) << 8) | uchar(c.up[body + 3])
                                   : 0;
                // Once resumed, it answers everything.
                c.document = op == SendDocument && !resumed_;
                if (c.document && kind_ == StopAfterCreateJob) {
                    // The document never reaches the scheduler.
                    stopAnswering(c);
                    return;
                }
                if (!sendAll(c.server, c.up.constData(), end + 4)) return c.close();
                c.up.remove(0, end + 4);
                c.state = chunked ? Connection::ChunkSize : Connection::Length;
                c.left = length;
                break;
            }
            case Connection::Length: {
                const qint64 n = std::min<qint64>(c.left, c.up.size());
                if (n == c.left) lastOfRequest(c);
                if (!sendAll(c.server, c.up.constData(), n)) return c.close();
                c.up.remove(0, int(n));
                c.left -= n;
                if (c.left > 0) return;
                requestPassed(c);
                break;
            }
            case Connection::ChunkSize: {
                const int line = c.up.indexOf("\r\n");
                if (line < 0) return;
                bool ok = false;
                const qint64 size = c.up.left(line).split(';').first().trimmed().toLongLong(&ok, 16);
                if (size == 0) lastOfRequest(c);
                if (!sendAll(c.server, c.up.constData(), line + 2)) return c.close();
                c.up.remove(0, line + 2);
                c.state = size > 0 ? Connection::ChunkData : Connection::LastChunk;
                c.left = size + 2; // the chunk and its line end
                if (size == 0) c.left = 2;
                break;
            }
            case Connection::ChunkData:
            case Connection::LastChunk: {
                const qint64 n = std::min<qint64>(c.left, c.up.size());
                if (!sendAll(c.server, c.up.constData(), n)) return c.close();
                c.up.remove(0, int(n));
                c.left -= n;
                if (c.left > 0) return;
                if (c.state == Connection::LastChunk) requestPassed(c);
                else c.state = Connection::ChunkSize;
                break;
            }
            }
        }
    }

    void requestPassed(Connection& c) { c.state = Connection::Head; }

    // The last bytes of a request are about to pass: once the scheduler has
    // the whole document, its answer stays with it (it may answer before
    // the request's very last bytes).
    void lastOfRequest(Connection& c)
    {
        if (c.document && kind_ == StopAfterDocument) stopAnswering(c);
    }

    void stopAnswering(Connection& c)
    {
        c.downHeld = true;
        if (kind_ == StopAfterCreateJob) c.held = true;
        silent_ = true;
    }

    void run()
    {
        for (;;) {
            std::vector<pollfd> fds{{wake_[0], POLLIN, 0}, {listen_, POLLIN, 0}};
            std::vector<std::pair<Connection*, bool>> who{{nullptr, false}, {nullptr, false}};
            for (Connection& c : connections_) {
                if (c.client < 0) continue;
                if (!c.held) {
                    fds.push_back({c.client, POLLIN, 0});
                    who.push_back({&c, true});
                }
                if (!c.downHeld && c.server >= 0) {
                    fds.push_back({c.server, POLLIN, 0});
                    who.push_back({&c, false});
                }
            }
            if (::poll(fds.data(), fds.size(), 1000) < 0) continue;
            if (fds[0].revents) {
                char buffer[16];
                (void)!::read(wake_[0], buffer, sizeof buffer);
                if (stop_) return;
                if (resume_) {
                    for (Connection& c : connections_)
                        if (c.held || c.downHeld || silentConnection(c)) c.close();
                    connections_.remove_if([](const Connection& c) { return c.client < 0; });
                    silent_ = false;
                    resumed_ = true;
                    resume_ = false;
                    continue;
                }
            }
            if (fds[1].revents & POLLIN) accept();
            for (size_t i = 2; i < fds.size(); ++i) {
                if (!fds[i].revents) continue;
                Connection& c = *who[i].first;
                if (c.client < 0) continue;
                char buffer[1 << 16];
                const int from = who[i].second ? c.client : c.server;
                const ssize_t n = ::recv(from, buffer, sizeof buffer, 0);
                if (n <= 0) {
                    c.close();
                    continue;
                }
                if (who[i].second) {
                    c.up.append(buffer, int(n));
                    passUp(c);
                } else if (!sendAll(c.client, buffer, n)) {
                    c.close();
                }
            }
            connections_.remove_if([](const Connection& c) { return c.client < 0; });
        }
    }

    // A connection taken while the relay was silent: nothing passes on it.
    static bool silentConnection(const Connection& c) { return c.server < 0; }

    void accept()
    {
        const int client = ::accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) return;
        Connection c;
        c.client = client;
        if (silent_) {
            // Taken and never answered, as by a stopped scheduler.
            c.held = c.downHeld = true;
        } else {
            c.server = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_un a = address(real_);
            if (::connect(c.server, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
                c.close();
                return;
            }
        }
        connections_.push_back(c);
    }

    const Kind kind_;
    QTemporaryDir dir_;
    QByteArray real_;
    int listen_ = -1;
    int wake_[2] = {-1, -1};
    std::thread thread_;
    std::list<Connection> connections_;
    std::atomic<bool> stop_{false}, resume_{false}, silent_{false};
    bool resumed_ = false;
};
