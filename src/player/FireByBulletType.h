// Which fire routine, and with what speed factor, each bullet type uses. The player's cannon and
// a competitor's cannon share the table; each supplies its own Fire0..Fire9 and volley counter.
#pragma once

namespace ta {

template <class Cannon>
void fireByBulletType(Cannon& cannon, int type) {
    switch (type) {
    case 0: cannon.Fire0(2); break;
    case 1: cannon.Fire5(2); break;
    case 2: cannon.Fire1(1.7f); break;
    case 3: cannon.Fire7(2); break;
    case 4: cannon.Fire3(); break;
    case 5: cannon.Fire4(2); break;
    case 6: cannon.Fire8(2); break;
    case 7:
        cannon.Fire6(2);
        ++cannon.timeShoot;  // the volley counts its beats
        break;
    case 8: cannon.Fire9(); break;
    case 9: cannon.Fire2(); break;
    default: break;  // an unknown type fires nothing
    }
}

} // namespace ta
