// The provisioning documents of ".cab" themes, byte for byte: the inner ".tsk" cabinet's and the outer
// cabinet's, written by hand from the format's description; names that need escaping or are beyond ASCII.
#include "CabThemeTestSupport.h"

#include "formats/TskWriter.h"
#include "foundation/MemoryFile.h"
#include "support/Crlf.h"

#include <algorithm>

#include <wx/mstream.h>
#include <wx/xml/xml.h>

namespace
{
// Both expected documents are joined from the pieces below, starting with this one. The pieces are
// raw string literals, so quotes and backslashes stand as they appear in the document, and each
// line break in the source is a bare LF in the string. Indentation and the break before the
// closing delimiter count too, since the tests compare every byte.
const char* const DOCUMENT_START = R"(<?xml version="1.0"?>
<wap-provisioningdoc>
)";

// The Install section of the inner document only. It differs from OUTER_INSTALL in two ways: the
// AppName has another text, and NoUninstall comes before InstallDir instead of after it. The
// comparison sees the order of parameters, so the two sections can't be merged into one constant.
const char* const INNER_INSTALL = R"(  <characteristic type="Install">
    <parm name="InstallPhase" value="install"/>
    <parm name="OSVersionMin" value="3.0"/>
    <parm name="OSVersionMax" value="100.0"/>
    <parm name="AppName" value="Morvane Ostrel"/>
    <parm name="NoUninstall" value="1"/>
    <parm name="InstallDir" value="%CE2%" translation="install"/>
  </characteristic>
)";

// The Install section of the outer document. The last word of its AppName is the theme's name, the
// same "Harbour" that names the ".tsk" in OUTER_MEMBERS and OUTER_SKIN; if the default theme's
// name changes, all three must change with it. Here InstallDir comes before NoUninstall.
const char* const OUTER_INSTALL = R"(  <characteristic type="Install">
    <parm name="InstallPhase" value="install"/>
    <parm name="OSVersionMin" value="3.0"/>
    <parm name="OSVersionMax" value="100.0"/>
    <parm name="AppName" value="Morvane Harbour"/>
    <parm name="InstallDir" value="%CE2%" translation="install"/>
    <parm name="NoUninstall" value="1"/>
  </characteristic>
)";

// Shared by both documents. It opens two elements, FileOperation and %InstallDir%, and leaves them
// open so that further files can follow; FILE_OPERATION_END closes them. Each file's type
// attribute is the name it is installed under and its Source the name it has in the cabinet:
// Background_image.jpg becomes stwater_480_800.jpg and Standby_image.jpg becomes
// stwater_800_480.jpg. These sources are the two names in OWN_WALLPAPERS, in that order.
const char* const FILE_OPERATION_START = R"(  <characteristic type="FileOperation">
    <characteristic type="%InstallDir%" translation="install">
      <characteristic type="MakeDir"/>
      <characteristic type="stwater_480_800.jpg" translation="install">
        <characteristic type="Extract">
          <parm name="Source" value="Background_image.jpg"/>
        </characteristic>
      </characteristic>
      <characteristic type="stwater_800_480.jpg" translation="install">
        <characteristic type="Extract">
          <parm name="Source" value="Standby_image.jpg"/>
        </characteristic>
      </characteristic>
)";

// The style pictures in the order of the model's properties, then the inner cabinet.
const char* const OUTER_MEMBERS =
    R"(      <characteristic type="vl_MenuBorderThemeImage.png" translation="install">
        <characteristic type="Extract">
          <parm name="Source" value="frame.png"/>
        </characteristic>
      </characteristic>
      <characteristic type="vl_ScrollBarThumbThemeImage.png" translation="install">
        <characteristic type="Extract">
          <parm name="Source" value="thumb.png"/>
        </characteristic>
      </characteristic>
      <characteristic type="Harbour.tsk" translation="install">
        <characteristic type="Extract">
          <parm name="Source" value="Harbour.tsk"/>
        </characteristic>
      </characteristic>
)";

// Closes %InstallDir% and FileOperation, the two elements FILE_OPERATION_START left open. In the
// inner document it follows that piece directly; in the outer one OUTER_MEMBERS comes between
// them.
const char* const FILE_OPERATION_END = R"(    </characteristic>
  </characteristic>
)";

// Opens the Registry section, which stays open until REGISTRY_END; only the MultiColorTheme key is
// complete here. The base colours are written as decimal integers, not as hexadecimal text.
const char* const REGISTRY_START = R"(  <characteristic type="Registry">
    <characteristic type="HKLM\Software\Microsoft\Color\MultiColorTheme">
      <parm name="BaseColor1" value="900155" datatype="integer"/>
      <parm name="BaseColor2" value="6802589" datatype="integer"/>
      <parm name="BaseColor3" value="11848897" datatype="integer"/>
      <parm name="BaseColor4" value="28702" datatype="integer"/>
    </characteristic>
)";

