#pragma once

// Keeps a test's clicks apart: while it lives, the toolkit takes no press for the second of a double click,
// however soon it follows the one before, so a test clicks again at once, on a machine of any speed, instead
// of waiting out the double-click time. The toolkit's setting is reached through the libraries it has loaded
// already.

#include <dlfcn.h>

class SeparateClicks
{
public:
    SeparateClicks() : m_settings(Settings())
    {
        if (!m_settings)
            return;
        Get()(m_settings, PROPERTY, &m_doubleClickTime, nullptr);
        Set()(m_settings, PROPERTY, 0, nullptr);
    }
    ~SeparateClicks()
    {
        if (m_settings)
            Set()(m_settings, PROPERTY, m_doubleClickTime, nullptr);
    }
    SeparateClicks(const SeparateClicks&) = delete;
    SeparateClicks& operator=(const SeparateClicks&) = delete;

private:
    using Access = void (*)(void*, const char*, ...);
    static constexpr const char* PROPERTY = "gtk-double-click-time";

    static void* Settings()
    {
        using Default = void* (*)();
        const auto settings = reinterpret_cast<Default>(dlsym(RTLD_DEFAULT, "gtk_settings_get_default"));
        return settings && Get() && Set() ? settings() : nullptr;
    }
    static Access Get() { return reinterpret_cast<Access>(dlsym(RTLD_DEFAULT, "g_object_get")); }
    static Access Set() { return reinterpret_cast<Access>(dlsym(RTLD_DEFAULT, "g_object_set")); }

    void* m_settings;
    int m_doubleClickTime = 0;
};
