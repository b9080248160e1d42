/*
 * Describes the command line in one table and uses it for parsing, for the usage text and for
 * finding an unknown option. CCommandLine::Parse turns the arguments into flags and texts that the
 * callers act on. TerminalAnswer parses the same way and gives back a text when the arguments can
 * be answered with one, or an empty answer otherwise. A new option needs a row in the table, and a
 * line in Parse if its value is to be read.
 */
#include "app/CommandLine.h"

#include "foundation/Constants.h"
#include "foundation/TextIds.h"
#include "foundation/Texts.h"

#include <wx/cmdline.h>
#include <wx/filefn.h>
#include <wx/msgout.h>

#include <vector>

namespace
{
enum class EKind
{
    Switch,
    Help, // the parser's help switch
    Option, // with a text value
};

// One option of the command line; the first rows are left out of the usage text.
struct COption
{
    // The names are references, so the strings they are bound to must live as long as the table.
    const wxString& shortName; // empty: none
    const wxString& longName;
    EKind kind;
    unsigned long help; // text id; 0 for none
    bool hidden;
};

// Gives shortName something to bind to in a row that has only a long name.
const wxString NO_SHORT_NAME;

// The options in their fixed order.
const COption OPTIONS[] = {
    {CLARG_ICONS, CLARG_ICONS_LONG, EKind::Switch, 0, true},
    {CLARG_ENABLE_MEDIA_APP_TAB, CLARG_ENABLE_MEDIA_APP_TAB_LONG, EKind::Switch, 0, true},
    {NO_SHORT_NAME, CLARG_SHOW_FULL_VERSION_LONG, EKind::Switch, 0, true},
    {CLARG_HELP, CLARG_HELP_LONG, EKind::Help, TextId::SHOW_THIS_HELP, false},
    {CLARG_ABOUT, CLARG_ABOUT_LONG, EKind::Switch, TextId::SHOW_VERSION_INFORMATION, false},
    {CLARG_MULTI_INSTANCE, CLARG_MULTI_INSTANCE_LONG, EKind::Switch, TextId::RUN_MULTI_HELP, false},
    {CLARG_FILE, CLARG_FILE_LONG, EKind::Option, TextId::OPEN_THEME_FILE, false},
    {CLARG_DIR, CLARG_DIR_LONG, EKind::Option, TextId::SET_DEFAULT_DIRECTORY, false},
    {CLARG_TYPE, CLARG_TYPE_LONG, EKind::Option, TextId::SET_DEFAULT_PHONE_MODEL, false},
    {CLARG_LOG, CLARG_LOG_LONG, EKind::Option, TextId::ENABLE_LOG_IN_FILE, false},
    {CLARG_ENABLE, CLARG_ENABLE_LONG, EKind::Option, TextId::ENABLE_HELP, false},
};

// The option of that short name (a letter) or long name; null for none.
const COption* FindOption(const wxString& name, bool isLong)
{
    // An empty name must match nothing: "--=x" yields one, and a row without a short name holds an
    // empty string.
    for (const COption& option : OPTIONS)
        if (!name.empty() && name == (isLong ? option.longName : option.shortName))
            return &option;
    return nullptr;
}
} // namespace

void AddCommandLineArguments(wxCmdLineParser& parser, int flags)
{
    for (const COption& option : OPTIONS)
    {
        // Hidden options are left out only for the usage text; when parsing they are added and
        // accepted like the others.
        if (option.hidden && (flags & COMMAND_LINE_USAGE))
            continue;
        const wxString help = option.help ? GetTextString(option.help) : wxString();
        // The help style is what makes the parser return -1, which CCommandLine::Parse relies on.
        const int style = option.hidden ? wxCMD_LINE_HIDDEN
                          : option.kind == EKind::Help ? wxCMD_LINE_OPTION_HELP
                                                       : 0;
        if (option.kind == EKind::Option)
            parser.AddOption(option.shortName, option.longName, help, wxCMD_LINE_VAL_STRING, style);
        else if (option.shortName.empty())
            parser.AddLongSwitch(option.longName, help, style);
        else
            parser.AddSwitch(option.shortName, option.longName, help, style);
    }
    // One bare argument is allowed, the file to open; a second one makes the parse fail.
    parser.AddParam(wxString(), wxCMD_LINE_VAL_STRING, wxCMD_LINE_PARAM_OPTIONAL);
}

