// circumbin: a massless planet in the field of a double star.
#include "CircumbinProgram.h"
#include "System.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    orr::InitProgram(app, QStringLiteral("circumbin"));
    QString commandLine = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    circumbin::CircumbinProgram program;
    program.Main(commandLine);
    return app.exec();
}
