/*
 * Holds process-wide settings as static members, read through the class name without an instance.
 * The plain numbers and flags are writable, and a change is seen by later readers in the whole
 * program, since an inline variable is one shared object. The strings are const and the event ids
 * are compile-time constants.
 */
#pragma once

#include <string>

// Compiled-in switches, times, resource names and event ids.
class GlobalVariable {
public:
    static inline float g_fAssetKeepTime = 30;
    static inline bool isResourcePath = true;
    static inline bool BShake = true;
    static inline const std::string key_shake = "shake";
    static inline bool BBloom = true;
    static inline const std::string key_bloom = "bloom";
    static inline int enCrype = 16843009;
    static inline const std::string HudTextName = "eff_ui_HudText_effectpkg";
    static inline float ANIM_CROSS_TIME = 0.1f;
    static inline const std::string UNIT_COMMON_BASE = "modelbase_modelpkg";
    static inline const std::string UNIT_POINT = "point_modelpkg";
    static inline const std::string UNIT_HEAD_TEXT = "Text";
    static inline const std::string UNIT_HEAD_BLOODBAR = "BloodBar";
    static inline const std::string UNIT_HEAD_TITLE = "Title";
    static inline const std::string UNIT_HEAD_NAME = "Name";
    static inline const std::string UNIT_HEAD_NAME_BG = "BG";
    static inline const std::string UNIT_HEAD_GUIDICON = "GuidIcon";
    static inline const std::string UNIT_HEAD_TAG = "Tag";
    // The four priorities rank as NotMove 10, boss moving 30, normal moving 40 and normal idle 50.
    // An edit keeps that ranking only while the value stays between its neighbours.
    static inline int Agent_Priority_Boss_Move = 30;
    static inline int Agent_Priority_Normal_Move = 40;
    static inline int Agent_Priority_Normal_Idle = 50;
    static inline int Agent_Priority_NotMove = 10;
    static inline const std::string V_WEAPON_POINT = "tag01";
    static inline const std::string V_UNIT_HEAD_POINT = "point_tou";
    static inline const std::string V_UNIT_FOOT_POINT = "point_jiao";
    static inline const std::string V_UNIT_BODY_POINT = "point_xiong";
    static inline const std::string UNIT_ATTACK_EFFECT_POINT = "w_effect";
    // A hundred times PCT_CHANGE_1: 5000 times this is 50, while 5000 times PCT_CHANGE_1 is 0.5.
    // Mixing up the two shifts a result by two decimal places.
    static inline float PCT_CHANGE_100 = 0.01f;
    static inline float PCT_CHANGE_1 = 0.0001f;
    // As a factor it turns 15 into 1.5. A tenth has no exact binary form, so compare products with
    // a tolerance.
    static inline float TIME_CHANGE = 0.1f;
    static inline float METRE_CHANGE = 0.1f;
    static inline const std::string Enemy_Find_Enemy_Effect_res = "st_010_tanhao_effectpkg";
    static inline const std::string Lader_Foot_effect = "st_008_duizhang_effectpkg";
    static inline const std::string firend_Foot_effect = "st_008_duiyou_effectpkg";
    static inline const std::string Battle_guid_effect = "st_011_daoxiang_effectpkg";
    static inline const std::string Resource_AssetBundle_Info_Name = "Version/ResourceData.bytes";
    static inline const std::string Resource_AssetBundle_Depends_Name = "ResBundle/Depends.assetBundle";
    // Being constexpr, the ids can serve as case labels. Keep them distinct, or two events could
    // not be told apart by number.
    static constexpr int Event_LoadingUITip = 10001;
    // LogicMainScene raises this on each update of its loading phase and passes the current bar
    // value, a float.
    static constexpr int Event_LoadingProgressbar = 10002;
    static constexpr int Event_HttpError = 10004;
    static constexpr int Event_SocketError = 10005;
    static constexpr int Event_ConnetOk = 10100;
    static constexpr int Event_CloseWaitLoading = 10200;
    static constexpr int Event_battle_seccess = 10500;
    static constexpr int Event_battle_fail = 10501;
    static constexpr int Event_Exp_Change = 11001;
    static constexpr int Event_LevelUp = 11002;
    static constexpr int Event_Gold_Change = 11003;
};
