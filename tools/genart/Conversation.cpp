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
        {"Mia", {"Great, see you!|See you!"}},
    };
    return messages;
}

// The panels the phone draws over its message panel ("panel2" the reply's bubble, "infopanel" the
// message's details), as the image sheets place them: the texts of the panel below keep clear of them.
const std::vector<Band>& PanelsOver(const std::string& prefix)
{
    static const std::map<std::string, std::vector<Band>> panels = {
        {"qvga49", {{94, 167}, {142, 182}}},
        {"wqvga", {{126, 240}, {142, 188}}},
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
// the panels, and the next one begins under that panel. A run of one line holds no message.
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
    runs.erase(std::remove_if(runs.begin(), runs.end(), [](const auto& run) { return run.size() < 2; }),
               runs.end());
    return runs;
}

std::vector<TextLine> MessageLines(const Message& message, const std::vector<int>& run)
{
    std::vector<TextLine> lines{{message.sender, run.front(), 0, 0, Align::Left}};
    for (size_t i = 1; i < run.size() && i - 1 < message.lines.size(); ++i)
        lines.push_back({message.lines[i - 1], run[i], 0, 0, Align::Left});
    return lines;
}

const char* const kMessagePanel = "msg1_panel1_text";
const char* const kReplyBubble = "msg1_panel2_text";
} // namespace

bool IsConversationText(const ClipSheet& sheet, const ClipRow& row, const std::string& prefix)
{
    const std::string element = row.Element(prefix);
    return !PanelsOver(prefix).empty() && sheet.Family().rfind("zir_v49_", 0) == 0 &&
           (element == kMessagePanel || element == kReplyBubble);
}

TextBlock ConversationText(const ClipRow& row, const std::string& prefix, int lineHeight)
{
    TextBlock block;
    block.lineHeight = lineHeight;
    block.bold = false;
    const int pitch = lineHeight + 1;
    const auto& panels = PanelsOver(prefix);
    const Band& bubble = panels.front();
    // the reply stands in its bubble clear of the details panel over it; the first message above the
    // bubble and the last one under the panels
    const bool inBubble = row.Element(prefix) == kReplyBubble;
    const auto runs =
        Runs(row, inBubble ? std::vector<Band>(panels.begin() + 1, panels.end()) : panels, lineHeight, pitch);
    for (const auto& run : runs)
    {
        const size_t message = inBubble ? 1 : run.front() >= bubble.bottom ? 2 : 0;
        for (const TextLine& line : MessageLines(Messages()[message], run))
            block.lines.push_back(line);
    }
    return block;
}
