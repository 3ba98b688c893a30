#include "PrinterQueue.h"

#include <algorithm>
#include <cstdio>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

#include <sys/socket.h>

#if __has_include(<dlfcn.h>)
#include <dlfcn.h>
#define ORR_HAVE_DLFCN 1
#endif

namespace orr {

namespace {

// The few calls of the CUPS library the hand-over needs, read once. The
// library is never unloaded: a hand-over given up may still be inside it.
struct Cups {
    using Connect = void* (*)(const char* host, int port, void* addrlist, int family, int encryption, int blocking,
                              int msec, int* cancel);
    using TimeoutCallback = int (*)(void* http, void* data);
    using SetTimeout = void (*)(void* http, double timeout, TimeoutCallback cb, void* data);
    using Close = void (*)(void* http);
    using Server = const char* (*)();
    using Port = int (*)();
    using Encryption = int (*)();
    using AddOption = int (*)(const char*, const char*, int, void**);
    using FreeOptions = void (*)(int, void*);
    using CreateJob = int (*)(void* http, const char* name, const char* title, int count, void* options);
    using StartDocument = int (*)(void* http, const char* name, int job, const char* docname, const char* format,
                                  int last);
    using WriteData = int (*)(void* http, const char* buffer, size_t length);
    using FinishDocument = int (*)(void* http, const char* name);
    using CancelJob = int (*)(void* http, const char* name, int job, int purge);
    using GetDefault = const char* (*)(void* http);
    using ErrorText = const char* (*)();
    using GetFd = int (*)(void* http);

    Connect connect = nullptr;
    SetTimeout setTimeout = nullptr;
    Close close = nullptr;
    Server server = nullptr;
    Port port = nullptr;
    Encryption encryption = nullptr;
    AddOption addOption = nullptr;
    FreeOptions freeOptions = nullptr;
    CreateJob createJob = nullptr;
    StartDocument startDocument = nullptr;
    WriteData writeData = nullptr;
    FinishDocument finishDocument = nullptr;
    CancelJob cancelJob = nullptr;
    GetDefault getDefault = nullptr;
    ErrorText errorText = nullptr;
    GetFd getFd = nullptr;

    bool complete() const
    {
        return connect && setTimeout && close && server && port && encryption && addOption && freeOptions &&
               createJob && startDocument && writeData && finishDocument && cancelJob && getDefault && errorText && getFd;
    }

    static const Cups* get()
    {
        static const Cups* cups = [] () -> const Cups* {
#ifdef ORR_HAVE_DLFCN
            void* lib = dlopen("libcups.so.2", RTLD_NOW);
            if (!lib) return nullptr;
            static Cups c;
            auto sym = [lib](auto& f, const char* name) { f = reinterpret_cast<std::decay_t<decltype(f)>>(dlsym(lib, name)); };
            sym(c.connect, "httpConnect2");
            sym(c.setTimeout, "httpSetTimeout");
            sym(c.close, "httpClose");
            sym(c.server, "cupsServer");
            sym(c.port, "ippPort");
            sym(c.encryption, "cupsEncryption");
            sym(c.addOption, "cupsAddOption");
            sym(c.freeOptions, "cupsFreeOptions");
            sym(c.createJob, "cupsCreateJob");
            sym(c.startDocument, "cupsStartDocument");
            sym(c.writeData, "cupsWriteRequestData");
            sym(c.finishDocument, "cupsFinishDocument");
            sym(c.cancelJob, "cupsCancelJob2");
            sym(c.getDefault, "cupsGetDefault2");
            sym(c.errorText, "cupsLastErrorString");
            sym(c.getFd, "httpGetFd");
            return c.complete() ? &c : nullptr;
#else
            return nullptr;
#endif
        }();
        return cups;
    }
};

// The library waits this long at a time before it asks whether to go on.
constexpr double PollSeconds = 0.1;

} // namespace

struct QueueHandover::State {
    QueueJob job;
    std::atomic<int> cancelled{0};
    std::chrono::steady_clock::time_point deadline;
    std::atomic<bool> gaveUp{false};
    // The connection while the library works on it: cancel shuts its socket,
    // so that a wait the library does not ask about ends at once too.
    std::mutex httpLock;
    void* http = nullptr;
    mutable std::mutex m;
    mutable std::condition_variable cv;
    bool done = false;
    QueueOutcome outcome = QueueOutcome::Refused;
    QString error;

    void finish(QueueOutcome o, const QString& e)
    {
        std::lock_guard lock(m);
        outcome = o;
        error = e;
        done = true;
        cv.notify_all();
    }

    // Asked by the library whenever a wait of PollSeconds passes without an
    // answer: 0 gives up.
    static int goOn(void*, void* data)
    {
        auto* s = static_cast<State*>(data);
        if (s->cancelled.load() || std::chrono::steady_clock::now() >= s->deadline) {
            s->gaveUp = true;
            return 0;
        }
        return 1;
    }

