/*
 * Turns text ids into strings in the current language and relabels panels that were laid out in
 * simplified Chinese. The accessors reduce an index or a random draw to an id and pass it to
 * GetLanguage, which finds the row through DataManager, takes the column for Type and replaces the
 * line-break marks. Relabelling works the other way round: it starts from the text on a label and
 * searches changList for the row it came from.
 */
#include "tables/Language.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessInstances.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/ui/UILabel.h"
#include "tables/DataManager.h"
#include "tables/LanguageConfig.h"

namespace {

// N is taken from the array type, so the check follows the list when it grows. For HouseName N is
// 7: index 6 gives id 99, while 7 is logged and gives an empty text.
template <size_t N>
std::string Pick(const std::array<int32_t, N>& ids, int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= N) {
        engine::Log::Error("Language: text index " + std::to_string(index) + " outside its list");
        return "";
    }
    return Language::GetLanguage(ids[static_cast<size_t>(index)]);
}

template <size_t N>
std::string PickRandom(const std::array<int32_t, N>& ids) {
    return Pick(ids, engine::Random::Range(0, static_cast<int>(N)));
}

std::string ReplaceLineBreaks(std::string text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // Looks for the two characters backslash and n. The length test comes before the look
        // ahead, so a backslash at the very end is copied as it is.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            // Steps over the n as well, or it would be copied after the line break.
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace

void Language::Init() {
    HouseTipLabel = {123, 124, 125, 126, 127, 128};
}

std::string Language::ColumnText(const LanguageConfig& row) {
    // Any Type other than 2 or 3 uses the simplified column. A missing text is logged and not
    // replaced by another language's.
    switch (Type) {
        case 2:
            if (row.isset.cn_hk) return row.Cn_hk();
            break;
        case 3:
            if (row.isset.en) return row.En();
            break;
        default:
            if (row.isset.cn) return row.Cn();
            break;
    }
    engine::Log::Error("GetLanguage id=" + std::to_string(row.Id()) + " has no text for language " +
                       std::to_string(Type));
    return "";
}

std::string Language::GetLanguage(int32_t iID) {
    // The lists use 0 for "no text", so this returns before the lookup and leaves no log line.
    if (iID == 0) return "";
    LanguageConfig* row = DataManager::Instance().GetLanguageConfig(iID);
    if (row == nullptr) {
        engine::Log::Error("GetLanguage config=null id=" + std::to_string(iID));
        return "";
    }
    return ReplaceLineBreaks(ColumnText(*row));
}

std::string Language::GetLanguageName() {
    static const std::array<const char*, 4> kNames = {"简体中文", "简体中文", "繁體中文", "English"};
    // Entries 0 and 1 are the same name, and a Type outside 0 to 3 also gets it.
    if (Type < 0 || Type >= static_cast<int32_t>(kNames.size())) return kNames[1];
    return kNames[static_cast<size_t>(Type)];
}

std::string Language::Captioned(const std::string& caption, const std::string& value) {
    // The second test is for the full-width colon, which takes several bytes in UTF-8 and so needs
    // a string, not a char.
    const bool colon = caption.ends_with(':') || caption.ends_with("\uFF1A");
    return caption + (colon ? "" : ":") + (Type == 3 ? " " : "") + value;
}

// Goes down the tree depth first, checking a node before its children; the recursion ends at nodes
// without children.
void Language::ChangLanguage(engine::Transform* trans) {
    if (trans == nullptr || Type == 1) return;
    CheckLabel(trans);
    for (engine::Transform* child : trans->children()) {
        CheckLabel(child);
        if (child->childCount() > 0) ChangLanguage(child);
    }
}

void Language::CheckLabel(engine::Transform* trans) {
    if (trans == nullptr || trans->gameObject() == nullptr) return;
    engine::UILabel* label = trans->gameObject()->GetComponent<engine::UILabel>();
    // Passing over empty labels also keeps them from matching a row with an empty simplified text.
    if (label == nullptr || label->text.empty()) return;
    // The list is filled on first need. Without a table it stays empty, and the next label tries
    // again.
    if (changList.empty()) {
        if (LanguageConfigTable* table = DataManager::Instance().GetLanguageTable()) {
            const auto& rows = table->Data();
            for (size_t i = 0; i < rows.size(); ++i) {
                if (rows[i].Id() > 399) changList.push_back(table->RowAt(i));
            }
            // The rows belong to the table manager's instance: the list goes when it does.
            engine::ProcessInstances::Add([] { changList.clear(); });
        }
    }
    for (LanguageConfig* row : changList) {
        // The whole text must be equal, so a label with a number added to its caption is not
        // matched. A label already changed to another language no longer matches either, so
        // relabelling has to start from the simplified text.
        if (label->text != row->Cn()) continue;
        if (Type == 2) {
            label->SetText(row->Cn_hk());
        } else if (Type == 3) {
            label->SetText(row->En());
        }
    }
}

std::string Language::GetPsTip() {
    return PickRandom(psTipStr);
}
std::string Language::GetTeamRescueTip() {
    return PickRandom(RescueTipStr);
}
std::string Language::GetHelpTip(int32_t index) {
    // An index above 2 falls back to the first tip: 5 becomes 0 and gives id 67. A negative one is
    // not changed and ends in Pick's log line.
    return Pick(HelpTipStr, index > 2 ? 0 : index);
}
std::string Language::GetHelpTeamLostTip() {
    return GetLanguage(70);
}
std::string Language::GetShopTip(int32_t index) {
    return Pick(shopTip, index);
}
std::string Language::GetSafehouseBattleTip() {
    return PickRandom(safebattletip);
}
std::string Language::GetLaderDes(int32_t index) {
    return Pick(laderdes, index);
}
std::string Language::GetLaderName(int32_t index) {
    return Pick(ladername, index);
}
std::string Language::GetLockDes(int32_t index) {
    return Pick(laderlock, index);
}
std::string Language::GetHouseName(int32_t index) {
    return Pick(HouseName, index);
}
std::string Language::GetXianjingName(int32_t index) {
    return Pick(xianjingName, index);
}
std::string Language::GetAttStr(int32_t index) {
    return Pick(Attstr, index);
}
std::string Language::GetTaskFailTip() {
    return PickRandom(taskFailTip);
}
std::string Language::GetRobberTip() {
    return GetLanguage(engine::Random::Range(0, 2) == 0 ? 116 : 117);
}
std::string Language::GetCallfailTip() {
    return PickRandom(failtip);
}
