#pragma once

#include "editors/properties/PropertyPanel.h"

#include <wx/bitmap.h>
#include <wx/colour.h>

#include <memory>
#include <vector>

class CControlButton;
class CDropFileEvent;
class CImageFile;
class CPopupPreviewHandler;
class CSelectButton;
class CSelectionChangedEvent;
class CSpinCtrl;
class CStaticBitmap;
class CStaticText;
class wxSpinEvent;

// Edits the skin patches of one phone screen: each an image with four stretch margins and a draw style.
// A drop-down list chooses the patch shown; the panel shows its required size, its picture (or a
// placeholder), its file name, its margins and its draw style, with buttons to import and remove the
// picture and a drop target for image files.
class CSkinPatchPropertyPanel : public CPropertyPanel
{
public:
    // Window ids of the buttons and the margin controls.
    static constexpr int ID_IMPORT = 122;
    static constexpr int ID_REMOVE = 126;
    static constexpr int ID_LEFT_MARGIN = 147;
    static constexpr int ID_RIGHT_MARGIN = 148;
    static constexpr int ID_TOP_MARGIN = 149;
    static constexpr int ID_BOTTOM_MARGIN = 146;

    static const wxString LABEL_FONT_NAME;
    static constexpr int LABEL_FONT_SIZE = 14;
    static const wxColour LABEL_TEXT_COLOR;
    static const wxString SIZE_FONT_NAME;
    static constexpr int SIZE_FONT_SIZE = 10;
    static const wxColour SIZE_TEXT_COLOR;
    static const wxString FILENAME_FONT_NAME;
    static constexpr int FILENAME_FONT_SIZE = 10;
    static const wxColour FILENAME_TEXT_COLOR;
    static const wxString DEFAULT_BITMAP_FONT_NAME;
    static constexpr int DEFAULT_BITMAP_FONT_SIZE = 10;
    static const wxColour DEFAULT_BITMAP_FOREGROUND_COLOR;
    static const wxColour DEFAULT_BITMAP_BACKGROUND_COLOR;
    static const wxColour ERROR_BITMAP_FOREGROUND_COLOR;
    static const wxColour ERROR_BITMAP_BACKGROUND_COLOR;
    static const wxSize TEXT_FIELD_SIZE;
    // The draw styles by their numbers: "Normal", "Stretch", "Tile".
    static const wxString patchdrawmodes[3];

    // Takes over the array of the screen's patch properties (made with new[]), of count entries.
    CSkinPatchPropertyPanel(wxWindow* parent, CTheme* theme, int* propertyIndices, int count,
                            const wxString& label, const wxPoint& pos = wxDefaultPosition,
                            const wxSize& size = wxDefaultSize);
    ~CSkinPatchPropertyPanel() override;

    // Re-reads the current property: file name, buttons, margins, draw style, size text and picture.
    void UpdateFromTheme() override;
    // Redraws the picture from the current image file.
    void UpdateBitmap();
    wxBitmap CreateBitmapWithText(const wxString& text, const wxSize& size, const wxColour& foreground,
                                  const wxColour& background);
    // Wide enough for the widest picture among the panel's properties, as high as the lowest child.
    void Fit() override;
    // Imports the file at path into the current property; an empty path lets the user choose one.
    void ImportFile(const wxString& path);
    // Removes the current property's picture.
    void Remove();
    // Makes the property at position i of the panel's properties the current one.
    void SelectProperty(int i);
    // Sets the current property's margin of the control with that window id, and announces it.
    void SetMargin(int id, int value);
    // Sets the current property's draw style by its number, and announces it.
    void SetDrawMode(int mode);

    virtual const CImageFile* GetImageFileFromTheme() const;
    virtual const CImageFile* GetImageFileFromTheme(const CImageFile* file) const;
    virtual void SetImageFileToTheme(const CImageFile* file);
    virtual void RemoveImageFileFromTheme(const CImageFile* file);

    int GetCurrentProperty() const { return GetIndex(); }
    const CImageFile* GetCurrentImageFile() const { return m_pCurrentImageFile; }
    CSelectButton* GetPropertySelector() const { return m_pPropertySelector; }
    CSelectButton* GetDrawStyleSelector() const { return m_pDrawStyleSelector; }
    CSpinCtrl* GetMarginControl(int id) const;
    CStaticText* GetFileNameText() const { return m_pFileNameText; }
    CStaticText* GetSizeText() const { return m_pSizeText; }
    CStaticBitmap* GetPicture() const { return m_pPicture; }
    CControlButton* GetRemoveButton() const { return m_pRemoveButton; }

protected:
    void OnPaint(wxPaintEvent& event);
    void OnEraseBackground(wxEraseEvent& event);
    void OnImport(wxCommandEvent& event);
    void OnRemove(wxCommandEvent& event);
    void OnSpinChanged(wxSpinEvent& event);
    void OnSelectionChanged(CSelectionChangedEvent& event);
    void OnFileDropped(CDropFileEvent& event);

private:
    void CreateMarginControls();
    // Gives the panel and its picture and buttons the hover handler of property position i.
    void UseHoverHandler(int i);
    // Announces the current property with the hover preview's animation held.
    void AnnounceChange();
    void EnableImageControls(bool enable);

    std::unique_ptr<int[]> m_pPropertyIndices;
    int m_nPropertyCount;
    const CImageFile* m_pCurrentImageFile = nullptr;
    std::vector<CPopupPreviewHandler> m_hoverHandlers;

    CStaticText* m_pLabel = nullptr;
    CSelectButton* m_pPropertySelector = nullptr;
    CStaticText* m_pSizeText = nullptr;
    CSpinCtrl* m_pMargins[4] = {}; // left, right, top, bottom
    CStaticText* m_pDrawStyleLabel = nullptr;
    CSelectButton* m_pDrawStyleSelector = nullptr;
    CControlButton* m_pImportButton = nullptr;
    CControlButton* m_pRemoveButton = nullptr;
    CStaticBitmap* m_pPicture = nullptr;
    CStaticText* m_pFileNameText = nullptr;

    wxDECLARE_EVENT_TABLE();
};
