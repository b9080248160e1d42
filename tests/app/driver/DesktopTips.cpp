#include "DesktopTips.h"

#include <dlfcn.h>

#include <cstring>

namespace
{
// The toolkit's own list cell and rectangle, as its libraries lay them out.
struct List
{
    void* data;
    List* next;
    List* prev;
};
struct Rectangle
{
    int x;
    int y;
    int width;
    int height;
};

// A function of the toolkit's libraries, which the program has loaded; null when none has that name.
template <typename Function>
Function Find(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, name));
}
} // namespace

std::vector<wxRect> DesktopTips::Shown()
{
    static const auto toplevels = Find<List* (*)()>("gtk_window_list_toplevels");
    static const auto freeList = Find<void (*)(List*)>("g_list_free");
    static const auto mapped = Find<int (*)(void*)>("gtk_widget_get_mapped");
    static const auto typeName = Find<const char* (*)(void*)>("g_type_name_from_instance");
    static const auto gdkWindow = Find<void* (*)(void*)>("gtk_widget_get_window");
    static const auto extents = Find<void (*)(void*, Rectangle*)>("gdk_window_get_frame_extents");
    std::vector<wxRect> tips;
    if (!toplevels || !freeList || !mapped || !typeName || !gdkWindow || !extents)
        return tips;
    List* windows = toplevels();
    for (List* cell = windows; cell; cell = cell->next)
    {
        const char* type = typeName(cell->data);
        void* window = mapped(cell->data) ? gdkWindow(cell->data) : nullptr;
        if (!window || !type || std::strcmp(type, "GtkTooltipWindow") != 0)
            continue;
        Rectangle at{};
        extents(window, &at);
        tips.emplace_back(at.x, at.y, at.width, at.height);
    }
    freeList(windows);
    return tips;
}
