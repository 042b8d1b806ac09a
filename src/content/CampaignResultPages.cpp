/*
 * Builds the result overlay once, hidden, and leaves the level controller with handles to the
 * parts. A won and a lost page share one layout routine and differ in their title and main button;
 * both lie on the same panel, and the canvas around them carries the dimmed backdrop and the video
 * note. Mission rows and gold stars are not placed here: the controller gets templates for them
 * and containers whose geometry must agree, so that each star meets its row. The buttons' own
 * listeners hold the controller through a Ref that is tested at the press.
 */
#include "content/CampaignResultPages.h"

#include <array>
#include <functional>
#include <string>
#include <utility>

#include "battle/GameManagerLevels.h"
#include "content/BattleSceneKit.h"
#include "content/ResultLooks.h"
#include "content/SkillIcons.h"
#include "content/UiFactory.h"
#include "menu/FocusFirst.h"
#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace ta {

namespace {

constexpr glm::vec2 kPanelSize{1500, 1000};
// Three rows and two gaps take 520 units. Centred on y 8, the rows lie at y 188, 8 and -172 and
// reach from 268 down to -252, which leaves room below for the total at -310 and the buttons at
// -420.
constexpr glm::vec2 kRowSize{1180, 160};
constexpr float kRowGap = 20;
// The rows' block is centred here so that its rows meet the stars' landing places (y 188, 9, -172).
constexpr glm::vec2 kRowsCentre{60, 8};
// The star list sits so that a star landing at x 20 fills the row's left end.
constexpr glm::vec2 kStarListCentre{-475, 0};
// Measured from the star list's centre, one place per mission row from the top. The list sits at y
// 0 in the panel, so these heights are panel heights too; x 20 becomes -455, which is 75 in from
// the rows' left end at -530.
constexpr std::array<glm::vec2, 3> kSocketPlaces{{{20, 188}, {20, 9}, {20, -172}}};
// Between the title and the top row, whose upper edge is at y 268.
constexpr glm::vec2 kStarSource{0, 330};
constexpr glm::vec2 kButtonSize{380, 110};
constexpr float kButtonsY = -420;
// The level's result shows as a strip at the row's left end; the row itself takes the colour of
// its own mission: green with a tick when achieved, grey when not.
constexpr glm::vec4 kWonRow{0.95f, 0.75f, 0.20f, 1.0f};
constexpr glm::vec4 kLostRow{0.45f, 0.47f, 0.55f, 1.0f};
constexpr float kLevelStripWidth = 14;
constexpr glm::vec4 kAchievedRow{0.10f, 0.42f, 0.18f, 0.95f};
constexpr glm::vec4 kMissedRow{0.22f, 0.23f, 0.26f, 0.95f};
constexpr glm::vec2 kTickSize{56, 56};
constexpr glm::vec4 kVideoButton{0.20f, 0.55f, 0.30f, 1.0f};
// Nearly opaque: the battle's end message must not show through the rows.
constexpr glm::vec4 kResultPanel{0.08f, 0.10f, 0.16f, 0.97f};
// Around the panel the battle stays in view, dimmed, and its HUD takes no taps.
constexpr glm::vec4 kResultDim{0.02f, 0.03f, 0.06f, 0.9f};
// Over the coins line, for the moment it shows.
constexpr glm::vec2 kNoVideoCentre{0, -310};

// A row carries both backgrounds and both strips, all left active here, so one of each pair has to
// be switched off when the row is filled. The texts start empty for the same reason: the template
// knows nothing of the mission.
Prefab rowTemplate() {
    return Prefab("ResultMission", [](GameObject& root) {
        Engine& engine = root.engine();
        Transform& r = root.transform();
        rectTransformOf(root).setSize(kRowSize);
        // The achieved look carries the tick beside the result.
        GameObject* achieved = UiFactory::fullPanel(engine, "achievedUnit", r, kAchievedRow);
        achieved->getComponent<Image>()->setRaycastTarget(false);
        GameObject* tick = UiFactory::panel(engine, "Tick", achieved->transform(), {1, 0.5f}, {-375, 0}, kTickSize,
                                            glm::vec4(1));
        tick->getComponent<Image>()->setSprite(SkillIcons::tick(engine));
        tick->getComponent<Image>()->setRaycastTarget(false);
        UiFactory::fullPanel(engine, "missedUnit", r, kMissedRow)->getComponent<Image>()->setRaycastTarget(false);
        for (auto [name, color] : {std::pair{"activeUnit", kWonRow}, std::pair{"inactiveUnit", kLostRow}}) {
            // Half the strip's width as the centre puts it flush with the row's edge: x 7 makes it
            // span 0 to 14.
            GameObject* strip = UiFactory::panel(engine, name, r, {0, 0.5f}, {kLevelStripWidth / 2, 0},
                                                 {kLevelStripWidth, kRowSize.y}, color);
            strip->getComponent<Image>()->setRaycastTarget(false);
        }
        // The offset is the wanted left edge plus half the width: 160 + 315 starts the text 160
        // in, clear of the star centred 75 in, and the 630 width ends it at 790 of the row's 1180.
        UiFactory::label(engine, "txtMission", r, {0, 0.5f}, {160 + 315, 0}, {630, 140}, "", 40, UiFactory::kTextLight,
                         TextAnchor::MiddleLeft);
        // The columns on this side are measured from the right edge: the result spans -380 to
        // -220, the coin -207 to -163 and the money -155 to -15. Widening or moving one means
        // checking its neighbours.
        UiFactory::label(engine, "txtResult", r, {1, 0.5f}, {-300, 0}, {160, 140}, "", 40, UiFactory::kTextGold);
        GameObject* coin = UiFactory::panel(engine, "Coin", r, {1, 0.5f}, {-185, 0}, {44, 44}, ResultLooks::kStarGold);
        coin->getComponent<Image>()->setSprite(ResultLooks::kCoinSprite);
        coin->getComponent<Image>()->setRaycastTarget(false);
        UiFactory::label(engine, "txtMoney", r, {1, 0.5f}, {-85, 0}, {140, 140}, "", 40, UiFactory::kTextGold,
                         TextAnchor::MiddleLeft);
    });
}

Ref<GameObject> rowsContainer(Engine& engine, Transform& page) {
    GameObject* rows = engine.createObject("CntShowMission", &page);
    RectTransform& rt = rectTransformOf(*rows);
    rt.setSize({kRowSize.x, kRowSize.y * 3 + kRowGap * 2});
    rt.setAnchoredPosition(kRowsCentre);
    // One fixed column stacks the rows by cell size and spacing, so an added row needs no position
    // of its own. A fourth row would not fit the height set above, nor would it have a socket.
    auto* grid = rows->addComponent<GridLayoutGroup>();
    grid->setCellSize(kRowSize);
    grid->setSpacing({0, kRowGap});
    grid->setConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->setConstraintCount(1);
    return rows;
}

// Its own first child holds the empty sockets the stars land in; the stars come after it.
Ref<GameObject> starList(Engine& engine, Transform& page) {
    GameObject* list = engine.createObject("ListStarGold", &page);
    RectTransform& rt = rectTransformOf(*list);
    rt.setSize({200, kRowSize.y * 3 + kRowGap * 2});
    rt.setAnchoredPosition(kStarListCentre);
    GameObject* sockets = engine.createObject("Sockets", &list->transform());
    // The same size as the list, so that a socket's place and a star's place are given in the same
    // coordinates.
    rectTransformOf(*sockets).setSize(rt.size());
    for (size_t i = 0; i < kSocketPlaces.size(); ++i) {
        GameObject* socket = UiFactory::panel(engine, "Socket" + std::to_string(i + 1), sockets->transform(),
                                              {0.5f, 0.5f}, kSocketPlaces[i], ResultLooks::kStarSize, ResultLooks::kSocket);
        socket->getComponent<Image>()->setSprite(ResultLooks::kStarSprite);
        socket->getComponent<Image>()->setRaycastTarget(false);
    }
    return list;
}

// The handles one page passes back to build, which copies them into the controller's won or lost
// fields. The objects themselves hang in the scene under the panel.
struct Page {
    Ref<GameObject> page, rows, stars;
    Ref<Text> total;
};

// Makes what both pages have in common, with the total left empty. The main action is not
// included: pageButton adds it at x 440, to the right of HOME at -440 and the video button at 0,
// so the three 380 wide buttons stand 60 apart.
Page resultPage(Engine& engine, Transform& panel, const char* name, const char* title, GameManagerLevels& gm) {
    Page p;
    GameObject* page = UiFactory::fullPanel(engine, name, panel, {0, 0, 0, 0});
    Transform& t = page->transform();
    p.page = page;
    UiFactory::label(engine, "Title", t, {0.5f, 1}, {0, -75}, {1200, 120}, title, 84, UiFactory::kTextGold);
    p.rows = rowsContainer(engine, t);
    p.stars = starList(engine, t);
    p.total = UiFactory::label(engine, "txtTotal", t, {0.5f, 0.5f}, {0, -310}, {1000, 80}, "", 52, UiFactory::kTextGold);
    BattleSceneKit::backButton(engine, t, {0.5f, 0.5f}, {-440, kButtonsY}, kButtonSize, "HOME", UiFactory::kButtonDark,
                               gm);
    Ref<GameManagerLevels> ref(&gm);
    Button* video = UiFactory::button(engine, "viewVideo", t, {0.5f, 0.5f}, {0, kButtonsY}, kButtonSize,
                                      "FREE CHEST (VIDEO)", kVideoButton, 34);
    video->onClick().addListener([ref] {
        if (ref) ref->FunctionViewVideo();
    });
    return p;
}

// The won page's "btnNext" or the lost page's "btnPlayAgain": the page's main action, where the
// keys' focus starts.
void pageButton(Engine& engine, const Page& p, const char* name, const char* caption,
                std::function<void(GameManagerLevels&)> action, GameManagerLevels& gm) {
    Button* b = UiFactory::button(engine, name, p.page->transform(), {0.5f, 0.5f}, {440, kButtonsY}, kButtonSize,
                                  caption, UiFactory::kButton, 40);
    b->gameObject().addComponent<FocusFirst>();
    Ref<GameManagerLevels> ref(&gm);
    // Both the handle and the action are captured by value, because the listener outlives this
    // call and its parameters.
    b->onClick().addListener([ref, action] {
        if (ref) action(*ref);
    });
}

} // namespace

