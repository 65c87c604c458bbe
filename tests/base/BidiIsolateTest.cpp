#include "base/Utils.BidiIsolate.h"

#include <gtest/gtest.h>

namespace {

// Readable stand-ins for the marks: < first-strong isolate, ( left-to-right isolate, [ right-to-left
// isolate, > pop, } right-to-left override.
QString Marked(const char* Text)
{
    QString result = QString::fromUtf8(Text);
    result.replace(QLatin1Char('<'), QChar(0x2068));
    result.replace(QLatin1Char('('), QChar(0x2066));
    result.replace(QLatin1Char('['), QChar(0x2067));
    result.replace(QLatin1Char('>'), QChar(0x2069));
    result.replace(QLatin1Char('}'), QChar(0x202E));
    return result;
}

} // namespace

TEST(BidiIsolate, SiteTextIsOneIsolateThatNothingInsideCanLeave)
{
    const struct {
        const char* What;
        const char* Text;
        const char* Isolated;
    } cases[] = {
        {"empty text", "", ""},
        {"a Latin title", "My holiday 2024", "<My holiday 2024>"},
        {"a Hebrew title", "שלום עולם", "<שלום עולם>"},
        {"an Arabic title with digits", "مرحبا 123", "<مرحبا 123>"},
        {"a title that opens with digits", "123 שלום", "<123 שלום>"},
        {"a title of blanks", "   ", "<   >"},
        {"isolated already", "<My holiday>", "<My holiday>"},
        {"isolated already, left to right", "(title>", "(title>"},
        {"isolated already, right to left", "[שלום>", "[שלום>"},
        {"two isolates side by side are not one", "(a>(b>", "<(a>(b>>"},
        {"an isolate inside", "a (b> c", "<a (b> c>"},
        {"a pop that would close ours", "evil> }tail", "<evil }tail>"},
        {"a pop before its isolate", ">(a>", "(a>"},
        {"an isolate left open", "a (b", "<a (b>>"},
        {"isolated but left open inside", "<a (b>", "<a (b>>"},
        {"an override stays inside", "}abc", "<}abc>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BidiIsolate(Marked(c.Text)), Marked(c.Isolated)) << c.What;
}