// The same in both documents. Every picture has its value here, though the test's style supplies
// only two, and a supplied picture goes by its installed name: the menu border is
// vl_MenuBorderThemeImage.png, never frame.png. Margins of 0 are written out, not left out. One
// picture can serve several keys with numbers of its own: vl_MessageBoxCaptionThemeImage.png has
// top and bottom margins 15 and 2 as the bubble's title but 13 and 4 as the message box's caption.
// The last line opens the Today key and leaves it open for what follows.
const char* const REGISTRY_GROUPS = R"(    <characteristic type="HKCU\Software\Microsoft\Today\SoftKeyBar">
      <parm name="SoftKeyBarThemeImage" value="\windows\vl_SoftKeyBarThemeImage.png" datatype="string"/>
      <parm name="SoftKeyBarThemeImageTopMargin" value="0" datatype="integer"/>
      <parm name="SoftKeyBarThemeImageBottomMargin" value="0" datatype="integer"/>
      <parm name="SoftKeyBarThemeImageLeftMargin" value="0" datatype="integer"/>
      <parm name="SoftKeyBarThemeImageRightMargin" value="0" datatype="integer"/>
      <parm name="SoftKeyBarThemeImageTiled" value="0" datatype="integer"/>
      <parm name="SoftKeyBarThemeHighlight" value="\windows\vl_SoftKeyBarThemeHighlight.png" datatype="string"/>
      <parm name="SoftKeyBarThemeHighlightTopMargin" value="24" datatype="integer"/>
      <parm name="SoftKeyBarThemeHighlightBottomMargin" value="24" datatype="integer"/>
      <parm name="SoftKeyBarThemeHighlightLeftMargin" value="60" datatype="integer"/>
      <parm name="SoftKeyBarThemeHighlightRightMargin" value="60" datatype="integer"/>
      <parm name="SoftKeyBarThemeHighlightTiled" value="0" datatype="integer"/>
      <parm name="SoftKeyBarThemeSipHighlight" value="\windows\vl_SoftKeyBarThemeSipHighlight.png" datatype="string"/>
      <parm name="SoftKeyBarThemeSipHighlightTopMargin" value="24" datatype="integer"/>
      <parm name="SoftKeyBarThemeSipHighlightBottomMargin" value="24" datatype="integer"/>
      <parm name="SoftKeyBarThemeSipHighlightLeftMargin" value="40" datatype="integer"/>
      <parm name="SoftKeyBarThemeSipHighlightRightMargin" value="40" datatype="integer"/>
      <parm name="SoftKeyBarThemeSipHighlightTiled" value="0" datatype="integer"/>
    </characteristic>
    <characteristic type="HKCU\Software\Microsoft\Today\TaskBar">
      <parm name="TaskBarThemeImage" value="\windows\vl_TaskBarThemeImage.png" datatype="string"/>
      <parm name="TaskBarThemeImageTopMargin" value="0" datatype="integer"/>
      <parm name="TaskBarThemeImageBottomMargin" value="0" datatype="integer"/>
      <parm name="TaskBarThemeImageLeftMargin" value="0" datatype="integer"/>
      <parm name="TaskBarThemeImageRightMargin" value="0" datatype="integer"/>
      <parm name="TaskBarThemeImageTiled" value="0" datatype="integer"/>
      <parm name="TaskBarThemeHighlight" value="\windows\black_taskbarHighlight.png" datatype="string"/>
      <parm name="TaskBarThemeHighlightTopMargin" value="24" datatype="integer"/>
      <parm name="TaskBarThemeHighlightBottomMargin" value="24" datatype="integer"/>
      <parm name="TaskBarThemeHighlightLeftMargin" value="40" datatype="integer"/>
      <parm name="TaskBarThemeHighlightRightMargin" value="40" datatype="integer"/>
      <parm name="TaskBarThemeHighlightTiled" value="0" datatype="integer"/>
    </characteristic>
    <characteristic type="HKCU\Software\Microsoft\Today\ScrollBar">
      <parm name="ScrollBarTrackThemeImage" value="\windows\vl_ScrollBarTrackThemeImage.png" datatype="string"/>
      <parm name="ScrollBarTrackThemeImageTopMargin" value="0" datatype="integer"/>
      <parm name="ScrollBarTrackThemeImageBottomMargin" value="0" datatype="integer"/>
      <parm name="ScrollBarTrackThemeImageLeftMargin" value="0" datatype="integer"/>
      <parm name="ScrollBarTrackThemeImageRightMargin" value="0" datatype="integer"/>
      <parm name="ScrollBarTrackThemeImageTiled" value="0" datatype="integer"/>
      <parm name="ScrollBarThumbThemeImage" value="\windows\vl_ScrollBarThumbThemeImage.png" datatype="string"/>
      <parm name="ScrollBarThumbThemeImageTopMargin" value="34" datatype="integer"/>
      <parm name="ScrollBarThumbThemeImageBottomMargin" value="34" datatype="integer"/>
      <parm name="ScrollBarThumbThemeImageLeftMargin" value="8" datatype="integer"/>
      <parm name="ScrollBarThumbThemeImageRightMargin" value="8" datatype="integer"/>
      <parm name="ScrollBarThumbThemeImageTiled" value="0" datatype="integer"/>
      <parm name="ScrollBarUpArrowButtonThemeImage" value="\windows\vl_ScrollBarUpArrowButtonThemeImage.png" datatype="string"/>
      <parm name="ScrollBarUpArrowButtonThemeImageTopMargin" value="0" datatype="integer"/>
      <parm name="ScrollBarUpArrowButtonThemeImageBottomMargin" value="0" datatype="integer"/>
      <parm name="ScrollBarUpArrowButtonThemeImageLeftMargin" value="0" datatype="integer"/>
      <parm name="ScrollBarUpArrowButtonThemeImageRightMargin" value="0" datatype="integer"/>
      <parm name="ScrollBarUpArrowButtonThemeImageTiled" value="0" datatype="integer"/>
      <parm name="ScrollBarUpArrowButtonSelectedThemeImage" value="\windows\vl_ScrollBarUpArrowButtonSelectedThemeImage.png" datatype="string"/>
      <parm name="ScrollBarUpArrowButtonSelectedThemeImageTopMargin" value="0" datatype="integer"/>
      <parm name="ScrollBarUpArrowButtonSelectedThemeImageBottomMargin" value="0" datatype="integer"/>
      <parm name="ScrollBarUpArrowButtonSelectedThemeImageLeftMargin" value="0" datatype="integer"/>
      <parm name="ScrollBarUpArrowButtonSelectedThemeImageRightMargin" value="0" datatype="integer"/>
      <parm name="ScrollBarUpArrowButtonSelectedThemeImageTiled" value="0" datatype="integer"/>
      <parm name="ScrollBarUpArrowButtonDisabledThemeImage" value="\windows\vl_ScrollBarUpArrowButtonDisabledThemeImage.png" datatype="string"/>
      <parm name="ScrollBarUpArrowButtonDisabledThemeImageTopMargin" value="0" datatype="integer"/>
      <parm name="ScrollBarUpArrowButtonDisabledThemeImageBottomMargin" value="0" datatype="integer"/>
      <parm name="ScrollBarUpArrowButtonDisabledThemeImageLeftMargin" value="0" datatype="integer"/>
      <parm name="ScrollBarUpArrowButtonDisabledThemeImageRightMargin" value="0" datatype="integer"/>
      <parm name="ScrollBarUpArrowButtonDisabledThemeImageTiled" value="0" datatype="integer"/>
    </characteristic>
    <characteristic type="HKCU\Software\Microsoft\Today\Bubble">
      <parm name="BubbleBorderThemeImage" value="\windows\black_msgboxBorder.png" datatype="string"/>
      <parm name="BubbleBorderThemeImageTopMargin" value="32" datatype="integer"/>
      <parm name="BubbleBorderThemeImageBottomMargin" value="32" datatype="integer"/>
      <parm name="BubbleBorderThemeImageLeftMargin" value="35" datatype="integer"/>
      <parm name="BubbleBorderThemeImageRightMargin" value="35" datatype="integer"/>
      <parm name="BubbleBorderThemeImageTiled" value="0" datatype="integer"/>
      <parm name="BubbleBorderThemeImageTopPadding" value="11" datatype="integer"/>
      <parm name="BubbleBorderThemeImageBottomPadding" value="32" datatype="integer"/>
      <parm name="BubbleBorderThemeImageLeftPadding" value="15" datatype="integer"/>
      <parm name="BubbleBorderThemeImageRightPadding" value="22" datatype="integer"/>
      <parm name="BubbleTitleThemeImage" value="\windows\vl_MessageBoxCaptionThemeImage.png" datatype="string"/>
      <parm name="BubbleTitleThemeImageTopMargin" value="15" datatype="integer"/>
      <parm name="BubbleTitleThemeImageBottomMargin" value="2" datatype="integer"/>
      <parm name="BubbleTitleThemeImageLeftMargin" value="15" datatype="integer"/>
      <parm name="BubbleTitleThemeImageRightMargin" value="15" datatype="integer"/>
      <parm name="BubbleTitleThemeImageTiled" value="0" datatype="integer"/>
      <parm name="BubbleTitleThemeImageTopPadding" value="6" datatype="integer"/>
      <parm name="BubbleTitleThemeImageBottomPadding" value="0" datatype="integer"/>
      <parm name="BubbleTitleThemeImageLeftPadding" value="13" datatype="integer"/>
      <parm name="BubbleTitleThemeImageRightPadding" value="20" datatype="integer"/>
    </characteristic>
    <characteristic type="HKCU\Software\Microsoft\Today\Toast">
      <parm name="ToastBorderThemeImage" value="\windows\vl_ToastBorderThemeImage.png" datatype="string"/>
      <parm name="ToastBorderThemeImageTopMargin" value="32" datatype="integer"/>
      <parm name="ToastBorderThemeImageBottomMargin" value="0" datatype="integer"/>
      <parm name="ToastBorderThemeImageLeftMargin" value="35" datatype="integer"/>
      <parm name="ToastBorderThemeImageRightMargin" value="35" datatype="integer"/>
      <parm name="ToastBorderThemeImageCropBottom" value="1" datatype="integer"/>
      <parm name="ToastBorderThemeImageTiled" value="0" datatype="integer"/>
      <parm name="ToastBorderThemeImageTopPadding" value="15" datatype="integer"/>
      <parm name="ToastBorderThemeImageBottomPadding" value="0" datatype="integer"/>
      <parm name="ToastBorderThemeImageLeftPadding" value="16" datatype="integer"/>
      <parm name="ToastBorderThemeImageRightPadding" value="16" datatype="integer"/>
      <parm name="ToastTitleThemeImage" value="\windows\vl_MessageBoxCaptionThemeImage.png" datatype="string"/>
      <parm name="ToastTitleThemeImageTopMargin" value="15" datatype="integer"/>
      <parm name="ToastTitleThemeImageBottomMargin" value="2" datatype="integer"/>
      <parm name="ToastTitleThemeImageLeftMargin" value="15" datatype="integer"/>
      <parm name="ToastTitleThemeImageRightMargin" value="15" datatype="integer"/>
      <parm name="ToastTitleThemeImageTiled" value="0" datatype="integer"/>
      <parm name="ToastTitleThemeImageTopPadding" value="6" datatype="integer"/>
      <parm name="ToastTitleThemeImageBottomPadding" value="0" datatype="integer"/>
      <parm name="ToastTitleThemeImageLeftPadding" value="14" datatype="integer"/>
      <parm name="ToastTitleThemeImageRightPadding" value="14" datatype="integer"/>
      <parm name="ToastLeftArrowSpinnerThemeImage" value="\windows\black_toastLeftArrowSpinner.png" datatype="string"/>
    </characteristic>
    <characteristic type="HKCU\Software\Microsoft\Today\MessageBox">
      <parm name="MessageBoxBorderThemeImage" value="\windows\vl_MessageBoxBorderThemeImage.png" datatype="string"/>
      <parm name="MessageBoxBorderThemeImageTopMargin" value="40" datatype="integer"/>
      <parm name="MessageBoxBorderThemeImageBottomMargin" value="38" datatype="integer"/>
      <parm name="MessageBoxBorderThemeImageLeftMargin" value="40" datatype="integer"/>
      <parm name="MessageBoxBorderThemeImageRightMargin" value="41" datatype="integer"/>
      <parm name="MessageBoxBorderThemeImageTiled" value="0" datatype="integer"/>
      <parm name="MessageBoxBorderThemeImageTopPadding" value="11" datatype="integer"/>
      <parm name="MessageBoxBorderThemeImageBottomPadding" value="21" datatype="integer"/>
      <parm name="MessageBoxBorderThemeImageLeftPadding" value="13" datatype="integer"/>
      <parm name="MessageBoxBorderThemeImageRightPadding" value="20" datatype="integer"/>
      <parm name="MessageBoxAlpha" value="255" datatype="integer"/>
      <parm name="MessageBoxCaptionThemeImage" value="\windows\vl_MessageBoxCaptionThemeImage.png" datatype="string"/>
      <parm name="MessageBoxCaptionThemeImageTopMargin" value="13" datatype="integer"/>
      <parm name="MessageBoxCaptionThemeImageBottomMargin" value="4" datatype="integer"/>
      <parm name="MessageBoxCaptionThemeImageLeftMargin" value="13" datatype="integer"/>
      <parm name="MessageBoxCaptionThemeImageRightMargin" value="13" datatype="integer"/>
      <parm name="MessageBoxCaptionThemeImageTiled" value="0" datatype="integer"/>
      <parm name="MessageBoxCaptionThemeImageTopPadding" value="8" datatype="integer"/>
      <parm name="MessageBoxCaptionThemeImageBottomPadding" value="8" datatype="integer"/>
      <parm name="MessageBoxCaptionThemeImageLeftPadding" value="8" datatype="integer"/>
      <parm name="MessageBoxCaptionThemeImageRightPadding" value="8" datatype="integer"/>
      <parm name="MessageBoxCaptionThemeImageHeight" value="40" datatype="integer"/>
    </characteristic>
    <characteristic type="HKCU\Software\Microsoft\Today\Menu">
      <parm name="MenuBorderThemeImage" value="\windows\vl_MenuBorderThemeImage.png" datatype="string"/>
      <parm name="MenuBorderThemeImageTopMargin" value="32" datatype="integer"/>
      <parm name="MenuBorderThemeImageBottomMargin" value="33" datatype="integer"/>
      <parm name="MenuBorderThemeImageLeftMargin" value="34" datatype="integer"/>
      <parm name="MenuBorderThemeImageRightMargin" value="49" datatype="integer"/>
      <parm name="MenuBorderThemeImageTiled" value="0" datatype="integer"/>
      <parm name="MenuBorderThemeImageTopPadding" value="13" datatype="integer"/>
      <parm name="MenuBorderThemeImageBottomPadding" value="21" datatype="integer"/>
      <parm name="MenuBorderThemeImageLeftPadding" value="22" datatype="integer"/>
      <parm name="MenuBorderThemeImageRightPadding" value="43" datatype="integer"/>
      <parm name="MenuBorderThemeImageHeight" value="444" datatype="integer"/>
      <parm name="MenuUpArrowThemeImage" value="\windows\vl_MenuUpArrowThemeImage.png" datatype="string"/>
      <parm name="MenuUpArrowDisabledThemeImage" value="\windows\vl_MenuUpArrowDisabledThemeImage.png" datatype="string"/>
      <parm name="MenuUpArrowBackgroundThemeImage" value="\windows\vl_MenuUpArrowBackgroundThemeImage.png" datatype="string"/>
      <parm name="MenuUpArrowBackgroundThemeImageTopMargin" value="0" datatype="integer"/>
      <parm name="MenuUpArrowBackgroundThemeImageBottomMargin" value="0" datatype="integer"/>
      <parm name="MenuUpArrowBackgroundThemeImageLeftMargin" value="115" datatype="integer"/>
      <parm name="MenuUpArrowBackgroundThemeImageRightMargin" value="122" datatype="integer"/>
      <parm name="MenuUpArrowBackgroundThemeImageTiled" value="0" datatype="integer"/>
      <parm name="MenuUpArrowBackgroundThemeImageTopPadding" value="0" datatype="integer"/>
      <parm name="MenuUpArrowBackgroundThemeImageBottomPadding" value="11" datatype="integer"/>
      <parm name="MenuUpArrowBackgroundThemeImageLeftPadding" value="15" datatype="integer"/>
      <parm name="MenuUpArrowBackgroundThemeImageRightPadding" value="36" datatype="integer"/>
      <parm name="MenuUpArrowBackgroundThemeImageHeight" value="67" datatype="integer"/>
      <parm name="MenuDownArrowBackgroundThemeImage" value="\windows\vl_MenuDownArrowBackgroundThemeImage.png" datatype="string"/>
      <parm name="MenuDownArrowBackgroundThemeImageTopMargin" value="0" datatype="integer"/>
      <parm name="MenuDownArrowBackgroundThemeImageBottomMargin" value="0" datatype="integer"/>
      <parm name="MenuDownArrowBackgroundThemeImageLeftMargin" value="115" datatype="integer"/>
      <parm name="MenuDownArrowBackgroundThemeImageRightMargin" value="122" datatype="integer"/>
      <parm name="MenuDownArrowBackgroundThemeImageTiled" value="0" datatype="integer"/>
      <parm name="MenuDownArrowBackgroundThemeImageTopPadding" value="11" datatype="integer"/>
      <parm name="MenuDownArrowBackgroundThemeImageBottomPadding" value="0" datatype="integer"/>
      <parm name="MenuDownArrowBackgroundThemeImageLeftPadding" value="15" datatype="integer"/>
      <parm name="MenuDownArrowBackgroundThemeImageRightPadding" value="36" datatype="integer"/>
      <parm name="MenuDownArrowBackgroundThemeImageHeight" value="67" datatype="integer"/>
      <parm name="MenuSelectorThemeImage" value="\windows\vl_MenuSelectorThemeImage.png" datatype="string"/>
      <parm name="MenuSelectorThemeImageTopMargin" value="40" datatype="integer"/>
      <parm name="MenuSelectorThemeImageBottomMargin" value="16" datatype="integer"/>
      <parm name="MenuSelectorThemeImageLeftMargin" value="15" datatype="integer"/>
      <parm name="MenuSelectorThemeImageRightMargin" value="15" datatype="integer"/>
      <parm name="MenuSelectorThemeImageTiled" value="0" datatype="integer"/>
      <parm name="MenuSelectorThemeImageTopPadding" value="10" datatype="integer"/>
      <parm name="MenuSelectorThemeImageBottomPadding" value="10" datatype="integer"/>
      <parm name="MenuSelectorThemeImageLeftPadding" value="6" datatype="integer"/>
      <parm name="MenuSelectorThemeImageRightPadding" value="6" datatype="integer"/>
    </characteristic>
    <characteristic type="HKCU\Software\Microsoft\Today\ListView">
      <parm name="ListViewSelectorThemeImage" value="\windows\vl_ListViewSelectorThemeImage.png" datatype="string"/>
      <parm name="ListViewSelectorThemeImageTopMargin" value="40" datatype="integer"/>
      <parm name="ListViewSelectorThemeImageBottomMargin" value="16" datatype="integer"/>
      <parm name="ListViewSelectorThemeImageLeftMargin" value="15" datatype="integer"/>
      <parm name="ListViewSelectorThemeImageRightMargin" value="15" datatype="integer"/>
      <parm name="ListViewSelectorThemeImageTiled" value="0" datatype="integer"/>
      <parm name="ListViewSelectorThemeImageTopPadding" value="10" datatype="integer"/>
      <parm name="ListViewSelectorThemeImageBottomPadding" value="10" datatype="integer"/>
      <parm name="ListViewSelectorThemeImageLeftPadding" value="6" datatype="integer"/>
      <parm name="ListViewSelectorThemeImageRightPadding" value="6" datatype="integer"/>
    </characteristic>
    <characteristic type="HKCU\Software\Microsoft\Today\UpDownControl">
      <parm name="Bitmap" value="\windows\vl_Bitmap.png" datatype="string"/>
      <parm name="PushedBitmap" value="\windows\vl_PushedBitmap.png" datatype="string"/>
      <parm name="RightBitmap" value="\windows\vl_RightBitmap.png" datatype="string"/>
      <parm name="RightPushedBitmap" value="\windows\vl_RightPushedBitmap.png" datatype="string"/>
    </characteristic>
    <characteristic type="HKCU\Software\Microsoft\Today\TabView">
      <parm name="BackgroundColor" value="1073741830" datatype="integer"/>
      <parm name="SelectedItemColor" value="1073741829" datatype="integer"/>
      <parm name="UnselectedItemColor" value="1073741839" datatype="integer"/>
      <parm name="EdgeBitmap" value="\windows\Black_TabCurveEdgeH.png" datatype="string"/>
      <parm name="EdgeShadowBitmap" value="\windows\Black_TabCurveEdgeHShadow.png" datatype="string"/>
      <parm name="EdgeBitmapUpperRightColor" value="11886758" datatype="integer"/>
      <parm name="EdgeBitmapLowerLeftColor" value="11780917" datatype="integer"/>
    </characteristic>
    <characteristic type="HKCU\Software\Microsoft\Today">
)";

