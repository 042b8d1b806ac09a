/*
 * Fills the mission screen for one level: title, then one row per condition in force, with its
 * star or empty socket. The conditions are static values in GeneralScript, and the stars come from
 * the level's record in the progress. Texts and stars are built as two separate lists and matched
 * by position, so `earned` and `texts` must test the same conditions in the same order.
 */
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
    // Levels count from 0, so level 0 is titled "LEVEL 1".
    if (Text* title = MenuParts::textOf(MenuParts::childNamed(m.screenMission, "Tittle")))
        title->setText("LEVEL " + std::to_string(level + 1));
    // Hidden at once so that the layout forgets them in this frame; gone at its end.
    if (m.contentMissions) m.engine().destroyChildren(m.contentMissions->transform(), /*hideNow=*/true);
    fill(GeneralScript::numSelectedLevel);
}

void MissionList::fill(int index) {
    StartSceneGame& m = menu_;
    // Called before `earned` and `texts`, which read GeneralScript's conditions, and also when
    // there is no list to fill.
    if (m.applyLevel) m.applyLevel(index);
    if (!m.contentMissions) return;
    const std::vector<bool> stars = earned(m.game, index);
    const std::vector<std::string> rows = texts();
    for (size_t i = 0; i < rows.size(); ++i) {
        GameObject* row = m.engine().instantiate(m.prefabMission, &m.contentMissions->transform());
        if (Text* label = MenuParts::textOf(MenuParts::childAt(&row->transform(), 1))) label->setText(rows[i]);
        // The row's mark: its empty socket (child 0) or, once the mission was achieved, its star.
        Transform* mark = MenuParts::childAt(&row->transform(), 0);
        // The size check keeps the index in range; a text without a matching entry shows the empty
        // socket.
        const bool star = i < stars.size() && stars[i];
        MenuParts::setActive(MenuParts::childAt(mark, 0), !star);
        MenuParts::setActive(MenuParts::childAt(mark, 1), star);
    }
    for (Transform* row : m.contentMissions->transform().children()) row->setLocalScale(glm::vec3(1.0f));
}

std::vector<bool> MissionList::earned(const gameInfor& game, int level) {
    const levelInfor* record = nullptr;
    // Taken by reference, so the pointer stays valid after the loop. Should an id occur twice, the
    // last record counts.
    for (const levelInfor& l : game.levelInfor)
        if (l.id == level) record = &l;
    std::vector<bool> rows;
    // A condition not in force adds no entry at all, which keeps positions in step with `texts`:
    // with only the tank and seconds conditions set, entry 1 is the seconds marker. Without a
    // record each entry is false.
    auto add = [&](bool present, int levelInfor::*marker) {
        if (present) rows.push_back(record && record->*marker != 0);
    };
    add(GeneralScript::totalTankMode2 > 0, &levelInfor::totalTankMode2);
    add(GeneralScript::conditionMTimes > 0, &levelInfor::conditionMTimes);
    add(GeneralScript::conditionMSeconds > 0, &levelInfor::conditionMSeconds);
    add(GeneralScript::conditionMKIAR > 0, &levelInfor::conditionMKIAR);
    add(GeneralScript::conditionMHealth > 0, &levelInfor::conditionMHealth);
    return rows;
}

std::vector<std::string> MissionList::texts() {
    std::vector<std::string> rows;
    // The tank count alone decides whether the row appears, but the number shown includes bosses:
    // 5 tanks and 1 boss ask for 6 opponents.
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
