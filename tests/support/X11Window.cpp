/*
 * Queries go out as xcb requests whose replies are waited for and freed here, while actions are
 * queued and flushed without waiting for their effect. The public functions first check
 * available(), which also opens the one shared connection on first use, and then work from the
 * widget's native window id. Measuring climbs from that id to the root's child, and the corner
 * drag starts from the frame measured that way.
 */
#include "X11Window.h"

#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

namespace {

// The test's own connection to the display the program runs on.
xcb_connection_t *connection()
{
    // Runs once, so a failed connection is remembered as null and not retried. xcb_connect reports
    // failure through the error state, not through a null pointer.
    static xcb_connection_t *c = [] {
        xcb_connection_t *opened = xcb_connect(nullptr, nullptr);
        return xcb_connection_has_error(opened) ? nullptr : opened;
    }();
    return c;
}

xcb_window_t rootOf(xcb_connection_t *c)
{
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    // The 0 lets the server create a name it does not know yet, so XCB_ATOM_NONE comes back only
    // when there is no reply.
    xcb_intern_atom_reply_t *reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return a;
}

// The window that stands for `window` among the root's children: the
// window manager's frame, or the window itself where nothing frames it.
xcb_window_t topLevel(xcb_connection_t *c, xcb_window_t window)
{
    const xcb_window_t root = rootOf(c);
    for (;;) {
        xcb_query_tree_reply_t *tree = xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr);
        if (!tree)
            return window;
        const xcb_window_t parent = tree->parent;
        std::free(tree);
        // The parent is none only when `window` is itself the root, which would otherwise have
        // nothing left to climb to.
        if (parent == root || parent == XCB_WINDOW_NONE)
            return window;
        window = parent;
    }
}

QRect rootRect(xcb_connection_t *c, xcb_window_t window, bool withBorder)
{
    xcb_get_geometry_reply_t *g = xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr);
    if (!g)
        return {};
    // Geometry gives x and y relative to the parent, which under a frame is not the root, so the
    // window's own origin is translated instead.
    xcb_translate_coordinates_reply_t *t = xcb_translate_coordinates_reply(
        c, xcb_translate_coordinates(c, window, rootOf(c), 0, 0), nullptr);
    QRect r(t ? t->dst_x : g->x, t ? t->dst_y : g->y, g->width, g->height);
    // The translated origin lies inside the border. A 100x50 window at (10, 20) with a border of 2
    // becomes 104x54 at (8, 18).
    if (withBorder)
        r.adjust(-g->border_width, -g->border_width, g->border_width, g->border_width);
    std::free(t);
    std::free(g);
    return r;
}

void fakePointer(xcb_connection_t *c, uint8_t type, uint8_t detail, QPoint at = {})
{
    xcb_test_fake_input(c, type, detail, XCB_CURRENT_TIME, rootOf(c), int16_t(at.x()),
                        int16_t(at.y()), 0);
    xcb_flush(c);
}

} // namespace

namespace X11Window {

bool available()
{
    // The platform is tested first, so no connection is opened when Qt runs on another one.
    return QGuiApplication::platformName() == QLatin1String("xcb") && connection();
}

Geometry of(const QWidget &window)
{
    if (!available()) {
        const QWindow *handle = window.windowHandle();
        return {window.geometry(), handle ? handle->frameGeometry() : window.geometry()};
    }
    xcb_connection_t *c = connection();
    const xcb_window_t id = xcb_window_t(window.winId());
    Geometry g;
    g.inner = rootRect(c, id, false);
    g.frame = rootRect(c, topLevel(c, id), true);
    return g;
}

bool maximisedByWindowManager(const QWidget &window)
{
    if (!available())
        return window.isMaximized();
    xcb_connection_t *c = connection();
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        c,
        xcb_get_property(c, 0, xcb_window_t(window.winId()), atom(c, "_NET_WM_STATE"),
                         XCB_ATOM_ATOM, 0, 64),
        nullptr);
    if (!reply)
        return false;
    const auto *states = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply));
    // The length is in bytes: 12 bytes hold 3 atoms. A missing property gives 0, and so false.
    const int count = xcb_get_property_value_length(reply) / int(sizeof(xcb_atom_t));
    const xcb_atom_t vertical = atom(c, "_NET_WM_STATE_MAXIMIZED_VERT");
    const xcb_atom_t horizontal = atom(c, "_NET_WM_STATE_MAXIMIZED_HORZ");
    int found = 0;
    for (int i = 0; i < count; ++i)
        found += states[i] == vertical || states[i] == horizontal;
    std::free(reply);
    // Both directions must be present; a window maximised in height only does not count.
    return found == 2;
}

void askMaximised(const QWidget &window, bool maximised)
{
    if (!available())
        return;
    xcb_connection_t *c = connection();
    xcb_client_message_event_t event;
    std::memset(&event, 0, sizeof event);
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = xcb_window_t(window.winId());
    event.type = atom(c, "_NET_WM_STATE");
    event.data.data32[0] = maximised ? 1 : 0; // add or remove
    event.data.data32[1] = atom(c, "_NET_WM_STATE_MAXIMIZED_VERT");
    event.data.data32[2] = atom(c, "_NET_WM_STATE_MAXIMIZED_HORZ");
    event.data.data32[3] = 2; // on the user's behalf
    // The event goes to the root with these masks so that the window manager receives it;
    // event.window names the window meant. The state may still be unchanged when this returns.
    xcb_send_event(c, 0, rootOf(c),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&event));
    xcb_flush(c);
}

void dragCorner(const QWidget &window, QPoint delta)
{
    if (!available())
        return;
    xcb_connection_t *c = connection();
    const QRect frame = of(window).frame;
    const QPoint start = frame.bottomRight() - QPoint(1, 1);
    fakePointer(c, XCB_MOTION_NOTIFY, 0, start);
    QTest::qWait(100);
    fakePointer(c, XCB_BUTTON_PRESS, 1);
    QTest::qWait(100);
    constexpr int steps = 10;
    for (int i = 1; i <= steps; ++i) {
        // Each position is absolute from the fixed start, so a frame resizing meanwhile does not
        // shift the path. Multiplying before dividing makes the last step land exactly on delta:
        // for 25, the first step rounds to 3, yet the tenth is 250 / 10 = 25.
        fakePointer(c, XCB_MOTION_NOTIFY, 0, start + delta * i / steps);
        // qWait runs the event loop, so the program can handle the resize while the button is
        // held.
        QTest::qWait(30);
    }
    QTest::qWait(100);
    fakePointer(c, XCB_BUTTON_RELEASE, 1);
}

} // namespace X11Window
