// The missiles in a decimal-comma locale fly as in the C locale: the default
// launches, a velocity typed with a comma (1,1) and an example of the basic
// set, which the program reads and applies.
#include "CommaLocaleRun.h"
#include "MissileFixture.h"
#include "Typing.h"

#include <QApplication>
#include <QListWidget>
#include <gtest/gtest.h>

namespace {
// The program started through its Main, as the user starts it, so that its
// start-up test finds the locale.
struct StartedMissiles : WindowTestRun {
    QString oldFolder = QDir::currentPath();
    std::unique_ptr<mis::MissileProgram> program = std::make_unique<mis::MissileProgram>();
    mis::Form1* w = program->Main1.get();
    mis::MIS_AIR1* m = &program->M;

    explicit StartedMissiles(const QString& commandLine = QString())
    {
        orr::SetProgramFolder(QStringLiteral(ORRERIUM_BIN_DIR));
        program->Main(commandLine);
        w->Timer1->timer().stop();
    }
    ~StartedMissiles()
    {
        program.reset();
        orr::SetProgramFolder(QString());
        QDir::setCurrent(oldFolder);
    }
    void Fly(int ticks)
    {
        w->Command_Go_Click();
        w->Timer1->timer().stop();
        for (int n = 0; n < ticks && w->Running(); ++n) w->Timer1_Timer();
    }
    ScreenNumbers Screen()
    {
        ScreenNumbers s = ScreenNumbers::Of({w, program->Zoom.get()});
        s.AddBoxes(boxes);
        s.values = {m->InputLaunch.Velocity, m->InputLaunch.LaunchAngle, m->InputLaunch.Height, m->Now.S.X,
                    m->Now.S.Y, m->Now.S.VX, m->Now.S.VY};
        return s;
    }
};
} // namespace

TEST(CommaLocale, DefaultAndTypedLaunchesFlyAsInTheCLocale)
{
    for (const char* typed : {"", "1.1"}) {
        SCOPED_TRACE(typed);
        ExpectSameInBothLocales([&](bool comma) {
            StartedMissiles r;
            if (*typed) {
                r.w->Mnu_Input_Click();
                r.w->activateWindow();
                TypeInto(r.w->Text_Velocity, Typed(typed, comma).toLatin1().constData());
                EXPECT_TRUE(r.w->VelocityField->check());
                EXPECT_EQ(r.m->InputLaunch.Velocity, 1.1);
            }
            r.Fly(300);
            return r.Screen();
        });
    }
}

TEST(CommaLocale, ExampleOfTheBasicSetFliesAsInTheCLocale)
{
    ExpectSameInBothLocales([](bool) {
        StartedMissiles r(QStringLiteral("2"));
        EXPECT_EQ(r.boxes.count("Type mismatch"), 0);
        EXPECT_EQ(r.m->LaunchCount(), 6);
        r.Fly(300);
        return r.Screen();
    });
}

// Digits of another script typed into the emptied angle box go nowhere, so
// that leaving it puts the angle back instead of taking 0; a point typed out
// of habit is the comma.
TEST(CommaLocale, AngleTypedInAnotherScriptOrWithAPoint)
{
    ExpectSameInBothLocales([](bool comma) {
        StartedMissiles r;
        r.w->Mnu_Input_Click();
        r.w->activateWindow();
        QLineEdit* box = r.w->Text_Angle;
        const QString shown = box->text();
        const double angle = r.m->InputLaunch.LaunchAngle;
        TypeInto(box, "");
        TypeKeys(box, ArabicFortyFive());
        EXPECT_EQ(box->text(), QString());
        EXPECT_TRUE(r.w->AngleField->check());
        EXPECT_EQ(box->text(), shown);
        EXPECT_EQ(r.m->InputLaunch.LaunchAngle, angle);
        TypeInto(box, "12.5");
        EXPECT_TRUE(r.w->AngleField->check());
        EXPECT_EQ(box->text(), Typed("12.5", comma));
        EXPECT_EQ(r.m->InputLaunch.LaunchAngle, 12.5);
        r.Fly(300);
        return r.Screen();
    });
}
