// phonescreens: every preview screen of every phone model, to look at and to measure.
//   phonescreens pictures DIR [MODEL...]  each model's (or the models') screens and contact sheets, in both
//                                         colourings
//   phonescreens report [own|coloured]  the contrast of every sample text against what lies behind it
//   phonescreens items MODEL [own|coloured]  every item of the model's screens as traced
#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include <wx/init.h>

#include "PhoneScreensTool.h"

int main(int argc, char** argv)
{
    const std::string command = argc > 1 ? argv[1] : "";
    const std::string argument = argc > 2 ? argv[2] : "";
    std::vector<int> only;
    for (int i = 3; command == "pictures" && i < argc; ++i)
    {
        const std::string model = argv[i];
        if (model.empty() || model.find_first_not_of("0123456789") != std::string::npos)
            only.push_back(-1);
        else
            only.push_back(std::stoi(model));
    }
    const bool pictures = command == "pictures" && argc >= 3 &&
                          std::none_of(only.begin(), only.end(), [](int m) { return m < 0; });
    const bool report =
        command == "report" && argc <= 3 && (argument.empty() || argument == "own" || argument == "coloured");
    const std::string colouring = command == "items" ? (argc > 3 ? argv[3] : "own") : argument;
    const bool items = command == "items" && argc <= 4 && !argument.empty() &&
                       argument.find_first_not_of("0123456789") == std::string::npos &&
                       (colouring == "own" || colouring == "coloured");
    if (!pictures && !report && !items)
    {
        std::cerr << "usage: phonescreens pictures DIR [MODEL...] | phonescreens report [own|coloured] |\n"
                     "       phonescreens items MODEL [own|coloured]\n";
        return 2;
    }
    wxInitializer toolkit(argc, argv);
    if (!toolkit.IsOk())
    {
        std::cerr << "phonescreens: the toolkit did not start\n";
        return 1;
    }
    try
    {
        if (pictures)
            return WritePictures(argument, only);
        const Colouring chosen = colouring == "coloured" ? Colouring::Coloured : Colouring::Own;
        if (items)
            PrintItems(std::cout, std::stoi(argument), chosen);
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
