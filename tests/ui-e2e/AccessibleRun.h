#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// Fresh per-user folders under Root, with the settings the tests' windows start with and the
// Extra lines.
QProcessEnvironment UserEnvironment(const QString& Root, const QString& Extra = QString());

// Runs the program on its own X server and accessibility bus with Driver (a script beside this
// file) and its arguments; the transcript of both, and the driver's exit code.
int RunAccessible(const QProcessEnvironment& Env, const QString& Link, const QString& Driver,
                  const QStringList& DriverArgs, QString& Transcript);
