// The month's player ranking, as the lobby's widget last heard it: the ranking's configuration, the rows in place
// order, and the rules that turn the server's rows into what the widget and the list show.
#pragma once

#include "base/Json.h"
#include "base/Owner.h"
#include "base/Clock.h"
#include "host/Codes.h"

#include <optional>
#include <string>
#include <vector>

namespace qx {

struct MApiOutput;

// One place of the ranking, as the screens show it: the score rounded, the name shortened, the face a local picture.
struct RankRow {
    UserId userId = 0;
    double score = 0;
    std::string nickname;
    std::string headerImg;
};

// A face named by an address: a custom face has a name, a built-in one only its number.
struct FaceOfUrl {
    std::string customFace;
    int faceId = 0;
};

class NewRankModule : public Owner {
public:
    static constexpr const char* RES = "plugin/qxPluginNewRank/res/";
    static constexpr const char* CONFIG = "plugin/qxPluginNewRank/res/config/rank.json";
    // How wide a row's name may be once it has arrived.
    static constexpr int NAME_WIDTH = 15;

    // Reads the configuration again and forgets the rows.
    void initModule();
    std::optional<int> getRankId() const;
    const Json& getRankCycle() const { return _configJson["rank_cycle"]; }

    void setRankDataList(std::vector<RankRow> rows) { _rankDataList = std::move(rows); }
    const std::vector<RankRow>& getRankDataList() const { return _rankDataList; }

    // The rows of an answer, or the user alone with nothing scored when it brought none.
    static std::vector<RankRow> rowsOf(bool ok, const MApiOutput& answer);
    static FaceOfUrl getCustomFaceByUrl(std::string_view address);
    // Empty for no name; maxWidth counts a character beyond ASCII as two.
    static std::string GetShortName(std::string_view name, int maxWidth = 10, std::optional<int> showWidth = {});
    // The first day of the device's month, as the server names the period: "20261201".
    static std::string periodId(UnixTime deviceNow);

private:
    Json _configJson;
    std::vector<RankRow> _rankDataList;
};

inline NewRankModule theNewRankModule;

}  // namespace qx
