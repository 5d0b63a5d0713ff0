/*
 * Keeps the registered window classes and the window objects, and takes a window from creation to
 * destruction. CreateWindowExW looks up the class, builds the object with its Qt widget, and lets
 * the procedure hear WM_CREATE and then WM_SIZE before the window is shown. The list of objects
 * only grows: DestroyWindow marks its object, and IsWindow tells live handles from stale ones by
 * that list and mark. A property on the widget leads back from Qt to the window, and messages for
 * windows marked remote go out through hooks.
 */
#include "platform/windows/window.h"
#include "platform/drawing/surface.h"
#include "platform/qt/bars/menu_object.h"
#include "platform/qt/windows/window_lookup.h"
#include "platform/qt/windows/window_object.h"
#include "platform/qt/windows/window_widgets.h"
#include "platform/system/resources.h"
#include "platform/windows/virtual_keys.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QLayout>
#include <QPixmap>
#include <QScreen>

#include <deque>
#include <map>
#include <memory>
#include <vector>

namespace {

// The class name in fields points into name of the same element, so an element must not be moved
// once it is registered.
struct WindowClass {
    WNDCLASSW fields;
    std::u16string name;
    std::unique_ptr<PlatformMenu> menu; // loaded once; every window of the class shares it
};

// A deque, because adding at its end leaves the earlier elements where they are; pointers from
// FindClass and the name pointers stay good.
std::deque<WindowClass>& Classes() {
    static std::deque<WindowClass> classes;
    return classes;
}

// Window objects outlive their windows, so a stale handle is recognised instead of reused.
std::vector<std::unique_ptr<PlatformWindow>>& Windows() {
    static std::vector<std::unique_ptr<PlatformWindow>> windows;
    return windows;
}

// Case does not count, so "Viewer" and "VIEWER" are one class; a null name matches none.
bool SameName(const std::u16string& a, const WCHAR* b) {
    return b && QString::fromUtf16(a.data(), static_cast<qsizetype>(a.size()))
                        .compare(QString::fromUtf16(b), Qt::CaseInsensitive) == 0;
}

WindowClass* FindClass(const WCHAR* name) {
    for (WindowClass& windowClass : Classes()) {
        if (SameName(windowClass.name, name)) {
            return &windowClass;
        }
    }
    return nullptr;
}

QSize DefaultWindowSize() {
    QScreen* screen = QGuiApplication::primaryScreen();
    QSize area = screen ? screen->availableGeometry().size() : QSize(1024, 768);
    // Three quarters each way: an available area of 1920 by 1040 gives 1440 by 780.
    return area * 3 / 4;
}

void PlaceNewWindow(HWND window, int x, int y, int width, int height) {
    QWidget* widget = window->widget;
    QSize size = DefaultWindowSize();
    // One CW_USEDEFAULT is enough to drop both numbers of the pair. Without a position the widget
    // is only resized, and its place is left to the window system.
    if (width != CW_USEDEFAULT && height != CW_USEDEFAULT) {
        size = QSize(width, height);
    }
    if (x != CW_USEDEFAULT && y != CW_USEDEFAULT) {
        widget->setGeometry(x, y, size.width(), size.height());
    } else {
        widget->resize(size);
    }
    if (widget->layout()) {
        // Laid out now rather than at the next event, so that the client area already has its size
        // when CreateWindowExW reads it for WM_SIZE.
        widget->layout()->activate();
    }
}

HWND MakeWindow(const WindowClass& windowClass, const WCHAR* title, DWORD style, DWORD exStyle,
                HWND parent, HMENU menu) {
    HWND window = NewWindowObject();
    window->className = windowClass.name;
    window->title = title ? std::u16string(title) : std::u16string();
    window->procedure = windowClass.fields.lpfnWndProc;
    window->classStyle = windowClass.fields.style;
    window->background = windowClass.fields.hbrBackground;
    window->style = style;
    window->exStyle = exStyle;
    window->parent = parent;
    // A child is a bare client area inside its parent's, with no frame or menu. When the parent
    // has no client area, even a WS_CHILD window goes on to get a frame.
    if ((style & WS_CHILD) && parent && parent->client) {
        window->client = new ClientArea(window, parent->client);
        window->widget = window->client;
        return window;
    }
    window->menu = menu ? menu : windowClass.menu.get();
    // Asked for with each framed window; once its pipe is open, further calls return at once.
    StartWatchingForSessionEnd();
    BuildFrame(window);
    window->widget->setWindowTitle(QString::fromUtf16(window->title.c_str()));
    if (windowClass.fields.hIcon) {
        window->widget->setWindowIcon(*reinterpret_cast<QIcon*>(windowClass.fields.hIcon));
    }
    return window;
}

// By index: a child's WM_DESTROY may make windows, which moves the list.
void DestroyChildren(HWND window) {
    for (std::size_t i = 0; i < Windows().size(); ++i) {
        HWND other = Windows()[i].get();
        if (other->parent == window && !other->destroyed) {
            DestroyWindow(other);
        }
    }
}

// The default erase: the client area in the class's background brush, when the class has one.
BOOL EraseWithClassBrush(HWND window, HDC surface) {
    RECT client{};
    if (!window->background || !surface || !GetClientRect(window, &client)) {
        return FALSE;
    }
    FillRect(surface, &client, window->background);
    return TRUE;
}

} // namespace

