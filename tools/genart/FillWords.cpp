/*
 * Supplies extra alternatives for a sheet's texts: a fixed table maps a kind of text to one string
 * of words and phrases of varied length, and the lookup hands that string back ready to be
 * appended. A kind without an entry yields an empty string, so appending the result leaves the
 * text as it was.
 */
#include "FillWords.h"

#include <map>

// The table is built on the first call and only read afterwards. Adjacent literals join without a
// separator, so each piece but the last must end with its own bar: without the one after
// Calculator, two entries would merge into CalculatorCalendar.
std::string FillWords(const std::string& kind)
{
    // By the list a text belongs to (ListLayout.cpp).
    static const std::map<std::string, std::string> words = {
        {"menu", "Tools|Alarm|Clock|Notes|Music|Video|Camera|Themes|Tones|Display|Bluetooth|Calculator|"
                 "Calendar|Voice mail|File manager|Ring tones|Wallpapers|Recent calls|Missed calls|"
                 "Applications|Internet|Bookmarks|Downloads|Connectivity|Sounds|Memory|Security|Help|Maps|"
                 "Apps|Chat|Tasks|Timer|Recorder|Photos|My files|Stopwatch|Alarm clock|Sent messages|"
                 "Voice recorder|Messages and mail|Internet services|Settings and tones|Call log and timers|"
                 "Connectivity settings|Pictures and videos|Games and applications"},
        {"popup", "Edit|View|Call|Print|Rename|Sort|Find|Paste|Select all|Add to contacts|Mark all|Archive|"
                  "Block sender|Send by mail|Save as|Sort by date|Delete all|Mark as unread|Move to folder|"
                  "Copy to card|Delete all messages|Reply to all|Forward as mail"},
        {"names", "Carla Berg|Dan Holm|Eva Lind|Anna Sund|Finn Dahl|Gina Roos|Hugo Falk|Ida Strand|Jon Ek|"
                  "Kim Ahl|Leo Vik|Mia Nord|Tom Ask|Ben Lund|Sara|Olof|Nils|Vera Alm|Max|Liv|Ola|"
                  "Carla Berg-Lund|Daniel Holmberg|Eva-Lena Lindqvist|Annika Sundstrom"},
        {"items", "Sent items|My folders|Saved|Deleted|Reports|Mail|Work|Family|Friends|Old mail|Spam|"
                  "Saved messages|Delivery reports|Sent messages"},
        {"progress", "Copying files to card|Copying 3 of 12 files|Please wait a moment|Copying files now|"
                     "3 of 12 files done|Copying photos to card|Copying|Wait"},
        {"input", "Hello Anna, see you at|see you at eight|eight tonight by the old|Hello Anna, see|"
                  "by the old harbour|harbour cafe. Bring|Bring the photos!|See you|Hi|OK|"
                  "See you at eight tonight|by the old harbour cafe."},
    };
    // The bar in front is added here and must not stand in the table as well, or an empty
    // alternative would arise.
    const auto found = words.find(kind);
    return found == words.end() ? "" : "|" + found->second;
}
