/*
 * Gives each mesh kind a fixed lowercase name.
 */
#include "platform/render/MeshKind.h"

namespace ta {

std::string_view meshKindName(MeshKind kind) {
    switch (kind) {
    case MeshKind::Box: return "box";
    case MeshKind::Cylinder: return "cylinder";
    case MeshKind::Sphere: return "sphere";
    case MeshKind::Capsule: return "capsule";
    case MeshKind::Plane: return "plane";
    case MeshKind::Cone: return "cone";
    }
    // Reached only by a value outside the enum, such as a bad cast.
    return "box";
}

} // namespace ta
