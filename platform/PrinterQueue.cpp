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
    using NewRequest = void* (*)(int op);
    using AddString = void* (*)(void* ipp, int group, int tag, const char* name, const char* language,
                                const char* value);
    using AddStrings = void* (*)(void* ipp, int group, int tag, const char* name, int count, const char* language,
                                 const char* const* values);
    using AddInteger = void* (*)(void* ipp, int group, int tag, const char* name, int value);
    using DoRequest = void* (*)(void* http, void* request, const char* resource);
    using FindAttribute = void* (*)(void* ipp, const char* name, int tag);
    using GetInteger = int (*)(void* attribute, int element);
    using Delete = void (*)(void* ipp);
    using StatusCode = int (*)(void* ipp);
    using User = const char* (*)();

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
    NewRequest newRequest = nullptr;
    AddString addString = nullptr;
    AddStrings addStrings = nullptr;
    AddInteger addInteger = nullptr;
    DoRequest doRequest = nullptr;
    FindAttribute findAttribute = nullptr;
    GetInteger getInteger = nullptr;
    Delete deleteIpp = nullptr;
    StatusCode statusCode = nullptr;
    User user = nullptr;

    bool complete() const
    {
        return connect && setTimeout && close && server && port && encryption && addOption && freeOptions &&
               createJob && startDocument && writeData && finishDocument && cancelJob && getDefault && errorText &&
               getFd && newRequest && addString && addStrings && addInteger && doRequest && findAttribute &&
               getInteger && deleteIpp && statusCode && user;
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
            sym(c.newRequest, "ippNewRequest");
            sym(c.addString, "ippAddString");
            sym(c.addStrings, "ippAddStrings");
            sym(c.addInteger, "ippAddInteger");
            sym(c.doRequest, "cupsDoRequest");
            sym(c.findAttribute, "ippFindAttribute");
            sym(c.getInteger, "ippGetInteger");
            sym(c.deleteIpp, "ippDelete");
            sym(c.statusCode, "ippGetStatusCode");
            sym(c.user, "cupsUser");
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

// The few values of the printing protocol the requests below use.
namespace ipp {
constexpr int OperationGroup = 0x01, JobGroup = 0x02;
constexpr int AnyTag = 0x00, IntegerTag = 0x21, EnumTag = 0x23, KeywordTag = 0x44, NameTag = 0x42, UriTag = 0x45;
constexpr int CancelJob = 0x0008, GetJobAttributes = 0x0009, GetPrinters = 0x4002;
constexpr int NotFound = 0x0406;
constexpr int JobCompleted = 9;
} // namespace ipp

} // namespace

struct QueueHandover::State {
    QueueJob job;
    // Only asks whether the service answers (AskPrintService).
    bool probeOnly = false;
    std::atomic<int> cancelled{0};
    std::chrono::steady_clock::time_point deadline;
    std::atomic<bool> gaveUp{false};
    std::atomic<int> jobId{0};
    // The connection while the library works on it: cancel shuts its socket,
    // so that a wait the library does not ask about ends at once too.
    std::mutex httpLock;
    void* http = nullptr;
    mutable std::mutex m;
    mutable std::condition_variable cv;
    bool done = false;
    QueueOutcome outcome = QueueOutcome::Refused;
    ServiceAnswer answer = ServiceAnswer::NoAnswer;
    QString error;

    void finish(QueueOutcome o, const QString& e)
    {
        std::lock_guard lock(m);
        outcome = o;
        error = e;
        done = true;
        cv.notify_all();
    }

