#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>

#include "graphics/Font.h"
#include "graphics/Text.h"
#include "panels/HelpText.h"
#include "panels/RulesText.h"
#include "ui/PagedTextPanel.h"

namespace {

// The rules fill two full pages and most of a third; the page breaks fall between sentences the
// reader can follow across them.
TEST(PanelTexts, TheRulesWrapIntoThreePagesOf18_18And11Lines) {
    EXPECT_EQ(std::strlen(kRulesText), 1008u);
    PagedTextPanel panel("Rules", kRulesText);
    // 18 + 18 + 11 lines. The assertion ends the test on a shorter result, before the fixed
    // indexes up to 46 are read.
    ASSERT_EQ(panel.lines.iSize, 47);
    EXPECT_EQ(panel.pageCount, 3);
    EXPECT_EQ(std::string(panel.lines[0]), "%%Goal:");
    EXPECT_EQ(std::string(panel.lines[17]), "that must have the same suit");
    EXPECT_TRUE(std::string_view(panel.lines[18]).starts_with("and one rank higher")) << panel.lines[18];
    EXPECT_TRUE(std::string_view(panel.lines[36]).starts_with("destination aren't broken. ")) << panel.lines[36];
    EXPECT_EQ(std::string(panel.lines[46]), "shortcuts.)");
    for (int32_t i = 0; i < panel.lines.iSize; ++i) {
        EXPECT_LE(TWTextWidth(GetPlainFont(), panel.lines[i]), 190) << i;
    }
}

TEST(PanelTexts, TheHelpFitsOnePageWithTheArrowsInTheKeyLegend) {
    ASSERT_EQ(std::strlen(kHelpText), 119u);
    // The arrows are single control bytes at fixed offsets, so rewording the legend ahead of one
    // moves it and these indexes must follow.
    EXPECT_EQ(kHelpText[17], '\x16');
    EXPECT_EQ(kHelpText[34], '\x17');
    EXPECT_EQ(kHelpText[42], '\x14');
    EXPECT_EQ(kHelpText[51], '\x15');
    PagedTextPanel panel("Help", kHelpText);
    ASSERT_EQ(panel.lines.iSize, 10);
    EXPECT_EQ(panel.pageCount, 1);
    EXPECT_EQ(std::string(panel.lines[1]), "|\x16  restart game");
    EXPECT_EQ(std::string(panel.lines[4]), "\x15   redo");
    EXPECT_EQ(std::string(panel.lines[5]), "");
    EXPECT_EQ(std::string(panel.lines[7]), "%%Strategy");
}

// The hardware keys' page stays as it is; the desktop's keys begin the second page, and a build
// without advice or full screen leaves out F1 and F2 or F11. The page's buttons come first on
// the second page where the page has them.
TEST(PanelTexts, TheDesktopKeysFollowTheHardwareKeysOnASecondPage) {
    PagedTextPanel handheld("Help", kHelpText);
    for (bool advice : {true, false}) {
        for (bool fullScreen : {true, false}) {
            for (bool pageButtons : {true, false}) {
                std::string text = helpWithDesktopKeys(advice, fullScreen, pageButtons);
                PagedTextPanel panel("Help", text.c_str());
                // With the solver's keys, or the page's buttons, the keys run on to a third page.
                ASSERT_EQ(panel.pageCount, pageButtons || advice ? 3 : 2);
                for (int32_t i = 0; i < 18; ++i) {
                    EXPECT_EQ(std::string(panel.lines[i]), i < handheld.lines.iSize ? handheld.lines[i] : "") << i;
                }
                EXPECT_EQ(std::string(panel.lines[18]), pageButtons ? "%%The buttons beside the board" : "%%Desktop keys");
                for (int32_t i = 0; i < panel.lines.iSize; ++i) {
                    EXPECT_LE(TWTextWidth(GetPlainFont(), panel.lines[i]), 190) << i;
                }
                EXPECT_EQ(text.find("F1 ") != std::string::npos, advice);
                EXPECT_EQ(text.find("F2 ") != std::string::npos, advice);
                EXPECT_EQ(text.find("F5 ") != std::string::npos, advice);
                EXPECT_EQ(text.find("F6 ") != std::string::npos, advice);
                EXPECT_EQ(text.find("F11 ") != std::string::npos, fullScreen);
                EXPECT_NE(text.find("F10 "), std::string::npos);
                EXPECT_NE(text.find("%%Drag and drop"), std::string::npos);
                EXPECT_NE(text.find("\nDouble-click "), std::string::npos);
                for (const char* button : {"\nUndo ", "\nRedo ", "\nRestart ", "\nHint ", "\nCan I still win? ", "\nPlay it out ",
                                           "\nBack to a win "}) {
                    EXPECT_EQ(text.find(button) != std::string::npos, pageButtons) << button;
                }
            }
        }
    }
}

}  // namespace
