// The launcher under random input: the title window started as its main does.
#include "Form2.h"
#include "Monkey.h"

#include <gtest/gtest.h>

TEST(Monkey, Title)
{
    monkey::RunSeeds({[](const QString&) {
        auto title = std::make_shared<launcher::Form2>();
        title->Form_Load();
        return std::shared_ptr<void>(title);
    }});
}
