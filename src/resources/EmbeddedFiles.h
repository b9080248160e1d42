#pragma once

#include <cstddef>

class wxBitmap;
class wxString;

// What the generated registrars call to hand their files to the toolkit. Both may run again for a set that
// is already registered: nothing is then stored twice and nothing is logged.

// A compiled-in file: its memory file system name (without "memory:"), its bytes and its MIME type.
struct EmbeddedFile
{
    const char* name;
    const void* data;
    size_t size;
    const char* mimeType;
};

// Serves the files at their "memory:" locations through the toolkit's file system, from their bytes where
// they lie (which must outlive the program's use of them). A file already registered under its name is
// kept: a set registers the same bytes every time.
void AddEmbeddedFiles(const EmbeddedFile* files, size_t count);

// Loads a resource document from a "memory:" location into the toolkit's global resources, replacing
// an earlier load of the same location.
void LoadEmbeddedXrc(const wxString& location);

// The picture of that name from the resource documents loaded by LoadEmbeddedXrc, as the toolkit's
// wxXmlResource::LoadBitmap gives it, found through an index of the documents instead of a search of
// every object of every document for each name. A name the index does not hold (none of these documents
// has it, or more than one does) is asked of the toolkit's resources; an invalid bitmap when they lack it.
wxBitmap LoadResourceBitmap(const wxString& name);
