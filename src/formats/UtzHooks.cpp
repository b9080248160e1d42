/*
 * Holds one replaceable callback in a function-local static, created on first use; the getter
 * calls it, or returns an empty string when none is set.
 */
#include "formats/UtzHooks.h"

namespace
{
UtzHooks::DocumentNameFunction& DocumentNameHook()
{
    static UtzHooks::DocumentNameFunction hook;
    return hook;
}
} // namespace

void UtzHooks::SetDocumentNameQuery(DocumentNameFunction function)
{
    DocumentNameHook() = std::move(function);
}

wxString UtzHooks::GetDocumentName()
{
    const DocumentNameFunction& hook = DocumentNameHook();
    return hook ? hook() : wxString();
}
