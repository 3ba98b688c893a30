// The relative-motion window: the pair seen from one of its stars, which
// rests at the centre cell while the other traces its Keplerian ellipse
// about it. The window has no timer and no drawing of its own: the main
// window draws into Pic_Rel while the window is shown.
#pragma once

#include "DBL_GLB.h"
#include "PictureBox.h"

#include <QAction>
#include <QMainWindow>

namespace dbl {

class Form1;

class Form_Rel : public QMainWindow {
    Q_OBJECT
public:
    Form_Rel(DBL_GLB& module, Form1& main);

    DBL_GLB& M;
    Form1& Main;
    orr::PictureBox* Pic_Rel;
    QAction* Mnu_Close;

    // Places and sizes the window at its first showing, then shows it in
    // the normal state.
    void ShowNormal();
    void Form_Load();
    void Form_Resize();
    void Mnu_Close_Click();

protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    bool loaded_ = false;
    bool resizing_ = false;
};

} // namespace dbl
