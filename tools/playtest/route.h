#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace playtest {

class Player;

/// The script that leads from the home screen into one game. Its first tap is the door and its second the way on from
/// the hub, so it also tells when a player is back at either.
class Route {
public:
    /// Every route in the folder, by name.
    static std::vector<Route> all(const std::filesystem::path& folder);

    explicit Route(const std::filesystem::path& file);

    const std::string& name() const { return name_; }
    /// The door on the home screen that the route goes through.
    const std::string& door() const { return taps_.front().target; }

    void followFromHome(Player& player) const { follow(player, 0); }
    void followFromHub(Player& player) const { follow(player, taps_.at(1).line); }

    bool isAtHub() const { return canTap(1); }

    /// Taps back and close buttons until it is there. Throws `ScriptError` at a dead end.
    void walkHome(Player& player) const { walkOut(player, 0); }
    void walkToHub(Player& player) const { walkOut(player, 1); }

    /// Lets the monkey play in the game for that long, and brings it back whenever it has left: when it is in
    /// another scene, or at a button that the route has passed.
    void soak(Player& player, int seconds) const;

private:
    struct Tap {
        std::size_t line;
        std::string target;
    };

    void follow(Player& player, std::size_t firstLine) const;
    bool canTap(std::size_t tap) const;
    void walkOut(Player& player, std::size_t tap) const;

    std::string name_;
    std::vector<std::string> lines_;
    std::vector<Tap> taps_;
};

}  // namespace playtest
