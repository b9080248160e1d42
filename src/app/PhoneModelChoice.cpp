/*
 * Finds the phone model that a file or a typed name stands for and stores its index in the
 * configuration. The file's extension picks how its tag is read; the tag, like a typed name, then
 * goes through FindModel, and SetModel saves the result. A file that can't be read yields an empty
 * tag, which matches no model and leaves the setting alone.
 */
#include "app/PhoneModelChoice.h"

#include "app/ConfigKeys.h"
#include "foundation/Constants.h"
#include "foundation/Exception.h"
#include "foundation/Tar.h"
#include "foundation/Zip.h"
#include "theme/PhoneModels.h"

#include <wx/confbase.h>
#include <wx/filename.h>
#include <wx/mstream.h>
#include <wx/wfstream.h>

#include <memory>

namespace
{
// Records whose format carries no tag: the model is known from the extension alone.
constexpr int TSK_MODEL = 108;
constexpr int CAB_MODEL = 124;

wxString ReadTag(wxInputStream& stream, const wxString& extension, const CPhoneModels& models)
{
    if (extension == STR_THM || extension == STR_TDF)
        return CTar::GetIdTag(stream);
    if (extension == STR_UTZ)
        return CZip::GetIdTag(stream);
    if (extension == STR_TSK && TSK_MODEL < models.GetMaxModel())
        return models.GetName(TSK_MODEL);
    if (extension == STR_CAB && CAB_MODEL < models.GetMaxModel())
        return models.GetName(CAB_MODEL);
    return wxString();
}

// The tag, or empty when the file is damaged.
wxString ReadTagOrNothing(wxInputStream& stream, const wxString& extension, const CPhoneModels& models)
{
    try
    {
        return ReadTag(stream, extension, models);
    }
    catch (CException* e)
    {
        // The exception is thrown as a pointer, so this handler owns it and must free it.
        std::unique_ptr<CException> owned(e);
        return wxString();
    }
}
} // namespace

int PhoneModelChoice::FindModel(const wxString& name, const CPhoneModels& models)
{
    // An empty string is contained in any name, so without this check it would select the first
    // model.
    if (name.empty())
        return -1;
    const wxString wanted = name.Upper();
    for (int i = 0; i < models.GetMaxModel(); ++i)
    {
        // Part of a name is enough and the lowest index wins: if "AB10" comes before "AB1", asking
        // for "ab1" gives "AB10".
        if (models.GetName(i).Upper().Contains(wanted))
            return i;
    }
    return -1;
}

bool PhoneModelChoice::SetModel(const wxString& name, const CPhoneModels& models, wxConfigBase& config)
{
    const int model = FindModel(name, models);
    if (model == -1)
        return false;
    config.SetPath(REG_SECTION);
    // A missing key reads as -1, which no found model equals, so a first choice is written; an
    // unchanged one is not written again.
    if (config.ReadLong(PHONE_ID_KEY, -1) != model)
        config.Write(PHONE_ID_KEY, static_cast<long>(model));
    return true;
}

wxString PhoneModelChoice::GetModelFromFile(const wxString& path, const CPhoneModels& models)
{
    if (path.empty() || !wxFileName::FileExists(path))
        return wxString();
    wxFileInputStream stream(path);
    if (!stream.IsOk())
        return wxString();
    return ReadTagOrNothing(stream, wxFileName(path).GetExt(), models);
}

wxString PhoneModelChoice::GetModelFromData(const unsigned char* data, size_t size, const wxString& extension,
                                            const CPhoneModels& models)
{
    if (!data || size == 0)
        return wxString();
    wxMemoryInputStream stream(data, size);
    return ReadTagOrNothing(stream, extension, models);
}

bool PhoneModelChoice::ApplyCommandLine(const wxString& file, const wxString& type,
                                        const CPhoneModels& models, wxConfigBase& config)
{
    // The type is applied after the file, so a known type overrides the file's model. The result
    // reports on the type alone: a file without a recognised model still returns true.
    if (!file.empty())
        SetModel(GetModelFromFile(file, models), models, config);
    return type.empty() || SetModel(type, models, config);
}
