#pragma once

class CVornActionEvent;

// Tells the user that a download dropped onto the program failed (its action 248): what was asked for (a
// picture's, theme's or sound's details, or its file by name) and why. While the user is signed in the
// message asks whether to try again, and the answer is true when they want to; otherwise it only tells, and
// the answer is false. A download that was cancelled tells nothing and answers false.
bool AskToTryDownloadAgain(const CVornActionEvent& failure);
