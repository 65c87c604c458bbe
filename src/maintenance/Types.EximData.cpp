/*
 * FVideoInfo is the pointer always read. FOwnedVideoInfo is set only when the record owns the
 * video. Likewise FTemplates is the list read, and FOwnedTemplates keeps alive the templates added
 * with AddTemplate.
 */
#include "maintenance/Types.EximData.h"

#include "base/Utils.Logger.h"

#include <QFile>

#include <utility>

TEximData::TEximData()
    : FOwnedVideoInfo(std::make_unique<TVideoInfo>())
{
    // The video lives on the heap, so moving the record keeps this pointer valid.
    FVideoInfo = FOwnedVideoInfo.get();
}

TEximData::TEximData(std::unique_ptr<TVideoInfo> VideoInfo, QByteArray ImageData)
    : FImageData(std::move(ImageData))
    , FVideoInfo(VideoInfo.get())
    , FOwnedVideoInfo(std::move(VideoInfo))
{
}

TEximData::TEximData(QByteArray ImageData, const std::vector<const TEncodingTemplate*>& Templates,
                     const TVideoInfo& VideoInfo)
    : FImageData(std::move(ImageData))
    , FTemplates(Templates)
    , FVideoInfo(&VideoInfo)
{
}

TEximData::~TEximData() = default;
// The moved raw pointers still point at the same heap objects the moved unique_ptrs own.
TEximData::TEximData(TEximData&&) noexcept = default;
TEximData& TEximData::operator=(TEximData&&) noexcept = default;

void TEximData::AddTemplate(std::unique_ptr<TEncodingTemplate> Template)
{
    // get() before the move, which would leave Template null.
    FTemplates.push_back(Template.get());
    FOwnedTemplates.push_back(std::move(Template));
}

std::unique_ptr<TVideoInfo> TEximData::TakeVideoInfo()
{
    // A record that owns no video keeps its reference and returns null.
    if (FOwnedVideoInfo)
        FVideoInfo = nullptr;
    return std::move(FOwnedVideoInfo);
}

TEximData TEximData::ForExport(const QByteArray& PreviewData, const QString& PreviewFile,
                               const std::vector<const TEncodingTemplate*>& Templates, const TVideoInfo& VideoInfo)
{
    // Shown bytes win over the file; with both empty the record gets no picture.
    if (!PreviewData.isEmpty() || PreviewFile.isEmpty())
        return TEximData(PreviewData, Templates, VideoInfo);
    QFile file(PreviewFile);
    if (!file.open(QIODevice::ReadOnly)) {
        LogException(QStringLiteral("TMainForm.E3Click"),
                     QStringLiteral("Cannot read the preview \"%1\". %2").arg(PreviewFile, file.errorString()));
        return TEximData(QByteArray(), Templates, VideoInfo);
    }
    return TEximData(file.readAll(), Templates, VideoInfo);
}
