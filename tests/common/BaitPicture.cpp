#include "common/BaitPicture.h"

#include <QFile>

#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <unistd.h>

TBaitPicture::TBaitPicture(const QString& Folder, const QString& Name)
    : FPath(Folder + QLatin1Char('/') + Name)
{
    FPicture = QImage(16, 16, QImage::Format_RGB32);
    FPicture.fill(Qt::red);
    EXPECT_TRUE(FPicture.save(FPath, "PNG")) << FPath.toStdString();
    FHandle = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    EXPECT_GE(FHandle, 0);
    EXPECT_GE(::inotify_add_watch(FHandle, QFile::encodeName(FPath).constData(), IN_OPEN), 0);
}

TBaitPicture::~TBaitPicture()
{
    if (FHandle >= 0)
        ::close(FHandle);
}

int TBaitPicture::Opens()
{
    alignas(inotify_event) char buffer[4096];
    for (;;) {
        const ssize_t size = ::read(FHandle, buffer, sizeof buffer);
        if (size <= 0)
            break;
        for (const char* at = buffer; at < buffer + size;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            if (event->mask & IN_OPEN)
                ++FOpens;
            at += sizeof(inotify_event) + event->len;
        }
    }
    return FOpens;
}
