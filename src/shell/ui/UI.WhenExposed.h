#pragma once

#include <QEvent>
#include <QObject>
#include <QWindow>

#include <functional>
#include <utility>

// Calls a function once, when the window it watches (as its event filter) is first mapped and
// exposed: the moment a user sees it.
class TWhenExposed : public QObject {
public:
    explicit TWhenExposed(std::function<void()> Exposed, QObject* Parent = nullptr)
        : QObject(Parent)
        , FExposed(std::move(Exposed))
    {
    }

    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Event->type() == QEvent::Expose && FExposed && static_cast<QWindow*>(Watched)->isExposed())
            std::exchange(FExposed, nullptr)();
        return false;
    }

private:
    std::function<void()> FExposed;
};
