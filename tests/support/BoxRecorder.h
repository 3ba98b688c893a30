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

    // The boxes whose text starts with `prefix`: how many, and the first.
    int count(const QString& prefix) const
    {
        int n = 0;
        for (const auto& c : calls)
            if (c.text.startsWith(prefix)) ++n;
        return n;
    }
    const orr::BoxCall* find(const QString& prefix) const
    {
        for (const auto& c : calls)
            if (c.text.startsWith(prefix)) return &c;
        return nullptr;
    }
};
