/*
 * Names the ids of the game's texts and declares the lookups that turn them into strings. Type is
 * shared state: GetLanguage, GetLanguageName, Captioned and the relabelling read it at each call,
 * so a change affects later calls but not strings already handed out. Single texts have a named
 * constant, while groups chosen by index or at random are arrays, in which 0 marks a place without
 * text. HouseTipLabel is the one array filled at run time, so Init has to run before it is used.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// A forward declaration is enough, as this header uses the type only through pointers and
// references.
class LanguageConfig;

namespace engine {
class Transform;
}

// The current language and the game's texts by id.
class Language {
public:
    // Settings key under which the chosen language is stored.
    static constexpr const char* LanguageTag = "Language";
    // 1 simplified Chinese, 2 traditional Chinese, 3 English.
    static inline int32_t Type = 1;
    // Rows with ids of 400 and more: the labels that layouts carry in simplified Chinese.
    static inline std::vector<LanguageConfig*> changList;

    // Text ids.
    static constexpr int32_t Defence = 1;
    // The constants from here on are ids in the language table and have to agree with its rows: a
    // changed number silently shows another row's text, or logs an error if there is no such row.
    static constexpr int32_t Cancle = 2;
    static constexpr int32_t Send = 3;
    static constexpr int32_t zhencha = 4;
    static constexpr int32_t souxun = 5;
    static constexpr int32_t zhaomu = 6;
    static constexpr int32_t xiaodui = 7;
    static constexpr int32_t renwubaogao = 8;
    static constexpr int32_t success = 9;
    static constexpr int32_t zhijing = 10;
    static constexpr int32_t womenzai = 11;
    static constexpr int32_t zhenchadaowuzi = 12;
    static constexpr int32_t notfindhero = 13;
    static constexpr int32_t findhero = 14;
    static constexpr int32_t safecomeback = 15;
    static constexpr int32_t yishangjiushi = 16;
    static constexpr int32_t zhenchengzhijing = 17;
    static constexpr int32_t getHeartTip1 = 18;
    static constexpr int32_t souxundaowuzi = 19;
    static constexpr int32_t equipfindtip = 20;
    static constexpr int32_t quanshuos = 21;
    static constexpr int32_t haoxiaoxi = 22;
    static constexpr int32_t hengaoxing = 23;
    static constexpr int32_t mingdans = 24;
    static constexpr int32_t renyuanyiman = 25;
    // The constants are not strictly in numeric order: 31 stands before 26 here. Search the whole
    // list, arrays included, before giving out a number.
    static constexpr int32_t kongque = 31;
    static constexpr int32_t buildtip = 26;
    static constexpr int32_t fangyu = 27;
    static constexpr int32_t cheku = 28;
    static constexpr int32_t fangjian = 29;
    static constexpr int32_t ziyuanbuzu = 30;
    static constexpr int32_t putong = 33;
    static constexpr int32_t maoxian = 34;
    static constexpr int32_t weixian = 35;
    static constexpr int32_t queren = 36;
    static constexpr int32_t jiesuo = 37;
    static constexpr int32_t xuanze = 38;
    static constexpr int32_t baohu = 39;
    static constexpr int32_t jianzao = 40;
    static constexpr int32_t anpai = 41;
    static constexpr int32_t buildtip2 = 42;
    static constexpr int32_t traptip1 = 43;
    static constexpr int32_t traptip2 = 44;
    static constexpr int32_t outTip = 45;
    static constexpr int32_t meitianjia = 46;
    static constexpr int32_t maxfloor = 47;
    static constexpr int32_t weixianzhi = 48;
    static constexpr int32_t xiaohui = 49;
    static constexpr int32_t xianjing = 50;
    static constexpr int32_t xiaohuitip = 51;
    static constexpr int32_t shouweiTip = 52;
    static constexpr int32_t teamAttacked = 53;
    static constexpr int32_t setTeamtip1 = 54;
    static constexpr int32_t fail = 55;
    static constexpr int32_t jijiurenwu = 56;
    static constexpr int32_t powerrenwu = 57;
    static constexpr int32_t phTakeInfo = 58;
    static constexpr int32_t xianshilikai = 59;
    static constexpr int32_t faxiantianyinghao = 60;
    static constexpr int32_t faxiantianyinghaoevent = 61;
    static constexpr int32_t jiesuoxinlingdao = 62;
    // The numbers jump from 62 to 185. Ids 63 to 70 are used by psTipStr, RescueTipStr, HelpTipStr
    // and GetHelpTeamLostTip.
    static constexpr int32_t zhandoushengli = 185;
    static constexpr int32_t zhandoushibai = 186;
    static constexpr int32_t huolexialai = 187;
    static constexpr int32_t zhandoushibaides = 188;
    static constexpr int32_t callfaildes1 = 189;
    static constexpr int32_t callfaildes2 = 190;
    static constexpr int32_t helpTeamBackdes = 191;
    static constexpr int32_t Event_power_info_str = 71;
    static constexpr int32_t Event_Hospital_info_str = 72;
    static constexpr int32_t Event_tianyinghao_str1 = 73;
    // Between 73 and 129 the ids in use are held by the arrays below, by GetRobberTip and by the
    // list that Init fills.
    static constexpr int32_t fshouwei = 129;
    static constexpr int32_t yijianxuanze = 130;
    static constexpr int32_t jianzaofangjian = 131;
    static constexpr int32_t jianzaorenyuan = 132;
    static constexpr int32_t kediaopaixcz = 133;
    static constexpr int32_t xuanzefangian = 134;
    static constexpr int32_t ziyuanxuqiu = 135;
    static constexpr int32_t xingxunzhe = 136;
    static constexpr int32_t zhuangbeitoukui = 137;
    static constexpr int32_t zhuangbeiwuqi = 138;
    static constexpr int32_t shezhi = 139;
    static constexpr int32_t guangbi = 140;
    static constexpr int32_t kaiqi = 141;
    static constexpr int32_t zhiri = 142;
    static constexpr int32_t fangshou = 143;
    static constexpr int32_t yinyue = 144;
    static constexpr int32_t yinxiao = 145;
    static constexpr int32_t likaiyouxi = 146;
    static constexpr int32_t jianzaoxinlouceng = 147;
    static constexpr int32_t xuyao = 148;
    static constexpr int32_t leixing = 161;
    static constexpr int32_t shanghai = 162;
    static constexpr int32_t anquanwuba = 163;
    static constexpr int32_t paishuiqu = 164;
    static constexpr int32_t happyv = 165;
    static constexpr int32_t feijinshu = 166;
    static constexpr int32_t shiwu = 167;
    static constexpr int32_t dianli = 168;
    static constexpr int32_t renkou = 169;
    static constexpr int32_t shouwei = 170;
    static constexpr int32_t renwu = 171;
    static constexpr int32_t kongxian = 172;
    static constexpr int32_t bangzhu = 173;
    static constexpr int32_t jieshudangtian = 174;
    static constexpr int32_t qingbao = 175;
    // A row of its own and not a second name for weixian, which is id 35.
    static constexpr int32_t weixian1 = 176;
    static constexpr int32_t chixushijian = 177;
    static constexpr int32_t yijianpaiqian = 178;
    static constexpr int32_t kediapaishouwei = 179;
    static constexpr int32_t jidongxiaodui = 180;
    static constexpr int32_t duiwuyiman = 181;
    static constexpr int32_t qiangtianjiaxiaodui = 182;
    static constexpr int32_t paiqianxiaodui = 183;
    static constexpr int32_t chufa = 184;
    static constexpr int32_t anquanwuxiao = 194;
    static constexpr int32_t anquanwu = 195;
    static constexpr int32_t duquyouxi = 196;
    static constexpr int32_t tian = 197;
    static constexpr int32_t shurumingzi = 198;
    static constexpr int32_t cundang = 199;
    static constexpr int32_t tianshu = 201;
    static constexpr int32_t shengyu = 202;
    static constexpr int32_t anquanquyu = 203;
    static constexpr int32_t fanhui = 204;
    static constexpr int32_t chuangjianxinyouxi = 206;
    static constexpr int32_t xuanzelingdaozhe = 207;
    static constexpr int32_t startGamedes = 208;
    static constexpr int32_t nextdes = 205;
    static constexpr int32_t haode = 210;
    static constexpr int32_t youxijieshu = 211;
    static constexpr int32_t zhizuochenggong = 213;
    static constexpr int32_t zhizuo = 214;
    static constexpr int32_t nexttip = 300;
    static constexpr int32_t fullTip = 302;
    static constexpr int32_t kejianshexinfangjian = 301;
    static constexpr int32_t huan = 304;
    static constexpr int32_t shichaolaixi = 303;
    static constexpr int32_t jichanglulu = 306;
    static constexpr int32_t chanchu = 307;
    static constexpr int32_t youxishezhi = 308;
    // Ids from 400 up are also collected in changList. These texts can thus be fetched by id, and
    // a label that shows their simplified form can be found and relabelled by CheckLabel.
    static constexpr int32_t jiesuoss = 434;
    static constexpr int32_t guankan = 435;
    static constexpr int32_t bofangchenggong = 439;
    static constexpr int32_t bofangshibai = 440;
    static constexpr int32_t shipinjiazaizhong = 441;
    // A text and not an id, so GetLanguage picks its const char* overload and returns it
    // unchanged, whatever the language.
    static constexpr const char* kong = "空1";
    // Not constexpr because Init writes it. Until then each entry is 0, for which GetLanguage
    // returns an empty text. It starts at index 0 with id 123, whereas HouseName leaves index 0
    // without text.
    static inline std::array<int32_t, 6> HouseTipLabel = {0, 0, 0, 0, 0, 0};
    static constexpr std::array<int32_t, 6> psTipStr = {63, 0, 0, 0, 0, 64};
    static constexpr std::array<int32_t, 2> RescueTipStr = {65, 66};
    static constexpr std::array<int32_t, 3> HelpTipStr = {67, 68, 69};
    static constexpr std::array<int32_t, 2> shopTip = {74, 75};
    static constexpr std::array<int32_t, 2> safebattletip = {76, 77};
    // Runs in step with ladername: index 2 gives id 80 here and id 86 there, so a new entry has to
    // go into both at the same place.
    static constexpr std::array<int32_t, 6> laderdes = {78, 79, 80, 81, 82, 83};
    static constexpr std::array<int32_t, 6> ladername = {84, 85, 86, 87, 88, 89};
    // The first three places have no text, so index 2 gives an empty string without a log line,
    // while index 3 gives id 436.
    static constexpr std::array<int32_t, 6> laderlock = {0, 0, 0, 436, 437, 438};
    // Index 0 has no text, which lets the index be used without subtracting 1: index 1 gives id 94
    // and index 6 gives id 99.
    static constexpr std::array<int32_t, 7> HouseName = {0, 94, 95, 96, 97, 98, 99};
    // Starts at index 0 with id 100, without the empty first place that HouseName and Attstr have.
    static constexpr std::array<int32_t, 4> xianjingName = {100, 101, 102, 103};
    // Index 0 has no text; from 1 to 8 the id is 103 plus the index, so 8 gives 111.
    static constexpr std::array<int32_t, 9> Attstr = {0, 104, 105, 106, 107, 108, 109, 110, 111};
    static constexpr std::array<int32_t, 4> taskFailTip = {112, 113, 114, 115};
    static constexpr std::array<int32_t, 5> failtip = {118, 118, 120, 121, 122};

    // Fills the build tips of the room kinds 1 to 6.
    static void Init();

    // The text of the id in the current language, with "\n" sequences turned into line breaks;
    // empty for id 0 and, with a log line, for an id without a row.
    static std::string GetLanguage(int32_t iID);
    // A fixed text passed where a text id could stand: returned unchanged.
    static std::string GetLanguage(const std::string& sid) { return sid; }
    // Lets a constant such as kong be passed directly. The pointer must not be null, because a
    // std::string is built from it.
    static std::string GetLanguage(const char* sid) { return sid; }

    // The name of the current language written in that language, for display. It comes from a
    // fixed list, so it needs no table.
    static std::string GetLanguageName();

    // A caption and its value as the current language writes them: "Danger: 40%" in English,
    // "危险值:40%" in Chinese. A caption without its own colon gets one.
    static std::string Captioned(const std::string& caption, const std::string& value);

    // Relabels a panel written in simplified Chinese: every label under `trans` (itself included)
    // whose text is the simplified Chinese of a row from 400 up gets that row in the current language.
    // Nothing happens in simplified Chinese.
    static void ChangLanguage(engine::Transform* trans);
    // Relabels the one label on `trans`, if any.
    static void CheckLabel(engine::Transform* trans);

    // Draws from psTipStr at each call, so two calls can differ; keep the string if it has to stay
    // the same on screen. The result can be empty, since the list holds zeros.
    static std::string GetPsTip();
    // Draws one of ids 65 and 66 at each call.
    static std::string GetTeamRescueTip();
    // Has tips for indexes 0 to 2, and larger ones get the first tip.
    static std::string GetHelpTip(int32_t index);
    // One fixed text, id 70, so repeated calls agree as long as the language stays the same.
    static std::string GetHelpTeamLostTip();
    // Valid for 0 and 1, which give ids 74 and 75. Other values are logged and give an empty text.
    static std::string GetShopTip(int32_t index);
    static std::string GetSafehouseBattleTip();
    // Valid for 0 to 5; the same index passed to GetLaderName gives the matching name.
    static std::string GetLaderDes(int32_t index);
    static std::string GetLaderName(int32_t index);
    // Takes the same indexes as GetLaderDes, but an empty result is normal for 0 to 2.
    static std::string GetLockDes(int32_t index);
    // Valid for 0 to 6, with an empty text for 0.
    static std::string GetHouseName(int32_t index);
    static std::string GetXianjingName(int32_t index);
    // Valid for 0 to 8, with an empty text for 0. An index of 9 is logged.
    static std::string GetAttStr(int32_t index);
    // Draws one of the ids 112 to 115 at each call.
    static std::string GetTaskFailTip();
    // Chooses between ids 116 and 117, which are written in the function and not in an array here.
    static std::string GetRobberTip();
    // Draws from failtip at each call; a number added to that array joins the draw without a
    // change to the function.
    static std::string GetCallfailTip();

    // The text of `row` in the current language column, before the line-break replacement.
    static std::string ColumnText(const LanguageConfig& row);
};