// In the outer document only: the value that points at the installed ".tsk", which OUTER_MEMBERS
// unpacks from the cabinet. It belongs between REGISTRY_GROUPS and REGISTRY_END, where the Today
// key is still open, and so comes first in that key.
const char* const OUTER_SKIN = R"(      <parm name="Skin" value="\windows\Harbour.tsk" datatype="string"/>
)";

// Begins inside the Today key that REGISTRY_GROUPS left open, adds its last values and closes it,
// then writes the Color key and closes Registry and the document. Both binary values are base64 on
// a single line and are compared as text; wrapping them for readability would fail both tests.
const char* const REGISTRY_END = R"(      <parm name="MultiColorThemeEnabled" value="1" datatype="integer"/>
      <parm name="UseStartImage" value="1" datatype="integer"/>
      <parm name="DPI" value="192" datatype="integer"/>
    </characteristic>
    <characteristic type="HKLM\Software\Microsoft\Color">
      <parm name="ThemeColors" value="AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAABAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAQAAAAEAAAAAAAAAAAAAAAEAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA==" datatype="binary"/>
      <parm name="ThemeValues" value="AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAABVMQIAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA+WMUAP///wAAAAAAAAAAALutmQAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA==" datatype="binary"/>
    </characteristic>
  </characteristic>
