// Keeps the first object that carries it alive across every scene load; the copies that come
// with a reloaded scene remove themselves.
#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

namespace ta {

class DontDestroyOnLoadThis : public Component {
public:
    inline static Ref<DontDestroyOnLoadThis> instance;

    void awake() override;
};

} // namespace ta
