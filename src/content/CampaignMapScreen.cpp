/*
 * Lays out a row of map panes on a wide strip that scrolls sideways behind a mask, with a passive
 * bar below it. The scroll view and the snapping component are given the same Scrollbar, so both
 * work on one shared position, while pointer events tell the snapping component when the player
 * holds the strip. The strip's width follows from the view width and the pane step, so those
 * constants belong together. Handlers keep Ref handles and test them before use, so a press after
 * the target is gone does nothing.
 */
#include "content/CampaignMapScreen.h"

#include <string>
#include <vector>

#include "content/LevelTable.h"
#include "content/MenuPictures.h"
#include "content/MenuScreenKit.h"
#include "content/UiFactory.h"
#include "menu/MenuFocus.h"
#include "menu/MenuScreenTable.h"
#include "menu/SnapScroll.h"
#include "menu/StartSceneGame.h"
#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"

namespace ta {

namespace {

// The carousel spans the screen; the centred pane and a shrunk neighbour on each side show.
constexpr glm::vec2 kViewSize{1920, 560};
constexpr float kViewY = -10.0f;
constexpr glm::vec2 kPaneSize{560, 400};
// Larger than the pane width, which leaves 80 units between two panes at full size. In the 1920
// wide view the centred pane sits at 960 and its neighbours at 320 and 1600; the next one, at
// 2240, would start at 1960, outside the view.
constexpr float kPaneStep = 640.0f;
constexpr glm::vec2 kBarSize{720, 16};
constexpr float kBarY = -330.0f;
constexpr glm::vec4 kBarBack{1, 1, 1, 0.15f};
constexpr glm::vec4 kBarHandle{1.0f, 0.84f, 0.25f, 0.9f};

// A map's pane: its backdrop, name and levels, so every arena is told apart at a glance. A tap
// opens that map's levels.
void mapPane(Engine& engine, Transform& content, const SpritePtr& backdrop, int map, SnapScroll& carousel,
             StartSceneGame& game) {
    // Half a view width comes first so that map 0 is in the middle of the view when the strip is
    // not scrolled: x is 960 for map 0 and 1600 for map 1, and scrolling by 640 centres the
    // latter.
    Button* pane = UiFactory::button(engine, "BtnMap" + std::to_string(map + 1), content, {0, 0.5f},
                                     {kViewSize.x / 2 + static_cast<float>(map) * kPaneStep, 0}, kPaneSize, "",
                                     glm::vec4(1));
    pane->getComponent<Image>()->setSprite(backdrop);
    UiFactory::label(engine, "Name", pane->transform(), {0.5f, 0.5f}, {0, 30}, {520, 80},
                     LevelTable::maps()[static_cast<size_t>(map)].name, 50);
    // Level numbers shown to the player start at 1: map 0 begins at level 1, and map 1 at
    // kLevelsPerMap + 1, right after the last level of map 0.
    const int first = map * LevelTable::kLevelsPerMap + 1;
    UiFactory::label(engine, "Levels", pane->transform(), {0.5f, 0.5f}, {0, -50}, {520, 60},
                     "Levels " + std::to_string(first) + "-" + std::to_string(first + LevelTable::kLevelsPerMap - 1), 34);
    MenuScreenKit::onClick(pane, [carousel = Ref<SnapScroll>(&carousel), game = Ref<StartSceneGame>(&game), map] {
        if (carousel) carousel->snapTo(map);
        if (game) game->SelectMaps();
    });
}

// The strip under the carousel that shows where the view is; it only shows.
Scrollbar* positionBar(Engine& engine, Transform& screen) {
    GameObject* back = UiFactory::panel(engine, "MapBar", screen, {0.5f, 0.5f}, {0, kBarY}, kBarSize, kBarBack);
    back->getComponent<Image>()->setRaycastTarget(false);
    GameObject* handle = engine.createObject("Handle", &back->transform());
    RectTransform& h = rectTransformOf(*handle);
    h.setSizeDelta({0, 0});
    Image* look = handle->addComponent<Image>();
    look->setColor(kBarHandle);
    look->setRaycastTarget(false);
    Scrollbar* bar = back->addComponent<Scrollbar>();
    bar->setInteractable(false);
    bar->setHandleRect(&h);
    return bar;
}

// A press anywhere on the carousel, or a drag begun on a pane, holds the bar; its end lets it snap.
void bindScrolling(EventTrigger& trigger, SnapScroll& carousel) {
    const Ref<SnapScroll> ref(&carousel);
    const auto hold = [ref](bool on) {
        return [ref, on](PointerEventData&) {
            if (ref) ref->Scrolling(on);
        };
    };
    trigger.addListener(EventTriggerType::PointerDown, hold(true));
    trigger.addListener(EventTriggerType::BeginDrag, hold(true));
    trigger.addListener(EventTriggerType::PointerUp, hold(false));
    trigger.addListener(EventTriggerType::EndDrag, hold(false));
}

void carousel(Engine& engine, Transform& screen, StartSceneGame& game) {
    GameObject* view = UiFactory::panel(engine, "MapCarousel", screen, {0.5f, 0.5f}, {0, kViewY}, kViewSize,
                                        MenuScreenKit::kClear);
    view->addComponent<RectMask>();
    GameObject* content = engine.createObject("Content", &view->transform());
    RectTransform& c = rectTransformOf(*content);
    c.setAnchors({0, 0.5f}, {0, 0.5f});
    c.setPivot({0, 0.5f});
    // The scroll range is this width less the view's, (kMaps - 1) * 640, which is just enough to
    // bring the last pane to the middle. Each pane is centred at an even share of that range, map
    // / (kMaps - 1).
    c.setSize({kViewSize.x + (LevelTable::kMaps - 1) * kPaneStep, kPaneSize.y});
    c.setAnchoredPosition({0, 0});
    auto* scroll = view->addComponent<ScrollRect>();
    scroll->setContent(&c);
    scroll->setVertical(false);
    scroll->setMovementType(ScrollRect::MovementType::Clamped);
    // The carousel glides the bar itself; inertia would fight it.
    scroll->setInertia(false);
    // Has to exist before the panes, since each pane's tap handler takes a handle to it.
    auto* snap = content->addComponent<SnapScroll>();
    const std::vector<SpritePtr> backdrops = MenuPictures::mapBackdrops(engine);
    for (int map = 0; map < LevelTable::kMaps; ++map)
        mapPane(engine, c.transform(), backdrops[static_cast<size_t>(map)], map, *snap, game);
    // A child of the screen, not of the view: the view's mask ends at y -290 and the bar lies at
    // -330.
    Scrollbar* bar = positionBar(engine, screen);
    scroll->setHorizontalScrollbar(bar);
    snap->scrollBar = bar;
    // Looked up once, so a MenuFocus created after this screen is not picked up here.
    snap->focus = engine.findObjectOfType<MenuFocus>();
    bindScrolling(*view->addComponent<EventTrigger>(), *snap);
}

} // namespace

GameObject* CampaignMapScreen::build(Engine& engine, Transform& campaign, StartSceneGame& game) {
    GameObject* screen = MenuScreenKit::titledScreen(engine, campaign, "screenMap", MenuScreenKit::kClear,
                                                     MenuScreenKit::awayOf(MenuScreen::CampaignMap), "Title",
                                                     "CHOOSE A MAP", MenuScreenKit::run(game, &StartSceneGame::BackToHome));
    carousel(engine, screen->transform(), game);
    return screen;
}

} // namespace ta
