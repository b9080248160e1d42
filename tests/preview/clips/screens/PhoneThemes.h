#pragma once

#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <wx/image.h>

class CScalableTheme;
class CTheme;
class CThemeServices;

// The services a theme needs to draw its preview screens outside the program's windows: the program's
// theme files, frame sources, renderer, sheets and built-in pictures.
std::unique_ptr<CThemeServices> MakeScreenServices();
// Installs those services where others are in use; registers the sheets, clips and theme file formats once.
void UseScreenServices();

// The colourings the screens are looked at in: a new theme's own colours; the colours a user's theme might
// give (dark text on pale screens, light text on teal bars, orange highlights); and the scheme the basic
// editor's colour-scheme tab gives a new theme (on most models pale green bars with dark text).
enum class Colouring
{
    Own,
    Coloured,
    Scheme,
};
const char* ColouringName(Colouring colouring);

// Colours every plain colour, colour pair and skin text of the theme as a user's theme might, and recolours
// its pictures with the colour of their tag; answers the colours it gave.
std::set<std::tuple<int, int, int>> Colour(CTheme& theme);
// The tags by which a colouring reaches the theme's property: a colour's, both of a pair ("A/B"), a skin element's
// ("skin/tag"), a picture's; "-" for none (a negative index).
std::string ColourTagsOf(const CTheme& theme, int property);
// The style sets the basic editor's Style page ships for the model (file names without ".sets"), in the page's
// order; none for a model without that page.
std::vector<std::string> ShippedStyles(int model);
// Whether the model has the basic editor, whose colour-scheme tab gives every new theme its scheme: a model
// without it never wears the scheme colouring.
bool HasBasicEditor(int model);
// Colours the theme as the basic editor's colour-scheme tab colours a new theme.
void ColourAsANewThemeOfTheBasicEditor(CTheme& theme);
// The shipped style set of that name (file name without ".sets"), loaded; throws when it does not load.
std::unique_ptr<CScalableTheme> ShippedStyle(const std::string& name);
// A new theme of the model (an index of the phone database) in the colouring, wearing the shipped style set
// of that name (none when empty).
std::unique_ptr<CTheme> PhoneTheme(int model, Colouring colouring, const std::string& style = "");
// The first model of each family of phones: models whose properties, screens, previews and flags are the
// same look alike in every style.
std::vector<int> OneModelOfEachFamily();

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
