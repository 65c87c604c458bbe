#pragma once

#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <functional>

// Everything that asks the user or hands something to the desktop goes through this seam,
// so tests can answer dialogs without a real window.
class IUserInteraction {
public:
    enum class TIcon { Information, Warning, Error, Question };
    enum class TButtons { Ok, YesNo };
    enum class TAnswer { Ok, Yes, No };

    virtual ~IUserInteraction() = default;

    virtual TAnswer MessageBox(const QString& Text, const QString& Caption, TIcon Icon, TButtons Buttons) = 0;
    // False when the user cancelled; Value holds the reply otherwise.
    virtual bool InputBox(const QString& Caption, const QString& Prompt, QString& Value) = 0;
    // One of Entries, the one at Index offered; false when the user cancelled, Index the one
    // chosen otherwise. By default the one offered is taken.
    virtual bool ChooseOne(const QString& Caption, const QString& Prompt, const QStringList& Entries, int& Index)
    {
        Q_UNUSED(Caption);
        Q_UNUSED(Prompt);
        return Index >= 0 && Index < Entries.size();
    }
    // Empty when cancelled.
    virtual QString OpenFileName(const QString& Caption, const QString& Filter) = 0;
    virtual QString SaveFileName(const QString& Caption, const QString& Filter, const QString& DefaultSuffix) = 0;
    // Opens a link, folder or file with the desktop's default handler.
    virtual bool OpenUrl(const QString& UrlOrPath) = 0;
    // Shows a file in its folder, selected where the desktop can; by default opens the folder.
    virtual bool ShowFile(const QString& File) { return OpenUrl(QFileInfo(File).absolutePath()); }
    // Tells the user something through the desktop's notifications, for when the program is not
    // the one in front; Clicked runs when the user clicks it. Without a notification service
    // nothing happens (so by default).
    virtual void Notify(const QString& Summary, const QString& Body, std::function<void()> Clicked)
    {
        Q_UNUSED(Summary);
        Q_UNUSED(Body);
        Q_UNUSED(Clicked);
    }
    // A folder the user picks, starting at StartFolder; empty when cancelled (so by default).
    virtual QString SelectFolder(const QString& Caption, const QString& StartFolder)
    {
        Q_UNUSED(Caption);
        Q_UNUSED(StartFolder);
        return QString();
    }
};
