#pragma once

#include "preview/FrameGrabberManager.h"
#include "theme/ThemeFrameSources.h"

// A theme's frame sources as the previews supply them: the theme's own frame-source registry, bound to
// the theme, which asks it for frame sizes and frames and tells it of the files that go.
class FrameGrabberSources : public CThemeFrameSources
{
public:
    void SetData(const CFrameSourceTheme* theme) override;
    FrameGrabberManager* GetFrameGrabberManager() override;
    wxSize GetFrameSize(const CImageFile* file) override;
    wxImage GetImage(const CImageFile* file) override;
    void ForceImageSize(const CImageFile* file, wxSize size) override;
    bool AwaitPicture(const CImageFile* file) override;
    bool HasImageFile(const CImageFile* file) const override;
    wxString TakeFailure(const CImageFile* file) override;
    void RemoveImageFile(const CImageFile* file) override;
    void Clear() override;

private:
    FrameGrabberManager m_manager;
};
