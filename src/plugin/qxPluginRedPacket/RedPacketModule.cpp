/*
 * Reads the wealth limit for a grab from the plug-in's JSON settings file.
 */
#include "plugin/qxPluginRedPacket/RedPacketModule.h"

#include "base/Json.h"
#include "hall/common/GameClientLibUtil.h"

namespace qx {

Money RedPacketModule::getOpLimitedWealth() {
    return GameClientLibUtil::readJsonToTable(CONFIG)["opLimitedWealth"].asInt64();
}

}  // namespace qx
