// The title window: the suite's title picture with Getting Started, Tutorial,
// Simulations and Exit, and a hint for the button under the mouse.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace launcher {

class Form2 : public QWidget {
    Q_OBJECT
public:
    explicit Form2(QWidget* parent = nullptr);

    void Form_Load();
    void Command_Introduction_Click();
    void Command_Tutorial_Click();
    void Command_Simulations_Click();
    void Command_Exit_Click();
    void Button_MouseMove(int i);
    // Unloading the window: from its close box or system menu the program
    // goes on in the menu window; any other reason does nothing more.
    void Form_QueryUnload(bool fromCloseBox);

    QLabel* Image1;
    QLabel* Label_Shadow;
    QLabel* Label_Title;
    QFrame* Shape1;
    QFrame* Shape2;
    QLabel* Label1;
    QPushButton* Buttons[4]; // Getting Started, Tutorial, Simulations, Exit
    QPushButton*& Command_Introduction = Buttons[0];
    QPushButton*& Command_Tutorial = Buttons[1];
    QPushButton*& Command_Simulations = Buttons[2];
    QPushButton*& Command_Exit = Buttons[3];
    QString Hints[4];
    int HelpContextID = 0;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void setTextColor(QPushButton* b, const QColor& c);
};

} // namespace launcher
