#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QTranslator;

// Texts the program keeps in English and shows in the language of the moment: a row's state is
// stored so in the kept list and export files, and a change of language must reach rows already
// there. The texts are sentences of one translation context: sources as they are, and templates
// whose placeholders (%1…%9, a count %n) the program filled in English.
//
// Shown reads a kept text back: each line is a sequence of such sentences, each shown translated
// with the values of its placeholders (themselves shown, should they be sentences of ours); what
// follows them and a line that begins otherwise (the engine's own words) show as they are.
class TKeptText {
public:
    // A source as QT_TRANSLATE_NOOP (Counted: QT_TRANSLATE_N_NOOP) marks it in Context.
    struct TSource {
        const char* Text;
        bool Counted = false;
    };

    // EnglishForms: a catalogue of the English plural forms ("1 file", "%n files"); without one a
    // counted source's "(s)" stands for the English plural.
    TKeptText(const char* Context, const std::vector<TSource>& Sources,
              const QString& EnglishForms = QStringLiteral(":/i18n/norvan_en.qm"));
    ~TKeptText();
    TKeptText(const TKeptText&) = delete;
    TKeptText& operator=(const TKeptText&) = delete;

    // What is kept: Source in English, %n as Count, %1… as Args.
    QString English(const char* Source, const QStringList& Args = {}, int Count = -1) const;
    // Text in the language of the moment.
    QString Shown(const QString& Text) const;

private:
    struct TPattern {
        const char* Source;
        bool Counted;
        QRegularExpression Whole;
        QRegularExpression Sentence;
        // The placeholder each capture fills: 0 for the count, else 1…9.
        std::vector<int> Captures;
        // The first letter of its words, so that a line that begins otherwise costs no match; null
        // when it begins with a placeholder.
        QChar First;
    };

    QString EnglishForm(const char* Source, int Count) const;
    void AddPattern(const char* Source, bool Counted, const QString& Form);
    QString ShownLine(const QString& Line, int Depth) const;
    QString Filled(const TPattern& Pattern, const QRegularExpressionMatch& Match, int Depth) const;

    const char* FContext;
    std::unique_ptr<QTranslator> FForms;
    std::vector<TPattern> FPatterns;
};
