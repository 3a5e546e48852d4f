#include "ui/QtTranslations.h"

#include <gtest/gtest.h>

namespace {

// The window tests see Qt's standard buttons and dialogs as the program shows them, in Chinese.
class QtTranslationsEnvironment : public ::testing::Environment
{
public:
    void SetUp() override { installQtTranslations(); }
};

const auto* const kQtTranslations = ::testing::AddGlobalTestEnvironment(new QtTranslationsEnvironment);

} // namespace
