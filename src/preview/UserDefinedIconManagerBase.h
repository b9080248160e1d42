#pragma once

#include "foundation/Values.h"

#include <wx/gdicmn.h>
#include <wx/string.h>

#include <cstdint>
#include <functional>
#include <memory>

class wxImage;

// What the preview renderer asks of the pictures that a phone's owner puts on the desktop: for an icon
// position, its rectangle on the main screen and the picture scaled to it. The editors supply the real
// manager through the factory; without one, or for a model without desktop geometry, the renderer gets
// the null manager, which has no positions, and draws the phone's own ornaments.
class UserDefinedIconManagerBase
{
public:
    // Makes the manager of a model from its desktop geometry (twelve words), its name as file names use
    // it and its main screen size.
    using Factory = std::function<std::unique_ptr<UserDefinedIconManagerBase>(
        const int32_t* iconData, const wxString& modelName, const wxSize& screenSize)>;

    virtual ~UserDefinedIconManagerBase() = default;

    // Whether the position has a user-defined icon at all.
    virtual bool IsValidIconPosition(int position) const = 0;
    // The position's rectangle on the main screen; VL::NullRect for a position without one.
    virtual VL::Rect GetIconRect(int position) const = 0;
    // The position's picture scaled to its rectangle, owned by the manager; null when there is none.
    virtual const wxImage* GetImage(int position) = 0;

    // Installs how managers are made; an empty factory makes only null managers.
    static void SetFactory(Factory factory);
    // The manager of a model: the null manager when iconData is null or no factory is installed.
    static std::unique_ptr<UserDefinedIconManagerBase>
    Create(const int32_t* iconData, const wxString& modelName, const wxSize& screenSize);
};

// The manager of a model without user-defined icons: no position is valid.
class NullUserDefinedIconManager : public UserDefinedIconManagerBase
{
public:
    bool IsValidIconPosition(int) const override { return false; }
    VL::Rect GetIconRect(int) const override { return VL::NullRect; }
    const wxImage* GetImage(int) override { return nullptr; }
};
