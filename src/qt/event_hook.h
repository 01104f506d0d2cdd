#pragma once
// An event filter that hands the events of the objects it watches to a
// function; the function returns true to stop an event.

#include <QEvent>
#include <QObject>
#include <functional>

namespace qtfront {

class EventHook : public QObject {
public:
    using Handler = std::function<bool(QObject* watched, QEvent* event)>;

    EventHook(QObject* parent, Handler handler) : QObject(parent), handler_(std::move(handler)) {}

    void watch(QObject* object) { object->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override { return handler_(watched, event); }

private:
    Handler handler_;
};

}  // namespace qtfront
