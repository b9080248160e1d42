#pragma once

#include <cstddef>

// One row of a generated clip table: a clip's name and its eight numbers in the order
// CResources::AddClip takes them.
struct ClipTableRow
{
    const char* name;
    int sheetX;
    int sheetY;
    int screenWidth;
    int screenHeight;
    int x;
    int y;
    int width;
    int height;
};

// Registers the rows in table order, one CResources::AddClip call each, with the kind and the sheet's name,
// when a clip is first asked for (CResources::AddClipsWhenAsked): the table must stay while the program runs.
void RegisterClipRows(const ClipTableRow* rows, size_t count, int kind, const char* sheetName);