ATOM RegisterClassW(const WNDCLASSW* windowClass) {
    // A name already taken is refused, so a class cannot be replaced while windows use it.
    if (!windowClass || !windowClass->lpszClassName || !windowClass->lpfnWndProc ||
        FindClass(windowClass->lpszClassName)) {
        return 0;
    }
    std::unique_ptr<PlatformMenu> menu;
    if (windowClass->lpszMenuName && IS_INTRESOURCE(windowClass->lpszMenuName)) {
        menu.reset(LoadMenuResource(
            static_cast<WORD>(reinterpret_cast<std::uintptr_t>(windowClass->lpszMenuName))));
    }
    Classes().push_back({*windowClass, windowClass->lpszClassName, std::move(menu)});
    // Points at the stored copy, since the caller's string need not outlive the call. This has to
    // wait until the element is in its final place.
    Classes().back().fields.lpszClassName = Classes().back().name.c_str();
    // The count is taken after adding, so the first class gets 0xC001, and 0 is left to mean
    // failure.
    return static_cast<ATOM>(0xC000 + Classes().size());
}

HWND CreateWindowExW(DWORD exStyle, const WCHAR* className, const WCHAR* title, DWORD style, int x,
                     int y, int width, int height, HWND parent, HMENU menu, HINSTANCE instance,
                     void* createParams) {
    WindowClass* windowClass = FindClass(className);
    if (!windowClass || !qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        return nullptr;
    }
    HWND window = MakeWindow(*windowClass, title, style, exStyle, parent, menu);
    // While this is set, PaintClientArea does not send WM_PAINT, so the procedure is not asked to
    // paint before WM_CREATE is done.
    window->creating = true;
    PlaceNewWindow(window, x, y, width, height);
    // Holds the caller's own numbers, so the procedure sees CW_USEDEFAULT as such and not the size
    // chosen above. It lives on the stack and is good only during WM_CREATE.
    CREATESTRUCTW create{createParams,
                         instance,
                         window->menu,
                         parent,
                         height,
                         width,
                         y,
                         x,
                         static_cast<LONG>(style),
                         title,
                         className,
                         exStyle};
    LRESULT created = CallWindowProcedure(window, WM_CREATE, 0, reinterpret_cast<LPARAM>(&create));
    window->creating = false;
    // The procedure refuses the window by answering -1; it still gets WM_DESTROY, and the caller
    // gets no handle.
    if (created == -1) {
        DestroyWindow(window);
        return nullptr;
    }
    window->lastClientWidth = window->client->width();
    window->lastClientHeight = window->client->height();
    CallWindowProcedure(window, WM_SIZE, 0,
                        MAKELPARAM(window->lastClientWidth, window->lastClientHeight));
    if (style & WS_VISIBLE) {
        ShowWindow(window, SW_SHOW);
    }
    return window;
}

BOOL DestroyWindow(HWND window) {
    if (!IsWindow(window) || window->remote || window->destroying) {
        return FALSE;
    }
    window->destroying = true; // a procedure that destroys its window again changes nothing
    // The window hears of its end while it and its children still count as windows, so the
    // procedure can still use them. Only after the children are gone is it marked destroyed.
    CallWindowProcedure(window, WM_DESTROY, 0, 0);
    DestroyChildren(window);
    window->destroyed = true;
    window->needsPaint = false;
    window->waitingDrawings.clear(); // the handle stays known, what it drew need not
    window->waitingArea = QRegion();
    if (window->widget) {
        window->widget->hide();
        // Deleted later, from the event loop, because this call may come from one of the widget's
        // own event handlers.
        window->widget->deleteLater();
    }
    return TRUE;
}

BOOL IsWindow(HWND window) {
    if (!window) {
        return FALSE;
    }
    // The handle is compared with the known objects before it is read, so a pointer that was never
    // a window just gives FALSE.
    for (auto& object : Windows()) {
        if (object.get() == window) {
            return !window->destroyed;
        }
    }
    return FALSE;
}

LRESULT DefWindowProcW(HWND window, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_ERASEBKGND: return EraseWithClassBrush(window, reinterpret_cast<HDC>(wParam));
    case WM_CLOSE: DestroyWindow(window); return 0;
    // Alt+F4 is sent as WM_CLOSE rather than destroying the window here, so that the procedure can
    // step in first; the window goes only if WM_CLOSE comes back to this function.
    case WM_SYSKEYDOWN:
        if (wParam == VK_F4) {
            SendMessageW(window, WM_CLOSE, 0, 0);
        }
        return 0;
    case WM_PAINT: window->needsPaint = false; return 0;
    default: return 0;
    }
}

