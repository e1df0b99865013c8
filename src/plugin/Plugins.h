// The plug-ins of src/plugin/qxPlugin<Name>/: calls each folder's register<Name>(), in the order of their names.
// Runs once, after the features have filled their routes and before the first scene.
#pragma once

namespace qx {

void registerPlugins();

}  // namespace qx
