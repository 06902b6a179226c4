#include "ui/AskYesNo.h"

#include <gtest/gtest.h>

#include <utility>

#include "graphics/Surface.h"
#include "platform/KeyCodes.h"
#include "platform/headless/Headless.h"
#include "tests/ui/BlockingBoxFixture.h"

namespace {

constexpr uint16_t kFace = 0xE71C;
constexpr char kOneLine[] = "Forfeit this game?";

class Question : public BlockingBoxTest {
protected:
    void SetUp() override {
        BlockingBoxTest::SetUp();
        // Should the question miss every scripted answer, this one still ends the test.
        tapAt(60000, 150, 185);
    }

    void tapAt(uint32_t after, int32_t x, int32_t y) {
        headless::scheduleStylusDown(start_ + after, x, y);
        headless::scheduleStylusUp(start_ + after + 50, x, y);
    }

    bool ask(const char* text = kOneLine) {
        bool answer = false;
        bool answered = false;
        AskYesNo(GetScreenSurface(), text, "Select Game", [&](bool yes) {
            answer = yes;
            answered = true;
        });
        host_.playQueued();
        EXPECT_TRUE(answered);
        return answer;
    }
    uint32_t waited() const { return GetTickCount() - start_; }
};

// One line: the body ends on row 203 and both buttons stand on row 175.
TEST_F(Question, DrawsTheQuestionWithYesAndNoAtTheBottomAndPresentsIt) {
    tapAt(100, 150, 185);
    EXPECT_FALSE(ask());
    EXPECT_EQ(pixel(150, 130), 0x0012);      // the title bar, right of its text
    EXPECT_EQ(pixel(35, 130), 0x0000);
    EXPECT_EQ(pixel(100, 150), 0xFFFF);      // the body
    EXPECT_EQ(pixel(35, 160), 0x0000);
    EXPECT_EQ(pixel(205, 160), 0x0000);
    EXPECT_EQ(pixel(120, 203), 0x0000);
    EXPECT_EQ(pixel(120, 204), kUntouched);
    EXPECT_EQ(pixel(53, 176), 0xFFFF);       // Yes, raised
    EXPECT_EQ(pixel(110, 193), 0x4208);
    EXPECT_EQ(pixel(55, 190), kFace);
    EXPECT_EQ(pixel(129, 176), 0xFFFF);      // No
    EXPECT_EQ(pixel(130, 190), kFace);
    EXPECT_EQ(pixel(120, 185), 0xFFFF);      // between them
    EXPECT_EQ(headless::presentCount(), 1);
}

// The Select Game panel's question takes two lines of the body font.
TEST_F(Question, EachMoreLineMovesTheBottomAndTheButtonsFourteenPixelsDown) {
    tapAt(100, 60, 200);
    EXPECT_TRUE(ask("Do you wish to forfeit your current game?"));
    EXPECT_EQ(pixel(120, 217), 0x0000);
    EXPECT_EQ(pixel(120, 218), kUntouched);
    EXPECT_EQ(pixel(53, 190), 0xFFFF);
    EXPECT_EQ(pixel(200, 176), 0xFFFF);  // the second line's row holds no button
}

// Yes covers x 52 to 112 and y 175 to 195, both far edges included; No starts at x 128.
TEST_F(Question, TapsOnNeitherButtonAreIgnoredForAsLongAsItTakes) {
    tapAt(100, 10, 10);
    tapAt(300, 120, 185);
    tapAt(500, 80, 174);
    tapAt(700, 80, 196);
    tapAt(900, 51, 185);
    tapAt(5000, 112, 195);
    EXPECT_TRUE(ask());
    EXPECT_GE(waited(), 5000u);
    EXPECT_LE(waited(), 5002u);
}

TEST_F(Question, APressOnTheButtonAnswersAtOnce) {
    tapAt(400, 128, 175);
    EXPECT_FALSE(ask());
    EXPECT_GE(waited(), 400u);
    EXPECT_LE(waited(), 402u);
}

// The press that opened the question lies where the stylus was before; it answers nothing.
TEST_F(Question, APressFromBeforeTheQuestionIsNoAnswer) {
    host_.events.push_back({ScriptedFrameHost::Event::Kind::press, 0, Point(60, 185)});
    tapAt(300, 150, 185);
    EXPECT_FALSE(ask());
    EXPECT_GE(waited(), 300u);
}

TEST_F(Question, TheStylusLiftedOnAButtonAnswersToo) {
    headless::scheduleStylusDown(start_ + 100, 10, 10);
    headless::scheduleStylusUp(start_ + 200, 60, 185);
    EXPECT_TRUE(ask());
    EXPECT_GE(waited(), 200u);
    EXPECT_LE(waited(), 202u);
}

TEST_F(Question, YAndEnterAnswerYesNAndEscapeAnswerNo) {
    for (auto [code, answer] : {std::pair{key::letter('Y'), true}, std::pair{key::enter, true},
                                std::pair{key::letter('N'), false}, std::pair{key::escape, false}}) {
        uint32_t at = GetTickCount() - start_ + 100;
        headless::scheduleKeyDown(start_ + at, code);
        tapAt(at + 500, answer ? 128 : 60, 175);  // the other answer, should the key be missed
        EXPECT_EQ(ask(), answer) << code;
        EXPECT_LE(waited(), at + 2) << code;
    }
}

// The Enter that chose what asks the question was typed before it: only a key after it answers.
TEST_F(Question, AKeyFromBeforeTheQuestionIsNoAnswer) {
    headless::scheduleKeyDown(start_, key::enter);
    host_.pumpMessages();
    headless::scheduleKeyDown(start_ + 300, key::letter('N'));
    EXPECT_FALSE(ask());
    EXPECT_GE(waited(), 300u);
}

// The keys answer in the order they came, stray ones among them; whatever came while the
// question was up is gone once it is answered, so nothing of it acts after.
TEST_F(Question, TheFirstAnswerKeyAnswersAndNothingTypedWhileItWasUpIsLeft) {
    for (int32_t code : {key::letter('Q'), key::escape, key::letter('Y'), key::enter}) {
        headless::scheduleKeyDown(start_ + 100, code);
    }
    headless::scheduleKeyDown(start_ + 100, key::up);
    EXPECT_FALSE(ask());
    for (const auto& left : host_.events) {
        EXPECT_EQ(left.kind, ScriptedFrameHost::Event::Kind::dropped);
    }
}

}  // namespace
