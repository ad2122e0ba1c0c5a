#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

// One chat-style message of text runs and "::NN" emoticons, measured with fixed character widths,
// split at the wrap width and laid out left to right from clones of a label and a sprite template.
// Text is handled by UTF-8 code point: a run is never cut inside a character.
class ELabel : public engine::MonoBehaviour {
public:
    static constexpr int kFaceCount = 21;

    std::string muppercase = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::string mlowcase = "abcdefghijklmnopqrstuvwxyz";
    std::string mnumber = "0123456789";
    std::string mspeicalstr = " ,./?:@+-*&][";
    std::vector<int> muppersize = {22, 19, 20, 20, 19, 17, 22, 20, 8,  22, 19, 16, 24,
                                   20, 22, 19, 22, 20, 19, 17, 20, 20, 27, 20, 20, 18};
    std::vector<int> mlowsize = {18, 18, 16, 18, 16, 18, 18, 18, 7,  7,  18, 7,  25,
                                 18, 18, 18, 18, 17, 17, 15, 18, 17, 21, 17, 19, 16};
    std::vector<int> mnumbersize = {20, 10, 20, 20, 20, 20, 20, 20, 20, 20};
    std::vector<int> mspecialsize = {7, 8, 9, 8, 15, 8, 27, 16, 12, 8, 20, 8, 8};
    std::array<std::string, kFaceCount> mETextCode = Codes("::");
    std::array<std::string, kFaceCount> mEEName = Codes("");
    std::string mSpecialStr = "::";
    int mFontSize_w = 24;
    int mFontSize_h = 24;
    int mSpriteSize = 36;
    int mOffset = 0;
    int mOffsetx = 0;
    int mOffsety = 0;
    int mPadding = 36;
    int mNextline = 550;
    bool mNeedNewLine = false;
    bool mIsme = true;
    bool mIsEquipment = false;
    std::string mEquipmentStr;
    int mEquipmentQuality = 0;
    std::vector<std::string> mStrList;
    engine::Ref<engine::GameObject> mLabel;
    engine::Ref<engine::GameObject> mSprite;
    std::string displayStr;

    void set_estring(const std::string& s) { CreateELabel(s); }
    int offsetX() const { return mOffsetx; }
    int offsety() const { return mOffsety; }
    int wight() const { return mNeedNewLine ? mNextline : mOffsetx; }
    void set_wight(int value) { mNextline = value; }
    int padding() const { return mPadding; }
    void set_isme(bool value) { mIsme = value; }
    void set_isEquipment(bool value) { mIsEquipment = value; }
    void set_equipmentStr(const std::string& value) { mEquipmentStr = value; }
    void set_equipmentQuality(int value) { mEquipmentQuality = value; }

    void CreateELabel(std::string s);
    void Split(std::string str);
    bool isETextCode(const std::string& s) const;
    void AddSprite(const std::string& s);
    void AddLabel(const std::string& s);
    void DisplayStr(const std::string& str);
    int CalcStringLength(const std::string& str);
    void isNeedNewLine(const std::string& str);
    // The count of code points of str, from the start, that bring n to the wrap width; 0 if none do.
    int GetSplitPos(const std::string& str, int n) const;
    int GetPerCharLength(char32_t ch) const;

    static void RegisterComponent();

private:
    static std::array<std::string, kFaceCount> Codes(const char* prefix);
    void WrapAfterPiece();
};
