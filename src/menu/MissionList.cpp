#include "menu/MissionList.h"

#include "menu/MenuParts.h"
#include "menu/StartSceneGame.h"
#include "platform/Engine.h"
#include "platform/ui/Text.h"
#include "state/GeneralScript.h"

namespace ta {

void MissionList::show(int level) {
    StartSceneGame& m = menu_;
    GeneralScript::numSelectedLevel = level;
    if (Text* title = MenuParts::textOf(MenuParts::childNamed(m.screenMission, "Tittle")))
        title->setText("LEVEL " + std::to_string(level + 1));
    // Hidden at once so that the layout forgets them in this frame; gone at its end.
    if (m.contentMissions) m.engine().destroyChildren(m.contentMissions->transform(), /*hideNow=*/true);
    fill(GeneralScript::numSelectedLevel);
}

void MissionList::fill(int index) {
    StartSceneGame& m = menu_;
    if (m.applyLevel) m.applyLevel(index);
    if (!m.contentMissions) return;
    for (const std::string& text : texts()) {
        GameObject* row = m.engine().instantiate(m.prefabMission, &m.contentMissions->transform());
        if (Text* label = MenuParts::textOf(MenuParts::childAt(&row->transform(), 1))) label->setText(text);
    }
    for (Transform* row : m.contentMissions->transform().children()) row->setLocalScale(glm::vec3(1.0f));
}

std::vector<std::string> MissionList::texts() {
    std::vector<std::string> rows;
    if (GeneralScript::totalTankMode2 > 0)
        rows.push_back("Kill " + std::to_string(GeneralScript::totalTankMode2 + GeneralScript::totalBossMode2) +
                       " opponents");
    if (GeneralScript::conditionMTimes > 0)
        rows.push_back("Use skill " + std::to_string(GeneralScript::conditionMTimes) + " times");
    if (GeneralScript::conditionMSeconds > 0)
        rows.push_back("Complete the level in " + std::to_string(GeneralScript::conditionMSeconds) + " seconds");
    if (GeneralScript::conditionMKIAR > 0)
        rows.push_back("Kill " + std::to_string(GeneralScript::conditionMKIAR) + " opponents consecutively");
    if (GeneralScript::conditionMHealth > 0)
        rows.push_back("Losing only " + std::to_string(GeneralScript::conditionMHealth) + "% of blood");
    return rows;
}

} // namespace ta
