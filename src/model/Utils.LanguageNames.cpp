#include "model/Utils.LanguageNames.h"

#include <QCollator>
#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <numeric>

#include <unicode/uloc.h>

namespace {

// The longest code handed to ICU; the engine's codes are a few letters, and what is longer is
// nothing ICU names.
constexpr qsizetype kLongestCode = 40;

bool IsEnglish(const QString& Language)
{
    return Language.isEmpty() || Language == QLatin1String("en") || Language.startsWith(QLatin1String("en_"));
}

} // namespace

QString TLanguageNames::InterfaceLanguage()
{
    // Each catalogue says which language it is, as Qt's own say which way they are written.
    const QString language = tr("LANGUAGE_CODE", "The code of the language of this translation as QLocale names it "
                                                 "(de, fr, pt_BR): language names are shown and sorted in it");
    static const QRegularExpression kCode(QStringLiteral("^[a-z]{2,3}(_[A-Z][A-Za-z0-9]{1,3})?$"));
    return kCode.match(language).hasMatch() ? language : QStringLiteral("en");
}

QString TLanguageNames::Name(const QString& Code, const QString& EnglishName, const QString& Language)
{
    const QString fallback = EnglishName.isEmpty() ? Code : EnglishName;
    if (IsEnglish(Language) || Code.isEmpty() || Code.size() > kLongestCode)
        return fallback;
    static const QRegularExpression kTag(QStringLiteral("^[A-Za-z0-9]+([-_][A-Za-z0-9]+)*$"));
    if (!kTag.match(Code).hasMatch())
        return fallback;
    const QByteArray code = Code.toLatin1();
    const QByteArray in = Language.toLatin1();
    UChar name[256];
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length =
        uloc_getDisplayName(code.constData(), in.constData(), name, int32_t(std::size(name)), &status);
    // A part the data does not know (a made-up region, an engine's private suffix) comes back as
    // the code itself with a warning: the English name says more. Names taken from the language
    // without its region ("pt" for "pt_BR") are right.
    if ((status != U_ZERO_ERROR && status != U_USING_FALLBACK_WARNING) || length <= 0 ||
        length >= int32_t(std::size(name)))
        return fallback;
    return QString::fromUtf16(name, length);
}

QString TLanguageNames::Shown(const TSubtitleItem& Subtitle)
{
    if (Subtitle.Code.isEmpty())
        return tr("No subtitles");
    return Name(Subtitle.Code, Subtitle.DisplayName);
}

QList<int> TLanguageNames::SortedOrder(const QStringList& Names, int Fixed)
{
    QList<int> order(Names.size());
    std::iota(order.begin(), order.end(), 0);
    if (Fixed >= Names.size())
        return order;
    QCollator collator{QLocale(InterfaceLanguage())};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(order.begin() + qMax(0, Fixed), order.end(),
                     [&](int A, int B) { return collator.compare(Names[A], Names[B]) < 0; });
    return order;
}
