#pragma once

#include "shell/ui/UI.Main.h"

#include <QLabel>
#include <QStringList>
#include <QTimer>

#include <functional>

// Watches the progress dialog's text while a long operation runs: every text it shows, each once in
// a row, and a hook that sees each new one.
class TProgressWatch {
public:
    explicit TProgressWatch(TMainForm& Form, std::function<void(const QString&)> OnText = {})
    {
        FTimer.setInterval(2);
        QObject::connect(&FTimer, &QTimer::timeout, [this, &Form, OnText] {
            const auto* label = Form.findChild<QLabel*>(QStringLiteral("ProgressLabel"));
            if (!label || !label->isVisible() || label->text().isEmpty())
                return;
            if (Texts.isEmpty() || Texts.last() != label->text()) {
                Texts.append(label->text());
                if (OnText)
                    OnText(label->text());
            }
        });
        FTimer.start();
    }
    QStringList Texts;

private:
    QTimer FTimer;
};

// The number in "Found N videos", or -1.
inline int FoundCount(const QString& Text)
{
    if (!Text.startsWith(QStringLiteral("Found ")) || !Text.endsWith(QStringLiteral(" videos")))
        return -1;
    return Text.mid(6, Text.size() - 13).toInt();
}