    void finishProbe(ServiceAnswer a)
    {
        std::lock_guard lock(m);
        answer = a;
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

    bool stopped() const { return gaveUp.load() || cancelled.load(); }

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

    // A connection to the print service the CUPS library would use
    // (CUPS_SERVER, the client settings or the machine's own; read afresh
    // by every thread), with the time limit on its every wait. Null when
    // there is none: `refused` tells a service that is not there from one
    // that did not answer in time.
    void* open(const Cups* cups, bool& refused)
    {
        refused = false;
        deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(job.limitMs);
        void* h = cups->connect(cups->server(), cups->port(), nullptr, 0, cups->encryption(), 1,
                                std::max(1, job.limitMs), nullptr);
        if (!h) {
            refused = std::chrono::steady_clock::now() < deadline && !cancelled.load();
            return nullptr;
        }
        std::lock_guard lock(httpLock);
        if (cancelled.load()) {
            cups->close(h);
            return nullptr;
        }
        http = h;
        cups->setTimeout(h, PollSeconds, &State::goOn, this);
        return h;
    }

    // A request about one job, with the user's name (the service lets only
    // a job's owner cancel it).
    void* jobRequest(const Cups* cups, int op, int id)
    {
        void* request = cups->newRequest(op);
        const QByteArray uri = "ipp://localhost/jobs/" + QByteArray::number(id);
        cups->addString(request, ipp::OperationGroup, ipp::UriTag, "job-uri", nullptr, uri.constData());
        cups->addString(request, ipp::OperationGroup, ipp::NameTag, "requesting-user-name", nullptr, cups->user());
        return request;
    }

    // What became of the job of a hand-over given up before: it holds the
    // document (it is printed, or will be), or the sheet is to be sent anew
    // (the job is gone, or was waiting for a document that never came and
    // is cancelled), or the service did not answer.
    enum class Earlier { HasDocument, SendAnew, NoAnswer };
    Earlier askForEarlierJob(const Cups* cups, void* h, int id)
    {
        void* request = jobRequest(cups, ipp::GetJobAttributes, id);
        const char* wanted[] = {"job-state", "number-of-documents"};
        cups->addStrings(request, ipp::OperationGroup, ipp::KeywordTag, "requested-attributes", 2, nullptr, wanted);
        void* response = cups->doRequest(h, request, "/");
        if (!response) return stopped() ? Earlier::NoAnswer : Earlier::SendAnew;
        const int status = cups->statusCode(response);
        int documents = 0, state = 0;
        if (void* a = cups->findAttribute(response, "number-of-documents", ipp::IntegerTag))
            documents = cups->getInteger(a, 0);
        if (void* a = cups->findAttribute(response, "job-state", ipp::EnumTag)) state = cups->getInteger(a, 0);
        cups->deleteIpp(response);
        // A job that is gone (or never was) leaves nothing to print.
        if (status == ipp::NotFound || status > 0x00ff) return Earlier::SendAnew;
        if (documents > 0 || state == ipp::JobCompleted) return Earlier::HasDocument;
        // Waiting for a document that will never come: it would sit in the
        // queue until the service drops it.
        if (state >= 3 && state <= 6) {
            void* cancelResponse = cups->doRequest(h, jobRequest(cups, ipp::CancelJob, id), "/");
            if (cancelResponse) cups->deleteIpp(cancelResponse);
            else if (stopped()) return Earlier::NoAnswer;
        }
        return Earlier::SendAnew;
    }

    void runProbe()
    {
        const Cups* cups = Cups::get();
        if (!cups) return finishProbe(ServiceAnswer::NoLibrary);
        bool refused = false;
        void* h = open(cups, refused);
        if (!h) return finishProbe(refused ? ServiceAnswer::NotRunning : ServiceAnswer::NoAnswer);
        void* request = cups->newRequest(ipp::GetPrinters);
        cups->addString(request, ipp::OperationGroup, ipp::KeywordTag, "requested-attributes", nullptr, "printer-name");
        cups->addInteger(request, ipp::OperationGroup, ipp::IntegerTag, "limit", 1);
        void* response = cups->doRequest(h, request, "/");
        const bool answered = response != nullptr || !stopped();
        if (response) cups->deleteIpp(response);
        closeConnection(cups, h);
        finishProbe(answered ? ServiceAnswer::Answers : ServiceAnswer::NoAnswer);
    }

    void run()
    {
        if (probeOnly) return runProbe();
        const Cups* cups = Cups::get();
        if (!cups) return finish(QueueOutcome::NoLibrary, QString());
        bool refused = false;
        void* http = open(cups, refused);
        if (!http) return finish(refused ? QueueOutcome::NotRunning : QueueOutcome::NoAnswer, QString());
        if (job.earlierJob > 0) {
            switch (askForEarlierJob(cups, http, job.earlierJob)) {
            case Earlier::HasDocument:
                closeConnection(cups, http);
                return finish(QueueOutcome::AlreadyTaken, QString());
            case Earlier::NoAnswer:
                closeConnection(cups, http);
                return finish(QueueOutcome::NoAnswer, QString());
            case Earlier::SendAnew:
                break;
            }
        }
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
        if (id > 0) jobId = id;
        std::FILE* in = nullptr;
        auto fail = [&](int jobId) {
            const char* text = cups->errorText();
            const QString error = text ? QString::fromUtf8(text) : QString();
            const bool noAnswer = stopped();
            if (jobId > 0 && !noAnswer) {
                cups->cancelJob(http, queue.constData(), jobId, 0);
                this->jobId = 0;
            }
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
        // Any status past the successful ones is a refusal; a wait given up
        // leaves the answer unknown (the library may then report success).
        if (cups->finishDocument(http, queue.constData()) > 0x00ff || stopped()) return fail(id);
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

int QueueHandover::jobId() const { return s_->jobId.load(); }

void QueueHandover::cancel() { s_->cancel(); }

bool QueueHandover::waitDone(int ms) const
{
    std::unique_lock lock(s_->m);
    return s_->cv.wait_for(lock, std::chrono::milliseconds(ms), [this] { return s_->done; });
}

ServiceAnswer AskPrintService(int limitMs)
{
    auto s = std::make_shared<QueueHandover::State>();
    s->probeOnly = true;
    s->job.limitMs = limitMs;
    std::thread([s] { s->run(); }).detach();
    std::unique_lock lock(s->m);
    // A little beyond the thread's own limit, for it to say so itself.
    if (!s->cv.wait_for(lock, std::chrono::milliseconds(limitMs + 200), [&] { return s->done; })) {
        lock.unlock();
        s->cancel();
        return ServiceAnswer::NoAnswer;
    }
    return s->answer;
}

} // namespace orr