</wap-provisioningdoc>
)";

// The order matters: the first name is the Source of stwater_480_800.jpg and the second that of
// stwater_800_480.jpg in FILE_OPERATION_START. Swapped here, both byte for byte tests fail.
const CCabFile::WallpaperNames OWN_WALLPAPERS = {"Background_image.jpg", "Standby_image.jpg"};

// Returns the text by value, so that a caller may pass a writer that lives only until the end of
// the statement, as the tests do with the results of CreateTskSetup and CreateCabSetup, and still
// keep the text.
std::string Text(const CTskWriter& document)
{
    return document.GetText();
}

// The two texts are equal; otherwise the failure shows where they part.
void ExpectSameText(const std::string& actual, const std::string& expected)
{
    // The form with both end iterators stops at the end of the shorter text. With only the start
    // of the expected text, a longer actual text would make it read past the end of the expected
    // one.
    const auto parting = std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end());
    // The first byte that differs. If one text is the beginning of the other, this is the length
    // of the shorter one.
    const size_t at = static_cast<size_t>(parting.first - actual.begin());
    // Starts the excerpt 80 bytes before the difference. The subtraction is on an unsigned type
    // and would wrap to a huge number near the start of the text, hence the clamp: a difference at
    // byte 50 gives 0, one at byte 500 gives 420, and the excerpt then covers bytes 420 to 579.
    const size_t from = at < 80 ? 0 : at - 80;
    // Compares with == inside EXPECT_TRUE so that a failure prints two short excerpts instead of
    // two whole documents. The position is at most the length of either text and the excerpt
    // starts no later than it, so neither substr can throw; near the end of a text it just returns
    // fewer than 160 bytes.
    EXPECT_TRUE(actual == expected) << "differ at byte " << at << ":\n"
                                    << actual.substr(from, 160) << "\n-- expected --\n"
                                    << expected.substr(from, 160);
}

