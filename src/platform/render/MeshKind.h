// The primitive meshes the renderer knows. Each fits a unit cube centred on its origin: box 1 x 1 x 1;
// sphere of diameter 1; cylinder, capsule and cone of diameter 1 and height 1 along +Y (the cone's
// tip at +0.5); plane 1 x 1 in XZ at y = 0 facing +Y. Transforms scale them to size.
#pragma once
#include <string_view>

namespace ta {

enum class MeshKind { Box, Cylinder, Sphere, Capsule, Plane, Cone };

std::string_view meshKindName(MeshKind kind);

} // namespace ta
