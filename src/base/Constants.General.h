#pragma once

#include <QString>

// Words the whole program shares. Tests compare against these texts, so each lives in one place.

// The program's name as the user sees it: window caption, dialog captions, status bar.
inline const QString kProgramTitle = QStringLiteral("Norvan Video Downloader");
// The name of the program's folders, its log entries' application field and its credential-store
// service.
inline const QString kAppId = QStringLiteral("NorvanVideoDownloader");

// The level texts that Log accepts; any other text writes nothing.
inline const QString kLogInfo = QStringLiteral("Info");
inline const QString kLogError = QStringLiteral("Error");
inline const QString kLogWarning = QStringLiteral("Warning");

// The version of this build, from the project's version in CMake: "1.1.2.7".
QString ProgramVersion();
// Its fourth number alone, the build number: "7".
QString ProgramBuildNumber();
// The status bar's text before the build number: "Norvan Video Downloader 1.1.2.".
QString ProgramVersionText();
// The three-number version the maker publishes and the update check compares with: "1.1.2".
QString ProgramShortVersion();
// Who makes the program, as the About window's notice names them.
inline const QString kMakerName = QStringLiteral("Norvan");