// Gives each test a current style with two pictures of known names. The outer document lists the
// style's pictures as members, so OUTER_MEMBERS holds only for this style. GoogleTest makes a new
// fixture for each test, so a test may set another style without touching the others.
class CabSetupTest : public CabThemeTest
{
protected:
    // Runs before each test body, so a theme made there already finds the style in place.
    void SetUp() override
    {
        // GoogleTest calls only the overriding SetUp, so the base's has to be called by hand. It
        // comes first because the style is set on top of what the base prepares.
        CabThemeTest::SetUp();
        // Each entry is a file name, its picture and the properties that use it. The file name
        // ends up as the Source in OUTER_MEMBERS, while the property gives the installed name:
        // frame.png for MenuBorderThemeImage is installed as vl_MenuBorderThemeImage.png. Renaming
        // a picture or giving it to another property needs the same change there.
        SetCurrentStyle({{"frame.png", Plain(30, 30, *wxRED), {"MenuBorderThemeImage"}},
                         {"thumb.png", Plain(10, 30, *wxBLUE), {"ScrollBarThumbThemeImage"}}});
    }
};
} // namespace

// The expected text has neither OUTER_MEMBERS nor OUTER_SKIN. The test therefore also shows that
// the style's pictures stay out of the inner document, which installs just the two wallpapers, and
// that it sets no Skin value.
TEST_F(CabSetupTest, TheInnerDocumentIsWrittenByteForByte)
{
    // The theme keeps its default name. No piece of the inner document contains that name, so this
    // test wouldn't notice if it changed; the outer one would.
    auto theme = NewCabTheme();
    // The first piece is made a std::string because two character pointers can't be added; from
    // there each + appends to a string. Crlf is applied once to the joined text, as the pieces
    // have bare LF breaks. FILE_OPERATION_END directly after FILE_OPERATION_START means no files
    // beyond the wallpapers.
    const std::string expected = Crlf(std::string(DOCUMENT_START) + INNER_INSTALL + FILE_OPERATION_START +
                                      FILE_OPERATION_END + REGISTRY_START + REGISTRY_GROUPS + REGISTRY_END);
    // The written text goes first and the expected one second, since the failure message labels
    // the second excerpt as expected.
    ExpectSameText(Text(*CabFormat(*theme).CreateTskSetup(*theme, OWN_WALLPAPERS)), expected);
}

