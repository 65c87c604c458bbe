#include "maintenance/ui/UI.About.h"

#include "base/Constants.General.h"
#include "base/Utils.UserInteraction.h"

#include <QApplication>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kFirstYear = 2018;

} // namespace

TAboutForm::TAboutForm(IUserInteraction& Interaction, const QString& VersionText, const QString& MakerSiteBase,
                       QWidget* MainWindow)
    : TToolWindow(MainWindow, Qt::Tool)
    , FInteraction(Interaction)
    , FVersionText(VersionText)
    , FMakerSiteBase(MakerSiteBase)
{
    setObjectName(QStringLiteral("AboutForm"));
    setModal(false);

    FIcon = new QLabel(this);
    FIcon->setObjectName(QStringLiteral("Icon"));
    FIcon->setFixedSize(64, 64);
    // When the theme has no icon of that name, the application's window icon is used instead;
    // either one is drawn at 64 by 64 to fit the label.
    const QIcon icon = QIcon::fromTheme(QStringLiteral("norvan-video-downloader"), QApplication::windowIcon());
    FIcon->setPixmap(icon.pixmap(64, 64));

    FVersionLabel = new QLabel(this);
    FVersionLabel->setObjectName(QStringLiteral("VersionLabel"));
    // Plain text, so a version string is shown as typed and never read as markup.
    FVersionLabel->setTextFormat(Qt::PlainText);
    FCopyrightLabel = new QLabel(this);
    FCopyrightLabel->setObjectName(QStringLiteral("CopyrightLabel"));
    FCopyrightLabel->setTextFormat(Qt::PlainText);
    FHomepageLinkLabel = new QLabel(this);
    FHomepageLinkLabel->setObjectName(QStringLiteral("HomepageLinkLabel"));
    FHomepageLinkLabel->setTextFormat(Qt::RichText);
    FHomepageLinkLabel->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    FHomepageLinkLabel->setCursor(Qt::PointingHandCursor);
    // The slot takes no argument, so the href is ignored: whatever link is activated, the product
    // page opens.
    connect(FHomepageLinkLabel, &QLabel::linkActivated, this, &TAboutForm::HomepageLinkLabelClick);

    FMemo1 = new QPlainTextEdit(this);
    FMemo1->setObjectName(QStringLiteral("Memo1"));
    FMemo1->setReadOnly(true);

    FCloseBtn = new QPushButton(this);
    FCloseBtn->setObjectName(QStringLiteral("CloseBtn"));
    connect(FCloseBtn, &QPushButton::clicked, this, &TAboutForm::CloseBtnClick);

    auto* labels = new QVBoxLayout();
    labels->addWidget(FVersionLabel);
    labels->addWidget(FCopyrightLabel);
    labels->addWidget(FHomepageLinkLabel);
    labels->addStretch(1);
    auto* top = new QHBoxLayout();
    top->addWidget(FIcon, 0, Qt::AlignTop);
    top->addLayout(labels, 1);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    buttons->addWidget(FCloseBtn);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(FMemo1, 1);
    layout->addLayout(buttons);
    resize(441, 471);
    // Called last, because it writes to every widget made above.
    RetranslateUi();
}

void TAboutForm::RetranslateUi()
{
    setWindowTitle(tr("About", "the window that tells of the program"));
    // The link's target is ours: a translation gives the words alone.
    FHomepageLinkLabel->setText(QStringLiteral("<a href=\"homepage\">%1</a>").arg(tr("Homepage").toHtmlEscaped()));
    FMemo1->setAccessibleName(tr("Licence"));
    // The year is read from the clock on each call, so a language change also refreshes the years
    // in the licence.
    FMemo1->setPlainText(LicenceText(QDate::currentDate().year()));
    FCloseBtn->setText(tr("Close"));
    FCopyrightLabel->setText(CopyrightNotice(QDate::currentDate().year()));
}

QString TAboutForm::CopyrightNotice(int Year)
{
    // If Year equals kFirstYear or comes before it, only kFirstYear is shown. If Year is
    // kFirstYear + 2, the text is kFirstYear, a hyphen, then kFirstYear + 2.
    const QString years =
        Year > kFirstYear ? QStringLiteral("%1-%2").arg(kFirstYear).arg(Year) : QString::number(kFirstYear);
    return tr("Copyright \u00A9 %1 %2", "years, then the maker").arg(years, kMakerName);
}

QString TAboutForm::LicenceText(int Year)
{
    return tr("%1\n%2\n\n"
              "You may use %1 free of charge.\n\n"
              "You may pass the unmodified installer of %1 on to others free of charge, whole and "
              "together with these terms. Selling it, bundling it with other software or passing on a "
              "modified copy needs the written consent of %3.\n\n"
              "You are responsible for what you download with %1 and for respecting the terms of the "
              "sites you download from and the rights of the authors of what you download.\n\n"
              "%1 is provided \"as is\", without warranty of any kind, express or implied, including "
              "but not limited to the warranties of merchantability, fitness for a particular purpose "
              "and non-infringement. In no event shall %3 be liable for any claim, damages or other "
              "liability arising from the program or its use.")
        .arg(kProgramTitle, CopyrightNotice(Year), kMakerName);
}

QString TAboutForm::ProductPage(const QString& MakerSiteBase)
{
    // Plain concatenation: the path begins with a slash, so MakerSiteBase is expected without a
    // trailing one.
    return MakerSiteBase + QStringLiteral("/product/detail/1/norvan-video-downloader");
}

void TAboutForm::showEvent(QShowEvent* Event)
{
    // The texts are set before the base show handler runs, so the window does not appear with old
    // ones.
    FormShow();
    TToolWindow::showEvent(Event);
    FCloseBtn->setFocus();
}

void TAboutForm::FormShow()
{
    // The version is set only here and not in RetranslateUi, since it is not translated.
    FVersionLabel->setText(FVersionText);
    // Recomputed on every show, so a window reopened in a new year shows that year.
    FCopyrightLabel->setText(CopyrightNotice(QDate::currentDate().year()));
}

void TAboutForm::HomepageLinkLabelClick()
{
    // FMakerSiteBase was fixed at construction; opening the URL is left to the interaction object.
    FInteraction.OpenUrl(ProductPage(FMakerSiteBase));
}

void TAboutForm::CloseBtnClick()
{
    close();
}
