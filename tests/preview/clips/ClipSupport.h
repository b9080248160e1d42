#pragma once

#include <map>
#include <string>
#include <vector>

#include "ClipData.h"
#include "ProgramClips.h"
#include "theme/PhoneDb.h"

// The error that reading and checking a data folder of these files (name to text) stops with, from the
// file's name on; empty when the data passes.
std::string ClipDataErrorOf(const std::map<std::string, std::string>& files);
// The text with the first `from` replaced by `to`; fails the test when there is none.
std::string ReplaceOnce(std::string text, const std::string& from, const std::string& to);
// Fails the running test once for each fault a check over the screens found.
void FailEach(const std::vector<std::string>& faults);

// Calls f(model, first item, mask sheet, image sheet) for every preview screen of the models that draw from
// the program's sheets; answers how many models there are.
template <typename F> int ForEachPreview(F f)
{
    int models = 0;
    for (const Phones::CModel* model = Phones::models; model->name; ++model)
    {
        const std::string masks = Narrow(model->maskSheet), images = Narrow(model->imageSheet);
        if (!FindSheet(ProgramSheets(), masks) || !FindSheet(ProgramSheets(), images))
            continue;
        ++models;
        for (const Phones::CScreen* screen = model->previews ? model->previews : model->screens;
             screen && screen->textId; ++screen)
            for (const Phones::CPreviewEntry* entry = screen->previews; entry && entry->items; ++entry)
                f(*model, entry->items, masks, images);
    }
    return models;
}

// Calls f(model, item, clip's sheet) for every preview item of the models that draw from these sheets.
template <typename F> int ForEachItem(F f)
{
    return ForEachPreview(
        [&](const Phones::CModel& model, const Phones::CPreviewItem* items, const std::string& masks,
            const std::string& images)
        {
            for (const Phones::CPreviewItem* item = items; item->kind; ++item)
                f(model, *item, DrawsImageClip(item->kind) ? images : masks);
        });
}
