/*
 * Feeds strings to an ELabel and checks the child objects it lays out: their kind, text and
 * position, and where the message itself ends up. Each test starts on a booted scene with one
 * message and two inactive templates. The flags for own messages and equipment are set before
 * set_estring, since that call does the layout. Pieces then reads the result back from the
 * children in their order.
 */
#include "ui/ELabel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestDriver.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "flow/GameModule.h"

namespace {

// A message object with the two templates, as a layout carries it.
class ELabelTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameModule::Register();
        Boot();
    }

    // A fresh scene with one message object.
    void Boot() {
        driver_.Boot();
        auto roots = driver_.BootJson(R"({"objects": [
          {"name": "templates", "children": [
            {"name": "word", "active": false, "components": [{"type": "UILabel", "fontSize": 24}]},
            {"name": "face", "active": false, "components": [{"type": "UISprite", "atlas": "BuildResData/ResUI/Atlas/common_atlaspkg"}]}]},
          {"name": "message", "position": [10, 0, 0], "components": [
            {"type": "ELabel", "mLabel": "templates/word", "mSprite": "templates/face"}]}]})");
        label_ = driver_.FindAny("message")->GetComponent<ELabel>();
        // ASSERT_NE compiles only in a function returning void, so Boot hands the label over
        // through label_.
        ASSERT_NE(label_, nullptr);
    }

    struct Piece {
        std::string kind;  // "word" or "sprite"
        std::string text;  // label text or sprite name
        float x, y;
    };

    // Takes the kind from the child's object name, which ELabel gives: a sprite comes from the
    // template called face but is named sprite. Positions are local to the message, so moving the
    // message does not change them.
    std::vector<Piece> Pieces() const {
        std::vector<Piece> out;
        for (engine::Transform* child : label_->transform()->children()) {
            engine::GameObject* go = child->gameObject();
            const engine::Vector3 p = child->localPosition();
            if (auto* l = go->GetComponent<engine::UILabel>()) out.push_back({go->name(), l->text, p.x, p.y});
            if (auto* s = go->GetComponent<engine::UISprite>())
                out.push_back({go->name(), s->spriteName, p.x, p.y});
        }
        return out;
    }

    static std::string Han(int count) {
        std::string s;
        // This character takes three bytes in UTF-8, so a cut by bytes could split it.
        for (int i = 0; i < count; ++i) s += "庇";
        return s;
    }

    engine::TestDriver driver_;
    ELabel* label_ = nullptr;
};

}  // namespace

TEST_F(ELabelTest, TextAndFacesLaidOutLeftToRightAndOwnLineMovedToTheRight) {
    label_->set_estring("ab::05cd");
    const std::vector<Piece> pieces = Pieces();
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[0].kind, "word");
    EXPECT_EQ(pieces[0].text, "ab");
    EXPECT_EQ(pieces[0].x, 0);
    EXPECT_EQ(pieces[1].kind, "sprite");
    EXPECT_EQ(pieces[1].text, "05");
    EXPECT_EQ(pieces[1].x, 36);
    EXPECT_EQ(pieces[2].text, "cd");
    EXPECT_EQ(pieces[2].x, 72);
    EXPECT_EQ(label_->offsetX(), 106);
    EXPECT_EQ(label_->wight(), 106);
    // The line is 36 + 36 + 34 = 106 wide; an own message is moved right by what is left of 550,
    // that is 444, on top of its starting x of 10.
    EXPECT_EQ(label_->transform()->localPosition().x, 10 + 444);
}

TEST_F(ELabelTest, UnknownAndShortCodesAreText) {
    label_->set_isme(false);
    label_->set_estring("x::22y::5");
    std::vector<std::string> words;
    for (const Piece& p : Pieces()) {
        EXPECT_EQ(p.kind, "word");
        words.push_back(p.text);
    }
    EXPECT_EQ(words, (std::vector<std::string>{"x", "::22", "y::5"}));
    EXPECT_EQ(label_->transform()->localPosition().x, 10) << "not mine: stays";
}

TEST_F(ELabelTest, WideRunsWrapAtTheWidthByCodePoint) {
    struct Case {
        int count;
        std::vector<int> lines;  // characters per piece
        std::vector<float> ys;
    };
    for (const Case& c :
         std::vector<Case>{{24, {23, 1}, {0, -36}}, {23, {23}, {0}}, {50, {23, 23, 4}, {0, -36, -72}}}) {
        SCOPED_TRACE(c.count);
        Boot();
        label_->set_estring(Han(c.count));
        const std::vector<Piece> pieces = Pieces();
        ASSERT_EQ(pieces.size(), c.lines.size());
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            EXPECT_EQ(pieces[i].text, Han(c.lines[i])) << "cut between characters";
            EXPECT_EQ(pieces[i].y, c.ys[i]);
            EXPECT_EQ(pieces[i].x, 0);
        }
        EXPECT_EQ(label_->wight(), 550);
        EXPECT_EQ(label_->transform()->localPosition().x, 10) << "a wrapped message is not moved";
    }
}

// Underline and colour tags add no width, but [zz] is no tag, so its brackets and letters are
// measured like other text: 65 with the x.
TEST_F(ELabelTest, MarkupIsNotMeasured) {
    struct Case {
        const char* text;
        int width;
    };
    for (const Case& c : std::vector<Case>{{"[u]abc[/u]", 52},
                                           {"abc", 52},
                                           {"[FF0000]x", 17},
                                           {"[ff00aa]x", 17},
                                           {"[zz]x", 8 + 16 + 16 + 8 + 17},
                                           {"A 1?", 22 + 7 + 10 + 15},
                                           {"危险", 48}}) {
        EXPECT_EQ(label_->CalcStringLength(c.text), c.width) << c.text;
    }
}

TEST_F(ELabelTest, EquipmentNameUnderlinedInItsQualityColour) {
    label_->set_isEquipment(true);
    label_->set_equipmentStr("Katana");
    label_->set_equipmentQuality(4);
    label_->set_isme(false);
    // The name is taken out of the sentence and put in front as its own underlined piece; the
    // words around it close up to "Found a !".
    label_->set_estring("Found a Katana!");
    const std::vector<Piece> pieces = Pieces();
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0].text, "[u]Katana[/u]");
    EXPECT_EQ(pieces[1].text, "Found a !");
    auto* first = label_->transform()->children()[0]->GetComponent<engine::UILabel>();
    EXPECT_EQ(first->color.r, 1.0f);
    EXPECT_EQ(first->color.g, 0.0f);
}
