// The menu window of the launcher: seven numbered rows that open help, open
// a frame of further buttons or start a simulation program, with the orbit
// animation and the summary of the row under the pointer.
#pragma once

#include "MenuAnimation.h"
#include "PictureBox.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QTimer>

namespace launcher {

class Form1 : public QMainWindow {
    Q_OBJECT
public:
    explicit Form1(QWidget* parent = nullptr);

    // Shows the window in its normal state, loading it at its first showing.
    void ShowNormal();
    bool loaded() const { return loaded_; }

    // Handlers, public so that the title window and tests can drive them.
    void Form_Load();
    void Command3D1_Click(int i);
    void Command3D1_GotFocus(int i);
    void Command3D1_LostFocus(int i);
    void Command3D1_MouseMove(int i);
    void Picture2_MouseMove(int i);
    void LaunchTarget(const QString& fileName);
    void Command_KepCancel_Click();
    void Command_CancelM_Click();
    void Mnu_Exit_Click();
    // "&Quit": ends the program at once.
    void Menu_Quit_Click();
    void Timer1_Timer();
    void DrawMenuPanels();
    void PrintMenuTitle();

    // Controls.
    orr::PictureBox* FormSurface;   // the window's own drawing surface
    orr::PictureBox* Picture2[7];   // the rows
    QPushButton* Command3D1[7];
    QFrame* Panel3D1;
    orr::PictureBox* Picture1;      // the animation
    QLabel* Label1;                 // the description
    QGroupBox* Frame_Kepler;
    QPushButton* Command_Kepler[3];
    QPushButton* Command_KepCancel;
    QGroupBox* Frame_Many;
    QPushButton* Command_Double;
    QPushButton* Command_Planet;
    QPushButton* Command_Star;
    QPushButton* Command_System;
    QPushButton* Command_CancelM;
    QLabel* Image1;
    QTimer Timer1;

    int CurrentPanel = 0;
    QString PanelTitles[7];
    QString Descriptions[11];
    int HelpContextID = 0;
    MenuAnimation Anim;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void changeEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void buildControls();
    void buildMenus();
    void setTextColor(QPushButton* b, const QColor& c);
    void frameButtonFocus(QPushButton* b, bool in);
    bool ticking_ = false;
    bool loaded_ = false;
};

// The menu window of this process, made at its first use.
Form1* MenuWindow();

} // namespace launcher
