/*
 * Makes icon managers through one replaceable factory shared by the whole program, with the null
 * manager as fallback.
 */
#include "preview/UserDefinedIconManagerBase.h"

namespace
{
UserDefinedIconManagerBase::Factory& InstalledFactory()
{
    // Constructed on first use, so a SetFactory call during another file's static initialisation
    // already finds it.
    static UserDefinedIconManagerBase::Factory factory;
    return factory;
}
} // namespace

void UserDefinedIconManagerBase::SetFactory(Factory factory)
{
    InstalledFactory() = std::move(factory);
}

std::unique_ptr<UserDefinedIconManagerBase> UserDefinedIconManagerBase::Create(const int32_t* iconData,
                                                                               const wxString& modelName,
                                                                               const wxSize& screenSize)
{
    const Factory& factory = InstalledFactory();
    if (iconData && factory)
    {
        // The factory may return null as well; the caller then still gets the null manager.
        if (std::unique_ptr<UserDefinedIconManagerBase> manager = factory(iconData, modelName, screenSize))
            return manager;
    }
    return std::make_unique<NullUserDefinedIconManager>();
}
