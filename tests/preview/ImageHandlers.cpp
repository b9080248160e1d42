// The image formats the program registers at start-up, for every test of this suite.
#include <gtest/gtest.h>
#include <wx/image.h>

namespace
{
class ImageHandlers : public ::testing::Environment
{
public:
    void SetUp() override { wxInitAllImageHandlers(); }
};

const auto* const s_handlers = ::testing::AddGlobalTestEnvironment(new ImageHandlers);
} // namespace
