/*
 * Turns a message into a row of cloned labels and emoticon sprites in two passes. First Split and
 * isNeedNewLine call each other to measure the text and cut it into mStrList, with mOffset as the
 * running width. Then CreateELabel walks that list and AddSprite and AddLabel place each piece at
 * mOffsetx and mOffsety. Both passes use the same character widths and the same limit, mNextline,
 * so a change to one must be matched in the other. displayStr is scratch space that each
 * measurement overwrites.
 */
#include "ui/ELabel.h"

#include <cstdio>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

namespace {

// Byte length of the UTF-8 sequence that starts with `lead` (1 for a stray continuation byte).
std::size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0 && lead < 0xF8) return 4;
    // Lead bytes from 0xF8 up also get here, since the test above excludes them, and count as
    // single bytes.
    if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
    if (lead >= 0xC0) return 2;
    return 1;
}

// The code points of a UTF-8 text, each with the byte offset where it starts.
struct CodePoint {
    char32_t value;
    std::size_t offset;
};

std::vector<CodePoint> Decode(const std::string& s) {
    std::vector<CodePoint> out;
    for (std::size_t i = 0; i < s.size();) {
        const auto lead = static_cast<unsigned char>(s[i]);
        std::size_t n = SequenceLength(lead);
        // A sequence cut off by the end of the string is taken as one byte, so the loop below
        // never reads past the end.
        if (i + n > s.size()) n = 1;
        char32_t value = lead;
        if (n > 1) {
            // The mask drops the length bits of the lead byte: for n = 3 it is 0x0F. The bytes E4
            // BD A0 give 4, then 0x13D, then 0x4F60.
            value = lead & (0xFF >> (n + 1));
            for (std::size_t k = 1; k < n; ++k)
                value = (value << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        }
        out.push_back({value, i});
        i += n;
    }
    return out;
}

// The first `count` code points of s.
std::string Prefix(const std::string& s, int count) {
    const std::vector<CodePoint> points = Decode(s);
    if (count <= 0) return {};
    if (static_cast<std::size_t>(count) >= points.size()) return s;
    // The point at index count is the first one left out, so its byte offset is where the cut
    // falls.
    return s.substr(0, points[static_cast<std::size_t>(count)].offset);
}

// Cuts at the byte length of Prefix, so Prefix and Rest with the same count always join up to s
// again.
std::string Rest(const std::string& s, int count) {
    return s.substr(Prefix(s, count).size());
}

bool IsHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Channels are given as 0 to 255 and scaled to 0 to 1. A quality outside 0 to 5 is white.
engine::Color QualityColor(int quality) {
    auto rgb = [](int r, int g, int b) {
        return engine::Color(static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
                             static_cast<float>(b) / 255.0f, 1);
    };
    switch (quality) {
        case 0:
            return rgb(54, 67, 80);
        case 1:
            return rgb(6, 199, 0);
        case 2:
            return rgb(91, 166, 250);
        case 3:
            return rgb(211, 106, 255);
        case 4:
            return rgb(255, 0, 0);
        case 5:
            return rgb(252, 210, 34);
        default:
            return engine::Color::white();
    }
}

}  // namespace

std::array<std::string, ELabel::kFaceCount> ELabel::Codes(const char* prefix) {
    std::array<std::string, kFaceCount> codes;
    for (int i = 0; i < kFaceCount; ++i) {
        // Room for two digits and the terminator, enough for "01" to "21"; a face count above 99
        // would be truncated.
        char two[3];
        std::snprintf(two, sizeof two, "%02d", i + 1);
        codes[static_cast<std::size_t>(i)] = std::string(prefix) + two;
    }
    return codes;
}

