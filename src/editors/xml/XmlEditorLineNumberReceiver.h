#pragma once

// Where the XML editor's result list sends the line of a double-clicked entry: the text control, which
// moves its caret there. Lines count from 1.
class XmlEditorLineNumberReceiver
{
public:
    virtual ~XmlEditorLineNumberReceiver() = default;
    virtual void SendLineNumber(unsigned int line) = 0;
};
