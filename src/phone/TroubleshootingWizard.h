#pragma once

#include "phone/Wizard.h"

#include <array>

// The guide that helps the user connect a phone by USB cable or Bluetooth: fourteen question-and-answer
// pages from "How would you like to connect?" to three closing pages, linked as the answers lead. A new
// guide starts on its first page with nothing chosen.
class CTroubleshootingGuide
{
public:
    static constexpr size_t PAGE_COUNT = 14;

    CTroubleshootingGuide();
    MessageOptionNode* GetStart() { return &m_nodes[0]; }

private:
    struct Pictures;
    explicit CTroubleshootingGuide(const Pictures& pictures);

    std::array<MessageOptionNode, PAGE_COUNT> m_nodes;
};

// Shows a new guide's wizard ("How to connect", 500 pixels wide) modally over parent and answers its
// result (WizardDialog::RESULT_FINISH or RESULT_CLOSED).
int RunTroubleshootingWizard(wxWindow* parent);
// The guide's wizard over parent, for guide's pages; the caller shows it.
WizardDialog* CreateTroubleshootingWizard(wxWindow* parent, CTroubleshootingGuide& guide);