void ELabel::CreateELabel(std::string s) {
    std::string clean;
    for (char c : s)
        if (c != '\n' && c != '\r') clean += c;
    s = clean;
    mOffset = 0;
    mOffsetx = 0;
    mNeedNewLine = false;
    mStrList.clear();
    if (mIsEquipment && !mEquipmentStr.empty()) {
        // The first occurrence of the equipment name is taken out of the text and becomes the
        // first piece, wherever it stood.
        if (std::size_t at = s.find(mEquipmentStr); at != std::string::npos) {
            mStrList.push_back(mEquipmentStr);
            s.erase(at, mEquipmentStr.size());
        }
    }
    Split(s);
    for (const std::string& piece : mStrList) {
        if (isETextCode(piece)) {
            // The last two characters of a code are the sprite name, so "::07" shows sprite "07".
            AddSprite(piece.substr(piece.size() - 2));
        } else {
            AddLabel(piece);
        }
    }
    // An own message that stayed on one line is moved right by the unused width: at mNextline 550
    // and a text 200 wide, by 350.
    if (!mNeedNewLine && mIsme) {
        engine::Transform* t = transform();
        engine::Vector3 p = t->localPosition();
        p.x += static_cast<float>(mNextline - mOffsetx);
        t->SetLocalPosition(p);
    }
}

// Cuts "hi::05yo" into "hi", "::05" and "yo". A marker followed by anything but a known number,
// such as "::99", goes on as plain text.
void ELabel::Split(std::string str) {
    // A code is the marker and two characters: four code points.
    while (!str.empty()) {
        const std::size_t at = str.find(mSpecialStr);
        const std::string tail = at == std::string::npos ? std::string() : str.substr(at);
        if (at == std::string::npos || Decode(tail).size() < 4) {
            isNeedNewLine(str);
            return;
        }
        if (at > 0) isNeedNewLine(str.substr(0, at));
        const std::string code = Prefix(tail, 4);
        if (isETextCode(code)) {
            mOffset += mSpriteSize;
            mStrList.push_back(code);
        } else {
            isNeedNewLine(code);
        }
        str = tail.substr(code.size());
    }
}

bool ELabel::isETextCode(const std::string& s) const {
    for (const std::string& code : mETextCode)
        if (s == code) return true;
    return false;
}

// Adds a run to the current line, or cuts it when it reaches mNextline. With mOffset at 540, "AB"
// measures 41 and is cut after "A" (540 + 22 = 562), and "B" goes back through Split at offset 0.
void ELabel::isNeedNewLine(const std::string& str) {
    const int w = CalcStringLength(str);
    const int before = mOffset;
    mOffset = before + w;
    if (before + w < mNextline) {
        mStrList.push_back(str);
        return;
    }
    const int pos = GetSplitPos(str, before);
    mStrList.push_back(Prefix(str, pos));
    mOffset = 0;
    const std::string rest = Rest(str, pos);
    if (pos == 0 && rest == str) {
        // Nothing of it fits: it stands on a line of its own.
        return;
    }
    Split(rest);
}

int ELabel::GetSplitPos(const std::string& str, int n) const {
    int index = 0;
    for (const CodePoint& cp : Decode(str)) {
        n += GetPerCharLength(cp.value);
        // Counted before the test, so the character that crosses the limit stays on the old line.
        // For plain text this lets the placed piece reach mNextline too, which is what makes
        // WrapAfterPiece start a new line.
        ++index;
        if (n >= mNextline) return index;
    }
    return 0;
}

int ELabel::GetPerCharLength(char32_t ch) const {
    if (ch < 0x80) {
        const char c = static_cast<char>(ch);
        const struct {
            const std::string& chars;
            const std::vector<int>& widths;
        } tables[] = {{muppercase, muppersize},
                      {mlowcase, mlowsize},
                      {mnumber, mnumbersize},
                      {mspeicalstr, mspecialsize}};
        for (const auto& table : tables) {
            // The position in the character string is the index into its width list, so the two
            // must stay in step: "i" is at 8 and is 7 wide. Characters not listed, and all
            // non-ASCII ones, take mFontSize_w.
            const std::size_t at = table.chars.find(c);
            if (at != std::string::npos && at < table.widths.size()) return table.widths[at];
        }
    }
    return mFontSize_w;
}

// Leaves in displayStr the text without its underline and colour tags: "[FF0000]hi" becomes "hi".
void ELabel::DisplayStr(const std::string& str) {
    displayStr = str;
    while (true) {
        const std::size_t at = displayStr.find('[');
        if (at == std::string::npos) return;
        if (displayStr.compare(at, 3, "[u]") == 0) {
            displayStr.erase(at, 3);
        } else if (displayStr.compare(at, 4, "[/u]") == 0) {
            displayStr.erase(at, 4);
        } else if (at + 8 <= displayStr.size() && displayStr[at + 7] == ']' && IsHex(displayStr[at + 1]) &&
                   IsHex(displayStr[at + 2]) && IsHex(displayStr[at + 3]) && IsHex(displayStr[at + 4]) &&
                   IsHex(displayStr[at + 5]) && IsHex(displayStr[at + 6])) {
            displayStr.erase(at, 8);
        } else {
            // The search restarts from the front each time, so it has to stop at a bracket that is
            // no tag or it would find it forever. Tags after that bracket stay in.
            return;
        }
    }
}

