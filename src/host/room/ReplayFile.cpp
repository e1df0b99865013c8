/*
 * Turns a recorded hand into lines of text and back. Writing puts out a version line, a game line,
 * an optional box, the seats and the packets, then a digest of all that. Reading checks the digest
 * first, then takes the lines in turn, and a single bad word, range or order refuses the whole
 * file instead of yielding a partial one. The word positions in the writer and in the read helpers
 * must be changed together.
 */
#include "host/room/ReplayFile.h"

#include "base/Crypto.h"
#include "base/Text.h"

#include <cmath>
#include <limits>

namespace qx {

namespace {

constexpr double MILLIS = 1000;
constexpr std::string_view DIGEST_MARK = "end ";
// Held in 64 bits so that a number is compared before it is narrowed to int.
constexpr std::int64_t MOST_INT = std::numeric_limits<int>::max();
// A recording runs for one hand; a day is far beyond any.
constexpr std::int64_t MOST_MILLIS = std::int64_t{24} * 3600 * 1000;

// Times are stored as whole milliseconds, rounded to the nearest: 0.0126 seconds becomes 13.
std::int64_t millisOf(double seconds) { return std::llround(seconds * MILLIS); }

// The words of a line; the last one may be empty.
std::vector<std::string> wordsOf(std::string_view line) { return text::split(line, " "); }

// An index past the end gives nothing, so callers may read words before they check how many there
// are.
std::optional<std::int64_t> numberAt(const std::vector<std::string>& words, std::size_t index) {
    return index < words.size() ? text::toInt64(words[index]) : std::nullopt;
}

// A number of the file only when it lies from `least` to `most`: the digest proves that the file is whole, not that
// whoever wrote it kept to the ranges.
std::optional<std::int64_t> numberAt(const std::vector<std::string>& words, std::size_t index, std::int64_t least,
                                     std::int64_t most) {
    const auto number = numberAt(words, index);
    if (!number || *number < least || *number > most) return std::nullopt;
    return number;
}

std::optional<std::int64_t> chairAt(const std::vector<std::string>& words, std::size_t index) {
    return numberAt(words, index, 0, GameTable::CHAIR_COUNT - 1);
}

std::optional<std::int64_t> amountAt(const std::vector<std::string>& words, std::size_t index) {
    // Scores and wealth may be negative, hence a range that is even on both sides of zero.
    return numberAt(words, index, -MOST_MONEY, MOST_MONEY);
}

// Expects the word seat, then chair, id, gender, face, score, wealth and name. Table and status
// are not in the file, so they keep their defaults here; ReplayPlayer sets them when it builds the
// login.
std::optional<RoomUserInfo> readSeat(const std::vector<std::string>& words) {
    constexpr std::size_t SEAT_WORDS = 8;
    if (words.size() != SEAT_WORDS) return std::nullopt;
    const auto chair = chairAt(words, 1), id = numberAt(words, 2, 0, MOST_INT);
    const auto gender = numberAt(words, 3, GENDER_UNKNOWN, GENDER_FEMALE), face = numberAt(words, 4, 0, MOST_INT);
    const auto score = amountAt(words, 5), wealth = amountAt(words, 6);
    const auto name = crypto::base64Decode(words[7]);
    if (!chair || !id || !gender || !face || !score || !wealth || !name) return std::nullopt;
    return RoomUserInfo{.id = static_cast<UserId>(*id),
                        .nickName = *name,
                        .gender = static_cast<GenderType>(*gender),
                        .faceId = static_cast<int>(*face),
                        .wealth = *wealth,
                        .score = *score,
                        .chairId = static_cast<int>(*chair)};
}

std::optional<GameBoxTableInfo> readBox(const std::vector<std::string>& words) {
    const auto code = numberAt(words, 1, 0, MOST_INT), rounds = numberAt(words, 2, 0, MOST_INT);
    const auto owner = chairAt(words, 3);
    if (words.size() != 4 || !code || !rounds || !owner) return std::nullopt;
    return GameBoxTableInfo{static_cast<int>(*code), static_cast<int>(*rounds), static_cast<int>(*owner)};
}

// Reads both kinds of packet line. They share the time in word 1 and end with the sub-opcode and
// the body, so those two are counted from the end: words 4 and 5 of a scene's six, words 2 and 3
// of a plain packet's four. The caller has made sure that there is a first word.
std::optional<ReplayFile::Packet> readPacket(const std::vector<std::string>& words, double previous) {
    const bool scene = words[0] == "scene";
    const std::size_t expected = scene ? 6 : 4;
    if (words.size() != expected) return std::nullopt;
    const auto at = numberAt(words, 1, 0, MOST_MILLIS);
    const auto sub = numberAt(words, expected - 2, 0, MOST_INT);
    const auto body = crypto::base64Decode(words[expected - 1]);
    // Times may repeat but not go back, since the player walks the packets in order and stops at
    // the first that is not yet due. The previous time came from the same division, so equal
    // milliseconds compare equal.
    if (!at || !sub || !body || static_cast<double>(*at) / MILLIS < previous) return std::nullopt;
    ReplayFile::Packet packet{.at = static_cast<double>(*at) / MILLIS,
                              .packet = {static_cast<int>(*sub), std::move(*body)}};
    if (scene) {
        const auto code = numberAt(words, 2, 0, MOST_INT);
        const auto round = numberAt(words, 3, 0, MOST_INT);
        if (!code || !round) return std::nullopt;
        packet.scene = static_cast<int>(*code);
        packet.round = static_cast<int>(*round);
    }
    return packet;
}

}  // namespace

// Checks nothing itself: the packets must already be in time order and include a scene, or read
// will refuse the result.
std::string ReplayFile::write() const {
    std::string body = format("{} {}\ngame {} {} {} {} {}\n", MAGIC, VERSION, gameId, roomId, chair,
                              static_cast<int>(scoreType), roomOptions);
    if (box) body += format("box {} {} {}\n", box->code, box->rounds, box->ownerChair);
    // Names are encoded because a space or a line break in one would split the line wrongly. An
    // empty name leaves a trailing space, which still counts as the eighth word.
    for (const RoomUserInfo& seat : players)
        body += format("seat {} {} {} {} {} {} {}\n", seat.chairId, seat.id, static_cast<int>(seat.gender), seat.faceId,
                       seat.score, seat.wealth, crypto::base64Encode(seat.nickName));
    for (const Packet& each : packets) {
        const std::string data = crypto::base64Encode(each.packet.body);
        // A snapshot at 1.5 seconds with scene 12, round 3 and sub-opcode 7 starts its line with
        // "scene 1500 12 3 7".
        if (each.scene)
            body += format("scene {} {} {} {} {}\n", millisOf(each.at), *each.scene, each.round, each.packet.subOpcode,
                           data);
        else
            body += format("packet {} {} {}\n", millisOf(each.at), each.packet.subOpcode, data);
    }
    // The digest covers everything above it, including the last line break, so it has to be
    // computed once the body is complete.
    return body + format("{}{}\n", DIGEST_MARK, crypto::md5Hex(body));
}

std::optional<ReplayFile> ReplayFile::read(std::string_view text) {
    const auto digestAt = text.rfind(DIGEST_MARK);
    // The mark counts only at the start of a line.
    if (digestAt == std::string_view::npos || (digestAt > 0 && text[digestAt - 1] != '\n')) return std::nullopt;
    const std::string_view body = text.substr(0, digestAt);
    // Trimming removes the line break that write puts after the digest; any other text there makes
    // the comparison fail.
    if (text::trim(text.substr(digestAt + DIGEST_MARK.size())) != crypto::md5Hex(body)) return std::nullopt;
    std::vector<std::string> lines = text::split(body, "\n");
    // The body ends in a line break, so the split leaves an empty piece at the end, which would
    // otherwise be refused as an unknown line.
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    if (lines.size() < 2 || lines[0] != format("{} {}", MAGIC, VERSION)) return std::nullopt;
    const auto head = wordsOf(lines[1]);
    ReplayFile file;
    constexpr std::size_t HEAD_WORDS = 6;
    const auto game = numberAt(head, 1, 0, MOST_INT), room = numberAt(head, 2, 0, MOST_INT), chair = chairAt(head, 3);
    const auto scoreType = numberAt(head, 4, static_cast<int>(ScoreType::SCORE), static_cast<int>(ScoreType::HAPPYBEAN));
    // Options use all 32 bits, beyond what an int holds, so their limit is the unsigned one.
    const auto options = numberAt(head, 5, 0, std::numeric_limits<std::uint32_t>::max());
    if (head.size() != HEAD_WORDS || head[0] != "game" || !game || !room || !chair || !scoreType || !options)
        return std::nullopt;
    file.scoreType = static_cast<ScoreType>(*scoreType);
    file.roomOptions = static_cast<std::uint32_t>(*options);
    file.gameId = static_cast<int>(*game);
    file.roomId = static_cast<int>(*room);
    file.chair = static_cast<int>(*chair);
    for (std::size_t i = 2; i < lines.size(); ++i) {
        const auto words = wordsOf(lines[i]);
        if (words.empty()) return std::nullopt;
        if (words[0] == "box") {
            auto box = readBox(words);
            // At most one box, and it must come before the seats.
            if (!box || file.box || !file.players.empty()) return std::nullopt;
            file.box = *box;
        } else if (words[0] == "seat") {
            auto seat = readSeat(words);
            // Seats describe the start of the hand, so none may follow a packet.
            if (!seat || !file.packets.empty()) return std::nullopt;
            file.players.push_back(std::move(*seat));
        } else if (words[0] == "scene" || words[0] == "packet") {
            // The length so far is the time of the last packet read, or 0 before the first, and
            // serves as the lower bound for this one.
            auto packet = readPacket(words, file.length());
            if (!packet || file.packets.size() >= MOST_PACKETS) return std::nullopt;
            file.packets.push_back(std::move(*packet));
        } else {
            return std::nullopt;
        }
    }
    // A table can only be shown from a snapshot.
    if (std::ranges::none_of(file.packets, [](const Packet& each) { return each.scene.has_value(); }))
        return std::nullopt;
    return file;
}

}  // namespace qx
