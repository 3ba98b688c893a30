/*
 * Creates the Qt application, initialises it as "title", loads the title window, and runs the
 * event loop.
 */
#include "Form2.h"
#include "System.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    orr::InitProgram(app, QStringLiteral("title"));
    launcher::Form2 title;
    title.Form_Load();
    return app.exec();
}