namespace {

RemoteWindowHooks remoteHooks;

} // namespace

void SetRemoteWindowHooks(const RemoteWindowHooks& hooks) {
    remoteHooks = hooks;
}

LRESULT SendMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Asked before IsWindow, and it reads the object, so the handle must be null or a real window
    // object; a destroyed one will do, as objects are kept.
    if (window && window->remote) {
        return remoteHooks.send(window, message, wParam, lParam);
    }
    if (!IsWindow(window)) {
        return 0;
    }
    return CallWindowProcedure(window, message, wParam, lParam);
}

HWND GetParent(HWND window) {
    if (window && window->remote) {
        return remoteHooks.parent(window);
    }
    return IsWindow(window) ? window->parent : nullptr;
}

HWND NewWindowObject() {
    auto object = std::make_unique<PlatformWindow>();
    // The id is the place in the list plus one: the first window has id 1, and 0 means none.
    // LocalWindowWithId counts back from it, so objects must never be removed or reordered.
    object->id = static_cast<quint32>(Windows().size() + 1);
    Windows().push_back(std::move(object));
    return Windows().back().get();
}

HWND WindowForWidget(const QWidget* widget) {
    // The nearest widget tied to a window decides; if that window is destroyed the answer is null,
    // and the search does not go on to its parents.
    for (; widget; widget = widget->parentWidget()) {
        QVariant value = widget->property(WindowProperty);
        if (value.isValid()) {
            HWND window = reinterpret_cast<HWND>(value.value<quintptr>());
            return IsWindow(window) ? window : nullptr;
        }
    }
    return nullptr;
}

void TieWidgetToWindow(QWidget* widget, HWND window) {
    widget->setProperty(WindowProperty, QVariant::fromValue(reinterpret_cast<quintptr>(window)));
}

HWND LocalWindowWithId(quint32 id) {
    if (id == 0 || id > Windows().size()) {
        return nullptr;
    }
    HWND window = Windows()[id - 1].get();
    return window->destroyed ? nullptr : window;
}

void ForEachTopLevelWindow(void (*visit)(HWND window, void* context), void* context) {
    // The size is read anew on each turn, because visit may make windows. Those are visited too,
    // and ones destroyed meanwhile are skipped.
    for (std::size_t i = 0; i < Windows().size(); ++i) {
        HWND window = Windows()[i].get();
        if (!window->destroyed && !window->remote && !(window->style & WS_CHILD)) {
            visit(window, context);
        }
    }
}

void InvalidateWholeClient(HWND window) {
    if (window->destroyed) {
        return;
    }
    // Set even when a paint is already pending, so that this paint erases as well. The event is
    // posted only for the first request; later ones join it.
    window->needsErase = true;
    if (window->needsPaint) {
        return;
    }
    window->needsPaint = true;
    if (window->client) {
        QCoreApplication::postEvent(window->client,
                                    new QEvent(static_cast<QEvent::Type>(PaintRequestEventType)));
    }
}

QWidget* WidgetForWindow(HWND window) {
    return IsWindow(window) && !window->remote ? window->widget.data() : nullptr;
}

HICON LoadIconW(HINSTANCE, const WCHAR* name) {
    if (!IS_INTRESOURCE(name)) {
        return nullptr;
    }
    auto id = static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(name));
    // Icons are made once per id and live as long as the program.
    static std::map<unsigned, std::unique_ptr<QIcon>> icons;
    if (auto made = icons.find(id); made != icons.end()) {
        // The handle is the QIcon itself under another type, which MakeWindow casts back.
        return reinterpret_cast<HICON>(made->second.get());
    }
    // An icon is a folder of its sizes among the built-in files, each a PNG named for its side in
    // pixels ("16.png"). They are decoded by Qt's own reader, named: QIcon::addFile would first
    // load every image format plug-in to ask each whether it knows the file.
    QDir sizes(QStringLiteral(":/ui/icon_%1").arg(id));
    QIcon icon;
    for (const QString& file : sizes.entryList(QDir::Files)) {
        QImageReader reader(sizes.filePath(file), "PNG");
        reader.setAutoDetectImageFormat(false);
        const QImage picture = reader.read();
        if (!picture.isNull()) {
            icon.addPixmap(QPixmap::fromImage(picture));
        }
    }
    // An icon with no readable size is not kept, so the next call for the same id looks again.
    if (icon.availableSizes().isEmpty()) {
        return nullptr;
    }
    auto& kept = icons[id] = std::make_unique<QIcon>(icon);
    return reinterpret_cast<HICON>(kept.get());
}

HCURSOR LoadCursorW(HINSTANCE, const WCHAR* name) {
    // The system cursors stand for themselves; a window shows the arrow unless told otherwise.
    return IS_INTRESOURCE(name) ? reinterpret_cast<HCURSOR>(const_cast<WCHAR*>(name)) : nullptr;
}
