/*
 * Builds the text shown for a fatal error from string tables compiled into the program. The
 * report's kind selects a template, the language number selects its column, and Fill puts the
 * report's subject and reason into it. ForScreen builds on Compose and adds the quit prompt, while
 * StoredLanguage supplies a number that both accept.
 */
#include "flow/FatalMessage.h"

#include <array>

#include "engine/io/Settings.h"
#include "tables/Language.h"

namespace {

// {0} is the folder or file, {1} the reason.
struct Texts {
    // Every array is ordered simplified Chinese, traditional Chinese, English, which is the order
    // Index relies on.
    std::array<const char*, 3> folderUnusable;
    // These texts have no {1}, so the report's reason does not appear in them.
    std::array<const char*, 3> folderInUse;
    std::array<const char*, 3> contentUnusable;
    std::array<const char*, 3> quit;
};

constexpr Texts kTexts = {
    {"无法创建存档文件夹：\n{0}\n原因：{1}\n请用 --data-dir 目录 或环境变量 SHELTER_DATA_DIR 指定一个可写的文件夹。",
     "無法建立存檔資料夾：\n{0}\n原因：{1}\n請用 --data-dir 目錄 或環境變數 SHELTER_DATA_DIR 指定一個可寫入的資料夾。",
     "The save folder cannot be created:\n{0}\nReason: {1}\nChoose a writable folder with --data-dir DIR or "
     "the environment variable SHELTER_DATA_DIR."},
    {"存档文件夹正被另一个运行中的游戏使用：\n{0}\n请先关闭那个游戏，或用 --data-dir 目录 或环境变量 "
     "SHELTER_DATA_DIR 指定另一个文件夹。",
     "存檔資料夾正被另一個執行中的遊戲使用：\n{0}\n請先關閉那個遊戲，或用 --data-dir 目錄 或環境變數 "
     "SHELTER_DATA_DIR 指定另一個資料夾。",
     "The save folder is in use by another running copy of the game:\n{0}\nClose that copy first, or "
     "choose another folder with --data-dir DIR or the environment variable SHELTER_DATA_DIR."},
    {"游戏文件缺失或已损坏，游戏无法继续：\n{0}\n（{1}）\n请重新安装游戏。",
     "遊戲檔案遺失或已損毀，遊戲無法繼續：\n{0}\n（{1}）\n請重新安裝遊戲。",
     "A game file is missing or damaged, so the game cannot go on:\n{0}\n({1})\nPlease reinstall the game."},
    {"按任意键或关闭窗口退出。", "按任意鍵或關閉視窗退出。", "Press any key or close the window to quit."},
};

// Replaces the first {0} and then the first {1}; a mark that the template lacks is skipped.
std::string Fill(std::string text, const std::string& subject, const std::string& reason) {
    for (auto [mark, value] : {std::pair<const char*, const std::string*>{"{0}", &subject}, {"{1}", &reason}}) {
        const std::size_t at = text.find(mark);
        if (at != std::string::npos) text.replace(at, 3, *value);
    }
    return text;
}

// Turns language 2 into column 1 and 3 into column 2; all other numbers, 0 and negative ones
// included, get column 0.
std::size_t Index(int language) {
    return language == 2 ? 1 : language == 3 ? 2 : 0;
}

}  // namespace

std::string FatalMessage::Compose(const engine::FatalError::Report& report, int language) {
    const std::size_t i = Index(language);
    switch (report.kind) {
        case engine::FatalError::Kind::DataFolderUnusable:
            return Fill(kTexts.folderUnusable[i], report.subject, report.reason);
        case engine::FatalError::Kind::DataFolderInUse:
            return Fill(kTexts.folderInUse[i], report.subject, report.reason);
        case engine::FatalError::Kind::ContentUnusable:
            return Fill(kTexts.contentUnusable[i], report.subject, report.reason);
        case engine::FatalError::Kind::None:
            break;
    }
    return std::string();
}

std::string FatalMessage::ForScreen(const engine::FatalError::Report& report, int language) {
    std::string text = Compose(report, language) + "\n\n" + kTexts.quit[Index(language)];
    // Column 2 is already English. Language 1 therefore gives the Chinese text and prompt followed
    // by the English text and prompt, and language 3 gives the English pair once.
    if (Index(language) != 2) text += "\n\n" + Compose(report, 3) + "\n\n" + kTexts.quit[2];
    return text;
}

int FatalMessage::StoredLanguage() {
    const int language = engine::Settings::GetInt(Language::LanguageTag, 1);
    // A stored 0 or 7 becomes 1.
    return language >= 1 && language <= 3 ? language : 1;
}
