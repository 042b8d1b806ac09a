// The tank browser of the deathmatch and mission screens: the arrows, the picture with its lock
// and name, the statistic bars with their numbers, the play controls and what opens a locked tank,
// over the menu's tank arrays. The battle's tank follows the browser onto open tanks only.
#pragma once

namespace ta {

class StartSceneGame;

class TankBrowser {
public:
    // Texts the tank screens may carry: the tank's name, how a locked tank is opened (children of
    // the screen), and the number beside a statistic bar (a child of the bar).
    static constexpr const char* kTankName = "txtTankName";
    static constexpr const char* kLockedHint = "txtLockedHint";
    static constexpr const char* kBarValue = "Value";

    explicit TankBrowser(StartSceneGame& menu) : menu_(menu) {}
    TankBrowser(const TankBrowser&) = delete;
    TankBrowser& operator=(const TankBrowser&) = delete;

    bool tankOpen(int index) const;
    void next();
    void pre();
    // Both panels show the tank `numInfoTank` of the menu.
    void show();
    // What opening a tank screen does: the first tank, as the battle's tank.
    void showFirst();
    // The tank the battle will use.
    void showChosen();

private:
    StartSceneGame& menu_;
};

} // namespace ta
