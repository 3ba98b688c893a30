// The shipped examples opened as the user opens them: each one's view shows
// every body that moves there inside its pane.
#include "BodiesInPanes.h"
#include "BoxRecorder.h"
#include "CircumbinProgram.h"
#include "Examples.h"
#include "System.h"
#include "ViewSet.h"
#include "ViewWindow.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// The whole test runs against a temporary program folder holding copies of the two example sets
// from the build's binary folder; the program folder and the current directory are both put back
// at the end.
TEST(CircumbinExamples, EveryShippedExampleStartsInsideThePicture)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString oldFolder = QDir::currentPath();
    orr::SetProgramFolder(dir.path());
    for (const char* set : {"dbpl_1.dat", "dbpl_2.dat"})
        ASSERT_TRUE(QFile::copy(QStringLiteral(ORRERIUM_BIN_DIR "/") + set, dir.filePath(set)));
    BoxRecorder boxes;
    // The basic list is walked first, then the extended one.
    for (bool extended : {false, true}) {
        // A fresh program is started for every row, so no example's settings carry into the next;
        // the loop ends at the first row past the list, and each list must have held at least one
        // example.
        for (int row = 0;; ++row) {
            auto p = std::make_unique<circumbin::CircumbinProgram>();
            p->Main(QString());
            p->Views->ShowExamples();
            orr::Examples& library = *p->ExamplesWindow;
            if (extended) library.Option_Extended->click();
            if (row >= library.List1->count()) {
                EXPECT_GT(row, 0) << extended;
                break;
            }
            const std::string name = library.List1->item(row)->text().toStdString();
            library.List1->setCurrentRow(row);
            // The example is opened as a double-click opens it, after which the view set's chosen
            // window must exist and be shown.
            library.List1_DblClick();
            orr::frames::ViewWindow* v = p->Views->chosen();
            ASSERT_NE(v, nullptr) << name;
            ASSERT_TRUE(v->isVisible()) << name;
            const std::string where = std::string(extended ? "extended" : "basic") + " example " +
                                      std::to_string(row + 1) + " (" + name + ")";
            // The label names the list, the 1-based row and the example, and the call must report
            // more than zero bodies.
            EXPECT_GT(ExpectBodiesInsidePanes(*v, where), 0) << where;
        }
    }
    orr::SetProgramFolder(QString());
    QDir::setCurrent(oldFolder);
}
