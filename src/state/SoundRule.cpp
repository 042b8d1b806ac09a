/*
 * Finds a tank's named sound through child lookups and hands the result, null if a step failed, to
 * the rule.
 */
#include "state/SoundRule.h"

#include "platform/GameObject.h"
#include "platform/audio/AudioSource.h"
#include "state/BattleModeRules.h"
#include "state/GeneralScript.h"

namespace ta {

void SoundRule::play(AudioSource* source) {
    if (!source) return;
    // Tested before the switch, so a silent battle stops the source even with sound off.
    if (!BattleModeRules::current().soundsPlay) source->stop();
    else if (GeneralScript::onOffSound) source->play();
}

bool SoundRule::playTankSound(Transform* tank, const std::string& name) {
    Transform* audios = tank ? tank->find("Audios") : nullptr;
    Transform* holder = audios ? audios->find(name) : nullptr;
    AudioSource* source = holder ? holder->gameObject().getComponent<AudioSource>() : nullptr;
    play(source);
    return source != nullptr;
}

} // namespace ta
