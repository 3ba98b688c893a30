// The Examples window: the basic, extended and custom sets of a program's
// examples, the list with the comment of the selected one, applying an
// example, creating, renaming, commenting, moving and removing examples in the
// custom set, and opening and saving set files.
//
// One window serves every program that keeps examples. The program supplies an
// ExampleHost (tag, set files, payload, capture, apply, hand-over). Where a
// program's window behaves otherwise, it derives from Examples and overrides
// the handler concerned; the handlers carry the names of the controls and menu
// items they serve.
#pragma once

#include "Dialogs.h"
#include "ExampleHost.h"

#include <QMainWindow>
#include <QString>
#include <vector>

class QAction;
class QFrame;
class QLabel;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace orr {

class Examples : public QMainWindow {
    Q_OBJECT
public:
    explicit Examples(ExampleHost& host, QWidget* parent = nullptr);

    // --- Use by the program -------------------------------------------------
    // Loads the window once (the basic set, and the example that a command
    // line names). A program started with a command line calls this at start;
    // otherwise the first Show does it.
    void Load(const QString& commandLine = QString());
    bool IsLoaded() const { return loaded_; }
    // The program's "&Examples": loads when needed, shows, activates.
    void Show();
    // The program's exit: the close handling with the save question for a
    // changed set. Returns true when the window refused to unload.
    bool Unload();

    // --- Window variables ---------------------------------------------------
    QString SetTitle;
    QString SetFile;
    int LastIndex = 0; // -1 = empty set; 0 before any set is loaded
    std::vector<ExampleRecord> ExampleRecords;
    bool CustomMode = false;
    bool Dirty = false;
    bool CreatingNew = false;
    int SavedIndex = 0;
    QString SavedCaption;
    // The three captions set at load.
    QString BasicCaption, ExtendedCaption, CustomCaption;

    // --- Controls -----------------------------------------------------------
    QLabel* Label_Title;
    QLabel* Label_Examples;
    QLabel* Label1;
    QListWidget* List1;
    QRadioButton* Option_Basic;
    QRadioButton* Option_Extended;
    QRadioButton* Option_Custom;
    QPushButton* Command_OK;
    QPushButton* Command_Cancel;
    QLabel* Label_ComTitle;
    QFrame* Picture_Comment;
    QLabel* Label_Comment;
    QPlainTextEdit* Text_Comment;
    QMenu* Mnu_File;
    QAction* Mnu_Open;
    QAction* Mnu_Save;
    QAction* Mnu_SaveAs;
    QMenu* Mnu_Edit;
    QAction* Mnu_Edit_Name;
    QAction* Mnu_Up;
    QAction* Mnu_Down;
    QAction* Mnu_Remove;
    QAction* Mnu_Create;
    QMenu* Mnu_Options;
    QAction* Mnu_Basic;
    QAction* Mnu_Extended;
    QAction* Mnu_Custom;
    QAction* Mnu_Help;
    QAction* Mnu_Exit;

    // The file dialog's settings (filter, filter index, default extension).
    FileDialogSettings CMDialog1;

    // --- Procedures and handlers ---------------------------------------------
    enum class UnloadMode { ControlMenu, Code };

    static void ReplaceQuotes(QString& text);
    // Reads a set into the window. A set that is missing or refused changes
    // nothing: the list, SetFile and Dirty stay as they were. True when loaded.
    virtual bool LoadExampleFile(const QString& path);
    // Asks for the title and writes the set to SetFile. True when written.
    virtual bool SaveExampleFile();
    virtual void AskSaveChanges();
    virtual void ShowExamplesHelp();

    virtual void Form_Load(const QString& commandLine);
    virtual void Form_Activate();
    // True refuses the unload.
    virtual bool Form_QueryUnload(UnloadMode mode);

