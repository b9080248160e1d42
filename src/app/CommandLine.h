#pragma once

#include <wx/string.h>

class wxCmdLineParser;

// Short and long names of the command-line options.
inline const wxString CLARG_ICONS = wxS("i");
inline const wxString CLARG_ICONS_LONG = wxS("icons");
inline const wxString CLARG_ENABLE_MEDIA_APP_TAB = wxS("m");
inline const wxString CLARG_ENABLE_MEDIA_APP_TAB_LONG = wxS("media-app");
inline const wxString CLARG_SHOW_FULL_VERSION_LONG = wxS("full-version");
inline const wxString CLARG_HELP = wxS("h");
inline const wxString CLARG_HELP_LONG = wxS("help");
inline const wxString CLARG_ABOUT = wxS("a");
inline const wxString CLARG_ABOUT_LONG = wxS("about");
inline const wxString CLARG_MULTI_INSTANCE = wxS("r");
inline const wxString CLARG_MULTI_INSTANCE_LONG = wxS("run-multi");
inline const wxString CLARG_FILE = wxS("f");
inline const wxString CLARG_FILE_LONG = wxS("file");
inline const wxString CLARG_DIR = wxS("d");
inline const wxString CLARG_DIR_LONG = wxS("dir");
inline const wxString CLARG_TYPE = wxS("t");
inline const wxString CLARG_TYPE_LONG = wxS("type");
inline const wxString CLARG_LOG = wxS("l");
inline const wxString CLARG_LOG_LONG = wxS("log");
inline const wxString CLARG_ENABLE = wxS("e");
inline const wxString CLARG_ENABLE_LONG = wxS("enable");

// Which options AddCommandLineArguments registers.
enum CommandLineFlags
{
    COMMAND_LINE_ALL = 0,
    // Leaves out "icons", "media-app" and "full-version": the set the usage text shows.
    COMMAND_LINE_USAGE = 1,
};

// Registers the program's options on the parser, in their fixed order.
void AddCommandLineArguments(wxCmdLineParser& parser, int flags);

// What a silent parse of the command line found. A parse error leaves everything empty and false.
struct CCommandLine
{
    bool parsed = false;
    bool help = false;
    bool about = false;
    bool fullVersion = false;
    bool runMulti = false;
    bool icons = false;
    bool mediaApp = false;
    // The "file" option, else the free parameter.
    wxString file;
    wxString dir;
    wxString type;
    wxString log;

    // Parses argv (argv[0] is the program) without printing anything.
    static CCommandLine Parse(int argc, const wxString* argv);
};

// Prints the usage text (the options of COMMAND_LINE_USAGE) through the toolkit's message output.
void ShowUsage(int argc, const wxString* argv);

// The text of the About box ("about"): the maker, the product and its version, then the maker's notice.
wxString AboutText();
// The five lines that "full-version" shows.
wxString FullVersionText();
// The first argument of argv that names no option of the program ("--version", "-x"); empty when there is
// none. Values given to options are passed by, whatever they start with; so is everything after "--".
wxString FindUnknownOption(int argc, const wxString* argv);

// What a start prints on its terminal before the toolkit opens the display (which a terminal may not have),
// and then ends with.
struct CTerminalAnswer
{
    wxString text; // empty: start-up goes on
    bool error = false; // the text goes to the error output, and the program ends with a failure
};

// The usage text for "help"; for an option the program does not have, "unknown option" with it and the
// usage text, as an error; where there is no display to show their boxes on, the text of "about" or
// "full-version". Nothing when start-up goes on.
CTerminalAnswer TerminalAnswer(int argc, const wxString* argv, bool display);