Prefab CampaignResultPages::resultRow() { return rowTemplate(); }

void CampaignResultPages::build(Engine& engine, Transform& root, GameManagerLevels& gm) {
    // Comes first because the sockets and the coins refer to these sprites.
    ResultLooks::registerSprites();
    GameObject* canvas = UiFactory::portraitCanvas(engine, "ShowResultGame", &root, 20, kPanelSize.x + 100);
    UiFactory::fullPanel(engine, "Backdrop", canvas->transform(), kResultDim);
    GameObject* panel =
        UiFactory::panel(engine, "Panel", canvas->transform(), {0.5f, 0.5f}, {0, 0}, kPanelSize, kResultPanel);
    const Page won = resultPage(engine, panel->transform(), "Winner", "LEVEL COMPLETE", gm);
    pageButton(engine, won, "btnNext", "NEXT LEVEL", [](GameManagerLevels& g) { g.NextLevelGame(); }, gm);
    const Page lost = resultPage(engine, panel->transform(), "Loser", "LEVEL FAILED", gm);
    pageButton(engine, lost, "btnPlayAgain", "PLAY AGAIN", [](GameManagerLevels& g) { g.PlayAgainLevelGame(); }, gm);
    // The pages are hidden as well as the canvas, so showing a result takes two steps: activating
    // the canvas and activating one page. With both pages active they would overlap, as each fills
    // the panel.
    won.page->setActive(false);
    lost.page->setActive(false);
    // The fields come in won and lost pairs; a crossed pair would put rows, stars or the total on
    // the page that is not showing.
    gm.winner = won.page;
    gm.loser = lost.page;
    gm.cntShowMissionWinner = won.rows;
    gm.cntShowMissionLoser = lost.rows;
    gm.listStarGoldWin = won.stars;
    gm.listStarGoldLose = lost.stars;
    gm.txtTotalWinner = won.total;
    gm.txtTotalLoser = lost.total;
    gm.prefabResultMission = rowTemplate();
    gm.prefabStarGold = ResultLooks::starGold();
    // A child of the panel rather than of a page, so one source point serves the won and the lost
    // page alike.
    GameObject* source = engine.createObject("PointStarGold", &panel->transform());
    rectTransformOf(*source).setAnchoredPosition(kStarSource);
    gm.pointStarGold = &source->transform();
    // A child of the canvas, so it can show with either page. At 760 by 100 around y -310 it
    // covers the middle of the 1000 by 80 total line, and its opaque colour hides the text
    // beneath.
    GameObject* note = UiFactory::panel(engine, "NoVideo", canvas->transform(), {0.5f, 0.5f}, kNoVideoCentre, {760, 100},
                                        {0.02f, 0.02f, 0.04f, 1.0f});
    UiFactory::label(engine, "Text", note->transform(), {0.5f, 0.5f}, {0, 0}, {760, 100}, "No video available", 44);
    note->setActive(false);
    gm.noVideoMessage = note;
    canvas->setActive(false);
    gm.showResultGame = canvas;
}

} // namespace ta
