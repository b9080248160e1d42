// phonescreens: every preview screen of every phone model, to look at and to measure.
//   phonescreens pictures DIR [MODEL...]  each model's (or the models') screens and contact sheets, in its own
//                                         colours, a coloured theme and the colour scheme a new theme gets
//   phonescreens styles DIR [MODEL...]    one model of each family (or the models) in every shipped style
//   phonescreens report [own|coloured|scheme]  the contrast of every sample text against what lies behind it
//   phonescreens items MODEL [own|coloured|scheme [STYLE]]  every item of the model's screens as traced, in a
//                                         colouring and wearing a shipped style set
#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include <wx/init.h>

#include "PhoneScreensTool.h"
#include "host/DocumentState.h"
#include "host/Host.h"
#include "host/PreviewRefresh.h"

namespace
{
// Applying a style marks the document and asks for the previews again: here there are neither.
class NoWindows : public IDocumentState, public IPreviewRefresh
{
public:
    wxString GetDocumentName() const override { return wxString(); }
    bool IsDocumentModified() const override { return false; }
    void ModifyDocument(bool) override {}
    void UpdateAllPreviews() override {}
};
} // namespace

int main(int argc, char** argv)
{
    const std::string command = argc > 1 ? argv[1] : "";
    const std::string argument = argc > 2 ? argv[2] : "";
    std::vector<int> only;
    for (int i = 3; (command == "pictures" || command == "styles") && i < argc; ++i)
    {
        const std::string model = argv[i];
        if (model.empty() || model.find_first_not_of("0123456789") != std::string::npos)
            only.push_back(-1);
        else
            only.push_back(std::stoi(model));
    }
    const bool pictures = (command == "pictures" || command == "styles") && argc >= 3 &&
                          std::none_of(only.begin(), only.end(), [](int m) { return m < 0; });
    const bool report =
        command == "report" && argc <= 3 &&
        (argument.empty() || argument == "own" || argument == "coloured" || argument == "scheme");
    const std::string colouring = command == "items" ? (argc > 3 ? argv[3] : "own") : argument;
    const std::string style = command == "items" && argc > 4 ? argv[4] : "";
    const bool items = command == "items" && argc <= 5 && !argument.empty() &&
                       argument.find_first_not_of("0123456789") == std::string::npos &&
                       (colouring == "own" || colouring == "coloured" || colouring == "scheme");
    if (!pictures && !report && !items)
    {
        std::cerr << "usage: phonescreens pictures|styles DIR [MODEL...] |\n"
                     "       phonescreens report [own|coloured|scheme] |\n"
                     "       phonescreens items MODEL [own|coloured|scheme [STYLE]]\n";
        return 2;
    }
    wxInitializer toolkit(argc, argv);
    if (!toolkit.IsOk())
    {
        std::cerr << "phonescreens: the toolkit did not start\n";
        return 1;
    }
    NoWindows host;
    Host::Install<IDocumentState>(&host);
    Host::Install<IPreviewRefresh>(&host);
    try
    {
        if (pictures)
            return command == "styles" ? WriteStylePictures(argument, only) : WritePictures(argument, only);
        const Colouring chosen = colouring == "coloured" ? Colouring::Coloured
                                 : colouring == "scheme" ? Colouring::Scheme
                                                         : Colouring::Own;
        if (items)
            PrintItems(std::cout, std::stoi(argument), chosen, style);
        else if (argument.empty())
            PrintContrastReport(std::cout, {Colouring::Own, Colouring::Coloured});
        else
            PrintContrastReport(std::cout, {chosen});
        return 0;
    }
    catch (const std::exception& e)
    {
        std::cerr << "phonescreens: " << e.what() << "\n";
        return 1;
    }
}
