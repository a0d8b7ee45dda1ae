#include "WindowStack.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#if defined(PELLORIN_HAVE_XCB) && QT_CONFIG(xcb)
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#endif

using namespace Qt::StringLiterals;

void keepAboveOtherWindows(QWidget* window) {
    const QRect geometry = window->geometry();
    const bool visible = window->isVisible();
    window->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    window->setGeometry(geometry);
    if (visible)
        window->show();
}

void keepEmptyTitleEmpty(QWidget* window) {
    if (!window->windowTitle().isEmpty())
        return;
    window->winId();
    if (QWindow* native = window->windowHandle())
        native->setTitle(u" "_s);
}

#if defined(PELLORIN_HAVE_XCB) && QT_CONFIG(xcb)
namespace {
struct FreeReply {
    void operator()(void* p) const { std::free(p); }
};

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    const std::unique_ptr<xcb_intern_atom_reply_t, FreeReply> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(qstrlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}
} // namespace
#endif

void keepOutOfTaskbar(QWidget* window) {
#if defined(PELLORIN_HAVE_XCB) && QT_CONFIG(xcb)
    // Qt has no setting for it. The window manager reads _NET_WM_STATE when the window is mapped, and
    // Qt, writing its own states there just before mapping, keeps the ones it finds; so the state is
    // added to the property of the unmapped window. A utility or dialog window type alone does not
    // do: task bars list those too when they belong to no other window.
    if (QGuiApplication::platformName() != u"xcb"_s)
        return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c)
        return;
    const auto id = xcb_window_t(window->winId());
    const xcb_atom_t state = atom(c, "_NET_WM_STATE");
    const xcb_atom_t skip = atom(c, "_NET_WM_STATE_SKIP_TASKBAR");
    if (state == XCB_ATOM_NONE || skip == XCB_ATOM_NONE)
        return;
    const std::unique_ptr<xcb_get_property_reply_t, FreeReply> current(
        xcb_get_property_reply(c, xcb_get_property(c, 0, id, state, XCB_ATOM_ATOM, 0, 1024), nullptr));
    if (current && current->format == 32) {
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(current.get()));
        const int count = xcb_get_property_value_length(current.get()) / int(sizeof(xcb_atom_t));
        for (int i = 0; i < count; ++i)
            if (atoms[i] == skip)
                return;
    }
    xcb_change_property(c, XCB_PROP_MODE_APPEND, id, state, XCB_ATOM_ATOM, 32, 1, &skip);
    xcb_flush(c);
#else
    Q_UNUSED(window);
#endif
}
