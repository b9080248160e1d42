#pragma once

// Renders every preview screen of the current theme again, after a change that may show on any of them.
class IPreviewRefresh
{
public:
    static constexpr const char* INTERFACE_NAME = "the preview refresh";

    virtual ~IPreviewRefresh() = default;

    virtual void UpdateAllPreviews() = 0;
};
