#include "base/Utils.X11Clipboard.h"

#ifdef NORVAN_HAS_XCB
#include <QDeadlineTimer>

#include <poll.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

struct TFree {
    void operator()(void* Pointer) const { std::free(Pointer); }
};
template <class T> using TReply = std::unique_ptr<T, TFree>;

struct TDisconnect {
    void operator()(xcb_connection_t* Connection) const { xcb_disconnect(Connection); }
};

xcb_atom_t Atom(xcb_connection_t* Connection, const char* Name)
{
    const TReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        Connection, xcb_intern_atom(Connection, 0, static_cast<uint16_t>(std::strlen(Name)), Name), nullptr));
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// The next event Wanted takes, or null when the deadline passed, the connection broke or Stopped
// said so; other events are dropped.
template <class TWanted>
TReply<xcb_generic_event_t> WaitForEvent(xcb_connection_t* Connection, const QDeadlineTimer& Deadline,
                                         const std::function<bool()>& Stopped, TWanted Wanted)
{
    for (;;) {
        while (xcb_generic_event_t* raw = xcb_poll_for_event(Connection)) {
            TReply<xcb_generic_event_t> event(raw);
            if (Wanted(*event))
                return event;
        }
        if (xcb_connection_has_error(Connection) || Deadline.hasExpired() || (Stopped && Stopped()))
            return nullptr;
        pollfd descriptor{xcb_get_file_descriptor(Connection), POLLIN, 0};
        ::poll(&descriptor, 1, static_cast<int>(std::min<qint64>(100, std::max<qint64>(1, Deadline.remainingTime()))));
    }
}

uint8_t EventType(const xcb_generic_event_t& Event)
{
    return Event.response_type & 0x7F;
}

} // namespace

bool TX11Clipboard::Available()
{
    return true;
}

TX11Clipboard::TResult TX11Clipboard::ReadText(qsizetype MaxBytes, int TimeoutMs, const std::function<bool()>& Stopped,
                                               QByteArray& Text, QString& ErrorMsg)
{
    Text.clear();
    ErrorMsg.clear();
    int screenNumber = 0;
    const std::unique_ptr<xcb_connection_t, TDisconnect> owned(xcb_connect(nullptr, &screenNumber));
    xcb_connection_t* connection = owned.get();
    if (xcb_connection_has_error(connection)) {
        ErrorMsg = QStringLiteral("There is no X display to read the clipboard from.");
        return TResult::Failed;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i)
        xcb_screen_next(&screens);
    if (screens.rem <= 0) {
        ErrorMsg = QStringLiteral("The X display has no screen.");
        return TResult::Failed;
    }
    const xcb_atom_t clipboard = Atom(connection, "CLIPBOARD");
    const xcb_atom_t utf8 = Atom(connection, "UTF8_STRING");
    const xcb_atom_t incremental = Atom(connection, "INCR");
    const xcb_atom_t property = Atom(connection, "NORVAN_CLIPBOARD_TEXT");
    // A window of this connection's own receives the text; it goes with the connection.
    const xcb_window_t window = xcb_generate_id(connection);
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screens.data->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
    xcb_convert_selection(connection, window, clipboard, utf8, property, XCB_CURRENT_TIME);
    xcb_flush(connection);

    const TReply<xcb_generic_event_t> notified =
        WaitForEvent(connection, QDeadlineTimer(TimeoutMs), Stopped,
                     [](const xcb_generic_event_t& Event) { return EventType(Event) == XCB_SELECTION_NOTIFY; });
    if (!notified) {
        ErrorMsg = QStringLiteral("The program that holds the clipboard did not hand its text over.");
        return TResult::Failed;
    }
    if (reinterpret_cast<const xcb_selection_notify_event_t*>(notified.get())->property == XCB_ATOM_NONE)
        return TResult::NoText;

    // One word more than the limit: a text that fills it is too large.
    const auto words = static_cast<uint32_t>(MaxBytes / 4 + 1);
    TReply<xcb_get_property_reply_t> head(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, words), nullptr));
    if (!head) {
        ErrorMsg = QStringLiteral("The clipboard's text could not be read.");
        return TResult::Failed;
    }
    if (head->type != incremental) {
        const int length = xcb_get_property_value_length(head.get());
        if (head->bytes_after > 0 || length > MaxBytes)
            return TResult::TooLarge;
        Text = QByteArray(static_cast<const char*>(xcb_get_property_value(head.get())), length);
        xcb_delete_property(connection, window, property);
        xcb_flush(connection);
        return TResult::Text;
    }
    // An incremental transfer announces a lower bound of its size first.
    if (xcb_get_property_value_length(head.get()) >= 4) {
        uint32_t announced = 0;
        std::memcpy(&announced, xcb_get_property_value(head.get()), sizeof(announced));
        if (announced > MaxBytes)
            return TResult::TooLarge;
    }
    // Deleting the announcement asks for the first piece.
    xcb_delete_property(connection, window, property);
    xcb_flush(connection);
    for (;;) {
        const TReply<xcb_generic_event_t> changed =
            WaitForEvent(connection, QDeadlineTimer(TimeoutMs), Stopped, [property](const xcb_generic_event_t& Event) {
                if (EventType(Event) != XCB_PROPERTY_NOTIFY)
                    return false;
                const auto& notify = reinterpret_cast<const xcb_property_notify_event_t&>(Event);
                return notify.atom == property && notify.state == XCB_PROPERTY_NEW_VALUE;
            });
        if (!changed) {
            ErrorMsg = QStringLiteral("The program that holds the clipboard stopped handing its text over.");
            return TResult::Failed;
        }
        // Read and deleted in one request, which asks for the next piece.
        const TReply<xcb_get_property_reply_t> piece(xcb_get_property_reply(
            connection, xcb_get_property(connection, 1, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, words),
            nullptr));
        xcb_flush(connection);
        if (!piece) {
            ErrorMsg = QStringLiteral("The clipboard's text could not be read.");
            return TResult::Failed;
        }
        const int length = xcb_get_property_value_length(piece.get());
        if (length == 0)
            return TResult::Text;
        if (piece->bytes_after > 0 || Text.size() + length > MaxBytes) {
            Text.clear();
            return TResult::TooLarge;
        }
        Text.append(static_cast<const char*>(xcb_get_property_value(piece.get())), length);
    }
}

#else

bool TX11Clipboard::Available()
{
    return false;
}

TX11Clipboard::TResult TX11Clipboard::ReadText(qsizetype, int, const std::function<bool()>&, QByteArray& Text,
                                               QString& ErrorMsg)
{
    Text.clear();
    ErrorMsg = QStringLiteral("The program was built without the X clipboard.");
    return TResult::Failed;
}

#endif
