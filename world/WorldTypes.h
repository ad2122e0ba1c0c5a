/*
 * Plain enums with fixed numbers, which convert to int without a cast and share one scope for
 * their names.
 */
#pragma once

// Shared enumerations of the game world.

enum EHouseType {
    EHouseType_null = 0,
    EHouseType_make = 1,
    EHouseType_recreation = 2,
    EHouseType_kitchen = 3,
    EHouseType_Power = 4,
    EHouseType_WearHouse = 5,
    EHouseType_Hospital = 6,
    EHouseType_Defense = 7,
    EHouseType_garage = 8,
};

// The task states 3 to 5 follow the order of ETaskType's 1 to 3, two higher: ETask_Search is 2,
// HState_Task_Search is 4.
enum EHeroState {
    HState_null = 0,
    HState_Oduty = 1,
    HState_Defence = 2,
    HState_Task_See = 3,
    HState_Task_Search = 4,
    HState_Task_Call = 5,
};

enum ETaskType {
    ETask_null = 0,
    ETask_See = 1,
    ETask_Search = 2,
    ETask_Call = 3,
};

enum ETaskResult {
    ETaskResult_null = 0,
    ETaskResult_Fail = 1,
    ETaskResult_Success = 2,
};

// Numbering starts at 1 with no null entry, so a zeroed value matches no event.
enum EGameEventType {
    Evnet_Help = 1,
    Event_Robber = 2,
    Event_businessman = 3,
    Event_tianyinghaoguangbo = 4,
    Event_TeamRescue = 5,
    Event_SafeHouseBattle = 6,
    Event_HelpTeamLost = 7,
    Event_Power_info = 8,
    Event_Hospital_info = 9,
    Event_HelpTeamBack = 10,
    Event_PH_take = 11,
    Event_tianying_Rescue = 12,
};
