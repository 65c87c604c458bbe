#include "base/Utils.BidiIsolate.h"

namespace {

constexpr char16_t kLeftToRightIsolate = u'\u2066';
constexpr char16_t kRightToLeftIsolate = u'\u2067';
constexpr char16_t kFirstStrongIsolate = u'\u2068';
constexpr char16_t kPopDirectionalIsolate = u'\u2069';

bool OpensIsolate(QChar Char)
{
    return Char == kLeftToRightIsolate || Char == kRightToLeftIsolate || Char == kFirstStrongIsolate;
}

// The text with every isolate it opens closed, and no pop without its isolate.
QString Balanced(const QString& Text)
{
    QString result;
    result.reserve(Text.size() + 2);
    int open = 0;
    for (const QChar c : Text) {
        if (OpensIsolate(c)) {
            ++open;
        } else if (c == kPopDirectionalIsolate) {
            if (open == 0)
                continue;
            --open;
        }
        result.append(c);
    }
    result.append(QString(open, QChar(kPopDirectionalIsolate)));
    return result;
}

// True when the isolate the (balanced) text begins with ends with its last character.
bool IsOneIsolate(const QString& Text)
{
    if (Text.isEmpty() || !OpensIsolate(Text.front()))
        return false;
    int open = 0;
    for (qsizetype i = 0; i < Text.size(); ++i) {
        if (OpensIsolate(Text.at(i)))
            ++open;
        else if (Text.at(i) == kPopDirectionalIsolate && --open == 0)
            return i == Text.size() - 1;
    }
    return false;
}

} // namespace

QString BidiIsolate(const QString& Text)
{
    if (Text.isEmpty())
        return Text;
    const QString balanced = Balanced(Text);
    if (IsOneIsolate(balanced))
        return balanced;
    return QChar(kFirstStrongIsolate) + balanced + QChar(kPopDirectionalIsolate);
}
