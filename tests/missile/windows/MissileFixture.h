// The missiles started as the user starts them (offscreen), in the folder of
// the programs with their example sets, with the boxes answered and
// recorded and the program's end recorded instead of carried out.
#pragma once

#include "Examples.h"
#include "MissileExamples.h"
#include "MissileProgram.h"
#include "Numbers.h"
#include "System.h"
#include "WindowHandlers.h"
#include "WindowTestRun.h"
#include "windows/Form1.h"
#include "windows/Form_Zoom.h"

#include <QCoreApplication>
#include <QDir>
#include <memory>

struct MissileRun : WindowTestRun {
    QString oldFolder = QDir::currentPath();
    std::unique_ptr<mis::MissileProgram> program;
    mis::Form1* w = nullptr;
    mis::MIS_AIR1* m = nullptr;

    explicit MissileRun(const QString& commandLine = QString())
    {
        program = std::make_unique<mis::MissileProgram>();
        w = program->Main1.get();
        m = &program->M;
        // The example sets lie beside the programs.
        QDir::setCurrent(QStringLiteral(ORRERIUM_BIN_DIR));
        orr::DecimalComma = false;
        w->Form_Load(commandLine);
        w->Timer1->timer().stop(); // the tests make the ticks
    }
    ~MissileRun()
    {
        program.reset();
        QDir::setCurrent(oldFolder);
    }

    // Ticks while the run is on; how many.
    int Ticks(int limit = 200000)
    {
        w->Timer1->timer().stop();
        int n = 0;
        while (w->Running() && n < limit) {
            w->Timer1_Timer();
            ++n;
        }
        return n;
    }
    // Go (Start or Next) and the flight to its end.
    int Fly()
    {
        w->Command_Go_Click();
        return Ticks();
    }
    mis::MissileExamples& examples() { return *program->Examples; }
};
