#pragma once

#include <wx/string.h>

class CPhoneModels;
class wxConfigBase;
class wxInputStream;

// Choosing the phone model by name and finding the model a theme file was made for, before the file is
// opened. The chosen model is stored under "PhoneID" in "/Default" of the configuration.
namespace PhoneModelChoice
{
// The first model (in database order) whose name contains name, ignoring case; -1 when name is empty or no
// model matches.
int FindModel(const wxString& name, const CPhoneModels& models);
// Stores the model FindModel finds; false, with nothing stored, when it finds none. A model already stored
// is not written again.
bool SetModel(const wxString& name, const CPhoneModels& models, wxConfigBase& config);
// The phone-model tag of the theme file at path; empty when the file is missing, unreadable, damaged or of
// an extension (compared exactly, lower case) that carries no tag.
wxString GetModelFromFile(const wxString& path, const CPhoneModels& models);
// The same for a theme file's bytes of that extension (a download, which has no path).
wxString GetModelFromData(const unsigned char* data, size_t size, const wxString& extension,
                          const CPhoneModels& models);
// The model a command line chooses: the one of its theme file's tag, then the one "type" names, which wins.
// False when "type" names no model.
bool ApplyCommandLine(const wxString& file, const wxString& type, const CPhoneModels& models,
                      wxConfigBase& config);
} // namespace PhoneModelChoice
