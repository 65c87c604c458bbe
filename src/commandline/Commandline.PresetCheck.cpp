/*
 * Checks a preset's values and an imported output folder, producing refusals as readable
 * sentences. Problem tests the preset's fields in a fixed order and returns the end of a sentence
 * for the first one that fails. Named completes that sentence with the preset's name, and Check
 * and Refusal are the public ways in. OutsideFolderProblem runs its own path tests and then looks
 * at the disk: the nearest existing folder, whether it can be written and its file system type.
 * IsLanguageCode is shared with Problem's subtitle test.
 */
#include "commandline/Commandline.PresetCheck.h"

#include "commandline/Commandline.SponsorBlock.h"
#include "model/Types.PresetList.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>

namespace {

bool HasControl(const QString& Text)
{
    // True when any character is in the Unicode control category, such as a line end, a tab or
    // 0x7F.
    return std::any_of(Text.begin(), Text.end(), [](QChar C) { return C.category() == QChar::Other_Control; });
}

// Every category of List is one the service knows, and none is written twice.
bool KnownCategories(const QString& List)
{
    // Categories returns each known name at most once, so the counts match only when every entry
    // is known and none repeats. "sponsor,intro,sponsor" gives 3 against 2 and fails;
    // "sponsor,,intro" passes, because both sides skip empty entries.
    const QStringList given = List.split(QLatin1Char(','), Qt::SkipEmptyParts);
    return TSponsorBlock::Categories(List).size() == given.size();
}

// Returns empty when every test passes; otherwise the first failing test decides the message,
// which Named completes.
QString Problem(const TPreset& Preset)
{
    QString error;
    if (!TPresetList::IsValidId(Preset.Id))
        return TPresetCheck::tr("its id is not one the program gives.");
    // CheckName writes its own message into error, and that message is passed on unchanged.
    if (!TPresetList::CheckName(Preset.Name, error))
        return error;
    if (const auto& rule = Preset.Format) {
        if (rule->Kind != iftVideo && rule->Kind != iftAudio)
            return TPresetCheck::tr("its format is neither video nor audio.");
        // A height of 0 is accepted; only values outside 0 to kMaxHeight are refused.
        if (rule->MaxHeight < 0 || rule->MaxHeight > TPresetCheck::kMaxHeight)
            return TPresetCheck::tr("its highest picture is no height.");
        // tofNone means no container was chosen; any other value must have a name.
        if (rule->Container != tofNone && TFormatRule::ContainerName(rule->Container).isEmpty())
            return TPresetCheck::tr("its container is not one the program knows.");
    }
    if (const auto& languages = Preset.SubtitleLanguages) {
        if (languages->size() > TPresetCheck::kMaxLanguages)
            return TPresetCheck::tr("it names more than %n subtitle languages.", nullptr, TPresetCheck::kMaxLanguages);
        for (const QString& language : *languages)
            if (!TPresetCheck::IsLanguageCode(language))
                return TPresetCheck::tr("\"%1\" is no subtitle language.").arg(language.left(40));
    }
    if (const auto& part = Preset.Part) {
        // To == -1 means "to the end"; otherwise To must come after From. From 30 with To 30
        // fails, and From 30 with To -1 passes.
        const bool bounded = part->From >= 0 && part->From <= TPresetCheck::kMaxSeconds &&
                             part->To <= TPresetCheck::kMaxSeconds && (part->To == -1 || part->To > part->From);
        if (!bounded)
            return TPresetCheck::tr("its part of the video does not begin before it ends.");
    }
    for (const auto& list : {Preset.SponsorBlockRemove, Preset.SponsorBlockMark})
        if (list && !KnownCategories(*list))
            return TPresetCheck::tr("it names SponsorBlock categories the service does not know.");
    const QString& folder = Preset.OutputFolder;
    // An empty folder is accepted.
    if (!folder.isEmpty() &&
        (folder.size() > TPresetCheck::kMaxFolderLength || HasControl(folder) || !QDir::isAbsolutePath(folder)))
        return TPresetCheck::tr("its output folder is not a whole path.");
    if (Preset.ExtraEngineOptions.size() > TPresetCheck::kMaxOptionsLength)
        return TPresetCheck::tr("its extra engine options are longer than %n characters.", nullptr,
                                TPresetCheck::kMaxOptionsLength);
    return QString();
}

QString Named(const TPreset& Preset, const QString& Problem)
{
    // The name is trimmed and cut to kMaxNameLength; an empty name, or one with control
    // characters, gives the sentence without a name.
    const QString name = Preset.Name.trimmed().left(TPresetList::kMaxNameLength);
    return name.isEmpty() || HasControl(name)
               ? TPresetCheck::tr("A preset cannot be used: %1").arg(Problem)
               : TPresetCheck::tr("The preset \"%1\" cannot be used: %2").arg(name, Problem);
}

// Folders of the system, and a file system's type that reaches over the network.
const QStringList kSystemFolders = {
    QStringLiteral("/bin"),  QStringLiteral("/boot"),  QStringLiteral("/dev"),   QStringLiteral("/etc"),
    QStringLiteral("/lib"),  QStringLiteral("/lib32"), QStringLiteral("/lib64"), QStringLiteral("/libx32"),
    QStringLiteral("/opt"),  QStringLiteral("/proc"),  QStringLiteral("/root"),  QStringLiteral("/run"),
    QStringLiteral("/sbin"), QStringLiteral("/srv"),   QStringLiteral("/sys"),   QStringLiteral("/usr"),
    QStringLiteral("/var"),
};
// Compared with QStorageInfo's file system type after it is lowercased.
const QStringList kNetworkFileSystems = {
    QStringLiteral("nfs"),        QStringLiteral("nfs4"),        QStringLiteral("cifs"),  QStringLiteral("smb"),
    QStringLiteral("smb2"),       QStringLiteral("smb3"),        QStringLiteral("smbfs"), QStringLiteral("ncpfs"),
    QStringLiteral("afs"),        QStringLiteral("9p"),          QStringLiteral("ceph"),  QStringLiteral("glusterfs"),
    QStringLiteral("fuse.sshfs"), QStringLiteral("fuse.rclone"), QStringLiteral("davfs"), QStringLiteral("fuse.davfs"),
};

} // namespace

