#include "maintenance/ui/UI.Update.h"

#include "base/Utils.Methods.h"
#include "base/Utils.UserInteraction.h"
#include "maintenance/ui/UI.ChangeLogBrowser.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

TUpdateForm::TUpdateForm(IUserInteraction& Interaction, const QString& MakerSiteBase, QWidget* MainWindow)
    : QDialog(MainWindow, Qt::Tool)
    , FInteraction(Interaction)
    , FMakerSiteBase(MakerSiteBase)
{
    setObjectName(QStringLiteral("UpdateForm"));
    setModal(false);

    FVersionLabel = new QLabel(this);
    FVersionLabel->setObjectName(QStringLiteral("VersionLabel"));
    FVersionLabel->setTextFormat(Qt::PlainText);
    FChangeLogLabel = new QLabel(this);
    FChangeLogLabel->setObjectName(QStringLiteral("Label1"));
    FWebBrowser1 = new TChangeLogBrowser(this);
    FWebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    FChangeLogLabel->setBuddy(FWebBrowser1);
    // A link in the change log opens in the user's browser, and only when it leads to the maker's
    // site: the log is outside text.
    connect(FWebBrowser1, &QTextBrowser::anchorClicked, this, [this](const QUrl& Link) {
        if (IsLinkOnSite(Link, FMakerSiteBase))
            FInteraction.OpenUrl(Link.toString(QUrl::FullyEncoded));
    });

    FDownloadBtn = new QPushButton(this);
    FDownloadBtn->setObjectName(QStringLiteral("DownloadBtn"));
    FCancelBtn = new QPushButton(this);
    FCancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    FCancelBtn->setAutoDefault(false);
    connect(FDownloadBtn, &QPushButton::clicked, this, &TUpdateForm::DownloadBtnClick);
    connect(FCancelBtn, &QPushButton::clicked, this, &TUpdateForm::CancelBtnClick);

    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    buttons->addWidget(FDownloadBtn);
    buttons->addWidget(FCancelBtn);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FVersionLabel);
    layout->addWidget(FChangeLogLabel);
    layout->addWidget(FWebBrowser1, 1);
    layout->addLayout(buttons);
    resize(480, 360);
    RetranslateUi();
}

void TUpdateForm::RetranslateUi()
{
    setWindowTitle(tr("New Version"));
    FChangeLogLabel->setText(tr("Change log:"));
    FWebBrowser1->setAccessibleName(tr("Change log"));
    FDownloadBtn->setText(tr("Download", "open the page of the new version"));
    FCancelBtn->setText(tr("Cancel"));
    if (!FVersion.isEmpty())
        FVersionLabel->setText(tr("There is a new version: %1").arg(FVersion));
}

void TUpdateForm::changeEvent(QEvent* Event)
{
    QDialog::changeEvent(Event);
    if (Event->type() == QEvent::LanguageChange)
        RetranslateUi();
}

void TUpdateForm::ShowNewVersion(const TUpdateData& UpdateData)
{
    FVersion = UpdateData.VersionStr;
    RetranslateUi();
    FDownloadLink = UpdateData.DownloadLink;
    // The change log is HTML and is shown rendered.
    FWebBrowser1->clear();
    FWebBrowser1->setHtml(UpdateData.ChangeLog);
    show();
    raise();
    activateWindow();
}

QString TUpdateForm::DownloadPage(const QString& MakerSiteBase, const QString& Link)
{
    if (Link.isEmpty())
        return MakerSiteBase;
    // A link without a scheme is a path on the site. Whatever comes out must lie on the site's host
    // ("@elsewhere.example" joined to the address names another host); anything else opens the site.
    QUrl page(Link);
    if (page.scheme().isEmpty())
        page = QUrl(MakerSiteBase + Link);
    return IsLinkOnSite(page, MakerSiteBase) ? page.toString(QUrl::FullyEncoded) : MakerSiteBase;
}

void TUpdateForm::DownloadBtnClick()
{
    FInteraction.OpenUrl(DownloadPage(FMakerSiteBase, FDownloadLink));
    close();
}

void TUpdateForm::CancelBtnClick()
{
    close();
}
