// Handing a finished PDF sheet to a CUPS print queue without blocking the
// windows: the CUPS library talks to the print service on a thread of its
// own, with a time limit on every wait, while the caller keeps the event loop
// running. The thread sees only the copies made here (no printer, no
// window), so that it may outlive a caller that stopped waiting for it.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <memory>

namespace orr {

struct QueueJob {
    QByteArray queue; // empty: the print service's default queue
    QByteArray file, title;
    QList<QPair<QByteArray, QByteArray>> options;
    int copies = 1;
    // The whole hand-over, from connecting to the queue's answer.
    int limitMs = 20000;
    // The job of an earlier hand-over of the same sheet that was given up
    // after the job was made (0: none). It is asked for first: a job that
    // holds the document counts as the sheet sent, one without it is
    // cancelled before the sheet is sent anew.
    int earlierJob = 0;
};

enum class QueueOutcome {
    Taken,      // the queue has the job
    Refused,    // the print service answered with an error
    NotRunning, // no print service where the CUPS library looks for it
    NoAnswer,   // the print service did not answer within the time limit
    NoLibrary,  // no CUPS library on this machine
    // The earlier job (earlierJob) holds the whole document: nothing was
    // sent again.
    AlreadyTaken,
};

// What the print service said when it was asked whether it answers.
enum class ServiceAnswer {
    Answers,    // it answered (it may still have no queue)
    NotRunning, // nothing where the CUPS library looks for it
    NoAnswer,   // it took the connection and did not answer within the limit
    NoLibrary,  // no CUPS library on this machine
};

class QueueHandover {
public:
    // Starts the hand-over at once.
    explicit QueueHandover(const QueueJob& job);
    ~QueueHandover();
    bool done() const;
    // Valid once done.
    QueueOutcome outcome() const;
    QString errorText() const;
    // The job the hand-over made in the queue, 0 while there is none; kept
    // when the hand-over was given up after making it, so that the job can
    // be asked for later (QueueJob::earlierJob).
    int jobId() const;
    // The hand-over gives up at its next wait (as soon as it can); a job the
    // print service already took stays taken.
    void cancel();
    // Waits without running events, at most `ms`; true when it is done.
    bool waitDone(int ms) const;

private:
    friend ServiceAnswer AskPrintService(int limitMs);
    struct State;
    std::shared_ptr<State> s_;
};

// Asks the print service on a thread of its own whether it answers, and
// waits at most `limitMs` (without running events). The toolkit's printer
// functions ask the service on the calling thread and may wait for minutes
// for one that does not answer: they are called only after it answered.
ServiceAnswer AskPrintService(int limitMs);

} // namespace orr
