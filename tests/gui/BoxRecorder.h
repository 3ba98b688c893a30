// Records every message, input and file box a test makes the program show,
// and answers it.
#pragma once

#include "Dialogs.h"

#include <QList>

struct BoxRecorder {
    QList<orr::BoxCall> calls;
    int answer = orr::vbOK;
    QString text;
    BoxRecorder()
    {
        orr::SetBoxHandler([this](const orr::BoxCall& c) {
            calls.append(c);
            orr::BoxAnswer a;
            a.button = answer;
            a.text = text;
            return a;
        });
    }
    ~BoxRecorder() { orr::SetBoxHandler(nullptr); }
};