// Covers what the outer document has beyond the inner one: its own Install section, the style's
// pictures and the ".tsk" among the files, and the Skin value in the registry.
TEST_F(CabSetupTest, TheOuterDocumentIsWrittenByteForByte)
{
    // Made without a name, so the default has to be "Harbour" for the AppName, the ".tsk" member
    // and the Skin value to match.
    auto theme = NewCabTheme();
    // The two extra pieces fit in just one place each: OUTER_MEMBERS while %InstallDir% is open,
    // and OUTER_SKIN while the Today key is. Anywhere else the files or the value would land under
    // another element.
    const std::string expected =
        Crlf(std::string(DOCUMENT_START) + OUTER_INSTALL + FILE_OPERATION_START + OUTER_MEMBERS +
             FILE_OPERATION_END + REGISTRY_START + REGISTRY_GROUPS + OUTER_SKIN + REGISTRY_END);
    // Kept in a variable, unlike in the inner test, because it is used twice: for its text and
    // then as a CMemoryFile.
    const auto document = CabFormat(*theme).CreateCabSetup(*theme, OWN_WALLPAPERS);
    // The text is checked first, before the document is converted into the file that the
    // unique_ptr below takes over and deletes.
    ExpectSameText(Text(*document), expected);
    // The writer names its document for the cabinet.
    std::unique_ptr<CMemoryFile> member(static_cast<CMemoryFile*>(*document));
    // The last test looks up the document in the finished cabinet by this same name.
    EXPECT_EQ(member->GetName(), "_setup.xml");
}

