/*
 * Turns the ranking server's answer into rows that a screen can draw as they are. Each entry of a
 * good answer has its name shortened, its score rounded and its face loaded, and the rows keep the
 * order in which the entries came. They are returned rather than stored, so the caller hands them
 * to the module itself. The ranking's id comes from the configuration, which initModule has to
 * load first.
 */
#include "plugin/qxPluginNewRank/NewRankModule.h"

#include "apisdk/MApiOutput.h"
#include "base/Text.h"
#include "hall/common/GameClientLibUtil.h"
#include "host/AppDelegateBase.h"
#include "host/Myself.h"

#include <cmath>

namespace qx {

namespace {

constexpr std::string_view CUSTOM_FACE_MARK = "customface";
constexpr std::string_view PICTURE_ENDING = ".png";

std::string_view withoutEnding(std::string_view file) {
    if (file.ends_with(PICTURE_ENDING)) file.remove_suffix(PICTURE_ENDING.size());
    return file;
}

// "%.0f" rounds an exact half to the even neighbour, as the current rounding mode does.
double wholeScore(double score) { return std::nearbyint(score); }

RankRow myselfAlone() {
    return {.userId = theMyself->GetId(),
            .score = 0,
            .nickname = NewRankModule::GetShortName(theMyself->GetNickname(), NewRankModule::NAME_WIDTH),
            .headerImg = theAppDelegateBase->loadFace(theMyself->GetCustomFace(), theMyself->GetFaceId())};
}

}  // namespace

void NewRankModule::initModule() {
    _configJson = GameClientLibUtil::readJsonToTable(CONFIG);
    _rankDataList.clear();
}

std::optional<int> NewRankModule::getRankId() const { return _configJson["rank_id"].toInt(); }

// A failed request and an empty answer end alike, so the result holds at least one row.
std::vector<RankRow> NewRankModule::rowsOf(bool ok, const MApiOutput& answer) {
    if (!ok || answer.data.items().empty()) return {myselfAlone()};
    std::vector<RankRow> rows;
    for (const Json& entry : answer.data.items()) {
        const FaceOfUrl face = getCustomFaceByUrl(entry["header_img"].asString());
        rows.push_back({.userId = entry["user_id"].asInt(),
                        .score = wholeScore(entry["score"].asDouble()),
                        .nickname = GetShortName(entry["nickname"].asString(), NAME_WIDTH),
                        .headerImg = theAppDelegateBase->loadFace(face.customFace, face.faceId)});
    }
    return rows;
}

// The server numbers its built-in faces from 1 and names a custom face by its file.
FaceOfUrl NewRankModule::getCustomFaceByUrl(std::string_view address) {
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole text counts as the
    // file.
    const std::string_view file = address.substr(address.rfind('/') + 1);
    if (address.find(CUSTOM_FACE_MARK) != std::string_view::npos) return {std::string(withoutEnding(file)), 1};
    // 7.png gives face 6, and a file whose name is no number gives face 0.
    const auto number = text::toInt(withoutEnding(file));
    return {{}, number ? *number - 1 : 0};
}

std::string NewRankModule::GetShortName(std::string_view name, int maxWidth, std::optional<int> showWidth) {
    if (name.empty()) return {};
    // When no showWidth is given, a maxWidth of 15 passes 12.
    return GameClientLibUtil::getShortName(name, maxWidth, showWidth.value_or(maxWidth - 3));
}

// Every day of March 2026 gives 20260301: the month is padded to two digits and the day is fixed.
std::string NewRankModule::periodId(UnixTime deviceNow) {
    const LocalTime today = toLocalTime(deviceNow);
    return format("{}{:02}01", today.year, today.month);
}

}  // namespace qx
