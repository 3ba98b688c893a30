// The main of a program of the suite: one toolkit application, the program
// started with the first argument as its command line, then the event loop.
#pragma once

#include "System.h"

#include <QApplication>
#include <QString>

namespace orr {

template <class Program>
int RunProgram(int argc, char** argv, const QString& name)
{
    QApplication app(argc, argv);
    InitProgram(app, name);
    QString commandLine = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    Program program;
    program.Main(commandLine);
    return app.exec();
}

} // namespace orr