int ELabel::CalcStringLength(const std::string& str) {
    DisplayStr(str);
    int w = 0;
    for (const CodePoint& cp : Decode(displayStr)) w += GetPerCharLength(cp.value);
    return w;
}

void ELabel::WrapAfterPiece() {
    // Tested after a piece is placed, so the piece that reaches the limit stays on its line and
    // the next one starts at x = 0, mPadding lower.
    if (mOffsetx < mNextline) return;
    mNeedNewLine = true;
    mOffsetx = 0;
    mOffsety -= mPadding;
}

void ELabel::AddSprite(const std::string& s) {
    engine::GameObject* tmpl = mSprite.get();
    // Without a template the emoticon is skipped and takes up no width.
    if (tmpl == nullptr) return;
    engine::GameObject* clone = engine::Instantiate(*tmpl, transform(), false);
    auto* sprite = clone->GetComponent<engine::UISprite>();
    if (sprite == nullptr) return;
    sprite->width = mSpriteSize;
    sprite->height = mSpriteSize;
    sprite->spriteName = s;
    sprite->pivot = engine::UIWidget::Pivot::Left;
    clone->SetName("sprite");
    clone->SetActive(true);
    clone->transform()->SetLocalScale({1, 1, 1});
    clone->transform()->SetLocalPosition({static_cast<float>(mOffsetx), static_cast<float>(mOffsety), 0});
    mOffsetx += mSpriteSize;
    WrapAfterPiece();
}

void ELabel::AddLabel(const std::string& s) {
    engine::GameObject* tmpl = mLabel.get();
    if (tmpl == nullptr) return;
    engine::GameObject* clone = engine::Instantiate(*tmpl, transform(), false);
    auto* label = clone->GetComponent<engine::UILabel>();
    if (label == nullptr) return;
    DisplayStr(s);
    // The box allows the full font width per character, while mOffsetx advances by measured
    // widths: "hi" gets a box of 48 but moves the next piece by 25.
    label->width = mFontSize_w * static_cast<int>(Decode(displayStr).size());
    label->height = mFontSize_h;
    label->pivot = engine::UIWidget::Pivot::Left;
    label->SetText(s);
    if (s == mEquipmentStr && !mEquipmentStr.empty()) {
        // The tags go only into the shown text; s stays untagged for the measuring below.
        label->SetText("[u]" + s + "[/u]");
        label->color = QualityColor(mEquipmentQuality);
    }
    clone->SetName("word");
    clone->SetActive(true);
    clone->transform()->SetLocalScale({1, 1, 1});
    clone->transform()->SetLocalPosition({static_cast<float>(mOffsetx), static_cast<float>(mOffsety), 0});
    mOffsetx += CalcStringLength(s);
    WrapAfterPiece();
}

// Registers the settings and the two templates by name; working state such as mOffset and mStrList
// is left out.
void ELabel::RegisterComponent() {
    engine::ComponentRegistry::Instance()
        .Register<ELabel>("ELabel")
        .Field("mFontSize_w", &ELabel::mFontSize_w)
        .Field("mFontSize_h", &ELabel::mFontSize_h)
        .Field("mSpriteSize", &ELabel::mSpriteSize)
        .Field("mPadding", &ELabel::mPadding)
        .Field("mNextline", &ELabel::mNextline)
        .Field("mIsme", &ELabel::mIsme)
        .Field("mIsEquipment", &ELabel::mIsEquipment)
        .Field("mEquipmentStr", &ELabel::mEquipmentStr)
        .Field("mEquipmentQuality", &ELabel::mEquipmentQuality)
        .Field("mSpecialStr", &ELabel::mSpecialStr)
        .Field("mLabel", &ELabel::mLabel)
        .Field("mSprite", &ELabel::mSprite);
}
