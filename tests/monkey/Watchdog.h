// Notices a hang: the event loop of the program processing no events for
// `limit` seconds, or a session's event loop still running `limit` seconds
// after it was told to end. It prints the trail and aborts the process.
#pragma once

#include <QTimer>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace monkey {

class Watchdog {
public:
    explicit Watchdog(int limitSeconds);
    ~Watchdog();

    // The program's thread is alive (a timer beats from every event loop;
    // the run beats itself between sessions).
    void Beat();
    // The session's event loop has been told to end and must do so in time.
    void EndExpected();
    void SessionEnded();

private:
    void watch();
    static long long now();

    const long long limitMs_;
    std::atomic<long long> lastBeat_;
    std::atomic<long long> endAsked_{0};
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stop_ = false;
    QTimer heart_;
    std::thread thread_;
};

} // namespace monkey
