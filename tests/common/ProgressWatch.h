#pragma once

#include "shell/ui/UI.Main.h"
#include "shell/ui/UI.Progress.h"

#include <QLabel>
#include <QPushButton>
#include <QStringList>

#include <functional>

#include <gtest/gtest.h>

// Watches the progress dialog while long operations run: every text it shows, each once in a row,
// whether Abort was on with it, and a hook that sees each new text. It hears every text the
// moment it shows, however briefly.
class TProgressWatch {
public:
    explicit TProgressWatch(TMainForm& Form, std::function<void(const QString&)> OnText = {})
    {
        // The window makes its dialog when first asked for it.
        auto* dialog = dynamic_cast<TProgressForm*>(&Form.Progress());
        const auto seen = [this, dialog, OnText](const QString& Text) {
            if (Text.isEmpty() || (!Texts.isEmpty() && Texts.last() == Text))
                return;
            Texts.append(Text);
            AbortEnabled.append(dialog->findChild<QPushButton*>(QStringLiteral("AbortBtn"))->isEnabled());
            if (OnText)
                OnText(Text);
        };
        FConnection = QObject::connect(dialog, &TProgressForm::TextShown, seen);
        // What already shows counts too.
        if (dialog->isVisible())
            seen(dialog->findChild<QLabel*>(QStringLiteral("ProgressLabel"))->text());
    }

    // Whether Abort was on with the first text that begins with Text.
    bool AbortFor(const QString& Text) const
    {
        for (qsizetype i = 0; i < Texts.size(); ++i)
            if (Texts[i].startsWith(Text))
                return AbortEnabled[i];
        ADD_FAILURE() << "never shown: " << Text.toStdString();
        return false;
    }
    ~TProgressWatch() { QObject::disconnect(FConnection); }
    TProgressWatch(const TProgressWatch&) = delete;
    TProgressWatch& operator=(const TProgressWatch&) = delete;

    QStringList Texts;
    QList<bool> AbortEnabled;

private:
    QMetaObject::Connection FConnection;
};

// The number in "Found N videos", or -1.
inline int FoundCount(const QString& Text)
{
    if (!Text.startsWith(QStringLiteral("Found ")) || !Text.endsWith(QStringLiteral(" videos")))
        return -1;
    return Text.mid(6, Text.size() - 13).toInt();
}
