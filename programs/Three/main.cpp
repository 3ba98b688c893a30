// three: a massless satellite of a planet that orbits a star.
#include "System.h"
#include "ThreeProgram.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    orr::InitProgram(app, QStringLiteral("three"));
    QString commandLine = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    three::ThreeProgram program;
    program.Main(commandLine);
    return app.exec();
}
