#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// A small INI store that edits a file in place: existing keys keep their places, new keys are
// appended to their section, unknown lines are kept as they are, sections and keys are matched
// without regard to case and values are written unquoted. The text is UTF-8; a byte-order mark
// and the file's line ends are kept. Saving replaces the file atomically.
class TIniFile {
public:
    explicit TIniFile(const QString& FilePath);

    const QString& FilePath() const { return FFilePath; }

    // Reads the file; a missing file reads as empty. False when it exists but cannot be read.
    bool Load(QString* ErrorMsg = nullptr);
    // Load without the file: reads the file's bytes.
    void Parse(QByteArray Bytes);
    // Writes the file through a temporary file and a rename. False with the reason on failure.
    bool Save(QString* ErrorMsg = nullptr) const;
    // Files holding secrets are created readable by their owner only.
    void SetOwnerOnly(bool Value) { FOwnerOnly = Value; }

    bool ValueExists(const QString& Section, const QString& Key) const;
    QString ReadString(const QString& Section, const QString& Key, const QString& Default) const;
    // A value that is not an integer (decimal, or hexadecimal after "$" or "0x") gives the default.
    int ReadInteger(const QString& Section, const QString& Key, int Default) const;
    // Any integer other than 0 is true; anything else gives the default.
    bool ReadBool(const QString& Section, const QString& Key, bool Default) const;

    void WriteString(const QString& Section, const QString& Key, const QString& Value);
    void WriteInteger(const QString& Section, const QString& Key, int Value);
    void WriteBool(const QString& Section, const QString& Key, bool Value);

    QString Text() const;
    // The file's bytes: the kept byte-order mark, then every line with the file's line end.
    QByteArray Content() const;

private:
    struct TLine {
        QString Raw;         // the line as read, used for lines that are not key=value
        QByteArray Original; // the bytes as read, when they were not UTF-8; written back unchanged
        QString Key;         // empty for other lines
        QString Value;
    };
    struct TSection {
        QString Name; // empty for the lines before the first header
        QString Header;
        QByteArray HeaderOriginal;
        std::vector<TLine> Lines;
    };

    template <typename F> void ForEachLine(F&& Visit) const;

    template <typename Self> static auto* FindSection(Self& Ini, const QString& Name);
    template <typename Self> static auto* FindLine(Self& Ini, const QString& Section, const QString& Key);

    QString FFilePath;
    std::vector<TSection> FSections;
    bool FHasBom = false;
    QString FLineEnd;
    bool FOwnerOnly = false;
};
