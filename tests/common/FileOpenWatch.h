#pragma once

#include <QFile>
#include <QString>

#include <cerrno>
#include <sys/inotify.h>
#include <unistd.h>

// Counts how often a file is opened, by this process or any other, while the watch lives. The
// kernel queues each open as it happens, so Opens() right after a call sees the opens it made.
class TFileOpenWatch {
public:
    explicit TFileOpenWatch(const QString& Path)
        : FDescriptor(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (FDescriptor >= 0)
            FWatch = inotify_add_watch(FDescriptor, QFile::encodeName(Path).constData(), IN_OPEN | IN_CLOSE);
    }
    ~TFileOpenWatch()
    {
        if (FDescriptor >= 0)
            close(FDescriptor);
    }
    TFileOpenWatch(const TFileOpenWatch&) = delete;
    TFileOpenWatch& operator=(const TFileOpenWatch&) = delete;

    bool IsWatching() const { return FWatch >= 0; }

    // The opens seen so far.
    int Opens()
    {
        alignas(inotify_event) char buffer[4096];
        for (;;) {
            const ssize_t read = ::read(FDescriptor, buffer, sizeof(buffer));
            if (read <= 0)
                return FOpens;
            for (ssize_t at = 0; at < read;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->mask & IN_OPEN)
                    ++FOpens;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
    }

private:
    int FDescriptor;
    int FWatch = -1;
    int FOpens = 0;
};
