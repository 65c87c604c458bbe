/*
 * A non-modal dialog where links are typed or dropped into one text box, one per line. eventFilter
 * catches drops on the text box's viewport and checks them with CanTake. It then splits them with
 * DroppedLinks, appends each non-blank link with AppendLine and accepts the drop with Take. The
 * Add button splits the whole text with TEximLinksText::TextLines and refuses an empty result with
 * a message box. Otherwise it closes the dialog and passes the lines to OnAddLinks.
 */
#include "shell/ui/UI.BatchAdd.h"

#include "base/Utils.UserInteraction.h"
#include "maintenance/Exim.LinksText.h"

#include <QDropEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

namespace {

const QString kUriListMime = QStringLiteral("text/uri-list");

// A drag the text box takes: a link or text, offered for copying or linking.
bool CanTake(const QDropEvent& Event)
{
    const QMimeData* data = Event.mimeData();
    if (!data || !(data->hasFormat(kUriListMime) || data->hasText()))
        return false;
    // Only copy or link is accepted, so a drag that offers nothing but a move is refused.
    return (Event.possibleActions() & (Qt::CopyAction | Qt::LinkAction)) != Qt::IgnoreAction;
}

// Copy where the source offers it, else link; never move the link away from its source.
void Take(QDropEvent& Event)
{
    Event.setDropAction((Event.possibleActions() & Qt::CopyAction) ? Qt::CopyAction : Qt::LinkAction);
    Event.accept();
}

} // namespace

TBatchAddForm::TBatchAddForm(IUserInteraction& Interaction, QWidget* MainWindow)
    : TToolWindow(MainWindow)
    , FInteraction(Interaction)
{
    setObjectName(QStringLiteral("BatchAddForm"));
    setModal(false);
    setSizeGripEnabled(true);

    FInfoLabel = new QLabel(this);
    FInfoLabel->setObjectName(QStringLiteral("InfoLabel"));
    FLinksMemo = new QPlainTextEdit(this);
    FLinksMemo->setObjectName(QStringLiteral("LinksMemo"));
    // Without wrapping, each line on screen is one link.
    FLinksMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Tab moves on to the Add button instead of typing a tab into the links.
    FLinksMemo->setTabChangesFocus(true);
    FInfoLabel->setBuddy(FLinksMemo);
    // Drops reach the text box's viewport; they are taken there before the text box would insert
    // the text at the mouse position.
    FLinksMemo->setAcceptDrops(true);
    FLinksMemo->viewport()->installEventFilter(this);

    FAddBtn = new QPushButton(this);
    FAddBtn->setObjectName(QStringLiteral("AddBtn"));
    // Keeps the button from becoming the dialog's default button when it has focus.
    FAddBtn->setAutoDefault(false);
    FAddBtn->setMinimumWidth(75);
    connect(FAddBtn, &QPushButton::clicked, this, &TBatchAddForm::AddBtnClick);

    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    buttons->addWidget(FAddBtn);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FInfoLabel);
    layout->addWidget(FLinksMemo, 1);
    layout->addLayout(buttons);
    resize(520, 340);
    RetranslateUi();
}

void TBatchAddForm::RetranslateUi()
{
    setWindowTitle(tr("Add Video Links in Batch"));
    FInfoLabel->setText(tr("Please enter links below, one link per line."));
    FLinksMemo->setAccessibleName(tr("Links"));
    FLinksMemo->setAccessibleDescription(FInfoLabel->text());
    FAddBtn->setText(tr("Add", "add the links typed"));
}

void TBatchAddForm::showEvent(QShowEvent* Event)
{
    // Each opening starts with an empty text box, so links already handed over are not offered
    // again.
    FLinksMemo->clear();
    TToolWindow::showEvent(Event);
    FLinksMemo->setFocus();
}

void TBatchAddForm::AddBtnClick()
{
    const QStringList lines = TEximLinksText::TextLines(FLinksMemo->toPlainText());
    if (lines.isEmpty()) {
        FInteraction.MessageBox(tr("Please add links first."), tr("Error"), IUserInteraction::TIcon::Error,
                                IUserInteraction::TButtons::Ok);
        return;
    }
    // The lines were read out before this, so closing first does not change what OnAddLinks gets.
    close();
    if (OnAddLinks)
        OnAddLinks(lines);
}

QStringList TBatchAddForm::DroppedLinks(const QMimeData& Data)
{
    QStringList links;
    if (Data.hasFormat(kUriListMime)) {
        // The links as the source wrote them, not as QUrl would re-encode them.
        const QStringList lines = QString::fromUtf8(Data.data(kUriListMime)).split(QLatin1Char('\n'));
        // Example: "a\r\nb\r\n" gives "a", "b" and a last empty line; the \r is dropped here, and
        // the caller's blank check skips the empty line.
        for (QString line : lines) {
            if (line.endsWith(QLatin1Char('\r')))
                line.chop(1);
            // Lines starting with # are comments in a URL list, not links.
            if (!line.startsWith(QLatin1Char('#')))
                links.append(line);
        }
    } else {
        links.append(Data.text());
    }
    return links;
}

void TBatchAddForm::AppendLine(const QString& Line)
{
    QTextCursor cursor(FLinksMemo->document());
    cursor.movePosition(QTextCursor::End);
    const QString text = FLinksMemo->toPlainText();
    // A newline goes in front only when the text so far does not end in one: "x" plus "y" and
    // "x\n" plus "y" both give "x\ny".
    cursor.insertText(text.isEmpty() || text.endsWith(QLatin1Char('\n')) ? Line : QLatin1Char('\n') + Line);
}

bool TBatchAddForm::eventFilter(QObject* Watched, QEvent* Event)
{
    // Only the text box's viewport is handled here; any other watched object goes to the base
    // filter.
    if (Watched != FLinksMemo->viewport())
        return QDialog::eventFilter(Watched, Event);
    switch (Event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(Event);
        if (CanTake(*drag))
            Take(*drag);
        else
            drag->ignore();
        // Returning true keeps the text box from handling the drag itself, whether it was taken or
        // refused.
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(Event);
        if (!CanTake(*drop)) {
            drop->ignore();
            return true;
        }
        // Each link goes on its own line at the end of the text, not where the mouse is.
        for (const QString& link : DroppedLinks(*drop->mimeData())) {
            if (!link.trimmed().isEmpty())
                AppendLine(link);
        }
        Take(*drop);
        return true;
    }
    default: return QDialog::eventFilter(Watched, Event);
    }
}
