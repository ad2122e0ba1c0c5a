/*
 * Converts map nodes to and from JSON; reading leaves ID at 0, so MapManager::ParseIds has to run
 * afterwards to derive it from Name.
 */
#include "world/MapItemParam.h"

#include "engine/core/JsonNumber.h"

void to_json(nlohmann::json& j, const MapItemParam& p) {
    j = {{"Name", p.Name}, {"openList", p.openList}};
}

void from_json(const nlohmann::json& j, MapItemParam& p) {
    p.Name = j.at("Name").get<std::string>();
    p.openList = j.contains("openList") ? engine::JsonNumber::Get<std::vector<int>>(j.at("openList"))
                                        : std::vector<int>{};
    p.ID = 0;
}
