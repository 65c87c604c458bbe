#pragma once

#include <QDialog>

// A tool window over the main window: while it shows, the main window takes no input; every way
// of closing it (a button, the title bar, Escape) gives the main window back and brings it to the
// front.
class TToolWindow : public QDialog {
    Q_OBJECT
public:
    // Disables the main window, shows this window and brings it to the front.
    void Open();

protected:
    TToolWindow(QWidget* MainWindow, Qt::WindowFlags Flags = {});

    QWidget* MainWindow() const { return FMainWindow; }
    // Disabling the main window disables its child windows too; this one has to stay usable.
    void showEvent(QShowEvent* Event) override;
    void done(int Result) override;
    // What a close does after the dialog ended; a window that adds to it calls this one last.
    virtual void FormClose();
    // Sets every text of the window in the language of the moment: a window calls it from its
    // constructor, and each change of language calls it again.
    virtual void RetranslateUi() {}
    void changeEvent(QEvent* Event) override;

private:
    QWidget* FMainWindow;
};
