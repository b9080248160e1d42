#pragma once

#include <string>

#include "ClipData.h"
#include "TextPlan.h"

// The message panel's text, the reply bubble's text and the reply's details panel text of the 4.9 phones'
// conversation screens.
bool IsConversationText(const ClipSheet& sheet, const ClipRow& row, const std::string& prefix);

// Their lines: a sender over the message's lines at the message font's pitch, as many as the text's rows
// hold clear of the panels over it; the details panel says when the reply came.
TextBlock ConversationText(const ClipRow& row, const std::string& prefix, int lineHeight);