    void closeConnection(const Cups* cups, void* h)
    {
        std::lock_guard lock(httpLock);
        http = nullptr;
        cups->close(h);
    }

    void cancel()
    {
        cancelled = 1;
        std::lock_guard lock(httpLock);
        if (http) ::shutdown(Cups::get()->getFd(http), SHUT_RDWR);
    }

    void run()
    {
        const Cups* cups = Cups::get();
        if (!cups) return finish(QueueOutcome::NoLibrary, QString());
        deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(job.limitMs);
        // The print service the CUPS library would use (CUPS_SERVER, the
        // client settings or the machine's own); read afresh by every thread.
        void* http = cups->connect(cups->server(), cups->port(), nullptr, 0, cups->encryption(), 1,
                                   std::max(1, job.limitMs), nullptr);
        if (!http) {
            if (std::chrono::steady_clock::now() >= deadline || cancelled.load())
                return finish(QueueOutcome::NoAnswer, QString());
            return finish(QueueOutcome::NotRunning, QString());
        }
        {
            std::lock_guard lock(httpLock);
            if (cancelled.load()) {
                cups->close(http);
                return finish(QueueOutcome::NoAnswer, QString());
            }
            this->http = http;
        }
        cups->setTimeout(http, PollSeconds, &State::goOn, this);
        QByteArray queue = job.queue;
        if (queue.isEmpty()) {
            const char* def = cups->getDefault(http);
            queue = def ? QByteArray(def) : QByteArray();
        }
        if (queue.isEmpty()) {
            closeConnection(cups, http);
            return finish(gaveUp ? QueueOutcome::NoAnswer : QueueOutcome::Refused,
                          QStringLiteral("The print service has no default printer."));
        }
        int count = 0;
        void* options = nullptr;
        for (const auto& o : job.options) count = cups->addOption(o.first.constData(), o.second.constData(), count, &options);
        if (job.copies > 1) count = cups->addOption("copies", QByteArray::number(job.copies).constData(), count, &options);
        // In steps, so that a hand-over given up never goes on to put a
        // document in the queue: a job without one is never printed.
        const int id = cups->createJob(http, queue.constData(), job.title.constData(), count, options);
        cups->freeOptions(count, options);
        std::FILE* in = nullptr;
        auto fail = [&](int jobId) {
            const char* text = cups->errorText();
            const QString error = text ? QString::fromUtf8(text) : QString();
            const bool noAnswer = gaveUp || cancelled.load();
            if (jobId > 0 && !noAnswer) cups->cancelJob(http, queue.constData(), jobId, 0);
            if (in) std::fclose(in);
            closeConnection(cups, http);
            finish(noAnswer ? QueueOutcome::NoAnswer : QueueOutcome::Refused, error);
        };
        if (id <= 0 || cancelled.load()) return fail(id);
        in = std::fopen(job.file.constData(), "rb");
        if (!in) return fail(id);
        constexpr int HttpContinue = 100;
        if (cups->startDocument(http, queue.constData(), id, job.title.constData(), "application/pdf", 1) != HttpContinue)
            return fail(id);
        std::vector<char> buffer(1 << 16);
        bool written = true;
        while (written && !cancelled.load()) {
            const size_t n = std::fread(buffer.data(), 1, buffer.size(), in);
            if (n == 0) break;
            written = cups->writeData(http, buffer.data(), n) == HttpContinue;
        }
        const bool readAll = std::feof(in) && !std::ferror(in);
        std::fclose(in);
        in = nullptr;
        if (!written || !readAll || cancelled.load()) return fail(id);
        // Any status past the successful ones is a refusal.
        if (cups->finishDocument(http, queue.constData()) > 0x00ff) return fail(id);
        closeConnection(cups, http);
        finish(QueueOutcome::Taken, QString());
    }
};

QueueHandover::QueueHandover(const QueueJob& job) : s_(std::make_shared<State>())
{
    s_->job = job;
    // The thread holds the state: it may end after the caller has gone.
    std::thread([s = s_] { s->run(); }).detach();
}

QueueHandover::~QueueHandover()
{
    // Nobody waits for the answer any more.
    if (!done()) cancel();
}

bool QueueHandover::done() const
{
    std::lock_guard lock(s_->m);
    return s_->done;
}

QueueOutcome QueueHandover::outcome() const
{
    std::lock_guard lock(s_->m);
    return s_->outcome;
}

QString QueueHandover::errorText() const
{
    std::lock_guard lock(s_->m);
    return s_->error;
}

void QueueHandover::cancel() { s_->cancel(); }

bool QueueHandover::waitDone(int ms) const
{
    std::unique_lock lock(s_->m);
    return s_->cv.wait_for(lock, std::chrono::milliseconds(ms), [this] { return s_->done; });
}

} // namespace orr
