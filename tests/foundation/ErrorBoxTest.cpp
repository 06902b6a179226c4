/*
 * Checks the error boxes through the list of messages the headless backend collects: text,
 * caption, icon, truncation and formatting, and the exit of the fatal variant. The tests count on
 * that list being empty when they start.
 */
#include "foundation/ErrorBox.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/SystemMessageBox.h"
#include "platform/headless/Headless.h"

// The extra argument is the point of one test.
#pragma GCC diagnostic ignored "-Wformat-extra-args"

namespace {

TEST(ErrorBox, ShowsTheTextCaptionedErrorWithTheExclamationIcon) {
    ErrorBox("in GVector popBack: \nCannot pop empty vector.");
    ASSERT_EQ(headless::messageBoxes().size(), 1u);
    const auto& box = headless::messageBoxes()[0];
    EXPECT_EQ(box.text, u"in GVector popBack: \nCannot pop empty vector.");
    EXPECT_EQ(box.caption, u"ERROR!");
    EXPECT_EQ(box.style, kMessageBoxExclamation);
}

TEST(ErrorBox, ShowsOnlyTheFirst199CharactersEachByteOneCharacter) {
    std::string text(250, 'x');
    // Byte E9 alone is not valid UTF-8; it must come out as U+00E9, the character of the same
    // value.
    text[0] = '\xE9';
    ErrorBox(text.c_str());
    const std::u16string& shown = headless::messageBoxes().at(0).text;
    EXPECT_EQ(shown.size(), 199u);
    EXPECT_EQ(shown[0], u'\u00E9');
}

TEST(ErrorBox, FormattedMessagesIgnoreExtraArguments) {
    ErrorBoxFormat("in GVector operator[]: \nIndexed with %d. \nMust be >= 0", -4, 17);
    EXPECT_EQ(headless::messageBoxes().at(0).text, u"in GVector operator[]: \nIndexed with -4. \nMust be >= 0");
}

TEST(ErrorBoxDeathTest, FatalErrorBoxEndsTheProgramWithAFailureStatus) {
    // The statement runs in a child process, so its exit doesn't end the test run; the empty
    // pattern accepts any error output.
    EXPECT_EXIT(FatalErrorBox("Could not open display. Please close other applications first."),
                testing::ExitedWithCode(1), "");
}

}  // namespace
