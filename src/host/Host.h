#pragma once

#include <stdexcept>
#include <string>

// The program's implementation of each host interface, installed at start-up. Asking for an interface
// nobody installed is a fault of the program (or of a test that forgot to install its scripted host):
// it throws CHostMissing rather than answering silently.
class CHostMissing : public std::logic_error
{
public:
    explicit CHostMissing(const char* interfaceName)
        : std::logic_error(std::string("No implementation is installed for ") + interfaceName)
    {
    }
};

namespace Host
{
template <class Interface> Interface*& Slot()
{
    static Interface* installed = nullptr;
    return installed;
}

// Installs implementation (not owned: it must outlive its use); null removes it. Main thread, at start-up.
template <class Interface> void Install(Interface* implementation)
{
    Slot<Interface>() = implementation;
}

template <class Interface> bool IsInstalled()
{
    return Slot<Interface>() != nullptr;
}

// The installed implementation; throws CHostMissing when there is none.
template <class Interface> Interface& Get()
{
    Interface* installed = Slot<Interface>();
    if (!installed)
        throw CHostMissing(Interface::INTERFACE_NAME);
    return *installed;
}
} // namespace Host
