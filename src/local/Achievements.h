// The achievements of res/local/achievements.json: each is a ladder of steps counted from the user's rounds or wealth.
// A step that is reached stays done, sends its reward by mail and earns its points once; point boxes open at totals of
// points.
#pragma once

#include "host/Items.h"

#include <optional>
#include <string>
#include <vector>

namespace qx::local {

struct AchievementStep {
    int id = 0;
    std::string name;
    Money count = 0;
    int point = 0;
    GivePackage gives;
};

struct Achievement {
    int id = 0;
    std::string name;
    std::string kind;  // play, win or wealth
    std::string text;  // the step's condition, with "{}" for its count
    std::vector<AchievementStep> steps;
};

struct PointBox {
    int id = 0;
    int point = 0;
    GivePackage gives;
};

// A step as the user stands on it.
struct StepState {
    Money progress = 0;
    std::optional<UnixTime> doneTime;
};

enum class BoxClaim { Opened, Unknown, AlreadyOpened, TooFewPoints, Failed };

class Achievements {
public:
    Achievements();

    const std::vector<Achievement>& all() const { return _achievements; }
    const std::vector<PointBox>& boxes() const { return _boxes; }
    const Achievement* find(int achievementId) const;

    // Marks the steps reached since the last look, mailing their rewards, and tells where each stands.
    std::vector<StepState> look(UserId userId, const Achievement& achievement);
    // Looks at every achievement, as after a hand.
    void reach(UserId userId);
    int points(UserId userId);
    bool isOpened(UserId userId, int boxId);
    BoxClaim open(UserId userId, int boxId);

private:
    static constexpr int REWARD_MAIL_DAYS = 30;

    Money progress(UserId userId, const Achievement& achievement);
    bool deliver(UserId userId, const Achievement& achievement, const AchievementStep& step);

    std::vector<Achievement> _achievements;
    std::vector<PointBox> _boxes;
};

inline Singleton<Achievements> theAchievements;

}  // namespace qx::local
