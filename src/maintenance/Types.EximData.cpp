#include "maintenance/Types.EximData.h"

#include <utility>

TEximData::TEximData()
    : FOwnedVideoInfo(std::make_unique<TVideoInfo>())
{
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
TEximData::TEximData(TEximData&&) noexcept = default;
TEximData& TEximData::operator=(TEximData&&) noexcept = default;

void TEximData::AddTemplate(std::unique_ptr<TEncodingTemplate> Template)
{
    FTemplates.push_back(Template.get());
    FOwnedTemplates.push_back(std::move(Template));
}

std::unique_ptr<TVideoInfo> TEximData::TakeVideoInfo()
{
    if (FOwnedVideoInfo)
        FVideoInfo = nullptr;
    return std::move(FOwnedVideoInfo);
}