bool TPresetCheck::Check(const TPreset& Preset, QString& ErrorMsg)
{
    const QString problem = Problem(Preset);
    // ErrorMsg is cleared on success, so no earlier message stays in it.
    ErrorMsg = problem.isEmpty() ? QString() : Named(Preset, problem);
    return problem.isEmpty();
}

QString TPresetCheck::Refusal(const TPreset& Preset, const QString& Problem)
{
    return Named(Preset, Problem);
}

QString TPresetCheck::OutsideFolderProblem(const QString& Folder)
{
    if (Folder.isEmpty())
        return QString();
    const QString clean = QDir::cleanPath(Folder);
    // Segments come from the raw path, so ".." is seen before cleanPath folds it away:
    // "/home/u/../../etc" cleans to "/etc", but is refused here first.
    const QStringList segments = QDir::fromNativeSeparators(Folder).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (Folder.size() > kMaxFolderLength || HasControl(Folder) || !QDir::isAbsolutePath(Folder) ||
        segments.contains(QStringLiteral("..")))
        return tr("its output folder is not a whole path without \"..\"");
    // Paths that begin with two slashes or two backslashes name a network share.
    if (Folder.startsWith(QLatin1String("//")) || Folder.startsWith(QLatin1String("\\\\")))
        return tr("its output folder lies on the network");
    if (clean == QLatin1String("/") ||
        std::any_of(kSystemFolders.begin(), kSystemFolders.end(),
                    [&clean](const QString& System) {
                        // The added slash makes "/usr" match "/usr/share" but not "/usrdata". A
                        // segment starting with "." refuses hidden folders such as
                        // "/home/u/.cache".
                        return clean == System || clean.startsWith(System + QLatin1Char('/'));
                    }) ||
        std::any_of(segments.begin(), segments.end(),
                    [](const QString& Segment) { return Segment.startsWith(QLatin1Char('.')); }))
        return tr("its output folder is a folder of the system or a hidden one");
    // The folder, or the nearest folder above it that is there, which it would be made in.
    QFileInfo existing(clean);
    // Climbs to the nearest folder that exists; the root's path equals its own parent, so the loop
    // stops there. "/home/u/new/sub" becomes "/home/u/new" and then "/home/u".
    while (!existing.exists() && existing.absolutePath() != existing.absoluteFilePath())
        existing.setFile(existing.absolutePath());
    if (!existing.isDir() || !existing.isWritable())
        return tr("its output folder is not one you can write to");
    // The type comes from the file system that holds the existing folder, since the folder itself
    // may not exist yet.
    const QString type = QString::fromLatin1(QStorageInfo(existing.absoluteFilePath()).fileSystemType()).toLower();
    if (kNetworkFileSystems.contains(type))
        return tr("its output folder lies on the network");
    return QString();
}

bool TPresetCheck::IsLanguageCode(const QString& Code)
{
    // Length must be between 1 and kMaxLanguageLength.
    if (Code.isEmpty() || Code.size() > kMaxLanguageLength)
        return false;
    return std::all_of(Code.begin(), Code.end(), [](QChar C) {
        // The test for values below 128 keeps only ASCII, since isLetterOrNumber alone admits
        // letters of any script.
        return C.unicode() < 128 && (C.isLetterOrNumber() || C == QLatin1Char('-') || C == QLatin1Char('_'));
    });
}
