#pragma once

#include <memory>
#include <set>
#include <tuple>
#include <vector>

#include <wx/image.h>

class CTheme;
class CThemeServices;

// The services a theme needs to draw its preview screens outside the program's windows: the program's
// theme files, frame sources, renderer, sheets and built-in pictures.
std::unique_ptr<CThemeServices> MakeScreenServices();
// Installs those services where others are in use; registers the sheets, clips and theme file formats once.
void UseScreenServices();

// The two colourings the screens are looked at in: a new theme's own colours, and the colours a user's
// theme might give (dark text on pale screens, light text on teal bars, orange highlights).
enum class Colouring
{
    Own,
    Coloured,
};
const char* ColouringName(Colouring colouring);

// Colours every plain colour, colour pair and skin text of the theme as a user's theme might; answers the
// colours it gave.
std::set<std::tuple<int, int, int>> Colour(CTheme& theme);
// A new theme of the model (an index of the phone database) in the colouring.
std::unique_ptr<CTheme> PhoneTheme(int model, Colouring colouring);

// How many times larger than the model's main screens a screen is shown in a cell of its largest screen
// size: a small outer display as often as it fits whole into the cell, so that it reads beside them; every
// other screen once.
int CellScale(const wxImage& screen, const wxSize& cell);
// Pictures of screens side by side, twice as large (times their CellScale), on grey, each in a cell of the
// model's largest screen size.
wxImage SideBySide(const std::vector<wxImage>& screens, const wxSize& cell);
// The theme's preview screens, drawn.
std::vector<wxImage> ScreenPictures(CTheme& theme);
// The theme's preview screens side by side, as above.
wxImage ScreensSideBySide(CTheme& theme);