wxString FindUnknownOption(int argc, const wxString* argv)
{
    // Starts at 1 because argv[0] is the program's name.
    for (int i = 1; i < argc; ++i)
    {
        const wxString& arg = argv[i];
        if (arg == wxS("--"))
            break; // what follows is parameters
        // A lone "-" and anything without a leading dash is a parameter, not an option.
        if (arg.length() < 2 || arg[0] != '-')
            continue;
        const bool isLong = arg[1] == '-';
        // "--name=value" gives "name". For a short option x that takes a value, "-xabc" gives "x"
        // and its length 5 shows the value is attached; with "-x abc" the loop steps over "abc",
        // so a value starting with a dash is not mistaken for an option.
        const wxString name = isLong ? arg.Mid(2).BeforeFirst('=') : arg.Mid(1, 1);
        const COption* option = FindOption(name, isLong);
        if (!option)
            return arg;
        // A value given apart is the next argument, whatever it starts with.
        const bool valueAttached = isLong ? arg.Contains(wxS("=")) : arg.length() > 2;
        if (option->kind == EKind::Option && !valueAttached)
            ++i;
    }
    return wxString();
}

namespace
{
// The parser reads the arguments as wide C strings, which live as long as the copies here.
class CArguments
{
public:
    CArguments(int argc, const wxString* argv) : m_copies(argv, argv + argc)
    {
        // The pointers are taken once all copies are in place, since growing the vector could move
        // the strings. A copy of this object would still point into the original's strings, so it
        // is not to be copied.
        for (wxString& arg : m_copies)
            m_pointers.push_back(const_cast<wxChar*>(static_cast<const wxChar*>(arg.wc_str())));
        m_pointers.push_back(nullptr);
    }
    void SetOn(wxCmdLineParser& parser)
    {
        // The count leaves out the closing null: three arguments make four pointers, and 3 is
        // passed.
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
    // Becomes the global message output for its lifetime; the destructor puts the previous one
    // back, so such objects must end in reverse order of creation.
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
        // Lives only for this block, so messages after the parse are heard again. The false below
        // keeps the parser from showing its usage text.
        CQuietOutput quiet;
        status = parser.Parse(false);
    }
    // The status is -1 for help, 0 for a good command line and positive for errors. Help counts as
    // parsed, but no other option is read.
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
    // The named option wins; a bare parameter is used as the file only when that option is absent.
    if (!parser.Found(CLARG_FILE_LONG, &result.file) && parser.GetParamCount() > 0)
        result.file = parser.GetParam(0);
    // Found leaves the text untouched when the option is not given, so callers test for an empty
    // string.
    parser.Found(CLARG_DIR_LONG, &result.dir);
    parser.Found(CLARG_TYPE_LONG, &result.type);
    parser.Found(CLARG_LOG_LONG, &result.log);
    return result;
}

void ShowUsage(int argc, const wxString* argv)
{
    // The arguments are set for the program name in the usage text, which comes from argv[0]; they
    // are not parsed.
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
    // Spaces go first, then commas become dots: "1, 2, 3" turns into "1,2,3" and then "1.2.3".
    version.Replace(wxS(" "), wxString());
    version.Replace(wxS(","), wxS("."));
    wxString revision = wxS("$Rev: 7559 $");
    // Only the dollar signs go, so the text becomes "Rev: 7559 " with its trailing space.
    revision.Replace(wxS("$"), wxString());
    wxString date = wxS("$Date: 2010-05-05 15:09:13 +0800 (Wed, 05 May 2010) $");
    date.Replace(wxS("$"), wxString());
    return gCompanyFullName + wxS("\n") + gAppFullName + wxS("\nVer: ") + version + wxS("\n") + revision +
           wxS("\n") + date;
}

CTerminalAnswer TerminalAnswer(int argc, const wxString* argv, bool display)
{
    if (argc < 2)
        return {};
    const CCommandLine commandLine = CCommandLine::Parse(argc, argv);
    const auto usage = [&]
    {
        wxCmdLineParser parser;
        CArguments arguments(argc, argv);
        arguments.SetOn(parser);
        AddCommandLineArguments(parser, COMMAND_LINE_USAGE);
        return parser.GetUsageString();
    };
    // Help is answered as text whether or not there is a display, so this comes before the display
    // test.
    if (commandLine.help)
        return {usage(), false};
    if (!commandLine.parsed)
    {
        // An option the program does not have is a mistake the person is told about; any other command
        // line that does not parse is set aside, and the program starts without it.
        const wxString unknown = FindUnknownOption(argc, argv);
        if (!unknown.empty())
            return {wxString::Format(GetTextString(TextId::UNKNOWN_OPTION), wxFileNameFromPath(argv[0]), unknown) +
                        wxS("\n") + usage(),
                    true};
        return {};
    }
    // With a display the about and full version switches are left to CApp::ApplyCommandLine, which
    // shows them in windows; without one they are answered as text below.
    if (display)
        return {};
    if (commandLine.about)
        return {AboutText() + wxS("\n"), false};
    if (commandLine.fullVersion)
        return {FullVersionText() + wxS("\n"), false};
    return {};
}
