#include "app/CommandLine.h"

#include "foundation/Constants.h"
#include "foundation/TextIds.h"
#include "foundation/Texts.h"

#include <wx/cmdline.h>
#include <wx/msgout.h>

#include <vector>

void AddCommandLineArguments(wxCmdLineParser& parser, int flags)
{
    if ((flags & COMMAND_LINE_USAGE) == 0)
    {
        parser.AddSwitch(CLARG_ICONS, CLARG_ICONS_LONG, wxString(), wxCMD_LINE_HIDDEN);
        parser.AddSwitch(CLARG_ENABLE_MEDIA_APP_TAB, CLARG_ENABLE_MEDIA_APP_TAB_LONG, wxString(),
                         wxCMD_LINE_HIDDEN);
        parser.AddLongSwitch(CLARG_SHOW_FULL_VERSION_LONG, wxString(), wxCMD_LINE_HIDDEN);
    }
    parser.AddSwitch(CLARG_HELP, CLARG_HELP_LONG, GetTextString(TextId::SHOW_THIS_HELP),
                     wxCMD_LINE_OPTION_HELP);
    parser.AddSwitch(CLARG_ABOUT, CLARG_ABOUT_LONG, GetTextString(TextId::SHOW_VERSION_INFORMATION));
    parser.AddSwitch(CLARG_MULTI_INSTANCE, CLARG_MULTI_INSTANCE_LONG, wxString());
    parser.AddOption(CLARG_FILE, CLARG_FILE_LONG, GetTextString(TextId::OPEN_THEME_FILE));
    parser.AddOption(CLARG_DIR, CLARG_DIR_LONG, GetTextString(TextId::SET_DEFAULT_DIRECTORY));
    parser.AddOption(CLARG_TYPE, CLARG_TYPE_LONG, GetTextString(TextId::SET_DEFAULT_PHONE_MODEL));
    parser.AddOption(CLARG_LOG, CLARG_LOG_LONG, GetTextString(TextId::ENABLE_LOG_IN_FILE));
    parser.AddOption(CLARG_ENABLE, CLARG_ENABLE_LONG, wxString());
    parser.AddParam(wxString(), wxCMD_LINE_VAL_STRING, wxCMD_LINE_PARAM_OPTIONAL);
}

namespace
{
// The parser reads the arguments as wide C strings, which live as long as the copies here.
class CArguments
{
public:
    CArguments(int argc, const wxString* argv) : m_copies(argv, argv + argc)
    {
        for (wxString& arg : m_copies)
            m_pointers.push_back(const_cast<wxChar*>(static_cast<const wxChar*>(arg.wc_str())));
        m_pointers.push_back(nullptr);
    }
    void SetOn(wxCmdLineParser& parser)
    {
        parser.SetCmdLine(static_cast<int>(m_copies.size()), m_pointers.data());
    }

private:
    std::vector<wxString> m_copies;
    std::vector<wxChar*> m_pointers;
};

// Swallows what the parser reports of a command line it cannot parse: such a command line is discarded silently.
class CQuietOutput : public wxMessageOutput
{
public:
    CQuietOutput() : m_pPrevious(wxMessageOutput::Set(this)) {}
    ~CQuietOutput() override { wxMessageOutput::Set(m_pPrevious); }
    void Output(const wxString&) override {}

private:
    wxMessageOutput* m_pPrevious;
};
} // namespace

CCommandLine CCommandLine::Parse(int argc, const wxString* argv)
{
    CCommandLine result;
    wxCmdLineParser parser;
    CArguments arguments(argc, argv);
    arguments.SetOn(parser);
    AddCommandLineArguments(parser, COMMAND_LINE_ALL);
    int status = 0;
    {
        CQuietOutput quiet;
        status = parser.Parse(false);
    }
    if (status == -1)
    {
        result.parsed = true;
        result.help = true;
        return result;
    }
    if (status != 0)
        return result;
    result.parsed = true;
    result.about = parser.Found(CLARG_ABOUT_LONG);
    result.fullVersion = parser.Found(CLARG_SHOW_FULL_VERSION_LONG);
    result.runMulti = parser.Found(CLARG_MULTI_INSTANCE_LONG);
    result.icons = parser.Found(CLARG_ICONS_LONG);
    result.mediaApp = parser.Found(CLARG_ENABLE_MEDIA_APP_TAB_LONG);
    if (!parser.Found(CLARG_FILE_LONG, &result.file) && parser.GetParamCount() > 0)
        result.file = parser.GetParam(0);
    parser.Found(CLARG_DIR_LONG, &result.dir);
    parser.Found(CLARG_TYPE_LONG, &result.type);
    parser.Found(CLARG_LOG_LONG, &result.log);
    return result;
}

void ShowUsage(int argc, const wxString* argv)
{
    wxCmdLineParser parser;
    CArguments arguments(argc, argv);
    arguments.SetOn(parser);
    AddCommandLineArguments(parser, COMMAND_LINE_USAGE);
    parser.Usage();
}

wxString AboutText()
{
    return wxString::Format(GetTextString(TextId::ABOUT_VERSION), gCompanyName, gAppFullName, gDisplayVersion,
                            gCompanyFullName);
}

wxString FullVersionText()
{
    wxString version = gDisplayVersion;
    version.Replace(wxS(" "), wxString());
    version.Replace(wxS(","), wxS("."));
    wxString revision = wxS("$Rev: 7559 $");
    revision.Replace(wxS("$"), wxString());
    wxString date = wxS("$Date: 2010-05-05 15:09:13 +0800 (Wed, 05 May 2010) $");
    date.Replace(wxS("$"), wxString());
    return gCompanyFullName + wxS("\n") + gAppFullName + wxS("\nVer: ") + version + wxS("\n") + revision +
           wxS("\n") + date;
}

wxString TerminalAnswer(int argc, const wxString* argv, bool display)
{
    if (argc < 2)
        return wxString();
    const CCommandLine commandLine = CCommandLine::Parse(argc, argv);
    if (commandLine.help)
    {
        wxCmdLineParser parser;
        CArguments arguments(argc, argv);
        arguments.SetOn(parser);
        AddCommandLineArguments(parser, COMMAND_LINE_USAGE);
        return parser.GetUsageString();
    }
    if (display || !commandLine.parsed)
        return wxString();
    if (commandLine.about)
        return AboutText() + wxS("\n");
    if (commandLine.fullVersion)
        return FullVersionText() + wxS("\n");
    return wxString();
}
