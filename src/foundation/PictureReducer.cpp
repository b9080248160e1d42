/*
 * Collects decoded rows into an image, either at full size (CPictureRows) or averaged down
 * (CPictureReducer). The reducer maps each source pixel to a box, adds its channels to that box's
 * sums and counts the pixels each result row still lacks. When the count reaches zero the row is
 * averaged and its sums are freed, so rows may come in any order, and coming from top to bottom
 * they need sums for one result row at a time. Finish gives the picture only when no row lacks
 * pixels.
 */
#include "foundation/PictureReducer.h"

#include <algorithm>
#include <cstring>

namespace
{
// The result index of each of source indexes, and how many source indexes each result index takes.
void Partition(int source, int target, std::vector<int>& of, std::vector<int>& box)
{
    of.resize(static_cast<size_t>(source));
    box.assign(static_cast<size_t>(target), 0);
    for (int i = 0; i < source; ++i)
    {
        // Boxes differ by at most one index: 5 onto 2 gives 0, 0, 0, 1, 1, so boxes of 3 and 2.
        // The product is taken in 64 bits as it can pass the range of int.
        of[i] = static_cast<int>(static_cast<int64_t>(i) * target / source);
        ++box[of[i]];
    }
}
} // namespace

CPictureRows::CPictureRows(const wxSize& size, bool alpha) : m_picture(size.x, size.y, false)
{
    if (alpha && m_picture.IsOk())
        m_picture.InitAlpha();
}

void CPictureRows::Add(int y, int x, int step, int count, const unsigned char* rgb, const unsigned char* alpha)
{
    const int width = m_picture.GetWidth();
    if (y < 0 || y >= m_picture.GetHeight())
        return;
    unsigned char* row = m_picture.GetData() + size_t(3) * width * y;
    unsigned char* rowAlpha = m_picture.HasAlpha() ? m_picture.GetAlpha() + size_t(width) * y : nullptr;
    // A whole run of neighbouring pixels inside the picture, as a picture that is not interlaced gives.
    if (step == 1 && x >= 0 && count >= 0 && count <= width - x)
    {
        std::memcpy(row + 3 * size_t(x), rgb, 3 * size_t(count));
        if (rowAlpha && alpha)
            std::memcpy(rowAlpha + x, alpha, size_t(count));
        else if (rowAlpha)
            std::memset(rowAlpha + x, 255, size_t(count));
        return;
    }
    // The general case, such as an interlaced pass: x = 4 and step = 8 fill columns 4, 12, 20.
    // Pixels outside the picture are skipped.
    for (int i = 0; i < count; ++i, x += step)
    {
        if (x < 0 || x >= width)
            continue;
        std::memcpy(row + 3 * x, rgb + 3 * i, 3);
        if (rowAlpha)
            rowAlpha[x] = alpha ? alpha[i] : 255;
    }
}

CPictureReducer::CPictureReducer(const wxSize& source, const wxSize& target, bool alpha)
    : m_source(source), m_target(target), m_channels(alpha ? 4 : 3)
{
    // Reduction only: a target larger than the source would leave boxes empty and Complete
    // dividing by zero. The upper bound limits the pixels of a box, as a uint16_t sum holds at
    // most 257 of value 255 (65535).
    const bool fits = target.x > 0 && target.y > 0 && source.x >= target.x && source.y >= target.y &&
                      source.x <= static_cast<int64_t>(target.x) * MAX_BOX_SIDE &&
                      source.y <= static_cast<int64_t>(target.y) * MAX_BOX_SIDE;
    if (!fits)
        return;
    Partition(source.x, target.x, m_columnOf, m_boxWidth);
    Partition(source.y, target.y, m_rowOf, m_boxHeight);
    m_pending.resize(static_cast<size_t>(target.y));
    // A source 5 wide and 4 high reduced to 2 rows waits for 2 * 5 = 10 pixels per row.
    for (int row = 0; row < target.y; ++row)
        m_pending[row] = static_cast<int64_t>(m_boxHeight[row]) * source.x;
    m_sums.resize(static_cast<size_t>(target.y));
    m_picture.Create(target.x, target.y, false);
    if (alpha && m_picture.IsOk())
        m_picture.InitAlpha();
}

CPictureReducer::~CPictureReducer() = default;

void CPictureReducer::Add(int y, int x, int step, int count, const unsigned char* rgb, const unsigned char* alpha)
{
    if (!IsOk() || y < 0 || y >= m_source.y)
        return;
    const int row = m_rowOf[y];
    // A finished row has no sums any more; pixels that come for it again are dropped.
    if (m_pending[row] <= 0)
        return;
    std::unique_ptr<uint16_t[]>& sums = m_sums[row];
    if (!sums)
        sums = std::make_unique<uint16_t[]>(static_cast<size_t>(m_target.x) * m_channels);
    int64_t added = 0;
    for (int i = 0; i < count; ++i, x += step)
    {
        if (x < 0 || x >= m_source.x)
            continue;
        uint16_t* sum = sums.get() + static_cast<size_t>(m_columnOf[x]) * m_channels;
        sum[0] += rgb[3 * i];
        sum[1] += rgb[3 * i + 1];
        sum[2] += rgb[3 * i + 2];
        if (m_channels == 4)
            sum[3] += alpha ? alpha[i] : 255;
        ++added;
    }
    // Pixels are counted, not marked, so each source pixel has to come exactly once for the means
    // to be right.
    m_pending[row] -= added;
    if (m_pending[row] <= 0)
        Complete(row);
}

void CPictureReducer::Complete(int row)
{
    const uint16_t* sums = m_sums[row].get();
    unsigned char* out = m_picture.GetData() + size_t(3) * m_target.x * row;
    unsigned char* outAlpha = m_channels == 4 ? m_picture.GetAlpha() + size_t(m_target.x) * row : nullptr;
    for (int column = 0; column < m_target.x; ++column)
    {
        const unsigned pixels = static_cast<unsigned>(m_boxWidth[column] * m_boxHeight[row]);
        const uint16_t* sum = sums + static_cast<size_t>(column) * m_channels;
        // Adding half the divisor rounds to nearest: 1003 over 4 pixels gives 1005 / 4 = 251, not
        // 250. Colours are averaged without regard to alpha.
        for (int k = 0; k < 3; ++k)
            out[3 * column + k] = static_cast<unsigned char>((sum[k] + pixels / 2) / pixels);
        if (outAlpha)
            outAlpha[column] = static_cast<unsigned char>((sum[3] + pixels / 2) / pixels);
    }
    m_sums[row].reset();
}

wxImage CPictureReducer::Finish()
{
    if (!IsOk() || std::any_of(m_pending.begin(), m_pending.end(), [](int64_t left) { return left > 0; }))
        return wxImage();
    return m_picture;
}