// Follows three theme names and one picture name through the whole path: the outer document alone,
// an XML parser, and the cabinet as written and read back. Escaping applies to the document only,
// while the underscore replacement applies to the document and to the names of the cabinet's
// members.
TEST_F(CabSetupTest, NamesAreEscapedAndCharactersBeyondAsciiBecomeUnderscores)
{
    // An empty name, one with the characters XML escapes, and one beyond ASCII.
    const struct
    {
        // The theme's name as a user might type it. The last one is spelled as UTF-8 bytes and
        // goes through FromUTF8, so it doesn't depend on the encoding of the source or the locale.
        wxString name;
        // The AppName's value as it must stand in the document. An empty name leaves the fixed
        // first word with its trailing space. In the third case the two characters beyond ASCII
        // take 2 and 3 bytes in UTF-8 but give two underscores, so the replacement goes by
        // character, not by byte.
        const char* appName;
        // A piece of the document that holds the ".tsk" name. Each case picks another place where
        // the name appears: the Source, the type attribute and the Skin value.
        const char* tsk;
        // The same ".tsk" name as a member of the cabinet: underscores as in the document, but
        // without XML escapes. For the second case the document has A&amp;B and the cabinet A&B.
        wxString tskMember;
    } cases[] = {
        {"", R"(value="Morvane ")", R"(<parm name="Source" value=".tsk"/>)", ".tsk"},
        {"A&B \"1\" <x>'", R"(value="Morvane A&amp;B &quot;1&quot; &lt;x&gt;&#39;")",
         R"(<characteristic type="A&amp;B &quot;1&quot; &lt;x&gt;&#39;.tsk" translation="install">)",
         "A&B \"1\" <x>'.tsk"},
        {wxString::FromUTF8("Zo\xC3\xAB\xE2\x82\xAC"), R"(value="Morvane Zo__")",
         R"(<parm name="Skin" value="\windows\Zo__.tsk" datatype="string"/>)", "Zo__.tsk"},
    };
    // One picture whose name needs both treatments: the letter beyond ASCII becomes an underscore
    // and the ampersand is escaped, so the document has fr_me&amp;.png and the cabinet fr_me&.png.
    // In the literal a hex escape runs on for as long as hex digits follow; the "m" ends it here,
    // but a letter from a to f in its place would be swallowed.
    SetCurrentStyle(
        {{wxString::FromUTF8("fr\xC3\xA4me&.png"), Plain(30, 30, *wxRED), {"MenuBorderThemeImage"}}});
    // The style is set once, before the loop, so the checks on the picture's name are the same in
    // each round; only the theme is made anew.
    for (const auto& c : cases)
    {
        // Adds the theme's name to each failure in this round, since the checks below look alike
        // for all cases. The trace keeps its own copy of the text, so the temporary UTF-8 buffer
        // may go at the end of the statement.
        SCOPED_TRACE(c.name.utf8_str().data());
        auto theme = NewCabTheme(c.name);
        // Without wallpapers of its own the theme installs the default ones.
        const std::string text = Text(*CabFormat(*theme).CreateCabSetup(
            *theme, {"brenn_stwater_480_800.jpg", "brenn_stwater_800_480.jpg"}));
        // The AppName is in the Install section at the top, so the first 400 bytes are enough to
        // show what was written instead.
        EXPECT_NE(text.find(c.appName), std::string::npos) << text.substr(0, 400);
        // The fragment includes the markup around the name, so finding the name in some other
        // place doesn't satisfy the check.
        EXPECT_NE(text.find(c.tsk), std::string::npos);
        // The picture's name must be treated the same way as the theme's. The replacement and the
        // escape show side by side in one attribute.
        EXPECT_NE(text.find(R"(<parm name="Source" value="fr_me&amp;.png"/>)"), std::string::npos);
        // The cast matters where char is signed: there the byte 0xC3 is -61, which is below 128,
        // and the check would pass for the very bytes it is meant to find.
        for (const char byte : text)
            EXPECT_LT(static_cast<unsigned char>(byte), 128);
        // The stream reads straight from the memory of the text without copying it, so the text
        // has to outlive it, as it does here.
        wxMemoryInputStream in(text.data(), text.size());
        wxXmlDocument parsed;
        // The searches above look only at fragments. Parsing shows that the document as a whole is
        // well formed, with no stray ampersand or quote from a name breaking it.
        EXPECT_TRUE(parsed.Load(in));
        // The cabinet's members carry the very names the document gives.
        const auto cabinet = ReadCabinet(WriteTheme(*theme));
        // The document above was made with the default wallpaper names passed in by hand. Equal
        // bytes here show that writing the whole theme chooses the same names by itself and stores
        // the document unchanged.
        EXPECT_EQ(MemberBytes(*cabinet, "_setup.xml"), text);
        // Collected once for the two lookups below, which ask only whether a member is present,
        // not where it stands or how many others there are.
        const std::vector<wxString> names = MemberNames(*cabinet);
        // The first name is wrapped in wxString because a braced list in a range-for needs
        // elements of one type; a bare literal next to a wxString wouldn't compile.
        for (const wxString& member : {wxString("fr_me&.png"), c.tskMember})
            EXPECT_NE(std::find(names.begin(), names.end(), member), names.end()) << member;
    }
}
