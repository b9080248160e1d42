#pragma once

#include <wx/gdicmn.h>
#include <wx/image.h>

#include <cstdint>
#include <memory>
#include <vector>

// Where a decoder hands over the pixels of a picture as it decodes them.
class IPictureRows
{
public:
    virtual ~IPictureRows() = default;

    // count pixels of row y (0 the top), the first at column x, each the next step columns further: red, green
    // and blue of each, and its alpha (null: every pixel opaque). Pixels outside the picture are ignored.
    virtual void Add(int y, int x, int step, int count, const unsigned char* rgb, const unsigned char* alpha) = 0;
};

// Makes a picture at its own size from the pixels a decoder hands over.
class CPictureRows : public IPictureRows
{
public:
    CPictureRows(const wxSize& size, bool alpha);

    void Add(int y, int x, int step, int count, const unsigned char* rgb, const unsigned char* alpha) override;
    // The picture; invalid when it could not be allocated.
    wxImage& Picture() { return m_picture; }

private:
    wxImage m_picture;
};

// Makes a smaller picture from the pixels a decoder hands over, so that a large picture is never held at its
// own size: each pixel of the result is the mean of the pixels of its box, the source cut into as many
// columns and rows as the result has, as evenly as whole pixels allow. Pixels may come in any order, a row or
// a part of one at a time (the passes of an interlaced picture); the sums of a result row are kept only while
// pixels of its box are still to come, so a picture decoded from the top down costs the result and a row.
class CPictureReducer : public IPictureRows
{
public:
    // A box holds at most this many source pixels along each side.
    static constexpr int MAX_BOX_SIDE = 16;

    // The source must be at least as large as the target on both sides and at most MAX_BOX_SIDE times larger;
    // with alpha the result has an alpha channel.
    CPictureReducer(const wxSize& source, const wxSize& target, bool alpha);
    CPictureReducer(const CPictureReducer&) = delete;
    CPictureReducer& operator=(const CPictureReducer&) = delete;
    ~CPictureReducer() override;

    // Whether the sizes are acceptable and the result could be allocated.
    bool IsOk() const { return m_picture.IsOk(); }
    void Add(int y, int x, int step, int count, const unsigned char* rgb, const unsigned char* alpha) override;
    // The reduced picture once every source pixel has come; invalid while any is missing.
    wxImage Finish();

private:
    void Complete(int row);

    wxSize m_source;
    wxSize m_target;
    int m_channels;
    std::vector<int> m_columnOf;  // the result column of each source column
    std::vector<int> m_rowOf;     // the result row of each source row
    std::vector<int> m_boxWidth;  // source columns of each result column
    std::vector<int> m_boxHeight; // source rows of each result row
    std::vector<int64_t> m_pending; // source pixels still to come for each result row
    std::vector<std::unique_ptr<uint16_t[]>> m_sums;
    wxImage m_picture;
};
