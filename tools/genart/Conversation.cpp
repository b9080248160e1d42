// The 4.9 phones' conversation screens: the messages of one conversation, each a sender over its lines,
// in the phone's panels and clear of the panels over them.
#include "Conversation.h"

#include <algorithm>
#include <map>

#include "SampleText.h"

namespace
{
struct Band
{
    int top = 0;
    int bottom = 0;
};

struct Message
{
    std::string sender;
    std::vector<std::string> lines;
};

// The conversation, in reading order: each message's lines with their shorter forms for a narrow text.
const std::vector<Message>& Messages()
{
    static const std::vector<Message> messages = {
        {"Mia",
         {"Lunch at one?", "The usual place.|Usual place.", "Bring the photos!|Photos!",
          "See you there.|See you."}},
        {"Ben", {"On my way|Coming"}},
        {"Mia", {"Great, see you!|See you!", "I'll book a table|Table booked.", "by the window.|Window seat.",
                 "Don't be late!|Be on time!"}},
    };
    return messages;
}

// The panels the phone draws over its message panel ("panel2" the reply's bubble, "infopanel" the
// message's details, and the options menu's bar with the toolbar under it down to the screen's foot), as the
// image sheets place them: the texts of the panel below keep clear of them.
const std::vector<Band>& PanelsOver(const std::string& prefix)
{
    static const std::map<std::string, std::vector<Band>> panels = {
        {"qvga49", {{94, 167}, {142, 182}, {217, 320}}},
        {"wqvga", {{126, 240}, {142, 188}, {330, 432}}},
    };
    static const std::vector<Band> none;
    const auto found = panels.find(prefix);
    return found == panels.end() ? none : found->second;
}

// Rows kept free between a line and the edge of a panel.
constexpr int kPanelGap = 2;

bool MeetsAPanel(const std::vector<Band>& panels, int top, int bottom)
{
    return std::any_of(panels.begin(), panels.end(),
                       [&](const Band& panel)
                       { return top < panel.bottom + kPanelGap && panel.top - kPanelGap < bottom; });
}

// The runs of lines at the pitch that fit the clip's rows: a run ends where the next line would meet one of
// the panels, and the next one begins under that panel.
std::vector<std::vector<int>> Runs(const ClipRow& row, const std::vector<Band>& panels, int lineHeight,
                                   int pitch)
{
    std::vector<std::vector<int>> runs(1);
    for (int top = row.y; top + lineHeight <= row.y + row.height;)
    {
        if (MeetsAPanel(panels, top, top + lineHeight))
        {
            if (!runs.back().empty())
                runs.emplace_back();
            ++top;
            continue;
        }
        runs.back().push_back(top);
        top += pitch;
    }
    if (runs.back().empty())
        runs.pop_back();
    return runs;
}

// Each form of a message's line with its sender before it, for a message that has one line to itself.
std::string WithSender(const Message& message, const std::string& line)
{
    std::string forms;
    for (size_t from = 0; from <= line.size();)
    {
        const size_t bar = std::min(line.find('|', from), line.size());
        forms += (forms.empty() ? "" : "|") + message.sender + ": " + line.substr(from, bar - from);
        from = bar + 1;
    }
    return forms;
}

// The messages first to last, each a sender over its lines, as many as the run's lines hold with a line of
// their own at least (a message's later lines may be left out); a run of one line holds the first message on
// one line.
std::vector<TextLine> MessageLines(size_t first, size_t last, const std::vector<int>& run)
{
    const auto& messages = Messages();
    if (run.size() == 1)
        return {{WithSender(messages[first], messages[first].lines.front()), run.front(), 0, 0, Align::Left}};
    std::vector<TextLine> lines;
    for (size_t m = first, next = 0; m <= last && next + 2 <= run.size(); ++m)
    {
        lines.push_back({messages[m].sender, run[next++], 0, 0, Align::Left});
        for (size_t i = 0; i < messages[m].lines.size() && next < run.size(); ++i)
            lines.push_back({messages[m].lines[i], run[next++], 0, 0, Align::Left});
    }
    return lines;
}

const char* const kMessagePanel = "msg1_panel1_text";
const char* const kReplyBubble = "msg1_panel2_text";
const char* const kReplyDetails = "msg1_infopanel_text";

// The details panel's one line: when the reply came, in the middle of its clip.
TextBlock ReplyDetails(const ClipRow& row, int lineHeight)
{
    TextBlock block;
    block.lineHeight = std::min(row.height, lineHeight);
    block.bold = false;
    block.lines.push_back(
        {"Today 12:41|12:41", row.y + (row.height - block.lineHeight) / 2, 0, 0, Align::Left});
    return block;
}
} // namespace

bool IsConversationText(const ClipSheet& sheet, const ClipRow& row, const std::string& prefix)
{
    const std::string element = row.Element(prefix);
    return !PanelsOver(prefix).empty() && sheet.Family().rfind("zir_v49_", 0) == 0 &&
           (element == kMessagePanel || element == kReplyBubble || element == kReplyDetails);
}

TextBlock ConversationText(const ClipRow& row, const std::string& prefix, int lineHeight)
{
    if (row.Element(prefix) == kReplyDetails)
        return ReplyDetails(row, lineHeight);
    TextBlock block;
    block.lineHeight = lineHeight;
    block.bold = false;
    const int pitch = lineHeight + 1;
    const auto& panels = PanelsOver(prefix);
    const Band& bubble = panels.front();
    // the reply stands in its bubble clear of the details panel over it; the first message above the
    // bubble and the later ones under the panels
    const bool inBubble = row.Element(prefix) == kReplyBubble;
    const auto runs =
        Runs(row, inBubble ? std::vector<Band>(panels.begin() + 1, panels.end()) : panels, lineHeight, pitch);
    const size_t lastMessage = Messages().size() - 1;
    for (const auto& run : runs)
    {
        const auto [first, last] = inBubble                       ? std::pair<size_t, size_t>{1, 1}
                                   : run.front() >= bubble.bottom ? std::pair<size_t, size_t>{2, lastMessage}
                                                                  : std::pair<size_t, size_t>{0, 0};
        for (const TextLine& line : MessageLines(first, last, run))
            block.lines.push_back(line);
    }
    return block;
}
