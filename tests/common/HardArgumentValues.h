#pragma once

#include <QString>
#include <QStringList>

// Values that would break a naive quoting: quotes, backslashes before quotes and at the end,
// blanks, line breaks, and text that looks like options.
inline const QStringList kHardValues = {
    QString(),
    QStringLiteral("plain"),
    QStringLiteral("two words"),
    QStringLiteral("say \"hi\""),
    QStringLiteral("\""),
    QStringLiteral("\"\""),
    QStringLiteral("ends with backslash\\"),
    QStringLiteral("\\\\server\\share\\"),
    QStringLiteral("C:\\Temp\\{0F8B}.m4a"),
    QStringLiteral("a\\\"b"),
    QStringLiteral("a\\\\\"b"),
    QStringLiteral("line\nbreak\r\n"),
    QStringLiteral("tab\there"),
    QStringLiteral("  leading and trailing  "),
    QStringLiteral("pass\" --exec \"rm -rf ~"),
    QStringLiteral("--exec=touch${IFS}x"),
    QStringLiteral("https://example.com/watch?v=x&list=y#t=1"),
    QStringLiteral("Grüße – 日本語 – 🎬"),
};
