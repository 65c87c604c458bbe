#include "base/Utils.SecretMask.h"

#include <gtest/gtest.h>

namespace {

// Links in free text: engine messages, errors, logged command lines. Only the password goes.
TEST(MaskLinkPasswords, HidesThePasswordOfEveryLinkAndNothingElse)
{
    const struct {
        const char* Text;
        const char* Masked;
    } cases[] = {
        {"Cannot add https://bob:s3cret@example.com/watch?v=1",
         "Cannot add https://bob:********@example.com/watch?v=1"},
        {"{'all': 'http://bob:Pr0xy@127.0.0.1:3128'}", "{'all': 'http://bob:********@127.0.0.1:3128'}"},
        {"a http://u:p@h b ftp://v:q@i/x c", "a http://u:********@h b ftp://v:********@i/x c"},
        {"\"socks5://bob:p@ss:w@h:1\"", "\"socks5://bob:********@h:1\""},
        {"http://bob:@h", "http://bob:@h"},
        {"http://bob@h/x", "http://bob@h/x"},
        {"https://www.example.com/@channel", "https://www.example.com/@channel"},
        {"https://host/a:b@c", "https://host/a:b@c"},
        {"https://host:8080/v?x=1", "https://host:8080/v?x=1"},
        {"no link: a:b@c", "no link: a:b@c"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MaskLinkPasswords(QString::fromUtf8(c.Text)), QString::fromUtf8(c.Masked)) << c.Text;
}

// A password is hidden wherever it stands, however short and whatever it is made of; a name only
// where it is a word of its own.
TEST(SecretMask, HidesPasswordsWhateverTheyAreAndNamesAsWords)
{
    const QStringList passwords = {QStringLiteral("x"),     QStringLiteral(".*"),  QStringLiteral("\\d+$"),
                                   QStringLiteral("pä ss"), QStringLiteral("a|b"), QStringLiteral("  ")};
    for (const QString& password : passwords) {
        TSecretMask mask;
        mask.AddPassword(password);
        const QString masked =
            mask.Apply(QStringLiteral("<") + password + QStringLiteral(">x<") + password + QStringLiteral(">"));
        EXPECT_FALSE(masked.contains(password)) << password.toStdString() << " in " << masked.toStdString();
        EXPECT_TRUE(masked.startsWith(QStringLiteral("<********>"))) << masked.toStdString();
    }

    TSecretMask mask;
    mask.AddPassword(QStringLiteral("abc"));
    mask.AddPassword(QStringLiteral("abcdef"));
    EXPECT_EQ(mask.Apply(QStringLiteral("abcdef abc")), QStringLiteral("******** ********"))
        << "the longer secret is hidden whole";

    TSecretMask names;
    names.AddName(QStringLiteral("me"));
    names.AddName(QStringLiteral("jo.doe@mail.example"));
    EXPECT_EQ(names.Apply(QStringLiteral("-u me: message for me, jo.doe@mail.example; memes")),
              QStringLiteral("-u ********: message for ********, ********; memes"));
    EXPECT_EQ(names.Apply(QStringLiteral("http://me:pw@h")), QStringLiteral("http://********:********@h"));

    // As the engine lists its arguments, a Python list: quotes, backslashes and control characters
    // escaped, in single quotes or, with a single quote alone, in double ones.
    const struct {
        const char* Secret;
        const char* Shown;
        const char* Masked = "['-p', '********']";
    } echoes[] = {
        {"it's \\ \"x\"", "['-p', 'it\\'s \\\\ \"x\"']"},
        {"it's", "['-p', \"it's\"]", "['-p', \"********\"]"},
        {"a\\b", "['-p', 'a\\\\b']"},
        {"tab\there\x01", "['-p', 'tab\\there\\x01']"},
        {"nb\u00a0sp", "['-p', 'nb\\xa0sp']"},
    };
    for (const auto& echo : echoes) {
        TSecretMask python;
        python.AddPassword(QString::fromUtf8(echo.Secret));
        EXPECT_EQ(python.Apply(QString::fromUtf8(echo.Shown)), QString::fromUtf8(echo.Masked)) << echo.Shown;
    }

    TSecretMask empty;
    empty.AddName(QString());
    empty.AddPassword(QString());
    EXPECT_EQ(empty, TSecretMask());
    EXPECT_EQ(empty.Apply(QStringLiteral("text")), QStringLiteral("text"));
}

} // namespace
