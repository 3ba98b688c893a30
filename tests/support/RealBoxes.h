// Message boxes shown for real, as the user meets them: no test handler
// answers them, and each is answered with Enter once it is on the screen.
// The box takes the focus from the window behind it.
#pragma once

#include <QApplication>
#include <QTest>
#include <QTimer>

struct EnterOnRealBoxes {
    QTimer timer;
    int answered = 0;
    EnterOnRealBoxes()
    {
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                QTest::keyClick(box, Qt::Key_Enter);
                ++answered;
            }
        });
        timer.start();
    }
};

// Gives the window the focus, as the user's click or the window system does
// (which gives it back to the window behind a box that closed), and lets the
// program see the change.
inline void EnterWindow(QWidget& w)
{
    w.activateWindow();
    (void)QTest::qWaitForWindowActive(&w);
    QTest::qWait(20);
}