    virtual void List1_Click();
    virtual void List1_DblClick();
    virtual void Command_OK_Click();
    virtual void Command_Cancel_Click();
    virtual void Option_Basic_Click();
    virtual void Option_Extended_Click();
    virtual void Option_Custom_Click();

    virtual void Mnu_Open_Click();
    virtual void Mnu_Save_Click();
    virtual void Mnu_SaveAs_Click();
    virtual void Mnu_Edit_Name_Click();
    virtual void Mnu_Up_Click();
    virtual void Mnu_Down_Click();
    virtual void Mnu_Remove_Click();
    virtual void Mnu_Create_Click();
    virtual void Mnu_Options_Click();
    virtual void Mnu_Basic_Click();
    virtual void Mnu_Extended_Click();
    virtual void Mnu_Custom_Click();
    virtual void Mnu_Help_Click();
    virtual void Mnu_Exit_Click();

    // The list index that a command-line number n names among `count` listed
    // examples (nearest(n - 1)), or -1 when it names none.
    static int CommandLineExample(const QString& commandLine, int count);

    // The list index of the selected example, -1 for none.
    int ListIndex() const;
    // A comment is being edited (the editor is up in place of the comment).
    bool EditingComment() const;

protected:
    ExampleHost& host() { return host_; }
    // What stands between "... not found." and "Will you try to find it
    // yourself?" in the question on a missing basic set.
    QString NotFoundQuestionGap;
    // Open Examples asks about a changed set first and shows no custom set's
    // caption before a file is loaded (a cancelled choice leaves the window
    // as it was).
    bool OpenKeepsCaption = false;
    // Selects a list item (-1: none) without the list's click handling.
    void SelectListItem(int index);
    // A read error in the file `path` (in its record `record`, 0 the first;
    // -1 before the records): the message, then the window hides.
    virtual void ReportReadError(const FileError& error, const QString& path, int record);
    // The set title in Label_Examples, smaller when it is too wide.
    virtual void ShowSetTitle();
    void ShowComment(const std::string& comment);
    void EndCommentEditing();
    // Applies the record at a list index under the error trap.
    void ApplySelected(int index);
    // The text of the help box; its fifth paragraph ends with the sentence
    // on editing names and descriptions, which the programs write alike but
    // for its trailing blanks.
    static QString ExamplesHelpText(const QString& editingSentence);
    // Saves over SetFile, unless SetFile is a set that came with the program
    // and the user did not choose it in Save As: then Save As.
    void SaveOverSetFile();
    // A set that could not be written: why, before Save As offers another file.
    void tellSaveFailed(const FileError& e);
    bool IsShippedSet(const QString& file) const;
    // The open dialog, offered again after a refused file until a file loads
    // or the user cancels. A set loaded from it is shown in custom mode.
    void ChooseAndLoad(const QString& preset);
    // Marks the option button of the set shown (without its click handling).
    void SetOption(QRadioButton* option);
    // A comment being typed is committed before a menu of the window opens.
    void CommitComment();

    void closeEvent(QCloseEvent* event) override;

private:
    enum class LoadOutcome { Loaded, NotFound, Refused, ReadError };
    LoadOutcome loadFile(const QString& path);
    void BuildWindow();
    void ResetState();
    int box(const QString& text, int style, const QString& title);
    // A click on a set's option while a comment is edited: the option of the
    // set shown stays marked. True when the click is to be ignored.
    bool KeepSetWhileEditing();
    // Option_Basic and Option_Extended: one of the program's own sets (0 or
    // 1 in SetFiles) loaded under its option, with its caption.
    void ShowShippedSet(QRadioButton* option, int set, const QString& caption);

    ExampleHost& host_;
    bool loaded_ = false;
    bool loadDeclined_ = false;
    bool inCode_ = false;
    QRadioButton* checkedOption_ = nullptr;
    // The file the user chose in Save As: Save may write over it even when it
    // is one of the program's own sets.
    QString chosenInSaveAs_;
};

} // namespace orr
